// The program's windows as the manual shows them.
#include "manual_windows.h"

#include "formations_kit.h"
#include "manual_words.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace manualart {

using artkit::fitted;
using artkit::font;

namespace {

// Besides filling two window grounds and the grid header, this colour paints out part of the coat
// group's frame in mainMenu, so it has to match that window's ground.
const QColor kSkyBlue(166, 202, 240);      // window ground and the grid header
const QColor kButtonFace(240, 240, 240);
const QColor kHotLight(0, 102, 204);       // the own team's panel
const QColor kRed(255, 0, 0);              // the opposing team's panel

// The caption is both the text on the button and the key that mainMenuButton and the hot test
// compare with, so it stays untranslated here; bounds are pixels in the main menu image.
struct MenuButton {
    const char* caption;
    QRect bounds;
    bool words = false;   // board names stay as they are in every language
};

// Buttons are 33 high and step by 39, leaving 6 pixels between them. The last one starts at 6 + 8
// * 39 = 318 and ends above the coat group, which begins at 362.
const MenuButton kMenuButtons[] = {
    {"DribbleShoot", {7, 6, 97, 33}}, {"3 : 1", {7, 45, 97, 33}},    {"5 : 2", {7, 84, 97, 33}},
    {"3 : 3", {7, 123, 97, 33}},       {"Member", {7, 162, 97, 33}, true},  {"System", {7, 201, 97, 33}, true},
    {"Kelvaro1", {7, 240, 97, 33}},    {"Kelvaro2", {7, 279, 97, 33}}, {"Manual", {7, 318, 97, 33}, true},
};

void pushButton(QPainter& p, const QRect& r, const QString& caption, bool hot)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The inset keeps the one-pixel border inside r: a 97 by 33 button gives a 96 by 32 outline,
    // whose pen covers 97 by 33 pixels. Drawing r itself would spill one pixel to the right and
    // below.
    const QRectF rf = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(rf.topLeft(), rf.bottomLeft());
    if (hot) {
        g.setColorAt(0, QColor(236, 246, 253));
        g.setColorAt(1, QColor(214, 236, 252));
    } else {
        g.setColorAt(0, QColor(246, 246, 246));
        g.setColorAt(1, QColor(222, 222, 222));
    }
    p.setBrush(g);
    p.setPen(hot ? QColor(0, 120, 215) : QColor(173, 173, 173));
    p.drawRect(rf);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fitted(11, false, caption, r.width() - 6));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, caption);
    p.restore();
}

