// Floors, simplified regions, floor-ratio regions, braces, column joints, horizontal-brace
// corners, node moves and their interpolation.
#include "app/haichi_place_nodes.h"

#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/plan_drawing.h"
#include "app/plan_pick.h"
#include "construction/construction_lists.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/member_tables.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/c_locale.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>

namespace {

node_record& placed_node_at(int storey, int y, int x) {
    return vkcom.htbl[storey][y][x];
}

// The number an item of a side-panel list starts with ("3: ..."), 0 with no selection.
int16_t selected_leading_number(const platform::ListBox& list) {
    const int index = list.item_index();
    if (index < 0) return 0;
    return static_cast<int16_t>(platform::c_strtol(list.item(index).c_str(), nullptr, 10));
}

// A number of the side panel, accepted before the gesture.
double field_value(const platform::Edit& edit) {
    return typed_number_or_zero(edit.text());
}

// The bearing wall that starts or passes at the node in the direction, or null.
bearing_wall_record* bearing_wall_at(int storey, int y, int x, int direction) {
    const int16_t reference = placed_node_at(storey, y, x).tw[direction];
    if (reference == 0) return nullptr;
    return &vkcom.w_h[storey][reference > 0 ? reference - 1 : ~reference];
}

column_record* column_at(int storey, int y, int x) {
    const int16_t number = placed_node_at(storey, y, x).cc;
    return number > 0 ? &vkcom.c_h[storey][number - 1] : nullptr;
}

int place_region(const placement_request& r) {
    const int slot = take_member_slot(region_kind, r.storey);
    if (slot == 0) return 1;
    simplified_region_record& region = vkcom.simplified_regions[r.storey][slot - 1];
    region = simplified_region_record{};
    region.region_values[0] = static_cast<int16_t>(r.x1 + 1);
    region.region_values[1] = static_cast<int16_t>(r.y1 + 1);
    region.region_values[2] = static_cast<int16_t>(r.x2 + 2);
    region.region_values[3] = static_cast<int16_t>(r.y2 + 2);
    placed_node_at(r.storey, r.y1, r.x1).region_no = static_cast<int16_t>(slot);
    return 0;
}

// Corner -1 to -4 clears the brace of corner 1-4 of the node, 1 to 4 sets it.
void set_brace_corner(node_record& node, int corner) {
    if (corner == 0 || corner < -4 || corner > 4) return;
    const int bit = 1 << ((corner < 0 ? -corner : corner) - 1);
    int16_t& corners = node.brace_corners();
    corners = static_cast<int16_t>(corner > 0 ? corners | bit : corners & ~bit);
}

// Whether the node can take the move: one that would take it further off its grid position
// than a building can have cannot, and the user is told.
bool move_accepted(int y, int x, double move_x, double move_y) {
    const node_record& moved = placed_node_at(0, y, x);
    const double sums[2] = {moved.node_move_x + move_x, moved.node_move_y + move_y};
    const char* const names[2] = {"節点の移動量 X(mm)", "節点の移動量 Y(mm)"};
    for (int direction = 0; direction < 2; ++direction)
        if (!accepts_typed_number(platform::format_text("%g", sums[direction]), names[direction],
                                  sums[direction], node_move_range))
            return false;
    return true;
}

// Node moves go to the node of every storey alike. A move the node cannot take is not made.
// Whether it was made.
bool add_node_move(int y, int x, double move_x, double move_y) {
    if (!move_accepted(y, x, move_x, move_y)) return false;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        node_record& node = placed_node_at(storey, y, x);
        node.node_move_x += move_x;
        node.node_move_y += move_y;
    }
    refresh_node_positions();
    return true;
}

void clear_node_move(int y, int x) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        placed_node_at(storey, y, x).node_move_x = 0.0;
        placed_node_at(storey, y, x).node_move_y = 0.0;
    }
    refresh_node_positions();
}

// A floor-ratio region over the cells of the request, appended to the storey's regions:
// the ratio of the chosen floor list entry, or the one typed in.
int place_floor_ratio_region(THaiti& form, const placement_request& r) {
    if (r.x1 >= vkcom.spnmax[0] - 1 || r.y1 >= vkcom.spnmax[1] - 1) return 0;
    int& count = vkcom.room_count[r.storey];
    if (count >= rooms_per_storey) {
        show_confirm_box(platform::format_text("[%d]階の床倍率の配置数が制限値[%d]を超えました",
                                               r.storey + 1, rooms_per_storey));
        return 1;
    }
    count = std::max(count, 0);
    room_record& region = vkcom.room_names[r.storey][count++];
    region = room_record{};
    region.room_values[0] = r.x1 + 1;
    region.room_values[1] = r.y1 + 1;
    region.room_values[2] = r.x2 + 2;
    region.room_values[3] = r.y2 + 2;
    if (!form.ListBox5.visible()) {
        const double typed = typed_number_or_zero(form.ComboBox3.text());
        set_floor_ratio(region, floor_ratio_thousandths(typed), 0);
    } else if (form.ListBox5.item_index() < 0) {
        set_floor_ratio(region, 0, 0);
    } else {
        const int number = form.ListBox5.item_index() + 1;
        set_floor_ratio(region, floor_list_ratio_thousandths(number), number);
    }
    return 0;
}

// Takes the floor-ratio region around the node out of the storey's regions; the later
// ones move up by one.
void remove_floor_ratio_region(int storey, int y, int x) {
    const int found = find_room_at_node(storey, y, x);
    if (found == 0) return;
    room_record* regions = vkcom.room_names[storey];
    const int count = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
    std::copy(regions + found, regions + count, regions + found - 1);
    vkcom.room_count[storey] = count - 1;
}

