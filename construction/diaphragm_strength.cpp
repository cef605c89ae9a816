/*
 * Computes the allowable shear ΔQa of a floor or roof board. A prepare function fills a record
 * from the face and board lists, a compute function checks it and runs compute_chain, and a calc
 * function returns only the shear and a status. Lengths are converted from mm to cm on entry and
 * the chain works in kN and cm; only the final shear is turned into kN/m. Each compute step keeps
 * its intermediate values in the result, and bad input returns -1 with the messages collected
 * there.
 */
#include "construction/diaphragm_strength.h"

#include "construction/construction_lists.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/floor_list_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// End joints: 転ばし根太 (軒桁、棟木) 2-N75 and 3-N75 斜め釘止め, 根太堀 half-sunk 2-N75.
const joint_shear_data end_joints[] = {
    {5.87f, 0.35f, 1.74f},
    {8.76f, 0.31f, 1.60f},
    {18.8f, 0.28f, 0.74f},
};
// Entry n belongs to joint kind n + 1, as in end_joints, so the two tables must keep the same
// order.
const char* const floor_end_joint_wordings[] = {
    "転ばし根太を梁に2-N75斜め釘止め",
    "転ばし根太を梁に3-N75斜め釘止め",
    "根太を梁の根太堀に半分落とし2-N75斜め釘止め",
};
// Roofs offer only the first two kinds, and end_joint_wording limits its range to match.
const char* const roof_end_joint_wordings[] = {
    "軒桁、棟木に2-N75斜め釘止め",
    "軒桁、棟木に3-N75斜め釘止め",
};
// Axial joints of rafters and blocking: 2-N75 and 3-N75.
const joint_shear_data axial_joints[] = {
    {9.39f, 0.28f, 3.44f},
    {9.67f, 0.36f, 3.28f},
};

constexpr int timber_species_limit = 12;
constexpr float withdrawal_stiffness = 11.4f;  // km: per nail with blocking, kN/cm
constexpr float angle_150 = 0.006666667f;      // 1/150 rad
constexpr float least_input = 0.0001f;

struct input_check {
    double value;
    const char* message;
};

// E of the joists or rafters of `species` (1-12) in kN/cm2, 0 for any other species.
float timber_modulus(int species) {
    // The 0 is not an error by itself; the input checks later reject it as a wrong species
    // wherever the timber is used.
    if (species < 1 || species > timber_species_limit) return 0.0f;
    return 0.001f * vkcom.wood_stresses.wood_stress_table[species - 1][5];
}

// The text cut to the field on a character boundary.
void copy_text(char* target, std::size_t size, const char* text) {
    // One byte of the field is kept for the closing NUL.
    std::snprintf(target, size, "%s", cut_text(text, static_cast<int>(size) - 1).c_str());
}

