// The list of line loads (線荷重リスト) that follows the line-load plans: one row per line
// load in use, on the paged report lines, the table closed before and reopened after each
// page break.
#pragma once

// Writes the rows of every line load in use, in list order with their list number. Before
// each entry, used or not, a printed page holding 85 lines is closed (with the table's
// bottom rule when a table is open) and a fresh page begun.
void print_line_load_list();
// The four header lines of the list's table.
void print_line_load_header();
// 0 when at least one line load of the list is in use, -1 when none is.
int check_line_loads_present();
