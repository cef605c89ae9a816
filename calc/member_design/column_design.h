// The column section design of the whole building: every column checked in the five
// analysis cases, the governing case kept in the column, the columns grouped and the
// reported ones numbered, one check record per reported column.
#pragma once

struct column_check_work;
struct column_check_record;
struct column_record;

// Checks every column, keeps its governing case, groups and numbers the columns and
// rebuilds column_check_results, one zero-filled record per reported column; sets the
// building's overturning lengths. 0 when records were built; -1 when no column is reported
// or memory runs out (no records, count 0).
int calc_column_sections();

// Keeps the results of the analysis case being checked in the column when the case governs:
// case 0 always, a later case when its short-term ratio exceeds the kept one. Returns 0.
int keep_governing_column_case(const column_check_work& work, column_record& column);

// Copies one column's check into its report record and the tenon it was checked with
// into the column. Returns 0.
int fill_column_check_record(const column_check_work& work, column_check_record& record,
                             column_record& column);

// The building's lengths in X and Y for the overturning check: the entered lengths when
// either is given, else the longest run between the first and the last column met on the
// grid lines of any storey. Returns 0.
int calc_overturning_lengths();
