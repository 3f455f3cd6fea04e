// The drill designer: every edit undoes and redoes to the very layout, the layout's
// limits hold whatever the coach does, and the mouse selects, bands and moves what
// lies under it, on the grid when snapping is on.
#include "WindowFixture.h"
#include "designer/DesignerPanel.h"
#include "designer/DesignerTool.h"
#include "designer/DrillEditor.h"
#include "designer/ItemDialog.h"
#include "designer/PaletteWidget.h"
#include "window/BoardToolbar.h"
#include "story/RecentBoards.h"
#include "story/StoryFile.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <functional>
#include <time.h>
#include <sys/resource.h>
#include <map>

using namespace kel::designer;
using namespace kel::story;

Q_DECLARE_METATYPE(std::function<void(DrillEditor&)>)

namespace {

using Edit = std::function<void(DrillEditor&)>;

// A drill with something of every kind, positions that are no round shares.
DrillLayout Fixture()
{
    DrillLayout d;
    d.Title = QStringLiteral("Rondo");
    d.Pitch = DrillPitch::HalfGoal;
    d.People = {{DrillRole::Own, 0.31, 0.42, 7, QStringLiteral("Own0")},
                {DrillRole::Own, 0.62, 0.41, 9, {}},
                {DrillRole::Opponent, 0.47, 0.55, 4, {}},
                {DrillRole::DefenderWin, 0.5, 0.3, 0, {}},
                {DrillRole::Keeper, 0.48, 0.9, 0, {}}};
    d.BallX = 0.333, d.BallY = 0.444;
    d.Equipment = {{DrillEquipment::Cone, 0.2, 0.2}, {DrillEquipment::Cone, 0.8, 0.2}, {DrillEquipment::Ladder, 0.1, 0.7}};
    d.Zones = {{ZoneShape::Rect, 0.15, 0.15, 0.85, 0.65, 2}};
    d.Lines = {{true, 0.1, 0.95, 0.9, 0.95, 4}};
    d.Texts = {{0.7, 0.8, 14, 5, QStringLiteral("Zone A")}};
    return d;
}

const ItemRef kOwn0{ItemKind::Person, 0}, kOwn1{ItemKind::Person, 1}, kCone0{ItemKind::Piece, 0},
    kZone{ItemKind::Zone, 0}, kLine{ItemKind::Line, 0}, kText{ItemKind::Text, 0}, kBall{ItemKind::Ball, 0},
    kKeeper{ItemKind::Person, 4};

// The 719 x 640 board with the pitch drawn from (20, 10) at 700 x 600 units.
const QRectF kPitch(20, 10, 700, 600);
QPointF OnBoard(double rx, double ry) { return QPointF(20 + rx * 700, 10 + ry * 600); }

} // namespace

class TestDesigner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paletteOffersEveryItem();
    void everyEditUndoesAndRedoesExactly_data();
    void everyEditUndoesAndRedoesExactly();
    void aWholeSessionUndoesToTheStart();
    void limitsHold_data();
    void limitsHold();
    void movesStayOnThePitch();
    void clickShiftAndBandSelect();
    void dragMovesTheSelectionAsOneUndoStep();
    void cornersAndEndsReshape();
    void snappingPutsItemsOnTheGrid();
    void keysEdit();
    void itemDialogEditsWhatTheItemHas();
    void windowPointsLandThroughTheView();
    void editHoldsTheClockStill();
    void playingCommandsWaitForPlay();
    void titleIsTypedAndUndone();
    void windowKeysAndDragInEdit();
    void designedAndPlayedDrillsAreKept();
    void f3DesignsAnyLiveDrill();
    void editsKeepZoomAndPan();
    void buildingAgainDrawsTheSameBoard();
    void dragDrawsAsAFreshBuild_data();
    void dragDrawsAsAFreshBuild();
    void dragStepAt4K_data();
    void dragStepAt4K();
    void editIdleUsesNoCpu();
};

void TestDesigner::paletteOffersEveryItem()
{
    // Each entry puts down what it shows, on an empty drill, where it is put.
    const std::map<PaletteItem, std::pair<ItemKind, int>> expected{
        {PaletteItem::Own, {ItemKind::Person, int(DrillRole::Own)}},
        {PaletteItem::Opponent, {ItemKind::Person, int(DrillRole::Opponent)}},
        {PaletteItem::Neutral, {ItemKind::Person, int(DrillRole::Neutral)}},
        {PaletteItem::DefenderWin, {ItemKind::Person, int(DrillRole::DefenderWin)}},
        {PaletteItem::DefenderBlock, {ItemKind::Person, int(DrillRole::DefenderBlock)}},
        {PaletteItem::Keeper, {ItemKind::Person, int(DrillRole::Keeper)}},
        {PaletteItem::RivalKeeper, {ItemKind::Person, int(DrillRole::RivalKeeper)}},
        {PaletteItem::Ball, {ItemKind::Ball, 0}},
        {PaletteItem::Cone, {ItemKind::Piece, int(DrillEquipment::Cone)}},
        {PaletteItem::Pole, {ItemKind::Piece, int(DrillEquipment::Pole)}},
        {PaletteItem::MiniGoal, {ItemKind::Piece, int(DrillEquipment::MiniGoal)}},
        {PaletteItem::Flag, {ItemKind::Piece, int(DrillEquipment::Flag)}},
        {PaletteItem::Mannequin, {ItemKind::Piece, int(DrillEquipment::Mannequin)}},
        {PaletteItem::Ladder, {ItemKind::Piece, int(DrillEquipment::Ladder)}},
        {PaletteItem::Hurdle, {ItemKind::Piece, int(DrillEquipment::Hurdle)}},
        {PaletteItem::Ring, {ItemKind::Piece, int(DrillEquipment::Ring)}},
        {PaletteItem::ZoneRect, {ItemKind::Zone, int(ZoneShape::Rect)}},
        {PaletteItem::ZoneEllipse, {ItemKind::Zone, int(ZoneShape::Ellipse)}},
        {PaletteItem::Line, {ItemKind::Line, 0}},
        {PaletteItem::LineDashed, {ItemKind::Line, 1}},
        {PaletteItem::Text, {ItemKind::Text, 0}},
    };
    QCOMPARE(int(expected.size()), kPaletteItems);
    for (const PaletteRow& row : PaletteRows()) {
        QCOMPARE(RowOf(row.Item).Picture, row.Picture);
        DrillEditor e;
        DrillLayout empty;
        empty.HasBall = false;
        e.SetLayout(empty);
        QVERIFY(e.Add(row.Item, {0.97, 0.97}).isEmpty());
        QCOMPARE(int(AllItems(e.Layout()).size()), 1);
        const ItemValue v = Get(e.Layout(), AllItems(e.Layout()).front());
        const auto [kind, sub] = expected.at(row.Item);
        QCOMPARE(KindOf(v), kind);
        int got = 0;
        if (const auto* p = std::get_if<DrillPerson>(&v)) got = int(p->Role);
        if (const auto* p = std::get_if<DrillPiece>(&v)) got = int(p->Kind);
        if (const auto* z = std::get_if<DrillZone>(&v)) got = int(z->Shape);
        if (const auto* l = std::get_if<DrillLine>(&v)) got = l->Dashed ? 1 : 0;
        QCOMPARE(got, sub);
        // Near the corner a mark is held on the pitch, a figure too.
        QVERIFY(DrillLayoutError(e.Layout()).isEmpty());
        QCOMPARE(PalettePicture(row.Item, 2.0), QStringLiteral("Img_Pal_%1@2x.png").arg(QLatin1String(row.Picture)));
    }
}

