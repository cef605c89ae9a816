// The frame elevation of a grid line: outlines, marks and labels read back from DXF lines
// and texts, and the same figure on an image and a printed page.
#include "drawings/frame_elevation.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/image.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::joint_plan::beam_layer;
using vk_test::joint_plan::column_layer;
using vk_test::joint_plan::legend_layer;
using vk_test::joint_plan::line_between;
using vk_test::joint_plan::text_at;
using vk_test::joint_plan::wall_layer;

// Used by the row without members to show that the grid's dimension lines are still drawn when
// there is nothing to put on them.
const std::string dimension_layer = "寸法線・寸法値";
// The blanks belong to the text. texts_reading compares whole strings, so a spelling that drifts
// from the drawn legend would make the rows that expect its absence pass without testing anything.
const std::string legend_text = "・//  　耐力壁";

// Two storeys of 3.0 m over three X spans of 2.0 m and one Y span, grid lines named; the
// base level zz[0] from the first floor height (m).
void build_line(float first_floor_height = 0.0f) {
    // With base level 0 the X line runs from x 0 to 6000 mm and its storeys end at 3000 and 6000
    // mm. The expected coordinates in the case table are worked out from these numbers.
    vk_test::build_figure_building(
        {{2.0, 2.0, 2.0}, {2.0}, 2, 0, {3.0f, 3.0f}, 0.0f, first_floor_height, {}});
    vk_test::name_grid_lines();
}

// A column of 12.0 cm on line Y1 (or at Y2 of line X1 when grid_y is 2).
column_record& column_on(int storey, int grid_x, int group = 0, bool through = false,
                         int grid_y = 1) {
    // Appends to the storey's table and raises its count in the same step. The storey index counts
    // from 0 but grid numbers count from 1, so column_on(0, 2) stands in the lowest storey on X2,
    // at x 2000. The node index must be rebuilt afterwards.
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
    // In cm, while the drawing is read back in mm: half of 12.0 cm is 60 mm, so a column on X2 has
    // its faces at 1940 and 2060.
    column.d = 12.0f;
    column.group_number = static_cast<int16_t>(group);
    column.OPT = through ? 1 : 0;
    return column;
}

// A beam of storey 1 on line Y1 checked at 12.0 x 24.0 cm.
void beam_on_y1(int start_x, int end_x, int group = 0) {
    // The 24.0 cm depth hangs below the storey level, which puts the underside at 3000 - 240 =
    // 2760 mm. The number returned by add_check_record ties the beam to its record; the rows with
    // number 0 or 99 show that nothing is drawn without one.
    vk_test::add_beam(start_x, 1, end_x, 1,
                      {vk_test::add_check_record(12.0f, 24.0f), group, 12.0f, 24.0f});
}

// A bearing wall of storey 1 from X1 to X2 between columns, with its brace.
void bearing_wall_between_columns(int factor_class, int brace_direction) {
    column_on(0, 1);
    column_on(0, 2);
    // The wall carries a design size of its own because a beam is drawn above it even where no
    // beam was added, as the frame along y shows. The wall outline therefore ends at 2760 and not
    // at 3000.
    bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 2, 1, 1.0f);
    vk_test::set_design(wall, {vk_test::add_check_record(12.0f, 24.0f), 0, 12.0f, 24.0f});
    // The two values together choose the mark in the wall: 3 with 0 gives "//" and the legend, 3
    // with 3 a cross brace 90 mm wide, 1 with 3 one of 9 mm, and 0 with 3 no mark.
    wall.factor_class = static_cast<int16_t>(factor_class);
    wall.direction_kind = static_cast<int16_t>(brace_direction);
}

// Kept an aggregate so that a table row can write a line as one braced list of layer and
// coordinates.
struct drawn_line {
    std::string layer;
    double x1, y1, x2, y2;  // model mm, lifted levels
};

