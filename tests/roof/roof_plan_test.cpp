// The roof plan: transform, primitives, the full redraw, labels, the input grid, snapping
// and the plan as veda shows it.
#include "roof/roof_item_passes.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/case_table.h"
#include "tests/support/member_placement.h"

#include <cmath>
#include <filesystem>

namespace vk_test {
namespace {

using platform::Point;
using roof::editor;

// Where the pictures to look at go: the folder the tests were started in.
const std::filesystem::path run_folder = std::filesystem::current_path();

// These tests open a small project, add members to a storey slot, draw, and compare the recorded
// canvas calls with pixel positions worked out by hand. The pixel figures rest on the default
// view: 0.03 pixels per millimetre, plan origin at pixel (100, 1900), y growing upwards. Opening a
// form may draw as well, so tests that count records empty the recorder just before the step they
// check. Snapping and the grid read-out go the other way, from a pixel back to the plan.
TEST(RoofPlanColours, TheSixteenColoursOfThePlan) {
    const platform::Colour expected[roof::plan_colour_count] = {
        0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0x808080, 0xC0C0C0,
        0x00FF00, 0x808000, 0x000080, 0xFFFF00, 0xFF00FF, 0x800080, 0x008080, 0x800000};
    for (int k = 0; k < roof::plan_colour_count; ++k)
        EXPECT_EQ(roof::colour_table[k], expected[k]) << k;
}

// The pan is in millimetres and is added to x before scaling.
struct TransformCase {
    const char* name;
    double scale;
    double pan_x;
    model_point point;
    Point pixel;
};

// x = 9100 gives 9100 x 0.03 + 100 = 373, and with a pan of -1000 it is 8100 x 0.03 + 100 = 343.
// At a scale of 1e9 both coordinates are held at 100000000. The y sign turns over on the way, so y
// = -5 ends at the positive bound.
const TransformCase transform_cases[] = {
    {"default_view", 0.03, 0.0, {9100, 0, 0}, {373, 1900}},
    {"base_position_x_1", 0.03, -1000.0, {9100, 0, 0}, {343, 1900}},
    {"huge_scale_held", 1e9, 0.0, {9100, -5, 0}, {100000000, 100000000}},
    {"huge_scale_held_negative", 1e9, 0.0, {-9100, 5, 0}, {-100000000, -100000000}},
};

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

CASE_TEST(TransformTest, MapsMillimetresToPixels) {
    const TransformCase& c = GetParam();
    // The reset comes first because it would otherwise undo the scale and pan set below; it also
    // removes what an earlier test left in the shared state.
    roof::reset_editor_state();
    editor.view_scale = c.scale;
    editor.view_pan_x = c.pan_x;
    const Point pixel = roof::plan_pixel(c.point.x, c.point.y);
    EXPECT_EQ(pixel.x, c.pixel.x);
    EXPECT_EQ(pixel.y, c.pixel.y);
    // Pixels held at the bound have lost their position, so only the ordinary scales are mapped
    // back. One pixel is 1 / 0.03, about 33 mm, and that is the precision to expect.
    if (c.scale < 1.0) {
        const plane_point back = roof::plan_position(pixel.x, pixel.y);
        EXPECT_NEAR(back.x, c.point.x, 1.0 / c.scale);
        EXPECT_NEAR(back.y, c.point.y, 1.0 / c.scale);
    }
}

CASE_TABLE(Cases, TransformTest, transform_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofPlanTest, AHugeScaleDrawsTheWholePlanWithinBounds) {
    roof::TForm1& form = open(copy_sample());
    // At this scale 9100 mm is 9.1e12 pixels, far beyond an int, so each coordinate has to be
    // limited before it is converted.
    editor.view_scale = 1e9;
    form.redraw_current_storey();
    for (const platform::CanvasRecord& r : records("polyline"))
        for (int v : r.arguments) EXPECT_LE(std::abs(v), 100000000);
}

TEST_F(RoofPlanTest, APolylineDrawnTwiceLeavesTheImageAsItWas) {
    roof::TForm1& form = open(copy_sample());
    form.redraw_current_storey();
    // The window read here contains the whole test line, whose points fall on (70, 1915), (250,
    // 1720) and (370, 1840).
    auto image_bytes = [&form] {
        std::vector<platform::Colour> pixels;
        for (int y = 1500; y < 2000; ++y)
            for (int x = 0; x < 500; ++x) pixels.push_back(form.Image1.canvas().pixel(x, y));
        return pixels;
    };
    const std::vector<platform::Colour> before = image_bytes();
    const double xs[] = {-1000, 5000, 9000};
    const double ys[] = {-500, 6000, 2000};
    roof::draw_polyline_xy(roof::plan_yellow, 3, 3, xs, ys);
    // Without this check a routine that draws nothing would pass the comparison that follows.
    EXPECT_NE(image_bytes(), before);
    roof::draw_polyline_xy(roof::plan_yellow, 3, 3, xs, ys);
    EXPECT_EQ(image_bytes(), before);
}

TEST_F(RoofPlanTest, TheSampleShowsGridInputGridAndRoofPlane) {
    roof::TForm1& form = open(copy_sample());
    form.redraw_current_storey();
    const std::vector<platform::CanvasRecord> all = recorder->records();
    ASSERT_FALSE(all.empty());
    // The background fill has to be the first record, or it would wipe out what was drawn before
    // it.
    EXPECT_EQ(all[0].text_form(), "fill_rect 0 0 3000 3000");
    EXPECT_EQ(all[0].brush.colour, platform::colour_black);
    // Grid lines through the 3 x 4 grid points: four rows and three columns, exclusive-or.
    const std::vector<std::vector<int>> grid = polylines(roof::plan_teal, 1);
    ASSERT_EQ(grid.size(), 7u);
    // A step of 3640 mm is 109.2 pixels, which puts the points at 209 and, after two steps, at
    // 318; fractions are cut off.
    EXPECT_EQ(grid[0], (std::vector<int>{100, 1900, 209, 1900, 318, 1900}));
    EXPECT_EQ(grid[6], (std::vector<int>{318, 1900, 318, 1818, 318, 1736, 318, 1654}));
    for (const platform::CanvasRecord& r : records("polyline")) {
        if (r.pen.colour != rgb(roof::plan_teal)) continue;
        EXPECT_EQ(r.pen.mode, platform::PenMode::xor_pen);
    }
    // The input grid: 45 x 45 points, its origin and the plan origin.
    EXPECT_EQ(circles(roof::plan_red, 1).size(), 45u * 45u);
    ASSERT_EQ(circles(roof::plan_green, 5).size(), 1u);
    EXPECT_EQ(circles(roof::plan_green, 5)[0].x, 100);
    EXPECT_EQ(circles(roof::plan_yellow, 3).size(), 1u);
    // The roof plane.
    const std::vector<std::vector<int>> plane = polylines(roof::plan_lime, 2);
    ASSERT_EQ(plane.size(), 1u);
    // Ten numbers are five x and y pairs, as a four-cornered outline gives when its first vertex
    // is repeated to close it.
    EXPECT_EQ(plane[0].size(), 10u);
    EXPECT_TRUE(form.Image1.save_png((run_folder / "roof_plan_sample.png").string()));
}

// One member of each kind of storey `storey` between grid points (1-based grid lines).
void add_members_of_storey(int storey) {
    // Storeys count from 1, but the member arrays count from 0.
    const int index = storey - 1;
    // The arrays are shared between tests, so each record is emptied before it is filled;
    // otherwise values from an earlier test could remain.
    vkcom.w_h[index][0] = bearing_wall_record{};
    place(vkcom.w_h[index][0], 1, 1, 2, 1);
    // The first index of the counts is the kind: 0 for columns, 1 for beams, 2 for bearing walls
    // and 3 for walls. The count has to be set along with the record.
    vkcom.hcnt[2][index] = 1;
    vkcom.k_h[index][0] = wall_record{};
    place(vkcom.k_h[index][0], 1, 2, 1, 3);
    vkcom.hcnt[3][index] = 1;
    vkcom.g_h[index][0] = beam_record{};
    place(vkcom.g_h[index][0], 2, 1, 2, 2);
    vkcom.hcnt[1][index] = 1;
    vkcom.c_h[index][0] = column_record{};
    vkcom.c_h[index][0].k = 1;
    vkcom.c_h[index][0].grid_x = 3;
    vkcom.c_h[index][0].grid_y = 1;
    vkcom.hcnt[0][index] = 1;
}

TEST_F(RoofPlanTest, MembersOfTheStoreyAreDrawnOverTheGrid) {
    roof::TForm1& form = open_grid([] { add_members_of_storey(1); });
    form.redraw_current_storey();
    const std::vector<std::vector<int>> white_lines = polylines(roof::plan_white, 2);
    // Bearing wall along Y1 from X1 to X2, wall along X1 from Y2 to Y3; then the column
    // at X3/Y1: a 160 mm square.
    ASSERT_EQ(white_lines.size(), 3u);
    EXPECT_EQ(white_lines[0], (std::vector<int>{100, 1900, 209, 1900}));
    EXPECT_EQ(white_lines[1], (std::vector<int>{100, 1818, 100, 1736}));
    // The centre is at pixel x 318.4, and half of 160 mm is 2.4 pixels: 316.0 to 320.8 becomes 316
    // to 320, and 1897.6 to 1902.4 becomes 1897 to 1902.
    EXPECT_EQ(white_lines[2],
              (std::vector<int>{316, 1902, 320, 1902, 320, 1897, 316, 1897, 316, 1902}));
    EXPECT_EQ(polylines(roof::plan_aqua, 2),
              (std::vector<std::vector<int>>{{209, 1900, 209, 1818}}));
    // Slot 0 has no members.
    recorder->clear();
    // A slot takes its members from the array index one below it, which for slot 0 would be -1;
    // the passes have to stop before that.
    roof::draw_walls_and_columns(0);
    roof::draw_beams(0);
    EXPECT_TRUE(recorder->records().empty());
}

TEST_F(RoofPlanTest, SlotTwoDrawsTheMembersOfStoreyTwoOnly) {
    set_spans({3.64, 3.64}, {2.73, 2.73, 2.73});
    vkcom.kai = 2;
    // Storey 1 gets one member of each kind as a decoy. None of them may appear when slot 2 is
    // drawn.
    add_members_of_storey(1);
    // Index 1 is storey 2. Its only beam runs along X1, at pixel x 100, while the beam of storey 1
    // would be at 209.
    vkcom.g_h[1][0] = beam_record{};
    place(vkcom.g_h[1][0], 1, 1, 1, 2);
    vkcom.hcnt[1][1] = 1;
    open(write_project("P"));
    roof::draw_walls_and_columns(2);
    roof::draw_beams(2);
    EXPECT_TRUE(polylines(roof::plan_white, 2).empty());
    EXPECT_EQ(polylines(roof::plan_aqua, 2),
              (std::vector<std::vector<int>>{{100, 1900, 100, 1818}}));
}

TEST_F(RoofPlanTest, GridNamesShowWhilePressedAtTheFirstVisiblePoint) {
    roof::TForm1& form = open_grid();
    form.redraw_current_storey();
    EXPECT_TRUE(texts().empty());
    press(form.Panel31);
    recorder->clear();
    form.redraw_current_storey();
    // The lowest row (Y1, pixel 1900) lies below the visible part of the plan: Y1 gets no
    // name, and the X names stand at their points on Y2.
    ASSERT_FALSE(roof::plan_point_visible(0, 0));
    // These two checks guard the premise of the test: if the visible part changed, the expected
    // names and places below would no longer apply.
    ASSERT_TRUE(roof::plan_point_visible(0, 2730));
    EXPECT_EQ(texts(), (std::vector<std::string>{"X1", "X2", "X3", "Y2", "Y3", "Y4"}));
    const platform::CanvasRecord* first = text_record("X1");
    ASSERT_NE(first, nullptr);
    const Point at = roof::plan_pixel(0, 2730);
    // The X names stand below their point and the Y names to its left, at fixed pixel offsets that
    // do not depend on the scale.
    EXPECT_EQ(first->arguments, (std::vector<int>{at.x - 4, at.y + 6}));
    EXPECT_EQ(text_record("Y2")->arguments, (std::vector<int>{at.x - 24, at.y - 5}));
    EXPECT_EQ(first->font.height, 12);
    EXPECT_TRUE(first->font.fixed_pitch);
    EXPECT_EQ(first->brush.style, platform::BrushStyle::clear);
}

struct LabelCase {
    const char* name;
    std::function<void(RoofPlanTest&)> build;
    const char* text;
};

// A plain array, so that the label routine can also be given a pointer to a vertex in its middle.
const model_point square_1820[] = {{0, 0, 0}, {1820, 0, 0}, {1820, 1820, 0}, {0, 1820, 0}};

class LabelTest : public RoofPlanTest {
protected:
    std::vector<model_point> square() const {
        return {std::begin(square_1820), std::end(square_1820)};
    }
};

// A label is made of the load kind, the joist direction, the number counted from 1, and z with the
// stored zone plus 1, so zone 1 reads z2. Load kind 0 shows <> in place of an arrow; otherwise
// direction 0 is → and 1 is ↑. Polygons add their carrier after a colon, or -- without one.
TEST_F(LabelTest, PlaneAndPolygonLabels) {
    roof::TForm1& form = open_grid();
    press(form.Panel6);
    add_plane(1, square());
    roof_plane& second = add_plane(1, square());
    set_plane_load_kind(second, 1);
    set_plane_joist_direction(second, 0);
    set_plane_zone(second, 1);
    for (int k = 0; k < 3; ++k) set_polygon_load_kind(add_polygon(1, square()), 2);
    set_polygon_joist_direction(slot(1).load_polygons[2], 1);
    for (int k = 0; k < 3; ++k) add_strut(1, {100.0 * k, 0, 0});
    // Index 2 is the third strut, hence T3 in the label of polygon 3.
    set_strut_allocated_polygon(slot(1).struts[2], 0, 3);
    form.redraw_current_storey();
    EXPECT_NE(text_record("0<>1z1"), nullptr);
    EXPECT_NE(text_record("1→2z2"), nullptr);
    EXPECT_NE(text_record("2↑3z1:T3"), nullptr);
    EXPECT_NE(text_record("2→1z1:--"), nullptr);
    // The strut is deleted: nothing carries polygon 3 any more.
    slot(1).strut_count = 2;
    recorder->clear();
    form.redraw_current_storey();
    // The record past the count still names polygon 3, so the carrier search has to stop at the
    // number of struts in use.
    EXPECT_NE(text_record("2↑3z1:--"), nullptr);
}

TEST_F(LabelTest, AreaLineOfASlopingPlaneStandsOneTextSizeLower) {
    roof::TForm1& form = open_grid();
    press(form.Panel6);
    form.Edit8.set_text("20");
    // 910 x 1820, rising 4/10 across its first edge (along y).
    add_plane(1, {{0, 0, 0}, {910, 0, 0}, {910, 1820, 728}, {0, 1820, 728}});
    form.redraw_current_storey();
    const platform::CanvasRecord* label = text_record("0<>1z1");
    // The true area comes first and the plan area in brackets, in square metres with one decimal:
    // 1.78 becomes 1.8 and 1.6562 becomes 1.7.
    const platform::CanvasRecord* area = text_record("1.8(1.7)");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(area, nullptr);
    // The distance equals the text size of 20 typed above, so the second line follows the size of
    // the text and does not overlap the first.
    EXPECT_EQ(area->arguments[1] - label->arguments[1], 20);
    EXPECT_EQ(area->arguments[0], label->arguments[0]);
    EXPECT_EQ(label->font.colour, rgb(roof::plan_lime));
    EXPECT_EQ(label->font.height, 20);
}

TEST_F(LabelTest, VertexCoordinatesWhileCoordinatesArePressed) {
    roof::TForm1& form = open_grid();
    press(form.Panel5);
    add_plane(1, {{0, 0, 0}, {910, 0, 0}, {910, 1820, 728}});
    form.redraw_current_storey();
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"0", "0", "0", "910", "0", "0", "910", "1820", "728"}));
    const platform::CanvasRecord* z = text_record("728");
    const Point vertex = roof::plan_pixel(910, 1820);
    EXPECT_EQ(z->arguments[0], vertex.x + 3);
    // x, y and z stand below each other. The first line starts 2 pixels under the vertex, and z is
    // two lines of 10 further down.
    EXPECT_EQ(z->arguments[1], vertex.y + 2 + 2 * 10);
}

