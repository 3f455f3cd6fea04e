#pragma once
// The designer's fields for what the library files the drill under: its category, age
// group, minutes and coaching points (one a line).
#include "story/LibraryInfo.h"

#include <QGroupBox>

class QComboBox;
class QPlainTextEdit;
class QSpinBox;

namespace kel::designer {

// The category choices (with "No category" first when `withNone`) and the age groups
// ("Any age", U8 ... U19, Adults), each item's data its value in LibraryInfo.
void AddCategories(QComboBox* box, bool withNone);
void AddAgeGroups(QComboBox* box);

class LibraryFields : public QGroupBox {
    Q_OBJECT
public:
    explicit LibraryFields(QWidget* parent = nullptr);
    // Shows `lib` (its tags and notes are kept as they are); emits nothing.
    void Set(const story::LibraryInfo& lib);
    const story::LibraryInfo& Info() const { return lib_; }

Q_SIGNALS:
    void Changed(const story::LibraryInfo& lib);

private:
    void edited();

    story::LibraryInfo lib_;
    QComboBox* category_ = nullptr;
    QComboBox* age_ = nullptr;
    QSpinBox* minutes_ = nullptr;
    QPlainTextEdit* points_ = nullptr;
    bool setting_ = false;
};

} // namespace kel::designer
