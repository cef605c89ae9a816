// The plan's mouse handlers, the rubber band and the coordinate read-out, and the dispatch
// of a gesture to the placement engine for every selected storey.
#include "app/haichi_mouse.h"

#include "app/haichi_form.h"
#include "app/haichi_place.h"
#include "app/haichi_place_nodes.h"
#include "app/haichi_rules.h"
#include "app/haichi_undo.h"
#include "app/plan_drawing.h"
#include "app/plan_pick.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/building_value_ranges.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "output/frame_drawing.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A press and a release this many pixels apart (|dx| + |dy|) or more make a drag.
constexpr int drag_distance = 10;
// The limit of a removal that takes a member whatever its extent.
constexpr int no_limit = 102;

bool inside_grid(int x, int y) {
    return x >= 0 && y >= 0 && x < vkcom.spnmax[0] && y < vkcom.spnmax[1];
}

// Kinds placed along a segment of a grid line.
bool is_line_kind(int kind) {
    switch (kind) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 11: case 33: case 34: return true;
    default: return false;
    }
}

// The number and the value a placement takes from the side panel.
struct side_panel_input {
    int number = 0;
    float value = 0.0f;
};

// A number of the side panel, accepted before the gesture (side_panel_values_accepted).
float text_value(const std::string& text) {
    return static_cast<float>(typed_number_or_zero(text));
}

// The multiplier chosen in "倍率": 0.5 to 5.0, or the value typed for "任意".
float wall_multiplier(const THaiti& form) {
    const int item = form.RadioGroup3.item_index();
    if (item >= 0 && item <= 9) return 0.5f * static_cast<float>(item + 1);
    return item == 10 ? text_value(form.ComboBox2.text()) : 0.0f;
}

// The floor code of the floor kind chosen, odd when the joists run along Y ("縦").
int floor_code(const THaiti& form) {
    static const int codes[] = {128, 64, 32, 200, 210, 220, 230, 240, 250, 260};
    const int item = form.ComboBox5.item_index();
    if (item < 0 || item >= static_cast<int>(std::size(codes))) return 0;
    return codes[item] + (form.RadioGroup4.item_index() == 1 ? 1 : 0);
}

side_panel_input side_panel_input_of(const THaiti& form, int kind) {
    switch (kind) {
    case 0: return {form.RadioGroup2.item_index() + 1, text_value(form.ComboBox1.text())};
    case 1: return {0, wall_multiplier(form)};
    case 3: return {floor_code(form), 0.0f};
    case 12: return {1, 0.0f};
    case 14: case 15:
        return {static_cast<int>(text_value(form.Edit9.text())), 0.0f};
    case 35: return {form.ListBox6.item_index() + 1, 0.0f};
    default: return {};
    }
}

// A number the side panel gives a placement: its box, its name in a message, its range.
struct side_panel_number {
    const platform::Control& box;
    const char* name;
    const real_range* range;
};

// The group numbers a member record holds.
constexpr real_range group_number_range{-32768, 32767};

// The numbers typed in the side panel that a placement of the kind takes.
std::vector<side_panel_number> side_panel_numbers(const THaiti& form, int kind) {
    std::vector<side_panel_number> numbers;
    if (form.Panel8.visible() && form.CheckBox39.checked())
        numbers.push_back({form.ComboBox6, "ゾーン負担割合(%)", nullptr});
    switch (kind) {
        case 0:
            numbers.push_back({form.ComboBox1, "柱寸法 X(cm)", &section_size_range});
            // The list's first item "0:同Ｘ" takes the X size.
            if (form.ComboBox18.text() != form.ComboBox18.item(0))
                numbers.push_back({form.ComboBox18, "柱寸法 Y(cm)", &section_size_range});
            break;
        case 1:
            if (form.RadioGroup3.item_index() == 10)
                numbers.push_back({form.ComboBox2, "任意倍率", &factor_range});
            numbers.push_back({form.ComboBox4, "剛性低減", nullptr});
            break;
        case 9:
            numbers.push_back({form.Edit2, "追加荷重(N)", &force_in_newtons_range});
            numbers.push_back({form.Edit3, "β値 X", &factor_range});
            numbers.push_back({form.Edit4, "β値 Y", &factor_range});
            break;
        case 10:
            if (form.RadioGroup7.item_index() == 1) break;  // 削除
            numbers.push_back({form.Edit5, "ほぞX(cm)", &section_size_range});
            numbers.push_back({form.Edit6, "ほぞY(cm)", &section_size_range});
            numbers.push_back({form.Edit7, "座屈長さ", &height_range});
            numbers.push_back({form.Edit13, "柱脚(kN)", nullptr});
            break;
        case 14:
        case 15:
            numbers.push_back({form.Edit9, "グループ番号", &group_number_range});
            break;
        case 32:
            numbers.push_back({form.Edit11, "移動X(mm)", &node_move_range});
            numbers.push_back({form.Edit12, "移動Y(mm)", &node_move_range});
            break;
        case 29:
            if (!form.ListBox5.visible())
                numbers.push_back({form.ComboBox3, "床倍率", &factor_range});
            break;
        default:
            break;
    }
    return numbers;
}

