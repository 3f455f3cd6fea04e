/*
 * Lets the user give each of two teams one of ten formations by clicking pictures. The steps share
 * two fields: SelTeam says which side is meant and SelSystem which number. PictureFlgSelect stores
 * the number in MainState and PictureSelect reads it back from there to show it, so they must run
 * in that order. FormShow takes both teams through these steps when the dialog opens, and
 * FormationClick does so for the selected one. An exception in either goes to Fail, which reports
 * it and asks the dialog to close; closing writes both numbers.
 */
#include "setup/Unit_System.h"

#include "base/Assets.h"
#include "base/Fonts.h"
#include "base/Language.h"
#include "base/MainState.h"
#include "base/Settings.h"
#include "widgets/LanguageFonts.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

#include <exception>

namespace kel {

namespace {

const QColor kSkyBlue(166, 202, 240);
// The system's hot-light blue.
const QColor kHotLight(0, 102, 204);

struct FormationPlace {
    const char* name; // control name, and the picture's file name without ".png"
    int left;
    int top;
};

// Index + 1 is the formation number a click gives.
const FormationPlace kFormations[TFrm_System::FormationCount] = {
    {"Img_442_Itly", 212, 27},  {"Img_442_Diamond", 397, 27}, {"Img_442_JPN", 580, 27},
    {"Img_433", 764, 27},       {"Img_352", 212, 170},        {"Img_451_JPN", 397, 170},
    {"Img_451", 581, 170},      {"Img_343", 764, 170},        {"Img_451_3Bla", 212, 314},
    {"Img_442_3Bla", 396, 314},
};

// One size for the choices and the team panels. The rightmost choice ends at 764 + 177 = 941 and
// the lowest at 314 + 129 = 443, within the dialog's 954 by 454.
constexpr int kPictureWidth = 177;
constexpr int kPictureHeight = 129;

// Changes one role in a copy of the widget's present palette, so a second call for another role
// keeps the first colour, as MakePanel needs.
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

ClickImage* MakePicture(QWidget* parent, const QString& name, int left, int top)
{
    auto* image = new ClickImage(parent);
    image->setObjectName(name);
    // The place is relative to the parent. In a panel of 198 by 161 a picture at 10, 19 ends at
    // 187, 148 and leaves the panel's colour visible around it.
    image->setGeometry(left, top, kPictureWidth, kPictureHeight);
    return image;
}

// A flat coloured panel whose caption shows in its centre wherever nothing covers it.
QLabel* MakePanel(QWidget* parent, const QString& name, const QString& caption, const QColor& colour, int top)
{
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::NoFrame);
    // Without this a child label would not paint its Window colour and the dialog would show
    // through.
    panel->setAutoFillBackground(true);
    SetColour(panel, QPalette::Window, colour);
    SetColour(panel, QPalette::WindowText, Qt::black);
    panel->setGeometry(8, top, 198, 161);
    return panel;
}

QLabel* MakeTeamLabel(QLabel* panel, const QString& name, const QString& caption, int top)
{
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    // The caption is later replaced by a team name the user typed; as plain text, a name with
    // angle brackets shows as it is and is not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(TahomaFont(8));
    SetColour(label, QPalette::WindowText, Qt::white);
    label->move(4, top);
    // No layout manages this label, so it must be resized after each new text, as FormShow does.
    label->adjustSize();
    return label;
}

// Reads the widget's present size, so the size has to be fixed first. A widget without a screen
// stays where it is.
void CenterOnScreen(QWidget* w)
{
    if (const QScreen* screen = w->screen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

QString Message(const std::exception& e)
{
    return QString::fromLocal8Bit(e.what());
}

} // namespace

ClickImage::ClickImage(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before pressed_ is cleared. Dragging off the picture cancels the click: with a
    // width of 177, a release at x = 180 is outside.
    const bool click = event->button() == Qt::LeftButton && pressed_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the press is already forgotten and the base class has finished with the
    // event.
    if (click) Q_EMIT Click();
}

TFrm_System::TFrm_System(MainState& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Frm_System"));
    setWindowTitle(tr("System"));
    setFont(TahomaFont(8));
    setFixedSize(954, 454);
    setAutoFillBackground(true);
    SetColour(this, QPalette::Window, kSkyBlue);

    for (int i = 0; i < FormationCount; ++i) {
        const FormationPlace& place = kFormations[i];
        const QString name = QString::fromLatin1(place.name);
        ClickImage* image = MakePicture(this, name, place.left, place.top);
        // A file that cannot be loaded gives a null pixmap: the picture stays blank but can still
        // be clicked.
        image->setPixmap(QPixmap(LanguageAssetPath(name + QStringLiteral(".png"), UiLanguage())));
        // Captured by value, so each picture keeps its own number: index 0 gives 1 and index 9
        // gives 10.
        const int number = i + 1;
        connect(image, &ClickImage::Click, this, [this, number] { FormationClick(number); });
        formations_[i] = image;
    }

    Pnl_MyTeam = MakePanel(this, QStringLiteral("Pnl_MyTeam"), tr("MyTeam"), kHotLight, 16);
    Lbl_MyTeam = MakeTeamLabel(Pnl_MyTeam, QStringLiteral("Lbl_MyTeam"), tr("MyTeam"), 1);
    Img_MyTeam = MakePicture(Pnl_MyTeam, QStringLiteral("Img_MyTeam"), 10, 19);
    connect(Img_MyTeam, &ClickImage::Click, this, &TFrm_System::Img_MyTeamClick);

    Pnl_EneTeam = MakePanel(this, QStringLiteral("Pnl_EneTeam"), tr("EneTeam"), Qt::red, 198);
    Lbl_EneTeam = MakeTeamLabel(Pnl_EneTeam, QStringLiteral("Lbl_EneTeam"), tr("EneTeam"), 0);
    Img_EneTeam = MakePicture(Pnl_EneTeam, QStringLiteral("Img_EneTeam"), 10, 19);
    connect(Img_EneTeam, &ClickImage::Click, this, &TFrm_System::Img_EneTeamClick);
    ApplyLanguageFonts(*this);

    CenterOnScreen(this);
}

void TFrm_System::PictureFlgSelect()
{
    // The number is stored as it is, without a range check; a SelTeam other than 0 or 1 stores
    // nothing.
    if (SelTeam == 0) {
        main_.MySystemFlg = SelSystem;
    } else if (SelTeam == 1) {
        main_.EneSystemFlg = SelSystem;
    }
}

void TFrm_System::PictureSelect()
{
    ClickImage* target = nullptr;
    int number = 0;
    if (SelTeam == 0) {
        target = Img_MyTeam;
        number = main_.MySystemFlg;
    } else if (SelTeam == 1) {
        target = Img_EneTeam;
        number = main_.EneSystemFlg;
    }
    // Number 4 shows formations_[3], the picture Img_433. A number out of range, as may come from
    // MainState, leaves the panel's picture as it was.
    if (!target || number < 1 || number > FormationCount) return;
    target->setPixmap(formations_[number - 1]->pixmap());
}

bool TFrm_System::WriteSystemIni(const QString& path)
{
    QString error;
    // The qualified name picks the free function; inside this method the plain name would find the
    // method itself.
    if (kel::WriteSystemIni(path, main_.MySystemFlg, main_.EneSystemFlg, &error)) return true;
    // The numbers stay in effect in memory for this run.
    main_.AplStop(error, 1);
    return false;
}

void TFrm_System::done(int result)
{
    // Fail's reject ends here too, so the numbers are also written after an error. The flag lets
    // just the first call write, and the catch makes sure the base class still closes the dialog
    // when writing throws.
    if (!closing_) {
        closing_ = true;
        try {
            WriteSystemIni(main_.IniPath);
        } catch (const std::exception& e) {
            main_.AplStop(Message(e), 1);
        }
    }
    QDialog::done(result);
}

void TFrm_System::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Coming back from minimised is no new showing: the selected team stays.
    if (event->spontaneous()) return;
    try {
        FormShow();
    } catch (const std::exception& e) {
        Fail(Message(e));
    }
}

void TFrm_System::FormShow()
{
    // SelSystem is loaded from the team's own stored number, so storing it again changes nothing
    // and the visible effect is the picture.
    SelTeam = 0;
    SelSystem = main_.MySystemFlg;
    PictureFlgSelect();
    PictureSelect();

    SelTeam = 1;
    SelSystem = main_.EneSystemFlg;
    PictureFlgSelect();
    PictureSelect();

    // The first formation click after opening applies to the own team, unless a panel is clicked
    // before it.
    SelTeam = 0;

    Lbl_MyTeam->setText(main_.TeamName);
    Lbl_MyTeam->adjustSize();
    Lbl_EneTeam->setText(main_.EneTeamName);
    Lbl_EneTeam->adjustSize();
}

// With SelTeam 1, a click on number 5 sets EneSystemFlg to 5 and shows formations_[4] in the
// opposing panel; the own team is untouched.
void TFrm_System::FormationClick(int number)
{
    try {
        SelSystem = number;
        PictureFlgSelect();
        PictureSelect();
    } catch (const std::exception& e) {
        Fail(Message(e));
    }
}

void TFrm_System::Img_MyTeamClick()
{
    // Just picks the side; numbers and pictures change with the next formation click.
    SelTeam = 0;
}

void TFrm_System::Img_EneTeamClick()
{
    SelTeam = 1;
}

// The queued call is bound to this dialog, so Qt drops it if the dialog is deleted first.
void TFrm_System::Fail(const QString& message)
{
    main_.AplStop(message, 1);
    // Asked, not forced: the close runs once the current handler has returned.
    QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}

} // namespace kel
