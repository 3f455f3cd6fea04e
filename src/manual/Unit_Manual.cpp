#include "manual/Unit_Manual.h"

#include "base/Assets.h"
#include "base/Fonts.h"
#include "base/Language.h"
#include "base/MainState.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

namespace kel {

namespace {

// A caption and its top-left corner in page pixels. There is no width, because AddText sizes the
// label to its text.
struct Text {
    int left;
    int top;
    const char* caption; // UTF-8
};

// A picture's place on the page in pixels. The file is stretched to width and height whatever its
// own size, so a replacement file needs the same proportions to look right.
struct Picture {
    const char* name; // control name, and the picture's file name without ".png"
    int left;
    int top;
    int width;
    int height;
};

// Each heading ends with two blanks, as the page has always shown them.
const Text kHeadings[] = {
    {16, 28, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Run  ")},
    {16, 449, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Kick  ")},
    {16, 754, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Loop  ")},
    {16, 1082, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Size  ")},
    {16, 1814, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "All Sides  ")},
    {16, 2396, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Zoom  ")},
    {16, 2620, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Speed  ")},
    {16, 2796, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Reset  ")},
    {16, 2825, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Picture Save  ")},
    {16, 2853, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Pen  ")},
    {16, 2882, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Pen Clear  ")},
    {16, 2956, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Move  ")},
    {16, 3149, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Name Change  ")},
    {16, 3589, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Players Move  ")},
    {16, 4470, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Name Visible  ")},
    {16, 4907, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Input Member  ")},
    {16, 5568, QT_TRANSLATE_NOOP("kel::TFrm_Manual", "Select System  ")},
};

const Text kNotes[] = {
    {16, 0, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"(The following  is manual of "DrribleShoot","3:1","5:2","3:3","Kelvaro1","Kelvaro2".)")},
    {182, 2799, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"("Enter"Key)")},
    {182, 2824, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"("S"Key)")},
    {182, 2853, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"("P"Key )")},
    {182, 2882, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"("C"Key)")},
    {16, 2922, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"(The following  is manual of "Kelvaro1" , "Kelvaro2".)")},
    {16, 4882, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"(The following  is manual of "Member".)")},
    {16, 5543, QT_TRANSLATE_NOOP("kel::TFrm_Manual", R"(The following  is manual of "System".)")},
};

// Step numbers that sit beside or on the pictures. The first one, at 95, 31, lies inside Img_Run1,
// which covers 95 to 520 across and 28 to 149 down.
const Text kMarkers[] = {
    {95, 31, "①"},    {95, 155, "②"},   {95, 290, "③"},                      // Run
    {95, 452, "①"},   {95, 584, "②"},                                        // Kick
    {95, 757, "①"},   {95, 917, "②"},                                        // Loop
    {182, 3152, "①"}, {454, 3152, "②"}, {182, 3360, "③"}, {454, 3360, "④"}, // Name Change
    {145, 4935, "①"}, {454, 4935, "②"}, {145, 5135, "③"}, {454, 5135, "④"}, // Input Member
    {145, 5332, "⑤"},
    {145, 5597, "①"}, {454, 5597, "②"}, {145, 5845, "③"},                 // Select System
};

// Nothing is laid out automatically: moving one row means moving the headings and markers that
// belong to it by hand. The rows have to stay inside the 881 x 6100 page of MakePage; the lowest,
// Img_System3, ends at 5852 + 205 = 6057, and the widest reach 476 + 385 = 861.
const Picture kPictures[] = {
    {"Img_Run1", 95, 28, 425, 121},
    {"Img_Run2", 128, 155, 392, 129},
    {"Img_Run3", 128, 290, 392, 137},
    {"Img_Kick1", 128, 449, 392, 129},
    {"Img_Kick2", 128, 584, 392, 145},
    {"Img_Loop1", 128, 754, 425, 154},
    {"Img_Loop2", 128, 914, 425, 145},
    {"Img_PSizeUp", 128, 1082, 425, 169},
    {"Img_PSizeDown", 128, 1257, 425, 178},
    {"Img_BSizeUp", 128, 1441, 425, 169},
    {"Img_BSizeDown", 128, 1616, 425, 169},
    {"Img_North", 343, 1814, 177, 169},
    {"Img_West", 136, 1989, 177, 169},
    {"Img_AllSides", 343, 1989, 177, 169},
    {"Img_East", 544, 1989, 177, 169},
    {"Img_South", 343, 2173, 177, 169},
    {"Img_ZoomOut", 136, 2396, 177, 169},
    {"Img_Wheel", 343, 2396, 106, 169},
    {"Img_ZoomIn", 488, 2396, 177, 169},
    {"Img_BallSpeed", 136, 2620, 529, 169},
    {"Img_DragAndDrop", 168, 2956, 529, 169},
    {"Img_NameChange1", 208, 3149, 217, 188},
    {"Img_NameChange2", 480, 3149, 217, 188},
    {"Image1", 208, 3357, 217, 188},
    {"Img_NameChange4", 480, 3357, 217, 188},
    {"Img_AllMove1", 208, 3589, 529, 420},
    {"Img_AllMove2", 208, 4015, 529, 420},
    {"Img_Visible", 208, 4470, 529, 187},
    {"Img_Visible2", 208, 4678, 529, 187},
    {"Img_Member1", 167, 4944, 258, 177},
    {"Img_Member2", 476, 4944, 385, 177},
    {"Img_Member3", 167, 5144, 258, 177},
    {"Img_Member4", 476, 5144, 385, 177},
    {"Img_Member5", 167, 5346, 258, 177},
    {"Img_System1", 167, 5604, 258, 229},
    {"Img_System2", 476, 5604, 221, 189},
    {"Img_System3", 167, 5852, 258, 205},
};

constexpr int kPageWidth = 881;
constexpr int kPageHeight = 6100;
// Room kept between a text and a picture or the page's edge.
constexpr int kGap = 4;
// Smallest point size a heading or note is made to fit its room with.
constexpr int kSmallestPoints = 7;

QLabel* AddText(QWidget* page, const Text& text, const QFont& font, const QColor& colour, bool words = true)
{
    const QString caption = words ? QCoreApplication::translate("kel::TFrm_Manual", text.caption)
                                  : QString::fromUtf8(text.caption);
    auto* label = new QLabel(caption, page);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->move(text.left, text.top);
    label->adjustSize();
    return label;
}

// The widest room `at` has to its right and below before it meets one of `others`
// or the page's edge.
QSize RoomAt(const QRect& at, const QList<QRect>& others)
{
    int right = kPageWidth - kGap;
    for (const QRect& other : others)
        if (other.left() > at.left() && other.top() <= at.bottom() && other.bottom() >= at.top())
            right = qMin(right, other.left() - kGap);
    const int width = right - at.left();
    int bottom = kPageHeight - kGap;
    for (const QRect& other : others)
        if (other.top() > at.top() && other.left() < at.left() + width && other.right() >= at.left())
            bottom = qMin(bottom, other.top() - kGap);
    return {width, bottom - at.top()};
}

// Whether `label`'s words, wrapped at `room`'s width, fit it.
bool FitsIn(const QLabel* label, const QSize& room)
{
    // Wrapped as the label wraps it (between words, or between any two kana or kanji): a
    // word longer than the room comes out wider than it.
    const QRect wrapped = QFontMetrics(label->font())
                              .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
    return wrapped.width() <= room.width() && label->heightForWidth(room.width()) <= room.height();
}

// A text longer than its line's room (a translation may be) is wrapped within the room
// up to the next picture or text on its right and below, and set a little smaller if it
// needs to; a text that fits stays on its one line as it always was.
void FitText(QLabel* label, const QList<QRect>& others)
{
    const QSize room = RoomAt(label->geometry(), others);
    if (label->width() <= room.width()) return;
    label->setWordWrap(true);
    QFont font = label->font();
    while (!FitsIn(label, room) && font.pointSize() > kSmallestPoints) {
        font.setPointSize(font.pointSize() - 1);
        label->setFont(font);
    }
    label->resize(room.width(), label->heightForWidth(room.width()));
}

void AddPicture(QWidget* page, const Picture& picture, const QString& language)
{
    const QString name = QString::fromLatin1(picture.name);
    auto* image = new QLabel(page);
    image->setObjectName(name);
    image->setScaledContents(true);
    // A picture that is missing leaves its place empty.
    image->setPixmap(QPixmap(LanguageAssetPath(name + QStringLiteral(".png"), language)));
    image->setGeometry(picture.left, picture.top, picture.width, picture.height);
}

QWidget* MakePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Pnl_Manual"));
    page->setFixedSize(kPageWidth, kPageHeight);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);

    const QString language = UiLanguage();
    QList<QRect> taken;
    for (const Picture& picture : kPictures) {
        AddPicture(page, picture, language);
        taken.append(QRect(picture.left, picture.top, picture.width, picture.height));
    }

    QFont heading = TahomaFont(14);
    heading.setBold(true);
    heading.setItalic(true);
    QList<QLabel*> words;
    for (const Text& text : kHeadings) words.append(AddText(page, text, heading, Qt::black));
    for (const Text& text : kNotes) words.append(AddText(page, text, TahomaFont(12), Qt::black));
    // Markers last: some overlap their picture's edge and must stay visible.
    for (const Text& text : kMarkers) taken.append(AddText(page, text, TahomaFont(12), Qt::blue, false)->geometry());
    for (QLabel* label : words) taken.append(label->geometry());
    // Each text in turn against the pictures, the markers and the other texts as they stand.
    for (int i = 0; i < words.size(); ++i) {
        QList<QRect> others = taken;
        others.removeAt(taken.size() - words.size() + i);
        FitText(words[i], others);
        taken[taken.size() - words.size() + i] = words[i]->geometry();
    }
    return page;
}

} // namespace

TFrm_Manual::TFrm_Manual(MainState& main, QWidget* parent) : QWidget(parent, Qt::Window), main_(main)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Frm_Manual"));
    setWindowTitle(tr("Manual"));
    setFont(TahomaFont(8));
    // 914 x 522 with the frame of a common desktop.
    resize(898, 483);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(MakePage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // Wheel turns over the page (they reach the viewport from the pictures and labels)
    // and over the scroll bar are all taken here.
    scroll_->viewport()->installEventFilter(this);
    scroll_->verticalScrollBar()->installEventFilter(this);

    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(914 / 2, 522 / 2));
    }
}

// Returns true for the wheel events it uses, which keeps the scroll area from scrolling a second
// time by its own rule. Other events, and wheel events without vertical movement, go on as usual.
bool TFrm_Manual::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta == 0) return QWidget::eventFilter(watched, event);
    try {
        // One line per notch, whatever the desktop's lines-per-notch setting.
        wheelRest_ += delta;
        // A notch is 120 units, and what is left over waits for the next event. Two events of 80
        // give 160: one step up, with 40 kept. A following -160 brings the rest to -120, which is
        // one step down with nothing kept.
        while (wheelRest_ >= QWheelEvent::DefaultDeltasPerStep) {
            wheelRest_ -= QWheelEvent::DefaultDeltasPerStep;
            FormMouseWheelUp();
        }
        while (wheelRest_ <= -QWheelEvent::DefaultDeltasPerStep) {
            wheelRest_ += QWheelEvent::DefaultDeltasPerStep;
            FormMouseWheelDown();
        }
    } catch (const std::exception& e) {
        main_.AplStop(QString::fromLocal8Bit(e.what()), 1);
        // Queued, so the window closes after this event has been dealt with and not from inside
        // its own filter.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
    return true;
}

void TFrm_Manual::FormMouseWheelDown()
{
    // Moves by the scroll bar's single step; the bar itself stops at the end of the page.
    scroll_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void TFrm_Manual::FormMouseWheelUp()
{
    scroll_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

} // namespace kel