// The fields both records take from the face and the board.
void prepare_common(const spec_list_entry& face, const spec_list_entry& board,
                    diaphragm_board_calc& record) {
    // The tens digit holds the orientation and the units digit the nail arrangement: arrangement 3
    // with orientation 1 gives 13. arrangement_in takes the units digit back out.
    record.code = static_cast<int16_t>(board.ints[board_nail_arrangement] +
                                       10 * board.ints[board_orientation]);
    // The sides are sorted first, so the order in which they were entered does not matter. A 910 x
    // 1820 mm board with orientation 0 gets side_a 91 and side_b 182; with any other orientation
    // they swap. The width used by the chain is side_b.
    const double side_1 = board.floats[board_side_1] * 0.1;
    const double side_2 = board.floats[board_side_2] * 0.1;
    const double larger = side_1 > side_2 ? side_1 : side_2;
    const double smaller = side_1 > side_2 ? side_2 : side_1;
    const bool upright = board.ints[board_orientation] == 0;
    record.side_a = upright ? smaller : larger;
    record.side_b = upright ? larger : smaller;
    record.end_distance = board.floats[board_end_distance] * 0.1f;
    record.member_clearance = board.floats[board_member_distance] * 0.1f;
    record.edge_distance = board.floats[board_edge_distance] * 0.1f;
    record.nail_pitch = board.floats[board_nail_pitch] * 0.1f;
    record.ixy = board.floats[board_ixy];
    record.zxy = board.floats[board_zxy];
    record.cxy = board.floats[board_cxy];
    copy_text(record.board_symbol, sizeof record.board_symbol, board.texts[1]);
    record.material = static_cast<int8_t>(face.ints[floor_face_board_material]);
    record.nail_kind = static_cast<int8_t>(face.ints[floor_face_nail_kind]);
    record.blocking = static_cast<int8_t>(face.ints[floor_face_blocking]);
    record.timber_species = static_cast<int8_t>(face.ints[floor_face_timber_species]);
    record.thickness = face.floats[floor_face_thickness] * 0.1f;
    record.member_width = face.floats[floor_face_joist_width] * 0.1f;
    record.member_depth = face.floats[floor_face_joist_depth] * 0.1f;
    // The pitch comes from the board entry, while the member section above comes from the face.
    record.member_pitch = board.floats[board_stud_pitch] * 0.1f;
    record.width = static_cast<float>(record.side_b);
    record.board_shear_modulus = plywood_shear_modulus;
    // An unknown nail kind does not stop the preparation. The flag is kept so that the input check
    // can report it with the other errors.
    record.nail_known = nail_data(record.nail_kind, record.nail);
    record.timber_modulus = timber_modulus(record.timber_species);
}

// Clears the record and fills what both kinds take from the face and the board; false when
// either number refers to no entry.
template <typename Record>
bool start_record(int face_number, int board_number, Record& record, const spec_list_entry*& face,
                  const spec_list_entry*& board) {
    face = spec_entry(spec_list_kind::floor_face, face_number);
    board = spec_entry(spec_list_kind::board, board_number);
    // Cleared before the test, so a failed lookup leaves no values of an earlier board in the
    // record. The entry pointers may be null when this returns false.
    record = Record();
    if (!face || !board) return false;
    prepare_common(*face, *board, record);
    return true;
}

// Every check runs; a value fails when it is not at least 0.0001.
int run_checks(const std::vector<input_check>& checks, diaphragm_result& result) {
    result.failed_checks.clear();
    for (const input_check& check : checks)
        if (!(check.value >= least_input)) result.failed_checks.push_back(check.message);
    return result.failed_checks.empty() ? 0 : -1;
}

// A value that stands in for a check that does not apply, and always passes.
constexpr double unchecked = 1.0;

void add_checks(std::vector<input_check>& checks, const std::vector<input_check>& more) {
    // Messages come out in the order the checks were added, so this order is the order of the
    // error list.
    checks.insert(checks.end(), more.begin(), more.end());
}

// The board's sides, nail pitch, distances and thickness.
std::vector<input_check> sheathing_checks(const diaphragm_board_calc& r) {
    return {{r.side_a, "　　　面材サイズが正しくありません"},
            {r.side_b, "　　　面材サイズが正しくありません"},
            {r.nail_pitch, "　　　面材釘ピッチが正しくありません"},
            {r.member_clearance, "　　　軸材のあきが正しくありません"},
            {r.end_distance, "　　　面材端距離が正しくありません"},
            {r.edge_distance, "　　　面材縁距離が正しくありません"},
            {r.thickness, "　　　面材厚さが正しくありません"}};
}

// The coefficients of the nail arrangement.
std::vector<input_check> coefficient_checks(const diaphragm_board_calc& r) {
    return {{r.ixy, "　　　Ixyが正しくありません"},
            {r.zxy, "　　　Zxyが正しくありません"},
            {r.cxy, "　　　Cxyが正しくありません"}};
}

input_check nail_kind_check(const diaphragm_board_calc& r) {
    // Turns the flag into a number that the common threshold can judge: 1.0 passes, 0.0 fails.
    return {r.nail_known ? unchecked : 0.0, "　　　面材釘の種類が正しくありません"};
}

