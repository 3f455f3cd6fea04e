#include "app/CommandLine.h"

#include "story/Story.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace kel {

bool AnswerHelpOrVersion(int argc, char** argv, const char* program, const char* usage)
{
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        // Marked by the caller in the context "kel::CommandLine"; as it is with no translator.
        std::fputs(QCoreApplication::translate("kel::CommandLine", usage).toUtf8().constData(), stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", program, story::ProgramVersion().toUtf8().constData());
        return true;
    }
    return false;
}

} // namespace kel
