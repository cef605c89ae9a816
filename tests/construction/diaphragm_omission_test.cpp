// The diaphragm-omission check on a storey of two X wall lines under one floor-multiplier
// region: the report table, its page rule, and the verdicts the detailed calculation logs.
#include "construction/diaphragm_omission.h"

#include "app/keisan_form.h"
#include "calc/calc_steps.h"
#include "output/calc_logs.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/app/main_window_fixture.h"
#include "tests/construction/diaphragm_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

const char* const y1_row =
    "│Y1      │ 3.640│ 14.26│  4.28│◎├───┼───┼─────┼──┼───┼───┼───┼───┤";
const char* const x_span_line =
    "├────┼───┼───┼───┼─┤ 3.640│ 3.640│  3.92  OK│ 1.0│ 16.07│  OK　│  1.57│  OK　│";
const char* const x1_row =
    "│X1      │ 3.640│　－　│　－　│－├───┼───┼─────┼──┼───┼───┼───┼───┤";
const char* const y_span_line =
    "├────┼───┼───┼───┼─┤ 7.280│ 3.640│  3.92  OK│ 1.0│ 16.07│  OK　│  3.15│  OK　│";
const char* const closing_rule =
    "└────┴───┴───┴───┴─┴───┴───┴─────┴──┴───┴───┴───┴───┘";

bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The check in report mode on the main form's screen target.
Lines report_table(int* result = nullptr) {
    select_text_target(nullptr, 1);
    const int status = check_diaphragm_omission(0);
    if (result) *result = status;
    return current_text_target_lines();
}

TEST(DiaphragmOmissionTable, WholeTableOfTheFixture) {
    OutputFixture fixture;
    start_diaphragm_building();
    int result = -2;
    const Lines lines = report_table(&result);
    EXPECT_EQ(result, 0);
    std::string text;
    for (const std::string& line : lines) text += platform::cp932_to_utf8(line) + "\n";
    EXPECT_TRUE(matches_golden(fixture_path("construction/diaphragm_omission.txt"), text));
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "1階　Ｘ方向");
    EXPECT_EQ(lines[20], y1_row);
    EXPECT_EQ(lines[21], x_span_line);
    EXPECT_TRUE(holds(lines, x1_row));
    EXPECT_TRUE(holds(lines, y_span_line));
    EXPECT_EQ(lines.back(), closing_rule);
}

// Variations of the fixture in report mode, and what the detailed calculation logs.
struct VariationCase {
    const char* name;
    std::function<void()> change;
    int result;
    Lines table_lines;  // lines the table holds; empty: no table at all
    Lines log;          // warning lines of mode 1
};

const auto set_region_multiplier = [](int thousandths) {
    return [thousandths] { vkcom.room_names[0][0].room_values[4] = thousandths; };
};

