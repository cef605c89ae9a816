// The load-deformation graph: its scales, axis labels and titles, and the curve with its
// marks, recorded on an image whose pixels are graph units (y upward from pixel row 400).
#include "diagnosis/curve_graph.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_tables.h"
#include "model/building_model.h"
#include "tests/diagnosis/curve_example.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"

#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "platform/image.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Draws load-deformation graphs into a recorded image and checks the labels, lines and circles
// that come out. record_drawing runs a drawing callback with the shared output context pointed at
// a local image, then turns the recorded canvas calls into a recorded_graph, which the label, text
// and line helpers search. The first tests hand loads straight to draw_curve_graph; the later ones
// fill the shared curve tables, usually through build_example_c, and draw from those. Because
// tables and load maximum are global, a test sets up its data first, changes single fields next
// and draws last. Graph units put the frame at x 40 to 380 and y 45 to 285.
struct placed_text {
    std::string text;
    double x, y;  // graph units, y upward
};

// Positions of texts are already converted to graph units, while lines and circles stay in pixels,
// so a test has to divide those by `scale` and flip y itself.
struct recorded_graph {
    std::vector<std::string> texts;  // in drawing order
    std::vector<placed_text> placed;
    std::vector<std::vector<int>> lines;  // x1, y1, x2, y2 in pixels
    std::vector<int> line_widths;         // pen width of each line
    std::vector<std::vector<int>> circles;  // boxes in pixels
    int scale = 1;                          // pixels per graph unit
};

// The drawing's calls on an image of `scale` pixels per graph unit, y upward from the
// bottom row.
recorded_graph record_drawing(const std::function<void()>& draw, int scale = 1) {
    platform::Form host("GraphHost");
    platform::Image image(&host, "Image1");
    // The 460 by 400 units of the graph are multiplied by the scale, so at scale 10 one pixel is a
    // tenth of a unit and pixel rounding stays well inside the half-unit tolerance of the checks.
    image.set_picture_size(460 * scale, 400 * scale);
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(image.canvas(), recorder);
    // The context is shared by all drawing code, so it is reset before the canvas, scale and
    // origin are set; a reset after them would undo these settings.
    reset_output_context();
    select_image_canvas(&image);
    output_ctx.BAIBAI = scale;
    output_ctx.output_origin = {0.0, 0.0};
    // The flip height has to match the picture height, since the conversions back to graph units
    // subtract the row from 400.
    output_ctx.page_flip_height = 400.0 * scale;
    draw();
    // The image is local to this function, so the context is reset again before it goes out of
    // scope.
    reset_output_context();

    recorded_graph graph;
    graph.scale = scale;
    std::vector<int> start;
    for (const platform::CanvasRecord& record : recorder->records()) {
        if (record.operation == "text_out") {
            graph.texts.push_back(record.text);
            // Undoes scale and flip: at scale 10 a text at column 430 and row 2170 is placed at
            // (43, 183).
            graph.placed.push_back({record.text, double(record.arguments[0]) / scale,
                                    400.0 - double(record.arguments[1]) / scale});
        }
        // A line runs from the latest move_to to its own end, and line_to does not advance
        // `start`; the drawing must therefore issue a move_to before each line for the recorded
        // start to be right.
        if (record.operation == "move_to") start = record.arguments;
        if (record.operation == "line_to") {
            graph.lines.push_back({start[0], start[1], record.arguments[0], record.arguments[1]});
            // Pushed together with the line, so that index i in both vectors means the same line.
            graph.line_widths.push_back(record.pen.width);
        }
        if (record.operation == "ellipse") graph.circles.push_back(record.arguments);
    }
    return graph;
}

// Records at one pixel per graph unit, so the lines come back in whole units cut down to integers.
recorded_graph record_graph(int n, const std::vector<float>& loads, float vmax, float h, int mode,
                            curve_load_unit unit, const char* title = nullptr) {
    return record_drawing(
        [&] { draw_curve_graph(n, loads.data(), vmax, h, mode, title, nullptr, unit); });
}

