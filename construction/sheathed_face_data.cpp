/*
 * Turns a wall face entry and the boards it names into a work record with sizes in cm. The boards
 * that pass their checks are packed in slot order, and their widths and heights then decide how
 * they are arranged and how long the wall is. The between-post loader builds on that result,
 * adding the framing members, the clearances and the horizontal member that governs the embedment.
 * Both loaders reset the record first and stop at the first failure, so the order of the checks
 * decides which failure is reported.
 */
#include "construction/sheathed_face_data.h"

#include "construction/construction_lists.h"
#include "construction/construction_storeys.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/wall_list_fields.h"
#include "platform/sjis_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Least value of every board size, distance, pitch and coefficient that counts as given.
constexpr float least_given = 0.0001f;
// Timber species of the model's stress table that a framing member may name.
constexpr int framing_species_count = 12;

// The product is formed in double and rounded to float once. Widths are later compared for exact
// equality, so board sizes should all pass through this one conversion.
float to_cm(float mm) {
    return float(double(mm) * 0.1);
}

void copy_cut(char* target, int size, const char* source) {
    // Copies size - 1 bytes whatever the length of the text, so the source must hold at least that
    // many.
    std::memcpy(target, source, size - 1);
    target[size - 1] = '\0';
    // A Shift_JIS character may take two bytes, so a plain byte cut could end in half a character.
    cut_sjis_text(target, size - 1);
}

board_work_record board_of(const spec_list_entry& board) {
    board_work_record record;
    // Packs two choices into one number, the nail arrangement in the units and the orientation in
    // the tens: arrangement 2 with orientation 1 gives 12.
    record.code = board.ints[board_nail_arrangement] + 10 * board.ints[board_orientation];
    const float side_1 = to_cm(board.floats[board_side_1]);
    const float side_2 = to_cm(board.floats[board_side_2]);
    // The two sides may be entered in either order. Orientation 0 puts the longer one upright, so
    // 1820 and 910 mm become width 91 and height 182; another orientation swaps them.
    const bool upright = board.ints[board_orientation] == 0;
    record.width = upright ? std::min(side_1, side_2) : std::max(side_1, side_2);
    record.height = upright ? std::max(side_1, side_2) : std::min(side_1, side_2);
    record.end_distance = to_cm(board.floats[board_end_distance]);
    record.member_distance = to_cm(board.floats[board_member_distance]);
    record.edge_distance = to_cm(board.floats[board_edge_distance]);
    record.nail_pitch = to_cm(board.floats[board_nail_pitch]);
    record.ixy = board.floats[board_ixy];
    record.zxy = board.floats[board_zxy];
    record.cxy = board.floats[board_cxy];
    return record;
}

// β of a between-post board from its aspect ratio r = H / W.
float aspect_factor(const board_work_record& board) {
    const float r = board.height / board.width;
    // A square board gives 1 / (0.813 + 0.344 - 0.157) = 1; a board of 91 by 182 has r = 2 and
    // gives 1 / 2.845, about 0.35.
    return 1.0f / (0.813f * r + 0.344f * r * r - 0.157f);
}

bool board_accepted(const board_work_record& board, float thickness, bool between_post) {
    const float values[] = {
        board.width, board.height,       board.nail_pitch,      board.ixy,           board.zxy,
        board.cxy,   board.end_distance, board.member_distance, board.edge_distance, thickness};
    for (float value : values)
        if (!(value >= least_given)) return false;
    if (!between_post) return true;
    // For a very low, wide board, r below about 0.18, the denominator of β is no longer positive,
    // so such a board is refused between posts.
    const float beta = aspect_factor(board);
    return std::isfinite(beta) && beta > 0.0f;
}

// Three boards: one board as wide as the other two together, and those two of one height.
int wide_and_two(const board_work_record* boards, float widest) {
    // Expects exactly one board of the widest width, which the caller has checked, so two boards
    // remain to be summed.
    float narrow_widths = 0.0f;
    float narrow_height = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (boards[i].width == widest) continue;
        if (narrow_height >= 0.001f && boards[i].height != narrow_height)
            return arrangement_invalid;
        narrow_height = boards[i].height;
        narrow_widths += boards[i].width;
    }
    // The sum must match exactly: 91 + 91 fits under a width of 182, while 91 + 60 makes the
    // arrangement invalid.
    return narrow_widths == widest ? arrangement_wide_and_two : arrangement_invalid;
}