// A centred label is given by its left edge, worked out from text cells of 90 mm. "G12" on a beam
// centred at 1000 starts at 1000 - 3 * 90 / 2 = 865, and its top at 2760 - 60 = 2700 puts it under
// the beam.
struct label {
    std::string layer;
    std::string text;
    double x, top;  // model mm of the text's top-left corner
};

using readout_check = std::function<void(const dxf_readout&, const plane_point& origin)>;

// One row: the members built on the line and what the DXF file must show; set by name.
struct elevation_case {
    std::string name;
    std::function<void()> build;
    std::vector<drawn_line> present;
    std::vector<drawn_line> absent;
    std::vector<label> labels;
    std::vector<std::string> absent_texts;  // on no layer
    std::vector<std::string> empty_layers;  // without any LINE or TEXT
    // For what fixed coordinates cannot express, such as the distance between brace lines. Left
    // empty in many rows, so it is tested before it is called.
    readout_check check;
    // 0 labels a beam with its group ("G12"), 1 with its size in mm ("105×240").
    int label_flag = 0;
    // 0 takes a frame along X, 1 a frame along Y; along_y() sets it.
    int direction = 0;
    float first_floor_height = 0.0f;

    // Takes just what a row cannot do without. The remaining expectations start empty and an empty
    // list checks nothing, so a row states only what it is about.
    elevation_case(std::string case_name, std::function<void()> members)
        : name(std::move(case_name)), build(std::move(members)) {}
    // Like the setters below, this replaces the earlier value instead of adding to it, so a second
    // call in one row would drop the lines of the first. Returning *this lets a row be written as
    // one chained expression.
    elevation_case& lines(std::vector<drawn_line> p) {
        present = std::move(p);
        return *this;
    }
    elevation_case& no_lines(std::vector<drawn_line> p) {
        absent = std::move(p);
        return *this;
    }
    elevation_case& texts(std::vector<label> l) {
        labels = std::move(l);
        return *this;
    }
    elevation_case& no_texts(std::vector<std::string> t) {
        absent_texts = std::move(t);
        return *this;
    }
    // Stronger than no_lines: the named layers may hold neither a LINE nor a TEXT anywhere, not
    // just none at given coordinates.
    elevation_case& empty(std::vector<std::string> l) {
        empty_layers = std::move(l);
        return *this;
    }
    elevation_case& checked(readout_check c) {
        check = std::move(c);
        return *this;
    }
    elevation_case& flag(int f) {
        label_flag = f;
        return *this;
    }
    elevation_case& along_y() {
        direction = 1;
        return *this;
    }
    // A negative height is lifted in the drawing, so -0.3 still expects the column from 0 to 3000,
    // while 0.5 moves it to 500 to 3500.
    elevation_case& base(float height) {
        first_floor_height = height;
        return *this;
    }
};

// Lines of the wall layer that run neither level nor plumb: braces and "//" strokes.
std::vector<vk_test::DxfPiece> slanted_wall_lines(const dxf_readout& dxf, const plane_point& o) {
    std::vector<vk_test::DxfPiece> slanted;
    for (const std::string& line : dxf.of_kind("LINE", wall_layer)) {
        const std::vector<std::string> f = vk_test::fields(line);
        // Fields 3 to 6 of a LINE are x1, y1, x2, y2 in drawing coordinates. Subtracting the
        // origin turns them into model mm, so the results can be compared with the wall's faces.
        const vk_test::DxfPiece p{{vk_test::number(f[3]) - o.x, vk_test::number(f[4]) - o.y},
                                  {vk_test::number(f[5]) - o.x, vk_test::number(f[6]) - o.y}};
        // Both differences must be non-zero. A side of the outline has no x difference and its top
        // and bottom no y difference, so the outline drops out and the marks inside it remain.
        if (std::abs(p.from.x - p.to.x) > 1e-6 && std::abs(p.from.y - p.to.y) > 1e-6)
            slanted.push_back(p);
    }
    return slanted;
}

