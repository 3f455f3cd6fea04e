// The starter drills the program ships: every one is a saved drill the reader takes, opens,
// plays to its end, and files under a category, an age group, minutes and coaching
// points; the set covers every kind of session a coach begins with.
#include "TestFrames.h"
#include "base/MainState.h"
#include "base/Places.h"
#include "actors/Unit_Anim.h"
#include "actors/Unit_SoccerClass.h"
#include "board/Unit_Kelvaro.h"
#include "replay/StoryPlayer.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QDir>
#include <QtTest>

#include <set>

using namespace kel;

class TestStarter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyDrillReadsOpensAndPlays_data();
    void everyDrillReadsOpensAndPlays();
    void theSetCoversEverySession();

private:
    static QStringList files()
    {
        const QDir dir(places::StarterDir());
        QStringList paths;
        for (const QString& name : dir.entryList({QStringLiteral("*.kelvaro")}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
        return paths;
    }
    static story::Story read(const QString& path)
    {
        QString text, why;
        story::Story s;
        if (!story::ReadFile(path, text, &why) || !story::Parse(text, s, &why)) qWarning("%s: %s", qPrintable(path), qPrintable(why));
        return s;
    }
};

void TestStarter::everyDrillReadsOpensAndPlays_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& p : files()) QTest::newRow(qPrintable(QFileInfo(p).baseName())) << p;
}

void TestStarter::everyDrillReadsOpensAndPlays()
{
    QFETCH(QString, path);
    QString text, why;
    QVERIFY2(story::ReadFile(path, text, &why), qPrintable(why));
    story::Story s;
    QVERIFY2(story::Parse(text, s, &why), qPrintable(why));
    QCOMPARE(s.Open.Mode, int(gmDrill));
    QVERIFY(!s.Open.Drill.Title.isEmpty());
    const story::LibraryInfo& lib = s.Open.Library;
    QVERIFY(lib.Category != story::DrillCategory::None);
    QVERIFY(lib.AgeGroup == story::kAgeAdults || (lib.AgeGroup >= story::kMinAgeGroup && lib.AgeGroup <= story::kMaxAgeGroup));
    QVERIFY(lib.Minutes >= 5 && lib.Minutes <= 30);
    QVERIFY2(lib.Points.size() >= 2 && lib.Points.size() <= 4, qPrintable(QString::number(lib.Points.size())));
    // A repetition is played: the story holds presses, and ends within half a minute.
    const auto presses = std::count_if(s.Events().begin(), s.Events().end(),
                                       [](const story::Event& e) { return e.kind == story::Kind::MouseDown; });
    QVERIFY2(presses >= 2, qPrintable(QString::number(presses)));
    QVERIFY(s.End > 2000 && s.End <= 30000);
    StoryPlayer player(TestFrames());
    QVERIFY2(player.Load(text, &why), qPrintable(why));
    player.AdvanceTo(player.Duration());
    QCOMPARE(player.Time(), player.Duration());
    QVERIFY2(player.Failure().isEmpty(), qPrintable(player.Failure()));
    // With a goal to shoot at, the repetition ends in a goal, not a save.
    const TFrm_Kelvaro& board = player.Board();
    if (s.Open.Drill.Pitch == story::DrillPitch::HalfGoal) {
        QVERIFY(board.BigMsg);
        QVERIFY2(board.BigMsg->Visible && board.BigMsg->Picture == board.Anim().Img_Msg_Goal, "the shot is no goal");
    }
    // The board that played it still files it as the file does, so saving it again keeps it.
    QCOMPARE(player.Board().Library(), lib);
    QCOMPARE(player.Board().DrillLayout().Title, s.Open.Drill.Title);
}

void TestStarter::theSetCoversEverySession()
{
    const QStringList paths = files();
    QCOMPARE(paths.size(), 24);
    std::set<story::DrillCategory> categories;
    std::set<int> ages;
    std::set<QString> titles;
    for (const QString& p : paths) {
        const story::Story s = read(p);
        categories.insert(s.Open.Library.Category);
        ages.insert(s.Open.Library.AgeGroup);
        titles.insert(s.Open.Drill.Title);
    }
    using C = story::DrillCategory;
    for (C c : {C::WarmUp, C::Rondo, C::Passing, C::Dribbling, C::Finishing, C::Defending, C::SmallSided, C::SetPiece})
        QVERIFY2(categories.count(c), qPrintable(story::CategoryWord(c)));
    // From the youngest to adults, and no two drills under one title.
    QVERIFY(ages.count(8) && ages.count(story::kAgeAdults));
    QVERIFY(ages.size() >= 8);
    QCOMPARE(int(titles.size()), 24);
}

QTEST_MAIN(TestStarter)
#include "tst_starter.moc"
