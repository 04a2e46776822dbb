#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <deque>
#include <vector>

#include "editorwindow/EditorWindow.h"
#include "resources/CellPictures.h"
#include "support/UiTestSupport.h"

namespace quorbel {

// The colour of cell picture k in the tests: every picture one distinct solid colour, so that
// a pixel of the presented grid tells which picture was drawn there.
inline QColor PictureColour(int k) {
  return QColor(20 + 23 * k, 230 - 21 * k, (97 * k) % 256);
}

inline CellPictures TestPictures() {
  CellPictures pictures;
  for (int k = 0; k < PictureCount; ++k) {
    pictures.ImageList1[static_cast<std::size_t>(k)] = QImage(32, 32, QImage::Format_RGB32);
    pictures.ImageList1[static_cast<std::size_t>(k)].fill(PictureColour(k));
  }
  for (QImage& side : pictures.MoveImageList) {
    side = QImage(32, 32, QImage::Format_RGB32);
    side.fill(Qt::white);
  }
  return pictures;
}

// The editor window shown on the offscreen platform, its file dialogs replaced by queues of
// answers (an empty text cancels) that record the file and the folder each dialog offered, and
// helpers that send real mouse and key events.
class EditorWindowFixture : public ::testing::Test {
 protected:
  EditorWindowFixture() : form(TestPictures()) {
    form.SaveDialog1 = [this](const QString& last, const QString& folder) {
      foldersOffered.push_back(folder);
      return Answer(saveAnswers, saveOffered, last);
    };
    form.OpenDialog1 = [this](const QString& last, const QString& folder) {
      foldersOffered.push_back(folder);
      return Answer(openAnswers, openOffered, last);
    };
  }

  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  template <typename T = QWidget>
  T* Child(const char* name) {
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QWidget* PaintBox() { return Child("PaintBox1"); }
  QComboBox* Selector() { return Child<QComboBox>("LevelauswahlCB"); }
  QAction* Action(const char* name) { return Child<QAction>(name); }
  const EditorModel& Model() { return form.Model(); }

  static QPoint CellPoint(int c, int r) { return {32 * c + 11, 32 * r + 21}; }

  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(PaintBox(), button, Qt::NoModifier, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(PaintBox(), button, Qt::NoModifier, at);
  }
  void Click(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    Press(CellPoint(c, r), button);
    Release(CellPoint(c, r), button);
  }
  // A move as the paint box hears it while `buttons` are held (also beyond its area).
  void Move(QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, at, PaintBox()->mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(PaintBox(), &move);
  }
  void ClickPalette(const char* name) { QTest::mouseClick(Child(name), Qt::LeftButton); }

  // The colour presented at the middle of cell (c, r), read back from the paint box.
  QColor Shown(int c, int r) {
    return PaintBox()->grab().toImage().pixelColor(32 * c + 16, 32 * r + 16);
  }

  void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
  }

  TForm4 form;
  std::deque<QString> saveAnswers, openAnswers;
  std::vector<QString> saveOffered, openOffered;
  std::vector<QString> foldersOffered;  // by both dialogs, in turn

 private:
  static QString Answer(std::deque<QString>& answers, std::vector<QString>& offered,
                        const QString& last) {
    offered.push_back(last);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return {};
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace quorbel
