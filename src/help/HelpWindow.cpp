#include "help/HelpWindow.h"

#include <QPlainTextEdit>

#include "engine/HelpTexts.h"
#include "platform/PictureBox.h"
#include "platform/WindowPlacement.h"

namespace quorbel {

namespace {

// The pictures stand in a row 48 pixels apart from x = 16; the window ends 23 pixels after the
// last, and the text box below them 22 pixels before the window's end.
constexpr int ImageLeft(std::size_t index) {
  return 16 + 48 * static_cast<int>(index);
}
constexpr int HelpWidth = ImageLeft(HelpKinds.size() - 1) + 32 + 23;

}  // namespace

const TextId TForm3::StartText = HelpStartText;

const std::array<TextId, HelpKinds.size()> TForm3::Texts = HelpTexts;

TForm3::TForm3(const CellPictures& pictures, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(Text(TextId::HelpTitle)));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  UseWindowFont(*this);
  setFixedSize(HelpWidth, 251);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  for (std::size_t i = 0; i < Images.size(); ++i) {
    auto* image = new PictureBox(this);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    // The wall's control is one pixel taller; it shows its picture unscaled all the same.
    image->setGeometry(ImageLeft(i), 24, 32, HelpKinds[i] == CellWall ? 33 : 32);
    connect(image, &PictureBox::clicked, this, [this, i] { ImageClick(i); });
    Images[i] = image;
  }
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16, 72, HelpWidth - 16 - 22, 153);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FormCreate(pictures);
}

void TForm3::FormCreate(const CellPictures& pictures) {
  for (std::size_t i = 0; i < Images.size(); ++i) {
    Images[i]->SetPicture(pictures.ImageList1[static_cast<std::size_t>(HelpKinds[i])]);
  }
  Memo1->setPlainText(QString::fromStdString(Text(StartText)));
}

void TForm3::ImageClick(std::size_t index) {
  Memo1->setPlainText(QString::fromStdString(Text(Texts.at(index))));
}

}  // namespace quorbel
