// Nodal transfer loads: every member's line loads, its joist-less floor strips and the joist
// floor areas on both sides of it gathered at its two end nodes in MEN3D, then turned into
// the long-term, seismic and snow loads of the current case's node forces.
#pragma once

#include "calc/load_transfer/axial_work.h"
#include "model/construction_records.h"
#include "model/member_records.h"

// Gathers the loads of every member, members along X of every storey first. 0, or -1 when
// a member's end nodes cannot be found.
int collect_member_loads_to_nodes();

// The member's self weight from its beam setting and its line load, half at each end, in
// line_loads (N). 0; -1 no member named; -2 no beam setting at the start node; -3 the
// setting does not send its loads down (the line load is added in both cases).
int member_line_load_to_ends(int storey, int beam, int bearing_wall, int wall);

// The joist-less strips of the member added to the tributary areas of its ends. 0, or -1
// when no member is named.
int member_added_loads_to_ends(int storey, int beam, int bearing_wall, int wall);

// The member's line-load entry, or null when it names none of the list's entries 1-99 or
// a number beyond the storey's members.
const line_load_record* member_line_load(int storey, const selected_member& member);

// The beam setting that the node names for members of direction d (sg), or null when its
// number lies outside the settings in use. The record may be dead.
const beam_spec_record* beam_setting_at(int storey, int y, int x, int d);

// Joist sides of one cell along a member: 1 above and 2 below a member along X, 3 left and
// 4 right of a member along Y.
constexpr int joists_above = 1;
constexpr int joists_below = 2;
constexpr int joists_left = 3;
constexpr int joists_right = 4;

// The floor area that the joists of the cell at (x, y) on the side carry to the member,
// found by walking along the joists to the opposite support, split onto the member's ends.
// 1 when the walk met an opposite support, 0 when not, -1 when the member cannot be found.
int transfer_joist_floor_area(int side, int x, int y, int storey, int beam, int bearing_wall,
                              int wall);

// Fills the current case's node force of every calculation node from MEN3D and sets
// force_no on every node of the grid. Returns 0.
int build_node_forces();

// Leaves every node of the grid without a node force (force_no 0), as a project read from
// its file has them, so that no step finds the forces of an earlier run.
void detach_node_forces();

// The node force of a calculation node, or null.
node_force_record* node_force_of(const men3d_node& node);

// Writes the long-term, seismic and snow load of the load class from its tributary area
// (m2) with the design loads of the storey (0-based).
void write_class_loads(node_force_record& force, int storey, int load_class, double area);
// Writes the long-term, seismic and snow line loads from the node's line loads (N).
void write_line_loads(node_force_record& force, const double (&line_loads)[4]);

// How a load at a member's node is split between the member's start and end: a cantilever
// (type_bits with the cantilever bit in the member's direction d) sends both shares to its
// supported end.
void apply_cantilever_rule(const men3d_node& node, int d, double& start_share, double& end_share);
