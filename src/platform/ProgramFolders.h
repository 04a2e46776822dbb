#pragma once

#include <QString>

namespace quorbel {

// Where the game finds its files and puts the user's, for a copy started from its own folder
// as well as for one installed for every user (programs in bin/ or games/, data in
// share/quorbel/).

// The folder the sounds are read from: sounds/ under `currentFolder` when it holds a sound
// (so a copy started from its own folder behaves as ever), else the installed data folder
// beside `programFolder` when that holds one, else sounds/ under `currentFolder`, whose
// missing files the start then reports.
QString FindSoundFolder(const QString& currentFolder, const QString& programFolder);

// The folder "BildSpeichern" writes into: `programFolder` when the user may write there (a
// copy the user unpacked), else the user's pictures folder's subfolder Quorbel (the home
// folder's when the system names no pictures folder). The folder may not exist yet.
QString FindPictureFolder(const QString& programFolder);

}  // namespace quorbel
