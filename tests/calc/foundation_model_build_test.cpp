// The foundation model build: column loads shared at beam ends, rising-wall weights, added
// and first-floor loads, the mat division onto the beams, the transfer of the totals to
// the foundation calculator's data, and the runs that build the model first.
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "drawings/foundation/foundation_plan.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {


int number_of(const layout_f_beams& f, int which) {
    const int numbers[4] = {f.fb1, f.fb2, f.fb3, f.fb4};
    return numbers[which];
}

void divide_first_floor_everywhere(const layout_f_beams& f) {
    for (int k = 0; k < 4; ++k) beam(number_of(f, k)).divide_first_floor() = 1;
}

enum beam_field { column_load = 5, wall_weight = 6, added_load = 7, length = 8 };

struct expected_value {
    int which;  // 0 FB1 .. 3 FB4
    beam_field field;
    double value;
};

struct build_case {
    const char* name;
    std::function<void(const layout_f_beams&)> alter;
    std::vector<expected_value> expected;
};

class FoundationModelBuild : public ::testing::TestWithParam<build_case> {};

CASE_TEST(FoundationModelBuild, EachBeamCarriesItsColumnsWallAndAddedLoads) {
    const layout_f_beams f = build_loaded_layout_f();
    if (GetParam().alter) GetParam().alter(f);
    build_foundation_model();
    for (const expected_value& e : GetParam().expected)
        EXPECT_NEAR(beam(number_of(f, e.which)).beam_reals[e.field], e.value, 1e-4)
            << "FB" << e.which + 1 << " field " << e.field;
}

CASE_TABLE(LayoutF, FoundationModelBuild,
           vk_test::case_list(
               build_case{"columns_shared_at_corners",
                          {},
                          {{0, column_load, 20.0},
                           {0, wall_weight, 5.76},
                           {0, added_load, 10.552},
                           {0, length, 4.0},
                           {1, column_load, 10.0},
                           {1, wall_weight, 5.76},
                           {1, added_load, 0.0},
                           {1, length, 4.0},
                           {2, column_load, 10.0},
                           {2, wall_weight, 2.88},
                           {2, added_load, 0.0},
                           {2, length, 2.0},
                           {3, column_load, 10.0},
                           {3, wall_weight, 2.88},
                           {3, length, 2.0}}},
               build_case{"no_embedment_puts_the_slab_under_the_wall",
                          [](const layout_f_beams& f) {
                              beam(f.fb1).use_own_embedment() = 1;
                              beam(f.fb1).embedment_depth() = 0.0f;
                          },
                          {{0, wall_weight, 3.60}, {1, wall_weight, 5.76}}},
               build_case{"heavy_snow_adds_the_long_term_snow_load",
                          [](const layout_f_beams&) {
                              vkcom.general_items.heavy_snow_flag = -1;
                              vkcom.general_items.long_term_snow_reduction = 70.0f;
                              vkcom.node_force_block[1].values[node_force_ns] = 4.0f;  // X2/Y1
                          },
                          {{0, column_load, 22.8}, {1, column_load, 10.0}}},
               build_case{"first_floor_divided_by_every_beam",
                          divide_first_floor_everywhere,
                          {{0, added_load, 9.4},
                           {1, added_load, 5.4},
                           {2, added_load, 1.8},
                           {3, added_load, 1.8}}},
               build_case{"a_beam_dividing_alone_gets_no_first_floor_load",
                          [](const layout_f_beams& f) { beam(f.fb1).divide_first_floor() = 1; },
                          {{0, added_load, 4.0}, {1, added_load, 0.0}, {2, added_load, 0.0}}}),
           [](const ::testing::TestParamInfo<build_case>& info) {
               return std::string(info.param.name);
           });

