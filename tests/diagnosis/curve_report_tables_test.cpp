// The report tables of the load-deformation curves, fed with curve example C: the standard
// curves with the designer's correction, a wall line's elements and curve sum, the yield
// and ultimate tables and the point tables, byte for byte.

#include "diagnosis/curve_report_tables.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/diagnosis/curve_example.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vk_test;

Lines written(const std::function<void()>& write) {
    select_text_target(nullptr, 1);
    write();
    return current_text_target_lines();
}

// Every line of the box (those that start with a frame character) is `width` bytes wide.
void expect_box_width(const Lines& lines, size_t width) {
    for (const std::string& line : lines)
        if (line.rfind(" │", 0) == 0 || line.rfind(" ┌", 0) == 0 || line.rfind(" ├", 0) == 0 ||
            line.rfind(" └", 0) == 0) {
            EXPECT_EQ(line.size(), width) << utf8_text({line});
        }
}

class curve_tables_of_example_c : public ::testing::Test {
protected:
    void SetUp() override { build_example_c(); }
    OutputFixture output;
};

const char* const heading_lines[] = {"　", "　", "2.7 荷重変形曲線による保有水平耐力の検討", " ",
                                     "  壁要素の標準骨格曲線"};
const char* const standard_header =
    " │識別│壁種類              変形(mm) h=2800 │ 0.0   2.8   5.6   8.4  14.0  21.0  28.0  42.0  56.0  84.0 112.0 168.0  │";
const char* const standard_row =
    " │ M1 │構造用合板9mm                       │0.00  1.00  1.80  2.40  3.20  3.80  4.20  4.60  4.80  4.60  4.00  3.00  │";
const char* const corrected_row =
    " │    │設計者補正 0.750             補正後 │0.00  0.75  1.35  1.80  2.40  2.85  3.15  3.45  3.60  3.45  3.00  2.25  │";

struct standard_curve_case {
    const char* name;
    float stored;
    bool in_x, in_y;
    bool corrected;
    float stored_after;
};

class standard_curves : public curve_tables_of_example_c,
                        public ::testing::WithParamInterface<standard_curve_case> {};

CASE_TEST(standard_curves, list_each_entry_of_a_storey_once_with_its_correction) {
    const standard_curve_case& c = GetParam();
    set_example_c_curve(element_board, 1, c.stored);
    const std::vector<element_record> groups = storey_element_groups[0][0];
    storey_element_groups[0][0] = c.in_x ? groups : std::vector<element_record>{};
    storey_element_groups[0][1] = c.in_y ? groups : std::vector<element_record>{};
    const Lines lines = written([] { out_curve_chapter_head(); });
    Lines expected(std::begin(heading_lines), std::end(heading_lines));
    for (const char* line :
         {" ", "    1階", " ┌──┬──────────────────┬────────────────────────────────────┐",
          standard_header, " ├──┼──────────────────┼────────────────────────────────────┤",
          standard_row})
        expected.push_back(line);
    if (c.corrected) expected.push_back(corrected_row);
    expected.push_back(" └──┴──────────────────┴────────────────────────────────────┘");
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    expect_box_width(lines, 121);
    EXPECT_FLOAT_EQ(vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals[15], c.stored_after);
}

CASE_TABLE(
    entries, standard_curves,
    vk_test::case_list(standard_curve_case{"uncorrected", 0.0f, true, false, false, 0.0f},
                       standard_curve_case{"correction_0_25", 0.25f, true, false, true, 0.25f},
                       standard_curve_case{"correction_1_5_kept", 1.5f, true, false, false, 1.5f},
                       standard_curve_case{"negative_kept", -0.5f, true, false, false, -0.5f},
                       standard_curve_case{"in_y_only", 0.0f, false, true, false, 0.0f},
                       standard_curve_case{"in_both_directions", 0.0f, true, true, false, 0.0f}),
    case_name{});

