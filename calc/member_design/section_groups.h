// The section groups of a storey's columns and beams (柱グループ "C%d", 梁グループ "G%d"):
// their numbers put in ascending order of section size, storey by storey, and the lists of
// the groups in use that the section plans, the result display and the DXF drawings print.
#pragma once

constexpr int group_kind_beams = 0;
constexpr int group_kind_columns = 1;

// Renumbers the groups of every storey 1, 2, 3 ... by ascending width, then depth (equal
// sections keep the order of their old numbers), on the member records and on their check
// results; nothing when the project keeps its group numbers. Kind: 1 columns, 0 beams.
// Bearing walls are those of the selected analysis case. Returns 0.
int number_section_groups(int kind);

// Lines of the storey's (from 1) groups in use with their sections, three groups a line,
// at most 33 lines. Kind: 1 columns, 0 beams. Returns 0.
int print_section_group_list(int storey, int kind);

// The storey's (from 1) column and beam groups side by side as the ruled "柱・梁 表".
// Returns 0.
int print_member_list_table(int storey);
