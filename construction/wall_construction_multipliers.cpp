/*
 * Refreshes the multipliers stored in the two faces of a wall make-up and combines them into the
 * make-up's own values. The face entries carry the data between the two steps: the face
 * calculations write their multipliers there and the summing step reads them back. Called alone,
 * the summing step therefore uses whatever the faces held last.
 */
#include "construction/wall_construction_multipliers.h"

#include "construction/construction_lists.h"
#include "construction/construction_storeys.h"
#include "construction/sheathed_wall.h"
#include "model/storey_ranges.h"
#include "model/wall_list_fields.h"

namespace {

const int face_slots[] = {wall_spec_face_1, wall_spec_face_2};

// Callers count make-ups from 0, the specification lists from 1.
spec_list_entry* wall_spec_at(int entry) {
    return spec_entry(spec_list_kind::wall_spec, entry + 1);
}

bool names_a_board(const spec_list_entry& face) {
    for (int slot = 0; slot < wall_face_board_slots; ++slot)
        if (face.ints[wall_face_board_1 + slot] != 0) return true;
    return false;
}

// Clears every storey first, so a face without boards, of another kind or with a failed
// calculation ends at 0 instead of keeping older multipliers. That is why the return values of the
// calculations can be ignored.
void update_face(int number) {
    spec_list_entry* face = spec_entry(spec_list_kind::wall_face, number);
    if (!face) return;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        face->floats[wall_face_multiplier_1 + storey] = 0.0f;
    if (!names_a_board(*face)) return;
    const int kind = face->ints[wall_face_kind];
    if (kind == wall_kind_surface) {
        // One call covers all storeys here, and its storey argument is ignored; the between-post
        // calculation handles a single storey per call.
        calc_surface_sheathed_face(face_mode_store, number, 0);
    } else if (kind == wall_kind_between_post) {
        for (int storey : load_storey_range())
            calc_between_post_face(face_mode_store, number, storey);
    }
}

}  // namespace

int update_wall_spec_multipliers(int entry) {
    spec_list_entry* wall_entry = wall_spec_at(entry);
    if (!wall_entry) return -1;
    for (int slot : face_slots) update_face(wall_entry->ints[slot]);
    return sum_wall_spec_multipliers(entry);
}

int sum_wall_spec_multipliers(int entry) {
    spec_list_entry* wall_entry = wall_spec_at(entry);
    if (!wall_entry) return -1;
    float* values = wall_entry->floats;
    const int extra = extra_storey_index();
    for (int storey = 0; storey < spec_storey_count(); ++storey) {
        float derived = 0.0f;
        for (int slot : face_slots) {
            const spec_list_entry* face = spec_entry(spec_list_kind::wall_face, wall_entry->ints[slot]);
            // A slot that refers to no face adds nothing, and a face named in both slots counts
            // twice.
            if (face) derived += face->floats[wall_face_multiplier_1 + storey];
        }
        const bool extra_storey = storey == extra;
        // The extra storey has fields of its own because the derived fields of storeys 1-3 are
        // followed directly by the adopted ones; a larger offset would land in those.
        const int derived_field =
            extra_storey ? wall_spec_extra_face_derived : wall_spec_face_derived_1 + storey;
        const int adopted_field =
            extra_storey ? wall_spec_extra_adopted : wall_spec_adopted_1 + storey;
        values[derived_field] = derived;
        // The opening factor reduces the input multiplier as well: (2.5 + 1.0) x 0.8 gives 2.8.
        values[adopted_field] =
            (derived + values[wall_spec_input_multiplier]) * values[wall_spec_opening_factor];
    }
    return 0;
}
