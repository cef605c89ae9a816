// The tortoise-shell division of mat sections: the tiles each beam receives for sections
// of different shapes and beam layouts, the dummy pass-on, strip footings and degenerate
// sections, beams lying along several sections, the sides of a mat area on the outline, the
// tiles of a section in the order the division figure draws them and the small point
// helpers.
#include "calc/foundation/division_geometry.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/mat_sections.h"
#include "calc/foundation/mat_slab.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/calc/foundation_run_building.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {


// Expected division of one beam: areas of slots 0 and 1 (m2), then loads (kN).
using beam_division = std::array<double, 4>;

struct division_case {
    const char* name;
    std::vector<double> spans_x, spans_y;
    std::vector<foundation_beam_spec> beams;  // bottom, right, top, left, then the rest
    bool mat;
    std::function<void(const std::vector<int>&)> alter;  // after the sections are numbered
    int handled;
    std::vector<beam_division> expected;  // per beam, in the order placed
};

// The four sides of a rectangle of grid numbers (1, 1)-(x, y).
std::vector<foundation_beam_spec> closed_by_four(int x, int y) {
    return {{1, 1, x, 1}, {x, 1, x, y}, {1, y, x, y}, {1, 1, 1, y}};
}

std::vector<foundation_beam_spec> with_bottom(std::vector<foundation_beam_spec> bottom, int x,
                                              int y) {
    bottom.insert(bottom.end(), {{x, 1, x, y}, {1, y, x, y}, {1, 1, 1, y}});
    return bottom;
}

class LoadDivisionTable : public ::testing::TestWithParam<division_case> {};

CASE_TEST(LoadDivisionTable, EachBeamReceivesTheAreaOfItsTile) {
    const division_case& c = GetParam();
    start_foundation_building(c.spans_x, c.spans_y);
    vkcom.design_policy.mat_foundation_flag = c.mat ? 1 : 0;
    vkcom.zone_info.average_ground_reaction_flag = c.mat ? 1 : 0;
    foundation_work.mean_ground_reaction = 1.0f;
    std::vector<int> numbers;
    for (const foundation_beam_spec& shape : c.beams)
        numbers.push_back(place_foundation_beam(0, shape));
    build_mat_sections();
    ASSERT_EQ(foundation_work.mat_section_count, 1);
    if (c.alter) c.alter(numbers);
    mat_division_result result;
    EXPECT_EQ(mat_load_division(divide_section, 0, 1, result), c.handled);
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        const foundation_beam_record& b = beam(numbers[k]);
        const float got[4] = {b.beam_reals[12], b.beam_reals[13], b.beam_reals[10],
                              b.beam_reals[11]};
        for (int v = 0; v < 4; ++v) {
            EXPECT_TRUE(std::isfinite(got[v])) << "beam " << k << " value " << v;
            EXPECT_NEAR(got[v], c.expected[k][v], 1e-4) << "beam " << k << " value " << v;
        }
    }
}

const beam_division untouched{0, 0, 0, 0};

CASE_TABLE(
    Sections, LoadDivisionTable,
    vk_test::case_list(division_case{"square",
                                     {2.0},
                                     {2.0},
                                     closed_by_four(2, 2),
                                     true,
                                     {},
                                     1,
                                     {{1, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}}},
                       division_case{"long_in_y",
                                     {2.0},
                                     {6.0},
                                     closed_by_four(2, 2),
                                     true,
                                     {},
                                     1,
                                     {{1, 0, 1, 0}, {5, 0, 5, 0}, {0, 1, 0, 1}, {0, 5, 0, 5}}},
                       division_case{"two_beams_on_the_bottom",
                                     {1.0, 3.0},
                                     {4.0},
                                     with_bottom({{1, 1, 2, 1}, {2, 1, 3, 1}}, 3, 2),
                                     true,
                                     {},
                                     1,
                                     {{0.5, 0, 0.5, 0}, {3.5, 0, 3.5, 0}}},
                       division_case{
                           "dummy_between_two_real_beams",
                           {1.0, 2.0, 1.0},
                           {4.0},
                           with_bottom({{1, 1, 2, 1}, dummy_of({2, 1, 3, 1}), {3, 1, 4, 1}}, 4, 2),
                           true,
                           {},
                           1,
                           {{2, 0, 2, 0}, untouched, {2, 0, 2, 0}}},
                       division_case{"strip_footings_give_areas_only",
                                     {2.0},
                                     {2.0},
                                     closed_by_four(2, 2),
                                     false,
                                     {},
                                     1,
                                     {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}},
                       division_case{"a_section_with_one_beam",
                                     {2.0},
                                     {2.0},
                                     closed_by_four(2, 2),
                                     true,
                                     // The other three lose their rising wall: no
                                     // longer beams on the nodes.
                                     [](const std::vector<int>& n) {
                                         for (int k : {n[1], n[2], n[3]})
                                             beam(k).rising_width() = 0;
                                         beam(n[0]).division_load(0) = 7.0f;
                                     },
                                     0,
                                     {{0, 0, 7, 0}}},
                       division_case{"a_section_of_no_area",
                                     {2.0},
                                     {2.0},
                                     closed_by_four(2, 2),
                                     true,
                                     [](const std::vector<int>& n) {
                                         vkcom.zone_info.average_ground_reaction_flag = 0;
                                         for (int k : n) beam(k).column_load() = 10.0f;
                                         for (int x = 0; x < 2; ++x)
                                             vkcom.htbl[0][1][x].za[1] = 0.0;
                                     },
                                     1,
                                     {untouched, untouched, untouched, untouched}}),
    [](const ::testing::TestParamInfo<division_case>& info) {
        return std::string(info.param.name);
    });

