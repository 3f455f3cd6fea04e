/*
 * Builds the help rows from two constant tables whose texts stay in English until a caller asks
 * for them. Each call runs the table rows through translated(), so a fresh vector in the current
 * language comes back and nothing is cached. The overload with a game mode takes the full board
 * list and drops rows by their board mask; the menu list puts the board kinds ahead of its own
 * table and filters nothing. Row order in the tables is the order callers receive.
 */
#include "base/KeyHelp.h"

#include <QCoreApplication>

namespace kel {

namespace {
// The boards that show the keys for moving and naming each team.
constexpr unsigned kOwnTeam = BoardsShowing(bkOwnTeam);
constexpr unsigned kRivalTeam = BoardsShowing(bkRivalTeam);
// A row as the table keeps it: its texts marked for the translator, translated when
// the rows are asked for (so the F1 panel speaks the language installed then).
struct Row {
    const char* input;
    const char* what;
    // A row that names no mask belongs to every board; the menu table leaves it so, as
    // MainMenuRows() does not look at it.
    unsigned boards = kAllBoards;
};

// Must stay equal to the context written in each QT_TRANSLATE_NOOP below: Qt looks a text up by
// context and source together, so a mismatch would show the English. The macro needs the literal
// itself because lupdate reads the source text and cannot follow a constant.
constexpr const char* kContext = "kel::KeyHelp";

// A text without a translation comes back as its English source, so the row can still be read. The
// mask is carried over because BoardKeyRows(int) filters the translated rows, not the table.
KeyHelpRow translated(const Row& r)
{
    return {QCoreApplication::translate(kContext, r.input), QCoreApplication::translate(kContext, r.what), r.boards};
}

// Literals split over several lines join into one string, and that whole string is the lookup key:
// changing a word of it loses its translation until the translation files are updated. A third
// value limits the row to some boards, as for the keys that move or name a team; a key that works
// on every board leaves it out.
const Row kBoardRows[] = {
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Click a player"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Select it (on the tactics boards you can also drag it)")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Right-click the pitch"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Left-click the pitch"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "The player at the ball kicks it there")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Space"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Lob the ball to the last point clicked")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "1 … 9 (main row)"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Ball speed for the next kick: 1 slow … 9 fast")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Mouse wheel"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Arrow keys"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Move the pitch")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "+ / −"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "All players bigger / smaller")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", ", / ."),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Ball smaller / bigger")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Enter"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Start the drill again (everything back to its place)")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "P"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and "
                       "kind, shown in a chip at the window's bottom left")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F5"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "With the pen on: next pen colour: purple, red, blue, yellow, white, black")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F6"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands "
                       "where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball "
                       "too: it never kicks or selects")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Backspace"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Take back the last pen stroke (again and again, pen on or off)")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "C"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Clear the drawing; the pen is purple freehand again")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "S"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Save the board as a picture")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "E / R / D / X"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Move your whole team left / right / up / down"), kOwnTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Q / W / A / Z"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Move the opposing team left / right / up / down"), kRivalTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "V"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Show or hide your names"), kOwnTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "B"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Show or hide the opponents' names"), kRivalTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "M / N"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Names smaller / larger"), kOwnTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Double-click a name"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Choose another member for that player from the list (double-click the name in the list; a list too long "
                       "for its box scrolls with its scroll bar)"), kOwnTeam},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Drag the window's edge"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Make the board bigger or smaller (it keeps its shape)")},
};

// F5 and F6 stand here as well as in the board table, with other meanings, so the two tables
// cannot be merged into one keyed by input.
const Row kMenuRows[] = {
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Member"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Edit both team names and up to forty member names per team.")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "System"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Choose each team's formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three "
                       "kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Manual"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "The illustrated manual (several can be open at once).")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Coat Color"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "The pitch colour (Green or White) of the next board.")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F3"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the "
                       "menu opens it too.")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F5"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Session plans: several boards in one plan with minutes and coaching points, a printable handout "
                       "(PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F6"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "The drill library: every drill, board and plan you made and the starter drills, with pictures, "
                       "search and filters.")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "Ctrl+O / Ctrl+Q"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "Open, as F3 does / quit Kelvaro; the menu bar above holds every command of "
                       "this window.")},
    {QT_TRANSLATE_NOOP("kel::KeyHelp", "F1"),
     QT_TRANSLATE_NOOP("kel::KeyHelp", "This list (any key or click closes it).")},
};
} // namespace

std::vector<KeyHelpRow> BoardKeyRows()
{
    std::vector<KeyHelpRow> rows;
    for (const Row& r : kBoardRows) rows.push_back(translated(r));
    return rows;
}

std::vector<KeyHelpRow> BoardKeyRows(int gameMode)
{
    std::vector<KeyHelpRow> rows;
    // A drill answers what every board answers.
    const bool drill = IsDrillMode(gameMode);
    // The full list is a temporary, kept alive by the range-for until the loop ends. For a drill
    // all bits of kAllBoards must be set; for other modes one shared bit is enough. Were
    // kAllBoards 7, a row marked 3 would give 3 & 7 = 3 and stay out of a drill, while a board
    // whose bit is 2 would show it, as 3 & 2 is not zero.
    for (const KeyHelpRow& r : BoardKeyRows())
        if (drill ? (r.boards & kAllBoards) == kAllBoards : bool(r.boards & BoardBit(gameMode))) rows.push_back(r);
    return rows;
}

std::vector<KeyHelpRow> MainMenuRows()
{
    // The boards' buttons first, as the table lists them; then the menu's own.
    std::vector<KeyHelpRow> rows;
    // These rows take the text the board kinds supply, so a new board kind appears here without a
    // row in kMenuRows.
    for (const BoardKind& k : BoardKinds()) rows.push_back({k.NameText(), k.AboutText()});
    for (const Row& row : kMenuRows) rows.push_back(translated(row));
    return rows;
}

} // namespace kel
