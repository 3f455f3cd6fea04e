#pragma once
#include <QString>
void drawFormationPictures(const QString& outDir);   // implemented in formations.cpp (part 2)
void drawManualPictures(const QString& outDir);      // implemented in manual.cpp (part 2)
