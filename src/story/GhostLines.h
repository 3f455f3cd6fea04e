#pragma once
// What really happened after a board parted from its story, kept beside the story that
// carried on live from there: the original's inputs after the parting, read and written
// as lines of their own, placed at the parting among the board's inputs:
//
//   ghost N LENGTH        the original goes on here with N inputs and LENGTH ms more
//   ghost advance MS      its clock, from the parting
//   ghost key 32          one of its inputs, as a board's input line
//
// The inputs before the block are both stories'; a board with ghost lines is of format
// kGhostFormat, which older readers refuse as newer.
#include "story/InputKinds.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kel::story {

inline constexpr int kGhostFormat = 3;

struct GhostBranch {
    std::int64_t At = 0;       // story time of the parting
    std::size_t Shared = 0;    // the inputs played by then, the same in both stories
    std::vector<Event> Events; // the original's inputs after them, at story times
    std::int64_t End = 0;      // the original's length
};

// A saved board's text without its ghost lines (its head may still say their format).
QString WithoutGhostLines(const QString& text);
// Whether a saved board's text has ghost lines.
bool HasGhostLines(QStringView text);

// Appends a branch's lines, the writer's clock already at its parting.
void AppendGhostLines(QString& text, const GhostBranch& g);

// Reads a saved board's ghost lines, one at a time; throws LineFailure when one is wrong.
class GhostReader {
public:
    // A line whose command is `ghost`, at story time `t` after `inputs` of the board's
    // inputs, in a file of `format`.
    void Read(const QStringList& words, std::int64_t t, std::size_t inputs, int format);
    // Any other line: the block before it is over (and must be whole). The branch once,
    // when a block has just ended.
    std::optional<GhostBranch> Close();

private:
    std::optional<GhostBranch> branch_;
    bool given_ = false;
    bool open_ = false;
    std::int64_t t_ = 0;
    long long left_ = 0, count_ = 0;
};

} // namespace kel::story
