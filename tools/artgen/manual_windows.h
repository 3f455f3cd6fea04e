#pragma once
// Pictures of the program's own windows for the manual: the main menu, the
// member editor and the formation chooser, drawn at their real layout (one
// picture pixel per window pixel) so that crops of them read like the program.
#include <QImage>
#include <QRect>
#include <QStringList>

namespace manualart {

// Title bar height of the drawn windows.
constexpr int kTitleH = 30;

// The main menu's client area (749 x 436). `hot` names a button drawn under
// the pointer ("Member", "System", ...), empty for none.
QImage mainMenu(const QString& hot = QString());
// Bounds of a main-menu button by caption, in client coordinates.
QRect mainMenuButton(const QString& caption);

// The member editor with its title bar: 515 x (354 + kTitleH). `editRow` > 0
// shows that own-side row being typed (`typed` so far, with a caret);
// `closeHot` lights the close box.
QImage memberEditor(int editRow = 0, const QString& typed = QString(), bool closeHot = false);
// Own and opposing names shown in the editor and on the boards.
QString teamName(bool own);
QStringList memberNames(bool own);   // entry 0 is the keeper

// The formation chooser with its title bar: 954 x (454 + kTitleH), the own
// team showing formation `mine`, the opposing team `theirs` (0: empty).
QImage systemWindow(int mine, int theirs);
// Bounds (in the image above, title bar included) of a formation picture by
// number, and of the two team panels.
QRect systemPicture(int n);
QRect systemPanel(bool own);

} // namespace manualart