bool arrangement_in(int code, std::initializer_list<int> arrangements) {
    return std::find(arrangements.begin(), arrangements.end(), code % 10) != arrangements.end();
}

// The chain from the sheathing and, with `members`, the joists or rafters to ΔQa in kN/cm
// before any reduction; `joint_extra` adds to the joints' yield strength ΔQj.
float compute_chain(const diaphragm_board_calc& r, bool members, float joint_extra,
                    diaphragm_result& out) {
    const float ixy_k = r.ixy * r.nail.k;
    const float gb_t = r.board_shear_modulus * r.thickness;
    if (members) {
        const float b = r.member_width;
        const float d = r.member_depth;
        const float e = r.rolling;
        out.young = r.timber_modulus;
        out.timber_shear_modulus = out.young / 15.0f;
        // Torsion constant of a rectangle, an approximation meant for b as the shorter side. A
        // section of 4.5 x 6 cm gives a factor of about 0.180 and a constant of about 98.4 cm4.
        out.torsion_constant =
            (1.0f / 3.0f - 0.21f * (b / d) * (1.0f - (b * b * b * b) / (12.0f * d * d * d * d))) *
            d * b * b * b;
        // A member length of 182 cm at a pitch of 45.5 cm gives a factor of 2.
        out.joist_count_factor = r.member_length / (2.0f * r.member_pitch);
        if (r.blocking != 0) {
            const float lever = b / (2.0f * e);
            // A width of 91 and a nail pitch of 15 give about 9.07 / 6, and b 4.5 with e 6 gives a
            // lever of 0.375. The stiffness is then about 2.42. Without blocking this step is
            // skipped and the sum below takes the value of the cleared result.
            out.blocking_stiffness =
                (r.width / r.nail_pitch + 3.0f) * (1.0f / 6.0f) * lever * lever * withdrawal_stiffness;
        }
        // The rolling dimension enters squared, so halving it makes the torsion part four times as
        // stiff.
        out.rotation_stiffness =
            2.0f * out.timber_shear_modulus * out.torsion_constant / (e * e * r.width) +
            out.blocking_stiffness;
    }
    // Nails and board deform one after the other, so their flexibilities add: stiffnesses of 10
    // and 40 give 8, less than the weaker of the two.
    out.sheathing_stiffness = 1.0f / (1.0f / ixy_k + 1.0f / gb_t);
    // The end joints and the joists' rotation join the same series, each scaled by the joist count
    // factor. Without members those terms must stay out, since their stiffnesses would be divisors
    // that were never computed.
    out.stiffness = members ? 1.0f / (1.0f / out.sheathing_stiffness +
                                      1.0f / (r.end_joint.stiffness * out.joist_count_factor) +
                                      1.0f / (out.rotation_stiffness * out.joist_count_factor))
                            : out.sheathing_stiffness;
    // The shear reached at a deformation of 1/150 rad: a stiffness of 60 gives 0.4.
    out.strength_150 = out.stiffness * angle_150;
    out.sheathing_yield = r.zxy * r.nail.yield_strength;
    out.sheathing_ultimate = r.cxy * out.sheathing_yield;
    // The board is taken as elastic, so it dilutes the ductility of the nails. With slips of 0.5
    // and 2, gb_t 30 and ixy_k 10, the result is 65 / 20 = 3.25, where the nails alone would have
    // 4.
    out.sheathing_ductility = (r.nail.ultimate_slip * gb_t + r.nail.yield_slip * ixy_k) /
                              (r.nail.yield_slip * (gb_t + ixy_k));
    if (members) {
        // Joint kind 1 gives 5.87 x 0.35, about 2.05 kN. Spread over a pitch of 45.5 cm that is
        // about 0.045 kN/cm, the unit of the sheathing yield it is compared with.
        out.joint_strength = r.end_joint.stiffness * r.end_joint.yield_slip + joint_extra;
        out.joint_yield = out.joint_strength / r.member_pitch;
        // The weaker of nailing and end joints decides when the board yields.
        out.yield_strength = std::min(out.sheathing_yield, out.joint_yield);
        out.yield_angle = out.yield_strength / out.stiffness;
        out.ultimate_from_sheathing = out.sheathing_ultimate < out.joint_yield;
        out.ultimate = out.ultimate_from_sheathing ? out.sheathing_ultimate : out.joint_yield;
        out.sheathing_yield_angle = out.sheathing_yield / out.sheathing_stiffness;
        // When the sheathing governs, its plastic angle is added to the yield angle. Otherwise the
        // joints slip beyond their yield at both ends: joint kind 1 over 182 cm adds 2 x 1.39 /
        // 182, about 0.0153 rad.
        out.ultimate_angle =
            out.ultimate == out.sheathing_ultimate
                ? out.yield_angle + (out.sheathing_ductility - 1.0f) * out.sheathing_yield_angle
                : out.yield_angle +
                      2.0f * (r.end_joint.ultimate_slip - r.end_joint.yield_slip) / r.member_length;
        out.ductility = out.ultimate_angle / out.yield_angle;
    } else {
        // With no joists the nailing alone sets yield, ultimate and ductility, and the joint
        // fields of the result are left as cleared.
        out.yield_strength = out.sheathing_yield;
        out.yield_angle = out.yield_strength / out.stiffness;
        out.ultimate_from_sheathing = true;
        out.ultimate = out.sheathing_ultimate;
        out.ductility = out.sheathing_ductility;
    }
    // A ductility of 5 gives a root of 3 and so 0.6 of the ultimate strength. Below 0.5 the root
    // would have no real value.
    out.ductility_term = 0.2f * std::sqrt(2.0f * out.ductility - 1.0f) * out.ultimate;
    // The smallest of the three criteria governs; each stays in the result for the detail page.
    return std::min({out.strength_150, out.ductility_term, out.yield_strength});
}

}  // namespace

