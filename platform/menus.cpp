/*
 * Builds menus out of QActions: a MenuItem makes its own action, joins its parent's item list and
 * adds the action to the widget that shows the parent's items, which items_widget() creates when
 * an item gains its first child. Choices come back as Qt signals and are passed to on_click, while
 * the check mark follows the flag kept in MenuData. A container must be constructed before its
 * items and outlive them, because an item's constructor and destructor both reach into the
 * parent's data.
 */
#include "platform/menus.h"

#include "platform/application_impl.h"
#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/menus_impl.h"
#include "platform/qt_bridge.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

namespace platform {

QAction* action_of(const MenuItem& item) { return item.menu_data().action; }

namespace {

// The menu that shows the container's items; an item gets its submenu on first use.
QWidget* items_widget(MenuContainer& container) {
    MenuData& data = container.menu_data();
    if (data.shown_in) return data.shown_in;
    auto* item = dynamic_cast<MenuItem*>(&container);
    if (!item) return nullptr;
    // The menu has no parent and setMenu() does not take ownership, so it is recorded as `submenu`
    // for ~MenuContainer() to delete.
    auto* menu = new QMenu;
    data.submenu = menu;
    data.shown_in = menu;
    data.action->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [item] { fire(item->on_click); });
    // The hint of the item last under the mouse goes with the closed menu.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] { show_application_hint(std::string()); });
    return menu;
}

constexpr const char* separator_caption = "-";

// A separator entry carries no text: the menu draws it as a plain line, and collapses
// doubled separators and those at its top or bottom, as desktop menus do.
void show_caption(QAction& action, const std::string& caption) {
    const bool separator = caption == separator_caption;
    action.setSeparator(separator);
    action.setText(separator ? QString() : to_qt(caption));
}

}  // namespace

MenuContainer::MenuContainer() : data_(new MenuData) {}

// A main menu leaves `submenu` null, and deleting null does nothing; its bar belongs to the
// window.
MenuContainer::~MenuContainer() { delete data_->submenu; }

int MenuContainer::count() const { return static_cast<int>(data_->items.size()); }

MenuItem* MenuContainer::item(int index) const {
    return index >= 0 && index < count() ? data_->items[index] : nullptr;
}

MenuItem::MenuItem(MenuContainer* parent, const std::string& name, const std::string& caption)
    : parent_(parent), name_(name) {
    auto* action = new QAction;
    show_caption(*action, caption);
    menu_data().action = action;
    parent_->menu_data().items.push_back(this);
    if (QWidget* shown_in = items_widget(*parent_)) {
        // The widget now owns the action. If it is destroyed first, the QPointer in MenuData turns
        // null and ~MenuItem() deletes nothing.
        action->setParent(shown_in);
        shown_in->addAction(action);
    }
    QObject::connect(action, &QAction::triggered, action, [this] {
        // The system's items change their check mark only when code says so.
        action_of(*this)->setChecked(menu_data().checked);
        // Qt flips a checkable action before it emits triggered, so on_click runs after the item's
        // stored mark has been put back.
        fire(on_click);
    });
    QObject::connect(action, &QAction::hovered, action, [this] {
        if (!hint_.empty()) show_application_hint(hint_);
    });
}

MenuItem::~MenuItem() {
    std::vector<MenuItem*>& siblings = parent_->menu_data().items;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    delete menu_data().action;
}

const std::string& MenuItem::name() const { return name_; }
std::string MenuItem::caption() const {
    const QAction* action = action_of(*this);
    // show_caption() blanks the text of a separator, so its caption is recovered from the
    // separator flag.
    return action->isSeparator() ? separator_caption : from_qt(action->text());
}

void MenuItem::set_caption(const std::string& caption) { show_caption(*action_of(*this), caption); }

const std::string& MenuItem::hint() const { return hint_; }

void MenuItem::set_hint(const std::string& hint) {
    hint_ = hint;
    // For "Open|Opens a file" the tool tip is "Open"; without a '|', find() gives npos and the
    // whole hint is taken. hint_ keeps both parts, and hovering passes on the full string.
    action_of(*this)->setToolTip(to_qt(hint.substr(0, hint.find('|'))));
}

bool MenuItem::enabled() const { return action_of(*this)->isEnabled(); }
void MenuItem::set_enabled(bool enabled) { action_of(*this)->setEnabled(enabled); }
bool MenuItem::visible() const { return action_of(*this)->isVisible(); }
void MenuItem::set_visible(bool visible) { action_of(*this)->setVisible(visible); }
bool MenuItem::checked() const { return menu_data().checked; }