// Layout M: layout F with FB1 and FB2 split at X2 and FB5 along Y on X2.
TEST(MatAreaOuterSides, SidesWithoutASectionBeyondLieOnTheOutline) {
    int fb3 = 0, fb4 = 0;
    start_layout_f_grid(fb3, fb4);
    for (const foundation_beam_spec& shape :
         std::vector<foundation_beam_spec>{{1, 1, 2, 1}, {2, 1, 3, 1}, {1, 2, 2, 2}, {2, 2, 3, 2}})
        place_foundation_beam(0, shape);
    const int fb5 = place_foundation_beam(0, {2, 1, 2, 2});
    vkcom.design_policy.mat_foundation_flag = 1;
    build_mat_sections();
    int flags[4] = {};
    mat_area_outer_sides(0, 1, flags);
    EXPECT_EQ(std::vector<int>(flags, flags + 4), (std::vector<int>{1, 0, 1, 1}));

    beam(fb5).dummy() = 1;
    build_mat_sections();
    mat_area_outer_sides(0, 1, flags);
    EXPECT_EQ(std::vector<int>(flags, flags + 4), (std::vector<int>{1, 1, 1, 1}));
}

TEST(MatAreaTotals, TheStoreyTotalSumsTheSectionsOfEveryArea) {
    int fb3 = 0, fb4 = 0;
    start_layout_f_grid(fb3, fb4);
    for (const foundation_beam_spec& shape : std::vector<foundation_beam_spec>{
             {1, 1, 2, 1}, {2, 1, 3, 1}, {1, 2, 2, 2}, {2, 2, 3, 2}, {2, 1, 2, 2}})
        place_foundation_beam(0, shape);
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 2.0f;
    build_mat_sections();
    ASSERT_EQ(foundation_work.mat_area_count, 2);
    float load = 0.0f;
    double area = 0.0;
    total_mat_load_and_area(0, load, area);
    EXPECT_NEAR(area, 8.0, 1e-6);
    EXPECT_NEAR(load, 16.0, 1e-4);
}

// Layout F with a real beam along Y on X2: two sections of 2 m x 2 m, each its own mat area,
// under FB1 and FB2 that run on along both. Each section and each area keeps its 4 m2.
TEST(MatAreaTotals, BeamsRunningOnPastACornerLendTheSectionNoArea) {
    const layout_f_beams f = build_layout_f_mat(true);
    ASSERT_EQ(foundation_work.mat_section_count, 2);
    ASSERT_EQ(foundation_work.mat_area_count, 2);
    for (int section = 1; section <= 2; ++section) {
        mat_division_result result;
        ASSERT_EQ(mat_load_division(divide_section, 0, section, result), 1);
        EXPECT_NEAR(result.area, 4.0, 1e-6) << "section " << section;
        EXPECT_NEAR(result.box[1].x - result.box[0].x, 2000.0, 1e-6) << "section " << section;
    }
    EXPECT_NEAR(beam(f.fb3).division_area(1), 1.0, 1e-4) << "the left quarter of section 1";
    for (int area = 1; area <= 2; ++area) {
        mat_area_sum sum;
        ASSERT_EQ(sum_mat_area_sections(0, area, sum), 1);
        EXPECT_NEAR(sum.area, 4.0, 1e-6) << "area " << area;
        EXPECT_NEAR(sum.load, 8.0, 1e-4) << "area " << area;
    }
    float load = 0.0f;
    double area = 0.0;
    total_mat_load_and_area(0, load, area);
    EXPECT_NEAR(area, 8.0, 1e-6);
    EXPECT_NEAR(load, 16.0, 1e-4);
}