TEST_F(LabelTest, MemberNumbersWhileNumbersArePressed) {
    roof::TForm1& form = open_grid();
    roof_beam& beam = add_beam(1, {0, 0, 0}, {1000, 0, 0});
    set_beam_load_list(beam, 1);
    add_support(1, {0, 500, 0}, {1000, 500, 0});
    add_strut(1, {500, 1000, 0});
    form.redraw_current_storey();
    EXPECT_TRUE(texts().empty());
    // A number pass called by itself labels whatever the panel shows.
    roof::draw_roof_beam_numbers(1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1[1]0"}));
    press(form.Panel30);
    recorder->clear();
    form.redraw_current_storey();
    // Once by each kind pass, once more on top by the number passes.
    EXPECT_EQ(texts(), (std::vector<std::string>{"(1)", "1[1]0", "<1>", "1[1]0", "<1>", "(1)"}));
    const platform::CanvasRecord* strut = text_record("<1>");
    const Point at = roof::plan_pixel(500, 1000);
    EXPECT_EQ(strut->arguments[0], at.x + 6);
    EXPECT_EQ(strut->arguments[1], at.y + 3);
    // Record 3 is the first one drawn by the number passes, which go beam, strut, support line,
    // whereas the kind passes begin with the support line. Fuchsia confirms that it is the beam's.
    EXPECT_EQ(records("text_out")[3].font.colour, rgb(roof::plan_fuchsia));
}

TEST_F(LabelTest, ShortLabelsAndPlanCoordinates) {
    roof::TForm1& form = open_grid();
    press(form.Panel6);
    roof_plane& plane = add_plane(1, square());
    set_plane_load_kind(plane, 3);
    set_plane_joist_direction(plane, 1);
    add_polygon(1, square());
    recorder->clear();
    // The last two arguments are indexes of a plane and of a polygon, with -1 for neither. These
    // short labels leave out the number and the zone.
    roof::draw_member_labels(roof::plan_white, 4, square_1820, 1, 0, -1);
    roof::draw_member_labels(roof::plan_white, 4, square_1820, 1, -1, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"3↑", "0<>--"}));
    // Halfway between the first vertex and the middle of the second and third, 6 up.
    const Point at = roof::plan_pixel(910, 455);
    EXPECT_EQ(text_record("3↑")->arguments, (std::vector<int>{at.x, at.y - 6}));
    press(form.Panel5);
    recorder->clear();
    // One vertex is passed, starting at the third, and no plane or polygon, so only its x and y
    // are written; the height is left out.
    roof::draw_member_labels(roof::plan_white, 1, square_1820 + 2, 1, -1, -1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1820", "1820"}));
}

