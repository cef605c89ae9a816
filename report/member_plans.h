// The member plans of one level of the node grid: the calculation plan of beams, girders and
// girths with the required depth along every member line, the column section plan with the
// group of every column, and the beam section plan with the group of every member line,
// drawn alike on a result-window image, a printed page and in a DXF file. The callers write
// the headings, the level name and the sizing width and grade lines.
#pragma once

#include "geometry/geometry_types.h"

// Grouping plans: the beam groups of the member lines, or the column groups.
enum member_grouping_kind { beam_grouping = 0, column_grouping = 1 };

// The plan of required beam depths (mm) of the level (0-based storey index of the node
// grid) in the current page window. 0 when the grid has no spans (nothing drawn), 0 after
// the frame and axes alone when the window holds a single grid line in X or in Y, else 1.
int draw_beam_depth_plan(int level);
int draw_beam_depth_members(int level);

// The grouping plan of the kind; returns as draw_beam_depth_plan.
int draw_member_grouping_plan(int level, int kind);
int draw_grouping_members(int level, int kind);

// The outlines of the level's joist-less floor panels: whole when clip is 0, else each edge
// cut to the window rectangle given by its four model corners (mm, before the window origin
// is taken off).
void draw_joistless_floor_outlines(int clip, int level, const model_point window_polygon[4]);