// Axis labels are told apart by their padded length: load labels are 5 characters ("  0.0",
// "100.0") and displacement labels 6 ("  10.0"). The decimal point keeps out other texts of the
// same byte length, and names such as "0.1Pmax" are 7 long. Drawing order is kept, so the result
// compares directly with an expected axis.
std::vector<std::string> labels_of(const recorded_graph& graph, int width) {
    std::vector<std::string> labels;
    for (const std::string& text : graph.texts)
        if (static_cast<int>(text.size()) == width && text.find('.') != std::string::npos)
            labels.push_back(text);
    return labels;
}

bool has_text(const recorded_graph& graph, const std::string& text) {
    return std::find(graph.texts.begin(), graph.texts.end(), text) != graph.texts.end();
}

// Starts at 0 and rises evenly, so the largest load is the last one: ramp(9, 1.5) ends at 12.0.
std::vector<float> ramp(int n, float step) {
    std::vector<float> loads(n);
    for (int k = 0; k < n; ++k) loads[k] = k * step;
    return loads;
}

// One call of draw_curve_graph with the axes, titles and line count it has to produce.
struct graph_case {
    const char* name;
    int n;
    std::vector<float> loads;
    // Load that sets the scale when it exceeds the curve's own maximum; with 0 the curve's own
    // loads decide. In the large building case the curve ends at 110 but the axis is labelled up
    // to 160 because of the 150 given here.
    float vmax;
    // Storey height in metres, which turns drift angles into millimetres: 20/1000 rad at 2.8 m is
    // 56 mm, so the yield graph's last label is 50.
    float h;
    int mode;
    std::vector<std::string> load_labels;
    std::vector<std::string> displacement_labels;
    curve_load_unit unit;
    const char* load_title;
    const char* displacement_title;
    // Each axis label brings one line, each X mark two strokes, and n points n - 1 segments. The
    // zero curve of 12 points gives 4 + 6 + 8 + 24 + 11 = 53.
    size_t lines;  // frame, load grid lines, ticks, X marks, curve segments
};

class CurveGraphScales : public ::testing::TestWithParam<graph_case> {};

CASE_TEST(CurveGraphScales, LabelsAxesAndDrawsTheCurve) {
    const graph_case& c = GetParam();
    const recorded_graph graph = record_graph(c.n, c.loads, c.vmax, c.h, c.mode, c.unit);
    EXPECT_EQ(labels_of(graph, 5), c.load_labels);
    EXPECT_EQ(labels_of(graph, 6), c.displacement_labels);
    EXPECT_TRUE(has_text(graph, c.load_title));
    EXPECT_TRUE(has_text(graph, c.displacement_title));
    EXPECT_EQ(graph.lines.size(), c.lines);
}

// Covers the ends of the load scale. All-zero loads with no maximum still get an axis up to 5.0,
// and a maximum of 0.05 gives two labels that both print as 0.0, because one decimal cannot show
// so small a step.
CASE_TABLE(
    Cases, CurveGraphScales,
    vk_test::case_list(
        graph_case{"zero_skeleton_curve",
                   12,
                   std::vector<float>(12, 0.0f),
                   0.0f,
                   1.0f,
                   curve_graph_marks,
                   {"  0.0", "  1.0", "  2.0", "  3.0", "  4.0", "  5.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0", "  60.0", "  70.0"},
                   curve_load_unit::kn_per_metre,
                   "荷重(kN/m)",
                   "変形角(x0.001rad.)",
                   4 + 6 + 8 + 24 + 11},
        graph_case{"yield_graph_ends_at_twenty",
                   9,
                   ramp(9, 1.5f),
                   0.0f,
                   2.8f,
                   curve_graph_yield,
                   {"  0.0", "  2.0", "  4.0", "  6.0", "  8.0", " 10.0", " 12.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0"},
                   curve_load_unit::kn,
                   "荷重(kN)",
                   "変位(mm)",
                   4 + 7 + 6 + 8},
        graph_case{"small_maximum_steps_by_seven_tenths",
                   12,
                   std::vector<float>(12, 0.0f),
                   0.05f,
                   1.0f,
                   curve_graph_plain,
                   {"  0.0", "  0.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0", "  60.0", "  70.0"},
                   curve_load_unit::kn_per_metre,
                   "荷重(kN/m)",
                   "変位(mm)",
                   4 + 2 + 8 + 11},
        graph_case{
            "large_building_steps_by_twenty_and_a_hundred",
            12,
            ramp(12, 10.0f),
            150.0f,
            10.0f,
            curve_graph_ultimate,
            {"  0.0", " 20.0", " 40.0", " 60.0", " 80.0", "100.0", "120.0", "140.0", "160.0"},
            {"   0.0", " 100.0", " 200.0", " 300.0", " 400.0", " 500.0", " 600.0", " 700.0"},
            curve_load_unit::kn,
            "荷重(kN)",
            "変位(mm)",
            4 + 9 + 8 + 11}),
    [](const ::testing::TestParamInfo<graph_case>& info) { return std::string(info.param.name); });

