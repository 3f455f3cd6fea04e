#pragma once
// Where the program's pictures are: the assets folder beside the program, or the
// source tree's when running from a build folder without one (tests, tools).
#include <QString>

namespace kel {

// Folder holding the pictures, with a trailing '/'.
QString AssetDir();
// Full path of the picture file `fileName` (e.g. "Img_Brd1.png").
QString AssetPath(const QString& fileName);

} // namespace kel
