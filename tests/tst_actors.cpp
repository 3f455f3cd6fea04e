// The actors' rules: running and turning, animation, the ball's flight and lob,
// taking and losing the ball, keepers, defenders, the goal.
#include "BoardFixture.h"

#include <cmath>

using namespace kel;

class TestActors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pmoveSteps_data();
    void pmoveSteps();
    void animFrameCycles();
    void keeperFramesRepeat();
    void enemyFramesAreEnemyImages();
    void runToTargetAndStop();
    void ballAimAndMidpoint();
    void ballFrameOrder();
    void keeperWatchDistance_data();
    void keeperWatchDistance();
    void midPoint_data();
    void midPoint();
    void playFromEnemyCandidates();
    void randomGeneratorSequence();
    void kickWithoutPlayerDoesNotFly();
    void passToTeammate();
    void lobPassesOverUntilLow();
    void tackleKicksBallAway();
    void speedSlowsAfterMidpoint();
    void clickSelectsAndSlowsHolder();
    void dragOnTacticsOnly();
    void nameChooser();
};

void TestActors::pmoveSteps_data()
{
    QTest::addColumn<QPoint>("target"); // relative to the player
    QTest::addColumn<double>("stepX");
    QTest::addColumn<double>("stepY");
    QTest::addColumn<int>("direction");
    QTest::newRow("right") << QPoint(100, 0) << 4.0 << 0.0 << 0;
    QTest::newRow("slope 0.3 right-down") << QPoint(100, 30) << 4.0 << 1.2 << 0;
    QTest::newRow("slope 0.2") << QPoint(100, 20) << 4.0 << 0.8 << 0;
    QTest::newRow("up-right 45") << QPoint(100, -100) << 4.0 << -4.0 << 45;
    QTest::newRow("steep up") << QPoint(10, -100) << 0.4 << -4.0 << 90;
    QTest::newRow("left") << QPoint(-50, 5) << -4.0 << 0.4 << 180;
    QTest::newRow("down-left") << QPoint(-60, 60) << -4.0 << 4.0 << 225;
    QTest::newRow("down") << QPoint(-1, 200) << -0.02 << 4.0 << 270;
    QTest::newRow("down-right") << QPoint(80, 60) << 4.0 << 3.0 << 315;
    QTest::newRow("up-left") << QPoint(-80, -60) << -4.0 << -3.0 << 135;
    QTest::newRow("same column keeps facing") << QPoint(0, -100) << 0.0 << -4.0 << 999;
    QTest::newRow("same point") << QPoint(0, 0) << 4.0 << 0.0 << 999;
}

void TestActors::pmoveSteps()
{
    QFETCH(QPoint, target);
    QFETCH(double, stepX);
    QFETCH(double, stepY);
    QFETCH(int, direction);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    TPlayer* p = b.Player[1];
    p->Direction = 180;
    p->PMove(p->Top + target.y(), p->Left + target.x());
    QCOMPARE(p->StepX, stepX);
    QCOMPARE(p->StepY, stepY);
    QCOMPARE(p->Direction, direction == 999 ? 180 : direction);
}

void TestActors::animFrameCycles()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TPlayer* p = b.Player[2];
    p->Shape_Player->Left = 700; // far right: runs right the whole time
    p->Shape_Player->Top = p->Top;
    p->RunState = rsRunToTarget;
    QList<int> frames;
    QStringList pictures;
    for (int i = 0; i < 14; ++i) {
        frames << p->AnimFrame;
        f.advance(50);
        pictures << p->Picture->Name();
    }
    QCOMPARE(frames, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
    QCOMPARE(pictures.first(), QString("Img_Player_25"));
    QCOMPARE(pictures.at(5), QString("Img_Player_30"));
    QCOMPARE(pictures.at(12), QString("Img_Player_25"));
}