TEST(FoundationModelBuildJunctions, AColumnAtATJunctionIsSharedByItsThreeBeams) {
    int fb3 = 0, fb4 = 0;
    start_layout_f_grid(fb3, fb4);
    const int fb1a = place_foundation_beam(0, {1, 1, 2, 1});
    const int fb1b = place_foundation_beam(0, {2, 1, 3, 1});
    const int fb5 = place_foundation_beam(0, {2, 1, 2, 2});
    place_foundation_columns(0, {{2, 1, 10.0f}});
    build_foundation_model();
    for (int k : {fb1a, fb1b, fb5}) EXPECT_NEAR(beam(k).column_load(), 10.0 / 3, 1e-5) << k;
    EXPECT_EQ(beam(fb3).column_load(), 0.0f);
}

double division_load_sum() {
    double sum = 0.0;
    for (const foundation_beam_record& b : vkcom.foundation_beam_layout)
        sum += b.beam_reals[10] + b.beam_reals[11];
    return sum;
}

TEST(FoundationModelBuildMat, TheSectionLoadIsDividedOntoItsFourBeams) {
    const layout_f_beams f = build_loaded_layout_f();
    vkcom.design_policy.mat_foundation_flag = 1;
    build_foundation_model();
    const struct {
        int number, slot;
        double area, load;
    } expected[] = {{f.fb1, 0, 3.0, 29.187},
                    {f.fb2, 1, 3.0, 29.187},
                    {f.fb3, 1, 1.0, 9.729},
                    {f.fb4, 0, 1.0, 9.729}};
    for (const auto& e : expected) {
        EXPECT_NEAR(beam(e.number).division_area(e.slot), e.area, 1e-5) << e.number;
        EXPECT_NEAR(beam(e.number).division_load(e.slot), e.load, 1e-4) << e.number;
    }
    EXPECT_NEAR(division_load_sum(), 77.832, 1e-3);
}

TEST(FoundationModelBuildMat, TheSecondDivisionSeesTheFirstFloorLoads) {
    const layout_f_beams f = build_loaded_layout_f();
    vkcom.design_policy.mat_foundation_flag = 1;
    divide_first_floor_everywhere(f);
    build_foundation_model();
    EXPECT_NEAR(division_load_sum(), 85.68, 1e-3);
}

TEST(FoundationModelBuildStoreys, TheDividedStoreyGetsItsFirstFloorLoadOnce) {
    const layout_f_beams lower = build_loaded_layout_f();
    divide_first_floor_everywhere(lower);
    vkcom.kai = 2;
    std::vector<int> upper;
    for (int k = 0; k < 4; ++k) {
        const foundation_beam_record& b = beam(number_of(lower, k));
        foundation_beam_spec shape{b.start_x, b.start_y, b.end_x, b.end_y};
        upper.push_back(place_foundation_beam(1, shape));
        beam(upper.back()).divide_first_floor() = 1;
    }
    beam(upper[0]).added_line_load() = 1000.0f;
    build_foundation_model();
    EXPECT_NEAR(beam(upper[0]).added_load(), 9.4, 1e-4);
    EXPECT_NEAR(beam(upper[1]).added_load(), 5.4, 1e-4);
}

// --- The first floor divided onto beams along several sections ---

// One beam of a layout, whether it carries the first floor by division, and the first
// floor's tiles it receives by hand (m2).
struct dividing_beam {
    foundation_beam_spec shape;
    bool divides;
    double tiles;
};

// A section whose first floor reaches no beam: its grid lines (from 1) and its area (m2).
struct unreached_section {
    int x0, x1, y0, y1;
    double area;
};

// Layouts whose beams run along several sections. A section's first floor goes to its beams
// when every beam around it divides it, judged section by section, and each beam takes its
// tiles of every such section, on whichever span: in a 2 m x 2 m section each side's
// triangle is 1 m2; a 2 m x 3 m section has triangles of 1 m2 on its X sides and trapezoids
// of 2 m2 on its Y sides; two beams meeting halfway along a side take half of its tile each;
// a dummy beam passes its tile half to the beam before it and half to the beam after it
// along the section. A section where some but not all beams divide is named with its area.
struct first_floor_case {
    const char* name;
    std::vector<double> spans_x, spans_y;
    std::vector<dividing_beam> beams;
    double divided_area;  // m2 of the sections whose first floor is divided
    std::vector<unreached_section> unreached;
    bool strip_footings_only = false;  // a layout a mat foundation reads otherwise
};

