// The result sections as the project file holds them: every family read back into a fresh
// model writes the same bytes again, files that break a capacity are bad files, and the
// whole file keeps its section order and writes the same bytes twice.
#include "model/axial_force_sections.h"
#include "model/member_result_sections.h"
#include "model/member_tables.h"
#include "model/overall_result_sections.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "model/section_check_sections.h"
#include "model/storey_result_sections.h"

#include "tests/model/result_section_support.h"
#include "tests/model/project_fixtures.h"
#include "tests/support/member_placement.h"
#include "tests/support/temp_folder.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Values that differ from place to place: start, start + 1, ...
template <typename Value, std::size_t size>
void fill_run(Value (&values)[size], int start) {
    // Integer types turn 0.25 into 0 and hold start, start + 1 and so on. Floating types keep the
    // quarter, so start 2 gives 2.25, 3.25, 4.25, and a fraction lost on the way to the file or
    // back would show.
    for (std::size_t i = 0; i < size; ++i)
        values[i] = static_cast<Value>(start + int(i)) + Value(0.25);
}

// One live member of each kind, as the layout sections rebuild them.
void member_layout() {
    // Each kind has its own storey index: columns 1, beams 0, bearing walls 2, walls 3.
    // round_trip_cases() passes the same numbers to the section routines, so a change here must be
    // made there too. The count in hcnt and the record at slot 0 belong together.
    vkcom.hcnt[column_kind][1] = 1;
    vkcom.c_h[1][0].grid_x = 1;
    vkcom.c_h[1][0].grid_y = 1;
    vkcom.hcnt[beam_kind][0] = 1;
    // Starts from an empty record, which also drops results of an earlier fill. A layout must
    // therefore run before its fill, never after it.
    vkcom.g_h[0][0] = beam_record{};
    place(vkcom.g_h[0][0], 1, 1, 2, 1);
    vkcom.g_h[0][0].dt = 1;
    vkcom.hcnt[bearing_wall_kind][2] = 1;
    // Runs from (1, 1) to (1, 2); the wall of the other kind below runs from (2, 2) to (3, 2).
    vkcom.w_h[2][0].start_x = vkcom.w_h[2][0].start_y = vkcom.w_h[2][0].end_x = 1;
    vkcom.w_h[2][0].end_y = 2;
    vkcom.hcnt[wall_kind][3] = 1;
    vkcom.k_h[3][0].start_x = vkcom.k_h[3][0].start_y = vkcom.k_h[3][0].end_y = 2;
    vkcom.k_h[3][0].end_x = 3;
}

// The bounds are word numbers, counted in 2-byte units for int16 and 4-byte units for floats. For
// the column, int16 words 20 to 99 cover bytes 40 to 199 and float words 50 to 209 go on from byte
// 200 to 839. The records are addressed by raw position, so moving a field in one of them means
// working out these ranges again.
void fill_member_results() {
    set_int16_words(vkcom.c_h[1][0], 20, 99);
    set_float_words(vkcom.c_h[1][0], 50, 209);
    set_int16_words(vkcom.g_h[0][0], 6, 25);
    set_float_words(vkcom.g_h[0][0], 35, 74);
    set_int16_words(vkcom.w_h[2][0], 8, 71);
    set_float_words(vkcom.w_h[2][0], 36, 115);
    set_int16_words(vkcom.k_h[3][0], 4, 29);
    set_float_words(vkcom.k_h[3][0], 34, 73);
}

// Fills storey index 1, the storey that the joistless_strips case hands to nlsd_section.
void fill_joistless_strips() {
    for (int index = 0; index < 2; ++index) {
        joistless_strip_record& strip = vkcom.joistless_floor_results[1][index];
        // 70000 is more than 16 bits can hold, so the kind survives only where it is carried at
        // full width.
        strip.member_kind = 70000 + index;
        strip.strip_depth = 12.5f;
        strip.member_frame_strip.point_count = 3;
        strip.member_frame_strip.spare = 0.125;
        strip.plan_strip.points[9].z = 1234.5;
    }
    vkcom.joistless_strip_count[1] = 2;
}

