#include "plan/Handout.h"

#include "base/Background.h"
#include "base/Fonts.h"
#include "base/SafeSave.h"
#include "replay/PictureAt.h"
#include "story/GhostLines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <future>

namespace kel::plan {

QPageSize HandoutPageSize(const QLocale& locale)
{
    // The countries whose offices use Letter paper; QLocale's measurement system marks
    // only the United States' own.
    static const QLocale::Territory kLetter[] = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,   QLocale::Venezuela, QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Panama,     QLocale::PuertoRico, QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Nicaragua,  QLocale::Belize,
    };
    // Either test is enough: a country in the list gets Letter even where its measurement system
    // is metric. The rest get A4.
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                        std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

namespace {

// The context the handout's texts are translated in.
struct HandoutTr {
    Q_DECLARE_TR_FUNCTIONS(kel::Handout)
};

constexpr double kMarginMm = 15;
constexpr double kPictureShare = 0.56; // of the text width
constexpr double kColumnGapPt = 12;

enum class ItemKind { Line, Picture, Rule };

// One thing to draw. Its rect starts out relative to its block's top left corner and is replaced
// by the position on the page during paging. An index of -1 means that the field does not apply,
// as with entry for the lines of the head.
struct Item {
    ItemKind kind = ItemKind::Line;
    int layout = -1; // text: which layout and line
    int line = 0;
    int entry = -1;
    QRectF rect; // in the block, then on the page (device pixels)
    int page = 0;
};

// A paragraph's text, font and the width of each of its lines.
struct Para {
    QString text;
    QFont font;
    std::vector<double> widths;
};

QTextOption paraOption(const QString& para)
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    o.setAlignment(Qt::AlignLeft);
    o.setTextDirection(para.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    return o;
}

// A paragraph laid out again into the lines it was measured in.
std::unique_ptr<QTextLayout> relayout(const Para& para)
{
    auto layout = std::make_unique<QTextLayout>(para.text, para.font);
    layout->setTextOption(paraOption(para.text));
    layout->beginLayout();
    for (double w : para.widths) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(w);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// The head or one plan entry, measured from its own top at 0. The height includes the gap below:
// 18 points for an entry.
struct Block {
    std::vector<Item> items;
    double height = 0;
    int entry = -1;
};

} // namespace

struct Handout::Impl {
    double u = 1; // device pixels per point
    QSizeF page;  // device pixels
    double margin = 0;
    // Every paragraph as laid out; its lines are laid out again, the same, only while
    // their page is painted: a long plan keeps no layout of the whole document.
    std::vector<Para> paras;
    std::vector<Item> placed; // in page order
    std::vector<size_t> pageStart; // each page's first item in `placed`, then the end
    std::vector<QRectF> pictures; // by entry
    std::vector<int> picturePage;
    std::vector<std::pair<int, int>> entryPages;
    int pages = 1;

    QFont font(double pt, bool bold = false) const
    {
        QFont f = SansSerifFont(8);
        // Sized in pixels, so the text depends on the dpi given and not on the screen's. At 1200
        // dpi, 11 points give 11 * 16.67 = 183 pixels. The lower limit of 1 is there because Qt
        // rejects a pixel size of 0.
        f.setPixelSize(std::max(1, int(std::lround(pt * u))));
        f.setBold(bold);
        // Metrics that scale with the size: the same layout at every resolution.
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    }

    // Lays `text` out as paragraphs into `block` from `top`, at `left` and `width`;
    // while `narrowUntil` is below a line's bottom, lines use `narrow` (left, width)
    // instead. Returns the bottom.
    double paragraphs(Block& block, const QString& text, const QFont& f, double top, double left, double width,
                      double narrowUntil = -1, std::pair<double, double> narrow = {}, double after = 0)
    {
        double y = top;
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList paras = plain.split(QLatin1Char('\n'));
        for (const QString& para : paras) {
            QTextLayout layout(para, f);
            layout.setTextOption(paraOption(para));
            const int index = int(this->paras.size());
            Para kept{para, f, {}};
            layout.beginLayout();
            int n = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++n) {
                bool inNarrow = narrowUntil > 0;
                line.setLineWidth(inNarrow ? narrow.second : width);
                if (inNarrow && y + line.height() > narrowUntil) {
                    // Below the picture the text takes the whole width.
                    y = std::max(y, narrowUntil + 6 * u);
                    narrowUntil = -1;
                    inNarrow = false;
                    line.setLineWidth(width);
                }
                line.setPosition(QPointF(0, 0));
                kept.widths.push_back(line.width());
                Item it;
                it.kind = ItemKind::Line;
                it.layout = index;
                it.line = n;
                it.entry = block.entry;
                it.rect = QRectF(inNarrow ? narrow.first : left, y, inNarrow ? narrow.second : width, line.height());
                block.items.push_back(it);
                y += line.height();
            }
            layout.endLayout();
            this->paras.push_back(std::move(kept));
            y += after;
        }
        return y;
    }

