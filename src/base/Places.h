#pragma once
// Where the program keeps its files. A build folder, or a copy unpacked where a user
// owns it, keeps everything beside the program; an installed program never writes
// under its prefix and keeps the user's files in the user's own folders.
//
// Everything is found from the program's own location, never from a path compiled in:
//   beside the program:  PROGRAM_DIR/Kelvaro.ini, PROGRAM_DIR/assets/, PROGRAM_DIR/libkelvaro-video.so
//   installed (PREFIX/bin/kelvaro, and no assets/ beside it):
//                        PREFIX/share/kelvaro/{Kelvaro.ini (a template), assets/},
//                        PREFIX/lib/kelvaro/libkelvaro-video.so,
//                        the user's ~/.config/kelvaro/Kelvaro.ini and ~/.local/share/kelvaro/
#include <QString>

namespace kel::places {

// The settings file of this run: `Kelvaro.ini` beside the program when there is one;
// else, installed, the user's own copy, made from the installed template the first
// time. The path is returned even when no such file exists (the caller reports it).
QString SettingsFile();

// The user's own configuration folder of the program (~/.config/kelvaro), where the
// user's copy of the settings goes when installed; empty when the system names none.
QString UserConfigDir();

// The folder of the program's own per-user data (the recent boards, say): beside the
// settings file in a build folder, the user's data folder when installed. Made on
// demand by whoever writes into it.
QString DataDir();

// The coach's drill library (DataDir()/library): where "Save to library" puts a board or
// a drill. Made on demand by whoever writes into it.
QString LibraryDir();

// True when the program runs from an installed layout (see above).
bool Installed();

// The starter drills shipped with the program (read-only): the built ones in a build
// folder, PREFIX/share/kelvaro/starter installed.
QString StarterDir();

// The folder of the pictures, frame and menu packs, with a trailing '/'.
QString AssetDir();

// The folder the video module is loaded from.
QString ModuleDir();

// The program's icon (a PNG): kelvaro.png beside the program, or the 256 px one of
// PREFIX/share/icons/hicolor when installed; empty when there is none.
QString IconFile();

// For tests and tools, which run from folders below a build folder: look everything up
// as a program in `programDir` would (an existing folder; an empty one: the real
// program's), and use `settings` as the settings file when it is not empty. Never
// called by the programs themselves.
void SetProgramDirForTesting(const QString& programDir, const QString& settings);

} // namespace kel::places
