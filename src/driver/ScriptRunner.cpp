#include "driver/ScriptRunner.h"

#include "actors/Unit_Anim.h"
#include "base/MainStart.h"
#include "base/Places.h"
#include "base/Settings.h"
#include "driver/BoardDump.h"
#include "board/Unit_Kelvaro.h"
#include "setup/Unit_Member.h"
#include "base/SafeSave.h"
#include "plan/Handout.h"
#include "plan/PlanFile.h"
#include "replay/Playback.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "story/StoryText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace kel {

namespace {

// Failures: kind 1 is printed and the script goes on; kind 2 ends the run after
// the current handler, as the program would.
class ScriptReporter : public Reporter {
public:
    QTextStream* out = nullptr;
    bool ending = false;
    QString endMessage;
    void AplStop(const QString& message, int kind) override
    {
        if (kind == 1) {
            *out << "{\"AplStop\":{\"message\":" << JsonString(message) << ",\"kind\":1}}\n";
        } else if (kind == 2 && !ending) {
            ending = true;
            endMessage = message;
        }
    }
};

// The chooser and the save dialog answered by the script's savepicture line.
class ScriptHost : public BoardHost {
public:
    QTextStream* out = nullptr;
    int answerTag = 0;
    QString answerPath;
    void ChoosePictureFormat(int& tag) override
    {
        if (answerTag) tag = answerTag;
    }
    QString AskSaveFileName(const QString&) override { return answerPath; }
    void ShowError(const QString& message) override
    {
        *out << "{\"MessageBox\":" << JsonString(message) << "}\n";
    }
};

struct ScriptFailure {
    QString what;
};

} // namespace

struct ScriptRunner::Impl {
    // The driver's frame store, filled at the first board and outliving every board.
    TFrm_Anim frames;
    const TFrm_Anim& loadedFrames()
    {
        QString why;
        if (!frames.Loaded() && !frames.LoadInstalled(&why))
            throw ScriptFailure{"the pictures cannot be loaded: " + why};
        return frames;
    }
    QString settingsPath;
    MainState main;
    ScriptReporter reporter;
    ScriptHost host;
    ui::Scheduler scheduler;
    std::unique_ptr<TFrm_Kelvaro> board;
    bool started = false;
    // The clock reading when the first board opened: dumps count time from there.
    std::int64_t epoch = 0;
    std::optional<std::pair<int, int>> pendingFlags;
    std::optional<std::pair<int, int>> pendingSystem;
    std::optional<bool> pendingCoat;
    std::optional<MainState> opening;

    // The video being taken: by the clip command (into clipFile) or for RenderClip.
    std::unique_ptr<video::BoardClip> clip;
    std::unique_ptr<SafeSave> clipFile;
    struct Render {
        video::ClipOptions options;
        QIODevice* out = nullptr;
        std::int64_t from = 0, to = 0;
        std::function<bool(int)> onFrame;
        bool started = false, done = false, ok = false;
        QString error;
    };
    std::optional<Render> render;

    // Board time the script's advances have asked for so far.
    std::int64_t advanced = 0;
    bool clipRunning() const { return clip && clip->Active(); }
    void advance(std::int64_t ms);
    void playStory(const story::Story& story);
    void startRender();
    void endClip();
    void clipFailed(const QString& error);
    // `nosettings`: the first open reads no settings file; the names come from the script.
    bool noSettings = false;
    // The team / members / seed lines read, by slot (3..7); pendingSlot marks those given
    // before the first open, which that open applies.
    story::Opening pendingNames;
    bool pendingSlot[8] = {};
};

