// Member names are text, never markup: "<b>x</b>", "&amp;" or a name of 300
// characters show as typed on the tactics boards' name labels, in their name
// choosers and in the member editor, and change the layout of nothing but their own
// label.
#include "BoardFixture.h"

#include "base/Fonts.h"
#include "setup/Unit_Member.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

using namespace kel;

namespace {

const QString kLong = QString(300, QChar('W'));

// The box around the pixels that differ between two pictures inside `area`.
QRect inkBetween(const QImage& a, const QImage& b, const QRect& area)
{
    QRect ink;
    const QRect r = area.intersected(a.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The box around the pixels of `area` that are not `background`.
QRect inkOn(const QImage& img, const QRect& area, QRgb background)
{
    QRect ink;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != (background & 0xffffff)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Every control's place and size, in stacking order, with the one to leave out blanked.
QList<QRect> layoutOf(const TFrm_Kelvaro& b, const ui::Control* except)
{
    QList<QRect> all;
    for (const ui::Control* c : b.Surface.Controls())
        all << (c == except ? QRect() : QRect(c->Left, c->Top, c->Width, c->Height));
    return all;
}

// A board whose Player1 label carries `name`; the other labels carry short names.
struct NamedBoard {
    BoardFixture f{0};
    TFrm_Kelvaro* b = nullptr;
    explicit NamedBoard(const QString& name)
    {
        for (int i = 0; i <= 10; ++i) f.main.MemberNames.Add(i == 1 ? name : QStringLiteral("P%1").arg(i));
        for (int i = 0; i <= 10; ++i) f.main.EnemyNames.Add(QStringLiteral("E%1").arg(i));
        f.main.MemCount = f.main.EneCount = 11;
        // A formation puts every player on the pitch, in view.
        f.main.MySystemFlg = 1;
        f.main.EneSystemFlg = 1;
        b = &f.open(gmTactics2);
        f.advance(300);
    }
    ui::Label& label() const { return *b->Player[1]->Label_Prayer; }
};

} // namespace

class TestNameText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boardLabelShowsTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold tags") << "<b>x</b>";
        QTest::newRow("entity") << "&amp;";
        QTest::newRow("font tag") << "<font color=red>R</font>";
        QTest::newRow("line break tag") << "a<br>b";
        QTest::newRow("Japanese") << "佐藤";
    }

    // The label holds the name as typed, is as wide as that text, and its ink spans it.
    void boardLabelShowsTheText()
    {
        QFETCH(QString, name);
        NamedBoard nb(name);
        ui::Label& l = nb.label();
        QCOMPARE(l.Caption(), name);
        const int advance = QFontMetrics(l.Font()).horizontalAdvance(name);
        // As wide as the text (an empty label keeps a small width to be clicked on).
        QCOMPARE(l.TextWidth(name), advance);
        QVERIFY(l.Width >= advance && l.Width <= std::max(advance, 40));
        QVERIFY(l.Visible);
        QVERIFY(QRect(0, 0, TFrm_Kelvaro::ClientWidth, TFrm_Kelvaro::ClientHeight)
                    .contains(QRect(l.Left, l.Top, advance, l.Height)));

        const QImage with = nb.b->GrabClient();
        l.SetCaption(QString());
        const QImage without = nb.b->GrabClient();
        l.SetCaption(name);
        const QRect ink = inkBetween(with, without, QRect(l.Left - 3, l.Top - 3, advance + 6, l.Height + 6));
        QVERIFY2(!ink.isEmpty(), "the name is not drawn");
        // Markup interpreted would draw a few letters only ("x", "&", "R").
        QVERIFY2(ink.width() >= advance - 4, qPrintable(QStringLiteral("ink %1 px wide, text %2 px").arg(ink.width()).arg(advance)));
        QVERIFY(ink.left() >= l.Left - 2);
        QVERIFY(ink.right() <= l.Left + advance + 2);
    }

    void otherLayoutUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("300 characters") << kLong;
        QTest::newRow("bold tags") << "<b>x</b>";
        QTest::newRow("entity") << "&amp;";
    }

