#pragma once
// The main menu's menu bar: File, Boards, Team and Help. Every entry does what the menu's
// button or key does (it calls the same function or clicks the button), shows its key, and
// carries a description (its tooltip and status tip) and an accessible name.
#include <QString>

class QMenuBar;

namespace kel {

class TFrm_Main;

// The property a board's button on the main menu carries: the mode it opens.
inline constexpr char kBoardModeProperty[] = "kelBoardMode";

void FillMenuBar(TFrm_Main& menu, QMenuBar& bar);

} // namespace kel
