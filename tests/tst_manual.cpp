// The manual window: the page's pictures and texts at their places, and the wheel
// scrolling one line per notch.
#include "base/MainState.h"
#include "manual/Unit_Manual.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

using namespace kel;

namespace {

// One wheel event of `delta` (120 = one notch up) with the pointer over `target`, delivered
// as the window system delivers it: to the widget under the pointer first, then up to its
// parents while none takes it.
void Wheel(QWidget* target, int delta)
{
    // The centre of the target, in its own coordinates. The event also needs the global position,
    // and its pixel delta stays null, so only the angle delta can drive the scrolling.
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Qt hands a wheel event on to parent widgets only when it is spontaneous. Without this mark,
    // a notch over a picture would stop at that label and never reach the scroll area.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() is called directly because sendEvent() would clear the spontaneous mark again.
    qApp->notify(target, &event);
}

// Finds a label by exact text and position in its parent, so the lookup is itself the placement
// check: a label one pixel off gives null, which texts() reports as a failure.
QLabel* TextAt(QWidget* page, const QString& text, const QPoint& place)
{
    const auto labels = page->findChildren<QLabel*>();
    for (QLabel* label : labels)
        if (label->text() == text && label->pos() == place) return label;
    return nullptr;
}

} // namespace

// Each test function, and each data row, gets a fresh window from init() and loses it in
// cleanup(). The _data() functions run before init(), so they must not touch manual_.
class TestManual : public QObject {
    Q_OBJECT

    MainState state_;
    // Turns null by itself when the window is destroyed, which is how cleanup() can tell that
    // closing freed it.
    QPointer<TFrm_Manual> manual_;

    QScrollBar* Bar() { return manual_->findChild<QScrollArea*>()->verticalScrollBar(); }
    QWidget* Page() { return manual_->findChild<QWidget*>(QStringLiteral("Pnl_Manual")); }

private Q_SLOTS:
    void init()
    {
        // The setting belongs to the whole application and wheelScrollsOneStepPerNotch() changes
        // it, so it is set again before each test.
        QApplication::setWheelScrollLines(3);
        // The window has no parent and is not deleted here; it has to delete itself on close, as
        // cleanup() checks.
        manual_ = new TFrm_Manual(state_);
        manual_->show();
        QVERIFY(QTest::qWaitForWindowExposed(manual_));
    }

    void cleanup()
    {
        if (manual_) manual_->close();
        // Deferred deletion normally waits for the event loop, so it is carried out here before
        // the pointer is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manual_.isNull());
    }

    void window()
    {
        QCOMPARE(manual_->windowTitle(), QStringLiteral("Manual"));
        QVERIFY(manual_->isWindow());
        QVERIFY(!manual_->isModal());
        QCOMPARE(manual_->size(), QSize(898, 483));
        QWidget* page = Page();
        QVERIFY(page);
        QCOMPARE(page->size(), QSize(881, 6100));
        // A pixel close to the bottom right corner, far below the visible part; grab() renders the
        // whole page, so the background is checked down to its end.
        QCOMPARE(page->grab().toImage().pixelColor(870, 6090), QColor(Qt::white));
        QCOMPARE(Bar()->value(), 0);
        // The range ends where the page's bottom meets the viewport's: a viewport 480 high would
        // give 6100 - 480 = 5620.
        QCOMPARE(Bar()->maximum(), 6100 - manual_->findChild<QScrollArea*>()->viewport()->height());
    }

