// The section groups of a storey's columns and beams (柱グループ "C%d", 梁グループ "G%d"):
// their numbers put in ascending order of section size, storey by storey, and the groups in
// use, whose lists (written in report/) the section plans, the result display and the DXF
// drawings print.
#pragma once

#include <vector>

constexpr int group_kind_beams = 0;
constexpr int group_kind_columns = 1;

// Renumbers the groups of every storey 1, 2, 3 ... by ascending width, then depth (equal
// sections keep the order of their old numbers), on the member records and on their check
// results; nothing when the project keeps its group numbers. Kind: 1 columns, 0 beams.
// Bearing walls are those of the selected analysis case. Returns 0.
int number_section_groups(int kind);

// A group of sections: its number, its section keys (cm: width, then depth; a square
// column's width twice, a log's depth 0) and the number the ranking gives it.
struct section_group {
    int old_number = 0;
    double key1 = 0, key2 = 0;
    int new_number = 0;
};

// The storey's (from 1) groups in use in ascending group number, each keyed by its first
// member. Kind: 1 columns, 0 beams.
std::vector<section_group> section_groups_in_use(int storey, int kind);
