#pragma once
// What each window answers, in one place: the F1 panel shows these tables, and the
// README's tables say the same (a test holds them together). A new key is one row.
#include "base/BoardKinds.h"

#include <QString>
#include <vector>

namespace kel {

struct KeyHelpRow {
    QString input;         // the key or mouse action, as the README's first column says it
    QString what;          // what it does
    unsigned boards = kAllBoards; // the boards that answer it (board rows only)
};

// Every row of the board's own keys and mouse, in the README's order (the board
// window's commands follow them, from the window's table).
std::vector<KeyHelpRow> BoardKeyRows();
// The rows a board of this mode answers.
std::vector<KeyHelpRow> BoardKeyRows(int gameMode);
// The main menu's buttons and keys.
// Both are made on each call, in the language the translator installed speaks.
std::vector<KeyHelpRow> MainMenuRows();

} // namespace kel
