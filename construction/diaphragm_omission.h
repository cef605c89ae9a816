// Whether the structural calculation of the horizontal diaphragms (水平構面) may be
// omitted: the plan must be regular, and every diaphragm between two wall lines must have a
// capacity ⊿Qa of at least 1.96 kN/m, a span within 4.1 ⊿Qa / α and a depth of at least
// 1.7 l α / ⊿Qa. Mode 1 (the detailed calculation's last step) writes its verdict to the
// warning log; mode 0 writes the table "2.6.2 水平構面省略計算" of the report.
#pragma once

// Returns -1 when the plan is not regular (no table), else 0.
int check_diaphragm_omission(int mode);

// The value printed with "%f", cut to `decimals` digits after the point and read back.
double cut_decimals_by_text(int decimals, double value);