// Title bar with caption and the three boxes on the right.
void titleBar(QPainter& p, int width, const QString& caption, bool closeHot)
{
    p.save();
    p.fillRect(QRect(0, 0, width, kTitleH), Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(12));
    p.setPen(Qt::black);
    // The three boxes take 3 * 46 = 138 pixels. The caption's area ends at width - 150, so 12
    // pixels stay free before the leftmost box.
    p.drawText(QRect(10, 0, width - 160, kTitleH), Qt::AlignVCenter | Qt::AlignLeft, caption);
    const int boxW = 46;
    const QRect close(width - boxW, 0, boxW, kTitleH);
    const QRect maxi(width - 2 * boxW, 0, boxW, kTitleH);
    const QRect mini(width - 3 * boxW, 0, boxW, kTitleH);
    if (closeHot)
        p.fillRect(close, QColor(232, 17, 35));
    p.setRenderHint(QPainter::Antialiasing);
    const QColor glyph = Qt::black;
    p.setPen(QPen(glyph, 1));
    // With antialiasing on, the half pixel puts the one-wide line on the middle of a pixel row
    // instead of smearing it over two.
    p.drawLine(QPointF(mini.center().x() - 5, mini.center().y() + 0.5),
               QPointF(mini.center().x() + 5, mini.center().y() + 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(maxi.center().x() - 4.5, maxi.center().y() - 4.5, 10, 10));
    p.setPen(QPen(closeHot ? Qt::white : glyph, 1.2));
    // The centre is taken from a QRectF because QRect::center() rounds down to whole pixels; for a
    // 46 wide box that would be 22 from the left edge instead of 23.
    const QPointF c = QRectF(close).center();
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    p.setPen(QColor(220, 220, 220));
    p.drawLine(0, kTitleH - 1, width, kTitleH - 1);
    p.restore();
}

void frame(QPainter& p, const QSize& s)
{
    p.save();
    p.setPen(QColor(112, 112, 112));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel more than the rectangle's size each way, so the size is cut
    // by one to keep the right and bottom edges inside the image.
    p.drawRect(0, 0, s.width() - 1, s.height() - 1);
    p.restore();
}

// A one-column text grid: header row in sky blue, the rest white cells.
void nameGrid(QPainter& p, const QRect& r, const QString& header, const QStringList& names, int editRow,
              const QString& typed)
{
    p.save();
    // The last row may run past r and is cut here. At height 355, rows 0 to 14 are drawn, and row
    // 14 covers 336 to 360. The restore at the end lifts the clip, so later drawing is not
    // confined to this grid.
    p.setClipRect(r);
    p.fillRect(r, Qt::white);
    const int rowH = 24, scrollW = 17;
    const int cellW = r.width() - scrollW;
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int row = 0; r.top() + row * rowH < r.bottom(); ++row) {
        const QRect cell(r.left(), r.top() + row * rowH, cellW, rowH);
        if (row == 0) {
            p.fillRect(cell, kSkyBlue);
            p.setFont(font(11));
            p.setPen(Qt::black);
            p.drawText(cell.adjusted(2, 4, -2, -2), Qt::AlignHCenter | Qt::AlignTop, header);
        } else {
            // Rows beyond the end of the list are still drawn, as empty cells. With twelve names
            // and fifteen rows, the last two stay blank.
            QString text = row - 1 < names.size() ? names[row - 1] : QString();
            if (row == editRow)
                text = typed;
            p.setFont(font(11));
            p.setPen(Qt::black);
            const QRect textRect = cell.adjusted(4, 0, -2, 0);
            p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
            if (row == editRow) {
                // The cell being typed in: a focus frame and a caret.
                p.setPen(QPen(QColor(0, 120, 215), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell.adjusted(1, 1, -1, -1));
                // The caret stands one pixel after the measured text, so the metrics must use the
                // same font as the drawText above. An empty text puts it at the cell's left
                // margin.
                const int x = textRect.left() + QFontMetrics(font(11)).horizontalAdvance(text) + 1;
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(x, cell.top() + 5, x, cell.bottom() - 5);
            }
        }
        // The lines lie on the cell's own last row and column, so the neighbouring cells don't
        // overlap them.
        p.setPen(QColor(192, 192, 192));
        p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    }
    // Vertical scroll bar.
    const QRect bar(r.right() - scrollW + 1, r.top(), scrollW, r.height());
    p.fillRect(bar, QColor(240, 240, 240));
    // The thumb has a fixed place and length; it does not follow the number of names.
    p.fillRect(QRect(bar.left() + 4, bar.top() + 20, scrollW - 8, 60), QColor(192, 192, 192));
    p.setPen(QColor(96, 96, 96));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(96, 96, 96));
    const QPointF up(bar.center().x() + 0.5, bar.top() + 8);
    p.drawPolygon(QPolygonF{up + QPointF(-4, 3), up + QPointF(4, 3), up + QPointF(0, -1)});
    const QPointF dn(bar.center().x() + 0.5, bar.bottom() - 8);
    p.drawPolygon(QPolygonF{dn + QPointF(-4, -3), dn + QPointF(4, -3), dn + QPointF(0, 1)});
    p.restore();
}

} // namespace

QString teamName(bool own)
{
    return own ? QStringLiteral("Blue Stars") : QStringLiteral("Red Lions");
}

// Order matters: memberEditor shows the list from grid row 1 downwards, so an editRow passed to it
// refers to a position in the own list.
QStringList memberNames(bool own)
{
    if (own)
        return {QStringLiteral("Ito"),  QStringLiteral("Kato"), QStringLiteral("Mori"),
                QStringLiteral("Sato"), QStringLiteral("Ueda"), QStringLiteral("Ono"),
                QStringLiteral("Baba"), QStringLiteral("Endo"), QStringLiteral("Hara"),
                QStringLiteral("Kudo"), QStringLiteral("Nishi"), QStringLiteral("Abe")};
    return {QStringLiteral("Berg"),  QStringLiteral("Silva"), QStringLiteral("Novak"),
            QStringLiteral("Costa"), QStringLiteral("Dahl"),  QStringLiteral("Lenz"),
            QStringLiteral("Moreau"), QStringLiteral("Rossi"), QStringLiteral("Kowal"),
            QStringLiteral("Hauge"), QStringLiteral("Varga"), QStringLiteral("Pires")};
}

