// The torsion-correction and wall-line tables of one storey: whole tables of the fixture
// under earthquake and wind as golden files, the rows that change with the settings, and
// the page break inside the check table on the printer.
#include "report/member_design/torsion_tables.h"

#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/calc/wall_line_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

const std::string check_top = " ┌────┬───────┬───────┬────────┬────────┬───────┐";
const std::string check_bottom = " └────┴───────┴───────┴────────┴────────┴───────┘";
const std::string seismic_header_1 =
    " │  通り  │計算に使用した│負担地震力(kN)│ 負担地震力(kN) │  許容耐力(kN)  │    判  定    │";
const std::string seismic_header_2 =
    " │        │ねじれ補正係数│   (補正前)   │  Qw(補正後)    │      Pa        │ Qw/Pa(≦1.0) │";
const std::string rigidity_y1 =
    " │ Y1     │       10.000 │        0.000 │          0.000 │          0.000 │        0.787 │";
const std::string rigidity_y3 =
    " │ Y3     │        2.000 │        8.000 │         16.000 │        128.000 │        2.067 │";

class TorsionTables : public WallLineTest {
protected:
    static Lines printed(int (*print)(int, int, int)) {
        select_text_target(nullptr, 1);
        print(1, 1, 0);
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(TorsionTables, EarthquakeTablesOfTheStorey) {
    const Lines lines = printed(print_torsion_correction_seismic);
    EXPECT_TRUE(matches_golden(fixture_path("calc/torsion_tables_seismic.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], " 1階 Ｘ方向　地震時");
    EXPECT_TRUE(holds(lines, rigidity_y1));
    EXPECT_TRUE(holds(lines, rigidity_y3));
    EXPECT_TRUE(holds(lines, " Ｋy =Σ(αili ・Ｌy)／Σαili =   16.000 ／   12.000 =    1.333 (ｍ)"));
    EXPECT_TRUE(
        holds(lines, "      ねじれ補正の計算指定：   ねじれ補正をする（補正値の下限は1.0とする)"));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("    偏心率", 0) == 0;
    }));
    EXPECT_TRUE(holds(lines,
                      " │ Y1     │        1.000 │       16.667 │         16.667 │         "
                      "19.600 │   0.850 (OK) │"));
    EXPECT_TRUE(holds(lines,
                      " │ Y3     │        2.067 │        3.333 │          6.889 │          "
                      "3.920 │   1.757 (NG) │"));
    EXPECT_TRUE(holds(lines,
                      " │   計   │              │       20.000 │         23.556 │         "
                      "23.520 │              │"));
    // Nothing stands along Y.
    EXPECT_EQ(lines.back(), "");
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Ｙ方向") != std::string::npos;
    }));
}

TEST_F(TorsionTables, WindTablesOfTheStorey) {
    const Lines lines = printed(print_torsion_correction_wind);
    EXPECT_TRUE(matches_golden(fixture_path("calc/torsion_tables_wind.txt"), utf8_text(lines)));
    EXPECT_TRUE(holds(lines, " 1階 Ｘ方向　風圧時"));
    EXPECT_TRUE(holds(lines,
                      " │ Y3     │        2.000 │        8.000 │         16.000 │        "
                      "128.000 │"));
    EXPECT_TRUE(holds(lines,
                      " │ Y3     │        1.000 │        2.500 │          2.500 │          "
                      "3.920 │   0.637 (OK) │"));
    EXPECT_TRUE(holds(lines,
                      " │   計   │              │       15.000 │         15.000 │         "
                      "23.520 │              │"));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ねじれ補正の計算指定") != std::string::npos;
    }));
}

struct table_case {
    std::string name;
    std::function<void()> change;
    Lines held;
};

