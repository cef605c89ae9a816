// Dimension chains of input-screen plans, frame elevations and the roof framing plan.
#include "output/dimension_chains.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/roof_model.h"
#include "output/dxf_file.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Accepts digits only, so grid names such as "X1", storey names such as "1階" and grouped values
// such as "1,820" are not counted as lengths. The explicit empty check matters because all_of is
// true on an empty range. The cast to unsigned char keeps isdigit defined for the bytes of
// multi-byte characters, which can be negative as plain char.
bool is_length(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Draws on a 1000 by 1000 pixel image and reads the result back from the calls that image
// recorded. The recorder belongs to the fixture of one test, so the lists and counts below cover
// everything drawn since that test began.
class ChainCanvas : public ::testing::Test {
protected:
    ChainCanvas() : fixture_(vk_test::ResultWindowLayout().image("Image13", 1000, 1000)) {}
    void SetUp() override {
        select_canvas("Image13");
        // Scale 1 and origin 0 make device x equal to page x, which lets verticals_at be asked for
        // a position computed from figure_origin and figure_scale.
        output_ctx.BAIBAI = 1.0;
        output_ctx.output_origin = {0, 0};
        output_ctx.page_flip_height = 1000;
    }
    // Length texts in the order drawn.
    Texts lengths() {
        Texts found;
        for (const auto& record : fixture_.image_recorder("Image13").records())
            if (record.operation == "text_out" && is_length(record.text))
                found.push_back(record.text);
        return found;
    }
    Texts texts() {
        Texts found;
        for (const auto& record : fixture_.image_recorder("Image13").records())
            if (record.operation == "text_out") found.push_back(record.text);
        return found;
    }
    // Vertical lines drawn at device x.
    int verticals_at(int x) {
        const auto& records = fixture_.image_recorder("Image13").records();
        int count = 0;
        // A line counts only as a move_to directly followed by a line_to with the same x, so the
        // loop starts at 1 to have a record to look back at. A line_to that continues an earlier
        // line_to is not counted.
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].operation == "line_to" && records[i - 1].operation == "move_to" &&
                records[i].arguments[0] == x && records[i - 1].arguments[0] == x)
                ++count;
        return count;
    }
    vk_test::OutputFixture fixture_;
};

// Five X spans of 910 mm and one Y span; a bearing wall along Y on each of the X lines
// (indices from 0).
void build_module_plan(const std::vector<int>& wall_lines) {
    vk_test::build_figure_building({{0.91, 0.91, 0.91, 0.91, 0.91}, {1.0}, 1, 0, {3.0f}, 0.0f,
                                    0.0f, {}});
    vk_test::name_grid_lines();
    for (int line : wall_lines) vk_test::add_bearing_wall(line + 1, 1, line + 1, 2, 1.0f);
    rebuild_node_index();
}

// The expected lengths are in drawing order: the segments between wall lines from left to right,
// then the overall length when there is more than one segment.
struct plan_chain_case {
    const char* name;
    std::vector<int> wall_lines;
    Texts lengths;
};

class PlanChains : public ChainCanvas, public ::testing::WithParamInterface<plan_chain_case> {};

