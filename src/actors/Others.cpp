// Keepers, enemies, cone markers, goal net segments and the big message banner.
#include "actors/Unit_Anim.h"
#include "actors/Unit_SoccerClass.h"
#include "base/Fonts.h"
#include "base/Numbers.h"
#include "board/Unit_Kelvaro.h"

namespace kel {

namespace {

// Gives the control's corner as fractions of the pitch, the form that Fit takes when zooming. Call
// it after Left and Top are set.
void ratioOf(const TFrm_Kelvaro& board, const ui::Control& c, double& rx, double& ry)
{
    const PitchImage& brd = *board.Img_Brd;
    rx = Dec4((long double)(c.Left - brd.Left) / brd.Width);
    ry = Dec4((long double)(c.Top - brd.Top) / brd.Height);
}
} // namespace

TKeeper::TKeeper(TFrm_Kelvaro& board) : TPlayer(board)
{
    // The TPlayer constructor has already set sizes and running frames; those of the keeper
    // replace them here.
    BaseWidth = BaseHeight = Board.TacticsSizes() ? 24 : 17;
    Width = BaseWidth;
    Height = BaseHeight;
    RatioX = RatioY = 0;
    IsCorn = 0;
    FillFrames(&TFrm_Anim::Keeper, true);
    // Picture 41 is the first of the fifth block of ten, the one for heading 270, so the keeper
    // faces down.
    Picture = Board.Anim().Keeper(41);
    RunState = rsStand;
}

TEnemy::TEnemy(TFrm_Kelvaro& board) : TPlayer(board)
{
    BaseWidth = BaseHeight = Board.TacticsSizes() ? 15 : 17;
    Width = BaseWidth;
    Height = BaseHeight;
    RatioX = RatioY = 0;
    FillFrames(&TFrm_Anim::Enemy, false);
    // With twelve pictures a block, 49 again starts the block for heading 270.
    Picture = Board.Anim().Enemy(49);
    RunState = rsStand;
    if (Board.Rules() == gmTactics2) {
        // The enemy's own red label and chooser replace the ones the player made.
        Label_Prayer.reset();
        List_Player.reset();
        makeNameControls(Qt::red);
        // makeNameControls has just bound the player's handlers, so these assignments must follow
        // it.
        Label_Prayer->OnDblClick = [this] { Board.Guard([this] { Label_DblClick(); }); };
        List_Player->OnDblClick = [this] { Board.Guard([this] { List_DblClick(); }); };
        // PlayLabelSet uses this kind to put the name above the figure instead of below.
        TeamKind = tkEnemyTeam;
    }
}

void TEnemy::Label_DblClick()
{
    if (!Label_Prayer || !List_Player) return;
    Label_Prayer->Visible = false;
    List_Player->Left = Label_Prayer->Left;
    // The chooser opens level with the figure and not with the label, which sits above it.
    List_Player->Top = Top;
    List_Player->Width = 100;
    List_Player->Height = 100;
    List_Player->Clear();
    // The empty first entry lets the user take a name away again.
    List_Player->Items << QString();
    for (const QString& name : Board.Main.EnemyNames.Stored()) {
        if (!name.isEmpty()) List_Player->Items << name;
    }
    List_Player->Visible = true;
}

void TEnemy::List_DblClick()
{
    PlayListDblClick();
}

TKeeper2::TKeeper2(TFrm_Kelvaro& board) : TEnemy(board)
{
    FillFrames(&TFrm_Anim::EKeeper, true);
    // Picture 1 starts the block for heading 90, so this keeper faces up.
    Picture = Board.Anim().EKeeper(1);
    RunState = rsStand;
}

TCorn::TCorn(TFrm_Kelvaro& board) : TPlayer(board)
{
    Width = 7;
    Height = 7;
    Top = 200 + Board.CornOffset;
    Left = 356;
    // Cones line up downwards: an offset of 0 and then 25 gives tops of 200 and 225.
    Board.CornOffset += 25;
    // A cone has a player's timer, and PlayerTick rewrites RatioX and RatioY; these separate
    // ratios keep the place it was given here.
    ratioOf(Board, *this, CornRatioX, CornRatioY);
    // PlayHitBall tests this mark: a ball touching a cone sends the keeper after it.
    IsCorn = 1;
    Visible = true;
    Picture = Board.Anim().Img_Corn;
}

void TCorn::CornWheel()
{
    Board.Img_Brd->Fit(*this, 7, 7, CornRatioX, CornRatioY);
}

TNet_P::TNet_P(TFrm_Kelvaro& board) : ui::Shape(&board.Surface), Board(board)
{
    PenColor = Qt::white;
    Width = 1;
    Height = 17;
    Top = 51;
    Left = 329 + Board.NetPostOffset;
    // TNet_L and TNet_Bar run this constructor too, so creating one of them also moves the next
    // post on by 4.
    Board.NetPostOffset += 4;
    ratioOf(Board, *this, NetRatioX, NetRatioY);
    Visible = true;
}

void TNet_P::rescale(int refW, int refH, double rx, double ry)
{
    Board.Img_Brd->Fit(*this, refW, refH, rx, ry);
}

void TNet_P::NetWheel()
{
    rescale(1, 17, NetRatioX, NetRatioY);
}

TNet_L::TNet_L(TFrm_Kelvaro& board) : TNet_P(board)
{
    Width = 76;
    Height = 1;
    Top = 51 + Board.NetLineOffset;
    Left = 326;
    Board.NetLineOffset += 3;
    // The base constructor took its ratios from a post's position, so the line needs its own,
    // taken after its final place is set.
    ratioOf(Board, *this, SegRatioX, SegRatioY);
    Visible = true;
}

void TNet_L::NetWheel()
{
    rescale(76, 1, SegRatioX, SegRatioY);
}

TNet_Bar::TNet_Bar(TFrm_Kelvaro& board) : TNet_P(board)
{
    Width = 2;
    Height = 17;
    Top = 51;
    Left = 326 + Board.NetBarOffset;
    // Bars at offsets 0 and 74 stand at 326 and 400; being 2 wide, the second ends at 402, just
    // where the 76 wide net lines end.
    Board.NetBarOffset += 74;
    ratioOf(Board, *this, SegRatioX, SegRatioY);
    Visible = true;
}

void TNet_Bar::NetWheel()
{
    rescale(2, 17, SegRatioX, SegRatioY);
}

TBigMsg::TBigMsg(TFrm_Kelvaro& board) : ui::Image(&board.Surface)
{
    Left = 120;
    Top = 176;
    Width = 481;
    Height = 273;
    // There is no picture until GoalIn or PlayHitBall chooses one and shows the banner.
    Picture = nullptr;
    Visible = false;
}

} // namespace kel
