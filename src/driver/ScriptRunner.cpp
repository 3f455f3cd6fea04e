// The driver's own messages are its fixed script language: they never go through the translator.
#include "driver/ScriptRunner.h"

#include "actors/Unit_Anim.h"
#include "base/BoardKinds.h"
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
#include "replay/PictureAt.h"
#include "story/DrillText.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "story/StoryText.h"
#include "video/BoardClip.h"

#include <QLocale>
#include <QPoint>
#include <QRegularExpression>

#include <algorithm>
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

// A wrong script line: the same failure as a wrong line of a saved board, whose
// readers the driver shares.
using ScriptFailure = story::LineFailure;

// How a command's line is cut into words: at blanks, or as a saved board's lines are
// (quoted names may hold blanks and escapes).
enum class Words : std::uint8_t { Blanks, Quoted };

// A command whose handler checks its words itself.
constexpr int kAnyArgs = -1;

// A script's coordinate pair at words i, i + 1.
QPoint point(const QStringList& w, int i)
{
    const long long x = story::ScriptNumber(w.at(i)), y = story::ScriptNumber(w.at(i + 1));
    if (x < -1000000 || x > 1000000 || y < -1000000 || y > 1000000) throw ScriptFailure{"coordinates out of range"};
    return QPoint(int(x), int(y));
}

// A path as a script gives it: the text as it stands (blanks and all), or one quoted
// string, read as a quoted name is (`"x y.kelvaro"`). Relative, it is taken from the
// folder the driver runs in.
QString pathOf(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('"'))) return t;
    QStringList words;
    QString why;
    if (!story::Tokenize(t, words, &why)) throw ScriptFailure{why};
    if (words.size() != 1) throw ScriptFailure{"a quoted path is followed by nothing"};
    return words.at(0);
}

// The path that follows the command's word (and the blanks after it) on the line.
QString rest(const QString& line, const QString& cmd) { return pathOf(line.mid(cmd.size())); }

// A script's row number: digits only.
int rowNumber(const QString& w, bool* ok)
{
    *ok = !w.isEmpty() && w.size() < 9 && std::all_of(w.begin(), w.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return *ok ? w.toInt() : -1;
}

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
    // The settings file the first open reads; none yet: the program's own, looked up only
    // then (installed, the lookup makes the user's copy, which nothing else needs).
    std::optional<QString> settingsPath;
    MainState main;
    ScriptReporter reporter;
    ScriptHost host;
    ui::Scheduler scheduler;
    std::unique_ptr<TFrm_Kelvaro> board;
    // The story `play` played into the board, kept for `seek` (with its checkpoints)
    // while that board stays.
    std::unique_ptr<story::Playback> played;
    void dropBoard()
    {
        played.reset();
        board.reset();
    }
    QTextStream* out = nullptr;
    bool started = false;
    // The clock reading when the first board opened: dumps count time from there.
    std::int64_t epoch = 0;
    // `nosettings`: the first open reads no settings file; the names come from the script.
    bool noSettings = false;
    // The opening lines read (coat, flags, system, team, members, seed); `pendingGiven`
    // marks those given before the first open, which that open applies.
    story::Opening pending;
    story::OpeningGiven pendingGiven{};

    // The video the clip command takes, into clipFile.
    std::unique_ptr<video::BoardClip> clip;
    std::unique_ptr<SafeSave> clipFile;

    // Board time the script's advances have asked for so far.
    std::int64_t advanced = 0;

    // Between `open drill` and `play`: the layout the script is laying out.
    bool designing = false;
    story::DrillLayout drill;
    int drillLines = 0;

    // One script line as its command's handler is given it.
    struct Line {
        const QString& text;
        const QString& cmd;
        const QStringList& words;
    };
    using Handler = void (Impl::*)(const Line&);
    struct Command {
        const char* word;
        int args; // the words after the command, or kAnyArgs
        Words words;
        Handler run;
    };
    static const Command kCommands[];

    void runLine(const QString& line);
    bool clipRunning() const { return clip && clip->Active(); }
    void advance(std::int64_t ms);
    void playStory(const story::Story& story);
    void loadPictures();
    void firstOpen();
    void openBoard(int mode);
    void endClip();
    void clipFailed(const QString& error);
    TFrm_Kelvaro& needBoard();
    int programEnded();

    // The commands.
    void settingsCommand(const Line& l);
    void openingCommand(const Line& l);
    void advanceCommand(const Line& l);
    void playCommand(const Line& l);
    void seekCommand(const Line& l);
    void nosettingsCommand(const Line& l);
    void memberCommand(const Line& l);
    void dblclickCommand(const Line& l);
    void inputCommand(const Line& l);
    void storyCommand(const Line& l);
    void savepictureCommand(const Line& l);
    void clipCommand(const Line& l);
    void closeCommand(const Line& l);
    void dumpCommand(const Line& l);
    void handoutCommand(const Line& l);
    void pitchpixelCommand(const Line& l);
    void drillCommand(const Line& l);
};

