#include "widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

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

QString ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start, const QString& filter,
            const QStringList& sidebar = QStringList())
{
    QPointer<QFileDialog> dialog = NewFileDialog(parent, mode, start, filter);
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
    return AskOpenDocumentName(parent, last, filter, held ? folder.absolutePath() : QString(), {folder.absolutePath()});
}

} // namespace kel
