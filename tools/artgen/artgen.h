#pragma once
#include <QString>
void drawFormationPictures(const QString& outDir);   // implemented in formations.cpp
void drawManualPictures(const QString& outDir);      // implemented in manual.cpp
