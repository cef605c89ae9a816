/*
 * Turns the wall boards and braces entered for each storey into a list of elements, one per board
 * face or brace, and groups equal elements into numbered types. Storey by storey, the members at
 * the plan's nodes become elements, each element finds or creates its type, and the type's
 * multipliers are added to the member's record. Once all storeys are gathered, the types go to the
 * shared result list and their numbers back to the members. A last pass withdraws the numbers of
 * opening walls without proper neighbours and stores the wall lengths. Input and results live in
 * the global model, so the old member fields must be cleared before anything is added.
 */
#include "calc/wall_quantity/wall_elements.h"

#include "calc/wall_quantity/outside_fill.h"
#include "model/building_model.h"
#include "model/capacity_entries.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The side codes less 1 index the per-side arrays of the member fields: interior is slot 0,
// exterior slot 1. Changing the values shifts those slots.
constexpr int interior_side = 1;
constexpr int exterior_side = 2;
constexpr int crossed_brace_shape = 3;
constexpr float height_threshold = 0.00001f;

// One board face or brace of one member.
struct wall_element {
    int storey;
    int member;  // record index in its table
    bool from_bearing_wall;
    int board;     // wall-board entry (from 1), 0 for a brace
    int opening;   // opening entry (from 1), 0 none
    int brace;     // brace entry (from 1), 0 for a board
    bool crossed;  // crossed brace
    int side;      // interior_side or exterior_side; 0 for a brace
    // Copied from the variant flag of the board's table entry. It also tells which list `type`
    // indexes: the opening types when set, the plain types otherwise.
    bool counts_through_opening;
    int type = -1;  // index into the plain or the opening types; -1 none
};

struct plain_type {
    int board;
    // Taken from the first element that created the type. match_plain_type does not compare it, so
    // later elements of the type may have another opening.
    int opening;
    bool counts_through_opening;
    int brace;
    bool crossed;
    float multiplier;  // board multiplier, or brace multiplier (doubled when crossed)
};

// One board combined with one opening. The per-storey arrays are filled only for storeys where the
// pair occurs; the other entries stay zero.
struct opening_type {
    int board;
    int opening;
    bool lath_board;
    // The circled numbers are the columns of the report's quasi-bearing wall table.
    float board_multiplier;     // ②
    float opening_height;       // ④, cm
    float board_height[3];      // ⑤ per storey, cm
    float clear_height[3];      // ⑥ between the horizontal members, cm
    float effective_height[3];  // ⑦ = ⑤ - ④, cm
    float second_height[3];     // cm
    float quasi_multiplier[3];  // ⑧
    int16_t opening_code[3];    // 2 with an opening height, 1 without
};

const opening_spec* opening_entry(int number) {
    if (number < 1 || number > opening_spec_count) return nullptr;
    return &vkcom.spec_tables.opening_specs[number - 1];
}

// Copies at most 63 bytes into the zeroed field, so a terminating zero always remains. That cut
// can fall inside a two-byte character, which is why the text then passes through cut_sjis_text.
void copy_text(char (&target)[64], const std::string& text) {
    std::memset(target, 0, sizeof target);
    std::memcpy(target, text.data(), std::min(text.size(), sizeof target - 1));
    cut_sjis_text(target, static_cast<int>(sizeof target - 1));
}

// Lath boards count at half their effective height whatever their multiplier.
bool is_lath_board(const std::string& name) {
    static const char* const lath_names[] = {"木摺",   "木ずり", "木づり",
                                             "きずり", "き摺",   "きづり"};
    // Steps over whole characters: the second byte of a two-byte character can look like the start
    // of another one, and a match must begin on a character boundary.
    for (size_t at = 0; at < name.size();
         at += is_sjis_lead_byte(static_cast<unsigned char>(name[at])) ? 2 : 1)
        for (const char* lath : lath_names)
            if (name.compare(at, std::strlen(lath), lath) == 0) return true;
    return false;
}

