#pragma once
// The name the save dialogs propose for a picture, a board or a video: the moment
// to the minute ("202612151930"), so that a coach's files sort by when they were made.
#include <QString>

namespace kel {

QString FileStamp();

} // namespace kel
