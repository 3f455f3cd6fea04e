// libFuzzer target for the session-plan reader: the input is a file as found on disk.
// Reading it must neither crash nor hang; a plan it takes must write back to a text that
// reads as the same plan, and a file it refuses must be refused with a line number.
#include "plan/Plan.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    plan::Plan p;
    QString error;
    if (!plan::Parse(text, p, &error)) {
        if (!error.startsWith(QLatin1String("line ")) || !p.Entries.empty() || !p.Title.isEmpty()) {
            std::fprintf(stderr, "refused without a line or not emptied: %s\n", qPrintable(error));
            std::abort();
        }
        return 0;
    }
    plan::Plan again;
    if (!plan::Parse(p.Text(), again, &error) || !(again == p)) {
        std::fprintf(stderr, "written plan does not read back: %s\n", qPrintable(error));
        std::abort();
    }
    return 0;
}