void TestDesigner::everyEditUndoesAndRedoesExactly_data()
{
    QTest::addColumn<std::vector<ItemRef>>("selection");
    QTest::addColumn<Edit>("edit");
    const std::vector<ItemRef> none, some{kOwn0, kCone0, kZone, kLine, kText, kBall};
    QTest::newRow("add own player") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::Own, {0.123, 0.456}); });
    QTest::newRow("add rival keeper") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::RivalKeeper, {0.5, 0.05}); });
    QTest::newRow("add cone") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::Cone, {0.9, 0.9}); });
    QTest::newRow("add ellipse zone") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::ZoneEllipse, {0.95, 0.1}); });
    QTest::newRow("add dashed line") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::LineDashed, {0.3, 0.3}); });
    QTest::newRow("add text") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::Text, {0.4, 0.6}); });
    QTest::newRow("ball put down again") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::Ball, {0.7, 0.7}); });
    QTest::newRow("ball put down on a drill without") << none << Edit([](DrillEditor& e) { e.Add(PaletteItem::Ball, {0.6, 0.1}); });
    QTest::newRow("move") << some << Edit([](DrillEditor& e) { e.MoveSelection(0.0137, -0.021); });
    QTest::newRow("reshape zone") << none << Edit([](DrillEditor& e) {
        e.PreviewPoint(kZone, 1, {0.9, 0.71});
        e.PreviewPoint(kZone, 1, {0.95, 0.77});
        e.EndPreview();
    });
    QTest::newRow("nudges, merged") << some << Edit([](DrillEditor& e) {
        e.Nudge(1, 0);
        e.Nudge(1, 0);
        e.Nudge(0, -3);
    });
    QTest::newRow("delete mixed") << some << Edit([](DrillEditor& e) { e.DeleteSelection(); });
    QTest::newRow("delete two of a kind") << std::vector<ItemRef>{kOwn0, kOwn1, kCone0, ItemRef{ItemKind::Piece, 2}}
                                          << Edit([](DrillEditor& e) { e.DeleteSelection(); });
    QTest::newRow("delete middle person") << std::vector<ItemRef>{kOwn1} << Edit([](DrillEditor& e) { e.DeleteSelection(); });
    QTest::newRow("duplicate") << some << Edit([](DrillEditor& e) { e.DuplicateSelection(); });
    QTest::newRow("mirror selection") << some << Edit([](DrillEditor& e) { e.Mirror(); });
    QTest::newRow("mirror all") << none << Edit([](DrillEditor& e) { e.Mirror(); });
    QTest::newRow("edit number and name") << none << Edit([](DrillEditor& e) {
        e.Edit(kOwn1, DrillPerson{DrillRole::Own, 0.62, 0.41, 99, QStringLiteral("Own3")});
    });
    QTest::newRow("edit defender role") << none << Edit([](DrillEditor& e) {
        e.Edit({ItemKind::Person, 3}, DrillPerson{DrillRole::DefenderBlock, 0.5, 0.3, 0, {}});
    });
    QTest::newRow("edit zone colour") << none << Edit([](DrillEditor& e) {
        e.Edit(kZone, DrillZone{ZoneShape::Ellipse, 0.15, 0.15, 0.85, 0.65, 5});
    });
    QTest::newRow("edit text") << none << Edit([](DrillEditor& e) {
        e.Edit(kText, DrillText{0.7, 0.8, 30, 1, QStringLiteral("Zone B")});
    });
}

void TestDesigner::everyEditUndoesAndRedoesExactly()
{
    QFETCH(std::vector<ItemRef>, selection);
    QFETCH(Edit, edit);
    DrillEditor e;
    DrillLayout start = Fixture();
    // A drill whose ball was taken off keeps where it lay; putting one down must not lose that.
    if (QTest::currentDataTag() == QByteArray("ball put down on a drill without")) start.HasBall = false;
    e.SetLayout(start);
    e.Select(selection);
    QSignalSpy refused(&e, &DrillEditor::Refused);
    const DrillLayout before = e.Layout();
    const auto selBefore = e.Selection();
    edit(e);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(e.Stack().count(), 1); // one undo step, however many calls it took
    const DrillLayout after = e.Layout();
    const auto selAfter = e.Selection();
    QVERIFY(after != before);
    QVERIFY(DrillLayoutError(after).isEmpty());
    e.Stack().undo();
    QCOMPARE(e.Layout(), before);
    QCOMPARE(e.Selection(), selBefore);
    e.Stack().redo();
    QCOMPARE(e.Layout(), after);
    QCOMPARE(e.Selection(), selAfter);
}

void TestDesigner::aWholeSessionUndoesToTheStart()
{
    // Indices shift as items come and go: undoing a run of mixed edits must still
    // put each item back where it was, and redoing it must end where the coach did.
    DrillEditor e;
    e.SetLayout(Fixture());
    const DrillLayout start = e.Layout();
    e.Add(PaletteItem::Cone, {0.5, 0.5});
    e.Select({kOwn0, kCone0});
    e.DeleteSelection();
    e.Select({kOwn0});
    e.DuplicateSelection();
    e.Mirror();
    e.Add(PaletteItem::Neutral, {0.25, 0.75});
    e.Select({kLine, kText});
    e.MoveSelection(-0.05, -0.1);
    e.Edit({ItemKind::Piece, 0}, DrillPiece{DrillEquipment::Hurdle, 0.11, 0.22});
    const DrillLayout end = e.Layout();
    QCOMPARE(e.Stack().count(), 7);
    while (e.Stack().canUndo()) e.Stack().undo();
    QCOMPARE(e.Layout(), start);
    while (e.Stack().canRedo()) e.Stack().redo();
    QCOMPARE(e.Layout(), end);
}