TEST(CurveGraph, TheCurveStartsAtTheOriginAndPointZeroIsNotJoined) {
    std::vector<float> loads = ramp(12, 1.0f);
    // A load at zero drift that must not show: were point 0 joined, the first segment would start
    // at 4 kN instead of at the origin.
    loads[0] = 4.0f;
    const recorded_graph graph = record_graph(12, loads, 0.0f, 1.0f, curve_graph_plain, curve_load_unit::kn,
                                              "  1 階");
    // ymax 11: 240 / 12.1 units per kN; x: 340 / 70 units per 1/1000 rad; pixel row 400 is
    // y = 0. Point 1 (1, 1) lies at (44.9, 64.8), points 10 and 11 at (234.3, 243.4) and
    // (331.4, 263.2).
    const std::vector<int>& first = graph.lines[graph.lines.size() - 11];
    // The origin (40, 45) is pixel row 355, and coordinates are cut down, not rounded: point 1 at
    // (44.9, 64.8) becomes column 44 and row 335.
    EXPECT_EQ(first, (std::vector<int>{40, 355, 44, 335}));
    const std::vector<int>& last = graph.lines.back();
    EXPECT_EQ(last, (std::vector<int>{234, 156, 331, 136}));
    EXPECT_TRUE(has_text(graph, "  1 階"));
}

TEST(CurveGraph, NoPointsDrawNothing) {
    // Marks mode is used because it draws the most kinds of lines; with n = 0 even the frame and
    // the grid are left out.
    EXPECT_TRUE(record_graph(0, {}, 0.0f, 1.0f, curve_graph_marks, curve_load_unit::kn).lines.empty());
}

// The text drawn at the point, within half a graph unit.
::testing::AssertionResult text_at(const recorded_graph& graph, const std::string& text, double x,
                                   double y) {
    // The same text may be drawn more than once, so one match in the right place is enough.
    for (const placed_text& t : graph.placed)
        if (t.text == text && std::fabs(t.x - x) <= 0.5 && std::fabs(t.y - y) <= 0.5)
            return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Lists where the text was drawn instead, which separates a shifted label from a missing one.
    failure << "no text at (" << x << ", " << y << "); drawn:";
    for (const placed_text& t : graph.placed)
        if (t.text == text) failure << " (" << t.x << ", " << t.y << ")";
    return failure;
}

// A line between the points in graph units, within half a unit.
bool has_line(const recorded_graph& graph, double x1, double y1, double x2, double y2) {
    // Ends are compared in drawing order, so a line drawn from its other end does not match.
    const double k = graph.scale;
    for (const std::vector<int>& l : graph.lines)
        if (std::fabs(l[0] / k - x1) <= 0.5 && std::fabs(400 - l[1] / k - y1) <= 0.5 &&
            std::fabs(l[2] / k - x2) <= 0.5 && std::fabs(400 - l[3] / k - y2) <= 0.5)
            return true;
    return false;
}

std::vector<std::string> displacement_labels(const recorded_graph& graph) {
    return labels_of(graph, 6);
}

class line_graph : public ::testing::Test {
protected:
    // Rebuilds the shared tables before each test, so results altered by one test do not reach the
    // next.
    void SetUp() override { vk_test::build_example_c(); }
};

