#pragma once
// The words drawn inside the manual's pictures, in each language the program speaks.
#include <QString>
#include <QStringList>

namespace manualart {

// The languages the manual's pictures are drawn in besides English.
QStringList pictureLanguages();

// `english` in the language being drawn (artkit::language()). A word missing from the
// table stops the run: a picture must not come out half English.
QString say(const char* english);

} // namespace manualart