// The name follows the `kind` of the brace entry, 1 to 5; any other kind gives an empty text.
const char* brace_name(int kind, bool crossed) {
    static const char* const crossed_names[] = {
        "たすき掛け鉄筋径         ", "たすき掛け筋かい (15×90)", "たすき掛け筋かい (30×90)",
        "たすき掛け筋かい (45×90)", "たすき掛け筋かい (90×90)"};
    static const char* const one_way_names[] = {"鉄筋径               ", "片方向筋かい (15×90)",
                                                "片方向筋かい (30×90)", "片方向筋かい (45×90)",
                                                "片方向筋かい (90×90)"};
    if (kind < 1 || kind > 5) return "";
    return crossed ? crossed_names[kind - 1] : one_way_names[kind - 1];
}

// Correction of the N-value joint calculation for a one-way brace, by brace entry.
float brace_correction(int brace, bool crossed) {
    // The number tested below is the position in the brace table, not the entry's kind as in
    // brace_name.
    if (crossed) return 0;
    if (brace == 3 || brace == 4) return 0.5f;
    if (brace == 5) return 2.0f;
    return 0;
}

class element_builder {
public:
    int run();

private:
    // Elements of all storeys. Each holds its type as an index into one of the two lists below, so
    // those lists may only grow at the end; sorting or removing types would break the references.
    std::vector<wall_element> elements_;
    std::vector<plain_type> plain_types_;
    std::vector<opening_type> opening_types_;
    // One plane is reused for all storeys; gather_storey clears and refills it before members are
    // read.
    std::unique_ptr<cell_plane> outside_ = std::make_unique<cell_plane>();

    void clear_member_fields(int storey);
    void gather_storey(int storey);
    void add_member_elements(int storey, int direction, int x, int y);
    void add_face(const wall_element& base, int board, int opening);
    void type_element(wall_element& element);
    int match_plain_type(const wall_element& element);
    int match_opening_type(const wall_element& element);
    void fill_opening_storey(opening_type& type, int storey) const;
    void apply_type(const wall_element& element);
    void store_type_list();
    void store_type_numbers();
    void check_opening_walls(int storey);
    void store_wall_lengths(int storey);
};

// Returns a reference into the global record, so every write through it changes the model
// directly. Bearing walls and other walls sit in separate tables, and the element's flag picks the
// right one.
wall_element_fields& fields_of(const wall_element& element) {
    return element.from_bearing_wall ? vkcom.w_h[element.storey][element.member].elements
                                     : vkcom.k_h[element.storey][element.member].elements;
}

int records_in_use(member_table_kind kind, int storey) {
    return std::clamp(vkcom.hcnt[kind][storey], 0, members_per_storey);
}

int building_storeys() {
    return std::clamp(vkcom.kai, 0, storey_slot_count - 1);
}

// apply_type adds to these fields, so without the reset a second run would pile its multipliers on
// top of the first run's.
void element_builder::clear_member_fields(int storey) {
    const int bearing_walls = records_in_use(bearing_wall_kind, storey);
    for (int k = 0; k < bearing_walls; ++k) vkcom.w_h[storey][k].elements = {};
    const int walls = records_in_use(wall_kind, storey);
    for (int k = 0; k < walls; ++k) {
        vkcom.k_h[storey][k].elements = {};
        // With 0 the wall is neither checked by check_opening_walls (2) nor accepted there as a
        // neighbour (1) until apply_type sets a code.
        vkcom.k_h[storey][k].opening_kind = 0;
    }
}

// Side codes of face 1 and face 2 of a member whose first span lies between the two cells
// (`before` below or left of the member, `after` above or right of it).
void face_sides(uint8_t before, uint8_t after, int direction, int (&sides)[2]) {
    // Face 1 lies above an X member and left of a Y member.
    const bool face1_outside = direction == 0 ? after == outside_cell : before == outside_cell;
    const bool face2_outside = direction == 0 ? before == outside_cell : after == outside_cell;
    // Each face is judged separately. An X member with an outside cell only above it gets {2, 1};
    // a member between two inside cells gets {1, 1}, and both boards then add up on the interior
    // side.
    sides[0] = face1_outside ? exterior_side : interior_side;
    sides[1] = face2_outside ? exterior_side : interior_side;
}

// A board number without a table entry adds nothing, so later steps can rely on board_entry for
// every element with a board.
void element_builder::add_face(const wall_element& base, int board, int opening) {
    const wall_face_capacity_record* board_capacity = board_entry(board);
    if (board_capacity == nullptr) return;
    wall_element element = base;
    element.board = board;
    element.opening = opening;
    element.counts_through_opening = board_capacity->variant_flag != 0;
    elements_.push_back(element);
}