TEST_F(RoofPlanTest, AfterAnEditOnlyTheMembersAndPointsAreRepainted) {
    roof::TForm1& form = open_grid();
    add_plane(1, {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}});
    add_beam(1, {0, 0, 0}, {1000, 0, 0});
    add_support(1, {0, 500, 0}, {1000, 500, 0});
    add_strut(1, {500, 1000, 0});
    form.CheckBox17.set_checked(false);
    recorder->clear();
    roof::draw_plan_members(1);
    // Without a background fill the members go on top of the existing picture, which makes this
    // lighter than a full redraw.
    EXPECT_TRUE(records("fill_rect").empty());
    EXPECT_TRUE(polylines(roof::plan_lime, 2).empty());
    EXPECT_EQ(polylines(roof::plan_fuchsia, 5).size(), 1u);
    EXPECT_EQ(polylines(roof::plan_white, 6).size(), 1u);
    EXPECT_EQ(circles(roof::plan_white, 4).size(), 1u);
    EXPECT_EQ(circles(roof::plan_red, 1).size(), 45u * 45u);
}

TEST_F(RoofPlanTest, SuppressedDrawingDrawsNothing) {
    open_grid();
    editor.drawing_suppressed = true;
    recorder->clear();
    roof::draw_plan(1);
    // Not even the background fill is recorded, so the flag is respected before the first canvas
    // call.
    EXPECT_TRUE(recorder->records().empty());
}

