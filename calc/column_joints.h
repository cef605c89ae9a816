// The joints at the top and bottom of every column (柱頭・柱脚): the N value of each column
// from the bearing walls beside it, or its pull-out from the axial forces, the joint of the
// column-joint table that covers it, and the check of the joints the user placed.
#pragma once

// Method codes kept in overall_codes[0] for the report.
constexpr int joint_method_none = 0;        // N value or shape chosen, building too tall
constexpr int joint_method_axial_forces = 1;
constexpr int joint_method_n_value = 2;
constexpr int joint_method_shape = 3;

// The step "＜ 接合部の計算 ＞" (variant 0): clears every column's joint figures, then works
// the joints out by the method of the calculation settings, logging one line per column
// whose joint cannot be chosen or fails its check. Returns 0.
int calc_column_joints(int variant);

// Capacity kinds of a joint.
constexpr int joint_pull_out_capacity = 0;  // kN
constexpr int joint_n_capacity = 1;         // the largest N value covered

// The first usable joint row (from 1) from `start_row` on whose capacity of `kind` (times the
// hardware ratio while raised strengths are on) covers `demand`; -1 when none up to 50 does.
int find_joint_spec(int start_row, int kind, double demand);