// Member numbers count from 1. Zero or negative numbers give no member here, while
// check_opening_walls also follows negative wall numbers.
void element_builder::add_member_elements(int storey, int direction, int x, int y) {
    const node_record& node = vkcom.htbl[storey][y][x];
    const int bearing_ref = node.tw[direction];
    const int wall_ref = node.ww[direction];
    const bearing_wall_record* bearing = bearing_ref > 0 && bearing_ref <= members_per_storey
                                             ? &vkcom.w_h[storey][bearing_ref - 1]
                                             : nullptr;
    const wall_record* wall =
        wall_ref > 0 && wall_ref <= members_per_storey ? &vkcom.k_h[storey][wall_ref - 1] : nullptr;
    if (bearing == nullptr && wall == nullptr) return;
    // The cells beside the member's first span: below and above an X member, left and
    // right of a Y member.
    const uint8_t before = direction == 0 ? outside_->at(x + 1, y) : outside_->at(x, y + 1);
    // The plane is shifted by one against the nodes. For node (2, 3), an X member has cell (3, 3)
    // below and (3, 4) above; a Y member has (2, 4) on its left and (3, 4) on its right.
    const uint8_t after = outside_->at(x + 1, y + 1);
    int sides[2];
    face_sides(before, after, direction, sides);
    // The boards are entered on the plan into case 0 only, so every case reads them there.
    const bearing_wall_record* entered =
        bearing != nullptr ? &vkcom.case_wall_tables[0][storey][bearing_ref - 1] : nullptr;
    // Each face is decided on its own: a valid board of the bearing wall wins, otherwise the other
    // wall's board is used. One position can therefore yield one element from each record.
    for (int face = 0; face < 2; ++face) {
        wall_element base{storey, 0, false, 0, 0, 0, false, sides[face], false};
        if (entered != nullptr && board_entry(entered->face_board(face)) != nullptr) {
            base.member = bearing_ref - 1;
            base.from_bearing_wall = true;
            add_face(base, entered->face_board(face), entered->opening_spec_no());
        } else if (wall != nullptr) {
            base.member = wall_ref - 1;
            add_face(base, wall->face_board(face), wall->opening_spec_no());
        }
    }
    // The brace is read from the current table, not from case 0 like the boards. It must be added
    // after the boards, because apply_type rebuilds the total from the boards alone.
    if (bearing != nullptr && brace_entry(bearing->brace_spec()) != nullptr)
        elements_.push_back(wall_element{storey, bearing_ref - 1, true, 0, 0, bearing->brace_spec(),
                                         bearing->brace_shape() == crossed_brace_shape, 0, false});
}

void element_builder::gather_storey(int storey) {
    outside_->clear();
    fill_outside_cells(storey, vkcom.spnmax[0] + 2, vkcom.spnmax[1] + 2, outside_blockers::walls,
                       *outside_);
    // Only the elements added for this storey are typed and applied below; applying those of
    // earlier storeys again would double their multipliers.
    const size_t first_new = elements_.size();
    for (int direction = 0; direction < 2; ++direction)
        for (int line = 0; line < vkcom.spnmax[1 - direction]; ++line)
            for (int node = 0; node < vkcom.spnmax[direction]; ++node)
                add_member_elements(storey, direction, direction == 0 ? node : line,
                                    direction == 0 ? line : node);
    for (size_t k = first_new; k < elements_.size(); ++k) {
        type_element(elements_[k]);
        apply_type(elements_[k]);
    }
}

// Finds an equal type by linear search or appends a new one, so types are numbered in the order
// they are first met.
int element_builder::match_plain_type(const wall_element& element) {
    for (size_t k = 0; k < plain_types_.size(); ++k) {
        const plain_type& type = plain_types_[k];
        if (type.board == element.board && type.brace == element.brace &&
            type.counts_through_opening == element.counts_through_opening &&
            type.crossed == element.crossed)
            return static_cast<int>(k);
    }
    plain_type type{element.board, element.opening, element.counts_through_opening,
                    element.brace, element.crossed, 0};
    // An element without a board is a brace whose entry add_member_elements has already found. A
    // brace multiplier of 2.0 gives 4.0 when crossed.
    if (const wall_face_capacity_record* board = board_entry(element.board))
        type.multiplier = board->multiplier;
    else
        type.multiplier = brace_entry(element.brace)->multiplier * (element.crossed ? 2.0f : 1.0f);
    plain_types_.push_back(type);
    return static_cast<int>(plain_types_.size() - 1);
}