// The beam without a footing, which strip footings leave out of the calculation.
foundation_beam_spec without_footing(foundation_beam_spec shape) {
    shape.footing_width = 0.0f;
    return shape;
}

constexpr double first_floor_q = 1.8;  // kN/m2

std::vector<int> place_dividing_beams(const first_floor_case& c, int mat) {
    start_foundation_building(c.spans_x, c.spans_y);
    vkcom.kkjv[0].kval[1] = 1800.0f;
    vkcom.design_policy.mat_foundation_flag = mat;
    std::vector<int> numbers;
    for (const dividing_beam& b : c.beams) {
        numbers.push_back(place_foundation_beam(0, b.shape));
        beam(numbers.back()).divide_first_floor() = b.divides ? 1 : 0;
    }
    return numbers;
}

// The area (m2) of the closed outlines drawn on the load-line layer, each outline being the
// lines drawn one after another until one ends where the first began.
double drawn_tile_area(const dxf_readout& dxf) {
    double area = 0.0, outline = 0.0;
    std::vector<double> first;
    for (const std::string& line : dxf.of_kind("LINE", "荷重線")) {
        const std::vector<std::string> f = fields(line);
        const double x1 = number(f[3]), y1 = number(f[4]), x2 = number(f[5]), y2 = number(f[6]);
        if (first.empty()) first = {x1, y1};
        outline += x1 * y2 - x2 * y1;
        if (std::abs(x2 - first[0]) > 1e-3 || std::abs(y2 - first[1]) > 1e-3) continue;
        area += std::abs(outline) / 2 * 1e-6;
        outline = 0.0;
        first.clear();
    }
    EXPECT_TRUE(first.empty()) << "an outline is left open";
    return area;
}

class FirstFloorDivision : public ::testing::TestWithParam<first_floor_case> {};

CASE_TEST(FirstFloorDivision, EachBeamCarriesItsTilesOfTheDividedSections) {
    const first_floor_case& c = GetParam();
    for (int mat : {0, 1}) {
        if (mat != 0 && c.strip_footings_only) continue;
        SCOPED_TRACE(mat != 0 ? "mat foundation" : "strip footings");
        const std::vector<int> numbers = place_dividing_beams(c, mat);
        build_foundation_model();
        double total = 0.0;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            foundation_beam_record& b = beam(numbers[k]);
            if (b.dummy() == 1) continue;
            EXPECT_NEAR(b.added_load(), c.beams[k].tiles * first_floor_q, 1e-4)
                << "beam " << k << " (" << b.start_x << "," << b.start_y << ")-(" << b.end_x
                << "," << b.end_y << ")";
            total += b.added_load();
        }
        EXPECT_NEAR(total, c.divided_area * first_floor_q, 1e-4);

        const std::vector<unreached_first_floor> unreached = unreached_first_floor_sections(0);
        ASSERT_EQ(unreached.size(), c.unreached.size());
        for (std::size_t k = 0; k < unreached.size(); ++k) {
            const foundation_grid_rect& r = unreached[k].rect;
            const unreached_section& e = c.unreached[k];
            EXPECT_EQ((std::vector<int>{r.start.x, r.end.x, r.start.y, r.end.y}),
                      (std::vector<int>{e.x0, e.x1, e.y0, e.y1}));
            EXPECT_NEAR(unreached[k].area, e.area, 1e-6);
            EXPECT_NEAR(unreached[k].load, e.area * first_floor_q, 1e-6);
        }

        OutputFixture fixture;
        const dxf_readout dxf =
            drawn_in_unit_view(fixture, [] { draw_foundation_plan(floor_load_plan, 0); });
        EXPECT_NEAR(drawn_tile_area(dxf) * first_floor_q, total, 1e-3)
            << "the figure draws what the beams carry";
        EXPECT_EQ(count_text(dxf.texts("数値"), "※荷重割不可"),
                  static_cast<int>(c.unreached.size()));
    }
}

