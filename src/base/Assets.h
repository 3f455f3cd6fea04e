#pragma once
// Where the program's pictures are: assets/ beside the program (a build folder, an
// unpacked copy) or PREFIX/share/kelvaro/assets when installed (app/Places.h). A
// picture missing there is reported as missing; no other folder is tried.
#include <QString>

namespace kel {

// Folder holding the pictures, with a trailing '/'.
QString AssetDir();
// Full path of the picture file `fileName` (e.g. "Img_Brd1.png").
QString AssetPath(const QString& fileName);

// A picture with words in `language` ("de", ...) where there is one (assets/<language>/),
// else the English one.
QString LanguageAssetPath(const QString& fileName, const QString& language);

} // namespace kel
