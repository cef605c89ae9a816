// The checks of what a sheathed wall face may be built of: the board and nail kinds, the
// nail distances and pitches of its boards grouped by equal value, and for a between-post
// face the clearance to the columns and the sections of the members around its boards. The
// calculation goes on whatever they say; the derivation pages print them, and a failed nail
// distance ends the face's pages.
#pragma once

#include "construction/sheathed_face_data.h"

#include <vector>

// Boards whose value rounds to the same whole millimetre, and whether that value passes.
struct board_group {
    int mm = 0;
    std::vector<int> boards;  // board indices, the group's first board first
    bool passes = false;
};

// The nail distances a board is checked for, in the order the pages print them.
enum nail_distance { end_nail_distance, edge_nail_distance, member_nail_distance };
constexpr int nail_distance_count = 3;

struct face_build_checks {
    int thickness_mm = 0;      // t
    bool board_known = false;  // the board material is in the table, or at least 12 mm thick
    bool nail_known = false;   // the nail kind is in the nail table
    // Per nail distance, the groups in the order of each value's first board: a distance
    // passes at max(10 mm, 0.8 t) to the board's end or edge, max(20 mm, 0.8 t) to the member.
    std::vector<board_group> distances[nail_distance_count];
    std::vector<board_group> pitches;  // a pitch passes at 75 mm
};

// The sections of the members around a between-post face's boards: each passes with both
// sides at least 105 mm.
struct framing_section_checks {
    bool left_column = false;
    bool right_column = false;
    bool lower_member = false;
    bool upper_member = false;
};

face_build_checks check_face_build(const face_work_record& work);

// Studs of a surface-sheathed face stand at most 500 mm apart.
bool stud_pitch_passes(const face_work_record& work);

framing_section_checks check_framing_sections(const between_post_work_record& work);

// A between-post board keeps 0.3 cm to the columns.
bool column_clearance_as_intended(const between_post_work_record& work);