TEST_F(curve_tables_of_example_c, storey_without_entries_opens_no_box) {
    storey_element_groups[0][0].clear();
    set_example_c_curve(element_board, 1, 1.5f);
    const Lines lines = written([] { out_curve_chapter_head(); });
    EXPECT_EQ(lines, Lines(std::begin(heading_lines), std::end(heading_lines)));
    // Only the entries the storeys hold are looked at.
    EXPECT_FLOAT_EQ(vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals[15], 1.5f);
}

// Thirty wall boards of a storey, each with its designer's correction under its row, printed
// from the row the curve pages start at: the table runs down until an entry with the bottom
// frame line under it would end below the body, and goes on on the next page under the
// storey's head again.
TEST_F(curve_tables_of_example_c, standard_curves_fill_the_page_before_they_break) {
    std::vector<element_record> groups;
    for (int number = 1; number <= 30; ++number) {
        set_board_capacity(number, "構造用合板9mm", 4.9f, 1000.0f);
        set_example_c_curve(element_board, number, 0.25f);
        element_record group = example_c_board(2.0f);
        group.spec_number = number;
        groups.push_back(group);
    }
    storey_element_groups[0][0] = groups;
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_line_count(curve_tables_first_row);
    out_curve_chapter_head();
    const Lines lines = current_text_target_lines();
    end_print_document();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(*(form_feed - 1), " └──┴──────────────────┴────────────────────────────────────┘");
    // An entry of three lines and the bottom frame line from here would end on the body's end.
    EXPECT_EQ(curve_tables_first_row + static_cast<int>(form_feed - lines.begin()) - 1,
              page_body_end - 3);
    EXPECT_EQ(*(form_feed + 2), "    1階");
    EXPECT_EQ(count_of(lines, corrected_row), 30);
}

TEST_F(curve_tables_of_example_c, curve_calculation_sums_the_line_curve) {
    const Lines lines = written([] { out_line_curve_calculation_table(0, 0, 0); });
    const Lines expected = {
        " ",
        "  各層各方向の骨格曲線の計算  1階　Ｘ方向  Y1   0.000m",
        " ┌──┬────┬──────────────────────────────────────────────────┐",
        " │識別│乗じる値│     0.0     2.8     5.6     8.4    14.0    21.0    28.0    42.0    56.0    84.0   112.0   168.0    │",
        " ├──┼────┼──────────────────────────────────────────────────┤",
        " │ M1 │   2.00 │    0.00    2.00    3.60    4.80    6.40    7.60    8.40    9.20    9.60    9.20    8.00    6.00    │",
        " ├──┴────┼──────────────────────────────────────────────────┤",
        " │   合  計     │    0.00    2.00    3.60    4.80    6.40    7.60    8.40    9.20    9.60    9.20    8.00    6.00    │",
        " └───────┴──────────────────────────────────────────────────┘"};
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    expect_box_width(lines, 121);
}

TEST_F(curve_tables_of_example_c, line_yield_table_stands_as_agreed) {
    const Lines lines = written([] { out_line_yield_point_table(0, 0, 0); });
    const Lines expected = {"   降伏点及び剛性関連数値 ",
                            " ┌──────────────────┐",
                            " │ 1階 X方向　Y1             0.000m　 │",
                            " │     最大耐力   Pmax =      9.60 kN │",
                            " ├──────┬─────┬─────┤",
                            " │ 符号等     │ 荷重 kN  │ 変位 mm  │",
                            " ├──────┼─────┼─────┤",
                            " │ 0.1Pmax 　 │      0.96│      1.34│",
                            " │ 0.4Pmax 　 │      3.84│      6.16│",
                            " │ 0.9Pmax 　 │      8.64│     32.20│",
                            " │ 線1,3交点  │      5.45│      8.85│",
                            " │ 降伏点　   │Py    5.45│Dy   10.68│",
                            " ├──────┴─────┴─────┤",
                            " │ 剛性 K = Py/Dy =   1429.18 (kN/rad)│",
                            " └──────────────────┘"};
    EXPECT_EQ(lines, expected) << utf8_text(lines);
}