void TestActors::keeperFramesRepeat()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    const FrameSet& s = b.Keeper->Frames270;
    QStringList names;
    for (const ui::Picture* p : s) names << p->Name();
    QCOMPARE(names, (QStringList{"Img_Keeper_41", "Img_Keeper_41", "Img_Keeper_42", "Img_Keeper_43", "Img_Keeper_44",
                                 "Img_Keeper_45", "Img_Keeper_45", "Img_Keeper_46", "Img_Keeper_47", "Img_Keeper_48",
                                 "Img_Keeper_49", "Img_Keeper_50"}));
    QCOMPARE(b.Keeper->Frames90[0]->Name(), QString("Img_Keeper_1"));
    QCOMPARE(b.Keeper->Frames135[11]->Name(), QString("Img_Keeper_80"));
}

void TestActors::enemyFramesAreEnemyImages()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    for (TPlayer* e : {static_cast<TPlayer*>(b.Enemy[3]), static_cast<TPlayer*>(b.Keeper2)}) {
        for (FrameSet* s : {&e->Frames0, &e->Frames45, &e->Frames90, &e->Frames135, &e->Frames180, &e->Frames225,
                            &e->Frames270, &e->Frames315})
            for (const ui::Picture* p : *s) QVERIFY(p->Name().startsWith(e == b.Keeper2 ? "Img_EKeeper_" : "Img_Enemy_"));
    }
    QCOMPARE(b.Enemy[3]->Frames0[0]->Name(), QString("Img_Enemy_25"));
}

void TestActors::runToTargetAndStop()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    TPlayer* p = b.Player[2];
    // Select Player2 by clicking it, then right-click a point of the pitch.
    b.Surface.MouseDown(ui::MouseButton::Left, p->Left + 5, p->Top + 5);
    b.Surface.MouseUp(ui::MouseButton::Left, p->Left + 5, p->Top + 5);
    QCOMPARE(b.CurPlayer, p);
    b.Surface.MouseDown(ui::MouseButton::Right, 200, 580);
    b.Surface.MouseUp(ui::MouseButton::Right, 200, 580);
    QCOMPARE(p->RunState, int(rsRunToTarget));
    QCOMPARE(QPoint(p->Shape_Player->Left, p->Shape_Player->Top), QPoint(200, 580));
    int ticks = 0;
    while (p->RunState == rsRunToTarget && ticks < 200) {
        f.advance(50);
        ++ticks;
    }
    QCOMPARE(p->RunState, int(rsStand));
    QCOMPARE(p->Direction, 180);
    // 4 px per tick; the 36th tick finds the sprite (left 216) over the 17 x 17 zone
    // at (200, 580), stands, and still makes its step.
    QCOMPARE(ticks, 36);
    QCOMPARE(p->Left, 356 - 36 * 4);
}

void TestActors::ballAimAndMidpoint()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    TBall* ball = b.Ball;
    ball->Left = 100;
    ball->Top = 300;
    ball->OriginX = 100;
    ball->OriginY = 300;
    ball->Shape_Ball->Left = 300;
    ball->Shape_Ball->Top = 200;
    int d = 0;
    const long double theta = ball->BallMove(200, 300, d);
    QCOMPARE(d, 200);
    QCOMPARE(ball->Direction, 45);
    QCOMPARE(ball->StepX, 4.0);
    QCOMPARE(ball->StepY, -2.0);
    ball->LongPass(d, theta);
    QCOMPARE(QPoint(ball->MidX, ball->MidY), QPoint(199, 251));
}

