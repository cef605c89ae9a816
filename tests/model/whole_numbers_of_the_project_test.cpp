// Whole numbers of SAMPLE2, as the program saves it, replaced one at a time by a number the
// building cannot have: a check box's value other than 0, 1 and -1, a choice outside its
// items, a storey count of 0, a negative count, a count other than the records that follow
// it, a construction table's count other than the entries a save writes, a beam depth that
// is no number, a base wind speed off its list, a negative limit where 0 marks one left out.
// Each is refused at opening, named by its section and line; its neighbours that the building
// can have open and are saved back byte for byte.
#include "model/building_model.h"
#include "model/project_file.h"
#include "model/section_markers.h"
#include "platform/files.h"

#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

struct whole_number_case {
    const char* name;
    const char* marker;  // how the section's marker line starts
    int line;            // after the marker, from 1
    int word;            // of the line, from 0
    const char* value;
    bool refused;
};

class WholeNumberOfTheProject : public ::testing::TestWithParam<whole_number_case> {
protected:
    TempFolder folder;

    // SAMPLE2 read and saved by the program.
    std::string saved_sample() {
        const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
        EXPECT_EQ(read_project_file(sample.c_str()), 0);
        EXPECT_EQ(write_project_file(folder.file("BASE.VKP").c_str()), 0);
        return read_file_bytes(folder.file("BASE.VKP"));
    }
};

// The file's lines with the case's word replaced; the section's marker line in `marker`.
std::vector<std::string> with_case_value(const std::string& bytes, const whole_number_case& c,
                                         std::string& marker) {
    std::vector<std::string> lines = split_crlf_lines(bytes);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(c.marker, 0) != 0) ++at;
    EXPECT_LT(at, lines.size()) << c.marker;
    marker = lines[at];
    std::string& line = lines.at(at + static_cast<std::size_t>(c.line));
    std::vector<std::string> words = split(line, " ");
    words.at(static_cast<std::size_t>(c.word)) = c.value;
    line = joined(words, " ");
    return lines;
}

// The file at `path`, of `bytes`, is refused at opening, naming the line `line` of the
// section whose marker line is `marker`, and keeps its bytes.
void expect_refused_at(const std::string& path, const std::string& bytes, const std::string& marker,
                       int line) {
    EXPECT_EQ(read_project_file(path.c_str()), bad_project_file);
    ASSERT_TRUE(project_file_value_refused().has_value());
    EXPECT_EQ(project_file_value_refused()->entry, section_entry_of_line(marker));
    EXPECT_EQ(project_file_value_refused()->line, line);
    EXPECT_EQ(read_file_bytes(path), bytes);
}

CASE_TEST(WholeNumberOfTheProject, IsRefusedAtItsLineOrOpensAndIsSavedAsRead) {
    const whole_number_case& c = GetParam();
    std::string marker;
    const std::vector<std::string> lines = with_case_value(saved_sample(), c, marker);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    const std::string path = folder.file("CASE.VKP");
    write_file_bytes(path, bytes);

    if (!c.refused) {
        ASSERT_EQ(read_project_file(path.c_str()), 0);
        ASSERT_EQ(write_project_file(folder.file("SAVED.VKP").c_str()), 0);
        EXPECT_TRUE(read_file_bytes(folder.file("SAVED.VKP")) == bytes);
        return;
    }
    expect_refused_at(path, bytes, marker, c.line);
}

