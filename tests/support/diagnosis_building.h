// Small buildings for the seismic diagnosis, built straight into a fresh model: a grid with
// storeys, bearing walls on any storey, columns with their joints, simplified regions, and
// the make-up list and capacity entries the walls refer to. Call index_plan() once the
// members are placed.
#pragma once

#include "model/building_model.h"
#include "tests/support/figure_grid.h"

namespace vk_test {

struct diagnosis_grid {
    std::vector<double> spans_x;  // metres
    std::vector<double> spans_y;
    int kai = 1;
    std::vector<float> storey_heights = {2.8f};  // metres, storeys 1-3
    int penthouse_as_fourth = 0;                 // 1: a penthouse storey used as storey 4
    float penthouse_height = 0.0f;
    int structure_kind = 1;  // 2 or 3: the first storey is of concrete or steel
};

// A fresh model with the grid, and the diagnosis results and wall elements cleared.
void build_diagnosis_grid(const diagnosis_grid& grid);

// Sets every diagnosis result to a number no routine writes, as an earlier pass leaves them.
void soil_diagnosis_results();

// `kai` storeys of 2.8 m over two 0.91 m spans in X and one 1.82 m span in Y, for the
// storey tables: the diagnosis results as an earlier pass left them, the storey curve
// results cleared for the test to fill.
void build_storeys_over_earlier_results(int kai, int structure_kind);

// A bearing wall of storey index `storey` between grid numbers (from 1), of make-up list
// entry `wall_spec` with the brace shape (0 none, 1 and 2 single, 3 crossed).
bearing_wall_record& add_diagnosis_wall(int storey, int start_x, int start_y, int end_x, int end_y,
                                        int wall_spec, int brace_shape = 0, float bai = 1.0f);
// A column of storey index `storey` at grid numbers (from 1) with its joint entry.
column_record& add_diagnosis_column(int storey, int grid_x, int grid_y, int joint = 0,
                                    bool through = false);
// A simplified region of storey index `storey` over the rectangle of grid numbers.
void add_simplified_region(int storey, int x1, int y1, int x2, int y2);
// Enters every member into the node grid.
void index_plan();

// Column-joint entry `entry` (from 1) of joint class `joint_class`, whose hardware carries
// `class_capacity` kN; notice_flag 0 when it conforms to Notice 1460.
void set_column_joint(int entry, int joint_class, float class_capacity, int notice_flag = 0);
// Make-up list entry `number` with the diagnosis's capacity entries (ints 10-12) and the
// opening reduction (real 8).
void set_wall_make_up(int number, int board_1, int board_2, int brace,
                      float opening_reduction = 1.0f);
// Wall-board capacity entry `number`: name (UTF-8 source, CP932 at run time), strength
// kN/m, stiffness kN/rad/m, stored correction c and standard nail pitch (mm).
void set_board_capacity(int number, const char* name, float strength, float stiffness,
                        float correction = 0.0f, int pitch = 0);
// Brace capacity entry `number`.
void set_brace_capacity(int number, const char* name, float strength, float stiffness,
                        float joint_reduction, float correction = 0.0f);

}  // namespace vk_test
