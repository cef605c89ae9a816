// The load-deformation graph: its scales, axis labels and titles, and the curve with its
// marks, recorded on an image whose pixels are graph units (y upward from pixel row 400).
#include "diagnosis/curve_graph.h"

#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct recorded_graph {
    std::vector<std::string> texts;  // in drawing order
    std::vector<std::vector<int>> lines;  // x1, y1, x2, y2 in pixels
};

recorded_graph record_graph(int n, const std::vector<float>& loads, float vmax, float h, int mode,
                            const char* title = nullptr) {
    platform::Form host("GraphHost");
    platform::Image image(&host, "Image1");
    image.set_picture_size(460, 400);
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(image.canvas(), recorder);
    reset_output_context();
    select_image_canvas(&image);
    output_ctx.BAIBAI = 1.0;
    output_ctx.output_origin = {0.0, 0.0};
    output_ctx.page_flip_height = 400.0;
    draw_curve_graph(n, loads.data(), vmax, h, mode, title);
    reset_output_context();

    recorded_graph graph;
    std::vector<int> start;
    for (const platform::CanvasRecord& record : recorder->records()) {
        if (record.operation == "text_out") graph.texts.push_back(record.text);
        if (record.operation == "move_to") start = record.arguments;
        if (record.operation == "line_to")
            graph.lines.push_back({start[0], start[1], record.arguments[0], record.arguments[1]});
    }
    return graph;
}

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

std::vector<float> ramp(int n, float step) {
    std::vector<float> loads(n);
    for (int k = 0; k < n; ++k) loads[k] = k * step;
    return loads;
}

struct graph_case {
    const char* name;
    int n;
    std::vector<float> loads;
    float vmax;
    float h;
    int mode;
    std::vector<std::string> load_labels;
    std::vector<std::string> displacement_labels;
    const char* load_title;
    const char* displacement_title;
    size_t lines;  // frame, load grid lines, ticks, X marks, curve segments
};

class CurveGraphScales : public ::testing::TestWithParam<graph_case> {};

TEST_P(CurveGraphScales, LabelsAxesAndDrawsTheCurve) {
    const graph_case& c = GetParam();
    const recorded_graph graph = record_graph(c.n, c.loads, c.vmax, c.h, c.mode);
    EXPECT_EQ(labels_of(graph, 5), c.load_labels);
    EXPECT_EQ(labels_of(graph, 6), c.displacement_labels);
    EXPECT_TRUE(has_text(graph, c.load_title));
    EXPECT_TRUE(has_text(graph, c.displacement_title));
    EXPECT_EQ(graph.lines.size(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveGraphScales,
    ::testing::Values(
        graph_case{"zero_skeleton_curve", 12, std::vector<float>(12, 0.0f), 0.0f, 1.0f, curve_graph_marks,
                   {"  0.0", "  1.0", "  2.0", "  3.0", "  4.0", "  5.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0", "  60.0", "  70.0"},
                   "荷重(kN/m)", "変形角(x0.001rad.)", 4 + 6 + 8 + 24 + 11},
        graph_case{"yield_graph_ends_at_twenty", 9, ramp(9, 1.5f), 0.0f, 2.8f, curve_graph_yield,
                   {"  0.0", "  2.0", "  4.0", "  6.0", "  8.0", " 10.0", " 12.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0"},
                   "荷重(kN)", "変位(mm)", 4 + 7 + 6 + 8},
        graph_case{"small_maximum_steps_by_seven_tenths", 12, std::vector<float>(12, 0.0f), 0.05f,
                   1.0f, curve_graph_plain, {"  0.0", "  0.0"},
                   {"   0.0", "  10.0", "  20.0", "  30.0", "  40.0", "  50.0", "  60.0", "  70.0"},
                   "荷重(kN/m)", "変位(mm)", 4 + 2 + 8 + 11},
        graph_case{"large_building_steps_by_twenty_and_a_hundred", 12, ramp(12, 10.0f), 150.0f,
                   10.0f, curve_graph_ultimate,
                   {"  0.0", " 20.0", " 40.0", " 60.0", " 80.0", "100.0", "120.0", "140.0", "160.0"},
                   {"   0.0", " 100.0", " 200.0", " 300.0", " 400.0", " 500.0", " 600.0", " 700.0"},
                   "荷重(kN)", "変位(mm)", 4 + 9 + 8 + 11}),
    [](const ::testing::TestParamInfo<graph_case>& info) { return std::string(info.param.name); });

TEST(CurveGraph, TheCurveStartsAtTheOriginAndPointZeroIsNotJoined) {
    std::vector<float> loads = ramp(12, 1.0f);
    loads[0] = 4.0f;
    const recorded_graph graph = record_graph(12, loads, 0.0f, 1.0f, curve_graph_plain, "  1 階");
    // ymax 11: 240 / 12.1 units per kN; x: 340 / 70 units per 1/1000 rad; pixel row 400 is
    // y = 0. Point 1 (1, 1) lies at (44.9, 64.8), points 10 and 11 at (234.3, 243.4) and
    // (331.4, 263.2).
    const std::vector<int>& first = graph.lines[graph.lines.size() - 11];
    EXPECT_EQ(first, (std::vector<int>{40, 355, 44, 335}));
    const std::vector<int>& last = graph.lines.back();
    EXPECT_EQ(last, (std::vector<int>{234, 156, 331, 136}));
    EXPECT_TRUE(has_text(graph, "  1 階"));
}

TEST(CurveGraph, NoPointsDrawNothing) {
    EXPECT_TRUE(record_graph(0, {}, 0.0f, 1.0f, curve_graph_marks).lines.empty());
}

}  // namespace
