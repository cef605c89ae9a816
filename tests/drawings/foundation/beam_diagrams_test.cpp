// The small figures of the foundation pages as DXF entities in page units: the line-to-y
// and length conversions, the footing section's chains by ground case, the moment polyline
// and the point-load arrows at their edges, and the reservation of figure lines on a
// printed page, each figure on the row of the line it is placed at.
#include "drawings/foundation/beam_diagrams.h"

#include "output/device_mapping.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "tests/calc/foundation_run_building.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace vk_test {
namespace {

std::vector<DxfEntity> of_type(const std::vector<DxfEntity>& entities, const std::string& type) {
    std::vector<DxfEntity> found;
    for (const DxfEntity& e : entities)
        if (e.type == type) found.push_back(e);
    return found;
}

std::vector<DxfPiece> lines_of(const std::vector<DxfEntity>& entities) {
    std::vector<DxfPiece> segments;
    for (const DxfEntity& e : of_type(entities, "LINE"))
        segments.push_back({{e.number(10), e.number(20)}, {e.number(11), e.number(21)}});
    return segments;
}

std::vector<std::string> texts_right_of(const std::vector<DxfEntity>& entities, double x) {
    std::vector<std::string> texts;
    for (const DxfEntity& e : of_type(entities, "TEXT"))
        if (e.number(10) > x) texts.push_back(e.groups.at(1));
    return texts;
}

bool near(const plane_point& a, const plane_point& b) {
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}

// On the A4 page of 4958 x 7017 pixels the report lines are 75 pixels apart and the
// full-page view takes 4958 / 1200 pixels to a figure unit: a line is 18.15 units high.
constexpr double view_scale = 4958.0 / 1200.0;
constexpr double line_units = 75.0 / view_scale;

TEST(BeamDiagramTest, ReportLinesAndLengthsBecomeFigureUnits) {
    // Line 5 prints on the fifth row, whose middle lies 4.5 rows below the top of the page.
    EXPECT_NEAR(report_line_to_figure_y(5), (7017.0 - 4.5 * 75.0) / view_scale, 1e-9);
    EXPECT_NEAR(report_line_to_figure_y(6), report_line_to_figure_y(5) - line_units, 1e-9);
    EXPECT_NEAR(report_line_units(), line_units, 1e-9);
    set_diagram_length_scale(0.0);
    EXPECT_DOUBLE_EQ(diagram_length_scale(), 100.0 / (385.0 / 0.000001));
    set_diagram_length_scale(10.0);
    DxfSheet sheet;
    const diagram_points points{{30.0, 500.0}, {500.0, 500.0}, {"X1", "X2", "X3"}};
    draw_moment_polyline(points, {{0.0, 0.0, 0.0}, {0, 0, 0}});
    const std::vector<DxfPiece> segments = lines_of(sheet.entities());
    ASSERT_FALSE(segments.empty());
    EXPECT_TRUE(near(segments.back().from, {30.0, 500.0}));
    EXPECT_TRUE(near(segments.back().to, {415.0, 500.0}));
}

TEST(BeamDiagramTest, AMomentPolylineFlaggedOnlyAtItsLastPointIsOneLineFromTheOrigin) {
    set_diagram_length_scale(4.0);
    DxfSheet sheet;
    const diagram_points points{{30.0, 500.0}, {200.0, 200.0}, {"X1", "X2", "X3"}};
    draw_moment_polyline(points, {{0.0, 7.0, -10.0}, {0, 0, 1}});
    const std::vector<DxfEntity> entities = sheet.entities();
    const std::vector<DxfPiece> segments = lines_of(entities);
    ASSERT_EQ(segments.size(), 2u);  // the moment line and the base line
    EXPECT_TRUE(near(segments[0].from, {30.0, 500.0}));
    EXPECT_TRUE(near(segments[0].to, {415.0, 500.0 + 10.0 / 20.0 * 2.0 * line_units}));
    EXPECT_EQ(of_type(entities, "TEXT").size(), 3u);  // the names only
}

TEST(BeamDiagramTest, ShearStepsRiseAndFallAtTheFlaggedPointsAndCloseAtTheLast) {
    set_diagram_length_scale(4.0);
    DxfSheet sheet;
    const diagram_points points{{30.0, 500.0}, {200.0, 200.0}, {"X1", "X2", "X3"}};
    draw_shear_steps(points, {{0.0, -2.0, 3.0}, {1, 1, 1}});
    const double first = 500.0 + 2.0 / 20.0 * 2.0 * line_units;
    const double second = 500.0 - 3.0 / 20.0 * 2.0 * line_units;
    expect_pieces(lines_of(sheet.entities()), {{{30.0, 500.0}, {30.0, first}},
                                              {{30.0, first}, {222.5, first}},
                                              {{222.5, first}, {222.5, second}},
                                              {{222.5, second}, {415.0, second}},
                                              {{415.0, second}, {415.0, 500.0}},
                                              {{30.0, 500.0}, {415.0, 500.0}}});
}

TEST(BeamDiagramTest, PointLoadsAllZeroLeaveTheReactionArrowsPointingAtTheBaseLine) {
    set_diagram_length_scale(4.0);
    DxfSheet sheet;
    const diagram_points points{{30.0, 500.0}, {200.0, 200.0}, {"X1", "X2", "X3"}};
    draw_point_load_arrows(points, {{0.0, 0.0, 0.0}, {1, 1, 1}}, 2.0);
    const std::vector<DxfEntity> entities = sheet.entities();
    const std::vector<DxfPiece> segments = lines_of(entities);
    ASSERT_EQ(segments.size(), 7u);  // two arrows of three strokes and the base line
    for (int arrow = 0; arrow < 2; ++arrow) {
        const double x = arrow == 0 ? 30.0 : 415.0;
        EXPECT_TRUE(near(segments[3 * arrow].from, {x, 500.0}));
        EXPECT_TRUE(near(segments[3 * arrow].to, {x, 500.0 - line_units}));
        for (int stroke = 1; stroke <= 2; ++stroke) {
            const DxfPiece& head = segments[3 * arrow + stroke];
            EXPECT_TRUE(near(head.from, {x, 500.0}));
            EXPECT_LT(head.to.y, 500.0);
        }
    }
    const std::vector<DxfEntity> texts = of_type(entities, "TEXT");
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const DxfEntity& e) { return e.groups.at(1) == "2.00"; }),
              2);
    EXPECT_EQ(texts.size(), 5u);
}

