// Placing and removing columns and the members along grid lines: beams, bearing walls,
// walls, the beam-calculation settings that go with them, and foundation beams.
#include "app/haichi_place.h"

#include "app/haichi_form.h"
#include "app/haichi_place_nodes.h"
#include "construction/construction_lists.h"
#include "input/haichi_dialogs.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/text_numbers.h"
#include "platform/text.h"

#include <algorithm>

namespace {

// The member tables that run along grid lines.
enum class line_family { beam, bearing_wall, wall, beam_spec, foundation_beam, none };

struct family_table {
    member_table_kind table;
    int16_t (node_record::*field)[2];
    int base_kind;  // the placement kind that draws a member of the family
};

family_table table_of(line_family family) {
    switch (family) {
    case line_family::beam: return {beam_kind, &node_record::gg, 2};
    case line_family::bearing_wall: return {bearing_wall_kind, &node_record::tw, 1};
    case line_family::wall: return {wall_kind, &node_record::ww, 4};
    case line_family::foundation_beam: return {foundation_beam_kind, &node_record::fg, 33};
    default: return {beam_spec_kind, &node_record::sg, 11};
    }
}

line_family family_of(int kind) {
    switch (kind) {
    case 1: case 30: case 36: return line_family::bearing_wall;
    case 2: case 5: case 6: case 7: case 15: case 35: return line_family::beam;
    case 4: case 31: case 37: return line_family::wall;
    case 11: return line_family::beam_spec;
    case 33: return line_family::foundation_beam;
    default: return line_family::none;
    }
}

bool is_column_kind(int kind) {
    return kind == 0 || kind == 9 || kind == 10 || kind == 12 || kind == 14;
}

// Kinds that change a member already placed instead of placing a new one.
bool is_change_kind(int kind) {
    switch (kind) {
    case 15: case 30: case 31: case 35: case 36: case 37: return true;
    case 0: case 1: return shift_change_flag != 0;
    default: return false;
    }
}

// Beam type dt a beam kind writes.
int beam_type_of(int kind, int flag) {
    switch (kind) {
    case 5: return 2;
    case 6: return 8;
    case 7: return flag == 1 ? 288 : 272;
    default: return 1;
    }
}

bool is_cantilever(int dt) {
    return dt == 272 || dt == 288;
}

node_record& node_at(int storey, int y, int x) {
    return vkcom.htbl[storey][y][x];
}

// Index of the record a node reference names: +n where a member starts, ~index where it passes.
int referenced_index(int16_t reference) {
    return reference > 0 ? reference - 1 : ~reference;
}

// The grid ends start X, start Y, end X, end Y of a record of the family.
int16_t* line_ends(line_family family, int storey, int index) {
    switch (family) {
    case line_family::beam: return &vkcom.g_h[storey][index].start_x;
    case line_family::bearing_wall: return &vkcom.w_h[storey][index].start_x;
    case line_family::wall: return &vkcom.k_h[storey][index].start_x;
    case line_family::foundation_beam: return &vkcom.foundation_beam_layout[index].start_x;
    default: return &vkcom.beam_spec_table_ptr[index].start_x;
    }
}

void remove_column(THaiti& form, int storey, int y, int x) {
    node_record& node = node_at(storey, y, x);
    if (node.cc <= 0) return;
    erase_or_draw(form, 0, 0, x, y, storey);
    release_member_slot(column_kind, storey, node.cc);
    node.cc = 0;
}

bool inside_limit(const int16_t* ends, int y, int x, int y_end, int x_end) {
    return ends[0] - 1 >= x && ends[1] - 1 >= y && ends[2] - 1 <= x_end + 1 &&
           ends[3] - 1 <= y_end + 1;
}

// Removes the member of the family that starts or passes at the node. Returns whether the
// node holds one, removed or kept by the limits.
bool remove_line_member(THaiti& form, line_family family, int kind, int storey, int y, int x,
                        int y_end, int x_end, int direction, int whole, int same_type) {
    const family_table table = table_of(family);
    const int16_t reference = (node_at(storey, y, x).*table.field)[direction];
    if (reference == 0) return false;
    const int index = referenced_index(reference);
    const int16_t* ends = line_ends(family, storey, index);
    if (whole == 0 && !inside_limit(ends, y, x, y_end, x_end)) return true;
    if (same_type == 1 && family == line_family::beam) {
        const int dt = vkcom.g_h[storey][index].dt;
        const bool same = kind == 7 ? is_cantilever(dt) : dt == beam_type_of(kind, 0);
        if (!same) return true;
    }
    const int draw_kind = family_of(kind) == family ? kind : table.base_kind;
    erase_or_draw(form, draw_kind, direction, ends[0] - 1, ends[1] - 1, storey);
    mark_member_run(table.field, storey, ends[0], ends[1], ends[2], ends[3], 0);
    release_member_slot(table.table, storey, index + 1);
    return true;
}

// The other two line families a placement on an empty segment clears.
void remove_other_line_members(THaiti& form, line_family family, int storey, int y, int x,
                               int y_end, int x_end, int direction, int whole) {
    for (line_family other : {line_family::bearing_wall, line_family::beam, line_family::wall}) {
        if (other == family) continue;
        remove_member(form, table_of(other).base_kind, storey, y, x, y_end, x_end, direction,
                      whole, 0, 0);
    }
}

// Step before a placement: what the placement replaces goes, node by node.
void remove_replaced(THaiti& form, const placement_request& r) {
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            remove_member(form, r.kind, r.storey, y, x, r.y2, r.x2, r.direction, 1, 0, 1);
}

// Whether the removal before the placement frees a record of the table it takes from.
bool replaces_own_record(const placement_request& r) {
    if (r.kind == 8) return node_at(r.storey, r.y1, r.x1).region_no != 0;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) {
            const node_record& node = node_at(r.storey, y, x);
            const line_family family = family_of(r.kind);
            if (family == line_family::none ? node.cc != 0
                                            : (node.*table_of(family).field)[r.direction] != 0)
                return true;
        }
    return false;
}

