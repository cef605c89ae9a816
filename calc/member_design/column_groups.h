// Column groups: the columns of each storey gathered into groups of equal columns, so that
// the report shows one checked column per group, the one with the largest wind ratio.
#pragma once

// Gives every column of every storey its group_number: the user group entered on the
// placement plan (1-999), or an automatic group of the columns with the same grade,
// section (either way round) and tenon, numbered after the storey's largest user group.
// Sets output_flag to 1 on each group's representative. A column that differs from the
// first column of its user group keeps the group and gets a placement error in the
// warning log. Runs with analysis case 0 selected. Returns 0, -1 when a table cannot be
// had (the storeys not yet grouped keep their numbers).
int group_columns();