// Layout F split by a beam along Y on X2: FB1 (8 kN) and FB2 (4 kN) each run 4 m over both
// sections of 2 m. Each span carries its length's part of its beam's load and gives it to
// the section it lies in, the only section beside it: 8 x 2 / 4 + 4 x 2 / 4 = 6 kN each.
TEST(MatSectionLoads, EachSpanOfABeamGivesItsShareToItsOwnSection) {
    const layout_f_beams f = build_layout_f();
    place_foundation_beam(0, {2, 1, 2, 2});
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.zone_info.average_ground_reaction_flag = 0;
    beam(f.fb1).column_load() = 8.0f;
    beam(f.fb2).column_load() = 4.0f;
    build_mat_sections();
    ASSERT_EQ(foundation_work.mat_section_count, 2);
    for (int section = 1; section <= 2; ++section) {
        mat_division_result result;
        ASSERT_EQ(mat_load_division(divide_section, 0, section, result), 1);
        EXPECT_NEAR(result.load, 6.0, 1e-4) << "section " << section;
    }
}

// --- Beams along several sections ---

// One beam of a mat layout and the tile areas (m2) it receives in slots 0 and 1, by hand.
struct beam_tiles {
    foundation_beam_spec shape;
    double area[2];
};

// Mat layouts of 2 m x 2 m sections whose beams run along several of them. Every tile goes
// to the beam lying along its part of the side, wherever the beam starts: in a square
// section each side's triangle is 1 m2, and a side shared by two beams is cut where the
// beams meet.
struct mat_layout_case {
    const char* name;
    std::vector<double> spans_x, spans_y;
    std::vector<beam_tiles> beams;
    int sections;
    // The slab's support case, from the sides of each section on the mat's outline: 31 for
    // three pinned sides, 2 for two meeting at a corner.
    int support_case;
};

const mat_layout_case mat_layouts[] = {
    {"per_span",
     {2.0, 2.0},
     {2.0},
     {{{1, 1, 2, 1}, {1, 0}},
      {{2, 1, 3, 1}, {1, 0}},
      {{1, 2, 2, 2}, {0, 1}},
      {{2, 2, 3, 2}, {0, 1}},
      {{1, 1, 1, 2}, {0, 1}},
      {{2, 1, 2, 2}, {1, 1}},
      {{3, 1, 3, 2}, {1, 0}}},
     2,
     31},
    {"end_to_end",
     {2.0, 2.0},
     {2.0},
     {{{1, 1, 3, 1}, {2, 0}},
      {{1, 2, 3, 2}, {0, 2}},
      {{1, 1, 1, 2}, {0, 1}},
      {{2, 1, 2, 2}, {1, 1}},
      {{3, 1, 3, 2}, {1, 0}}},
     2,
     31},
    // The bottom beams meet at X3, halfway along the second section's bottom side.
    {"split_unevenly",
     {2.0, 1.0, 1.0},
     {2.0},
     {{{1, 1, 3, 1}, {1.5, 0}},
      {{3, 1, 4, 1}, {0.5, 0}},
      {{1, 2, 4, 2}, {0, 2}},
      {{1, 1, 1, 2}, {0, 1}},
      {{2, 1, 2, 2}, {1, 1}},
      {{4, 1, 4, 2}, {1, 0}}},
     2,
     31},
    {"crossing",
     {2.0, 2.0},
     {2.0, 2.0},
     {{{1, 1, 3, 1}, {2, 0}},
      {{1, 2, 3, 2}, {2, 2}},
      {{1, 3, 3, 3}, {0, 2}},
      {{1, 1, 1, 3}, {0, 2}},
      {{2, 1, 2, 3}, {2, 2}},
      {{3, 1, 3, 3}, {2, 0}}},
     4,
     2},
    // The beams along Y on X2 end and start where the beam on Y2 runs through.
    {"starting_on_a_crossing_beam",
     {2.0, 2.0},
     {2.0, 2.0},
     {{{1, 1, 3, 1}, {2, 0}},
      {{1, 2, 3, 2}, {2, 2}},
      {{1, 3, 3, 3}, {0, 2}},
      {{1, 1, 1, 3}, {0, 2}},
      {{2, 1, 2, 2}, {1, 1}},
      {{2, 2, 2, 3}, {1, 1}},
      {{3, 1, 3, 3}, {2, 0}}},
     4,
     2},
};