// Whether the placement can have a slot; tells the user when not.
bool slot_can_be_had(member_table_kind table, const placement_request& r) {
    if (member_slot_available(table, r.storey) || replaces_own_record(r)) return true;
    tell_member_table_full(table, r.storey);
    return false;
}

// A number of the side panel, accepted before the gesture (the list's "0:同Ｘ" reads as 0).
float field_value(const std::string& text) {
    return static_cast<float>(typed_number_or_zero(text));
}

void fill_column(THaiti& form, const placement_request& r, column_record& column) {
    switch (r.kind) {
    case 9:
        column.additional_load = field_value(form.Edit2.text());
        column.beta_x = field_value(form.Edit3.text());
        column.beta_y = field_value(form.Edit4.text());
        break;
    case 10:
        if (form.RadioGroup7.item_index() == 1) {  // 削除
            column.check_mark = 0;
            break;
        }
        column.check_mark = -1;
        column.second_kind = static_cast<int16_t>(form.RadioGroup6.item_index() + 1);
        column.tenon_size[0] = field_value(form.Edit5.text());
        column.tenon_size[1] = field_value(form.Edit6.text());
        column.column_length = field_value(form.Edit7.text());
        column.base_shape() = static_cast<int16_t>(form.ComboBox7.item_index());
        column.base_value() = field_value(form.Edit13.text());
        break;
    case 12:
        column.OPT = static_cast<int16_t>(r.number != 0 ? column.OPT | 1 : column.OPT & ~1);
        break;
    case 14:
        column.user_group() = static_cast<int16_t>(r.number);
        break;
    default:  // 0: "0:同Ｘ" reads as 0, the X size
        column.k = static_cast<int16_t>(r.number);
        column.d = r.value;
        column.size_y() = field_value(form.ComboBox18.text());
        break;
    }
}