void TestActors::ballFrameOrder()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    TBall* ball = b.Ball;
    ball->Direction = 0;
    ball->BallFrame = 0;
    QStringList fwd;
    for (int i = 0; i < 8; ++i) {
        ball->BAnim();
        fwd << ball->Picture->Name();
    }
    QCOMPARE(fwd, (QStringList{"Img_Ball_17", "Img_Ball_18", "Img_Ball_19", "Img_Ball_20", "Img_Ball_21",
                               "Img_Ball_22", "Img_Ball_23", "Img_Ball_17"}));
    ball->Direction = 180;
    ball->BallFrame = 0;
    QStringList back;
    for (int i = 0; i < 9; ++i) {
        ball->BAnim();
        back << ball->Picture->Name();
    }
    QCOMPARE(back, (QStringList{"Img_Ball_17", "Img_Ball_24", "Img_Ball_23", "Img_Ball_22", "Img_Ball_21",
                                "Img_Ball_20", "Img_Ball_19", "Img_Ball_18", "Img_Ball_17"}));
}

void TestActors::keeperWatchDistance_data()
{
    QTest::addColumn<QPoint>("ball");
    QTest::addColumn<int>("state");
    QTest::newRow("149 truncated: chase") << QPoint(440, 180) << int(rsChaseBall);
    QTest::newRow("156: watch") << QPoint(450, 180) << int(rsWatchBall);
    QTest::newRow("same column, close: watch") << QPoint(350, 100) << int(rsWatchBall);
    QTest::newRow("same row, close: watch") << QPoint(380, 60) << int(rsWatchBall);
}

void TestActors::keeperWatchDistance()
{
    QFETCH(QPoint, ball);
    QFETCH(int, state);
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.Keeper->Left = 350;
    b.Keeper->Top = 60;
    b.Ball->Left = ball.x();
    b.Ball->Top = ball.y();
    b.Keeper->PlayHitRadian();
    QCOMPARE(b.Keeper->RunState, state);
}

void TestActors::midPoint_data()
{
    QTest::addColumn<QRect>("points"); // x1, y1, x2, y2 as left, top, width, height
    QTest::addColumn<QPoint>("mid");
    QTest::newRow("vertical pair gives the second point") << QRect(100, 300, 100, 200) << QPoint(100, 200);
    QTest::newRow("horizontal") << QRect(100, 300, 200, 300) << QPoint(150, 300);
    QTest::newRow("horizontal reversed") << QRect(200, 300, 100, 300) << QPoint(150, 300);
    // len = Trunc(100 / cos 45°) = 141, half 70, offsets Trunc(70 cos 45°) = 49 each way.
    QTest::newRow("diagonal up-right") << QRect(100, 300, 200, 200) << QPoint(149, 251);
    QTest::newRow("diagonal down-left") << QRect(200, 200, 100, 300) << QPoint(149, 251);
    QTest::newRow("diagonal down-right") << QRect(100, 200, 200, 300) << QPoint(151, 251);
}

void TestActors::midPoint()
{
    QFETCH(QRect, points);
    QFETCH(QPoint, mid);
    int mx = 0, my = 0;
    MidPoint(points.left(), points.top(), points.width(), points.height(), mx, my);
    QCOMPARE(QPoint(mx, my), mid);
}

void TestActors::playFromEnemyCandidates()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    // Player2 straight above Player1: the midpoint of the pair is Player2's centre.
    b.Player[2]->Left = b.Player[1]->Left;
    b.Player[2]->Top = b.Player[1]->Top - 100;
    auto c = [](TPlayer* p) { return QPoint(p->Left + p->Width / 2, p->Top + p->Height / 2); };
    const QPoint A = c(b.Player[1]), B = c(b.Player[2]), C = c(b.Player[3]);
    QSet<QPoint> allowed{A, B, C, B};
    int mx, my;
    MidPoint(A.x(), A.y(), C.x(), C.y(), mx, my);
    allowed << QPoint(mx, my);
    MidPoint(B.x(), B.y(), C.x(), C.y(), mx, my);
    allowed << QPoint(mx, my);
    QSet<QPoint> seen;
    for (int i = 0; i < 200; ++i) {
        b.Enemy[1]->PlayFromEnemy();
        seen << QPoint(b.Enemy[1]->Shape_Player->Left, b.Enemy[1]->Shape_Player->Top);
    }
    QCOMPARE(seen, allowed);
}