// Two grid lines in X, three in Y.
void storey_layout() {
    // One span of 3.5 in X makes two grid lines, and two spans of 2.5 in Y make three. Spans are
    // numbered from 1 here. The recount comes last because it has to see the finished spans.
    vkcom.kai = 1;
    vkcom.penthouse_flag = 1;
    vkcom.building_shape.span_lengths_x[1] = 3.5;
    vkcom.building_shape.span_lengths_y[1] = 2.5;
    vkcom.building_shape.span_lengths_y[2] = 2.5;
    recount_spnmax();
}

// Every slot is filled, whatever the layout. The storey arrays start at the slot number and so
// tell slots apart, the direction arrays start at the direction, and the line arrays start at the
// row: row 2 holds 2, 3, 4 or 2.25, 3.25, 4.25.
void fill_storey_results() {
    for (int slot = 0; slot < storey_result_slots; ++slot) {
        storey_result_record& record = vkcom.kcal[slot];
        fill_run(record.storey_codes, slot);
        fill_run(record.storey_values, slot);
        fill_run(record.storey_part_values, slot);
        for (int d = 0; d < 2; ++d) {
            fill_run(record.direction_codes[d], d);
            fill_run(record.direction_values[d], d);
            for (int row = 0; row < result_line_rows; ++row) {
                fill_run(record.line_codes[d][row], row);
                fill_run(record.spfv[d][row], row);
            }
        }
    }
}

// Each list in result_lists has its length repeated in a count in vkcom, and both are set here to
// the same number.
void fill_overall_results() {
    fill_run(vkcom.overall_results.overall_codes, 0);
    fill_run(vkcom.overall_results.overall_values, 0);
    // Only the second of the two records gets values, so an empty record goes through the file
    // ahead of a filled one.
    result_lists.slab_check_lists[0][1].resize(2);
    set_int16_words(result_lists.slab_check_lists[0][1][1], 0, 31);
    set_float_words(result_lists.slab_check_lists[0][1][1], 18, 49);
    vkcom.slab_check_counts[0][1] = 2;
    result_lists.wall_line_check_lists[1][1].resize(1);
    set_int16_words(result_lists.wall_line_check_lists[1][1][0], 0, 20);
    set_float_words(result_lists.wall_line_check_lists[1][1][0], 14, 24);
    vkcom.wall_line_check_counts[1][1] = 1;
    result_lists.attic_check_lists[1][0].resize(1);
    result_lists.attic_check_lists[1][0][0].attic_code = 3;
    fill_run(result_lists.attic_check_lists[1][0][0].attic_values, 2);
    vkcom.attic_check_counts[1][0] = 1;
}

void fill_axial_forces() {
    result_lists.axial_transfer_table = {{1, 2, 3, 1, 4, 5, 6.5f, 0, 7.5f, 0.5f},
                                         {2, 2, 3, 1, 4, 5, 8.5f, 0, 9.5f, 0.25f}};
    vkcom.axial_transfer_count = 2;
    // The room must be reserved before the loop writes through node_force_block; the 3 here, the
    // loop bound and the count below have to agree.
    reserve_node_force_records(3);
    for (int index = 0; index < 3; ++index) {
        node_force_record& node = vkcom.node_force_block[index];
        // The cast is needed because braces refuse to narrow an int to int16_t. The empty values
        // are filled on the next line.
        node = {1, static_cast<int16_t>(index + 1), 2, {}};
        fill_run(node.values, index);
    }
    vkcom.node_force_count = 3;
}

