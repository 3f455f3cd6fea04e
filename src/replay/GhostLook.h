#pragma once
// How ghosts look: the original's figures over the pitch and under the live ones, paler,
// half seen and ringed in what stands out on the pitch (white on the green one, a dark
// blue on the white one), so that both read where they meet. The window, a video and a
// picture draw them alike.
#include <QImage>
#include <QRect>

#include <map>
#include <tuple>
#include <vector>

class QPainter;

namespace kel {
class TFrm_Kelvaro;
namespace ui {
class Picture;
}
} // namespace kel

namespace kel::replay {

class GhostLook {
public:
    struct Figure {
        QRect place;
        const ui::Picture* picture = nullptr;
        bool operator==(const Figure&) const = default;
    };
    // The ghost board's players, keepers, defenders and ball, but those standing just
    // where the live board has the same figure (a ring round it would say nothing).
    static std::vector<Figure> Figures(const TFrm_Kelvaro& ghosts, const TFrm_Kelvaro& live);
    // Room round a figure for its ring (board units).
    static constexpr int kRim = 3;

    // Draws the figures (board units) on the green pitch or the white one.
    void Paint(QPainter& p, const std::vector<Figure>& figures, bool green) const;

private:
    const QImage& sprite(const ui::Picture& picture, int w, int h, int rim, bool green) const;
    mutable std::map<std::tuple<const ui::Picture*, int, int, int>, QImage> sprites_;
};

} // namespace kel::replay
