// Opening each board: roster, caption, start bounds and places, sizes, formations,
// the zoom and the pan, and closing.
#include "BoardFixture.h"

using namespace kel;

// Qt Test runs the private slots one by one. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once per row. Each test builds its own BoardFixture, sets
// flags on f.main where it needs them, opens a board by mode number and then drives it through
// handlers such as FormKeyDown and FormMouseWheelUp. Time moves on through f.advance, so a test
// that depends on ticks has to call it.
class TestBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rosterAndCaption_data();
    void rosterAndCaption();
    void goalRatiosTakenBeforePlacement();
    void drillStartPlaces();
    void sizesAtStartZoom_data();
    void sizesAtStartZoom();
    void formations_data();
    void formations();
    void formationZeroLeavesPlayersWhereTheyStand();
    void namesOnLabels();
    void shortNameListLeavesLabelsEmpty();
    void closeLeavesNothingTicking();
    void secondBoardRestartsCreationCursors();
    void netAndConesGeometry();
    void whitePitch();

    void firstWheelStepOnFreshBoard();
    void zoomOutLimits_data();
    void zoomOutLimits();
    void zoomKeepsPressedPointInPlace();
    void panRoundTripAndAnchor_data();
    void panRoundTripAndAnchor();
    void panAbsoluteRatio();
    void panPlacesActorsByRatio();
    void enterRestoresStartZoomAndPlaces();
    void sizeKeysLimits();
};

// Column names and types must match the QFETCH calls in rosterAndCaption, since Qt looks them up
// by name at run time and aborts on a mismatch.
void TestBoard::rosterAndCaption_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("enemies");
    QTest::addColumn<bool>("keeper");
    QTest::addColumn<bool>("keeper2");
    QTest::addColumn<bool>("nets");
    QTest::addColumn<int>("cones");
    QTest::newRow("DribbleShoot") << 0 << "Training  DribbleShoot" << 2 << 0 << true << false << true << 5;
    QTest::newRow("3:1") << 1 << "Training  3 : 1" << 3 << 1 << false << false << false << 0;
    QTest::newRow("5:2") << 2 << "Training  5 : 2" << 5 << 2 << false << false << false << 0;
    // Captions are compared character by character, and this one has three spaces after "Training"
    // where the rows above have two.
    QTest::newRow("3:3") << 3 << "Training   3 : 3" << 3 << 3 << true << false << true << 0;
    QTest::newRow("Kelvaro1") << 5 << "Kelvaro" << 10 << 0 << true << false << false << 0;
    QTest::newRow("Kelvaro2") << 6 << "Kelvaro" << 10 << 10 << true << true << false << 0;
}

void TestBoard::rosterAndCaption()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(int, players);
    QFETCH(int, enemies);
    QFETCH(bool, keeper);
    QFETCH(bool, keeper2);
    QFETCH(bool, nets);
    QFETCH(int, cones);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    QCOMPARE(b.Caption, caption);
    // Slot n must be filled exactly when n is at most the expected count. For 3:1 that means slots
    // 1 to 3 are set and 4 to 10 are null, so both a missing and a surplus player fail.
    for (int i = 1; i <= 10; ++i) QCOMPARE(b.Player[size_t(i)] != nullptr, i <= players);
    for (int i = 1; i <= 10; ++i) QCOMPARE(b.Enemy[size_t(i)] != nullptr, i <= enemies);
    QCOMPARE(int(b.Players.size()), players);
    QCOMPARE(int(b.Enemies.size()), enemies);
    QCOMPARE(b.Keeper != nullptr, keeper);
    QCOMPARE(b.Keeper2 != nullptr, keeper2);
    // The last net slot stands for the nets as a whole, and the banner is expected only on boards
    // that have nets.
    QCOMPARE(b.Net_P[18] != nullptr, nets);
    QCOMPARE(b.BigMsg != nullptr, nets);
    for (int i = 1; i <= 5; ++i) QCOMPARE(b.Corn[size_t(i)] != nullptr, i <= cones);
    QVERIFY(b.Ball);
    QCOMPARE(b.CurPlayer, b.Player[1]);
    QCOMPARE(b.CurKeeper, b.Keeper);
    // Only mode 6 starts with a current enemy. Modes 1 to 3 have enemies too, yet CurEnemy must be
    // null there.
    QCOMPARE(b.CurEnemy, mode == 6 ? b.Enemy[1] : nullptr);
    QCOMPARE(b.Tag, 0);
    // Stacking: the ball is above the players, the banner above everything.
    const auto& cs = b.Surface.Controls();
    // Gives a control's index in the surface's list, where a later index means higher in the
    // stacking. A control that is not in the list gets the index one past the end.
    auto at = [&cs](const ui::Control* c) { return std::find(cs.begin(), cs.end(), c) - cs.begin(); };
    QVERIFY(at(b.Img_Brd.get()) < at(b.Player[1]));
    QVERIFY(at(b.Player[1]) < at(b.Ball));
    if (b.BigMsg) {
        // Windowed controls are left out of the comparison. The test is "at most" rather than
        // "less than" because the loop also meets the banner itself.
        for (const ui::Control* c : cs)
            if (!c->Windowed()) QVERIFY(at(c) <= at(b.BigMsg));
    }
}

