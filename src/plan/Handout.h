#pragma once
// The printable handout of a plan: a head with the plan's title, date, team, notes and
// total minutes, then each entry with its number, title, minutes, the board's picture at
// its moment and its coaching points. An entry that fits on a page is never split across
// pages; every page carries its number. The same painting serves the PDF file, a printer
// and the tests' page images; text stays text.
#include "plan/Plan.h"

#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QLocale;
class QPagedPaintDevice;
class QPainter;

namespace kel {
class TFrm_Anim;
}

namespace kel::plan {

// A4 portrait, or Letter where the locale's country uses it.
QPageSize HandoutPageSize(const QLocale& locale);

// The scale the pictures are rendered at (1438 x 1280: over 300 dots per inch as printed).
inline constexpr double kPrintScale = 2.0;

// Where the pictures come from: the handout only lays them out. The program plays the
// boards (replay/PictureAt); a test may hand in any pictures.
struct PictureSource {
    // A picture's width and height at scale 1: its shape on the page.
    QSize Size;
    // The saved board `board` at `moment` ms of its story (kAtEnd: its end), drawn at
    // `scale` of Size; a null image with `error` set when it cannot be drawn. Called from
    // several threads at once.
    std::function<QImage(const QString& board, std::int64_t moment, double scale, QString* error)> Picture;
    // The same, given up soon once `stop` is set (a null image). Empty: Picture, which
    // always finishes.
    std::function<QImage(const QString& board, std::int64_t moment, double scale, QString* error,
                         const std::atomic<bool>& stop)>
        Stoppable;

    QImage Of(const Entry& entry, double scale, QString* error, const std::atomic<bool>* stop = nullptr) const
    {
        if (stop && Stoppable) return Stoppable(entry.Board, entry.Moment, scale, error, *stop);
        return Picture(entry.Board, entry.Moment, scale, error);
    }
};

// The program's pictures: each board played off screen to its moment (replay/PictureAt),
// stoppable, from the frame store `frames`.
PictureSource PlayedPictures(const TFrm_Anim* frames);
// The same pictures without the ghosts the boards keep.
PictureSource WithoutGhosts(const PictureSource& pictures);
// Whether a board of the plan keeps ghosts.
bool HasGhosts(const Plan& plan);

// Lays a plan out on pages of one size, for a device of `dpi` dots per inch, its
// pictures of the shape `picture` (a PictureSource's Size).
class Handout {
public:
    Handout(const Plan& plan, const QPageSize& size, double dpi, const QSizeF& picture);
    ~Handout();
    Handout(const Handout&) = delete;
    Handout& operator=(const Handout&) = delete;

    int PageCount() const;
    // The page (from 0) and the rectangle, in points from the page's top left, of an
    // entry's picture; and the pages an entry's block covers (first and last).
    int PictureRectPage(int entry) const;
    QRectF PictureRect(int entry) const;
    std::pair<int, int> EntryPages(int entry) const;

    // Paints `page` with the painter's origin at the page's top left, in device pixels
    // of the layout's dpi. `picture` gives an entry's picture (any size; drawn into its rectangle).
    void PaintPage(QPainter& p, int page, const std::function<QImage(int entry)>& picture) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Paints the handout on `device` (a PDF writer or a printer, its page size set), the
// pictures taken from `pictures` a few at a time in worker threads. `progress` is told
// the entries done and cancels by returning false. False with `error` set on failure.
bool PaintHandout(const Plan& plan, QPagedPaintDevice& device, const PictureSource& pictures,
                  const std::function<bool(int done, int total)>& progress, QString* error);

// Writes the handout as a PDF file at `path`: complete, or no file (an old one stays).
bool WriteHandout(const Plan& plan, const QString& path, const QPageSize& size, const PictureSource& pictures,
                  const std::function<bool(int done, int total)>& progress, QString* error);

} // namespace kel::plan
