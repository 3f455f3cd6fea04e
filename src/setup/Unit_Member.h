#pragma once
// The member editor: one grid per team, row 0 the team's name and rows 1..40 its
// member names. Closing always writes both grids to the settings file; there is
// no cancel.
#include <QDialog>
#include <QStringList>
#include <QTableWidget>

class QShowEvent;

namespace kel {

struct MainState;

// A one-column name grid. Closing the window must keep what is still being typed
// in a cell, so the open editor can be committed from outside.
class MemberGrid : public QTableWidget {
    Q_OBJECT
public:
    MemberGrid(int rows, QWidget* parent);
    // Commits and closes the cell editor, if one is open.
    void CommitEdit();
    // The text of every row, empty cells as empty strings.
    QStringList Rows() const;
};

// One grid's rows as the editor shows them: the team name, then the first `count`
// member names (at most 40), the rest empty.
QStringList MemberRows(const QString& team, const class NameList& names, int count);

class TFrm_Member : public QDialog {
    Q_OBJECT
public:
    // Row 0 holds the team name, rows 1..40 the member names.
    static constexpr int RowCount = 41;

    explicit TFrm_Member(MainState& main, QWidget* parent = nullptr);

    // Fills both grids from the main menu's names.
    void SetStrGrid();
    // Writes both grids to `path` and lets the main menu read the file again.
    // On failure the user is told, and the typed names stay in the main menu's
    // state for the rest of the run.
    bool WriteIni(const QString& path);

    // Every way of closing ends here: commit the open cell, then write the file.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainState& main_;
    MemberGrid* StrGrd_Player;
    MemberGrid* StrGrd_Enemy;
    bool closing_ = false;
};

} // namespace kel