void TestActors::randomGeneratorSequence()
{
    Random r;
    QCOMPARE(r.Below(6), 0); // seed 1: (1 * 6) >> 32
    QCOMPARE(r.Seed, 1u);
    QCOMPARE(r.Real(), 134775814.0 / 4294967296.0);
    Random s;
    s.Seed = 0xFFFFFFFFu;
    QCOMPARE(s.Below(6), int((std::uint64_t(0xFFFFFFFFu * 134775813u + 1u) * 6) >> 32));
}

void TestActors::kickWithoutPlayerDoesNotFly()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    b.Surface.MouseDown(ui::MouseButton::Left, 100, 100); // nobody within 5 px of the ball
    b.Surface.MouseUp(ui::MouseButton::Left, 100, 100);
    QCOMPARE(b.Ball->Moving, 0);
    const QPoint before(b.Ball->Left, b.Ball->Top);
    f.advance(500);
    QCOMPARE(QPoint(b.Ball->Left, b.Ball->Top), before);
}

void TestActors::passToTeammate()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    // Player3 stands on the ball at the start of "3 : 1"; after its tick it holds it.
    f.advance(50);
    QCOMPARE(b.Player[3]->HasBall, std::uint8_t(1));
    QCOMPARE(b.CurPlayer, b.Player[3]);
    // Facing left (as after a run to the left), the ball goes to its left foot at the kick.
    b.Player[3]->Direction = 180;
    // The defender stands aside, so only the teammate can take the pass.
    b.Enemy[1]->RunState = rsStand;
    b.Enemy[1]->Top = 100;
    // Left click on the pitch just beside Player2: the ball flies there and Player2 takes it.
    const QPoint at(b.Player[2]->Left - 4, b.Player[2]->Top + 10);
    b.Surface.MouseDown(ui::MouseButton::Left, at.x(), at.y());
    b.Surface.MouseUp(ui::MouseButton::Left, at.x(), at.y());
    QCOMPARE(b.Ball->Moving, 1);
    QCOMPARE(b.Ball->Timer_Ball->Interval(), 10);
    int t = 0;
    while (b.Player[2]->HasBall == 0 && t < 3000) {
        f.advance(10);
        t += 10;
    }
    QCOMPARE(b.Player[2]->HasBall, std::uint8_t(1));
    QCOMPARE(b.CurPlayer, b.Player[2]);
    QCOMPARE(b.Ball->Moving, 0);
    QCOMPARE(b.Player[3]->HasBall, std::uint8_t(0));
}

void TestActors::lobPassesOverUntilLow()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmDribbleShoot);
    f.advance(50);
    // Player1 holds the ball; lob it up the pitch over Player2 placed on the way.
    QCOMPARE(b.Player[1]->HasBall, std::uint8_t(0));
    b.Player[1]->Direction = 90; // the ball goes to the front of its head at the kick
    b.Ball->Left = b.Player[1]->Left + 8;
    b.Ball->Top = b.Player[1]->Top - 10;
    b.Player[2]->Left = 356;
    b.Player[2]->Top = 400;
    b.Ball->Shape_Ball->Left = 360;
    b.Ball->Shape_Ball->Top = 150;
    b.Keeper->RunState = rsStand;
    b.FormKeyDown(vk::Space);
    QCOMPARE(b.Ball->Moving, 1);
    QCOMPARE(b.Ball->LobState, 1);
    int widest = 0;
    bool passedOver = false;
    for (int t = 0; t < 4000 && b.Ball->Moving == 1; t += 10) {
        f.advance(10);
        widest = std::max(widest, b.Ball->Width);
        const QRect p2(b.Player[2]->Left, b.Player[2]->Top, b.Player[2]->Width, b.Player[2]->Height);
        if (QRect(b.Ball->Left, b.Ball->Top, b.Ball->Width, b.Ball->Height).intersects(p2) && b.Ball->Moving)
            passedOver = true;
    }
    QVERIFY(widest > 13);
    QVERIFY(widest <= 37);
    QVERIFY(passedOver);
    QCOMPARE(b.Player[2]->HasBall, std::uint8_t(0));
    QCOMPARE(b.Ball->LobState, 0);
}