void MenuItem::set_checked(bool checked) {
    menu_data().checked = checked;
    QAction* action = action_of(*this);
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
    // The exclusive group unchecks the other actions in Qt but not their stored flags. Without
    // this loop checked() would stay true for the previous radio item, and a click on it would
    // bring the mark back. Searching the siblings is enough, as a group belongs to one parent.
    if (QActionGroup* group = action->actionGroup(); group && checked) {
        for (QAction* other : group->actions()) {
            if (other == action) continue;
            for (int i = 0; i < parent_->count(); ++i)
                if (action_of(*parent_->item(i)) == other) parent_->item(i)->menu_data().checked = false;
        }
    }
}

void MenuItem::set_shortcut(const std::string& shortcut) {
    action_of(*this)->setShortcut(QKeySequence(to_qt(shortcut)));
}

void MenuItem::set_radio_item(bool radio, int group_index) {
    QAction* action = action_of(*this);
    if (!radio) {
        if (action->actionGroup()) action->actionGroup()->removeAction(action);
        return;
    }
    MenuData& parent = parent_->menu_data();
    // operator[] adds a null entry for a new index, and the reference lets the next line store the
    // group in the map. The parent's widget owns the group.
    QActionGroup*& group = parent.radio_groups[group_index];
    if (!group) group = new QActionGroup(parent.shown_in.data());
    action->setCheckable(true);
    group->addAction(action);
}

void MenuItem::click() { fire(on_click); }

MainMenu::MainMenu(Form* form) {
    auto* window = static_cast<QMainWindow*>(widget_of(*form));
    auto* bar = new QMenuBar;
    // The window takes ownership of the bar here, so `submenu` stays unset.
    window->setMenuBar(bar);
    menu_data().shown_in = bar;
}

PopupMenu::PopupMenu() {
    auto* menu = new QMenu;
    // The same menu in both roles: `shown_in` receives the items, `submenu` makes the base
    // destructor delete it.
    menu_data().submenu = menu;
    menu_data().shown_in = menu;
}

PopupMenu::~PopupMenu() = default;

Control* PopupMenu::popup_component() const { return popup_component_; }

void PopupMenu::popup_over(Control& control, int x, int y) {
    // Set before on_popup, so the handler can ask which control the menu opens for and adapt the
    // items before they show. popup() returns at once, without waiting for a choice.
    popup_component_ = &control;
    fire(on_popup);
    menu_data().submenu->popup(QPoint(x, y));
}

bool PopupMenu::is_open() const { return menu_data().submenu->isVisible(); }

void PopupMenu::close() { menu_data().submenu->hide(); }

void set_popup_menu(Control& control, PopupMenu* menu) {
    // The old menu's actions are taken off first, so that menu must still exist. The new menu's
    // actions are added as they are now: items created later reach the widget only when this is
    // called again.
    PopupMenu*& carried = control.data().popup_menu;
    QWidget* widget = widget_of(control);
    // A menu's items reach the shortcut map only through a widget on screen that holds them.
    if (carried && widget)
        for (QAction* action : carried->menu_data().submenu->actions()) widget->removeAction(action);
    carried = menu;
    if (menu && widget) widget->addActions(menu->menu_data().submenu->actions());
}

void keep_right_button(Control& control) { control.data().keeps_right_button = true; }

PopupMenu* popup_menu_of(const Control& control) { return control.data().popup_menu; }

void set_window_menu(Form& frame, MenuItem& item) {
    // This makes the submenu if the item has none yet, so the item needs no children of its own.
    auto* menu = static_cast<QMenu*>(items_widget(item));
    Form* frame_form = &frame;
    MenuItem* window_item = &item;
    // The list is rebuilt whenever the menu opens, so new captions and closed children need no
    // notice. items_widget() connected the item's on_click to the same signal earlier, so that
    // runs first.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [frame_form, window_item, menu] {
        std::vector<QPointer<QAction>>& entries = window_item->menu_data().added_entries;
        for (QAction* entry : entries) delete entry;
        entries.clear();
        // A closed child window is not listed.
        std::vector<Form*> shown;
        for (int i = 0; i < frame_form->mdi_child_count(); ++i)
            if (frame_form->mdi_child(i)->visible()) shown.push_back(frame_form->mdi_child(i));
        if (shown.empty()) return;
        // With three children, one of them hidden, this adds a separator and two entries,
        // remembered so that the next opening can delete them.
        entries.push_back(menu->addSeparator());
        for (Form* child : shown) {
            QAction* entry = menu->addAction(to_qt(child->caption()));
            entry->setCheckable(true);
            entry->setChecked(child == frame_form->active_mdi_child());
            QObject::connect(entry, &QAction::triggered, menu, [child] { child->set_visible(true); });
            entries.push_back(entry);
        }
    });
}

}  // namespace platform
