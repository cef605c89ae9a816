// The building "two-by-three" of the figure tests: one storey, X spans 2.0, 2.0, 2.0 m and
// Y spans 2.0, 2.0 m named X1-X4 and Y1-Y3, columns at the four corners, four bearing walls
// of case 0 and the storey results the bearing-wall plan reads.
#pragma once

#include "model/building_model.h"
#include "tests/support/member_placement.h"

namespace vk_test {

// Builds the building into a fresh model, with the node grid indexed.
void build_two_by_three();

// Adds a bearing wall of storey 1, case 0, between grid numbers (from 1); returns it.
bearing_wall_record& add_bearing_wall(int start_x, int start_y, int end_x, int end_y, float bai);
// Adds a column of storey 1 at grid numbers (from 1); returns it.
column_record& add_column(int grid_x, int grid_y);

// What the member design leaves on a beam, wall or bearing wall: its section-check number,
// beam group and designed section (cm).
struct member_design {
    int check = 0;
    int group = 0;
    float width = 0.0f;
    float depth = 0.0f;
};
// Appends a section-check record of width b, depth D (cm) and member class; returns its
// number (from 1), with beam_check_count following the records.
int add_check_record(float width, float depth = 24.0f, int16_t member_class = 1);
// Adds a beam or a wall of storey 1 between grid numbers (from 1) with its design; returns it.
beam_record& add_beam(int start_x, int start_y, int end_x, int end_y, const member_design& d);
wall_record& add_wall(int start_x, int start_y, int end_x, int end_y, const member_design& d);
// Gives a bearing wall (of case 0) its design.
void set_design(bearing_wall_record& wall, const member_design& d);
// Names the grid lines "X1", "X2", ... and "Y1", ...
void name_grid_lines();

}  // namespace vk_test
