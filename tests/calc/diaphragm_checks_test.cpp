// The diaphragm checks of a storey: fixture D's capacity and check tables as golden files
// and the rows the Parts' hand values give, the lines the run logs for failing intervals,
// the tables' page breaks on the printer, the recomputation before the tables, and a
// detailed run.
#include "report/member_design/diaphragm_tables.h"

#include "app/keisan_form.h"
#include "calc/member_design/diaphragm_forces.h"
#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/calc/diaphragm_model.h"
#include "tests/calc/line_weight_model.h"
#include "tests/calc/step_recorder.h"
#include "tests/calc/wall_line_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Tests the shear checks and capacity tables of floor diaphragms, from the printed rows to the
// logged failures. The fixtures fill the shared model vkcom with wall lines, weights and floor
// multipliers; a test alters a few of them, calls a table routine and reads the lines of the text
// target or the log in Keisan->RichEdit2. Later tests cover page breaks, the recomputation before
// printing and a run started from the form. Both outputs are shared state, so a new target is
// selected or the log cleared before the call whose lines are compared.
const std::string check_top =
    " ┌────┬─────┬─────┬─────┬─────┬─────┬─────┬──┬─────┬──┐";
const std::string check_separator =
    " ├────┼─────┼─────┼─────┼─────┼─────┼─────┼──┼─────┼──┤";
const std::string check_bottom =
    " └────┴─────┴─────┴─────┴─────┴─────┴─────┴──┴─────┴──┘";
// These header lines belong to the seismic table in the X direction; the wind table has other
// column titles. They are shared because a table continued on a new page must repeat them
// unchanged.
const Lines seismic_header_x = {
    " │  　　  │負担地震力│ねじれ補正│ Wij      │ Pij      │せん断耐力│ せん断力 │ 　 │ せん断力 │ 　 │",
    " │  通り  │ Qw (kN)  │係数　αe │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi下端  │判定│  Qi上端  │判定│",
    " │        │ (=Vij)   │          │   (kN)   │   (kN)   │   (kN)   │   (kN)   │    │   (kN)   │    │"};
const std::string seismic_heading = " 1階 Ｘ方向  地震時　C'i = 0.200";
const std::string y2_y3_interval =
    " │        │          │    1.006 │   18.000 │    3.620 │    8.820 │    2.000 │ OK │   -1.620 │ OK │";
// For a multiplier of 1.0 and a span of 4.0 m the formula gives 1/2 x 1.0 x 1.96 x 4.0 = 3.92 kN,
// the tension in the capacity rows below.
const std::string tn1_note =
    " TN1：水平構面外周横架材端部の必要引張耐力＝1/2ｘ最大床倍率ΔQaｘP0(=1.96kN/m)ｘスパンl(m)";

class DiaphragmTables : public DiaphragmTest {
protected:
    // Selecting the target anew keeps the lines of an earlier print out of the result; tests that
    // compare the whole table, or expect it empty, rely on this.
    static Lines printed(const std::function<void()>& print) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }
    static Lines check_table(diaphragm_load load) {
        return printed([load] { write_diaphragm_checks(1, load, true); });
    }
    static Lines capacity_table() {
        return printed([] { print_diaphragm_capacity_table(1, 0); });
    }

    OutputFixture output;
};

