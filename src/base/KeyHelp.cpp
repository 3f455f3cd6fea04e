#include "base/KeyHelp.h"

#include <QStringList>

namespace kel {

namespace {
constexpr unsigned kKelvaro2 = BoardBit(gmTactics2);
constexpr int kModes[] = {gmDribbleShoot, gmThreeOnOne, gmFiveOnTwo, gmThreeOnThree, gmTactics1, gmTactics2};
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
        {"E / R / D / X", "Move your whole team left / right / up / down", kTactics},
        {"Q / W / A / Z", "Move the opposing team left / right / up / down", kKelvaro2},
        {"V", "Show or hide your names", kTactics},
        {"B", "Show or hide the opponents' names", kKelvaro2},
        {"M / N", "Names smaller / larger", kTactics},
        {"Double-click a name",
         "Choose another member for that player from the list (double-click the name in the list; a list too long "
         "for its box scrolls with its scroll bar)",
         kTactics},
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
    static const std::vector<KeyHelpRow> rows{
        {BoardName(gmDribbleShoot),
         "Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a "
         "cone and the keeper rushes out; a ground shot the keeper reaches is \"No Good!!\", a goal shows "
         "\"GOAL!!\"."},
        {BoardName(gmThreeOnOne),
         "Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball "
         "when it comes close."},
        {BoardName(gmFiveOnTwo), "Keeping the ball against two defenders: one wins the ball, the other blocks it."},
        {BoardName(gmThreeOnThree), "Attacking a goal: three attackers against three defenders and a keeper."},
        {BoardName(gmTactics1),
         "Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled "
         "with your member names."},
        {BoardName(gmTactics2),
         "Tactics board with both teams, each in its formation; your team in blue, the opponents in red."},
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
    };
    return rows;
}

QString BoardName(int gameMode)
{
    switch (gameMode) {
    case gmDribbleShoot: return QStringLiteral("DribbleShoot");
    case gmThreeOnOne: return QStringLiteral("3 : 1");
    case gmFiveOnTwo: return QStringLiteral("5 : 2");
    case gmThreeOnThree: return QStringLiteral("3 : 3");
    case gmTactics1: return QStringLiteral("Kelvaro1");
    case gmTactics2: return QStringLiteral("Kelvaro2");
    default: return QString();
    }
}

QString BoardNames(unsigned boards)
{
    if ((boards & kAllBoards) == kAllBoards) return QStringLiteral("all");
    QStringList names;
    for (int m : kModes)
        if (boards & BoardBit(m)) names << BoardName(m);
    return names.join(QStringLiteral(", "));
}

} // namespace kel
