#pragma once
// The program's own per-user choices of how it looks (the board window's toolbar shown
// or not), in a small file of its own in the user's configuration folder. Kelvaro.ini
// keeps its fixed format and holds none of these.
#include <QString>
#include <QStringList>

namespace kel {

class Preferences {
public:
    // The file: Preferences.ini in the user's configuration folder (empty when there is
    // no such folder; then nothing is remembered).
    static QString File();

    // Read when asked, so a window made later sees what an earlier one chose.
    static bool ToolbarShown();
    // Written at once; a file that cannot be written costs the choice only, never an error.
    static void SetToolbarShown(bool shown);

    // The folders the coach added to the drill library, as added.
    static QStringList LibraryFolders();
    static void SetLibraryFolders(const QStringList& folders);
};

} // namespace kel
