// The tortoise-shell division of mat sections: a section's rectangle is cut by the bisectors
// of its corners into two triangles on its short sides and two trapezoids on its long sides,
// each side's figure into one tile per beam along the side, and every beam receives the
// area of its tile (division_area) and that area times the section's load per area
// (division_load), in slot 0 from the section's bottom and right sides, slot 1 from its top
// and left sides. Dummy beams pass their share on to the real beams beside them.
//
// A section's sides, counter-clockwise: 0 bottom, 1 right, 2 top, 3 left; its corners 0
// lower left, 1 lower right, 2 upper right, 3 upper left.
#pragma once

#include "calc/foundation/foundation_beams.h"
#include "geometry/geometry_types.h"

#include <vector>

enum mat_division_mode {
    divide_section = 0,
    divide_and_draw_section = 1,   // draws the tiles and writes their loads
    find_mat_area = 2,             // only finds the area's load, extent and rectangle
    draw_first_floor_division = 3  // draws the tiles of divided beams, writes nothing
};

// What the division found for one section or mat area.
struct mat_division_result {
    float load = 0.0f;          // kN
    double area = 0.0;          // m2
    model_point box[2];         // smallest and largest coordinates of the beams' ends
    foundation_grid_rect rect;  // stored grid numbers
};

// Finds the beams of the section (or, in mode 2, of the mat area) on the storey, their shared
// load, the area and the grid rectangle, and except in mode 2 divides the section. 1 when
// found and handled; 0 for fewer than two beams or, in mode 3, a section not closed by beams
// that carry the first floor by division.
int mat_load_division(int mode, int storey, int number, mat_division_result& result);
// Divides the section with the four corners at load_per_area (kN/m2). -1 for a corner count
// other than 4 or when the bisectors do not meet; 0 otherwise, also without work when the
// section lies outside the page window that division_clip_flag clips to.
int divide_section_load(int mode, int section, const foundation_grid_rect& rect, int corner_count,
                        const model_point* corners, double load_per_area);
// The first real beam of the list from index start up (backward 0) or down (backward 1);
// start -1 begins at the list's first or last beam. 0 when none.
int nearest_real_beam_in_list(int backward, int start, const std::vector<int>& beams);
// 0 when every span of the rectangle's four sides carries a beam that carries the first
// floor by division, else -1.
int section_closed_by_divided_beams(int storey, const foundation_grid_rect& rect);

// The summed division of the sections of one mat area.
struct mat_area_sum {
    float load = 0.0f;   // kN
    double area = 0.0;   // m2
    model_point box[2];  // joined extent of the sections
    foundation_grid_rect rect;  // the area's grid rectangle, stored grid numbers
};
// 1 with the sums over the sections of the area (each divided in section mode), 0 when the
// area is not found.
int sum_mat_area_sections(int storey, int area, mat_area_sum& sum);
// Load and area summed over every mat area of the storey.
void total_mat_load_and_area(int storey, float& load, double& area);
// Flags 1 for the sides bottom, right, top, left of the area on which one of its sections
// borders a beam with no section beyond it.
void mat_area_outer_sides(int storey, int area, int* flags);
