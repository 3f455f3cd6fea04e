#pragma once
// Reading and writing "Kelvaro.ini": team names, member names, formation numbers.
#include "base/MainState.h"

#include <QString>
#include <QStringList>

namespace kel {

// Reads the settings file into the main menu's fields, in the documented order; appends to the two lists.
void GetIni(MainState& s, const QString& path);

// The member editor's writing sequence: ownRows[0] = own team name, ownRows[1..40] = member names
// (missing rows write empty values); the same for eneRows. Both counts are written as 40.
// On success empties both lists of s and reads the file again (GetIni) and returns true.
// On failure returns false, leaves s untouched and sets *error to a message naming the file and the reason.
bool WriteIni(MainState& s, const QString& path, const QStringList& ownRows, const QStringList& eneRows,
              QString* error);

// The formation chooser's writing sequence: "System"/"MySystemFlg" then "System"/"EneSystemFlg".
bool WriteSystemIni(const QString& path, int mySystemFlg, int eneSystemFlg, QString* error);

} // namespace kel
