#pragma once
// What showing the main menu does to the program-wide state: read the settings
// file (a missing one, or one that cannot be a settings file, is reported with the
// terminate kind) and switch both name labels on.
#include "base/MainState.h"

namespace kel {

// The message for a settings file that is not there.
QString NotFoundMessage();

// Steps of the main menu's show handler. False when the file was missing or refused
// (the report has been made; the program is ending).
bool MainMenuShow(MainState& s, const QString& iniPath);

} // namespace kel