class MatLayouts : public ::testing::TestWithParam<mat_layout_case> {
protected:
    // The layout as a mat foundation with slab bars, its sections built; the beams' numbers.
    std::vector<int> build(const mat_layout_case& c) {
        start_foundation_building(c.spans_x, c.spans_y);
        fill_run_r_set();
        vkcom.design_policy.mat_foundation_flag = 1;
        std::vector<int> numbers;
        for (const beam_tiles& b : c.beams) numbers.push_back(place_foundation_beam(0, b.shape));
        build_mat_sections();
        return numbers;
    }
};

// Divides every section, first to last or last to first, and sums their loads.
double divide_sections(bool backward) {
    const int count = foundation_work.mat_section_count;
    double load = 0.0;
    for (int k = 1; k <= count; ++k) {
        mat_division_result result;
        EXPECT_EQ(mat_load_division(divide_section, 0, backward ? count + 1 - k : k, result), 1);
        load += result.load;
    }
    return load;
}

double division_total() {
    double load = 0.0;
    for (const foundation_beam_record& b : vkcom.foundation_beam_layout)
        load += b.beam_reals[10] + b.beam_reals[11];
    return load;
}

CASE_TEST(MatLayouts, EachBeamCarriesTheTilesAlongItWhereverItStarts) {
    const mat_layout_case& c = GetParam();
    const std::vector<int> numbers = build(c);
    ASSERT_EQ(foundation_work.mat_section_count, c.sections);
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 2.0f;
    const double sections_load = divide_sections(false);
    EXPECT_NEAR(sections_load, 2.0 * 4.0 * c.sections, 1e-4);
    EXPECT_NEAR(division_total(), sections_load, 1e-4);
    for (std::size_t k = 0; k < numbers.size(); ++k)
        for (int slot = 0; slot < 2; ++slot) {
            const double area = c.beams[k].area[slot];
            EXPECT_NEAR(beam(numbers[k]).division_area(slot), area, 1e-4)
                << "beam " << k << " slot " << slot;
            EXPECT_NEAR(beam(numbers[k]).division_load(slot), 2.0 * area, 1e-4)
                << "beam " << k << " slot " << slot;
        }
    const std::vector<float> once = division_values();
    divide_sections(true);
    EXPECT_EQ(division_values(), once) << "dividing again, in any order, gives the same";
}

// A column of 10 kN at every node: each counts once over the beams meeting it, and the
// sections' loads, from the beams' loads, all reach the beams again.
CASE_TEST(MatLayouts, EveryColumnAndEverySectionLoadIsCountedOnce) {
    const mat_layout_case& c = GetParam();
    build(c);
    std::vector<foundation_column> columns;
    for (int x = 1; x <= static_cast<int>(c.spans_x.size()) + 1; ++x)
        for (int y = 1; y <= static_cast<int>(c.spans_y.size()) + 1; ++y)
            columns.push_back({x, y, 10.0f});
    place_foundation_columns(0, columns);
    vkcom.zone_info.average_ground_reaction_flag = 0;
    build_foundation_model();
    double column_loads = 0.0, beam_loads = 0.0;
    for (foundation_beam_record& b : vkcom.foundation_beam_layout) {
        column_loads += b.column_load();
        beam_loads += b.column_load() + b.wall_weight() + b.added_load();
    }
    EXPECT_NEAR(column_loads, 10.0 * columns.size(), 1e-3);
    double sections_load = 0.0;
    for (int k = 1; k <= foundation_work.mat_section_count; ++k) {
        mat_division_result result;
        ASSERT_EQ(mat_load_division(find_mat_section, 0, k, result), 1);
        sections_load += result.load;
    }
    EXPECT_NEAR(sections_load, beam_loads, 1e-3);
    EXPECT_NEAR(division_total(), sections_load, 1e-3);
}

