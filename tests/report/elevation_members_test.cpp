// The members of a grid line as the framing elevation and the wall-strength elevation
// draw them, side by side: every line with its pen, read back from a screen page, for the
// members by kind, cut page windows, the marks of crossing beams, the base level and a
// first storey that is not timber.
#include "report/elevation_members.h"

#include "report/framing_elevation.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "tests/report/elevation_building.h"
#include "tests/report/plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vk_test::pen_line;

// A line expected in model mm relative to the window, with its pen.
struct model_line {
    double x1, y1, x2, y2;
    int pen;
};
using line_set = std::vector<model_line>;

// The left side is a copy, so the shared constants stay unchanged. Repeated lines are kept, since
// each expected line has to be matched by a drawn one of its own.
line_set operator+(line_set a, const line_set& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four edges of a panel filling storey 1, from level 0 to 3000, each expected as a separate line.
line_set outline(double x1, double x2, int pen) {
    return {{x1, 3000, x2, 3000, pen},
            {x2, 3000, x2, 0, pen},
            {x2, 0, x1, 0, pen},
            {x1, 0, x1, 3000, pen}};
}

// These sets are initialised from top to bottom when the program starts, so each has to stand
// below the sets it is made of.
const line_set bearing_wall = outline(0, 2000, 3);
const line_set falling_brace = {{0, 3000, 2000, 0, 1}};
const line_set rising_brace = {{2000, 3000, 0, 0, 1}};
const line_set wall_x3_x4 = outline(4000, 6000, 1);
// The main beam X1-X3 hanging its bracket 150 below the storey top.
const line_set main_beam_lines = {{3950, 3000, 50, 3000, 1},
                            {3800, 2850, 200, 2850, 1},
                            {3950, 3000, 3800, 2850, 1},
                            {50, 3000, 200, 2850, 1}};
// The through column at X1 takes pen 5, the plain one at X3 pen 3. Both run along an edge of a
// wall outline, and only the pen tells the two lines apart.
const line_set columns = {{0, 3000, 0, 0, 5}, {4000, 3000, 4000, 0, 3}};

// An arrowhead with its tip on the storey top at x: a shaft 100 up and two strokes rising 70 while
// spreading 50 to each side. It marks a beam crossing the drawn line.
line_set arrow_at(double x) {
    return {{x, 3000, x, 3100, 1}, {x, 3000, x + 50, 3070, 1}, {x, 3000, x - 50, 3070, 1}};
}
// The wall-strength elevation marks a crossing beam that runs on past the line with this short
// stroke, 150 down from the storey top, in place of the arrow.
const line_set passing_line_at_x2 = {{2000, 3000, 2000, 2850, 1}};

// Only the braces and the beam differ between the cases on Y1. The arrow at 2000 belongs to the Y
// beam that starts there on X2.
line_set y1_with(const line_set& braces, const line_set& beam) {
    return bearing_wall + braces + wall_x3_x4 + beam + arrow_at(2000) + columns;
}
// 19 lines: 4 wall edges, 2 braces, 4 edges of the plain wall, 4 beam lines, 3 arrow strokes and 2
// columns. The cantilever of storey 2 is expected to add none, so a line drawn for it fails as
// unexpected.
const line_set whole_y1 = y1_with(falling_brace + rising_brace, main_beam_lines);

// Window X1-X3 from X2 on (origin x 2000): the beam cut at its start.
const line_set window_beam_end = {{1950, 3000, 50, 3000, 1}, {1950, 3000, 1800, 2850, 1}};
// Everything moves 2000 to the left: wall X3-X4 from 4000-6000 to 2000-4000, the arrow on X2 to 0
// and the column at X3 to 2000. The bearing wall and the column at X1 fall outside the window.
const line_set window_rest =
    outline(2000, 4000, 1) + arrow_at(0) + line_set{{2000, 3000, 2000, 0, 3}};

// The Y beam on X2 along its own line, Y1 to Y3, and the X beam crossing it at Y1.
const line_set y_beam_on_x2 = main_beam_lines + arrow_at(0);

struct member_case {
    const char* name;
    std::function<void()> change;  // on the built building, before it is reindexed
    line_set framing;
    line_set wall_strength;
    int direction = 0;
    int line = 0;
    bool cut_window = false;
    float first_floor_height = 0.0f;
    double shift = 0.0;  // of every expected level
};

// Prints page units, while a missing line is reported in model mm.
std::string shown(const pen_line& l) {
    std::ostringstream out;
    out << "(" << l.a.x << ", " << l.a.y << ")-(" << l.b.x << ", " << l.b.y << ") pen " << l.pen;
    return out.str();
}

// The tolerance is in page units and holds for each axis separately: 10.0 and 10.1 match, 10.0 and
// 10.2 do not.
bool near(const model_point& p, const model_point& q) {
    return std::abs(p.x - q.x) <= 0.11 && std::abs(p.y - q.y) <= 0.11;
}

// A line may be drawn from either end, but its pen has to match exactly.
bool same(const pen_line& a, const pen_line& b) {
    return a.pen == b.pen &&
           ((near(a.a, b.a) && near(a.b, b.b)) || (near(a.a, b.b) && near(a.b, b.a)));
}

// The lines drawn are exactly the expected ones with their pens, in any order.
void expect_pen_lines(std::vector<pen_line> drawn, const line_set& expected, double shift) {
    // Each expected line uses up one drawn line, so a member drawn twice leaves its second copy
    // over.
    for (const model_line& m : expected) {
        const pen_line want{vk_test::paper_at(m.x1, m.y1 + shift),
                            vk_test::paper_at(m.x2, m.y2 + shift), m.pen};
        bool found = false;
        for (auto it = drawn.begin(); it != drawn.end() && !found; ++it)
            if (same(*it, want)) {
                drawn.erase(it);
                found = true;
            }
        EXPECT_TRUE(found) << "missing (" << m.x1 << ", " << m.y1 << ")-(" << m.x2 << ", " << m.y2
                           << ") pen " << m.pen;
    }
    // What is left was drawn too often or is not expected at all. A line with the wrong pen shows
    // up twice, once as missing and once here.
    for (const pen_line& l : drawn) ADD_FAILURE() << "unexpected " << shown(l);
}

class ElevationMembers : public ::testing::TestWithParam<member_case> {
protected:
    ElevationMembers() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}

    // Sets the window and begins the figure anew on each call, so the two elevations do not depend
    // on each other. The recorder is cleared after begin_figure, which leaves only the lines of
    // the members.
    std::vector<pen_line> drawn(elevation_figure figure) {
        const member_case& c = GetParam();
        c.cut_window ? vk_test::x_window_from_second_line() : vk_test::whole_grid_window();
        EXPECT_EQ(begin_figure(c.direction + 1), 1);
        platform::CanvasRecorder& recorder = fixture_.image_recorder("Image13");
        recorder.clear();
        draw_elevation_line_members(figure, c.direction, c.line, {});
        return vk_test::pen_lines(recorder);
    }

    vk_test::OutputFixture fixture_;
};