TEST_F(RoofPlanTest, ReadOutNamesTheNearestGridLines) {
    open_grid();
    // The position is 60 mm from X2 at 3640 and 60 mm from Y3 at 5460, well over the 33 mm that
    // one pixel covers.
    const Point pixel = roof::plan_pixel(3700, 5400);
    const roof::grid_names names = roof::grid_read_out(pixel.x, pixel.y);
    EXPECT_EQ(names.x_name, "X2");
    EXPECT_EQ(names.y_name, "Y3");
}

struct GridCase {
    const char* name;
    const char* angle;
    model_point point;  // grid point (0, 1) of a 910 grid at the origin
};

// An angle of 0.00005 degrees would move the point by about 0.0008 mm. That is far more than the
// 1e-9 allowed, so the row passes only if so small an angle is dropped altogether. The quarter
// turn takes the x axis to the y axis, that is, anticlockwise.
const GridCase grid_cases[] = {
    {"unrotated", "0", {910, 0, 0}},
    {"below_the_threshold", "0.00005", {910, 0, 0}},
    {"quarter_turn", "90", {0, 910, 0}},
};

class InputGridTest : public RoofPlanTest, public ::testing::WithParamInterface<GridCase> {};

CASE_TEST(InputGridTest, PointsTurnAboutTheGridOrigin) {
    roof::TForm1& form = open_grid();
    form.ComboBox5.set_text(GetParam().angle);
    // The first index is the row and the second the column, so (0, 1) is one step along x before
    // turning.
    const plane_point p = roof::input_grid_point(roof::input_grid_settings(), 0, 1);
    EXPECT_NEAR(p.x, GetParam().point.x, 1e-9);
    EXPECT_NEAR(p.y, GetParam().point.y, 1e-9);
    recorder->clear();
    roof::draw_input_grid();
    const Point expected = roof::plan_pixel(GetParam().point.x, GetParam().point.y);
    const std::vector<Point> drawn = circles(roof::plan_red, 1);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const Point& q) {
        return q.x == expected.x && q.y == expected.y;
    }));
}

