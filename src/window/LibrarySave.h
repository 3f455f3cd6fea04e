#pragma once
// "Save to library": a board or a drill filed with its title, category, age group and
// minutes into the coach's library folder, under a file name made from the title.
#include "story/Story.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QPushButton;

namespace kel {

// A file name in `dir` for `title`: its letters and digits, words joined by '-', at most
// 60 characters ("drill" when nothing is left), then ".kelvaro"; "-2", "-3" ... before the
// extension while the name is taken. Never a path: nothing of the title can leave `dir`.
QString LibraryFileName(const QString& dir, const QString& title);

// The bare file name F2 proposes for a board's story in `folder`: a titled drill's as the
// library names it ("Rondo-4-v-2.kelvaro", numbered when taken), another board's the
// time's.
QString ProposedStoryName(const QString& folder, const QString& drillTitle);

// Writes `story` (up to `end`) into `dir` (made when missing) under the title's file name,
// with `lib` and, for a drill, `title` as its title. The path written, or "" with `error`.
QString SaveToLibraryDir(const QString& dir, const QString& title, const story::LibraryInfo& lib, story::Story story,
                         std::int64_t end, QString* error);

// Asks the title, the category, the age group and the minutes.
class LibrarySaveDialog : public QDialog {
    Q_OBJECT
public:
    LibrarySaveDialog(QWidget* parent, const QString& title, const story::LibraryInfo& lib);
    QString Title() const;
    // `lib` with the category, age group and minutes chosen.
    story::LibraryInfo Info(story::LibraryInfo lib) const;

private:
    QLineEdit* title_ = nullptr;
    QComboBox* category_ = nullptr;
    QComboBox* age_ = nullptr;
    QSpinBox* minutes_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace kel
