/*
 * Places, moves and deletes the beams, struts and support lines of the current storey, and gives
 * one access by kind to the three member tables. The add functions take their points from
 * editor.input_points, check them and the room left, and only then append to a fixed-size table.
 * Deletion frees the load polygons a member carried and closes the gap, so the members behind it
 * move down one number. The functions taking a kind let one loop serve all three tables: an
 * unknown kind reads as zero or an empty segment and writes nothing. They do not check the index,
 * which must stay below member_count.
 */
#include "roof/roof_members.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "roof/division_points.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace roof {

namespace {

constexpr double shortest_member = 3.0;  // mm; inputs this long or shorter create nothing
constexpr double strut_catch = 3.0;      // mm each way within which a click moves a strut

// Valid only once is_roof_slot has accepted the current storey; input_complete and delete_selected
// make that test first.
roof_storey& current_slot() {
    return roof_store[editor.current_storey];
}

bool input_complete(int points) {
    return is_roof_slot(editor.current_storey) && editor.input_point_count >= points;
}

bool long_enough(const model_point& a, const model_point& b) {
    // The length is measured in plan, so two points straight above each other create nothing
    // however far apart their heights are. Exactly 3.0 mm is still too short.
    return point_distance_xy({a.x, a.y}, {b.x, b.y}) > shortest_member;
}

// Room for `count` more records in a table that holds `used`; otherwise the message.
bool room_for(int used, int count, const char* full_message) {
    // All the records are granted or none: with one place left, a request for two is refused and
    // the table stays as it is.
    if (used + count <= roof_item_capacity) return true;
    show_confirm_box(full_message);
    return false;
}

template <typename Item>
Item& appended(Item* items, int32_t& count) {
    Item& item = items[count++];
    // The record is reset in place so that no earlier contents show through. The caller must have
    // checked the room and brought the count up to date, since the count decides where the record
    // goes.
    item = Item{};
    return item;
}

template <typename Item>
void remove_at(Item* items, int32_t& count, int index) {
    // With five items and index 1, items 2 to 4 move to 1 to 3, the count becomes 4 and item 4 is
    // reset. The copy runs forwards, which is right for a shift towards the front.
    std::copy(items + index + 1, items + count, items + index);
    --count;
    items[count] = Item{};
}

// The load polygons a removed member carried keep no carrier.
void release_carried_polygons(roof_storey& slot, int kind, int index) {
    for (int entry = 0; entry < allocated_polygon_slots; ++entry) {
        const int number = member_load_id(slot, kind, index, entry);
        // Numbers count from 1 and 0 marks a free entry. Numbers beyond the table are skipped, so
        // a stale entry cannot reach outside it.
        if (number >= 1 && number <= used_load_polygon_slots(slot))
            clear_polygon_allocation(slot.load_polygons[number - 1]);
    }
}

template <typename Item>
int delete_selected(int kind, Item* (*table)(roof_storey&), int32_t roof_storey::*count) {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = current_slot();
    // The stored count is brought into line with the used count first, because the loop and
    // remove_at both work on the stored one.
    slot.*count = member_count(slot, kind);
    for (int i = 0; i < slot.*count;) {
        // Only mark 1 is deleted; a member with another mark, such as the transfer mark 8, stays.
        if (member_mark(slot, kind, i) != 1) {
            ++i;
            continue;
        }
        // The polygons must be released before the removal, after which index i already holds the
        // next member. For the same reason i does not advance: with marks 1, 1, 0 index 0 is
        // removed twice and the last member ends up there.
        release_carried_polygons(slot, kind, i);
        remove_at(table(slot), slot.*count, i);
    }
    return 0;
}

roof_beam* beams_of(roof_storey& slot) { return slot.beams; }
roof_strut* struts_of(roof_storey& slot) { return slot.struts; }
support_line* support_lines_of(roof_storey& slot) { return slot.support_lines; }

}  // namespace

bool is_member_kind(int kind) {
    // The range test relies on the strut kind being numbered between the beam and the support
    // line.
    return kind >= roof_beam_member && kind <= support_line_member;
}

