// The wall-strength and axial-force elevation: the wall values, the column forces and the
// transferred forces with their squares on a screen page, in a DXF file and on a printed
// page; the transfer list added up per receiving node; the two zone passes.
#include "report/wall_strength_elevation.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/image.h"
#include "report/elevation_members.h"
#include "report/framing_elevation.h"
#include "tests/report/elevation_building.h"
#include "tests/report/plan_readout.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using vk_test::paper_at;
using vk_test::paper_text;

// Values at the four-byte positions of a node-force record: 51 and 52 the axial forces
// under horizontal load in X and Y, 53 and 54 those at the allowable strength.
struct node_forces {
    float x = 0.0f, y = 0.0f, allowable_x = 0.0f, allowable_y = 0.0f;
};

// Numbers the node (storey, y, x from 0) with the next force record and gives it forces.
void number_node(int storey, int iy, int ix, const node_forces& f) {
    const int number = ++vkcom.node_force_count;
    ASSERT_EQ(reserve_node_force_records(number), 0);
    vkcom.htbl[storey][iy][ix].force_no = number;
    float* values = vkcom.node_force_block[number - 1].values;
    values[node_force_horizontal_values] = f.x;
    values[node_force_horizontal_values + 1] = f.y;
    values[node_force_horizontal_values + 2] = f.allowable_x;
    values[node_force_horizontal_values + 3] = f.allowable_y;
}

// A transfer from the node (storey, y, x from 1) to another with its share.
void add_transfer(int from_storey, int from_y, int from_x, int to_storey, int to_y, int to_x,
                  float share) {
    axial_transfer_record t{};
    t.from_storey = static_cast<int16_t>(from_storey);
    t.from_y = static_cast<int16_t>(from_y);
    t.from_x = static_cast<int16_t>(from_x);
    t.to_storey = static_cast<int16_t>(to_storey);
    t.to_y = static_cast<int16_t>(to_y);
    t.to_x = static_cast<int16_t>(to_x);
    t.hi = share;
    result_lists.axial_transfer_table.push_back(t);
    vkcom.axial_transfer_count = static_cast<int>(result_lists.axial_transfer_table.size());
}

// The column X1/Y1 with -1.25 kN under horizontal load; the storey-2 node X1/Y2 with 3.0
// kN passing half of it down to X1/Y1; the column X3/Y1 without force.
void add_column_forces() {
    number_node(0, 0, 0, {-1.25f});
    number_node(1, 1, 0, {3.0f, 0.0f, 0.0f, 0.0f});
    number_node(0, 0, 2, {});
    add_transfer(2, 2, 1, 1, 1, 1, 0.5f);
}

class WallStrengthScreen : public ::testing::Test {
protected:
    WallStrengthScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        vk_test::build_elevation_building();
        add_column_forces();
        vk_test::select_fine_screen_page("Image13");
        vk_test::whole_grid_window();
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }

    // The members' pass alone, on the figure begun for the direction.
    void draw_members(int direction, int line) {
        ASSERT_EQ(begin_figure(direction + 1), 1);
        recorder().clear();
        ASSERT_EQ(accumulate_element_axial_forces(0), 1);
        const transferred_force_arrays arrays{transferred_axial_forces[0].data(),
                                              transferred_axial_forces[1].data(),
                                              static_cast<int>(transferred_axial_forces[0].size())};
        draw_elevation_line_members(elevation_figure::wall_strength, direction, line, arrays);
        free_element_axial_force_arrays();
    }

    // The filled squares drawn, by their page centres.
    std::vector<model_point> square_centres() {
        std::vector<model_point> centres;
        for (const platform::CanvasRecord& r : recorder().records()) {
            if (r.operation != "polygon") continue;
            // The corners, the outline closed back to the first.
            std::vector<int> xs, ys;
            for (std::size_t k = 0; k + 1 < r.arguments.size(); k += 2) {
                xs.push_back(r.arguments[k]);
                ys.push_back(r.arguments[k + 1]);
            }
            const auto [x_min, x_max] = std::minmax_element(xs.begin(), xs.end());
            const auto [y_min, y_max] = std::minmax_element(ys.begin(), ys.end());
            EXPECT_NEAR((*x_max - *x_min) / 10.0, 10.0, 0.11);
            EXPECT_NEAR((*y_max - *y_min) / 10.0, 10.0, 0.11);
            centres.push_back({(*x_min + *x_max) / 20.0, (40000 - *y_min - *y_max) / 20.0, 0.0});
        }
        return centres;
    }

    vk_test::OutputFixture fixture_;
};

model_point offset(const model_point& p, double dx, double dy) { return {p.x + dx, p.y + dy, 0.0}; }

TEST_F(WallStrengthScreen, WritesWallValuesColumnForcesAndTransfers) {
    draw_members(0, 0);
    const model_point p0 = paper_at(0, 3000), centre = paper_at(1000, 1500);
    vk_test::expect_texts(vk_test::paper_texts(recorder()),
                          {{"2.0", offset(centre, p0.x - centre.x + 4, 12)},
                           {"3.920", offset(centre, p0.x - centre.x + 4, 0)},
                           {"2.500", offset(centre, p0.x - centre.x + 4, -12)},
                           {"-1.250", offset(paper_at(0, 0), 4, 12)},
                           {"(1.500)", offset(p0, 4, 24)}});
    const std::vector<model_point> squares = square_centres();
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_NEAR(squares[0].x, p0.x, 0.11);
    EXPECT_NEAR(squares[0].y, p0.y, 0.11);
}

// A force passed on across Y reaches only the X elevation.
TEST_F(WallStrengthScreen, YElevationShowsNoForcePassedAcrossY) {
    draw_members(1, 0);
    for (const paper_text& t : vk_test::paper_texts(recorder())) EXPECT_EQ(t.text.find('('), std::string::npos) << t.text;
    EXPECT_TRUE(square_centres().empty());
}