void TestDesigner::limitsHold_data()
{
    QTest::addColumn<Edit>("fill");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("why");
    const auto fill = [](PaletteItem item, int n) {
        return Edit([=](DrillEditor& e) {
            for (int i = 0; i < n; ++i) QVERIFY(e.Add(item, {0.004 * i, 0.5}).isEmpty());
        });
    };
    const Edit nothing = [](DrillEditor&) {};
    // The fixture holds two own players, an opponent, a defender, a keeper and six
    // pieces and marks.
    QTest::newRow("eleventh own player") << fill(PaletteItem::Own, 8)
                                         << Edit([](DrillEditor& e) { e.Add(PaletteItem::Own, {0.5, 0.5}); })
                                         << "more than 10 own players";
    QTest::newRow("eleventh opponent, defenders counted")
        << fill(PaletteItem::DefenderBlock, 8) << Edit([](DrillEditor& e) { e.Add(PaletteItem::Opponent, {0.5, 0.5}); })
        << "more than 10 opponents";
    QTest::newRow("eleventh neutral") << fill(PaletteItem::Neutral, 10)
                                      << Edit([](DrillEditor& e) { e.Add(PaletteItem::Neutral, {0.5, 0.5}); })
                                      << "more than 10 neutral";
    QTest::newRow("second keeper") << nothing << Edit([](DrillEditor& e) { e.Add(PaletteItem::Keeper, {0.5, 0.5}); })
                                   << "more than one keeper";
    QTest::newRow("keeper duplicated") << nothing << Edit([](DrillEditor& e) {
        e.Select({kOwn0, kKeeper});
        e.DuplicateSelection();
    }) << "more than one keeper";
    QTest::newRow("piece 201") << fill(PaletteItem::Cone, 194)
                               << Edit([](DrillEditor& e) { e.Add(PaletteItem::ZoneRect, {0.5, 0.5}); })
                               << "more than 200 pieces";
    QTest::newRow("duplicate past 200") << fill(PaletteItem::Ring, 193) << Edit([](DrillEditor& e) {
        e.Select({kCone0, kZone});
        e.DuplicateSelection();
    }) << "more than 200 pieces";
    QTest::newRow("number 100") << nothing << Edit([](DrillEditor& e) {
        e.Edit(kOwn0, DrillPerson{DrillRole::Own, 0.31, 0.42, 100, {}});
    }) << "not from 1 to 99";
    QTest::newRow("number 0") << nothing << Edit([](DrillEditor& e) {
        e.Edit({ItemKind::Person, 2}, DrillPerson{DrillRole::Opponent, 0.47, 0.55, 0, {}});
    }) << "not from 1 to 99";
    QTest::newRow("text of 201") << nothing << Edit([](DrillEditor& e) {
        e.Edit(kText, DrillText{0.7, 0.8, 14, 5, QString(201, QLatin1Char('x'))});
    }) << "longer than 200";
    QTest::newRow("text size 49") << nothing << Edit([](DrillEditor& e) {
        e.Edit(kText, DrillText{0.7, 0.8, 49, 5, QStringLiteral("A")});
    }) << "size is not from 8 to 48";
}

void TestDesigner::limitsHold()
{
    QFETCH(Edit, fill);
    QFETCH(Edit, edit);
    QFETCH(QString, why);
    DrillEditor e;
    e.SetLayout(Fixture());
    QSignalSpy refused(&e, &DrillEditor::Refused);
    fill(e);
    QCOMPARE(refused.count(), 0); // up to the limit everything goes
    const DrillLayout before = e.Layout();
    const int steps = e.Stack().count();
    edit(e);
    QCOMPARE(e.Layout(), before);
    QCOMPARE(e.Stack().count(), steps);
    QCOMPARE(refused.count(), 1);
    QVERIFY2(refused.last().at(0).toString().contains(why), qPrintable(refused.last().at(0).toString()));
}

namespace {
// The middle of an item's footprint on the board.
QPointF MiddleOf(const DrillEditor& e, ItemRef r)
{
    const QPointF c = e.FootprintOf(r).center();
    return OnBoard(c.x(), c.y());
}
void Click(DesignerTool& t, QPointF at, bool shift = false)
{
    t.Press(at, shift);
    t.Release(at);
}
} // namespace

void TestDesigner::movesStayOnThePitch()
{
    DrillEditor e;
    e.SetLayout(Fixture());
    e.Select({kOwn0, kLine});
    for (const double d : {5.0, -5.0}) {
        const double lineFromOwn = e.Layout().Lines[0].X2 - e.Layout().People[0].X;
        e.MoveSelection(d, d);
        const DrillLayout& l = e.Layout();
        QVERIFY(DrillLayoutError(l).isEmpty());
        // Held as one block at the edge: the shape of the selection is kept.
        QVERIFY(qAbs(l.Lines[0].X2 - l.People[0].X - lineFromOwn) < 1e-12);
        const double edgeY = d > 0 ? qMax(l.Lines[0].Y1, l.People[0].Y) : qMin(l.Lines[0].Y1, l.People[0].Y);
        QCOMPARE(edgeY, d > 0 ? 1.0 : 0.0);
    }
    // Mirrored twice, a figure lands where it stood.
    e.Select({kOwn1});
    e.Mirror();
    QVERIFY(qAbs(e.Layout().People[1].X - (1 - 0.62 - 17.0 / 742)) < 1e-12);
    e.Mirror();
    QVERIFY(qAbs(e.Layout().People[1].X - 0.62) < 1e-12);
}

void TestDesigner::clickShiftAndBandSelect()
{
    DrillEditor e;
    e.SetLayout(Fixture());
    DesignerTool t(e);
    t.SetPitch(kPitch);
    const ItemRef opponent{ItemKind::Person, 2};
    // A figure standing in a zone is hit before the zone under it.
    Click(t, MiddleOf(e, kOwn0));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{kOwn0});
    // A click inside a zone where nothing else lies picks the zone.
    Click(t, OnBoard(0.4, 0.2));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{kZone});
    Click(t, MiddleOf(e, kOwn1), true);
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{kZone, kOwn1}));
    Click(t, OnBoard(0.4, 0.2), true);
    QCOMPARE(e.Selection(), std::vector<ItemRef>{kOwn1});
    Click(t, OnBoard(0.05, 0.05));
    QVERIFY(e.Selection().empty());
    // A band started inside the zone takes what it encloses whole, not the zone.
    t.Press(OnBoard(0.25, 0.35), false);
    t.Move(OnBoard(0.5, 0.4));
    t.Move(OnBoard(0.7, 0.5));
    QCOMPARE(t.Band(), QRectF(OnBoard(0.25, 0.35), OnBoard(0.7, 0.5)));
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{kOwn0, kOwn1, kBall}));
    t.Release(OnBoard(0.7, 0.5));
    QVERIFY(t.Band().isEmpty());
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{kOwn0, kOwn1, kBall}));
    // With Shift a band adds to what is selected.
    t.Press(OnBoard(0.45, 0.52), true);
    t.Release(OnBoard(0.52, 0.6));
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{kOwn0, kOwn1, opponent, kBall}));
    // A thin line is hit a few units off it, and not further.
    Click(t, OnBoard(0.5, 0.95) + QPointF(0, 3));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{kLine});
    Click(t, OnBoard(0.5, 0.95) + QPointF(0, 8));
    QVERIFY(e.Selection().empty());
    QCOMPARE(e.Stack().count(), 0); // selecting is no edit
}

