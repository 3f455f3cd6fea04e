/*
 * Lets the coach edit the library details of one item in a form. The constructor fills the fields
 * from the given details, and Info() builds a new set from the fields, trimmed and cut to the
 * story's limits. Nothing is written here: the caller runs the dialog, asks for Info() once it is
 * accepted and saves the result itself.
 */
#include "library/LibraryInfoDialog.h"

#include "library/LibraryItem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kel::library {

// The choices in the order the box shows them: no age group, each age from the lowest to the
// highest, then adults.
std::vector<int> AgeGroups()
{
    std::vector<int> ages{story::kAgeNone};
    for (int a = story::kMinAgeGroup; a <= story::kMaxAgeGroup; ++a) ages.push_back(a);
    ages.push_back(story::kAgeAdults);
    return ages;
}

LibraryInfoDialog::LibraryInfoDialog(const QString& title, const story::LibraryInfo& info, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Category, tags and notes of \"%1\"").arg(title));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    top->addLayout(form);
    Combo_Category = new QComboBox(this);
    for (int c = 0; c < story::kDrillCategories; ++c) Combo_Category->addItem(CategoryName(story::DrillCategory(c)), c);
    // Works because the categories were added from 0 upwards, so an entry's position equals its
    // value.
    Combo_Category->setCurrentIndex(int(info.Category));
    form->addRow(tr("&Category:"), Combo_Category);
    Combo_Age = new QComboBox(this);
    for (int a : AgeGroups()) {
        Combo_Age->addItem(a == story::kAgeNone ? tr("No age group") : AgeName(a), a);
        // Ages do not match their positions, so the entry is picked while the list is filled. A
        // value that is not among the choices leaves the first entry, no age group, selected.
        if (a == info.AgeGroup) Combo_Age->setCurrentIndex(Combo_Age->count() - 1);
    }
    form->addRow(tr("&Age group:"), Combo_Age);
    Spin_Minutes = new QSpinBox(this);
    // The range has to be set before the value, since a spin box clamps its value to the range it
    // has at that moment.
    Spin_Minutes->setRange(0, story::kMaxLibraryMinutes);
    // Shown in place of the lowest value, so 0 appears as "Not said" and not as "0 min".
    Spin_Minutes->setSpecialValueText(tr("Not said"));
    Spin_Minutes->setSuffix(tr(" min"));
    Spin_Minutes->setValue(info.Minutes);
    form->addRow(tr("&Minutes:"), Spin_Minutes);
    Edit_Tags = new QLineEdit(this);
    QStringList tags;
    for (const QString& t : info.Tags) tags << t;
    // Joined by the same comma that Info() splits at, so tags the coach leaves alone come back as
    // they were, as long as none contains a comma.
    Edit_Tags->setText(tags.join(QStringLiteral(", ")));
    Edit_Tags->setPlaceholderText(tr("Words to find it by, separated by commas"));
    form->addRow(tr("&Tags:"), Edit_Tags);
    Edit_Points = new QPlainTextEdit(this);
    QStringList points;
    for (const QString& p : info.Points) points << p;
    Edit_Points->setPlainText(points.join(QLatin1Char('\n')));
    Edit_Points->setPlaceholderText(tr("One coaching point a line"));
    form->addRow(tr("Coaching &points:"), Edit_Points);
    Edit_Notes = new QPlainTextEdit(this);
    Edit_Notes->setPlainText(info.Notes);
    form->addRow(tr("&Notes:"), Edit_Notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
    resize(520, 480);
}

story::LibraryInfo LibraryInfoDialog::Info() const
{
    story::LibraryInfo info;
    info.Category = story::DrillCategory(Combo_Category->currentData().toInt());
    info.AgeGroup = Combo_Age->currentData().toInt();
    info.Minutes = Spin_Minutes->value();
    for (const QString& t : Edit_Tags->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() trims and folds inner spaces, and a part of spaces alone becomes empty,
        // which the split did not skip. So "high  press, ,wide" gives "high press" and "wide".
        // Tags beyond the limit are dropped from the end.
        const QString tag = t.simplified().left(story::kMaxLibraryTagText);
        if (!tag.isEmpty() && int(info.Tags.size()) < story::kMaxLibraryTags) info.Tags.push_back(tag);
    }
    // Points follow the same steps as tags but split at line ends, so a point may contain commas.
    for (const QString& p : Edit_Points->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString point = p.simplified().left(story::kMaxLibraryPointText);
        if (!point.isEmpty() && int(info.Points.size()) < story::kMaxLibraryPoints) info.Points.push_back(point);
    }
    // Only the ends are trimmed: line breaks and blank lines inside the notes are kept.
    info.Notes = Edit_Notes->toPlainText().trimmed().left(story::kMaxLibraryNotesText);
    return info;
}

} // namespace kel::library
