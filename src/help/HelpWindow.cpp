#include "help/HelpWindow.h"

#include <QPlainTextEdit>

#include "platform/PictureBox.h"
#include "platform/WindowPlacement.h"

namespace quorbel {

const char* const TForm3::StartText = "Auf die Bilder klicken für weitere Informationen";

const std::array<const char*, 8> TForm3::Texts = {
    // the player
    "Dieser kleine Kerl heißt \"Quorbel\".\r\n"
    "Seine Aufgabe ist es, alle Sonnen einzusammeln und anschließend zur Erde zu gelangen. "
    "Dabei muss er darauf achten, dass ihm keine Monde auf den Kopf fallen.\r\n"
    "\r\n"
    "Steuerung:\r\n"
    "[Pfeiltasten]: Bewegung nach links, rechts, oben, unten\r\n"
    "[Space]: Setzen einer Sprengladung, die explodiert, wenn man weit genug weg ist.\r\n"
    "[Return]: Setzen eines Energiefeldes, das die Monde am Fallen hindert.",
    // stardust
    "Durch dieses Element kann sich Quorbel frei bewegen. ",
    // moon
    "Die Monde fallen nach unten, wenn sie können. Wenn unter einem Mond sich ein freies "
    "(=schwarzes) Feld befindet, dann fällt er runter. Ebenso fällt er, wenn links oder rechts "
    "und darunter ein freies Feld ist.\r\n"
    "Trifft er beim Fallen auf Quorbel, so muss das Level neu begonnen werden.\r\n"
    "Solange sich Quorbel direkt unter einem Mond befindet, kann er nicht fallen.\r\n"
    "Ein einzelner Mond kann nach links oder rechts geschoben werden, wenn dahinter freies Feld "
    "ist.",
    // sun
    "Die Sonnen müssen eingesammelt werden. Wieviele noch zu sammeln sind, steht in der "
    "Statusleiste.\r\n"
    "Sind alle Sonnen eingesammelt, muss man nur noch zu Erde gelangen, um ins nächste Level zu "
    "kommen.",
    // wall
    "Mauern sind Hindernisse, durch die man ohne Sprengladungen nicht duchkommt. Sie können "
    "auch nicht verschoben werden.",
    // earth
    "Die Erde ist das Ziel jedes Levels. Wenn man alle Sonnen eingesammelt hat und zur Erde "
    "kommt, gelangt man ins nächste Level.",
    // charge
    "Die Sprengladungen zerstören ein 3x3 Felder großes Gebiet. Aktiviert werden sie durch "
    "[Space]. Kommt man außerhalb des Explosionsbereiches, dann werden sie automatisch "
    "gezündet.\r\n"
    "Wenn man eine Sonne oder gar die Erde wegsprengt, kann das Level nicht beendet werden.\r\n"
    "Wieviele Ladungen man noch zur Verfügung hat, steht in der Statusleiste.",
    // energy field
    "Energiefelder verhindern das Herunterfallen der Monde unter dem Kraftfeld. Aktiviert "
    "werden sie durch [Return].\r\n"
    "Sie sind solange in Kraft, bis erneut [Return] gedrückt wird und somit ein neues Feld "
    "aufgebaut wird, sofern noch eins zur Verfügung steht.",
};

TForm3::TForm3(const CellPictures& pictures, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Quorbel Hilfe"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  UseWindowFont(*this);
  setFixedSize(407, 251);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  for (std::size_t i = 0; i < Images.size(); ++i) {
    auto* image = new PictureBox(this);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    // The wall's control is one pixel taller; it shows its picture unscaled all the same.
    image->setGeometry(16 + 48 * static_cast<int>(i), 24, 32, i == 4 ? 33 : 32);
    connect(image, &PictureBox::clicked, this, [this, i] { ImageClick(i); });
    Images[i] = image;
  }
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16, 72, 369, 153);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FormCreate(pictures);
}

void TForm3::FormCreate(const CellPictures& pictures) {
  for (std::size_t i = 0; i < Images.size(); ++i) {
    Images[i]->SetPicture(pictures.ImageList1[static_cast<std::size_t>(PictureIndex[i])]);
  }
  Memo1->setPlainText(QString::fromUtf8(StartText));
}

void TForm3::ImageClick(std::size_t index) {
  Memo1->setPlainText(QString::fromUtf8(Texts.at(index)));
}

}  // namespace quorbel