CASE_TABLE(Layouts, FirstFloorDivision,
           vk_test::case_list(
               // The beams on X1 keep the first floor of the sections beside them undivided.
               first_floor_case{"per_span",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 2, 1}, true, 0},
                                 {{2, 1, 3, 1}, true, 1},
                                 {{1, 2, 2, 2}, true, 0},
                                 {{2, 2, 3, 2}, true, 1},
                                 {{1, 1, 1, 2}, false, 0},
                                 {{2, 1, 2, 2}, true, 1},
                                 {{3, 1, 3, 2}, true, 1}},
                                4,
                                {{1, 2, 1, 2, 4}}},
               first_floor_case{"end_to_end",
                                {2.0, 2.0, 2.0},
                                {2.0, 2.0},
                                {{{1, 1, 4, 1}, true, 2},
                                 {{1, 2, 4, 2}, true, 4},
                                 {{1, 3, 4, 3}, true, 2},
                                 {{1, 1, 1, 3}, false, 0},
                                 {{2, 1, 2, 3}, true, 2},
                                 {{3, 1, 3, 3}, true, 4},
                                 {{4, 1, 4, 3}, true, 2}},
                                16,
                                {{1, 2, 1, 2, 4}, {1, 2, 2, 3, 4}}},
               // The beams along Y on X2 end and start where the beam on Y2 runs through.
               first_floor_case{"starting_on_a_crossing_beam",
                                {2.0, 2.0},
                                {2.0, 2.0},
                                {{{1, 1, 3, 1}, true, 1},
                                 {{1, 2, 3, 2}, true, 2},
                                 {{1, 3, 3, 3}, true, 1},
                                 {{1, 1, 1, 3}, false, 0},
                                 {{2, 1, 2, 2}, true, 1},
                                 {{2, 2, 2, 3}, true, 1},
                                 {{3, 1, 3, 3}, true, 2}},
                                8,
                                {{1, 2, 1, 2, 4}, {1, 2, 2, 3, 4}}},
               // The beams along X end at different lines from row to row.
               first_floor_case{"staggered",
                                {2.0, 2.0, 2.0},
                                {2.0, 2.0},
                                {{{1, 1, 3, 1}, true, 1},
                                 {{3, 1, 4, 1}, true, 1},
                                 {{1, 2, 2, 2}, true, 0},
                                 {{2, 2, 4, 2}, true, 4},
                                 {{1, 3, 4, 3}, true, 2},
                                 {{1, 1, 1, 3}, false, 0},
                                 {{2, 1, 2, 3}, true, 2},
                                 {{3, 1, 3, 2}, true, 2},
                                 {{3, 2, 3, 3}, true, 2},
                                 {{4, 1, 4, 3}, true, 2}},
                                16,
                                {{1, 2, 1, 2, 4}, {1, 2, 2, 3, 4}}},
               // The bottom beams meet at X3, halfway along the second section's bottom side.
               first_floor_case{"split_in_the_middle",
                                {2.0, 1.0, 1.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 0.5},
                                 {{3, 1, 4, 1}, true, 0.5},
                                 {{1, 2, 4, 2}, true, 1},
                                 {{1, 1, 1, 2}, false, 0},
                                 {{2, 1, 2, 2}, true, 1},
                                 {{4, 1, 4, 2}, true, 1}},
                                4,
                                {{1, 2, 1, 2, 4}}},
               // Sections of 2 m x 3 m below Y2 and 2 m x 2 m above, beams per span and running on;
               // the upper beam on X3 keeps the upper right section undivided.
               first_floor_case{"mixed",
                                {2.0, 2.0},
                                {3.0, 2.0},
                                {{{1, 1, 3, 1}, true, 2},
                                 {{1, 2, 2, 2}, true, 2},
                                 {{2, 2, 3, 2}, true, 1},
                                 {{1, 3, 3, 3}, true, 1},
                                 {{1, 1, 1, 3}, true, 3},
                                 {{2, 1, 2, 3}, true, 5},
                                 {{3, 1, 3, 2}, true, 2},
                                 {{3, 2, 3, 3}, false, 0}},
                                16,
                                {{2, 3, 2, 3, 4}}},
               // A dummy beam on X2 passes its triangle of each section on, half to the beam on
               // Y1 and half to the beam on Y2.
               first_floor_case{"a_dummy_passes_its_tiles_on",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 3},
                                 {{1, 2, 3, 2}, true, 3},
                                 {{1, 1, 1, 2}, true, 1},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{3, 1, 3, 2}, true, 1}},
                                8,
                                {}},
               // A dummy left not dividing keeps both sections beside it undivided.
               first_floor_case{"a_dummy_left_not_dividing",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 0},
                                 {{1, 2, 3, 2}, true, 0},
                                 {{1, 1, 1, 2}, true, 0},
                                 {dummy_of({2, 1, 2, 2}), false, 0},
                                 {{3, 1, 3, 2}, true, 0}},
                                0,
                                {{1, 2, 1, 2, 4}, {2, 3, 1, 2, 4}}},
               // The section beyond the dividing dummy is closed and divides on its own, whatever
               // the section before it, which X1 keeps undivided.
               first_floor_case{"each_section_joined_by_a_dummy_divides_on_its_own",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 1.5},
                                 {{1, 2, 3, 2}, true, 1.5},
                                 {{1, 1, 1, 2}, false, 0},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{3, 1, 3, 2}, true, 1}},
                                4,
                                {{1, 2, 1, 2, 4}}},
               // Grid X 2.0 / 3.0 / 1.5 m, Y 2.5 / 2.0 m. The dividing dummy on X2 joins the
               // closed section X1-X2/Y1-Y2 (2.0 x 2.5: triangles of 1.0 m2 on Y1 and Y2,
               // trapezoids of 1.5 m2 on X1 and the dummy, which passes half of it to each) to
               // X2-X3/Y1-Y2, which Y1 X2-X3 keeps undivided. X3-X4/Y1-Y2 (1.5 x 2.5):
               // triangles 0.5625, trapezoids 1.3125; X1-X2/Y2-Y3 (2.0 x 2.0): 1.0 each side;
               // X2-X3/Y2-Y3 (3.0 x 2.0): trapezoids 2.0, triangles 1.0; X3-X4/Y2-Y3 (1.5 x 2.0):
               // triangles 0.5625, trapezoids 0.9375.
               first_floor_case{"a_dummy_between_a_closed_and_an_open_section",
                                {2.0, 3.0, 1.5},
                                {2.5, 2.0},
                                {{{1, 1, 2, 1}, true, 1.75},
                                 {{2, 1, 3, 1}, false, 0},
                                 {{3, 1, 4, 1}, true, 0.5625},
                                 {{1, 2, 4, 2}, true, 1.75 + 0.5625 + 1.0 + 2.0 + 0.5625},
                                 {{1, 3, 4, 3}, true, 1.0 + 2.0 + 0.5625},
                                 {{1, 1, 1, 3}, true, 1.5 + 1.0},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{2, 2, 2, 3}, true, 1.0 + 1.0},
                                 {{3, 1, 3, 3}, true, 1.3125 + 1.0 + 0.9375},
                                 {{4, 1, 4, 3}, true, 1.3125 + 0.9375}},
                                5.0 + 3.75 + 4.0 + 6.0 + 3.0,
                                {{2, 3, 1, 2, 7.5}}},
               // Dummies on X2 and X3: the middle section passes both its triangles on to Y1 and
               // Y2; X4 not dividing keeps the last section undivided.
               first_floor_case{"dummies_in_a_row",
                                {2.0, 2.0, 2.0},
                                {2.0},
                                {{{1, 1, 4, 1}, true, 3.5},
                                 {{1, 2, 4, 2}, true, 3.5},
                                 {{1, 1, 1, 2}, true, 1},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {dummy_of({3, 1, 3, 2}), true, 0},
                                 {{4, 1, 4, 2}, false, 0}},
                                8,
                                {{3, 4, 1, 2, 4}}},
               // Grid X 2.0 / 3.0 / 1.5 m, Y 2.5 / 2.0 m, beams per span, every beam dividing;
               // Y1 and Y2 X1-X2 and X2 Y1-Y2 are dummies. X1-X2/Y1-Y2 (triangles of 1.0 m2 on
               // Y1 and Y2, trapezoids of 1.5 m2 on X1 and X2) has one real side, X1, which
               // takes the whole 5.0 m2: the dummy X2 finds no real beam on Y1 or Y2 and
               // passes its trapezoid to its opposite. X2-X3/Y1-Y2 (3.0 x 2.5: trapezoids
               // 2.1875, triangles 1.5625): the dummy X2 halves its triangle between Y1 and Y2.
               // X1-X2/Y2-Y3 (2.0 x 2.0): the dummy Y2 halves its 1.0 between X1 and X2.
               first_floor_case{"a_dummy_without_a_real_neighbour",
                                {2.0, 3.0, 1.5},
                                {2.5, 2.0},
                                {{dummy_of({1, 1, 2, 1}), true, 0},
                                 {{2, 1, 3, 1}, true, 2.1875 + 0.78125},
                                 {{3, 1, 4, 1}, true, 0.5625},
                                 {dummy_of({1, 2, 2, 2}), true, 0},
                                 {{2, 2, 3, 2}, true, 2.1875 + 0.78125 + 2.0},
                                 {{3, 2, 4, 2}, true, 0.5625 + 0.5625},
                                 {{1, 3, 2, 3}, true, 1.0},
                                 {{2, 3, 3, 3}, true, 2.0},
                                 {{3, 3, 4, 3}, true, 0.5625},
                                 {{1, 1, 1, 2}, true, 5.0},
                                 {{1, 2, 1, 3}, true, 1.0 + 0.5},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{2, 2, 2, 3}, true, 1.0 + 0.5 + 1.0},
                                 {{3, 1, 3, 2}, true, 1.5625 + 1.3125},
                                 {{3, 2, 3, 3}, true, 1.0 + 0.9375},
                                 {{4, 1, 4, 2}, true, 1.3125},
                                 {{4, 2, 4, 3}, true, 0.9375}},
                                6.5 * 4.5,
                                {}},
               // A 3 x 3 grid of 2 m x 2 m sections whose inner lines are dummies, every beam
               // dividing: each outer section passes its dummies' triangles to its real beams
               // (a corner section 2.0 m2 to each of its two, a side section its whole 4.0 m2
               // to its one); the middle section has no real beam and is named.
               first_floor_case{"a_ring_of_dummies",
                                {2.0, 2.0, 2.0},
                                {2.0, 2.0, 2.0},
                                {{{1, 1, 2, 1}, true, 2},
                                 {{2, 1, 3, 1}, true, 4},
                                 {{3, 1, 4, 1}, true, 2},
                                 {{1, 4, 2, 4}, true, 2},
                                 {{2, 4, 3, 4}, true, 4},
                                 {{3, 4, 4, 4}, true, 2},
                                 {{1, 1, 1, 2}, true, 2},
                                 {{1, 2, 1, 3}, true, 4},
                                 {{1, 3, 1, 4}, true, 2},
                                 {{4, 1, 4, 2}, true, 2},
                                 {{4, 2, 4, 3}, true, 4},
                                 {{4, 3, 4, 4}, true, 2},
                                 {dummy_of({1, 2, 4, 2}), true, 0},
                                 {dummy_of({1, 3, 4, 3}), true, 0},
                                 {dummy_of({2, 1, 2, 4}), true, 0},
                                 {dummy_of({3, 1, 3, 4}), true, 0}},
                                32,
                                {{2, 3, 2, 3, 4}}},
               // An L-shaped outline with no beam inside (the cell X3-X4/Y2-Y3 outside), every
               // beam dividing: its floor of 26.25 m2 is named, not its bounding 29.25 m2.
               first_floor_case{"an_l_shaped_outline",
                                {2.0, 3.0, 1.5},
                                {2.5, 2.0},
                                {{{1, 1, 4, 1}, true, 0},
                                 {{4, 1, 4, 2}, true, 0},
                                 {{3, 2, 4, 2}, true, 0},
                                 {{3, 2, 3, 3}, true, 0},
                                 {{1, 3, 3, 3}, true, 0},
                                 {{1, 1, 1, 3}, true, 0}},
                                0,
                                {{1, 4, 1, 3, 26.25}}},
               // The grid above, beams per span, every beam dividing; on strip footings the
               // beam X2 Y1-Y2 without a footing is left out: it closes neither section beside
               // it, which are named, though every beam divides; the others divide as before.
               first_floor_case{"a_dividing_beam_without_a_footing",
                                {2.0, 3.0, 1.5},
                                {2.5, 2.0},
                                {{{1, 1, 2, 1}, true, 0},
                                 {{2, 1, 3, 1}, true, 0},
                                 {{3, 1, 4, 1}, true, 0.5625},
                                 {{1, 2, 2, 2}, true, 1.0},
                                 {{2, 2, 3, 2}, true, 2.0},
                                 {{3, 2, 4, 2}, true, 0.5625 + 0.5625},
                                 {{1, 3, 2, 3}, true, 1.0},
                                 {{2, 3, 3, 3}, true, 2.0},
                                 {{3, 3, 4, 3}, true, 0.5625},
                                 {{1, 1, 1, 2}, true, 0},
                                 {{1, 2, 1, 3}, true, 1.0},
                                 {without_footing({2, 1, 2, 2}), true, 0},
                                 {{2, 2, 2, 3}, true, 1.0 + 1.0},
                                 {{3, 1, 3, 2}, true, 1.3125},
                                 {{3, 2, 3, 3}, true, 1.0 + 0.9375},
                                 {{4, 1, 4, 2}, true, 1.3125},
                                 {{4, 2, 4, 3}, true, 0.9375}},
                                3.75 + 4.0 + 6.0 + 3.0,
                                {{1, 2, 1, 2, 5.0}, {2, 3, 1, 2, 7.5}},
                                true},
               // Beams that carry floor widths around a dividing dummy: no real beam divides,
               // nothing is divided and nothing is missing.
               first_floor_case{"a_dividing_dummy_among_beams_carrying_widths",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, false, 0},
                                 {{1, 2, 3, 2}, false, 0},
                                 {{1, 1, 1, 2}, false, 0},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{3, 1, 3, 2}, false, 0}},
                                0,
                                {}}),
           [](const ::testing::TestParamInfo<first_floor_case>& info) {
               return std::string(info.param.name);
           });