    // The head: title, date, team, total, notes, and a rule under them.
    Block headBlock(const Plan& plan, double W)
    {
        Block b;
        double y = paragraphs(b, plan.Title.isEmpty() ? HandoutTr::tr("Training session") : plan.Title, font(20, true), 0,
                              0, W, -1, {}, 0);
        y += 4 * u;
        QStringList meta;
        if (!plan.Date.isEmpty()) meta << HandoutTr::tr("Date: %1").arg(plan.Date);
        if (!plan.Team.isEmpty()) meta << HandoutTr::tr("Team: %1").arg(plan.Team);
        meta << HandoutTr::tr("Total: %1 min").arg(plan.TotalMinutes());
        y = paragraphs(b, meta.join(QStringLiteral("    ")), font(11), y, 0, W);
        if (!plan.Notes.isEmpty()) y = paragraphs(b, plan.Notes, font(10), y + 6 * u, 0, W, -1, {}, 2 * u);
        y += 6 * u;
        Item rule;
        rule.kind = ItemKind::Rule;
        rule.rect = QRectF(0, y, W, 1 * u);
        b.items.push_back(rule);
        b.height = y + 14 * u;
        return b;
    }

    // Entry `i`: its number, title and minutes, its picture (`pic` in device pixels) and
    // its coaching points beside the picture and below it.
    Block entryBlock(const Entry& e, int i, double W, const QSizeF& pic)
    {
        const QFont heading = font(14, true);
        Block b;
        b.entry = i;
        const QString minutes = HandoutTr::tr("%1 min").arg(e.Minutes);
        const double minutesW = QFontMetricsF(heading).horizontalAdvance(minutes) + 2 * u;
        double y = paragraphs(b, HandoutTr::tr("%1. %2").arg(i + 1).arg(e.Title), heading, 0, 0, W - minutesW - 10 * u);
        paragraphs(b, minutes, heading, 0, W - minutesW, minutesW);
        y += 5 * u;
        Item picture;
        picture.kind = ItemKind::Picture;
        picture.entry = i;
        picture.rect = QRectF(QPointF(0, y), pic);
        b.items.push_back(picture);
        const double colX = pic.width() + kColumnGapPt * u;
        double end = y + pic.height();
        if (!e.Points.isEmpty())
            end = std::max(end, paragraphs(b, e.Points, font(11), y, 0, W, y + pic.height(), {colX, W - colX}, 3 * u));
        b.height = end + 18 * u;
        return b;
    }
};

Handout::Handout(const Plan& plan, const QPageSize& size, double dpi, const QSizeF& picture)
    : d(std::make_unique<Impl>())
{
    d->u = dpi / 72.0;
    const double u = d->u;
    d->page = size.sizePoints() * u;
    d->margin = kMarginMm / 25.4 * 72 * u;
    const double W = d->page.width() - 2 * d->margin;
    const double top = d->margin, bottom = d->page.height() - d->margin;

    std::vector<Block> blocks;
    blocks.push_back(d->headBlock(plan, W));
    const double picW = W * kPictureShare;
    const QSizeF pic(picW, picW * picture.height() / picture.width());
    for (int i = 0; i < int(plan.Entries.size()); ++i) blocks.push_back(d->entryBlock(plan.Entries[size_t(i)], i, W, pic));

    // Pages: a block that fits on a page is never split; a longer one flows.
    d->pictures.assign(plan.Entries.size(), QRectF());
    d->picturePage.assign(plan.Entries.size(), 0);
    d->entryPages.assign(plan.Entries.size(), {0, 0});
    int page = 0;
    double y = top;
    for (Block& b : blocks) {
        const bool fits = b.height <= bottom - top;
        if (b.entry >= 0 && fits && y > top && y + b.height - 18 * u > bottom) {
            ++page;
            y = top;
        }
        std::stable_sort(b.items.begin(), b.items.end(),
                         [](const Item& a, const Item& c) { return a.rect.top() < c.rect.top(); });
        double shift = y;
        int first = page;
        for (Item& it : b.items) {
            QRectF r = it.rect.translated(d->margin, shift);
            if (r.bottom() > bottom && r.top() > top + 0.5) {
                ++page;
                shift += top - r.top();
                r.moveTop(top);
            }
            it.rect = r;
            it.page = page;
            if (it.kind == ItemKind::Picture) {
                d->pictures[size_t(it.entry)] = r;
                d->picturePage[size_t(it.entry)] = page;
            }
            d->placed.push_back(it);
        }
        if (b.entry >= 0) d->entryPages[size_t(b.entry)] = {first, page};
        y = (b.items.empty() ? y : shift) + b.height;
        if (y > bottom) {
            ++page;
            y = top;
        }
    }
    d->pages = page + 1;
    // A last page left empty by a block that ended at the bottom is no page.
    const bool lastUsed = std::any_of(d->placed.begin(), d->placed.end(), [page](const Item& it) { return it.page == page; });
    if (!lastUsed && d->pages > 1) --d->pages;
    std::stable_sort(d->placed.begin(), d->placed.end(), [](const Item& a, const Item& c) { return a.page < c.page; });
    d->pageStart.assign(size_t(d->pages) + 1, d->placed.size());
    for (size_t k = d->placed.size(); k-- > 0;)
        if (d->placed[k].page < d->pages) d->pageStart[size_t(d->placed[k].page)] = k;
    for (int pg = d->pages - 1; pg >= 0; --pg)
        d->pageStart[size_t(pg)] = std::min(d->pageStart[size_t(pg)], d->pageStart[size_t(pg) + 1]);
}

Handout::~Handout() = default;

int Handout::PageCount() const
{
    return d->pages;
}

// Pages count from 0. An entry outside the plan makes at() throw; a negative one does too, as it
// becomes a huge index.
int Handout::PictureRectPage(int entry) const
{
    return d->picturePage.at(size_t(entry));
}

// Converted back to points, so callers need not know the dpi of the layout.
QRectF Handout::PictureRect(int entry) const
{
    const QRectF& r = d->pictures.at(size_t(entry));
    return QRectF(r.topLeft() / d->u, r.size() / d->u);
}

std::pair<int, int> Handout::EntryPages(int entry) const
{
    return d->entryPages.at(size_t(entry));
}

void Handout::PaintPage(QPainter& p, int page, const std::function<QImage(int entry)>& picture) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setPen(Qt::black);
    if (page < 0 || page >= d->pages) return;
    // The paragraphs of this page only, laid out for it and gone after it.
    std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts;
    for (size_t k = d->pageStart[size_t(page)]; k < d->pageStart[size_t(page) + 1]; ++k) {
        const Item& it = d->placed[k];
        switch (it.kind) {
        case ItemKind::Line: {
            auto& layout = layouts[it.layout];
            if (!layout) layout = relayout(d->paras[size_t(it.layout)]);
            const QTextLine line = layout->lineAt(it.line);
            line.draw(&p, it.rect.topLeft() - line.position());
            break;
        }
        case ItemKind::Rule:
            p.fillRect(it.rect, QColor(120, 120, 120));
            break;
        case ItemKind::Picture: {
            const QImage img = picture ? picture(it.entry) : QImage();
            if (dynamic_cast<QPagedPaintDevice*>(p.device())) {
                // A PDF or a printer gets every pixel, losslessly: JPEG rings around the
                // pitch's lines and the players' outlines.
                p.setRenderHint(QPainter::LosslessImageRendering, true);
                if (!img.isNull()) p.drawImage(it.rect, img);
            } else if (!img.isNull()) {
                // An image of the page gets the picture averaged down to the pixels it
                // covers (the painter's smooth scaling only samples), laid on them 1:1.
                const QRect px = p.transform().mapRect(it.rect).toAlignedRect();
                p.save();
                p.resetTransform();
                p.drawImage(px.topLeft(), img.scaled(px.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                p.restore();
            }
            p.save();
            p.setPen(QPen(QColor(90, 90, 90), 0.6 * d->u));
            p.setBrush(Qt::NoBrush);
            const double h = 0.3 * d->u;
            p.drawRect(it.rect.adjusted(-h, -h, h, h));
            p.restore();
            break;
        }
        }
    }
    p.restore();
}

namespace {

// The page number under every page.
void paintPageNumber(QPainter& p, const QPagedPaintDevice& device, int page, int pages)
{
    const double dpi = device.logicalDpiY();
    p.save();
    QFont f = SansSerifFont(8);
    f.setPixelSize(std::max(1, int(std::lround(9 * dpi / 72))));
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    const QSizeF size = device.pageLayout().pageSize().sizePoints() * (dpi / 72);
    const double margin = kMarginMm / 25.4 * dpi;
    const QRectF foot(margin, size.height() - margin + 4 * dpi / 72, size.width() - 2 * margin, 14 * dpi / 72);
    p.drawText(foot, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
               HandoutTr::tr("Page %1 of %2").arg(page + 1).arg(pages));
    p.restore();
}

// How often (wall ms) a handout waiting for a picture asks its progress whether to go on.
constexpr auto kAskEvery = std::chrono::milliseconds(20);

} // namespace

PictureSource PlayedPictures(const TFrm_Anim* frames)
{
    return {PictureAt::Size(), PictureAt(frames), PictureAt(frames)};
}

PictureSource WithoutGhosts(const PictureSource& pictures)
{
    PictureSource bare = pictures;
    if (pictures.Picture)
        bare.Picture = [of = pictures.Picture](const QString& board, std::int64_t moment, double scale, QString* error) {
            return of(story::WithoutGhostLines(board), moment, scale, error);
        };
    if (pictures.Stoppable)
        bare.Stoppable = [of = pictures.Stoppable](const QString& board, std::int64_t moment, double scale,
                                                  QString* error, const std::atomic<bool>& stop) {
            return of(story::WithoutGhostLines(board), moment, scale, error, stop);
        };
    return bare;
}

bool HasGhosts(const Plan& plan)
{
    return std::any_of(plan.Entries.begin(), plan.Entries.end(),
                       [](const Entry& e) { return story::HasGhostLines(e.Board); });
}

bool PaintHandout(const Plan& plan, QPagedPaintDevice& device, const PictureSource& pictures,
                  const std::function<bool(int, int)>& progress, QString* error)
{
    const double dpi = device.logicalDpiY();
    const Handout layout(plan, device.pageLayout().pageSize(), dpi, pictures.Size);
    const int n = int(plan.Entries.size());
    // Pictures a few at a time (as many as there are cores, the one being drawn among
    // them), each made whole by one pool thread (a player belongs to one thread), asked
    // for in order and dropped once drawn: memory stays flat however long the plan is.
    const int ahead = std::clamp(QThread::idealThreadCount(), 1, 4);
    std::vector<QString> errors(static_cast<size_t>(n));
    // Declared after what its jobs use: going, it waits for the jobs still running.
    QThreadPool pool;
    pool.setMaxThreadCount(ahead);
    // A thread per picture, gone once it is made: kept threads would each keep the
    // memory their pictures were made in, and the handout's peak would grow with them.
    pool.setExpiryTimeout(0);
    std::vector<std::future<QImage>> futures(static_cast<size_t>(n));
    // Set on Cancel and at the end: renders still running give up at once.
    std::atomic<bool> stop{false};
    int launched = 0;
    auto launch = [&](int upTo) {
        for (; launched < n && launched < upTo; ++launched) {
            const int i = launched;
            futures[size_t(i)] = RunOn(pool, [&plan, &errors, &pictures, &stop, i] {
                return pictures.Of(plan.Entries[size_t(i)], kPrintScale, &errors[size_t(i)], &stop);
            });
        }
    };
    launch(ahead);
    QString failure;
    int done = 0;
    bool cancelled = false;
    auto picture = [&](int i) -> QImage {
        if (cancelled) return {};
        launch(i + ahead);
        // A picture may take seconds (a day-long board): a Cancel meanwhile stops it.
        while (futures[size_t(i)].wait_for(kAskEvery) != std::future_status::ready)
            if (!cancelled && progress && !progress(done, n)) cancelled = stop = true;
        QImage img = futures[size_t(i)].get();
        if (img.isNull() && failure.isEmpty() && !cancelled) failure = errors[size_t(i)];
        return img;
    };
    QPainter p;
    if (!p.begin(&device)) {
        if (error) *error = HandoutTr::tr("the handout cannot be drawn on this device");
        return false;
    }
    for (int page = 0; page < layout.PageCount() && failure.isEmpty() && !cancelled; ++page) {
        if (page > 0) device.newPage();
        layout.PaintPage(p, page, [&](int entry) {
            QImage img = picture(entry);
            ++done;
            return img;
        });
        paintPageNumber(p, device, page, layout.PageCount());
        if (progress && !progress(done, n)) cancelled = true;
    }
    p.end();
    // Threads still rendering (after a Cancel or a failure) give up; those not started never start.
    stop = true;
    pool.clear();
    for (auto& f : futures)
        if (f.valid()) f.wait();
    if (cancelled) {
        if (error) *error = HandoutTr::tr("cancelled");
        return false;
    }
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return false;
    }
    return true;
}

bool WriteHandout(const Plan& plan, const QString& path, const QPageSize& size, const PictureSource& pictures,
                  const std::function<bool(int, int)>& progress, QString* error)
{
    SafeSave save(path);
    if (!save.open(error)) return false;
    {
        QPdfWriter writer(save.device());
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Kelvaro"));
        writer.setTitle(plan.Title);
        QString why;
        if (!PaintHandout(plan, writer, pictures, progress, &why)) {
            save.cancel();
            if (error) *error = CannotWriteMessage(path, why);
            return false;
        }
    }
    return save.commit(error);
}

} // namespace kel::plan
