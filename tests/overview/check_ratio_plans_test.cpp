// The check-ratio plans of the report: members drawn by their kind and type, their ratios in
// per cent, and the plan pages of every storey from the top.
#include "tests/overview/report_table_fixture.h"

#include "calc/member_design/beam_check_record.h"
#include "calc/member_design/beam_checks.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "output/figure_page.h"
#include "overview/check_ratio_plans.h"
#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/named_cases.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/temp_folder.h"
#include "tests/support/two_by_three.h"

#include <cmath>

namespace vk_test {
namespace {

using F = doc_field;

// Checks the check-ratio plans by drawing them and reading back the canvas records. A test places
// members on a small building, draw_members draws the plan and then the members alone, and the
// helpers look for lines and texts at device pixels worked out from model millimetres. Two tests
// first send the model through a project file, and the last ones print the plans once for each
// page number. The model tables, the check results and the page counters are shared state, so
// members and their ratios must be in place before anything is drawn.
struct DeviceLine {
    int x1, y1, x2, y2;
    int pen_width;
};

// Also serves as a bare position: device leaves the text empty when only x and y are wanted.
struct DeviceText {
    std::string text;
    int x, y;
};

// X and Y spans of 2.0 m and 2.0 m: grid numbers 1-3 each way at 0, 2000 and 4000 mm.
class CheckRatioPlans : public ReportTableTest {
protected:
    void SetUp() override {
        ReportTableTest::SetUp();
        install_figure_output(&output);
        build_figure_building({{2.0, 2.0}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
        name_grid_lines();
    }
    // The output is a member of the fixture, so it is uninstalled here, before the fixture is
    // destroyed and the installed pointer would dangle.
    void TearDown() override {
        install_figure_output(nullptr);
        ReportTableTest::TearDown();
    }

    // The members of storey 1 alone: the plan is set up, then its members drawn again on a
    // clean record.
    void draw_members(int term, int kind) {
        // The drawing finds members through the node index, so members added or read since the
        // last build must be entered first.
        rebuild_node_index();
        ASSERT_EQ(draw_check_ratio_plan(0, term, kind), 1);
        // Dropping the records of the set-up lets the tests count lines and texts exactly, as
        // whatever remains comes from the members.
        recorder->clear();
        draw_check_ratio_members(0, term, kind);
    }

    // A check record with its shear and bending ratios of the long-term loads.
    static int check_record(float shear, float bending) {
        // Check numbers count from 1, so number n is element n - 1 of the results. The ratios are
        // fractions, where 0.8 stands for 80 per cent.
        const int number = add_check_record(12.0f);
        beam_check_record& check = result_lists.beam_check_results[number - 1];
        check.ratio_shear(long_term_loads) = shear;
        check.ratio_bending(long_term_loads) = bending;
        return number;
    }

    // Device pixels of a figure point, as the report's figure output places it.
    static DeviceText device(double fx, double fy, const std::string& text = std::string()) {
        // The figure point is shifted by 50 and 100, scaled by 1.8 and cut to whole tenths of a
        // millimetre, then turned into pixels at 600 per inch. The cut before the rounding matters
        // for a match. Figure (0, 0) gives lx 90 and ly 180, hence x 213 and y 7017 - 425 = 6592,
        // since device y runs downwards.
        const int lx = static_cast<int>((50.0 + fx) * 1.8), ly = static_cast<int>((100.0 + fy) * 1.8);
        return {text, static_cast<int>(std::lround(lx * 600.0 / 254.0)),
                7017 - static_cast<int>(std::lround(ly * 600.0 / 254.0))};
    }
    static model_point paper(double x_mm, double y_mm) {
        const model_point model{x_mm, y_mm, 0.0};
        model_point on_paper;
        to_paper_points(1, &model, &on_paper);
        return on_paper;
    }

    std::vector<DeviceLine> lines() const {
        std::vector<DeviceLine> found;
        const std::vector<platform::CanvasRecord>& records = recorder->records();
        // A line is a move_to followed directly by a line_to, so the second stroke of a polyline
        // is not counted. Starting at 1 keeps i - 1 in range, and an empty record list skips the
        // loop.
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].operation == "line_to" && records[i - 1].operation == "move_to")
                found.push_back({records[i - 1].arguments[0], records[i - 1].arguments[1], records[i].arguments[0],
                                 records[i].arguments[1], records[i].pen.width});
        return found;
    }
    std::vector<DeviceText> device_texts() const {
        std::vector<DeviceText> found;
        for (const platform::CanvasRecord& record : recorder->records())
            if (record.operation == "text_out") found.push_back({record.text, record.arguments[0], record.arguments[1]});
        return found;
    }

