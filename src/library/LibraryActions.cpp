// What the library window does to its items: opening, the context menu's changes to the
// files, and the coach's own folders.
#include "library/LibraryEdit.h"
#include "library/LibraryInfoDialog.h"
#include "library/LibraryWindow.h"

#include "base/Preferences.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace kel::library {

// In Choose mode a double click or Enter picks the item as the dialog's answer, and accept() runs
// only when Chosen() holds something. In the other mode the item goes on to OpenSelected().
void LibraryWindow::activated(const QModelIndex& index)
{
    if (!index.isValid()) return;
    if (use_ == Use::Choose) {
        if (!Chosen().isEmpty()) accept();
        return;
    }
    OpenSelected();
}

// Returns true only after the item was handed to OnOpen. The unreadable test comes before the mode
// test, so the reason in Why is shown whichever mode the window is in.
bool LibraryWindow::OpenSelected()
{
    const Item* item = selected();
    if (!item) return false;
    if (item->Unreadable) {
        warn(tr("\"%1\" cannot be opened:\n%2").arg(QFileInfo(item->Path).fileName(), item->Why));
        return false;
    }
    if (use_ == Use::Choose || !OnOpen) return false;
    // The path is copied out because OnOpen runs other code and Rescan() follows: nothing here
    // uses the item pointer after the call.
    const QString path = item->Path;
    OnOpen(path);
    // What was done there (a drill saved to the library, a plan changed) shows at once.
    selectAfterScan_ = path;
    Rescan();
    return true;
}

// Making the item under the pointer current comes first, since the menu's actions hold no item of
// their own: each one asks selected() again when it is chosen. The entries' enabled states mirror
// the tests at the top of those methods, so a change to one needs the same change to the other.
void LibraryWindow::contextMenu(const QPoint& at)
{
    const QModelIndex index = List_Items->indexAt(at);
    if (!index.isValid()) return;
    List_Items->setCurrentIndex(index);
    const Item* item = selected();
    if (!item || use_ == Use::Choose) return;
    const bool readable = !item->Unreadable;
    QMenu menu(this);
    menu.addAction(item->What == Kind::Plan ? tr("Open") : tr("Play"), this, [this] { OpenSelected(); })
        ->setEnabled(readable);
    menu.addSeparator();
    menu.addAction(tr("Rename…"), this, [this] { RenameSelected(); })->setEnabled(readable);
    menu.addAction(tr("Edit category, tags and notes…"), this, [this] { EditSelected(); })
        ->setEnabled(readable && item->What != Kind::Plan);
    menu.addAction(tr("Duplicate"), this, [this] { DuplicateSelected(); })->setEnabled(readable);
    menu.addSeparator();
    menu.addAction(tr("Show the file"), this, [this] { ShowSelectedFile(); });
    // The label and the enabled state both hang on ReadOnly, not on readable: an unreadable file
    // of the coach's own can still be deleted.
    QAction* remove = menu.addAction(item->ReadOnly ? tr("Delete (a starter drill stays)") : tr("Delete"), this,
                                     [this] { DeleteSelected(); });
    remove->setEnabled(!item->ReadOnly);
    menu.exec(List_Items->viewport()->mapToGlobal(at));
}

// Gives the path a change may be written to. Each call for a starter drill makes a new copy in the
// first folder of sources_, so callers ask for it only once the change is settled. An empty result
// means the copy failed and the warning has been shown already; callers then just return.
QString LibraryWindow::writablePath(const Item& item)
{
    if (!item.ReadOnly) return item.Path;
    // A starter drill stays as shipped: the coach changes a copy in the library.
    QString error;
    const QString copy = CopyInto(item.Path, sources_.Folders.value(0), &error);
    if (copy.isEmpty()) warn(error);
    return copy;
}

// An empty `name` asks the coach; a given one skips the dialog and its test for an unchanged
// title.
bool LibraryWindow::RenameSelected(const QString& name)
{
    const Item* item = selected();
    if (!item || item->Unreadable) return false;
    // A copy, not the pointer: the dialog runs an event loop, and the title, path and kind are
    // needed after it whatever happens to the list meanwhile.
    const Item was = *item;
    QString title = name;
    if (title.isEmpty()) {
        bool ok = false;
        title = QInputDialog::getText(this, tr("Rename"), tr("New name of \"%1\":").arg(was.Title), QLineEdit::Normal,
                                      was.Title, &ok)
                    .trimmed();
        if (!ok || title.isEmpty() || title == was.Title) return false;
    }
    QString path = writablePath(was), error;
    if (path.isEmpty()) return false;
    // A drill and a plan show their own title: it changes with the file's name.
    const QString renamed = RenameFile(path, title, &error);
    if (renamed.isEmpty() || (was.What != Kind::Board && !WriteTitle(renamed, title, &error))) {
        warn(error);
        // Even a failed rename can have changed the folder: a starter drill's copy exists by now,
        // or the file has its new name but not its new title. The scan brings the list in line
        // with that.
        Rescan();
        return false;
    }
    selectAfterScan_ = renamed;
    Rescan();
    return true;
}