// Whether the numbers typed in the side panel for a placement of the kind are numbers, and
// ones a building can have: the user is told of the first that is not, and nothing is
// placed. (The timber kinds are chosen from lists that hold only kinds of the table.)
bool side_panel_values_accepted(const THaiti& form, int kind) {
    for (const side_panel_number& number : side_panel_numbers(form, kind)) {
        const std::string text = text_of_box(number.box);
        const bool whole = number.range == &group_number_range;
        const bool accepted = whole ? typed_whole_value(text, number.name, number.range).has_value()
                                    : typed_value(text, number.name, number.range).has_value();
        if (!accepted) return false;
    }
    return true;
}

// One gesture of a kind; the right button's placements clear the number they change.
struct gesture {
    THaiti& form;
    int kind;
    side_panel_input input;

    placement_request request(int storey, int y1, int x1, int y2, int x2, int direction,
                              int flag = 0) const {
        return {kind, storey, y1, x1, y2, x2, direction, flag, input.number, input.value};
    }
    int place_at(int storey, int y, int x, int direction) const {
        return place_member(form, request(storey, y, x, y, x, direction));
    }
};

// What a drag covers: a rectangle of nodes or cells from (y1, x1) to (y2, x2), or one
// segment from node (y1, x1) in the direction whose last cell is x2 (along X) or y2.
struct plan_area {
    int y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    int direction = 0;
    int reversed = 0;  // the segment was drawn from its far end
};

// The families of members along grid lines.
enum line_families : unsigned { beams = 1, bearing_walls = 2, walls = 4 };

// Whether a member of the families starts at node (y, x) in the direction, and every one
// that starts there ends inside the rectangle.
bool members_start_inside(int storey, int y, int x, int direction, const plan_area& a,
                          unsigned families) {
    const node_record& node = vkcom.htbl[storey][y][x];
    bool any = false, all_inside = true;
    auto look = [&](unsigned family, int16_t reference, auto& tables) {
        if ((families & family) == 0 || reference <= 0 || reference > members_per_storey) return;
        const auto& member = tables[storey][reference - 1];
        any = true;
        all_inside = all_inside && member.end_x - 1 <= a.x2 && member.end_y - 1 <= a.y2;
    };
    look(beams, node.gg[direction], vkcom.g_h);
    look(bearing_walls, node.tw[direction], vkcom.w_h);
    look(walls, node.ww[direction], vkcom.k_h);
    return any && all_inside;
}

// Calls `act` (y, x, direction) at every node of the rectangle where members of the
// families start, along X up to the last column but one and along Y up to the last row
// but one, and end inside the rectangle.
template <typename Act>
void for_members_inside(int storey, const plan_area& a, unsigned families, Act act) {
    for (int direction = 0; direction < 2; ++direction)
        for (int y = a.y1; y <= a.y2 - direction; ++y)
            for (int x = a.x1; x <= a.x2 - (1 - direction); ++x)
                if (members_start_inside(storey, y, x, direction, a, families)) act(y, x, direction);
}

// Calls `act` (y, x) at every node or cell of the rectangle while it answers true; false
// when it stopped.
template <typename Act>
bool for_each_node(const plan_area& a, Act act) {
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x)
            if (!act(y, x)) return false;
    return true;
}

// The right drag on one storey. False when a full table ends the gesture.
bool remove_in_area(const gesture& g, int storey, const plan_area& a) {
    THaiti& form = g.form;
    if (is_line_kind(g.kind)) {
        // Along X, then along Y: only the members of the kind's type wholly inside.
        for (int direction = 0; direction < 2; ++direction)
            for_each_node(a, [&](int y, int x) {
                remove_member(form, g.kind, storey, y, x, a.y2 - direction, a.x2 - (1 - direction),
                              direction, 0, 1, 0);
                return true;
            });
        return true;
    }
    switch (g.kind) {
    case 15: case 35:
        for_members_inside(storey, a, beams | bearing_walls | walls,
                           [&](int y, int x, int direction) { g.place_at(storey, y, x, direction); });
        return true;
    case 18:
        for_members_inside(storey, a, bearing_walls | walls, [&](int y, int x, int direction) {
            remove_member(form, 18, storey, y, x, y, x, direction, 1, 0, 0);
        });
        return true;
    case 12: case 14:
        return for_each_node(a, [&](int y, int x) { return g.place_at(storey, y, x, 0) == 0; });
    case 13:
        // Members reaching beyond the rectangle stay; its far edges keep floors and regions.
        return for_each_node(a, [&](int y, int x) {
            const int far_edge = x == a.x2 || y == a.y2 ? 1 : 0;
            remove_member(form, 13, storey, y, x, a.y2, a.x2, 0, 0, 0, far_edge);
            return true;
        });
    default:
        return for_each_node(a, [&](int y, int x) {
            if (check_column_removal(g.kind, storey, y, x, 0) == 0)
                remove_member(form, g.kind, storey, y, x, a.y2, a.x2, 0, 0, 1, 0);
            return true;
        });
    }
}

