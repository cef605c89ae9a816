// Chapter 2 of the allowable-stress report, the design of the bearing walls: where its
// sections stand on the printed pages, which analysis cases and storeys they print, the zone
// parts with their own contents, and what the chapter leaves selected behind it.
#include "results/reports/allowable_stress_report.h"

#include "construction/construction_lists.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/floor_list_fields.h"
#include "model/member_tables.h"
#include "output/contents_pages.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "platform/printer.h"
#include "tests/results/print_job_fixture.h"
#include "tests/results/printed_rows.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// A new project on a small grid, two spans each way, with the storeys asked for.
void shape_building(int storeys) {
    building_shape_area& shape = vkcom.building_shape;
    for (int slot = 1; slot <= 19; ++slot) {
        shape.span_lengths_x[slot] = slot <= 2 ? 3.64 : 0.0;
        shape.span_lengths_y[slot] = slot <= 2 ? 2.73 : 0.0;
    }
    vkcom.kai = storeys;
    vkcom.penthouse_flag = 0;
    for (int s = 0; s < storeys; ++s) vkcom.storey_heights.storey_height[s] = 2.9f;
    recount_spnmax();
    update_node_coordinates();
}

class WallChapterTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        shape_building(2);
        report_document_open = 0;
        report_page_pending = 0;
    }

    void tick(const std::vector<int>& boxes) {
        for (int number : boxes) box(number).set_checked(true);
    }

    int print() { return print_allowable_stress_report(form()); }

    std::vector<printed_row> rows() { return printed_rows(output.printer_recorder()); }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

// Boxes of the page "確認申請用（許容）".
constexpr int cover = 6, contents = 7, wall_chapter = 4, zone_parts = 148, spec_lists = 52,
              wall_layout = 13, art46 = 14, art46_seismic = 15, art46_wind = 16, art46_ratio = 17,
              horizontal_forces = 21, seismic_force = 18, wind_force = 19, secondary_design = 31,
              rigidity_centre = 32, torsion = 97, sufficiency = 42, sufficiency_seismic = 44,
              sufficiency_wind = 45, diaphragms = 100, holding_strength = 150, line_weights = 101, diaphragm_check = 104;


int row_height(int grid_rows) {
    return platform::printer().page_height() / grid_rows;
}

int times_printed(const std::vector<printed_row>& rows, const std::string& text) {
    int times = 0;
    for (const printed_row& row : rows) times += occurrences(row.text, text);
    return times;
}

// The pages, in order, of every row holding the text.
std::vector<int> pages_holding(const std::vector<printed_row>& rows, const std::string& text) {
    std::vector<int> pages;
    for (const printed_row& row : rows)
        if (holds(row.text, text)) pages.push_back(row.page);
    return pages;
}


const layout_case layout_cases[] = {
    {"WindAndRatioTablesAloneShareAPage",
     {wall_chapter, art46, art46_wind, art46_ratio},
     {{"2.2.2   風圧力に対する", 1, 6}, {"2.2.3   Ｌｄ", 1, 31}}},
    {"AllThreeWallQuantityTablesStackOnAPage",
     {wall_chapter, art46, art46_seismic, art46_wind, art46_ratio},
     {{"2.2.1   地震力に対する", 1, 7}, {"2.2.2   風圧力に対する", 1, 20}, {"2.2.3   Ｌｄ", 1, 45}}},
    {"SeismicForceTableTakesThePageAfterTheBuildingWeights",
     {wall_chapter, horizontal_forces, seismic_force, wind_force},
     {{"2.3   水平力に対する耐力壁の算定", 1, 6}, {"2.3.1   地震力の算定", 2, 6}, {"2.3.2   風圧力の算定", 3, 6}}},
    {"TheLegendOfTheSecondaryDesignStandsAloneOnItsPage",
     {wall_chapter, secondary_design, torsion},
     {{"2.4  ２次設計", 1, 6, wide_rows}, {"2.4.4   ねじれ補正値と鉛直構面の検討", 2, 6, wide_rows}}},
};

class WallChapterLayout : public WallChapterTest, public ::testing::WithParamInterface<layout_case> {};