// The driver's own commands; the inputs (key, down, wheel ...) are those of
// story::kInputKinds, read as a saved board reads them.
const ScriptRunner::Impl::Command ScriptRunner::Impl::kCommands[] = {
    {"settings", kAnyArgs, Words::Blanks, &Impl::settingsCommand},
    {"coat", 1, Words::Blanks, &Impl::openingCommand},
    {"flags", 2, Words::Blanks, &Impl::openingCommand},
    {"system", 2, Words::Blanks, &Impl::openingCommand},
    {"open", 1, Words::Blanks, &Impl::openingCommand},
    {"advance", 1, Words::Blanks, &Impl::advanceCommand},
    {"play", kAnyArgs, Words::Blanks, &Impl::playCommand},
    {"seek", 1, Words::Blanks, &Impl::seekCommand},
    {"nosettings", 0, Words::Blanks, &Impl::nosettingsCommand},
    {"team", 2, Words::Quoted, &Impl::openingCommand},
    {"members", kAnyArgs, Words::Quoted, &Impl::openingCommand},
    {"seed", 1, Words::Quoted, &Impl::openingCommand},
    // What the library files the next board under.
    {"category", 1, Words::Blanks, &Impl::openingCommand},
    {"age", 1, Words::Blanks, &Impl::openingCommand},
    {"minutes", 1, Words::Blanks, &Impl::openingCommand},
    {"tag", 1, Words::Quoted, &Impl::openingCommand},
    {"point", 1, Words::Quoted, &Impl::openingCommand},
    {"notes", 1, Words::Quoted, &Impl::openingCommand},
    {"member", kAnyArgs, Words::Quoted, &Impl::memberCommand},
    {"dblclick", 2, Words::Blanks, &Impl::dblclickCommand},
    {"story", kAnyArgs, Words::Blanks, &Impl::storyCommand},
    {"savepicture", kAnyArgs, Words::Blanks, &Impl::savepictureCommand},
    {"clip", kAnyArgs, Words::Blanks, &Impl::clipCommand},
    {"close", 0, Words::Blanks, &Impl::closeCommand},
    {"dump", 0, Words::Blanks, &Impl::dumpCommand},
    {"handout", kAnyArgs, Words::Quoted, &Impl::handoutCommand},
    {"pitchpixel", 2, Words::Blanks, &Impl::pitchpixelCommand},
    // A drill's layout, between `open drill` and `play`.
    {"pitch", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"title", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"place", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"ball", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"zone", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"line", kAnyArgs, Words::Quoted, &Impl::drillCommand},
    {"text", kAnyArgs, Words::Quoted, &Impl::drillCommand},
};