// The wall outline between the columns: x 60 to 1940, y 0 to the beam's bottom 2760.
bool on_wall_outline(const plane_point& p) {
    // 60 and 1940 are the faces of the 120 mm columns at x 0 and 2000. The small tolerance also
    // applies along the side, so that an end exactly in a corner counts.
    const bool on_side = (std::abs(p.x - 60) < 1e-5 || std::abs(p.x - 1940) < 1e-5) &&
                         p.y > -1e-5 && p.y < 2760 + 1e-5;
    const bool on_edge = (std::abs(p.y) < 1e-5 || std::abs(p.y - 2760) < 1e-5) && p.x > 60 - 1e-5 &&
                         p.x < 1940 + 1e-5;
    return on_side || on_edge;
}

// The cross product of the line's direction with the vector to p, divided by the line's length,
// gives the perpendicular distance. The line must have a length; slanted_wall_lines ensures this
// for the lines passed here.
double distance_to_line(const vk_test::DxfPiece& line, const plane_point& p) {
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    return std::abs(dx * (p.y - line.from.y) - dy * (p.x - line.from.x)) / std::hypot(dx, dy);
}

// Both diagonals as pairs of lines `width` apart, every end on the wall outline.
readout_check cross_brace_of_width(double width) {
    // The width is captured by value because the check runs long after this function has returned.
    // ASSERT_EQ leaves just this lambda, which is why it must return void.
    return [width](const dxf_readout& dxf, const plane_point& o) {
        const std::vector<vk_test::DxfPiece> lines = slanted_wall_lines(dxf, o);
        ASSERT_EQ(lines.size(), 4u);
        std::vector<vk_test::DxfPiece> rising, falling;
        for (const vk_test::DxfPiece& l : lines) {
            EXPECT_TRUE(on_wall_outline(l.from)) << l.from.x << " " << l.from.y;
            EXPECT_TRUE(on_wall_outline(l.to)) << l.to.x << " " << l.to.y;
            // The product of the two differences is positive for a rising line whichever end was
            // written first, so the drawing direction does not matter. It cannot be zero here,
            // since level and plumb lines were filtered out.
            const bool up = (l.to.x - l.from.x) * (l.to.y - l.from.y) > 0;
            (up ? rising : falling).push_back(l);
        }
        // Must hold before the pairs are indexed below. Four lines alone would also allow three of
        // one slope and one of the other.
        ASSERT_EQ(rising.size(), 2u);
        ASSERT_EQ(falling.size(), 2u);
        EXPECT_NEAR(distance_to_line(rising[0], rising[1].from), width, 1e-4);
        EXPECT_NEAR(distance_to_line(falling[0], falling[1].from), width, 1e-4);
    };
}

// Proves that the brace is missing, not the wall: the row using it still expects the complete
// outline through lines().
void no_slanted_wall_lines(const dxf_readout& dxf, const plane_point& o) {
    EXPECT_TRUE(slanted_wall_lines(dxf, o).empty());
}

// "//": strokes of 100 mm at 60 degrees through the wall's centre (1000, 1380) moved 30 mm
// either side.
void double_slash_at_wall_centre(const dxf_readout& dxf, const plane_point& o) {
    // Half a stroke is 50 mm: 50 * cos 60° = 25 across and 50 * sin 60° = 43.3 up. The left stroke
    // thus runs from (995, 1423.3) down to (945, 1336.7).
    const double dx = 25.0, dy = 50.0 * std::sin(M_PI / 3);
    for (double x : {970.0, 1030.0})
        EXPECT_TRUE(line_between(dxf, wall_layer, o, x + dx, 1380 + dy, x - dx, 1380 - dy)) << x;
    // Exactly two slanted lines also rules out a brace drawn along with the "//".
    EXPECT_EQ(slanted_wall_lines(dxf, o).size(), 2u);
}