bool end_joint_shear_data(int kind, joint_shear_data& data) {
    // An unknown kind leaves the caller's data untouched, unlike axial_joint_shear_data, which
    // clears it first.
    if (kind < 1 || kind > 3) return false;
    data = end_joints[kind - 1];
    return true;
}

const char* end_joint_wording(int kind, bool roof) {
    const int offered = roof ? 2 : 3;
    // An unknown kind gives a single blank, not null, so the text can be printed as it is.
    if (kind < 1 || kind > offered) return " ";
    return roof ? roof_end_joint_wordings[kind - 1] : floor_end_joint_wordings[kind - 1];
}

bool axial_joint_shear_data(int kind, joint_shear_data& data) {
    data = joint_shear_data();
    if (kind < 1 || kind > 2) return false;
    data = axial_joints[kind - 1];
    return true;
}

double roof_pitch_angle(double pitch) {
    // The pitch is the rise over a run of 10: a pitch of 4 gives about 21.8 degrees. Smaller
    // values than the threshold, negative ones included, count as flat, which makes the cosine 1.
    return pitch >= 0.0001 ? std::atan2(pitch, 10.0) : 0.0;
}

int prepare_floor_board_calc(int, int face_number, int board_number, floor_board_calc& record) {
    const spec_list_entry* face = nullptr;
    const spec_list_entry* board = nullptr;
    if (!start_record(face_number, board_number, record, face, board)) return -1;
    // The list counts joints from 0, the joint tables from 1.
    record.joint_kind = static_cast<int8_t>(face->ints[floor_face_joist_joint] + 1);
    // Arrangement 2 has no joists, whatever the face says.
    record.joists =
        board->ints[board_nail_arrangement] == 2 ? 0 : static_cast<int8_t>(face->ints[floor_face_joists]);
    record.member_length = face->floats[floor_face_joist_length] * 0.1f;
    // Only the half-sunk joint has a rolling dimension of its own; for the other kinds the full
    // joist depth is used. This needs member_depth, which start_record has already filled.
    record.rolling = record.joint_kind == 3 ? face->floats[floor_face_rolling_dimension] * 0.1f
                                            : record.member_depth;
    // The answer is not used: for an unknown kind the joint stays as cleared, and the input check
    // looks at its values when there are joists.
    end_joint_shear_data(record.joint_kind, record.end_joint);
    return 0;
}