void ScriptRunner::Impl::runLine(const QString& line)
{
    const QStringList w = line.split(QRegularExpression("\\s+"));
    const QString& cmd = w.at(0);
    static const Command input{nullptr, kAnyArgs, Words::Blanks, &Impl::inputCommand};
    const Command* c = story::FindInputKind(cmd) ? &input : nullptr;
    for (const Command& k : kCommands)
        if (cmd == QLatin1String(k.word)) c = &k;
    if (!c) throw ScriptFailure{QStringLiteral("unknown command \"%1\"").arg(cmd)};
    // A drill being laid out takes its own lines and play, or gives way to another board.
    const bool layoutLine = c->run == &Impl::drillCommand || cmd == QLatin1String("play") ||
                            cmd == QLatin1String("open") || cmd == QLatin1String("close");
    if (designing && !layoutLine)
        throw ScriptFailure{QStringLiteral("\"%1\" comes after the drill's play (before it only its layout)").arg(cmd)};
    QStringList quoted;
    if (c->words == Words::Quoted) {
        QString why;
        if (!story::Tokenize(line, quoted, &why)) throw ScriptFailure{why};
    }
    const QStringList& words = c->words == Words::Quoted ? quoted : w;
    if (c->args != kAnyArgs) story::ExpectWords(words, c->args);
    (this->*c->run)(Line{line, cmd, words});
}

TFrm_Kelvaro& ScriptRunner::Impl::needBoard()
{
    if (!board || !board->IsOpen()) throw ScriptFailure{"no board is open"};
    return *board;
}

void ScriptRunner::Impl::loadPictures()
{
    if (!main.Anim) main.Anim = &loadedFrames();
}

// Opens the saved board as the main menu opens it (its own opening, no settings file)
// and plays it to its end; the board then stays open for the script's next commands.
void ScriptRunner::Impl::playStory(const story::Story& story)
{
    if (story.End > story::kMaxStoryMs - advanced)
        throw ScriptFailure{QStringLiteral("the script would run past a day of board time (%1 ms in all)").arg(story::kMaxStoryMs)};
    advanced += story.End;
    loadPictures();
    if (!started) {
        started = true;
        epoch = scheduler.Now();
    }
    endClip();
    dropBoard();
    designing = false;
    story.Open.ApplyTo(main);
    board = std::make_unique<TFrm_Kelvaro>(main, scheduler, &host);
    board->Replaying = true;
    // Played by the one player of stories; the clock moves through the runner, so a
    // clip started before takes its frames on the way.
    played = std::make_unique<story::Playback>(*board, story);
    played->AdvanceClock = [this](std::int64_t ms) { advance(ms); };
    played->Stop = [this] { return reporter.ending || !board || !board->IsOpen(); };
    played->KeepCheckpoints(true);
    played->Seek(story.End);
}

int ScriptRunner::Impl::programEnded()
{
    *out << "{\"AplStop\":{\"message\":" << JsonString(reporter.endMessage) << ",\"kind\":2}}\n";
    out->flush();
    return ProgramEnded;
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
    d->out = d->reporter.out = d->host.out = &out;
    try {
        d->playStory(story);
    } catch (const ScriptFailure& f) {
        out.flush();
        err << f.what << "\n";
        err.flush();
        return ScriptError;
    }
    if (d->reporter.ending) return d->programEnded();
    out.flush();
    return Ok;
}

// Moves the clock, taking the clip's frames on the way.
void ScriptRunner::Impl::advance(std::int64_t ms)
{
    const auto stop = [this] { return reporter.ending; };
    const std::int64_t end = scheduler.Now() + ms;
    if (clipRunning()) {
        QString error;
        if (!clip->AdvanceBy(end - scheduler.Now(), stop, &error)) clipFailed(error);
    }
    if (!reporter.ending && scheduler.Now() < end) scheduler.AdvanceBy(end - scheduler.Now(), stop);
}

// Finishes the clip taken so far.
void ScriptRunner::Impl::endClip()
{
    if (!clipRunning()) return;
    QString error;
    if (!clip->Finish(&error)) clipFailed(error);
    else if (!clipFile->commit(&error)) host.ShowError(error);
    clip.reset();
}

// A video that cannot be made leaves no file; the script, like the board, goes on.
void ScriptRunner::Impl::clipFailed(const QString& error)
{
    if (clip) clip->Abandon();
    if (clipFile) clipFile->cancel();
    host.ShowError(QStringLiteral("The video cannot be made: ") + error);
    clip.reset();
}

QString ScriptRunner::DefaultSettingsPath()
{
    return places::SettingsFile();
}

ScriptRunner::ScriptRunner() : d(new Impl)
{
    d->main.Report = &d->reporter;
}