void TestBoard::goalRatiosTakenBeforePlacement()
{
    // The start zooms differ between modes, for instance 1359 pixels wide in one and 810 in
    // another, yet the same two ratios are expected throughout. They therefore cannot depend on
    // the bounds the board gets when it is placed.
    for (int mode : {0, 1, 2, 3, 5, 6}) {
        BoardFixture f;
        TFrm_Kelvaro& b = f.open(mode);
        QCOMPARE(b.GoalRatioX, 0.4549);
        QCOMPARE(b.GoalRatioY, 0.1014);
    }
}

void TestBoard::drillStartPlaces()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    const PitchImage& brd = *b.Img_Brd;
    QCOMPARE(QRect(brd.Left, brd.Top, brd.Width, brd.Height), QRect(-317, -80, 1359, 1221));
    QCOMPARE(QPoint(b.Ball->Left, b.Ball->Top), QPoint(356, 530));
    QCOMPARE(QPoint(b.Player[1]->Left, b.Player[1]->Top), QPoint(356, 550));
    QCOMPARE(QPoint(b.Player[2]->Left, b.Player[2]->Top), QPoint(356, 580));
    QCOMPARE(b.Player[1]->Picture->Name(), QString("Img_Player_1")); // facing up
    QCOMPARE(QPoint(b.Keeper->Left, b.Keeper->Top), QPoint(350, 60));
    QCOMPARE(b.Keeper->Picture->Name(), QString("Img_Keeper_41")); // facing down
    QCOMPARE(b.Keeper->RunState, int(rsWatchBall));
    QCOMPARE(b.Keeper->Direction, 270);

    TFrm_Kelvaro& b2 = f.open(gmFiveOnTwo);
    QCOMPARE(QPoint(b2.Enemy[2]->Left, b2.Enemy[2]->Top), QPoint(350, 350));
    // The target shape does not start on its player here: it lies 100 pixels to the right of
    // Enemy[2], at the same height.
    QCOMPARE(QPoint(b2.Enemy[2]->Shape_Player->Left, b2.Enemy[2]->Shape_Player->Top), QPoint(450, 350));
    QCOMPARE(b2.Enemy[1]->TeamKind, int(tkEnemyA));
    QCOMPARE(b2.Enemy[2]->TeamKind, int(tkEnemyB));
    QCOMPARE(b2.Enemy[2]->RunState, int(rsRandomBall));
    QCOMPARE(b2.Player[5]->Picture->Name(), QString("Img_Player_73")); // facing left
    QCOMPARE(b2.Ball->Timer_Ball->Enabled(), false);
}

void TestBoard::sizesAtStartZoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("player");
    QTest::addColumn<QSize>("keeper");
    QTest::addColumn<QSize>("ball");
    QTest::newRow("drill") << 0 << QSize(31, 30) << QSize(31, 30) << QSize(12, 12);
    QTest::newRow("Kelvaro1") << 5 << QSize(27, 27) << QSize(43, 43) << QSize(18, 18);
    QTest::newRow("Kelvaro2") << 6 << QSize(16, 16) << QSize(26, 26) << QSize(10, 11);
}