int member_count(const roof_storey& slot, int kind) {
    switch (kind) {
    case roof_beam_member: return used_beams(slot);
    case roof_strut_member: return used_struts(slot);
    case support_line_member: return used_support_lines(slot);
    default: return 0;
    }
}

int member_mark(const roof_storey& slot, int kind, int index) {
    switch (kind) {
    case roof_beam_member: return beam_mark(slot.beams[index]);
    case roof_strut_member: return strut_mark(slot.struts[index]);
    case support_line_member: return support_mark(slot.support_lines[index]);
    default: return 0;
    }
}

void set_member_mark(roof_storey& slot, int kind, int index, int mark) {
    switch (kind) {
    case roof_beam_member: set_beam_mark(slot.beams[index], mark); break;
    case roof_strut_member: set_strut_mark(slot.struts[index], mark); break;
    case support_line_member: set_support_mark(slot.support_lines[index], mark); break;
    default: break;
    }
}

int member_split_mark(const roof_storey& slot, int kind, int index) {
    switch (kind) {
    case roof_beam_member: return beam_split_mark(slot.beams[index]);
    case roof_strut_member: return strut_split_mark(slot.struts[index]);
    case support_line_member: return support_split_mark(slot.support_lines[index]);
    default: return 0;
    }
}

void set_member_split_mark(roof_storey& slot, int kind, int index, int mark) {
    switch (kind) {
    case roof_beam_member: set_beam_split_mark(slot.beams[index], mark); break;
    case roof_strut_member: set_strut_split_mark(slot.struts[index], mark); break;
    case support_line_member: set_support_split_mark(slot.support_lines[index], mark); break;
    default: break;
    }
}

int member_load_id(const roof_storey& slot, int kind, int index, int entry) {
    switch (kind) {
    // An entry holds a load polygon's number counted from 1, or 0 when it is free; entries run
    // from 0 to allocated_polygon_slots - 1.
    case roof_beam_member: return beam_allocated_polygon(slot.beams[index], entry);
    case roof_strut_member: return strut_allocated_polygon(slot.struts[index], entry);
    case support_line_member: return support_allocated_polygon(slot.support_lines[index], entry);
    default: return 0;
    }
}

void set_member_load_id(roof_storey& slot, int kind, int index, int entry, int number) {
    switch (kind) {
    case roof_beam_member: set_beam_allocated_polygon(slot.beams[index], entry, number); break;
    case roof_strut_member: set_strut_allocated_polygon(slot.struts[index], entry, number); break;
    case support_line_member:
        set_support_allocated_polygon(slot.support_lines[index], entry, number);
        break;
    default: break;
    }
}

model_segment member_segment(const roof_storey& slot, int kind, int index) {
    switch (kind) {
    case roof_beam_member: return {beam_start(slot.beams[index]), beam_end(slot.beams[index])};
    case roof_strut_member:
        // A strut is a point in plan, so both ends are the same and the segment has no length.
        // Code that divides by the length has to allow for that.
        return {strut_position(slot.struts[index]), strut_position(slot.struts[index])};
    case support_line_member:
        return {support_start(slot.support_lines[index]), support_end(slot.support_lines[index])};
    default: return {};
    }
}

int first_free_load_id(const roof_storey& slot, int kind, int index) {
    // Entries may have gaps: a list starting 4, 0, 7 gives 1. A full list gives -1, which must not
    // be used as an entry.
    for (int entry = 0; entry < allocated_polygon_slots; ++entry)
        if (member_load_id(slot, kind, index, entry) == 0) return entry;
    return -1;
}

void unlist_load_polygon(roof_storey& slot, int kind, int number) {
    for (int i = 0; i < member_count(slot, kind); ++i)
        for (int entry = 0; entry < allocated_polygon_slots; ++entry)
            if (member_load_id(slot, kind, i, entry) == number) {
                // The entry is zeroed and the others keep their places, leaving a gap that
                // first_free_load_id finds again. The break leaves only this member's list, so the
                // remaining members are still searched.
                set_member_load_id(slot, kind, i, entry, 0);
                break;
            }
}

