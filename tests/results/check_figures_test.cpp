// The column and beam figures under the check write-ups, drawn on the result window's
// Image12 and Image11 at one pixel per model unit with model y 0 on pixel row 158: the
// coordinates below are model units read back from the recorded pixels.
#include "results/figures/check_figures.h"
#include "results/figures/check_tabs.h"

#include "output/output_context.h"
#include "tests/results/check_page_fixture.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Draws the check figures onto recording canvases and compares the recorded calls with expected
// lines and texts. The fixture puts one beam and one column with held results into the global
// model; a test changes those records, then a draw helper builds the tab list, empties the
// recorder, draws and converts the records to model units. That order matters, because the figure
// draws the member chosen through the tabs. A model y is this value minus the pixel row, so row 71
// reads back as 87.
constexpr int flip = 158;

struct line {
    int x1, y1, x2, y2;
    // The direction counts: a line from A to B does not equal one from B to A, so expected lines
    // follow the order in which the figure draws them.
    bool operator==(const line& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

struct text {
    int x, y;
    std::string bytes;
    bool operator==(const text& o) const { return x == o.x && y == o.y && bytes == o.bytes; }
};

// What a figure drew, in model units.
struct drawing {
    std::vector<line> lines;
    std::vector<text> texts;
    int arcs = 0;
    int clears = 0;
    // Operations that read_back does not sort elsewhere, including a line_to that does not
    // directly follow a move_to.
    int others = 0;

    bool has(const line& l) const {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    bool has(const text& t) const {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // Finds the text at any position, which suits texts that must not appear at all.
    bool has_text(const std::string& bytes) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const text& t) { return t.bytes == bytes; });
    }
};

drawing read_back(const std::vector<platform::CanvasRecord>& records) {
    drawing d;
    // A line is a move_to directly followed by a line_to: move_to (79, 71) and line_to (79, 36)
    // become {79, 87, 79, 122}. A move_to alone counts as nothing.
    for (std::size_t k = 0; k < records.size(); ++k) {
        const platform::CanvasRecord& r = records[k];
        const std::vector<int>& a = r.arguments;
        if (r.operation == "text_out")
            d.texts.push_back({a[0], flip - a[1], r.text});
        else if (r.operation == "line_to" && k > 0 && records[k - 1].operation == "move_to")
            d.lines.push_back({records[k - 1].arguments[0], flip - records[k - 1].arguments[1],
                               a[0], flip - a[1]});
        else if (r.operation == "arc")
            ++d.arcs;
        else if (r.operation == "fill_rect")
            ++d.clears;
        else if (r.operation != "move_to")
            ++d.others;
    }
    return d;
}

// The beam, its supports and the base marks of a simply supported beam.
const std::vector<line> simple_frame = {
    {9, 87, 149, 87},     {9, 62, 9, 22},       {149, 62, 149, 22},   {9, 47, 149, 47},
    {9, 27, 149, 27},     {9, -30, 149, -30},   {149, 87, 144, 72},   {144, 72, 154, 72},
    {154, 72, 149, 87},   {9, 87, 4, 72},       {4, 72, 14, 72},      {14, 72, 9, 87},
    {149, -30, 144, -45}, {144, -45, 154, -45}, {154, -45, 149, -30}, {9, -30, 4, -45},
    {4, -45, 14, -45},    {14, -45, 9, -30}};

class CheckFigures : public ::testing::Test {
protected:
    CheckFigures() : output_(check_page_layout()), controls_(output_) {
        check_building(3, 3, 1);
        add_beam(0, 1, 1, 2, 1, 1, 1);
        add_column(0, 1, 1, 1);
        hold_check_results(1, 1);
        // Item 1 of the beam selector and item 3 of the column selector stand for the lowest level
        // of this one-storey building, where the beam and the column were added.
        controls_.beam_levels.set_item_index(1);
        controls_.column_storeys.set_item_index(3);
    }
    // The results, tabs and model are globals, so each test has to hand them back cleared or the
    // next fixture would start from its members.
    ~CheckFigures() override {
        clear_check_pages();
        reset_model(true);
    }

    beam_check_record& beam() { return result_lists.beam_check_results[0]; }

