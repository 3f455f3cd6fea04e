#pragma once
// Runs boards without a display from a script of events at virtual times and
// prints the state as JSON. The same code as the windows: the main menu's
// settings reading, the board's handlers, the actors' timers, the picture export.
#include <QByteArrayView>
#include <QString>
#include <QTextStream>

namespace kel {

class ScriptRunner {
public:
    // Exit statuses.
    static constexpr int Ok = 0;
    static constexpr int ScriptError = 2;
    static constexpr int ProgramEnded = 3;

    // The program's own settings file (DefaultSettingsPath) is read at the first `open`
    // unless the script names another; it is looked up only then: a saved board or a
    // handout never looks for one.
    ScriptRunner();
    // `defaultSettings` is the settings file read at the first `open` unless the
    // script names another.
    explicit ScriptRunner(QString defaultSettings);
    ~ScriptRunner();
    // The settings file the program itself reads (app/Places.h).
    static QString DefaultSettingsPath();

    // Runs every line of `script`; output lines go to `out`, script errors to `err`.
    int Run(const QString& script, QTextStream& out, QTextStream& err);
    // Reads `utf8` as a saved board (its commands only, its limits: no files written,
    // no settings read) and plays it to its end, as the `play` command does. A text
    // that is no saved board is a script error naming the line.
    int PlaySaved(QByteArrayView utf8, QTextStream& out, QTextStream& err);

private:
    struct Impl;
    Impl* d;
};

} // namespace kel