CASE_TEST(MatLayouts, EverySectionFindsItsSlab) {
    const mat_layout_case& c = GetParam();
    build(c);
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 2.0f;
    ASSERT_EQ(foundation_work.mat_area_count, c.sections);
    std::vector<mat_slab_area> areas;
    mat_slab_checks(0, areas);
    ASSERT_EQ(static_cast<int>(areas.size()), c.sections);
    for (const mat_slab_area& area : areas) {
        EXPECT_NEAR(area.pressure, 2.0, 1e-6) << area.label;
        EXPECT_NEAR(area.lx, 2.0, 1e-6) << area.label;
        EXPECT_EQ(area.support_case, c.support_case) << area.label;
    }
}

CASE_TABLE(Layouts, MatLayouts, mat_layouts,
           [](const ::testing::TestParamInfo<mat_layout_case>& info) {
               return std::string(info.param.name);
           });

// A 3 x 3 mat of 2 m x 2 m sections whose inner lines are dummies, at a mean reaction of
// 2 kN/m2: every outer section's tiles reach its real beams (a side section's whole 4 m2 its
// one outer beam, a corner section's 2 m2 each of its two), and the middle section, with no
// real beam, is left undivided like a section without beams.
TEST(MatDummies, EveryTileOfADividedSectionReachesARealBeam) {
    start_foundation_building({2.0, 2.0, 2.0}, {2.0, 2.0, 2.0});
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 2.0f;
    struct outer_beam {
        foundation_beam_spec shape;
        int slot;
        double area;
    };
    const std::vector<outer_beam> outer = {
        {{1, 1, 2, 1}, 0, 2}, {{2, 1, 3, 1}, 0, 4}, {{3, 1, 4, 1}, 0, 2}, {{4, 1, 4, 2}, 0, 2},
        {{4, 2, 4, 3}, 0, 4}, {{4, 3, 4, 4}, 0, 2}, {{1, 4, 2, 4}, 1, 2}, {{2, 4, 3, 4}, 1, 4},
        {{3, 4, 4, 4}, 1, 2}, {{1, 1, 1, 2}, 1, 2}, {{1, 2, 1, 3}, 1, 4}, {{1, 3, 1, 4}, 1, 2}};
    std::vector<int> numbers;
    for (const outer_beam& b : outer) numbers.push_back(place_foundation_beam(0, b.shape));
    for (const foundation_beam_spec& inner : {dummy_of({1, 2, 4, 2}), dummy_of({1, 3, 4, 3}),
                                              dummy_of({2, 1, 2, 4}), dummy_of({3, 1, 3, 4})})
        place_foundation_beam(0, inner);
    build_mat_sections();
    ASSERT_EQ(foundation_work.mat_section_count, 9);
    int divided = 0;
    for (int k = 1; k <= 9; ++k) {
        mat_division_result result;
        divided += mat_load_division(divide_section, 0, k, result);
    }
    EXPECT_EQ(divided, 8);
    EXPECT_NEAR(division_total(), 2.0 * 4.0 * 8, 1e-4);
    for (std::size_t k = 0; k < outer.size(); ++k) {
        EXPECT_NEAR(beam(numbers[k]).division_area(outer[k].slot), outer[k].area, 1e-4)
            << "beam " << k;
        EXPECT_NEAR(beam(numbers[k]).division_load(outer[k].slot), 2.0 * outer[k].area, 1e-4)
            << "beam " << k;
    }
}

// --- The tiles of a section ---

// Layout F as one mat section of 4 m x 2 m at a mean reaction of 2 kN/m2: a trapezoid of
// 3 m2 on each long side, a triangle of 1 m2 on each short side.
struct tile_case {
    const char* name;
    bool give_shares;
    int corner_count;
    int returned;
    std::vector<int> beams;  // receiving beams: 1 FB1, 2 FB4, 3 FB2, 4 FB3
};

class SectionTiles : public ::testing::TestWithParam<tile_case> {};

