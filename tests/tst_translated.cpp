// The texts of the plan, the main menu and the settings file reach the translator in
// the contexts lupdate writes for them, are looked up each time they are shown (not
// kept from before a translator was installed), and are as they were without one.
#include "base/BoardKinds.h"
#include "base/KeyHelp.h"
#include "base/MainStart.h"
#include "base/ProfileFile.h"
#include "base/SafeSave.h"
#include "plan/Plan.h"
#include "plan/PlanFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>

using namespace kel;

namespace {
// Answers every lookup with "[context|source]", so a text shows the context it was
// looked up in.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1|%2]").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The menu's rows as "input: what" lines.
QStringList menuLines()
{
    QStringList lines;
    for (const KeyHelpRow& r : MainMenuRows()) lines << r.input + QStringLiteral(": ") + r.what;
    return lines;
}
} // namespace

class TestTranslated : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textsAreLookedUpInTheirContexts()
    {
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // Every text is made while the translator is in, and compared once it is out again.
        const BoardKind& dribble = *FindBoardKind(gmDribbleShoot);
        const std::vector<KeyHelpRow> board = BoardKeyRows();
        const std::vector<KeyHelpRow> menu = MainMenuRows();
        plan::Plan plan;
        QString planError;
        QVERIFY(!plan::Parse(QStringLiteral("no plan\n"), plan, &planError));
        QTemporaryDir dir;
        ProfileFile ini;
        QString iniError;
        QVERIFY(!ini.load(dir.path(), &iniError)); // a folder is no settings file
        const struct {
            QString text, expected;
        } cases[] = {
            {dribble.NameText(), QStringLiteral("[kel::BoardKinds|DribbleShoot]")},
            {dribble.CaptionText(), QStringLiteral("[kel::BoardKinds|Training  DribbleShoot]")},
            {BoardName(gmThreeOnOne), QStringLiteral("[kel::BoardKinds|3 : 1]")},
            {BoardModesSaid(), QStringLiteral("[kel::BoardKinds|0, 1, 2, 3, 5 or 6]")},
            {menu.front().input, QStringLiteral("[kel::BoardKinds|DribbleShoot]")},
            {menu.front().what, QStringLiteral("[kel::BoardKinds|%1]").arg(QString::fromUtf8(dribble.About))},
            {menu.back().input, QStringLiteral("[kel::KeyHelp|F1]")},
            {menu.back().what, QStringLiteral("[kel::KeyHelp|This list (any key or click closes it).]")},
            {board.front().input, QStringLiteral("[kel::KeyHelp|Click a player]")},
            {CannotWriteMessage(QStringLiteral("a.txt"), ReasonOf(ENOSPC)),
             QStringLiteral("[kel::SafeSave|Cannot write \"a.txt\": [kel::SafeSave|the disk is full]]")},
            {NotFoundMessage(), QStringLiteral("[kel::MainStart|Not Found \"Kelvaro.ini\"]")},
            {iniError, QStringLiteral("[kel::ProfileFile|Cannot read \"%1\": [kel::SafeSave|it is a folder, not a "
                                      "regular file]]")
                           .arg(dir.path())},
            {plan::FileFilter(), QStringLiteral("[kel::PlanFile|Session plans (*.kelvaroplan);;All files (*)]")},
            // The line number before the message stays as it is (the window tells it by that).
            {planError.left(planError.indexOf(QLatin1Char('('))),
             QStringLiteral("line 1: [kel::Plan|this is not a Kelvaro session plan ")},
        };
        QCoreApplication::removeTranslator(&marking);
        for (const auto& c : cases) QCOMPARE(c.text, c.expected);
    }

    void theHelpRowsFollowTheTranslatorInstalledNow()
    {
        const QStringList before = menuLines();
        QVERIFY(before.contains(QStringLiteral("Coat Color: The pitch colour (Green or White) of the next board.")));
        {
            MarkingTranslator marking;
            QCoreApplication::installTranslator(&marking);
            const QStringList during = menuLines();
            QCOMPARE(during.size(), before.size());
            QVERIFY(during.contains(QStringLiteral(
                "[kel::KeyHelp|Coat Color]: [kel::KeyHelp|The pitch colour (Green or White) of the next board.]")));
            QCoreApplication::removeTranslator(&marking);
        }
        QCOMPARE(menuLines(), before);
    }
};

QTEST_GUILESS_MAIN(TestTranslated)
#include "tst_translated.moc"
