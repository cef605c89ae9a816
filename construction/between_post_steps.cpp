/*
 * Works out one board's stiffness, yield and ultimate moments and ductility.
 * between_post_board_steps fills one value struct in a fixed order: equivalent nail and clearance
 * play, the brace, the nail angles, the brace's load-slip constants, and only then the yield
 * moment, which draws on them. The helpers leave results in that struct for later steps, so a step
 * moved too early works on zeros. The functions outside the anonymous namespace hold single
 * formulas and keep no state.
 */
#include "construction/between_post_steps.h"

#include <algorithm>
#include <cmath>

namespace {

// Angles as the single-precision constants of the design rules.
constexpr float ultimate_angle_limit = 1.0f / 30.0f;
constexpr float drift_angle = 1.0f / 150.0f;
// As slip grows, the slope of the curved branch tends to this fraction of the linear branch's
// slope: k / 16 against k / 2.
constexpr float brace_law_shape = 1.0f / 8.0f;

// The brace's compression resultant past its yield slip (slip above 0).
float curved_resultant(float k, float shape, float yield_slip, float slip) {
    // At slip = yield_slip the bracket reduces to slip² / 2, so the curve joins the linear branch
    // at k * slip / 2 without a jump. With shape 1/8 and twice the yield slip it gives about 0.78
    // k * yield_slip, where the straight line would give 1.0.
    return (k / slip) *
           (shape / 2.0f * slip * slip + (shape - 1.0f) / 2.0f * yield_slip * yield_slip +
            (1.0f - shape) * yield_slip * slip);
}

// The width of the frame around the board, from which the clearance play is measured.
float frame_width_of(const between_post_work_record& work, int board) {
    const float width = work.face.boards[board].width;
    switch (work.face.arrangement) {
        case arrangement_side_by_side:
            return work.inner_width - width;
        case arrangement_wide_and_two:
            // The last board counts the full inner width; the others lose their own width, so 180
            // inside and a board of 90 give 90.
            return board == work.face.board_count - 1 ? work.inner_width : work.inner_width - width;
        default:
            return work.inner_width;
    }
}

void equivalent_nail(const between_post_work_record& work, const board_work_record& board,
                     between_post_board_values& v) {
    const nail_shear_data& face_nail = work.face.nail;
    const nail_shear_data& receiving = work.receiving_nail;
    // Receiving nails per face nail: pitches of 30 and 15 make one receiving nail serve two face
    // nails, so its 1/k counts double and only half its yield strength is available to each.
    const float pitch_ratio = work.receiving_pitch / board.nail_pitch;
    v.equivalent_k = 1.0f / (1.0f / face_nail.k + (1.0f / receiving.k) * pitch_ratio);
    v.equivalent_yield_strength =
        std::min(face_nail.yield_strength,
                 (board.nail_pitch / work.receiving_pitch) * receiving.yield_strength);
    v.equivalent_yield_slip = v.equivalent_yield_strength / v.equivalent_k;
    // Each candidate adds one nail's slip beyond its own yield to the joint's yield slip; the nail
    // with less to spare governs.
    v.equivalent_ultimate_slip =
        std::min(v.equivalent_yield_slip - face_nail.yield_slip + face_nail.ultimate_slip,
                 v.equivalent_yield_slip - receiving.yield_slip + receiving.ultimate_slip);
}

void compression_brace(const between_post_work_record& work, const board_work_record& board,
                       between_post_board_values& v) {
    const float z0 = work.governing_depth;
    const float n = float(work.substitution_factor);
    const float t = work.face.thickness;
    v.cross_modulus = 0.02f * work.parallel_modulus;
    v.xp = board.width / 2.0f;
    v.yp = t;
    // With no spare on either side both exponentials are 1 and cy is 1; with long spares they
    // vanish and cy approaches cym.
    v.cy = 1.0f + (2.0f * z0 / (3.0f * n * v.yp)) *
                      (2.0f - std::exp(-3.0f * n * work.contact_spare / (2.0f * z0)) -
                       std::exp(-3.0f * n * work.far_spare / (2.0f * z0)));
    v.brace_stiffness = v.xp * v.xp * v.yp * v.cy * v.cross_modulus / (2.0f * z0);
    v.fm = 0.8f * (0.1f * work.embedment_strength);
    v.cx = 1.0f;
    v.cxm = 1.0f + 4.0f * z0 / (3.0f * v.xp);
    v.cym = 1.0f + 4.0f * z0 / (3.0f * n * v.yp);
    v.yield_embedment_angle =
        z0 * v.fm / (v.xp * v.cross_modulus * std::sqrt(v.cx * v.cy * v.cxm * v.cym));
    v.brace_yield_angle = (1.0f + board.aspect_factor) * v.yield_embedment_angle;
    v.brace_yield_slip = (board.width / 2.0f) * v.yield_embedment_angle;
}

void yield_moment(const between_post_work_record& work, const board_work_record& board,
                  between_post_board_values& v) {
    const float area = board.width * board.height;
    v.nail_stiffness = area * board.ixy * v.equivalent_k;
    v.brace_rotational_stiffness =
        (2.0f / 3.0f) * board.width * v.brace_stiffness * 1.0f / (1.0f + board.aspect_factor);
    const float play = v.initial_play;
    // Equivalent to secant_slip > brace_yield_slip, since the factor 1 + aspect_factor cancels, so
    // the secant slip falls on the curved branch. At the boundary both formulas give the same my.
    v.secant_branch = v.nail_yield_angle > play + v.brace_yield_angle;
    if (!v.secant_branch) {
        v.my = v.brace_rotational_stiffness * (v.nail_yield_angle - play) +
               v.nail_stiffness * v.nail_yield_angle;
        return;
    }
    v.secant_slip =
        board.width / (2.0f * (1.0f + board.aspect_factor)) * (v.nail_yield_angle - play);
    v.secant_resultant =
        compression_resultant(v.brace_spring, v.brace_shape, v.brace_yield_slip, v.secant_slip);
    v.secant_moment =
        brace_secant_moment(v.brace_spring, v.brace_shape, v.brace_yield_slip, board.width,
                            work.face.thickness, board.aspect_factor, v.nail_yield_angle, play);
    v.secant_stiffness = v.secant_moment / v.nail_yield_angle;
    v.my = (v.secant_stiffness + v.nail_stiffness) * v.nail_yield_angle;
}

}  // namespace