CASE_TEST(SectionTiles, TilesComeSideBySideWithTheirBeamAreaAndLoad) {
    const tile_case& c = GetParam();
    const layout_f_beams f = build_layout_f_mat(false);
    mat_division_result found;
    ASSERT_EQ(mat_load_division(find_mat_section, 0, 1, found), 1);
    EXPECT_NEAR(found.area, 8.0, 1e-9);
    EXPECT_NEAR(found.load_per_area, 2.0, 1e-9);
    const std::vector<float> before = division_values();
    model_point corners[4];
    grid_rect_corners(found.rect, corners);
    std::vector<division_tile_share> tiles;
    EXPECT_EQ(divide_section_load(c.give_shares, 1, found.rect, c.corner_count, corners,
                                  found.load_per_area, tiles),
              c.returned);
    const int numbers[4] = {f.fb1, f.fb4, f.fb2, f.fb3};
    ASSERT_EQ(tiles.size(), c.beams.size());
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const double area = k % 2 == 0 ? 3.0 : 1.0;
        EXPECT_EQ(tiles[k].beam, numbers[c.beams[k] - 1]) << "tile " << k;
        EXPECT_NEAR(tiles[k].area, area, 1e-9) << "tile " << k;
        EXPECT_NEAR(tiles[k].load, 2.0 * area, 1e-9) << "tile " << k;
        EXPECT_NEAR(tiles[k].outline[0].x, corners[k].x, 1e-9) << "begins with its side";
        EXPECT_NEAR(tiles[k].outline[0].y, corners[k].y, 1e-9) << "begins with its side";
        const int slot = k < 2 ? 0 : 1;
        EXPECT_NEAR(beam(tiles[k].beam).division_area(slot), c.give_shares ? area : 0.0, 1e-6);
        EXPECT_NEAR(beam(tiles[k].beam).division_load(slot), c.give_shares ? 2 * area : 0.0, 1e-6);
    }
    if (!c.give_shares || c.returned != 0) {
        EXPECT_EQ(division_values(), before) << "the beams keep what they had";
    }
}

CASE_TABLE(Sections, SectionTiles,
           vk_test::case_list(tile_case{"giving_shares", true, 4, 0, {1, 2, 3, 4}},
                              tile_case{"only_cutting", false, 4, 0, {1, 2, 3, 4}},
                              tile_case{"three_corners", true, 3, -1, {}}),
           [](const ::testing::TestParamInfo<tile_case>& info) {
               return std::string(info.param.name);
           });

// --- Point helpers ---

TEST(DivisionGeometry, ClippingRoundingAndDuplicates) {
    const model_point window[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    model_point clipped[2];
    ASSERT_EQ(clip_segment_to_rectangle(window, {-5, 5, 0}, {15, 5, 0}, clipped), 2);
    EXPECT_NEAR(clipped[0].x, 0.0, 1e-9);
    EXPECT_NEAR(clipped[1].x, 10.0, 1e-9);
    EXPECT_NEAR(clipped[1].y, 5.0, 1e-9);
    EXPECT_EQ(clip_segment_to_rectangle(window, {-5, 15, 0}, {15, 15, 0}, clipped), 0);

    model_point point{1.23456789, -1.23456789, 0};
    round_points(1, &point);
    EXPECT_EQ(point.x, 1.234568);
    EXPECT_EQ(point.y, -1.234568);

    const model_point near[3] = {{0, 0, 0}, {0.000005, 0, 0}, {1, 1, 0}};
    EXPECT_EQ(points_have_duplicate(3, near), 1);
    const model_point apart[2] = {{0, 0, 0}, {0.0001, 0, 0}};
    EXPECT_EQ(points_have_duplicate(2, apart), 0);

    model_point snapped;
    snap_point_to_coordinates(4, window, {9.9995, 4.0, 0}, snapped);
    EXPECT_EQ(snapped.x, 10.0);
    EXPECT_EQ(snapped.y, 4.0);
}

TEST(DivisionGeometry, AWindowOutsideTheRectangleInEitherDirection) {
    const foundation_grid_rect rect{{3, 2, 0}, {5, 4, 0}};  // grid indices 2-4 and 1-3
    EXPECT_EQ(grid_rect_outside_window({0, 0, 0}, {1, 5, 0}, rect), -1);
    EXPECT_EQ(grid_rect_outside_window({5, 0, 0}, {8, 5, 0}, rect), -1);
    EXPECT_EQ(grid_rect_outside_window({0, 4, 0}, {8, 8, 0}, rect), -1);
    EXPECT_EQ(grid_rect_outside_window({3, 3, 0}, {8, 8, 0}, rect), 0);
}

}  // namespace
}  // namespace vk_test
