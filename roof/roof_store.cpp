// The roof program's roof data and its reset.
#include "roof/roof_store.h"

#include "roof/data_library.h"
#include "roof/roof_undo_ring.h"

#include <algorithm>
#include <cstring>

namespace roof {

// Null until the first reset_roof_data; is_roof_slot is false until then.
roof_storey* roof_store = nullptr;

void reset_roof_data() {
    // Allocated once; later resets clear and reuse the same array, so pointers into it stay valid.
    if (!roof_store) roof_store = new roof_storey[roof_store_slot_count];
    clear_roof_store();
    // Without this, undo could bring back data from before the reset. clear_roof_store alone
    // leaves the history in place.
    clear_undo_ring();
    set_roof_file_error_box(show_fatal_error_box);
}

void clear_roof_store() {
    if (!roof_store) return;
    // Zero bytes must mean an empty storey, so its fields have to remain plain data.
    std::memset(static_cast<void*>(roof_store), 0, sizeof(roof_storey) * roof_store_slot_count);
}

bool is_roof_slot(int s) {
    return roof_store && s >= 0 && s < roof_store_slot_count;
}

// A stored count outside the array is clamped, -3 to 0 and 305 to 300, so loops stay within
// bounds.
int used_planes(const roof_storey& slot) {
    return std::clamp(slot.plane_count, 0, roof_plane_capacity);
}
int used_beams(const roof_storey& slot) {
    return std::clamp(slot.beam_count, 0, roof_item_capacity);
}
int used_struts(const roof_storey& slot) {
    return std::clamp(slot.strut_count, 0, roof_item_capacity);
}
int used_support_lines(const roof_storey& slot) {
    return std::clamp(slot.support_count, 0, roof_item_capacity);
}
int used_load_polygon_slots(const roof_storey& slot) {
    return std::clamp(slot.load_polygon_count, 0, roof_item_capacity);
}
int used_points(const roof_storey& slot) {
    return std::clamp(slot.point_count, 0, assist_point_capacity);
}

}  // namespace roof
