/*
 * Asks for one of two picture formats in a small fixed-size dialog and hands the answer back by
 * writing into an int the caller lent by reference. Each button stores its number and then
 * accepts, so that int has to outlive the dialog.
 */
#include "board/Unit_PictureSave.h"

#include "base/Fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace kel {

TFrm_PictureSave::TFrm_PictureSave(int& boardTag, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), tag_(boardTag)
{
    setObjectName(QStringLiteral("Frm_PictureSave"));
    setWindowTitle(tr("Picture"));
    setFont(TahomaFont(8));
    setFixedSize(179, 104);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    Btn_BMP = new QPushButton(tr("BMP"), this);
    Btn_BMP->setObjectName(QStringLiteral("Btn_BMP"));
    Btn_BMP->setGeometry(40, 16, 97, 25);
    Btn_JPG = new QPushButton(tr("JPG"), this);
    Btn_JPG->setObjectName(QStringLiteral("Btn_JPG"));
    Btn_JPG->setGeometry(40, 56, 97, 25);
    setTabOrder(Btn_BMP, Btn_JPG);
    Btn_BMP->setFocus();

    connect(Btn_BMP, &QPushButton::clicked, this, &TFrm_PictureSave::Btn_BMPClick);
    connect(Btn_JPG, &QPushButton::clicked, this, &TFrm_PictureSave::Btn_JPGClick);

    // Centred in the available geometry, which leaves out task bars and docks.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TFrm_PictureSave::Btn_BMPClick()
{
    // Stored before accept(), which ends exec(), so the caller finds the number in place when
    // exec() returns.
    tag_ = 1;
    accept();
}

void TFrm_PictureSave::Btn_JPGClick()
{
    tag_ = 2;
    accept();
}

} // namespace kel
