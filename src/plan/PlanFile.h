#pragma once
// Plans on disk: reading one (as outside input), writing one through the save helper,
// and the file dialogs that name them.
#include "plan/Plan.h"

class QWidget;

namespace kel::plan {

// Reads a plan file: a regular file, not too large, UTF-8, a plan. A file that cannot
// be read is named in the error; one read but no plan says "line N: ...".
bool ReadFile(const QString& path, Plan& plan, QString* error);
// Writes the plan through the save helper: the whole file, or the old one untouched.
bool WriteFile(const QString& path, const Plan& plan, QString* error);

// Whether `path` names a plan (by its extension).
bool IsPlanPath(const QString& path);

// The save and open dialogs for plans (`lastFolder`: the run's memory of the folder
// chosen last); empty when cancelled.
QString AskSaveName(QWidget* parent, QString* lastFolder, const QString& proposed);
QString AskOpenName(QWidget* parent, QString* lastFolder);

} // namespace kel::plan
