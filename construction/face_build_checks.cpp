#include "construction/face_build_checks.h"

#include "construction/sheathing_tables.h"

namespace {

// Least nail pitch, cm.
constexpr float least_nail_pitch = 7.5f;
// Most stud pitch, mm.
constexpr int most_stud_pitch_mm = 500;
// Least side of a framing member, mm.
constexpr int least_framing_side_mm = 105;
// The clearance a board should keep to the columns, cm.
constexpr float intended_clearance = 0.3f;

// The boards grouped by the whole-millimetre value of `field`, in the order of each value's
// first board.
std::vector<board_group> group_boards(const face_work_record& work,
                                      float board_work_record::*field) {
    std::vector<board_group> groups;
    for (int b = 0; b < work.board_count; ++b) {
        const int mm = cm_to_mm(work.boards[b].*field);
        board_group* group = nullptr;
        for (board_group& g : groups)
            if (g.mm == mm) group = &g;
        if (group)
            group->boards.push_back(b);
        else
            groups.push_back({mm, {b}, false});
    }
    return groups;
}

std::vector<board_group> distance_groups(const face_work_record& work,
                                         float board_work_record::*distance, float least_mm,
                                         int thickness_mm) {
    std::vector<board_group> groups = group_boards(work, distance);
    for (board_group& g : groups)
        g.passes = edge_distance_passes(float(g.mm), least_mm, float(thickness_mm));
    return groups;
}

bool section_passes(const framing_member& member) {
    return cm_to_mm(member.depth) >= least_framing_side_mm &&
           cm_to_mm(member.width) >= least_framing_side_mm;
}

}  // namespace

face_build_checks check_face_build(const face_work_record& work) {
    face_build_checks checks;
    checks.thickness_mm = cm_to_mm(work.thickness);
    checks.board_known = work.thickness >= 1.2f || board_material_known(work.material);
    nail_shear_data nail;
    checks.nail_known = nail_data(work.nail_kind, nail);
    const int t = checks.thickness_mm;
    checks.distances[end_nail_distance] =
        distance_groups(work, &board_work_record::end_distance, least_board_distance_mm, t);
    checks.distances[edge_nail_distance] =
        distance_groups(work, &board_work_record::edge_distance, least_board_distance_mm, t);
    checks.distances[member_nail_distance] =
        distance_groups(work, &board_work_record::member_distance, least_member_distance_mm, t);
    checks.pitches = group_boards(work, &board_work_record::nail_pitch);
    // A group's pitch is judged on its first board's pitch as typed, not the rounded value.
    for (board_group& g : checks.pitches)
        g.passes = work.boards[g.boards.front()].nail_pitch >= least_nail_pitch;
    return checks;
}

bool stud_pitch_passes(const face_work_record& work) {
    return cm_to_mm(work.stud_pitch) <= most_stud_pitch_mm;
}

framing_section_checks check_framing_sections(const between_post_work_record& work) {
    return {section_passes(work.left_column), section_passes(work.right_column),
            section_passes(work.lower_member), section_passes(work.upper_member)};
}

bool column_clearance_as_intended(const between_post_work_record& work) {
    return work.column_clearance == intended_clearance;
}
