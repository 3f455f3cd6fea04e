#include "app/Unit_Main.h"

#include "actors/Unit_Anim.h"
#include "base/Assets.h"
#include "base/Fonts.h"
#include "widgets/HelpOverlay.h"
#include "base/KeyHelp.h"
#include "app/AboutDialog.h"
#include "app/CommandLine.h"
#include "app/MainMenuBar.h"
#include "app/MenuPictures.h"
#include "story/RecentList.h"
#include "library/LibraryWindow.h"
#include "base/Places.h"
#include "window/BoardWindow.h"
#include "window/OpenBoard.h"
#include "manual/Unit_Manual.h"
#include "widgets/FileDialogs.h"
#include "plan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"
#include "story/RecentBoards.h"
#include "story/Story.h"
#include "story/StoryFile.h"
#include "widgets/LanguageFonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kel {

namespace {
// The platform's radio indicator at the size of the classic one (13 pixels, 4 to the
// caption), so that a caption fits the width it was laid out for.
class CompactRadioStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};
} // namespace

void GuiReporter::AplStop(const QString& message, int kind)
{
    if (kind == 1) {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                                 message + "\n" + TFrm_Main::tr("The question is in existence"));
    } else if (kind == 2) {
        if (terminating_) return;
        terminating_ = true;
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                                 message + "\n" + TFrm_Main::tr("forced termination"));
        // Every event loop, the modal ones too, ends once the current handler returns.
        QCoreApplication::exit(1);
    }
}

namespace {
// The menu's buttons, top to bottom. A board's button carries the board's name and
// opens that board; the others have their own captions and handlers.
void MakeButtons(TFrm_Main& menu)
{
    const struct {
        QPushButton** field;
        const char* object;
        int top;
        int mode;
        const char* caption; // marked for the translator, translated as the button is made
    } buttons[] = {
        {&menu.Btn_Dribble, "Btn_Dribble", 6, gmDribbleShoot, nullptr},
        {&menu.Btn_31, "Btn_31", 45, gmThreeOnOne, nullptr},
        {&menu.Btn_52, "Btn_52", 84, gmFiveOnTwo, nullptr},
        {&menu.Btn33, "Btn33", 123, gmThreeOnThree, nullptr},
        {&menu.Btn_Member, "Btn_Member", 162, gmMember, QT_TRANSLATE_NOOP("kel::TFrm_Main", "Member")},
        {&menu.Btn_System, "Btn_System", 201, gmOther, QT_TRANSLATE_NOOP("kel::TFrm_Main", "System")},
        {&menu.Btn_Kelvaro, "Btn_Kelvaro", 240, gmTactics1, nullptr},
        {&menu.Btn_Kelvaro2, "Btn_Kelvaro2", 279, gmTactics2, nullptr},
        {&menu.Btn_Manual, "Btn_Manual", 318, gmOther, QT_TRANSLATE_NOOP("kel::TFrm_Main", "Manual")},
    };
    for (const auto& b : buttons) {
        const bool board = IsBoardMode(b.mode);
        auto* button = new QPushButton(board ? BoardName(b.mode) : TFrm_Main::tr(b.caption), menu.ClientArea);
        button->setObjectName(b.object);
        // The Boards menu finds a board's button by it.
        if (board) button->setProperty(kBoardModeProperty, b.mode);
        button->setGeometry(7, b.top, 97, 33);
        *b.field = button;
        if (board)
            QObject::connect(button, &QPushButton::clicked, &menu, [&menu, mode = b.mode] { menu.OpenBoard(mode); });
    }
}
} // namespace