// A beam of storey 1 from X1 to X2 in group 12, checked and designed at 10.5 x 24.0 cm.
void beam_in_group_12() {
    // The width differs from the 12.0 cm of the other members, so the size label "105×240" can
    // come from no other member of the line.
    vk_test::add_beam(1, 1, 2, 1, {vk_test::add_check_record(10.5f, 24.0f), 12, 10.5f, 24.0f});
}

// The inner faces of the columns on X1 and X2, the floor, and the underside of the beam above the
// wall. The rows with different braces share it because the outline must not depend on the mark
// inside.
const std::vector<drawn_line> wall_between_columns = {{wall_layer, 60, 0, 1940, 0},
                                                      {wall_layer, 1940, 0, 1940, 2760},
                                                      {wall_layer, 60, 2760, 1940, 2760},
                                                      {wall_layer, 60, 0, 60, 2760}};

// Texts of any layer that read `text`, their own blanks kept.
int texts_reading(const dxf_readout& dxf, const std::string& text) {
    // Counts over every layer, so a label repeated on a wrong layer is noticed as well.
    int count = 0;
    for (const std::string& line : dxf.of_kind("TEXT"))
        count += vk_test::joint_plan::text_of(line) == text ? 1 : 0;
    return count;
}

class FrameElevation : public ::testing::TestWithParam<elevation_case> {};

// The order matters: the grid comes first because members are appended to its tables, then the
// members, then the node index, and the drawing last.
CASE_TEST(FrameElevation, DrawsTheLine) {
    const elevation_case& c = GetParam();
    build_line(c.first_floor_height);
    c.build();
    // The row's members were written straight into the tables, so the index is rebuilt once they
    // are complete; the drawing looks members up by node.
    rebuild_node_index();
    vk_test::OutputFixture fixture;
    plane_point o;
    // Neither of the values the tests expect from the drawing (0 or 1), so a callback that never
    // ran fails the check below.
    int drawn = -1;
    const dxf_readout dxf = vk_test::drawn_in_dxf(fixture, [&] {
        drawn = draw_frame_elevation(c.label_flag, c.direction, 0);
        // Read inside the callback, straight after drawing, while the global still holds this
        // figure's origin. Paper y 0 lies at DXF y 26500, hence the shift.
        o = {static_cast<double>(figure_origin[0]), 26500.0 + figure_origin[1]};
    });
    EXPECT_EQ(drawn, 1);
    for (const drawn_line& p : c.present)
        EXPECT_TRUE(line_between(dxf, p.layer, o, p.x1, p.y1, p.x2, p.y2))
            << p.layer << " " << p.x1 << " " << p.y1 << " " << p.x2 << " " << p.y2;
    for (const drawn_line& p : c.absent)
        EXPECT_FALSE(line_between(dxf, p.layer, o, p.x1, p.y1, p.x2, p.y2))
            << p.layer << " " << p.x1 << " " << p.y1 << " " << p.x2 << " " << p.y2;
    for (const label& l : c.labels) {
        // The position alone would accept a second copy elsewhere; the count on the next line
        // demands that the label appears once in the whole drawing.
        EXPECT_TRUE(text_at(dxf, l.layer, l.text, o.x + l.x, o.y + l.top)) << l.text;
        EXPECT_EQ(texts_reading(dxf, l.text), 1) << l.text;
    }
    for (const std::string& text : c.absent_texts) EXPECT_EQ(texts_reading(dxf, text), 0) << text;
    for (const std::string& layer : c.empty_layers) {
        EXPECT_TRUE(dxf.of_kind("LINE", layer).empty()) << layer;
        EXPECT_TRUE(dxf.of_kind("TEXT", layer).empty()) << layer;
    }
    if (c.check) c.check(dxf, o);
}

