// libFuzzer target for the saved-board reader: the input is a file as found on disk.
// Reading it must neither crash nor hang; a file it takes must write back to a text
// that reads as the same story, and a file it refuses must be refused with a line number.
#include "story/Story.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kel;

namespace {

bool same(const story::Story& a, const story::Story& b)
{
    const story::Opening &x = a.Open, &y = b.Open;
    if (x.Mode != y.Mode || x.CoatGreen != y.CoatGreen || x.PlyLblFlg != y.PlyLblFlg || x.EneLblFlg != y.EneLblFlg ||
        x.MySystemFlg != y.MySystemFlg || x.EneSystemFlg != y.EneSystemFlg || x.TeamName != y.TeamName ||
        x.EneTeamName != y.EneTeamName || x.MemCount != y.MemCount || x.EneCount != y.EneCount ||
        x.MemberListCount != y.MemberListCount || x.Members != y.Members || x.EnemyListCount != y.EnemyListCount ||
        x.Enemies != y.Enemies || x.Seed != y.Seed || !(x.Drill == y.Drill) || a.End != b.End ||
        a.Events().size() != b.Events().size())
        return false;
    for (std::size_t i = 0; i < a.Events().size(); ++i) {
        const story::Event &e = a.Events()[i], &f = b.Events()[i];
        if (e.t != f.t || e.a != f.a || e.b != f.b || e.kind != f.kind || e.button != f.button) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    story::Story s;
    QString error;
    if (!story::Parse(text, s, &error)) {
        if (!error.startsWith(QLatin1String("line "))) {
            std::fprintf(stderr, "refused without a line: %s\n", qPrintable(error));
            std::abort();
        }
        return 0;
    }
    story::Story again;
    const QString written = s.Text(s.End);
    if (!story::Parse(written, again, &error) || !same(s, again)) {
        std::fprintf(stderr, "written story does not read back: %s\n", qPrintable(error));
        std::abort();
    }
    return 0;
}
