// Kelvaro: a tactics board and training drills for soccer coaches.
#include "actors/Unit_Anim.h"
#include "app/CommandLine.h"
#include "app/QuitOnSignal.h"
#include "base/MainStart.h"
#include "base/Places.h"
#include "app/Unit_Main.h"

#include <QApplication>
#include <QIcon>
#include <QRadioButton>
#include <QTimer>

int main(int argc, char** argv)
{
    // Answered before any window system is needed, so they work on a console too.
    if (kel::AnswerHelpOrVersion(argc, argv, "kelvaro",
                                 QT_TRANSLATE_NOOP("kel::CommandLine",
                                                   "Usage: kelvaro [FILE.kelvaro]\n"
                                                   "A tactics board and training-drill program for soccer coaches.\n"
                                                   "FILE.kelvaro  a saved board to open and play\n"
                                                   "--help        show this text\n"
                                                   "--version     show the version\n"
                                                   "See kelvaro(1).\n")))
        return 0;
    QApplication app(argc, argv);
    kel::QuitOnTerminate(app);
    QApplication::setApplicationName("Kelvaro");
    QApplication::setDesktopFileName(QStringLiteral("kelvaro"));
    if (const QString icon = kel::places::IconFile(); !icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));

    // The run's pictures: filled by the menu once it is on screen, alive until every
    // window that draws from them has gone.
    kel::TFrm_Anim frames;
    kel::GuiReporter reporter;
    kel::MainState state;
    state.Report = &reporter;
    kel::ui::Scheduler scheduler;
    kel::ui::LiveDriver driver(scheduler);

    kel::TFrm_Main menu(state, scheduler, driver, frames);
    // The settings are read as the menu is shown; without them the program ends.
    const QString iniPath = kel::places::SettingsFile();
    if (!kel::MainMenuShow(state, iniPath) || reporter.Terminating()) return 1;
    menu.RdBtn_Green->setChecked(true);

    // The one argument the program reads: a saved board or a session plan to open (as a
    // double click on the file gives it). Anything else on the command line is ignored.
    QString storyPath;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 2 && (args.at(1).endsWith(QStringLiteral(".kelvaro"), Qt::CaseInsensitive) ||
                             args.at(1).endsWith(QStringLiteral(".kelvaroplan"), Qt::CaseInsensitive)))
        storyPath = args.at(1);

    // The pictures load right after the menu is on screen, so start-up stays quick.
    QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, &menu, [&reporter, &menu, storyPath] {
        QTimer::singleShot(0, &menu, [&reporter, &menu, storyPath] {
            if (menu.PrepareBoards() && !storyPath.isEmpty() && !reporter.Terminating()) menu.OpenFile(storyPath);
        });
    });
    menu.show();
    return app.exec();
}