// Ｃα is (15.5 - 7.88 - 8.32) / (7.6 - 8.32) = -0.70 / -0.72 = 0.972. It scales the band forces so
// that the shears close: after Y2-Y3 the shear is -1.62, and Y3 adds 4.5 - 2.88 = 1.62, which
// brings it to zero. In Y1-Y2 both line factors are 1.0, so Ｃα has no effect there.
TEST_F(DiaphragmTables, SeismicCheckOfTheStorey) {
    const Lines lines = check_table(diaphragm_load::seismic);
    EXPECT_TRUE(matches_golden(fixture_path("calc/diaphragm_check_seismic.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
              (Lines{" ", seismic_heading,
                     "            ΣＰij                     =   7.880",
                     "            C'i x Σ(αij-1 x Wij-1,j) =   7.600",
                     "            C'i x Σ(αij   x Wij-1,j) =   8.320",
                     "            ΣＶij                     =  15.500",
                     "         Ｃα = ( 15.500 -  7.880 -  8.320 ) / (  7.600 -  8.320 ) =   0.972"}));
    // The literals are wrapped in std::string because y2_y3_interval is one, and a braced list in
    // a range-for needs a single element type. The rows are CP932 text and are converted to UTF-8
    // for the failure message.
    for (const std::string& row : {
             std::string(" │Y1      │    5.000 │    1.000 │   10.000 │    2.000 │          │          │    │          │    │"),
             std::string(" │        │          │    1.000 │   20.000 │    4.000 │   11.760 │    3.000 │ OK │   -1.000 │ OK │"),
             y2_y3_interval,
             std::string(" │   計   │   15.500 │      　　│   75.000 │   15.500 │          │          │    │          │    │")})
        EXPECT_TRUE(holds(lines, row)) << platform::cp932_to_utf8(row);
    // Nothing carries walls along Y.
    EXPECT_EQ(lines.back(), check_bottom);
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Ｙ方向") != std::string::npos;
    }));
}

TEST_F(DiaphragmTables, WindCheckOfTheStorey) {
    const Lines lines = check_table(diaphragm_load::wind);
    EXPECT_TRUE(matches_golden(fixture_path("calc/diaphragm_check_wind.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], " 1階 Ｘ方向      風圧時");
    // The wind table has no Ｃα summary, so its top border comes straight after the heading.
    EXPECT_EQ(lines[2], check_top);
    // Band factor (1.0 + 1.2) / 2 on Y1's band force 5.0; Q1 = 4.0 - 2.0.
    EXPECT_TRUE(holds(lines, " │        │          │    1.100 │    5.000 │    5.500 │   11.760 │    2.000 │ OK │   -3.500 │ OK │"));
    EXPECT_TRUE(holds(lines, " │  通り  │ QEiW(kN) │係数　αW │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi下端  │判定│  Qi上端  │判定│"));
}

// In Y1-Y2 the capacity is 1.96 x 6.0 = 11.76 kN. Y2-Y3 has two strips of 3.0 m with multipliers
// 1.0 and 0.5, so 5.88 + 2.94 = 8.82; its tension takes the larger multiplier, not the mean, and
// is again 3.92. T1 with 10.1 kN is the first hardware in the list and suffices for both.
TEST_F(DiaphragmTables, CapacityOfTheTopStorey) {
    const Lines lines = capacity_table();
    EXPECT_TRUE(matches_golden(fixture_path("calc/diaphragm_capacity.txt"), utf8_text(lines)));
    const std::string entry_tail = "：大入れ蟻掛け＋短冊金物                   ";
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
              (Lines{" ", tn1_note, " ", "  金物        T1" + entry_tail + "10.100 (kN)",
                     "              T2" + entry_tail + "15.900 (kN)",
                     "              T3" + entry_tail + "20.000 (kN)",
                     "              T4" + entry_tail + "25.000 (kN)", " ", " 1階 Ｘ方向"}));
    const Lines rows = {
        " │        │ 1.00 │     1.96 │  6.000 │   11.760 │   11.760 │  4.000 │  1.000 │    3.920 │T1      │",
        " │        │ 1.00 │     1.96 │  3.000 │    5.880 │          │        │        │          │        │",
        " │        │ 0.50 │     0.98 │  3.000 │    2.940 │    8.820 │  4.000 │  1.000 │    3.920 │T1      │"};
    const auto first = std::find(lines.begin(), lines.end(), rows[0]);
    ASSERT_NE(first, lines.end());
    // Each interval's rows stand between separators before the line that closes it.
    ASSERT_GE(lines.end() - first, 6);
    // Counting from the row of Y1-Y2, the offsets are a separator, the row of Y2, another
    // separator and then the two strips of Y2-Y3. The subtotal and the tension stand on the last
    // strip's row.
    EXPECT_EQ(*(first + 2), " │Y2      │      │          │        │          │          │        │        │          │        │");
    EXPECT_EQ(Lines(first + 4, first + 6), Lines(rows.begin() + 1, rows.end()));
}

TEST_F(DiaphragmTables, HardwareThatNothingReaches) {
    // The old floors are dropped first, so that the multiplier of 7.0 covers the storey alone. The
    // tension becomes 1/2 x 7.0 x 1.96 x 4.0 = 27.44 kN, above the 25.0 of T4, the strongest
    // hardware, and the column shows NG instead of a name.
    vkcom.room_count[0] = 0;
    place_floor_multiplier(0, 1, 1, 3, 3, 7000);
    const Lines lines = capacity_table();
    EXPECT_TRUE(holds(lines, " │        │ 7.00 │    13.72 │  6.000 │   82.320 │   82.320 │  4.000 │  7.000 │   27.440 │  ＮＧ  │"));
}

// With no joint in use the four hardware lines disappear while the blank lines around them stay. A
// tension of 3.92 kN, which T1 would carry, is then marked NG too.
TEST_F(DiaphragmTables, ATableWithoutHardwareKeepsItsNote) {
    for (horizontal_joint_spec& entry : vkcom.spec_tables.horizontal_joint_specs[0])
        entry.use_flag = 0;
    const Lines lines = capacity_table();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{" ", tn1_note, " ", " ", " 1階 Ｘ方向"}));
    EXPECT_TRUE(holds(lines, " │        │ 1.00 │     1.96 │  6.000 │   11.760 │   11.760 │  4.000 │  1.000 │    3.920 │  ＮＧ  │"));
}

