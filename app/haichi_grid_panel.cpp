// The placement editor's grid-line panel: choosing a grid line and inserting a new line
// before it or deleting it, one undo step per execution.
#include "app/grid_lines.h"
#include "app/haichi_form.h"
#include "app/haichi_undo.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "output/frame_drawing.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr int insert_mode = 1;
constexpr int delete_mode = 0;

// The grid-line axis of the direction chosen in the panel: "Ｘ通り" or "Ｙ通り".
int chosen_axis(const THaiti& form) {
    return form.RadioGroup9.item_index() == 1 ? y_grid_line_axis : x_grid_line_axis;
}

// Opens the panel in a mode, or closes it when it is already open in that mode.
void toggle_grid_panel(THaiti& form, int mode) {
    if (form.Panel4.visible() && form.grid_edit_mode == mode) {
        form.Panel4.hide();
        return;
    }
    const bool inserting = mode == insert_mode;
    form.Edit8.set_visible(inserting);
    form.Label15.set_visible(inserting);
    form.Label14.set_caption(inserting ? "挿入場所の選択" : "削除する通り");
    if (form.RadioGroup9.item_index() < 0) form.RadioGroup9.set_item_index(0);
    form.RadioGroup9Click();
    form.grid_edit_mode = mode;
    form.Panel4.show();
    form.Panel4.bring_to_front();
}

}  // namespace

void THaiti::Button7Click() { toggle_grid_panel(*this, insert_mode); }

void THaiti::Button8Click() { toggle_grid_panel(*this, delete_mode); }

void THaiti::Button10Click() { Panel4.hide(); }

void THaiti::RadioGroup9Click() {
    const int direction = chosen_axis(*this) == x_grid_line_axis ? 0 : 1;
    std::vector<std::string> names;
    for (int line = 0; line < max_grid_lines; ++line) names.push_back(grid_name(direction, line));
    ListBox1.set_items(names);
}

void THaiti::Button9Click() {
    // An execution that changes nothing (no line chosen, a full grid, the deletion declined)
    // keeps the undo steps as they are, the redo steps included.
    const int line = ListBox1.item_index();
    if (line < 0 || line >= max_grid_lines) return;
    const int axis = chosen_axis(*this);
    const bool inserting = grid_edit_mode == insert_mode;
    if (inserting && !grid_line_can_be_inserted(axis)) {
        show_confirm_box(platform::format_text("通りの数が制限値[%d]を超えました", max_grid_lines));
        return;
    }
    // A span no building can have could not be read back from the project file.
    const double span = span_made_by_grid_change(axis, line, inserting);
    if (!is_span(span)) {
        show_confirm_box(platform::format_text(
            "通りの間隔が%gmmになるため実行できません。間隔は%g～%gmmです", span * 1000,
            span_range.lowest * 1000, span_range.highest * 1000));
        return;
    }
    if (!inserting) {
        const int direction = axis == x_grid_line_axis ? 0 : 1;
        if (ask_yes_no(platform::format_text("%s通りを使用するデータも削除されますがよろしいですか",
                                             grid_name(direction, line).c_str())) != 1)
            return;
    }
    if (undo_ring.pending) {
        push_undo_snapshot();
        undo_ring.pending = 0;
    }
    if (inserting)
        insert_grid_line(axis, line, Edit8.text().c_str());
    else
        delete_grid_line(*this, axis, line);
    recount_spnmax();
    Label1Click();
    Label2Click();
    Button1Click();
    // The list names the lines as they now are, so the next choice is the line seen.
    RadioGroup9Click();
    platform::process_messages();
    push_undo_snapshot();
}