// --- Transfer to the foundation data ---

void fill_kiso_with_old_values() {
    foundation_calculator_input& kiso = vkcom.kiso;
    kiso.val[1] = kiso.val[2] = kiso.strip_values[1] = 99.0f;
    std::strcpy(kiso.footing_names[0], "OLD");
    for (int k = 0; k < calculator_entry_count; ++k)
        kiso.footing_loads[k] = kiso.footing_lengths[k] = 7.0f;
    kiso.mat_values[0] = kiso.mat_panels[0][0] = kiso.mat_panels[0][1] = 99.0f;
}

TEST(FoundationTransfer, StripFootingsGiveTheHeaviestBeamPerMetreAsFirstFooting) {
    build_loaded_layout_f();
    fill_kiso_with_old_values();
    transfer_layout_to_foundation_data();
    const foundation_calculator_input& kiso = vkcom.kiso;
    EXPECT_NEAR(kiso.val[1], 60.552, 1e-4);
    EXPECT_NEAR(kiso.val[2], 17.28, 1e-4);
    EXPECT_NEAR(kiso.strip_values[1], 12.0, 1e-5);
    EXPECT_STREQ(kiso.footing_names[0], "Y1(X1～X3)");
    EXPECT_NEAR(kiso.footing_loads[0], 36.312, 1e-4);
    EXPECT_NEAR(kiso.footing_lengths[0], 4.0, 1e-6);
    for (int k = 1; k < calculator_entry_count; ++k) {
        EXPECT_EQ(kiso.footing_loads[k], 7.0f);
        EXPECT_EQ(kiso.footing_lengths[k], 7.0f);
    }
    EXPECT_EQ(kiso.mat_values[0], 99.0f) << "the mat fields are left alone";
}