TEST_F(line_graph, yield_construction_labels_the_three_lines_and_the_yield_point) {
    const recorded_graph graph = record_drawing([] { draw_line_curve_graph(0, 0, 1, 0); }, 10);
    EXPECT_TRUE(has_text(graph, "  1 階 \x87\x5D方向 Y1   0.000m  降伏点及び剛性"));
    EXPECT_EQ(displacement_labels(graph),
              (std::vector<std::string>{"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0"}));
    // Nine points from the origin: eight segments ending at 56 mm (x 380).
    EXPECT_TRUE(has_line(graph, 40 + 340.0 / 56 * 42, 45 + 240 / 10.56 * 9.2, 380,
                         45 + 240 / 10.56 * 9.6));
    // Names of loads stand 3 units right of the load axis and 14 above their load: 5.45 kN lies at
    // y 168.9, which puts Py at 182.9.
    EXPECT_TRUE(text_at(graph, "Py", 43, 183.0));
    // Names of displacements start 3 units left of their value, on the axis: 10.68 mm lies at x
    // 104.9, so Dy stands at 101.9.
    EXPECT_TRUE(text_at(graph, "Dy", 102.0, 45));
    // Names of points stand 3 right of and 6 above the point, here 0.96 kN at 1.344 mm, which lies
    // at (48.2, 66.8).
    EXPECT_TRUE(text_at(graph, "0.1Pmax", 51.2, 72.8));
    EXPECT_TRUE(text_at(graph, "1", 121.3, 242.5));
    ASSERT_EQ(graph.circles.size(), 4u);
    for (const std::vector<int>& box : graph.circles) EXPECT_NEAR((box[2] - box[0]) / 10.0, 4.36, 0.2);
}

TEST_F(line_graph, ultimate_construction_draws_the_elasto_plastic_line) {
    const recorded_graph graph = record_drawing([] { draw_line_curve_graph(0, 0, 2, 0); }, 10);
    // The ultimate graph reaches 70/1000 rad, 196 mm at 2.8 m, where the yield graph ends at 56
    // mm; the labels therefore step by 25.
    EXPECT_EQ(displacement_labels(graph),
              (std::vector<std::string>{"   0.0", "  25.0", "  50.0", "  75.0", " 100.0", " 125.0",
                                        " 150.0", " 175.0"}));
    EXPECT_TRUE(text_at(graph, "Pu", 43, 258.8));
    EXPECT_TRUE(text_at(graph, "Du", 246.8, 45));
    EXPECT_TRUE(text_at(graph, "D0", 66.9, 45));
    const double fx = 340.0 / 196, fy = 240 / 10.56;
    const double d0 = 40 + fx * 17.2396, du = 40 + fx * 120.96, pu = 45 + fy * 8.7929;
    // The elasto-plastic line in two pieces: from the origin up to Pu at D0, then level to Du.
    EXPECT_TRUE(has_line(graph, 40, 45, d0, pu));
    EXPECT_TRUE(has_line(graph, d0, pu, du, pu));
    // The yield point and the ultimate point.
    EXPECT_EQ(graph.circles.size(), 2u);
    EXPECT_TRUE(has_text(graph, "  1 階 \x87\x5D方向 Y1   0.000m  終局耐力及び塑性率"));
}

// A construction line steeper than the curve ends at the frame instead of running out of
// the graph, and the names of the loads stand clear of the load axis's labels.
TEST_F(line_graph, constructions_stay_inside_the_frame) {
    curve_result_record& result = line_curve_results[0][0][0];
    // Lowering the 0.4 Pmax load to 1.92 kN and raising the 0.9 Pmax load to 9.6 kN makes the line
    // through both points rise 7.68 kN over 26.04 mm. Continued to 56 mm it would reach about 16.6
    // kN, far above the 10.56 kN at the frame's top.
    result.p04_load = 0.2f * result.pmax;
    result.p09_load = result.pmax;
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const recorded_graph graph = record_drawing([kind] { draw_line_curve_graph(0, 0, kind, 0); });
        ASSERT_FALSE(graph.lines.empty());
        for (const std::vector<int>& l : graph.lines) {
            EXPECT_LE(std::max(l[0], l[2]), 380);
            // Pixel rows grow downward, so the smaller row is the higher end and must not lie
            // above row 115.
            EXPECT_GE(std::min(l[1], l[3]), 400 - 285) << "above the frame's top";
        }
        for (const placed_text& name : graph.placed) {
            if (name.text == "Py" || name.text == "Pu") {
                EXPECT_GT(name.x, 40) << name.text;
            }
        }
    }
}

