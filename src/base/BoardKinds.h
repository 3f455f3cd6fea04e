#pragma once
// What each kind of board is, in one table: the roster it builds, its caption, the
// name people see, the name labels and the keys its help shows. Everything that
// lists the boards (the roster, the F1 panel, the main menu, the plan window, the
// recent boards, the story reader, the script driver) reads this table, so a new
// kind of board is one more row.
#include "base/MainState.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <span>

namespace kel {

// The parts a board's roster is made of.
enum class RosterPart : unsigned char {
    None,        // ends a roster
    Cones,       // TCorn, the slalom's markers
    Keeper,      // TKeeper, your keeper
    Players,     // TPlayer, your field players
    Opponents,   // TEnemy, the defenders or the opposing team
    RivalKeeper, // TKeeper2, the opponents' keeper
    Ball,        // TBall
    Nets,        // the goal's net: 18 posts, 6 lines, 2 bars
    Banner,      // TBigMsg, "GOAL!!" and "No Good!!"
};

struct RosterEntry {
    RosterPart Part = RosterPart::None;
    int Count = 0;
};

// Groups of the board's keys in the F1 panel; a board shows the groups it names.
enum BoardKeys : unsigned {
    bkBoard = 1u << 0,    // every board's keys: kick, run, pen, zoom, the window's own keys
    bkOwnTeam = 1u << 1,  // moving your whole team, your names on and off, their size, choosing a member
    bkRivalTeam = 1u << 2 // moving the opposing team, its names on and off
};

// Which teams carry name labels (and the lists to choose a member from).
enum NameLabels : unsigned {
    nlNone = 0,
    nlOwn = 1u << 0,   // your team, in blue, from the member names
    nlRival = 1u << 1, // the opponents, in red, from the opponents' names
};

struct BoardKind {
    static constexpr std::size_t kMaxParts = 8;

    int Mode;            // the GameMode it opens with
    // The texts are marked for the translator (context "kel::BoardKinds") and
    // translated where they are shown: the table stays constexpr.
    const char* Caption; // the board window's caption
    const char* Name;    // its name for people: the menu button's text
    const char* About;   // what the board is, as the main menu's F1 panel says it
    // The actors it holds, in the order they are made: that is the order they stack in
    // (the first made is drawn lowest) and their timers start in, which breaks ties
    // among timers due at the same moment.
    RosterEntry Roster[kMaxParts];
    unsigned Labels; // NameLabels
    unsigned Keys;   // BoardKeys

