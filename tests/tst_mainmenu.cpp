// The main menu window, the failure report, the start-up reading of the settings,
// and the mapping of the platform's keys to the board's virtual-key codes.
#include "actors/Unit_Anim.h"
#include "base/MainStart.h"
#include "app/Unit_Main.h"
#include "window/KeyMap.h"
#include "board/Unit_Kelvaro.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kel;

namespace {
// The main menu as the program makes it, on a state that read no settings file.
struct MenuFixture {
    // The order matters: driver takes scheduler, and menu takes the other four. Members are built
    // in this order and destroyed in reverse, so the menu goes before the things it uses.
    MainState state;
    ui::Scheduler scheduler;
    ui::LiveDriver driver{scheduler};
    TFrm_Anim frames;
    TFrm_Main menu{state, scheduler, driver, frames};
};
} // namespace

namespace {
// Takes the place of the message box: reports are kept as kind|text, so a test can compare them
// without a window waiting to be closed.
struct Recorder : Reporter {
    QStringList lines;
    void AplStop(const QString& m, int kind) override { lines << QStringLiteral("%1|%2").arg(kind).arg(m); }
};
} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowLayout();
    void tabOrder();
    void coatColourFollowsRadioButtons();
    void coatColourCaptionsShowWhole();
    void missingSettingsFileIsReported();
    void showReadsSettingsAndSwitchesLabelsOn();
    void aplStopTexts();
    void keyMap_data();
    void keyMap();
};

void TestMainMenu::windowLayout()
{
    MenuFixture f;
    TFrm_Main& m = f.menu;
    QCOMPARE(m.windowTitle(), QString("MainMenu"));
    // The client area below the menu bar; the buttons' places are in it.
    QCOMPARE(m.ClientArea->size(), QSize(749, 436));
    QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m.windowFlags() & Qt::WindowMinimizeButtonHint);
    struct Want {
        const char* name;
        QRect rect;
        const char* caption;
    };
    // One column: each button is 33 high and starts 39 below the one before, so the ninth is at 6
    // + 8 * 39 = 318. The names are what findChild looks up, so renaming an object breaks its row.
    const Want want[] = {
        {"Btn_Dribble", {7, 6, 97, 33}, "DribbleShoot"}, {"Btn_31", {7, 45, 97, 33}, "3 : 1"},
        {"Btn_52", {7, 84, 97, 33}, "5 : 2"},            {"Btn33", {7, 123, 97, 33}, "3 : 3"},
        {"Btn_Member", {7, 162, 97, 33}, "Member"},      {"Btn_System", {7, 201, 97, 33}, "System"},
        {"Btn_Kelvaro", {7, 240, 97, 33}, "Kelvaro1"},   {"Btn_Kelvaro2", {7, 279, 97, 33}, "Kelvaro2"},
        {"Btn_Manual", {7, 318, 97, 33}, "Manual"},
    };
    for (const Want& w : want) {
        auto* b = m.findChild<QPushButton*>(w.name);
        QVERIFY2(b, w.name);
        QCOMPARE(b->geometry(), w.rect);
        QCOMPARE(b->text(), QString(w.caption));
    }
    // The group ends at 362 + 66 = 428, level with the bottom of Img_Main at 7 + 421; moving one
    // means moving the other.
    QCOMPARE(m.findChild<QGroupBox*>("GrpBx_CoatColor")->geometry(), QRect(7, 362, 97, 66));
    QCOMPARE(m.findChild<QGroupBox*>("GrpBx_CoatColor")->title(), QString("Coat Color"));
    QCOMPARE(m.findChild<QLabel*>("Lbl_Version")->text(), QString("Ver 1.2"));
    QCOMPARE(m.findChild<QLabel*>("Img_Main")->geometry(), QRect(110, 7, 630, 421));
    QCOMPARE(m.findChild<QLabel*>("Img_Title")->geometry(), QRect(262, 168, 337, 95));
    QVERIFY(!m.findChild<QLabel*>("Img_Main")->pixmap().isNull());
    QVERIFY(!m.findChild<QLabel*>("Img_Title")->pixmap().isNull());
}

