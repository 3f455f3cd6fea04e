#pragma once
// The program's file dialogs (save a picture, a board, a video; open a board), all made
// here. Their lists are drawn from names and file kinds alone: no file is opened to
// guess its type, so a folder holding a pipe or a file whose read never returns
// (/proc/kmsg) cannot freeze the program.
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>

class QWidget;

namespace kel {

// Icons and type names decided by the file's name and kind (folder, file, special file),
// never by its contents.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase mimes_;
};

// A dialog set up as the two functions below use it (Qt's own widgets, the name-only
// provider), not yet shown. `start` is a folder, or a file name proposed in it.
QFileDialog* NewFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start,
                           const QString& filter);

// The chosen path, or an empty string when cancelled. Saving asks before replacing a file.
// A relative `proposed` name starts in the current folder (the S key's picture dialog).
QString AskSaveFileName(QWidget* parent, const QString& proposed, const QString& filter);

// The dialogs of saved boards, plans and videos (F2, F3, F7, the plan window) start in the
// folder chosen last in this run by any of them (`last`, the run's memory, which a choice
// updates; null: none is kept), else in `first` (a folder worth starting in, such as the
// recent boards), else in the user's home: never in the folder the program was started
// from or lives in. `proposedName` is a bare file name. Opening may add folders to the
// dialog's sidebar.
QString DocumentFolder(const QString* last, const QString& first = QString());
QString AskSaveDocumentName(QWidget* parent, QString* last, const QString& proposedName, const QString& filter);
QString AskOpenDocumentName(QWidget* parent, QString* last, const QString& filter, const QString& first = QString(),
                            const QStringList& sidebar = QStringList());
// The open dialog beside a folder of recent documents (files named *.`extension`): the
// dialog offers `recent` in its sidebar and starts there when it holds such files and no
// folder was chosen yet in this run. Without the folder, as AskOpenDocumentName.
QString AskOpenRecentDocumentName(QWidget* parent, QString* last, const QString& recent, const QString& extension,
                                  const QString& filter);

} // namespace kel