// Needs a type whose opening has a table entry; type_element checks this beforehand.
void element_builder::fill_opening_storey(opening_type& type, int storey) const {
    const opening_spec& opening = *opening_entry(type.opening);
    const float storey_height = vkcom.storey_heights.storey_height[storey];
    type.board_height[storey] = opening.reference_height;
    type.second_height[storey] = opening.second_height;
    // Storey heights are in metres and the results in cm: 2.8 m less a difference of 0.1 m gives
    // 270. Without a storey height the value stays 0, and so does the quasi multiplier below.
    if (storey_height > 0)
        type.clear_height[storey] =
            (storey_height - vkcom.storey_heights.storey_height_difference) * 100.0f;
    if (opening.reference_height > 0)
        type.effective_height[storey] = opening.reference_height - opening.opening_height;
    // Either height alone is enough for code 2, and check_opening_walls examines only walls with
    // that code.
    type.opening_code[storey] = static_cast<int16_t>(
        opening.opening_height >= height_threshold || opening.second_height >= height_threshold
            ? 2
            : 1);
    // A clear height of zero or less leaves no height for the board to count over.
    const float clear = type.clear_height[storey];
    if (clear <= height_threshold) {
        type.quasi_multiplier[storey] = 0;
    } else if (type.lath_board) {
        type.quasi_multiplier[storey] = type.effective_height[storey] * 0.5f / clear;
    } else {
        // With a board multiplier of 2.5, an effective height of 150 and a clear height of 270,
        // this gives 0.6 × 2.5 × 150 / 270 = 0.83. A lath board of the same heights gets 150 × 0.5
        // / 270 = 0.28.
        type.quasi_multiplier[storey] =
            0.6f * type.board_multiplier * type.effective_height[storey] / clear;
    }
}

int element_builder::match_opening_type(const wall_element& element) {
    for (size_t k = 0; k < opening_types_.size(); ++k) {
        opening_type& type = opening_types_[k];
        if (type.board == element.board && type.opening == element.opening) {
            // A known type may be new to this storey, so its storey values are filled here as
            // well. For a storey already filled, the same inputs give the same values.
            fill_opening_storey(type, element.storey);
            return static_cast<int>(k);
        }
    }
    const wall_face_capacity_record& board = *board_entry(element.board);
    opening_type type{};
    type.board = element.board;
    type.opening = element.opening;
    type.lath_board = is_lath_board(field_text(board.name));
    type.board_multiplier = board.multiplier;
    type.opening_height = opening_entry(element.opening)->opening_height;
    fill_opening_storey(type, element.storey);
    opening_types_.push_back(type);
    return static_cast<int>(opening_types_.size() - 1);
}

// A board that counts through its opening but has no valid opening entry keeps type -1; apply_type
// and store_type_numbers then skip it.
void element_builder::type_element(wall_element& element) {
    if (!element.counts_through_opening)
        element.type = match_plain_type(element);
    else if (opening_entry(element.opening) != nullptr)
        element.type = match_opening_type(element);
}

