// The projected-area calculation tables (見付面積計算表) of the wall-quantity report: per
// direction the sections with their formulas, the storey sums built from them and the
// areas the wall-quantity check uses, as report lines.
#pragma once

// The tables of the X direction, then those of the Y direction.
void print_projected_area_tables();

// The three tables of one direction (0 X, 1 Y). A direction without sections prints only
// the table of the areas used; the X direction ends with two empty lines.
void print_projected_area_table(int direction);
