#pragma once
// Saved boards on disk: writing one (atomically) and reading one (as outside input).
// Path in, text or error out: the windows that ask for a name own their dialogs.
#include <QByteArray>
#include <QString>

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

// The file dialogs' filter for saved boards.
QString FileFilter();

} // namespace kel::story