void TestMainMenu::tabOrder()
{
    MenuFixture f;
    TFrm_Main& m = f.menu;
    QStringList order;
    QWidget* w = m.Btn_Dribble;
    for (int i = 0; i < 10; ++i) {
        order << w->objectName();
        // The focus chain is a ring that also holds widgets which take no Tab, such as labels.
        // They are stepped over so that the list has just the real Tab stops.
        w = w->nextInFocusChain();
        while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    }
    // The order does not follow the column: Btn_Kelvaro comes second, and Btn_System after
    // Btn_Kelvaro2. The tenth stop is the green radio button.
    QCOMPARE(order, (QStringList{"Btn_Dribble", "Btn_Kelvaro", "Btn_31", "Btn_52", "Btn33", "Btn_Member",
                                 "Btn_Kelvaro2", "Btn_System", "Btn_Manual", "RdBtn_Green"}));
}

// Both captions fit whole beside their indicators at their fixed places, and the group's
// title fits its frame, in whatever font the menu settled on here.
void TestMainMenu::coatColourCaptionsShowWhole()
{
    MenuFixture f;
    TFrm_Main& m = f.menu;
    m.show();
    QCOMPARE(m.RdBtn_Green->geometry(), QRect(16, 16, 49, 17));
    QCOMPARE(m.RdBtn_White->geometry(), QRect(16, 39, 60, 17));
    for (QRadioButton* b : {m.RdBtn_Green, m.RdBtn_White}) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The style gives the area left beside the indicator, whose size differs between styles.
        // Measuring against the button's whole width would miss a caption cut short by it.
        const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        const int needed = b->fontMetrics().horizontalAdvance(b->text());
        QVERIFY2(text.width() >= needed && text.right() <= b->rect().right(),
                 qPrintable(QStringLiteral("%1: %2 px for %3 px of text in %4 %5 pt")
                                .arg(b->text())
                                .arg(text.width())
                                .arg(needed)
                                .arg(QFontInfo(b->font()).family())
                                .arg(b->font().pointSize())));
        // A small enough font would make any caption fit, so the width check needs this floor to
        // mean something.
        QVERIFY(b->font().pointSize() >= 7);  // still readable
    }
    QCOMPARE(m.RdBtn_Green->font(), m.RdBtn_White->font());
    auto* group = m.findChild<QGroupBox*>("GrpBx_CoatColor");
    QStyleOptionGroupBox opt;
    opt.initFrom(group);
    opt.text = group->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
    QVERIFY(label.width() >= group->fontMetrics().horizontalAdvance(group->title()));
    QVERIFY(label.right() <= group->rect().right());
}

void TestMainMenu::coatColourFollowsRadioButtons()
{
    MenuFixture f;
    TFrm_Main& m = f.menu;
    MainState& s = f.state;
    QVERIFY(s.CoatGreen);
    // The two buttons exclude each other, so checking White also unchecks Green, and the state has
    // to be right once both have changed.
    m.RdBtn_White->setChecked(true);
    QVERIFY(!s.CoatGreen);
    QVERIFY(!m.RdBtn_Green->isChecked());
    m.RdBtn_Green->setChecked(true);
    QVERIFY(s.CoatGreen);
}

void TestMainMenu::missingSettingsFileIsReported()
{
    QTemporaryDir dir;
    MainState s;
    Recorder r;
    s.Report = &r;
    QVERIFY(!MainMenuShow(s, dir.filePath("Kelvaro.ini")));
    // The message has the file name without its folder. Its kind is 2, for which GuiReporter sets
    // Terminating; the recorder just notes it, so the test can go on.
    QCOMPARE(r.lines, QStringList{"2|Not Found \"Kelvaro.ini\""});
    QCOMPARE(s.MemberNames.Count(), 0);
}