TEST_F(WallStrengthScreen, FigureRestoresTheTextCellAndKeepsItsPicture) {
    ASSERT_EQ(figure_cell_width, 9);
    EXPECT_EQ(draw_wall_strength_elevation(0, 0), 1);
    EXPECT_EQ(figure_cell_width, 9);
    EXPECT_TRUE(transferred_axial_forces[0].empty());
    const std::vector<paper_text> texts = vk_test::paper_texts(recorder());
    const model_point p0 = paper_at(0, 3000);
    int transferred = 0;
    for (const paper_text& t : texts)
        if (t.text == "(1.500)") {
            ++transferred;
            EXPECT_NEAR(t.at.x, p0.x + 4, 0.11);
            EXPECT_NEAR(t.at.y, p0.y + 24, 0.11);
        }
    EXPECT_EQ(transferred, 1);
    auto* image = dynamic_cast<platform::Image*>(fixture_.result_window().find_component("Image13"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->save_png(platform::current_directory() + "/wall_strength_elevation.png"));
}

TEST(ElevationFigures, NothingOnAGridWithoutSpans) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::select_fine_screen_page("Image13");
    fixture.image_recorder("Image13").clear();
    EXPECT_EQ(draw_framing_elevation(0, 0), 0);
    EXPECT_EQ(draw_wall_strength_elevation(0, 0), 0);
    EXPECT_TRUE(vk_test::paper_lines(fixture.image_recorder("Image13")).empty());
    EXPECT_TRUE(vk_test::paper_texts(fixture.image_recorder("Image13")).empty());
    EXPECT_EQ(figure_cell_width, 9);
}

// --- The transfer list ---

struct transfer_case {
    const char* name;
    std::vector<axial_transfer_record> entries;  // storeys and grid lines from 1
    int level;
    std::vector<float> x, y;  // per force record
};

class TransferredForces : public ::testing::TestWithParam<transfer_case> {};

// Records: 1 storey 1 X1/Y1; 2 storey 2 X1/Y2; 3 storey 2 X2/Y1.
TEST_P(TransferredForces, AddUpPerReceivingNode) {
    vk_test::build_elevation_building();
    number_node(0, 0, 0, {});
    number_node(1, 1, 0, {3.0f, 4.0f, 5.0f, 6.0f});
    number_node(1, 0, 1, {7.0f, 8.0f, 9.0f, 10.0f});
    for (const axial_transfer_record& t : GetParam().entries)
        add_transfer(t.from_storey, t.from_y, t.from_x, t.to_storey, t.to_y, t.to_x, t.hi);
    EXPECT_EQ(accumulate_element_axial_forces(GetParam().level), 1);
    EXPECT_EQ(transferred_axial_forces[0], GetParam().x);
    EXPECT_EQ(transferred_axial_forces[1], GetParam().y);
    EXPECT_EQ(free_element_axial_force_arrays(), 1);
    EXPECT_TRUE(transferred_axial_forces[0].empty());
    EXPECT_TRUE(transferred_axial_forces[1].empty());
}

axial_transfer_record entry(int fs, int fy, int fx, int ts, int ty, int tx, float share) {
    axial_transfer_record t{};
    t.from_storey = static_cast<int16_t>(fs);
    t.from_y = static_cast<int16_t>(fy);
    t.from_x = static_cast<int16_t>(fx);
    t.to_storey = static_cast<int16_t>(ts);
    t.to_y = static_cast<int16_t>(ty);
    t.to_x = static_cast<int16_t>(tx);
    t.hi = share;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferredForces,
    ::testing::Values(
        transfer_case{"across_y_passes_the_x_force", {entry(2, 2, 1, 1, 1, 1, 0.5f)}, 0, {1.5f, 0, 0}, {0, 0, 0}},
        transfer_case{"across_x_passes_the_y_force", {entry(2, 1, 2, 1, 1, 1, 0.5f)}, 0, {0, 0, 0}, {4.0f, 0, 0}},
        transfer_case{"allowable_strength_level", {entry(2, 2, 1, 1, 1, 1, 0.5f), entry(2, 1, 2, 1, 1, 1, 0.5f)}, 1,
                      {2.5f, 0, 0}, {5.0f, 0, 0}},
        transfer_case{"entries_add_up", {entry(2, 2, 1, 1, 1, 1, 0.5f), entry(2, 2, 1, 1, 1, 1, 0.25f)}, 0,
                      {2.25f, 0, 0}, {0, 0, 0}},
        transfer_case{"to_a_node_without_record", {entry(2, 2, 1, 1, 1, 2, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
        transfer_case{"from_a_node_without_record", {entry(1, 2, 2, 1, 1, 1, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
        transfer_case{"to_storey_6", {entry(2, 2, 1, 6, 1, 1, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
        transfer_case{"to_x_150", {entry(2, 2, 1, 1, 1, 150, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
        transfer_case{"from_storey_0", {entry(0, 2, 1, 1, 1, 1, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A count beyond the entries held reads only those held.
TEST(TransferredForcesList, CountBeyondTheListReadsTheEntriesHeld) {
    vk_test::build_elevation_building();
    number_node(0, 0, 0, {});
    number_node(1, 1, 0, {3.0f});
    add_transfer(2, 2, 1, 1, 1, 1, 0.5f);
    vkcom.axial_transfer_count = 40;
    EXPECT_EQ(accumulate_element_axial_forces(0), 1);
    EXPECT_EQ(transferred_axial_forces[0], (std::vector<float>{1.5f, 0.0f}));
    free_element_axial_force_arrays();
}

}  // namespace
