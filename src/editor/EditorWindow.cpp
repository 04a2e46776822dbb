/*
 * Sets up the editor frame as a separate top-level window, even under a parent.
 */
#include "EditorWindow.h"

TForm4::TForm4(const CellPictures& pictures, QWidget* parent)
    : QMainWindow(parent, Qt::Window), pictures_(pictures) {
  setWindowTitle(QStringLiteral("Level Editor"));
}

bool TForm4::FormCloseQuery() {
  return true;
}