// The match is exact and uses the table's caption, not the translated word. An unknown caption
// gives a null QRect.
QRect mainMenuButton(const QString& caption)
{
    for (const MenuButton& b : kMenuButtons)
        if (caption == QLatin1String(b.caption))
            return b.bounds;
    return {};
}

// hot is an untranslated caption from kMenuButtons; an empty or unknown one leaves every button in
// its normal look. The photo is painted first because the title and the version text lie over it.
QImage mainMenu(const QString& hot)
{
    QImage img(749, 436, QImage::Format_ARGB32_Premultiplied);
    img.fill(kSkyBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRect photoRect(110, 7, 630, 421);
    // A file that is absent or can't be read gives a null image, and the gradient below takes its
    // place. The photo is stretched to photoRect whatever its own proportions.
    const QImage photo(QDir(artkit::outDir()).filePath(QStringLiteral("Img_Main.jpg")));
    if (!photo.isNull()) {
        p.drawImage(photoRect, photo);
    } else {
        QLinearGradient g(photoRect.topLeft(), photoRect.bottomLeft());
        g.setColorAt(0, QColor(120, 170, 230));
        // The two stops at 0.45 and 0.46 lie so close that blue turns to green almost at once,
        // making a horizon about 190 pixels below the photo's top.
        g.setColorAt(0.45, QColor(200, 220, 240));
        g.setColorAt(0.46, QColor(60, 140, 60));
        g.setColorAt(1, QColor(40, 110, 40));
        p.fillRect(photoRect, g);
    }
    const QRect titleRect(262, 168, 337, 95);
    const QImage title(QDir(artkit::outDir()).filePath(QStringLiteral("Img_Title.png")));
    if (!title.isNull()) {
        p.drawImage(titleRect, title);
    } else {
        p.setFont(font(56, true, true));
        p.setPen(Qt::white);
        p.drawText(titleRect, Qt::AlignCenter, QStringLiteral("Kelvaro"));
    }
    p.setFont(font(11));
    p.setPen(Qt::black);
    const QString version = manualart::say("Ver 1.2");
    p.setFont(fitted(11, false, version, 60));
    p.drawText(QRect(689, 379, 60, 13), Qt::AlignLeft | Qt::AlignVCenter, version);

    for (const MenuButton& b : kMenuButtons) {
        const QString caption = QString::fromLatin1(b.caption);
        // The highlight compares the raw caption, so it works the same in every language even
        // where the drawn word is translated.
        pushButton(p, b.bounds, b.words ? manualart::say(b.caption) : caption, caption == hot);
    }
    // Coat colour group.
    const QRect group(7, 362, 97, 66);
    p.setPen(QColor(220, 220, 220));
    p.setBrush(Qt::NoBrush);
    // The frame starts 7 pixels down so that its top line runs through the middle of the 14 pixel
    // high caption.
    p.drawRect(group.adjusted(0, 7, -1, -1));
    const QString coat = manualart::say("Coat Color");
    const QFont coatFont = fitted(11, false, coat, 80);
    // The caption breaks the frame's top line for as long as it is.
    const int gap = artkit::language() == QLatin1String("en")
                        ? 66 : qMin(84, qCeil(QFontMetricsF(coatFont).horizontalAdvance(coat)) + 4);
    // Must come after the frame and before the caption. Outside English, a text 50.3 wide gives a
    // gap of 51 + 4 = 55, two pixels spare on each side; the cap of 84 keeps the frame's right
    // corner whole.
    p.fillRect(QRect(group.left() + 6, group.top(), gap, 14), kSkyBlue);
    p.setPen(Qt::black);
    p.setFont(coatFont);
    p.drawText(QRect(group.left() + 8, group.top(), 80, 14), Qt::AlignLeft | Qt::AlignVCenter, coat);
    p.setRenderHint(QPainter::Antialiasing);
    const QString radios[] = {manualart::say("Green"), manualart::say("White")};
    for (int i = 0; i < 2; ++i) {
        const QPointF c(group.left() + 16 + 7, group.top() + 16 + 23 * i + 8.5);
        // Pen and brush are set anew for each button because the dot and the label change them.
        // The first button is the one shown as chosen.
        p.setPen(QColor(51, 51, 51));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 6.5, 6.5);
        if (i == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(51, 51, 51));
            p.drawEllipse(c, 3.5, 3.5);
        }
        p.setPen(Qt::black);
        p.setFont(fitted(11, false, radios[i], 60));
        p.drawText(QRectF(c.x() + 11, c.y() - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, radios[i]);
    }
    return img;
}