void TestMainMenu::showReadsSettingsAndSwitchesLabelsOn()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("Kelvaro.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[TeamMemCnt]\nMemCnt=2\n[TeamMember]\nMem1=A\nMem2=B\n[System]\nMySystemFlg=3\n");
    // Closed first, so that the written bytes are in the file before MainMenuShow opens it.
    f.close();
    MainState s;
    Recorder r;
    s.Report = &r;
    // This flag and the coat colour start at the opposite of what is expected, so the checks below
    // show MainMenuShow setting them and not a starting value.
    s.PlyLblFlg = 0;
    s.CoatGreen = false;
    QVERIFY(MainMenuShow(s, f.fileName()));
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(s.MemberNames.Count(), 2);
    QCOMPARE(s.MemberNames.at(1), QString("B"));
    QCOMPARE(s.MySystemFlg, 3);
    QCOMPARE(s.PlyLblFlg, std::uint8_t(1));
    QCOMPARE(s.EneLblFlg, std::uint8_t(1));
    QCOMPARE(s.IniPath, f.fileName());
    QVERIFY(s.CoatGreen);
}

void TestMainMenu::aplStopTexts()
{
    GuiReporter g;
    QString seen;
    auto watch = [&seen] {
        // AplStop holds its caller until the box is closed, so the reading is armed beforehand and
        // runs in the box's event loop after 50 ms. It finds the box among the top-level windows,
        // keeps its text and accepts it.
        QTimer::singleShot(50, [&seen] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    seen = box->text();
                    box->accept();
                }
            }
        });
    };
    watch();
    g.AplStop("Disk on fire", 1);
    QCOMPARE(seen, QString("Disk on fire\nThe question is in existence"));
    QVERIFY(!g.Terminating());
    seen.clear();
    // There is no watch() before this: no box is expected, and one that did appear would have
    // nothing to close it.
    g.AplStop("Ignored", 3); // other kinds do nothing
    QVERIFY(seen.isEmpty());
    watch();
    // Kind 1 ended with its message alone; kind 2 must also leave Terminating set.
    g.AplStop("Index out of range", 2);
    QCOMPARE(seen, QString("Index out of range\nforced termination"));
    QVERIFY(g.Terminating());
}

// A vk of 0 is the answer for a key that has no code here, such as Escape or the digit 0. These
// rows matter as much as the others, since they keep such keys from acting on the board.
void TestMainMenu::keyMap_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("vk");
    QTest::newRow("a") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << 83;
    QTest::newRow("ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << 86;
    QTest::newRow("digit 5") << int(Qt::Key_5) << 0 << 53;
    // Shift changes the key Qt reports, from 5 to the percent sign, but the virtual-key code
    // belongs to the key itself, so both give 53.
    QTest::newRow("shifted 5 (%)") << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << 53;
    // The keypad modifier alone tells this from the digit row: the same Qt key gives 0 here and 53
    // without it.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0;
    QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << 0;
    // Plus and equal share one key on a US keyboard, hence one code, 187.
    QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 187;
    QTest::newRow("equal key") << int(Qt::Key_Equal) << 0 << 187;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 0;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 188;
    QTest::newRow("period") << int(Qt::Key_Period) << 0 << 190;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37;
    // Arrows count even with the keypad modifier, which macOS sets on them. Turning away whatever
    // carries that modifier would lose them, and the keypad's Enter too.
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << 40;
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 116;
    QTest::newRow("F6") << int(Qt::Key_F6) << 0 << 117;
    // The function keys run on from F1 at 112, so F12 is 112 + 11 = 123.
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << 8;
}

void TestMainMenu::keyMap()
{
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(int, vk);
    QCOMPARE(VirtualKeyFor(qtKey, Qt::KeyboardModifiers(mods)), vk);
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
