// The table of board kinds against what the boards really are: each row's roster,
// order of making, caption, names, labels and help keys, read off a board opened in
// that mode, so that a wrong row fails here.
#include "BoardFixture.h"
#include "actors/Unit_Anim.h"
#include "app/Unit_Main.h"
#include "base/BoardKinds.h"
#include "base/KeyHelp.h"
#include "driver/ScriptRunner.h"
#include "story/RecentBoards.h"
#include "story/Story.h"
#include "ui/Scheduler.h"
#include "window/BoardCommands.h"

#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <span>

using namespace kel;

namespace {
template <typename T, std::size_t N>
int filled(const std::array<T*, N>& slots)
{
    int n = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (!slots[i]) break;
        ++n;
    }
    // Slots are filled from 1 without a gap.
    for (std::size_t i = std::size_t(n) + 1; i < N; ++i)
        if (slots[i]) return -1;
    return n;
}

// A roster as words, "Players3 Opponents1 Ball": the parts in the order made, a count
// where there can be more than one.
QString said(std::span<const RosterEntry> roster)
{
    static const std::map<RosterPart, QString> word{
        {RosterPart::Cones, "Cones"},   {RosterPart::Keeper, "Keeper"},           {RosterPart::Players, "Players"},
        {RosterPart::Opponents, "Opponents"}, {RosterPart::RivalKeeper, "RivalKeeper"}, {RosterPart::Ball, "Ball"},
        {RosterPart::Nets, "Nets"},     {RosterPart::Banner, "Banner"}};
    QStringList words;
    for (const RosterEntry& e : roster) {
        const bool numbered = e.Part == RosterPart::Cones || e.Part == RosterPart::Players || e.Part == RosterPart::Opponents;
        words << (numbered ? word.at(e.Part) + QString::number(e.Count) : word.at(e.Part));
    }
    return words.join(' ');
}

bool hasKeyRow(int mode, const QString& input)
{
    for (const KeyHelpRow& r : BoardHelpRows(mode)) // what its F1 panel lists
        if (r.input == input) return true;
    return false;
}
} // namespace

class TestBoardKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void everyKindIsHeldHere();
    void rosterIsWhatTheBoardBuilds();
    void rosterOrderIsTheStackingOrder();
    void labelsAndKeysAreWhatTheBoardAnswers();
    void captionAndNames();
    void onlyTheTableModesAreBoards();
    void mainMenuPanelListsTheKinds();
};

// What each board is, as the program has always had it: a row of the table that says
// otherwise fails here, even though the board itself is built from the row.
void TestBoardKinds::kinds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button"); // the main menu's button for it
    QTest::addColumn<QString>("roster");
    QTest::addColumn<unsigned>("labels");
    QTest::addColumn<unsigned>("keys");
    QTest::newRow("DribbleShoot") << 0 << "Training  DribbleShoot" << "DribbleShoot" << "Btn_Dribble"
                                  << "Cones5 Keeper Players2 Ball Nets Banner" << 0u << 1u;
    QTest::newRow("3:1") << 1 << "Training  3 : 1" << "3 : 1" << "Btn_31" << "Players3 Opponents1 Ball" << 0u << 1u;
    QTest::newRow("5:2") << 2 << "Training  5 : 2" << "5 : 2" << "Btn_52" << "Players5 Opponents2 Ball" << 0u << 1u;
    QTest::newRow("3:3") << 3 << "Training   3 : 3" << "3 : 3" << "Btn33"
                         << "Players3 Opponents3 Keeper Ball Nets Banner" << 0u << 1u;
    QTest::newRow("Kelvaro1") << 5 << "Kelvaro" << "Kelvaro1" << "Btn_Kelvaro" << "Players10 Keeper Ball" << 1u << 3u;
    QTest::newRow("Kelvaro2") << 6 << "Kelvaro" << "Kelvaro2" << "Btn_Kelvaro2"
                              << "Players10 Keeper Opponents10 RivalKeeper Ball" << 3u << 7u;
}

void TestBoardKinds::kinds()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QString, roster);
    QFETCH(unsigned, labels);
    QFETCH(unsigned, keys);
    const BoardKind* k = FindBoardKind(mode);
    QVERIFY(k);
    QCOMPARE(k->CaptionText(), caption);
    QCOMPARE(k->NameText(), name);
    QCOMPARE(said(k->Parts()), roster);
    QCOMPARE(k->Labels, labels);
    QCOMPARE(k->Keys, keys);
    BoardFixture f;
    const TFrm_Kelvaro& b = f.open(mode);
    QCOMPARE(b.Caption, caption);
    // Its name everywhere people read it.
    QCOMPARE(BoardName(mode), name);
    MainState state;
    RecordingReporter reporter;
    state.Report = &reporter;
    ui::Scheduler scheduler;
    ui::LiveDriver driver(scheduler);
    TFrm_Anim frames; // the menu fills it only when a board opens
    const TFrm_Main menu(state, scheduler, driver, frames);
    const auto* onMenu = menu.findChild<QPushButton*>(button);
    QVERIFY(onMenu);
    QCOMPARE(onMenu->text(), name);
}

