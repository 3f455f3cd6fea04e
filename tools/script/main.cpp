// kelvaro-script: runs boards without a display from a script (a file, or standard input).
#include "app/CommandLine.h"
#include "board/ScriptRunner.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    if (kel::AnswerHelpOrVersion(argc, argv, "kelvaro-script",
                                 "Usage: kelvaro-script [SCRIPT]\n"
                                 "Runs Kelvaro's boards without a window from a script (a file, or standard input)\n"
                                 "and prints each dump as one line of JSON.\n"
                                 "--help     show this text\n"
                                 "--version  show the version\n"
                                 "See kelvaro-script(1).\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() > 2) {
        err << "usage: kelvaro-script [SCRIPT]\n";
        return 2;
    }
    QString script;
    if (args.size() == 2) {
        QFile f(args.at(1));
        if (!f.open(QIODevice::ReadOnly)) {
            err << "cannot read " << args.at(1) << ": " << f.errorString() << "\n";
            return 2;
        }
        script = QString::fromUtf8(f.readAll());
    } else {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) return 2;
        script = QString::fromUtf8(in.readAll());
    }
    kel::ScriptRunner runner(kel::ScriptRunner::DefaultSettingsPath());
    return runner.Run(script, out, err);
}