// The construction lists' numbers that the construction tab shows as a check box or a choice
// of fixed items (an empty entry holds 0), and the rooms: a floor-ratio region between two
// grid nodes that takes its ratio typed in (0) or from a floor construction list entry.
CASE_TABLE(
    ConstructionListsAndRooms, WholeNumberOfTheProject,
    vk_test::case_list(
        whole_number_case{"storey_unused_two", "*_T3KABES_", 12, 4, "2", true},
        whole_number_case{"storey_unused_minus_one", "*_T3YUKAS_", 12, 3, "-1", true},
        whole_number_case{"storey_unused", "*_T3KABES_", 12, 5, "1", false},
        whole_number_case{"nail_kind_eight", "*_T3KABEM_", 12, 4, "8", true},
        whole_number_case{"nail_kind_seven", "*_T3KABEM_", 12, 4, "7", false},
        whole_number_case{"nail_kind_of_an_empty_entry", "*_T3KABEM_", 12, 4, "0", false},
        whole_number_case{"member_species_thirteen", "*_T3KABEM_", 12, 10, "13", true},
        whole_number_case{"opening_code_two", "*_T3KABEM_", 12, 11, "2", true},
        whole_number_case{"opening_code_both", "*_T3KABEM_", 12, 11, "11", false},
        whole_number_case{"floor_blocking_joint_four", "*_T3YUKAM_", 13, 1, "4", true},
        whole_number_case{"floor_blocking_joint_three", "*_T3YUKAM_", 13, 1, "3", false},
        whole_number_case{"floor_board_material_cedar", "*_T3YUKAM_", 12, 5, "3", false},
        whole_number_case{"board_arrangement_five", "*_T3MENZAI_", 12, 0, "5", true},
        whole_number_case{"board_orientation_two", "*_T3MENZAI_", 12, 3, "2", true},
        whole_number_case{"face_of_a_construction_beyond_its_items", "*_T3KABES_", 12, 0, "99",
                          false},
        whole_number_case{"room_corner_zero", "*_HEYAMEI1_", 18, 0, "0", true},
        whole_number_case{"room_corner_beyond_the_grid", "*_HEYAMEI2_", 18, 3, "5", true},
        whole_number_case{"room_corner_beyond_the_node_grid", "*_HEYAMEI2_", 18, 3, "101", true},
        whole_number_case{"room_corner_on_the_last_line", "*_HEYAMEI1_", 18, 0, "6", false},
        whole_number_case{"room_floor_list_entry_beyond_the_list", "*_HEYAMEI1_", 18, 5, "100",
                          true},
        whole_number_case{"room_floor_list_entry_negative", "*_HEYAMEI1_", 18, 5, "-1", true},
        whole_number_case{"room_floor_list_last_entry", "*_HEYAMEI1_", 18, 5, "99", false}),
    [](const auto& info) { return std::string(info.param.name); });