const table_case table_cases[] = {
    // Below the limit the check uses 1.0 while the rigidity table shows the formula. (The
    // ratio is stored above 0.12: the single real nearest 0.12 lies below it and is cut to
    // 0.119.)
    {"RatioBelowTheLimit",
     [] { eccentricity_ratio_2(wall_line_storey(), 0) = 0.1205f; },
     {"    偏心率　0.120 ≦ 0.15 より、ねじれ補正係数は 1.0 ", rigidity_y1, rigidity_y3,
      " │ Y3     │        1.000 │        3.333 │          3.333 │          3.920 │   0.850 (OK) "
      "│"}},
    {"NoCorrection",
     [] {
         vkcom.torsion_correction = 0;
         qi(vkcom.kcal[1], 0) = 23.52f;
     },
     {"      ねじれ補正の計算指定：   ねじれ補正を行なわない",
      " │ Y1     │        1.000 │       19.600 │         19.600 │         19.600 │   1.000 (NG) "
      "│"}},
    {"LineWithoutStrength",
     [] {
         vkcom.torsion_correction = 0;
         qi(vkcom.kcal[1], 0) = 10.0f;
         existing_strength(wall_line_storey(), 0) = 19.6f;
         line_strength(wall_line_storey(), 0, 2) = 0.0f;
         rename_y_line(0, "A");
         rename_y_line(2, "B");
     },
     {" │ A      │        1.000 │       10.000 │         10.000 │         19.600 │   0.510 (OK) │",
      " │ B      │        1.000 │        0.000 │          0.000 │          0.000 │   1.000 (NG) "
      "│"}},
    {"PenthouseNotAsFourthStorey",
     [] {
         vkcom.kai = 0;
         vkcom.penthouse_flag = 1;
     },
     {" PH階 Ｘ方向　地震時"}},
    {"StoreyNumberOffset",
     [] { vkcom.zone_info.storey_number_offset = 2; },
     {" 3階 Ｘ方向　地震時"}},
    // The inclined wall stands on X1 at y 2.0: α_w 3.6, share 0.23077, αe 1.13867.
    {"InclinedWall",
     [] { add_inclined_wall(); },
     {" │ X1     │        3.600 │        2.000 │          7.200 │         14.400 │        1.139 │",
      " │   計   │       15.600 │              │         23.200 │        142.400 │              │",
      " │ X1     │        1.139 │        4.615 │          5.255 │          5.428 │   0.968 (OK) "
      "│"}},
    // Along Y nothing but the inclined wall's own line: its table opens naming Y.
    {"InclinedWallsOnly",
     [] {
         add_inclined_wall();
         for (int g = 0; g < 3; ++g) line_wall_flag(wall_line_storey(), 0, g) = 0;
     },
     {" 1階 Ｙ方向",
      " │ X1     │        3.600 │        2.000 │          7.200 │         14.400 │        1.032 "
      "│"}},
};

class TorsionTableRows : public TorsionTables, public ::testing::WithParamInterface<table_case> {};

CASE_TEST(TorsionTableRows, RowsOfTheSettings) {
    GetParam().change();
    const Lines lines = printed(print_torsion_correction_seismic);
    for (const std::string& line : GetParam().held)
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line);
}

CASE_TABLE(Storey, TorsionTableRows, table_cases, case_name());

class PrintedTorsionTables : public WallLineTest {
protected:
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

// With the page full before the check table's last row (the inclined wall), the table
// closes, the page breaks and the table opens again with both header lines.
TEST_F(PrintedTorsionTables, ThePageBreaksInsideTheCheckTable) {
    add_inclined_wall();
    begin_printed_report();
    // The rigidity table takes 14 lines; the check table opens on line 69 and holds 77
    // lines after the rows of Y1 and Y3.
    set_line_count(55);
    print_torsion_correction_seismic(1, 1, 0);
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    ASSERT_GE(form_feed - lines.begin(), 1);
    EXPECT_EQ(*(form_feed - 1), check_bottom);
    ASSERT_GE(lines.end() - form_feed, 5);
    EXPECT_EQ(Lines(form_feed + 1, form_feed + 4),
              (Lines{check_top, seismic_header_1, seismic_header_2}));
    EXPECT_EQ(*(form_feed + 5),
              " │ X1     │        1.139 │        4.615 │          5.255 │          "
              "5.428 │   0.968 (OK) │");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);

    print_text_target(10, 6);
    end_print_document();
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/torsion_check_table.png"));
}

// A check table the page no longer holds begins the next sheet under the title of its
// block, which stands above the rigidity table on the sheet before.
TEST_F(PrintedTorsionTables, ACheckTableBeginningASheetOpensWithItsBlocksTitle) {
    add_inclined_wall();
    begin_printed_report();
    // The rigidity table takes 14 lines and ends on line 70, where the check table no longer
    // opens.
    set_line_count(56);
    print_torsion_correction_seismic(1, 1, 0);
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    ASSERT_GE(form_feed - lines.begin(), 3);
    ASSERT_GE(lines.end() - form_feed, 3);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(*(form_feed + 1), lines[1]) << "the block's title";
    EXPECT_TRUE(std::find(form_feed + 1, lines.end(), check_top) - form_feed <= 4)
        << "the check table right under it and the correction settings";
}

}  // namespace
}  // namespace vk_test