int prepare_roof_board_calc(int, int face_number, int board_number, roof_board_calc& record) {
    const spec_list_entry* face = nullptr;
    const spec_list_entry* board = nullptr;
    if (!start_record(face_number, board_number, record, face, board)) return -1;
    record.board_number = static_cast<int16_t>(board_number);
    record.face_number = static_cast<int16_t>(face_number);
    copy_text(record.board_name, sizeof record.board_name, board->texts[0]);
    copy_text(record.face_symbol, sizeof record.face_symbol, face->texts[1]);
    copy_text(record.face_name, sizeof record.face_name, face->texts[0]);
    record.end_rafter_support = static_cast<int8_t>(face->ints[floor_face_end_rafter_fastener]);
    // Support 1 fastens the end rafter with the board's own nails; other supports name their nail
    // in the face.
    record.fastener_nail_kind = record.end_rafter_support == 1
                                    ? record.nail_kind
                                    : static_cast<int8_t>(face->ints[floor_face_end_rafter_nail_kind]);
    record.rafter_joint_kind = static_cast<int8_t>(face->ints[floor_face_rafter_joint] + 1);
    record.blocking_joint_kind = static_cast<int8_t>(face->ints[floor_face_blocking_joint] + 1);
    record.pitch = face->floats[floor_face_roof_pitch];
    const double angle = roof_pitch_angle(record.pitch);
    record.angle_deg = angle * 57.29577951308232;
    record.cos_angle = std::cos(angle);
    record.member_length = face->floats[floor_face_rafter_length] * 0.1f;
    // Unlike a floor, a roof takes this dimension from the face for every joint kind.
    record.rolling = face->floats[floor_face_rolling_dimension] * 0.1f;
    end_joint_shear_data(record.rafter_joint_kind, record.end_joint);
    axial_joint_shear_data(record.rafter_joint_kind, record.axial_joint);
    if (record.blocking != 0) {
        // Kinds 3 (4-N75) and 4 (6-N75) double the joints of kinds 1 and 2.
        const bool doubled = record.blocking_joint_kind > 2;
        // Kind 3 reads the data of kind 1 and kind 4 that of kind 2. Only the stiffness is doubled
        // and the slips are kept, so the strength k x slip doubles: kind 1 gives about 2.63 kN and
        // kind 3 about 5.26.
        axial_joint_shear_data(record.blocking_joint_kind - (doubled ? 2 : 0), record.blocking_joint);
        if (doubled) record.blocking_joint.stiffness *= 2.0f;
    }
    record.end_rafter_pitch = face->floats[floor_face_end_rafter_pitch] * 0.1f;
    nail_shear_data fastener;
    nail_data(record.fastener_nail_kind, fastener);
    // A strength of 0 does not fail here; check_roof_applicability then treats the ratio as
    // unbounded.
    record.end_rafter_yield_strength = fastener.yield_strength;
    return 0;
}