CASE_TEST(WallChapterLayout, HeadingsStandOnTheirPagesAndRows) {
    const layout_case& c = GetParam();
    tick(c.boxes);
    ASSERT_EQ(print(), 0);

    const std::vector<printed_row> printed = rows();
    for (const heading_place& heading : c.headings) {
        const std::optional<printed_row> found = first_row_holding(printed, heading.text);
        ASSERT_TRUE(found.has_value()) << heading.text;
        EXPECT_EQ(found->page, heading.page) << heading.text;
        EXPECT_EQ(found->y, heading.row * row_height(heading.grid_rows)) << heading.text;
    }
}

CASE_TABLE(Report, WallChapterLayout, layout_cases, case_name());

// A storey's quarter-division table under its last plan window when that took the upper
// half of a page, else at the top of a page of its own.
struct half_page_case {
    std::string name;
    int box;
    int split_x;  // grid spans a window: 2 gives one window a storey, 1 gives two
    bool table_under_the_plan;
    int grid_rows;
};

const half_page_case half_page_cases[] = {
    {"SeismicOddWindowsTableUnderThePlan", sufficiency_seismic, 2, true, wide_rows},
    {"SeismicEvenWindowsTableOnANewPage", sufficiency_seismic, 1, false, wide_rows},
    {"WindOddWindowsTableUnderThePlan", sufficiency_wind, 2, true, report_rows},
    {"WindEvenWindowsTableOnANewPage", sufficiency_wind, 1, false, report_rows},
};

class WallChapterHalfPages : public WallChapterTest,
                             public ::testing::WithParamInterface<half_page_case> {};

CASE_TEST(WallChapterHalfPages, TheStoreysTableFollowsItsLastWindow) {
    const half_page_case& c = GetParam();
    PageSetupAnswer split{1, 0, c.split_x, 2};
    shape_building(1);
    tick({wall_chapter, sufficiency, c.box});
    ASSERT_EQ(print(), 0);

    const std::vector<printed_row> printed = rows();
    const std::optional<printed_row> caption = first_row_holding(printed, "  1 階");
    const std::optional<printed_row> table = first_row_holding(printed, "1階 Ｘ方向");
    ASSERT_TRUE(caption && table);
    const int windows = c.table_under_the_plan ? 1 : 2;
    EXPECT_EQ(table->page, caption->page + (windows - 1)) << "the last window's page";
    const int top_row = c.table_under_the_plan ? 48 : 6;
    // The table's first printed line: an empty line, then the writer's own opening lines.
    const int printed_row_number = table->y / row_height(c.grid_rows);
    EXPECT_GE(printed_row_number, top_row + 1);
    EXPECT_LE(printed_row_number, top_row + 3);
}

CASE_TABLE(Report, WallChapterHalfPages, half_page_cases, case_name());

// The choice of loading directions: cases 1-4 only, the case without direction left out,
// in every section that repeats per case.
struct case_range_case {
    std::string name;
    std::vector<int> boxes;
};

const case_range_case case_range_cases[] = {
    {"WallLayout", {wall_layout}},
    {"RigidityCentres", {secondary_design, rigidity_centre}},
    {"TorsionCorrection", {secondary_design, torsion}},
    {"DiaphragmChecks", {diaphragms, diaphragm_check}},
};

class WallChapterCaseRange : public WallChapterTest,
                             public ::testing::WithParamInterface<case_range_case> {};

CASE_TEST(WallChapterCaseRange, DirectionsOnlyLeaveOutTheCaseWithoutDirection) {
    const case_range_case& c = GetParam();
    form().RadioGroup2.set_item_index(2);
    tick({wall_chapter});
    tick(c.boxes);
    ASSERT_EQ(print(), 0);

    const std::vector<printed_row> printed = rows();
    EXPECT_EQ(times_printed(printed, "加力方向未考慮時"), 0);
    for (const char* direction : {"Ｘ方向正加力・Ｙ方向正加力時", "Ｘ方向正加力・Ｙ方向負加力時",
                                  "Ｘ方向負加力・Ｙ方向正加力時", "Ｘ方向負加力・Ｙ方向負加力時"})
        EXPECT_GE(times_printed(printed, direction), 1) << direction;
    EXPECT_EQ(get_analysis_case(), 0) << "every section puts back the case it found loaded";
}