ScriptRunner::ScriptRunner(QString defaultSettings) : ScriptRunner()
{
    d->settingsPath = std::move(defaultSettings);
}

ScriptRunner::~ScriptRunner()
{
    d->clip.reset();
    d->dropBoard();
    delete d;
}

int ScriptRunner::Run(const QString& script, QTextStream& out, QTextStream& err)
{
    d->out = d->reporter.out = d->host.out = &out;
    int lineNo = 0;
    for (const QString& rawLine : script.split('\n')) {
        ++lineNo;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        try {
            d->runLine(line);
        } catch (const ScriptFailure& f) {
            // A wrong script makes no video.
            d->clip.reset();
            if (d->clipFile) d->clipFile->cancel();
            out.flush();
            err << "line " << lineNo << ": " << f.what << "\n";
            err.flush();
            return ScriptError;
        }
        if (d->reporter.ending) {
            d->endClip();
            return d->programEnded();
        }
    }
    // The end of the script finishes the video.
    d->endClip();
    out.flush();
    return Ok;
}

// ---- the commands

void ScriptRunner::Impl::settingsCommand(const Line& l)
{
    if (l.words.size() < 2) throw ScriptFailure{"settings takes a path"};
    settingsPath = rest(l.text, l.cmd);
}

// coat, flags, system, team, members, seed: kept for the first open, or put into the
// program's state once it runs; open: a new board.
void ScriptRunner::Impl::openingCommand(const Line& l)
{
    const std::optional<story::OpeningLine> line = story::ParseOpening(l.words, pending, story::OpeningRules::Script);
    if (!line) throw ScriptFailure{QStringLiteral("unknown command \"%1\"").arg(l.cmd)};
    if (*line == story::OpeningLine::Open) openBoard(pending.Mode);
    else if (started) pending.Apply(main, *line);
    else pendingGiven[std::size_t(*line)] = true;
}

// What the program does at its start: the settings file read (or none), then what the
// script set before.
void ScriptRunner::Impl::firstOpen()
{
    started = true;
    epoch = scheduler.Now();
    loadPictures();
    bool menuShown = true;
    if (noSettings) {
        // As the menu's show handler, without a file to read.
        main.MemberNames.Clear();
        main.EnemyNames.Clear();
        main.PlyLblFlg = 1;
        main.EneLblFlg = 1;
        main.CoatGreen = true;
    } else {
        if (!settingsPath) settingsPath = places::SettingsFile();
        menuShown = MainMenuShow(main, *settingsPath);
    }
    // The program ends before its menu is usable.
    if (!menuShown || reporter.ending) return;
    for (std::size_t line = 0; line < pendingGiven.size(); ++line)
        if (pendingGiven[line]) pending.Apply(main, story::OpeningLine(line));
}

void ScriptRunner::Impl::openBoard(int mode)
{
    if (!started) firstOpen();
    if (reporter.ending) return;
    endClip();
    dropBoard();
    board = std::make_unique<TFrm_Kelvaro>(main, scheduler, &host);
    // A script's S key answers nothing and writes nothing; `savepicture` and `picture`
    // are the exports.
    board->Replaying = true;
    board->SetLibraryInfo(pending.Library);
    main.GameMode = mode;
    designing = IsDrillMode(mode);
    drill = story::DrillLayout();
    drillLines = 0;
    board->SetDrillLayout(drill);
    board->FormShow();
}

void ScriptRunner::Impl::advanceCommand(const Line& l)
{
    const long long ms = story::ScriptNumber(l.words.at(1));
    if (ms < 0) throw ScriptFailure{"advance takes a positive number of ms"};
    // A script plays at most a day of board time, as a saved board does.
    if (ms > story::kMaxStoryMs - advanced)
        throw ScriptFailure{QStringLiteral("advance %1 would run the script past a day of board time (%2 ms in all)")
                                .arg(ms)
                                .arg(story::kMaxStoryMs)};
    advanced += ms;
    advance(ms);
}

