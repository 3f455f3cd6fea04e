/*
 * Runs a text script against a board without a window: each line is one command, split into words
 * and carried out before the next is read. The first open does the program's start-up, and later
 * opens only replace the board. Simulated time moves through the scheduler by the advance command.
 * The reporter and host stand in for message boxes and dialogs, printing to the script's output or
 * answering from the script. A bad line or a fatal failure ends the run with its own return code.
 */
#include "board/ScriptRunner.h"

#include "actors/Unit_Anim.h"
#include "app/MainStart.h"
#include "board/BoardDump.h"
#include "board/Unit_Kelvaro.h"

#include <QRegularExpression>

#include <memory>
#include <optional>

namespace kel {

namespace {

// Failures: kind 1 is printed and the script goes on; kind 2 ends the run after
// the current handler, as the program would.
class ScriptReporter : public Reporter {
public:
    // Borrowed from the caller of Run, which sets it before the first line is read; it is used
    // without a null check.
    QTextStream* out = nullptr;
    // Never set back to false, so another Run on the same runner ends after its first command.
    bool ending = false;
    QString endMessage;
    void AplStop(const QString& message, int kind) override
    {
        if (kind == 1) {
            *out << "{\"AplStop\":{\"message\":" << JsonString(message) << ",\"kind\":1}}\n";
        } else if (kind == 2 && !ending) {
            // Only the first fatal message is kept; Run prints it once the handler has returned.
            ending = true;
            endMessage = message;
        }
    }
};

// The chooser and the save dialog answered by the script's savepicture line.
class ScriptHost : public BoardHost {
public:
    QTextStream* out = nullptr;
    // 0 means no answer is prepared, and the chooser leaves the caller's tag as it was.
    int answerTag = 0;
    QString answerPath;
    void ChoosePictureFormat(int& tag) override
    {
        if (answerTag) tag = answerTag;
    }
    // Ignores the proposed name. An empty path makes SaveChosenPicture return without writing.
    QString AskSaveFileName(const QString&) override { return answerPath; }
    void ShowError(const QString& message) override
    {
        *out << "{\"MessageBox\":" << JsonString(message) << "}\n";
    }
};

// Thrown while a line is handled and caught in Run's loop, which adds the line number and stops.
struct ScriptFailure {
    QString what;
};

} // namespace

// State that outlives a single Run. The board is built on main, scheduler and host, so it is
// declared after them and destroyed before them.
struct ScriptRunner::Impl {
    QString settingsPath;
    MainState main;
    ScriptReporter reporter;
    ScriptHost host;
    ui::Scheduler scheduler;
    std::unique_ptr<TFrm_Kelvaro> board;
    bool started = false;
    // The clock reading when the first board opened: dumps count time from there.
    std::int64_t epoch = 0;
    // Choices made before the first open. They wait here and are applied after MainMenuShow, so
    // that they have the last word over what it sets.
    std::optional<std::pair<int, int>> pendingFlags;
    std::optional<std::pair<int, int>> pendingSystem;
    std::optional<bool> pendingCoat;
};

ScriptRunner::ScriptRunner(QString defaultSettings) : d(new Impl)
{
    d->settingsPath = std::move(defaultSettings);
    // Points into the Impl, which stays at one heap address for the runner's whole life.
    d->main.Report = &d->reporter;
}

ScriptRunner::~ScriptRunner()
{
    // The board goes first, while everything it was built on still exists.
    d->board.reset();
    delete d;
}

int ScriptRunner::Run(const QString& script, QTextStream& out, QTextStream& err)
{
    d->reporter.out = &out;
    d->host.out = &out;
    const QStringList lines = script.split('\n');
    int lineNo = 0;

    auto number = [](const QString& word, bool& ok) -> long long {
        return word.toLongLong(&ok);
    };
    // The reference holds only until the next open or close. A board that has closed itself counts
    // as none.
    auto needBoard = [this]() -> TFrm_Kelvaro& {
        if (!d->board || !d->board->IsOpen()) throw ScriptFailure{"no board is open"};
        return *d->board;
    };
    auto button = [](const QString& w) -> ui::MouseButton {
        if (w == "left") return ui::MouseButton::Left;
        if (w == "right") return ui::MouseButton::Right;
        if (w == "middle") return ui::MouseButton::Middle;
        throw ScriptFailure{QStringLiteral("unknown mouse button \"%1\"").arg(w)};
    };

    for (const QString& rawLine : lines) {
        ++lineNo;
        // Trimming also drops the carriage return of a CRLF script. Blank and # lines are skipped
        // but already counted, so reported numbers match the text.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList w = line.split(QRegularExpression("\\s+"));
        const QString& cmd = w.at(0);
        try {
            auto expectArgs = [&](int n) {
                // The command word is part of w, hence n + 1.
                if (w.size() != n + 1)
                    throw ScriptFailure{QStringLiteral("%1 takes %2 argument(s)").arg(cmd).arg(n)};
            };
            auto intArg = [&](int i) -> long long {
                bool ok = false;
                const long long v = number(w.at(i), ok);
                if (!ok) throw ScriptFailure{QStringLiteral("\"%1\" is not a number").arg(w.at(i))};
                return v;
            };
            auto xy = [&](int i, int& x, int& y) {
                const long long a = intArg(i), b = intArg(i + 1);
                // Checked in 64 bits before narrowing to int. Both words must be present, so
                // callers run expectArgs first.
                if (a < -1000000 || a > 1000000 || b < -1000000 || b > 1000000)
                    throw ScriptFailure{"coordinates out of range"};
                x = int(a);
                y = int(b);
            };

            if (cmd == "settings") {
                if (w.size() < 2) throw ScriptFailure{"settings takes a path"};
                // Takes the rest of the line rather than w.at(1), so a path may contain spaces.
                // The path is read at the first open only; a later change has no effect on the
                // board.
                d->settingsPath = line.mid(cmd.size()).trimmed();
            } else if (cmd == "coat") {
                expectArgs(1);
                if (w.at(1) != "green" && w.at(1) != "white") throw ScriptFailure{"coat is green or white"};
                const bool green = w.at(1) == "green";
                if (d->started) d->main.CoatGreen = green;
                else d->pendingCoat = green;
            } else if (cmd == "flags") {
                expectArgs(2);
                const int a = int(intArg(1)), b = int(intArg(2));
                if ((a != 0 && a != 1) || (b != 0 && b != 1)) throw ScriptFailure{"flags are 0 or 1"};
                if (d->started) {
                    d->main.PlyLblFlg = std::uint8_t(a);
                    d->main.EneLblFlg = std::uint8_t(b);
                } else {
                    d->pendingFlags = {a, b};
                }
            } else if (cmd == "system") {
                expectArgs(2);
                // Any number is accepted here; SetPosition ignores one outside 1..10.
                const int a = int(intArg(1)), b = int(intArg(2));
                if (d->started) {
                    d->main.MySystemFlg = a;
                    d->main.EneSystemFlg = b;
                } else {
                    d->pendingSystem = {a, b};
                }
            } else if (cmd == "open") {
                expectArgs(1);
                const int mode = int(intArg(1));
                if (mode < 0 || mode > 6 || mode == 4) throw ScriptFailure{"open takes a board mode 0, 1, 2, 3, 5 or 6"};
                if (!d->started) {
                    d->started = true;
                    // Read once, so dump times go on counting across later boards.
                    d->epoch = d->scheduler.Now();
                    QString why;
                    d->main.Anim = ProgramFrameStore(&why);
                    if (!d->main.Anim) throw ScriptFailure{"the pictures cannot be loaded: " + why};
                    if (!MainMenuShow(d->main, d->settingsPath) || d->reporter.ending) {
                        // The program ends before its menu is usable.
                    } else {
                        if (d->pendingFlags) {
                            d->main.PlyLblFlg = std::uint8_t(d->pendingFlags->first);
                            d->main.EneLblFlg = std::uint8_t(d->pendingFlags->second);
                        }
                        if (d->pendingSystem) {
                            d->main.MySystemFlg = d->pendingSystem->first;
                            d->main.EneSystemFlg = d->pendingSystem->second;
                        }
                        if (d->pendingCoat) d->main.CoatGreen = *d->pendingCoat;
                    }
                }
                if (!d->reporter.ending) {
                    // Destroyed explicitly beforehand: assignment alone would build the new board
                    // while the old one still lived on the same main and scheduler.
                    d->board.reset();
                    d->board = std::make_unique<TFrm_Kelvaro>(d->main, d->scheduler, &d->host);
                    // Set before FormShow, so the board is shown with its mode already in place.
                    d->main.GameMode = mode;
                    d->board->FormShow();
                }
            } else if (cmd == "advance") {
                expectArgs(1);
                const long long ms = intArg(1);
                if (ms < 0) throw ScriptFailure{"advance takes a positive number of ms"};
                // The callback lets the scheduler learn of a fatal failure partway through the
                // time asked for. Zero ms is accepted.
                d->scheduler.AdvanceBy(ms, [this] { return d->reporter.ending; });
            } else if (cmd == "key" || cmd == "keyup") {
                expectArgs(1);
                const long long key = intArg(1);
                if (key < 0 || key > 65535) throw ScriptFailure{"a virtual-key code is 0..65535"};
                TFrm_Kelvaro& b = needBoard();
                // The number is already a virtual-key code, so VirtualKeyFor is not involved. The
                // call goes straight to the handler, past Input and the story entry it makes.
                if (cmd == "key") b.FormKeyDown(int(key));
                else b.FormKeyUp(int(key));
            } else if (cmd == "down" || cmd == "up") {
                expectArgs(3);
                const ui::MouseButton btn = button(w.at(1));
                int x, y;
                xy(2, x, y);
                TFrm_Kelvaro& b = needBoard();
                // Goes to the surface directly, without the PressTarget choice that the board's
                // own press makes.
                if (cmd == "down") b.Surface.MouseDown(btn, x, y);
                else b.Surface.MouseUp(btn, x, y);
            } else if (cmd == "move") {
                expectArgs(2);
                int x, y;
                xy(1, x, y);
                needBoard().Surface.MouseMove(x, y);
            } else if (cmd == "dblclick") {
                expectArgs(2);
                int x, y;
                xy(1, x, y);
                TFrm_Kelvaro& b = needBoard();
                // As a real double click arrives: press, release, second press, release.
                b.Surface.MouseDown(ui::MouseButton::Left, x, y);
                b.Surface.MouseUp(ui::MouseButton::Left, x, y);
                // A fatal failure raised by the first click keeps the second from being sent.
                if (!d->reporter.ending) {
                    b.Surface.MouseDown(ui::MouseButton::Left, x, y);
                    b.Surface.DblClick(x, y);
                    b.Surface.MouseUp(ui::MouseButton::Left, x, y);
                }
            } else if (cmd == "wheel") {
                expectArgs(1);
                TFrm_Kelvaro& b = needBoard();
                if (w.at(1) == "up") b.FormMouseWheelUp();
                else if (w.at(1) == "down") b.FormMouseWheelDown();
                else throw ScriptFailure{"wheel up or wheel down"};
            } else if (cmd == "savepicture") {
                if (w.size() < 3) throw ScriptFailure{"savepicture takes bmp|jpg and a path"};
                if (w.at(1) != "bmp" && w.at(1) != "jpg") throw ScriptFailure{"savepicture takes bmp or jpg"};
                TFrm_Kelvaro& b = needBoard();
                d->host.answerTag = w.at(1) == "bmp" ? 1 : 2;
                // Finds where the format word ends, so the path keeps its inner spaces: in
                // "savepicture bmp my pic.bmp" the word starts at 12, at is 15 and the path is "my
                // pic.bmp".
                const int at = line.indexOf(w.at(1), cmd.size()) + w.at(1).size();
                d->host.answerPath = line.mid(at).trimmed();
                b.SavePicture();
                // Cleared so that a later chooser, opened by a key for instance, is not answered
                // by this line.
                d->host.answerTag = 0;
            } else if (cmd == "close") {
                expectArgs(0);
                needBoard().FormClose();
                // Board commands after this fail with "no board is open" until the next open.
                d->board.reset();
            } else if (cmd == "dump") {
                expectArgs(0);
                out << DumpJson(needBoard(), d->scheduler.Now() - d->epoch) << "\n";
            } else if (cmd == "pitchpixel") {
                expectArgs(2);
                int x, y;
                xy(1, x, y);
                // Coordinates are the bitmap's own pixels, not board positions, so pan and zoom do
                // not matter.
                const QImage& bmp = needBoard().Img_Brd->Bitmap;
                if (!bmp.valid(x, y)) throw ScriptFailure{"pitchpixel outside the picture"};
                const QColor c = bmp.pixelColor(x, y);
                out << "{\"pitchpixel\":[" << x << "," << y << "],\"rgb\":\"" << c.name() << "\"}\n";
            } else {
                throw ScriptFailure{QStringLiteral("unknown command \"%1\"").arg(cmd)};
            }
        } catch (const ScriptFailure& f) {
            // Flushed before the error is written, so the results of earlier lines come first when
            // both streams share a target.
            out.flush();
            err << "line " << lineNo << ": " << f.what << "\n";
            err.flush();
            return ScriptError;
        }
        // Looked at after each command, so the handler that failed has finished; the remaining
        // lines are not run. A ScriptFailure on the same line returns ScriptError before this is
        // reached.
        if (d->reporter.ending) {
            out << "{\"AplStop\":{\"message\":" << JsonString(d->reporter.endMessage) << ",\"kind\":2}}\n";
            out.flush();
            return ProgramEnded;
        }
    }
    out.flush();
    return Ok;
}

} // namespace kel
