// The board window's side of the drill designer: where its panel stands, how window
// points reach it, and what the board shows while the coach edits.
#include "window/BoardWindow.h"

#include "designer/DesignerPanel.h"
#include "designer/LibraryFields.h"
#include "window/BoardStories.h"
#include "window/TimelineButtons.h"

namespace kel {

namespace {

// While a drag moves people, the ball, equipment or marks, they follow at once: building
// the drill again at every step would draw all of its marks afresh each time. The drill
// is built at the layout when the drag ends. False when anything else differs.
bool MoveFigures(TFrm_Kelvaro& board, const story::DrillLayout& to)
{
    const story::DrillLayout& from = board.DrillLayout();
    if (from.People.size() != to.People.size() || from.HasBall != to.HasBall || from.Pitch != to.Pitch ||
        from.Title != to.Title || board.DrillActors().size() != to.People.size())
        return false;
    for (std::size_t i = 0; i < to.People.size(); ++i) {
        const story::DrillPerson& a = from.People[i];
        const story::DrillPerson& b = to.People[i];
        if (a.Role != b.Role || a.Number != b.Number || a.Member != b.Member || !board.DrillActors()[i]) return false;
    }
    for (std::size_t i = 0; i < to.People.size(); ++i)
        board.Img_Brd->Place(*board.DrillActors()[i], to.People[i].X, to.People[i].Y);
    if (to.HasBall && board.Ball) board.Img_Brd->Place(*board.Ball, to.BallX, to.BallY);
    if (from.Equipment != to.Equipment || from.Zones != to.Zones || from.Lines != to.Lines || from.Texts != to.Texts)
        board.ShowDrillMarks(to);
    return true;
}

} // namespace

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
            if (designer_ && designer_->Tool().Busy() && MoveFigures(board_, layout)) return;
            // The story played so far is kept before the layout starts one of its own.
            stories_->NewLayout(layout);
            // An edit leaves the pitch where the coach zoomed and panned it; Play starts at
            // the drill's start, as its story plays back.
            std::optional<QRect> frame;
            const PitchImage& pitch = *board_.Img_Brd;
            if (designer_ && designer_->Editing() && layout.Pitch == board_.DrillLayout().Pitch)
                frame = QRect(pitch.Left, pitch.Top, pitch.Width, pitch.Height);
            board_.SetDrillLayout(layout, frame);
            // Built standing still; while editing nothing of it runs either.
            if (designer_ && designer_->Editing()) board_.FreezeDrill();
            setWindowTitle(board_.Caption);
        };
        hooks.Switched = [this](bool editing) {
            // A pause left from playing would hold the next Play still: Edit lets it go
            // (the designer holds the clock meanwhile).
            if (editing && !transport_.Playing() && transport_.HeldStill()) transport_.TogglePause();
            strip_->Follow();
            Refresh();
        };
        hooks.Live = [this] { return !transport_.Playing() && !transport_.Seeking(); };
        designer_ = new designer::DesignerPanel(this, std::move(hooks), &driver_, this);
        // The board keeps its size; the panel is beside it.
        resize(width() + designer_->width(), height());
        // What the drill is filed under goes with its story at once, for F2 and the library.
        connect(&designer_->Library(), &designer::LibraryFields::Changed, this,
                [this](const story::LibraryInfo& lib) { board_.SetLibraryInfo(lib); });
        designer_->show();
        fitView();
    }
    designer_->Library().Set(board_.Library());
    designer_->Open(layout);
    return designer_;
}

} // namespace kel