const VariationCase variations[] = {
    {"as_built", {}, 0, {y1_row, x_span_line}, {}},
    {"region_multiplier_500",
     set_region_multiplier(500),
     0,
     {"├────┼───┼───┼───┼─┤ 3.640│ 3.640│  0.98  NG│ 1.0│  4.01│  OK　│  6.31│  NG　│"},
     {"計算エラー　水平構面計算省略　　NG"}},
    {"region_multiplier_1000",
     set_region_multiplier(1000),
     0,
     {"├────┼───┼───┼───┼─┤ 3.640│ 3.640│  1.96  OK│ 1.0│  8.03│  OK　│  3.15│  OK　│"},
     {"計算エラー　水平構面計算省略　　NG"}},  // the Y span is too shallow
    {"upper_storey_wall_on_the_y_span",
     [] {
         start_diaphragm_building(2);
         add_bearing_wall(1, 2, 1, 2, 2, 1.0f);
         rebuild_node_index();
     },
     0,
     {"├────┼───┼───┼───┼─┤ 7.280│ 3.640│  3.92  OK│ 1.6│ 10.04│  OK　│  5.05│  NG　│"},
     {"計算エラー　水平構面計算省略　　NG"}},
    {"storey_strength_14",
     [] { set_x_line_results(0, 14268.8f, 14268.8f, 14.0f); },
     0,
     {"│Y1      │ 3.640│  7.00│  4.28│◎├───┼───┼─────┼──┼───┼───┼───┼───┤"},
     {}},
    {"storey_strength_13_98",
     [] { set_x_line_results(0, 14268.8f, 14268.8f, 13.98f); },
     0,
     {"│Y1      │ 3.640│  6.99│  4.28│○├───┼───┼─────┼──┼───┼───┼───┼───┤"},
     {}},
    {"node_moved_off_the_grid",
     [] { move_diaphragm_node(2, 2, 0.0, 300.0); },
     -1,
     {},
     {"ワーニング　この物件は水平構面の計算を省略できません"}},
    {"no_region", [] { vkcom.room_count[0] = 0; }, 0, {}, {}},
    {"region_multiplier_0", set_region_multiplier(0), 0, {}, {}},
    {"storey_number_offset_1",
     [] { vkcom.zone_info.storey_number_offset = 1; },
     0,
     {"2階　Ｘ方向", "2階　Ｙ方向"},
     {}},
    {"region_corners_far_outside",
     [] {
         add_floor_region(0, 1, 1, 30000, -5, 1000);
         add_floor_region(0, -3, 1, 102, 102, 1000);
         vkcom.room_count[0] = 3000;
     },
     0,
     {y1_row},
     {"計算エラー　水平構面計算省略　　NG"}},  // the second region lowers ⊿Qa to 1.96
};

class DiaphragmOmissionTable : public ::testing::TestWithParam<VariationCase> {};

TEST_P(DiaphragmOmissionTable, ReportModeWritesTheTable) {
    const VariationCase& c = GetParam();
    OutputFixture fixture;
    start_diaphragm_building();
    if (c.change) c.change();
    int result = -2;
    const Lines lines = report_table(&result);
    EXPECT_EQ(result, c.result);
    if (c.table_lines.empty()) {
        EXPECT_EQ(lines, Lines{});
    }
    for (const std::string& line : c.table_lines)
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiaphragmOmissionTable, ::testing::ValuesIn(variations),
                         case_name());

// The detailed calculation's last step: verdicts in the warning log of the calculation
// window, no table.
class DiaphragmOmissionLog : public MainWindowTest,
                             public ::testing::WithParamInterface<VariationCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        set_calc_quiet(0);
        start_calculation_window();
    }
};

TEST_P(DiaphragmOmissionLog, CalculationModeLogsOnlyTheVerdict) {
    const VariationCase& c = GetParam();
    start_diaphragm_building();
    if (c.change) c.change();
    Keisan->RichEdit2.clear();
    EXPECT_EQ(calc_steps().check_diaphragm_omission(1), c.result);
    EXPECT_EQ(Keisan->RichEdit2.lines(), c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiaphragmOmissionLog, ::testing::ValuesIn(variations),
                         case_name());

// A printed report in which the table begins at line 62 of a page.
TEST(DiaphragmOmissionPages, RowThatNoLongerFitsClosesThePageAndRepeatsTheHeading) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    PageSetupAnswer answer(1, 0);
    start_diaphragm_building();
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    setup_figure_extent(0);
    set_line_count(62);
    EXPECT_EQ(check_diaphragm_omission(0), 0);
    const Lines calls = fixture.printer_calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "new_page"), 1);
    std::string printed;
    for (const platform::CanvasRecord& record : fixture.printer_recorder().records())
        if (record.operation == "text_out") printed += record.text;
    // The printer takes the texts without their blanks.
    std::string page_end = std::string(x_span_line) + closing_rule;
    page_end.erase(std::remove(page_end.begin(), page_end.end(), ' '), page_end.end());
    EXPECT_EQ(printed.substr(printed.size() - std::min(printed.size(), page_end.size())), page_end);
    const Lines page_2 = current_text_target_lines();
    ASSERT_GE(page_2.size(), 21u);
    EXPECT_EQ(page_2[0], " 水平構面構造計算省略条件");
    EXPECT_EQ(page_2[11], "1階　Ｘ方向");
    EXPECT_EQ(page_2[20].substr(0, 10), "│Y2      ");
    end_print_document();
}

}  // namespace
}  // namespace vk_test
