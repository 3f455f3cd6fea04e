/*
 * Paints one library item as a card for a Qt item view. The view asks sizeHint for the size, which
 * CardSize works out from the thumbnail and the font, and then calls paint, which fetches the item
 * through the index and draws frame, picture, badge and text from top to bottom. The margins in
 * paint and the sums in CardSize describe the same layout, so they must change together. Pictures
 * come from the shared Thumbnails object, and a placeholder fills the space when there is none.
 */
#include "library/LibraryCard.h"

#include "library/LibraryModel.h"
#include "library/Thumbnails.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace kel::library {

namespace {

constexpr int kPad = 8;
// The plain lines below the title. CardSize reserves room for this many and paint's array has the
// same length, so a new line needs both this number and an entry there.
constexpr int kLines = 3;

// The model hands the item over as an untyped pointer in a QVariant. The type asked for here must
// be the one the model stored, or the result is null; paint then draws nothing.
const Item* itemOf(const QModelIndex& index)
{
    return static_cast<const Item*>(index.data(LibraryModel::ItemRole).value<const void*>());
}

// "Drill · 4 v 2 · 15 min"
QString factsLine(const Item& item)
{
    QStringList parts{KindName(item.What)};
    if (const QString players = PlayersText(item); !players.isEmpty()) parts << players;
    if (item.Minutes > 0) parts << LibraryCard::tr("%1 min").arg(item.Minutes);
    return parts.join(QStringLiteral(" · "));
}

// "Rondo / possession · U12"
QString filedLine(const Item& item)
{
    QStringList parts;
    if (item.Info.Category != story::DrillCategory::None) parts << CategoryName(item.Info.Category);
    if (const QString age = AgeName(item.Info.AgeGroup); !age.isEmpty()) parts << age;
    return parts.join(QStringLiteral(" · "));
}

// Stands in for the picture in two cases, told apart by colour and words: a file that cannot be
// read, and one whose thumbnail is not there yet.
void drawPlaceholder(QPainter& p, const QRect& r, const Item& item, const QPalette& palette)
{
    p.fillRect(r, item.Unreadable ? QColor(0xe8, 0xe2, 0xe0) : QColor(0x5f, 0x9e, 0x5a));
    p.setPen(item.Unreadable ? QColor(0x8a, 0x3b, 0x2f) : palette.color(QPalette::Light));
    p.drawText(r.adjusted(kPad, kPad, -kPad, -kPad), Qt::AlignCenter | Qt::TextWordWrap,
               item.Unreadable ? LibraryCard::tr("Cannot be read") : LibraryCard::tr("Drawing…"));
}

void drawBadge(QPainter& p, const QRect& thumb, const QString& text, const QColor& colour)
{
    // Measured with the painter's current font, the one the text is drawn in. A text 40 pixels
    // wide gets a badge of 52, which leaves 6 on either side.
    const QFontMetrics fm(p.font());
    const QRect badge(thumb.left() + 6, thumb.top() + 6, fm.horizontalAdvance(text) + 12, fm.height() + 4);
    QPainterPath path;
    path.addRoundedRect(badge, 4, 4);
    p.fillPath(path, colour);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, text);
}

} // namespace

LibraryCard::LibraryCard(Thumbnails& thumbnails, QObject* parent)
    : QStyledItemDelegate(parent), thumbnails_(thumbnails)
{
}

QSize LibraryCard::CardSize(const QFont& font)
{
    const QSize thumb = Thumbnails::Size();
    QFont bold(font);
    bold.setBold(true);
    // The title's line is bold and may be taller, so it is measured by itself. With a bold height
    // of 16 and a plain one of 15 this is 16 + 45 + 6 = 67, and the card is the thumbnail's height
    // plus 67 + 24.
    const int text = QFontMetrics(bold).height() + kLines * QFontMetrics(font).height() + 6;
    return QSize(thumb.width() + 2 * kPad, thumb.height() + text + 3 * kPad);
}

QSize LibraryCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return CardSize(option.font);
}

void LibraryCard::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Item* item = itemOf(index);
    if (!item) return;
    // The view uses the same painter for its other items, so font, pen and hints are put back by
    // the restore() at the end. A return added between the two would have to restore as well.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(3, 3, -3, -3);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    QPainterPath outline;
    // The half pixel puts the centre of a one pixel pen in the middle of a pixel; with
    // antialiasing the straight edges would otherwise blur over two.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p->fillPath(outline, selected ? option.palette.color(QPalette::Highlight).lighter(185)
                                  : option.palette.color(QPalette::Base));
    p->setPen(QPen(selected ? option.palette.color(QPalette::Highlight) : hovered ? QColor(0x9a, 0xa4, 0xae)
                                                                                   : QColor(0xd0, 0xd4, 0xd8),
                   selected ? 2 : 1));
    p->drawPath(outline);
    // The card is already 3 pixels inside the option's rectangle, so 3 is taken off again: 3 + 8 -
    // 3 puts the picture 8 pixels from the cell's edge, as CardSize counted.
    const QRect thumb(card.left() + kPad - 3, card.top() + kPad - 3, Thumbnails::Size().width(), Thumbnails::Size().height());
    // Thumbnails are not asked for an unreadable file. A null image for any other means the
    // placeholder until a later paint finds one.
    const QImage image = item->Unreadable ? QImage() : thumbnails_.Get(*item);
    if (!image.isNull()) p->drawImage(thumb, image);
    else drawPlaceholder(*p, thumb, *item, option.palette);
    // One badge at most, as both would sit in the same corner: a read-only plan shows "Starter".
    if (item->ReadOnly) drawBadge(*p, thumb, tr("Starter"), QColor(0x2f, 0x6f, 0xb3));
    else if (item->What == Kind::Plan) drawBadge(*p, thumb, tr("Plan"), QColor(0x7a, 0x4f, 0xa8));
    QRect text(thumb.left(), thumb.bottom() + 6, thumb.width(), card.bottom() - thumb.bottom() - 6);
    QFont bold(option.font);
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(option.palette.color(QPalette::Text));
    const QFontMetrics fmBold(bold);
    p->drawText(text, Qt::AlignLeft | Qt::AlignTop, fmBold.elidedText(item->Title, Qt::ElideRight, text.width()));
    // setTop moves only the upper edge, so the rectangle shrinks towards the card's bottom with
    // each line drawn.
    text.setTop(text.top() + fmBold.height() + 2);
    p->setFont(option.font);
    const QFontMetrics fm(option.font);
    const QColor dim = option.palette.color(QPalette::PlaceholderText);
    const QString date = QLocale().toString(QDateTime::fromMSecsSinceEpoch(item->Modified).date(), QLocale::ShortFormat);
    // The order counts: the loop below draws entry 0 in the full text colour and entry 2 in red
    // when it holds the reason a file cannot be read.
    const QString lines[kLines] = {factsLine(*item), filedLine(*item),
                                   item->Unreadable ? item->Why : date};
    for (int i = 0; i < kLines; ++i) {
        p->setPen(i == 0 ? option.palette.color(QPalette::Text) : dim);
        if (item->Unreadable && i == 2) p->setPen(QColor(0x8a, 0x3b, 0x2f));
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop, fm.elidedText(lines[i], Qt::ElideRight, text.width()));
        text.setTop(text.top() + fm.height());
    }
    p->restore();
}

} // namespace kel::library
