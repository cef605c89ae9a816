// Load areas of the two-way floor panels: every panel, taken as the quadrilateral of its four
// corner nodes, is divided by the bisectors of its corners into two triangles and two
// trapezoids (the ridge along the longer direction), and each region into one strip per
// member segment along its side. Every strip becomes a joist-less strip record of its storey.
#pragma once

#include "geometry/geometry_types.h"
#include "model/result_records.h"

#include <vector>

// One of the four regions of a panel: its 3 or 4 points (the side's two corners first) and
// the strips it is cut into, in the order of the side's segments.
struct load_region {
    int point_count = 0;
    plane_point points[4];
    std::vector<strip_polygon> strips;
};

// The grid numbers (from 1) of a panel's box and its storey.
struct two_way_panel_box {
    int xmin;
    int ymin;
    int xmax;
    int ymax;
    int storey;
};

// A member segment along a side of a panel, with its plan length in mm.
struct side_segment {
    int number;
    double length;
};

// The panels' bounding segments of one storey: per panel number, how many segments border
// it and their grid box (number 0 unused).
struct panel_edges {
    int count = 0;
    int xmin = 0;
    int ymin = 0;
    int xmax = 0;
    int ymax = 0;
};
std::vector<panel_edges> collect_panel_edges(int storey);

// The step: finds the panels of every storey and divides them from the top storey down.
// Returns 0.
int process_two_way_floor_loads();
// Divides the storey's panels in number order up to the first with fewer than two edge
// segments. 0, or -1 when the storey is the first of a building whose first storey is not of
// timber.
int process_storey_two_way_panels(int storey);
// 1 when the panel was divided, 0 when fewer than two segments border it.
int process_two_way_panel(int storey, int panel, const std::vector<panel_edges>& edges);
// 0, or -1 when the panel gets no strips: neither ridge point lies within its two bisector
// rays, or the rays of one corner pair run parallel.
int divide_two_way_panel(int panel, const two_way_panel_box& box, const plane_point corners[4]);
// Fills region.strips with one strip per segment length, from the region's first point
// along its first side, up to the first length shorter than 1e-7 mm.
void divide_region_into_strips(load_region& region, const std::vector<double>& lengths);
// Appends a record for each segment and its strip, up to the first segment shorter than
// 1e-7 mm. A storey's table takes 10,000 records; the first record beyond is reported once.
void store_two_way_strips(int storey, const std::vector<side_segment>& segments,
                          const load_region& region, int panel, int side);
// Drops every point within 0.05 mm of the point kept before it and sets z to 0; depth is the
// largest distance of the later points from the line through the first two (0 for fewer
// than three points).
void clean_strip_polygon(strip_polygon& strip, double& depth);
