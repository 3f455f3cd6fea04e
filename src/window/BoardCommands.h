#pragma once
// The board window's own commands, one row each: the key that runs it, when it
// applies, what it does and what the F1 panel says of it. The key routing and the F1
// panel read this table; a toolbar and menus read the same rows (id, text, icon,
// tooltip). A new command is one row.
#include "base/KeyHelp.h"

#include <QString>

#include <vector>

namespace kel {

class BoardWindow;

// When a command applies: a live board, a playing story, a paused one.
enum BoardState : unsigned { OnLive = 1, OnPlaying = 2, OnPaused = 4 };
inline constexpr unsigned kWatched = OnPlaying | OnPaused;
inline constexpr unsigned kAnyState = OnLive | kWatched;
// Joins OnLive while a drill is in Edit: its clock stands at the layout, so what pauses
// the clock or plays the story again means nothing there.
inline constexpr unsigned OnDesigning = 8;

// Whose key it is.
enum class KeyRole {
    Window,       // the window's in every state, never the board's (F1 ...)
    WhileApplies, // the window's while the command applies, else the board's (Home / End)
    ByCode,       // as WhileApplies, read by its code as the board reads keys (the pen's)
};

struct BoardCommand {
    const char* id;     // stable, for a toolbar's or a menu's settings
    int key;            // the Qt key that runs it, 0 for none (the timeline's buttons)
    unsigned when;      // the states it applies in (BoardState)
    KeyRole role;
    bool repeats;       // held down, it runs again
    // The words are the English ones, marked for the translator; BoardCommandTr gives
    // them in the user's language where they are shown.
    QString text;       // a menu's or a button's words
    QString icon;       // its picture's name in assets/ (tool-NAME-dark.png ...), none for menus only
    // The F1 panel's row: consecutive commands with the same input share one.
    QString input, help;
    QString tooltip;    // "Name (Key)" in English; shown through BoardCommandTip
    void (*run)(BoardWindow&);
};

const std::vector<BoardCommand>& BoardCommands();
const BoardCommand* BoardCommandById(const char* id);
// Whether `c` applies in `state` (a BoardState, OnDesigning or'ed in).
bool BoardCommandApplies(const BoardCommand& c, unsigned state);
// The command a key runs in `state`: by the Qt key (with the modifiers held, as a
// QKeyCombination's int) for the window's own keys, by the board's code `code` for the
// others (0: none).
const BoardCommand* BoardCommandFor(int qtKey, int code, unsigned state);
// A board's key code that is the window's in every state: never the board's input.
bool IsWindowCode(int code);

// A command's words (text, input, help) as shown: in the user's language.
QString BoardCommandTr(const QString& text);
// A key as the desktop writes it ("F5", "Backspace", "Ctrl+T"); empty for none.
QString BoardKeyText(int key);
// A button's tooltip: its name and its key, "Pen (P)", in the user's language.
QString BoardCommandTip(const QString& text, int key);

// The F1 panel's rows of the window's commands, in order, as shown.
std::vector<KeyHelpRow> WindowKeyRows();
// What a board's F1 panel lists: its own keys, then the window's; all boards' rows
// with none given (the README's table).
std::vector<KeyHelpRow> BoardHelpRows(int gameMode);
std::vector<KeyHelpRow> BoardHelpRows();

} // namespace kel
