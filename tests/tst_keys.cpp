// Keys by the physical key: the codes follow from the key and its layout's symbols, the
// same with or without Shift, on US, Japanese, German and French keyboards.
#include "window/KeyLayout.h"
#include "window/KeyMap.h"

#include <QtTest>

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
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