    // The beam of the tab: L 364 with one point load of code 1 at midspan, Md 500.
    void point_loaded_beam() {
        // The figure maps the span onto x 9 to 149, so a position p lands at 9 + p * 140 / span.
        // Here 182 of 364 gives 79, the middle.
        beam_check_record& r = beam();
        r.span() = 364;
        r.kind() = 1;
        r.m_max(0) = 500;
        r.m_table(0, 0) = 500;
        r.q_left(0) = r.q_right(0) = 1000;
        r.position_count() = 1;
        point_load_block& load = r.load_group(0);
        load.tag() = 1;
        load.position() = 182;
        load.load(0) = 2000;
        load.moment(0) = 500;
    }

    drawing draw_beam() {
        build_beam_check_tabs();
        // Emptied after the tabs are built and before the figure is drawn, so the counts, clears
        // above all, belong to the figure alone.
        output_.image_recorder("Image11").clear();
        draw_beam_check_figure();
        return read_back(output_.image_recorder("Image11").records());
    }

    drawing draw_column() {
        build_column_check_tabs();
        output_.image_recorder("Image12").clear();
        draw_column_check_figure();
        return read_back(output_.image_recorder("Image12").records());
    }

    // The lines beyond the frame of a simply supported beam.
    static std::vector<line> beyond_frame(const drawing& d) {
        // Keeps the drawing order. A line equal to one of the frame is dropped however often it
        // was drawn, and a frame line that was not drawn goes unnoticed here.
        std::vector<line> rest;
        for (const line& l : d.lines)
            if (std::find(simple_frame.begin(), simple_frame.end(), l) == simple_frame.end())
                rest.push_back(l);
        return rest;
    }

