#pragma once
// Finds and loads libkelvaro-video.so, the FFmpeg encoder, the first time a video is made.
// Only absolute paths are tried: beside the running program, then (for the tests and tools
// of a build tree, and only for programs running inside that tree) the build folder.
#include "video/EncoderBackend.h"

#include <QString>
#include <QStringList>

namespace kel::video {

// The module's file name.
QString EncoderModuleFileName();

// The folders looked in, in order.
QStringList EncoderModuleDirs();

// The module's factory, loaded once per process (any thread); null with the reason if it
// cannot be loaded, which stays the answer for the rest of the process.
KelvaroVideoFactory EncoderModuleFactory(QString* error);

// For tests: look in these folders instead (an empty list: the usual ones) and forget the
// outcome of earlier loads. A module already loaded stays mapped.
void SetEncoderModuleDirsForTesting(const QStringList& dirs);

} // namespace kel::video
