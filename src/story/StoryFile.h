#pragma once
// Saved boards on disk: writing one (atomically), reading one (as outside input),
// and the file dialogs that name them.
#include <QByteArray>
#include <QString>

class QWidget;

namespace kel::story {

// The file name extension of a saved board.
inline constexpr char kExtension[] = "kelvaro";
// The largest file taken as a saved board.
inline constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Writes `data` to `path` in one step; false with `error` set when it cannot.
bool WriteFile(const QString& path, const QByteArray& data, QString* error);
// Reads a saved board's text: a regular file, not too large, UTF-8.
bool ReadFile(const QString& path, QString& text, QString* error);
// The same as the file's bytes (checked to be UTF-8), for Parse without a copy.
bool ReadFile(const QString& path, QByteArray& utf8, QString* error);
// The same for any file of the program's text kinds: `kind` names it in the message
// ("a saved board"), `maxBytes` is the largest taken.
bool ReadTextFile(const QString& path, QString& text, qint64 maxBytes, const QString& kind, QString* error);
bool ReadTextFile(const QString& path, QByteArray& utf8, qint64 maxBytes, const QString& kind, QString* error);

// The save dialog for a saved board, proposing the file name `proposed` in the folder of
// widgets/FileDialogs.h's DocumentFolder() (`lastFolder`: the run's memory of it);
// empty when cancelled.
QString AskSaveName(QWidget* parent, QString* lastFolder, const QString& proposed);
// The open dialog for a saved board, in the same folder; empty when cancelled. With the
// folder of recent boards, the dialog offers it in its sidebar and starts there when it
// holds boards and no folder was chosen yet in this run. `filter` replaces the boards' own.
QString AskOpenName(QWidget* parent, QString* lastFolder, const QString& recent = QString(),
                    const QString& filter = QString());

} // namespace kel::story
