#pragma once
// The picture format chooser: "BMP" or "JPG", answered through the board window's tag.
#include <QDialog>

class QPushButton;

namespace kel {

class TFrm_PictureSave : public QDialog {
    Q_OBJECT
public:
    // boardTag is the board window's tag: 1 after "BMP", 2 after "JPG", untouched if
    // the window closes otherwise. The caller shows it with exec().
    explicit TFrm_PictureSave(int& boardTag, QWidget* parent = nullptr);

    QPushButton* Btn_BMP = nullptr;
    QPushButton* Btn_JPG = nullptr;

private:
    void Btn_BMPClick();
    void Btn_JPGClick();

    int& tag_;
};

} // namespace kel