// The move of every node strictly between the segment's ends, on every storey, on the
// straight line between the moves of the ends: the X moves along a line along Y, the Y
// moves along a line along X.
void interpolate_node_moves(const placement_request& r) {
    const bool along_y = r.direction == 1;
    const int steps = along_y ? r.y2 + 1 - r.y1 : r.x2 + 1 - r.x1;
    const int axis = along_y ? 1 : 0;
    double node_record::*move = along_y ? &node_record::node_move_x : &node_record::node_move_y;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        auto node_on_segment = [&](int step) -> node_record& {
            return along_y ? placed_node_at(storey, r.y1 + step, r.x1)
                           : placed_node_at(storey, r.y1, r.x1 + step);
        };
        const node_record& first = node_on_segment(0);
        const node_record& last = node_on_segment(steps);
        const double length = last.za[axis] - first.za[axis];
        const double rise = last.*move - first.*move;
        for (int step = 1; step < steps; ++step) {
            node_record& node = node_on_segment(step);
            node.*move = length < 0.00001
                             ? first.*move
                             : rise * (node.za[axis] - first.za[axis]) / length + first.*move;
        }
    }
    refresh_node_positions();
}

void remove_region(THaiti& form, int storey, int y, int x, int y_end, int x_end) {
    node_record& node = placed_node_at(storey, y, x);
    if (node.region_no <= 0 || node.region_no > regions_per_storey) return;
    const int16_t* values = vkcom.simplified_regions[storey][node.region_no - 1].region_values;
    if (values[2] - 1 > x_end + 1 || values[3] - 1 > y_end + 1) return;
    erase_or_draw(form, 8, 0, x, y, storey);
    release_member_slot(region_kind, storey, node.region_no);
    node.region_no = 0;
}

void remove_floor(THaiti& form, int storey, int y, int x) {
    node_record& node = placed_node_at(storey, y, x);
    if (node.ss == 0) return;
    erase_or_draw(form, 3, 0, x, y, storey);
    floor_cell& cell = vkcom.s_h[storey][y + 1][x + 1];
    cell.dt = 0;
    cell.joistless_code = 0;
    node.ss = 0;
}

}  // namespace

void erase_or_draw(THaiti& form, int kind, int direction, int x, int y, int storey) {
    draw_plan_item(form, kind, direction, x, y, storey);
    draw_monitor_member(kind, direction, x, y, storey);
}

bool is_node_item_kind(int kind) {
    switch (kind) {
    case 3: case 8: case 17: case 18: case 19: case 29: case 32: case 34: return true;
    default: return false;
    }
}

bool node_move_accepted(const THaiti& form, int y, int x) {
    return move_accepted(y, x, field_value(form.Edit11), field_value(form.Edit12));
}

int place_node_item(THaiti& form, const placement_request& r) {
    node_record& node = placed_node_at(r.storey, r.y1, r.x1);
    switch (r.kind) {
    case 3: {
        floor_cell& cell = vkcom.s_h[r.storey][r.y1 + 1][r.x1 + 1];
        cell.dt = static_cast<int16_t>(r.number);
        cell.joistless_code = form.RadioGroup4.item_index() == 2 ? 1 : 0;
        node.ss = static_cast<int16_t>(r.number);
        break;
    }
    case 8:
        if (place_region(r) != 0) return 1;
        break;
    case 17:
        set_brace_corner(node, r.number);
        break;
    case 18:
        if (bearing_wall_record* wall = bearing_wall_at(r.storey, r.y1, r.x1, r.direction)) {
            wall->factor_class = selected_leading_number(form.ListBox3);
            wall->direction_kind = static_cast<int16_t>(form.RadioGroup8.item_index() + 1);
        }
        break;
    case 19:
        if (column_record* column = column_at(r.storey, r.y1, r.x1))
            column->placed_joint() = selected_leading_number(form.ListBox4);
        break;
    case 29:
        if (place_floor_ratio_region(form, r) != 0) return 1;
        break;
    case 32:
        if (r.storey != input_storey) return 0;
        if (!add_node_move(r.y1, r.x1, field_value(form.Edit11), field_value(form.Edit12)))
            return 1;
        break;
    case 34:
        if (r.storey != input_storey ||
            ask_yes_no("選択区間内の節点の直線補間をおこないますか？") != 1)
            return 0;
        interpolate_node_moves(r);
        break;
    }
    erase_or_draw(form, r.kind, r.direction, r.x1, r.y1, r.storey);
    return 0;
}

void remove_node_item(THaiti& form, int kind, int storey, int y, int x, int y_end, int x_end,
                      int direction) {
    switch (kind) {
    case 3: remove_floor(form, storey, y, x); return;
    case 8: remove_region(form, storey, y, x, y_end, x_end); return;
    case 17: erase_or_draw(form, 17, direction, x, y, storey); return;
    case 18:
        if (bearing_wall_record* wall = bearing_wall_at(storey, y, x, direction)) {
            erase_or_draw(form, 18, direction, x, y, storey);
            wall->factor_class = 0;
            wall->direction_kind = 0;
        }
        return;
    case 19:
        if (column_record* column = column_at(storey, y, x)) {
            erase_or_draw(form, 19, direction, x, y, storey);
            column->placed_joint() = 0;
        }
        return;
    case 29: remove_floor_ratio_region(storey, y, x); return;
    case 32: clear_node_move(y, x); return;
    }
}
