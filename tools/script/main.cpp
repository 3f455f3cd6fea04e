// kelvaro-script: runs boards without a display from a script (a file, or standard input).
#include "board/ScriptRunner.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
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
    // The settings file shipped beside the program, else the one in the sources.
    QString settings = QCoreApplication::applicationDirPath() + "/Kelvaro.ini";
    if (!QFileInfo::exists(settings)) settings = QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini");
    kel::ScriptRunner runner(settings);
    return runner.Run(script, out, err);
}
