/*
 * Shows one LibraryInfo in four widgets and keeps a copy of it in step with them. Set() fills the
 * widgets from a record; a change in one of them runs edited(), which rereads all four into lib_
 * and emits Changed. The flag setting_ separates the two directions, so filling the fields doesn't
 * echo back as an edit. The combo boxes carry the stored value as item data, and both ways go
 * through that data, not the row number.
 */
#include "designer/LibraryFields.h"

#include "story/LibraryText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kel::designer {

// Category 0 is the one for none. Without it the rows shift by one, row 0 then holding category 1,
// so read the item's data and not its index.
void AddCategories(QComboBox* box, bool withNone)
{
    for (int i = withNone ? 0 : 1; i < story::kDrillCategories; ++i)
        box->addItem(QCoreApplication::translate("kel::story::Library", story::kDrillCategoryNames[std::size_t(i)]), i);
}

void AddAgeGroups(QComboBox* box)
{
    box->addItem(QCoreApplication::translate("kel::story::Library", "Any age"), story::kAgeNone);
    for (int a = story::kMinAgeGroup; a <= story::kMaxAgeGroup; ++a) box->addItem(story::AgeGroupName(a), a);
    box->addItem(story::AgeGroupName(story::kAgeAdults), story::kAgeAdults);
}

LibraryFields::LibraryFields(QWidget* parent) : QGroupBox(tr("In the library"), parent)
{
    setObjectName(QStringLiteral("DrillLibrary"));
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("DrillCategory"));
    AddCategories(category_, true);
    age_ = new QComboBox(this);
    age_->setObjectName(QStringLiteral("DrillAge"));
    AddAgeGroups(age_);
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("DrillMinutes"));
    minutes_->setRange(0, story::kMaxLibraryMinutes);
    // Shown in place of the lowest value, so 0 minutes reads as not said.
    minutes_->setSpecialValueText(tr("Not said"));
    minutes_->setSuffix(tr(" min"));
    points_ = new QPlainTextEdit(this);
    points_->setObjectName(QStringLiteral("DrillPoints"));
    points_->setPlaceholderText(tr("Coaching points, one a line"));
    points_->setTabChangesFocus(true);
    // Room for four lines, plus 12 pixels.
    points_->setFixedHeight(points_->fontMetrics().lineSpacing() * 4 + 12);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    form->addRow(tr("Category:"), category_);
    form->addRow(tr("Age group:"), age_);
    form->addRow(tr("Minutes:"), minutes_);
    form->addRow(points_);
    // Connected after the boxes are filled: the first item added to an empty combo box changes its
    // index, which would otherwise run edited() during construction.
    connect(category_, &QComboBox::currentIndexChanged, this, &LibraryFields::edited);
    connect(age_, &QComboBox::currentIndexChanged, this, &LibraryFields::edited);
    connect(minutes_, &QSpinBox::valueChanged, this, &LibraryFields::edited);
    connect(points_, &QPlainTextEdit::textChanged, this, &LibraryFields::edited);
}

void LibraryFields::Set(const story::LibraryInfo& lib)
{
    // The setters below fire edited() one by one. Without the flag, the first would read the still
    // old age, minutes and points back over lib_.
    setting_ = true;
    lib_ = lib;
    // findData gives -1 for a value that isn't listed; the first row is shown then.
    category_->setCurrentIndex(std::max(0, category_->findData(int(lib.Category))));
    age_->setCurrentIndex(std::max(0, age_->findData(lib.AgeGroup)));
    minutes_->setValue(lib.Minutes);
    QStringList lines;
    for (const QString& p : lib.Points) lines << p;
    points_->setPlainText(lines.join(QLatin1Char('\n')));
    setting_ = false;
}

// Rewrites only the four shown fields of lib_; the rest stays as Set() left it.
void LibraryFields::edited()
{
    if (setting_) return;
    lib_.Category = story::DrillCategory(category_->currentData().toInt());
    lib_.AgeGroup = age_->currentData().toInt();
    lib_.Minutes = minutes_->value();
    // Held to what a saved drill may carry: the first points, each cut to its length.
    lib_.Points.clear();
    // Blank lines are dropped and don't count towards the limit: " a ", "" and "b" give the two
    // points "a" and "b". Trimming comes before the cut, so leading blanks don't use up the
    // length.
    for (const QString& line : points_->toPlainText().split(QLatin1Char('\n'))) {
        const QString p = line.trimmed().left(story::kMaxLibraryPointText);
        if (!p.isEmpty() && int(lib_.Points.size()) < story::kMaxLibraryPoints) lib_.Points.push_back(p);
    }
    Q_EMIT Changed(lib_);
}

} // namespace kel::designer