// Each record starts zeroed, is filled from a different start per array so that swapped arrays
// show, and then goes into its list together with the matching count.
void fill_section_checks() {
    column_check_record column{};
    fill_run(column.column_section_values, 0);
    fill_run(column.column_section_codes, 1);
    fill_run(column.column_axial_values, 2);
    fill_run(column.column_check_codes, 3);
    result_lists.column_check_results = {column};
    vkcom.column_check_count = 1;

    beam_check_record beam{};
    fill_run(beam.beam_values, 0);
    for (auto& row : beam.beam_position_values) fill_run(row, 1);
    fill_run(beam.beam_section_values, 2);
    fill_run(beam.beam_extra_values, 3);
    fill_run(beam.beam_codes, 4);
    // Starting at -2 sends negative flags through the file as well as positive ones.
    fill_run(beam.beam_flags, -2);
    fill_run(beam.beam_codes2, 5);
    for (point_load_block& load : beam.point_load_blocks) {
        fill_run(load.load_values, 6);
        fill_run(load.load_units, 7);
        fill_run(load.load_more, 8);
        for (auto& row : load.load_position_values) fill_run(row, 9);
        fill_run(load.load_flags, 100);
    }
    result_lists.beam_check_results = {beam, beam};
    vkcom.beam_check_count = 2;

    wall_shape_record shape{};
    // A double-byte text in the third slot, with the first two left empty; the limit of 64
    // includes the terminating zero.
    std::snprintf(shape.shape_texts[2], 64, "%s", "構造用合板");
    shape.shape_kind = 1;
    fill_run(shape.shape_codes, 2);
    shape.shape_multiplier = 2.5f;
    fill_run(shape.shape_more, 3);
    result_lists.wall_shape_list = {shape};
    vkcom.wall_shape_count = 1;
}

// Joins several routines into one call that runs them in the order given, all for the same storey.
// The results of the routines are dropped and 0 is returned, so a test judges by the bytes
// written.
template <typename Routine>
section_call storey_sections(std::initializer_list<Routine> routines, int storey) {
    // The copy is needed: the array behind an initializer_list is gone by the time the returned
    // call runs.
    std::vector<Routine> list(routines);
    return [list, storey](int mode, project_stream& file) {
        for (Routine routine : list) routine(mode, file, storey);
        return 0;
    };
}

section_call sections(std::initializer_list<int (*)(int, project_stream&)> routines) {
    std::vector<int (*)(int, project_stream&)> list(routines);
    return [list](int mode, project_stream& file) {
        for (auto routine : list) routine(mode, file);
        return 0;
    };
}

using storey_routine = int (*)(int, project_stream&, int);

// The call in `write` only produces the bytes. Reading goes through read_sections(), which gets
// the bytes alone and not the list of routines.
struct round_trip_case {
    const char* name;
    void (*layout)();  // what the layout and building sections give a reader
    void (*fill)();
    section_call write;
};

// Lets the tests call layout() for every case without checking for a missing one.
void no_layout() {}

std::vector<round_trip_case> round_trip_cases() {
    return {
        {"columns", member_layout, fill_member_results,
         storey_sections<storey_routine>({kc_section, k2c_section, k3c_section}, 1)},
        {"beams", member_layout, fill_member_results,
         storey_sections<storey_routine>({kg_section}, 0)},
        {"bearing_walls", member_layout, fill_member_results,
         storey_sections<storey_routine>({kt_section, kt2_section}, 2)},
        {"walls", member_layout, fill_member_results,
         storey_sections<storey_routine>({kw_section}, 3)},
        {"joistless_strips", no_layout, fill_joistless_strips,
         storey_sections<storey_routine>({nlsd_section}, 1)},
        {"storey_results", storey_layout, fill_storey_results,
         sections({kkt_section, kaihoucal2_section, kaitoori2_section, kaibubun_section})},
        {"overall_results", no_layout, fill_overall_results,
         sections({kz_section, calslb_section, calwal_section, calkoya_section})},
        {"axial_forces", no_layout, fill_axial_forces,
         sections({dok_section, ndf_section, nd2f_section})},
        {"section_checks", no_layout, fill_section_checks,
         sections({cken_section, gken_section, kabekei_section})},
    };
}

