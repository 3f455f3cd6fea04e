/*
 * Writes a GhostBranch as a block of "ghost" lines and reads it back one line at a time. The
 * header gives the input count and the length; after it come clock steps and inputs, whose words
 * InputKinds reads and writes. GhostReader keeps the open block between calls: Read takes each
 * ghost line, and Close has to be called at the first other line, where it checks the count and
 * hands the branch over.
 */
#include "story/GhostLines.h"

#include "story/Story.h"
#include "story/StoryText.h"

namespace kel::story {

namespace {
constexpr const char* kGhostInputs = QT_TRANSLATE_NOOP("kel::story::Story", "the ghost's input count");
constexpr const char* kGhostLength = QT_TRANSLATE_NOOP("kel::story::Story", "the ghost's length");
} // namespace

bool HasGhostLines(QStringView text)
{
    return text.startsWith(QLatin1String("ghost ")) || text.contains(QLatin1String("\nghost "));
}

QString WithoutGhostLines(const QString& text)
{
    if (!HasGhostLines(text)) return text;
    QString out;
    out.reserve(text.size());
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("ghost "))) continue;
        out += line;
        out += QLatin1Char('\n');
    }
    // Each kept line got a break, the last one too; dropping one leaves the text's ending as it
    // was.
    out.chop(1);
    return out;
}

void AppendGhostLines(QString& s, const GhostBranch& g)
{
    s += QStringLiteral("ghost %1 %2\n").arg(g.Events.size()).arg(g.End - g.At);
    // Steps are relative to the previous input. With At 5000, End 9000 and inputs at 5200, 5200
    // and 6000, the lines are "ghost 3 4000", advance 200, two inputs, advance 800, one input. The
    // time left after the last input follows from the length.
    std::int64_t t = g.At;
    for (const Event& e : g.Events) {
        if (e.t > t) {
            s += QStringLiteral("ghost advance %1\n").arg(e.t - t);
            t = e.t;
        }
        s += QStringLiteral("ghost ");
        AppendInputLine(s, e);
        s += QLatin1Char('\n');
    }
}

void GhostReader::Read(const QStringList& w, std::int64_t t, std::size_t inputs, int format)
{
    if (format < kGhostFormat)
        throw LineFailure{StoryTr::tr("ghost lines need a board of format %1").arg(kGhostFormat)};
    if (w.size() < 2) throw LineFailure{StoryTr::tr("ghost takes a count and a length, or an input")};
    const QString& what = w.at(1);
    bool isNumber = false;
    // A number as the second word marks the header; input words and "advance" do not convert.
    what.toLongLong(&isNumber);
    if (isNumber) {
        ExpectWords(w, 2);
        // given_ stays set after Close, so a second block is refused even when the first has
        // ended.
        if (given_) throw LineFailure{StoryTr::tr("a board has one ghost")};
        const long long count = LineNumber(w.at(1), 0, INT_MAX, kGhostInputs);
        const long long length = LineNumber(w.at(2), 0, kMaxStoryMs, kGhostLength);
        if (t + length > kMaxStoryMs) throw LineFailure{StoryTr::tr("the ghost goes on past a day")};
        given_ = open_ = true;
        branch_ = GhostBranch{t, inputs, {}, t + length};
        t_ = t;
        left_ = count_ = count;
        return;
    }
    if (!open_) throw LineFailure{StoryTr::tr("a ghost line before \"ghost COUNT LENGTH\"")};
    const QStringList rest = w.mid(1);
    if (what == QLatin1String("advance")) {
        ExpectWords(rest, 1);
        t_ += LineNumber(rest.at(1), 0, kMaxStoryMs, "advance");
        if (t_ > branch_->End) throw LineFailure{StoryTr::tr("the ghost goes past its length")};
        return;
    }
    const InputKind* kind = FindInputKind(what);
    if (!kind) throw LineFailure{StoryTr::tr("\"%1\" is not a ghost's input").arg(what.left(40))};
    if (left_ == 0) throw LineFailure{StoryTr::tr("the ghost has more than its %1 inputs").arg(count_)};
    Event e;
    ReadInput(*kind, rest, e);
    // ReadInput does not set the time; it comes from the block's own clock.
    e.t = t_;
    branch_->Events.push_back(e);
    --left_;
}

std::optional<GhostBranch> GhostReader::Close()
{
    // Lines outside a block end here, so calling this for every non-ghost line does no harm.
    if (!open_) return std::nullopt;
    if (left_ > 0)
        throw LineFailure{StoryTr::tr("the ghost has %1 of its %2 inputs").arg(count_ - left_).arg(count_)};
    open_ = false;
    return std::move(branch_);
}

} // namespace kel::story
