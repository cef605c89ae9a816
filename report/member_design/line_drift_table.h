// The report table of the storey drift of every bearing-wall line (通り別層間変形角).
#pragma once

// The same check of storey S written as the table "4.2　　通り別 層間変形角の検討", with
// the section heading and its formula above the top storey's X table. Returns 0.
int print_line_drift_table(int storey);
