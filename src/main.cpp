// Kelvaro: a tactics board and training drills for soccer coaches.
#include "actors/Unit_Anim.h"
#include "app/CommandLine.h"
#include "app/QuitOnSignal.h"
#include "base/WarmUp.h"
#include "base/Language.h"
#include "base/MainStart.h"
#include "base/Places.h"
#include "app/SingleInstance.h"
#include "app/Unit_Main.h"

#include <QApplication>
#include <QIcon>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Answered before any window system is needed, so they work on a console too.
    if (kel::AnswerHelpOrVersion(argc, argv, "kelvaro",
                                 QT_TRANSLATE_NOOP("kel::CommandLine",
                                                   "Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]\n"
                                                   "A tactics board and training-drill program for soccer coaches.\n"
                                                   "FILE.kelvaro      a saved board: opens it and plays it\n"
                                                   "FILE.kelvaroplan  a session plan: opens it in the plan window\n"
                                                   "                  (a file renamed without its extension is\n"
                                                   "                  known by its first line)\n"
                                                   "Any other argument is ignored: the main menu opens alone.\n"
                                                   "One Kelvaro runs for each user and display: started again,\n"
                                                   "it hands its file to the running one, which opens it (once\n"
                                                   "an open board or dialog has closed), and ends; without a\n"
                                                   "file it brings the running main menu to the front.\n"
                                                   "--help            show this text\n"
                                                   "--version         show the version\n"
                                                   "See kelvaro(1).\n")))
        return 0;
    QApplication app(argc, argv);
    // Before any window is made: every text in the coach's language (none for English).
    const kel::UiTranslation translation;
    if (qEnvironmentVariableIsSet("KELVARO_REPORT_LANGUAGE")) kel::ReportLanguage(translation);
    const kel::StartWarmUp warmUp; // while the menu is built
    kel::QuitOnTerminate(app);
    QApplication::setApplicationName("Kelvaro");
    QApplication::setDesktopFileName(QStringLiteral("kelvaro"));

    // The one argument the program reads: a saved board or a session plan to open (as a
    // double click on the file gives it). Anything else on the command line is ignored.
    const QString storyPath = kel::FileArgument(QCoreApplication::arguments());
    // One program per user and display: a program already running takes the file.
    kel::SingleInstance one;
    switch (one.Start(storyPath)) {
    case kel::SingleInstance::Outcome::HandedOver: return 0;
    case kel::SingleInstance::Outcome::NoAnswer:
        std::fputs(qPrintable(QCoreApplication::translate("kel::CommandLine",
                                                          "kelvaro: the running Kelvaro does not answer\n")),
                   stderr);
        return 1;
    case kel::SingleInstance::Outcome::First: break;
    }

    // The run's pictures: filled by the menu once it is on screen, alive until every
    // window that draws from them has gone.
    kel::TFrm_Anim frames;
    kel::GuiReporter reporter;
    kel::MainState state;
    state.Report = &reporter;
    kel::ui::Scheduler scheduler;
    kel::ui::LiveDriver driver(scheduler);

    kel::TFrm_Main menu(state, scheduler, driver, frames);
    QObject::connect(&one, &kel::SingleInstance::Handed, &menu, &kel::TFrm_Main::OpenHandedFile);
    // The settings are read as the menu is shown; without them the program ends.
    const QString iniPath = kel::places::SettingsFile();
    if (!kel::MainMenuShow(state, iniPath) || reporter.Terminating()) return 1;
    menu.RdBtn_Green->setChecked(true);

    // The pictures load right after the menu is on screen, so start-up stays quick; so
    // does the window icon (decoding it costs as much as a tenth of the start), which
    // reaches the windows already shown too.
    QObject::connect(&menu, &kel::TFrm_Main::FirstPainted, &menu, [&reporter, &menu, storyPath] {
        QTimer::singleShot(0, &menu, [&reporter, &menu, storyPath] {
            if (const QString icon = kel::places::IconFile(); !icon.isEmpty())
                QApplication::setWindowIcon(QIcon(icon));
            if (menu.PrepareBoards() && !storyPath.isEmpty() && !reporter.Terminating()) menu.OpenFile(storyPath);
        });
    });
    menu.show();
    return app.exec();
}
