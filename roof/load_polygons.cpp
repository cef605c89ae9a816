/*
 * Ties load polygons to the members that carry them. A pick puts transfer_member_mark on a member
 * of the storey, and creating or rebinding a polygon later looks that mark up again instead of
 * being handed a member. The link is stored on both sides: the polygon keeps the kind of its
 * carrier, the member lists the polygon's number (slot + 1), so a change to one side needs the
 * matching change to the other. The editing functions work on editor.current_storey and return
 * without effect when it is no roof slot.
 */
#include "roof/load_polygons.h"

#include "platform/dialogs.h"
#include "platform/text.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_members.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

namespace {

// The comparison with it is strict, so a member 1 km or more from the box centre is not found at
// all.
constexpr double farthest_pick = 1000000.0;  // mm: the start of the nearest-member search
constexpr int floor_list_count = 11;

// An index of -1 means that no member was found; the callers test the index, not the kind.
struct member_ref {
    int kind = no_member;
    int index = -1;
};

// The member nearest to the centre of the box, among those wholly inside it when `inside`.
member_ref nearest_member(const roof_storey& slot, const plane_point box[4],
                          const plane_point& centre, bool inside) {
    member_ref best;
    double best_distance = farthest_pick;
    // The strict comparison below lets the first of equally near members win: roof beams before
    // struts before support lines, then the lower index.
    for (int kind : {roof_beam_member, roof_strut_member, support_line_member})
        for (int i = 0; i < member_count(slot, kind); ++i) {
            const model_segment m = member_segment(slot, kind, i);
            // Both ends must lie in the box or on its border; a member that merely crosses it is
            // left to the second pass.
            if (inside && (locate_point_in_outline(4, box, plan_of(m.start)) == located_outside ||
                           locate_point_in_outline(4, box, plan_of(m.end)) == located_outside))
                continue;
            double distance = 0.0;
            project_point_on_segment(plan_of(m.start), plan_of(m.end), centre, distance);
            if (distance < best_distance) {
                best = {kind, i};
                best_distance = distance;
            }
        }
    return best;
}

// Sets the mark of all beams, struts and support lines to 0, whatever its value was, so marks
// other than the transfer mark go too.
void clear_member_marks(roof_storey& slot) {
    for (int kind : {roof_beam_member, roof_strut_member, support_line_member})
        for (int i = 0; i < member_count(slot, kind); ++i) set_member_mark(slot, kind, i, 0);
}

// The dialog's choices start from the roof plane under most of the polygon's points.
void preset_from_plane(const roof_plane& plane) {
    Tkjwari& d = *kjwari;
    const int floor_list = plane_load_kind(plane);
    // Floor lists count from 1 and the combo box items from 0: list 3 selects item 2. A kind
    // outside 1 to 11 leaves the present choice standing.
    if (floor_list >= 1 && floor_list <= floor_list_count)
        d.ComboBox1.set_item_index(floor_list - 1);
    const int joist = plane_joist_direction(plane);
    if (joist >= 0 && joist < d.RadioGroup1.item_count()) d.RadioGroup1.set_item_index(joist);
    const int zone = plane_zone(plane);
    if (zone >= 0 && zone < d.RadioGroup4.item_count()) d.RadioGroup4.set_item_index(zone);
}

// The new polygon is listed on the transfer member, unless that carries 20 already.
void bind_to_transfer_member(roof_storey& slot, load_polygon& polygon, int number) {
    int kind = no_member;
    const int member = find_transfer_member(editor.current_storey, kind);
    // Without a transfer member the kind is no_member here, so the polygon is stored as carried by
    // nothing.
    set_polygon_allocated_to(polygon, kind);
    if (member < 0) return;
    const int entry = first_free_load_id(slot, kind, member);
    if (entry < 0) {
        show_confirm_box(platform::format_text("伝達部材の荷重割当て数は %d個までです",
                                               allocated_polygon_slots));
        // The kind was written before the free entry was looked for, so it is taken back; the
        // polygon itself stays, without a carrier.
        set_polygon_allocated_to(polygon, no_member);
        return;
    }
    set_member_load_id(slot, kind, member, entry, number);
}

// Compares all entries of the member's list, since emptied entries can leave gaps between the
// numbers.
bool lists_polygon(const roof_storey& slot, int kind, int member, int number) {
    for (int entry = 0; entry < allocated_polygon_slots; ++entry)
        if (member_load_id(slot, kind, member, entry) == number) return true;
    return false;
}

}  // namespace

