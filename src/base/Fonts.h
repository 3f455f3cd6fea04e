#pragma once
// The fonts the windows ask for, with installed fall-backs behind them.
#include <QFont>

namespace kel {

// "Tahoma" 8 pt: the dialogs and the main menu.
QFont TahomaFont(int pointSize = 8);
// A narrow sans serif, for captions that must fit a fixed width.
QFont NarrowSansFont(int pointSize = 8);
// "Microsoft Sans Serif" 8 pt: the board window.
QFont SansSerifFont(int pointSize = 8);
// "MSPゴシック": the name labels (Japanese names must render).
QFont GothicFont(int pointSize = 8);

} // namespace kel