void TestBoard::sizesAtStartZoom()
{
    QFETCH(int, mode);
    QFETCH(QSize, player);
    QFETCH(QSize, keeper);
    QFETCH(QSize, ball);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    // Sprite sizes follow the board's width and are cut to whole pixels. In the drill a base width
    // of 17 on a 1359 wide board gives 17 * 1359 / 742 = 31.1, so 31.
    QCOMPARE(QSize(b.Player[1]->Width, b.Player[1]->Height), player);
    QCOMPARE(QSize(b.Keeper->Width, b.Keeper->Height), keeper);
    QCOMPARE(QSize(b.Ball->Width, b.Ball->Height), ball);
    if (mode == 6) {
        QCOMPARE(QSize(b.Enemy[1]->Width, b.Enemy[1]->Height), QSize(16, 16));
        // The two keepers have different base widths on this board. On 810 pixels, 24 * 810 / 742
        // = 26.2 matches the 26 expected for Keeper, while 15 would give 16.
        QCOMPARE(b.Keeper2->BaseWidth, 15);
        QCOMPARE(b.Keeper->BaseWidth, 24);
    }
    if (mode == 0) {
        QCOMPARE(QSize(b.Corn[1]->Width, b.Corn[1]->Height), QSize(12, 12));
        QCOMPARE(QSize(b.Net_P[1]->Width, b.Net_P[1]->Height), QSize(1, 30));
        QCOMPARE(QSize(b.Net_L[1]->Width, b.Net_L[1]->Height), QSize(139, 1));
        QCOMPARE(QSize(b.Net_Bar[1]->Width, b.Net_Bar[1]->Height), QSize(3, 30));
        QCOMPARE(QSize(b.Sh_Goal->Width, b.Sh_Goal->Height), QSize(122, 5));
    }
}

void TestBoard::formations_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("my");
    QTest::addColumn<int>("ene");
    QTest::addColumn<QString>("actor");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("T1 3 Player5") << 5 << 3 << 0 << "Player5" << QPoint(215, 168);
    QTest::newRow("T1 3 Player8") << 5 << 3 << 0 << "Player8" << QPoint(483, 168);
    QTest::newRow("T1 3 Player6") << 5 << 3 << 0 << "Player6" << QPoint(273, 252);
    QTest::newRow("T1 7 Player4 at 352") << 5 << 7 << 0 << "Player4" << QPoint(605, 352);
    QTest::newRow("T1 1 Player8 at 606") << 5 << 1 << 0 << "Player8" << QPoint(606, 205);
    QTest::newRow("T1 10 Player10") << 5 << 10 << 0 << "Player10" << QPoint(432, 80);
    QTest::newRow("T2 2 Player2 at 511") << 6 << 2 << 7 << "Player2" << QPoint(293, 511);
    QTest::newRow("T2 8 Player9") << 6 << 8 << 7 << "Player9" << QPoint(348, 315);
    // The own flag is 0 in this row, so it also shows that the enemy formation is applied without
    // an own one.
    QTest::newRow("T2 ene 7 Enemy5") << 6 << 0 << 7 << "Enemy5" << QPoint(184, 174);
    QTest::newRow("T2 ene 5 Enemy1") << 6 << 1 << 5 << "Enemy1" << QPoint(230, 94);
    QTest::newRow("T2 ene 10 Enemy10") << 6 << 1 << 10 << "Enemy10" << QPoint(404, 262);
}

void TestBoard::formations()
{
    QFETCH(int, mode);
    QFETCH(int, my);
    QFETCH(int, ene);
    QFETCH(QString, actor);
    QFETCH(QPoint, place);
    BoardFixture f;
    // Both flags must be set before open, because the formation is applied while the board opens.
    f.main.MySystemFlg = my;
    f.main.EneSystemFlg = ene;
    TFrm_Kelvaro& b = f.open(mode);
    // Cuts the team word off the actor's name to get the slot: "Player10" loses 6 characters and
    // "Enemy10" loses 5, and both give 10.
    const int n = actor.mid(actor.startsWith("Player") ? 6 : 5).toInt();
    TPlayer* p = actor.startsWith("Player") ? b.Player[size_t(n)] : b.Enemy[size_t(n)];
    QCOMPARE(QPoint(p->Left, p->Top), place);
}