CASE_TEST(PlanChains, ThroughTheLinesThatCarryBearingWalls) {
    const plan_chain_case& c = GetParam();
    build_module_plan(c.wall_lines);
    ASSERT_EQ(setup_input_figure(0, 20, 10), 1);
    draw_plan_dimension_lines(27, 0);
    EXPECT_EQ(lengths(), c.lengths);
    const Texts names = texts();
    EXPECT_EQ(std::count(names.begin(), names.end(), "X1"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Y1"), 0);  // nothing runs along X
}

CASE_TABLE(Cases, PlanChains,
           vk_test::case_list(plan_chain_case{"two_segments", {0, 2, 5}, {"1820", "2730", "4550"}},
                              plan_chain_case{"outermost_lines_only", {0, 5}, {"4550"}},
                              plan_chain_case{"inner_lines_only", {2, 3}, {"910"}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(PlanChainsDxf, ThousandsSeparatorsAlongTheLine) {
    vk_test::OutputFixture fixture;
    build_module_plan({0, 2, 5});
    set_dxf_layer_mode(1);
    const std::string path = fixture.folder.file("伏図.DXF");
    ASSERT_EQ(open_dxf_file(path, 1, 0, 0), 0);
    ASSERT_EQ(setup_input_figure(0, 20, 10), 1);
    draw_plan_dimension_lines(27, 0);
    // The file has to be closed before it is read back, because the target gets its content on
    // closing. The layer mode is then put back to 0 so that it does not carry over into later
    // tests.
    close_dxf_file();
    set_dxf_layer_mode(0);
    const vk_test::DxfReadback readback = vk_test::read_back_dxf(path);
    ASSERT_TRUE(readback.error.empty()) << readback.error;
    Texts lengths;
    // rfind with position 0 tests for a prefix, so only texts on the dimension layer are taken.
    // The value is what follows the last space of the readback line; grouped lengths contain no
    // space, so none is cut short.
    for (const std::string& line : readback.lines)
        if (line.rfind("TEXT 寸法線・寸法値 ", 0) == 0)
            lengths.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(lengths, (Texts{"1,820", "2,730", "4,550"}));
}

TEST_F(ChainCanvas, WallLineChainEndsWithTheRestOfTheLine) {
    vk_test::build_figure_building({{0.91, 0.91, 0.91}, {1.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::name_grid_lines();
    // The only wall stands on the third X line, 2 x 910 = 1820 from the first, and so splits the
    // line of 2730 into 1820 and 910.
    vk_test::add_bearing_wall(3, 1, 3, 2, 1.0f);
    rebuild_node_index();
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    ASSERT_EQ(setup_input_figure(1, 20, 10), 1);
    draw_wall_line_dimensions(0, 0, 1, 1, 3);
    // First the chain, 1820 to the wall and 910 for the rest, then 2730 overall, and last the
    // storey height of 3.0 m as 3000. With a single storey that height is not repeated as a total.
    EXPECT_EQ(lengths(), (Texts{"1820", "910", "2730", "3000"}));
    // Truncates to whole pixels like the canvas mapping does, so the result can be compared
    // exactly with recorded coordinates.
    const auto page_x = [](double model_x) {
        return static_cast<int>(figure_origin[0] + model_x * figure_scale);
    };
    EXPECT_EQ(verticals_at(page_x(1820)), 1);  // the chain tick
    EXPECT_EQ(verticals_at(page_x(2730)), 1);  // the overall tick only
    const Texts names = texts();
    for (const char* name : {"X1", "X2", "X3", "X4", "1階", "R階"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

TEST_F(ChainCanvas, WallLineWithoutWallsHasTheOverallDimensionOnly) {
    vk_test::build_figure_building({{0.91, 0.91, 0.91}, {1.0}, 2, 0, {3.0f, 2.8f}, 0.0f, 0.0f,
                                    {}});
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    ASSERT_EQ(setup_input_figure(1, 20, 10), 1);
    draw_wall_line_dimensions(0, 1, 2, 1, 3);
    // With no wall there is no chain, only 3 x 910 = 2730. Two storeys add their own heights, 3000
    // and 2800, and then the sum 5800.
    EXPECT_EQ(lengths(), (Texts{"2730", "3000", "2800", "5800"}));
}

TEST_F(ChainCanvas, RoofPlanFrameStartsAtTheRoofOutline) {
    vk_test::build_two_by_three();
    roof_plane& plane = vkcom.roof_model[0].planes[0];
    vkcom.roof_model[0].plane_count = 1;
    set_plane_vertex_count(plane, 3);
    // The outline reaches 1000 to the left of the first grid line at x = 0, so the frame of the
    // figure begins at x = -1000.
    set_plane_vertex(plane, 0, {-1000, 0, 0});
    set_plane_vertex(plane, 1, {6000, 0, 0});
    set_plane_vertex(plane, 2, {6000, 4000, 0});
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    ASSERT_EQ(setup_input_figure(12, 20, 10), 1);
    draw_roof_plan_dimension_lines(27, 0);
    // Because the figure starts at the outline, the first grid line lies 1000 model units in from
    // figure_origin. Were the origin at the grid, its tick would be at figure_origin itself.
    const int line_0 = static_cast<int>(figure_origin[0] + 1000 * figure_scale);
    EXPECT_EQ(verticals_at(line_0), 1);
    // Five grid spans of 2000 are given one by one, without a sum. The part of the roof beyond the
    // grid, 1000 wide, gets no length of its own.
    EXPECT_EQ(lengths(), (Texts{"2000", "2000", "2000", "2000", "2000"}));
}

}  // namespace
