// Checks of the framing before any load is moved: runs of joists without a supporting member,
// beam ends on a joint of crossing beams without a column, columns inside a member, and beams
// with an unsupported end. They write warning-log lines and secondary_mark only.
#pragma once

// Every storey's joist runs along X, then along Y. Returns 0.
int check_joist_supports();

// Every beam without columns at both ends, then the columns that stand inside a member, along
// X, then along Y. Returns 0.
int check_column_positions();

// Marks the beam of direction d as carried by beams when each end rests on exactly one
// crossing beam, else reports an end without support. 0, or -1 when beam is 0.
int check_beam_supports(int d, int storey, int beam);

// Where find_member_support looks: the start node or the end node of the member.
constexpr int member_start_end = 3;
constexpr int member_far_end = 4;
// How it looks: 1 a crossing member passing through the node, 2 crossing beams ending or
// starting there.
constexpr int through_crossing_member = 1;
constexpr int crossing_beams_at_node = 2;

// What carries the end of the member of direction d that starts at node (y, x): the count of
// crossing members found (0 at a column), and the member that carries, by its number in out
// beam, bearing_wall or wall (the others left alone). -1 when a node lies outside the grid.
int find_member_support(int d, int mode, int end, int storey, int y, int x, int& beam,
                        int& bearing_wall, int& wall);
