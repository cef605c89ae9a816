// The wall-strength and axial-force elevation: the wall values, the column forces and the
// transferred forces with their squares on a screen page, in a DXF file and on a printed
// page; the transfer list added up per receiving node; the two zone passes.
#include "report/wall_strength_elevation.h"

#include "calc/zone_snapshots.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "platform/form.h"
#include "platform/image.h"
#include "report/elevation_members.h"
#include "report/framing_elevation.h"
#include "tests/report/elevation_building.h"
#include "tests/report/plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

// The members' pass of the wall-strength figure with the transferred forces, on the figure
// already set up.
void draw_wall_strength_members(int direction, int line) {
    ASSERT_EQ(accumulate_element_axial_forces(0), 1);
    const transferred_force_arrays arrays{transferred_axial_forces[0].data(),
                                          transferred_axial_forces[1].data(),
                                          static_cast<int>(transferred_axial_forces[0].size())};
    draw_elevation_line_members(elevation_figure::wall_strength, direction, line, arrays);
    free_element_axial_force_arrays();
}

class WallStrengthScreen : public ::testing::Test {
protected:
    WallStrengthScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        vk_test::build_elevation_building();
        add_column_forces();
        vk_test::select_fine_screen_page("Image13");
        vk_test::whole_grid_window();
        reset_figure_page();  // screen text cells, whatever page was drawn before
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }

    // The members' pass alone, on the figure begun for the direction.
    void draw_members(int direction, int line) {
        ASSERT_EQ(begin_figure(direction + 1), 1);
        recorder().clear();
        draw_wall_strength_members(direction, line);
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

model_point offset(const model_point& p, double dx, double dy) {
    return {p.x + dx, p.y + dy, 0.0};
}

TEST_F(WallStrengthScreen, WritesWallValuesColumnForcesAndTransfers) {
    draw_members(0, 0);
    const model_point p0 = paper_at(0, 3000), centre = paper_at(1000, 1500);
    // The wall's values a text row (14 units) apart; the force at the column foot a row
    // above the floor line and right of the brace rising from the foot (2000 mm across
    // over 3000 mm up).
    const double row = 14.0;
    vk_test::expect_texts(vk_test::paper_texts(recorder()),
                          {{"2.0", offset(centre, p0.x - centre.x + 4, row)},
                           {"3.920", offset(centre, p0.x - centre.x + 4, 0)},
                           {"2.500", offset(centre, p0.x - centre.x + 4, -row)},
                           {"-1.250", offset(paper_at(0, 0), 4 + row * 2000.0 / 3000.0, row)},
                           {"(1.500)", offset(p0, 4, 24)}});
    const std::vector<model_point> squares = square_centres();
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_NEAR(squares[0].x, p0.x, 0.11);
    EXPECT_NEAR(squares[0].y, p0.y, 0.11);
}

// A force passed on across Y reaches only the X elevation.
TEST_F(WallStrengthScreen, YElevationShowsNoForcePassedAcrossY) {
    draw_members(1, 0);
    for (const paper_text& t : vk_test::paper_texts(recorder()))
        EXPECT_EQ(t.text.find('('), std::string::npos) << t.text;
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
    auto* image =
        dynamic_cast<platform::Image*>(fixture_.result_window().find_component("Image13"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->save_png(VK_TEST_OUTPUT_DIR "/wall_strength_elevation.png"));
}

TEST(ElevationFigures, NothingOnAGridWithoutSpans) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::select_fine_screen_page("Image13");
    reset_figure_page();  // screen text cells, whatever page was drawn before
    vk_test::whole_grid_window();
    fixture.image_recorder("Image13").clear();
    EXPECT_EQ(draw_framing_elevation(0, 0), 0);
    EXPECT_EQ(draw_wall_strength_elevation(0, 0), 0);
    EXPECT_TRUE(vk_test::paper_lines(fixture.image_recorder("Image13")).empty());
    EXPECT_TRUE(vk_test::paper_texts(fixture.image_recorder("Image13")).empty());
    EXPECT_EQ(figure_cell_width, 9);
}

// In a DXF file a model point (mm) lands at (x, 26500 + y); text cells 4 x 120.
TEST(WallStrengthOutput, LayersOfADxfFile) {
    vk_test::OutputFixture fixture;
    vk_test::build_elevation_building();
    add_column_forces();
    const vk_test::dxf_readout dxf =
        vk_test::drawn_in_unit_view(fixture, [] { draw_wall_strength_members(0, 0); });
    const std::string walls = "1階壁・ブレース", beams = "2階梁", columns = "1階柱";
    const double base = 26500.0, top = base + 3000.0;
    struct layer_line {
        const std::string& layer;
        double x1, y1, x2, y2;
    };
    for (const layer_line& l : std::vector<layer_line>{{walls, 0, top, 2000, top},
                                                       {walls, 0, top, 2000, base},
                                                       {walls, 4000, top, 6000, top},
                                                       {beams, 3950, top, 50, top},
                                                       {beams, 3800, top - 150, 200, top - 150},
                                                       {beams, 2000, top, 2000, top + 100},
                                                       {columns, 0, top, 0, base},
                                                       {columns, 4000, top, 4000, base},
                                                       {columns, -50, top - 50, 50, top - 50},
                                                       {columns, 50, top - 50, 50, top + 50},
                                                       {columns, 50, top + 50, -50, top + 50},
                                                       {columns, -50, top + 50, -50, top - 50}})
        EXPECT_TRUE(dxf.has("LINE", l.layer, {l.x1, l.y1, l.x2, l.y2}, "CONTINUOUS"))
            << l.layer << " " << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
    // Two outlines with the braces; the beam with its bracket and the arrow of the crossing
    // beam; two columns and the square.
    EXPECT_EQ(dxf.of_kind("LINE", walls).size(), 10u);
    EXPECT_EQ(dxf.of_kind("LINE", beams).size(), 7u);
    EXPECT_EQ(dxf.of_kind("LINE", columns).size(), 6u);
    const double centre = base + 1500.0;
    const double row = 140.0;  // the text row of a 120 cell
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, walls, "2.0", 4, centre + row));
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, walls, "3.920", 4, centre));
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, walls, "2.500", 4, centre - row));
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, columns, "-1.250", 4 + row * 2000.0 / 3000.0, base + row));
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, columns, "(1.500)", 4, top + 240));
    EXPECT_EQ(dxf.of_kind("TEXT").size(), 5u);
}