// Rows come in contrasting pairs or groups, such as a plain and a through column, or a base below
// and above zero. Where a line must stop or be left out, no_lines names the longer or extra line
// that a wrong rule would draw.
CASE_TABLE(
    Cases, FrameElevation,
    vk_test::case_list(
        elevation_case("ColumnBetweenTwoBeams",
                       [] {
                           // The beams meet over this column, so its sides end at their underside,
                           // 2760, and it gets no top edge of its own. The free-standing column
                           // shows the opposite: sides up to 3000 and closed on top.
                           column_on(0, 2);
                           beam_on_y1(1, 2);
                           beam_on_y1(2, 3);
                       })
            .lines({{column_layer, 1940, 0, 1940, 2760},
                    {column_layer, 2060, 0, 2060, 2760},
                    {column_layer, 1940, 0, 2060, 0}})
            .no_lines({{column_layer, 1940, 0, 1940, 3000},
                       {column_layer, 1940, 2760, 2060, 2760},
                       {column_layer, 1940, 3000, 2060, 3000}}),
        // Found at its start node from every span; labelled once, centred on its length.
        elevation_case("ColumnUnderALongBeam",
                       [] {
                           // The column stands on X3, inside the beam's length and not at an end,
                           // yet must still stop at 2760. The beam's underside is expected in
                           // pieces by span (4000 to 6000), while its single label sits at 3000 -
                           // 135 = 2865.
                           column_on(0, 3);
                           beam_on_y1(1, 4, 12);
                       })
            .lines({{column_layer, 3940, 0, 3940, 2760},
                    {column_layer, 4060, 0, 4060, 2760},
                    {beam_layer, 4000, 2760, 6000, 2760}})
            .texts({{beam_layer, "G12", 3000 - 3 * 90 / 2.0, 2760 - 60}}),
        elevation_case("FreeStandingColumn", [] { column_on(0, 2); })
            .lines({{column_layer, 1940, 0, 1940, 3000},
                    {column_layer, 2060, 0, 2060, 3000},
                    {column_layer, 1940, 3000, 2060, 3000},
                    {column_layer, 1940, 0, 2060, 0}}),
        elevation_case("ThroughColumnAndTheBeamAgainstIt",
                       [] {
                           // A through column needs a record in both storeys. Its sides run on
                           // past 3000 without an edge there, and the beam starts at the face, x
                           // 60, where the column's side already closes it. Both records carry
                           // group 5, but C5 appears once, beside the upper storey at 4500.
                           column_on(0, 1, 5, true);
                           column_on(1, 1, 5, true);
                           beam_on_y1(1, 2);
                       })
            .lines({{column_layer, -60, 0, -60, 3000},
                    {column_layer, 60, 0, 60, 3000},
                    {column_layer, -60, 0, 60, 0},
                    {column_layer, -60, 3000, -60, 6000},
                    {column_layer, -60, 6000, 60, 6000},
                    {beam_layer, 60, 2760, 2000, 2760},
                    {beam_layer, 60, 3000, 2000, 3000},
                    {beam_layer, 2000, 2760, 2000, 3000}})
            .no_lines({{column_layer, -60, 3000, 60, 3000},
                       {column_layer, 60, 0, 60, 2760},
                       {beam_layer, 60, 2760, 60, 3000}})
            .texts({{column_layer, "C5", 60 + 90, 4500 + 60}}),
        elevation_case("BeamOverAPlainColumn",
                       [] {
                           // Over a column that is not through, the beam runs on to the outer face
                           // at -60 instead of stopping at 60, and no end line is expected there.
                           column_on(0, 1);
                           beam_on_y1(1, 2);
                       })
            .lines({{beam_layer, -60, 2760, 2000, 2760}, {beam_layer, -60, 3000, 2000, 3000}})
            .no_lines({{beam_layer, -60, 2760, -60, 3000}}),
        elevation_case("BeamWithoutColumns", [] { beam_on_y1(2, 3); })
            .lines({{beam_layer, 2000, 2760, 4000, 2760},
                    {beam_layer, 2000, 2760, 2000, 3000},
                    {beam_layer, 4000, 2760, 4000, 3000}}),
        elevation_case("BearingWallWithoutBrace", [] { bearing_wall_between_columns(3, 0); })
            .lines(wall_between_columns)
            .texts({{legend_layer, legend_text, 6000 + 720, 360}})
            .checked(double_slash_at_wall_centre),
        elevation_case("CrossBrace", [] { bearing_wall_between_columns(3, 3); })
            .lines(wall_between_columns)
            .no_texts({legend_text})
            .checked(cross_brace_of_width(90.0)),
        elevation_case("ThinCrossBrace", [] { bearing_wall_between_columns(1, 3); })
            .lines(wall_between_columns)
            .no_texts({legend_text})
            .checked(cross_brace_of_width(9.0)),
        elevation_case("BraceWithoutFactorClass", [] { bearing_wall_between_columns(0, 3); })
            .lines(wall_between_columns)
            .no_texts({legend_text})
            .checked(no_slanted_wall_lines),
        elevation_case("GroupLabel", [] { beam_in_group_12(); })
            .texts({{beam_layer, "G12", 1000 - 3 * 90 / 2.0, 2760 - 60}}),
        elevation_case("SizeLabel", [] { beam_in_group_12(); })
            .flag(1)
            .texts({{beam_layer, "105×240", 1000 - 8 * 90 / 2.0, 2760 - 60}})
            .no_texts({"G12"}),
        elevation_case("BaseBelowZeroIsLifted", [] { column_on(0, 2); })
            .base(-0.3f)
            .lines({{column_layer, 1940, 0, 1940, 3000}, {column_layer, 1940, 3000, 2060, 3000}}),
        elevation_case("BaseAboveZeroStays", [] { column_on(0, 2); })
            .base(0.5f)
            .lines({{column_layer, 1940, 500, 1940, 3500}})
            .no_lines({{column_layer, 1940, 0, 1940, 3000}}),
        elevation_case("MemberWithoutCheckNumber",
                       [] {
                           // Check number 0 stands for no check: the beam has a size and group 7,
                           // but neither its outline nor its label may appear.
                           vk_test::add_beam(1, 1, 2, 1, {0, 7, 12.0f, 24.0f});
                       })
            .no_texts({"G7"})
            .empty({beam_layer}),
        elevation_case("MemberWithoutCheckRecord",
                       [] {
                           // The number is not 0, but no record was added for it in this row. The
                           // beam must be left out just as with number 0.
                           vk_test::add_beam(1, 1, 2, 1, {99, 7, 12.0f, 24.0f});
                       })
            .no_texts({"G7"})
            .empty({beam_layer}),
        elevation_case("LineWithoutMembers", [] {})
            .no_texts({legend_text})
            .empty({column_layer, beam_layer, wall_layer, legend_layer})
            .checked([](const dxf_readout& dxf, const plane_point&) {
                // The figure itself is still drawn and the call still returns 1; a line without
                // members keeps its dimension lines.
                EXPECT_FALSE(dxf.of_kind("LINE", dimension_layer).empty());
            }),
        // The Y frame of line X1: a bearing wall from Y1 to a column at Y2, along y.
        elevation_case("FrameAlongY",
                       [] {
                           // Distances along the figure are now y values, so this column on Y2 has
                           // its faces at 1940 and 2060.
                           column_on(0, 1, 0, false, 2);
                           // No column stands at Y1, so the wall and its beam start on the grid
                           // line at 0, not at a column face. At Y2 the wall stops at 1940 while
                           // the beam runs on to 2060.
                           bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 1, 2, 1.0f);
                           vk_test::set_design(
                               wall, {vk_test::add_check_record(12.0f, 24.0f), 0, 12.0f, 24.0f});
                       })
            .along_y()
            .lines({{column_layer, 1940, 0, 1940, 2760},
                    {column_layer, 2060, 0, 2060, 3000},
                    {beam_layer, 0, 2760, 2060, 2760},
                    {beam_layer, 0, 2760, 0, 3000},
                    {wall_layer, 0, 0, 1940, 0}})),
    vk_test::case_name{});