CASE_TABLE(Cases, InputGridTest, grid_cases,
           [](const auto& info) { return std::string(info.param.name); });

// The list names the check boxes to be switched on. A result of 0 means a point was taken; -1
// means none was, and the mouse position comes back instead.
struct SnapCase {
    const char* name;
    std::vector<platform::CheckBox roof::TForm1::*> on;
    model_point mouse;
    int result;
    model_point expected;
};

// In the last row the beam end is about 22 mm from the mouse and grid point (0, 0) about 714 mm,
// so distance decides and not the order of the search.
const SnapCase snap_cases[] = {
    {"all_off", {}, {100, 50, 0}, -1, {100, 50, 0}},
    {"grid_lines_only", {&roof::TForm1::CheckBox4}, {100, 50, 0}, 0, {0, 0, 0}},
    {"members", {&roof::TForm1::CheckBox5}, {520, 490, 0}, 0, {500, 500, 0}},
    {"input_grid", {&roof::TForm1::CheckBox3}, {930, 900, 0}, 0, {910, 910, 0}},
    {"registered_points", {&roof::TForm1::CheckBox16}, {-40, 1990, 0}, 0, {0, 2000, 0}},
    // The beam end lies nearer than the grid point and wins though it comes later.
    {"nearest_wins",
     {&roof::TForm1::CheckBox4, &roof::TForm1::CheckBox5},
     {520, 490, 0},
     0,
     {500, 500, 0}},
};