TEST_F(DiaphragmTables, OneWallLineWritesItsRowAndTheTotals) {
    line_wall_flag(storey(), x_loading, y2) = 0;
    line_wall_flag(storey(), x_loading, y3) = 0;
    Lines expected = {" ", seismic_heading,
                      "            ΣＰij                     =   2.000",
                      "            C'i x Σ(αij-1 x Wij-1,j) =   0.000",
                      "            C'i x Σ(αij   x Wij-1,j) =   0.000",
                      "            ΣＶij                     =   5.000",
                      "         Ｃα = (  5.000 -  2.000 -  0.000 ) / (  0.000 -  0.000 ) =   0.000",
                      check_top};
    expected.insert(expected.end(), seismic_header_x.begin(), seismic_header_x.end());
    expected.insert(
        expected.end(),
        {check_separator,
         " │Y1      │    5.000 │    1.000 │   10.000 │    2.000 │          │          │    │          │    │",
         check_separator,
         " │   計   │    5.000 │      　　│   10.000 │    2.000 │          │          │    │          │    │",
         check_bottom});
    EXPECT_EQ(check_table(diaphragm_load::seismic), expected);
}

// Without a wall line the routines leave out even the leading blank line, the heading and the
// hardware note.
TEST_F(DiaphragmTables, NoWallLinesWriteNothing) {
    for (int g : {y1, y2, y3}) line_wall_flag(storey(), x_loading, g) = 0;
    EXPECT_TRUE(check_table(diaphragm_load::seismic).empty());
    EXPECT_TRUE(check_table(diaphragm_load::wind).empty());
    EXPECT_TRUE(capacity_table().empty());
}

TEST_F(DiaphragmTables, StoreyNumberAboveConcreteStoreys) {
    // The offset changes the printed storey number and nothing else in the call: storey 1 is still
    // the one asked for, but its headings say 2.
    vkcom.zone_info.storey_number_offset = 1;
    EXPECT_TRUE(holds(check_table(diaphragm_load::seismic), " 2階 Ｘ方向  地震時　C'i = 0.200"));
    EXPECT_TRUE(holds(capacity_table(), " 2階 Ｘ方向"));
}