void TestActors::tackleKicksBallAway()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    f.advance(50); // Player3 holds the ball at (500, 360)
    TPlayer* holder = b.Player[3];
    QCOMPARE(holder->HasBall, std::uint8_t(1));
    // The defender steps into the holder, off its row and column.
    TEnemy* e = b.Enemy[1];
    e->RunState = rsStand;
    e->Left = holder->Left - 10;
    e->Top = holder->Top - 8;
    e->Direction = 0;
    holder->Shape_Player->Left = holder->Left - 200;
    holder->Shape_Player->Top = holder->Top;
    holder->RunState = rsRunToTarget;
    const QPoint enemyAt(e->Left, e->Top);
    const QPoint holderAt(holder->Left, holder->Top);
    f.advance(50);
    QCOMPARE(holder->RunState, int(rsPushed));
    // Pushed 20 px beyond its right edge (the enemy faced right); the enemy steps back left,
    // and the ball is kicked toward 20 px beyond the enemy's new target.
    QCOMPARE(QPoint(holder->Shape_Player->Left, holder->Shape_Player->Top),
             QPoint(holderAt.x() + holder->Width + 20, holderAt.y()));
    QCOMPARE(QPoint(e->Shape_Player->Left, e->Shape_Player->Top), enemyAt - QPoint(20, 0));
    QCOMPARE(QPoint(b.Ball->Shape_Ball->Left, b.Ball->Shape_Ball->Top), enemyAt + QPoint(0, 20));
    // The holder still makes its step and its own pick-up test in the same tick: the ball
    // it kicked from its feet is stopped again and it carries it to the push target.
    QCOMPARE(holder->HasBall, std::uint8_t(1));
    QCOMPARE(b.Ball->Moving, 0);
    for (int i = 0; i < 30; ++i) f.advance(50);
    QVERIFY(holder->Left > holderAt.x());
}

void TestActors::speedSlowsAfterMidpoint()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmThreeOnOne);
    f.advance(50); // Player3, facing right, holds the ball: kick it far to the right
    b.Surface.MouseDown(ui::MouseButton::Left, 700, 300);
    b.Surface.MouseUp(ui::MouseButton::Left, 700, 300);
    QCOMPARE(b.Ball->Timer_Ball->Interval(), 10);
    int maxInterval = 10;
    for (int t = 0; t < 3000 && b.Ball->Moving; t += 5) {
        f.advance(5);
        maxInterval = std::max(maxInterval, b.Ball->Timer_Ball->Interval());
        QVERIFY(b.Ball->Timer_Ball->Interval() <= 60);
    }
    QVERIFY(maxInterval > 20);
    // The arrival resets the level's interval; a midpoint re-based in that same tick
    // may add its one millisecond again.
    QVERIFY(b.Ball->Timer_Ball->Interval() <= 11);
}

void TestActors::clickSelectsAndSlowsHolder()
{
    BoardFixture f;
    TFrm_Kelvaro& b = f.open(gmFiveOnTwo);
    f.advance(50); // Player3 stands on the ball
    QCOMPARE(b.Player[3]->HasBall, std::uint8_t(1));
    b.Surface.MouseDown(ui::MouseButton::Left, b.Player[1]->Left + 3, b.Player[1]->Top + 3);
    QCOMPARE(b.Player[3]->Timer_Player_Run->Interval(), 5000);
    QCOMPARE(b.CurPlayer, b.Player[1]);
    QCOMPARE(b.Player[3]->Selected, 0);
    QCOMPARE(b.Player[3]->HasBall, std::uint8_t(0));
    b.Surface.MouseUp(ui::MouseButton::Left, b.Player[1]->Left + 3, b.Player[1]->Top + 3);
    b.Surface.MouseDown(ui::MouseButton::Right, 300, 300); // the next press on the pitch restores 50 ms
    QCOMPARE(b.Player[3]->Timer_Player_Run->Interval(), 50);
}

