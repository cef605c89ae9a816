// The tortoise-shell division of mat sections: a section's rectangle is cut by the bisectors
// of its corners into two triangles on its short sides and two trapezoids on its long sides,
// each side's figure into one tile per beam lying along that part of the side, wherever the
// beam starts, and every beam receives the areas of its tiles (division_area) and those
// areas times the sections' loads per area (division_load), summed over the sections it
// lies along: in slot 0 from the sections whose bottom or right side it lies on, slot 1
// from those whose top or left side. Dummy beams pass their share on to the real beams
// beside them.
//
// A section's sides, counter-clockwise: 0 bottom, 1 right, 2 top, 3 left; its corners 0
// lower left, 1 lower right, 2 upper right, 3 upper left.
#pragma once

#include "calc/foundation/division_geometry.h"
#include "calc/foundation/foundation_beams.h"
#include "geometry/geometry_types.h"

#include <array>
#include <map>
#include <vector>

enum mat_division_mode {
    divide_section = 0,
    find_mat_section = 1  // only finds the section's load, extent and rectangle
};

// What the division found for one section.
struct mat_division_result {
    float load = 0.0f;           // kN
    double area = 0.0;           // m2
    model_point box[2];          // smallest and largest coordinates of the beams' ends
    foundation_grid_rect rect;   // stored grid numbers
    double load_per_area = 0.0;  // kN/m2 the tiles carry: the mean reaction or load / area
};

// Finds the beams lying along the section on the storey, their shared load, the area and
// the grid rectangle, and in divide_section mode divides the section. 1 when found and
// handled; 0 for fewer than two beams.
int mat_load_division(int mode, int storey, int number, mat_division_result& result);

// One tile of a divided section: the beam that receives it, its outline (model mm), its
// area (m2) and the load it carries (kN).
struct division_tile_share {
    int beam = 0;
    division_tile outline;
    double area = 0.0;
    double load = 0.0;
};
// Cuts the section with the four corners into its tiles at load_per_area (kN/m2), listed
// side by side from the bottom counter-clockwise and along each side beam by beam. With
// give_shares each beam along the section receives the areas and loads of its tiles of
// every section it lies along (a tile of no area gives nothing) and the dummy beams pass
// theirs on; without, the beams keep what they had. -1, with no
// tiles, for a corner count other than 4 or when the bisectors do not meet; else 0.
int divide_section_load(bool give_shares, int section, const foundation_grid_rect& rect,
                        int corner_count, const model_point* corners, double load_per_area,
                        std::vector<division_tile_share>& tiles);
// The tile areas (m2) dividing the section gives each real beam along it, in slots 0 and 1,
// the dummies' shares passed on; none when the section is not divided.
std::map<int, std::array<double, 2>> section_tile_areas(int storey, int section);
// The floor area (m2) of the section: the grid cells of its rectangle within the outline of
// its beams, which need not fill the rectangle.
double section_floor_area(int section, const foundation_grid_rect& rect);
// The model points of the rectangle's corner nodes, counter-clockwise from the lower left.
void grid_rect_corners(const foundation_grid_rect& rect, model_point* corners);
// The first real beam of the list from index start up (backward 0) or down (backward 1);
// start -1 begins at the list's first or last beam. 0 when none.
int nearest_real_beam_in_list(int backward, int start, const std::vector<int>& beams);
// 0 when every span of the rectangle's four sides carries a beam that carries the first
// floor by division, else -1.
int section_closed_by_divided_beams(int storey, const foundation_grid_rect& rect);

// How the first floor over a mat section reaches the beams around it.
enum class first_floor_reach {
    by_widths,  // no real beam along its sides divides it: they carry their floor widths
    divided,    // every span of its sides carries a beam that divides it: its tiles go to them
    unreached   // a real beam along its sides divides it, not every beam, or every beam along
                // its sides divides it and none is real: no beam gets its tiles
};
// How the section's first floor reaches its beams, judged for the section alone (a dummy
// beam joining it to another section passes its tiles on within this one), with what the
// search for the section found. The loads and the first-floor figure both go by this.
first_floor_reach section_first_floor(int storey, int section, mat_division_result& found);

// The summed division of the sections of one mat area.
struct mat_area_sum {
    float load = 0.0f;   // kN
    double area = 0.0;   // m2
    model_point box[2];  // joined extent of the sections
    foundation_grid_rect rect;  // the area's grid rectangle, stored grid numbers
};
// 1 with the sums over the sections of the area (each divided in section mode) and the
// rectangle holding them, 0 when the area has no section to divide.
int sum_mat_area_sections(int storey, int area, mat_area_sum& sum);
// Load and area summed over every mat area of the storey.
void total_mat_load_and_area(int storey, float& load, double& area);
// Flags 1 for the sides bottom, right, top, left of the area on which one of its sections
// borders a beam with no section beyond it.
void mat_area_outer_sides(int storey, int area, int* flags);