void TestBoard::formationZeroLeavesPlayersWhereTheyStand()
{
    // 11 and -1 lie outside the formation numbers and must act like 0. The enemy flag stays at 7,
    // so a flag without an own formation must not stop the enemies from being placed.
    for (int flag : {0, 11, -1}) {
        BoardFixture f;
        f.main.MySystemFlg = flag;
        f.main.EneSystemFlg = 7;
        TFrm_Kelvaro& b = f.open(gmTactics2);
        // Created at the pitch's corner, ratio 0: they follow the start zoom there.
        QCOMPARE(QPoint(b.Player[3]->Left, b.Player[3]->Top), QPoint(-50, -55));
        QCOMPARE(QPoint(b.Enemy[5]->Left, b.Enemy[5]->Top), QPoint(184, 174));
    }
    // Dragged players stay where the user left them when Enter is pressed.
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    f.advance(50);
    b.Player[4]->Left = 200;
    b.Player[4]->Top = 300;
    // The ratio is taken from the position on a tick, so time has to pass between the move and
    // Enter. Otherwise Enter would work from the ratio of the earlier place.
    f.advance(50);
    // Left 200 on a board at -317 and 1359 wide is 517 / 1359, kept as 0.38042678. Multiplied back
    // this is 516.99999, which is cut to 516 and gives 199, hence the one pixel allowed below.
    b.FormKeyDown(vk::Return);
    // Back from its 8-decimal ratio, truncated: within a pixel of where it was left.
    QVERIFY(std::abs(b.Player[4]->Left - 200) <= 1 && std::abs(b.Player[4]->Top - 300) <= 1);
    // Unlike the dragged player, the keeper does go to a fixed start place on Enter.
    QCOMPARE(QPoint(b.Keeper->Left, b.Keeper->Top), QPoint(350, 520));
}

void TestBoard::namesOnLabels()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    QCOMPARE(b.Keeper->Label_Prayer->Caption(), QString("Own0"));
    QCOMPARE(b.Player[10]->Label_Prayer->Caption(), QString("Own10"));
    QCOMPARE(b.Keeper2->Label_Prayer->Caption(), QString("Ene0"));
    QCOMPARE(b.Enemy[1]->Label_Prayer->Caption(), QString("Ene1"));
    QCOMPARE(b.Enemy[1]->Label_Prayer->FontColor, QColor(Qt::red));
    QCOMPARE(b.Player[1]->Label_Prayer->FontColor, QColor(Qt::blue));
    QCOMPARE(b.Player[1]->Label_Prayer->FontSize(), 8);
    f.advance(50);
    // Own labels below the sprite, enemy labels above.
    QCOMPARE(b.Player[1]->Label_Prayer->Top, b.Player[1]->Top + b.Player[1]->Height);
    QCOMPARE(b.Enemy[1]->Label_Prayer->Top, b.Enemy[1]->Top - b.Enemy[1]->Label_Prayer->Height);
    // An enemy has one label only: the player-made one is gone.
    int labels = 0;
    // 22 labels are one for each of the 2 keepers, 10 players and 10 enemies. A leftover second
    // label on the enemies would push the count above that.
    for (const ui::Control* c : b.Surface.Controls())
        if (dynamic_cast<const ui::Label*>(c)) ++labels;
    QCOMPARE(labels, 22);
}

void TestBoard::shortNameListLeavesLabelsEmpty()
{
    // With 5 names the own list ends at Own4. Index 0 belongs to the keeper, so Player[4] gets the
    // last name and Player[5] is the first without one. Running out of names must neither report
    // an error nor stop the board from opening.
    BoardFixture f(5);
    TFrm_Kelvaro& b = f.open(gmTactics2);
    QVERIFY(f.reporter.messages.isEmpty());
    QVERIFY(b.IsOpen());
    QCOMPARE(b.Player[4]->Label_Prayer->Caption(), QString("Own4"));
    QCOMPARE(b.Player[5]->Label_Prayer->Caption(), QString());
    QCOMPARE(b.Enemy[10]->Label_Prayer->Caption(), QString());
}