// A curve straight up to its maximum and falling: lines 1 and 3 do not cross, the yield
// point is where the curve leaves its straight line (on the curve, though Pu 5.41 kN of the
// ultimate table lies below it), and the crossing's cell stays blank.
TEST_F(curve_tables_of_example_c,
       yield_table_leaves_blank_the_crossing_of_lines_that_do_not_cross) {
    const float falling[curve_points] = {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    storey_curve_results[0][0] = curve_result_record{};
    evaluate_curve(falling, 2.8f, storey_curve_results[0][0]);
    const Lines lines = written([] { out_yield_point_table(0, 0); });
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[9], " │ 線1,3交点  │          │          │");
    EXPECT_EQ(lines[10], " │ 降伏点　   │Py    6.00│Dy    8.40│");
    EXPECT_EQ(lines[12], " │ 剛性 K = Py/Dy =   2000.00 (kN/rad)│");
}

TEST_F(curve_tables_of_example_c, line_ultimate_table_right_aligns_the_line_name) {
    const Lines lines = written([] { out_line_ultimate_strength_table(0, 0, 0); });
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "   終局耐力及び塑性率関連数値");
    EXPECT_EQ(lines[2], " │ 1階 X方向　          Y1   0.000m　   │");
    EXPECT_EQ(lines[7], " │ 0.8Pmax 　   │      7.68│    120.96│");
    EXPECT_EQ(lines[11], " │ Pu算出用面積   S =    987.81  (kNmm) │");
    EXPECT_EQ(lines[12], " │ 終局耐力        Pu =    8.79   (kN)  │");
    EXPECT_EQ(lines[14], " │ K,Pu 交点変位   D0 =   17.226  (mm)  │");
    EXPECT_EQ(lines[15], " │ 塑性率  μ = Du/D0 =    7.022        │");
    EXPECT_EQ(lines[16], " │ Ds = 1/sqrt(2μ-1) =    0.277        │");
    expect_box_width(lines, 43);
}

// The ultimate point of a wall line in a judged storey: where the curve falls back to
// 0.8 Pmax, that load at Du; where it never does, the load it carries at Du (1/15 rad, 186.67
// mm); none for a line loaded at no drift, which has no stiffness: its Du, S and the point
// stand blank beside its zeros.
struct ultimate_point_case {
    const char* name;
    float loads[curve_points];
    const char* point_row;
    const char* area_row;
    const char* du_row;
};

class line_ultimate_point : public curve_tables_of_example_c,
                            public ::testing::WithParamInterface<ultimate_point_case> {};

CASE_TEST(line_ultimate_point, is_the_load_at_du_or_blank_without_stiffness) {
    const ultimate_point_case& c = GetParam();
    curve_result_record& line = line_curve_results[0][0][0];
    line = curve_result_record{};
    evaluate_curve(c.loads, 2.8f, line);
    const Lines lines = written([] { out_line_ultimate_strength_table(0, 0, 0); });
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[7], c.point_row) << utf8_text({lines[7]});
    EXPECT_EQ(lines[11], c.area_row) << utf8_text({lines[11]});
    EXPECT_EQ(lines[13], c.du_row) << utf8_text({lines[13]});
    expect_box_width(lines, 43);
}

