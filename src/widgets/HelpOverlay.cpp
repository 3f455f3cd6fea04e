/*
 * Shows a help panel over a whole window and keeps the input that closes it from reaching the
 * widgets beneath. Open takes the rows and puts an event filter on the application. The first key
 * press, mouse press or wheel turn in the window then hides the panel and is swallowed. After a
 * key or a click the filter outlives the panel until the matching release, so no widget gets half
 * of a press and release pair. Painting copies a cached image, which drawPanel renders anew when
 * the text or the size in device pixels changes.
 */
#include "widgets/HelpOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kel {

HelpOverlay::HelpOverlay(QWidget* window) : QWidget(window), window_(window)
{
    setObjectName("HelpOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents); // the filter sees every click first
    hide();
    // This filter stays on for resizing and hiding; the one on the application comes and goes with
    // the panel.
    window_->installEventFilter(this);
}

HelpOverlay::~HelpOverlay()
{
    stopFiltering();
}

void HelpOverlay::Open(const QString& title, std::vector<KeyHelpRow> rows)
{
    title_ = title;
    rows_ = std::move(rows);
    // An empty image matches no device size, so the next paint draws the new rows even if the
    // window kept its size.
    panel_ = QImage();
    closingKey_ = 0;
    closingClick_ = false;
    setGeometry(window_->rect());
    raise();
    show();
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
}

void HelpOverlay::Close()
{
    hide();
    // With a closing key or click still held, the filter stays and its release ends it.
    if (!closingKey_ && !closingClick_) stopFiltering();
}

void HelpOverlay::stopFiltering()
{
    if (filtering_) qApp->removeEventFilter(this);
    filtering_ = false;
    closingKey_ = 0;
    closingClick_ = false;
}

bool HelpOverlay::inWindow(QObject* o) const
{
    // Dialogs have a window of their own, so their input passes untouched, as do events sent to
    // objects that are not widgets. The comparison needs window_ to be a top-level widget.
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->window() == window_;
}

bool HelpOverlay::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == window_) {
        if (e->type() == QEvent::Resize && isVisible()) setGeometry(window_->rect());
        // A hidden window may never get the awaited release, so the wait is dropped here.
        if (e->type() == QEvent::Hide) {
            hide();
            stopFiltering();
            return false;
        }
    }
    if (!filtering_ || !inWindow(watched)) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (isVisible()) {
            closingKey_ = k->key();
            hide();
            return true;
        }
        if (k->key() == closingKey_) return true; // its auto-repeat
        return false;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!closingKey_ || k->key() != closingKey_) return false;
        // A held key can send auto-repeat releases too; these are swallowed, and only the real one
        // ends the wait.
        if (!k->isAutoRepeat()) {
            closingKey_ = 0;
            if (!isVisible() && !closingClick_) stopFiltering();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a fast pair as a double click, so both count as a press.
    case QEvent::MouseButtonDblClick:
        if (isVisible()) {
            closingClick_ = true;
            hide();
            return true;
        }
        return closingClick_;
    case QEvent::MouseMove:
        return closingClick_;
    case QEvent::MouseButtonRelease:
        if (!closingClick_) return false;
        // buttons() leaves out the button just released. With left and right both down, letting go
        // of left still shows right, so the wait lasts until right is up too.
        if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) {
            closingClick_ = false;
            if (!isVisible() && !closingKey_) stopFiltering();
        }
        return true;
    case QEvent::Wheel:
        if (!isVisible()) return false;
        Close();
        return true;
    default:
        return false;
    }
}