void TestBoard::closeLeavesNothingTicking()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    // A due time of 0 or more means something is scheduled. Checking this first gives the -1 after
    // closing its meaning, as it proves there were timers to stop.
    QVERIFY(f.scheduler.NextDue() >= 0);
    b.FormClose();
    QCOMPARE(f.scheduler.NextDue(), std::int64_t(-1));
    // FormClose resets these pointers to null, while the board object itself can still be queried.
    QVERIFY(!b.Player[1] && !b.Ball && !b.Keeper2 && !b.Enemy[10]);
    QCOMPARE(int(b.Surface.Controls().size()), 2); // Img_Brd and Sh_Goal only
}

void TestBoard::secondBoardRestartsCreationCursors()
{
    BoardFixture f;
    TFrm_Kelvaro& b1 = f.open(gmDribbleShoot);
    // The positions are copied out before the second open, so the comparison does not need the
    // first board any more. Cursors that ran on from the first board would shift the second
    // board's bars and cones.
    const QPoint first(b1.Net_Bar[2]->Left, b1.Net_Bar[2]->Top);
    const QPoint cone(b1.Corn[5]->Left, b1.Corn[5]->Top);
    TFrm_Kelvaro& b2 = f.open(gmDribbleShoot);
    QCOMPARE(QPoint(b2.Net_Bar[2]->Left, b2.Net_Bar[2]->Top), first);
    QCOMPARE(QPoint(b2.Corn[5]->Left, b2.Corn[5]->Top), cone);
}

void TestBoard::netAndConesGeometry()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    // Ratios fixed on the unzoomed 721 x 641 image.
    QCOMPARE(b.Net_P[1]->NetRatioX, 0.4563); // 329 / 721
    QCOMPARE(b.Net_P[18]->NetRatioX, 0.5506); // 397 / 721
    QCOMPARE(b.Net_L[6]->SegRatioY, 0.103); // 66 / 641
    // The ratios are rounded to four decimals, not cut: 400 / 721 = 0.55478 becomes 0.5548, and 66
    // / 641 = 0.10296 becomes 0.103.
    QCOMPARE(b.Net_Bar[2]->SegRatioX, 0.5548); // 400 / 721
    QCOMPARE(b.Corn[1]->CornRatioY, 0.312); // 200 / 641
    QCOMPARE(b.Corn[5]->CornRatioY, 0.468); // 300 / 641
    QCOMPARE(b.Corn[3]->IsCorn, 1);
    QCOMPARE(b.Corn[3]->Picture->Name(), QString("Img_Corn"));
}

void TestBoard::whitePitch()
{
    BoardFixture f;
    f.main.CoatGreen = false;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    // The two pitch pictures differ slightly in size, so the size tells which one was loaded. The
    // flag takes effect at the next open.
    QCOMPARE(b.Img_Brd->Bitmap.size(), QSize(1505, 1376));
    f.main.CoatGreen = true;
    TFrm_Kelvaro& b2 = f.open(gmThreeOnOne);
    QCOMPARE(b2.Img_Brd->Bitmap.size(), QSize(1509, 1381));
}

void TestBoard::firstWheelStepOnFreshBoard()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    // Nothing has been pressed yet, so the zoom anchor and its ratio are both 0. The left edge is
    // placed at anchor minus width times ratio, which makes the board jump from its negative start
    // offset to 0, 0 on the first step.
    b.FormMouseWheelUp();
    const PitchImage& brd = *b.Img_Brd;
    QCOMPARE(QRect(brd.Left, brd.Top, brd.Width, brd.Height), QRect(0, 0, 1370, 1231));
}

void TestBoard::zoomOutLimits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QSize>("smallest");
    // The drill starts at 1359 x 1221 and ends 605 x 550 smaller, which over 55 steps is 11 x 10 a
    // step.
    QTest::newRow("drill") << 0 << 55 << QSize(754, 671);
    QTest::newRow("3:1") << 1 << 64 << QSize(754, 671);
    // This board starts 810 wide and loses 80 pixels in 8 steps, so 10 a step.
    QTest::newRow("Kelvaro2") << 6 << 8 << QSize(730, 670);
}

