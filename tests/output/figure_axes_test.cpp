// The frame of report plans and elevations: axis names, spans, storey labels and heights.
#include "output/figure_axes.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"
#include "tests/support/output_fixture.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AxisTexts = std::vector<std::string>;

struct placed_text {
    std::string text;
    int x, y;  // device pixels
};

class FigureAxes : public ::testing::Test {
protected:
    FigureAxes() : fixture_(vk_test::ResultWindowLayout().image("Image13", 1000, 1000)) {}
    void SetUp() override { select_image(); }
    void select_image() {
        select_canvas("Image13");
        output_ctx.BAIBAI = 1.0;
        output_ctx.output_origin = {0, 0};
        output_ctx.page_flip_height = 1000;
    }
    // The frame of one page window of `kind`, windows of `unit` spans (0: the whole grid).
    void draw_window(int kind, int index, int storey_skip, int unit, int start) {
        vkcom.plan_split_unit[0] = unit;
        vkcom.plan_split_unit[1] = 0;
        int split_x = 0, split_y = 0;
        setup_page_split(unit > 0, split_x, split_y);
        const bool elevation = kind == axes_elevation_x || kind == axes_elevation_y;
        set_page_window_origin(elevation, kind == axes_elevation_y, 0, start, 0);
        set_page_window_start({start, 0, 0});
        // An elevation hands its own kind on to begin_figure, while a plan is begun as figure 0.
        ASSERT_EQ(begin_figure(elevation ? kind : 0), 1);
        // Cleared after the set-up and before the axes, so the records hold only the texts of this
        // call. A test that draws twice has to read its first positions before the second call.
        fixture_.image_recorder("Image13").clear();
        draw_figure_axes(kind, index, storey_skip);
    }
    std::vector<placed_text> texts() {
        std::vector<placed_text> found;
        for (const auto& record : fixture_.image_recorder("Image13").records())
            if (record.operation == "text_out")
                found.push_back({record.text, record.arguments[0], record.arguments[1]});
        return found;
    }
    AxisTexts text_values() {
        AxisTexts values;
        for (const placed_text& t : texts()) values.push_back(t.text);
        return values;
    }
    // Gives the first match. A missing text is reported as a failure that does not stop the test,
    // and -1 goes on into the comparison.
    int y_of(const std::string& text) {
        for (const placed_text& t : texts())
            if (t.text == text) return t.y;
        ADD_FAILURE() << "no text " << text;
        return -1;
    }
    vk_test::OutputFixture fixture_;
};