// SAMPLE2's grid has the lines X1-X6 and Y1-Y4: every member, region, beam setting and zone
// boundary stands on them. Reals a building can have lie within their field's range.
CASE_TABLE(
    GridAndRanges, WholeNumberOfTheProject,
    vk_test::case_list(
        whole_number_case{"beam_grid_number_negative", "*_GG1_", 4, 1, "-2", true},
        whole_number_case{"beam_beyond_the_grid", "*_GG1_", 2, 2, "7", true},
        whole_number_case{"beam_to_the_last_line", "*_GG1_", 2, 2, "6", false},
        whole_number_case{"column_grid_number_negative", "*_CC2_", 16, 1, "-1", true},
        whole_number_case{"column_grid_number_zero", "*_CC1_", 2, 1, "0", true},
        whole_number_case{"column_beyond_the_grid", "*_CC1_", 2, 0, "7", true},
        whole_number_case{"wall_beyond_the_grid", "*_TW1_", 2, 3, "5", true},
        whole_number_case{"region_beyond_the_grid", "*_KAN1_", 2, 1, "5", true},
        whole_number_case{"foundation_beam_beyond_the_grid", "*_KISOGHAI_", 2, 4, "7", true},
        whole_number_case{"zone_boundary_beyond_the_defined_grid", "*_ZONE_", 1, 2, "7", true},
        whole_number_case{"zone_boundary_on_the_last_line", "*_ZONE_", 1, 2, "6", false},
        // Dead loads and additional live loads of a finish line, N/m2.
        whole_number_case{"dead_load_total_beyond_any_building", "*_KOTEI_", 1, 24, "1e30", true},
        whole_number_case{"dead_load_total_heavy", "*_KOTEI_", 1, 24, "99999", false},
        whole_number_case{"extra_live_load_negative_sh", "*_KOTEI_", 1, 24, "450(_SH-5000)", true},
        whole_number_case{"extra_live_load_negative_sj", "*_KOTEI_", 1, 24, "450(_SJ-1)", true},
        whole_number_case{"extra_live_load_negative_sy", "*_KOTEI_", 1, 24, "450(_SY-30)", true},
        whole_number_case{"extra_live_load_beyond_any_building", "*_KOTEI_", 1, 24, "450(_SH1e7)",
                          true},
        whole_number_case{"extra_live_load", "*_KOTEI_", 1, 24, "450(_SH5000)", false},
        // A column's size (cm) and timber kind (1-16).
        whole_number_case{"column_size_negative", "*_CC2_", 2, 2, "-10.5", true},
        whole_number_case{"column_size_beyond_any_building", "*_CC2_", 2, 2, "99999", true},
        whole_number_case{"column_size_thick", "*_CC2_", 2, 2, "30", false},
        whole_number_case{"column_timber_kind_negative", "*_CC2_", 2, 3, "-1", true},
        whole_number_case{"column_timber_kind_beyond_the_list", "*_CC2_", 2, 3, "17", true},
        whole_number_case{"column_timber_kind_last", "*_CC2_", 2, 3, "16", false},
        // Heights (m) and areas (m2).
        whole_number_case{"storey_height_beyond_any_building", "*_TAKA_", 1, 1, "99999", true},
        whole_number_case{"storey_height_negative", "*_TAKA_", 1, 1, "-2.9", true},
        whole_number_case{"storey_height_tall", "*_TAKA_", 1, 1, "4.5", false},
        whole_number_case{"storey_area_negative", "*_TAKA_", 4, 0, "-5", true},
        whole_number_case{"storey_area_left_out", "*_TAKA_", 4, 0, "0", false},
        whole_number_case{"wind_area_negative", "*_KAZEMEN_", 2, 6, "-1", true},
        whole_number_case{"wind_area_large", "*_KAZEMEN_", 2, 6, "99999", false},
        // A column's added load (N, no load lifting it) and length (m).
        whole_number_case{"column_added_load_lifting", "*_CC1_", 2, 10, "-5000", true},
        whole_number_case{"column_added_load_beyond_any_building", "*_CC1_", 2, 10, "1.001e+09",
                          true},
        whole_number_case{"column_added_load_heaviest", "*_CC1_", 2, 10, "1e+09", false},
        whole_number_case{"column_length_negative", "*_CC1_", 2, 11, "-2.9", true},
        whole_number_case{"column_length_tallest", "*_CC1_", 2, 11, "100", false},
        // A roof's pitch, a wall's multiplier, the timber's stiffness reduction.
        whole_number_case{"roof_pitch_beyond_any_roof", "*_TAKA_", 3, 1, "100.5", true},
        whole_number_case{"roof_pitch_negative", "*_TAKA_", 3, 0, "-4", true},
        whole_number_case{"roof_pitch_steepest", "*_TAKA_", 3, 1, "100", false},
        whole_number_case{"wall_multiplier_beyond_any_wall", "*_TW1_", 2, 4, "100.5", true},
        whole_number_case{"wall_multiplier_negative", "*_TW1_", 2, 4, "-3", true},
        whole_number_case{"wall_multiplier_greatest", "*_TW1_", 2, 4, "100", false},
        whole_number_case{"stiffness_reduction_negative", "*_KEISAN_", 1, 0, "-0.5", true},
        whole_number_case{"stiffness_reduction_greatest", "*_KEISAN_", 1, 0, "100", false},
        // A velocity pressure given directly (N/m2) and the storey height difference (m,
        // either way).
        whole_number_case{"direct_velocity_pressure_negative", "*_SOKUDOATU_", 2, 0, "-1", true},
        whole_number_case{"direct_velocity_pressure_beyond_any_wind", "*_SOKUDOATU_", 2, 0,
                          "100001", true},
        whole_number_case{"direct_velocity_pressure_greatest", "*_SOKUDOATU_", 2, 0, "100000",
                          false},
        whole_number_case{"storey_height_difference_below", "*_TAKA_", 1, 6, "-100", false},
        whole_number_case{"storey_height_difference_beyond_any_building", "*_TAKA_", 1, 6, "-100.5",
                          true},
        // An added seismic force of a storey acts either way; its weight is never negative.
        whole_number_case{"storey_added_force_either_way", "*_ZONE_", 6, 12, "-50", false},
        whole_number_case{"storey_weight_negative", "*_ZONE_", 7, 0, "-50", true}),
    [](const auto& info) { return std::string(info.param.name); });