void ScriptRunner::Impl::playCommand(const Line& l)
{
    if (designing && l.words.size() == 1) {
        // The drill plays from its layout on.
        designing = false;
        needBoard().SetDrillLayout(drill);
        return;
    }
    if (l.words.size() < 2) throw ScriptFailure{"play takes the path of a saved board"};
    const QString path = rest(l.text, l.cmd);
    QByteArray bytes;
    QString why;
    story::Story story;
    if (!story::ReadFile(path, bytes, &why)) throw ScriptFailure{why};
    if (!story::Parse(QByteArrayView(bytes), story, &why))
        throw ScriptFailure{QStringLiteral("\"%1\" is not a saved board: %2").arg(path, why)};
    playStory(story);
}

// Moves the played board to a moment of its story as the timeline does, through the
// same checkpoints; the clock (and a dump's time) goes on forward.
void ScriptRunner::Impl::seekCommand(const Line& l)
{
    const long long ms = story::ScriptNumber(l.words.at(1));
    if (!played || !board || !board->IsOpen()) throw ScriptFailure{"seek needs a board played with play"};
    if (ms < 0 || ms > played->Length())
        throw ScriptFailure{QStringLiteral("seek %1 is outside the played story (0 to %2 ms)").arg(ms).arg(played->Length())};
    // Filming stops here: a seek is a jump, not a stretch of the board's time.
    endClip();
    played->Seek(ms);
}

void ScriptRunner::Impl::nosettingsCommand(const Line&)
{
    if (started) throw ScriptFailure{"nosettings belongs before the first open"};
    noSettings = true;
}

// The Member window: row ROW of your team's grid set to NAME, then closed, which writes
// the settings file the first open read.
void ScriptRunner::Impl::memberCommand(const Line& l)
{
    const QStringList& q = l.words;
    bool ok = false;
    const int row = q.size() == 3 ? rowNumber(q.at(1), &ok) : -1;
    if (!ok || row < 0 || row >= TFrm_Member::RowCount) throw ScriptFailure{"member takes a row (0 to 40) and a name"};
    if (!started || noSettings) throw ScriptFailure{"member needs the settings file read by a first open"};
    QStringList own = MemberRows(main.TeamName, main.MemberNames, main.MemCount);
    const QStringList ene = MemberRows(main.EneTeamName, main.EnemyNames, main.EneCount);
    own[row] = q.at(2);
    QString why;
    if (!WriteIni(main, main.IniPath, own, ene, &why)) host.ShowError(why);
}

void ScriptRunner::Impl::dblclickCommand(const Line& l)
{
    const QPoint p = point(l.words, 1);
    TFrm_Kelvaro& b = needBoard();
    // As a real double click arrives: press, release, second press, release.
    b.Input(story::Kind::MouseDown, p.x(), p.y(), 0);
    b.Input(story::Kind::MouseUp, p.x(), p.y(), 0);
    if (!reporter.ending) {
        b.Input(story::Kind::DblDown, p.x(), p.y());
        b.Input(story::Kind::MouseUp, p.x(), p.y(), 0);
    }
}

// key, keyup, down, move, up, dbldown, wheel, picture: read as a saved board's inputs.
void ScriptRunner::Impl::inputCommand(const Line& l)
{
    story::Event e;
    story::ReadInput(*story::FindInputKind(l.cmd), l.words, e);
    needBoard().Input(e);
}

void ScriptRunner::Impl::storyCommand(const Line& l)
{
    if (l.words.size() < 2) throw ScriptFailure{"story takes a path"};
    const QByteArray text = needBoard().StoryText().toUtf8();
    QString why;
    if (!story::WriteFile(rest(l.text, l.cmd), text, &why)) throw ScriptFailure{why};
}

void ScriptRunner::Impl::savepictureCommand(const Line& l)
{
    const QStringList& w = l.words;
    if (w.size() < 3) throw ScriptFailure{"savepicture takes bmp|jpg and a path"};
    if (w.at(1) != "bmp" && w.at(1) != "jpg") throw ScriptFailure{"savepicture takes bmp or jpg"};
    TFrm_Kelvaro& b = needBoard();
    host.answerTag = w.at(1) == "bmp" ? 1 : 2;
    const int at = l.text.indexOf(w.at(1), l.cmd.size()) + w.at(1).size();
    host.answerPath = pathOf(l.text.mid(at));
    b.Replaying = false;
    b.SavePicture();
    b.Replaying = true;
    host.answerTag = 0;
}