int arrangement_of(const board_work_record* boards, int count, float widest, int widest_count) {
    if (count == 1) return arrangement_single;
    if (count == 2) {
        // Equal heights are tested first, so two identical boards count as side by side. Boards of
        // different heights need equal widths to be stacked.
        if (boards[0].height == boards[1].height) return arrangement_side_by_side;
        return widest_count == 2 ? arrangement_stacked : arrangement_invalid;
    }
    if (count == 3 && widest_count == 1) return wide_and_two(boards, widest);
    // Three boards of one width must also share one height; two widest boards beside a narrower
    // one fall through to invalid.
    if (count == 3 && widest_count == 3 && boards[1].height == boards[0].height &&
        boards[2].height == boards[0].height)
        return arrangement_side_by_side;
    return arrangement_invalid;
}

framing_member member_of(const spec_list_entry& face, int species_field, int width_field) {
    // The second size is read from the real directly after the width, so the face list must keep
    // the two adjacent.
    return {face.ints[species_field], to_cm(face.floats[width_field]),
            to_cm(face.floats[width_field + 1])};
}

face_failure load_receiving_member(const spec_list_entry& face, between_post_work_record& work) {
    work.receiving_species = face.ints[wall_face_receiving_species];
    if (!receiving_member_nail_data(work.receiving_species, work.receiving_nail))
        return face_failure::receiving_member;
    work.receiving_pitch = to_cm(face.floats[wall_face_receiving_nail_pitch]);
    work.receiving_width = to_cm(face.floats[wall_face_receiving_width]);
    work.receiving_depth = to_cm(face.floats[wall_face_receiving_width + 1]);
    // The sizes are checked back in mm: width, depth and nail pitch must each come to at least 1.
    for (float size : {work.receiving_width, work.receiving_depth, work.receiving_pitch})
        if (cm_to_mm(size) < 1) return face_failure::receiving_member;
    return face_failure::none;
}

// The substitution factor n of the species from its basic compressive strength, 0 when the
// strength fits no class.
int substitution_factor(float first_entry) {
    // An entry of 650 gives 6.5 / 1.1 * 3, about 17.7, and so factor 5; 700 gives about 19.1,
    // which lies in the gap between the classes and yields 0.
    const float strength = first_entry * 0.01f * (1.0f / 1.1f) * 3.0f;
    if (strength >= 17.0f && strength < 18.0f) return 5;
    if (strength >= 20.0f && strength < 21.0f) return 6;
    if (strength >= 21.0f && strength < 23.0f) return 7;
    return 0;
}

// The shallower horizontal member governs the embedment (the lower one at equal depths).
void load_governing_member(between_post_work_record& work) {
    work.governing_is_upper = work.lower_member.depth > work.upper_member.depth;
    const framing_member& member = work.governing_is_upper ? work.upper_member : work.lower_member;
    work.governing_depth = member.depth;
    // What is left of the member's width beyond the board: width 10.5, contact spare 1.5 and
    // thickness 0.9 leave 8.1. The face thickness, the members and the contact spare must
    // therefore be loaded before this call.
    work.far_spare = (member.width - work.contact_spare) - work.face.thickness;
    // Species are numbered from 1 and table rows from 0; the range test keeps the index inside the
    // rows in use.
    if (member.species >= 1 && member.species <= framing_species_count) {
        const float* stresses = vkcom.wood_stresses.wood_stress_table[member.species - 1];
        work.parallel_modulus = 0.001f * stresses[5];
        work.embedment_strength = 0.01f * 1.5f * stresses[4];
        work.substitution_factor = substitution_factor(stresses[0]);
    }
    // Faults are gathered as bits instead of stopping at the first, so the caller can see each
    // reason that applies.
    int faults = 0;
    if (work.substitution_factor == 0) faults |= governing_substitution_invalid;
    if (!(work.parallel_modulus >= 0.0001f)) faults |= governing_modulus_invalid;
    if (!(work.embedment_strength >= 0.0001f)) faults |= governing_embedment_invalid;
    if (!(work.governing_depth >= 0.0001f)) faults |= governing_depth_invalid;
    // A spare of exactly 0 still fits; a negative one means that the board and its spare are wider
    // than the member.
    if (!(work.contact_spare >= 0.0f && work.far_spare >= 0.0f)) faults |= governing_fit_invalid;
    work.governing_faults = faults;
}

}  // namespace

