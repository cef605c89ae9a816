// The load polygons of a roof storey as the roof-load routines take them: which polygons
// count in a run, their outlines and the area whose load they carry.
#pragma once

#include "model/roof_model.h"

#include <cstdint>
#include <vector>

// The items of a stored count that lie inside the item table: 0-500 whatever the count says.
int roof_item_count(int32_t stored_count);

// Whether any roof block 1 to `levels` (the blocks the roof model has) holds load polygons,
// whatever their state or zone: then the roof model, not the floor cells, carries the roofs.
bool roof_model_has_load_polygons(int levels);

// Which states of a load polygon count.
enum class polygon_state_rule {
    not_deleted,  // every state but 1 (deleted)
    in_use,       // state 0 only
    any,          // the state is not looked at
};

// The load polygon numbered `number` (1-based) of the storey when it counts in this run:
// the number lies within the storey's polygons, the state passes the rule, it has vertices,
// its load kind is 1-11 and it belongs to the current zone (current zone 0, or its zone + 1
// equals the current zone). Null otherwise.
const load_polygon* loading_polygon(const roof_storey& slot, int number, polygon_state_rule rule);

// Whether the roof plane belongs to the current zone (current zone 0, or its zone + 1 equals
// the current zone).
bool plane_in_current_zone(const roof_plane& plane);

// The polygon's vertices in use, mm.
std::vector<model_point> polygon_outline(const load_polygon& polygon);

// The area whose load the polygon carries, mm2: a roof load (kind 1) acts on the horizontal
// projection, every other kind on the true (inclined) area.
double loaded_polygon_area(const load_polygon& polygon);

// The point in plan.
inline plane_point plan_point(const model_point& p) {
    return {p.x, p.y};
}

// The plan frame of a roof line (a roof beam or a support line): origin at its start, the
// line along +X. Heights stay as they are, relative to the origin's.
struct line_frame {
    model_point origin;
    double turn;  // degrees about Z that bring a point into the frame; 0 none
};
line_frame frame_along(const model_point& start, const model_point& end);
model_point into_frame(const line_frame& frame, const model_point& point);

// The polygon's outline taken into the frame; a roof-load polygon (kind 1) lies flat at the
// origin's height, as its load acts on the horizontal projection.
std::vector<model_point> polygon_in_frame(const load_polygon& polygon, const line_frame& frame);
