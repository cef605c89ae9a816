// The lists of a storey's section groups in use (柱グループ "C%d", 梁グループ "G%d") that the
// section plans, the result display and the DXF drawings print.
#pragma once

// Lines of the storey's (from 1) groups in use with their sections, three groups a line,
// at most 33 lines. Kind: 1 columns, 0 beams. Returns 0.
int print_section_group_list(int storey, int kind);

// The storey's (from 1) column and beam groups side by side as the ruled "柱・梁 表".
// Returns 0.
int print_member_list_table(int storey);