// The left drag on one storey. False when a full table ends the gesture.
bool place_in_area(const gesture& g, int storey, const plan_area& a) {
    // With Shift, the bearing walls inside the rectangle take the new values.
    if (g.kind == 1 && shift_change_flag != 0) {
        for_members_inside(storey, a, bearing_walls,
                           [&](int y, int x, int direction) { g.place_at(storey, y, x, direction); });
        return true;
    }
    if (g.kind == 15 || g.kind == 35 || g.kind == 18) {
        for_members_inside(storey, a, beams | bearing_walls | walls,
                           [&](int y, int x, int direction) { g.place_at(storey, y, x, direction); });
        return true;
    }
    if (is_line_kind(g.kind) || g.kind == 8 || g.kind == 29) {
        if (check_placement_rules(g.kind, storey, a.y1, a.x1, a.y2, a.x2, a.direction, 1, 1,
                                  a.reversed) == 0)
            place_member(g.form, g.request(storey, a.y1, a.x1, a.y2, a.x2, a.direction,
                                           g.kind == 7 ? a.reversed : 0));
        return true;
    }
    // A move that one node of the rectangle cannot take moves none of them; the moves are
    // made on the input storey alone.
    if (g.kind == 32 && storey == input_storey &&
        !for_each_node(a, [&](int y, int x) { return node_move_accepted(g.form, y, x); }))
        return false;
    return for_each_node(a, [&](int y, int x) {
        if (check_placement_rules(g.kind, storey, y, x, y, x, 0, 0, 0, 0) != 0) return true;
        return g.place_at(storey, y, x, 0) == 0;
    });
}

// From the nodes (ax, ay) and (bx, by) of a drag to what it covers. False when the
// gesture stops there.
bool drag_area_of(int kind, int button, int ax, int ay, int bx, int by, plan_area& a) {
    a = {std::min(ay, by), std::min(ax, bx), std::max(ay, by), std::max(ax, bx)};
    if (is_line_kind(kind)) {
        if (ax == bx && ay == by) return false;
        if (button == 1 || (kind == 1 && shift_change_flag != 0)) return true;
        if (ax != bx && ay != by) {
            show_confirm_box("同一通り上の２点を入力してください");
            return false;
        }
        a.direction = ay == by ? 0 : 1;
        if (a.direction == 0) --a.x2;
        else --a.y2;
        a.reversed = a.direction == 0 ? ax > bx : ay > by;
        return true;
    }
    if (kind == 3 || kind == 8 || kind == 29) {
        if (ax == bx || ay == by) return false;
        --a.x2;
        --a.y2;
        return true;
    }
    if (kind == 13 && button == 1) return ask_yes_no("範囲内の部材はすべて削除されます") == 1;
    return true;
}

// The grid node nearest to canvas pixel (px, py); false outside the grid.
bool picked_node(int px, int py, int& x, int& y) {
    int direction = 0;
    x = y = -1;
    pick_plan_position(px, py, x, y, direction, 0);
    return inside_grid(x, y);
}

template <typename Act>
void for_each_selected_storey(Act act) {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        if (storey_selected[storey] != 0 && !act(storey)) return;
}

void apply_drag(const gesture& g, int button, int sx, int sy, int ex, int ey) {
    if (button == 1 && (g.kind == 9 || g.kind == 10)) return;
    int ax = -1, ay = -1, bx = -1, by = -1;
    if (!picked_node(sx, sy, ax, ay) || !picked_node(ex, ey, bx, by)) return;
    plan_area a;
    if (!drag_area_of(g.kind, button, ax, ay, bx, by, a)) return;
    for_each_selected_storey([&](int storey) {
        return button == 1 ? remove_in_area(g, storey, a) : place_in_area(g, storey, a);
    });
}

