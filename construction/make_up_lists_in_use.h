// The construction lists the calculation report shows: the wall (or floor and roof)
// make-ups in use, the faces they name that carry a usable board and those boards, and the
// wall faces whose derivation pages follow the lists. The tables and pages are written in
// report/construction/.
#pragma once

#include <string>
#include <vector>

enum construction_table_kind { wall_list_tables = 0, floor_list_tables = 1 };

// The make-up, face and board numbers of a kind in use, each ascending. A floor make-up is
// in use when its adopted multiplier is above 0.
struct spec_lists_in_use {
    std::vector<int> make_ups;
    std::vector<int> faces;   // the make-ups' faces that name a usable board
    std::vector<int> boards;  // the usable boards of those faces

    // Faces and boards are listed too: only then do derivation pages follow the lists.
    bool faces_and_boards_listed() const { return !faces.empty() && !boards.empty(); }
};

spec_lists_in_use spec_lists_in_use_of(int kind);

// The derivation page of face `face`, slot `slot` (0, 1) of wall make-up `make_up`: a
// surface-sheathed face once, a between-post face for each storey index in `storeys`.
struct wall_face_page {
    int make_up = 0;
    int slot = 0;
    int face = 0;
    bool between_post = false;
    std::vector<int> storeys;
};

// The pages of every wall make-up in use, in make-up and slot order: each face that names a
// board, a between-post one only when a bearing wall of the make-up stands on some storey.
std::vector<wall_face_page> wall_face_pages();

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
