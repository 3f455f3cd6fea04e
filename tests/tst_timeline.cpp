// The timeline's strip under the board: its buttons are the transport's keys, their looks
// follow the playback, the whole pitch shows above it, and the window keeps its size
// when F9 starts or ends a playback.
#include "BoardFixture.h"
#include "ScriptRun.h"
#include "WindowFixture.h"
#include "driver/BoardDump.h"
#include "replay/Transport.h"
#include "story/Story.h"
#include "window/BoardCommands.h"
#include "window/BoardToolbar.h"
#include "window/BoardWindow.h"
#include "window/TimelineBar.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace kel;

namespace {

// Three seconds of "3 : 3": a start, a click, a restart, a kick.
const char kScene[] = "nosettings\nseed 4242\nteam my \"Reds\"\nopen 3\n"
                      "advance 300\nkey 32\nadvance 700\ndown left 400 300\nup left 400 300\nadvance 600\n"
                      "key 13\nadvance 500\ndown right 300 250\nup right 300 250\nadvance 1400\n";

const story::Story& scene()
{
    static story::Story parsed;
    if (parsed.Events().empty()) {
        QTemporaryDir dir;
        const QString path = dir.filePath("scene.kelvaro");
        const ScriptRun r = RunScript(QString(kScene) + "story " + path + "\n");
        if (r.exit != ScriptRunner::Ok) qWarning() << "script failed:" << r.err;
        QFile f(path);
        QString error;
        if (!f.open(QIODevice::ReadOnly) || !story::Parse(QString::fromUtf8(f.readAll()), parsed, &error))
            qWarning() << "the scene does not read:" << error;
    }
    return parsed;
}

// A shown window playing the scene, held still at `at` (so two of them stand exactly alike).
struct Held : BoardWindowFixture {
    explicit Held(std::int64_t at = 1500) : BoardWindowFixture(0)
    {
        play(scene()).show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        QTest::keyClick(window.get(), Qt::Key_F8);
        window->SeekTo(at);
    }
    QToolButton* button(const char* id) const
    {
        return window->findChild<QToolButton*>(QStringLiteral("timeline-%1").arg(QLatin1String(id)));
    }
};

// What a coach can tell apart: the transport's state and, held still, the board itself.
struct Seen {
    bool playing, held;
    int quarters;
    LoopKind loop;
    std::int64_t position, markIn, markOut;
    QString dump;
    QImage picture;
};

Seen seen(BoardWindow& w)
{
    const TimelineLook& look = w.Timeline();
    Seen s{w.Playing(), w.HeldStill(), w.SpeedQuarters(), w.Loop(), look.position, look.markIn, look.markOut, {}, {}};
    // Going, the position is wherever real time took it: the board is compared held.
    if (!s.held) s.position = -1;
    else {
        s.dump = QString::fromUtf8(DumpJson(w.Board(), w.Board().StoryTime()));
        s.picture = w.Board().GrabClient().convertToFormat(QImage::Format_RGB32);
    }
    return s;
}

// `exact`: both stand at one moment (not when real time ran between the two).
void compare(const Seen& a, const Seen& b, const char* what, bool exact = true)
{
    QVERIFY2(a.playing == b.playing && a.held == b.held, what);
    QVERIFY2(a.quarters == b.quarters && a.loop == b.loop, what);
    if (!exact) return;
    QVERIFY2(a.position == b.position, what);
    QVERIFY2(a.markIn == b.markIn && a.markOut == b.markOut, what);
    QVERIFY2(a.dump == b.dump, what);
    QVERIFY2(a.picture == b.picture, what);
}

void keys(QWidget* w, int key, int times = 1)
{
    for (int i = 0; i < times; ++i) QTest::keyClick(w, Qt::Key(key));
}

// How light a button's glyph is (0 black .. 255 white), from its opaque pixels at 2x.
int glyphLightness(const QToolButton& b)
{
    const QImage img = b.icon().pixmap(QSize(20, 20), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c = img.pixelColor(x, y); c.alpha() > 200) {
                sum += c.lightness();
                ++n;
            }
    return n ? int(sum / n) : -1;
}

void choose(QToolButton* speed, const QString& text)
{
    for (QAction* a : speed->menu()->actions())
        if (a->text() == text) a->trigger();
}

} // namespace

class TestTimeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsDoWhatTheirKeysDo();
    void buttonsFollowThePlayback();
    void buttonsSayTheirNamesAndKeys();
    void iconsFollowThePalette();
    void stripLaysOutAtAnyWidth();
    void wholePitchShowsAboveTheStrip();
    void windowKeepsItsSizeOnF9();
};

void TestTimeline::buttonsDoWhatTheirKeysDo()
{
    QVERIFY(scene().End > 2500);
    using Act = std::function<void(Held&)>;
    const auto click = [](const char* id) { return [id](Held& h) { QTest::mouseClick(h.button(id), Qt::LeftButton); }; };
    const auto key = [](int k, int times = 1) { return [k, times](Held& h) { keys(h.window.get(), k, times); }; };
    const auto run = [](const char* id) { return [id](Held& h) { BoardCommandById(id)->run(*h.window); }; };
    const struct {
        const char* what;
        Act setUp, button, key;
        bool exact = true;
    } cases[] = {
        {"to the start", {}, click("to-start"), key(Qt::Key_Home)},
        {"to the end", {}, click("to-end-key"), key(Qt::Key_End)},
        {"go on", {}, click("pause"), key(Qt::Key_F8)},
        // Going between the two, each is held where real time took it.
        {"pause", key(Qt::Key_F8), click("pause"), key(Qt::Key_F8), false},
        {"faster", {}, click("faster"), key(Qt::Key_F12)},
        // Round from the fastest to the slowest.
        {"faster at 4x", key(Qt::Key_F12, 2), click("faster"), key(Qt::Key_F10, 4)},
        {"the menu's quarter", {}, [](Held& h) { choose(h.button("faster"), SpeedText(1)); }, key(Qt::Key_F10, 2)},
        {"the menu's 4x", key(Qt::Key_F10), [](Held& h) { choose(h.button("faster"), SpeedText(16)); },
         key(Qt::Key_F12, 3)},
        {"in", {}, click("mark-in"), run("mark-in")},
        {"out", {}, click("mark-out"), run("mark-out")},
        {"loop", {}, click("loop"), run("loop")},
        {"loop again", run("loop"), click("loop"), run("loop")},
    };
    for (const auto& c : cases) {
        Held a, b;
        QVERIFY2(a.window->HeldStill() && a.window->Player()->Position() == b.window->Player()->Position(), c.what);
        if (c.setUp) {
            c.setUp(a);
            c.setUp(b);
        }
        const Seen before = seen(*a.window);
        c.button(a);
        c.key(b);
        const Seen pressed = seen(*a.window), keyed = seen(*b.window);
        compare(pressed, keyed, c.what, c.exact);
        // Each does something: a button wired to nothing would pass beside a key that does nothing.
        QVERIFY2(pressed.held != before.held || pressed.quarters != before.quarters || pressed.loop != before.loop ||
                     pressed.position != before.position || pressed.markIn != before.markIn ||
                     pressed.markOut != before.markOut,
                 c.what);
    }
}

