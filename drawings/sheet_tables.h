// What the structural drawing sheets of a floor share: the grid lines and the ruled legend
// tables of the column-end joints, the beam groups and the column groups used on the floor.
// Sizes are page units; on a DXF sheet one unit is one model millimetre. A table drawer
// takes the legend origin, the lower-left anchor of the next legend item, and raises its y
// to the table's top edge, so that the caller stacks the next item above it.
#pragma once

#include "geometry/geometry_types.h"
#include "model/construction_records.h"

#include <string>
#include <vector>

// The last node indices (X, Y) of the sheet's grid: the figure's span limits inside the node
// grid.
int sheet_last_x();
int sheet_last_y();

// The floor's grid lines span by span in the caller's line style and layer. The X lines
// reach 200 mm beyond the first and last grid line, the Y lines 200 page units.
void draw_sheet_grid_lines(int floor);

// The class of a column-end joint as the tables print it: empty for an entry whose class is
// outside the joint types, however strong; else "ぬ超" when its required multiplier is
// above the strongest class (5.6), or the label of its class.
std::string column_joint_class_text(const column_joint_spec& joint);

// 1 when code is one of the first count numbers of the list, else 0.
int code_in_list(int code, int count, const int* list);

// A ruled legend table: its column boundaries in characters (each line over the whole
// height), the header on the top row (hanging from the top edge) and the rows under it
// from the first.
void draw_legend_table(const std::vector<int>& boundaries, const std::string& header,
                       const std::vector<std::string>& rows, model_point& origin);

// The table of the column-end joints whose codes are listed (entries 1-50 of the joint
// list, -1 for columns whose joint could not be chosen), by entry number, listed entries
// only; a last row explains "*" when -1 is among the codes. Returns 0.
int draw_joint_legend_table(model_point& origin, int count, const int* codes);

// The ruled joint table of the rows under its header: part, symbol, class, text and
// multiplier.
void draw_joint_table_frame(int row_count, model_point& origin,
                            const std::vector<std::string>& rows);

// The beam groups of the widest member of every grid edge with the section of the member
// met last: -1 and nothing drawn when no edge of the floor shows a member, else 0.
int draw_beam_size_table(int floor, model_point& origin);
// The column groups with the section of the first column met: -1 and nothing drawn when
// the floor has no column, else 0.
int draw_column_size_table(int floor, model_point& origin);
