// The board window's side of the drill designer: where its panel stands, how window
// points reach it, and what the board shows while the coach edits.
#include "window/BoardWindow.h"

#include "designer/DesignerPanel.h"

namespace kel {

designer::DesignerPanel* BoardWindow::Design(const story::DrillLayout& layout)
{
    if (!designer_) {
        designer::DesignerPanel::Hooks hooks;
        hooks.ToBoard = [this](QPointF window) { return view_.ToBoard(window); };
        hooks.Pitch = [this] {
            const PitchImage& pitch = *board_.Img_Brd;
            return QRectF(pitch.Left, pitch.Top, pitch.Width, pitch.Height);
        };
        hooks.Update = [this](const QRectF& board) {
            if (board.isEmpty()) {
                update();
                Refresh();
                return;
            }
            update(view_.ToWindow(board.toAlignedRect()).adjusted(-2, -2, 2, 2));
        };
        hooks.Members = [this] {
            QStringList names;
            for (int i = 0; i < board_.Main.MemberNames.Count(); ++i) names << board_.Main.MemberNames.at(i);
            return names;
        };
        hooks.Show = [this](const story::DrillLayout& layout) {
            if (!board_.IsDrill()) return;
            board_.SetDrillLayout(layout);
            // Built standing still; while editing nothing of it runs either.
            if (designer_ && designer_->Editing()) board_.FreezeDrill();
        };
        hooks.Switched = [this](bool) { Refresh(); };
        designer_ = new designer::DesignerPanel(this, std::move(hooks), &driver_, this);
        // The board keeps its size; the panel is beside it.
        resize(width() + designer_->width(), height());
        designer_->show();
        fitView();
    }
    designer_->Open(layout);
    return designer_;
}

} // namespace kel