// With `given` the values are taken as they are and no dialog appears; otherwise the dialog starts
// from the item's present values. Plans are refused, since WriteInfo reads and writes a story
// file.
bool LibraryWindow::EditSelected(const story::LibraryInfo* given)
{
    const Item* item = selected();
    if (!item || item->Unreadable || item->What == Kind::Plan) return false;
    const Item was = *item;
    story::LibraryInfo info;
    if (given) {
        info = *given;
    } else {
        LibraryInfoDialog dialog(was.Title, was.Info, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        info = dialog.Info();
    }
    // Tested before writablePath(): pressing OK on a starter drill without changing anything must
    // not leave a copy in the library.
    if (info == was.Info) return false;
    const QString path = writablePath(was);
    QString error;
    if (path.isEmpty()) return false;
    if (!WriteInfo(path, info, &error)) {
        warn(error);
        return false;
    }
    selectAfterScan_ = path;
    Rescan();
    return true;
}

bool LibraryWindow::DuplicateSelected()
{
    const Item* item = selected();
    if (!item || item->Unreadable) return false;
    const Item was = *item;
    // A copy lands beside its original, except that a starter drill's goes to the library's first
    // folder.
    const QString folder = was.ReadOnly ? sources_.Folders.value(0) : QFileInfo(was.Path).absolutePath();
    QString error;
    const QString title = tr("%1 (copy)").arg(was.Title);
    // The ending "x" only gives completeBaseName() something to cut off. Without it a title such
    // as "Press 1.2 (copy)" would lose all from its last dot on. CopyInto then looks for a free
    // name again, this time with the file's real ending.
    const QString copy = CopyInto(was.Path, folder, &error, QFileInfo(FreeName(folder, title, QStringLiteral("x"))).completeBaseName());
    if (copy.isEmpty() || (was.What != Kind::Board && !WriteTitle(copy, title, &error))) {
        warn(error);
        return false;
    }
    selectAfterScan_ = copy;
    Rescan();
    return true;
}

bool LibraryWindow::ShowSelectedFile()
{
    const Item* item = selected();
    if (!item) return false;
    // The folder is opened, not the file: opening the file's own address would start whatever
    // program the desktop has for it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(item->Path).absolutePath()));
}

// The trash comes first; removal for good needs a Yes, and No is the default button, so a stray
// Enter keeps the file. Path and name are copied before the question, whose event loop can run
// other code.
bool LibraryWindow::DeleteSelected()
{
    const Item* item = selected();
    if (!item || item->ReadOnly) return false;
    const QString path = item->Path, name = QFileInfo(path).fileName();
    if (!MoveToTrash(path)) {
        // No trash on this desktop: gone for good, so only when the coach says so.
        const auto answer = QMessageBox::question(
            this, windowTitle(), tr("\"%1\" cannot be moved to the trash. Delete it for good?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return false;
        if (!QFile::remove(path)) {
            warn(tr("\"%1\" cannot be deleted.").arg(name));
            return false;
        }
    }
    Rescan();
    return true;
}

// Two lists are kept in step: the one in Preferences, which later sessions start from, and
// sources_, which the scan below uses. Each is tested by itself, as a folder may be in one and not
// the other. An empty `folder` asks the coach, and a cancelled dialog changes nothing.
void LibraryWindow::AddFolder(const QString& folder)
{
    const QString chosen = folder.isEmpty() ? QFileDialog::getExistingDirectory(this, tr("Add a folder to the library"))
                                            : folder;
    if (chosen.isEmpty()) return;
    const QString absolute = QFileInfo(chosen).absoluteFilePath();
    QStringList added = Preferences::LibraryFolders();
    if (!added.contains(absolute)) Preferences::SetLibraryFolders(added << absolute);
    if (!sources_.Folders.contains(absolute)) sources_.Folders << absolute;
    Rescan();
}

// `folder` must be spelt as it is stored, since the lists compare plain text; AddFolder stores
// absolute paths.
void LibraryWindow::RemoveFolder(const QString& folder)
{
    QStringList added = Preferences::LibraryFolders();
    added.removeAll(folder);
    Preferences::SetLibraryFolders(added);
    // The library's own folder always stays.
    if (sources_.Folders.indexOf(folder) > 0) sources_.Folders.removeAll(folder);
    Rescan();
}

} // namespace kel::library
