/*
 * Turns a table of rows into live controls: each row's control is made on the page or inside the
 * latest group, placed, kept in the owner's list and, if it has an id, bound to it. The events of
 * all value controls and buttons run into one callback that receives the id. The two quiet setters
 * serve the opposite direction, where code fills the controls and the callback must not take this
 * for a user's change.
 */
#include "overview/page_layout.h"

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

namespace {

using platform::Control;
using Kind = page_control_kind;

constexpr int several_lines = 30;

std::unique_ptr<Control> make_control(Control* parent, const page_control_row& row,
                                      const std::function<void()>& acted) {
    const std::string name = "Item" + std::to_string(row.id);
    switch (row.kind) {
    case Kind::label: {
        auto label = std::make_unique<platform::Label>(parent, "Label", row.caption);
        // With automatic sizing off, the label keeps the width and height that its row sets later
        // in build_page_controls.
        label->set_auto_size(false);
        return label;
    }
    case Kind::group:
        return std::make_unique<platform::GroupBox>(parent, "Group", row.caption);
    case Kind::edit: {
        auto edit = std::make_unique<platform::Edit>(parent, name);
        edit->on_change = acted;
        return edit;
    }
    case Kind::memo: {
        auto memo = std::make_unique<platform::Memo>(parent, name);
        // Only a memo of several lines has room for a scroll bar.
        if (row.height > several_lines) memo->set_scroll_bars(platform::ScrollBars::vertical);
        memo->on_change = acted;
        return memo;
    }
    case Kind::check: {
        auto box = std::make_unique<platform::CheckBox>(parent, name, row.caption);
        box->on_click = acted;
        return box;
    }
    case Kind::radio: {
        auto radio = std::make_unique<platform::RadioButton>(parent, name, row.caption);
        radio->on_click = acted;
        return radio;
    }
    case Kind::button: {
        auto button = std::make_unique<platform::Button>(parent, name, row.caption);
        button->on_click = acted;
        return button;
    }
    case Kind::combo: {
        auto combo = std::make_unique<platform::ComboBox>(parent, name,
                                                          platform::ComboStyle::drop_down_list);
        combo->on_change = acted;
        return combo;
    }
    case Kind::rule: {
        auto rule = std::make_unique<platform::Panel>(parent, "Rule");
        rule->set_bevel_outer(platform::Bevel::lowered);
        return rule;
    }
    }
    // No listed kind gets here. build_page_controls dereferences the result, so a new kind needs
    // its own case above.
    return nullptr;
}

}  // namespace

void build_page_controls(Control& parent, platform::DialogItems& items,
                         page_controls& owned,
                         const std::vector<page_control_row>& rows,
                         const std::function<void(int id)>& on_user_action) {
    // The order of the rows matters: an in_group row goes into the nearest group row before it,
    // and onto the page itself when no group has come yet.
    Control* group = nullptr;
    for (const page_control_row& row : rows) {
        Control* place = row.in_group && group ? group : &parent;
        const int id = row.id;
        // The callback and the id are captured by copy, because the events fire long after this
        // call and its reference parameters are gone.
        owned.controls.push_back(make_control(place, row, [on_user_action, id] {
            if (on_user_action) on_user_action(id);
        }));
        Control& control = *owned.controls.back();
        // The bounds count from the control's parent, so a row inside a group gives its place
        // relative to the group.
        control.set_bounds(row.left, row.top, row.width, row.height);
        if (row.kind == Kind::group) group = &control;
        if (id != 0) items.bind_item(id, control);
    }
}

void set_item_text_quietly(platform::DialogItems& items, int id, const std::string& text) {
    if (Control* control = items.item(id)) {
        // The guard lasts to the end of this block and so covers the change below it. An id
        // without a control is passed over.
        platform::QuietChanges quiet(*control);
        items.set_item_text(id, text);
    }
}

void check_button_quietly(platform::DialogItems& items, int id, bool checked) {
    if (Control* control = items.item(id)) {
        platform::QuietChanges quiet(*control);
        items.check_button(id, checked);
    }
}