// Only the top storey's X table carries the hardware note.
TEST_F(WallStepTest, TheHardwareNoteOpensTheTopStoreyOnly) {
    OutputFixture output;
    start_walls(2, {3.0, 3.0}, {4.0});
    finish();
    // Both storeys get wall lines in both directions and a floor, so each has tables to print and
    // the note can differ by storey alone.
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 2; ++d)
            for (int g = 0; g < 2; ++g) line_wall_flag(vkcom.kcal[s], d, g) = 1;
        place_floor_multiplier(s, 1, 1, 3, 2, 1000);
    }
    auto printed = [](int storey) {
        select_text_target(nullptr, 1);
        print_diaphragm_capacity_table(storey, 0);
        return current_text_target_lines();
    };
    const Lines lower = printed(1);
    EXPECT_EQ(count_of(lower, tn1_note), 0);
    EXPECT_TRUE(holds(lower, " 1階 Ｙ方向"));
    const Lines upper = printed(2);
    EXPECT_EQ(count_of(upper, tn1_note), 1);
    const auto note = std::find(upper.begin(), upper.end(), tn1_note);
    const auto x_table = std::find(upper.begin(), upper.end(), " 2階 Ｘ方向");
    const auto y_table = std::find(upper.begin(), upper.end(), " 2階 Ｙ方向");
    // The iterators point into the same list, so comparing them compares the order of the lines.
    EXPECT_TRUE(note < x_table && x_table < y_table);
}

struct log_case {
    std::string name;
    std::function<void()> change;
    Lines seismic;
    Lines wind;
};

// A failing interval is logged under the line at its far end: Y2-Y3 appears as Y3, and Y1-Y2 as
// Y2.
const std::string y3_seismic =
    "計算エラー   階[ 1] [ X方向] [ Y3通り]   水平構面の検定(地震時)で NG があります。";
const std::string y3_wind =
    "計算エラー   階[ 1] [ X方向] [ Y3通り]   水平構面の検定(風圧時)で NG があります。";

const log_case log_cases[] = {
    {"EveryIntervalHolds", {}, {}, {}},
    // Qa of Y2-Y3 falls to 1.176 against Q1 2.0 and Q2 -1.62 (wind -2.1, -4.5).
    {"WeakRow", [] { place_floor_multiplier(0, 1, 2, 3, 3, 100); }, {y3_seismic}, {y3_wind}},
    {"StoreyNumberAboveConcreteStoreys",
     [] {
         // The floor is placed by storey index, which the offset leaves alone; the log line then
         // shows storey 2.
         place_floor_multiplier(0, 1, 2, 3, 3, 100);
         vkcom.zone_info.storey_number_offset = 1;
     },
     {"計算エラー   階[ 2] [ X方向] [ Y3通り]   水平構面の検定(地震時)で NG があります。"},
     {"計算エラー   階[ 2] [ X方向] [ Y3通り]   水平構面の検定(風圧時)で NG があります。"}},
    // Without any floor multiplier every shear fails, and the hardware is not logged.
    {"NoFloor",
     [] { vkcom.room_count[0] = 0; },
     {"計算エラー   階[ 1] [ X方向] [ Y2通り]   水平構面の検定(地震時)で NG があります。",
      y3_seismic},
     {"計算エラー   階[ 1] [ X方向] [ Y2通り]   水平構面の検定(風圧時)で NG があります。",
      y3_wind}},
    {"StrongFloorWithoutHardware",
     [] { place_floor_multiplier(0, 1, 1, 3, 3, 7000); },
     {},
     {}},
};

class DiaphragmLog : public DiaphragmTest, public ::testing::WithParamInterface<log_case> {
protected:
    // The lines come from the form's log, not from the text target. Clearing it first lets the
    // seismic and wind checks run one after the other on the same building without mixing their
    // lines.
    static Lines warnings_after(diaphragm_load load) {
        clear_warnings();
        write_diaphragm_checks(1, load, false);
        return Keisan->RichEdit2.lines();
    }
};

CASE_TEST(DiaphragmLog, FailingIntervalsAreLogged) {
    // The case in which every interval holds has an empty function, and calling that would throw
    // std::bad_function_call.
    if (GetParam().change) GetParam().change();
    EXPECT_EQ(warnings_after(diaphragm_load::seismic), GetParam().seismic);
    EXPECT_EQ(warnings_after(diaphragm_load::wind), GetParam().wind);
}