class SnapTest : public RoofPlanTest, public ::testing::WithParamInterface<SnapCase> {};

CASE_TEST(SnapTest, TakesTheNearestEnabledCandidate) {
    const SnapCase& c = GetParam();
    roof::TForm1& form = open_grid();
    // All four boxes are switched off first, so that a row does not depend on how the form starts.
    for (platform::CheckBox* box :
         {&form.CheckBox3, &form.CheckBox4, &form.CheckBox5, &form.CheckBox16})
        box->set_checked(false);
    for (auto member : c.on) (form.*member).set_checked(true);
    // The scale has to be set before the mouse is converted to a pixel, since snapping converts it
    // back with the same scale.
    editor.view_scale = 1.0;  // one pixel per millimetre
    add_beam(1, {500, 500, 0}, {3000, 500, 0});
    roof_storey& s = slot(1);
    set_assist_point_position(s.points[s.point_count++], {0, 2000, 0});
    const Point pixel = roof::plan_pixel(c.mouse.x, c.mouse.y);
    const roof::snapped_point snapped = roof::snap_point(pixel.x, pixel.y);
    EXPECT_EQ(snapped.result, c.result);
    EXPECT_NEAR(snapped.x, c.expected.x, 1.0);
    EXPECT_NEAR(snapped.y, c.expected.y, 1.0);
}

