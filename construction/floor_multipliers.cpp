#include "construction/floor_multipliers.h"

#include "construction/construction_lists.h"
#include "construction/diaphragm_strength.h"
#include "construction/floor_list_fields.h"
#include "construction/floor_roof_pages.h"
#include "construction/sheathed_wall.h"

namespace {

constexpr int floor_face_kind_floor = 0;
constexpr int floor_face_kind_roof = 1;
// The shear of a diaphragm of multiplier 1 is 1.96 kN/m.
constexpr double per_unit_shear = 0.5102040816326531;
// Real 16 of a floor face, cleared whenever the face is derived.
constexpr int floor_face_cleared_real = 16;

spec_list_entry* floor_spec_at(int entry) {
    return spec_entry(spec_list_kind::floor_spec, entry + 1);
}

// The multiplier of a floor face: the boards' ΔQa weighted by their widths (m), over 1.96;
// boards that fail their checks take no part, the others are listed in `shares`. Storing
// clears the face's real 16.
float floor_face_multiplier(int mode, int face_number, spec_list_entry& face,
                            std::vector<board_share>& shares) {
    if (mode == face_mode_store) face.floats[floor_face_cleared_real] = 0.0f;
    float weighted = 0.0f;
    float widths = 0.0f;
    for (int slot = 0; slot < floor_face_board_slots; ++slot) {
        const int board = face.ints[floor_face_board_1 + slot];
        if (board <= 0) continue;
        floor_board_calc record;
        float allowable = 0.0f;
        if (prepare_floor_board_calc(face_mode_store, face_number, board, record) != 0) continue;
        if (calc_floor_diaphragm_strength(face_mode_store, record, allowable) != 0) continue;
        const float width = record.width * 0.01f;
        weighted += allowable * width;
        widths += width;
        shares.push_back({board, allowable, width});
    }
    return widths > 0.0f ? static_cast<float>(weighted / widths * per_unit_shear) : 0.0f;
}

void store_multiplier(spec_list_entry& entry, float derived) {
    entry.floats[floor_spec_face_derived] = derived;
    entry.floats[floor_spec_adopted] = entry.floats[floor_spec_input_multiplier] + derived;
}

}  // namespace

int derive_floor_multiplier(int mode, int entry) {
    spec_list_entry* floor_entry = floor_spec_at(entry);
    if (!floor_entry) return -1;
    const int face_number = floor_entry->ints[floor_spec_face_1];
    spec_list_entry* face = spec_entry(spec_list_kind::floor_face, face_number);
    float derived = 0.0f;
    std::vector<board_share> shares;
    if (face && face->ints[floor_face_face_kind] == floor_face_kind_floor)
        derived = floor_face_multiplier(mode, face_number, *face, shares);
    if (mode == face_mode_store) store_multiplier(*floor_entry, derived);
    if (mode == 0) write_floor_summary(entry, face_number, shares, derived);
    return 0;
}

int derive_roof_multiplier(int mode, int entry) {
    spec_list_entry* floor_entry = floor_spec_at(entry);
    if (!floor_entry) return -1;
    const int face_number = floor_entry->ints[floor_spec_face_1];
    if (face_number < 1) return -1;
    const spec_list_entry* face = spec_entry(spec_list_kind::floor_face, face_number);
    if (!face || face->ints[floor_face_face_kind] != floor_face_kind_roof) return 0;
    int board = 0;
    for (int slot = 0; slot < floor_face_board_slots && board <= 0; ++slot)
        board = face->ints[floor_face_board_1 + slot];
    if (board <= 0) return 0;
    roof_board_calc record;
    float allowable = 0.0f;
    if (prepare_roof_board_calc(face_mode_store, face_number, board, record) != 0) return 0;
    if (calc_roof_diaphragm_strength(face_mode_store, record, allowable) != 0) return 0;
    if (mode == face_mode_store)
        store_multiplier(*floor_entry, static_cast<float>(allowable * per_unit_shear));
    if (mode == 0) write_roof_summary(entry, record, allowable);
    return 0;
}

int recompute_floor_multiplier(int entry) {
    return derive_floor_multiplier(face_mode_store, entry);
}

int recompute_roof_multiplier(int entry) {
    return derive_roof_multiplier(face_mode_store, entry);
}
