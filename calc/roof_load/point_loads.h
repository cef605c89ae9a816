// A concentrated roof load placed on one supporting member of the storey: brought into the
// member's frame (start at the origin, axis along +X, m) and split into the member's end
// reactions, which go to MEN of its end nodes and, unless the load stands at a member end,
// into the member's roof-load array. Loads are areas in m2 per roof load kind.
#pragma once

#include "calc/roof_load/load_items.h"

#include <cstdint>
#include <vector>

// A point of the roof framing, mm.
struct framing_point {
    int32_t x;
    int32_t y;
    int32_t z;
};

// The load and the member it may rest on, as the per-floor roof-load transfer finds them.
struct roof_point_load_item {
    int16_t load_kind;                       // 1-11
    framing_point axis[2];                   // member start and end
    std::vector<framing_point> load_points;  // start and end of the load stretch
};

// The storey's node at which the load is placed.
struct node_triple {
    int16_t ix;
    int16_t iy;
    int16_t storey;  // 0-based
};

// The load in the member's frame, m.
struct member_point_load_geometry {
    plane_point load_points[2];  // start and end of the loaded stretch
    plane_point axis[2];         // member start and end
    int16_t load_kind;
    uint8_t skip;  // non-zero: nothing is done
};

// Brings the item into the frame of its member and books `record` (a concentrated load whose
// distance is measured from the first load point) on the member named by member_tag (see
// member_booking.h) of the node's storey. 0, or -1 when the item has no load point or the
// member does not resolve.
int place_roof_point_load(const roof_point_load_item& item, int member_tag, const node_triple& node,
                          const roof_point_load_record& record, bool at_end);

// Books the concentrated loads of `record` that stand within the member's span (its far end
// excluded) on the member named by member_tag of the storey (0-based). 0; -1 when the member
// does not resolve, with nothing booked. A load kind outside 1-11 books nothing.
int apply_member_point_load(const member_point_load_geometry& block,
                            const roof_point_load_record& record, int member_tag, int storey,
                            bool at_end);
