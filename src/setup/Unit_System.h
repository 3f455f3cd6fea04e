#pragma once
// The formation chooser: ten formation pictures and one panel per team. A click on
// a panel picks the team, a click on a formation gives it that formation at once;
// closing writes both numbers to the settings file.
#include <QDialog>
#include <QLabel>

class QMouseEvent;
class QShowEvent;

namespace kel {

struct MainState;

// A stretched picture that reports a left click (press and release inside it).
class ClickImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickImage(QWidget* parent);

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class TFrm_System : public QDialog {
    Q_OBJECT
public:
    static constexpr int FormationCount = 10;

    explicit TFrm_System(MainState& main, QWidget* parent = nullptr);

    // Which side the next formation click applies to: 0 own, 1 opposing.
    int SelTeam = 0;
    // The formation number being applied.
    int SelSystem = 0;

    // Gives the selected team the formation SelSystem.
    void PictureFlgSelect();
    // Shows the selected team's formation in its panel (numbers outside 1..10 change nothing).
    void PictureSelect();
    bool WriteSystemIni(const QString& path);

    // Every way of closing ends here: the numbers are written.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void FormationClick(int number);
    void Img_MyTeamClick();
    void Img_EneTeamClick();
    void Fail(const QString& message);

    MainState& main_;
    // The formation pictures by number - 1.
    ClickImage* formations_[FormationCount] = {};
    QLabel* Pnl_MyTeam;
    QLabel* Lbl_MyTeam;
    ClickImage* Img_MyTeam;
    QLabel* Pnl_EneTeam;
    QLabel* Lbl_EneTeam;
    ClickImage* Img_EneTeam;
    bool closing_ = false;
};

} // namespace kel
