// Loads on a member of the storey in the member's own frame: the item that describes one load,
// its expansion into a load diagram and concentrated loads, and the trimming of a diagram to
// the member's span. Distances in an item are mm; the expansion gives m.
#pragma once

#include "calc/roof_load/end_forces.h"

#include <cstdint>

// The one load shape the system makes: a concentrated load.
constexpr uint8_t concentrated_load_shape = 18;

struct roof_point_load_record {
    uint8_t load_shape;
    uint8_t load_group;  // bit 0: book into the first result group, bit 1: the second
    float magnitude_0;   // component 0 of a concentrated load
    float component_2;   // component 2, read by the point-load placement itself
    int32_t distance;    // from the start of the load stretch, mm
    float magnitude_1;   // component 1 of a concentrated load
};

constexpr int concentrated_load_capacity = 4;

struct concentrated_loads {
    double magnitude_0[concentrated_load_capacity];
    double magnitude_1[concentrated_load_capacity];
    double position[concentrated_load_capacity];  // m
    int count;
};

// Expands the item into a load diagram and concentrated loads (both cleared first); a
// concentrated load gives no diagram and one load at its distance. Other shapes give
// nothing. Returns the number of diagram points.
int expand_member_load(const roof_point_load_record& item, load_diagram& diagram,
                       concentrated_loads& loads);

// Trims a load diagram to start.x <= x <= end.x (m) and drops repeated points. Returns the
// new number of points.
int clip_load_diagram(const plane_point& start, const plane_point& end, load_diagram& diagram);
