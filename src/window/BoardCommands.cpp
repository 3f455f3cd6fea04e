/*
 * Keeps the board window's commands as one table and answers questions about it. makeCommands
 * writes the rows, appends those of boardKeyCommands and fills in the tooltips; BoardCommands
 * builds this once and gives the same rows to the lookups by id, key and key code and to the F1
 * list. BoardCommandFor passes over rows that do not apply in the given state and returns the
 * first match; running it is left to the caller, through the row's run. Table order therefore
 * decides which row wins a key and how the F1 rows are ordered and merged. Words stay English in
 * the table and are translated when asked for.
 */
#include "window/BoardCommands.h"

#include "replay/Transport.h"
#include "window/BoardWindow.h"
#include "window/KeyMap.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <cstring>

namespace kel {

namespace {
// The change is a plain function pointer, so the lambdas given here cannot capture; they reach the
// pen only through their argument. It is made first, so that the repaint and the toolbar both see
// the new state.
void penKey(BoardWindow& w, void (*change)(Telestrator&))
{
    change(w.Pen());
    w.update();
    // The toolbar shows the pen's state.
    w.Refresh();
}

// The board's own keys on a live board: the toolbar's buttons press them, as the
// keyboard does. Their F1 rows are the board's; these rows have none.
constexpr const char* kBoardsKey = QT_TRANSLATE_NOOP("kel::BoardCommands", "The board's own key (see its row above)");

// QT_TRANSLATE_NOOP only marks the words for the translation tools and leaves the literal as it
// is. Rows that share an input text stand next to each other in the table and become one F1 row,
// so the help beside it has to cover them all: this one speaks for mark-in, mark-out and loop.
const char* const kTimeline = QT_TRANSLATE_NOOP("kel::BoardCommands", "Timeline (playing)");
const char* const kTimelineHelp = QT_TRANSLATE_NOOP(
    "kel::BoardCommands",
    "Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, "
    "go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter "
    "ticks), the whole story or the marked stretch");
const char* const kPaused = QT_TRANSLATE_NOOP("kel::BoardCommands", "Playing, paused");
const char* const kPausedHelp = QT_TRANSLATE_NOOP(
    "kel::BoardCommands",
    "P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set "
    "the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes "
    "back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while "
    "playing");
// Shared by replay and carry-on. The F1 panel shows one row for F9, whatever the state, so the
// text tells both meanings.
const char* const kF9Help = QT_TRANSLATE_NOOP(
    "kel::BoardCommands",
    "Live: play the board's story again from its start. Playing: carry on live from this very moment (paused if "
    "paused; the whole story is kept in recent boards, a saved board only watched in its own file)");
const char* const kSpeedHelp =
    QT_TRANSLATE_NOOP("kel::BoardCommands", "While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)");
const char* const kHomeEndHelp = QT_TRANSLATE_NOOP("kel::BoardCommands", "While playing: to the start / to the end");

// The board's own keys on a live board, as toolbar buttons, and the toolbar's own row.
std::vector<BoardCommand> boardKeyCommands()
{
    // clang-format off
    return {
        {"board-pen", Qt::Key_P, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Pen"), "tool-pen", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_P); }},
        {"board-pen-colour", Qt::Key_F5, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Next pen colour"), "tool-pen-colour", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_F5); }},
        {"board-pen-kind", Qt::Key_F6, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Next stroke kind"), "tool-kind-freehand", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_F6); }},
        {"board-undo", Qt::Key_Backspace, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Take back the last stroke"), "tool-undo", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_Backspace); }},
        {"board-clear", Qt::Key_C, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Clear the drawing"), "tool-clear", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_C); }},
        {"board-picture", Qt::Key_S, OnLive, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Save a picture"), "tool-picture", {}, kBoardsKey, {},
         [](BoardWindow& w) { w.PressKey(Qt::Key_S); }},
        // With Ctrl: a letter alone is the board's (and goes into its story). The toolbar's
        // own menu hides it too; this brings it back.
        {"toolbar", (Qt::CTRL | Qt::Key_T).toCombined(), kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Show toolbar"), {}, QT_TRANSLATE_NOOP("kel::BoardCommands", "Ctrl+T"),
         QT_TRANSLATE_NOOP("kel::BoardCommands",
             "Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next "
             "time"), {},
         [](BoardWindow& w) { w.ToggleToolbar(); }},
    };
    // clang-format on
}

// A key may stand in two rows as long as no state fits both: F9 is replay on a live board and
// carry-on in a watched one, and P is pen when paused and board-pen when live. Rows with the same
// input must stay neighbours, or the F1 panel lists them twice. The run lambdas capture nothing,
// since run is a plain function pointer.
std::vector<BoardCommand> makeCommands()
{
    // clang-format off
    std::vector<BoardCommand> rows{
        {"video", Qt::Key_F7, kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Make a video"), "tool-video", "F7",
         QT_TRANSLATE_NOOP("kel::BoardCommands",
             "Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, "
             "from the last Enter, or of the stretch marked on the timeline"), {},
         [](BoardWindow& w) { w.MakeVideo(); }},
        {"full-screen", Qt::Key_F11, kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Full screen"), "tool-full-screen", "F11",
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Full screen on and off"), {},
         [](BoardWindow& w) { w.ToggleFullScreen(); }},
        {"key-help", Qt::Key_F1, kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Keys and mouse"), "tool-keys", "F1",
         QT_TRANSLATE_NOOP("kel::BoardCommands", "This list of keys (any key or click closes it)"), {},
         [](BoardWindow& w) { w.ShowKeyHelp(); }},
        {"save-story", Qt::Key_F2, kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Save the board"), "tool-save", "F2",
         QT_TRANSLATE_NOOP("kel::BoardCommands",
             "Save the board: everything done on it since it opened, to a .kelvaro file"), {},
         [](BoardWindow& w) { w.SaveStory(); }},
        {"to-end", Qt::Key_F4, kWatched, KeyRole::Window, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Jump to the end"), {}, "F4",
         QT_TRANSLATE_NOOP("kel::BoardCommands", "While a saved board plays: jump to its end"), {},
         [](BoardWindow& w) { w.JumpToEnd(); }},
        {"pause", Qt::Key_F8, kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Pause / go on"), "tool-pause", "F8",
         QT_TRANSLATE_NOOP("kel::BoardCommands",
             "Pause / go on: the board's clock stands still (live or playing); select, drag, the pen and the size keys "
             "still work, a kick or run starts when it goes on"), {},
         [](BoardWindow& w) { w.TogglePause(); }},
        {"replay", Qt::Key_F9, OnLive, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Play again"), "tool-replay", "F9", kF9Help, {},
         [](BoardWindow& w) { w.Replay(); }},
        {"carry-on", Qt::Key_F9, kWatched, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Carry on live"), "tool-carry-on", "F9", kF9Help, {},
         [](BoardWindow& w) { w.CarryOn(); }},
        {"slower", Qt::Key_F10, kWatched, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Slower"), "tool-slower", "F10 / F12", kSpeedHelp, {},
         [](BoardWindow& w) { w.ChangeSpeed(-1); }},
        {"faster", Qt::Key_F12, kWatched, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Faster"), "tool-faster", "F10 / F12", kSpeedHelp, {},
         [](BoardWindow& w) { w.ChangeSpeed(1); }},
        // With Ctrl: G alone is the board's.
        {"ghosts", (Qt::CTRL | Qt::Key_G).toCombined(), kAnyState, KeyRole::Window, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Ghosts"), {}, QT_TRANSLATE_NOOP("kel::BoardCommands", "Ctrl+G"),
         QT_TRANSLATE_NOOP("kel::BoardCommands",
             "Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened "
             "going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both"), {},
         [](BoardWindow& w) { w.ToggleGhosts(); }},
        {"to-start", Qt::Key_Home, kWatched, KeyRole::WhileApplies, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "To the start"), {},
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Home / End"), kHomeEndHelp, {},
         [](BoardWindow& w) { w.SeekTo(0); }},
        {"to-end-key", Qt::Key_End, kWatched, KeyRole::WhileApplies, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "To the end"), {},
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Home / End"), kHomeEndHelp, {},
         [](BoardWindow& w) { w.JumpToEnd(); }},
        {"mark-in", 0, kWatched, KeyRole::WhileApplies, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Mark in"), {}, kTimeline, kTimelineHelp, {},
         [](BoardWindow& w) { w.Transport().SetMark(true, w.Transport().Look().position); }},
        {"mark-out", 0, kWatched, KeyRole::WhileApplies, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Mark out"), {}, kTimeline, kTimelineHelp, {},
         [](BoardWindow& w) { w.Transport().SetMark(false, w.Transport().Look().position); }},
        {"loop", 0, kWatched, KeyRole::WhileApplies, false,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Loop"), {}, kTimeline, kTimelineHelp, {},
         [](BoardWindow& w) { w.Transport().NextLoop(); }},
        {"pen", Qt::Key_P, OnPaused, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Pen"), "tool-pen", kPaused, kPausedHelp, {},
         [](BoardWindow& w) { penKey(w, [](Telestrator& t) { t.On = !t.On; }); }},
        {"pen-colour", Qt::Key_F5, OnPaused, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Next pen colour"), "tool-pen-colour", kPaused, kPausedHelp, {},
         [](BoardWindow& w) { penKey(w, [](Telestrator& t) { if (t.On) t.Colour = NextPenColour(t.Colour); }); }},
        {"pen-kind", Qt::Key_F6, OnPaused, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Next stroke kind"), "tool-kind-freehand", kPaused, kPausedHelp, {},
         [](BoardWindow& w) { penKey(w, [](Telestrator& t) { if (t.On) t.Kind = NextPenKind(t.Kind); }); }},
        {"pen-undo", Qt::Key_Backspace, OnPaused, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Take back the last stroke"), "tool-undo", kPaused, kPausedHelp, {},
         [](BoardWindow& w) { penKey(w, [](Telestrator& t) { t.Undo(); }); }},
        {"pen-picture", Qt::Key_S, OnPaused, KeyRole::ByCode, true,
         QT_TRANSLATE_NOOP("kel::BoardCommands", "Save a picture with the pen"), "tool-picture", kPaused, kPausedHelp, {},
         [](BoardWindow& w) { w.SavePenPicture(); }},
    };
    // clang-format on
    for (BoardCommand& c : boardKeyCommands()) rows.push_back(std::move(c));
    // Done once all rows are together, so the board's own keys get tooltips too. Pause becomes
    // "Pause / go on (F8)", while mark-in, with key 0, stays "Mark in". The portable key text
    // keeps these English tooltips the same on every platform.
    for (BoardCommand& c : rows) {
        const QString key = QKeySequence(c.key).toString(QKeySequence::PortableText);
        c.tooltip = c.key == 0 ? c.text : QStringLiteral("%1 (%2)").arg(c.text, key);
    }
    return rows;
}
} // namespace

// Built on the first call and not changed afterwards, so the pointers that BoardCommandById and
// BoardCommandFor return into it stay good for as long as the program runs.
const std::vector<BoardCommand>& BoardCommands()
{
    static const std::vector<BoardCommand> rows = makeCommands();
    return rows;
}

// Compares the characters, not the pointers, so an id read from settings works as well as a
// literal. The id must not be null; an unknown one gives null, which the caller has to expect.
const BoardCommand* BoardCommandById(const char* id)
{
    for (const BoardCommand& c : BoardCommands())
        if (std::strcmp(c.id, id) == 0) return &c;
    return nullptr;
}

namespace {
// A row's key without modifiers is that key whatever is held (as the keys always were);
// one with modifiers wants them held.
bool keyMatches(int row, int pressed)
{
    // A Qt key combination is one int with the modifiers in its high bits. The Ctrl+G row has need
    // = Ctrl: Ctrl+G and Ctrl+Shift+G match, G alone does not. The F8 row has need = 0, so F8
    // matches with Shift held as well.
    constexpr int mods = int(Qt::KeyboardModifierMask);
    const int need = row & mods;
    return (row & ~mods) == (pressed & ~mods) && (pressed & need) == need;
}
} // namespace

// The state is a set of bits. A drill in Edit on a live board is OnLive | OnDesigning = 9: video
// (when = 7) shares bit 1 with it and applies, to-end (when = 6) shares none and does not.
bool BoardCommandApplies(const BoardCommand& c, unsigned state)
{
    if (!(c.when & state)) return false;
    // Pause and replay pass the test above in Edit, since OnLive is still set, so they are turned
    // away here by id. Renaming either id in the table without changing it here would let that
    // command run in Edit.
    return !(state & OnDesigning) || (std::strcmp(c.id, "pause") != 0 && std::strcmp(c.id, "replay") != 0);
}

// With F9, state 1 gives replay and state 4 gives carry-on. State 9 gives null, because replay is
// ruled out in Edit and carry-on does not cover a live board.
const BoardCommand* BoardCommandFor(int qtKey, int code, unsigned state)
{
    for (const BoardCommand& c : BoardCommands()) {
        // Rows without a key are reached only through their buttons; a 0 must not be compared with
        // what was pressed.
        if (c.key == 0 || !BoardCommandApplies(c, state)) continue;
        // ByCode rows look at the code alone, so the modifiers in qtKey play no part for them; the
        // others look at qtKey alone. A code of 0 means there is none and matches no ByCode row.
        if (c.role == KeyRole::ByCode ? code != 0 && VirtualKeyFor(c.key, {}) == code : keyMatches(c.key, qtKey))
            return &c;
    }
    return nullptr;
}

// Goes by the role and not by the state: the F4 row applies only while a story is watched, yet its
// key is kept from the board on a live one too. Home, End and the pen's keys have other roles and
// do not count here.
bool IsWindowCode(int code)
{
    for (const BoardCommand& c : BoardCommands())
        if (c.role == KeyRole::Window && code != 0 && VirtualKeyFor(c.key, {}) == code) return true;
    return false;
}

// The context must be the one used in the QT_TRANSLATE_NOOP marks, or no translation is found; Qt
// then gives the English text back. The text goes through UTF-8 because some of it is not ASCII,
// such as "¼×" in the speed help.
QString BoardCommandTr(const QString& text)
{
    return QCoreApplication::translate("kel::BoardCommands", text.toUtf8().constData());
}

// Native text follows the platform's way of writing keys, unlike the portable text in the table's
// tooltips, so this is for showing and not for comparing or storing.
QString BoardKeyText(int key)
{
    return key == 0 ? QString() : QKeySequence(key).toString(QKeySequence::NativeText);
}

// Put together from the translated name and the native key, because the finished tooltip in the
// table, such as "Pen (P)", is not itself marked for translation.
QString BoardCommandTip(const QString& text, int key)
{
    const QString name = BoardCommandTr(text);
    return key == 0 ? name : QStringLiteral("%1 (%2)").arg(name, BoardKeyText(key));
}

// Merges neighbours with the same input and keeps the first one's help: slower and faster, both
// "F10 / F12", give one row. The comparison is made on the English words, before translation.
std::vector<KeyHelpRow> WindowKeyRows()
{
    std::vector<KeyHelpRow> rows;
    const QString* input = nullptr;
    for (const BoardCommand& c : BoardCommands()) {
        // The board's own keys have the board's rows.
        if (c.input.isEmpty() || (input && *input == c.input)) continue;
        // Points into the table itself, which outlives this loop. Rows with an empty input leave
        // it unchanged, so they do not break up a run of equal inputs.
        input = &c.input;
        rows.push_back({BoardCommandTr(c.input), BoardCommandTr(c.help)});
    }
    return rows;
}

// The board's rows for this game mode come first and the window's follow. WindowKeyRows returns a
// fresh list at each call, so its rows can be moved out without touching the table.
std::vector<KeyHelpRow> BoardHelpRows(int gameMode)
{
    std::vector<KeyHelpRow> rows = BoardKeyRows(gameMode);
    for (KeyHelpRow& r : WindowKeyRows()) rows.push_back(std::move(r));
    return rows;
}

// The same order as for one game mode, but the board's part comes from BoardKeyRows without a
// mode; a change to how the two parts are joined belongs in both functions.
std::vector<KeyHelpRow> BoardHelpRows()
{
    std::vector<KeyHelpRow> rows = BoardKeyRows();
    for (KeyHelpRow& r : WindowKeyRows()) rows.push_back(std::move(r));
    return rows;
}

} // namespace kel