    // Against a board with a plain short name: only Player1's label differs, before and
    // after the players have run, and the chooser keeps its size with the name in it.
    void otherLayoutUnchanged()
    {
        QFETCH(QString, name);
        NamedBoard plain("P1");
        NamedBoard odd(name);
        QCOMPARE(odd.label().Height, plain.label().Height);
        QCOMPARE(layoutOf(*odd.b, &odd.label()), layoutOf(*plain.b, &plain.label()));

        for (NamedBoard* nb : {&plain, &odd}) {
            nb->b->Surface.MouseDown(ui::MouseButton::Right, 600, 100);
            nb->b->Surface.MouseUp(ui::MouseButton::Right, 600, 100);
            nb->f.advance(2000);
        }
        QCOMPARE(layoutOf(*odd.b, &odd.label()), layoutOf(*plain.b, &plain.label()));

        // The label's chooser lists the name as typed, in its fixed size.
        TPlayer* p = odd.b->Player[1];
        p->PlayLabelDblClick();
        QVERIFY(p->List_Player->Visible);
        QVERIFY(p->List_Player->Items.contains(name));
        QCOMPARE(QSize(p->List_Player->Width, p->List_Player->Height), QSize(100, 100));
        // Chosen again, the label shows it as it was.
        p->List_Player->ItemIndex = int(p->List_Player->Items.indexOf(name));
        p->PlayListDblClick();
        QCOMPARE(odd.label().Caption(), name);
        // As wide as the text, up to a board's width.
        QCOMPARE(odd.label().Width,
                 std::max(plain.label().Width, std::min(odd.label().TextWidth(name), ui::Label::MaxWidth)));
    }

    void memberEditorShowsTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold tags") << "<b>x</b>";
        QTest::newRow("entity") << "&amp;";
        QTest::newRow("italic tags") << "<i>FC</i>";
    }

    // In the member editor, a member row and the team row show the text as typed.
    void memberEditorShowsTheText()
    {
        QFETCH(QString, name);
        MainState s;
        s.TeamName = name;
        s.MemberNames.Add(name);
        s.MemCount = 1;
        QPointer<TFrm_Member> editor = new TFrm_Member(s);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        auto* grid = editor->findChild<QTableWidget*>("StrGrd_Player");
        QVERIFY(grid);
        QCOMPARE(grid->item(0, 0)->text(), name);
        QCOMPARE(grid->item(1, 0)->text(), name);

        const QImage shot = grid->viewport()->grab().toImage();
        const int advance = QFontMetrics(grid->font()).horizontalAdvance(name);
        for (int row : {0, 1}) {
            const QRect cell = grid->visualItemRect(grid->item(row, 0)).adjusted(2, 2, -2, -2);
            const QRgb background = shot.pixel(cell.left() + 1, cell.bottom() - 1);
            const QRect ink = inkOn(shot, cell, background);
            QVERIFY2(ink.width() >= advance - 4,
                     qPrintable(QStringLiteral("row %1: ink %2 px wide, text %3 px").arg(row).arg(ink.width()).arg(advance)));
        }
        delete editor;
    }

    // A 300-character name is cut at its cell; no row, column or window changes size.
    void memberEditorLongName()
    {
        auto geometry = [](const QString& name) {
            MainState s;
            s.TeamName = name;
            for (int i = 0; i < 40; ++i) s.MemberNames.Add(i == 3 ? name : QStringLiteral("m%1").arg(i));
            s.MemCount = 40;
            auto* editor = new TFrm_Member(s);
            editor->setAttribute(Qt::WA_DeleteOnClose, false);
            editor->show();
            QList<int> sizes{editor->width(), editor->height()};
            for (const char* g : {"StrGrd_Player", "StrGrd_Enemy"}) {
                auto* grid = editor->findChild<QTableWidget*>(g);
                sizes << grid->geometry().width() << grid->geometry().height() << grid->columnWidth(0);
                for (int r = 0; r < grid->rowCount(); ++r) sizes << grid->rowHeight(r);
            }
            const QString shown = editor->findChild<QTableWidget*>("StrGrd_Player")->item(4, 0)->text();
            delete editor;
            return qMakePair(sizes, shown);
        };
        const auto plain = geometry("m");
        const auto odd = geometry(kLong);
        QCOMPARE(odd.first, plain.first);
        QCOMPARE(odd.second, kLong);
    }
};

QTEST_MAIN(TestNameText)
#include "tst_nametext.moc"
