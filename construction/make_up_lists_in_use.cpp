/*
 * Gathers what the calculation report shows from the wall, floor and board lists, changing nothing
 * in the building. From each make-up in use the code follows the face numbers and then their board
 * numbers, so a face or board that no such make-up reaches is not listed. One usability test for
 * boards serves both the list building and the single-face check. Page selection goes its own way,
 * by the kind of the face and the walls placed on the storeys.
 */
#include "construction/make_up_lists_in_use.h"

#include "construction/construction_lists.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/floor_list_fields.h"
#include "model/storey_ranges.h"
#include "model/wall_list_fields.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Least side, nail pitch: a board whose reals 0, 1 and 3 are above this is usable.
constexpr float least_board_value = 0.0f;

bool board_usable(int number) {
    const spec_list_entry* board = spec_entry(spec_list_kind::board, number);
    // The null test covers a number without a list entry; a NaN side or pitch also fails these
    // comparisons.
    return board && board->floats[board_side_1] > least_board_value &&
           board->floats[board_side_2] > least_board_value &&
           board->floats[board_nail_pitch] > least_board_value;
}

spec_list_kind face_list(int kind) {
    return kind == wall_list_tables ? spec_list_kind::wall_face : spec_list_kind::floor_face;
}

void add_distinct(std::vector<int>& list, int n) {
    if (number_not_in_list(n, int(list.size()), list.data())) list.push_back(n);
}

// The page of a face of a make-up; storeys stay empty for a surface-sheathed face, and a
// between-post face no storey uses gets no page.
void add_face_page(std::vector<wall_face_page>& pages, int make_up, int slot, int face_number) {
    const spec_list_entry* face = spec_entry(spec_list_kind::wall_face, face_number);
    if (!face) return;
    const int* boards = face->ints + wall_face_board_1;
    // Only a face with 0 in all its board slots is dropped here. Board sizes are not asked, so a
    // page can exist for a face that spec_lists_in_use_of leaves out.
    if (std::all_of(boards, boards + wall_face_board_slots, [](int b) { return b == 0; })) return;
    wall_face_page page{make_up, slot, face_number, false, {}};
    if (face->ints[wall_face_kind] == wall_kind_between_post) {
        page.between_post = true;
        for (int storey : load_storey_range())
            if (wall_spec_used_on_storey(make_up, storey) != 0) page.storeys.push_back(storey);
        if (page.storeys.empty()) return;
    } else if (face->ints[wall_face_kind] != wall_kind_surface) {
        return;
    }
    pages.push_back(std::move(page));
}

}  // namespace

spec_lists_in_use spec_lists_in_use_of(int kind) {
    spec_lists_in_use lists;
    const spec_list_kind spec_kind =
        kind == wall_list_tables ? spec_list_kind::wall_spec : spec_list_kind::floor_spec;
    const int face_count = kind == wall_list_tables ? 2 : 1;
    const int first_board = kind == wall_list_tables ? wall_face_board_1 : floor_face_board_1;
    for (int number = 1; number <= spec_number_limit; ++number) {
        // The pointer is used without a null test, so the numbers must stay within 1 to
        // spec_number_limit.
        const spec_list_entry& entry = *spec_entry(spec_kind, number);
        if (!spec_entry_defined(entry)) continue;
        // The adopted multiplier is read as stored, so it has to be up to date before this call.
        if (kind == floor_list_tables && !(entry.floats[floor_spec_adopted] > 0.0f)) continue;
        add_distinct(lists.make_ups, number);
        for (int f = 0; f < face_count; ++f) {
            const int face_number = entry.ints[f];
            const spec_list_entry* face = spec_entry(face_list(kind), face_number);
            if (!face) continue;
            for (int slot = 0; slot < 3; ++slot) {
                const int board = face->ints[first_board + slot];
                if (!board_usable(board)) continue;
                // Face and board are added together, so these two lists are either both empty or
                // both filled. A face naming usable board 7 in two slots adds itself once and 7
                // once.
                add_distinct(lists.faces, face_number);
                add_distinct(lists.boards, board);
            }
        }
    }
    // Faces and boards arrive in make-up order: make-up 1 naming face 5 and make-up 2 naming face
    // 3 give 5, 3 until sorted.
    for (std::vector<int>* list : {&lists.make_ups, &lists.faces, &lists.boards})
        std::sort(list->begin(), list->end());
    return lists;
}

// A face named by two make-ups, or in both slots of one, can get a page for each, since duplicates
// are not removed here.
std::vector<wall_face_page> wall_face_pages() {
    std::vector<wall_face_page> pages;
    for (int number = 1; number <= spec_number_limit; ++number) {
        const spec_list_entry& entry = *spec_entry(spec_list_kind::wall_spec, number);
        if (!spec_entry_defined(entry)) continue;
        for (int slot = 0; slot < 2; ++slot)
            add_face_page(pages, number, slot, entry.ints[wall_spec_face_1 + slot]);
    }
    return pages;
}

int wall_spec_used_on_storey(int number, int storey) {
    if (storey < 0 || storey >= storey_slot_count) return 0;
    const bearing_wall_record* walls = vkcom.w_h[storey];
    const node_row* nodes = vkcom.htbl[storey];
    if (walls == nullptr || nodes == nullptr) return 0;
    // The line counts are held to the grid size so that the indexes stay inside the node table.
    const int lines_x = std::clamp(vkcom.spnmax[0], 0, node_grid_size);
    const int lines_y = std::clamp(vkcom.spnmax[1], 0, node_grid_size);
    for (int y = 0; y < lines_y; ++y)
        for (int x = 0; x < lines_x; ++x)
            for (int direction = 0; direction < 2; ++direction) {
                // The sign of the stored wall number is dropped and 0 is skipped as no wall;
                // numbers are 1-based, so wall 1 is walls[0].
                const int wall = std::abs(int(nodes[y][x].tw[direction]));
                if (wall < 1 || wall > members_per_storey) continue;
                const bearing_wall_record& record = walls[wall - 1];
                if (is_live(record) && record.wall_spec_no() == number) return 1;
            }
    return 0;
}

int capacity_curve_ids(int entry, std::string& text) {
    text.clear();
    const spec_list_entry* record = spec_entry(spec_list_kind::wall_spec, entry + 1);
    if (!record) return 0;
    const int fields[] = {wall_spec_capacity_board_1, wall_spec_capacity_board_2,
                          wall_spec_capacity_brace};
    int count = 0;
    for (int field : fields) {
        const int value = record->ints[field];
        if (value <= 0) continue;
        // The comma goes before each identifier but the first: values 3, 0 and 2 give M3,J2 and a
        // count of 2.
        if (count++ > 0) text += ",";
        text += platform::format_text(field == wall_spec_capacity_brace ? "J%d" : "M%d", value);
    }
    return count;
}

int face_has_valid_board(int kind, int face) {
    const spec_list_entry* entry = spec_entry(face_list(kind), face);
    if (!entry) return -1;
    const int first = kind == wall_list_tables ? wall_face_board_1 : floor_face_board_1;
    for (int slot = 0; slot < 3; ++slot)
        if (board_usable(entry->ints[first + slot])) return 0;
    return -1;
}

int number_not_in_list(int n, int count, const int* list) {
    return std::find(list, list + count, n) == list + count ? 1 : 0;
}