// SAMPLE2 with the lines of one section after its marker changed: the file is refused at
// line `line` of that section (counted from 1 after its marker), or (line 0) opens and is
// saved back byte for byte.
struct section_body_case {
    const char* name;
    const char* marker;  // how the section's marker line starts
    std::function<void(std::vector<std::string>& body)> change;
    int line;
};

class SectionOfTheProject : public ::testing::TestWithParam<section_body_case> {
protected:
    TempFolder folder;
};

// The lines of `bytes` with the body of the case's section changed; its marker line in
// `marker_line`.
std::vector<std::string> with_section_body(const std::string& bytes, const section_body_case& c,
                                           std::string& marker_line) {
    std::vector<std::string> lines = split_crlf_lines(bytes);
    const auto starts_with = [](const char* start) {
        return [start](const std::string& line) { return line.rfind(start, 0) == 0; };
    };
    const auto marker = std::find_if(lines.begin(), lines.end(), starts_with(c.marker));
    EXPECT_NE(marker, lines.end()) << c.marker;
    marker_line = *marker;
    const auto next = std::find_if(marker + 1, lines.end(), starts_with("*_"));
    std::vector<std::string> body(marker + 1, next);
    c.change(body);
    std::vector<std::string> changed(lines.begin(), marker + 1);
    changed.insert(changed.end(), body.begin(), body.end());
    changed.insert(changed.end(), next, lines.end());
    return changed;
}

CASE_TEST(SectionOfTheProject, IsRefusedAtItsLineOrOpensAndIsSavedAsRead) {
    const section_body_case& c = GetParam();
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    std::string marker;
    std::string bytes;
    for (const std::string& line : with_section_body(read_file_bytes(sample), c, marker))
        bytes += line + "\r\n";
    const std::string path = folder.file("CASE.VKP");
    write_file_bytes(path, bytes);
    if (c.line == 0) {
        ASSERT_EQ(read_project_file(path.c_str()), 0);
        ASSERT_EQ(write_project_file(folder.file("SAVED.VKP").c_str()), 0);
        EXPECT_TRUE(read_file_bytes(folder.file("SAVED.VKP")) == bytes);
        return;
    }
    expect_refused_at(path, bytes, marker, c.line);
}

// A body of the given lines.
std::function<void(std::vector<std::string>&)> body_of(std::vector<std::string> lines) {
    return [lines](std::vector<std::string>& body) { body = lines; };
}

// A node move line of X line x and Y line y, mm.
std::string node_move(int x, int y, const char* move_x, const char* move_y) {
    return std::to_string(x) + " " + std::to_string(y) + " " + move_x + " " + move_y +
           " 0 0 0 0 0 0 0 0 0 0 0 0";
}

// A painted rectangle: the first X and Y lines it covers, one past the last, its code.
std::string rectangle(const char* corners_and_code) {
    return std::string(corners_and_code) + " 0 0 0 0 0";
}

