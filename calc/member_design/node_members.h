// The columns of a storey's node grid as the member tables list them.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>

// The grid lines of direction 0 (X) or 1 (Y) that the node grid holds.
inline int node_grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, node_grid_size);
}

// The live column standing at the node of the storey (index), or null.
inline column_record* column_standing_at(int storey, const node_record& node) {
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (vkcom.c_h[storey] == nullptr || node.cc <= 0 || node.cc > count) return nullptr;
    column_record& column = vkcom.c_h[storey][node.cc - 1];
    return is_live(column) ? &column : nullptr;
}