CASE_TABLE(Storey, DiaphragmLog, log_cases, case_name());

// A shear exactly equal to the allowable shear passes; the next float above fails.
TEST_F(DiaphragmTest, AShearEqualToTheCapacityPasses) {
    interval_capacity_record record;
    interval_capacity(0, x_loading, y1, y2, record);
    diaphragm_line_weight(storey(), x_loading, y1) = 0.0f;
    line_seismic_shear(storey(), x_loading, y1, 0) = record.total_shear;
    // Y2 adds no shear, so that Y2-Y3 holds: Q1 = 11.76 - 4.0 - 3.0.
    line_seismic_shear(storey(), x_loading, y2, 0) = 0.0f;
    clear_warnings();
    write_diaphragm_checks(1, diaphragm_load::seismic, false);
    EXPECT_TRUE(Keisan->RichEdit2.lines().empty());
    line_seismic_shear(storey(), x_loading, y1, 0) = std::nextafter(record.total_shear, 100.0f);
    // The log was found empty just before, so it needs no clearing and its single line must come
    // from this second check.
    write_diaphragm_checks(1, diaphragm_load::seismic, false);
    EXPECT_EQ(Keisan->RichEdit2.lines(),
              Lines{"計算エラー   階[ 1] [ X方向] [ Y2通り]   水平構面の検定(地震時)で NG があります。"});
}

class PrintedDiaphragmTables : public DiaphragmTest {
protected:
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

// A direction's first table starts on a fresh page once the page holds 64 lines.
TEST_F(PrintedDiaphragmTables, TheFirstTableMovesToAFreshPage) {
    begin_printed_report();
    set_line_count(64);
    write_diaphragm_checks(1, diaphragm_load::seismic, true);
    const Lines lines = current_text_target_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"\f", " ", seismic_heading}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    end_print_document();
}

// Past 64 lines inside the table nothing breaks; a wall line that finds 70 lines on the page
// closes the table and opens it again on the next page with its heading and header lines.
TEST_F(PrintedDiaphragmTables, AWallLinePastSeventyLinesContinuesTheTable) {
    begin_printed_report();
    // The count starts below 64, so the table begins on the current page. The row of Y1 is its
    // 13th line and brings the page to 69, one short of the limit; the row of Y2 passes 70, and
    // the break falls after it.
    set_line_count(56);
    write_diaphragm_checks(1, diaphragm_load::seismic, true);
    const Lines lines = current_text_target_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    ASSERT_GE(form_feed - lines.begin(), 2);
    // The table must be closed before the form feed, with the row of Y2 as its last content;
    // otherwise the page would end in an open frame.
    EXPECT_EQ(*(form_feed - 1), check_bottom);
    EXPECT_EQ(*(form_feed - 2),
              " │Y2      │    6.000 │    1.000 │   15.000 │    3.000 │          │          │    │          │    │");
    // The heading is written out because the continued one differs from seismic_heading: it has
    // two half-width spaces before C'i where the first has one full-width space. The blank line
    // and the Ｃα summary are not repeated.
    Lines continued = {" 1階 Ｘ方向  地震時  C'i = 0.200", check_top};
    continued.insert(continued.end(), seismic_header_x.begin(), seismic_header_x.end());
    continued.insert(continued.end(), {check_separator, y2_y3_interval});
    ASSERT_GE(lines.end() - form_feed, 8);
    EXPECT_EQ(Lines(form_feed + 1, form_feed + 8), continued);

    print_text_target(10, 6);
    // The document has to be ended before its PDF is read back. The assertion covers the
    // conversion of page 1 to an image, not what the page looks like.
    end_print_document();
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/diaphragm_check_table.png"));
}

// The table routines work the line weights and the torsion correction out again first; the
// report-only flag keeps the allowable share while the factors and shears are rewritten.
class DiaphragmPreparations : public LineWeightTest {
protected:
    // The flag is put back here as well as in the test, so that a test left early cannot pass it
    // on to the tests that follow.
    void TearDown() override {
        set_report_only(0);
        LineWeightTest::TearDown();
    }
    OutputFixture output;
};