struct GroundCase {
    const char* name;
    double embedment;
    std::vector<std::string> right_labels;
    bool ground_line;
};

class FootingSketch : public ::testing::TestWithParam<GroundCase> {};

CASE_TEST(FootingSketch, ShowsTheRightChainsOfItsGroundCase) {
    const GroundCase& c = GetParam();
    footing_section section;
    section.rising_width = 15.0;
    section.footing_width = 45.0;
    section.slab_thickness = 15.0;
    section.rising_height = 40.0;
    section.embedment = c.embedment;
    const double w = 92.75 / (0.1 * (40.0 + c.embedment) + 30.0 + 55.65);
    const double slab_right = 100.0 + 45.0 * w;
    const double ground = 500.0 - 33.55 - 40.0 * w;
    DxfSheet sheet;
    draw_footing_section(section, {100.0, 500.0});
    const std::vector<DxfEntity> entities = sheet.entities();
    EXPECT_EQ(texts_right_of(entities, slab_right), c.right_labels);
    const std::vector<DxfPiece> segments = lines_of(entities);
    const bool ground_line = std::any_of(segments.begin(), segments.end(), [&](const DxfPiece& p) {
        return near(p.from, {90.0, ground}) && near(p.to, {slab_right + 10.0, ground});
    });
    EXPECT_EQ(ground_line, c.ground_line);
    // The footing's width stands under its chain, clear of the footing's bottom line.
    const double chain = 500.0 - 33.55 - (40.0 + c.embedment) * w - 10.0;
    const std::vector<DxfEntity> texts = of_type(entities, "TEXT");
    const auto footing_width = std::find_if(texts.begin(), texts.end(),
                                            [](const DxfEntity& e) { return e.groups.at(1) == "450"; });
    ASSERT_NE(footing_width, texts.end());
    EXPECT_LT(footing_width->number(20), chain);
}

CASE_TABLE(Cases, FootingSketch,
           vk_test::case_list(GroundCase{"slab_on_the_surface", 0.0, {"150"}, false},
                              GroundCase{"slab_just_buried", 15.0, {"150", "0", "400"}, true},
                              GroundCase{
                                  "slab_above_the_ground", 10.0, {"150", "100", "400"}, true}),
           [](const auto& info) { return std::string(info.param.name); });

// A printed report page collecting lines from line 6 on.
class PrintedRunTest : public ::testing::Test {
protected:
    PrintedRunTest() {
        begin_print_document();
        select_text_target(nullptr, 1);
        select_canvas(nullptr);
        set_full_page_view();
        set_line_count(6);
    }
    ~PrintedRunTest() override { set_report_output_mode(0); }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

TEST_F(PrintedRunTest, AReservationThatBreaksThePageIsMadeAgainAfterOneEmptyLine) {
    build_run_r();
    setup_figure_extent(0);
    output_ctx.line_counter = 84;
    EXPECT_DOUBLE_EQ(reserve_figure_lines(8), report_line_to_figure_y(8));
    EXPECT_EQ(output_ctx.line_counter, 15);
    output_ctx.line_counter = 20;
    EXPECT_DOUBLE_EQ(reserve_figure_lines(8), report_line_to_figure_y(21));
    EXPECT_EQ(output_ctx.line_counter, 28);
    end_print_document();
}

// A figure placed at a report line stands in the middle of the row that line prints on, on
// every line of the page: the figures drawn between the lines keep to them down to the foot.
TEST_F(PrintedRunTest, AFigureAtAReportLineStandsOnThatLinesRowDownTheWholePage) {
    const auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    std::map<std::string, double> figure_device_y;
    for (int n = first_body_line + 1; n <= 88; ++n) {
        const std::string text = platform::format_text("L%d", n);
        ASSERT_EQ(report_line(text), n);
        figure_device_y[text] = flipped_position(0.0, report_line_to_figure_y(n)).y;
    }
    report_new_page();
    platform::attach_recorder(platform::printer(), nullptr);
    end_print_document();
    // The lines print one character to a cell: each line's row by its characters' top.
    std::map<int, std::string> rows;
    for (const platform::CanvasRecord& record : recorder->records())
        if (record.operation == "text_out") rows[record.arguments[1]] += record.text;
    std::map<std::string, int> row_top;
    for (const auto& [top, text] : rows)
        if (figure_device_y.count(text) != 0) row_top[text] = top;
    ASSERT_EQ(row_top.size(), figure_device_y.size());
    const double pitch = row_top["L8"] - row_top["L7"];
    ASSERT_GT(pitch, 0.0);
    for (const auto& [text, y] : figure_device_y)
        EXPECT_NEAR(y, row_top[text] + pitch / 2, pitch / 4) << text;
}

}  // namespace
}  // namespace vk_test