// The change has to come between building and reindexing, or the model images would still hold the
// unchanged members. Each figure is drawn before its expected lines are converted, because drawn()
// is evaluated as an argument and paper_at then works with that figure's page.
CASE_TEST(ElevationMembers, DrawEachMemberOnce) {
    const member_case& c = GetParam();
    vk_test::build_elevation_building(c.first_floor_height);
    // A case without a change holds an empty function, and calling that would throw.
    if (c.change) c.change();
    vk_test::reindex_elevation_building();
    vk_test::select_fine_screen_page("Image13");
    {
        SCOPED_TRACE("framing elevation");
        expect_pen_lines(drawn(elevation_figure::framing), c.framing, c.shift);
    }
    {
        SCOPED_TRACE("wall-strength elevation");
        expect_pen_lines(drawn(elevation_figure::wall_strength), c.wall_strength, c.shift);
    }
}

// One line over the full span from X1 to X3, where the main beam stops 50 short of each end. Log
// beams are expected to look the same.
const line_set secondary_beam_line = {{4000, 3000, 0, 3000, 3}};

// A first storey of concrete under a storey-2 column at X1.
void first_storey_concrete() {
    // The framing elevation still shows storey 1 and adds the new column from 3000 to 6000. The
    // wall-strength elevation leaves storey 1 out and sets storey 2 on the base, so the same
    // column is its only line, from 0 to 3000.
    vkcom.building_shape.structure_kind = 2;
    column_record& column = column_tables[1][vkcom.hcnt[column_kind][1]++];
    column.grid_x = 1;
    column.grid_y = 1;
}

// 1 gives the brace falling from the start, 2 the one rising to the end, 0 none; the building
// starts with 3, which gives both.
void brace_shape(int shape) {
    case_bearing_wall_tables[0][0][0].direction_kind = static_cast<int16_t>(shape);
}

