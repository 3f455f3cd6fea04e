#pragma once
// The moments a review of a story keeps: the board's whole state every few seconds of
// story time, taken as the story plays or seeks, so that going to any moment starts
// from the nearest one before it and plays only the last stretch. Memory is bounded:
// past the cap every other moment goes (the spacing doubles), so a seek stays short
// at any length while the whole stays under the cap.
//
// The pen's strokes are kept once for all moments (a log of finished strokes that each
// moment holds a count of), and now and then the pitch's pixels where strokes lie, in
// tiles shared between those pictures: putting a moment back draws only the strokes
// since the nearest such picture, however many a long story has drawn.
#include "board/BoardSnapshot.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kel::story {

class Checkpoints {
public:
    using StrokeLog = std::vector<PenStroke>;
    struct Moment {
        std::int64_t At = 0;    // story time
        std::size_t Next = 0;   // the story's inputs played by then
        BoardSnapshot State;
        // The pitch's strokes: the first LogCount of Log, then Tail (a stroke still drawn).
        std::shared_ptr<const StrokeLog> Log;
        std::size_t LogCount = 0;
        std::vector<PenStroke> Tail;
        std::size_t Own = 0;    // its bytes
    };

    // Dense play keeps a state of about 10 kB: 5 s apart that is under 10 MB an hour.
    static constexpr std::int64_t kSpacingMs = 5000;
    static constexpr std::size_t kCapBytes = std::size_t(64) << 20;
    // A picture of the pitch after about this many more pen segments.
    static constexpr std::size_t kSegmentsPerPicture = 1500;

    explicit Checkpoints(std::size_t capBytes = kCapBytes, std::int64_t spacingMs = kSpacingMs);

    std::int64_t Spacing() const { return spacing_; }
    // The first moment after `at` where one is kept.
    std::int64_t NextAfter(std::int64_t at) const { return (at / spacing_ + 1) * spacing_; }
    // Whether a state of story time `at` is to be kept and is not yet.
    bool Wanted(std::int64_t at) const { return at >= 0 && at % spacing_ == 0 && !moments_.contains(at); }
    // Keeps the board's state at story time `at`, `next` inputs played.
    void Keep(const TFrm_Kelvaro& board, std::int64_t at, std::size_t next);
    // The latest moment kept at or before `at`, or null.
    const Moment* Before(std::int64_t at) const;
    // Puts a moment back into the board (its OpenedAt already moved to the moment).
    // False, the board untouched, when the board is not made as it was then.
    [[nodiscard]] bool Restore(TFrm_Kelvaro& board, const Moment& m) const;

    std::size_t Count() const { return moments_.size(); }
    std::size_t Pictures() const { return pictures_.size(); }
    // Memory held by the moments, the strokes and the pictures.
    std::size_t Bytes() const { return bytes_; }

private:
    using Tile = std::shared_ptr<const QImage>;
    struct Picture {
        std::shared_ptr<const StrokeLog> Log;
        std::size_t Count = 0; // the pixels of the log's first Count strokes on the clean pitch
        std::map<int, Tile> Tiles; // by tile number, only where a stroke may have touched
        std::size_t Segments = 0;  // pen segments of those strokes
    };
    void keepStrokes(const TFrm_Kelvaro& board, Moment& m);
    void keepPicture(const TFrm_Kelvaro& board, const Moment& m);
    const Picture* pictureFor(const Moment& m) const;
    void thin();
    void dropPicture(std::map<std::int64_t, Picture>::iterator it);

    std::map<std::int64_t, Moment> moments_;
    std::map<std::int64_t, Picture> pictures_;
    std::shared_ptr<StrokeLog> log_ = std::make_shared<StrokeLog>();
    // What the last moment kept found: the board's first Same strokes are the log's.
    struct Seen {
        const TFrm_Kelvaro* Board = nullptr;
        std::uint64_t Version = 0;
        const StrokeLog* Log = nullptr;
        std::size_t Same = 0;
    } seen_;
    std::size_t cap_;
    std::int64_t spacing_;
    std::size_t pictureSegments_ = kSegmentsPerPicture;
    std::size_t bytes_ = 0;
};

} // namespace kel::story
