#pragma once
// Editing one item of a drill (double click or the context menu): a player's number
// and member name, a defender's role, a piece's kind, a mark's colour, shape or dash,
// a label's text and size. The values it offers are those the drill's limits allow.
#include "designer/DrillItems.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kel::designer {

class ItemDialog : public QDialog {
    Q_OBJECT
public:
    // `members`: the team's names an own player may take.
    ItemDialog(const ItemValue& item, const QStringList& members, QWidget* parent = nullptr);
    // The item as the dialog has it now.
    ItemValue Value() const;
    // Whether there is anything to edit on such an item (the ball has nothing).
    static bool Editable(const ItemValue& item);

private:
    void addColour(int colour);
    ItemValue item_;
    QSpinBox* number_ = nullptr;
    QComboBox* member_ = nullptr;
    QComboBox* choice_ = nullptr; // role, kind or shape
    QComboBox* colour_ = nullptr;
    QCheckBox* dashed_ = nullptr;
    QLineEdit* text_ = nullptr;
    QSpinBox* size_ = nullptr;
};

} // namespace kel::designer
