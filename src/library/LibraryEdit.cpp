/*
 * Changes library files on disk for the window's actions. A change to the content reads the file,
 * alters the one field in memory and writes everything out again through the save helper, by way
 * of the plan functions for a plan and of readStory and writeStory for a drill or a board. Copying
 * and renaming work on the file as a whole without parsing it. Failures come back as false or an
 * empty path, with a message for the coach in `error`.
 */
#include "library/LibraryEdit.h"

#include "base/BoardKinds.h"
#include "base/SafeSave.h"
#include "plan/PlanFile.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kel::library {

namespace {

// Free functions have no tr() of their own; this type lends them one and fixes the context their
// texts are looked up under.
struct EditTr {
    Q_DECLARE_TR_FUNCTIONS(kel::library::Library)
};

// A failed parse wraps the parser's message in one that names the file. Both `error` tests matter,
// since callers may pass null.
bool readStory(const QString& path, story::Story& s, QString* error)
{
    QByteArray bytes;
    if (!story::ReadFile(path, bytes, error)) return false;
    if (story::Parse(QByteArrayView(bytes), s, error)) return true;
    if (error) *error = EditTr::tr("\"%1\" is not a board Kelvaro can open:\n%2").arg(QFileInfo(path).fileName(), *error);
    return false;
}

bool writeStory(const QString& path, const story::Story& s, QString* error)
{
    return SaveBytes(path, s.Text(s.End).toUtf8(), error);
}

} // namespace

bool WriteInfo(const QString& path, const story::LibraryInfo& info, QString* error)
{
    story::Story s;
    if (!readStory(path, s, error)) return false;
    s.Open.Library = info;
    return writeStory(path, s, error);
}

bool WriteTitle(const QString& path, const QString& title, QString* error)
{
    if (plan::IsPlanPath(path)) {
        plan::Plan p;
        if (!plan::ReadFile(path, p, error)) return false;
        p.Title = title;
        return plan::WriteFile(path, p, error);
    }
    story::Story s;
    if (!readStory(path, s, error)) return false;
    // Not a failure: a plain board has no title to set, so it is left unwritten and the caller
    // carries on.
    if (!IsDrillMode(s.Open.Mode)) return true;
    // Cut to the length a drill's text may have, so the title shown can be shorter than the file
    // name made from the same words.
    s.Open.Drill.Title = title.left(story::kMaxDrillText);
    return writeStory(path, s, error);
}

QString FreeName(const QString& folder, const QString& base, const QString& ext)
{
    const QDir dir(folder);
    QString name = base + QLatin1Char('.') + ext;
    // exists() follows links and says no for a broken one, so links are tested for separately.
    // With "Rondo.kelvaro" and "Rondo 2.kelvaro" present, n stops at 3 and gives "Rondo
    // 3.kelvaro". The name is only found free, not reserved.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1 %2.%3").arg(base).arg(n).arg(ext);
    return dir.filePath(name);
}

QString CopyInto(const QString& path, const QString& folder, QString* error, const QString& base)
{
    const QFileInfo from(path);
    if (!from.isFile()) {
        if (error) *error = EditTr::tr("\"%1\" is not a file that can be copied").arg(from.fileName());
        return {};
    }
    if (!QDir().mkpath(folder)) {
        if (error) *error = CannotWriteMessage(folder, EditTr::tr("the folder cannot be made"));
        return {};
    }
    // completeBaseName and suffix split at the last dot: "4v2.wide.kelvaro" gives "4v2.wide" and
    // "kelvaro", so dots inside a name survive the copy.
    const QString to = FreeName(folder, base.isEmpty() ? from.completeBaseName() : base, from.suffix());
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) *error = EditTr::tr("\"%1\" cannot be read: %2").arg(from.fileName(), source.errorString());
        return {};
    }
    if (!SaveBytes(to, source.readAll(), error)) return {};
    return to;
}

QString RenameFile(const QString& path, const QString& base, QString* error)
{
    const QFileInfo from(path);
    const QString name = base.trimmed();
    // A slash of either kind would move the file to another folder, and a leading dot would hide
    // it on Unix.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.'))) {
        if (error) *error = EditTr::tr("\"%1\" cannot be a file's name").arg(name);
        return {};
    }
    const QString to = from.dir().filePath(name + QLatin1Char('.') + from.suffix());
    // The same name counts as done. This has to come before the test below, which would find the
    // file itself and call the name taken.
    if (to == from.absoluteFilePath()) return to;
    if (QFileInfo::exists(to)) {
        if (error) *error = EditTr::tr("There is a file named \"%1\" already.").arg(QFileInfo(to).fileName());
        return {};
    }
    if (!QFile::rename(path, to)) {
        if (error) *error = EditTr::tr("\"%1\" cannot be renamed.").arg(from.fileName());
        return {};
    }
    return to;
}

bool MoveToTrash(const QString& path)
{
    return QFile::moveToTrash(path);
}

} // namespace kel::library
