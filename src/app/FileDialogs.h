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
QString AskSaveFileName(QWidget* parent, const QString& proposed, const QString& filter);
// Opening may start in `start` and add folders to the dialog's sidebar.
QString AskOpenFileName(QWidget* parent, const QString& filter, const QString& start = QString(),
                        const QStringList& sidebar = QStringList());

} // namespace kel