CASE_TABLE(Cases, SnapTest, snap_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofPlanTest, GridIntersectionSnapCatchesWithinAThousandPixels) {
    open_grid();
    // At scale 0.03 the catch distance is 33333 mm: grid point (0, 0) is caught from 33332
    // mm away and not from 33334.
    for (const auto& [distance, caught] : {std::pair{33300.0, true}, std::pair{33400.0, false}}) {
        const Point pixel = roof::plan_pixel(-distance, 0);
        const roof::snapped_point snapped = roof::snap_to_grid_intersection(pixel.x, pixel.y);
        // The result is 0 on both sides of the limit, so only x tells whether grid point (0, 0)
        // was taken.
        EXPECT_EQ(snapped.result, 0);
        EXPECT_EQ(snapped.x == 0.0, caught) << distance;
    }
    // A catch distance of a million millimetres or more, and nothing taken: -1.
    editor.view_scale = 0.0009;
    editor.view_pan_x = 1e9;
    EXPECT_EQ(roof::snap_to_grid_intersection(500, 500).result, -1);
}

TEST_F(RoofPlanTest, FindsTheCarrierAndTheCoveringPlane) {
    open_grid();
    add_plane(1, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}});
    add_plane(1, {{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}, {0, 3000, 0}});
    const model_point points[] = {{500, 500, 0}, {2000, 2000, 0}, {2500, 500, 0}};
    // The plane must contain all the points passed. The last two lie outside the small plane, so
    // index 1 is the answer; with the first point alone both planes fit and the earlier one, index
    // 0, wins.
    EXPECT_EQ(roof::find_covering_roof_plane(1, 3, points), 1);
    EXPECT_EQ(roof::find_covering_roof_plane(1, 1, points), 0);
    const model_point outside[] = {{-500, -500, 0}};
    EXPECT_EQ(roof::find_covering_roof_plane(1, 1, outside), -1);

    for (int k = 0; k < 4; ++k) add_polygon(1, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    // Both members name polygon 2, at places 5 and 19 of their lists, so the search must not stop
    // at the first entries. It answers with a single carrier.
    set_support_allocated_polygon(add_support(1, {0, 0, 0}, {1, 0, 0}), 5, 2);
    set_beam_allocated_polygon(add_beam(1, {0, 0, 0}, {1, 0, 0}), 19, 2);
    set_beam_allocated_polygon(slot(1).beams[0], 0, 9);  // beyond the polygons in use
    EXPECT_EQ(roof::find_load_carrier(1, 2).kind, 1);
    EXPECT_EQ(roof::find_load_carrier(1, 2).member, 1);
    // A beam does name polygon 9, but only four polygons are in use, so the answer is no carrier:
    // kind 0 and member -1. Member numbers themselves count from 1.
    EXPECT_EQ(roof::find_load_carrier(1, 9).kind, 0);
    EXPECT_EQ(roof::find_load_carrier(1, 9).member, -1);
    EXPECT_EQ(roof::find_load_carrier(1, 3).kind, 0);
    EXPECT_EQ(roof::find_load_carrier(12, 2).kind, 0);
}