void TestDesigner::dragMovesTheSelectionAsOneUndoStep()
{
    DrillEditor e;
    e.SetLayout(Fixture());
    DesignerTool t(e);
    t.SetPitch(kPitch);
    e.Select({kOwn0, kOwn1});
    const QPointF from = MiddleOf(e, kOwn0);
    t.Press(from, false);
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{kOwn0, kOwn1})); // pressing one keeps both
    for (int i = 1; i <= 5; ++i) t.Move(from + QPointF(14 * i, -6 * i));
    QCOMPARE(e.Stack().count(), 0); // shown while dragging, one edit on release
    t.Release(from + QPointF(70, -30));
    QCOMPARE(e.Stack().count(), 1);
    QVERIFY(qAbs(e.Layout().People[0].X - (0.31 + 0.1)) < 1e-12);
    QVERIFY(qAbs(e.Layout().People[1].Y - (0.41 - 0.05)) < 1e-12);
    QCOMPARE(e.Layout().People[2], Fixture().People[2]);
    e.Stack().undo();
    QCOMPARE(e.Layout(), Fixture());
    // Escape in the middle of a drag puts everything back and records nothing.
    t.Press(from, false);
    t.Move(from + QPointF(40, 40));
    QVERIFY(e.Layout() != Fixture());
    QVERIFY(t.Key(Qt::Key_Escape, {}));
    QCOMPARE(e.Layout(), Fixture());
    t.Release(from + QPointF(40, 40));
    QCOMPARE(e.Layout(), Fixture());
    QCOMPARE(e.Stack().index(), 0);
}

void TestDesigner::cornersAndEndsReshape()
{
    DrillEditor e;
    e.SetLayout(Fixture());
    DesignerTool t(e);
    t.SetPitch(kPitch);
    // The zone's far corner dragged out: the near one stays, one undo step.
    e.Select({kZone});
    t.Press(OnBoard(0.85, 0.65) + QPointF(2, -2), false);
    t.Move(OnBoard(0.9, 0.7));
    t.Release(OnBoard(0.93, 0.72));
    const DrillZone& z = e.Layout().Zones[0];
    QCOMPARE(QPointF(z.X1, z.Y1), QPointF(0.15, 0.15));
    QVERIFY(qAbs(z.X2 - 0.93) < 1e-9 && qAbs(z.Y2 - 0.72) < 1e-9);
    QCOMPARE(e.Stack().count(), 1);
    // A line's first end, held on the pitch.
    e.Select({kLine});
    t.Press(OnBoard(0.1, 0.95), false);
    t.Release(OnBoard(-0.2, 0.5));
    const DrillLine& l = e.Layout().Lines[0];
    QCOMPARE(QPointF(l.X1, l.Y1), QPointF(0.0, 0.5));
    QCOMPARE(QPointF(l.X2, l.Y2), QPointF(0.9, 0.95));
    // A press inside the selected zone, away from its corners, moves it whole.
    e.Select({kZone});
    t.Press(OnBoard(0.6, 0.2), false);
    t.Release(OnBoard(0.55, 0.2));
    QVERIFY(qAbs(e.Layout().Zones[0].X1 - 0.1) < 1e-9 && qAbs(e.Layout().Zones[0].X2 - 0.88) < 1e-9);
    e.Stack().undo();
    e.Stack().undo();
    e.Stack().undo();
    QCOMPARE(e.Layout(), Fixture());
}

void TestDesigner::snappingPutsItemsOnTheGrid()
{
    const auto onGrid = [](double v) {
        const double cells = v / DrillEditor::GridStep;
        return qAbs(cells - std::round(cells)) < 1e-9;
    };
    DrillEditor e;
    e.SetLayout(Fixture());
    e.Add(PaletteItem::Cone, {0.512, 0.337});
    // Not snapping: its middle where it was put.
    QVERIFY(qAbs(e.FootprintOf(e.Layout().Equipment.back()).center().x() - 0.512) < 1e-12);
    QVERIFY(qAbs(e.FootprintOf(e.Layout().Equipment.back()).center().y() - 0.337) < 1e-12);
    e.SetSnap(true);
    e.Add(PaletteItem::Cone, {0.512, 0.337});
    QVERIFY(qAbs(e.Layout().Equipment.back().X - 0.5) < 1e-12);
    QVERIFY(qAbs(e.Layout().Equipment.back().Y - 0.325) < 1e-12);
    // A move lands the first selected item on the grid and takes the rest along.
    e.Select({kOwn0, kOwn1});
    const double apart = e.Layout().People[1].X - e.Layout().People[0].X;
    e.MoveSelection(0.1, 0.1);
    QVERIFY(onGrid(e.Layout().People[0].X) && onGrid(e.Layout().People[0].Y));
    QVERIFY(qAbs(e.Layout().People[0].X - 0.4) < 1e-12);
    QVERIFY(qAbs(e.Layout().People[1].X - e.Layout().People[0].X - apart) < 1e-12);
    // Nudges go a grid step while snapping, a thousandth without.
    const double x = e.Layout().People[0].X;
    e.Nudge(1, 0);
    QVERIFY(qAbs(e.Layout().People[0].X - x - DrillEditor::GridStep) < 1e-12);
    e.SetSnap(false);
    e.Nudge(-1, 0);
    QVERIFY(qAbs(e.Layout().People[0].X - x - DrillEditor::GridStep + 0.001) < 1e-12);
}