TEST(FoundationTransfer, WithoutBeamsEveryTotalIsZero) {
    start_foundation_building({2.0}, {2.0});
    fill_kiso_with_old_values();
    transfer_layout_to_foundation_data();
    const foundation_calculator_input& kiso = vkcom.kiso;
    EXPECT_EQ(kiso.val[1], 0.0f);
    EXPECT_EQ(kiso.val[2], 0.0f);
    EXPECT_EQ(kiso.strip_values[1], 0.0f);
    EXPECT_STREQ(kiso.footing_names[0], "");
    EXPECT_EQ(kiso.footing_loads[0], 0.0f);
    EXPECT_EQ(kiso.footing_lengths[0], 0.0f);
}

TEST(FoundationTransfer, AMatFoundationGivesTheSlabAreaAndTheGoverningPanel) {
    build_loaded_layout_f();
    vkcom.design_policy.mat_foundation_flag = 1;
    fill_kiso_with_old_values();
    transfer_layout_to_foundation_data();
    const foundation_calculator_input& kiso = vkcom.kiso;
    EXPECT_NEAR(kiso.mat_values[0], 8.0, 1e-5);
    EXPECT_NEAR(kiso.mat_panels[0][0], 2.0, 1e-6);
    EXPECT_NEAR(kiso.mat_panels[0][1], 4.0, 1e-6);
    EXPECT_NEAR(kiso.val[1], 60.552, 1e-4);
    EXPECT_EQ(kiso.strip_values[1], 99.0f) << "the strip fields are left alone";
}

