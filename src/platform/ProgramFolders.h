#pragma once

#include <QString>
#include <QStringList>

namespace quorbel {

// Where the game finds its files and puts the user's, for a copy started from its own folder
// as well as for one installed for every user (programs in bin/ or games/, data in
// share/quorbel/).

// Whether the copy whose program lies in `programFolder` is installed: its data folder
// share/quorbel lies beside that folder. The build's bin/ and an unpacked folder with sounds/
// beside the program are not installed.
bool IsInstalledCopy(const QString& programFolder);

// The folder the sounds are read from: sounds/ under `currentFolder` when it holds every file
// of `soundFiles` (so a copy started from its own folder behaves as ever), else the installed
// data folder of an installed copy, else sounds/ under `currentFolder`, whose missing files
// the start then reports. A sounds/ that holds other files (a user's own recordings in the
// home folder) thus never keeps an installed copy from its sounds.
QString FindSoundFolder(const QString& currentFolder, const QString& programFolder,
                        const QStringList& soundFiles);

// The folder the first "Level laden" dialog of a run opens in, where the level collections
// that come with the game lie: the data folder's levels/ for an installed copy, else levels/
// beside the program (the build's bin/, an unpacked copy); the empty text when it holds no
// level file (the dialog then opens where it always does).
QString FindLevelFolder(const QString& programFolder);

// The folder "BildSpeichern" writes into: `programFolder` for a copy that is not installed
// when the user may write there, else the user's pictures folder's subfolder Quorbel (the
// home folder's when the system names no pictures folder). An installed copy never writes
// below its installation prefix, whoever runs it. The folder may not exist yet.
QString FindPictureFolder(const QString& programFolder);

}  // namespace quorbel