int board_arrangement(const board_work_record* boards, int count, float& wall_length) {
    // Cleared before any check, so an invalid arrangement leaves a length of 0.
    wall_length = 0.0f;
    if (count < 1 || count > face_board_capacity) return arrangement_invalid;
    float widest = boards[0].width;
    for (int i = 1; i < count; ++i) widest = std::max(widest, boards[i].width);
    int widest_count = 0;
    for (int i = 0; i < count; ++i)
        if (boards[i].width == widest) ++widest_count;
    const int code = arrangement_of(boards, count, widest, widest_count);
    // Boards side by side add up, three of 91 giving 273. Stacked boards, or a wide one with two
    // narrow ones, count only the widest width, so 182 with 91 and 91 gives 182.
    if (code == arrangement_single || code == arrangement_side_by_side) {
        for (int i = 0; i < count; ++i) wall_length += boards[i].width;
    } else if (code != arrangement_invalid) {
        wall_length = widest;
    }
    return code;
}

face_failure load_sheathed_face(int face_number, bool between_post, face_work_record& work) {
    work = face_work_record{};
    const spec_list_entry* face = spec_entry(spec_list_kind::wall_face, face_number);
    if (!face) return face_failure::no_face;
    bool nail_kind_rejected = false;
    for (int slot = 0; slot < wall_face_board_slots; ++slot) {
        const spec_list_entry* board =
            spec_entry(spec_list_kind::board, face->ints[wall_face_board_1 + slot]);
        if (!board) continue;
        board_work_record record = board_of(*board);
        // The values common to the face are read when a slot names a listed board and none has
        // been accepted yet. A face without such a board therefore reports no_board, whatever its
        // nail kind.
        if (work.board_count == 0) {
            work.thickness = to_cm(face->floats[wall_face_thickness]);
            work.nail_kind = face->ints[wall_face_nail_kind];
            work.material = face->ints[wall_face_shear_modulus_choice];
            if (!nail_data(work.nail_kind, work.nail)) {
                nail_kind_rejected = true;
                continue;
            }
        }
        // A board that fails is passed over and the remaining ones still form the face, so an
        // index in work.boards need not equal the slot number.
        if (!board_accepted(record, work.thickness, between_post)) continue;
        if (between_post) record.aspect_factor = aspect_factor(record);
        copy_cut(record.symbol, sizeof record.symbol, board->texts[1]);
        copy_cut(record.text, sizeof record.text, board->texts[0]);
        // Each accepted board overwrites the stud pitch, so the last one's value stays.
        work.stud_pitch = to_cm(board->floats[board_stud_pitch]);
        work.boards[work.board_count++] = record;
    }
    if (work.board_count == 0)
        return nail_kind_rejected ? face_failure::nail_kind : face_failure::no_board;
    work.arrangement = board_arrangement(work.boards, work.board_count, work.wall_length);
    if (work.arrangement == arrangement_invalid) {
        // The board records stay filled, but a count of 0 keeps a loop over them from using boards
        // that do not fit together.
        work.board_count = 0;
        return face_failure::invalid_arrangement;
    }
    return face_failure::none;
}

face_failure load_between_post_face(int face_number, int storey, between_post_work_record& work) {
    work = between_post_work_record{};
    const spec_list_entry* face = spec_entry(spec_list_kind::wall_face, face_number);
    if (!face) return face_failure::no_face;
    const float height = spec_storey_height(storey);
    if (!(height >= 0.00001f)) return face_failure::storey_height;
    // Scaled by 100 to match the cm of the other sizes: a height of 2.73 becomes 273.
    work.storey_height = height * 100.0f;
    const face_failure boards = load_sheathed_face(face_number, true, work.face);
    if (boards != face_failure::none) return boards;
    const face_failure receiving = load_receiving_member(*face, work);
    if (receiving != face_failure::none) return receiving;
    work.left_column = member_of(*face, wall_face_left_column_species, wall_face_left_column_width);
    work.right_column =
        member_of(*face, wall_face_right_column_species, wall_face_right_column_width);
    work.lower_member =
        member_of(*face, wall_face_lower_member_species, wall_face_lower_member_width);
    work.upper_member =
        member_of(*face, wall_face_upper_member_species, wall_face_upper_member_width);
    work.opening_code = face->ints[wall_face_opening_code];
    work.contact_spare = to_cm(face->floats[wall_face_contact_spare]);
    work.column_clearance = to_cm(face->floats[wall_face_column_clearance]);
    work.member_clearance = to_cm(face->floats[wall_face_member_clearance]);
    work.inner_width = work.face.wall_length + work.column_clearance;
    // Measured between the column centres, so half of each column is added: boards of 182, a
    // clearance of 1 and two columns of 10.5 give 183 inside and 193.5 here.
    work.centre_length =
        work.inner_width + (work.left_column.width + work.right_column.width) / 2.0f;
    load_governing_member(work);
    // On this failure the record keeps its loaded values along with the fault bits.
    return work.governing_faults != 0 ? face_failure::governing_member : face_failure::none;
}
