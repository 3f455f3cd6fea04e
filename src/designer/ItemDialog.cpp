/*
 * Builds a form whose rows depend on which alternative the item variant holds, then reads the
 * widgets back into a copy of that item. The constructor creates just the fields that suit the
 * item and leaves the other widget pointers null; Value() walks the same alternatives, so a row
 * added to one must be matched in the other. Combo indexes stand directly for enum values or
 * colour numbers, which ties the order of the entries to those enums. No drill is changed here:
 * the edit exists only as what Value() returns.
 */
#include "designer/ItemDialog.h"

#include "board/PenStrokes.h"
#include "designer/Palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace kel::designer {

using namespace story;

namespace {

// The same three roles get a number from Person() in Palette.cpp; the two lists have to agree, or
// a figure put down with number 0 would get a number field.
bool Numbered(DrillRole r) { return r == DrillRole::Own || r == DrillRole::Opponent || r == DrillRole::Neutral; }

// The index in the box is the position in `items`, so whoever calls it fixes by that order what
// `current`, and later currentIndex(), mean.
QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<PaletteItem> items, int current)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    for (PaletteItem i : items) c->addItem(PaletteName(i));
    c->setCurrentIndex(current);
    return c;
}

} // namespace

// A ball has nothing but its position, so its form would hold only the buttons.
bool ItemDialog::Editable(const ItemValue& item) { return !std::holds_alternative<DrillBall>(item); }

// item_ keeps the whole item, so that what has no field here, such as its position, comes back
// unchanged from Value().
ItemDialog::ItemDialog(const ItemValue& item, const QStringList& members, QWidget* parent)
    : QDialog(parent), item_(item)
{
    setWindowTitle(tr("Edit"));
    auto* form = new QFormLayout(this);
    if (const auto* p = std::get_if<DrillPerson>(&item)) {
        if (Numbered(p->Role)) {
            number_ = new QSpinBox(this);
            number_->setObjectName(QStringLiteral("Number"));
            // The range goes in before the value, since a spin box cuts a value to the range it
            // has at that moment.
            number_->setRange(kMinDrillNumber, kMaxDrillNumber);
            number_->setValue(std::clamp(p->Number, kMinDrillNumber, kMaxDrillNumber));
            form->addRow(tr("Number"), number_);
        }
        if (p->Role == DrillRole::Own) {
            member_ = new QComboBox(this);
            member_->setObjectName(QStringLiteral("Member"));
            member_->setEditable(true);
            // The blank first entry is the way to choose no member; the box is editable, so a name
            // outside `members` can be typed too.
            member_->addItem(QString());
            member_->addItems(members);
            // In an editable box this sets the text itself, so a stored name that is no longer
            // among `members` still shows.
            member_->setCurrentText(p->Member);
            member_->lineEdit()->setMaxLength(kMaxDrillText);
            form->addRow(tr("Member"), member_);
        }
        if (p->Role == DrillRole::DefenderWin || p->Role == DrillRole::DefenderBlock) {
            // Index 0 is the winning defender and 1 the blocking one; Value() reads them back the
            // same way.
            choice_ = Combo(this, "Role", {PaletteItem::DefenderWin, PaletteItem::DefenderBlock},
                            p->Role == DrillRole::DefenderBlock ? 1 : 0);
            form->addRow(tr("Role"), choice_);
        }
    } else if (const auto* k = std::get_if<DrillPiece>(&item)) {
        // The entries must stand in the order of DrillEquipment, as the kind is used as the index
        // here and cast back from it in Value(): Cone is 0, Ring 7.
        choice_ = Combo(this, "Kind",
                        {PaletteItem::Cone, PaletteItem::Pole, PaletteItem::MiniGoal, PaletteItem::Flag,
                         PaletteItem::Mannequin, PaletteItem::Ladder, PaletteItem::Hurdle, PaletteItem::Ring},
                        int(k->Kind));
        form->addRow(tr("Kind"), choice_);
    } else if (const auto* z = std::get_if<DrillZone>(&item)) {
        choice_ = Combo(this, "Shape", {PaletteItem::ZoneRect, PaletteItem::ZoneEllipse}, int(z->Shape));
        form->addRow(tr("Shape"), choice_);
        addColour(z->Colour);
    } else if (const auto* l = std::get_if<DrillLine>(&item)) {
        dashed_ = new QCheckBox(tr("Dashed"), this);
        dashed_->setObjectName(QStringLiteral("Dashed"));
        dashed_->setChecked(l->Dashed);
        form->addRow(QString(), dashed_);
        addColour(l->Colour);
    } else if (const auto* t = std::get_if<DrillText>(&item)) {
        text_ = new QLineEdit(t->Text, this);
        text_->setObjectName(QStringLiteral("Text"));
        text_->setMaxLength(kMaxDrillText);
        form->addRow(tr("Text"), text_);
        size_ = new QSpinBox(this);
        size_->setObjectName(QStringLiteral("Size"));
        size_->setRange(kMinDrillTextSize, kMaxDrillTextSize);
        size_->setValue(std::clamp(t->Size, kMinDrillTextSize, kMaxDrillTextSize));
        form->addRow(tr("Size"), size_);
        addColour(t->Colour);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Needs the form layout to be in place, since the row is added through layout(); the constructor
// creates it first. The index in the box is the stored colour number, so the entries follow
// PenColours() exactly.
void ItemDialog::addColour(int colour)
{
    colour_ = new QComboBox(this);
    colour_->setObjectName(QStringLiteral("Colour"));
    for (const QColor& c : PenColours()) {
        QPixmap chip(12, 12);
        chip.fill(c);
        colour_->addItem(QIcon(chip), PenColourName(c));
    }
    // A number outside the list shows the nearest end: with n colours, -1 selects 0 and n selects
    // n - 1.
    colour_->setCurrentIndex(std::clamp(colour, 0, int(PenColours().size()) - 1));
    qobject_cast<QFormLayout*>(layout())->addRow(tr("Colour"), colour_);
}

ItemValue ItemDialog::Value() const
{
    ItemValue v = item_;
    if (auto* p = std::get_if<DrillPerson>(&v)) {
        // A person's widgets depend on the role, hence the null checks: a keeper has none of the
        // three and comes back as it was. The other kinds always have theirs.
        if (number_) p->Number = number_->value();
        // Trimmed, so a name of blanks alone counts as no member.
        if (member_) p->Member = member_->currentText().trimmed();
        if (choice_) p->Role = choice_->currentIndex() == 1 ? DrillRole::DefenderBlock : DrillRole::DefenderWin;
    } else if (auto* k = std::get_if<DrillPiece>(&v)) {
        k->Kind = DrillEquipment(choice_->currentIndex());
    } else if (auto* z = std::get_if<DrillZone>(&v)) {
        z->Shape = ZoneShape(choice_->currentIndex());
        z->Colour = colour_->currentIndex();
    } else if (auto* l = std::get_if<DrillLine>(&v)) {
        l->Dashed = dashed_->isChecked();
        l->Colour = colour_->currentIndex();
    } else if (auto* t = std::get_if<DrillText>(&v)) {
        t->Text = text_->text();
        t->Size = size_->value();
        t->Colour = colour_->currentIndex();
    }
    return v;
}

} // namespace kel::designer