int check_floor_board_input(const floor_board_calc& r, diaphragm_result& result) {
    const bool joists = r.joists != 0;
    // Without joists each joist value is replaced by one that passes, so empty joist fields raise
    // no message.
    auto joist_value = [&](double value) { return joists ? value : unchecked; };
    const char* const joint_message = "　　　根太端部接合部データが正しくありません";
    std::vector<input_check> checks = sheathing_checks(r);
    add_checks(checks, {{joist_value(r.rolling), "　　　転ばし寸法が正しくありません"},
                        {joist_value(r.member_width), "　　　根太幅が正しくありません"},
                        {joist_value(r.member_depth), "　　　根太せいが正しくありません"},
                        {joist_value(r.member_length), "　　　根太長さが正しくありません"},
                        {joist_value(r.end_joint.stiffness), joint_message},
                        {joist_value(r.end_joint.yield_slip), joint_message},
                        {joist_value(r.end_joint.ultimate_slip), joint_message},
                        {arrangement_in(r.code, {1, 3, 4}) ? r.member_pitch : unchecked,
                         "　　　根太ピッチが正しくありません"}});
    add_checks(checks, coefficient_checks(r));
    add_checks(checks, {nail_kind_check(r),
                        {joist_value(r.timber_modulus), "　　　根太の材種が正しくありません"}});
    return run_checks(checks, result);
}

int check_roof_board_input(const roof_board_calc& r, diaphragm_result& result) {
    const char* const joint_message = "　　　垂木端部接合部データが正しくありません";
    // Placed first so that its message leads the list.
    std::vector<input_check> checks{
        {r.end_rafter_pitch,
         "　　　端垂木と梁に固定する釘ピッチ・端垂木と小屋組内耐力壁と固定する釘ピッチが正しくありません"}};
    add_checks(checks, sheathing_checks(r));
    add_checks(checks, coefficient_checks(r));
    add_checks(checks, {{r.member_length, "　　　垂木標準長さが正しくありません"},
                        {r.member_width, "　　　垂木幅が正しくありません"},
                        {r.member_depth, "　　　垂木せいが正しくありません"},
                        {r.end_joint.stiffness, joint_message},
                        {r.end_joint.yield_slip, joint_message},
                        {r.end_joint.ultimate_slip, joint_message},
                        {r.rolling, "　　　転ばし寸法が正しくありません"},
                        {arrangement_in(r.code, {1, 2, 3, 4}) ? r.member_pitch : unchecked,
                         "　　　垂木ピッチが正しくありません"},
                        nail_kind_check(r),
                        {r.timber_modulus, "　　　垂木の材種が正しくありません"}});
    return run_checks(checks, result);
}

int compute_floor_diaphragm(const floor_board_calc& record, diaphragm_result& result) {
    // Must come before the check, which stores its messages in the result.
    result = diaphragm_result();
    if (check_floor_board_input(record, result) != 0) return -1;
    // The factor turns kN/cm into kN/m: 0.0196 becomes 1.96. Floors have no blocking strength to
    // add to the joints.
    result.allowable_shear = compute_chain(record, record.joists != 0, 0.0f, result) * 100.0f;
    return 0;
}

int compute_roof_diaphragm(const roof_board_calc& record, diaphragm_result& result) {
    result = diaphragm_result();
    if (check_roof_board_input(record, result) != 0) return -1;
    // The blocking joints add their yield strength to that of the rafter ends, which raises the
    // joint yield but not the stiffness of the end joints.
    const float blocking_strength = record.blocking_joint.stiffness * record.blocking_joint.yield_slip;
    const float unreduced = compute_chain(record, true, blocking_strength, result);
    // The slope reduces only the final shear; the steps kept in the result are unreduced. A value
    // of 0.02 at a pitch of 4 gives 0.02 x 0.928 x 100, about 1.86 kN/m.
    result.allowable_shear = static_cast<float>(unreduced * record.cos_angle) * 100.0f;
    return 0;
}

int calc_floor_diaphragm_strength(const floor_board_calc& record, float& allowable) {
    diaphragm_result result;
    const int status = compute_floor_diaphragm(record, result);
    // Written on failure too, then with the value of a cleared result, so callers must look at the
    // status first.
    allowable = result.allowable_shear;
    return status;
}

int calc_roof_diaphragm_strength(const roof_board_calc& record, float& allowable) {
    diaphragm_result result;
    // The messages of failed checks end with the local result; a caller that needs them uses
    // compute_roof_diaphragm.
    const int status = compute_roof_diaphragm(record, result);
    allowable = result.allowable_shear;
    return status;
}
