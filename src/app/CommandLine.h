#pragma once
// The program's command line: the two options both programs answer before anything else
// (--help and --version), and what a file named on it is.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace kel {

// The developer's log of the files the program is handed and opens (off but for
// warnings; QT_LOGGING_RULES="kelvaro.files.info=true" shows it).
Q_DECLARE_LOGGING_CATEGORY(FilesLog)

// When the only argument is --help or --version, prints `usage` (which ends with a line
// break) or "PROGRAM VERSION" to standard output and returns true: the caller exits with 0.
// `usage` is looked up in the translator's context "kel::CommandLine" (the caller marks it
// with QT_TRANSLATE_NOOP); a text the translator does not know is printed as it is.
bool AnswerHelpOrVersion(int argc, char** argv, const char* program, const char* usage);

enum class FileKind { None, Board, Plan };

// What `path` names: a saved board or a session plan by its extension (not read: the
// reader reports what is wrong), else by its first line, as the desktop's file types know
// a renamed one. Only a regular file is read, never waited on, and at most its first
// line's opening bytes; anything else is None.
FileKind KindOfFile(const QString& path);

// The file the program's arguments name (the first argument, if it is a board or a
// plan), as an absolute path; empty when there is none. Other arguments are ignored.
QString FileArgument(const QStringList& arguments);

} // namespace kel