int place_column(THaiti& form, const placement_request& r) {
    node_record& node = node_at(r.storey, r.y1, r.x1);
    const bool change = r.kind != 0 || is_change_kind(0);
    if (change && node.cc == 0) return 0;
    // Kept aside: the slot taken may be the one the removal has just released.
    const column_record previous = node.cc > 0 ? vkcom.c_h[r.storey][node.cc - 1]
                                               : column_record{};
    if (!slot_can_be_had(column_kind, r)) return 1;
    remove_replaced(form, r);
    const int slot = take_member_slot(column_kind, r.storey);
    if (slot == 0) return 1;
    column_record& column = vkcom.c_h[r.storey][slot - 1];
    column = change ? previous : column_record{};
    fill_column(form, r, column);
    column.grid_x = static_cast<int16_t>(r.x1 + 1);
    column.grid_y = static_cast<int16_t>(r.y1 + 1);
    node.cc = static_cast<int16_t>(slot);
    erase_or_draw(form, 0, r.direction, r.x1, r.y1, r.storey);
    // A through column runs on into the storey above.
    if (r.kind == 12 && r.storey <= 1 && r.flag == 0) {
        placement_request above = r;
        above.storey = r.storey + 1;
        above.flag = 1;
        place_member(form, above);
    }
    return 0;
}

// Zone share of a wall on a zone boundary, when the zone panel is in use.
template <typename Wall>
void fill_zone_share(THaiti& form, Wall& wall) {
    const bool shared = form.Panel8.visible() && form.CheckBox39.checked();
    wall.shared_flag = shared ? 1 : 0;
    wall.zone_share = shared ? field_value(form.ComboBox6.text()) * 0.01f : 0.0f;
}

template <typename Wall>
void fill_wall_load_selection(THaiti& form, Wall& wall) {
    if (form.ComboBox20.item_index() >= 0)
        wall.wall_load_selection() = static_cast<int16_t>(form.ComboBox20.item_index());
}

template <typename Record>
void fill_change(const placement_request& r, Record& record) {
    if (r.kind == 15 || r.kind == 30 || r.kind == 31) record.beam_group() = static_cast<int16_t>(r.number);
    if (r.kind == 35 || r.kind == 36 || r.kind == 37) record.line_load_no() = static_cast<int16_t>(r.number);
}

void fill_line_record(THaiti&, const placement_request& r, beam_record& beam) {
    if (is_change_kind(r.kind)) fill_change(r, beam);
    else beam.dt = static_cast<int16_t>(beam_type_of(r.kind, r.flag));
}

void fill_line_record(THaiti& form, const placement_request& r, wall_record& wall) {
    if (is_change_kind(r.kind)) {
        fill_change(r, wall);
        return;
    }
    fill_wall_load_selection(form, wall);
    fill_zone_share(form, wall);
}

void fill_line_record(THaiti& form, const placement_request& r, bearing_wall_record& wall) {
    if (r.kind != 1) {
        fill_change(r, wall);
        return;
    }
    wall.bai = r.value;
    const float factor = std::clamp(field_value(form.ComboBox4.text()), 0.0f, 1.0f);
    wall.stiffness_reduction() = 1.0f - factor;
    wall.no_auto_reduction() = form.CheckBox35.checked() ? 1 : 0;
    fill_wall_load_selection(form, wall);
    fill_zone_share(form, wall);
    const int spec_item = form.ListBox2.item_index();
    wall.wall_spec_no() =
        static_cast<int16_t>(form.ListBox2.visible() && spec_item >= 0 ? spec_item + 1 : 0);
    const spec_list_entry* entry = spec_entry(spec_list_kind::wall_spec, wall.wall_spec_no());
    if (entry && !spec_entry_defined(*entry))
        form.show_placement_note(platform::format_text(
            "壁仕様%dは空です：倍率%.1fで配置しました", wall.wall_spec_no(), wall.bai));
}

template <typename Record>
int place_line_member(THaiti& form, const placement_request& r, line_family family,
                      Record* (&tables)[storey_slot_count]) {
    const family_table table = table_of(family);
    const int16_t reference = (node_at(r.storey, r.y1, r.x1).*table.field)[r.direction];
    const bool change = is_change_kind(r.kind);
    if (change && reference == 0) return 0;
    // Kept aside: the slot taken may be the one the removal has just released.
    const Record previous = reference != 0 ? tables[r.storey][referenced_index(reference)]
                                           : Record{};
    if (!slot_can_be_had(table.table, r)) return 1;
    remove_replaced(form, r);
    const int slot = take_member_slot(table.table, r.storey);
    if (slot == 0) return 1;
    Record& record = tables[r.storey][slot - 1];
    record = change ? previous : Record{};
    if (!change) {
        record.start_x = static_cast<int16_t>(r.x1 + 1);
        record.start_y = static_cast<int16_t>(r.y1 + 1);
        record.end_x = static_cast<int16_t>(r.direction == 0 ? r.x2 + 2 : r.x1 + 1);
        record.end_y = static_cast<int16_t>(r.direction == 1 ? r.y2 + 2 : r.y1 + 1);
    }
    mark_member_run(table.field, r.storey, record.start_x, record.start_y, record.end_x,
                    record.end_y, slot);
    fill_line_record(form, r, record);
    erase_or_draw(form, r.kind, r.direction, r.x1, r.y1, r.storey);
    return 0;
}

