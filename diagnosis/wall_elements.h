// The wall data of the seismic diagnosis: for every storey, direction and grid line the
// bearing walls, each wall's strength and stiffness per metre from the capacity entries of
// its wall boards and brace, reduced for the joints at its ends, the foundation and the
// storey position. It leaves the walls' strength and stiffness of each storey and direction
// in the diagnosis results, and one element per board face and per brace for the
// load-deformation curves; the elements carry the strengths and lengths of the faces and
// braces, not the joint and deterioration reductions.
#pragma once

#include "diagnosis/diagnosis_results.h"
#include "geometry/geometry_types.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int element_board = 0;
constexpr int element_brace = 1;

// One board face or brace of a bearing wall.
struct element_record {
    int32_t spec_number;       // board: wall-board capacity entry (0 none); brace: brace entry
    int32_t auxiliary_number;  // 0 for every element of a bearing wall
    int32_t wall_kind;         // 0 bearing wall
    int32_t element_kind;      // element_board or element_brace
    int32_t line_number;       // grid line within its direction, from 1
    int32_t direction_code;    // 1 X, 2 Y
    int32_t column_data[3];    // column elements only
    int32_t make_up_number;    // the wall's entry of the make-up list
    int32_t reserved_ints[6];
    float strength;  // kN/m of the face or brace
    float length;    // effective length of the wall (m), doubled for a cross brace
    float joint_factor;
    float deterioration_factor;
    float opening_reduction;  // of the wall's make-up, 1 none
    float lesser_factor;      // the lesser of the joint and the deterioration factor
    float factor_product;     // lesser factor × opening reduction
    float effective_length;   // factor product × length (m)
    float line_coordinate;    // position of the grid line (m): y of an X line, x of a Y line
    float reserved_reals[7];
};

// Elements per storey index 0-3 and direction; the last build's elements only.
extern std::vector<element_record> element_records[diagnosis_storeys][diagnosis_directions];
// Bearing walls of the last build that name no make-up, per storey index and direction: no
// element and no curve stands for them.
extern int walls_without_make_up[diagnosis_storeys][diagnosis_directions];

// What the diagnosis reads of a bearing wall besides its record. Neither the plan nor the
// project file keeps any of it, so every wall reads as sound and unreinforced on foundation
// I with no nailing given.
struct wall_condition {
    int deterioration_class = 0;     // 0-3
    int reinforcing_brace = 0;       // positive when the brace was added as reinforcement
    int fastener_pitch[2] = {0, 0};  // nail pitch of each face (mm), 0 none given
    int foundation_spec = 0;         // 1-3 foundation I-III, 0 none given
};
using wall_condition_source = wall_condition (*)(int storey, int wall);
// The condition of wall number `wall` (from 1) of the storey.
wall_condition wall_condition_of(int storey, int wall);
// Puts another source of the wall conditions in place; nullptr puts back the plan's.
void set_wall_condition_source(wall_condition_source source);

// Rebuilds the walls' strengths and stiffnesses of every storey taken and the element
// lists, then the load-deformation curves from them (print_flag 1 for the report, 0 for the
// screen). Returns 0.
int build_wall_curve_elements(int print_flag);

// Appends an element to the list of the storey and direction (brace_direction 3: cross
// brace, its length doubled). Returns 0, or 1 for a brace without a brace number.
int add_wall_element(int storey, int direction, int spec_number, int element_kind, float strength,
                     float length, float joint_factor, float deterioration_factor,
                     float opening_reduction, int line_number, int brace_direction);

// How segment pq lies against the direction (0 X, 1 Y): 0 a point (both differences under
// 1.5 mm), 1 along it, 2 across it, 3 oblique.
int segment_orientation(int direction, const plane_point& p, const plane_point& q);

// 1 when a wall shorter than 0.6 m, `length` mm so far, is continued from point p on side
// 0 (toward lower coordinates along the direction) or side 1 by bearing walls in line that
// reach beyond 0.6 m together, or by one of more than 0.9 m.
int wall_chain_is_long(int direction, int side, int storey, int wall, const plane_point& p,
                       double length);

// Whether a capacity entry is one for walls of unknown make-up: -1 a number outside the
// table (1-50 boards, kind 0; 1-30 braces, kind 1), -2 a board and -3 a brace without a
// name, 1 a name holding both "診断基準" and "不明壁", else 0.
int is_unknown_wall_spec(int kind, int number);

// 1 when `part` occurs in `text` (bytes), else 0.
int text_contains(const std::string& text, const std::string& part);
