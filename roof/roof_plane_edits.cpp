/*
 * Edits the plane array of the current storey in place, and finds the plane under the cursor in a
 * given storey. Planes in use fill the front of the array without gaps, so a removal closes the
 * hole and an addition goes at the end. Both selection commands go by the mark on each plane. New
 * planes need roof_planes_fit first and append_roof_plane after it, once for each outline.
 */
#include "roof/roof_plane_edits.h"

#include "platform/dialogs.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

namespace {

constexpr double least_face_area = 2.0;  // mm2

// Keeps the order of the remaining planes. With 5 planes and index 1, planes 2 to 4 move to 1 to
// 3, the count becomes 4 and place 4 is cleared. The index must be that of a plane in use.
void remove_plane(roof_storey& slot, int index) {
    std::copy(slot.planes + index + 1, slot.planes + slot.plane_count, slot.planes + index);
    --slot.plane_count;
    slot.planes[slot.plane_count] = roof_plane{};
}

}  // namespace

int find_roof_plane_at(int s, int pixel_x, int pixel_y, int& vertex) {
    // Set before the slot test, so the caller gets -1 here on the early return too.
    vertex = -1;
    if (!is_roof_slot(s)) return -1;
    const roof_storey& slot = roof_store[s];
    nearest_containing_outline search(plan_position(pixel_x, pixel_y));
    roof_outline outline;
    for (int i = 0; i < used_planes(slot); ++i) {
        copy_outline(slot.planes[i], outline);
        search.offer(i, outline);
    }
    vertex = search.vertex();
    return search.item();
}

int delete_selected_roof_planes() {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    // After a removal the next plane has slid into place i, so i advances only past planes that
    // stay.
    for (int i = 0; i < used_planes(slot);) {
        if (plane_mark(slot.planes[i]) == 1)
            remove_plane(slot, i);
        else
            ++i;
    }
    return 0;
}

int delete_roof_planes_by_index(int count, const int* indices) {
    if (count <= 0) return -1;
    if (is_roof_slot(editor.current_storey)) {
        roof_storey& slot = roof_store[editor.current_storey];
        // Each removal shifts the later planes: {1, 3} on A B C D E removes B, then E, not D. List
        // positions in descending order to remove the planes first counted.
        for (int k = 0; k < count; ++k)
            if (indices[k] >= 0 && indices[k] < used_planes(slot)) remove_plane(slot, indices[k]);
    }
    return indices[count - 1];
}

int set_roof_plane_floor_list(int floor_list, int joist_direction, int zone) {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    for (int i = 0; i < used_planes(slot); ++i) {
        roof_plane& plane = slot.planes[i];
        // Any non-zero mark counts here, whereas deletion takes mark 1 only.
        if (plane_mark(plane) == 0) continue;
        set_plane_mark(plane, 0);
        set_plane_load_kind(plane, floor_list);
        set_plane_joist_direction(plane, joist_direction);
        set_plane_zone(plane, zone);
    }
    return 0;
}

bool roof_planes_fit(const std::vector<std::vector<model_point>>& outlines, int removed) {
    for (const std::vector<model_point>& outline : outlines)
        if (int(outline.size()) > roof_plane_vertex_capacity) {
            show_confirm_box("屋根面の頂点数が最大数に達しました");
            return false;
        }
    const roof_storey& slot = roof_store[editor.current_storey];
    // With 298 planes, 1 removed and 4 new outlines the total is 301 and is refused; with 2
    // removed it is 300 and fits.
    if (used_planes(slot) - removed + int(outlines.size()) > roof_plane_capacity) {
        show_confirm_box("屋根面のデータ数が最大数に達しました");
        return false;
    }
    return true;
}

// The storey must have room already, as the capacity is not tested here. The reference names a
// place in the array, so a later removal can put another plane there.
roof_plane& append_roof_plane(const std::vector<model_point>& outline) {
    roof_storey& slot = roof_store[editor.current_storey];
    slot.plane_count = used_planes(slot);
    roof_plane& plane = slot.planes[slot.plane_count++];
    plane = roof_plane{};
    const int n = std::min(int(outline.size()), roof_plane_vertex_capacity);
    for (int k = 0; k < n; ++k) set_plane_vertex(plane, k, outline[k]);
    set_plane_vertex_count(plane, n);
    return plane;
}

int check_polygon_area(int count, const model_point* points) {
    if (count < 3) return 1;
    return outline_area_points(std::min(count, input_point_capacity), points) >= least_face_area
               ? 0
               : 2;
}

}  // namespace roof