CASE_TABLE(curves, line_ultimate_point,
           vk_test::case_list(ultimate_point_case{"falling",
                                                  {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0},
                                                  " │ 0.8Pmax 　   │      4.80│     15.40│",
                                                  " │ Pu算出用面積   S =     62.86  (kNmm) │",
                                                  " │ 終局変位        Du =   15.400  (mm)  │"},
                              ultimate_point_case{"never_falling",
                                                  {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                                  " │ 0.8Pmax 　   │      6.00│    186.67│",
                                                  " │ Pu算出用面積   S =   1094.80  (kNmm) │",
                                                  " │ 終局変位        Du =  186.667  (mm)  │"},
                              ultimate_point_case{"loaded_at_no_drift",
                                                  {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                                  " │ 0.8Pmax 　   │          │          │",
                                                  " │ Pu算出用面積   S =            (kNmm) │",
                                                  " │ 終局変位        Du =           (mm)  │"}),
           case_name{});

TEST_F(curve_tables_of_example_c, storey_tables_name_storey_and_direction) {
    vkcom.zone_info.storey_number_offset = 1;
    const Lines yield = written([] { out_yield_point_table(0, 0); });
    ASSERT_EQ(yield.size(), 14u);
    EXPECT_EQ(yield[1], " │ 2階 X方向　降伏点及び剛性関連数値　│");
    expect_box_width(yield, 41);
    const Lines ultimate = written([] { out_ultimate_strength_table(0, 1); });
    ASSERT_EQ(ultimate.size(), 17u);
    EXPECT_EQ(ultimate[1], " │ 2階 Y方向　終局耐力及び塑性率関連数値│");
    // No wall stands in Y: no figure of its empty curve.
    const Lines empty_yield = written([] { out_yield_point_table(0, 1); });
    EXPECT_EQ(ultimate[2], " │       最大耐力   Pmax =          (kN)│");
    for (const Lines* table : {&ultimate, &empty_yield})
        for (const std::string& line : *table)
            EXPECT_EQ(line.find_first_of("0123456789", line.find("│", 3)), std::string::npos)
                << utf8_text({line});
    expect_box_width(ultimate, 43);
    expect_box_width(empty_yield, 41);
}

TEST_F(curve_tables_of_example_c, point_tables_show_the_twelve_points) {
    storey_curve_results[0][0].points[11][1] = 12.345;
    const Lines storey = written([] { out_storey_curve_point_table(0, 0); });
    ASSERT_EQ(storey.size(), 8u);
    EXPECT_EQ(storey[0], "   荷重変形曲線の各点の値－階別方向別の集計値(ねじれ補正済み)");
    EXPECT_EQ(storey[4],
              " │変位 mm │ 0.0     2.8     5.6     8.4    14.0    21.0    28.0    42.0    56.0    84.0   112.0   168.0    │");
    EXPECT_EQ(storey[6],
              " │荷重 kN │0.00    2.00    3.60    4.80    6.40    7.60    8.40    9.20    9.60    9.20    8.00   12.35    │");
    expect_box_width(storey, 111);
    line_curve_results[0][0][0].corrected_points[1][0] = 2.8;
    line_curve_results[0][0][0].corrected_points[1][1] = 1.5;
    const Lines line = written([] { out_line_corrected_point_table(0, 0, 0); });
    ASSERT_EQ(line.size(), 8u);
    EXPECT_EQ(line[0], "   ねじれ補正後の荷重変形曲線の各点の値 ");
    EXPECT_EQ(line[6].substr(0, 25), " │荷重 kN │0.00    1.50");
    expect_box_width(line, 111);
}

TEST_F(curve_tables_of_example_c, outside_the_curves_write_nothing) {
    for (const auto& write : std::vector<std::function<void()>>{
             [] { out_line_element_table(0, 0, 1); }, [] { out_line_curve_calculation_table(0, 1, 0); },
             [] { out_yield_point_table(1, 0); }, [] { out_line_yield_point_table(0, 2, 0); },
             [] { out_line_ultimate_strength_table(-1, 0, 0); },
             [] { out_line_corrected_point_table(0, 0, 5); }})
        EXPECT_TRUE(written(write).empty());
}

// The element table of a wall line built from its wall elements by the evaluation.
class element_table : public ::testing::Test {
protected:
    void SetUp() override {
        build_example_c();
        std::memcpy(vkcom.building_shape.axis_names_y[0], "Y1", 3);
        for (auto& storey : element_records)
            for (auto& elements : storey) elements.clear();
    }
    Lines table_of(const std::vector<element_record>& elements) {
        element_records[0][0] = elements;
        run_curve_evaluation(0);
        return written([] { out_line_element_table(0, 0, 0); });
    }
    OutputFixture output;
};

const char* const element_title = "  壁要素の耐力低減係数別集計  1階　Ｘ方向　Y1   0.000m";
const char* const element_head[] = {
    " ┌────────────────────────────────┬───┬───┬───┬───┬───┬─────┐",
    " │ 仕様                                                           │ 開口 │接合部│ 劣化 │ 耐力 │壁長さ│骨格曲線に│",
    " │    　                                                          │ 係数 │係数  │ 係数 │ 低減 │ (m)  │乗じる値  │",
    " ├────────────────────────────────┼───┼───┼───┼───┼───┼─────┤"};
const char* const subtotal_join = " ├────────────────────────────────┴───┴───┴───┴───┴───┼─────┤";
const char* const subtotal_bottom = " └────────────────────────────────────────────────────┴─────┘";

TEST_F(element_table, lists_elements_of_different_factors_apart_under_one_subtotal) {
    const Lines lines = table_of({example_c_board(2.0f), example_c_board(1.0f, 0.8f)});
    Lines expected = {" ", " ", element_title};
    expected.insert(expected.end(), std::begin(element_head), std::end(element_head));
    for (const char* line :
         {" │構造用合板9mm                                                   │  1.00│  1.00│  1.00│  1.00│  2.00│    2.000 │",
          " │構造用合板9mm                                                   │  0.80│  1.00│  1.00│  0.80│  1.00│    0.800 │",
          subtotal_join,
          " │小計                                                                                                    │    2.800 │",
          subtotal_bottom})
        expected.push_back(line);
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    expect_box_width(lines, 121);
}

TEST_F(element_table, merges_elements_of_equal_factors_into_one_row) {
    const Lines lines = table_of({example_c_board(2.0f, 0.8f), example_c_board(1.0f, 0.8f)});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[7],
              " │構造用合板9mm                                                   │  0.80│  1.00│  1.00│  0.80│  3.00│    2.400 │");
    EXPECT_EQ(lines[9],
              " │小計                                                                                                    │    2.400 │");
}

TEST_F(element_table, brace_and_board_each_get_their_subtotal_braces_first) {
    set_brace_capacity(2, "筋かい45x90", 2.0f, 500.0f, 1.0f);
    set_example_c_curve(element_brace, 2);
    element_record brace = example_c_board(1.82f);
    brace.element_kind = element_brace;
    brace.spec_number = 2;
    const Lines lines = table_of({example_c_board(2.0f), brace});
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[7].substr(0, 15), " │筋かい45x90 ");
    EXPECT_EQ(lines[9].substr(0, 7), " │小計");
    EXPECT_EQ(lines[10],
              " ├────────────────────────────────┬───┬───┬───┬───┬───┼─────┤");
    EXPECT_EQ(lines[11].substr(0, 17), " │構造用合板9mm ");
    EXPECT_EQ(lines[14], subtotal_bottom);
    expect_box_width(lines, 121);
}