void element_builder::apply_type(const wall_element& element) {
    if (element.type < 0) return;
    wall_element_fields& fields = fields_of(element);
    if (!element.counts_through_opening) {
        const plain_type& type = plain_types_[element.type];
        if (element.board == 0) {
            fields.brace_multiplier = type.multiplier;
            fields.total_multiplier += type.multiplier;
        } else {
            fields.board_multipliers[element.side - 1] += type.multiplier;
            // This replaces the total, dropping any brace share already in it, so a member's
            // boards must come before its brace. Boards of 2.5 and 1.0 followed by a brace of 2.0
            // give totals of 2.5, 3.5 and 5.5.
            fields.total_multiplier = fields.board_multipliers[0] + fields.board_multipliers[1];
        }
        return;
    }
    const opening_type& type = opening_types_[element.type];
    const int s = element.storey;
    float* data = fields.opening_data[element.side - 1];
    data[0] = type.board_multiplier;
    data[1] = type.board_height[s];
    data[2] = type.second_height[s];
    data[3] = type.opening_height;
    // Only the quasi multiplier accumulates when both faces lie on the same side; the values above
    // are overwritten. The member's total multiplier does not include it.
    data[4] += type.quasi_multiplier[s];
    // Both faces of a wall share its opening number, so they set the same code. Bearing walls need
    // none, since check_opening_walls recognises them by their node reference.
    if (!element.from_bearing_wall)
        vkcom.k_h[s][element.member].opening_kind = type.opening_code[s];
}

// Writes the plain types first and the opening types after them; store_type_numbers counts on this
// order.
void element_builder::store_type_list() {
    std::vector<wall_shape_record>& list = result_lists.wall_shape_list;
    list.assign(plain_types_.size() + opening_types_.size(), wall_shape_record{});
    size_t entry = 0;
    for (const plain_type& type : plain_types_) {
        wall_shape_record& shape = list[entry++];
        shape.shape_kind = 1;
        shape.shape_code = 2;
        if (const wall_face_capacity_record* board = board_entry(type.board)) {
            const std::string name = field_text(board->name);
            copy_text(shape.shape_texts[0], name);
            copy_text(shape.shape_texts[2], name);
            shape.shape_index = static_cast<int16_t>(type.board);
        } else {
            // A brace leaves the first text empty and the board index at 0; only its name,
            // correction and multiplier are filled.
            copy_text(shape.shape_texts[2],
                      brace_name(brace_entry(type.brace)->kind, type.crossed));
            shape.shape_factor = brace_correction(type.brace, type.crossed);
        }
        shape.shape_code2 = static_cast<int16_t>(type.opening);
        shape.shape_multiplier = type.multiplier;
    }
    for (const opening_type& type : opening_types_) {
        wall_shape_record& shape = list[entry++];
        const wall_face_capacity_record& board = *board_entry(type.board);
        const opening_spec& opening = *opening_entry(type.opening);
        const std::string board_name = field_text(board.name);
        const std::string symbol = field_text(opening.symbol);
        std::string label = board_name + "（" + symbol;
        // The height is added to the label only when there is one: 90 cm appears as " h=90.00"
        // after the opening's symbol.
        if (type.opening_height > 1e-8f)
            label += platform::format_text(" h=%.2f", type.opening_height);
        label += "）";
        shape.shape_kind = 2;
        copy_text(shape.shape_texts[0], board_name);
        copy_text(shape.shape_texts[1], field_text(opening.name));
        copy_text(shape.shape_texts[2], label);
        shape.shape_index = static_cast<int16_t>(type.board);
        shape.shape_code2 = static_cast<int16_t>(type.opening);
        shape.shape_multiplier = type.board_multiplier;
        shape.shape_value2 = type.opening_height;
        for (int s = 0; s < 3; ++s) {
            shape.shape_values[0][s] = type.board_height[s];
            shape.shape_values[1][s] = type.clear_height[s];
            shape.shape_values[2][s] = type.effective_height[s];
            shape.shape_values[3][s] = type.quasi_multiplier[s];
        }
    }
    vkcom.wall_shape_count = static_cast<int>(list.size());
}

void element_builder::store_type_numbers() {
    const int plain_count = static_cast<int>(plain_types_.size());
    for (const wall_element& element : elements_) {
        if (element.type < 0) continue;
        // Numbers are positions in the stored list, counted from 1. With four plain types, the
        // first opening type gets number 5. The plain count is final only after all storeys are
        // gathered, so numbers cannot be assigned earlier.
        const int number = element.type + 1 + (element.counts_through_opening ? plain_count : 0);
        int16_t* numbers = fields_of(element).type_numbers;
        // Slots 0 and 1 hold the interior and exterior boards, slot 2 the brace.
        numbers[element.board == 0 ? 2 : element.side - 1] = static_cast<int16_t>(number);
    }
}

