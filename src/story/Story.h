#pragma once
// A board's story: what it was opened with and every input it received, each at its
// time on the board's virtual clock (ms from the opening). It is kept compactly while
// the board runs and written as a script of the script driver's language, so a saved
// board is also a reproducible bug report; reading one back checks it line by line.
#include "base/MainState.h"
#include "story/DrillLayout.h"
#include "story/InputKinds.h"
#include "story/LibraryInfo.h"
#include "story/LibraryText.h"
#include "story/StoryText.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kel::story {

// The first line of every story; the number after it is the format's version.
inline constexpr char kHeader[] = "# kelvaro story ";
inline constexpr int kFormat = 1;
// A board carrying the library's lines is written in this format, so an older Kelvaro
// says it is newer instead of refusing a line it does not know.
inline constexpr int kLibraryFormat = 2;
// The last line: a story without it was cut short.
inline constexpr char kTrailer[] = "# end";
// Longest story the reader takes, and the longest a script may run: a day of play.
// Playing more would keep the program busy for minutes on a jump to the end.
inline constexpr std::int64_t kMaxStoryMs = 24LL * 3600 * 1000;

// The lines that say what a board is opened with, by what each sets.
// The library's lines (Category ... Notes) come after the members and before the seed,
// in this order; a saved board gives each once but Tag and Point.
enum class OpeningLine : std::uint8_t {
    Coat, Flags, System, TeamMy, TeamEnemy, MembersMy, MembersEnemy,
    Category, Age, Minutes, Tag, Point, Notes, Seed, Open
};
// The lines but `open`, which a saved board gives at most once each.
using OpeningGiven = std::array<bool, std::size_t(OpeningLine::Open)>;

// What a board is opened with: the program-wide state it reads.
struct Opening {
    int Mode = 0;
    bool CoatGreen = true;
    int PlyLblFlg = 1;
    int EneLblFlg = 1;
    int MySystemFlg = 0;
    int EneSystemFlg = 0;
    QString TeamName;
    QString EneTeamName;
    int MemCount = 0;
    int EneCount = 0;
    // The name lists: their length and the names stored (a prefix; the rest are empty).
    int MemberListCount = 0;
    QStringList Members;
    int EnemyListCount = 0;
    QStringList Enemies;
    std::uint32_t Seed = 0;
    QString Version;
    // A drill's layout (Mode gmDrill): its lines follow `open drill`, up to `play`.
    DrillLayout Drill;
    // What the library files it under (category, age group, minutes, tags, coaching
    // points, notes); empty for a board saved before the library knew it.
    LibraryInfo Library;

    // The state of `main` for a board of `mode`.
    static Opening Of(const MainState& main, int mode);
    // Puts the opening into a program-wide state (everything but what a run keeps:
    // the reporter, the frame store, the settings path).
    void ApplyTo(MainState& main) const;
    // Puts what one opening line sets into `main`.
    void Apply(MainState& main, OpeningLine line) const;
};

// Whose words an opening line is held to: a saved board's (every number read within its
// range) or a script's (any number, cut to an int and checked after, in the driver's
// words that scripts have always had).
enum class OpeningRules : std::uint8_t { SavedBoard, Script };

// Reads one opening line (coat, flags, system, team, members, the library's lines, seed,
// open; its command first) into `o`, which gets only what the line sets, and says which
// line it was; nullopt when the command is none of them. With `given`, each line but
// open, tag and point is taken once, and the library's lines in their order. Throws
// LineFailure when the line is wrong.
std::optional<OpeningLine> ParseOpening(const QStringList& words, Opening& o, OpeningRules rules,
                                        OpeningGiven* given = nullptr);

class Story {
public:
    Opening Open;
    // Length of a loaded story (the time of its last line); for a kept one, the caller's now.
    std::int64_t End = 0;

    void Add(const Event& e) { events_.push_back(e); }
    void Reserve(std::size_t inputs) { events_.reserve(inputs); }
    // Keeps only the first `n` inputs (a review going back to a moment).
    void KeepFirst(std::size_t n)
    {
        if (n < events_.size()) events_.resize(n);
    }
    const std::vector<Event>& Events() const { return events_; }
    // Time of the last Enter key-down (the drill's restart), or -1.
    std::int64_t LastEnter() const;
    // Memory held by the kept inputs.
    std::size_t Bytes() const { return events_.capacity() * sizeof(Event); }

    // The story as a script, up to `end` ms (at least the last input's time).
    QString Text(std::int64_t end) const;

private:
    std::vector<Event> events_;
};

// Reads a saved board. On failure returns false and says which line is wrong and why
// ("line 12: ..."); nothing of the story is then to be used.
bool Parse(const QString& text, Story& story, QString* error);
// The same from the file's UTF-8 bytes, holding no copy of the text: at most a few
// times the file's size in memory.
bool Parse(QByteArrayView utf8, Story& story, QString* error);

// A saved board as a plan holds it, each line behind a mark ("| ", or "|" alone on an
// empty line): read as Parse reads a board, and written at once in the board's own form
// (Story::Text at its end) into `text`, keeping no input, so that reading one takes
// little more than the text it gives. `end` gets its length. On failure returns false
// with the line of `lines` that is wrong (from 1) and why. `firstInput`, when given, gets
// the time of its first input (0 without any).
bool ParseMarked(QByteArrayView lines, QString& text, std::int64_t& end, int& errorLine, QString& why,
                 std::int64_t* firstInput = nullptr);

// The program's version as its main menu shows it.
QString ProgramVersion();

} // namespace kel::story
