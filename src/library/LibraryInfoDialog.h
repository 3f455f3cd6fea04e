#pragma once
// "Edit category, tags and notes…": the library's data of one drill or board.
#include "story/LibraryInfo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kel::library {

class LibraryInfoDialog : public QDialog {
    Q_OBJECT
public:
    LibraryInfoDialog(const QString& title, const story::LibraryInfo& info, QWidget* parent = nullptr);
    // What the coach entered, cut to what a file may carry.
    story::LibraryInfo Info() const;

    QComboBox* Combo_Category = nullptr;
    QComboBox* Combo_Age = nullptr;
    QSpinBox* Spin_Minutes = nullptr;
    QLineEdit* Edit_Tags = nullptr;
    QPlainTextEdit* Edit_Points = nullptr;
    QPlainTextEdit* Edit_Notes = nullptr;
};

// The age groups a coach picks from, in order (none first): kAgeNone, 8 ... 19, adults.
std::vector<int> AgeGroups();

} // namespace kel::library