void TestBoard::zoomOutLimits()
{
    QFETCH(int, mode);
    QFETCH(int, steps);
    QFETCH(QSize, smallest);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    int taken = 0;
    // A step that leaves the height unchanged marks the limit and is not counted. The bound of 200
    // keeps the test from hanging if the zoom never stops, and the count then fails.
    for (int i = 0; i < 200; ++i) {
        const int h = b.Img_Brd->Height;
        b.FormMouseWheelDown();
        if (b.Img_Brd->Height == h) break;
        ++taken;
    }
    QCOMPARE(taken, steps);
    QCOMPARE(QSize(b.Img_Brd->Width, b.Img_Brd->Height), smallest);
    // The wheel may shrink a sprite below its base width, whereas the minus key stops there.
    if (mode == 6) {
        QCOMPARE(QSize(b.Player[1]->Width, b.Player[1]->Height), QSize(14, 14));
        b.FormKeyDown(vk::Minus); // below the base width already: nothing
        QCOMPARE(b.Player[1]->Width, 14);
    }
}

void TestBoard::zoomKeepsPressedPointInPlace()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    b.Surface.MouseDown(ui::MouseButton::Left, 400, 300);
    b.Surface.MouseUp(ui::MouseButton::Left, 400, 300);
    // The ratio is read once, after the click, and reused for all 120 steps, so errors that build
    // up from step to step would show as drift.
    const double rx = b.ClickRatioX, ry = b.ClickRatioY;
    for (int step = 0; step < 120; ++step) {
        if (step < 70) b.FormMouseWheelUp();
        else b.FormMouseWheelDown();
        const PitchImage& brd = *b.Img_Brd;
        // The point under the click is the left edge plus width times ratio, and it must stay at
        // 400 while the board goes 70 steps in and 50 out. The tolerance covers bounds held in
        // whole pixels.
        QVERIFY2(std::abs(brd.Left + brd.Width * rx - 400) <= 1.0, qPrintable(QString::number(step)));
        QVERIFY(std::abs(brd.Top + brd.Height * ry - 300) <= 1.0);
    }
}

void TestBoard::panRoundTripAndAnchor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("anchorStep");
    // The anchor step depends on the board's width: 9 pixels on the 810 wide board, but 5 on the
    // two wider ones.
    QTest::newRow("1359 wide") << 5 << 5;
    QTest::newRow("1458 wide") << 2 << 5;
    QTest::newRow("810 wide") << 6 << 9;
}

void TestBoard::panRoundTripAndAnchor()
{
    QFETCH(int, mode);
    QFETCH(int, anchorStep);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(mode);
    b.Surface.MouseDown(ui::MouseButton::Right, 300, 300);
    b.Surface.MouseUp(ui::MouseButton::Right, 300, 300);
    // These values are read after the click has set the anchor. The opposite key must bring back
    // all three, so no rounding may be left over from the round trip.
    const int left = b.Img_Brd->Left, clickX = b.ClickX;
    const double ratio = b.ClickRatioX;
    b.FormKeyDown(vk::Left);
    // The left key moves the board to the right, so its left edge grows by 10. The anchor moves by
    // its own, smaller step.
    QCOMPARE(b.Img_Brd->Left, left + 10);
    QCOMPARE(b.ClickX, clickX + anchorStep);
    b.FormKeyDown(vk::Right);
    QCOMPARE(b.Img_Brd->Left, left);
    QCOMPARE(b.ClickX, clickX);
    QCOMPARE(b.ClickRatioX, ratio);
}

void TestBoard::panAbsoluteRatio()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    // Anchor still 0 while the board's left edge is at -317: the anchor lies right of it.
    for (int i = 0; i < 40; ++i) b.FormKeyDown(vk::Left); // edge now at +83, anchor at 200
    // 40 presses move the edge from -317 by 400 to 83, and the anchor from 0 by 40 * 5 to 200.
    QCOMPARE(b.Img_Brd->Left, 83);
    QCOMPARE(b.ClickX, 200);
    QCOMPARE(b.ClickRatioX, 0.0861); // |83 - 200| / 1359
    b.ClickX = 10; // anchor left of the edge
    // The press moves the edge from 83 to 93 and the anchor from 10 to 15 before the ratio is
    // taken, so the distance is 78.
    b.FormKeyDown(vk::Left);
    QCOMPARE(b.ClickRatioX, 0.0574); // |93 - 15| / 1359, positive
}

