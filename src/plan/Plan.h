#pragma once
// A training-session plan: a title, a date, a team, free notes and an ordered list of
// entries, each a saved board (its whole story, so a plan is one self-contained file)
// with a title, its minutes, coaching points and the moment its picture shows. On disk
// it is plain UTF-8 text in the saved board's quoted-line style; reading one checks it
// line by line, as outside input.
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kel::story {
class Story;
}

namespace kel::plan {

// The first line of every plan; the number after it is the format's version.
inline constexpr char kHeader[] = "# kelvaro plan ";
inline constexpr int kFormat = 1;
// The last line: a plan without it was cut short.
inline constexpr char kTrailer[] = "# end";
// Lines of an entry's saved board begin with this mark.
inline constexpr char kBoardMark[] = "| ";
inline constexpr char kExtension[] = "kelvaroplan";

// A moment that means "the end of the story, however long it is".
inline constexpr std::int64_t kAtEnd = -1;
// A stretch's start that means "the board's first input, wherever it is".
inline constexpr std::int64_t kFirstInput = -1;

// What presenting plays of an entry's story: from `In` to `Out` (ms), then it holds.
struct Stretch {
    std::int64_t In = kFirstInput;
    std::int64_t Out = kAtEnd;

    bool IsDefault() const { return In == kFirstInput && Out == kAtEnd; }
    // The stretch in a story of `duration` ms whose first input is at `firstInput`.
    std::int64_t InOf(std::int64_t firstInput, std::int64_t duration) const
    {
        return std::min(In == kFirstInput ? firstInput : In, duration);
    }
    std::int64_t OutOf(std::int64_t duration) const { return Out == kAtEnd || Out > duration ? duration : Out; }
    bool operator==(const Stretch&) const = default;
};

// What the reader takes: more is a damaged or hostile file.
inline constexpr int kMaxEntries = 500;
// A plan's boards play at most a day in all (as long as one saved board may be): longer,
// its handout and pictures would keep the program busy for an hour.
inline constexpr std::int64_t kMaxPlanMs = 24LL * 3600 * 1000;
inline constexpr int kMaxMinutes = 1440;
inline constexpr qsizetype kMaxTextLength = 1000000;
// An entry's coaching points: what a handout's page can print.
inline constexpr qsizetype kMaxPointsLength = 20000;

struct Entry {
    QString Title;
    int Minutes = 10;
    // Coaching points: free text of several lines.
    QString Points;
    // The saved board's text, as a .kelvaro file holds it.
    QString Board;
    // The story time (ms) the entry's picture shows, or kAtEnd.
    std::int64_t Moment = kAtEnd;
    // The stretch presenting plays (by default from the first input to the end).
    Stretch Present;

    // The moment in a story of `duration` ms.
    std::int64_t MomentIn(std::int64_t duration) const
    {
        return Moment == kAtEnd || Moment > duration ? duration : Moment;
    }
    bool operator==(const Entry&) const = default;
};

struct Plan {
    QString Title;
    QString Date;
    QString Team;
    QString Notes;
    std::vector<Entry> Entries;

    int TotalMinutes() const;
    // The plan as its file holds it.
    QString Text() const;
    bool operator==(const Plan&) const = default;
};

// When a story's first input comes (ms): 0 when it has none.
std::int64_t FirstInputOf(const story::Story& story);
// The same from a board as a plan keeps it (the saved board's own form, read already):
// read only up to its first input, so a long board costs no more than a short one.
std::int64_t FirstInputIn(const QString& board);

// Reads a plan. On failure returns false and says which line is wrong and why ("line
// 12: ..."); `plan` is then empty. `lengths`, when given, gets each entry's story length
// (ms), learnt while its board is read.
// A plan's boards play at most a day (story::kMaxStoryMs) in all.
bool Parse(const QString& text, Plan& plan, QString* error, std::vector<std::int64_t>* lengths = nullptr);
// The same from the file's UTF-8 bytes, holding no copy of the text: at most three times
// the file's size in memory, the plan read included.
bool Parse(QByteArrayView utf8, Plan& plan, QString* error, std::vector<std::int64_t>* lengths = nullptr);

// A saved board's text as a plan keeps it: read (false with "line N: ..." when it is
// no saved board) and written back in the board's own canonical form; `length`, when
// given, gets its story's length (ms).
bool BoardOf(const QString& storyText, QString& board, QString* error, std::int64_t* length = nullptr);

} // namespace kel::plan
