#pragma once
// The script driver run in the test's own process on a script, with what it wrote.
#include "driver/ScriptRunner.h"

#include <QString>
#include <QTextStream>

struct ScriptRun {
    int exit = -1;
    QString out, err;
};

// `settings` is the settings file the driver reads; by default one that does not exist,
// so that a saved board that still read one would fail.
inline ScriptRun RunScript(const QString& script, const QString& settings = QStringLiteral("/nonexistent/Kelvaro.ini"))
{
    kel::ScriptRunner runner(settings);
    ScriptRun r;
    QTextStream out(&r.out), err(&r.err);
    r.exit = runner.Run(script, out, err);
    out.flush();
    err.flush();
    return r;
}