TFrm_Main::TFrm_Main(MainState& state, ui::Scheduler& scheduler, ui::LiveDriver& driver, TFrm_Anim& frames,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      State(state), frames_(frames), scheduler_(scheduler), driver_(driver)
{
    State.Run = &run_;
    setObjectName("Frm_Main");
    setWindowTitle(tr("MainMenu"));
    setFont(TahomaFont(8));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(166, 202, 240)); // sky blue
    setPalette(pal);
    // The client area at its size, the menu bar above it: the window is that much taller.
    ClientArea = new QWidget(this);
    ClientArea->setObjectName("Client");
    ClientArea->setFixedSize(749, 436);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(ClientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Img_Main = new QLabel(ClientArea);
    Img_Main->setObjectName("Img_Main");
    Img_Main->setGeometry(110, 7, 630, 421);
    Img_Main->setScaledContents(true);
    // Decoded at the size shown (at build time for a 1:1 screen): nothing left to scale.
    Img_Main->setPixmap(QPixmap::fromImage(MenuPicture(kMenuPhoto, Img_Main->size() * devicePixelRatioF())));

    Img_Title = new QLabel(ClientArea);
    Img_Title->setObjectName("Img_Title");
    Img_Title->setGeometry(262, 168, 337, 95);
    Img_Title->setScaledContents(true);
    Img_Title->setAttribute(Qt::WA_TranslucentBackground);
    Img_Title->setPixmap(QPixmap::fromImage(MenuPicture(kMenuTitle, QSize())));

    Lbl_Version = new QLabel(tr("Ver 1.2"), ClientArea);
    Lbl_Version->setObjectName("Lbl_Version");
    Lbl_Version->setGeometry(689, 379, 35, 13);
    // Light text straight on the photograph reads better than a box over it.
    QPalette vp = Lbl_Version->palette();
    vp.setColor(QPalette::WindowText, Qt::white);
    Lbl_Version->setPalette(vp);

    MakeButtons(*this);

    makeCoatColor();

    // Tab order: DribbleShoot, Kelvaro1, 3:1, 5:2, 3:3, Member, Kelvaro2, System, Manual, Coat Color.
    QWidget* order[] = {Btn_Dribble, Btn_Kelvaro, Btn_31, Btn_52, Btn33, Btn_Member,
                        Btn_Kelvaro2, Btn_System, Btn_Manual, RdBtn_Green, RdBtn_White};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(Btn_Member, &QPushButton::clicked, this, &TFrm_Main::Btn_MemberClick);
    connect(Btn_System, &QPushButton::clicked, this, &TFrm_Main::Btn_SystemClick);
    connect(Btn_Manual, &QPushButton::clicked, this, &TFrm_Main::Btn_ManualClick);

    // A saved board dropped on the menu opens.
    setAcceptDrops(true);
    help_ = new HelpOverlay(this);
    recent_ = new story::RecentBoards(story::RecentBoards::DefaultFolder(), this);
    FillMenuBar(*this, *MenuBar);
    ApplyLanguageFonts(*this);
    // The plan window picks boards from the library through this, knowing nothing of it.
    PlanWindow::SetLibraryChooser([this](QWidget* parent) {
        return library::ChooseFromLibrary(State.Anim, library::DefaultSources(*recent_), parent);
    });

    // Centred on the screen when created.
    adjustSize();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The pitch colour's group, under the buttons.
void TFrm_Main::makeCoatColor()
{
    GrpBx_CoatColor = new QGroupBox(tr("Coat Color"), ClientArea);
    GrpBx_CoatColor->setObjectName("GrpBx_CoatColor");
    GrpBx_CoatColor->setGeometry(7, 362, 97, 66);
    RdBtn_Green = new QRadioButton(tr("Green"), GrpBx_CoatColor);
    RdBtn_Green->setObjectName("RdBtn_Green");
    RdBtn_Green->setGeometry(16, 16, 49, 17);
    RdBtn_White = new QRadioButton(tr("White"), GrpBx_CoatColor);
    RdBtn_White->setObjectName("RdBtn_White");
    RdBtn_White->setGeometry(16, 39, 60, 17);
    // The captions show whole at their fixed widths: the indicator as small as the
    // classic one, and the first font in which both fit, the dialog font first (Tahoma
    // fits; a wider fall-back may not).
    for (QRadioButton* b : {RdBtn_Green, RdBtn_White}) {
        auto* compact = new CompactRadioStyle;
        compact->setParent(b);  // gone with its button, after the button stops using it
        b->setStyle(compact);
    }
    for (const QFont& f : {TahomaFont(8), NarrowSansFont(8), TahomaFont(7), NarrowSansFont(7)}) {
        RdBtn_Green->setFont(f);
        RdBtn_White->setFont(f);
        if (RdBtn_Green->sizeHint().width() <= RdBtn_Green->width()
            && RdBtn_White->sizeHint().width() <= RdBtn_White->width())
            break;
    }
    RdBtn_Green->setChecked(State.CoatGreen);
    RdBtn_White->setChecked(!State.CoatGreen);
    connect(RdBtn_Green, &QRadioButton::toggled, this, [this](bool on) { State.CoatGreen = on; });
}

void TFrm_Main::keyPressEvent(QKeyEvent* e)
{
    // The buttons pass on keys they do not answer; F1, F3 and F5 are the menu's, and
    // the menu bar's keys come here too (its entries only show them), so that the F1
    // panel holds back every key alike.
    if (e->isAutoRepeat()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // The function keys whatever modifiers are held, as always; the letters with Ctrl alone.
    const bool ctrl = e->modifiers() == Qt::ControlModifier;
    if (e->key() == Qt::Key_F1) {
        ShowKeyHelp();
    } else if (e->key() == Qt::Key_F3 || (ctrl && e->key() == Qt::Key_O)) {
        AskOpenFile();
    } else if (e->key() == Qt::Key_F5) {
        OpenPlan();
    } else if (e->key() == Qt::Key_F6) {
        OpenLibrary();
    } else if (ctrl && e->key() == Qt::Key_Q) {
        close();
    } else {
        QWidget::keyPressEvent(e);
    }
}

void TFrm_Main::AskOpenFile()
{
    const QString path = AskOpenRecentDocumentName(
        this, State.LastFolder(), recent_->Folder(), QLatin1String(story::kExtension),
        tr("Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)")
            .arg(QLatin1String(story::kExtension), QLatin1String(plan::kExtension)));
    if (!path.isEmpty()) OpenFile(path);
}

void TFrm_Main::ShowAbout()
{
    const QString settings = State.IniPath.isEmpty() ? places::SettingsFile() : State.IniPath;
    AboutDialog about(settings, recent_->Folder(), this);
    about.exec();
}

void TFrm_Main::ShowKeyHelp()
{
    help_->Open(tr("Main menu"), MainMenuRows());
}

void TFrm_Main::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (!painted_) {
        painted_ = true;
        Q_EMIT FirstPainted();
    }
}

TFrm_Main::~TFrm_Main()
{
    PlanWindow::SetLibraryChooser({});
    // The state may outlive the menu; what the menu remembered goes with it.
    if (State.Run == &run_) State.Run = nullptr;
}

void TFrm_Main::closeEvent(QCloseEvent* e)
{
    // The main window: closing it ends the program, manual windows and all.
    QWidget::closeEvent(e);
    QCoreApplication::quit();
}

bool TFrm_Main::framesReady()
{
    if (State.Anim) return true;
    QString why;
    if (!frames_.Loaded() && !frames_.LoadInstalled(&why)) {
        State.AplStop(why, 2);
        return false;
    }
    State.Anim = &frames_;
    return true;
}

bool TFrm_Main::PrepareBoards()
{
    if (State.Anim) return true;
    if (!framesReady()) return false;
    // The name labels' font now, not when the first tactics board opens.
    QFontMetrics(GothicFont(8)).horizontalAdvance(QStringLiteral("佐藤 Ab"));
    return true;
}

void TFrm_Main::OpenBoard(int mode)
{
    if (!framesReady()) return;
    auto* board = new BoardWindow(State, scheduler_, driver_, this);
    board->setAttribute(Qt::WA_DeleteOnClose);
    board->KeepOnClose(recent_);
    State.GameMode = mode;
    board->exec();
}

void TFrm_Main::OpenStory(const QString& path)
{
    QString error;
    auto story = std::make_unique<story::Story>();
    // A file that cannot be read says why as it is; one read but not a board says so first.
    // Read from its bytes, which are let go before the board opens.
    bool read = false, parsed = false;
    {
        QByteArray bytes;
        read = story::ReadFile(path, bytes, &error);
        parsed = read && story::Parse(QByteArrayView(bytes), *story, &error);
    }
    if (!parsed) {
        if (read) error = tr("\"%1\" is not a board Kelvaro can open:\n%2").arg(QFileInfo(path).fileName(), error);
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    if (!framesReady()) return;
    const PlayingBoard board = PlayStory(std::move(story), State, scheduler_, driver_, this);
    board.window->KeepOnClose(recent_);
    board.window->exec();
}

void TFrm_Main::OpenPlan(const QString& path)
{
    if (!framesReady()) return;
    PlanWindow w(State, scheduler_, driver_, plan::PlayedPictures(State.Anim), this);
    w.KeepBoardsIn(recent_);
    if (!path.isEmpty() && !w.OpenFile(path)) return;
    RecentList recent(*recent_);
    if (!path.isEmpty()) recent.NotePlan(path);
    w.exec();
    // The plan the window ended with (opened or saved in it) is offered in Open recent.
    if (const QString shown = w.Document().Path(); !shown.isEmpty() && QFileInfo(shown).isFile()) recent.NotePlan(shown);
}

void TFrm_Main::OpenLibrary()
{
    if (!framesReady()) return;
    recent_->Flush(); // a board closed a moment ago is listed too
    library::LibraryWindow w(State.Anim, library::DefaultSources(*recent_), library::LibraryWindow::Use::Browse, this);
    w.OnOpen = [this](const QString& path) { OpenFile(path); };
    w.exec();
}

void TFrm_Main::OpenFile(const QString& path)
{
    const bool plan = KindOfFile(path) == FileKind::Plan;
    qCInfo(FilesLog) << "opening" << (plan ? "plan" : "board") << path;
    if (plan) OpenPlan(path);
    else OpenStory(path);
}

void TFrm_Main::OpenHandedFile(const QString& path)
{
    // Seen at once, under whatever window is open over it.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    // A few waiting files are plenty; more are a peer gone wrong.
    constexpr int kMaxWaiting = 16;
    if (path.isEmpty() || handed_.size() >= kMaxWaiting) return;
    handed_ << path;
    if (!handedTimer_) {
        handedTimer_ = new QTimer(this);
        handedTimer_->setInterval(200);
        connect(handedTimer_, &QTimer::timeout, this, &TFrm_Main::openHanded);
    }
    handedTimer_->start();
}

void TFrm_Main::openHanded()
{
    // Not over a board, a dialog or a message, nor before the menu is on screen.
    if (!painted_ || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    if (handed_.isEmpty()) {
        handedTimer_->stop();
        return;
    }
    const QString path = handed_.takeFirst();
    if (handed_.isEmpty()) handedTimer_->stop();
    OpenFile(path);
}

namespace {
// The one local file a drag carries, or an empty string.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().at(0);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void TFrm_Main::dragEnterEvent(QDragEnterEvent* e)
{
    if (!droppedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TFrm_Main::dropEvent(QDropEvent* e)
{
    const QString path = droppedFile(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // Opened once the drop has finished, so the dragging program is not kept waiting.
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

void TFrm_Main::Btn_MemberClick()
{
    auto* w = new TFrm_Member(State, this);
    State.GameMode = gmMember;
    w->exec();
}

void TFrm_Main::Btn_SystemClick()
{
    auto* w = new TFrm_System(State, this);
    State.GameMode = gmOther;
    w->exec();
}

void TFrm_Main::Btn_ManualClick()
{
    auto* w = new TFrm_Manual(State, this);
    State.GameMode = gmOther;
    w->show();
}

} // namespace kel
