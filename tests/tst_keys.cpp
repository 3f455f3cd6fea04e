// Keys by the physical key: the codes follow from the key and its layout's symbols, the
// same with or without Shift, on US, Japanese, German and French keyboards.
#include "BoardFixture.h"
#include "window/BoardCommands.h"
#include "window/BoardWindow.h"
#include "window/KeyLayout.h"
#include "window/KeyMap.h"

#include <QtTest>

#include <set>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

using namespace kel;

class TestKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The symbols a layout puts on a key at its two shift levels decide its code.
    void fromSymbols_data()
    {
        QTest::addColumn<uint>("level1");
        QTest::addColumn<uint>("level2");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("US 8*") << uint(XKB_KEY_8) << uint(XKB_KEY_asterisk) << false << int('8');
        QTest::newRow("JP 8(") << uint(XKB_KEY_8) << uint(XKB_KEY_parenleft) << false << int('8');
        QTest::newRow("FR &1") << uint(XKB_KEY_ampersand) << uint(XKB_KEY_1) << false << int('1');
        QTest::newRow("FR -6") << uint(XKB_KEY_minus) << uint(XKB_KEY_6) << false << int('6');
        QTest::newRow("DE 0=") << uint(XKB_KEY_0) << uint(XKB_KEY_equal) << false << 0;
        QTest::newRow("US =+") << uint(XKB_KEY_equal) << uint(XKB_KEY_plus) << false << 187;
        QTest::newRow("JP ;+") << uint(XKB_KEY_semicolon) << uint(XKB_KEY_plus) << false << 187;
        QTest::newRow("DE +*") << uint(XKB_KEY_plus) << uint(XKB_KEY_asterisk) << false << 187;
        QTest::newRow("JP -=") << uint(XKB_KEY_minus) << uint(XKB_KEY_equal) << false << 189;
        QTest::newRow("DE ,;") << uint(XKB_KEY_comma) << uint(XKB_KEY_semicolon) << false << 188;
        QTest::newRow("FR ;.") << uint(XKB_KEY_semicolon) << uint(XKB_KEY_period) << false << 190;
        QTest::newRow("JP :*") << uint(XKB_KEY_colon) << uint(XKB_KEY_asterisk) << false << 0;
        QTest::newRow("letter q") << uint(XKB_KEY_q) << uint(XKB_KEY_Q) << false << int('Q');
        QTest::newRow("keypad +") << uint(XKB_KEY_KP_Add) << uint(XKB_KEY_KP_Add) << true << 0;
        QTest::newRow("keypad 5") << uint(XKB_KEY_KP_Begin) << uint(XKB_KEY_KP_5) << false << 0;
        QTest::newRow("keypad Enter") << uint(XKB_KEY_KP_Enter) << uint(XKB_KEY_KP_Enter) << true << 13;
        QTest::newRow("Return") << uint(XKB_KEY_Return) << uint(0) << false << 13;
        QTest::newRow("Space") << uint(XKB_KEY_space) << uint(0) << false << 32;
        QTest::newRow("Left") << uint(XKB_KEY_Left) << uint(0) << false << 37;
        QTest::newRow("Down") << uint(XKB_KEY_Down) << uint(0) << false << 40;
        QTest::newRow("Backspace") << uint(XKB_KEY_BackSpace) << uint(XKB_KEY_BackSpace) << false << 8;
        QTest::newRow("F1") << uint(XKB_KEY_F1) << uint(XKB_KEY_F1) << false << 112;
        QTest::newRow("F5") << uint(XKB_KEY_F5) << uint(XKB_KEY_F5) << false << 116;
        QTest::newRow("F12") << uint(XKB_KEY_F12) << uint(XKB_KEY_F12) << false << 123;
        QTest::newRow("Escape") << uint(XKB_KEY_Escape) << uint(0) << false << 0;
    }

    void fromSymbols()
    {
        QFETCH(uint, level1);
        QFETCH(uint, level2);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(VirtualKeyForSymbols(level1, level2, keypad), code);
    }

    // Real layouts compiled by name; each key pressed with and without Shift, as a key
    // event reports it: the hardware key code, Shift in the modifiers, and the key Qt
    // names for the symbol typed.
    void realLayouts_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("code");
        const struct {
            const char* layout;
            const char* key;
            int code;
        } rows[] = {
            // The digit row gives its digits on every layout.
            {"us", "AE01", '1'}, {"us", "AE08", '8'}, {"us", "AE09", '9'},
            {"jp", "AE01", '1'}, {"jp", "AE08", '8'}, {"jp", "AE09", '9'},
            {"de", "AE01", '1'}, {"de", "AE08", '8'}, {"de", "AE09", '9'},
            {"fr", "AE01", '1'}, {"fr", "AE06", '6'}, {"fr", "AE08", '8'}, {"fr", "AE09", '9'},
            {"us", "AE10", 0}, {"jp", "AE10", 0}, {"de", "AE10", 0}, {"fr", "AE10", 0},
            // Plus and minus where each layout has them.
            {"us", "AE12", 187}, {"us", "AE11", 189},
            {"jp", "AC10", 187}, {"jp", "AE11", 189}, {"jp", "AE12", 0},
            {"de", "AD12", 187}, {"de", "AB10", 189}, {"de", "AE11", 0}, {"de", "AE12", 0},
            {"fr", "AE12", 187},
            // Comma and period.
            {"us", "AB08", 188}, {"us", "AB09", 190}, {"jp", "AB08", 188}, {"jp", "AB09", 190},
            {"de", "AB08", 188}, {"de", "AB09", 190}, {"fr", "AB07", 188}, {"fr", "AB08", 190},
            // Letters are the letters on the keys.
            {"us", "AC01", 'A'}, {"fr", "AD01", 'A'}, {"fr", "AC01", 'Q'}, {"de", "AD06", 'Z'},
            {"de", "AB01", 'Y'}, {"jp", "AB03", 'C'},
            // Keys that are no command.
            {"jp", "AC11", 0}, {"jp", "AB11", 0}, {"us", "AC10", 0},
            // Return, Space, an arrow, Backspace, F5.
            {"jp", "RTRN", 13}, {"fr", "SPCE", 32}, {"de", "LEFT", 37}, {"jp", "BKSP", 8}, {"fr", "FK05", 116},
        };
        for (const auto& r : rows) {
            for (bool shift : {false, true})
                QTest::addRow("%s %s%s", r.layout, r.key, shift ? " with Shift" : "")
                    << QByteArray(r.layout) << QByteArray(r.key) << r.code;
        }
    }

    void realLayouts()
    {
        QFETCH(QByteArray, layout);
        QFETCH(QByteArray, key);
        QFETCH(int, code);
        const bool shift = QByteArray(QTest::currentDataTag()).endsWith("with Shift");
        const std::unique_ptr<KeyLayout> l = KeyLayout::FromNames(layout.constData());
        QVERIFY2(l, "the layout does not compile: is xkb-data installed?");
        const quint32 keycode = l->KeyCode(key.constData());
        QVERIFY(keycode != 0);

        // The symbol typed, as Qt would name its key.
        xkb_state* state = xkb_state_new(l->Keymap());
        if (shift)
            xkb_state_update_mask(state, 1u << xkb_keymap_mod_get_index(l->Keymap(), XKB_MOD_NAME_SHIFT), 0, 0, 0, 0,
                                  0);
        const std::uint32_t sym = xkb_state_key_get_one_sym(state, keycode);
        xkb_state_unref(state);
        const int qtKey = sym >= 0x20 && sym < 0x7f ? QChar::toUpper(char32_t(sym)) : 0;
        const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;

        QCOMPARE(VirtualKeyForKey(l.get(), keycode, shift ? 1 : 0, qtKey, mods), code);
        for (auto held : {Qt::ControlModifier, Qt::AltModifier})
            QCOMPARE(VirtualKeyForKey(l.get(), keycode, 0, qtKey, mods | held), code);
    }

    // The keypad's keys follow Num Lock, as Qt reports them: digits, + - . do nothing,
    // Enter is Return and, with Num Lock off, the arrows are arrows.
    void keypad_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("+") << QByteArray("KPAD") << int(Qt::Key_Plus) << 0;
        QTest::newRow("-") << QByteArray("KPSU") << int(Qt::Key_Minus) << 0;
        QTest::newRow(".") << QByteArray("KPDL") << int(Qt::Key_Period) << 0;
        QTest::newRow("8") << QByteArray("KP8") << int(Qt::Key_8) << 0;
        QTest::newRow("8, Num Lock off") << QByteArray("KP8") << int(Qt::Key_Up) << 38;
        QTest::newRow("Enter") << QByteArray("KPEN") << int(Qt::Key_Enter) << 13;
    }

    void keypad()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, qtKey);
        QFETCH(int, code);
        for (const char* name : {"us", "jp", "de", "fr"}) {
            const std::unique_ptr<KeyLayout> l = KeyLayout::FromNames(name);
            QVERIFY(l);
            const quint32 keycode = l->KeyCode(key.constData());
            QVERIFY(keycode != 0);
            QCOMPARE(VirtualKeyForKey(l.get(), keycode, 0, qtKey, Qt::KeypadModifier), code);
        }
    }

    // With two layouts the group the event names (bits 13-14 of its state) decides.
    void layoutGroup()
    {
        const std::unique_ptr<KeyLayout> l = KeyLayout::FromNames("us,jp");
        QVERIFY(l);
        const quint32 semicolon = l->KeyCode("AC10"), equal = l->KeyCode("AE12");
        QCOMPARE(VirtualKeyForKey(l.get(), semicolon, 0, ';', {}), 0);
        QCOMPARE(VirtualKeyForKey(l.get(), semicolon, 1u << 13, ';', {}), 187);
        QCOMPARE(VirtualKeyForKey(l.get(), equal, 0, '=', {}), 187);
        QCOMPARE(VirtualKeyForKey(l.get(), equal, 1u << 13, '^', {}), 0);
    }

    // Without a layout (no X11) the key Qt reports decides.
    void withoutLayout()
    {
        QCOMPARE(VirtualKeyForKey(nullptr, 17, 0, Qt::Key_ParenLeft, Qt::ShiftModifier), int('9'));
        QCOMPARE(VirtualKeyForKey(nullptr, 0, 0, Qt::Key_S, Qt::ShiftModifier), int('S'));
    }

    // The window's commands by the state the board is in: a key runs its command where
    // the table says it applies, is the board's where that is the board's key, and is
    // nobody's input where it is the window's key in every state.
    void windowCommandsByState_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("state"); // live, playing, paused
        QTest::addColumn<QString>("then");  // what the window is after it
        QTest::newRow("F8 live") << int(Qt::Key_F8) << "live" << "held";
        QTest::newRow("F8 playing") << int(Qt::Key_F8) << "playing" << "paused";
        QTest::newRow("F8 paused") << int(Qt::Key_F8) << "paused" << "playing";
        QTest::newRow("F9 live") << int(Qt::Key_F9) << "live" << "playing";
        QTest::newRow("F9 playing") << int(Qt::Key_F9) << "playing" << "live";
        QTest::newRow("F9 paused") << int(Qt::Key_F9) << "paused" << "live held";
        QTest::newRow("F12 playing") << int(Qt::Key_F12) << "playing" << "playing faster";
        QTest::newRow("F10 paused") << int(Qt::Key_F10) << "paused" << "paused slower";
        QTest::newRow("F12 live") << int(Qt::Key_F12) << "live" << "live";
        QTest::newRow("F4 live") << int(Qt::Key_F4) << "live" << "live";
        QTest::newRow("F4 paused") << int(Qt::Key_F4) << "paused" << "paused at the end";
        QTest::newRow("End paused") << int(Qt::Key_End) << "paused" << "paused at the end";
        QTest::newRow("Home paused") << int(Qt::Key_Home) << "paused" << "paused at the start";
        QTest::newRow("P paused") << int(Qt::Key_P) << "paused" << "paused pen";
        QTest::newRow("P playing") << int(Qt::Key_P) << "playing" << "playing note";
        QTest::newRow("P live") << int(Qt::Key_P) << "live" << "live input";
        QTest::newRow("F5 live") << int(Qt::Key_F5) << "live" << "live input";
    }

    void windowCommandsByState()
    {
        QFETCH(int, key);
        QFETCH(QString, state);
        QFETCH(QString, then);
        BoardFixture f;
        f.main.GameMode = gmThreeOnThree;
        ui::Scheduler clock;
        ui::LiveDriver driver(clock);
        BoardWindow w(f.main, clock, driver);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(400);
        if (state != "live") {
            w.Replay();
            QTest::qWait(50);
        }
        if (state == "paused") QTest::keyClick(&w, Qt::Key_F8);
        driver.Sync();
        const std::size_t inputs = w.Board().Story.Events().size();
        const std::int64_t at = w.Board().StoryTime();
        const std::int64_t length = w.Playing() ? w.Player()->Length() : -1;
        const int quarters = w.SpeedQuarters();
        QTest::keyClick(&w, Qt::Key(key));
        driver.Sync();
        QCOMPARE(w.Playing(), then.startsWith("playing") || then.startsWith("paused"));
        QCOMPARE(w.HeldStill(), then.startsWith("paused") || then.endsWith("held"));
        QCOMPARE(w.SpeedQuarters(), then.endsWith("faster") ? 8 : then.endsWith("slower") ? 2 : quarters);
        QCOMPARE(w.Board().Story.Events().size(), then == "live input" ? inputs + 2 : inputs);
        QCOMPARE(w.Tele().On, then.endsWith("pen"));
        QCOMPARE(!w.Timeline().note.isEmpty(), then.endsWith("note"));
        if (then.endsWith("at the end")) QCOMPARE(w.Board().StoryTime(), length);
        if (then.endsWith("at the start")) QCOMPARE(w.Board().StoryTime(), std::int64_t(0));
        if (state == "paused" && then.startsWith("paused") && !then.contains("at the"))
            QCOMPARE(w.Board().StoryTime(), at);
    }

    // The table as a toolbar and menus will read it: each row found by its id, with
    // words and a tooltip; the F1 panel lists each input once, in the table's order.
    void commandTableRows()
    {
        std::set<std::string> ids;
        for (const BoardCommand& c : BoardCommands()) {
            QVERIFY2(ids.insert(c.id).second, c.id);
            QCOMPARE(BoardCommandById(c.id), &c);
            QVERIFY2(!c.text.isEmpty() && !c.help.isEmpty(), c.id);
            // A button's tooltip: its name and its key.
            QVERIFY2(c.tooltip.startsWith(c.text) && (c.key == 0) == (c.tooltip == c.text), c.id);
            QVERIFY2(c.run != nullptr, c.id);
            // A key runs its command in each state it applies in, and the window's
            // keys are never a board's code.
            if (c.key == 0) continue;
            const int code = VirtualKeyFor(c.key, {});
            for (unsigned state : {unsigned(OnLive), unsigned(OnPlaying), unsigned(OnPaused)}) {
                const BoardCommand* found = c.role == KeyRole::ByCode ? BoardCommandFor(0, code, state)
                                                                      : BoardCommandFor(c.key, 0, state);
                QVERIFY2((found == &c) == bool(c.when & state), c.id);
            }
            // (Ctrl+T has no board code: the board never sees it.)
            if (code != 0) QCOMPARE(IsWindowCode(code), c.role == KeyRole::Window);
        }
        QVERIFY(!BoardCommandById("no such command"));
        QCOMPARE(BoardCommandById("board-pen")->tooltip, QStringLiteral("Pen (P)"));
        QCOMPARE(BoardCommandById("pen-undo")->tooltip, QStringLiteral("Take back the last stroke (Backspace)"));
        QCOMPARE(BoardCommandById("carry-on")->tooltip, QStringLiteral("Carry on live (F9)"));
        QCOMPARE(BoardCommandById("toolbar")->tooltip, QStringLiteral("Show toolbar (Ctrl+T)"));
        QCOMPARE(BoardCommandTip(BoardCommandById("faster")->text, Qt::Key_F12), QStringLiteral("Faster (F12)"));
        // The toolbar's key wants its Ctrl: T alone stays the board's, as every letter.
        QCOMPARE(BoardCommandFor((Qt::CTRL | Qt::Key_T).toCombined(), 0, OnLive), BoardCommandById("toolbar"));
        QCOMPARE(BoardCommandFor((Qt::CTRL | Qt::SHIFT | Qt::Key_T).toCombined(), 0, OnPaused),
                 BoardCommandById("toolbar"));
        QCOMPARE(BoardCommandFor(Qt::Key_T, 0, OnLive), nullptr);
        QCOMPARE(BoardCommandFor((Qt::SHIFT | Qt::Key_F9).toCombined(), 0, OnLive), BoardCommandById("replay"));
        QStringList inputs;
        for (const KeyHelpRow& r : WindowKeyRows()) inputs << r.input;
        QCOMPARE(inputs, (QStringList{"F7", "F11", "F1", "F2", "F4", "F8", "F9", "F10 / F12", "Ctrl+G",
                                      "Home / End", "Timeline (playing)", "Playing, paused", "Ctrl+T"}));
        QCOMPARE(BoardHelpRows(gmTactics2).size(), BoardKeyRows(gmTactics2).size() + std::size_t(inputs.size()));
    }

    // The table keeps the English words; they are translated each time they are shown,
    // so a translator installed (or removed) after the table was built still counts.
    void commandRowsTranslated()
    {
        const std::vector<KeyHelpRow> english = WindowKeyRows();
        QCOMPARE(BoardCommandTr(BoardCommandById("loop")->text), QStringLiteral("Loop"));
        Bracketing translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const std::vector<KeyHelpRow> shown = WindowKeyRows();
        QCOMPARE(shown.size(), english.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].input, "<" + english[i].input + ">");
            QCOMPARE(shown[i].what, "<" + english[i].what + ">");
        }
        QCOMPARE(BoardCommandTr(BoardCommandById("loop")->text), QStringLiteral("<Loop>"));
        QCOMPARE(BoardCommandById("loop")->text, QStringLiteral("Loop"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QCOMPARE(WindowKeyRows().front().what, english.front().what);
    }

private:
    // Brackets every text of the board window's command table and nothing else.
    class Bracketing : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "kel::BoardCommands") != 0) return QString();
            return "<" + QString::fromUtf8(source) + ">";
        }
    };
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