TEST(FrameElevationSetUp, NothingWithoutSpansOrOutsideTheGrid) {
    vk_test::OutputFixture fixture;
    // Without X spans a frame along X has no length, so the call must return 0 before anything is
    // divided into spans.
    vk_test::build_figure_building({{}, {2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::drawn_in_dxf(fixture, [] { EXPECT_EQ(draw_frame_elevation(0, 0, 0), 0); });
    build_line();
    vk_test::drawn_in_dxf(fixture, [] {
        // The line index counts from 0: the two Y lines are 0 and 1, so 2 is the first one
        // outside.
        EXPECT_EQ(draw_frame_elevation(0, 0, 2), 0);  // line Y3 of a grid with Y1 and Y2
        EXPECT_EQ(draw_frame_elevation(0, 2, 0), 0);
        // Index 3 is X4, the last of the four X lines. It has no members, and 1 shows that being
        // inside the grid is enough.
        EXPECT_EQ(draw_frame_elevation(0, 1, 3), 1);
    });
}

// Line Y1 with a through column labelled C5, a beam G12 and a bearing wall with its legend.
void build_labelled_line() {
    // Brings every kind of text into one figure. The through column stands on X4, away from the
    // beam and wall between X1 and X2.
    build_line();
    column_on(0, 4, 5, true);
    column_on(1, 4, 5, true);
    beam_in_group_12();
    bearing_wall_between_columns(3, 0);
    rebuild_node_index();
}

// Shared expectation for label flag 0. X1 and X4 are the first and last grid lines, so finding
// both shows that the axis names reach across the figure.
const char* const labelled_line_texts[] = {"C5", "G12", "・//  　耐力壁", "X1", "X4"};

// The figure on an image of the result window; its picture is kept beside the test program
// to look at.
TEST(FrameElevationOutput, SameTextsOnAnImage) {
    // The image must exist in the result window before it can be selected as the page to draw on.
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    build_labelled_line();
    vk_test::select_screen_page("Image13");
    EXPECT_EQ(draw_frame_elevation(0, 0, 0), 1);
    std::vector<std::string> texts;
    // The canvas records its calls, so texts are compared as strings and not as pixels. A label
    // split over two text_out calls would not be counted.
    for (const platform::CanvasRecord& call : fixture.image_recorder("Image13").records())
        if (call.operation == "text_out") texts.push_back(call.text);
    for (const char* text : labelled_line_texts)
        EXPECT_EQ(vk_test::count_text(texts, text), 1) << text;
    // Stops the test before the pointer is used if no image of that name is found.
    auto* image = dynamic_cast<platform::Image*>(fixture.result_window().find_component("Image13"));
    ASSERT_NE(image, nullptr);
    // Just the success of saving is tested; the picture is not compared with anything.
    EXPECT_TRUE(image->save_png(platform::current_directory() + "/frame_elevation.png"));
}

TEST(FrameElevationOutput, TextsOnThePrintedPage) {
    vk_test::OutputFixture fixture;
    // Created before printing begins and kept in scope until the end, so the page setup has its
    // answer without a user.
    vk_test::PageSetupAnswer answer(1, 0);
    build_labelled_line();
    begin_print_document();
    set_plan_view_upper_half();
    // Flag 1 prints the size, so the beam reads "105×240" here and not G12, while the column keeps
    // C5: the flag does not change its label.
    EXPECT_EQ(draw_frame_elevation(1, 0, 0), 1);
    // Undoes the upper-half view before the document is closed. The PDF is read only after
    // end_print_document.
    restore_view();
    end_print_document();
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    // The page's text comes back as one string, so parts are searched for. The legend is reduced
    // to its word because the blanks around it need not survive the way through a PDF.
    for (const char* text : {"C5", "105×240", "耐力壁", "X1", "X4"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
}

}  // namespace