float initial_play_angle(float column_clearance, float member_clearance, float frame_width,
                         float frame_height) {
    const float denominator = 2.0f * frame_width * frame_height;
    if (!(denominator > 0.0f)) return 0.0f;
    return (2.0f * (column_clearance * frame_width + member_clearance * frame_height) -
            column_clearance * column_clearance - member_clearance * member_clearance) /
           denominator;
}

float compression_resultant(float k, float shape, float yield_slip, float slip) {
    if (!(slip > 0.0f)) return 0.0f;
    if (slip <= yield_slip) return k * slip / 2.0f;
    return curved_resultant(k, shape, yield_slip, slip);
}

float brace_secant_moment(float k, float shape, float yield_slip, float width, float thickness,
                          float beta, float nail_angle, float play) {
    const float slip = width / (2.0f * (1.0f + beta)) * (nail_angle - play);
    return compression_resultant(k, shape, yield_slip, slip) * width * width * thickness / 3.0f;
}

float ductility_term(float ductility, float mu) {
    const float twice_less_one = 2.0f * ductility - 1.0f;
    if (!(twice_less_one > 0.0f)) return 0.0f;
    return 0.2f * std::sqrt(twice_less_one) * mu;
}

between_post_board_values between_post_board_steps(const between_post_work_record& work,
                                                   int board_index) {
    const board_work_record& board = work.face.boards[board_index];
    const float area = board.width * board.height;
    const float t = work.face.thickness;
    between_post_board_values v;
    v.area = area;
    equivalent_nail(work, board, v);
    v.frame_width = frame_width_of(work, board_index);
    v.play_height = board.height + work.member_clearance;
    v.initial_play = initial_play_angle(work.column_clearance, work.member_clearance, v.frame_width,
                                        v.play_height);
    compression_brace(work, board, v);
    v.nail_yield_angle = (board.zxy / board.ixy) * v.equivalent_yield_slip;
    v.nail_ultimate_angle =
        v.nail_yield_angle * (v.equivalent_ultimate_slip / v.equivalent_yield_slip);
    v.ultimate_angle = std::min(v.nail_ultimate_angle, ultimate_angle_limit);
    // Only the rotation left after the play compresses the brace: 0.03 less a play of 0.01, on a
    // board 100 wide, gives a slip of 1.
    v.ultimate_slip = (v.ultimate_angle - v.initial_play) * (board.width / 2.0f);
    // Must be set before yield_moment. This factor makes the linear resultant times W² t / 3 equal
    // brace_rotational_stiffness times the angle past the play; changing one alone would make my
    // jump between its branches.
    v.brace_spring = 8.0f / (board.width * board.width * t) * v.brace_stiffness;
    v.brace_shape = brace_law_shape;
    // Play that uses up the ultimate angle leaves the brace nothing at the ultimate state.
    v.ultimate_resultant =
        v.ultimate_slip > 0.0f
            ? curved_resultant(v.brace_spring, v.brace_shape, v.brace_yield_slip, v.ultimate_slip)
            : 0.0f;
    yield_moment(work, board, v);
    // The board's own shear deformation adds to the nail rotation, so k0 is softer than the nails
    // and brace alone would give.
    v.yield_angle = v.nail_yield_angle + v.my / (area * work.face.shear_modulus * t);
    v.k0 = v.yield_angle > 0.0f ? v.my / v.yield_angle : 0.0f;
    // A wall yielding later than 1/150 is read on its elastic line: my = 3 at a yield angle of
    // 1/100 gives 2.
    v.m150 = v.yield_angle <= drift_angle ? v.my : (v.my / v.yield_angle) * drift_angle;
    v.nail_ultimate_moment = board.cxy * board.zxy * v.equivalent_yield_strength * area;
    v.brace_ultimate_moment = v.ultimate_resultant * (7.0f / 24.0f) * board.width * board.width * t;
    v.mu = v.nail_ultimate_moment + v.brace_ultimate_moment;
    // An ultimate angle of 1/30 over a yield angle of 1/150 gives 5, and so a ductility term of
    // 0.6 mu.
    v.ductility = v.yield_angle > 0.0f
                      ? std::min(v.ultimate_angle, ultimate_angle_limit) / v.yield_angle
                      : 0.0f;
    v.ductility_term = ductility_term(v.ductility, v.mu);
    v.wall_stiffness = v.k0 / work.storey_height;
    return v;
}
