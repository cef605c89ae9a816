// The load-deformation curves of the seismic diagnosis: for every storey and loading
// direction, and for every wall line (the walls at one coordinate across the direction),
// the horizontal load the walls carry at twelve standard storey drift angles, and what the
// evaluation of each curve finds. Every evaluation run rebuilds all of them from the wall
// elements. Arrays are indexed [storey index 0-3][direction], X = 0, Y = 1.
#pragma once

#include "diagnosis/diagnosis_results.h"
#include "diagnosis/wall_elements.h"

#include <string>
#include <utility>
#include <vector>

constexpr int curve_points = 12;
// The standard storey drift angles of the curve points (1/1000 rad).
extern const float standard_deformation_angles[curve_points];
// Longest name of a wall line (bytes).
constexpr int curve_line_name_bytes = 127;

// What the evaluation of one curve finds. Loads in kN, displacements in mm.
struct curve_result_record {
    int grid_number;     // wall lines: grid number of the line
    int direction_code;  // wall lines: 1 X, 2 Y
    float pmax;
    float p01_load, p01_disp;  // 0.1 Pmax and where the curve first reaches it
    float p04_load, p04_disp;
    float p08_load, du;  // 0.8 Pmax and the ultimate displacement on the falling branch
    float p09_load, p09_disp;
    float line3_a_load, line3_a_disp, line3_b_load, line3_b_disp;  // line 3, touching the curve
    float tangent_load, tangent_disp;
    float cross13_load, cross13_disp;  // crossing of lines 1 and 3
    float py, dy;                      // yield strength and displacement
    float area_s;                      // area under the curve up to Du (kN·mm)
    float pu, d0;                      // ultimate strength and where the K line reaches it
    float mu;                          // ductility Du / D0
    float ds;                          // structural factor 1 / sqrt(2 mu - 1)
    float k;                           // stiffness (kN/rad)
    float coordinate;                  // wall lines: position of the line (m)
    float torsion_factor;              // wall lines: torsion correction factor
    float load_at_du;
    int ultimate_flag;  // wall lines with a grid number: 1 when the line holds more than 0.001 kN
    double points[curve_points][2];            // (displacement, load) as evaluated
    double corrected_points[curve_points][2];  // wall lines: the torsion-corrected curve
};

// The curve of a wall line as summed from its element groups.
struct line_curve_row {
    int grid_number;
    int direction_code;
    float loads[curve_points];
    float coordinate;
};

// A wall line: the elements of one storey and direction at one coordinate.
struct curve_line {
    float coordinate;
    std::vector<std::pair<int, int>> grid_pairs;  // (grid number, direction code) as met
    std::string name;                             // grid-line names joined with ","
    int grid_number;                              // the last positive grid number met
    std::vector<element_record> elements;         // merged
    std::vector<element_record> groups;
    line_curve_row curve;
};

// Elements after merging, and one group per element kind and capacity entry present.
extern std::vector<element_record> merged_element_records[diagnosis_storeys][diagnosis_directions];
extern std::vector<element_record> storey_element_groups[diagnosis_storeys][diagnosis_directions];
// Loads of the storey curves (kN) at the standard angles.
extern float storey_curves[diagnosis_storeys][diagnosis_directions][curve_points];
// Wall lines in ascending coordinate.
extern std::vector<curve_line> curve_lines[diagnosis_storeys][diagnosis_directions];
extern curve_result_record storey_curve_results[diagnosis_storeys][diagnosis_directions];
// One result per wall line, in the order of curve_lines.
extern std::vector<curve_result_record> line_curve_results[diagnosis_storeys][diagnosis_directions];

// Storey levels of the curves: the building's storeys plus a penthouse used as storey 4.
int curve_storey_levels();
// Whether the storey level and direction have curves: the level within curve_storey_levels.
bool takes_storey(int storey, int direction);
// Whether the wall line has a place in the level's lines and results.
bool takes_line(int storey, int direction, int line);
// True when the storey takes no part in the curves (a first storey of concrete or steel).
bool curve_storey_skipped(int storey);
// Storey height of the level (m): storeys 1-3, then the penthouse.
float curve_storey_height(int storey);
// The designer's correction factor of a brace (kind 1) or wall-board (kind 0) capacity
// entry, 0..1 (1 for a stored correction outside the range); 0 for a number outside the table.
float capacity_correction_factor(int kind, int number);
// The skeleton curve (kN per metre) of the capacity entry, nullptr outside the table.
const float* capacity_skeleton_curve(int kind, int number);
// The stored correction of the capacity entry, nullptr outside the table.
const float* capacity_stored_correction(int kind, int number);
// Capacity entries a curve can hold: braces 1-30, wall boards 1-50.
int capacity_entry_count(int kind);