// --- The runs that build the model first ---

// The reals the model build computes: loads and length (5-8), division loads and areas
// (10-13); 9 is the footing width entered.
constexpr int computed_reals[] = {5, 6, 7, 8, 10, 11, 12, 13};

std::vector<float> computed_fields() {
    std::vector<float> values;
    for (const foundation_beam_record& b : vkcom.foundation_beam_layout)
        for (int k : computed_reals) values.push_back(b.beam_reals[k]);
    return values;
}

void clear_computed_fields() {
    for (foundation_beam_record& b : vkcom.foundation_beam_layout)
        for (int k : computed_reals) b.beam_reals[k] = 0.0f;
}

// The result window the program does not build yet.
class ResultWindowStandIn : public platform::Form {
public:
    explicit ResultWindowStandIn(const char* name)
        : platform::Form(name, platform::FormKind::mdi_child) {}
};
ResultWindowStandIn* result_window = nullptr;

class FoundationModelRuns : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Without the text input, whose store while the run waits for its window would
        // put its values over the layout built here.
        start_calculation_window();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        register_built_work_windows();
    }
};

TEST_F(FoundationModelRuns, TheDetailedRunBuildsTheFoundationModel) {
    const layout_f_beams f = build_loaded_layout_f();
    vkcom.design_policy.mat_foundation_flag = 1;
    {
        // The columns' axial forces are those the layout gives them.
        const AxialForcesGiven axial_forces_given;
        run_detailed_calculation();
    }
    const std::vector<float> after_run = computed_fields();
    EXPECT_NEAR(beam(f.fb1).column_load(), 20.0, 1e-4);
    clear_computed_fields();
    build_foundation_model();
    EXPECT_EQ(computed_fields(), after_run);
}

TEST_F(FoundationModelRuns, OpeningTheResultDisplayBuildsTheFoundationModel) {
    register_work_window(work_window::result_display,
                         {[]() -> platform::Form* { return result_window; },
                          [] { platform::create_form(result_window, "Dspout"); }, nullptr});
    const layout_f_beams f = build_loaded_layout_f();
    clear_computed_fields();
    open_result_display();
    EXPECT_NEAR(beam(f.fb1).column_load(), 20.0, 1e-4);
    EXPECT_NEAR(beam(f.fb3).wall_weight(), 2.88, 1e-5);
}

}  // namespace
}  // namespace vk_test