TEST(WallStrengthOutput, ValuesOnThePrintedPage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    vk_test::build_elevation_building();
    add_column_forces();
    begin_print_document();
    set_plan_view_upper_half();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_wall_strength_elevation(0, 0), 1);
    restore_view();
    end_print_document();
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"3.920", "-1.250", "(1.500)"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
    // The printed figure kept beside the test program to look at.
    std::filesystem::copy_file(fixture.pdf_file(),
                               VK_TEST_OUTPUT_DIR "/wall_strength_elevation.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

// --- Zone passes ---

// A bearing wall Y3 X1-X4 and a bearing wall on X3 from Y1 to Y2 (multiplier 2.5, 1.0 kN,
// 0.5 kN), the column X3/Y1 with 2.0 kN across Y and 1.5 kN passed on from the storey-2
// node X4/Y1; with zone analysis split at X3.
void build_zoned_lines(int zone_analysis) {
    vk_test::build_elevation_building();
    vk_test::add_bearing_wall(1, 3, 4, 3, 1.0f);
    bearing_wall_record& wall = vk_test::add_bearing_wall(3, 1, 3, 2, 2.5f);
    wall.allowable_shear = 1.0f;
    wall.end_force = 0.5f;
    zone_info_area& zone = vkcom.zone_info;
    zone.zone_analysis_flag = zone_analysis;
    zone.zone_direction = 0;
    zone.zone_boundary_line = 3;
    zone.zone_share_ratio = 0.5f;
    for (zone_record& z : zone.zone_records) {
        z.zone_kai = 2;
        z.zone_heights[0] = 3.0f;
        z.zone_heights[1] = 3.0f;
    }
    rebuild_node_index();
    number_node(0, 0, 2, {0.0f, 2.0f});
    number_node(1, 0, 3, {0.0f, 3.0f});
    add_transfer(2, 1, 4, 1, 1, 3, 0.5f);
    snapshot_zone_models();
}

class ZonePasses : public WallStrengthScreen {
protected:
    void SetUp() override { vk_test::select_fine_screen_page("Image13"); }

    int heavy_lines(const model_point& a, const model_point& b) {
        int count = 0;
        for (const vk_test::pen_line& l : vk_test::pen_lines(recorder()))
            count += l.pen == 3 && vk_test::count_lines({{l.a, l.b}}, a, b);
        return count;
    }
};

TEST_F(ZonePasses, CutAWallAtTheBoundary) {
    for (int zone_analysis : {1, 0}) {
        SCOPED_TRACE(zone_analysis);
        build_zoned_lines(zone_analysis);
        vk_test::whole_grid_window();
        draw_members(0, 2);
        const int parts = zone_analysis;
        EXPECT_EQ(heavy_lines(paper_at(0, 3000), paper_at(4000, 3000)), parts);
        EXPECT_EQ(heavy_lines(paper_at(4000, 3000), paper_at(6000, 3000)), parts);
        EXPECT_EQ(heavy_lines(paper_at(0, 3000), paper_at(6000, 3000)), 1 - parts);
    }
}

// On the boundary line the second pass leaves the wall values and the column-foot force
// to the first and writes the transferred force again.
TEST_F(ZonePasses, WriteLabelsOnTheBoundaryOnce) {
    build_zoned_lines(1);
    vk_test::whole_grid_window();
    draw_members(1, 2);
    std::vector<std::string> texts;
    for (const paper_text& t : vk_test::paper_texts(recorder())) texts.push_back(t.text);
    for (const char* once : {"2.5", "1.000", "0.500", "2.000"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), once), 1) << once;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(1.500)"), 2);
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
CASE_TEST(TransferredForces, AddUpPerReceivingNode) {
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

CASE_TABLE(
    Cases, TransferredForces,
    vk_test::case_list(
        transfer_case{"across_y_passes_the_x_force",
                      {entry(2, 2, 1, 1, 1, 1, 0.5f)},
                      0,
                      {1.5f, 0, 0},
                      {0, 0, 0}},
        transfer_case{"across_x_passes_the_y_force",
                      {entry(2, 1, 2, 1, 1, 1, 0.5f)},
                      0,
                      {0, 0, 0},
                      {4.0f, 0, 0}},
        transfer_case{"allowable_strength_level",
                      {entry(2, 2, 1, 1, 1, 1, 0.5f), entry(2, 1, 2, 1, 1, 1, 0.5f)},
                      1,
                      {2.5f, 0, 0},
                      {5.0f, 0, 0}},
        transfer_case{"entries_add_up",
                      {entry(2, 2, 1, 1, 1, 1, 0.5f), entry(2, 2, 1, 1, 1, 1, 0.25f)},
                      0,
                      {2.25f, 0, 0},
                      {0, 0, 0}},
        transfer_case{
            "to_a_node_without_record", {entry(2, 2, 1, 1, 1, 2, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
        transfer_case{
            "from_a_node_without_record", {entry(1, 2, 2, 1, 1, 1, 0.5f)}, 0, {0, 0, 0}, {0, 0, 0}},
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