void TestDesigner::keysEdit()
{
    DrillEditor e;
    e.SetLayout(Fixture());
    DesignerTool t(e);
    t.SetPitch(kPitch);
    e.Select({kCone0, kText});
    QVERIFY(t.Key(Qt::Key_Delete, {}));
    QCOMPARE(e.Layout().Equipment.size(), 2u);
    QVERIFY(e.Layout().Texts.empty());
    QVERIFY(t.Key(Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(e.Layout(), Fixture());
    QVERIFY(t.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(e.Layout().Texts.empty());
    QVERIFY(t.Key(Qt::Key_Z, Qt::ControlModifier));
    e.Select({kOwn1});
    QVERIFY(t.Key(Qt::Key_D, Qt::ControlModifier));
    QCOMPARE(e.Layout().People.size(), 6u);
    QCOMPARE(e.Layout().People.back().Number, 1); // 7 and 9 are taken, 1 is free
    QCOMPARE(e.Selection(), (std::vector<ItemRef>{ItemRef{ItemKind::Person, 5}}));
    QVERIFY(t.Key(Qt::Key_Right, Qt::ShiftModifier));
    QVERIFY(t.Key(Qt::Key_Up, {}));
    const DrillPerson& copy = e.Layout().People.back();
    QVERIFY(qAbs(copy.X - (0.62 + DrillEditor::GridStep + 0.01)) < 1e-12);
    QVERIFY(qAbs(copy.Y - (0.41 + DrillEditor::GridStep - 0.001)) < 1e-12);
    QVERIFY(!t.Key(Qt::Key_Z, {})); // the board's own keys stay the board's
    QVERIFY(!t.Key(Qt::Key_Space, {}));
    // A chosen palette item is put down by each click until Escape.
    t.Choose(PaletteItem::Pole);
    Click(t, OnBoard(0.05, 0.05));
    Click(t, OnBoard(0.95, 0.05));
    Click(t, QPointF(5, 5)); // off the pitch: nothing
    QCOMPARE(e.Layout().Equipment.size(), 5u);
    QVERIFY(qAbs(e.FootprintOf(e.Layout().Equipment.back()).center().x() - 0.95) < 1e-12);
    QVERIFY(t.Key(Qt::Key_Escape, {}));
    QVERIFY(!t.Chosen());
    QVERIFY(e.Selection().empty());
}

void TestDesigner::itemDialogEditsWhatTheItemHas()
{
    const QStringList members{QStringLiteral("Own0"), QStringLiteral("Own1")};
    {
        ItemDialog d(DrillPerson{DrillRole::Own, 0.3, 0.4, 7, {}}, members);
        d.findChild<QSpinBox*>(QStringLiteral("Number"))->setValue(23);
        d.findChild<QComboBox*>(QStringLiteral("Member"))->setCurrentIndex(2);
        QCOMPARE(d.Value(), ItemValue(DrillPerson{DrillRole::Own, 0.3, 0.4, 23, QStringLiteral("Own1")}));
    }
    {
        // A defender wears no number; its role is what there is to choose.
        ItemDialog d(DrillPerson{DrillRole::DefenderWin, 0.3, 0.4, 0, {}}, members);
        QVERIFY(!d.findChild<QSpinBox*>(QStringLiteral("Number")));
        d.findChild<QComboBox*>(QStringLiteral("Role"))->setCurrentIndex(1);
        QCOMPARE(d.Value(), ItemValue(DrillPerson{DrillRole::DefenderBlock, 0.3, 0.4, 0, {}}));
    }
    {
        ItemDialog d(DrillText{0.1, 0.2, 16, 4, QStringLiteral("Zone A")}, members);
        auto* text = d.findChild<QLineEdit*>(QStringLiteral("Text"));
        text->setText(QString(300, QLatin1Char('y'))); // held to the drill's limit
        d.findChild<QSpinBox*>(QStringLiteral("Size"))->setValue(60);
        d.findChild<QComboBox*>(QStringLiteral("Colour"))->setCurrentIndex(5);
        const auto t = std::get<DrillText>(d.Value());
        QCOMPARE(t.Text.size(), kMaxDrillText);
        QCOMPARE(t.Size, kMaxDrillTextSize);
        QCOMPARE(t.Colour, 5);
    }
    QVERIFY(!ItemDialog::Editable(DrillBall{}));
}

namespace {
// A board window with the designer open at the fixture, at a size where the view scales.
struct DesignerWindow : BoardWindowFixture {
    DesignerPanel* panel = nullptr;
    explicit DesignerWindow(QSize boardArea = QSize(1100, 900), const DrillLayout& layout = Fixture())
        : BoardWindowFixture(4)
    {
        open(kel::gmDrill);
        QVERIFY(!window->Designer());
        QVERIFY(window->Board().SetDrillLayout(layout));
        window->show(); // a new drill opens in Edit
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        panel = window->Designer();
        QVERIFY(panel);
        window->resize(boardArea + QSize(panel->width(), 0));
        QCoreApplication::processEvents();
    }
    // The window point of a share of the pitch, through the board's view.
    QPoint at(double rx, double ry) const
    {
        const kel::PitchImage& pitch = *window->Board().Img_Brd;
        const QPointF board(pitch.Left + rx * pitch.Width, pitch.Top + ry * pitch.Height);
        return window->View().ToWindow(board).toPoint();
    }
};
} // namespace

void TestDesigner::windowPointsLandThroughTheView()
{
    DesignerWindow f(QSize(1100, 1000)); // the toolbar and the timeline's strip take some of it
    QVERIFY(f.window->View().Scale() > 1.3); // the view scales: a unit is no pixel
    // The panel stands beside the board, not over it.
    QVERIFY(f.panel->geometry().left() >= f.window->View().BoardArea().right() - 1);
    f.panel->Palette().Button(PaletteItem::Cone)->click();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(0.3, 0.5));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(0.7, 0.15));
    const DrillLayout& l = f.panel->Editor().Layout();
    QCOMPARE(l.Equipment.size(), Fixture().Equipment.size() + 2);
    // Within a window pixel of where the coach clicked.
    const double pixel = 1.0 / (f.window->Board().Img_Brd->Width * f.window->View().Scale());
    for (const auto& [i, x, y] : {std::tuple{3, 0.3, 0.5}, std::tuple{4, 0.7, 0.15}}) {
        const QPointF c = f.panel->Editor().FootprintOf(l.Equipment[i]).center();
        QVERIFY2(qAbs(c.x() - x) <= pixel && qAbs(c.y() - y) <= pixel, qPrintable(QStringLiteral("%1 %2").arg(c.x()).arg(c.y())));
    }
    // A click on the bars beside the board puts nothing on the pitch beyond it.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(0.8, 0.15));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(l.Equipment.size(), Fixture().Equipment.size() + 2);
    // A drop from the palette lands the same way.
    QMimeData* data = PaletteWidget::DragData(PaletteItem::Flag);
    QDragEnterEvent enter(f.at(0.5, 0.5), Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(f.at(0.5, 0.5)), Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.window.get(), &drop);
    delete data;
    QCOMPARE(l.Equipment.back().Kind, DrillEquipment::Flag);
    QVERIFY(qAbs(f.panel->Editor().FootprintOf(l.Equipment.back()).center().x() - 0.5) <= pixel);
}

void TestDesigner::editHoldsTheClockStill()
{
    DesignerWindow f;
    QVERIFY(f.panel->Editing());
    const auto idle = [&] {
        const std::uint64_t fired = f.scheduler.Fired();
        const std::int64_t now = f.scheduler.Now();
        QTest::qWait(400);
        f.driver.Sync();
        return std::pair(f.scheduler.Fired() - fired, f.scheduler.Now() - now);
    };
    const auto [editFired, editMoved] = idle();
    QCOMPARE(editFired, 0u);
    QCOMPARE(editMoved, 0);
    // Nothing of the window ticks either while the coach only looks.
    for (QTimer* t : f.window->findChildren<QTimer*>()) QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
    QTest::keyClick(f.window.get(), Qt::Key_F3);
    QVERIFY(!f.panel->Editing());
    // What plays is the layout: nothing edits it meanwhile.
    QVERIFY(!f.panel->Button("Mirror")->isEnabled());
    QVERIFY(!f.panel->Palette().isEnabled());
    QVERIFY(f.panel->Button("Play")->isEnabled());
    const auto [playFired, playMoved] = idle();
    QVERIFY(playMoved > 300); // the clock goes in Play: the check above could fail
    QVERIFY(playFired > 0);
    f.panel->Button("Play")->click();
    QVERIFY(f.panel->Editing());
    QCOMPARE(idle().second, 0);
}

// In Edit the clock stands at the layout: pausing it or playing the story again means
// nothing there, by key, on the timeline's strip or on the toolbar; Play brings them back.
void TestDesigner::playingCommandsWaitForPlay()
{
    DesignerWindow f;
    QWidget* w = f.window.get();
    auto* pause = w->findChild<QToolButton*>(QStringLiteral("timeline-pause"));
    QAction* barPause = f.window->Toolbar()->ActionFor(Qt::Key_F8);
    QAction* again = f.window->Toolbar()->ActionFor(Qt::Key_F9);
    QVERIFY(pause && barPause && again);
    const auto enabled = [&] { return std::array{pause->isEnabled(), barPause->isEnabled(), again->isEnabled()}; };
    QCOMPARE(enabled(), (std::array{false, false, false}));
    QTest::keyClick(w, Qt::Key_F8);
    QVERIFY(!f.window->HeldStill());
    QTest::keyClick(w, Qt::Key_F9);
    QVERIFY(!f.window->Playing());
    QVERIFY(f.panel->Editing());
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(enabled(), (std::array{true, true, true}));
    QTest::keyClick(w, Qt::Key_F8);
    QVERIFY(f.window->HeldStill());
    // Paused in Play, back to Edit: the next Play runs from the layout, not held.
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(!f.window->HeldStill());
    QCOMPARE(enabled(), (std::array{false, false, false}));
    QTest::keyClick(w, Qt::Key_F3);
    const std::int64_t now = f.scheduler.Now();
    QTest::qWait(300);
    f.driver.Sync();
    QVERIFY(f.scheduler.Now() - now > 200);
}

// The title's field: typing names the drill (the window's caption and the saved story
// follow), the whole word is one undo step, and undo shows in the field.
void TestDesigner::titleIsTypedAndUndone()
{
    DrillLayout untitled = Fixture();
    untitled.Title.clear();
    DesignerWindow f(QSize(1100, 900), untitled);
    auto* field = f.panel->findChild<QLineEdit*>(QStringLiteral("DrillTitle"));
    QVERIFY(field && field->isEnabled() && field->text().isEmpty());
    const QString before = f.window->windowTitle();
    QTest::keyClicks(field, QStringLiteral("Rondo 4 v 2"));
    DrillEditor& e = f.panel->Editor();
    QCOMPARE(e.Layout().Title, QStringLiteral("Rondo 4 v 2"));
    QCOMPARE(f.window->Board().DrillLayout().Title, QStringLiteral("Rondo 4 v 2"));
    QCOMPARE(f.window->windowTitle(), before + QStringLiteral("  Rondo 4 v 2"));
    QCOMPARE(e.Stack().count(), 1);
    // Another edit after it is a step of its own.
    e.Select({kOwn0});
    QTest::keyClick(f.window.get(), Qt::Key_Delete);
    QCOMPARE(e.Layout().People.size(), untitled.People.size() - 1);
    QCOMPARE(e.Layout().Title, QStringLiteral("Rondo 4 v 2"));
    e.Stack().undo();
    e.Stack().undo();
    QCOMPARE(e.Layout(), untitled);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(f.window->windowTitle(), before);
    e.Stack().redo();
    QCOMPARE(field->text(), QStringLiteral("Rondo 4 v 2"));
    // Play edits nothing: the field waits for Edit.
    QTest::keyClick(f.window.get(), Qt::Key_F3);
    QVERIFY(!field->isEnabled());
}

void TestDesigner::windowKeysAndDragInEdit()
{
    DesignerWindow f;
    DrillEditor& e = f.panel->Editor();
    QWidget* w = f.window.get();
    const QPointF own = e.FootprintOf(e.Layout().People[0]).center();
    QTest::mouseClick(w, Qt::LeftButton, {}, f.at(own.x(), own.y()));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{kOwn0});
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(e.Layout().People.size(), Fixture().People.size() - 1);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.Layout(), Fixture());
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e.Layout().People.size(), Fixture().People.size() - 1);
    QVERIFY(f.panel->Button("Undo")->isEnabled());
    f.panel->Button("Undo")->click();
    QCOMPARE(e.Layout(), Fixture());
    // A drag with the real mouse: press, moves, release; one undo step.
    const int figureAt = f.window->Board().DrillActors()[0]->Left;
    QTest::mousePress(w, Qt::LeftButton, {}, f.at(own.x(), own.y()));
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(f.at(own.x() + 0.025 * i, own.y())), w->mapToGlobal(QPointF(f.at(own.x() + 0.025 * i, own.y()))),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &move);
    }
    // The board's figure follows the mouse, not only the layout.
    const kel::PitchImage& pitch = *f.window->Board().Img_Brd;
    QVERIFY(qAbs(f.window->Board().DrillActors()[0]->Left - figureAt - 0.1 * pitch.Width) <= 2);
    QTest::mouseRelease(w, Qt::LeftButton, {}, f.at(own.x() + 0.1, own.y()));
    const double pixel = 1.0 / (f.window->Board().Img_Brd->Width * f.window->View().Scale());
    QVERIFY(qAbs(e.Layout().People[0].X - (0.31 + 0.1)) <= 2 * pixel);
    QCOMPARE(e.Stack().count(), 1); // the undone delete gave way to the move
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.Layout(), Fixture());
    // In Play the board has its keys and mouse back.
    QTest::keyClick(w, Qt::Key_F3);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::mouseClick(w, Qt::LeftButton, {}, f.at(0.05, 0.05));
    QCOMPARE(e.Layout(), Fixture());
    QCOMPARE(e.Stack().index(), 0);
}

