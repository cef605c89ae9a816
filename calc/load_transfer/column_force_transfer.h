// Forces of columns that stand on members: passed to the ends of the member below in inverse
// proportion to the distances, on through the members that carry those ends, and down the
// column lines, with every transfer listed in the force-transfer list.
#pragma once

// Every storey from the top: the columns without a column below, their re-transfer, then the
// transfers that member ends without a column received. 0, or -1 when a carrying member's
// end coordinates cannot be found.
int transfer_column_axial_forces();

// Writes transfer `index` of the list (the list's length appends) from the column at
// (from_storey, from_y, from_x) to the node (to_storey, to_y, to_x), all 0-based and stored
// 1-based, with the column's forces (kN) and the share the node takes; then adds force x
// share to the receiving node's totals and to every column standing under it. -1 without
// writing for a negative position or an index beyond the list's length; -1 after writing
// when the receiving point is no calculation node; else 0.
int add_axial_transfer(int index, int from_storey, int from_y, int from_x, int to_storey, int to_y,
                       int to_x, double long_term, double seismic, double snow, double share);
