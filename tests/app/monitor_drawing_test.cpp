// The wireframe of the monitor: projection of the views, the symbols of the member kinds
// drawn by exclusive-or, the marks of members crossing a frame, and the labels.
#include "tests/app/monitor_fixture.h"

#include "output/device_mapping.h"

#include <cmath>
#include <functional>

namespace vk_test {
namespace {

// The column drawn is given by indexes from 0, while the helpers that add members count grid lines
// from 1: the column added by add_column(4, 1) is drawn as x 3, y 0.
struct projection_case {
    const char* name;
    int view;
    int selected;
    const char* scale_text;  // typed into Edit1; null keeps 1/100
    std::function<void()> change_building;
    int x, y, storey;  // the column drawn
    std::vector<std::string> expected;
};

// At 1/100 a millimetre is 0.03 pixels. The 3,000 mm storey is therefore 90 pixels high, from 780
// up to 690, and X4 lies 6,000 mm or 180 pixels to the right of X1, at 60 + 180 = 240.
TEST_F(MonitorTest, ColumnsLandWhereTheViewProjectsThem) {
    const projection_case cases[] = {
        {"X frame, column at X1", monitor_x_frame_view, 0, nullptr, nullptr, 0, 0, 0,
         {"move_to 60 780", "line_to 60 690"}},
        {"X frame, column at X4", monitor_x_frame_view, 0, nullptr, nullptr, 3, 0, 0,
         {"move_to 240 780", "line_to 240 690"}},
        {"9,100 mm drawn 273 px long", monitor_x_frame_view, 0, nullptr,
         [] {
             // The three spans add up to 2.0 + 2.0 + 5.1 = 9.1 m, which is 273 pixels, so the
             // column at X4 lands at 60 + 273 = 333.
             build_figure_building({{2.0, 2.0, 5.1}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
             add_column(1, 1);
             add_column(4, 1);
             rebuild_node_index();
         },
         3, 0, 0, {"move_to 333 780", "line_to 333 690"}},
        {"plan square around the top", monitor_plan_view, 0, nullptr, nullptr, 0, 0, 0,
         {"rectangle 57 757 63 763"}},
        {"plan leaves other storeys out", monitor_plan_view, 0, nullptr,
         [] {
             // A column has to stand on the storey that is drawn; without it the empty expectation
             // would hold merely because there is no member.
             add_column_on(1, 1, 1);
             rebuild_node_index();
         },
         0, 0, 1, {}},
        // about the middle of the visible image, which a new scale keeps in place
        {"a negative scale mirrors", monitor_x_frame_view, 0, "-50", nullptr, 3, 0, 0,
         {"move_to 161 -54", "line_to 161 126"}},
    };
    // The building is complete before the monitor opens, and recording begins only after the view
    // and scale are set, so the records compared are those of the single member. The scale of -50
    // doubles the storey to 180 pixels and turns it over: the foot is at -54 and the top below it
    // at 126.
    for (const projection_case& c : cases) {
        SCOPED_TRACE(c.name);
        build_two_by_three();
        if (c.change_building) c.change_building();
        open_monitor();
        show_view(c.view, c.selected);
        if (c.scale_text) monitor().Edit1.set_text(c.scale_text);
        record_image();
        draw_monitor_member(monitor_column, 0, c.x, c.y, c.storey);
        EXPECT_EQ(drawn_in(monitor_cyan), c.expected);
        for (const platform::CanvasRecord& r : recorder->records())
            EXPECT_EQ(r.pen.mode, platform::PenMode::xor_pen);
    }
}

// The expected pixels are worked out here independently, with 15 degrees about X and 30 about Z.
// For the point 6000, 4000, 3000 and no turn about Y, x2 is 3196.15 and z3 is 4570.81, which gives
// 145.88 and 642.88 before the conversion to pixels. The depth left after the last turn is not
// needed, as the projection is parallel.
TEST_F(MonitorTest, TheThreeDimensionalViewRotatesAboutZThenYThenX) {
    const double points[][3] = {{0.0, 0.0, 0.0}, {6000.0, 4000.0, 3000.0}, {1234.5, -300.0, 2000.0}};
    // With 0 the turn about Y changes nothing, so only the pass with 10 degrees can show its
    // direction and its place between the other two.
    for (const char* y_angle : {"0", "10"}) {
        SCOPED_TRACE(y_angle);
        monitor().Edit3.set_text(y_angle);
        monitor().Button1Click();
        const double rad = std::acos(-1.0) / 180.0;
        const double tx = 15 * rad, ty = std::atof(y_angle) * rad, tz = 30 * rad;
        for (const auto& p : points) {
            const double x1 = p[0] * std::cos(tz) - p[1] * std::sin(tz);
            const double y1 = p[0] * std::sin(tz) + p[1] * std::cos(tz);
            const double x2 = x1 * std::cos(ty) - p[2] * std::sin(ty);
            const double z2 = x1 * std::sin(ty) + p[2] * std::cos(ty);
            const double z3 = y1 * std::sin(tx) + z2 * std::cos(tx);
            int sx = 0, sy = 0;
            project_monitor_points(1, &p[0], &p[1], &p[2], &sx, &sy);
            // The 100 is added after the conversion to whole pixels, not before it. Heights are
            // subtracted because the image's y runs downwards.
            EXPECT_EQ(sx, device_pixel(x2 * 0.03 + 50.0) + 100);
            EXPECT_EQ(sy, device_pixel(800.0 - z3 * 0.03 - 20.0));
        }
    }
}

// One member of each kind at node (1, 1), along X from X2 to X3.
struct member_case {
    const char* name;
    int kind;
    std::function<void()> add;
};

void add_beam_of_type(int type) { add_beam(2, 2, 3, 2, {}).dt = static_cast<int16_t>(type); }

// Exclusive-or drawing removes a member by drawing it again, which works only if both passes touch
// exactly the same pixels. Each kind is tried in every view.
TEST_F(MonitorTest, DrawingAMemberTwiceLeavesTheImageAsItWas) {
    const member_case cases[] = {
        {"column", monitor_column, [] { add_column(2, 2); }},
        {"bearing wall", monitor_bearing_wall,
         [] { add_bearing_wall(2, 2, 3, 2, 1.0f).brace_shape() = 3; }},
        {"main beam", monitor_main_beam, [] { add_beam_of_type(1); }},
        {"secondary beam", monitor_main_beam, [] { add_beam_of_type(2); }},
        {"log", monitor_main_beam, [] { add_beam_of_type(8); }},
        {"cantilever fixed at its start", monitor_main_beam, [] { add_beam_of_type(272); }},
        {"cantilever fixed at its end", monitor_main_beam, [] { add_beam_of_type(288); }},
        {"floor cell", monitor_floor_cell, [] { vkcom.s_h[0][2][2].dt = 3; }},
        {"wall", monitor_wall, [] { add_wall(2, 2, 3, 2, {}); }},
        {"simplified region", monitor_region,
         [] {
             // The old count is the index of the free slot, and the same expression raises the
             // count so that the region is included.
             int16_t* values = vkcom.simplified_regions[0][vkcom.hcnt[region_kind][0]++].region_values;
             values[0] = 2, values[1] = 2, values[2] = 3, values[3] = 3;
         }},
    };
    for (const member_case& c : cases) {
        build_two_by_three();
        c.add();
        rebuild_node_index();
        for (int view = 0; view < monitor_view_count; ++view) {
            SCOPED_TRACE(std::string(c.name) + ", view " + std::to_string(view));
            show_view(view, view == monitor_plan_view ? 0 : 1);
            // The image starts black instead of being redrawn, since a redraw would already show
            // the member and the first pass would then erase it.
            fill_black();
            const auto before = building_pixels();
            draw_monitor_member(c.kind, 0, 1, 1, 0);
            const auto once = building_pixels();
            draw_monitor_member(c.kind, 0, 1, 1, 0);
            // Without this check a kind that draws nothing at all would pass, because its image is
            // also unchanged after two passes.
            EXPECT_NE(once, before);
            // Bearing walls are drawn over what is there; in the Y frame this one crosses the
            // frame and only its mark is drawn.
            const bool stays = c.kind == monitor_bearing_wall &&
                               (view == monitor_3d_view || view == monitor_x_frame_view);
            EXPECT_EQ(building_pixels(), stays ? once : before);
        }
    }
}

// The extra lines lie one pixel to each side of the middle line, at 119 and 121 around 120. They
// must not fall on the same pixels, or exclusive-or would cancel them. In the plan the second
// square is one pixel larger on every side.
TEST_F(MonitorTest, AThroughColumnIsDrawnThicker) {
    add_column(2, 2).OPT = 1;
    rebuild_node_index();
    show_view(monitor_x_frame_view, 1);
    record_image();
    draw_monitor_member(monitor_column, 0, 1, 1, 0);
    EXPECT_EQ(drawn_in(monitor_cyan),
              (std::vector<std::string>{"move_to 120 780", "line_to 120 690", "move_to 119 780",
                                        "line_to 119 690", "move_to 121 780", "line_to 121 690"}));
    show_view(monitor_plan_view, 0);
    record_image();
    draw_monitor_member(monitor_column, 0, 1, 1, 0);
    EXPECT_EQ(drawn_in(monitor_cyan),
              (std::vector<std::string>{"rectangle 117 697 123 703", "rectangle 116 696 124 704"}));
}

struct crossing_case {
    const char* name;
    std::function<void()> add;
    std::vector<std::string> marks;  // "colour: line" of every line drawn
};

// Only the line ends are listed, each with the pen colour in use when it was drawn; the starting
// points are checked separately by the test.
std::vector<std::string> coloured_lines(const platform::CanvasRecorder& recorder) {
    std::vector<std::string> out;
    for (const platform::CanvasRecord& r : recorder.records())
        if (r.operation == "line_to") out.push_back(std::to_string(r.pen.colour) + ": " + r.text_form());
    return out;
}

TEST_F(MonitorTest, MembersCrossingTheFrameAreMarkedUnderTheCrossingNode) {
    // The X frame of Y2 (y index 1); the crossing node is X2 (x index 1) at 120, 690.
    const std::string magenta = std::to_string(monitor_magenta), red = std::to_string(monitor_red);
    const std::string white = std::to_string(monitor_white), yellow = std::to_string(monitor_yellow);
    // A beam from Y1 that stops at Y2 gives the red line alone, and one that goes on to Y3 adds
    // the magenta line on the other side of the node. A column on the node suppresses both.
    const crossing_case cases[] = {
        {"a beam passing the frame",
         [] { add_beam(2, 1, 2, 3, {}).dt = 1; },
         {red + ": line_to 121 700", magenta + ": line_to 119 700"}},
        {"a beam ending on the frame",
         [] { add_beam(2, 1, 2, 2, {}).dt = 1; },
         {red + ": line_to 121 700"}},
        {"a bearing wall passing the frame", [] { add_bearing_wall(2, 1, 2, 3, 1.0f); },
         {yellow + ": line_to 121 710", white + ": line_to 119 710"}},
        {"a column on the crossing node",
         [] {
             add_beam(2, 1, 2, 3, {}).dt = 1;
             add_column(2, 2);
         },
         {}},
    };
    for (const crossing_case& c : cases) {
        SCOPED_TRACE(c.name);
        build_two_by_three();
        c.add();
        rebuild_node_index();
        show_view(monitor_x_frame_view, 1);
        record_image();
        // All three nodes of the X2 line are asked to draw, so the test need not know which of
        // them makes the mark, yet a mark made twice would still show up as an extra line.
        for (int y = 0; y < 3; ++y) draw_monitor_member(monitor_main_beam, 1, 1, y, 0);
        // The case's name decides what is drawn, so a bearing wall case must keep those words in
        // its name. The records of the beam pass are dropped first.
        if (std::string(c.name).find("bearing wall") != std::string::npos) {
            recorder->clear();
            for (int y = 0; y < 3; ++y) draw_monitor_member(monitor_bearing_wall, 1, 1, y, 0);
        }
        EXPECT_EQ(coloured_lines(*recorder), c.marks);
        for (const platform::CanvasRecord& r : recorder->records())
            if (r.operation == "move_to") {
                // Marks start 2 pixels below the node at 690, which makes the beam marks 8 pixels
                // long and the wall marks 18.
                EXPECT_EQ(r.arguments[1], 692);
            }
    }
}

TEST_F(MonitorTest, LabelsNameTheGridLinesAndStoreys) {
    show_view(monitor_x_frame_view, 0);
    record_image();
    monitor().Button1Click();
    // The X frame names the X grid lines and the storeys, not the Y grid lines.
    const struct {
        const char* text;
        int x, y;
    } expected[] = {{"X1", 54, 780}, {"X2", 114, 780}, {"X3", 174, 780}, {"X4", 234, 780},
                    {"1", 42, 690}};
    std::vector<const platform::CanvasRecord*> texts;
    for (const platform::CanvasRecord& r : recorder->records())
        if (r.operation == "text_out") texts.push_back(&r);
    // The loop below indexes the expected table by the number of texts found, so a different count
    // has to end the test here.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(expected[k].text);
        const platform::CanvasRecord& r = *texts[k];
        EXPECT_EQ(r.text, expected[k].text);
        EXPECT_NEAR(r.arguments[0], expected[k].x, 1);
        EXPECT_NEAR(r.arguments[1], expected[k].y, 1);
        EXPECT_EQ(r.font.colour, monitor_white);
        EXPECT_EQ(r.brush.style, platform::BrushStyle::clear);
    }
}

TEST_F(MonitorTest, TheFullRedrawCoversEveryStoreyAndAPenthouse) {
    build_two_by_three();
    vkcom.penthouse_flag = 1;
    add_column_on(3, 1, 1);
    rebuild_node_index();
    open_monitor();
    record_image();
    monitor().Button1Click();
    ASSERT_FALSE(recorder->records().empty());
    // The background must be painted before any member, since exclusive-or drawing over an old
    // image would erase what was already there.
    EXPECT_EQ(recorder->records()[0].text_form(), "fill_rect 0 0 800 800");
    // Four corner columns of storey 1 and the penthouse column.
    EXPECT_EQ(drawn_in(monitor_cyan).size(), 10u);
}

}  // namespace
}  // namespace vk_test