class ResultRoundTrip : public ::testing::TestWithParam<round_trip_case> {};

// The layout is set again after the second reset, but the fill is not, so the result values in the
// second writing can come only from the bytes just read. The expected text is the first writing
// itself; places and formats of single values are not checked here.
CASE_TEST(ResultRoundTrip, ReadBackWritesTheSameBytes) {
    const round_trip_case& c = GetParam();
    reset_model(true);
    c.layout();
    c.fill();
    const std::string first = section_bytes(c.write);
    reset_model(true);
    c.layout();
    ASSERT_EQ(read_sections(first), 0);
    EXPECT_EQ(section_bytes(c.write), first);
}

CASE_TABLE(Families, ResultRoundTrip, round_trip_cases(),
           [](const auto& info) { return std::string(info.param.name); });

class ResultBadFile : public ::testing::TestWithParam<const char*> {};

// Each name is the stem of a fixture: bad_storey_result_rows is read from
// project/bad_storey_result_rows.VKP. The exact error code is compared, so another failure does
// not pass.
CASE_TEST(ResultBadFile, StopsTheReader) {
    EXPECT_EQ(read_project_fixture(std::string("project/") + GetParam() + ".VKP"),
              bad_project_file);
}

CASE_TABLE(Capacities, ResultBadFile,
           vk_test::case_list("bad_member_result_count", "bad_member_result_negative_count",
                              "bad_joistless_strip_count", "bad_storey_result_slots",
                              "bad_storey_result_rows", "bad_storey_part_slots",
                              "bad_node_force_count", "bad_node_force_second_part_count",
                              "bad_node_force_storey", "bad_node_force_storey_short_line",
                              "bad_node_force_grid_line", "bad_transfer_storey",
                              "bad_transfer_grid_line"));

// Keeps the entries in file order, repeats included. Lines for which section_entry_of_line() gives
// a negative number are body lines and are skipped.
std::vector<int> marker_entries(const std::string& bytes) {
    std::vector<int> entries;
    for (const std::string& line : split_crlf_lines(bytes)) {
        int entry = section_entry_of_line(line);
        if (entry >= 0) entries.push_back(entry);
    }
    return entries;
}

TEST(ResultFile, StoreyFourResultsComeLastAndWritingIsRepeatable) {
    reset_model(true);
    // All families are gathered in one model. member_layout runs four times and clears the beam
    // each time, which does no harm because the fill follows at once.
    for (const round_trip_case& c : round_trip_cases()) {
        c.layout();
        c.fill();
    }
    TempFolder folder;
    ASSERT_EQ(write_project_file(folder.file("a.VKP").c_str()), 0);
    ASSERT_EQ(write_project_file(folder.file("b.VKP").c_str()), 0);
    const std::string bytes = read_file_bytes(folder.file("a.VKP"));
    EXPECT_TRUE(read_file_bytes(folder.file("b.VKP")) == bytes);

    // The expected order is section_write_order cut down to the entries the program has a routine
    // for, so a section that is left out, doubled or moved fails the comparison.
    std::vector<int> expected;
    for (int entry : section_write_order)
        if (program_section_table().find(entry)) expected.push_back(entry);
    const std::vector<int> written = marker_entries(bytes);
    EXPECT_EQ(written, expected);
    // An entry that was not written gets the place after the last one.
    auto place = [&](int entry) {
        return std::find(written.begin(), written.end(), entry) - written.begin();
    };
    const int calkoya = 111;
    // These numbers are spelled out rather than taken from section_write_order, so they also hold
    // that table to its order: the comparison above would follow a change in the table, this loop
    // would not.
    for (int storey4_entry : {148, 149, 150, 151, 154, 156, 157, 159})
        EXPECT_GT(place(storey4_entry), place(calkoya)) << storey4_entry;
}

}  // namespace
