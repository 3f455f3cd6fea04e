#pragma once
// Menu entries made one way: the text, a description (the tooltip and status tip), the keys
// shown beside it, and an accessible name (the text without its "&" and trailing dots), which
// a screen reader, or a test through the accessibility interface, finds the entry by.
//
// The keys are only shown: the window answers them itself (its keyPressEvent), so a key does
// the same whether or not a menu is open, and a panel over the window can hold it back.
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;

namespace kel {

// "&Open…" is "Open"; "Fish && &Chips..." is "Fish & Chips".
QString PlainMenuText(const QString& text);

QAction* AddMenuEntry(QMenu* menu, const QString& text, const QString& description,
                      const QList<QKeySequence>& keys = {});
// The same for an entry made elsewhere (a submenu's own entry, a menu bar's title): its
// accessible name from its text, and the description when one is given.
void DescribeMenuEntry(QAction* action, const QString& description);

} // namespace kel
