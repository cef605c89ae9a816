// Mat sections (rectangles of grid cells closed by foundation beams, real or dummy) and mat
// areas (sections joined across dummy beams) of a storey, for the load division and the slab
// check of a mat foundation, and the check that every section closes into one rectangle.
// Cells are addressed [y][x] by their lower-left node; nodes run over every grid line.
#pragma once

#include <vector>

// Numbers the sections and areas of every storey with foundation beams (the last storey's
// remain); returns 0.
int build_mat_sections();
// Numbers the section whose lower-left cell is (y, x) when one of its bottom, or failing
// that left, beams has a condition set with a slab. -1 without a beam along Y to the right,
// -2 without a beam along X above, else 0.
int enclose_mat_section(int storey, int y, int x);
// Numbers the areas of the storey's sections, each section joined to those beyond the dummy
// beams along its sides, in the order of their first sections, and gives the beams the areas
// of their sections; returns mat_section_count + 1.
int number_mat_areas(int storey);
// The mat area of the section as last numbered, 0 none.
int mat_area_of_section(int section);
// The sections of the mat area as last numbered, in the order of their numbers.
std::vector<int> sections_of_mat_area(int area);
// The section of the grid cell [y][x] of the storey last sectioned, 0 none or off the grid.
int mat_section_at_cell(int y, int x);

// Writes a warning for every section corner whose sides do not meet in one rectangle;
// 0 when every section closes, -1 when a warning was written.
int check_mat_section_closure();
// The grid index of the next section corner along a row (column_flag 0, beams along X) or
// up a column (1, beams along Y) from the node; -1 when the side runs out, -2 when the
// corner falls inside the beam followed. Modes name the crossing that makes a corner: 0 a
// beam along Y starting there, 3 a beam along X starting there, 2 a beam along X reaching it
// from the left, 1 a beam along Y reaching it from below.
int follow_section_edge(int column_flag, int mode, int storey, int y, int x);