namespace {
// The stories a keeper holds, oldest first, read back as the program reads them.
std::vector<Story> KeptStories(RecentBoards& keeper, bool* read)
{
    keeper.Flush();
    std::vector<Story> out;
    *read = true;
    for (const QString& path : keeper.Files()) {
        QByteArray bytes;
        QString error;
        Story s;
        *read = *read && ReadFile(path, bytes, &error) && Parse(QByteArrayView(bytes), s, &error);
        out.push_back(std::move(s));
    }
    return out;
}
} // namespace

// A drill's layout is the coach's work: kept when designed and never played, and an
// edit after a play keeps that play before the new layout starts a story of its own.
void TestDesigner::designedAndPlayedDrillsAreKept()
{
    bool read = false;
    {
        QTemporaryDir dir;
        RecentBoards keeper(dir.path());
        DesignerWindow f;
        f.window->KeepOnClose(&keeper);
        // A zoom in Edit is no play: the edit after it keeps nothing yet.
        QWheelEvent wheel(QPointF(f.at(0.4, 0.4)), f.window->mapToGlobal(QPointF(f.at(0.4, 0.4))), {}, {0, 120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.window.get(), &wheel);
        f.panel->Editor().Add(PaletteItem::Cone, QPointF(0.4, 0.45));
        const DrillLayout designed = f.panel->Editor().Layout();
        QVERIFY(designed != Fixture());
        f.window.reset();
        const std::vector<Story> kept = KeptStories(keeper, &read);
        QVERIFY(read);
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].Open.Mode, int(kel::gmDrill));
        QCOMPARE(kept[0].Open.Drill, designed);
    }
    // After the play: no edit, a piece added, a piece dragged (which shows its steps
    // before the drill is built again).
    enum class After { Nothing, Add, Drag };
    DrillLayout start = Fixture();
    start.Equipment[1].X = 0.45; // where the board shows it
    for (const After after : {After::Nothing, After::Add, After::Drag}) {
        QTemporaryDir dir;
        RecentBoards keeper(dir.path());
        DesignerWindow f(QSize(1100, 900), start);
        QWidget* w = f.window.get();
        f.window->KeepOnClose(&keeper);
        QTest::keyClick(w, Qt::Key_F3); // Play
        QVERIFY(!f.panel->Editing());
        QTest::mouseClick(w, Qt::LeftButton, {}, f.at(0.47, 0.5));
        QVERIFY(!f.window->Board().Story.Events().empty());
        QTest::keyClick(w, Qt::Key_F3); // back to Edit, at the layout
        QVERIFY(f.panel->Editing());
        DrillEditor& e = f.panel->Editor();
        if (after == After::Add) e.Add(PaletteItem::Flag, QPointF(0.6, 0.5));
        if (after == After::Drag) {
            const QPointF grab = e.FootprintOf(ItemRef{ItemKind::Piece, 1}).center();
            QTest::mousePress(w, Qt::LeftButton, {}, f.at(grab.x(), grab.y()));
            const QPointF to = f.at(grab.x() + 0.05, grab.y());
            QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(w, &move);
            QTest::mouseRelease(w, Qt::LeftButton, {}, f.at(grab.x() + 0.05, grab.y()));
            QVERIFY(e.Layout() != start);
        }
        const DrillLayout last = e.Layout();
        f.window.reset();
        const std::vector<Story> kept = KeptStories(keeper, &read);
        QVERIFY(read);
        // The play, whole; then the edited layout, unplayed. Back in Edit with no edit,
        // the layout is the play's own: it is not kept twice.
        QCOMPARE(kept.size(), std::size_t(after == After::Nothing ? 1 : 2));
        QCOMPARE(kept[0].Open.Drill, start);
        QVERIFY(!kept[0].Events().empty());
        QCOMPARE(kept[0].Events().front().kind, kel::story::Kind::MouseDown);
        if (after == After::Nothing) continue;
        QCOMPARE(kept[1].Open.Drill, last);
        QVERIFY(kept[1].Events().empty());
    }
}