    // The line between the model points (mm), within a pixel at both ends; its pen width or 0.
    int pen_of_line(double x1, double y1, double x2, double y2) const {
        // The ends are compared in drawing order, so a line drawn from the second point to the
        // first does not match and gives 0. The pixel of tolerance absorbs differences in
        // rounding.
        const model_point a = paper(x1, y1), b = paper(x2, y2);
        const DeviceText from = device(a.x, a.y), to = device(b.x, b.y);
        for (const DeviceLine& line : lines())
            if (std::abs(line.x1 - from.x) <= 1 && std::abs(line.y1 - from.y) <= 1 && std::abs(line.x2 - to.x) <= 1
                && std::abs(line.y2 - to.y) <= 1)
                return line.pen_width;
        return 0;
    }

    ::testing::AssertionResult has_figure_text(const std::string& text, double fx, double fy) const {
        const DeviceText expected = device(fx, fy);
        for (const DeviceText& placed : device_texts())
            if (placed.text == text && std::abs(placed.x - expected.x) <= 1 && std::abs(placed.y - expected.y) <= 1)
                return ::testing::AssertionSuccess();
        // The message names the text and the figure point, because EXPECT_TRUE alone would not
        // tell which label is missing.
        return ::testing::AssertionFailure() << "no \"" << text << "\" at figure (" << fx << ", " << fy << ")";
    }

    // A beam of type 5 from X1 to X3 on Y1 with shear 0.8 and bending 0.876.
    static void add_unmarked_beam() {
        add_beam(1, 1, 3, 1, {check_record(0.8f, 0.876f), 0, 12.0f, 24.0f}).dt = 5;
    }
    void expect_unmarked_beam_ratios() const {
        // A member is drawn 50 mm short of its node at each end, so the beam from 0 to 4000 mm
        // runs from 50 to 3950. Its labels stand at the middle, shear one and a half half-cells
        // above bending. Per cents are cut, not rounded: 0.876 shows as 87.
        const model_point a = paper(50, 0), b = paper(3950, 0);
        const double x = a.x + (b.x - a.x) / 2, y = (a.y + b.y) / 2;
        EXPECT_TRUE(has_figure_text("80", x, y + 1.5 * figure_half_cell));
        EXPECT_TRUE(has_figure_text("87", x, y));
    }

