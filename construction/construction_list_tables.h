// The construction lists in the calculation report: the boxed tables of the wall (or floor
// and roof) make-ups in use, of the faces they name and of the boards those faces name, and
// the derivation pages of every wall face in use.
#pragma once

#include <string>

enum construction_table_kind { wall_list_tables = 0, floor_list_tables = 1 };

// Writes the three tables of the kind. Returns 0 when no make-up is in use (nothing is
// written), 1 when make-ups are listed but no face or no board, 2 when all three tables
// were written: only then do derivation pages follow.
int print_spec_list_table(int kind);

// The derivation pages of the wall faces of every wall make-up in use: a surface-sheathed
// face always, a between-post face for each storey that has a bearing wall of the make-up.
void print_wall_spec_details();

// 1 when a bearing wall of storey index `storey` in its current table carries wall make-up
// number `number`, else 0.
int wall_spec_used_on_storey(int number, int storey);

// The capacity-curve identifiers of wall make-up entry `entry` (0-based), as "M3,J2", into
// `text`; returns how many there are.
int capacity_curve_ids(int entry, std::string& text);

// 0 when wall face (kind 0) or floor face (kind 1) number `face` names a board whose sides
// and nail pitch are all above 0, else -1.
int face_has_valid_board(int kind, int face);

// 1 when n is not among the first `count` numbers of the list, else 0.
int number_not_in_list(int n, int count, const int* list);
