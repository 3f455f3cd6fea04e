#include "plan/PlanFile.h"

#include "base/SafeSave.h"
#include "story/StoryFile.h"

#include <QCoreApplication>

namespace kel::plan {

namespace {

// The context the plan file's texts are translated in.
struct PlanFileTr {
    Q_DECLARE_TR_FUNCTIONS(kel::PlanFile)
};

// A plan holds all its boards, and is taken up to the size of the largest saved board.
constexpr qint64 kMaxFileBytes = story::kMaxFileBytes;

} // namespace

QString FileFilter()
{
    return PlanFileTr::tr("Session plans (*.%1);;All files (*)").arg(QLatin1String(kExtension));
}

bool ReadFile(const QString& path, Plan& plan, QString* error, std::vector<std::int64_t>* lengths)
{
    plan = Plan();
    if (lengths) lengths->clear();
    // Read from the file's bytes: a text copy of a large plan would double what it takes.
    QByteArray utf8;
    if (!story::ReadTextFile(path, utf8, kMaxFileBytes, PlanFileTr::tr("a session plan"), error)) return false;
    return Parse(QByteArrayView(utf8), plan, error, lengths);
}

bool WriteFile(const QString& path, const Plan& plan, QString* error)
{
    return SaveBytes(path, plan.Text().toUtf8(), error);
}

bool IsPlanPath(const QString& path)
{
    // The dot is part of the match and case is ignored.
    return path.endsWith(QLatin1Char('.') + QLatin1String(kExtension), Qt::CaseInsensitive);
}

} // namespace kel::plan
