// Linked into the tests and tools (never into the programs): they run from folders below
// the build folder and use its pictures and video module as the programs beside them
// do, with the shipped settings file of the sources, which none of them writes.
#include "base/Places.h"

namespace {

const bool kBuildTree = [] {
    kel::places::SetProgramDirForTesting(QStringLiteral(KELVARO_BUILD_DIR),
                                          QStringLiteral(KELVARO_SOURCE_DIR "/data/Kelvaro.ini"));
    return true;
}();

} // namespace
