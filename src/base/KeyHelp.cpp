#include "base/KeyHelp.h"

namespace kel {

namespace {
// The boards that show the keys for moving and naming each team.
constexpr unsigned kOwnTeam = BoardsShowing(bkOwnTeam);
constexpr unsigned kRivalTeam = BoardsShowing(bkRivalTeam);
} // namespace

const std::vector<KeyHelpRow>& BoardKeyRows()
{
    static const std::vector<KeyHelpRow> rows{
        {"Click a player", "Select it (on the tactics boards you can also drag it)"},
        {"Right-click the pitch", "The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)"},
        {"Left-click the pitch", "The player at the ball kicks it there"},
        {"Space", "Lob the ball to the last point clicked"},
        {"1 … 9 (main row)", "Ball speed for the next kick: 1 slow … 9 fast"},
        {"Mouse wheel", "Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)"},
        {"Arrow keys", "Move the pitch"},
        {"+ / −", "All players bigger / smaller"},
        {", / .", "Ball smaller / bigger"},
        {"Enter", "Start the drill again (everything back to its place)"},
        {"P", "Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and "
              "kind, shown in a chip at the window's bottom left"},
        {"F5", "With the pen on: next pen colour: purple, red, blue, yellow, white, black"},
        {"F6", "With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands "
               "where you let go); dashed arrow (a run)"},
        {"Backspace", "Take back the last pen stroke (again and again, pen on or off)"},
        {"C", "Clear the drawing; the pen is purple freehand again"},
        {"S", "Save the board as a picture"},
        {"E / R / D / X", "Move your whole team left / right / up / down", kOwnTeam},
        {"Q / W / A / Z", "Move the opposing team left / right / up / down", kRivalTeam},
        {"V", "Show or hide your names", kOwnTeam},
        {"B", "Show or hide the opponents' names", kRivalTeam},
        {"M / N", "Names smaller / larger", kOwnTeam},
        {"Double-click a name",
         "Choose another member for that player from the list (double-click the name in the list; a list too long "
         "for its box scrolls with its scroll bar)",
         kOwnTeam},
        {"Drag the window's edge", "Make the board bigger or smaller (it keeps its shape)"},
    };
    return rows;
}

std::vector<KeyHelpRow> BoardKeyRows(int gameMode)
{
    std::vector<KeyHelpRow> rows;
    for (const KeyHelpRow& r : BoardKeyRows())
        if (r.boards & BoardBit(gameMode)) rows.push_back(r);
    return rows;
}

const std::vector<KeyHelpRow>& MainMenuRows()
{
    static const std::vector<KeyHelpRow> rows = [] {
        // The boards' buttons first, as the table lists them; then the menu's own.
        std::vector<KeyHelpRow> r;
        for (const BoardKind& k : BoardKinds()) r.push_back({k.NameText(), QString::fromUtf8(k.About)});
        r.insert(r.end(), {
            {"Member", "Edit both team names and up to forty member names per team."},
            {"System", "Choose each team's formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three "
                       "kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders)."},
            {"Manual", "The illustrated manual (several can be open at once)."},
            {"Coat Color", "The pitch colour (Green or White) of the next board."},
            {"F3", "Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the "
                   "menu opens it too."},
            {"F5", "Session plans: several boards in one plan with minutes and coaching points, a printable handout "
                   "(PDF) and presenting on a projector (PageDown / PageUp step, Esc ends)."},
            {"F1", "This list (any key or click closes it)."},
        });
        return r;
    }();
    return rows;
}

} // namespace kel
