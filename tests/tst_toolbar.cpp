// The toolbar above the board: a button is its key (the same story, the same window),
// its buttons follow the board's state, hiding it is kept for the next window, and the
// board below it keeps its size, its pictures and every mouse point.
#include "BoardFixture.h"
#include "WindowFixture.h"
#include "base/Preferences.h"
#include "widgets/HelpOverlay.h"
#include "window/BoardCommands.h"
#include "window/BoardToolbar.h"
#include "window/TimelineBar.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace kel;

namespace {

constexpr int kW = TFrm_Kelvaro::ClientWidth;
constexpr int kH = TFrm_Kelvaro::ClientHeight;

// Closes every dialog that comes up while it lives (the picture's chooser, a file
// dialog, a message) and notes which kind it was.
class DialogCloser : public QObject {
public:
    DialogCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                seen << QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
        });
        timer_.start(5);
    }
    QStringList seen;

private:
    QTimer timer_;
};

// A board window on a clock that stands still (the live driver never fires), brought
// into one of the states a coach meets: live, live with the pen on, playing, paused,
// paused with the pen on.
struct Run : BoardWindowFixture {
    static constexpr std::int64_t kStart = 1'000'000'000;

    explicit Run(const QString& state) : BoardWindowFixture(20, kStart)
    {
        main.MySystemFlg = 1;
        main.EneSystemFlg = 3;
        open(gmTactics2).show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The board is painted first; its buttons follow by themselves.
        QTRY_VERIFY(!bar().actions().isEmpty());
        // A little of the coach's input, the same on every board.
        QTest::keyClick(window.get(), Qt::Key_Space);
        QTest::mouseClick(window.get(), Qt::RightButton, {}, at({400, 300}));
        if (state != "live" && !state.startsWith("live ")) QTest::keyClick(window.get(), Qt::Key_F9);
        if (state.startsWith("paused")) QTest::keyClick(window.get(), Qt::Key_F8);
        if (state.endsWith("pen")) QTest::keyClick(window.get(), Qt::Key_P);
        watched_ = !state.startsWith("live");
        QCOMPARE(window->Playing(), watched_);
        QCOMPARE(window->HeldStill(), state.startsWith("paused"));
    }
    BoardToolbar& bar() { return *window->Toolbar(); }
    bool watched_ = false;
    // Everything a key or a button may change: the story, the clock, the pen, the window.
    QStringList look()
    {
        BoardWindow& w = *window;
        const Telestrator& t = w.Tele();
        QString story = board().StoryText();
        // A playback moves in real time: where it is by the millisecond is no one's input.
        if (watched_) story.remove(QRegularExpression(QStringLiteral("\nadvance \\d+(?=\n)")));
        return {story,
                QStringLiteral("playing %1 held %2 speed %3").arg(w.Playing()).arg(w.HeldStill()).arg(w.SpeedQuarters()),
                QStringLiteral("pen %1 %2 %3").arg(board().PenMode).arg(board().PenColour().name()).arg(int(board().PenStrokeKind())),
                QStringLiteral("tele %1 %2 %3 %4").arg(t.On).arg(t.Colour.name()).arg(int(t.Kind)).arg(t.Strokes().size()),
                QStringLiteral("full %1 help %2 bar %3").arg(w.isFullScreen()).arg(w.KeyHelpPanel()->IsOpen()).arg(bar().isHidden())};
    }
};

// The button (or menu entry) that stands for `key`.
QAction* buttonFor(BoardToolbar& bar, int key, int choice)
{
    if (key == (Qt::CTRL | Qt::Key_T).toCombined()) return bar.ShowAction();
    if (choice < 0) return bar.ActionFor(key);
    QMenu* menu = key == Qt::Key_F5 ? bar.ColourMenu() : key == Qt::Key_F6 ? bar.KindMenu() : bar.SpeedButton()->menu();
    return menu->actions().value(choice);
}

void pressKey(QWidget* w, int key)
{
    const auto modifiers = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
    QTest::keyClick(w, Qt::Key(key & ~int(Qt::KeyboardModifierMask)), modifiers);
}

} // namespace