void TestBoardKinds::everyKindIsHeldHere()
{
    // A new kind needs its row in kinds_data too.
    QSet<int> modes;
    for (const BoardKind& k : BoardKinds()) modes << k.Mode;
    QCOMPARE(modes, QSet<int>({0, 1, 2, 3, 5, 6}));
}

void TestBoardKinds::rosterIsWhatTheBoardBuilds()
{
    for (const BoardKind& k : BoardKinds()) {
        BoardFixture f;
        const TFrm_Kelvaro& b = f.open(k.Mode);
        const QByteArray where = k.Name;
        QVERIFY2(filled(b.Player) == k.Count(RosterPart::Players), where);
        QVERIFY2(filled(b.Enemy) == k.Count(RosterPart::Opponents), where);
        QVERIFY2(filled(b.Corn) == k.Count(RosterPart::Cones), where);
        QVERIFY2((b.Keeper != nullptr) == k.Has(RosterPart::Keeper), where);
        QVERIFY2((b.Keeper2 != nullptr) == k.Has(RosterPart::RivalKeeper), where);
        QVERIFY2((b.Ball != nullptr) == k.Has(RosterPart::Ball), where);
        QVERIFY2((b.BigMsg != nullptr) == k.Has(RosterPart::Banner), where);
        // The net is whole or absent.
        const bool nets = k.Has(RosterPart::Nets);
        QVERIFY2(filled(b.Net_P) == (nets ? 18 : 0), where);
        QVERIFY2(filled(b.Net_L) == (nets ? 6 : 0), where);
        QVERIFY2(filled(b.Net_Bar) == (nets ? 2 : 0), where);
        // The lists the actors walk hold the same counts.
        QVERIFY2(int(b.Players.size()) == k.Count(RosterPart::Players), where);
        QVERIFY2(int(b.Enemies.size()) == k.Count(RosterPart::Opponents), where);
    }
}

void TestBoardKinds::rosterOrderIsTheStackingOrder()
{
    for (const BoardKind& k : BoardKinds()) {
        BoardFixture f;
        const TFrm_Kelvaro& b = f.open(k.Mode);
        std::map<const ui::Control*, RosterPart> part;
        for (const TPlayer* p : b.Player) part[p] = RosterPart::Players;
        for (const TEnemy* e : b.Enemy) part[e] = RosterPart::Opponents;
        for (const TCorn* c : b.Corn) part[c] = RosterPart::Cones;
        for (const TNet_P* n : b.Net_P) part[n] = RosterPart::Nets;
        for (const TNet_L* n : b.Net_L) part[n] = RosterPart::Nets;
        for (const TNet_Bar* n : b.Net_Bar) part[n] = RosterPart::Nets;
        part[b.Keeper] = RosterPart::Keeper;
        part[b.Keeper2] = RosterPart::RivalKeeper;
        part[b.Ball] = RosterPart::Ball;
        part[b.BigMsg] = RosterPart::Banner;
        part.erase(nullptr);
        // The actors bottom to top, each part once: the order they were made in.
        QList<int> stacked;
        for (const ui::Control* c : b.Surface.Controls()) {
            const auto it = part.find(c);
            if (it == part.end()) continue;
            if (stacked.isEmpty() || stacked.back() != int(it->second)) stacked << int(it->second);
        }
        QList<int> rowOrder;
        for (const RosterEntry& e : k.Parts()) rowOrder << int(e.Part);
        QVERIFY2(stacked == rowOrder, k.Name);
    }
}

void TestBoardKinds::labelsAndKeysAreWhatTheBoardAnswers()
{
    for (const BoardKind& k : BoardKinds()) {
        const QByteArray where = k.Name;
        {
            BoardFixture f;
            const TFrm_Kelvaro& b = f.open(k.Mode);
            for (const TPlayer* p : TFrm_Kelvaro::Filled(b.Player))
                QVERIFY2((p->Label_Prayer != nullptr) == bool(k.Labels & nlOwn), where);
            for (const TEnemy* e : TFrm_Kelvaro::Filled(b.Enemy)) {
                const bool red = e->Label_Prayer && e->Label_Prayer->FontColor == QColor(Qt::red);
                QVERIFY2(red == bool(k.Labels & nlRival), where);
            }
        }
        // E moves your team, Q the opponents: exactly where the help lists them.
        const bool own = k.Keys & bkOwnTeam;
        const bool rival = k.Keys & bkRivalTeam;
        QVERIFY2(hasKeyRow(k.Mode, "E / R / D / X") == own, where);
        QVERIFY2(hasKeyRow(k.Mode, "V") == own, where);
        QVERIFY2(hasKeyRow(k.Mode, "Q / W / A / Z") == rival, where);
        QVERIFY2(hasKeyRow(k.Mode, "B") == rival, where);
        QVERIFY2(hasKeyRow(k.Mode, "F1") && hasKeyRow(k.Mode, "Enter"), where);
        {
            BoardFixture f;
            TFrm_Kelvaro& b = f.open(k.Mode);
            const int left = b.Player[1]->Left;
            b.FormKeyDown('E');
            QVERIFY2((b.Player[1]->Left != left) == own, where);
        }
        if (k.Has(RosterPart::Opponents)) {
            BoardFixture f;
            TFrm_Kelvaro& b = f.open(k.Mode);
            const int left = b.Enemy[1]->Left;
            b.FormKeyDown('Q');
            QVERIFY2((b.Enemy[1]->Left != left) == rival, where);
        }
    }
}