// Metres the wall covers along its line.
double wall_length(const wall_record& wall) {
    // A wall with equal start and end x runs along Y; any other is measured along X.
    const bool along_y = wall.start_x == wall.end_x;
    const double* spans =
        along_y ? vkcom.building_shape.span_lengths_y : vkcom.building_shape.span_lengths_x;
    const int first = std::max<int>(along_y ? wall.start_y : wall.start_x, 1);
    const int last = std::min<int>(along_y ? wall.end_y : wall.end_x, grid_table_slots);
    double length = 0;
    // The end slot is excluded: a wall from 2 to 4 adds spans 2 and 3. An end at or before the
    // start gives 0.
    for (int slot = first; slot < last; ++slot) length += spans[slot];
    return length;
}

// A hanging or spandrel wall counts only between bearing walls or walls without an opening
// height, and only up to 2 m.
void element_builder::check_opening_walls(int storey) {
    const auto node_at = [storey](int direction, int line, int position) -> const node_record& {
        return direction == 0 ? vkcom.htbl[storey][line][position]
                              : vkcom.htbl[storey][position][line];
    };
    const auto plain_wall_at = [storey](const node_record& node, int direction) {
        const int ref = node.ww[direction];
        if (ref == 0) return false;
        // Both signs lead to the same record: 3 and -3 give index 2. The opening kind read next is
        // valid only once all storeys have been through apply_type.
        const int index = ref > 0 ? ref - 1 : -ref - 1;
        return index < members_per_storey && vkcom.k_h[storey][index].opening_kind == 1;
    };
    const int walls = records_in_use(wall_kind, storey);
    for (int k = 0; k < walls; ++k) {
        wall_record& wall = vkcom.k_h[storey][k];
        if (!is_live(wall) || wall.opening_kind != 2 || wall.start_x < 1 || wall.start_y < 1)
            continue;
        const int direction = wall.start_x == wall.end_x ? 1 : 0;
        const int line = (direction == 0 ? wall.start_y : wall.start_x) - 1;
        const int start = (direction == 0 ? wall.start_x : wall.start_y) - 1;
        const int end = (direction == 0 ? wall.end_x : wall.end_y) - 1;
        // A wall beyond the node grid is left unchecked and keeps its type numbers.
        if (line >= node_grid_size || end >= node_grid_size) continue;
        bool counts = start > 0 && wall_length(wall) <= 2.0;
        if (counts) {
            // Looks at the member leaving the node one before the wall's start. For a wall from 3
            // to 4, the indices are 2 and 3, so node 1 is read here and node 3 for the far side.
            const node_record& before = node_at(direction, line, start - 1);
            counts = before.tw[direction] != 0 || plain_wall_at(before, direction);
        }
        if (counts && end < vkcom.spnmax[direction] - 1) {
            const node_record& after = node_at(direction, line, end);
            counts = after.tw[direction] > 0 || plain_wall_at(after, direction);
        }
        // Only the board numbers are withdrawn; the multipliers and opening data in the record
        // stay.
        if (!counts) wall.elements.type_numbers[0] = wall.elements.type_numbers[1] = 0;
    }
}

void element_builder::store_wall_lengths(int storey) {
    const int walls = records_in_use(wall_kind, storey);
    for (int k = 0; k < walls; ++k)
        vkcom.k_h[storey][k].length = static_cast<float>(wall_length(vkcom.k_h[storey][k]));
}

// The order matters: fields are cleared before gathering adds to them, and the opening check
// follows store_type_numbers, which would otherwise write the withdrawn numbers back.
int element_builder::run() {
    const int storeys = building_storeys();
    for (int storey = 0; storey < storeys; ++storey) clear_member_fields(storey);
    // Going from the top storey down decides which types are met first and therefore their numbers
    // in the list.
    for (int storey = storeys - 1; storey >= 0; --storey) gather_storey(storey);
    store_type_list();
    store_type_numbers();
    for (int storey = 0; storey < storeys; ++storey) {
        check_opening_walls(storey);
        store_wall_lengths(storey);
    }
    return 0;
}

}  // namespace

// Each call works with a fresh builder, so no types carry over from an earlier run; only the
// global model and the result list keep the outcome.
int build_wall_element_lists() {
    return element_builder{}.run();
}
