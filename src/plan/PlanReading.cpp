#include "plan/PlanReading.h"

#include "plan/PlanFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace kel::plan {

namespace {

// The context the reading's texts are translated in.
struct ReadingTr {
    Q_DECLARE_TR_FUNCTIONS(kel::PlanReading)
};

// What the worker hands back; shared, so that a cancelled read may finish after its asker went.
struct Reading {
    Plan plan;
    std::vector<std::int64_t> lengths;
    QString error;
    bool ok = false;
    std::atomic<bool> done{false};
};

} // namespace

bool ReadFileAside(QWidget* parent, QThreadPool& pool, const QString& path, Plan& plan, QString* error,
                   std::vector<std::int64_t>* lengths, bool* cancelled)
{
    if (cancelled) *cancelled = false;
    auto reading = std::make_shared<Reading>();
    pool.start([reading, path] {
        reading->ok = ReadFile(path, reading->plan, &reading->error, &reading->lengths);
        reading->done = true;
    });
    QProgressDialog progress(ReadingTr::tr("Reading the plan…"), ReadingTr::tr("Cancel"), 0, 0, parent);
    // Nothing else is started meanwhile; the windows are still drawn.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(400);
    progress.setValue(0);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (reading->done.load() || progress.wasCanceled()) loop.quit();
    });
    poll.start(15);
    if (!reading->done.load()) loop.exec();
    progress.reset();
    if (!reading->done.load()) {
        if (cancelled) *cancelled = true;
        return false;
    }
    if (!reading->ok) {
        if (error) *error = reading->error;
        return false;
    }
    plan = std::move(reading->plan);
    if (lengths) *lengths = std::move(reading->lengths);
    return true;
}

} // namespace kel::plan