TEST_F(curve_tables_of_example_c, line_without_elements_says_so) {
    curve_lines[0][0][0].elements.clear();
    const Lines lines = written([] { out_line_element_table(0, 0, 0); });
    EXPECT_EQ(lines, (Lines{" ", " ", element_title, "    ※該当する壁はありません"}));
}

// A bearing wall along Y1 (X1-X3) of a kind the designer may enter. The diagnosis takes a
// wall's boards and brace from the capacity entries its make-up names, and nothing else: a
// wall without make-up opens no wall line, even with a brace entered on the wall itself; a
// make-up naming no entry gives two faces of no entry, which stand on the wall line but
// give it no row and no load.
struct wall_kind_case {
    const char* name;
    int make_up;      // 0 none
    int board;        // the make-up's face-1 capacity entry, 0 none
    bool line_shown;  // the wall line's tables are written
    bool rows;        // its element table lists the wall's face
    bool load;        // its curve carries load
};

class wall_kinds : public element_table, public ::testing::WithParamInterface<wall_kind_case> {};

CASE_TEST(wall_kinds, give_a_wall_line_with_rows_and_load_only_from_capacity_entries) {
    const wall_kind_case& c = GetParam();
    set_board_capacity(2, "構造用合板（曲線なし）", 4.9f, 1000.0f);
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_example_c_curve(element_brace, 1);
    set_wall_make_up(1, c.board, 0, 0);
    add_diagnosis_wall(0, 1, 1, 3, 1, c.make_up).brace_spec() = 1;
    index_plan();
    const Lines lines = written([] { build_wall_curve_elements(0); });
    ASSERT_EQ(curve_lines[0][0].size(), c.line_shown ? 1u : 0u);
    EXPECT_EQ(count_of(lines, element_title), c.line_shown ? 1 : 0);
    EXPECT_EQ(count_of(lines, "    ※該当する壁はありません"), c.line_shown && !c.rows ? 1 : 0);
    const auto subtotals = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind(" │小計", 0) == 0;
    });
    EXPECT_EQ(subtotals, c.rows ? 1 : 0) << utf8_text(lines);
    if (c.line_shown) {
        EXPECT_EQ(line_curve_results[0][0][0].pmax > 0.0f, c.load);
    }
}