void TestBoardKinds::captionAndNames()
{
    QSet<QString> names, files;
    const QDateTime closed(QDate(2026, 5, 1), QTime(10, 0));
    for (const BoardKind& k : BoardKinds()) {
        BoardFixture f;
        const TFrm_Kelvaro& b = f.open(k.Mode);
        QCOMPARE(b.Caption, k.CaptionText());
        QCOMPARE(BoardName(k.Mode), k.NameText());
        QVERIFY(!k.NameText().isEmpty());
        names << k.NameText();
        // A recent board's file is named after its board, in letters a shell takes.
        const QString file = story::RecentBoards::FileName(closed, k.Mode);
        const QRegularExpression shape(QStringLiteral("^2026-05-01_10-00-00-000_([A-Za-z0-9-]+)\\.kelvaro$"));
        const QRegularExpressionMatch m = shape.match(file);
        QVERIFY2(m.hasMatch(), qPrintable(file));
        files << m.captured(1);
        // The story the board writes opens this kind again.
        story::Story read;
        QString why;
        QVERIFY2(story::Parse(b.StoryText(), read, &why), qPrintable(why));
        QCOMPARE(read.Open.Mode, k.Mode);
    }
    QCOMPARE(int(names.size()), int(BoardKinds().size()));
    QCOMPARE(int(files.size()), int(BoardKinds().size()));
    // Every board is on the F1 panel's "Boards" column by its name.
    QCOMPARE(BoardNames(kAllBoards), QStringLiteral("all"));
    QStringList listed;
    for (const BoardKind& k : BoardKinds()) listed << k.NameText();
    QCOMPARE(BoardNames(kAllBoards & ~1u), QStringList(listed.mid(1)).join(", "));
}

void TestBoardKinds::onlyTheTableModesAreBoards()
{
    // A mode builds a board exactly when the table has it; the story reader takes
    // exactly those.
    for (int mode = -1; mode <= 8; ++mode) {
        BoardFixture f;
        const TFrm_Kelvaro& b = f.open(mode);
        QCOMPARE(b.Ball != nullptr, IsBoardMode(mode));
        QCOMPARE(FindBoardKind(mode) != nullptr, IsBoardMode(mode));
    }
    BoardFixture f;
    const QString text = f.open(gmTactics2).StoryText();
    for (int mode = -1; mode <= 8; ++mode) {
        QString changed = text;
        changed.replace(QRegularExpression(QStringLiteral("(^|\\n)open \\d+\\n")), QStringLiteral("\\1open %1\n").arg(mode));
        story::Story read;
        QString why;
        QCOMPARE(story::Parse(changed, read, &why), IsBoardMode(mode));
        // The refusals, word for word: a number out of the range, a mode inside it that is no board.
        if (mode < 0 || mode > 6) QVERIFY2(why.contains("a board mode must be 0..6"), qPrintable(why));
        if (mode == 4) QVERIFY2(why.contains("open takes a board mode 0, 1, 2, 3, 5 or 6"), qPrintable(why));
        // The script driver takes the same modes and refuses the others with the same words.
        if (mode < 0 || !IsBoardMode(mode)) {
            ScriptRunner runner(QStringLiteral(KELVARO_SOURCE_ASSETS "/../data/Kelvaro.ini"));
            QString out, err;
            QTextStream o(&out), e(&err);
            QVERIFY(runner.Run(QStringLiteral("open %1\n").arg(mode), o, e) != 0);
            e.flush();
            QVERIFY2(err.contains("open takes a board mode 0, 1, 2, 3, 5 or 6"), qPrintable(err));
        }
    }
}

void TestBoardKinds::mainMenuPanelListsTheKinds()
{
    // The F1 panel of the menu opens with the boards, in the table's order.
    for (std::size_t i = 0; i < BoardKinds().size(); ++i) QCOMPARE(MainMenuRows().at(i).input, BoardKinds()[i].NameText());
}

QTEST_MAIN(TestBoardKinds)
#include "tst_boardkinds.moc"
