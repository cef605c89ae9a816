/*
 * Judges a prepared board record against the limits of the derivation and keeps each printed
 * figure beside its verdict. Floors and roofs share check_board for nails and thickness, then add
 * their own member checks. Records hold centimetres, so values are multiplied by 10 before they
 * meet a limit in mm.
 */
#include "construction/diaphragm_applicability.h"

#include "construction/sheathing_tables.h"

#include <cmath>

namespace {

nail_distance_check distance_check(float distance, float minimum_mm, float thickness) {
    nail_distance_check check;
    check.distance_mm = cm_to_mm(distance);
    check.minimum_mm = static_cast<int>(minimum_mm);
    check.thickness_mm = cm_to_mm(thickness);
    // The verdict uses the unrounded mm values, not the whole numbers stored above for printing.
    check.ok = edge_distance_passes(distance * 10.0f, minimum_mm, thickness * 10.0f);
    return check;
}

void check_board(const diaphragm_board_calc& r, board_applicability& checks) {
    checks.thickness_ok = r.thickness >= 1.2f || board_material_known(r.material);
    checks.end_distance = distance_check(r.end_distance, least_board_distance_mm, r.thickness);
    checks.edge_distance = distance_check(r.edge_distance, least_board_distance_mm, r.thickness);
    checks.member_clearance =
        distance_check(r.member_clearance, least_member_distance_mm, r.thickness);
    checks.nail_pitch_ok = r.nail_pitch >= 7.5f;
}

}  // namespace

bool end_rafter_ratio_ok(float ratio) {
    return ratio < 1.5f;
}

bool rafter_beam_ratio_ok(float ratio) {
    return ratio < 1.0f;
}

floor_applicability check_floor_applicability(const floor_board_calc& r) {
    floor_applicability checks;
    check_board(r, checks);
    checks.pitch_limit_mm = r.thickness * 10.0f >= 24.0f ? 1000 : 500;
    // The rounded pitch is what gets compared: 500.4 mm becomes 500 and passes a 500 mm limit.
    checks.member_pitch_mm = static_cast<int>(std::lround(r.member_pitch * 10.0f));
    checks.pitch_ok = checks.member_pitch_mm <= checks.pitch_limit_mm;
    checks.joist_width_mm = std::lround(r.member_width * 10.0f);
    checks.joist_depth_mm = std::lround(r.member_depth * 10.0f);
    // Only the product counts: 45 x 60 gives 2700 and passes.
    checks.section_ok = checks.joist_width_mm * checks.joist_depth_mm >= 2700;
    return checks;
}

roof_applicability check_roof_applicability(const roof_board_calc& r) {
    roof_applicability checks;
    check_board(r, checks);
    checks.section_ok = r.member_width * r.member_depth * 100.0f >= 2700.0f;
    const float board_yield = r.nail.yield_strength;
    checks.end_rafter_bounded = r.end_rafter_yield_strength > 0.0f;
    // Without a yield strength the division is skipped and the verdict stays false.
    if (checks.end_rafter_bounded) {
        // Equal nails at 15 cm on both sides give 1.0, which passes; an end-rafter pitch of 30 cm
        // gives 2.0, which fails.
        checks.end_rafter_ratio =
            (board_yield / r.nail_pitch) / (r.end_rafter_yield_strength / r.end_rafter_pitch);
        checks.end_rafter_ok = end_rafter_ratio_ok(checks.end_rafter_ratio);
    }
    const float q = r.nail_pitch;
    checks.rafter_beam_joint = r.end_joint.stiffness * r.end_joint.yield_slip;
    // With a width of 91 and q of 15 the factor is 121 / 60, about 2.02 nail yields. The nail
    // pitch must be above 0.
    checks.rafter_beam_ratio =
        board_yield * (r.width + 2.0f * q) / (4.0f * q) / checks.rafter_beam_joint;
    checks.rafter_beam_ok = rafter_beam_ratio_ok(checks.rafter_beam_ratio);
    return checks;
}
