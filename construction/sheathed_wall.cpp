/*
 * Turns the boards and nail data loaded for a wall face into moments and ductility, then into a
 * shear capacity and a multiplier for a storey. Both compute functions clear the result, load the
 * face, leave with -1 if loading fails, and add up the boards before the capacity is taken. The
 * build checks are recorded beside the values and do not stop the calculation. The two calc
 * functions run a compute function on a local result and write to the face only in store mode,
 * after it has succeeded.
 */
#include "construction/sheathed_wall.h"

#include "construction/construction_lists.h"
#include "construction/construction_storeys.h"
#include "model/storey_ranges.h"
#include "model/wall_list_fields.h"

#include <algorithm>

namespace {

constexpr float drift_divisor = 150.0f;
// kN per metre of wall that a multiplier of 1 stands for.
constexpr float strength_per_multiplier = 1.96f;

// The multiplier of Pa over a wall `length_cm` long; a Pa not above 0 gives 0.
float multiplier_of(float pa, float length_cm) {
    // The negated test also sends a NaN Pa to 0, which `pa <= 0` would let through.
    if (!(pa > 0.0f)) return 0.0f;
    // The length goes from cm to m first: 3.92 kN over 200 cm gives 3.92 / 1.96 / 2 = 1.0.
    return std::min(pa / strength_per_multiplier / (length_cm / 100.0f), highest_face_multiplier);
}

// Adds one board's moments and ductility to the face's.
void add_board(face_moments& totals, int board, float my, float mu, float ductility) {
    totals.my += my;
    totals.mu += mu;
    // Board 0 sets the ductility outright, since a minimum taken with the initial 0 would stay 0.
    // Boards must therefore be added from index 0 upwards.
    totals.ductility = board == 0 ? ductility : std::min(totals.ductility, ductility);
}

// Expects a loaded and otherwise fresh result, because k0 and the totals are accumulated onto what
// is already there.
void surface_boards(surface_face_result& result) {
    const face_work_record& work = result.work;
    const float shear = work.shear_modulus * work.thickness;
    const nail_shear_data& nail = work.nail;
    for (int b = 0; b < work.board_count; ++b) {
        const board_work_record& board = work.boards[b];
        surface_board_values& v = result.boards[b];
        const float nailing = board.ixy * nail.k;
        v.area = board.width * board.height;
        // Nailing and board shear yield like two springs in series, so the softer one governs: 48
        // and 48 combine to 24 per cm2 of board.
        v.k0 = v.area / (1.0f / nailing + 1.0f / shear);
        v.my = v.area * board.zxy * nail.yield_strength;
        v.mu = board.cxy * v.my;
        // This is a mean of the two slips weighted by the stiffnesses, over the yield slip. With
        // equal stiffnesses and slips of 0.21 and 1.53 it gives 1.74 / 0.42 = 4.14; a much stiffer
        // board brings it near 1.53 / 0.21 = 7.29.
        v.ductility = (nail.ultimate_slip * shear + nail.yield_slip * nailing) /
                      (nail.yield_slip * (shear + nailing));
        result.k0 += v.k0;
        add_board(result.totals, b, v.my, v.mu, v.ductility);
    }
    face_moments& totals = result.totals;
    // Both values below need the finished sums, so they come after the loop.
    totals.m150 = result.k0 * (1.0f / drift_divisor);
    totals.ductility_term = ductility_term(totals.ductility, totals.mu);
}

// The entry is used without a null test, so the face number must refer to an existing entry; both
// callers store only after the face was computed.
void store_face_multiplier(int face, int storey, float multiplier) {
    spec_entry(spec_list_kind::wall_face, face)->floats[wall_face_multiplier_1 + storey] =
        multiplier;
}

}  // namespace

float face_moments::allowable_shear(float height_cm) const {
    // Moments in kN・cm over a height in cm give kN: with 900, 700 and 800 at 280 cm, Pa is 700 /
    // 280 = 2.5.
    return 1.0f / height_cm * std::min({my, m150, ductility_term});
}

int compute_surface_sheathed_face(int face, surface_face_result& result) {
    result = surface_face_result{};
    result.failure = load_sheathed_face(face, false, result.work);
    if (result.failure != face_failure::none) return -1;
    result.checks = check_face_build(result.work);
    result.stud_pitch_within_limit = stud_pitch_passes(result.work);
    surface_boards(result);
    // The totals do not depend on the storey height, so one set of board values serves every
    // storey.
    for (int storey : load_storey_range()) {
        storey_capacity& capacity = result.storeys[storey];
        capacity.height = spec_storey_height(storey);
        // A storey skipped here, also for a NaN height, keeps computed false, and the store step
        // then leaves its multiplier in the face as it was.
        if (!(capacity.height >= 0.0001f)) continue;
        capacity.computed = true;
        capacity.pa = result.totals.allowable_shear(capacity.height * 100.0f);
        capacity.multiplier = multiplier_of(capacity.pa, result.work.wall_length);
    }
    return 0;
}

int compute_between_post_face(int face, int storey, between_post_face_result& result) {
    result = between_post_face_result{};
    result.storey = storey;
    // The index is tested before anything is loaded, and one out of range is reported as a storey
    // height failure.
    result.failure = storey >= 0 && storey < storey_slot_count
                         ? load_between_post_face(face, storey, result.work)
                         : face_failure::storey_height;
    if (result.failure != face_failure::none) return -1;
    const between_post_work_record& work = result.work;
    result.checks = check_face_build(work.face);
    result.sections = check_framing_sections(work);
    result.clearance_as_intended = column_clearance_as_intended(work);
    face_moments& totals = result.totals;
    for (int b = 0; b < work.face.board_count; ++b) {
        // The reference is bound to the stored element, so the values added up are the ones kept
        // in the result. Each board brings its own M150 here, whereas the surface calculation
        // derives it from the summed k0.
        const between_post_board_values& v = result.boards[b] = between_post_board_steps(work, b);
        add_board(totals, b, v.my, v.mu, v.ductility);
        totals.m150 += v.m150;
    }
    totals.ductility_term = ductility_term(totals.ductility, totals.mu);
    storey_capacity& capacity = result.capacity;
    capacity.computed = true;
    capacity.height = work.storey_height / 100.0f;
    capacity.pa = totals.allowable_shear(work.storey_height);
    // The multiplier is spread over the length between the column centres, not over the board
    // length L.
    capacity.multiplier = multiplier_of(capacity.pa, work.centre_length);
    return 0;
}

int calc_surface_sheathed_face(int mode, int face, int) {
    surface_face_result result;
    if (compute_surface_sheathed_face(face, result) != 0) return -1;
    if (mode == face_mode_store)
        for (int storey = 0; storey < storey_slot_count; ++storey)
            if (result.storeys[storey].computed)
                store_face_multiplier(face, storey, result.storeys[storey].multiplier);
    return 0;
}

int calc_between_post_face(int mode, int face, int storey) {
    between_post_face_result result;
    if (compute_between_post_face(face, storey, result) != 0) return -1;
    if (mode == face_mode_store) store_face_multiplier(face, storey, result.capacity.multiplier);
    return 0;
}