CASE_TABLE(Report, WallChapterCaseRange, case_range_cases, case_name());

// The wall list has no entry in use, the floor list has: the chapter's heading stands over
// the floor list and the wall layout does not repeat it.
TEST_F(WallChapterTest, TheFirstListPrintedCarriesTheChapterHeading) {
    for (int number = 1; number <= 50; ++number) {
        spec_entry(spec_list_kind::wall_spec, number)->texts[1][0] = '\0';
        spec_entry(spec_list_kind::floor_spec, number)->texts[1][0] = '\0';
    }
    spec_list_entry& floor = *spec_entry(spec_list_kind::floor_spec, 1);
    std::snprintf(floor.texts[1], sizeof floor.texts[1], "%s", "F");
    floor.floats[floor_spec_adopted] = 1.0f;
    tick({wall_chapter, spec_lists, wall_layout});
    ASSERT_EQ(print(), 0);

    const std::vector<printed_row> printed = rows();
    EXPECT_EQ(times_printed(printed, "2.  耐力壁の設計"), 1);
    const std::optional<printed_row> heading = first_row_holding(printed, "2.  耐力壁の設計");
    const std::optional<printed_row> layout = first_row_holding(printed, "2.1   耐力壁の配置");
    ASSERT_TRUE(heading && layout);
    EXPECT_EQ(heading->page, 1);
    EXPECT_EQ(heading->y, 6 * row_height(report_rows));
    EXPECT_GT(layout->page, heading->page);
}

// A zone analysis split at the middle Y grid line with the zone parts ticked: 2.1 for the
// whole building and each zone, the zone settings before zone 1, the diaphragms once; the
// zone contents give the pages each zone's part was printed on; 2.7 once, for the whole
// building.
TEST_F(WallChapterTest, ZoneAnalysisRepeatsTheWallLayoutWithItsOwnContents) {
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_analysis_flag = 1;
    zones.zone_direction = 1;
    zones.zone_boundary_line = 2;
    zones.zone_share_ratio = 0.5f;
    tick({cover, contents, zone_parts, wall_chapter, wall_layout, diaphragms, line_weights, holding_strength});
    ASSERT_EQ(print(), 0);

    const std::vector<printed_row> printed = rows();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file(), true);
    const std::vector<int> layouts = pages_holding(printed, "2.1   耐力壁の配置");
    ASSERT_EQ(layouts.size(), 3u) << "the whole building, zone 1 and zone 2";
    EXPECT_EQ(times_printed(printed, "2.  耐力壁の設計"), 1);
    const std::vector<int> weights = pages_holding(printed, "2.6.1 通り別重量の算定");
    const std::vector<int> settings = pages_holding(printed, "ゾーン解析の指定");
    ASSERT_EQ(weights.size(), 1u);
    ASSERT_EQ(settings.size(), 2u) << "the entry of the zone contents and the settings page";
    EXPECT_LT(layouts[0], weights[0]);
    EXPECT_LT(weights[0], settings[1]) << "the whole building's diaphragms before the zone parts";
    EXPECT_EQ(settings[1] + 1, layouts[1]);
    const std::vector<int> holding = pages_holding(printed, "2.7 荷重変形曲線による保有水平耐力の検討");
    ASSERT_EQ(holding.size(), 1u);
    EXPECT_LT(weights[0], holding[0]);
    EXPECT_LT(holding[0], settings[1]);

    // The zone contents follow the contents on the third page: zone 1's entries, then zone 2's.
    std::vector<int> shown;
    for (const printed_row& row : printed) {
        if (row.page != 3 || !holds(row.text, "2.1  耐力壁の配置")) continue;
        std::smatch match;
        if (std::regex_search(row.text, match, std::regex("([0-9]+) *$"))) shown.push_back(std::stoi(match[1]));
    }
    ASSERT_EQ(shown.size(), 2u);
    for (int zone = 1; zone <= 2; ++zone)
        EXPECT_EQ(shown[zone - 1], printed_page_number(pages[static_cast<std::size_t>(layouts[zone] - 1)]))
            << "zone " << zone;
    EXPECT_EQ(current_zone, 0);
}

}  // namespace
}  // namespace vk_test