    constexpr int Count(RosterPart part) const
    {
        for (const RosterEntry& e : Roster)
            if (e.Part == part) return e.Count;
        return 0;
    }
    constexpr bool Has(RosterPart part) const { return Count(part) > 0; }
    // The roster's entries, without the unused ones at the end.
    constexpr std::span<const RosterEntry> Parts() const
    {
        std::size_t n = 0;
        while (n < kMaxParts && Roster[n].Part != RosterPart::None) ++n;
        return {Roster, n};
    }
    QString CaptionText() const { return QCoreApplication::translate("kel::BoardKinds", Caption); }
    QString NameText() const { return QCoreApplication::translate("kel::BoardKinds", Name); }
    QString AboutText() const { return QCoreApplication::translate("kel::BoardKinds", About); }
};

// Every kind, in the menu's and the plan window's order; a new kind is one more row.
inline constexpr BoardKind kBoardKinds[] = {
    {gmDribbleShoot, QT_TRANSLATE_NOOP("kel::BoardKinds", "Training  DribbleShoot"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "DribbleShoot"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a "
     "cone and the keeper rushes out; a ground shot the keeper reaches is \"No Good!!\", a goal shows "
     "\"GOAL!!\"."),
     {{RosterPart::Cones, 5}, {RosterPart::Keeper, 1}, {RosterPart::Players, 2}, {RosterPart::Ball, 1},
      {RosterPart::Nets, 1}, {RosterPart::Banner, 1}},
     nlNone, bkBoard},
    {gmThreeOnOne, QT_TRANSLATE_NOOP("kel::BoardKinds", "Training  3 : 1"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "3 : 1"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball "
     "when it comes close."),
     {{RosterPart::Players, 3}, {RosterPart::Opponents, 1}, {RosterPart::Ball, 1}},
     nlNone, bkBoard},
    {gmFiveOnTwo, QT_TRANSLATE_NOOP("kel::BoardKinds", "Training  5 : 2"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "5 : 2"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Keeping the ball against two defenders: one wins the ball, the other blocks it."),
     {{RosterPart::Players, 5}, {RosterPart::Opponents, 2}, {RosterPart::Ball, 1}},
     nlNone, bkBoard},
    {gmThreeOnThree, QT_TRANSLATE_NOOP("kel::BoardKinds", "Training   3 : 3"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "3 : 3"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Attacking a goal: three attackers against three defenders and a keeper."),
     {{RosterPart::Players, 3}, {RosterPart::Opponents, 3}, {RosterPart::Keeper, 1}, {RosterPart::Ball, 1},
      {RosterPart::Nets, 1}, {RosterPart::Banner, 1}},
     nlNone, bkBoard},
    {gmTactics1, QT_TRANSLATE_NOOP("kel::BoardKinds", "Kelvaro"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "Kelvaro1"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled "
     "with your member names."),
     {{RosterPart::Players, 10}, {RosterPart::Keeper, 1}, {RosterPart::Ball, 1}},
     nlOwn, bkBoard | bkOwnTeam},
    {gmTactics2, QT_TRANSLATE_NOOP("kel::BoardKinds", "Kelvaro"),
     QT_TRANSLATE_NOOP("kel::BoardKinds", "Kelvaro2"),
     QT_TRANSLATE_NOOP("kel::BoardKinds",
     "Tactics board with both teams, each in its formation; your team in blue, the opponents in red."),
     {{RosterPart::Players, 10}, {RosterPart::Keeper, 1}, {RosterPart::Opponents, 10}, {RosterPart::RivalKeeper, 1},
      {RosterPart::Ball, 1}},
     nlOwn | nlRival, bkBoard | bkOwnTeam | bkRivalTeam},
};

constexpr std::span<const BoardKind> BoardKinds() { return kBoardKinds; }

// The drill the coach designs: a board of our own beside the six above. Its roster is
// the drill's layout, not a fixed one, so its row lists no parts; the main menu's
// buttons, the story reader's board modes and everything that walks the six leave it
// out, and what opens any board (the board, the plan window, the recent boards) finds
// it with FindAnyBoardKind.
inline constexpr BoardKind kDrillKind{
    gmDrill, QT_TRANSLATE_NOOP("kel::BoardKinds", "Drill  "), QT_TRANSLATE_NOOP("kel::BoardKinds", "Drill"),
    QT_TRANSLATE_NOOP("kel::BoardKinds",
    "A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the "
    "pitch you choose; then play it as any board."),
    {}, nlOwn, bkBoard | bkOwnTeam};

// The kind a mode opens, or null for a mode that is not a board (Member, the others).
constexpr const BoardKind* FindBoardKind(int mode)
{
    for (const BoardKind& k : kBoardKinds)
        if (k.Mode == mode) return &k;
    return nullptr;
}
constexpr bool IsBoardMode(int mode) { return FindBoardKind(mode) != nullptr; }
// The six boards or the drill.
constexpr const BoardKind* FindAnyBoardKind(int mode)
{
    return mode == kDrillKind.Mode ? &kDrillKind : FindBoardKind(mode);
}
constexpr bool IsDrillMode(int mode) { return mode == gmDrill; }
// The range the board modes lie in (not every mode inside it is a board).
constexpr int LowestBoardMode()
{
    int m = kBoardKinds[0].Mode;
    for (const BoardKind& k : kBoardKinds) m = k.Mode < m ? k.Mode : m;
    return m;
}
constexpr int HighestBoardMode()
{
    int m = kBoardKinds[0].Mode;
    for (const BoardKind& k : kBoardKinds) m = k.Mode > m ? k.Mode : m;
    return m;
}
// The board modes as a refusal says them: "0, 1, 2, 3, 5 or 6".
QString BoardModesSaid();

// A set of board modes.
constexpr unsigned BoardBit(int gameMode) { return 1u << unsigned(gameMode); }
// The boards whose help shows any of these groups of keys.
constexpr unsigned BoardsShowing(unsigned keys)
{
    unsigned boards = 0;
    for (const BoardKind& k : kBoardKinds)
        if (k.Keys & keys) boards |= BoardBit(k.Mode);
    return boards;
}
constexpr unsigned kAllBoards = BoardsShowing(bkBoard);

// A board's name as its menu button says it ("DribbleShoot", "3 : 1", ...); empty for
// a mode that is not a board.
QString BoardName(int gameMode);
// The boards of a set as the README's "Boards" column names them ("all",
// "Kelvaro1, Kelvaro2", ...), in the table's order.
QString BoardNames(unsigned boards);

} // namespace kel