void TestActors::dragOnTacticsOnly()
{
    BoardFixture f;
    f.main.MySystemFlg = 1;
    TFrm_Kelvaro& b = f.open(gmTactics1);
    f.advance(50);
    TPlayer* p = b.Player[6];
    const QPoint start(p->Left, p->Top);
    b.Surface.MouseDown(ui::MouseButton::Left, start.x() + 4, start.y() + 4);
    b.Surface.MouseMove(start.x() + 54, start.y() + 24);
    b.Surface.MouseUp(ui::MouseButton::Left, start.x() + 54, start.y() + 24);
    QCOMPARE(QPoint(p->Left, p->Top), start + QPoint(50, 20));

    TFrm_Kelvaro& d = f.open(gmThreeOnOne);
    TPlayer* q = d.Player[2];
    const QPoint s2(q->Left, q->Top);
    d.Surface.MouseDown(ui::MouseButton::Left, s2.x() + 4, s2.y() + 4);
    d.Surface.MouseMove(s2.x() + 54, s2.y() + 24);
    d.Surface.MouseUp(ui::MouseButton::Left, s2.x() + 54, s2.y() + 24);
    QCOMPARE(QPoint(q->Left, q->Top), s2);
    QCOMPARE(d.CurPlayer, q);
}

void TestActors::nameChooser()
{
    BoardFixture f(0);
    f.main.EnemyNames.Add("Keeper");
    f.main.EnemyNames.Add("");
    f.main.EnemyNames.Add("Rossi");
    f.main.EnemyNames.Add("");
    f.main.EnemyNames.Add("鈴木");
    f.main.EneSystemFlg = 7;
    TFrm_Kelvaro& b = f.open(gmTactics2);
    f.advance(50);
    TEnemy* e = b.Enemy[1];
    ui::Label& l = *e->Label_Prayer;
    e->Label_DblClick();
    QVERIFY(!l.Visible);
    ui::ListBox& list = *e->List_Player;
    QVERIFY(list.Visible);
    QCOMPARE(list.Items, (QStringList{"", "Keeper", "Rossi", "鈴木"}));
    QCOMPARE(QRect(list.Left, list.Top, list.Width, list.Height), QRect(l.Left, e->Top, 100, 100));
    // Below the last entry: nothing chosen, the chooser stays open.
    b.Surface.DblClick(list.Left + 10, list.Top + 95);
    QVERIFY(list.Visible);
    const int y = list.Top + 2 + 3 * list.ItemHeight() + 2;
    b.Surface.MouseDown(ui::MouseButton::Left, list.Left + 10, y);
    b.Surface.DblClick(list.Left + 10, y);
    b.Surface.MouseUp(ui::MouseButton::Left, list.Left + 10, y);
    QCOMPARE(l.Caption(), QString("鈴木"));
    QVERIFY(l.Visible);
    QVERIFY(!list.Visible);
    QCOMPARE(QRect(list.Left, list.Top, list.Width, list.Height), QRect(0, 0, 0, 0));
    QCOMPARE(l.Width, std::max(30, l.TextWidth("鈴木")));
    // Choosing the empty first entry clears the name; the label stays clickable.
    e->Label_DblClick();
    b.Surface.MouseDown(ui::MouseButton::Left, list.Left + 10, list.Top + 4);
    b.Surface.DblClick(list.Left + 10, list.Top + 4);
    QCOMPARE(l.Caption(), QString());
    QCOMPARE(l.Width, 30);
    QCOMPARE(b.Surface.ControlAt(l.Left + 15, l.Top + 2), &l);
}

QTEST_MAIN(TestActors)
#include "tst_actors.moc"
