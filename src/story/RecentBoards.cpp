#include "story/RecentBoards.h"

#include "base/BoardKinds.h"
#include "base/Places.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace kel::story {

namespace {

// The names this keeper gives (and so the only files it ever removes).
const QRegularExpression& keptName()
{
    static const QRegularExpression re(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-\\d{3}_[A-Za-z0-9-]*(_\\d{3})?\\.kelvaro$"));
    return re;
}

} // namespace

QString RecentBoards::DefaultFolder()
{
    return places::DataDir() + QStringLiteral("/recent");
}

RecentBoards::RecentBoards(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder))
{
    writer_.setMaxThreadCount(1);
    // The thread stays for the run: a board closed later is not held up by a start.
    writer_.setExpiryTimeout(-1);
}

RecentBoards::~RecentBoards()
{
    // What was queued is written even when the keeper is going.
    Flush();
}

QString RecentBoards::Folder() const
{
    std::lock_guard lock(mutex_);
    return folder_;
}

void RecentBoards::SetFolder(const QString& folder)
{
    Flush();
    std::lock_guard lock(mutex_);
    folder_ = folder;
}

QString RecentBoards::FileName(const QDateTime& closed, int mode, int n)
{
    // "3 : 1" becomes "3-1": names that any shell and file manager take as they are.
    // The kind's own name, never a translation of it: file names stay the same everywhere.
    const BoardKind* kind = FindAnyBoardKind(mode);
    QString board = kind ? QString::fromUtf8(kind->Name) : QString();
    board.replace(QRegularExpression(QStringLiteral("\\s*:\\s*")), QStringLiteral("-"));
    board.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")));
    QString name = closed.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz")) + QLatin1Char('_') + board;
    // The second board of the same millisecond is "_002", after the first in name order.
    if (n > 0) name += QStringLiteral("_%1").arg(n + 1, 3, 10, QLatin1Char('0'));
    return name + QStringLiteral(".kelvaro");
}

void RecentBoards::Keep(story::Story story, std::int64_t end, int mode, const QDateTime& closed)
{
    auto job = std::make_shared<const Job>(Job{std::move(story), end, mode, closed});
    writer_.start([this, job] {
        QString error;
        if (!write(*job, &error))
            QMetaObject::invokeMethod(this, [this, error] { failed(error); }, Qt::QueuedConnection);
    });
}

void RecentBoards::Flush()
{
    writer_.waitForDone();
}

QStringList RecentBoards::Files() const
{
    const QDir dir(Folder());
    QStringList names = dir.entryList({QStringLiteral("*.kelvaro")}, QDir::Files, QDir::Name);
    names.removeIf([](const QString& n) { return !keptName().match(n).hasMatch(); });
    for (QString& n : names) n = dir.filePath(n);
    return names;
}

bool RecentBoards::write(const Job& job, QString* error)
{
    const QString folder = Folder();
    auto fail = [&](const QString& why) {
        *error = tr("Closed boards cannot be kept in \"%1\": %2").arg(folder, why);
        return false;
    };
    if (!QDir().mkpath(folder)) return fail(tr("the folder cannot be made"));
    const QByteArray bytes = job.story.Text(job.end).toUtf8();
    // Written whole beside its name, then renamed to a name not yet taken: a board
    // cut by a crash never shows up, and no kept board is ever written over.
    QTemporaryFile file(folder + QStringLiteral("/.closing-XXXXXX"));
    if (!file.open()) return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) return fail(file.errorString());
    file.close();
    QFile written(file.fileName());
    QString kept;
    for (int n = 0; n < 1000 && kept.isEmpty(); ++n) {
        const QString path = folder + QLatin1Char('/') + FileName(job.closed, job.mode, n);
        // Renaming never replaces an existing file.
        if (written.rename(path)) kept = path;
        else if (!QFile::exists(path)) return fail(written.errorString());
    }
    if (kept.isEmpty()) return fail(tr("no free name"));
    file.setAutoRemove(false);
    // The newest are kept; the one just written stays whatever the clock did.
    QStringList files = Files();
    files.removeOne(kept);
    for (qsizetype i = 0; i + Kept - 1 < files.size(); ++i) QFile::remove(files.at(i));
    return true;
}

void RecentBoards::failed(const QString& error)
{
    // Once a run: a coach closing board after board is not stopped at every one.
    if (told_) return;
    told_ = true;
    if (OnFailure) {
        OnFailure(error);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(),
                                error + QLatin1Char('\n') + tr("This is not said again until Kelvaro starts anew."),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace kel::story