// Opens the saved board as the main menu opens it (its own opening, no settings file)
// and plays it to its end; the board then stays open for the script's next commands.
void ScriptRunner::Impl::playStory(const story::Story& story)
{
    if (story.End > story::kMaxStoryMs - advanced)
        throw ScriptFailure{QStringLiteral("the script would run past a day of board time (%1 ms in all)").arg(story::kMaxStoryMs)};
    advanced += story.End;
    if (!main.Anim) main.Anim = &loadedFrames();
    if (!started) {
        started = true;
        epoch = scheduler.Now();
    }
    endClip();
    board.reset();
    story.Open.ApplyTo(main);
    board = std::make_unique<TFrm_Kelvaro>(main, scheduler, &host);
    board->Replaying = true;
    // Played by the one player of stories; the clock moves through the runner, so a
    // clip started before takes its frames on the way.
    story::Playback playback(*board, story);
    playback.AdvanceClock = [this](std::int64_t ms) { advance(ms); };
    playback.Stop = [this] { return reporter.ending || (render && render->done) || !board || !board->IsOpen(); };
    playback.Seek(story.End);
}

int ScriptRunner::PlaySaved(QByteArrayView text, QTextStream& out, QTextStream& err)
{
    story::Story story;
    QString why;
    if (!story::Parse(text, story, &why)) {
        err << why << "\n";
        err.flush();
        return ScriptError;
    }
    d->reporter.out = &out;
    d->host.out = &out;
    try {
        d->playStory(story);
    } catch (const ScriptFailure& f) {
        out.flush();
        err << f.what << "\n";
        err.flush();
        return ScriptError;
    }
    if (d->reporter.ending) {
        out << "{\"AplStop\":{\"message\":" << JsonString(d->reporter.endMessage) << ",\"kind\":2}}\n";
        out.flush();
        return ProgramEnded;
    }
    out.flush();
    return Ok;
}

void ScriptRunner::Impl::startRender()
{
    render->started = true;
    if (!board || !board->IsOpen()) {
        render->done = true;
        render->error = QStringLiteral("no board is open at the start of the video");
        return;
    }
    clip = std::make_unique<video::BoardClip>(*board, scheduler);
    clip->OnFrame = render->onFrame;
    QString error;
    if (!clip->Start(render->options, render->out, &error)) clipFailed(error);
}

// Moves the clock, taking the video's frames on the way.
void ScriptRunner::Impl::advance(std::int64_t ms)
{
    const auto stop = [this] { return reporter.ending; };
    const std::int64_t end = scheduler.Now() + ms;
    if (render && !render->started && board) {
        const std::int64_t at = epoch + render->from;
        if (at > end) {
            scheduler.AdvanceBy(ms, stop);
            return;
        }
        scheduler.AdvanceBy(at - scheduler.Now(), stop);
        if (reporter.ending) return;
        startRender();
    }
    if (clipRunning()) {
        const std::int64_t until = render ? std::min(end, epoch + render->to) : end;
        QString error;
        if (!clip->AdvanceBy(until - scheduler.Now(), stop, &error)) clipFailed(error);
        else if (render && scheduler.Now() >= epoch + render->to) endClip();
        if (render && render->done) return;
    }
    if (!reporter.ending && scheduler.Now() < end) scheduler.AdvanceBy(end - scheduler.Now(), stop);
}

// Finishes the video taken so far.
void ScriptRunner::Impl::endClip()
{
    if (!clipRunning()) return;
    QString error;
    bool ok = clip->Finish(&error);
    if (render) {
        render->done = true;
        render->ok = ok;
        render->error = error;
    } else if (ok && !clipFile->commit(&error)) {
        host.ShowError(error);
    } else if (!ok) {
        clipFailed(error);
    }
    clip.reset();
}

// A video that cannot be made leaves no file; the script, like the board, goes on.
void ScriptRunner::Impl::clipFailed(const QString& error)
{
    if (clip) clip->Abandon();
    if (render) {
        render->done = true;
        render->ok = false;
        render->error = error;
    } else {
        if (clipFile) clipFile->cancel();
        host.ShowError(QStringLiteral("The video cannot be made: ") + error);
    }
    clip.reset();
}

void ScriptRunner::RenderClip(const video::ClipOptions& options, QIODevice* out, std::int64_t from, std::int64_t to,
                              std::function<bool(int)> onFrame)
{
    Impl::Render r;
    r.options = options;
    r.out = out;
    r.from = from;
    r.to = std::max(from, to);
    r.onFrame = std::move(onFrame);
    d->render = std::move(r);
}

