// Dialog pages whose controls are addressed by numeric id, as the overview program's
// pages and dialogs address them.
//
// A page keeps its controls as members like any form and binds each to its id; the
// helpers then read and set them by id. An unknown id reads as empty and sets nothing.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class DialogItems {
public:
    void bind_item(int id, Control& control);
    Control* item(int id) const;

    // The text of an edit, combo box, label, button, check box, group box or memo (lines
    // joined with "\r\n").
    std::string item_text(int id) const;
    void set_item_text(int id, const std::string& text);
    bool button_checked(int id) const;
    void check_button(int id, bool checked);
    // Checks the radio button `id` among first..last and clears the others.
    void check_radio_button(int first, int last, int id);
    // The checked radio button among first..last; 0 when none is.
    int checked_radio_button(int first, int last) const;

protected:
    DialogItems() = default;
    ~DialogItems() = default;

private:
    std::vector<std::pair<int, Control*>> items_;
};

// A page of controls placed inside another window (a tab page of a view), shown and
// hidden as the tabs switch.
class DialogPage : public Control, public DialogItems {
public:
    DialogPage(Control* parent, const std::string& name);
};

// A modal dialog with controls addressed by id.
class DialogForm : public Form, public DialogItems {
public:
    explicit DialogForm(const std::string& name);
};

}  // namespace platform