int count_of(const AxisTexts& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(FigureAxes, PlanWindowNamesOnlyItsOwnGridLines) {
    // Eight spans of 1 m, of which the window shows three from index 3. They lie between X4 and
    // X7, so 1000 is written three times, and 2000 once for the single span along Y.
    vk_test::build_figure_building({{1, 1, 1, 1, 1, 1, 1, 1}, {2}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::name_grid_lines();
    draw_window(axes_plan, 0, 0, 3, 3);
    const AxisTexts values = text_values();
    for (const char* name : {"X4", "X5", "X6", "X7", "Y1", "Y2"})
        EXPECT_EQ(count_of(values, name), 1) << name;
    for (const char* name : {"X1", "X2", "X3", "X8"}) EXPECT_EQ(count_of(values, name), 0) << name;
    EXPECT_EQ(count_of(values, "1000"), 3);
    EXPECT_EQ(count_of(values, "2000"), 1);
}

TEST_F(FigureAxes, ElevationAlongYTakesTheSpansOfItsColumn) {
    // The last list moves a grid point by 100 mm. Along column 1 the two spans of 2000 become 2100
    // and 1900, and a text 2000 would mean that the plain grid spans were taken.
    vk_test::build_figure_building({{2, 2}, {2, 2}, 1, 0, {3.0f}, 0.0f, 0.0f, {{0, 1, 1, 0, 100}}});
    vk_test::name_grid_lines();
    draw_window(axes_elevation_y, 1, 0, 0, 0);
    const AxisTexts values = text_values();
    for (const char* text : {"Y1", "Y2", "Y3", "2100", "1900", "1階", "R階", "3000"})
        EXPECT_EQ(count_of(values, text), 1) << text;
    EXPECT_EQ(count_of(values, "X1"), 0);
    EXPECT_EQ(count_of(values, "2000"), 0);
}

TEST_F(FigureAxes, LengthsTakeTheirIntegerPartAfterASmallBias) {
    vk_test::build_figure_building({{0.91000004}, {1}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    // Overrides the 3 m storey once the building is set up. Cut to an integer, 2899.995 would read
    // 2899, so the bias has to be at least 0.005 to give 2900. The span of 910.00004 shows that a
    // slight excess is cut off.
    vkcom.zz[1] = vkcom.zz[0] + 2899.995;
    draw_window(axes_elevation_x, 0, 0, 0, 0);
    const AxisTexts values = text_values();
    EXPECT_EQ(count_of(values, "910"), 1);
    EXPECT_EQ(count_of(values, "2900"), 1);
}

TEST_F(FigureAxes, StoreySkipLeavesTheFirstStoreyOut) {
    vk_test::build_figure_building({{2}, {2}, 2, 0, {3.0f, 2.5f}, 0.0f, 0.0f, {}});
    draw_window(axes_elevation_x, 0, 0, 0, 0);
    const int first_level_y = y_of("1階");
    const int second_level_y = y_of("2階");
    draw_window(axes_elevation_x, 0, 11, 0, 0);
    EXPECT_EQ(count_of(text_values(), "1階"), 0);
    EXPECT_EQ(count_of(text_values(), "3000"), 0);
    // With the first storey gone, the second level stands where the first stood. The next check
    // makes sure that the two differed before, or this equality would prove nothing.
    EXPECT_EQ(y_of("2階"), first_level_y);
    EXPECT_NE(second_level_y, first_level_y);
}

TEST_F(FigureAxes, LowBaseRaisesTheLevelsButNotTheHeights) {
    vk_test::build_figure_building({{2}, {2}, 2, 0, {3.0f, 2.5f}, 0.0f, 0.0f, {}});
    draw_window(axes_elevation_x, 0, 0, 0, 0);
    const int base_y = y_of("1階"), top_y = y_of("R階");
    // All levels sink by the same 500, so their differences, which the height texts show, stay
    // 3000 and 2500.
    for (double& level : vkcom.zz) level -= 500.0;
    draw_window(axes_elevation_x, 0, 0, 0, 0);
    EXPECT_EQ(y_of("1階"), base_y);
    EXPECT_EQ(y_of("R階"), top_y);
    EXPECT_EQ(count_of(text_values(), "3000"), 1);
    EXPECT_EQ(count_of(text_values(), "2500"), 1);
}

struct axis_label_case {
    const char* name;
    int kai, penthouse, counted, number_offset;
    AxisTexts labels;  // levels 0 ... then the top label
};

class StoreyLabels : public ::testing::TestWithParam<axis_label_case> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(StoreyLabels, NumberedPenthouseAndTop) {
    const axis_label_case& c = GetParam();
    vkcom.kai = c.kai;
    vkcom.penthouse_flag = c.penthouse;
    vkcom.penthouse_as_fourth = c.counted;
    vkcom.zone_info.storey_number_offset = c.number_offset;
    AxisTexts labels;
    // The loop runs past kai when there is a penthouse, so that level's label is asked for too;
    // the top has a function of its own.
    for (int level = 0; level < c.kai + c.penthouse; ++level)
        labels.push_back(storey_label(level, vkcom.kai));
    labels.push_back(top_storey_label());
    EXPECT_EQ(labels, c.labels);
}

// With kai 2 the penthouse is level 2 and reads PH階, with PHR階 at the top. Counted as a storey,
// with kai 3, it is level 3 and reads 4階, with R階 at the top. Offset 1 raises the numbers by one,
// so level 0 reads 2階.
CASE_TABLE(Cases, StoreyLabels,
           vk_test::case_list(
               axis_label_case{"penthouse_apart", 2, 1, 0, 0, {"1階", "2階", "PH階", "PHR階"}},
               axis_label_case{
                   "penthouse_as_storey_4", 3, 1, 1, 0, {"1階", "2階", "3階", "4階", "R階"}},
               axis_label_case{"no_penthouse_numbered_from_2", 2, 0, 0, 1, {"2階", "3階", "R階"}}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
