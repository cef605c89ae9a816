// Private to platform/*.cpp: what a menu, popup menu or menu item keeps on the Qt side.
#pragma once

#include "platform/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <map>
#include <vector>

namespace platform {

struct MenuData {
    std::vector<MenuItem*> items;
    // The widget the items are shown in: a menu bar or a menu (made when the first item
    // of a submenu arrives).
    QPointer<QWidget> shown_in;
    QPointer<QMenu> submenu;
    QPointer<QAction> action;  // the item's own entry in its parent
    std::map<int, QActionGroup*> radio_groups;
    bool checked = false;
    // Entries added under the item: the window list of an MDI frame, the recent files.
    std::vector<QPointer<QAction>> added_entries;
};

// The item's own entry in the menu that holds it.
QAction* action_of(const MenuItem& item);

}  // namespace platform
