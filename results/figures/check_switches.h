// The output switch ("出力指定": 0 printed "する", 1 not printed "しない") and the
// calculation switch ("計算指定": 0 simple "簡易", 1 detailed "詳細") of the checked
// members, set and tested for a whole check group at once: every member that shares the
// check shares its switches, on every storey. The switches live in the member records, so
// the project file keeps them.
#pragma once

// Which switch of a beam, bearing wall or wall the beam helpers set or test; any other
// value than calculation_switch_flag means the output switch.
constexpr int calculation_switch_flag = 1;

// Sets the output switch of every column with check number n + 1 to value. Returns the
// number of columns set, -1 when n < 0.
int set_column_group_output(int n, int value);

// 1 when some column with check number n + 1 has its output switch at value, else 0 (0
// when n < 0).
int column_group_has_output(int n, int value);

// Sets the chosen switch of every beam, bearing wall and wall with beam check number n + 1
// to value. Returns the number of members set, -1 when n < 0.
int set_beam_group_flag(int n, int which, int value);

// 1 when some beam, bearing wall or wall with beam check number n + 1 has the chosen
// switch at value, else 0 (0 when n < 0).
int beam_group_has_flag(int n, int which, int value);
