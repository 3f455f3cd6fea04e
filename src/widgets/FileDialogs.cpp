#include "widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace kel {

namespace {
// The texts this file shows, for the translator.
struct FileDialogsTr {
    Q_DECLARE_TR_FUNCTIONS(kel::FileDialogs)
};
} // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isDir()) return icon(Folder);
    return icon(File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir()) return FileDialogsTr::tr("Folder");
    if (info.exists() && !info.isFile()) return FileDialogsTr::tr("Special file");
    const QList<QMimeType> byName = mimes_.mimeTypesForFileName(info.fileName());
    if (byName.isEmpty()) return FileDialogsTr::tr("File");
    const QMimeType& m = byName.front();
    return m.comment().isEmpty() ? m.name() : m.comment();
}

QFileDialog* NewFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start,
                           const QString& filter)
{
    auto* dialog = new QFileDialog(parent, QString(), start, filter);
    // The platform's own dialog would bring its own icon provider, one that reads files.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontUseCustomDirectoryIcons);
    // The dialog does not own its provider; one for the program's lifetime serves all.
    static NameOnlyIconProvider provider;
    dialog->setIconProvider(&provider);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return dialog;
}

namespace {

// The list's columns of the dialog's detail view, as its file model has them.
enum Column { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// The list as a coach reads it: names whole (the name column as wide as the recent boards'
// names, and any longer name in the folder `newest`), no hidden files or folders, and in
// `newest` (recent boards, named by the time they closed) the newest first; elsewhere by name.
void arrange(QFileDialog* dialog, const QString& newest)
{
    dialog->setFilter(dialog->filter() & ~QDir::Hidden);
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree) return;
    dialog->setViewMode(QFileDialog::Detail);
    tree->setTextElideMode(Qt::ElideRight);
    const QFontMetrics metrics(tree->font());
    // The recent boards' names: the moment closed, the longest board name, a number.
    int name = metrics.horizontalAdvance(QStringLiteral("0000-00-00_00-00-00-000_DribbleShoot_000.kelvaro"));
    if (!newest.isEmpty())
        for (const QString& entry : QDir(newest).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            name = std::max(name, metrics.horizontalAdvance(entry));
    // Room for the icon, the indent and the cell's margins.
    name = std::min(name + tree->iconSize().width() + 4 * metrics.averageCharWidth() + 16, 900);
    const QString date = QLocale().toString(QDateTime(QDate(2026, 12, 30), QTime(23, 59)), QLocale::ShortFormat);
    QHeaderView* header = tree->header();
    header->resizeSection(NameColumn, std::max(header->sectionSize(NameColumn), name));
    header->resizeSection(DateColumn, std::max(header->sectionSize(DateColumn), metrics.horizontalAdvance(date) + 24));
    int columns = 0;
    for (int c = 0; c < header->count(); ++c) columns += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
    // The dialog wide enough for its sidebar and every column, as far as the screen allows.
    int wanted = columns + 260;
    if (const QScreen* screen = dialog->screen()) wanted = std::min(wanted, screen->availableGeometry().width());
    if (dialog->width() < wanted) dialog->resize(wanted, std::max(dialog->height(), 440));
    const QString newestFolder = newest.isEmpty() ? QString() : QDir(newest).absolutePath();
    auto sort = [tree, newestFolder](const QString& folder) {
        const bool byTime = !newestFolder.isEmpty() && QDir(folder).absolutePath() == newestFolder;
        tree->sortByColumn(byTime ? DateColumn : NameColumn, byTime ? Qt::DescendingOrder : Qt::AscendingOrder);
    };
    QObject::connect(dialog, &QFileDialog::directoryEntered, tree, sort);
    sort(dialog->directory().absolutePath());
}

QString ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start, const QString& filter,
            const QStringList& sidebar = QStringList(), const QString& newest = QString())
{
    QPointer<QFileDialog> dialog = NewFileDialog(parent, mode, start, filter);
    // Its columns' widths and order are kept in settings every Qt program's dialog shares:
    // put back as they were before it goes.
    QTreeView* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    const QByteArray columns = tree ? tree->header()->saveState() : QByteArray();
    arrange(dialog, newest);
    const QList<QUrl> places = dialog->sidebarUrls();
    if (!sidebar.isEmpty()) {
        QList<QUrl> more = places;
        for (const QString& folder : sidebar)
            if (!more.contains(QUrl::fromLocalFile(folder))) more << QUrl::fromLocalFile(folder);
        dialog->setSidebarUrls(more);
    }
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    // The dialog keeps its sidebar in settings that every Qt program's dialog shares:
    // the folders added for this one go before it does.
    if (dialog && !sidebar.isEmpty()) dialog->setSidebarUrls(places);
    if (dialog && tree && !columns.isEmpty()) tree->header()->restoreState(columns);
    // The parent may have gone while the dialog ran.
    delete dialog.data();
    return chosen;
}

} // namespace

QString AskSaveFileName(QWidget* parent, const QString& proposed, const QString& filter)
{
    return ask(parent, QFileDialog::AcceptSave, proposed, filter);
}

QString DocumentFolder(const QString* last, const QString& first)
{
    if (last && !last->isEmpty() && QFileInfo(*last).isDir()) return *last;
    if (!first.isEmpty() && QFileInfo(first).isDir()) return first;
    return QDir::homePath();
}

namespace {

QString rememberFolder(QString* last, const QString& chosen)
{
    if (last && !chosen.isEmpty()) *last = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QString AskSaveDocumentName(QWidget* parent, QString* last, const QString& proposedName, const QString& filter)
{
    return rememberFolder(last, ask(parent, QFileDialog::AcceptSave, QDir(DocumentFolder(last)).filePath(proposedName),
                                    filter));
}

QString AskOpenDocumentName(QWidget* parent, QString* last, const QString& filter, const QString& first,
                            const QStringList& sidebar)
{
    return rememberFolder(last, ask(parent, QFileDialog::AcceptOpen, DocumentFolder(last, first), filter, sidebar));
}

QString AskOpenRecentDocumentName(QWidget* parent, QString* last, const QString& recent, const QString& extension,
                                  const QString& filter)
{
    const QDir folder(recent);
    if (recent.isEmpty() || !folder.exists()) return AskOpenDocumentName(parent, last, filter);
    const bool held = !folder.entryList({QStringLiteral("*.") + extension}, QDir::Files).isEmpty();
    return rememberFolder(last, ask(parent, QFileDialog::AcceptOpen, DocumentFolder(last, held ? folder.absolutePath() : QString()),
                                    filter, {folder.absolutePath()}, folder.absolutePath()));
}

} // namespace kel