// A torsion factor below 1 stretches the thick curve past the last displacement of the
// axis: it ends at the frame's right edge like every other line of the graph.
TEST_F(line_graph, a_curve_stretched_by_its_torsion_factor_ends_at_the_frame) {
    // Displacements are divided by the factor, so the last point, 60/1000 rad or 168 mm, moves to
    // 336 mm.
    line_curve_results[0][0][0].torsion_factor = 0.5f;
    const recorded_graph graph = record_drawing([] { draw_corrected_line_curve_graph(0, 0, 0, 0); });
    ASSERT_FALSE(graph.lines.empty());
    for (const std::vector<int>& l : graph.lines) {
        EXPECT_LE(std::max(l[0], l[2]), 380);
        EXPECT_GE(std::min(l[1], l[3]), 400 - 285) << "above the frame's top";
    }
}

// A line without strength: its elasto-plastic line and the names Pu, 0.8Pmax, D0, Du and K
// would all stand on the origin, over each other; the graph shows the curve alone.
TEST_F(line_graph, ultimate_construction_of_a_line_without_strength_is_left_out) {
    // A reference into the shared results, so the zeros below reach the drawing.
    curve_result_record& result = line_curve_results[0][0][0];
    result.pu = result.du = result.d0 = result.p08_load = result.dy = result.py = 0.0f;
    const recorded_graph graph = record_drawing([] { draw_line_curve_graph(0, 0, 2, 0); });
    for (const char* name : {"Pu", "0.8Pmax", "D0", "Du", "K"}) EXPECT_FALSE(has_text(graph, name)) << name;
    EXPECT_TRUE(graph.circles.empty());
}