void TestBoard::panPlacesActorsByRatio()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    f.advance(50); // ratios from the placed positions
    // Three presses right against one left leave the board 20 pixels away from its start, and the
    // two downs are not undone. Actors that failed to follow the board would therefore be noticed.
    for (int k : {vk::Left, vk::Down, vk::Down, vk::Right, vk::Right, vk::Right}) b.FormKeyDown(k);
    const PitchImage& brd = *b.Img_Brd;
    for (TPlayer* p : b.AllPlayerLike()) {
        // The product is cut before the edge is added. With a negative edge the order matters:
        // 100.5 cut to 100, minus 317, is -217, but cutting -216.5 gives -216. The long double
        // keeps a product just under a whole number from being rounded up to it.
        QCOMPARE(p->Left, Trunc(brd.Width * (long double)p->RatioX) + brd.Left);
        QCOMPARE(p->Top, Trunc(brd.Height * (long double)p->RatioY) + brd.Top);
    }
    QCOMPARE(b.Ball->Left, Trunc(brd.Width * (long double)b.Ball->RatioX) + brd.Left);
}

void TestBoard::enterRestoresStartZoomAndPlaces()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    f.advance(50);
    for (int i = 0; i < 7; ++i) b.FormMouseWheelUp();
    b.FormKeyDown(vk::Up);
    // Sends the player off towards a moved target, so that Enter has a running player to stop as
    // well as a changed zoom and pan to undo.
    b.Player[2]->RunState = rsRunToTarget;
    b.Player[2]->Shape_Player->Left = 100;
    f.advance(500);
    b.FormKeyDown(vk::Return);
    const PitchImage& brd = *b.Img_Brd;
    QCOMPARE(QRect(brd.Left, brd.Top, brd.Width, brd.Height), QRect(-317, -80, 1359, 1221));
    // In the drill a player returns to its fixed start place, the one drillStartPlaces expects,
    // and not to where it had run.
    QCOMPARE(QPoint(b.Player[2]->Left, b.Player[2]->Top), QPoint(356, 580));
    QCOMPARE(b.Player[2]->RunState, int(rsStand));
    QCOMPARE(QPoint(b.Keeper->Left, b.Keeper->Top), QPoint(350, 60));
    // The cones only follow the zoom reset: back at their ratio places.
    QCOMPARE(b.Corn[1]->Left, Trunc(1359 * 0.4938L) - 317);
}

void TestBoard::sizeKeysLimits()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    for (int i = 0; i < 5; ++i) b.FormKeyDown(vk::Plus);
    // Each press adds one pixel to both sides: 31 x 30 becomes 36 x 35.
    QCOMPARE(QSize(b.Player[1]->Width, b.Player[1]->Height), QSize(36, 35));
    b.FormMouseWheelUp();
    // A wheel step works out the size afresh from the base width of 17, so the five pixels added
    // by the keys are lost.
    QCOMPARE(b.Player[1]->Width, Trunc(17 * (long double)b.Img_Brd->Width / 742));
    for (int i = 0; i < 100; ++i) b.FormKeyDown(vk::Minus);
    // The minus key stops at the base size of 17 x 16, and the presses beyond that do nothing.
    QCOMPARE(QSize(b.Player[1]->Width, b.Player[1]->Height), QSize(17, 16));
    for (int i = 0; i < 100; ++i) b.FormKeyDown(vk::Plus);
    // Growth stops at three times the base width, 3 * 17 = 51. The ball is resized by the same
    // presses but has its own limit.
    QCOMPARE(b.Player[1]->Width, 51);
    QCOMPARE(b.Ball->Width, 21);
}

// QTEST_MAIN supplies main and runs the slots. The moc file is included below because a Q_OBJECT
// class defined in a .cpp needs its generated code in the same unit, after the class.
QTEST_MAIN(TestBoard)
#include "tst_board.moc"