CASE_TABLE(wall_kinds, wall_kinds,
           vk_test::case_list(
               wall_kind_case{"make_up_with_a_board_of_a_curve", 1, 1, true, true, true},
               wall_kind_case{"make_up_with_a_board_without_curve", 1, 2, true, true, false},
               wall_kind_case{"make_up_naming_no_capacity_entry", 1, 0, true, false, false},
               wall_kind_case{"no_make_up_but_a_brace_on_the_wall", 0, 1, false, false, false}),
           case_name());

// A wall-board entry's stored correction c as the designer left it: within 0..1 the wall and
// its line carry 1 - c of the uncorrected strength and curve; outside it (a factor typed
// above 1 or below 0) the entry stands uncorrected. Reading it, every run of the evaluation,
// shown or printed, gives the same figures and keeps the designer's entry in the project.
struct stored_correction_case {
    const char* name;
    float stored;
    float factor;
};

class stored_corrections : public element_table,
                           public ::testing::WithParamInterface<stored_correction_case> {
protected:
    // The wall's element strength and its line's Pmax, the tables written as on screen.
    std::pair<float, float> evaluated(float stored) {
        set_example_c_curve(element_board, 1, stored);
        written([] { build_wall_curve_elements(0); });
        return {element_records[0][0].at(0).strength, line_curve_results[0][0].at(0).pmax};
    }
};

CASE_TEST(stored_corrections, are_read_as_their_factor_and_kept_through_every_run) {
    const stored_correction_case& c = GetParam();
    set_board_capacity(1, "構造用合板9mm", 4.9f, 1000.0f);
    set_wall_make_up(1, 1, 0, 0);
    add_diagnosis_wall(0, 1, 1, 3, 1, 1);
    index_plan();
    const auto [strength, pmax] = evaluated(0.0f);
    ASSERT_GT(pmax, 0.0f);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const auto [corrected_strength, corrected_pmax] = evaluated(c.stored);
        EXPECT_NEAR(corrected_strength, c.factor * strength, 1e-4f * strength);
        EXPECT_NEAR(corrected_pmax, c.factor * pmax, 1e-4f * pmax);
        EXPECT_EQ(*capacity_stored_correction(element_board, 1), c.stored);
    }
}

