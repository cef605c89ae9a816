// Section 4.5 (直下率): for each pair of storeys, the share of the upper storey's wall
// length that stands on walls of the storey below and the share of its columns that stand
// on columns below, each judged.
#pragma once

// Writes the heading, records the section's contents page and the table of storey pairs;
// a one-storey building gets nothing. Returns 0.
int print_direct_below_ratio();

// The judgement of a wall ratio (%): " ＯＫ " from 60, "要注意" from 50, else "要改善".
const char* wall_ratio_judgement(float percent);
// The judgement of a column ratio (%): " ＯＫ " from 50, "要注意" from 40, else "要改善".
const char* column_ratio_judgement(float percent);
