#pragma once

#include <array>

#include "levels/CellKinds.h"

namespace quorbel {

// The texts of the help window, which the desktop's window and the web page both show: the
// first text of the text box, and the explanation of each of its pictures, the kinds of
// HelpKinds in their order. Lines are joined by "\r\n".
inline constexpr const char* HelpStartText = "Auf die Bilder klicken für weitere Informationen";

inline constexpr std::array<const char*, HelpKinds.size()> HelpTexts = {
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

// The credits of "Über".
inline constexpr const char* AboutText =
    "Quorbel\r\n\r\n"
    "Ein Knobelspiel mit Sonnen, Monden und Sternenstaub: sammle alle Sonnen ein und bring "
    "Quorbel zur Erde, bevor ihm ein Mond auf den Kopf fällt.\r\n\r\n"
    "Programm, Bilder und Klänge: die Quorbel-Entwickler.";

}  // namespace quorbel