void apply_click(const gesture& g, int button, int px, int py) {
    int x = -1, y = -1, direction = 0;
    pick_plan_position(px, py, x, y, direction, g.kind);
    if (!inside_grid(x, y)) return;
    const bool cell_kind = g.kind == 3 || g.kind == 8;
    if (cell_kind && (x >= vkcom.spnmax[0] - 1 || y >= vkcom.spnmax[1] - 1)) return;
    if (button == 0) {
        for_each_selected_storey([&](int storey) {
            if (check_placement_rules(g.kind, storey, y, x, y, x, direction, 1, 0, 0) == 0)
                g.place_at(storey, y, x, direction);
            return true;
        });
        return;
    }
    if (g.kind == 9 || g.kind == 10) {
        take_in_column_values(g.form, g.kind, input_storey, y, x);
        return;
    }
    if (g.kind == 13 && ask_yes_no("指定した点が起点の部材はすべて削除されます") != 1) return;
    for_each_selected_storey([&](int storey) {
        if (g.kind == 12 || g.kind == 14 || g.kind == 15 || g.kind == 35)
            g.place_at(storey, y, x, direction);
        else if (check_column_removal(g.kind, storey, y, x, 1) == 0)
            remove_member(g.form, g.kind, storey, y, x, no_limit, no_limit, direction, 1, 0, 0);
        return true;
    });
}

// "X2,Y1 (2000,0)": the names and the coordinates (mm, storey 1) of the grid node nearest
// to the pointer; empty outside the grid.
std::string node_read_out(int px, int py) {
    int x = -1, y = -1;
    if (!picked_node(px, py, x, y)) return std::string();
    const node_record& node = vkcom.htbl[0][y][x];
    return platform::format_text("%s,%s (%g,%g)", grid_name(0, x).c_str(), grid_name(1, y).c_str(),
                                 node.za[0], node.za[1]);
}

int button_number(platform::MouseButton button) {
    switch (button) {
    case platform::MouseButton::left: return 0;
    case platform::MouseButton::right: return 1;
    default: return 2;
    }
}

}  // namespace

int apply_plan_action(THaiti& form, int start_x, int start_y, int end_x, int end_y, int button) {
    const int kind = placement_kind;
    if (kind == 13 && button == 0) return 0;
    if (kind != 0 && kind != 1) shift_change_flag = 0;
    if (button != 0 && button != 1) return 0;
    if (button == 0 && !side_panel_values_accepted(form, kind)) return 0;
    const gesture g{form, kind, button == 0 ? side_panel_input_of(form, kind) : side_panel_input{}};
    if (std::abs(end_x - start_x) + std::abs(end_y - start_y) >= drag_distance)
        apply_drag(g, button, start_x, start_y, end_x, end_y);
    else
        apply_click(g, button, start_x, start_y);
    return 0;
}

void take_in_column_values(THaiti& form, int kind, int storey, int y, int x) {
    if (storey < 0 || storey >= storey_slot_count) return;
    const int number = vkcom.htbl[storey][y][x].cc;
    if (number <= 0 || number > members_per_storey) return;
    column_record& column = vkcom.c_h[storey][number - 1];
    auto shown = [](double value) { return platform::format_text("%g", value); };
    if (kind == 9) {
        form.Edit2.set_text(shown(column.additional_load));
        form.Edit3.set_text(shown(column.beta_x));
        form.Edit4.set_text(shown(column.beta_y));
        return;
    }
    if (kind != 10 || column.check_mark == 0) return;
    form.Edit5.set_text(shown(column.tenon_size[0]));
    form.Edit6.set_text(shown(column.tenon_size[1]));
    form.Edit7.set_text(shown(column.column_length));
    form.RadioGroup6.set_item_index(column.second_kind - 1);
    form.ComboBox7.set_item_index(column.base_shape());
    form.Edit13.set_text(shown(column.base_value()));
    form.ComboBox7Change();
}

void THaiti::Panel2MouseMove(platform::ShiftState, int x, int y) {
    plan_drag& drag = plan_drag_state;
    if (drag.dragging) {
        if (drag.band_drawn) draw_plan_band(*this);
        drag.current_x = x;
        drag.current_y = y;
        draw_plan_band(*this);
        drag.band_drawn = 1;
    }
    Panel9.set_caption(node_read_out(x, y));
}

void THaiti::Panel2MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y) {
    plan_drag& drag = plan_drag_state;
    const int was_down = drag.dragging;
    drag.dragging = 0;
    if (drag.band_drawn) draw_plan_band(*this);
    drag.band_drawn = 0;
    if (shift.shift) shift_change_flag = 1;
    if (drag.cancelled == 0) {
        // The state before the gesture is kept first when no snapshot holds it yet.
        if (undo_ring.pending != 0) push_undo_snapshot();
        apply_plan_action(*this, drag.press_x, drag.press_y, x, y, button_number(button));
        Button11Click();
        if (placement_kind == 29) Button1Click();
        if (placement_kind == 32 || placement_kind == 34) {
            refresh_node_positions();
            Button1Click();
        }
    }
    push_undo_snapshot();
    undo_ring.pending = 0;
    // The second release of a cancelled gesture ends the cancellation.
    if (was_down == 0) drag.cancelled = 0;
}
