// Main menus, popup menus and their items.
//
// Items are members of their form, declared after the menu or item that holds them:
// `MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};`. An item with items of its own opens
// them as a submenu. A caption of "-" makes a separator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Control;
class Form;
struct MenuData;

class MenuItem;

// What holds menu items: a main menu, a popup menu or an item with a submenu.
class MenuContainer {
public:
    MenuContainer(const MenuContainer&) = delete;
    MenuContainer& operator=(const MenuContainer&) = delete;
    virtual ~MenuContainer();
    int count() const;
    MenuItem* item(int index) const;

    MenuData& menu_data() const { return *data_; }

protected:
    MenuContainer();

private:
    std::unique_ptr<MenuData> data_;
};

class MenuItem : public MenuContainer {
public:
    MenuItem(MenuContainer* parent, const std::string& name, const std::string& caption = "");
    ~MenuItem() override;

    const std::string& name() const;
    std::string caption() const;
    void set_caption(const std::string& caption);
    // The short part before '|' is the tool tip; the long part goes to the application's
    // hint event while the item is highlighted.
    const std::string& hint() const;
    void set_hint(const std::string& hint);
    bool enabled() const;
    void set_enabled(bool enabled);
    bool visible() const;
    void set_visible(bool visible);
    bool checked() const;
    void set_checked(bool checked);
    // Text such as "Ctrl+A" or "F5"; empty for none.
    void set_shortcut(const std::string& shortcut);
    // Radio items of the same group index under one parent exclude each other.
    void set_radio_item(bool radio, int group_index = 0);

    // Chooses the item from code, as the user's click does.
    void click();

    // The item was chosen (for an item with a submenu: the submenu is opening).
    std::function<void()> on_click;

private:
    MenuContainer* parent_;
    std::string name_;
    std::string hint_;
};

// The menu bar of a form.
class MainMenu : public MenuContainer {
public:
    explicit MainMenu(Form* form);
};

// A menu that opens on a right click over a control that carries it, or over a child of
// such a control that carries no menu of its own.
class PopupMenu : public MenuContainer {
public:
    PopupMenu();
    ~PopupMenu() override;

    // The control that carries the menu, on which it was last opened.
    Control* popup_component() const;
    // Opens the menu at screen position (x, y) as if over the control.
    void popup_over(Control& control, int x, int y);
    // The menu closed without a choice or after one.
    bool is_open() const;
    void close();

    // The menu is about to open.
    std::function<void()> on_popup;

private:
    Control* popup_component_ = nullptr;
};

// Gives the control a popup menu (null takes it away). The shortcut keys of the menu's
// items answer while the control's window is the active one, also when the menu is closed.
void set_popup_menu(Control& control, PopupMenu* menu);
PopupMenu* popup_menu_of(const Control& control);

// The right button over the control goes to the control's own mouse events only: no popup
// menu opens over it, not even one that a parent carries.
void keep_right_button(Control& control);

// Makes the item the MDI frame's window menu: it lists the frame's children, and
// choosing one activates it.
void set_window_menu(Form& frame, MenuItem& item);

}  // namespace platform