int pick_transfer_member(int s, int x1, int y1, int x2, int y2, int& kind) {
    kind = no_member;
    if (!is_roof_slot(s)) return -1;
    roof_storey& slot = roof_store[s];
    const plane_point a = plan_position(x1, y1);
    const plane_point b = plan_position(x2, y2);
    // The corners run round the box, whichever way the two pixels were dragged; the point test
    // gets them as a four-point outline.
    const plane_point box[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    const plane_point centre{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    member_ref found = nearest_member(slot, box, centre, true);
    if (found.index < 0) found = nearest_member(slot, box, centre, false);
    if (found.index < 0) return -1;
    // The old mark has to be read before the marks are cleared: an unmarked member gets the
    // transfer mark, a marked one gets 0. Read afterwards it would be 0 each time, and a second
    // pick could no longer release the member.
    const int mark = member_mark(slot, found.kind, found.index) != 0 ? 0 : transfer_member_mark;
    clear_member_marks(slot);
    set_member_mark(slot, found.kind, found.index, mark);
    // Kind and index are reported for a released member as well, so a result of 0 or more does not
    // prove that a transfer member is now set.
    kind = found.kind;
    return found.index;
}

// State 1 stands for a freed slot, and the lowest one is reused. With five slots in use and none
// freed the result is 5, one past the end, and the caller then has to raise the count.
int free_polygon_slot(const roof_storey& slot) {
    const int used = used_load_polygon_slots(slot);
    for (int k = 0; k < used; ++k)
        if (polygon_state(slot.load_polygons[k]) == 1) return k;
    return used < roof_item_capacity ? used : -1;
}

// Looks for the mark anew on each call, so no index is kept that could go stale. If several
// members were marked, a support line would win over a strut and a strut over a roof beam.
int find_transfer_member(int s, int& kind) {
    kind = no_member;
    if (!is_roof_slot(s)) return -1;
    const roof_storey& slot = roof_store[s];
    int found = -1;
    for (int member_kind : {roof_beam_member, roof_strut_member})
        for (int i = 0; i < member_count(slot, member_kind); ++i)
            if (member_mark(slot, member_kind, i) == transfer_member_mark) {
                found = i;
                kind = member_kind;
                // Leaves the index loop only; the struts are still searched after a marked beam
                // and replace it.
                break;
            }
    for (int i = 0; i < used_support_lines(slot); ++i)
        if (support_mark(slot.support_lines[i]) == transfer_member_mark) {
            kind = support_line_member;
            return i;
        }
    return found;
}

// The slot is chosen before the dialog opens but written only after it is confirmed, so a
// cancelled dialog leaves the roof data untouched.
int add_load_polygon() {
    if (!is_roof_slot(editor.current_storey) || !kjwari) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    const int index = free_polygon_slot(slot);
    if (index < 0) {
        show_confirm_box("荷重割のデータ数が最大数に達しました");
        return 0;
    }
    // Points beyond the vertex capacity of a polygon are dropped.
    const int n = std::clamp(editor.input_point_count, 0, load_polygon_vertex_capacity);
    const int covering = find_covering_roof_plane(editor.current_storey, n, editor.input_points);
    if (covering >= 0) preset_from_plane(slot.planes[covering]);
    if (kjwari->show_modal() != platform::modal_ok) return 0;

    load_polygon& polygon = slot.load_polygons[index];
    // A reused slot still holds the values of its removed polygon, its state 1 included; the reset
    // wipes them before the new ones are set.
    polygon = load_polygon{};
    // Only a slot at the end lengthens the table: index 5 with five in use makes the count 6,
    // while a reused slot 2 leaves it at 5.
    if (index == used_load_polygon_slots(slot)) slot.load_polygon_count = index + 1;
    for (int k = 0; k < n; ++k) {
        model_point vertex = editor.input_points[k];
        // Works on a copy, so the clicked points in the editor keep their own heights.
        drop_point_onto_roof(editor.current_storey, vertex, covering);
        set_polygon_vertex(polygon, k, vertex);
    }
    set_polygon_vertex_count(polygon, n);
    set_polygon_load_kind(polygon, kjwari->ComboBox1.item_index() + 1);
    set_polygon_joist_direction(polygon, kjwari->RadioGroup1.item_index());
    set_polygon_zone(polygon, kjwari->RadioGroup4.item_index());
    bind_to_transfer_member(slot, polygon, index + 1);
    return 0;
}

int find_load_polygon_at(int s, int pixel_x, int pixel_y, int& vertex) {
    vertex = -1;
    if (!is_roof_slot(s)) return -1;
    const roof_storey& slot = roof_store[s];
    nearest_containing_outline search(plan_position(pixel_x, pixel_y));
    roof_outline outline;
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        // Removed polygons still occupy their slots, so they are passed over here.
        if (polygon_state(slot.load_polygons[i]) != 0) continue;
        copy_outline(slot.load_polygons[i], outline);
        search.offer(i, outline);
    }
    vertex = search.vertex();
    return search.item();
}

int delete_selected_load_polygons() {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        load_polygon& polygon = slot.load_polygons[i];
        if (polygon_mark(polygon) != 1) continue;
        set_polygon_mark(polygon, 0);
        set_polygon_state(polygon, 1);
        // The carrier kind is still stored in the freed slot and tells which kind of member to
        // take the number from. A number left behind would point to whatever polygon reuses the
        // slot.
        unlist_load_polygon(slot, polygon_allocated_to(polygon), i + 1);
    }
    return 0;
}