void TestTimeline::buttonsFollowThePlayback()
{
    BoardWindowFixture f(0);
    f.open(gmThreeOnThree).show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    BoardWindow& w = *f.window;
    const auto button = [&](const char* id) {
        return w.findChild<QToolButton*>(QStringLiteral("timeline-%1").arg(QLatin1String(id)));
    };
    const char* const ids[] = {"to-start", "pause", "to-end-key", "faster", "mark-in", "mark-out", "loop"};
    // Enabled and pressed, in the order of `ids`; the loop's words.
    const auto looks = [&](const QString& enabled, const QString& pressed, const QString& loopWords, const char* what) {
        for (int i = 0; i < 7; ++i) {
            QToolButton* b = button(ids[i]);
            QVERIFY2(b && b->isVisible(), ids[i]);
            QVERIFY2(b->isEnabled() == (enabled[i] == '1'), qPrintable(QString("%1: %2").arg(what, ids[i])));
            QVERIFY2(b->isChecked() == (pressed[i] == '1'), qPrintable(QString("%1: %2").arg(what, ids[i])));
        }
        QCOMPARE(button("loop")->text(), loopWords);
    };
    looks("0100000", "0000000", "off", "live");
    QTest::keyClick(&w, Qt::Key_F8);
    looks("0100000", "0100000", "off", "live, paused");
    QTest::keyClick(&w, Qt::Key_F8);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(400);
    QTest::keyClick(&w, Qt::Key_F9);
    QVERIFY(w.Playing());
    looks("1111111", "0000000", "off", "playing");
    QCOMPARE(button("faster")->text(), SpeedText(4));
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(button("faster")->text(), SpeedText(8));
    QTest::keyClick(&w, Qt::Key_F8);
    looks("1111111", "0100000", "off", "paused");
    w.SetMark(true, 0);
    looks("1111111", "0100100", "off", "in marked");
    w.SetMark(false, 300);
    w.SetLoop(LoopKind::Marked);
    looks("1111111", "0100111", "in–out", "looping the marked stretch");
    w.SetLoop(LoopKind::Whole);
    QCOMPARE(button("loop")->text(), QString("whole"));
    // Carried on live, the strip stands idle again; the window's marks are gone with the story.
    QTest::keyClick(&w, Qt::Key_F9);
    QVERIFY(!w.Playing());
    looks("0100000", "0100000", "off", "carried on, paused");
}