    void picturePlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // The row name doubles as the label's object name. Places are x, y, width and height on
        // the page, so this picture covers x 95 to 519 and y 28 to 148.
        QTest::newRow("Img_Run1") << "Img_Run1" << QRect(95, 28, 425, 121);
        QTest::newRow("Img_Loop2") << "Img_Loop2" << QRect(128, 914, 425, 145);
        QTest::newRow("Img_PSizeDown") << "Img_PSizeDown" << QRect(128, 1257, 425, 178);
        QTest::newRow("Img_South") << "Img_South" << QRect(343, 2173, 177, 169);
        QTest::newRow("Img_Wheel") << "Img_Wheel" << QRect(343, 2396, 106, 169);
        QTest::newRow("Img_BallSpeed") << "Img_BallSpeed" << QRect(136, 2620, 529, 169);
        QTest::newRow("Image1") << "Image1" << QRect(208, 3357, 217, 188);
        QTest::newRow("Img_AllMove2") << "Img_AllMove2" << QRect(208, 4015, 529, 420);
        QTest::newRow("Img_Member5") << "Img_Member5" << QRect(167, 5346, 258, 177);
        QTest::newRow("Img_System3") << "Img_System3" << QRect(167, 5852, 258, 205);
    }

    void picturePlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* picture = Page()->findChild<QLabel*>(name);
        QVERIFY2(picture, qPrintable(name));
        // findChild() also searches deeper levels, while geometry() is relative to the direct
        // parent; the places below are page coordinates only if that parent is the page.
        QCOMPARE(picture->parentWidget(), Page());
        QCOMPARE(picture->geometry(), place);
        QVERIFY(picture->hasScaledContents());
    }

    void everyPicturePlace()
    {
        QStringList names;
        // Pictures carry an object name and the text labels do not, so the name tells them apart.
        for (QLabel* label : Page()->findChildren<QLabel*>())
            if (!label->objectName().isEmpty()) names.append(label->objectName());
        QCOMPARE(names.size(), 37);
        // The count alone would miss a name used twice in place of another: 37 labels, but only 36
        // distinct names.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 37);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        const QColor black(Qt::black), blue(Qt::blue);
        QTest::newRow("first note")
            << R"(The following  is manual of "DrribleShoot","3:1","5:2","3:3","Kelvaro1","Kelvaro2".)" << QPoint(16, 0)
            << 12 << false << black;
        // The two trailing blanks are part of the text, and TextAt() compares it exactly.
        QTest::newRow("Run") << "Run  " << QPoint(16, 28) << 14 << true << black;
        QTest::newRow("All Sides") << "All Sides  " << QPoint(16, 1814) << 14 << true << black;
        QTest::newRow("P key") << R"("P"Key )" << QPoint(182, 2853) << 12 << false << black;
        QTest::newRow("Kelvaro note") << R"(The following  is manual of "Kelvaro1" , "Kelvaro2".)" << QPoint(16, 2922)
                                      << 12 << false << black;
        QTest::newRow("Select System") << "Select System  " << QPoint(16, 5568) << 14 << true << black;
        QTest::newRow("marker 1 of Run") << "①" << QPoint(95, 31) << 12 << false << blue;
        QTest::newRow("marker 5 of Member") << "⑤" << QPoint(145, 5332) << 12 << false << blue;
        QTest::newRow("marker 3 of System") << "③" << QPoint(145, 5845) << 12 << false << blue;
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QLabel* label = TextAt(Page(), text, place);
        QVERIFY2(label, qPrintable(text));
        QCOMPARE(label->font().pointSize(), points);
        QCOMPARE(label->font().bold(), bold);
        // Compared with bold on purpose: the headings are both bold and italic, the other texts
        // neither.
        QCOMPARE(label->font().italic(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // One line step per notch, whatever the desktop's lines-per-notch setting.
    void wheelScrollsOneStepPerNotch_data()
    {
        QTest::addColumn<int>("linesPerNotch");
        QTest::addColumn<QString>("over");
        QTest::newRow("1 line, over a picture") << 1 << "Img_Run2";
        QTest::newRow("3 lines, over a picture") << 3 << "Img_Run2";
        QTest::newRow("10 lines, over the page") << 10 << "Pnl_Manual";
        // An empty name stands for the scroll bar, which is fetched through Bar() instead of by
        // name.
        QTest::newRow("3 lines, over the scroll bar") << 3 << "";
    }

    void wheelScrollsOneStepPerNotch()
    {
        QFETCH(int, linesPerNotch);
        QFETCH(QString, over);
        QApplication::setWheelScrollLines(linesPerNotch);
        QWidget* target = over.isEmpty() ? static_cast<QWidget*>(Bar()) : manual_->findChild<QWidget*>(over);
        QVERIFY(target);
        const int step = Bar()->singleStep();
        QVERIFY(step > 0);

        // The position carries over between turns: one notch down gives 1 step, two more in a
        // single event give 3, and one back up leaves 2.
        Wheel(target, -120);
        QCOMPARE(Bar()->value(), step);
        Wheel(target, -240);
        QCOMPARE(Bar()->value(), 3 * step);
        Wheel(target, 120);
        QCOMPARE(Bar()->value(), 2 * step);
    }

    // A fine-grained wheel scrolls once a whole notch has been turned.
    void wheelPartialNotches()
    {
        const int step = Bar()->singleStep();
        // Half a notch must be remembered without moving the page; the second half completes 60 +
        // 60 = 120 and scrolls one step.
        Wheel(Page(), -60);
        QCOMPARE(Bar()->value(), 0);
        Wheel(Page(), -60);
        QCOMPARE(Bar()->value(), step);
    }

    void wheelStopsAtEnds()
    {
        QScrollBar* bar = Bar();
        Wheel(Page(), 120);
        QCOMPARE(bar->value(), 0);
        // One unit short of the end, so a full step would overshoot and must be cut off at the
        // maximum.
        bar->setValue(bar->maximum() - 1);
        Wheel(Page(), -120);
        QCOMPARE(bar->value(), bar->maximum());
        Wheel(Page(), -120);
        QCOMPARE(bar->value(), bar->maximum());
        // The page's bottom is in view.
        QCOMPARE(Page()->mapTo(manual_, QPoint(0, 6100)).y(),
                 manual_->findChild<QScrollArea*>()->viewport()->mapTo(manual_, QPoint(0, 0)).y()
                     + manual_->findChild<QScrollArea*>()->viewport()->height());
    }

    void severalWindowsScrollAlone()
    {
        // Shares the same state as the first window, yet only the one under the pointer may
        // scroll.
        QPointer<TFrm_Manual> second = new TFrm_Manual(state_);
        second->show();
        Wheel(second->findChild<QWidget*>(QStringLiteral("Pnl_Manual")), -120);
        QCOMPARE(Bar()->value(), 0);
        QVERIFY(second->findChild<QScrollArea*>()->verticalScrollBar()->value() > 0);
        // cleanup() closes only manual_, so this window has to be closed and its deletion checked
        // here.
        second->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second.isNull());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestManual)
#include "tst_manual.moc"