    report_figure_output output;
};

TEST_F(CheckRatioPlans, AStoreyWithoutSpansInXHasNoPlan) {
    // Replaces the building of SetUp with one that has no spans in X but keeps its two in Y.
    build_figure_building({{}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    EXPECT_EQ(draw_check_ratio_plan(0, long_term_loads, column_ratios), 0);
    EXPECT_TRUE(recorder->records().empty());
}

TEST_F(CheckRatioPlans, AStoreyWithoutAPlanStillGetsItsLinesAndItsPages) {
    build_figure_building({{}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    overview_document d = new_document();
    d.set_integer(F::storey_count, 1);
    EXPECT_EQ(long_term_ratio_plans(8, d), 0);
    EXPECT_EQ(report_page_counter, 3);
    // Report grid: column c at 20 + 2c mm, line n at 260 − 6n mm.
    EXPECT_TRUE(has_text("1 階", 30, 212));
    EXPECT_TRUE(has_text("柱軸力比 [％]", 34, 206));
    EXPECT_TRUE(lines().empty());
}

TEST_F(CheckRatioPlans, ABeamOfAnUnmarkedTypeShowsOnlyItsRatios) {
    add_unmarked_beam();
    draw_members(long_term_loads, beam_ratios);
    EXPECT_TRUE(lines().empty());
    expect_unmarked_beam_ratios();
}

// The beam's check number is kept in the project file, so an opened project labels it.
TEST_F(CheckRatioPlans, AnOpenedProjectShowsItsBeamRatios) {
    add_unmarked_beam();
    enter_new_project_shape();
    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    const std::string path = folder.file("plan.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    // The model is reset between writing and reading, so that the labels found afterwards come
    // from the file and not from what was still in memory.
    reset_model(true);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    draw_members(long_term_loads, beam_ratios);
    expect_unmarked_beam_ratios();
}

// The record the verification keeps for a main beam of 10.5 x 24 cm in grade 1 (fbL 1000,
// fsL 70, E 700000 N/cm2, kE 0.5) of span 364 cm under 20 N/cm: shear 0.309524 and bending
// 0.328611 of the long-term loads. The beam is beam 1 of storey 1, which gets the record's
// number.
void keep_checked_main_beam() {
    // A guard object, so that the global mode goes back to sizing on every way out, including the
    // early return of a failed ASSERT. It sets sizing outright and does not remember the mode
    // found before.
    struct verification_mode {
        verification_mode() { beam_calc_mode = beam_verification; }
        ~verification_mode() { beam_calc_mode = beam_sizing; }
    } verifying;
    beam_work_record work;
    work.kind = beam_main;
    work.member_no = 1;
    work.span = 364;
    work.width = 10.5;
    work.depth = 24;
    work.grade = 1;
    work.e = 700000;
    work.e0 = 350000;
    // The short-term strengths are 1.818 times the long-term ones: 1000 gives 1818 and 70 gives
    // 127.26.
    work.fb_long = work.fb0_long = 1000;
    work.fb_short = work.fb0_short = 1818;
    work.fs_long = work.fs0_long = 70;
    work.fs_short = work.fs0_short = 127.26;
    work.alpha = 1.5;
    work.w_added = work.w[0] = 20;
    // Comes after width and depth are set and before the load item, whose deflection divides by
    // work.i.
    set_beam_member_section(work);
    beam_load_item uniform;
    uniform.valid = 1;
    uniform.position = 182;
    uniform.load = uniform.load_deflection = 20;
    // The values are those of a simple beam under uniform load: moment 20 * 364 * 364 / 8 = 331240
    // and end shears 20 * 364 / 2 = 3640. With area 252 and section modulus 1008 the ratios follow
    // as 1.5 * 3640 / 252 / 70 = 0.3095 and 331240 / 1008 / 1000 = 0.3286.
    uniform.moment = 331240;
    uniform.shear_left = uniform.shear_right = 3640;
    uniform.deflection = 5 * 20 * std::pow(364.0, 4) / (384 * 700000 * work.i);
    work.items.push_back(uniform);
    check_beam_member(work);
    // The list and its count are set together, one record each, so that number 1 is the only valid
    // check number.
    result_lists.beam_check_results.assign(1, beam_check_record{});
    vkcom.beam_check_count = 1;
    ASSERT_EQ(fill_beam_check_record(work, result_lists.beam_check_results[0], 0), 0);
}

// The checked beam's record and number go through the project file into the long-term plan.
TEST_F(CheckRatioPlans, AnOpenedProjectLabelsACheckedBeam) {
    add_beam(1, 1, 3, 1, {}).dt = 1;
    // Needs the beam added just before, because the record's number is entered into beam 1.
    keep_checked_main_beam();
    enter_new_project_shape();
    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    const std::string path = folder.file("plan.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    reset_model(true);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    draw_members(long_term_loads, beam_ratios);
    const model_point a = paper(50, 0), b = paper(3950, 0);
    const double x = a.x + (b.x - a.x) / 2, y = (a.y + b.y) / 2;
    // Cutting shows here too: 0.309524 gives 30 and 0.328611 gives 32, where rounding would give
    // 31 and 33.
    EXPECT_TRUE(has_figure_text("30", x, y + 1.5 * figure_half_cell));
    EXPECT_TRUE(has_figure_text("32", x, y));
}

TEST_F(CheckRatioPlans, AMemberInYHasItsRatiosBesideIt) {
    add_wall(3, 1, 3, 3, {check_record(0.5f, 0.25f), 0, 12.0f, 24.0f});
    draw_members(long_term_loads, beam_ratios);
    const model_point a = paper(4000, 50), b = paper(4000, 3950);
    // For a member along Y the labels stand a fifth of a cell to its right and at 70 per cent of
    // its length from the lower end, with bending below shear.
    const double x = (a.x + b.x) / 2 + 0.2 * figure_cell_width, y = a.y + 0.7 * (b.y - a.y);
    EXPECT_TRUE(has_figure_text("50", x, y));
    EXPECT_TRUE(has_figure_text("25", x, y - 1.5 * figure_half_cell));
}

TEST_F(CheckRatioPlans, AMainBeamIsDrawnWithItsBracketMark) {
    add_beam(1, 1, 3, 1, {}).dt = 1;
    draw_members(long_term_loads, column_ratios);
    // One of the four is the beam's own line, which leaves three for the mark. The column plan
    // draws beams as well but writes no ratios at them.
    EXPECT_EQ(lines().size(), 4u);
    EXPECT_EQ(pen_of_line(50, 0, 3950, 0), 7);
    EXPECT_TRUE(device_texts().empty());
}

TEST_F(CheckRatioPlans, BearingWallsWallsAndColumnsTakeTheirPens) {
    add_bearing_wall(1, 1, 3, 1, 2.0f);
    add_wall(1, 3, 3, 3, {});
    add_column(2, 2);
    draw_members(long_term_loads, column_ratios);
    // A bearing wall takes a pen twice as wide as an ordinary wall, 14 pixels against 7.
    EXPECT_EQ(pen_of_line(50, 0, 3950, 0), 14);
    EXPECT_EQ(pen_of_line(50, 4000, 3950, 4000), 7);
    int circles = 0;
    for (const platform::CanvasRecord& record : recorder->records())
        if (record.operation == "ellipse") {
            ++circles;
            EXPECT_EQ(record.pen.width, 7);
        }
    EXPECT_EQ(circles, 1);
}

TEST_F(CheckRatioPlans, ACheckNumberBeyondTheResultsGivesNoRatios) {
    check_record(0.8f, 0.9f);
    // Only check number 1 exists, so number 2 is the first one past the end. The beam itself must
    // still be drawn, as a single line without a mark.
    add_beam(1, 1, 3, 1, {2, 0, 12.0f, 24.0f}).dt = 2;
    draw_members(long_term_loads, beam_ratios);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_TRUE(device_texts().empty());
}

TEST_F(CheckRatioPlans, NodeEntriesNamingNoLiveMemberAreSkipped) {
    add_beam(1, 1, 3, 1, {}).dt = 2;
    add_beam(1, 3, 3, 3, {}).start_x = -1;
    // draw_members is not used here, since it would build the index again and wipe out the two
    // entries written by hand below.
    rebuild_node_index();
    vkcom.htbl[0][2][0].gg[0] = 2;  // the dead beam
    vkcom.htbl[0][1][0].gg[0] = 3;  // beyond the storey's two beams
    ASSERT_EQ(draw_check_ratio_plan(0, long_term_loads, beam_ratios), 1);
    recorder->clear();
    draw_check_ratio_members(0, long_term_loads, beam_ratios);
    EXPECT_EQ(lines().size(), 1u);
}

// The ratios are fractions and shown is the label expected in per cent. Which of the four ratios
// count depends on term.
struct column_case {
    const char* name;
    int term;
    float long_ratio, short_ratio, windward, leeward;
    const char* shown;
};

class ColumnRatios : public CheckRatioPlans, public ::testing::WithParamInterface<column_case> {};

CASE_TEST(ColumnRatios, TheColumnPlanShowsTheGoverningRatio) {
    const column_case& c = GetParam();
    column_record& column = add_column(2, 2);
    column.case_long_ratio = c.long_ratio;
    column.case_short_ratio = c.short_ratio;
    column.case_wind_ratio = c.windward;
    column.case_wind_ratio_leeward = c.leeward;
    draw_members(c.term, column_ratios);
    const model_point centre = paper(2000, 2000);
    EXPECT_TRUE(has_figure_text(c.shown, centre.x + 0.2 * figure_cell_width, centre.y + 1.8 * figure_half_cell));
    // A single text proves that the ratios which do not govern are left out.
    EXPECT_EQ(device_texts().size(), 1u);
}

// The long-term case shows its own ratio and ignores the three of 0.99. The short-term cases show
// the largest of the axial, windward and leeward ratios: 0.61, 0.80 and 0.95 give 95, while 0.876,
// 0.5 and 0.6 give 87.
CASE_TABLE(CheckRatioPlans, ColumnRatios,
           vk_test::case_list(column_case{"LongTermCutDown", long_term_loads, 0.876f, 0.99f, 0.99f,
                                          0.99f, "87"},
                              column_case{"ShortTermBendingGoverns", short_term_loads, 0.0f, 0.61f,
                                          0.80f, 0.95f, "95"},
                              column_case{"ShortTermAxialGoverns", short_term_loads, 0.0f, 0.876f,
                                          0.5f, 0.6f, "87"}),
           case_name{});

// Each storey's heading appears twice in a row, because its column plan and its beam plan take a
// page each.
struct storey_pages_case {
    const char* name;
    int storeys;
    std::vector<std::string> headings;  // of the pages in order
};

class RatioPlanPages : public CheckRatioPlans, public ::testing::WithParamInterface<storey_pages_case> {};

// A first storey of another structure gets no plans; every plan has a page of its own.
CASE_TEST(RatioPlanPages, EveryStoreyFromTheTopButAMixedFirstStorey) {
    const storey_pages_case& c = GetParam();
    build_figure_building({{2.0, 2.0}, {2.0, 2.0}, c.storeys, 0, {3.0f, 3.0f, 3.0f}, 0.0f, 0.0f, {}});
    overview_document d = new_document();
    d.set_integer(F::storey_count, c.storeys);
    d.set_integer(F::mixed_structure_flag, 1);
    // Goes one page past the last plan, where neither a heading nor a line may appear.
    for (std::size_t page = 1; page <= c.headings.size() + 1; ++page) {
        recorder->clear();
        // Each pass prints everything again but records only the target page, so the counter must
        // restart at 1. It moves on for skipped pages too: four headings always end at 5.
        report_page_counter = 1;
        print_target_page = static_cast<int>(page);
        EXPECT_EQ(short_term_ratio_plans(6, d), 0);
        EXPECT_EQ(report_page_counter, static_cast<int>(c.headings.size()) + 1);
        const bool plan_page = page <= c.headings.size();
        // Line 6 on the first page, line 0 on the others.
        const double heading_y = page == 1 ? 224 : 260;
        EXPECT_EQ(has_text(plan_page ? c.headings[page - 1] : "", 30, heading_y), plan_page) << page;
        EXPECT_EQ(!lines().empty(), plan_page) << page;
    }
}

// With the first storey left out, three storeys give four pages and two storeys give two.
CASE_TABLE(
    CheckRatioPlans, RatioPlanPages,
    vk_test::case_list(storey_pages_case{"ThreeStoreys", 3, {"3 階", "3 階", "2 階", "2 階"}},
                       storey_pages_case{"TwoStoreys", 2, {"2 階", "2 階"}}),
    case_name{});

}  // namespace
}  // namespace vk_test