class TestToolbar : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private Q_SLOTS:
    void initTestCase()
    {
        if (!TestFrames()) QSKIP("the pictures are missing");
        // The user's configuration folder, where the preferences go.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void init() { QFile::remove(Preferences::File()); }

    // Each button against its key, on a fresh board each: the same story, the same
    // window after. `presses` is how often the key goes for the one button (a colour, a
    // kind or a speed chosen from its menu: `choice`); `acts` says the button is enabled
    // and the two change something (the story, the board, the window, or a dialog shows).
    void buttonIsItsKey_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("acts");
        const int ctrlT = (Qt::CTRL | Qt::Key_T).toCombined();
        const struct {
            const char* state;
            int key, presses = 1, choice = -1;
            bool acts = true;
        } rows[] = {
            {"live", Qt::Key_P},         {"live", Qt::Key_Backspace}, {"live", Qt::Key_C},
            {"live", Qt::Key_S},         {"live", Qt::Key_F2},        {"live", Qt::Key_F7},
            {"live", Qt::Key_F8},        {"live", Qt::Key_F9},        {"live", Qt::Key_F11},
            {"live", Qt::Key_F1},        {"live", ctrlT},             {"live", Qt::Key_F12, 1, -1, false},
            {"live", Qt::Key_F5, 1, -1, false},
            {"live pen", Qt::Key_P},     {"live pen", Qt::Key_F5},    {"live pen", Qt::Key_F6},
            {"live pen", Qt::Key_F5, 3, 3}, {"live pen", Qt::Key_F6, 2, 2},
            {"playing", Qt::Key_F8},     {"playing", Qt::Key_F9},     {"playing", Qt::Key_F10},
            {"playing", Qt::Key_F12},    {"playing", Qt::Key_F12, 2, 4}, {"playing", Qt::Key_F10, 2, 0},
            {"playing", Qt::Key_F2},     {"playing", Qt::Key_F7},     {"playing", Qt::Key_F11},
            {"playing", Qt::Key_F1},     {"playing", ctrlT},
            {"playing", Qt::Key_P, 1, -1, false}, {"playing", Qt::Key_C, 1, -1, false},
            {"paused", Qt::Key_P},       {"paused", Qt::Key_S},       {"paused", Qt::Key_F8},
            {"paused", Qt::Key_F9},      {"paused", Qt::Key_F12},     {"paused", Qt::Key_C, 1, -1, false},
            {"paused pen", Qt::Key_P},   {"paused pen", Qt::Key_F5},  {"paused pen", Qt::Key_F6},
            {"paused pen", Qt::Key_F5, 5, 5}, {"paused pen", Qt::Key_S},
        };
        for (const auto& r : rows) {
            const QString name = QStringLiteral("%1 %2%3").arg(r.state, BoardKeyText(r.key),
                                                                r.choice < 0 ? QString() : QStringLiteral(" menu %1").arg(r.choice));
            QTest::newRow(qPrintable(name)) << r.state << r.key << r.presses << r.choice << r.acts;
        }
    }

    void buttonIsItsKey()
    {
        QFETCH(QString, state);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, choice);
        QFETCH(bool, acts);
        QStringList byKey, byButton, before;
        QStringList keyDialogs, buttonDialogs;
        if (!acts) {
            // Greyed where it does nothing now: triggered anyway, it changes nothing.
            Run r(state);
            before = r.look();
            QAction* button = buttonFor(r.bar(), key, choice);
            QVERIFY(button && !button->isEnabled());
            button->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(r.look(), before);
            return;
        }
        {
            Run r(state);
            before = r.look();
            DialogCloser closer;
            for (int i = 0; i < presses; ++i) pressKey(r.window.get(), key);
            QCoreApplication::processEvents();
            byKey = r.look();
            keyDialogs = closer.seen;
        }
        QFile::remove(Preferences::File()); // Ctrl+T's choice is kept: the second board starts as the first
        {
            Run r(state);
            QCOMPARE(r.look(), before);
            QAction* button = buttonFor(r.bar(), key, choice);
            QVERIFY(button);
            QVERIFY(button->isEnabled());
            DialogCloser closer;
            button->trigger();
            QCoreApplication::processEvents();
            byButton = r.look();
            buttonDialogs = closer.seen;
        }
        QCOMPARE(byButton, byKey);
        QCOMPARE(buttonDialogs, keyDialogs);
        QVERIFY(byButton != before || !buttonDialogs.isEmpty());
    }

    // Which buttons do something and which show pressed, by the board's state: set by the
    // keyboard, so that the toolbar follows the window, not its own buttons.
    void statesFollowTheBoard_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("f9");
        QTest::newRow("live") << "live" << "P Backspace C S F2 F7 F8 F9 F11 F1" << "" << "Play again";
        QTest::newRow("live, pen on") << "live pen" << "P F5 F6 Backspace C S F2 F7 F8 F9 F11 F1" << "P"
                                      << "Play again";
        QTest::newRow("playing") << "playing" << "F2 F7 F8 F9 F10 speed F12 F11 F1" << "" << "Carry on live";
        QTest::newRow("paused") << "paused" << "P Backspace S F2 F7 F8 F9 F10 speed F12 F11 F1" << "F8"
                                << "Carry on live";
        QTest::newRow("paused, pen on") << "paused pen" << "P F5 F6 Backspace S F2 F7 F8 F9 F10 speed F12 F11 F1"
                                        << "P F8" << "Carry on live";
    }

    void statesFollowTheBoard()
    {
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        QFETCH(QString, checked);
        QFETCH(QString, f9);
        Run r(state);
        QStringList on, pressed;
        for (QAction* a : r.bar().actions()) {
            auto* button = qobject_cast<QToolButton*>(r.bar().widgetForAction(a));
            if (!button) continue;
            const QString name = button == r.bar().SpeedButton() ? QStringLiteral("speed") : a->toolTip().section('(', -1).chopped(1);
            if (button->isEnabled()) on << name;
            if (button->isChecked()) pressed << name;
        }
        QCOMPARE(on.join(' '), enabled);
        QCOMPARE(pressed.join(' '), checked);
        QAction* f9Button = r.bar().ActionFor(Qt::Key_F9);
        QCOMPARE(f9Button->text(), f9);
        QCOMPARE(f9Button->toolTip(), f9 + " (F9)");
        // The speed shows, and follows F12 from the keyboard.
        QCOMPARE(r.bar().SpeedButton()->text(), QStringLiteral("1×"));
        QTest::keyClick(r.window.get(), Qt::Key_F12);
        QCOMPARE(r.bar().SpeedButton()->text(), state.startsWith("live") ? QStringLiteral("1×") : QStringLiteral("2×"));
        // Full screen is the board's alone; back from it, the toolbar is back too.
        QTest::keyClick(r.window.get(), Qt::Key_F11);
        QTRY_VERIFY(r.window->isFullScreen());
        QVERIFY(r.bar().isHidden());
        QCOMPARE(r.window->View().BoardArea(),
                 BoardView::Fit(r.window->BoardRoom().size(), r.window->devicePixelRatioF()).BoardArea());
        QTest::keyClick(r.window.get(), Qt::Key_F11);
        QTRY_VERIFY(!r.window->isFullScreen());
        QVERIFY(!r.bar().isHidden());
    }

    // Every button's name and description, as a screen reader finds them: the command's
    // name and its tooltip, "Name (Key)".
    void buttonsNamedForScreenReaders()
    {
        Run r("live");
        int buttons = 0;
        for (QAction* a : r.bar().actions()) {
            QWidget* button = r.bar().widgetForAction(a);
            if (!button || a->isSeparator()) continue;
            ++buttons;
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(a->toolTip()));
            QVERIFY2(button->accessibleDescription().endsWith(')'), qPrintable(button->accessibleDescription()));
            QVERIFY(button->accessibleDescription().startsWith(button->accessibleName() + " ("));
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button))
                QCOMPARE(face->text(QAccessible::Name), button->accessibleName());
        }
        QCOMPARE(buttons, 15);
        QCOMPARE(r.bar().widgetForAction(r.bar().ActionFor(Qt::Key_P))->accessibleDescription(), QStringLiteral("Pen (P)"));
        QCOMPARE(r.bar().widgetForAction(r.bar().ActionFor(Qt::Key_F2))->accessibleName(), QStringLiteral("Save the board"));
        QCOMPARE(r.bar().SpeedButton()->accessibleDescription(), QStringLiteral("Speed (F10 / F12)"));
    }

    // Hidden by Ctrl+T or its menu, the toolbar stays hidden in the next window (a new
    // start reads the same file); the window shrinks and grows by it, the board stays.
    void hidingIsKept()
    {
        int chrome = 0;
        {
            Run r("live");
            chrome = r.bar().Chrome();
            QVERIFY(chrome > 10);
            QCOMPARE(r.window->size(), QSize(kW, kH + chrome + TimelineStripHeight));
            QTest::keyClick(r.window.get(), Qt::Key_T, Qt::ControlModifier);
            QVERIFY(r.bar().isHidden());
            QCOMPARE(r.window->size(), QSize(kW, kH + TimelineStripHeight));
            QCOMPARE(r.window->View().BoardArea(), QRectF(0, 0, kW, kH));
            // Ctrl+T is the window's, not the board's: no T in the story.
            QVERIFY(!r.board().StoryText().contains("key 84"));
        }
        QCOMPARE(QDir(config_.path() + "/kelvaro").entryList(QDir::Files), QStringList{"Preferences.ini"});
        {
            Run r("playing");
            QVERIFY(r.bar().isHidden());
            QVERIFY(!r.bar().ShowAction()->isChecked());
            QCOMPARE(r.window->size(), QSize(kW, kH + TimelineStripHeight));
            // Back through the toolbar's own menu entry.
            r.bar().ShowAction()->trigger();
            QVERIFY(!r.bar().isHidden());
            QCOMPARE(r.window->size(), QSize(kW, kH + chrome + TimelineStripHeight));
            QCOMPARE(r.window->View().BoardArea(), QRectF(0, chrome, kW, kH));
        }
        Run r("live");
        QVERIFY(!r.bar().isHidden());
        // T alone stays the board's, in its story.
        QTest::keyClick(r.window.get(), Qt::Key_T);
        QVERIFY(!r.bar().isHidden());
        QVERIFY(r.board().StoryText().contains("\nkey 84\n"));
    }

    // The board keeps 719 x 640 below the toolbar at 1:1: a point lands on the unit it did,
    // the toolbar's own pixels are no input, and a picture is the board alone.
    void boardBelowTheToolbar()
    {
        Run r("live");
        BoardWindow* w = r.window.get();
        const int chrome = r.bar().Chrome();
        QCOMPARE(w->View().Scale(), 1.0);
        QCOMPARE(w->View().BoardArea(), QRectF(0, chrome, kW, kH));
        for (const QPoint unit : {QPoint(0, 0), QPoint(kW - 1, kH - 1), QPoint(360, 320), QPoint(12, 600)}) {
            QCOMPARE(w->View().ToBoardPoint(QPointF(unit) + QPointF(0.5, chrome + 0.5)), unit);
            QTest::mouseClick(w, Qt::RightButton, {}, unit + QPoint(0, chrome));
            QVERIFY2(r.board().StoryText().contains(QStringLiteral("\ndown right %1 %2\n").arg(unit.x()).arg(unit.y())),
                     qPrintable(r.board().StoryText()));
        }
        // On the toolbar (between its buttons, on its right end): nothing for the board.
        const QString story = r.board().StoryText();
        const int imageHeight = r.board().Img_Brd->Height;
        QTest::mouseClick(&r.bar(), Qt::RightButton, {}, QPoint(r.bar().width() - 3, chrome / 2));
        QTest::mouseClick(&r.bar(), Qt::LeftButton, {}, QPoint(r.bar().width() - 3, chrome / 2));
        QWheelEvent up(QPointF(r.bar().width() - 3, chrome / 2), r.bar().mapToGlobal(QPointF(r.bar().width() - 3, 2)),
                       QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&r.bar(), &up);
        QCOMPARE(r.board().StoryText(), story);
        QCOMPARE(r.board().Img_Brd->Height, imageHeight);
        // The picture (S) and a video's frames are the board's: no toolbar in them.
        w->Refresh();
        QCoreApplication::processEvents();
        const QImage picture = r.board().GrabClient().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(kW, kH));
        QVERIFY(picture == r.boardShown());
        QVERIFY(picture == r.board().Render(1).convertToFormat(QImage::Format_RGB32));
    }

    // The pictures: both sizes, dark ink on a light window and light ink on a dark one.
    void iconsForThePalette()
    {
        Run r("live");
        QAction* pen = r.bar().ActionFor(Qt::Key_P);
        const QList<QSize> sizes = pen->icon().availableSizes();
        QVERIFY(sizes.contains(QSize(24, 24)) && sizes.contains(QSize(48, 48)));
        const auto ink = [](const QIcon& icon) {
            const QImage img = icon.pixmap(QSize(24, 24), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            qint64 sum = 0, n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 200) sum += qGray(img.pixel(x, y)), ++n;
            return n > 20 ? int(sum / n) : -1;
        };
        QVERIFY2(ink(pen->icon()) >= 0 && ink(pen->icon()) < 100, qPrintable(QString::number(ink(pen->icon()))));
        QPalette dark = r.bar().palette();
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        r.bar().setPalette(dark);
        QVERIFY2(ink(pen->icon()) > 180, qPrintable(QString::number(ink(pen->icon()))));
        // The stroke kind's button shows the kind the pen has now.
        const QImage freehand = r.bar().ActionFor(Qt::Key_F6)->icon().pixmap(24).toImage();
        QTest::keyClick(r.window.get(), Qt::Key_P);
        QTest::keyClick(r.window.get(), Qt::Key_F6);
        QVERIFY(r.bar().ActionFor(Qt::Key_F6)->icon().pixmap(24).toImage() != freehand);
    }
};

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