    // Declared before controls_, whose constructor takes it; members are built in the order of
    // declaration.
    OutputFixture output_;
    CheckPageControls controls_;
};

TEST_F(CheckFigures, APointLoadedBeamShowsItsLoadDimensionsAndMomentPolygon) {
    point_loaded_beam();
    // Read before drawing, because the figure sets up its own view and the check at the end
    // compares against these values.
    const double flip_before = output_ctx.page_flip_height, scale_before = output_ctx.BAIBAI;
    const drawing d = draw_beam();

    EXPECT_EQ(d.clears, 1);
    for (const line& l : simple_frame) EXPECT_TRUE(d.has(l)) << l.x1 << "," << l.y1;
    // Each stretch is captioned near its middle: 9 to 79 has its middle at 44 and the three
    // characters start 7 to the left, at 37. The second stretch gives 114 - 7 = 107.
    EXPECT_TRUE(d.has(text{37, 59, "182"}));
    EXPECT_TRUE(d.has(text{107, 59, "182"}));
    // The tick crosses the dimension line at y 47, seven units to either side.
    EXPECT_TRUE(d.has(line{79, 54, 79, 40}));
    EXPECT_TRUE(d.has(line{79, 87, 79, 122}));
    EXPECT_TRUE(d.has(line{79, 87, 74, 102}));
    EXPECT_TRUE(d.has(line{79, 87, 84, 102}));
    EXPECT_TRUE(d.has(text{73, 132, "P1"}));
    // The largest moment hangs 35 units below the base line at -30, so the apex of the polygon is
    // at -65.
    EXPECT_TRUE(d.has(line{9, -30, 79, -65}));
    EXPECT_TRUE(d.has(line{79, -65, 149, -30}));
    EXPECT_TRUE(d.has(text{72, 39, "364"}));
    EXPECT_TRUE(d.has(text{59, -18, "Mmax 500.0"}));
    EXPECT_EQ(d.arcs, 0);
    // The screen view is put back.
    EXPECT_EQ(output_ctx.page_flip_height, flip_before);
    EXPECT_EQ(output_ctx.BAIBAI, scale_before);
}

// A variant of the point-loaded beam and what it must and must not draw.
struct beam_case {
    const char* name;
    // Runs after point_loaded_beam(), so it needs to set only what differs from that beam.
    std::function<void(beam_check_record&)> change;
    std::vector<text> texts;
    std::vector<line> lines;
    // Compared exactly, ends and direction included, so these must be written just as the figure
    // would draw them.
    std::vector<line> absent_lines;
    std::vector<std::string> absent_texts;
};

// The parameter comes in through WithParamInterface because CheckFigures already derives from
// Test; TestWithParam would bring in a second Test base.
class CheckBeamFigures : public CheckFigures, public ::testing::WithParamInterface<beam_case> {};

CASE_TEST(CheckBeamFigures, Draws) {
    const beam_case& c = GetParam();
    point_loaded_beam();
    // The change must come before draw_beam(), which records the figure at once.
    c.change(beam());
    const drawing d = draw_beam();
    for (const text& t : c.texts) EXPECT_TRUE(d.has(t)) << t.bytes << " at " << t.x << "," << t.y;
    for (const line& l : c.lines)
        EXPECT_TRUE(d.has(l)) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    for (const line& l : c.absent_lines)
        EXPECT_FALSE(d.has(l)) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    for (const std::string& t : c.absent_texts) EXPECT_FALSE(d.has_text(t)) << t;
}

// The cantilever rows mirror each other. The held end gets an upright mark in place of the support
// triangle, the load moves to the free end, and the moment line falls from 18 units at the held
// end to zero at the free one. The position of 182 plays no part there.
CASE_TABLE(Beams, CheckBeamFigures,
           vk_test::case_list(
               // The moment line becomes a curve: the straight polygon is gone, the
               // load stands on the beam as half circles.
               beam_case{"DistributedLoad",
                         [](beam_check_record& r) { r.w_long() = 15; },
                         {{73, 132, "P1"}},
                         {},
                         {{9, -30, 79, -65}, {79, -65, 149, -30}},
                         {}},
               beam_case{"CantileverFixedAtTheFarEnd",
                         [](beam_check_record& r) { r.kind() = 288; },
                         {{3, 132, "P1"}, {59, 0, "Mmax 500.0"}},
                         {{149, 102, 149, 72},
                          {149, 91, 154, 101},
                          {9, 87, 9, 122},
                          {9, -30, 149, -12},
                          {149, -30, 149, -12}},
                         {{9, 87, 4, 72}},
                         {}},
               beam_case{"CantileverFixedAtTheStart",
                         [](beam_check_record& r) { r.kind() = 272; },
                         {{143, 132, "P1"}, {59, 0, "Mmax 500.0"}},
                         {{9, 102, 9, 72},
                          {9, 97, 4, 87},
                          {149, 87, 149, 122},
                          {9, -12, 149, -30},
                          {9, -30, 9, -12}},
                         {{149, 87, 144, 72}},
                         {}},
               beam_case{"HalfCentimetreStretches",
                         [](beam_check_record& r) {
                             // The halves of 12.5 are written with their decimal, while the whole
                             // span is written "25" without one.
                             r.span() = 25;
                             r.load_group(0).position() = 12.5;
                         },
                         {{34, 59, "12.5"}, {104, 59, "12.5"}, {75, 39, "25"}},
                         {},
                         {},
                         {}},
               beam_case{"WholeCentimetreStretches",
                         [](beam_check_record& r) {
                             // The halves are whole here, so both are written "12"; the row also
                             // demands that "12.0" appears nowhere.
                             r.span() = 24;
                             r.load_group(0).position() = 12;
                         },
                         {{40, 59, "12"}, {110, 59, "12"}, {75, 39, "24"}},
                         {},
                         {},
                         {"12.0"}},
               beam_case{"SixCharacterSpan",
                         [](beam_check_record& r) { r.span() = 1234.5; },
                         {{63, 39, "1234.5"}},
                         {},
                         {},
                         {}},
               beam_case{"SevenCharacterSpanIsNotWritten",
                         [](beam_check_record& r) { r.span() = 12345.5; },
                         {},
                         {},
                         {},
                         {"12345.5"}},
               // Loads of the last codes: every point gets its mark and the first
               // stretch is still measured from the beam start.
               beam_case{"LoadCodes70And80",
                         [](beam_check_record& r) {
                             // Loads at 100 and 300 split the 364 span into 100, 200 and 64. They
                             // land at x 47.46 and 124.38, recorded as 47 and 124, and their
                             // labels start 6 units to the left, at 41 and 118, with two digits as
                             // with one.
                             r.position_count() = 2;
                             r.load_group(0).tag() = 70;
                             r.load_group(0).position() = 100;
                             r.load_group(1).tag() = 80;
                             // The unwanted "-200" is what 100 - 300 would give if the first
                             // stretch were measured from this load.
                             r.load_group(1).position() = 300;
                             // 200 of the largest moment 500 scales to 14 of the 35 units, which
                             // puts this point at -44. The apex stays at x 79 although the first
                             // load has moved to 47.
                             r.load_group(1).moment(0) = 200;
                         },
                         {{21, 59, "100"},
                          {78, 59, "200"},
                          {132, 59, "64"},
                          {41, 132, "P70"},
                          {118, 132, "P80"}},
                         {{47, 54, 47, 40}, {124, 54, 124, 40}, {79, -65, 124, -44}},
                         {},
                         {"-200"}}),
           [](const ::testing::TestParamInfo<beam_case>& info) { return info.param.name; });

TEST_F(CheckFigures, ABeamWithoutSpanShowsItsFrameOnly) {
    point_loaded_beam();
    // With span 0 no position can be scaled along the beam, so the loads set here must leave no
    // trace.
    beam().span() = 0;
    beam().w_long() = 15;
    // 200 does not fit a signed byte and is held as -56.
    beam().load_group(1).tag() = static_cast<int8_t>(200);
    beam().load_group(2).tag() = 9;
    const drawing d = draw_beam();
    // Together with the loop below this rules out extra lines and repeated ones, since the frame's
    // lines all differ.
    EXPECT_EQ(d.lines.size(), simple_frame.size());
    for (const line& l : simple_frame) EXPECT_TRUE(d.has(l));
    EXPECT_TRUE(d.texts.empty());
    EXPECT_EQ(d.arcs, 0);
    EXPECT_EQ(d.others, 0);
}

// Nearly all the shear at the far end: the curve through the supports and the apex is still
// drawn, every piece of it between the supports and inside its window.
TEST_F(CheckFigures, TheMomentCurveStaysWithinTheSpanUnderUnequalShears) {
    point_loaded_beam();
    // The point load is taken out by count and by code, which leaves the distributed load alone to
    // shape the curve.
    beam().position_count() = 0;
    beam().load_group(0).tag() = 0;
    beam().w_long() = 15;
    beam().m_max(0) = 3000;
    beam().q_left(0) = 1;
    beam().q_right(0) = 9;
    const drawing d = draw_beam();
    const std::vector<line> curve = beyond_frame(d);
    // An empty list would pass the loop below without checking anything.
    ASSERT_GT(curve.size(), 10u);
    for (const line& l : curve) {
        EXPECT_TRUE(l.x1 >= 9 && l.x1 <= 149 && l.x2 >= 9 && l.x2 <= 149)
            << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
        // The window reaches 1000 units to either side of the moment base line at -30.
        EXPECT_TRUE(l.y1 >= -1030 && l.y2 >= -1030 && l.y1 <= 970 && l.y2 <= 970);
    }
}

TEST_F(CheckFigures, AreaLoadsShowTheFloorStripsOfTheMember) {
    point_loaded_beam();
    beam().load_group(1).tag() = static_cast<int8_t>(200);
    // Builds a triangular floor strip along the whole member. Its points are in tenths of the
    // span's unit: 3640 is the 364 span and 1820 its middle.
    const auto strip = [](int kind, int member, int segment, double tip_y) {
        joistless_strip_record s{};
        s.member_kind = kind;
        s.member_index = member;
        s.segment_number = segment;
        s.member_frame_strip.point_count = 3;
        s.member_frame_strip.points[0] = {0, 0, 0};
        s.member_frame_strip.points[1] = {3640, 0, 0};
        s.member_frame_strip.points[2] = {1820, tip_y, 0};
        return s;
    };
    // The tip of 1000 is 100 in span units, or 38.46 drawn. Above the beam at 87 that is 125.46,
    // pixel row 32.54, recorded as row 32 and read back as 126.
    vkcom.joistless_floor_results[0][0] = strip(1, 1, 1, 1000);
    vkcom.joistless_floor_results[0][1] = strip(1, 1, 0, 2000);  // not in use
    vkcom.joistless_floor_results[0][2] = strip(2, 1, 1, 3000);  // a bearing wall's
    // The count covers all three strips, so the two unwanted ones have to be left out by their own
    // fields and not by the end of the list.
    vkcom.joistless_strip_count[0] = 3;
    const drawing d = draw_beam();
    // The sides are drawn from the second point to the tip and from there back to the first, hence
    // from right to left. The third side lies on the beam itself.
    EXPECT_TRUE(d.has(line{149, 87, 79, 126}));
    EXPECT_TRUE(d.has(line{79, 126, 9, 87}));
    const std::vector<line> rest = beyond_frame(d);
    // The load arrow ends at 122 and the wanted strip at 126, while the other two would reach
    // about 164 and 202, so 130 separates them.
    EXPECT_EQ(std::count_if(rest.begin(), rest.end(), [](const line& l) { return l.y2 > 130; }), 0);
}

struct column_case {
    const char* name;
    int outer_code;
    int arcs;
    bool omega;
};

class CheckColumnFigures : public CheckFigures,
                           public ::testing::WithParamInterface<column_case> {};

CASE_TEST(CheckColumnFigures, ShowTheColumnAndItsBucklingLength) {
    const column_case& c = GetParam();
    // A reference into the global results: the values set here are what draw_column() reads.
    column_check_record& r = result_lists.column_check_results[0];
    r.lk() = 2.73f;
    r.wind_direction() = static_cast<int16_t>(c.outer_code);
    const drawing d = draw_column();
    EXPECT_EQ(d.clears, 1);
    EXPECT_TRUE(d.has(text{47, 153, "N"}));
    EXPECT_TRUE(d.has(line{51, 109, 51, 139}));
    // The column and the line of its buckling length run over the same height, 9 to 99.
    EXPECT_TRUE(d.has(line{51, 9, 51, 99}));
    EXPECT_TRUE(d.has(line{106, 9, 106, 99}));
    EXPECT_TRUE(d.has(text{110, 60, "2.73"}));
    EXPECT_EQ(d.arcs, c.arcs);
    // Comparing with the flag checks both ways: an inner column must lack the sign and the sloping
    // line, an outer one must have both.
    EXPECT_EQ(d.has(text{30, 60, "ω"}), c.omega);
    EXPECT_EQ(d.has(line{51, 99, 66, 94}), c.omega);
}

// Codes 1 and 3 must give the same picture, nine arcs and the sign, so wind in a second direction
// adds nothing to it.
CASE_TABLE(Columns, CheckColumnFigures,
           vk_test::case_list(column_case{"Inner", 0, 0, false},
                              column_case{"OuterInX", 1, 9, true},
                              column_case{"OuterInXAndY", 3, 9, true}),
           [](const ::testing::TestParamInfo<column_case>& info) { return info.param.name; });

TEST_F(CheckFigures, WithoutResultsOrSelectionTheImageIsOnlyCleared) {
    point_loaded_beam();
    // No results are held, and draw_beam() builds the tabs anew from that state.
    hold_check_results(0, 0);
    drawing d = draw_beam();
    EXPECT_EQ(d.clears, 1);
    EXPECT_TRUE(d.lines.empty() && d.texts.empty());

    hold_check_results(1, 1);
    // The record is filled again so that an image left empty comes from the missing selection and
    // not from a beam without data.
    point_loaded_beam();
    // List, count and tab control are emptied together, so no part of the selection remains. The
    // figure is then drawn directly, because draw_beam() would build the tabs again.
    beam_check_tabs.clear();
    beam_check_tab_count = 0;
    controls_.beam_tabs.set_tabs({});
    output_.image_recorder("Image11").clear();
    draw_beam_check_figure();
    d = read_back(output_.image_recorder("Image11").records());
    // The clearing is still required, or the picture of the member shown before would stay on the
    // image.
    EXPECT_EQ(d.clears, 1);
    EXPECT_TRUE(d.lines.empty() && d.texts.empty());
}

}  // namespace