void ScriptRunner::Impl::clipCommand(const Line& l)
{
    const QStringList& w = l.words;
    if (w.size() == 2 && w.at(1) == "end") {
        if (!clipRunning()) throw ScriptFailure{"no clip is being taken"};
        endClip();
        return;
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
    const long long fps = story::ScriptNumber(w.at(fpsAt));
    const long long scale = twoNumbers ? story::ScriptNumber(w.at(fpsAt + 1)) : 1;
    if (fps < 1 || fps > 100) throw ScriptFailure{"clip takes 1 to 100 frames per second"};
    if (const QString why = video::FrameRateProblem(*format, int(fps)); !why.isEmpty())
        throw ScriptFailure{"clip: " + why};
    if (scale != 1 && scale != 2) throw ScriptFailure{"clip takes a scale of 1 or 2"};
    QString path = l.text.mid(l.text.indexOf(w.at(1), l.cmd.size()) + w.at(1).size()).trimmed();
    for (int i = fpsAt; i < w.size(); ++i) path = path.left(path.lastIndexOf(QRegularExpression("\\s"))).trimmed();
    if (path.isEmpty()) throw ScriptFailure{"clip takes a path"};
    path = pathOf(path);
    if (clipRunning()) throw ScriptFailure{"a clip is being taken already (clip end first)"};
    TFrm_Kelvaro& b = needBoard();
    QString error;
    clipFile = std::make_unique<SafeSave>(path);
    if (!clipFile->open(&error)) {
        host.ShowError(QStringLiteral("The video cannot be made: ") + error);
        return;
    }
    clip = std::make_unique<video::BoardClip>(b, scheduler);
    if (!clip->Start({*format, int(fps), int(scale)}, clipFile->device(), &error)) clipFailed(error);
}

void ScriptRunner::Impl::drillCommand(const Line& l)
{
    if (!designing) throw ScriptFailure{QStringLiteral("%1 belongs to a drill, between open drill and play").arg(l.cmd)};
    story::ReadDrillLine(l.words, drill, drillLines);
}

void ScriptRunner::Impl::closeCommand(const Line&)
{
    designing = false;
    endClip();
    needBoard().FormClose();
    dropBoard();
}

void ScriptRunner::Impl::dumpCommand(const Line&)
{
    *out << DumpJson(needBoard(), scheduler.Now() - epoch) << "\n";
}

// handout PLAN PDF: a plan's handout, as the plan window exports it.
void ScriptRunner::Impl::handoutCommand(const Line& l)
{
    const QStringList& q = l.words;
    if (q.size() != 3) throw ScriptFailure{"handout takes a plan and a PDF path (quote a path with blanks)"};
    if (SameFile(q.at(1), q.at(2)))
        throw ScriptFailure{QStringLiteral("the PDF \"%1\" is the plan itself: its handout would replace it").arg(q.at(2))};
    plan::Plan p;
    QString why;
    if (!plan::ReadFile(q.at(1), p, &why)) {
        if (why.startsWith("line ")) why = QStringLiteral("\"%1\" is no session plan: %2").arg(q.at(1), why);
        throw ScriptFailure{why};
    }
    if (!plan::WriteHandout(p, q.at(2), plan::HandoutPageSize(QLocale::system()),
                            plan::PlayedPictures(&loadedFrames()), {}, &why))
        throw ScriptFailure{why};
}

void ScriptRunner::Impl::pitchpixelCommand(const Line& l)
{
    const QPoint p = point(l.words, 1);
    const QImage& bmp = needBoard().Img_Brd->Bitmap;
    if (!bmp.valid(p)) throw ScriptFailure{"pitchpixel outside the picture"};
    const QColor c = bmp.pixelColor(p);
    *out << "{\"pitchpixel\":[" << p.x() << "," << p.y() << "],\"rgb\":\"" << c.name() << "\"}\n";
}

} // namespace kel