void TestTimeline::buttonsSayTheirNamesAndKeys()
{
    BoardWindowFixture f(0);
    BoardWindow& w = f.open(gmThreeOnThree);
    const struct {
        const char* id;
        const char* tooltip;
        const char* name;
    } rows[] = {
        {"to-start", "To the start (Home)", "To the start"},
        {"pause", "Pause / go on (F8)", "Pause / go on"},
        {"to-end-key", "To the end (End)", "To the end"},
        {"faster", "Speed (F10 / F12)", "Speed"},
        {"mark-in", "Mark in", "Mark in"},
        {"mark-out", "Mark out", "Mark out"},
        {"loop", "Loop", "Loop"},
    };
    for (const auto& r : rows) {
        const auto* b = w.findChild<QToolButton*>(QStringLiteral("timeline-%1").arg(QLatin1String(r.id)));
        QVERIFY2(b, r.id);
        QCOMPARE(b->toolTip(), QString(r.tooltip));
        QCOMPARE(b->accessibleName(), QString(r.name));
        // The description is the command's help, as the F1 panel says it.
        QVERIFY2(b->accessibleDescription().size() > 20, r.id);
        QVERIFY2(!b->icon().isNull() && !b->icon().pixmap(QSize(20, 20), 2.0).isNull(), r.id);
        // The keys stay the window's.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }
}

void TestTimeline::iconsFollowThePalette()
{
    BoardWindowFixture f(0);
    BoardWindow& w = f.open(gmThreeOnThree);
    const struct {
        const char* what;
        QColor ground;
        bool lightGlyph;
    } palettes[] = {{"light desktop", QColor(239, 239, 239), false},
                    {"dark desktop", QColor(42, 42, 46), true},
                    {"light again", QColor(250, 250, 250), false}};
    for (const auto& p : palettes) {
        QPalette palette = w.palette();
        palette.setColor(QPalette::Window, p.ground);
        w.setPalette(palette);
        for (const QToolButton* b : w.findChildren<QToolButton*>()) {
            if (!b->objectName().startsWith("timeline-")) continue; // the strip's own
            const int lightness = glyphLightness(*b);
            QVERIFY2(lightness >= 0, p.what);
            QVERIFY2(p.lightGlyph ? lightness > 180 : lightness < 90, qPrintable(QString("%1: %2 %3").arg(p.what, b->objectName()).arg(lightness)));
        }
    }
}

void TestTimeline::stripLaysOutAtAnyWidth()
{
    // From the narrowest window the frame allows to a wide screen.
    for (int width : {TFrm_Kelvaro::ClientWidth / 2, 480, TFrm_Kelvaro::ClientWidth, 1440, 3840}) {
        const QRect window(0, 0, width, 700);
        const QRect strip = TimelineRect(window);
        QCOMPARE(strip, QRect(0, 700 - TimelineStripHeight, width, TimelineStripHeight));
        const QRect moving = TimelineMovingRect(window);
        QVERIFY(strip.contains(moving));
        QRegion taken;
        for (int i = 0; i < TimelineButtonCount; ++i) {
            const QRect b = TimelineButtonRect(window, TimelineButton(i));
            QVERIFY2(strip.contains(b) && !b.isEmpty(), qPrintable(QString("%1: button %2").arg(width).arg(i)));
            // Apart from each other and from what moves, so a knob never repaints a button.
            QVERIFY2(!taken.intersects(b) && !moving.intersects(b), qPrintable(QString("%1: button %2").arg(width).arg(i)));
            taken += b;
        }
        // The track seeks along its whole length, end to end.
        const std::int64_t length = 60000;
        const int from = TimelineKnobX(window, 0, length), to = TimelineKnobX(window, length, length);
        QVERIFY2(to - from >= 40, qPrintable(QString::number(width)));
        QCOMPARE(TimelineTimeAt(window, from, length), std::int64_t(0));
        QCOMPARE(TimelineTimeAt(window, to, length), length);
        QCOMPARE(TimelinePartAt(window, QPoint((from + to) / 2, strip.center().y())), TimelinePart::Track);
        // The clock's label gives way before the track gets short.
        const QRect label = TimelineLabelRect(window);
        QVERIFY(label.isEmpty() || (!label.intersects(QRect(from, strip.top(), to - from + 1, strip.height())) &&
                                    to - from >= 100));
        if (width >= TFrm_Kelvaro::ClientWidth) QVERIFY(!label.isEmpty());
    }
}

void TestTimeline::wholePitchShowsAboveTheStrip()
{
    // "3 : 3" has its attackers in the bottom rows of the pitch.
    BoardWindowFixture f(0);
    f.play(scene()).show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    BoardWindow& w = *f.window;
    const QRect strip = TimelineRect(w.rect());
    // Between the toolbar and the strip.
    const QRect board(0, w.Toolbar()->Chrome(), TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight);
    QCOMPARE(w.View().BoardArea(), QRectF(board));
    QVERIFY(!strip.intersects(board));
    for (QToolButton* b : w.findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith("timeline-")) continue;
        QVERIFY(b->isVisible());
        QVERIFY(strip.contains(b->geometry()));
    }
    // The board's bottom rows in the window are the board's own picture, playing and paused.
    const QRect lower(0, board.bottom() + 1 - 120, board.width(), 120);
    for (int pause = 0; pause < 2; ++pause) {
        if (pause) QTest::keyClick(&w, Qt::Key_F8);
        f.driver.Sync();
        QCoreApplication::processEvents();
        const QImage shown = w.grab(lower).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage own = w.Board().GrabClient().convertToFormat(QImage::Format_RGB32).copy(lower.translated(0, -board.top()));
        QVERIFY2(shown == own, pause ? "paused" : "playing");
    }
    // Full screen, the board fits above the strip.
    w.showFullScreen();
    QTRY_VERIFY(w.isFullScreen() && w.size() == w.screen()->geometry().size());
    QVERIFY(w.View().Scale() > 1.0);
    QVERIFY(!w.View().BoardArea().toAlignedRect().intersects(TimelineRect(w.rect())));
    QVERIFY(w.View().BoardArea().bottom() <= TimelineRect(w.rect()).top() + 1e-9);
}

void TestTimeline::windowKeepsItsSizeOnF9()
{
    BoardWindowFixture f(0);
    f.open(gmThreeOnThree).show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    BoardWindow& w = *f.window;
    const QSize opened = w.size();
    const QRectF board = w.View().BoardArea();
    QCOMPARE(board, QRectF(0, w.Toolbar()->Chrome(), TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight));
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::qWait(300);
    for (bool playing : {true, false, true, false}) {
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(w.Playing(), playing);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), opened);
        QCOMPARE(w.View().BoardArea(), board);
    }
}

QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
