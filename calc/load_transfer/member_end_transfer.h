// Loads of member ends without a column moved onto what carries them: a secondary beam's
// end onto the ends of the main beam it rests on, a beam's end onto the ends of a wall, a
// cantilever's free tip onto its supported end. Storey by storey from the top, with the
// totals of columns standing on columns carried down the column lines.
#pragma once

// Moves the member-end loads of every storey from the top down and accumulates the column
// lines; every node that gave its loads away shows its own totals again. Returns 0.
int transfer_secondary_beam_loads();

// Sets the half weights (end_loads) of the storey's bearing walls, walls and beams, then
// moves the loads of their unsupported ends in passes over them, at most twenty, until a
// pass moves nothing. Returns 0.
int transfer_member_end_loads(int storey);

// Member kinds of find_end_support.
constexpr int supported_beam = 0;
constexpr int supported_wall = 1;
constexpr int supported_bearing_wall = 2;

// What carries an end (0 start, 1 end) of a member of the storey (number from 1), moving the
// end's loads onto it: 300000 + column number at a column (nothing moves), the crossing
// beam's number, 100000 + wall number, 200000 + bearing-wall number, 0 nothing.
int find_end_support(int storey, int end, int member_kind, int member);

// Moves everything of the free tip of the cantilever of direction d that starts at node
// (x, y) onto its supported end. 0 moved or nothing to move; 1 no beam at the node; 2 both
// ends on columns; 3 no support kind; 4 beam ends not found; 5 cantilever without a fixed
// side.
int KAJ3CG(int direction, int storey, int y, int x);

// Moves everything of node (x, y), which lies inside a member across member_direction, onto
// that member's ends in inverse proportion to the distances. 0, or -1 for a node outside
// the grid or a carrying member that cannot be found.
int transfer_node_load_to_member_ends(int member_direction, int storey, int y, int x);

// Shares of a member's start and end in a load at distance d1 from the start and d2 from
// the end: inversely proportional, half each when both distances are nearly zero.
struct end_share_pair {
    double start;
    double end;
};
end_share_pair shares_by_distance(double d1, double d2);