int place_node_kind(THaiti& form, const placement_request& r) {
    if (r.kind == 8) {
        if (!slot_can_be_had(region_kind, r)) return 1;
        remove_member(form, 8, r.storey, r.y1, r.x1, 102, 102, r.direction, 1, 0, 1);
    }
    // Node moves, their interpolation and floor-ratio regions replace nothing.
    if (r.kind != 29 && r.kind != 32 && r.kind != 34) remove_replaced(form, r);
    return place_node_item(form, r);
}

// Calls `visit`(y, x) for every node of the segment from its start to the node before its
// end.
template <typename Visit>
void for_each_node_before_end(const grid_segment& s, int direction, Visit visit) {
    const bool along_x = direction == 0;
    const int last = std::min((along_x ? s.end_x : s.end_y) - 1, node_grid_size);
    for (int i = along_x ? s.start_x : s.start_y; i >= 1 && i <= last; ++i)
        visit(along_x ? s.start_y - 1 : i - 1, along_x ? i - 1 : s.start_x - 1);
}

void fill_setting(beam_spec_record& setting, const dialog_answer& answer) {
    setting.kind_code = static_cast<int16_t>(answer.member_code);
    read_beam_spec_dialog(setting);
}

void fill_setting(foundation_beam_record& beam, const dialog_answer&) {
    read_foundation_beam_dialog(beam);
}

// Beam-calculation settings and foundation beams, as their dialog was answered: deleted
// or replaced along the segment, which never holds two of them.
template <typename Record>
int apply_dialog_answer(THaiti& form, const placement_request& r, line_family family,
                        const dialog_answer& answer, Record* records) {
    if (answer.result != dialog_add && answer.result != dialog_delete) return 0;
    const family_table table = table_of(family);
    const grid_segment& s = answer.segment;
    bool replaces = false;
    for_each_node_before_end(s, r.direction, [&](int y, int x) {
        replaces = replaces || (node_at(r.storey, y, x).*table.field)[r.direction] != 0;
    });
    if (answer.result == dialog_add && !replaces &&
        !member_slot_available(table.table, r.storey)) {
        tell_member_table_full(table.table, r.storey);
        return 1;
    }
    for_each_node_before_end(s, r.direction, [&](int y, int x) {
        remove_member(form, r.kind, r.storey, y, x, 102, 102, r.direction, 1, 0, 0);
    });
    if (answer.result == dialog_delete) return 0;
    const int slot = take_member_slot(table.table, r.storey);
    if (slot == 0) return 1;
    Record& record = records[slot - 1];
    record = Record{};
    record.storey = static_cast<int16_t>(r.storey + 1);
    record.start_x = static_cast<int16_t>(s.start_x);
    record.start_y = static_cast<int16_t>(s.start_y);
    record.end_x = static_cast<int16_t>(s.end_x);
    record.end_y = static_cast<int16_t>(s.end_y);
    fill_setting(record, answer);
    mark_member_run(table.field, r.storey, s.start_x, s.start_y, s.end_x, s.end_y, slot);
    erase_or_draw(form, r.kind, r.direction, s.start_x - 1, s.start_y - 1, r.storey);
    return 0;
}

int place_beam_spec(THaiti& form, const placement_request& r) {
    const dialog_answer answer = ask_beam_spec(r.storey, r.y1, r.x1, r.direction);
    return apply_dialog_answer(form, r, line_family::beam_spec, answer, vkcom.beam_spec_table_ptr);
}