CASE_TABLE(stored_corrections, stored_corrections,
           vk_test::case_list(stored_correction_case{"none", 0.0f, 1.0f},
                              stored_correction_case{"typed_0_75", 0.25f, 0.75f},
                              stored_correction_case{"typed_above_one", -0.2f, 1.0f},
                              stored_correction_case{"typed_below_zero", 1.5f, 1.0f}),
           case_name());

// On screen the evaluation ends with the four tables of every wall line.
TEST_F(element_table, screen_run_writes_four_tables_a_line) {
    element_records[0][0] = {example_c_board(2.0f)};
    const Lines lines = written([] { run_curve_evaluation(0); });
    EXPECT_EQ(count_of(lines, element_title), 1);
    EXPECT_EQ(count_of(lines, "  各層各方向の骨格曲線の計算  1階　Ｘ方向  Y1   0.000m"), 1);
    EXPECT_EQ(count_of(lines, "   降伏点及び剛性関連数値 "), 1);
    EXPECT_EQ(count_of(lines, "   終局耐力及び塑性率関連数値"), 1);
    EXPECT_EQ(count_of(lines, standard_row), 1);
    EXPECT_EQ(lines.back(), " └───────────────────┘");
}

// Elements of one entry that stay apart: opening factors 0.95, 0.90, ...
std::vector<element_record> apart(int count, int kind) {
    std::vector<element_record> elements;
    for (int i = 0; i < count; ++i) {
        element_record e = example_c_board(1.0f, 0.95f - 0.04f * i);
        e.element_kind = kind;
        e.spec_number = kind == element_brace ? 2 : 1;
        elements.push_back(e);
    }
    return elements;
}

struct element_break_case {
    const char* name;
    int braces, boards;
    const char* bottom;  // the line that closes the page
    size_t rows_before;  // element rows on the first page
    int bottom_row;      // the row it closes the page on
};

class element_table_page_break : public ::testing::TestWithParam<element_break_case> {
protected:
    OutputFixture output;
};

// From row 66 of a printed page the table runs down to where its next row would not stand
// above the body's end with the lines that close the table under it, and goes on on the
// next page under its header again.
CASE_TEST(element_table_page_break, closes_the_box_and_repeats_the_header) {
    const element_break_case& c = GetParam();
    std::vector<element_record> elements = apart(c.braces, element_brace);
    const std::vector<element_record> boards = apart(c.boards, element_board);
    elements.insert(elements.end(), boards.begin(), boards.end());
    build_example_c(elements);
    set_brace_capacity(2, "筋かい45x90", 2.0f, 500.0f, 1.0f);
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    constexpr int first_row = 66;
    set_line_count(first_row);
    out_line_element_table(0, 0, 0);
    const Lines lines = current_text_target_lines();
    end_print_document();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(count_of(lines, "\f"), 1);
    EXPECT_EQ(*(form_feed - 1), c.bottom);
    EXPECT_EQ(first_row + static_cast<int>(form_feed - lines.begin()) - 1, c.bottom_row);
    EXPECT_EQ(Lines(form_feed + 1, form_feed + 5), Lines(std::begin(element_head), std::end(element_head)));
    // The first row after the header is an element, never a reopening line.
    EXPECT_EQ((form_feed + 5)->substr(0, 3), " │");
    size_t rows = 0;
    for (auto line = lines.begin(); line != form_feed; ++line)
        if (line->rfind(" │筋かい", 0) == 0 || line->rfind(" │構造用合板", 0) == 0) ++rows;
    EXPECT_EQ(rows, c.rows_before);
    EXPECT_EQ(lines.back(), subtotal_bottom);
}

CASE_TABLE(places, element_table_page_break,
           vk_test::case_list(
               element_break_case{"among_rows", 0, 20,
                                  " └────────────────────────────────┴───┴───┴───┴───┴───┴─────┘",
                                  14, page_body_end - 1},
               element_break_case{"after_a_subtotal", 11, 3, subtotal_bottom, 11,
                                  page_body_end - 2}),
           case_name{});

}  // namespace