// editRow and typed go to the own team's grid; the other grid gets row 0 and so shows no edited
// cell.
QImage memberEditor(int editRow, const QString& typed, bool closeHot)
{
    const QSize client(515, 354);
    QImage img(client.width(), client.height() + kTitleH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kButtonFace);
    QPainter p(&img);
    titleBar(p, client.width(), manualart::say("Member"), closeHot);
    // The grids start on the title bar's bottom line, one row higher than the client area, so
    // their height of 355 ends exactly at the image's lower edge.
    const int top = kTitleH - 1;
    QStringList own = memberNames(true);
    QStringList theirs = memberNames(false);
    nameGrid(p, QRect(0, top, 225, 355), teamName(true), own, editRow, typed);
    nameGrid(p, QRect(264, top, 225, 355), teamName(false), theirs, 0, QString());
    // Drawn last because the left grid reaches the image's left and bottom edges and would cover
    // the frame.
    frame(p, img.size());
    return img;
}

// n counts from 1 and is clamped, so 0 gives the first place and 12 the tenth. The result is in
// image coordinates with the title bar included.
QRect systemPicture(int n)
{
    static const QPoint places[10] = {{212, 27}, {397, 27}, {580, 27}, {764, 27}, {212, 170},
                                      {397, 170}, {581, 170}, {764, 170}, {212, 314}, {396, 314}};
    const QPoint at = places[qBound(1, n, 10) - 1];
    return QRect(at.x(), at.y() + kTitleH, 177, 129);
}

QRect systemPanel(bool own)
{
    return own ? QRect(8, 16 + kTitleH, 198, 161) : QRect(8, 198 + kTitleH, 198, 161);
}

// mine and theirs are formation numbers from 1 to 10. Any other value leaves that team's panel
// with just its colour and name, unlike systemPicture, which clamps.
QImage systemWindow(int mine, int theirs)
{
    const QSize client(954, 454);
    QImage img(client.width(), client.height() + kTitleH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kSkyBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    titleBar(p, client.width(), manualart::say("System"), false);

    for (int n = 1; n <= 10; ++n) {
        // Scaling without keeping the proportions makes each diagram exactly 177 by 129, the size
        // systemPicture reports, so it can be drawn at a point.
        const QImage diagram = artkit::formationDiagram(n).scaled(177, 129, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        p.drawImage(systemPicture(n).topLeft(), diagram);
    }
    for (int side = 0; side < 2; ++side) {
        const bool own = side == 0;
        const QRect panel = systemPanel(own);
        p.fillRect(panel, own ? kHotLight : kRed);
        p.setFont(font(11));
        p.setPen(Qt::white);
        p.drawText(QRect(panel.left() + 4, panel.top() + (own ? 1 : 0), 180, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, teamName(own));
        const int n = own ? mine : theirs;
        // The picture keeps the size used in the overview and sits below the 16 pixel name line,
        // with 10 pixels of panel colour on its left and 11 on its right.
        const QRect pic(panel.left() + 10, panel.top() + 19, 177, 129);
        if (n >= 1 && n <= 10)
            p.drawImage(pic.topLeft(), artkit::formationDiagram(n).scaled(177, 129, Qt::IgnoreAspectRatio,
                                                                          Qt::SmoothTransformation));
    }
    frame(p, img.size());
    return img;
}

} // namespace manualart
