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

// The save dialog for a saved board, proposing `proposed`; empty when cancelled.
QString AskSaveName(QWidget* parent, const QString& proposed);
// The open dialog for a saved board; empty when cancelled. With the folder of recent
// boards, the dialog offers it in its sidebar and starts there when it holds boards.
QString AskOpenName(QWidget* parent, const QString& recent = QString());

} // namespace kel::story
