/*
 * Edits the team names and member names of two teams in two one-column grids. A show that the
 * program itself asks for copies the names from MainState into the cells, and from then on the
 * cells are the working copy. Closing in whatever way goes through done(), which commits a cell
 * still being edited, reads both grids and hands the rows to the settings writer. That order
 * matters: rows read before the commit would miss the text still in the editor. If the write
 * fails, the same rows go straight into MainState.
 */
#include "setup/Unit_Member.h"

#include "base/Fonts.h"
#include "base/MainState.h"
#include "base/Settings.h"
#include "widgets/LanguageFonts.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <exception>

namespace kel {

namespace {

const QColor kHeaderColour(166, 202, 240);

// Row 0 is the team's name: a sky-blue header with its text centred at the top.
class HeaderRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Rows from 1 down keep the standard painting. Row 0 is drawn wholly by hand, so it keeps its
    // header colour even when selected.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() != 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The view uses one painter for its cells, so the font and pen set here must not carry
        // over to the next one.
        painter->save();
        painter->fillRect(option.rect, kHeaderColour);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // Keyboard users still need to see where typing goes.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // The qualified call copies just the base part of the option, such as state and
            // palette; the focus option's own background colour is set by hand below.
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect;
            focus.backgroundColor = kHeaderColour;
            const QStyle* style = option.widget ? option.widget->style() : nullptr;
            if (style) style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
        painter->restore();
    }
};

// Uses the area left free by task bars. A 515 by 354 window on a free area of 1920 by 1040 at 0, 0
// has the centre 959, 519 and moves to 702, 342. The size must be final before the call.
void CenterOnScreen(QWidget* w)
{
    if (const QScreen* screen = w->screen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

} // namespace

MemberGrid::MemberGrid(int rows, QWidget* parent) : QTableWidget(rows, 1, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The one column fills what the scroll bar leaves, so the header text is centred in view.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The member dialog's 41 rows of 24 pixels need 984, far more than its grid's height of 354,
    // so the bar shows there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab moves on to the other team's grid, not down the rows.
    setTabKeyNavigation(false);
    // A view does not take ownership of its delegate; the parent given here deletes it with the
    // grid.
    setItemDelegate(new HeaderRowDelegate(this));
    // Each row gets an item at once, since SetStrGrid calls setText on the items without a null
    // check.
    for (int row = 0; row < rows; ++row) setItem(row, 0, new QTableWidgetItem);
}

void MemberGrid::CommitEdit()
{
    if (state() != QAbstractItemView::EditingState) return;
    // The open editor is found as the widget at the current index. Its text must be committed
    // before it is closed, or it would be lost; NoHint keeps the view from opening another cell
    // afterwards.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QStringList MemberGrid::Rows() const
{
    QStringList rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* cell = item(row, 0);
        // A missing item still adds an entry, so an index in the list is the row number and later
        // names do not move up.
        rows.append(cell ? cell->text() : QString());
    }
    return rows;
}

TFrm_Member::TFrm_Member(MainState& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // The dialog deletes itself once closed, so it must be created with new and not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Frm_Member"));
    setWindowTitle(tr("Member"));
    setFont(TahomaFont(8));
    setFixedSize(515, 354);

    // Created in tab order: the own team first.
    StrGrd_Player = new MemberGrid(RowCount, this);
    StrGrd_Player->setObjectName(QStringLiteral("StrGrd_Player"));
    StrGrd_Player->setGeometry(0, -1, 225, 354);

    StrGrd_Enemy = new MemberGrid(RowCount, this);
    StrGrd_Enemy->setObjectName(QStringLiteral("StrGrd_Enemy"));
    StrGrd_Enemy->setGeometry(264, -1, 225, 354);
    setTabOrder(StrGrd_Player, StrGrd_Enemy);
    ApplyLanguageFonts(*this);

    CenterOnScreen(this);
}

// With a count of 11, rows 1 to 11 take names 0 to 10 and rows 12 to 40 stay empty. A count of 60
// stops at row 40, and a count of 0 leaves just the team name.
QStringList MemberRows(const QString& team, const NameList& names, int count)
{
    QStringList rows(TFrm_Member::RowCount);
    rows[0] = team;
    const int last = qMin(count, TFrm_Member::RowCount - 1);
    for (int row = 1; row <= last; ++row) rows[row] = names.at(row - 1);
    return rows;
}

void TFrm_Member::SetStrGrid()
{
    const auto fill = [](MemberGrid* grid, const QString& team, const NameList& names, int count) {
        const QStringList rows = MemberRows(team, names, count);
        // Rows past the count are not written and keep the text they have, which is empty in a new
        // grid.
        for (int row = 0; row <= qMin(count, RowCount - 1); ++row) grid->item(row, 0)->setText(rows.at(row));
    };
    fill(StrGrd_Player, main_.TeamName, main_.MemberNames, main_.MemCount);
    fill(StrGrd_Enemy, main_.EneTeamName, main_.EnemyNames, main_.EneCount);
}

bool TFrm_Member::WriteIni(const QString& path)
{
    // Read once, so that the fallback below keeps exactly the rows the file was meant to get.
    const QStringList ownRows = StrGrd_Player->Rows();
    const QStringList eneRows = StrGrd_Enemy->Rows();
    QString error;
    if (kel::WriteIni(main_, path, ownRows, eneRows, &error)) return true;

    // The file keeps its old names, but what was typed is used for the rest of the run.
    const auto keep = [](const QStringList& rows, QString& team, NameList& names, int& count) {
        team = rows.value(0);
        names.Clear();
        for (int row = 1; row < rows.size(); ++row) names.Add(rows.at(row));
        // Blank rows are passed on too, so the 41 rows of a grid give a count of 40 however few
        // names were typed.
        count = int(rows.size()) - 1;
    };
    keep(ownRows, main_.TeamName, main_.MemberNames, main_.MemCount);
    keep(eneRows, main_.EneTeamName, main_.EnemyNames, main_.EneCount);

    // Shown after both teams are kept: the box runs its own event loop, and code run from there
    // already finds the new names.
    QMessageBox::warning(this, windowTitle(),
                         error + tr("\n\nThe names stay in use until the program ends, "
                                    "but they were not saved."));
    return false;
}

void TFrm_Member::done(int result)
{
    // Set before the write, whose message box lets events through: a second call meanwhile goes
    // straight to the base class and writes nothing. A failed write does not stop the dialog from
    // closing.
    if (!closing_) {
        closing_ = true;
        StrGrd_Player->CommitEdit();
        StrGrd_Enemy->CommitEdit();
        WriteIni(main_.IniPath);
    }
    QDialog::done(result);
}

void TFrm_Member::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window coming back from minimised must not lose what was typed.
    if (event->spontaneous()) return;
    // Qt does not support exceptions leaving an event handler, so they end here as a message.
    try {
        SetStrGrid();
    } catch (const std::exception& e) {
        main_.AplStop(QString::fromLocal8Bit(e.what()), 2);
    }
}

} // namespace kel