// A saved drill opens playing, for watching; carried on live (F9) it is the coach's, and
// F3 opens its designer at its layout, then switches as on a new drill. Over a replay F3
// switches nothing.
void TestDesigner::f3DesignsAnyLiveDrill()
{
    BoardWindowFixture f(4);
    Story saved;
    saved.Open = Opening::Of(f.main, kel::gmDrill);
    saved.Open.Drill = Fixture();
    f.play(saved);
    QWidget* w = f.window.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(f.window->Playing());
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(!f.window->Designer());
    QTest::keyClick(w, Qt::Key_F9); // carry on live
    QVERIFY(!f.window->Playing());
    QTest::keyClick(w, Qt::Key_F3);
    DesignerPanel* panel = f.window->Designer();
    QVERIFY(panel);
    QVERIFY(panel->Editing());
    QCOMPARE(panel->Editor().Layout(), Fixture());
    QCOMPARE(f.window->Board().DrillLayout(), Fixture());
    // Its panel stands beside the board, as on a new drill.
    QVERIFY(panel->isVisible());
    QVERIFY(panel->geometry().left() >= f.window->View().BoardArea().right() - 1);
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(!panel->Editing());
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(panel->Editing());
    QTest::keyClick(w, Qt::Key_F3);
    QTest::keyClick(w, Qt::Key_F9); // live: replay
    QVERIFY(f.window->Playing());
    QTest::keyClick(w, Qt::Key_F3);
    panel->Button("Play")->click();
    QVERIFY(!panel->Editing());
    QVERIFY(f.window->Playing());
}

// The wheel zooms the pitch in Edit as on any board; the edits that follow build the
// drill again where the coach left it, its figures at their shares of it. Play starts
// at the drill's start zoom, as its story plays back.
void TestDesigner::editsKeepZoomAndPan()
{
    DesignerWindow f;
    QWidget* w = f.window.get();
    const kel::PitchImage& pitch = *f.window->Board().Img_Brd;
    const QRect start(pitch.Left, pitch.Top, pitch.Width, pitch.Height);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(QPointF(f.at(0.4, 0.4)), w->mapToGlobal(QPointF(f.at(0.4, 0.4))), {}, {0, 120}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    }
    const QRect zoomed(pitch.Left, pitch.Top, pitch.Width, pitch.Height);
    QVERIFY(zoomed.width() > start.width());
    DrillEditor& e = f.panel->Editor();
    const std::vector<Edit> edits = {
        [](DrillEditor& e) { e.Add(PaletteItem::Cone, QPointF(0.4, 0.45)); },
        [](DrillEditor& e) { e.Add(PaletteItem::Own, QPointF(0.6, 0.5)); },
        [](DrillEditor& e) { e.Stack().undo(); },
        [](DrillEditor& e) { e.Select({kOwn0}); e.DeleteSelection(); },
    };
    for (const Edit& edit : edits) {
        edit(e);
        QCOMPARE(QRect(pitch.Left, pitch.Top, pitch.Width, pitch.Height), zoomed);
        QCOMPARE(f.window->Board().DrillLayout(), e.Layout());
        const kel::TPlayer* own = f.window->Board().DrillActors()[0];
        QVERIFY(qAbs(own->Left - (pitch.Left + e.Layout().People[0].X * pitch.Width)) <= 1);
    }
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(QRect(pitch.Left, pitch.Top, pitch.Width, pitch.Height), start);
}

namespace {
// The largest drill there may be: 21 players, both keepers, 200 pieces and marks.
DrillLayout Largest()
{
    DrillLayout d;
    d.Pitch = DrillPitch::HalfGoal;
    for (int i = 0; i < 10; ++i) {
        d.People.push_back({DrillRole::Own, 0.05 + 0.09 * i, 0.3, i + 1, {}});
        d.People.push_back({DrillRole::Opponent, 0.05 + 0.09 * i, 0.6, i + 1, {}});
    }
    d.People.push_back({DrillRole::Neutral, 0.5, 0.45, 1, {}});
    d.People.push_back({DrillRole::Keeper, 0.5, 0.05, 0, {}});
    d.People.push_back({DrillRole::RivalKeeper, 0.5, 0.9, 0, {}});
    for (int i = 0; i < 150; ++i) d.Equipment.push_back({DrillEquipment(i % 8), (i % 15) / 15.0, (i / 15) / 10.0});
    for (int i = 0; i < 20; ++i) {
        d.Zones.push_back({ZoneShape(i % 2), 0.04 * i, 0.1, 0.04 * i + 0.1, 0.3, i % 6});
        d.Lines.push_back({i % 2 == 1, 0.04 * i, 0.7, 0.04 * i + 0.2, 0.8, i % 6});
    }
    for (int i = 0; i < 10; ++i) d.Texts.push_back({0.1 * i, 0.95, 12, 4, QStringLiteral("Zone %1").arg(i)});
    Q_ASSERT(DrillLayoutError(d).isEmpty());
    return d;
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
} // namespace

void TestDesigner::dragDrawsAsAFreshBuild_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    // On the largest drill, each over or under others: a cone under zones and lines, a
    // zone over cones, a dashed line, a label.
    QTest::newRow("a cone") << int(ItemKind::Piece) << 67;
    QTest::newRow("a zone") << int(ItemKind::Zone) << 9;
    QTest::newRow("a player") << int(ItemKind::Person) << 6;
    QTest::newRow("a line") << int(ItemKind::Line) << 5;
    QTest::newRow("a label") << int(ItemKind::Text) << 3;
    QTest::newRow("a ladder") << int(ItemKind::Piece) << 53;
}

