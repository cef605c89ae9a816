// The closing steps of the nodal transfer loads: the floor areas that reached the nodes and
// the columns checked against the storeys' floor areas, and each column node's loads and
// totals copied into its column record for the column design and the axial-force pages.
#pragma once

// Which nodes the floor-area check sums: every calculation node, or the column nodes only.
constexpr int nodes_with_loads = 1;
constexpr int column_nodes = 2;

// The eleven weight-item areas of level s + 1 (the floor that storey s carries) against
// the tributary areas of the storey's nodes of that kind; a difference above 0.05 m2 gives
// a warning-log line. Returns 0.
int check_floor_area_sums(int kind);

// The loads, totals and own-level loads P and Ps of every column node, written into the
// column record standing there. Returns 0.
int store_column_axial_results();
