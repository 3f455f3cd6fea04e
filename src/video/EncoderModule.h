#pragma once
// Finds and loads libkelvaro-video.so, the FFmpeg encoder, the first time a video is made.
// It is looked for by an absolute path found from the program's own location: beside
// the program in a build folder, PREFIX/lib/kelvaro when installed (app/Places.h).
#include "video/EncoderBackend.h"

#include <QString>
#include <QStringList>

namespace kel::video {

// The module's file name.
QString EncoderModuleFileName();

// The folders looked in, in order.
QStringList EncoderModuleDirs();

// The module's factory, loaded once per process (any thread); null with the reason and
// what to install if it cannot be loaded. A failure is tried again at the next call.
KelvaroVideoFactory EncoderModuleFactory(QString* error);

// For tests: look in these folders instead (an empty list: the usual ones) and forget the
// outcome of earlier loads. A module already loaded stays mapped.
void SetEncoderModuleDirsForTesting(const QStringList& dirs);

} // namespace kel::video