// A drag draws the board again only where the item was and is: at every step the
// board's picture is the one the same layout makes built afresh, to the pixel.
void TestDesigner::dragDrawsAsAFreshBuild()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    // A zone, a line and a label brought onto the part of the pitch the board shows, over
    // cones and one another.
    DrillLayout start = Largest();
    start.Zones[9] = {ZoneShape::Ellipse, 0.3, 0.32, 0.42, 0.5, 3};
    start.Lines[5] = {true, 0.35, 0.3, 0.55, 0.45, 2};
    start.Texts[3] = {0.42, 0.33, 20, 4, QStringLiteral("Zone 3")};
    DesignerWindow f(QSize(1100, 900), start);
    QWidget* w = f.window.get();
    DrillEditor& e = f.panel->Editor();
    const ItemRef item{ItemKind(kind), index};
    const QPointF grab = e.FootprintOf(item).center();
    e.Select({item});
    QTest::mousePress(w, Qt::LeftButton, {}, f.at(grab.x(), grab.y()));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{item});
    const auto freshPicture = [&] {
        DesignerWindow fresh(QSize(1100, 900), e.Layout());
        return fresh.window->Board().GrabClient();
    };
    QImage before = f.window->Board().GrabClient();
    for (int i = 1; i <= 5; ++i) {
        const QPointF to = f.at(grab.x() + 0.011 * i, grab.y() + 0.007 * i);
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &move);
        const QImage step = f.window->Board().GrabClient();
        QVERIFY(step != before); // it moved
        before = step;
        if (i % 2 == 1) QVERIFY2(step == freshPicture(), qPrintable(QStringLiteral("step %1").arg(i)));
    }
    QVERIFY(Get(e.Layout(), item) != Get(start, item));
    QTest::mouseRelease(w, Qt::LeftButton, {}, f.at(grab.x() + 0.055, grab.y() + 0.035));
    QCOMPARE(f.window->Board().DrillLayout(), e.Layout());
    QVERIFY(f.window->Board().GrabClient() == freshPicture());
}

// A drill built again at the same layout (each edit, each switch to Play does) is the
// very board it was: the goal's net stays where it stands.
void TestDesigner::buildingAgainDrawsTheSameBoard()
{
    DesignerWindow f(QSize(1100, 900), Largest());
    kel::TFrm_Kelvaro& board = f.window->Board();
    const QImage first = board.GrabClient();
    for (int i = 0; i < 2; ++i) {
        QVERIFY(board.SetDrillLayout(Largest()));
        QVERIFY2(board.GrabClient() == first, qPrintable(QString::number(i)));
    }
}

void TestDesigner::dragStepAt4K_data()
{
    QTest::addColumn<bool>("largest");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("bound");
    // Moving a figure moves only it; moving a piece draws the marks' layer again only where
    // the piece was and is, so even the largest drill keeps well inside a frame (about
    // 0.2 ms a step here, where building the drill again at each step took 24 ms).
    QTest::newRow("rondo, a cone") << false << int(ItemKind::Piece) << 1 << 8.0;
    QTest::newRow("rondo, a player") << false << int(ItemKind::Person) << 1 << 8.0;
    QTest::newRow("largest, a player") << true << int(ItemKind::Person) << 4 << 8.0;
    QTest::newRow("largest, a cone") << true << int(ItemKind::Piece) << 67 << 2.0;
}

void TestDesigner::dragStepAt4K()
{
    // A step of a drag: the mouse moves, the item follows, the window paints what
    // changed, in CPU time of the window's thread (wall time grows with whatever else the
    // machine runs). 8 ms is a frame at 120 Hz.
    QFETCH(bool, largest);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(double, bound);
    DrillLayout small = Fixture();
    small.Equipment[1].X = 0.45; // where the board shows it
    DesignerWindow f(QSize(3840, 2160) - QSize(DesignerPanel::PanelWidth, 0), largest ? Largest() : small);
    QWidget* w = f.window.get();
    QCOMPARE(w->size(), QSize(3840, 2160));
    DrillEditor& e = f.panel->Editor();
    const ItemRef piece{ItemKind(kind), index};
    const ItemValue start = Get(e.Layout(), piece);
    const QPointF grab = e.FootprintOf(piece).center();
    // On the board, not on the part of the pitch beyond it.
    QVERIFY(f.window->View().BoardArea().contains(f.at(grab.x() + 0.12, grab.y() + 0.06)));
    QTest::mouseClick(w, Qt::LeftButton, {}, f.at(grab.x(), grab.y()));
    QCOMPARE(e.Selection(), std::vector<ItemRef>{piece});
    QTest::mousePress(w, Qt::LeftButton, {}, f.at(grab.x(), grab.y()));
    QCoreApplication::processEvents();
    std::vector<double> steps;
    for (int i = 1; i <= 30; ++i) {
        const QPointF to = f.at(grab.x() + 0.004 * i, grab.y() + 0.002 * i);
        const double t0 = ThreadCpuMs();
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &move);
        QCoreApplication::processEvents(); // the paint the move asked for, now
        steps.push_back(ThreadCpuMs() - t0);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, f.at(grab.x() + 0.12, grab.y() + 0.06));
    QCOMPARE(e.Stack().count(), 1);
    QVERIFY(qAbs(Anchor(Get(e.Layout(), piece)).x() - Anchor(start).x() - 0.12) < 0.01);
    // The board stands at what was designed once the drag ends.
    QCOMPARE(f.window->Board().DrillLayout(), e.Layout());
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];
    qInfo("drag step at 4K, CPU: median %.2f ms, worst %.2f ms", median, steps.back());
    QVERIFY2(median <= bound, qPrintable(QString::number(median)));
}

void TestDesigner::editIdleUsesNoCpu()
{
    // Ten seconds of a designer left alone on screen: nothing wakes the program.
    DesignerWindow f(QSize(1100, 900), Largest());
    QTest::qWait(200); // the first paints
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    // An event loop that sleeps until its one timer (QTest::qWait would wake every few ms).
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    getrusage(RUSAGE_SELF, &after);
    const auto ms = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    };
    const double cpu = ms(after) - ms(before);
    qInfo("idle in Edit: %.1f ms CPU over %lld ms (%.3f %%)", cpu, qint64(wall.elapsed()), 100 * cpu / wall.elapsed());
    QVERIFY2(cpu < 10, qPrintable(QString::number(cpu)));
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
