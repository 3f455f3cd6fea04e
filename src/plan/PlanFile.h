#pragma once
// Plans on disk: reading one (as outside input) and writing one through the save
// helper. Path in, plan or error out: the windows that ask for a name own their dialogs.
#include "plan/Plan.h"

namespace kel::plan {

// Reads a plan file: a regular file, not too large, UTF-8, a plan. A file that cannot
// be read is named in the error; one read but no plan says "line N: ...".
// `lengths` as Parse gives them.
bool ReadFile(const QString& path, Plan& plan, QString* error, std::vector<std::int64_t>* lengths = nullptr);
// Writes the plan through the save helper: the whole file, or the old one untouched.
bool WriteFile(const QString& path, const Plan& plan, QString* error);

// Whether `path` names a plan (by its extension).
bool IsPlanPath(const QString& path);

// The file dialogs' filter for plans.
QString FileFilter();

} // namespace kel::plan
