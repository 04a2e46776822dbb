/*
 * Fits Qt's own file dialogs and message boxes to the chosen language and to the program's
 * messages. LoadQtTexts sets the default locale and, for German, installs a translator into the
 * application. LabelInGerman later probes what Qt answers, so the outcome of that installation
 * needs no flag of its own. RunLevelFileDialog builds a dialog, passes it through
 * SetUpLevelFileDialog, which ends in LabelInGerman, and hands back the chosen path.
 * SetUpMessageBox fills a box and ends in FitCaption.
 */
#include "platform/StandardDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>
#include <memory>

#include "texts/Text.h"

namespace quorbel {

namespace {

// Room in a title bar beside the caption: the window menu and the close button, with margins.
constexpr int TitleBarButtons = 120;

// translate() returns the source text unchanged when no installed translator knows it, so a
// differing answer shows that a translation is in place.
bool QtSpeaksGerman() {
  return QCoreApplication::translate("QFileDialog", "Look in:") != QLatin1String("Look in:");
}

}  // namespace

void UseGermanDates() {
  // LC_ALL overrides LC_TIME, so with it set the change would have no effect. Unset and empty
  // count alike here.
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_TIME", "de_DE.UTF-8");
}

bool LoadQtTexts(QCoreApplication& app) {
  if (ChosenLanguage() == Language::English) {
    // Qt's own texts are English; the locale stays the system's when it is an English one.
    if (QLocale::system().language() != QLocale::English) QLocale::setDefault(QLocale::English);
    return true;
  }
  // Set before the translator is tried, so the default locale is German even when false is
  // returned.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  // installTranslator takes no ownership: the application, as parent, deletes the translator. On
  // the failed load above, the unique_ptr does.
  translator->setParent(&app);
  QCoreApplication::installTranslator(translator.release());
  return true;
}

void LabelInGerman(QFileDialog& dialog) {
  if (ChosenLanguage() != Language::German || QtSpeaksGerman()) return;
  const bool save = dialog.acceptMode() == QFileDialog::AcceptSave;
  const auto text = [](TextId id) { return QString::fromStdString(Text(id)); };
  dialog.setWindowTitle(text(save ? TextId::FileDialogSaveTitle : TextId::FileDialogOpenTitle));
  dialog.setLabelText(QFileDialog::LookIn, text(TextId::FileDialogLookIn));
  dialog.setLabelText(QFileDialog::FileName, text(TextId::FileDialogFileName));
  dialog.setLabelText(QFileDialog::FileType, text(TextId::FileDialogFileType));
  dialog.setLabelText(QFileDialog::Accept,
                      text(save ? TextId::FileDialogSave : TextId::FileDialogOpen));
  dialog.setLabelText(QFileDialog::Reject, text(TextId::ButtonCancel));
}

void SetUpLevelFileDialog(QFileDialog& dialog, LevelFileDialogPurpose purpose,
                          const QString& lastFile) {
  const bool save = purpose == LevelFileDialogPurpose::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilter(QString::fromStdString(Text(TextId::LevelFileFilter)));
  dialog.setDefaultSuffix(QStringLiteral("lvl"));
  if (!lastFile.isEmpty()) dialog.selectFile(lastFile);
  // Comes last because the labels depend on the accept mode set above: a save dialog gets the save
  // title and button, an open dialog the others.
  LabelInGerman(dialog);
}

QString RunLevelFileDialog(QWidget* parent, LevelFileDialogPurpose purpose, const QString& lastFile,
                           const QString& folder) {
  QFileDialog dialog(parent, QString(), folder);
  SetUpLevelFileDialog(dialog, purpose, lastFile);
  // constFirst needs a list that is not empty, hence the second check.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void SetUpMessageBox(QMessageBox& box, const Message& message,
                     QMessageBox::StandardButtons buttons) {
  box.setIcon(message.Kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(message.Caption));
  // A message box breaks lines at LF alone.
  box.setText(QString::fromStdString(message.Text).replace(QStringLiteral("\r\n"), "\n"));
  box.setStandardButtons(buttons);
  const std::pair<QMessageBox::StandardButton, TextId> labels[] = {
      {QMessageBox::Yes, TextId::ButtonYes},
      {QMessageBox::No, TextId::ButtonNo},
      {QMessageBox::Cancel, TextId::ButtonCancel}};
  // button() gives null for a button the box lacks, so a Yes/No box has two texts replaced, and an
  // OK button keeps Qt's. The standard buttons must therefore be set before this loop.
  for (const auto& [button, text] : labels) {
    if (QAbstractButton* shown = box.button(button)) {
      shown->setText(QString::fromStdString(Text(text)));
    }
  }
  // Callers of a Yes/No box can thus get Cancel as its result. Without it, Qt would take the lone
  // No as the escape button.
  if (box.button(QMessageBox::Yes) && !box.button(QMessageBox::Cancel)) {
    box.addButton(QMessageBox::Cancel)->hide();
  }
  FitCaption(box);
}

// Reads the window title, so the caption must be set first. The spacer goes into a new last row
// across every column and needs no height: a caption 90 pixels wide asks for 90 + 120 = 210.
void FitCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtons;
  // A QMessageBox fixes its own size, so the width comes in as a spacer across its grid.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace quorbel