int reassign_selected_load_polygons() {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    // The kind is filled in by the search and then compared with each polygon's old carrier kind.
    int kind = no_member;
    const int member = find_transfer_member(editor.current_storey, kind);
    if (member < 0) {
        show_confirm_box("伝達部材が正しく選択されていません");
        return 1;
    }
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        load_polygon& polygon = slot.load_polygons[i];
        if (polygon_mark(polygon) != 1) continue;
        const int number = i + 1;
        const int old_kind = polygon_allocated_to(polygon);
        // A polygon already on this very member needs no extra entry, because its own is released
        // below; it passes even when all 20 are taken.
        const bool already_listed = old_kind == kind && lists_polygon(slot, kind, member, number);
        // Tested before anything is unlisted, so a refused polygon keeps its old carrier and its
        // mark.
        if (!already_listed && first_free_load_id(slot, kind, member) < 0) {
            show_confirm_box("伝達部材の荷重割当て数は２０個までです");
            return 3;
        }
        unlist_load_polygon(slot, old_kind, number);
        // The free entry is looked up again after the unlisting, which may just have released the
        // one that is needed.
        set_member_load_id(slot, kind, member, first_free_load_id(slot, kind, member), number);
        set_polygon_allocated_to(polygon, kind);
        set_polygon_mark(polygon, 0);
    }
    return 0;
}

int set_load_polygon_floor_list(int floor_list, int joist_direction, int zone) {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        load_polygon& polygon = slot.load_polygons[i];
        // Accepts any mark other than 0, whereas removal and rebinding ask for exactly 1.
        if (polygon_mark(polygon) == 0) continue;
        set_polygon_mark(polygon, 0);
        set_polygon_load_kind(polygon, floor_list);
        set_polygon_joist_direction(polygon, joist_direction);
        set_polygon_zone(polygon, zone);
    }
    return 0;
}

int clear_load_polygons(int s) {
    if (!is_roof_slot(s)) return 0;
    roof_storey& slot = roof_store[s];
    // Indexed by member kind 1 to 3; element 0 stays unused.
    bool carried[4] = {};
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        load_polygon& polygon = slot.load_polygons[i];
        set_polygon_mark(polygon, 0);
        set_polygon_state(polygon, 1);
        // Freed slots are visited too, and the kind they still hold merely adds a kind of member
        // to empty.
        const int kind = polygon_allocated_to(polygon);
        if (is_member_kind(kind)) carried[kind] = true;
    }
    for (int kind : {roof_beam_member, roof_strut_member, support_line_member})
        if (carried[kind])
            for (int i = 0; i < member_count(slot, kind); ++i)
                for (int entry = 0; entry < allocated_polygon_slots; ++entry)
                    set_member_load_id(slot, kind, i, entry, 0);
    // Set last, since the loop over the slots depends on the count. Numbering then starts again at
    // 1, which is why the lists must not keep old numbers.
    slot.load_polygon_count = 0;
    return 0;
}

}  // namespace roof
