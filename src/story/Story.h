#pragma once
// A board's story: what it was opened with and every input it received, each at its
// time on the board's virtual clock (ms from the opening). It is kept compactly while
// the board runs and written as a script of the script driver's language, so a saved
// board is also a reproducible bug report; reading one back checks it line by line.
#include "base/MainState.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kel::story {

// The first line of every story; the number after it is the format's version.
inline constexpr char kHeader[] = "# kelvaro story ";
inline constexpr int kFormat = 1;
// The last line: a story without it was cut short.
inline constexpr char kTrailer[] = "# end";
// Longest story the reader takes, and the longest a script may run: a day of play.
// Playing more would keep the program busy for minutes on a jump to the end.
inline constexpr std::int64_t kMaxStoryMs = 24LL * 3600 * 1000;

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

    // The state of `main` for a board of `mode`.
    static Opening Of(const MainState& main, int mode);
    // Puts the opening into a program-wide state (everything but what a run keeps:
    // the reporter, the frame store, the settings path).
    void ApplyTo(MainState& main) const;
    // Puts one name slot into `main` (3 team my, 4 team enemy, 5 members my, 6 members
    // enemy, 7 seed, as ParseNames numbers them); any other slot does nothing.
    void ApplySlot(MainState& main, int slot) const;
};

enum class Kind : std::uint8_t { KeyDown, KeyUp, MouseDown, MouseMove, MouseUp, DblDown, Wheel, Picture };

// One input; `a`, `b` are the point (or `a` the key code, the wheel's 0 up / 1 down, the
// picture tag).
struct Event {
    std::int64_t t = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    Kind kind = Kind::KeyDown;
    std::uint8_t button = 0; // 0 left, 1 right, 2 middle
};

class Story {
public:
    Opening Open;
    // Length of a loaded story (the time of its last line); for a kept one, the caller's now.
    std::int64_t End = 0;

    void Add(const Event& e) { events_.push_back(e); }
    void Reserve(std::size_t inputs) { events_.reserve(inputs); }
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
// Reads a `team`, `members` or `seed` line's words into `o`: 3 team my, 4 team enemy,
// 5 members my, 6 members enemy, 7 seed; -1 with `error` set when they are wrong.
int ParseNames(const QStringList& words, Opening& o, QString* error);
// Reads one input line's words (no time); false when the words are not an input.
bool ParseInput(const QStringList& words, Event& e, QString* error);
// Whether `word` begins an input line (key, keyup, down, up, move, dbldown, wheel, picture).
bool IsInputCommand(const QString& word);

// The program's version as its main menu shows it.
QString ProgramVersion();

} // namespace kel::story