TEST_F(DiaphragmPreparations, TheSeismicTablesRecomputeTheirInputs) {
    finish();
    storey_result_record& r = vkcom.kcal[0];
    // The values 99 and 77 are markers that the calculation should not produce by itself. Any 99
    // found afterwards means the printing used stale input, while the 77 must survive because the
    // report-only flag is set.
    diaphragm_line_weight(r, x_dir, 0) = 99.0f;
    diaphragm_band_weight(r, x_dir, 1) = 99.0f;
    line_allowable_share(r, x_dir, 0) = 77.0f;
    line_torsion_factor(r, x_dir, 0, 0) = 99.0f;
    line_seismic_shear(r, x_dir, 0, 0) = 99.0f;
    select_text_target(nullptr, 1);
    // The flag has to be on before the table routine starts, since the recomputation happens
    // inside that call.
    set_report_only(1);
    print_diaphragm_check_seismic(1, 0);
    set_report_only(0);
    EXPECT_NEAR(diaphragm_line_weight(r, x_dir, 0), 2.5, 1e-4);
    EXPECT_NEAR(diaphragm_band_weight(r, x_dir, 1), 15.0, 1e-4);
    // Exact equality is meant here: the share must be left untouched, not worked out again to a
    // similar value.
    EXPECT_EQ(line_allowable_share(r, x_dir, 0), 77.0f);
    EXPECT_NE(line_torsion_factor(r, x_dir, 0, 0), 99.0f);
    EXPECT_NE(line_seismic_shear(r, x_dir, 0, 0), 99.0f);
    EXPECT_TRUE(holds(current_text_target_lines(), " 1階 Ｘ方向  地震時　C'i = 0.000"));
}

// Fixture A on the lower of two storeys, with a floor of multiplier 1.0 between Y1 and Y3
// (Qa 15.68 kN): the seismic shear 16.667 kN of Y1 fails, its wind shear 12.5 kN holds.
class DiaphragmRun : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(2, {4.0, 4.0}, {4.0, 4.0});
        finish();
        // The capacity is in newtons: 1.96 kN x multiplier 1.0 x the 8.0 m of the floor along X
        // gives the 15.68 kN that lies between the two shears.
        vkcom.wall_capacity_per_multiplier = 1960.0f;
        vkcom.torsion_correction = 1;
        place_floor_multiplier(0, 1, 1, 3, 3, 1000);
        // The results are entered under every analysis case because the run goes through all five.
        // Case 0 is selected again at the end, so the test does not start from the last one.
        for (int c = 0; c < 5; ++c) {
            select_analysis_case(c);
            enter_wall_line_results();
        }
        select_analysis_case(0);
    }
};

TEST_F(DiaphragmRun, ADetailedRunLogsTheWeakIntervalInEveryCase) {
    StepRecorder recorder;
    recorder.run_only({"select_", "set_output_zone", "calc_horizontal_wall_stresses", "check_wall_lines_", "check_diaphragm_seismic", "check_diaphragm_wind"});
    vkcom.effective_shear_coefficient = 0.2f;
    vkcom.effective_velocity_pressure_reduction = 100.0f;
    Keisan->Button2Click();
    // Under its heading each case logs the wall-line failure and then the diaphragm failure, both
    // seismic and both on Y3. No wind line is expected, since 12.5 kN stays below 15.68.
    Lines expected;
    for (const std::string& heading : analysis_case_headings)
        expected.insert(
            expected.end(),
            {heading, "計算エラー   階[ 1] [ X方向] [ Y3通り]   鉛直構面の検討(地震時)で NG があります。",
             y3_seismic});
    EXPECT_EQ(Keisan->RichEdit2.lines(), expected);
    // Ten calls over the five analysis cases are two for each case, which shows that the check ran
    // throughout and not just where a line was logged.
    EXPECT_EQ(recorder.calls_of("check_diaphragm_seismic").size(), 10u);
}

}  // namespace
}  // namespace vk_test