TEST_F(RoofPlanTest, InputGridCrossingsKeepPointsAwayFromTheEnds) {
    roof::TForm1& form = open_grid();
    form.ComboBox6.set_text("3");
    form.ComboBox7.set_text("0");
    // Rows at y 0, 910, 1820; columns at x 0, 910, 1820, each from 0 to 1820.
    const std::vector<model_point> crossings =
        roof::input_grid_crossings({{-100, 455, 0}, {910, 455, 0}});
    ASSERT_EQ(crossings.size(), 1u);  // x 910 is the segment's own end
    // The segment runs level at y = 455, parallel to the rows, and ends before the column at x =
    // 1820. That leaves the column at x = 0.
    EXPECT_EQ(crossings[0].x, 0.0);
    EXPECT_EQ(crossings[0].y, 455.0);
}

TEST_F(RoofPlanTest, VedaRedrawsOnZoomPanAndStoreyChangeAndWritesTheFileUnchanged) {
    const std::string project = copy_sample();
    // The file is read before the program opens it, so that any write during the session would
    // show in the final comparison.
    const std::string before = read_file_bytes(project + ".yne");
    roof::TForm1& form = open(project);
    recorder->clear();
    // One click raises the scale from 0.03 to 0.04, and the new value has to be offered in the
    // scale list too.
    form.UpDown1Click(platform::UpDownButton::up);
    ASSERT_FALSE(records("fill_rect").empty());
    bool listed = false;
    for (int k = 0; k < form.ComboBox10.item_count(); ++k)
        listed = listed || form.ComboBox10.item(k) == "0.040";
    EXPECT_TRUE(listed);
    EXPECT_EQ(polylines(roof::plan_lime, 2)[0][0], 100);
    recorder->clear();
    // Setting the text is enough to cause the redraw. The value is in metres, so 1 moves the plan
    // by 1000 mm.
    form.Edit2.set_text("1");
    ASSERT_EQ(polylines(roof::plan_lime, 2).size(), 1u);
    EXPECT_EQ(polylines(roof::plan_lime, 2)[0][0], 60);  // (0 - 1000) x 0.04 + 100
    recorder->clear();
    form.ListBox1Click();
    EXPECT_EQ(records("fill_rect").size(), 1u);
    bool can_close = true;
    // Closing writes the project file. Zoom, pan and the shown storey are not project data, so the
    // bytes must come out as they were, and no question is expected.
    form.FormCloseQuery(can_close);
    EXPECT_TRUE(can_close);
    EXPECT_EQ(read_file_bytes(project + ".yne"), before);
}

}  // namespace
}  // namespace vk_test