// SAMPLE2's grid has the lines X1-X6 (1.82 m apart) and Y1-Y4.
CASE_TABLE(
    Sections, SectionOfTheProject,
    vk_test::case_list(
        // A node keeps its order on both its grid lines, at least a millimetre from the next.
        section_body_case{"node_move_within_its_span", "*_SETUTENIDOU_",
                          body_of({"1", node_move(2, 1, "-1819", "0")}), 0},
        section_body_case{"node_moved_onto_its_neighbour", "*_SETUTENIDOU_",
                          body_of({"1", node_move(2, 1, "-1820", "0")}), 2},
        section_body_case{"node_moved_past_its_neighbour", "*_SETUTENIDOU_",
                          body_of({"1", node_move(2, 1, "-3000", "0")}), 2},
        section_body_case{"node_moved_past_its_neighbour_in_y", "*_SETUTENIDOU_",
                          body_of({"1", node_move(1, 2, "0", "-1820.5")}), 2},
        section_body_case{"nodes_moved_towards_each_other", "*_SETUTENIDOU_",
                          body_of({"2", node_move(1, 1, "900", "0"), node_move(2, 1, "-900", "0")}),
                          0},
        section_body_case{
            "nodes_moved_past_each_other", "*_SETUTENIDOU_",
            body_of({"2", node_move(1, 1, "1000", "0"), node_move(2, 1, "-1000", "0")}), 2},
        section_body_case{"last_node_moved_far", "*_SETUTENIDOU_",
                          body_of({"1", node_move(6, 4, "100000", "-1")}), 0},
        // A painted rectangle covers nodes of the grid, its corners in order, of a code of
        // its kind: an entry of the multiplier list (1-50), brace corners (1-15).
        section_body_case{"floor_rectangle_on_the_whole_grid", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("1 1 7 5 3")}), 0},
        section_body_case{"floor_rectangles_side_by_side", "*_YUKAYANEBAI2_",
                          body_of({"2", rectangle("1 1 4 5 1"), rectangle("4 1 7 5 50")}), 0},
        section_body_case{"floor_rectangle_reversed", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("7 1 1 5 3")}), 2},
        section_body_case{"floor_rectangle_of_no_width", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("3 1 3 5 3")}), 2},
        section_body_case{"floor_rectangle_beyond_the_grid", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("1 1 8 5 3")}), 2},
        section_body_case{"floor_rectangle_beyond_the_node_grid", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("1 1 7 102 3")}), 2},
        section_body_case{"floor_code_beyond_the_list", "*_YUKAYANEBAI1_",
                          body_of({"1", rectangle("1 1 7 5 51")}), 2},
        section_body_case{"floor_code_beyond_a_short", "*_HIUCHIBAI1_",
                          body_of({"1", rectangle("1 1 7 5 99999")}), 2},
        section_body_case{"floor_code_nothing_painted", "*_HIUCHIYBAI1_",
                          body_of({"1", rectangle("1 1 7 5 0")}), 2},
        section_body_case{"brace_corners_all_four", "*_HIHAICHI1_",
                          body_of({"1", rectangle("2 2 3 3 15")}), 0},
        section_body_case{"brace_corner_code_beyond_four_corners", "*_HIHAICHI1_",
                          body_of({"1", rectangle("2 2 3 3 16")}), 2},
        // A region of the simplified calculation has its far corner on the grid.
        section_body_case{"region_far_corner_zero", "*_KAN1_",
                          body_of({"1", "1 1 0 4 0 0 0 0 0 0 0 0"}), 2},
        section_body_case{"region_far_corner_beyond_the_grid", "*_KAN1_",
                          body_of({"1", "1 1 6 5 0 0 0 0 0 0 0 0"}), 2},
        // A section holds the lines its writer writes: a line more is refused where the
        // lines its reader takes end.
        section_body_case{
            "floor_grid_row_doubled", "*_SS1_",
            [](std::vector<std::string>& body) { body.insert(body.begin(), body[0]); }, 103},
        section_body_case{
            "joistless_floor_grid_row_doubled", "*_NLSS2_",
            [](std::vector<std::string>& body) { body.insert(body.begin(), body[5]); }, 103},
        section_body_case{
            "grid_line_doubled", "*_TATE_",
            [](std::vector<std::string>& body) { body.insert(body.begin() + 10, body[10]); }, 205},
        section_body_case{"a_record_after_the_last", "*_CC1_",
                          [](std::vector<std::string>& body) { body.push_back(body.back()); }, 1},
        // A line after a table's records: its count names other records than those that
        // follow it.
        section_body_case{"an_empty_line_after_a_table", "*_GSTBL_",
                          [](std::vector<std::string>& body) { body.push_back(""); }, 1},
        // The designer's name, a line on, is read where the zone factor stands.
        section_body_case{
            "text_line_doubled", "*_IP_",
            [](std::vector<std::string>& body) { body.insert(body.begin(), body[0]); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid reaches a kilometre at most, the calculation's plan: X1 to X11 each 100 m apart
// open, one more line 100 m on is refused at its line (TATE line 4 + k holds span k).
struct grid_length_case {
    const char* name;
    int spans;  // of 100 m, from X1 on
    int line;   // refused, or 0
};

class GridLength : public ::testing::TestWithParam<grid_length_case> {};

CASE_TEST(GridLength, IsAKilometreAtMost) {
    const grid_length_case& c = GetParam();
    TempFolder folder;
    std::vector<std::string> lines =
        split_crlf_lines(read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP"));
    const auto tate = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("*_TATE_", 0) == 0;
    });
    for (int span = 1; span <= c.spans; ++span) {
        std::string& line = *(tate + 4 + span);
        line = line.substr(0, line.rfind(',')) + ", 100.000000";
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    const std::string path = folder.file("CASE.VKP");
    write_file_bytes(path, bytes);
    // (The results the sample keeps are those of its own grid: only the grid is looked at.)
    if (c.line == 0) {
        ASSERT_EQ(read_project_file(path.c_str()), 0);
        EXPECT_EQ(defined_grid_lines(0), c.spans + 1);
        return;
    }
    expect_refused_at(path, bytes, *tate, c.line);
}

CASE_TABLE(Lengths, GridLength,
           vk_test::case_list(grid_length_case{"a_kilometre", 10, 0},
                              grid_length_case{"past_a_kilometre", 11, 15},
                              grid_length_case{"thirty_spans_of_a_hundred_metres", 30, 15}),
           [](const auto& info) { return std::string(info.param.name); });

// A span of the grid: 0 (or -0) ends the grid there, and the first member beyond it is
// refused at its line; a span no building can have is refused at its own line.
struct span_case {
    const char* name;
    const char* value;  // of the span after X3
    const char* marker;
    int line;
};

class SpanOfTheGrid : public ::testing::TestWithParam<span_case> {};

CASE_TEST(SpanOfTheGrid, EndsTheGridOrIsRefused) {
    const span_case& c = GetParam();
    vk_test::TempFolder folder;
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    std::string bytes = read_file_bytes(sample);
    const std::string span_line = "X3, 1.820000\r\n";
    bytes.replace(bytes.find(span_line), span_line.size(), std::string("X3, ") + c.value + "\r\n");
    const std::string path = folder.file("CASE.VKP");
    write_file_bytes(path, bytes);
    std::string marker;
    for (const std::string& line : split_crlf_lines(bytes))
        if (line.rfind(c.marker, 0) == 0) marker = line;
    expect_refused_at(path, bytes, marker, c.line);
}

CASE_TABLE(Spans, SpanOfTheGrid,
           vk_test::case_list(span_case{"zero", "0", "*_TW1_", 3},
                              span_case{"minus_zero", "-0", "*_TW1_", 3},
                              span_case{"below_a_millimetre", "0.0000001", "*_TATE_", 7},
                              span_case{"tiny", "1e-30", "*_TATE_", 7},
                              span_case{"negative", "-1.82", "*_TATE_", 7},
                              span_case{"beyond_any_building", "99999", "*_TATE_", 7}),
           [](const auto& info) { return std::string(info.param.name); });

CASE_TABLE(
    Cases, WholeNumberOfTheProject,
    vk_test::case_list(
        // The soft ground, heavy snow and snow check boxes; the outdoor box of further part 1.
        whole_number_case{"flag_nine", "*_IP_", 8, 0, "9", true},
        whole_number_case{"flag_minus_seven", "*_TATE_", 2, 2, "-7", true},
        whole_number_case{"flag_on_as_one", "*_IP_", 8, 1, "1", false},
        whole_number_case{"flag_on_as_minus_one", "*_TATE_", 2, 3, "-1", false},
        // The checklist's marks are check boxes as well.
        whole_number_case{"checklist_mark_two", "*_CHECKL_", 65, 0, "2", true},
        // Structure: timber, first storey concrete or steel (1-3); the roof's live load
        // (rows 3, 4 or 0); the foundation, strip or mat (0, 1).
        whole_number_case{"structure_zero", "*_TATE_", 1, 1, "0", true},
        whole_number_case{"structure_four", "*_TATE_", 1, 1, "4", true},
        whole_number_case{"structure_steel", "*_TATE_", 1, 1, "3", false},
        whole_number_case{"roof_live_load_between_its_rows", "*_TATE_", 1, 3, "1", true},
        whole_number_case{"roof_live_load_half", "*_TATE_", 1, 3, "4", false},
        whole_number_case{"foundation_minus_one", "*_ZAIRYOU_", 2, 1, "-1", true},
        // Storeys: 平屋, ２階, ３階; a zone's 0 keeps the building's.
        whole_number_case{"storeys_zero", "*_TATE_", 1, 0, "0", true},
        whole_number_case{"zone_storeys_four", "*_ZONE_", 3, 0, "4", true},
        whole_number_case{"zone_storeys_three", "*_ZONE_", 3, 0, "3", false},
        // The grid line a zone boundary follows lies on the grid.
        whole_number_case{"zone_boundary_beyond_the_grid", "*_ZONE_", 1, 2, "101", true},
        // A member calculator's choices: the sill's corner or general run (0, 1); the
        // secondary member's kind 0-7, plus 100 when snow is considered.
        whole_number_case{"sill_part_two", "*_DODA_", 1, 0, "2", true},
        whole_number_case{"sill_part_general", "*_DODA_", 1, 0, "1", false},
        whole_number_case{"secondary_member_kind_eight", "*_2JIB_", 1, 0, "8", true},
        whole_number_case{"secondary_member_kind_negative", "*_2JIB_", 1, 0, "-1", true},
        whole_number_case{"secondary_member_snow_two", "*_2JIB_", 1, 0, "207", true},
        whole_number_case{"secondary_member_wind_beam_in_snow", "*_2JIB_", 1, 0, "107", false},
        // The use boxes of the brace, column joint and beam joint tables (0, 1).
        whole_number_case{"brace_use_minus_one", "*_BRACE_", 5, 1, "-1", true},
        whole_number_case{"column_joint_use_two", "*_CJOIN_", 5, 1, "2", true},
        whole_number_case{"beam_joint_use_nine", "*_GJOIN_", 6, 1, "9", true},
        whole_number_case{"beam_joint_use_off", "*_GJOIN_", 6, 1, "0", false},
        // Settings: the torsion correction (0-2), the joint switches and the revised wind
        // marks (check boxes), the base wind speed of the list (30-46 in steps of 2).
        whole_number_case{"torsion_correction_three", "*_KAR_", 5, 10, "3", true},
        whole_number_case{"torsion_correction_older_two", "*_KAR_", 5, 10, "2", false},
        whole_number_case{"joint_switch_nine", "*_KAR_", 7, 3, "9", true},
        whole_number_case{"revised_wind_mark_minus_seven", "*_SOKUDOATU_", 1, 1, "-7", true},
        whole_number_case{"base_wind_speed_off_the_list", "*_SOKUDOATU_", 1, 7, "35", true},
        whole_number_case{"base_wind_speed_zero", "*_SOKUDOATU_", 1, 7, "0", true},
        whole_number_case{"base_wind_speed_highest", "*_SOKUDOATU_", 1, 7, "46", false},
        // Deflection limits and the stiffness's drift angle: 0 left out, never negative.
        whole_number_case{"deflection_limit_negative", "*_ZONE_", 2, 1, "-2", true},
        whole_number_case{"deflection_ratio_negative", "*_ZONE_", 2, 2, "-250", true},
        whole_number_case{"deflection_ratio_left_out", "*_ZONE_", 2, 2, "0", false},
        whole_number_case{"stiffness_drift_angle_negative", "*_KEISAN_", 2, 0, "-120", true},
        whole_number_case{"stiffness_drift_angle_left_out", "*_KEISAN_", 2, 0, "0", false},
        // Counts.
        whole_number_case{"negative_brace_count", "*_HIHAICHI1_", 1, 0, "-7", true},
        whole_number_case{"negative_material_length", "*_ZAIRYOU_", 1, 0, "-7", true},
        whole_number_case{"wall_count_short", "*_TW1_", 1, 0, "19", true},
        whole_number_case{"wall_count_long", "*_TW1_", 1, 0, "21", true},
        whole_number_case{"column_count_zero", "*_CC1_", 1, 0, "0", true},
        whole_number_case{"construction_table_count", "*_T3KABES_", 1, 0, "9", true},
        whole_number_case{"beam_depth_nan", "*_GSTBL_", 3, 0, "nan", true},
        whole_number_case{"beam_depth_inf", "*_GSTBL_", 19, 0, "inf", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
