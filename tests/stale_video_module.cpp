// A video module left over from another build: it answers with a version this program
// does not speak, and must be refused without being used.
#include "video/EncoderBackend.h"

extern "C" __attribute__((visibility("default"))) kel::video::EncoderBackend*
kelvaro_video_new_encoder(int /*programVersion*/, int* moduleVersion)
{
    if (moduleVersion) *moduleVersion = kel::video::kEncoderModuleVersion + 1000;
    return nullptr;
}
