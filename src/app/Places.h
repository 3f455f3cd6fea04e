#pragma once
// Where the program keeps its files. A build folder, or a copy unpacked where a user
// owns it, keeps everything beside the program; an installed program never writes
// under its prefix and keeps the user's files in the user's own folders.
#include <QString>

namespace kel::places {

// The settings file of this run: `Kelvaro.ini` beside the program when there is one;
// else the user's own copy, made from the installed template the first time. The
// path is returned even when no such file exists (the caller reports it).
QString SettingsFile();

// The folder of the program's own per-user data (the recent boards, say): beside the
// settings file. Made on demand by whoever writes into it.
QString DataDir();

} // namespace kel::places
