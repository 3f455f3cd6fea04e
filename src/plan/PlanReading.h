#pragma once
// Reading a plan off the window's thread: a plan file may be large, and the window keeps
// answering (drawn, its progress shown) while the file is read and parsed on a worker.
#include "plan/Plan.h"

#include <cstdint>
#include <vector>

class QThreadPool;
class QWidget;

namespace kel::plan {

// plan::ReadFile on `pool`, waiting with a progress dialog over `parent` (shown only for a
// read that takes a while) that can cancel. False with `error` set as ReadFile sets it,
// or with `cancelled` set (and no error) when the coach cancelled; the read then goes on
// unseen and its result is dropped.
bool ReadFileAside(QWidget* parent, QThreadPool& pool, const QString& path, Plan& plan, QString* error,
                   std::vector<std::int64_t>* lengths, bool* cancelled);

} // namespace kel::plan