void HelpOverlay::paintEvent(QPaintEvent*)
{
    const double dpr = devicePixelRatioF();
    // Must round as drawPanel does, or the sizes would never match and each paint would draw anew.
    // A width of 719 at a ratio of 1.5 gives 1078.5, so 1079.
    const QSize device(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    if (panel_.size() != device) {
        panel_ = drawPanel(size(), dpr);
    }
    QPainter p(this);
    p.drawImage(rect(), panel_);
}

// The panel for a window of this size: the board dimmed, a dark card in the middle
// with the title and two columns, the longest text wrapped, the letters as large as
// the window allows (and never smaller than a comfortable reading size allows).
QImage HelpOverlay::drawPanel(QSize size, double dpr) const
{
    QImage img(int(std::lround(size.width() * dpr)), int(std::lround(size.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(QColor(0, 0, 0, 110));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double margin = std::max(8.0, std::min(size.width(), size.height()) * 0.03);
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);

    struct Laid {
        // QTextLayout cannot be copied, hence the pointers in the vector.
        QTextLayout keys, what;
        double height = 0;
    };
    // Lays everything out at a pixel size; returns the card's size.
    QFont base = font();
    base.setStyleStrategy(QFont::PreferAntialias);
    std::vector<std::unique_ptr<Laid>> laid;
    // A 719 by 640 window starts at 15, one twice as large at 30. The lower limit of 11 holds for
    // this start only: the loop below goes on shrinking in steps of 0.5 until the card fits or px
    // is 7 or less, when the card is taken at whatever height it has.
    double px = std::clamp(std::min(size.width() / 719.0, size.height() / 640.0) * 15.0, 11.0, 40.0);
    QSizeF card;
    double keyWidth = 0, pad = 0, gap = 0, titleH = 0, rowGap = 0;
    QFont keyFont, textFont, titleFont;
    for (;; px -= 0.5) {
        textFont = base;
        textFont.setPixelSize(int(px));
        keyFont = textFont;
        keyFont.setBold(true);
        titleFont = keyFont;
        titleFont.setPixelSize(int(px * 1.25));
        pad = px * 1.1;
        gap = px * 1.2;
        rowGap = px * 0.35;
        titleH = QFontMetricsF(titleFont).height() + px * 0.8;
        keyWidth = 0;
        for (const KeyHelpRow& r : rows_)
            keyWidth = std::max(keyWidth, QFontMetricsF(keyFont).horizontalAdvance(r.input));
        // At px 15 and a key column of 150, the card is 600 + 33 = 633 wide if the room allows,
        // which leaves 633 - 33 - 150 - 18 = 432 for the text.
        const double cardW = std::min(room.width(), std::max(px * 40, keyWidth + gap + px * 26) + 2 * pad);
        const double textW = std::max(px * 8, cardW - 2 * pad - keyWidth - gap);
        // Each pass starts afresh, so the layouts drawn at the end belong to the final px, pad,
        // gap and keyWidth.
        laid.clear();
        double h = 0;
        for (const KeyHelpRow& r : rows_) {
            auto l = std::make_unique<Laid>();
            auto lay = [](QTextLayout& t, const QString& s, const QFont& f, double w) {
                t.setText(s);
                t.setFont(f);
                t.beginLayout();
                double y = 0;
                for (QTextLine line = t.createLine(); line.isValid(); line = t.createLine()) {
                    // The width comes first, since it decides how much text the line takes and so
                    // its height.
                    line.setLineWidth(w);
                    line.setPosition(QPointF(0, y));
                    y += line.height();
                }
                t.endLayout();
                return y;
            };
            // The extra pixel keeps the widest key text from wrapping through rounding.
            const double hk = lay(l->keys, r.input, keyFont, keyWidth + 1);
            const double hw = lay(l->what, r.what, textFont, textW);
            l->height = std::max(hk, hw);
            h += l->height + rowGap;
            laid.push_back(std::move(l));
        }
        card = QSizeF(cardW, titleH + h + 2 * pad);
        if (card.height() <= room.height() || px <= 7) break;
    }
    const QRectF box(room.center() - QPointF(card.width() / 2, card.height() / 2), card);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(QColor(18, 26, 38, 236));
    p.drawRoundedRect(box, px * 0.6, px * 0.6);

    p.setPen(Qt::white);
    p.setFont(titleFont);
    p.drawText(QRectF(box.left() + pad, box.top() + pad * 0.8, box.width() - 2 * pad, titleH), Qt::AlignLeft | Qt::AlignTop,
               title_);
    double y = box.top() + pad * 0.8 + titleH;
    for (const auto& l : laid) {
        p.setPen(QColor(255, 214, 92)); // the keys stand out in warm yellow
        l->keys.draw(&p, QPointF(box.left() + pad, y));
        p.setPen(QColor(236, 240, 245));
        l->what.draw(&p, QPointF(box.left() + pad + keyWidth + gap, y));
        y += l->height + rowGap;
    }
    return img;
}

} // namespace kel
