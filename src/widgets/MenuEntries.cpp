/*
 * Makes menu entries readable through Qt's accessibility interface under a plain name. describe
 * stores that name as a property on the action and, with the first entry, installs entryFactory;
 * when Qt asks for the action's interface, the factory finds the property and makes an
 * EntryAccessible. That object keeps no copies: name, state, place and submenu are read from the
 * action, and from the menu or menu bar holding it, at each question. Its doAction goes the other
 * way, from a screen reader to the action.
 */
#include "widgets/MenuEntries.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kel {

namespace {

// Also the mark by which entryFactory knows the entries described here; actions without it are
// left to Qt.
constexpr char kNameProperty[] = "kelAccessibleName";

// An entry as the accessibility interface shows it: Qt's own menu item, but named by the
// plain name and described by the description.
class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit EntryAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        QWidget* w = owner();
        return w && w->window() ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_ && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                                       : nullptr;
    }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        return c && action_ && action_->menu() && c->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!action_) return {};
        switch (t) {
        case QAccessible::Name: return action_->property(kNameProperty).toString();
        case QAccessible::Description: return action_->statusTip();
        case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // actionGeometry is in the menu's own coordinates, while accessibility wants screen ones,
    // hence the shift by the menu's global origin.
    QRect rect() const override
    {
        QWidget* w = owner();
        if (!w || !action_) return {};
        QRect r;
        if (auto* m = qobject_cast<QMenu*>(w)) r = m->actionGeometry(action_);
        else if (auto* b = qobject_cast<QMenuBar*>(w)) r = b->actionGeometry(action_);
        return r.translated(w->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* w = owner();
        if (!action_) return s;
        s.invisible = !w || !w->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        if (auto* m = qobject_cast<QMenu*>(w)) s.focused = m->activeAction() == action_;
        else if (auto* b = qobject_cast<QMenuBar*>(w)) s.focused = b->activeAction() == action_;
        return s;
    }
    // The cast must come before the pointer turns into void*: with two base classes the action
    // interface lies at another address than this.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        if (!action_ || action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    // A disabled entry ignores the request. An entry with a submenu is made the active one in its
    // menu instead of being triggered.
    void doAction(const QString& name) override
    {
        if (!action_ || !action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (auto* b = qobject_cast<QMenuBar*>(owner())) b->setActiveAction(action_);
            else if (auto* m = qobject_cast<QMenu*>(owner())) m->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu or menu bar the entry shows in.
    QWidget* owner() const
    {
        // An action can sit in other widgets too, such as a toolbar, so the first menu or menu bar
        // in the list is taken; an action in two menus is reported in one only.
        if (!action_) return nullptr;
        for (QObject* o : action_->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
        return nullptr;
    }
    // Turns null when the action is deleted, which can happen while a screen reader still holds
    // this interface; that is why the methods test it first.
    QPointer<QAction> action_;
};

// Qt offers an object under its class name and then its base classes' names; returning null passes
// it on to the other factories.
QAccessibleInterface* entryFactory(const QString& key, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (key != QLatin1String("QAction") || !action || !action->property(kNameProperty).isValid()) return nullptr;
    return new EntryAccessible(action);
}

void describe(QAction* action, const QString& description)
{
    // The initialiser of a static runs once, so later entries do not install the factory again.
    static const bool installed = (QAccessible::installFactory(entryFactory), true);
    Q_UNUSED(installed);
    // The name is taken from the text as it is now: after a later setText it stays the old one
    // until the entry is described again.
    action->setProperty(kNameProperty, PlainMenuText(action->text()));
    if (!description.isEmpty()) {
        action->setToolTip(description);
        action->setStatusTip(description);
    }
}

} // namespace

QString PlainMenuText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // "&&" is one "&"; a lone "&" marks the shortcut letter.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                // Steps over the second "&", which would otherwise be read as a mark of its own:
                // "&&&Cut" gives "&Cut".
                ++i;
            }
            continue;
        }
        plain += text.at(i);
    }
    // One ending at most is cut, and only then the spaces, so "Save &As ..." becomes "Save As ..."
    // and then "Save As".
    if (plain.endsWith(QChar(0x2026))) plain.chop(1);
    else if (plain.endsWith(QLatin1String("..."))) plain.chop(3);
    return plain.trimmed();
}

// The menu owns the action returned. The keys are set before describe, but the name comes from the
// text alone.
QAction* AddMenuEntry(QMenu* menu, const QString& text, const QString& description, const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(text);
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        // Shown and answered while the menu itself is open; the window answers them otherwise.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setAutoRepeat(false);
    }
    describe(action, description);
    return action;
}

void DescribeMenuEntry(QAction* action, const QString& description)
{
    describe(action, description);
}

} // namespace kel