bool ScriptRunner::ClipResult(QString* error) const
{
    if (!d->render) return false;
    if (!d->render->started && error) *error = QStringLiteral("the story ends before the video's start");
    else if (!d->render->ok && error) *error = d->render->error;
    return d->render->ok;
}

void ScriptRunner::SetOpening(const MainState& state)
{
    d->opening = state;
}

QString ScriptRunner::DefaultSettingsPath()
{
    return places::SettingsFile();
}

ScriptRunner::ScriptRunner(QString defaultSettings) : d(new Impl)
{
    d->settingsPath = std::move(defaultSettings);
    d->main.Report = &d->reporter;
}

ScriptRunner::~ScriptRunner()
{
    d->clip.reset();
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
    auto needBoard = [this]() -> TFrm_Kelvaro& {
        if (!d->board || !d->board->IsOpen()) throw ScriptFailure{"no board is open"};
        return *d->board;
    };

    for (const QString& rawLine : lines) {
        ++lineNo;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList w = line.split(QRegularExpression("\\s+"));
        const QString& cmd = w.at(0);
        try {
            auto expectArgs = [&](int n) {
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
                if (a < -1000000 || a > 1000000 || b < -1000000 || b > 1000000)
                    throw ScriptFailure{"coordinates out of range"};
                x = int(a);
                y = int(b);
            };

            if (cmd == "settings") {
                if (w.size() < 2) throw ScriptFailure{"settings takes a path"};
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
                    d->epoch = d->scheduler.Now();
                    d->main.Anim = &d->loadedFrames();
                    bool menuShown = true;
                    if (d->opening) {
                        const TFrm_Anim* anim = d->main.Anim;
                        d->main = *d->opening;
                        d->main.Anim = anim;
                        d->main.Report = &d->reporter;
                    } else if (d->noSettings) {
                        // As the menu's show handler, without a file to read.
                        d->main.MemberNames.Clear();
                        d->main.EnemyNames.Clear();
                        d->main.PlyLblFlg = 1;
                        d->main.EneLblFlg = 1;
                        d->main.CoatGreen = true;
                    } else {
                        menuShown = MainMenuShow(d->main, d->settingsPath);
                    }
                    if (!menuShown || d->reporter.ending) {
                        // The program ends before its menu is usable.
                    } else {
                        for (int slot = 0; slot < 8; ++slot)
                            if (d->pendingSlot[slot]) d->pendingNames.ApplySlot(d->main, slot);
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
                    d->endClip();
                    d->board.reset();
                    d->board = std::make_unique<TFrm_Kelvaro>(d->main, d->scheduler, &d->host);
                    // A script's S key answers nothing and writes nothing; `savepicture`
                    // and `picture` are the exports.
                    d->board->Replaying = true;
                    d->main.GameMode = mode;
                    d->board->FormShow();
                }
            } else if (cmd == "advance") {
                expectArgs(1);
                const long long ms = intArg(1);
                if (ms < 0) throw ScriptFailure{"advance takes a positive number of ms"};
                // A script plays at most a day of board time, as a saved board does.
                if (ms > story::kMaxStoryMs - d->advanced)
                    throw ScriptFailure{QStringLiteral("advance %1 would run the script past a day of board time (%2 ms in all)")
                                            .arg(ms)
                                            .arg(story::kMaxStoryMs)};
                d->advanced += ms;
                d->advance(ms);
            } else if (cmd == "play") {
                if (w.size() < 2) throw ScriptFailure{"play takes the path of a saved board"};
                const QString path = line.mid(cmd.size()).trimmed();
                QByteArray bytes;
                QString why;
                story::Story story;
                if (!story::ReadFile(path, bytes, &why)) throw ScriptFailure{why};
                if (!story::Parse(QByteArrayView(bytes), story, &why))
                    throw ScriptFailure{QStringLiteral("\"%1\" is not a saved board: %2").arg(path, why)};
                d->playStory(story);
            } else if (cmd == "nosettings") {
                expectArgs(0);
                if (d->started) throw ScriptFailure{"nosettings belongs before the first open"};
                d->noSettings = true;
            } else if (cmd == "team" || cmd == "members" || cmd == "seed") {
                QStringList q;
                QString why;
                if (!story::Tokenize(line, q, &why)) throw ScriptFailure{why};
                // The parser writes only the slot it read, and only when the line is right.
                const int slot = story::ParseNames(q, d->pendingNames, &why);
                if (slot < 0) throw ScriptFailure{why};
                if (d->started) d->pendingNames.ApplySlot(d->main, slot);
                else d->pendingSlot[slot] = true;
            } else if (cmd == "member") {
                // The Member window: row ROW of your team's grid set to NAME, then closed,
                // which writes the settings file the first open read.
                QStringList q;
                QString why;
                if (!story::Tokenize(line, q, &why)) throw ScriptFailure{why};
                bool ok = false;
                const int row = q.size() == 3 ? q.at(1).toInt(&ok) : -1;
                if (!ok || row < 0 || row >= TFrm_Member::RowCount)
                    throw ScriptFailure{"member takes a row (0 to 40) and a name"};
                if (!d->started || d->noSettings || d->opening)
                    throw ScriptFailure{"member needs the settings file read by a first open"};
                QStringList own = MemberRows(d->main.TeamName, d->main.MemberNames, d->main.MemCount);
                const QStringList ene = MemberRows(d->main.EneTeamName, d->main.EnemyNames, d->main.EneCount);
                own[row] = q.at(2);
                if (!WriteIni(d->main, d->main.IniPath, own, ene, &why)) d->host.ShowError(why);
            } else if (cmd == "dblclick") {
                expectArgs(2);
                int x, y;
                xy(1, x, y);
                TFrm_Kelvaro& b = needBoard();
                // As a real double click arrives: press, release, second press, release.
                b.Input(story::Kind::MouseDown, x, y, 0);
                b.Input(story::Kind::MouseUp, x, y, 0);
                if (!d->reporter.ending) {
                    b.Input(story::Kind::DblDown, x, y);
                    b.Input(story::Kind::MouseUp, x, y, 0);
                }
            } else if (story::IsInputCommand(cmd)) {
                story::Event e;
                QString why;
                if (!story::ParseInput(w, e, &why)) throw ScriptFailure{why};
                needBoard().Input(e);
            } else if (cmd == "story") {
                if (w.size() < 2) throw ScriptFailure{"story takes a path"};
                const QByteArray text = needBoard().StoryText().toUtf8();
                const QString path = line.mid(cmd.size()).trimmed();
                QString why;
                if (!story::WriteFile(path, text, &why)) throw ScriptFailure{why};
            } else if (cmd == "savepicture") {
                if (w.size() < 3) throw ScriptFailure{"savepicture takes bmp|jpg and a path"};
                if (w.at(1) != "bmp" && w.at(1) != "jpg") throw ScriptFailure{"savepicture takes bmp or jpg"};
                TFrm_Kelvaro& b = needBoard();
                d->host.answerTag = w.at(1) == "bmp" ? 1 : 2;
                const int at = line.indexOf(w.at(1), cmd.size()) + w.at(1).size();
                d->host.answerPath = line.mid(at).trimmed();
                b.Replaying = false;
                b.SavePicture();
                b.Replaying = true;
                d->host.answerTag = 0;
            } else if (cmd == "clip") {
                if (d->render) throw ScriptFailure{"clip is not available while a video is rendered"};
                if (w.size() == 2 && w.at(1) == "end") {
                    if (!d->clipRunning()) throw ScriptFailure{"no clip is being taken"};
                    d->endClip();
                    continue;
                }
                if (w.size() < 4) throw ScriptFailure{"clip takes mp4 or gif, a path, frames per second and a scale (1 or 2)"};
                const auto format = video::FormatNamed(w.at(1));
                if (!format) throw ScriptFailure{"clip takes mp4 or gif"};
                // FPS [SCALE] are the last words; the path is what lies between.
                bool twoNumbers = false;
                if (w.size() >= 5) {
                    bool a = false, b = false;
                    w.last().toInt(&a);
                    w.at(w.size() - 2).toInt(&b);
                    twoNumbers = a && b;
                }
                const int fpsAt = int(w.size()) - (twoNumbers ? 2 : 1);
                const long long fps = intArg(fpsAt);
                const long long scale = twoNumbers ? intArg(fpsAt + 1) : 1;
                if (fps < 1 || fps > 100) throw ScriptFailure{"clip takes 1 to 100 frames per second"};
                if (const QString why = video::FrameRateProblem(*format, int(fps)); !why.isEmpty())
                    throw ScriptFailure{"clip: " + why};
                if (scale != 1 && scale != 2) throw ScriptFailure{"clip takes a scale of 1 or 2"};
                QString path = line.mid(line.indexOf(w.at(1), cmd.size()) + w.at(1).size()).trimmed();
                for (int i = fpsAt; i < w.size(); ++i)
                    path = path.left(path.lastIndexOf(QRegularExpression("\\s"))).trimmed();
                if (path.isEmpty()) throw ScriptFailure{"clip takes a path"};
                if (d->clipRunning()) throw ScriptFailure{"a clip is being taken already (clip end first)"};
                TFrm_Kelvaro& b = needBoard();
                QString error;
                d->clipFile = std::make_unique<SafeSave>(path);
                if (!d->clipFile->open(&error)) {
                    d->host.ShowError(QStringLiteral("The video cannot be made: ") + error);
                    continue;
                }
                d->clip = std::make_unique<video::BoardClip>(b, d->scheduler);
                if (!d->clip->Start({*format, int(fps), int(scale)}, d->clipFile->device(), &error))
                    d->clipFailed(error);
            } else if (cmd == "close") {
                expectArgs(0);
                d->endClip();
                needBoard().FormClose();
                d->board.reset();
            } else if (cmd == "dump") {
                expectArgs(0);
                out << DumpJson(needBoard(), d->scheduler.Now() - d->epoch) << "\n";
            } else if (cmd == "handout") {
                // handout PLAN PDF: a plan's handout, as the plan window exports it.
                QStringList q;
                QString why;
                if (!story::Tokenize(line, q, &why)) throw ScriptFailure{why};
                if (q.size() != 3) throw ScriptFailure{"handout takes a plan and a PDF path (quote a path with blanks)"};
                plan::Plan p;
                if (!plan::ReadFile(q.at(1), p, &why)) {
                    if (why.startsWith("line ")) why = QStringLiteral("\"%1\" is no session plan: %2").arg(q.at(1), why);
                    throw ScriptFailure{why};
                }
                if (!plan::WriteHandout(p, q.at(2), plan::HandoutPageSize(QLocale::system()), &d->loadedFrames(), {}, &why))
                    throw ScriptFailure{why};
            } else if (cmd == "pitchpixel") {
                expectArgs(2);
                int x, y;
                xy(1, x, y);
                const QImage& bmp = needBoard().Img_Brd->Bitmap;
                if (!bmp.valid(x, y)) throw ScriptFailure{"pitchpixel outside the picture"};
                const QColor c = bmp.pixelColor(x, y);
                out << "{\"pitchpixel\":[" << x << "," << y << "],\"rgb\":\"" << c.name() << "\"}\n";
            } else {
                throw ScriptFailure{QStringLiteral("unknown command \"%1\"").arg(cmd)};
            }
        } catch (const ScriptFailure& f) {
            // A wrong script makes no video.
            d->clip.reset();
            if (d->clipFile) d->clipFile->cancel();
            if (d->render && !d->render->done) {
                d->render->done = true;
                d->render->error = f.what;
            }
            out.flush();
            err << "line " << lineNo << ": " << f.what << "\n";
            err.flush();
            return ScriptError;
        }
        if (d->render && d->render->done) break;
        if (d->reporter.ending) {
            d->endClip();
            out << "{\"AplStop\":{\"message\":" << JsonString(d->reporter.endMessage) << ",\"kind\":2}}\n";
            out.flush();
            return ProgramEnded;
        }
    }
    // The end of the script finishes the video.
    d->endClip();
    out.flush();
    return Ok;
}

} // namespace kel