int place_foundation_beam(THaiti& form, const placement_request& r) {
    const int last = r.direction == 0 ? r.x2 : r.y2;
    const dialog_answer answer = ask_foundation_beam(r.storey, r.y1, r.x1, last, r.direction);
    return apply_dialog_answer(form, r, line_family::foundation_beam, answer,
                               vkcom.foundation_beam_layout);
}

// Kinds 15 and 35 change the beam, else the bearing wall, else the wall on the segment.
int resolved_kind(const placement_request& r) {
    if (r.kind != 15 && r.kind != 35) return r.kind;
    const node_record& node = node_at(r.storey, r.y1, r.x1);
    if (node.gg[r.direction] != 0) return r.kind;
    if (node.tw[r.direction] != 0) return r.kind == 15 ? 30 : 36;
    if (node.ww[r.direction] != 0) return r.kind == 15 ? 31 : 37;
    return -1;
}

// Everything at a node: the column, unless `cascade` the floor and the region, the line
// members within the limits, the brace corners and, inside the rectangle, the floor mark
// and attic height.
void remove_everything(THaiti& form, int storey, int y, int x, int y_end, int x_end,
                       int same_type, int cascade) {
    remove_column(form, storey, y, x);
    if (cascade != 1) {
        remove_member(form, 3, storey, y, x, y_end, x_end, 0, 1, 0, 0);
        remove_member(form, 8, storey, y, x, y_end, x_end, 0, 1, 0, 0);
    }
    for (int kind : {1, 2, 4, 5, 6, 7}) {
        remove_member(form, kind, storey, y, x, y_end, x_end - 1, 0, 0, same_type, 0);
        remove_member(form, kind, storey, y, x, y_end - 1, x_end, 1, 0, same_type, 0);
    }
    node_record& node = node_at(storey, y, x);
    node.brace_corners() = 0;
    erase_or_draw(form, 17, 0, x, y, storey);
    if (x < x_end && y < y_end) {
        node.floor_mark() = 0;
        node.attic_height = 0;
    }
}

}  // namespace

int place_member(THaiti& form, const placement_request& request) {
    placement_request r = request;
    r.kind = resolved_kind(request);
    if (r.kind < 0) return 0;
    if (is_column_kind(r.kind)) return place_column(form, r);
    if (is_node_item_kind(r.kind)) return place_node_kind(form, r);
    if (r.kind == 21) {  // the boards of a wall are only redrawn
        erase_or_draw(form, 21, r.direction, r.x1, r.y1, r.storey);
        return 0;
    }
    switch (family_of(r.kind)) {
    case line_family::beam: return place_line_member(form, r, line_family::beam, vkcom.g_h);
    case line_family::bearing_wall:
        return place_line_member(form, r, line_family::bearing_wall, vkcom.w_h);
    case line_family::wall: return place_line_member(form, r, line_family::wall, vkcom.k_h);
    case line_family::beam_spec: return place_beam_spec(form, r);
    case line_family::foundation_beam: return place_foundation_beam(form, r);
    default: return 0;
    }
}

int remove_member(THaiti& form, int kind, int storey, int y, int x, int y_end, int x_end,
                  int direction, int whole, int same_type, int cascade) {
    if (is_column_kind(kind)) {
        remove_column(form, storey, y, x);
        return 0;
    }
    if (kind == 13) {
        remove_everything(form, storey, y, x, y_end, x_end, same_type, cascade);
        return 0;
    }
    if (is_node_item_kind(kind)) {
        remove_node_item(form, kind, storey, y, x, y_end, x_end, direction);
        return 0;
    }
    const line_family family = family_of(kind);
    if (family == line_family::none) return 0;
    const bool held = remove_line_member(form, family, kind, storey, y, x, y_end, x_end,
                                         direction, whole, same_type);
    // Settings and foundation beams take nothing else along.
    if (family == line_family::beam_spec || family == line_family::foundation_beam) return 0;
    if (held && !is_change_kind(kind))
        remove_line_member(form, line_family::beam_spec, 11, storey, y, x, y_end, x_end,
                           direction, whole, same_type);
    if (!held && cascade == 1)
        remove_other_line_members(form, family, storey, y, x, y_end, x_end, direction, whole);
    return 0;
}
