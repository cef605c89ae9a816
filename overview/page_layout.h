// The controls of an overview page or dialog, laid out from a table: each row makes one
// control at its place, binds it to its id, and reports what the user does with it.
#pragma once

#include "platform/control.h"
#include "platform/dialog_items.h"

#include <functional>
#include <memory>
#include <vector>

enum class page_control_kind {
    label,   // a text beside the values
    group,   // a framed group; rows marked in_group are placed inside the last one
    edit,    // a one-line edit
    memo,    // a multi-line edit that takes Enter as a line break
    check,   // a check box
    radio,   // a radio button (those on one parent exclude each other)
    button,  // a push button
    combo,   // a drop-down list
    rule     // a thin sunken line
};

struct page_control_row {
    int id;  // 0 for labels and groups that nothing addresses
    page_control_kind kind;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    bool in_group = false;
};

// The controls a table made, freed last first, so that a control inside a group goes
// before its group.
class page_controls {
public:
    page_controls() = default;
    page_controls(const page_controls&) = delete;
    page_controls& operator=(const page_controls&) = delete;
    ~page_controls() {
        while (!controls.empty()) controls.pop_back();
    }

    std::vector<std::unique_ptr<platform::Control>> controls;
};

// Makes the rows' controls on `parent`, binds those with an id to `items` and keeps them
// in `owned`. A user's change of a value (typing, ticking, choosing) or a button's click
// calls `on_user_action` with the control's id; values set from code under QuietChanges
// call nothing.
void build_page_controls(platform::Control& parent, platform::DialogItems& items,
                         page_controls& owned,
                         const std::vector<page_control_row>& rows,
                         const std::function<void(int id)>& on_user_action);

// Sets a control's text, or ticks a box, without firing its events.
void set_item_text_quietly(platform::DialogItems& items, int id, const std::string& text);
void check_button_quietly(platform::DialogItems& items, int id, bool checked);
