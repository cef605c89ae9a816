/*
 * Turns the allowable shear of a floor or roof diaphragm into a floor multiplier and writes it to
 * the floor specification entry that names the face. The work_out functions fill a figures record,
 * and the recompute functions call them and then store the outcome. Floors average over their
 * usable boards, while roofs take a single board.
 */
#include "construction/floor_multipliers.h"

#include "construction/construction_lists.h"
#include "construction/sheathed_wall.h"
#include "model/floor_list_fields.h"

namespace {

constexpr int floor_face_kind_floor = 0;
constexpr int floor_face_kind_roof = 1;
// The shear of a diaphragm of multiplier 1 is 1.96 kN/m.
constexpr double per_unit_shear = 0.5102040816326531;
// Real 16 of a floor face, cleared whenever the face is derived.
constexpr int floor_face_cleared_real = 16;

// `entry` counts from 0 but spec_entry is given numbers from 1, so entry 0 asks for number 1.
spec_list_entry* floor_spec_at(int entry) {
    return spec_entry(spec_list_kind::floor_spec, entry + 1);
}

// The floor face of `face_number`, or null when there is none or it is no floor face.
spec_list_entry* floor_face_of(int face_number) {
    spec_list_entry* face = spec_entry(spec_list_kind::floor_face, face_number);
    return face && face->ints[floor_face_face_kind] == floor_face_kind_floor ? face : nullptr;
}

// The multiplier of a floor face: the boards' ΔQa weighted by their widths (m), over 1.96;
// boards that fail their checks take no part, the others are listed in `shares`.
float floor_face_multiplier(int face_number, const spec_list_entry& face,
                            std::vector<board_share>& shares) {
    float weighted = 0.0f;
    float widths = 0.0f;
    for (int slot = 0; slot < floor_face_board_slots; ++slot) {
        const int board = face.ints[floor_face_board_1 + slot];
        // An empty slot is skipped without ending the loop, so boards may follow a gap.
        if (board <= 0) continue;
        floor_board_calc record;
        float allowable = 0.0f;
        if (prepare_floor_board_calc(face_mode_store, face_number, board, record) != 0) continue;
        if (calc_floor_diaphragm_strength(record, allowable) != 0) continue;
        const float width = record.width * 0.01f;
        weighted += allowable * width;
        widths += width;
        shares.push_back({board, allowable, width});
    }
    // Boards of 1.96 kN/m over 0.9 m and 3.92 kN/m over 0.45 m give 3.528 / 1.35 = 2.613 kN/m, a
    // multiplier of 1.33. Without a usable board the widths stay 0, and the test avoids dividing
    // by it.
    return widths > 0.0f ? static_cast<float>(weighted / widths * per_unit_shear) : 0.0f;
}

// The adopted value is rebuilt from the input multiplier each time, so repeated runs do not
// accumulate.
void store_multiplier(spec_list_entry& entry, float derived) {
    entry.floats[floor_spec_face_derived] = derived;
    entry.floats[floor_spec_adopted] = entry.floats[floor_spec_input_multiplier] + derived;
}

}  // namespace

int work_out_floor_multiplier(int entry, floor_multiplier_figures& figures) {
    figures = floor_multiplier_figures();
    const spec_list_entry* floor_entry = floor_spec_at(entry);
    if (!floor_entry) return -1;
    figures.face_number = floor_entry->ints[floor_spec_face_1];
    if (const spec_list_entry* face = floor_face_of(figures.face_number))
        figures.derived = floor_face_multiplier(figures.face_number, *face, figures.shares);
    return 0;
}

// Returns -1 when the entry or its face number is absent; a face of another kind, or one without a
// usable board, returns 0 with `derived` not set.
int work_out_roof_multiplier(int entry, roof_multiplier_figures& figures) {
    figures = roof_multiplier_figures();
    const spec_list_entry* floor_entry = floor_spec_at(entry);
    if (!floor_entry) return -1;
    const int face_number = floor_entry->ints[floor_spec_face_1];
    if (face_number < 1) return -1;
    const spec_list_entry* face = spec_entry(spec_list_kind::floor_face, face_number);
    if (!face || face->ints[floor_face_face_kind] != floor_face_kind_roof) return 0;
    int board = 0;
    // Stops at the first slot holding a positive board number; later boards have no effect on a
    // roof.
    for (int slot = 0; slot < floor_face_board_slots && board <= 0; ++slot)
        board = face->ints[floor_face_board_1 + slot];
    if (board <= 0) return 0;
    if (prepare_roof_board_calc(face_mode_store, face_number, board, figures.record) != 0) return 0;
    figures.derived = calc_roof_diaphragm_strength(figures.record, figures.allowable) == 0;
    return 0;
}

// With no usable board the derived part is stored as 0, leaving the adopted multiplier equal to
// the input.
int recompute_floor_multiplier(int entry) {
    floor_multiplier_figures figures;
    if (work_out_floor_multiplier(entry, figures) != 0) return -1;
    if (spec_list_entry* face = floor_face_of(figures.face_number))
        face->floats[floor_face_cleared_real] = 0.0f;
    store_multiplier(*floor_spec_at(entry), figures.derived);
    return 0;
}

int recompute_roof_multiplier(int entry) {
    roof_multiplier_figures figures;
    if (work_out_roof_multiplier(entry, figures) != 0) return -1;
    // Unlike a floor, a roof that yields no strength keeps the multipliers already stored in its
    // entry.
    if (figures.derived)
        store_multiplier(*floor_spec_at(entry),
                         static_cast<float>(figures.allowable * per_unit_shear));
    return 0;
}
