#include "plan/PlanFile.h"

#include "widgets/FileDialogs.h"
#include "base/SafeSave.h"
#include "story/StoryFile.h"

#include <QObject>

namespace kel::plan {

namespace {

// A plan holds all its boards, and is taken up to the size of the largest saved board.
constexpr qint64 kMaxFileBytes = story::kMaxFileBytes;

QString filter()
{
    return QObject::tr("Session plans (*.%1);;All files (*)").arg(QLatin1String(kExtension));
}

} // namespace

bool ReadFile(const QString& path, Plan& plan, QString* error)
{
    plan = Plan();
    QString text;
    if (!story::ReadTextFile(path, text, kMaxFileBytes, QStringLiteral("a session plan"), error)) return false;
    return Parse(text, plan, error);
}

bool WriteFile(const QString& path, const Plan& plan, QString* error)
{
    return SaveBytes(path, plan.Text().toUtf8(), error);
}

bool IsPlanPath(const QString& path)
{
    return path.endsWith(QLatin1Char('.') + QLatin1String(kExtension), Qt::CaseInsensitive);
}

QString AskSaveName(QWidget* parent, QString* lastFolder, const QString& proposed)
{
    return AskSaveDocumentName(parent, lastFolder, proposed, filter());
}

QString AskOpenName(QWidget* parent, QString* lastFolder)
{
    return AskOpenDocumentName(parent, lastFolder, filter());
}

} // namespace kel::plan