// A curve that never falls back to 0.8 Pmax (level from its yield point at 6 kN) carries 6 kN
// at Du: the ultimate point is circled there, level with the yield point, and not named
// 0.8Pmax; a curve that falls back is circled and named at 0.8 Pmax.
TEST_F(line_graph, ultimate_point_stands_on_the_curve) {
    const float never_falling[curve_points] = {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    const float falling[curve_points] = {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    // Iterates over pointers to whole arrays, which keeps the length in the type: `sizeof *loads`
    // below is the size of all 12 loads.
    for (const auto* loads : {&never_falling, &falling}) {
        curve_result_record& result = storey_curve_results[0][0];
        // An empty record makes sure that no value of example C is left among the new results.
        result = curve_result_record{};
        evaluate_curve(*loads, 2.8f, result);
        // The graph takes its curve from storey_curves and its constructions from
        // storey_curve_results, so both have to be replaced for them to agree.
        std::memcpy(storey_curves[0][0], *loads, sizeof *loads);
        // Refreshes the shared load maximum, which may still hold the value of an earlier test;
        // both curves peak at 6 kN.
        find_curve_load_maximum();
        const recorded_graph graph = record_drawing([] { draw_storey_curve_graph(0, 0, 2); }, 10);
        ASSERT_EQ(graph.circles.size(), 2u);
        const auto centre_y = [](const std::vector<int>& box) { return (box[1] + box[3]) / 2; };
        const bool falls = loads == &falling;
        SCOPED_TRACE(falls ? "falling" : "never falling");
        // The falling curve has its ultimate point at 0.8 x 6 = 4.8 kN, about 44 graph units below
        // the yield point; the level curve has both at 6 kN and so in the same pixel row.
        EXPECT_EQ(centre_y(graph.circles[0]) == centre_y(graph.circles[1]), !falls)
            << "the yield point and the ultimate point at 6 kN";
        EXPECT_EQ(has_text(graph, "0.8Pmax"), falls);
    }
}

// Where lines 1 and 3 do not cross (a curve straight up to its maximum), the yield graph
// circles the 0.1, 0.4 and 0.9 Pmax points and no crossing at the origin, and names the
// yield point on the curve, where it leaves its straight line (6 kN at 8.4 mm), though Pu is
// lower.
TEST_F(line_graph, yield_construction_circles_no_crossing_of_lines_that_do_not_cross) {
    const float falling[curve_points] = {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    storey_curve_results[0][0] = curve_result_record{};
    evaluate_curve(falling, 2.8f, storey_curve_results[0][0]);
    std::memcpy(storey_curves[0][0], falling, sizeof falling);
    find_curve_load_maximum();
    const recorded_graph graph = record_drawing([] { draw_storey_curve_graph(0, 0, 1); }, 10);
    // 56 mm across the frame's width and 6.6 kN, the maximum of 6 plus a tenth, over its height.
    const double fx = 340.0 / 56, fy = 240 / 6.6;
    EXPECT_TRUE(text_at(graph, "Py", 43, 45 + fy * 6 + 14));
    EXPECT_TRUE(text_at(graph, "Dy", 40 + fx * 8.4 - 3, 45));
    ASSERT_EQ(graph.circles.size(), 3u);
    for (const std::vector<int>& box : graph.circles)
        EXPECT_GT((box[0] + box[2]) / 2, 41) << "a circle at the origin";
}

// A curve loaded at no drift has no stiffness and its tables stand blank: its graphs show
// the curve without the yield or ultimate construction, for the storey and for its lines.
TEST_F(line_graph, of_a_curve_loaded_at_no_drift_show_no_construction) {
    const float loaded_at_no_drift[curve_points] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    storey_curve_results[0][0] = curve_result_record{};
    // Replaces the storey's result alone. The line's own record keeps the values of example C, so
    // the two line graphs below also show that a line's construction is left out when its storey's
    // curve has no stiffness.
    evaluate_curve(loaded_at_no_drift, 2.8f, storey_curve_results[0][0]);
    std::memcpy(storey_curves[0][0], loaded_at_no_drift, sizeof loaded_at_no_drift);
    // The common std::function type lets lambdas of different types stand in one list.
    for (const auto& draw : std::vector<std::function<void()>>{
             [] { draw_storey_curve_graph(0, 0, 1); }, [] { draw_storey_curve_graph(0, 0, 2); },
             [] { draw_line_curve_graph(0, 0, 1, 0); },
             [] { draw_line_curve_graph(0, 0, 2, 0); }}) {
        const recorded_graph graph = record_drawing(draw);
        for (const char* name : {"0.1Pmax", "0.4Pmax", "0.9Pmax", "1", "2", "3", "Py", "Dy", "K",
                                 "Pu", "0.8Pmax", "D0", "Du"})
            EXPECT_FALSE(has_text(graph, name)) << name;
        EXPECT_TRUE(graph.circles.empty());
        EXPECT_GE(graph.lines.size(), 11u) << "the curve";
    }
}

TEST_F(line_graph, of_an_unknown_kind_or_line_draws_nothing) {
    for (const auto& draw : std::vector<std::function<void()>>{
             [] { draw_line_curve_graph(0, 0, 3, 0); }, [] { draw_line_curve_graph(0, 0, 0, 1); },
             [] { draw_storey_curve_graph(0, 0, -1); },
             [] { draw_corrected_line_curve_graph(0, 0, 1, 0); }}) {
        const recorded_graph graph = record_drawing(draw);
        EXPECT_TRUE(graph.lines.empty());
        EXPECT_TRUE(graph.texts.empty());
    }
}

// Curve segments drawn with the pen of the given width, in drawing order.
std::vector<std::vector<int>> segments_of_width(const recorded_graph& graph, int width) {
    std::vector<std::vector<int>> segments;
    for (size_t i = 0; i < graph.lines.size(); ++i)
        if (graph.line_widths[i] == width) segments.push_back(graph.lines[i]);
    return segments;
}

struct torsion_graph_case {
    const char* name;
    // Divides the thick curve's displacements by its size without the sign; 0 leaves them as they
    // are, while the title still prints the factor as given.
    float factor;
    double shrink;  // of the thick curve's displacements
    const char* title_end;
};

class corrected_line_graph : public ::testing::TestWithParam<torsion_graph_case> {};

CASE_TEST(corrected_line_graph, draws_the_stretched_curve_thick_over_the_line_curve) {
    const torsion_graph_case& c = GetParam();
    vk_test::build_example_c();
    line_curve_results[0][0][0].torsion_factor = c.factor;
    const recorded_graph graph = record_drawing([] { draw_corrected_line_curve_graph(0, 0, 0, 0); });
    // The two curves are told apart by pen width alone, the thinnest for the line's curve and the
    // thickest for the corrected one; the assertion below stops the test if both are the same.
    const int thin_width = *std::min_element(graph.line_widths.begin(), graph.line_widths.end());
    const int thick_width = *std::max_element(graph.line_widths.begin(), graph.line_widths.end());
    ASSERT_GT(thick_width, thin_width);
    const std::vector<std::vector<int>> thick = segments_of_width(graph, thick_width);
    const std::vector<std::vector<int>> thin = segments_of_width(graph, thin_width);
    ASSERT_EQ(thick.size(), 11u);
    ASSERT_GE(thin.size(), 11u);
    for (size_t k = 0; k < 11; ++k) {
        // Other lines may share the thin pen, so the line's own curve is taken from the last 11
        // thin ones.
        const std::vector<int>& full = thin[thin.size() - 11 + k];
        // Distances count from the load axis at x 40. With factor 2 an end at 331 belongs to a
        // thick end near 40 + 291 / 2 = 185.5; one pixel is allowed because both ends are whole
        // pixels.
        EXPECT_NEAR(thick[k][2] - 40, (full[2] - 40) / c.shrink, 1.0) << k;
        // The factor changes displacements and not loads, so both curves end each segment in the
        // same row.
        EXPECT_EQ(thick[k][3], full[3]) << k;
    }
    const std::string title = std::string("  1 階 \x87\x5D方向 Y1   0.000m  荷重-変形関係曲線") + c.title_end;
    EXPECT_TRUE(has_text(graph, title));
}

CASE_TABLE(factors, corrected_line_graph,
           vk_test::case_list(
               torsion_graph_case{"factor_2", 2.0f, 2.0, "(ねじれ補正後 補正値=  2.0000)"},
               torsion_graph_case{"factor_0", 0.0f, 1.0, "(ねじれ補正後 補正値=  0.0000)"},
               torsion_graph_case{"negative_factor", -2.0f, 2.0, "(ねじれ補正後 補正値= -2.0000)"}),
           vk_test::case_name{});

TEST(storey_graph, of_a_storey_one_metre_high_is_labelled_in_kilonewtons) {
    vk_test::build_example_c();
    // At 1 m a drift in millimetres equals the angle in 1/1000 rad, and the per-metre cases above
    // pass the same height. The unit of the load title must therefore not be inferred from the
    // height.
    vkcom.storey_heights.storey_height[0] = 1.0f;
    // Clears a maximum that an earlier test may have left in the shared value.
    curve_graph_load_max = 0.0f;
    const recorded_graph graph = record_drawing([] { draw_storey_curve_graph(0, 0, 0); });
    EXPECT_TRUE(has_text(graph, "荷重(kN)"));
    EXPECT_FALSE(has_text(graph, "荷重(kN/m)"));
    EXPECT_TRUE(has_text(graph, "  1 階 \x87\x5D方向  荷重-変形関係曲線"));
}

// Loads placed in the storey curves and the maximum expected from them. With structure kind 2 the
// first storey does not count: its 32 kN is passed over and the upper storey's 20 kN is the
// answer.
struct maximum_case {
    const char* name;
    int structure_kind;
    float storey_1_x, storey_1_y, storey_2_x;
    float expected;
};

class load_maximum : public ::testing::TestWithParam<maximum_case> {};

CASE_TEST(load_maximum, is_the_largest_load_of_the_storey_curves_taken) {
    const maximum_case& c = GetParam();
    vk_test::diagnosis_grid grid{{0.91}, {1.82}};
    grid.kai = 2;
    grid.storey_heights = {2.8f, 2.8f};
    grid.structure_kind = c.structure_kind;
    vk_test::build_diagnosis_grid(grid);
    std::memset(storey_curves, 0, sizeof storey_curves);
    // The loads sit at different points, directions and storeys, so a search that skips one of
    // these misses the maximum in at least one case.
    storey_curves[0][0][8] = c.storey_1_x;
    storey_curves[0][1][5] = c.storey_1_y;
    storey_curves[1][0][11] = c.storey_2_x;
    // A value the search cannot give, so that the case without load, which expects 0, fails if
    // nothing is written.
    curve_graph_load_max = -1.0f;
    find_curve_load_maximum();
    EXPECT_FLOAT_EQ(curve_graph_load_max, c.expected);
}

CASE_TABLE(storeys, load_maximum,
           vk_test::case_list(maximum_case{"upper_storey", 1, 9.6f, 12.0f, 20.0f, 20.0f},
                              maximum_case{"lower_storey", 1, 9.6f, 32.0f, 20.0f, 32.0f},
                              maximum_case{"concrete_first_storey_left_out", 2, 9.6f, 32.0f, 20.0f,
                                           20.0f},
                              maximum_case{"no_load", 1, 0.0f, 0.0f, 0.0f, 0.0f}),
           vk_test::case_name{});

}  // namespace
