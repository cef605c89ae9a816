// The table "2.6.2 水平構面省略計算" of the report: the conditions under which the
// diaphragm calculation may be omitted, then per storey and direction the wall lines with
// their depth, strength and verdict, and under each diaphragm its span, depth, capacity and
// the limits it is checked against. The caller writes the heading.
#pragma once

struct diaphragm_omission_result;

// Writes nothing when the plan is not regular; a row that no longer fits closes the table
// and begins it again, with the conditions, on a fresh page.
void print_diaphragm_omission_table(const diaphragm_omission_result& result);