// The height is in metres and the shift in mm. A height of 0.5 comes with a shift of 500, so the
// storey top is expected at 3500; -0.5 comes with 0, as a base below zero is not drawn lower.
member_case base_lifted(member_case c, float first_floor_height, double shift) {
    c.first_floor_height = first_floor_height;
    c.shift = shift;
    return c;
}

member_case cut(member_case c) {
    c.cut_window = true;
    return c;
}

member_case on_line(member_case c, int direction, int line) {
    c.direction = direction;
    c.line = line;
    return c;
}

const member_case whole_line{"whole_line_y1", nullptr, whole_y1, whole_y1};

// The two elevations part at crossing beams and at the cut. On Y2, which the X2 beam passes,
// framing draws the arrow and wall strength the short stroke; on Y3, where it ends, both draw the
// arrow. In the cut window the beam's lower line runs to the edge at 0 in framing but stops at 50
// in wall strength.
CASE_TABLE(
    Cases, ElevationMembers,
    vk_test::case_list(
        whole_line,
        base_lifted({"base_below_zero_lifted_to_zero", nullptr, whole_y1, whole_y1}, -0.5f, 0.0),
        base_lifted({"base_above_zero_as_it_is", nullptr, whole_y1, whole_y1}, 0.5f, 500.0),
        member_case{"brace_falling_from_the_start_only", [] { brace_shape(1); },
                    y1_with(falling_brace, main_beam_lines),
                    y1_with(falling_brace, main_beam_lines)},
        member_case{"brace_rising_to_the_end_only", [] { brace_shape(2); },
                    y1_with(rising_brace, main_beam_lines), y1_with(rising_brace, main_beam_lines)},
        member_case{"no_brace", [] { brace_shape(0); }, y1_with({}, main_beam_lines),
                    y1_with({}, main_beam_lines)},
        member_case{"secondary_beam_heavy_and_untrimmed",
                    [] { beam_tables[0][0].dt = secondary_beam; },
                    y1_with(falling_brace + rising_brace, secondary_beam_line),
                    y1_with(falling_brace + rising_brace, secondary_beam_line)},
        member_case{"log_beam_heavy_and_untrimmed", [] { beam_tables[0][0].dt = log_beam; },
                    y1_with(falling_brace + rising_brace, secondary_beam_line),
                    y1_with(falling_brace + rising_brace, secondary_beam_line)},
        member_case{"first_storey_not_timber",
                    first_storey_concrete,
                    whole_y1 + line_set{{0, 6000, 0, 3000, 3}},
                    {{0, 3000, 0, 0, 3}}},
        cut({"window_cuts_the_beam_start_and_drops_the_wall", nullptr,
             window_beam_end + line_set{{1800, 2850, 0, 2850, 1}} + window_rest,
             window_beam_end + line_set{{1800, 2850, 50, 2850, 1}} + window_rest}),
        on_line({"crossing_beam_passing_y2", nullptr, arrow_at(2000), passing_line_at_x2}, 0, 1),
        on_line({"crossing_beam_ending_on_y3", nullptr, arrow_at(2000), arrow_at(2000)}, 0, 2),
        on_line({"crossing_beam_passing_the_window_s_first_node", nullptr, y_beam_on_x2,
                 y_beam_on_x2 + line_set{{0, 3000, 0, 2850, 1}}},
                1, 1)),
    [](const auto& info) { return std::string(info.param.name); });

// The figure with its axes: the grid-line names along the bottom, the members drawn once.
TEST(FramingElevationFigure, DrawsAxesAndMembers) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_elevation_building();
    vk_test::select_fine_screen_page("Image13");
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_framing_elevation(0, 0), 1);
    // The recorder is not cleared here, unlike in the member cases, because the axis names are
    // part of what is checked.
    platform::CanvasRecorder& recorder = fixture.image_recorder("Image13");
    int names = 0;
    for (const vk_test::paper_text& t : vk_test::paper_texts(recorder))
        names += t.text == "X1" || t.text == "X4";
    EXPECT_EQ(names, 2);
    // The lower line of the main beam is counted because no other member on Y1 has a line there,
    // so a count of 1 shows that the beam was drawn once.
    EXPECT_EQ(vk_test::count_lines(vk_test::paper_lines(recorder), vk_test::paper_at(3800, 2850),
                                   vk_test::paper_at(200, 2850)),
              1);
}

}  // namespace
