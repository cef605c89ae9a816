// The column-end joint tables of the report: the N-value table of the columns of the first
// two storeys and the legend of the column-joint plan. Both print what the joint
// calculation left on the columns and what the joint table holds, into the current text
// target, and return 0.
#pragma once

// Per column of storeys 2 and 1, one row per direction: the wall multipliers and braces on
// both sides, the corrections, A1, B1, A2, B2, L, N, the chosen joint's class, the design
// N against the joint's capacity and the judgement. A printed page that fills up is closed
// with the notes and continued under the table head.
int print_column_joint_n_value_table();

// Every joint of the joint table in use with its symbol, class, text and pull-out capacity,
// at least three rows, then the row of "*" (no joint could be chosen).
int print_column_joint_plan_legend();
