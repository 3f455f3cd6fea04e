#include "base/WarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace kel {

// Only the shared list: fonts themselves are loaded per thread, and opening the picture
// plug-ins here as well slows the menu down (both threads then wait on the loader).
StartWarmUp::StartWarmUp() : thread_([] { QFontDatabase::families(); }) {}

StartWarmUp::~StartWarmUp()
{
    thread_.join();
}

} // namespace kel