void add_support_line() {
    if (!input_complete(2)) return;
    const model_point& a = editor.input_points[0];
    const model_point& b = editor.input_points[1];
    roof_storey& slot = current_slot();
    // Too short an input ends quietly, before the room test can show its message.
    if (!long_enough(a, b) ||
        !room_for(used_support_lines(slot), 1, "支持線のデータ数が最大数に達しました"))
        return;
    slot.support_count = used_support_lines(slot);
    support_line& line = appended(slot.support_lines, slot.support_count);
    set_support_start(line, a);
    set_support_end(line, b);
}

void add_roof_beam() {
    if (!input_complete(2)) return;
    const model_point& a = editor.input_points[0];
    const model_point& b = editor.input_points[1];
    if (!long_enough(a, b)) return;
    std::vector<model_point> ends;
    if (find_division_points(roof_beam_division, editor.current_storey, {a, b}, ends) > 0) {
        // Esc or the close box answer neither: no beam is placed.
        const int answer = ask_yes_no("屋根梁を支持線・小屋束で分割配置しますか?");
        if (answer == 2) return;
        // Answer 0 replaces the divided points by the two input points, giving a single beam; the
        // remaining answer keeps the division.
        if (answer == 0) ends = {a, b};
    }
    roof_storey& slot = current_slot();
    // Consecutive points bound one piece each, so four points make three beams. Room for all of
    // them is checked before the first is appended, and a division is never placed in part.
    const int pieces = int(ends.size()) - 1;
    if (!room_for(used_beams(slot), pieces, "屋根梁のデータ数が最大数に達しました")) return;
    const TForm1& f = *Form1;
    // The box is checked before the table is touched, so a refused entry leaves the beams
    // unchanged.
    if (!boxes_hold_numbers({&f.MaskEdit1})) return;
    slot.beam_count = used_beams(slot);
    for (int k = 0; k < pieces; ++k) {
        // Copies are taken because the drop changes the height. A point shared by two pieces is
        // dropped once for each, with the same planes in the same order, so both beams meet at one
        // height.
        model_point start = ends[k];
        model_point end = ends[k + 1];
        drop_point_onto_roof(editor.current_storey, start);
        drop_point_onto_roof(editor.current_storey, end);
        roof_beam& beam = appended(slot.beams, slot.beam_count);
        set_beam_start(beam, start);
        set_beam_end(beam, end);
        // The clamp comes before the cast because converting a double beyond the range of int is
        // undefined. An entry of 5e12 becomes 1000000000, and 2.9 is cut to 2.
        set_beam_transfer_priority(beam, static_cast<int>(std::clamp(
                                             typed_number_or_zero(f.MaskEdit1.text()), -1e9, 1e9)));
        // The list is stored counting from 1; an index of -1, no choice, becomes 0.
        set_beam_load_list(beam, f.ComboBox11.item_index() + 1);
    }
}

void add_roof_strut() {
    if (!input_complete(1)) return;
    const model_point& p = editor.input_points[0];
    roof_storey& slot = current_slot();
    for (int i = 0; i < used_struts(slot); ++i) {
        const model_point at = strut_position(slot.struts[i]);
        // The catch is a square, tested on each axis: 2.9 mm off both ways moves the strut, 3.0 mm
        // off either way does not. The first match in table order moves and keeps its number and
        // other data. This comes before the room test, so a strut can be moved even when the table
        // is full.
        if (std::fabs(at.x - p.x) < strut_catch && std::fabs(at.y - p.y) < strut_catch) {
            set_strut_position(slot.struts[i], p);
            return;
        }
    }
    if (!room_for(used_struts(slot), 1, "小屋束のデータ数が最大数に達しました")) return;
    slot.strut_count = used_struts(slot);
    set_strut_position(appended(slot.struts, slot.strut_count), p);
}

int delete_selected_support_lines() {
    return delete_selected(support_line_member, support_lines_of, &roof_storey::support_count);
}

int delete_selected_roof_beams() {
    return delete_selected(roof_beam_member, beams_of, &roof_storey::beam_count);
}

int delete_selected_roof_struts() {
    return delete_selected(roof_strut_member, struts_of, &roof_storey::strut_count);
}

}  // namespace roof
