// Work data of the long-term axial-force calculation: the node table MEN3D with one record
// per grid node of every storey, its sizes, and the routines that find a member's end nodes.
// MEN3D holds records only while one axial-force calculation runs.
#pragma once

#include "model/result_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Load classes of the tributary areas: 0 roof, 1 floor, 2-10 other 1-9.
constexpr int load_class_count = 11;

// One grid node of one storey during the axial-force calculation. Per direction, index 0 is
// the member along X, 1 along Y; member numbers are positive at a member's start node and
// negated at the nodes it passes.
struct men3d_node {
    int32_t IDX;                // node-force record (from 1); 0 no calculation node here
    int32_t BUZAI[2];           // member bits: 1 beam, 4 bearing wall, 8 wall
    int32_t PIN;                // beam end without column: X beam 4 start / 3 end,
                                // Y beam 1 start / 2 end
    int32_t C;                  // column standing here, 0 none
    int32_t floor_code;         // floor kind of the cell whose lower-left corner this is:
                                // 128 floor, 64 other 1, 32 other 2, 200-260 other 3-9;
                                // +1 joists along Y
    int32_t G[2];               // main beam
    int32_t T[2];               // bearing wall
    int32_t W[2];               // wall
    int32_t carrier[2];         // member recorded with G
    int32_t type_bits[2];       // the beam's dt bits
    int32_t SAKI[2];            // cantilever tip: 3 end of a beam fixed at its start,
                                // 2 start of a beam fixed at its end
    int32_t secondary_mark[2];  // 1: the beam starting here is carried by beams at both ends
    int32_t support_kind[2];    // columns under the member: 1 both ends, 2 end only,
                                // 3 start only, 4 none
    int32_t GEX[2];             // member length in spans at its start, minus the offset
                                // from the start at the nodes it passes
    double x;                   // mm
    double y;
    double z;
    int32_t roof_flag;           // 1: the cell is a roof cell
    int32_t joistless_flag;      // 1: the cell has no joists
    double column_load;          // added load of the column, kN
    double MEN[11];              // tributary area per load class (0 roof, 1 floor, 2-10
                                 // other 1-9), m2
    double line_loads[4];        // N: beam self weight, then the member's line load
                                 // (column/beam, seismic, snow)
    double storey_height;        // mm
    double TW_L;                 // outer-wall length share, mm
    double outer_wall_area;      // m2
    double outer_wall_load;      // kN
    double WW_L;                 // inner-wall length share, mm
    double inner_wall_area;      // m2
    double inner_wall_load;      // kN
    double wall_kind_length[5];  // per wall weight kind 1-5, mm
    double wall_kind_area[5];    // m2
    double added_loads[5];       // kN
    double kept_forces[3];       // long-term, seismic, snow totals moved to a member
    axial_transfer_record dok2;  // what the node receives from columns above it
};

// Member bits of BUZAI.
constexpr int beam_bit = 1;
constexpr int bearing_wall_bit = 4;
constexpr int wall_bit = 8;
// Bits of a beam's dt in type_bits.
constexpr int fixed_at_start_bit = 16;
constexpr int fixed_at_end_bit = 32;
constexpr int cantilever_bit = 256;
// Support kinds: columns under both ends, the end only, the start only, neither.
constexpr int on_both_columns = 1;
constexpr int on_end_column = 2;
constexpr int on_start_column = 3;
constexpr int on_no_column = 4;

// Sizes of the work table, set by every allocation.
extern int axial_x_last;        // spnmax[0] - 1
extern int axial_y_last;        // spnmax[1] - 1
extern int axial_storey_count;  // kai, plus the penthouse storey; at most 4
extern int axial_node_counter;  // calculation nodes numbered so far

// MEN3D, storey by storey, row (Y) by row, node (X) by node.
extern std::vector<men3d_node> MEN3D;

// The node of MEN3D at storey, Y index, X index (0-based); null outside the table.
men3d_node* men3d_at(int storey, int y, int x);

// The node that holds the floor fields of the cell between X lines cell_x and cell_x + 1 and
// Y lines cell_y and cell_y + 1 (its lower-left corner); null outside the building's cells:
// a floor code on the last row or column of nodes belongs to no cell.
const men3d_node* floor_cell_at(int storey, int cell_y, int cell_x);
// Joists along Y (odd codes) carry onto members along X, joists along X onto members along Y.
inline bool has_floor(const men3d_node& cell) { return cell.floor_code != 0; }
inline bool joists_along_y(const men3d_node& cell) { return (cell.floor_code & 1) != 0; }

// How the work area takes its memory: fills `nodes` with `count` zero records or throws
// std::bad_alloc.
using work_area_reserve = void (*)(std::vector<men3d_node>& nodes, std::size_t count);
void reserve_zeroed_nodes(std::vector<men3d_node>& nodes, std::size_t count);

// Sets the sizes from the model and allocates MEN3D with every record zero. 0, or -1 when
// memory runs out; nothing is allocated then.
int alloc_axial_work_area(work_area_reserve reserve = reserve_zeroed_nodes);
// Empties MEN3D. Its memory stays for the next calculation, whose records are then written
// into pages the process already holds instead of fresh ones faulted in one by one.
void free_axial_work_area();

// The member that a beam, bearing-wall and wall number name together: negative numbers
// count by their absolute value, and of the non-zero numbers the wall wins over the bearing
// wall and that over the beam. Kinds as the joist-less strips count them, which are also
// the member tables' rows of hcnt.
enum class member_kind_code : int { none = 0, beam = 1, bearing_wall = 2, wall = 3 };
struct selected_member {
    member_kind_code kind;
    int number;  // from 1
};
selected_member select_member(int beam, int bearing_wall, int wall);

// The plan ends of a member of the storey (0-based), mm, from the node grid.
struct member_end_points {
    double start_x;
    double start_y;
    double end_x;
    double end_y;
};
// X and Y index of a member's start and end node.
struct member_end_indices {
    int start_x;
    int start_y;
    int end_x;
    int end_y;
};

// A member named by its beam, bearing-wall and wall numbers (1-based; a negative number counts
// by its absolute value; of the non-zero numbers the wall wins over the bearing wall and that
// over the beam). 0, or -1 when no member is named, the number lies beyond the storey's
// records, the record is dead or an end lies outside MEN3D; out is then left alone.
int member_end_coordinates(int storey, int beam, int bearing_wall, int wall,
                           member_end_points& out);
int member_end_nodes(int storey, int beam, int bearing_wall, int wall, member_end_indices& out);

// Plan distance of two points.
double xy_distance(double x1, double y1, double x2, double y2);
