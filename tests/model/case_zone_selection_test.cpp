// Analysis-case multipliers and zone selection over a small plan: one storey, seven spans
// of 1 m each way.
#include "model/case_zone_selection.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Grid lines count from 1 here, while the node table counts from 0 and takes y first: a start at x
// 2, y 4 is node htbl[storey][3][1].
struct grid_points {
    int start_x, start_y, end_x, end_y;
};

// Appends a member to the first storey and raises hcnt[kind][0]. The table passed must be the
// first storey's table of that same kind, since the count alone decides where the record goes.
template <typename Record>
Record& add_member(Record* table, int kind, grid_points at) {
    Record& member = table[vkcom.hcnt[kind][0]++];
    member.start_x = static_cast<int16_t>(at.start_x);
    member.start_y = static_cast<int16_t>(at.start_y);
    member.end_x = static_cast<int16_t>(at.end_x);
    member.end_y = static_cast<int16_t>(at.end_y);
    return member;
}

// A bearing wall of the whole building, case 0; returns its index.
int add_bearing_wall(grid_points at, float bai, int direction_kind, int factor_class) {
    bearing_wall_record& wall = add_member(case_bearing_wall_tables[0][0], bearing_wall_kind, at);
    wall.bai = bai;
    wall.direction_kind = static_cast<int16_t>(direction_kind);
    wall.factor_class = static_cast<int16_t>(factor_class);
    return vkcom.hcnt[bearing_wall_kind][0] - 1;
}

// The bearing wall in the given case, whole building or zone as selected.
bearing_wall_record& wall_in_case(int analysis_case, int index) {
    return vkcom.case_wall_tables[analysis_case][0][index];
}

class SmallPlan : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(true);
        vkcom.kai = 1;
        for (int k = 1; k <= 7; ++k) {
            vkcom.building_shape.span_lengths_x[k] = 1.0;
            vkcom.building_shape.span_lengths_y[k] = 1.0;
        }
        vkcom.storey_heights.storey_height[0] = 2.8f;
    }
    // The selections and the flag are global and outlive the test. Zone 0 puts back the whole
    // building's references and storey data, so that the next test does not start inside a zone.
    void TearDown() override {
        select_zone(0);
        select_analysis_case(0);
        set_wall_ratio_increase_flag(0);
    }

    // Node references from the tables, as after a project is read.
    void index_nodes() { rebuild_node_index(); }

    // Writes the settings alone; the cut is made by the next select_zone. Zone 1 is the side of
    // the lower line numbers, zone 2 that of the higher. A test that needs another flag or
    // direction must set it after this call.
    void divide_along_y_line(int line, float share_ratio = 0.5f) {
        zone_info_area& info = vkcom.zone_info;
        info.zone_analysis_flag = 1;
        info.zone_direction = 1;
        info.zone_boundary_line = line;
        info.zone_share_ratio = share_ratio;
    }
};

const grid_points x_wall{2, 3, 5, 3};
const grid_points y_wall{3, 2, 3, 5};

struct MultiplierCase {
    const char* name;
    grid_points at;
    int direction_kind;
    int factor_class;
    std::array<float, 5> bai;  // cases 1-5
};

class CaseMultiplier : public SmallPlan, public ::testing::WithParamInterface<MultiplierCase> {};

// The result is the base 2 plus a change whose size depends on the factor class and whose sign
// depends on the wall's direction, its kind and the case. Class 1 changes by 1: an x wall of kind
// 1 gets 1 in cases 1 and 2, and 3 in cases 3 to 5. Kind 2 turns the sign round.
CASE_TEST(CaseMultiplier, FollowsTheLoadingSensesOfTheCase) {
    const MultiplierCase& c = GetParam();
    int index = add_bearing_wall(c.at, 2.0f, c.direction_kind, c.factor_class);
    // Five selections in a row show that each works from the case 0 multiplier: if the changes
    // built up, the x wall of kind 1 and class 1 would go from 1 to 0 in case 2.
    for (int analysis_case = 1; analysis_case <= 5; ++analysis_case) {
        select_analysis_case(analysis_case);
        EXPECT_FLOAT_EQ(vkcom.w_h[0][index].bai, c.bai[analysis_case - 1])
            << "case " << analysis_case;
    }
    select_analysis_case(0);
    EXPECT_FLOAT_EQ(vkcom.w_h[0][index].bai, 2.0f);
}

// A y wall has the opposite sign from an x wall of the same kind in cases 2 and 3. Class 3 changes
// by 0.5, classes 0 and 2 by nothing. Kind 0 and a class beyond the tables also leave the base.
CASE_TABLE(
    Cases, CaseMultiplier,
    vk_test::case_list(MultiplierCase{"x_kind_1_class_1", x_wall, 1, 1, {1, 1, 3, 3, 3}},
                       MultiplierCase{"x_kind_1_class_0", x_wall, 1, 0, {2, 2, 2, 2, 2}},
                       MultiplierCase{"x_kind_1_class_2", x_wall, 1, 2, {2, 2, 2, 2, 2}},
                       MultiplierCase{"x_kind_1_class_3", x_wall, 1, 3, {2.5, 2.5, 1.5, 1.5, 1.5}},
                       MultiplierCase{"x_kind_2_class_1", x_wall, 2, 1, {3, 3, 1, 1, 1}},
                       MultiplierCase{"y_kind_1_class_1", y_wall, 1, 1, {1, 3, 1, 3, 3}},
                       MultiplierCase{"y_kind_2_class_1", y_wall, 2, 1, {3, 1, 3, 1, 1}},
                       MultiplierCase{"kind_0_keeps_the_base", x_wall, 0, 5, {2, 2, 2, 2, 2}},
                       MultiplierCase{"class_beyond_the_tables", x_wall, 1, 9, {2, 2, 2, 2, 2}}),
    [](const ::testing::TestParamInfo<MultiplierCase>& info) { return info.param.name; });

TEST_F(SmallPlan, StrengthRatioRaisesTheChangeWhileWallStrengthsAreRaised) {
    int index = add_bearing_wall(x_wall, 2.0f, 1, 5);
    // The ratio is set in the tables of cases 1 and 3 because it is taken from the selected case's
    // own record, not from case 0. While the flag is 0 it has no part: class 5 changes by 2, so
    // case 1 gives 4.
    case_bearing_wall_tables[1][0][index].strength_ratio = 1.2f;
    case_bearing_wall_tables[3][0][index].strength_ratio = 1.2f;
    select_analysis_case(1);
    EXPECT_FLOAT_EQ(vkcom.w_h[0][index].bai, 4.0f);

    // The multiplier is worked out during a selection, so case 1 has to be selected again for the
    // flag to act. The change becomes 2 x 1.2 = 2.4, which gives 4.4 in case 1 and -0.4 in case 3,
    // where the sign is reversed; a negative result is not raised to zero.
    set_wall_ratio_increase_flag(1);
    select_analysis_case(1);
    EXPECT_FLOAT_EQ(vkcom.w_h[0][index].bai, 2.0f + 2.4f);
    select_analysis_case(3);
    EXPECT_FLOAT_EQ(vkcom.w_h[0][index].bai, 2.0f - 2.4f);
}

TEST_F(SmallPlan, CaseTakesTheSharedFieldsAndKeepsItsOwn) {
    int index = add_bearing_wall(x_wall, 2.0f, 1, 1);
    bearing_wall_record& base = case_bearing_wall_tables[0][0][index];
    base.bai_saved = -98;
    // The index is the word's number less that of the array's first word, so 15 - 8 is word 15.
    // Neighbours such as 15 and 16, 22 and 23, or 76 and 77 are both filled to show where the
    // copying stops.
    base.words_8_17[15 - 8] = 15;
    base.words_8_17[16 - 8] = 16;
    base.words_20_30[0] = 20;
    base.words_20_30[2] = 22;
    base.words_20_30[3] = 23;
    base.words_32_36[3] = 35;
    base.words_32_36[4] = 36;
    base.shared_flag = 1;
    base.words_38_64[0] = 38;
    base.words_41_92[76 - 41] = 7.6f;
    base.words_41_92[77 - 41] = 7.7f;
    base.zone_share = 0.25f;
    base.strength_ratio = 3;
    // Case 2's record starts with different values so that a copy can be told from a field left
    // alone: zone_share and shared_flag must be overwritten, while strength_ratio must stay 1.5
    // although case 0 holds 3.
    bearing_wall_record& own = case_bearing_wall_tables[2][0][index];
    own.zone_share = 0.75f;
    own.shared_flag = 0;
    own.strength_ratio = 1.5f;

    select_analysis_case(2);
    EXPECT_EQ(own.start_x, 2);
    EXPECT_EQ(own.end_x, 5);
    EXPECT_EQ(own.end_y, 3);
    EXPECT_FLOAT_EQ(own.bai_saved, -98);
    EXPECT_EQ(own.factor_class, 1);
    EXPECT_EQ(own.direction_kind, 1);
    EXPECT_EQ(own.words_8_17[15 - 8], 15);
    EXPECT_EQ(own.words_20_30[0], 20);
    EXPECT_EQ(own.words_20_30[2], 22);
    EXPECT_EQ(own.words_32_36[3], 35);
    EXPECT_EQ(own.words_32_36[4], 36);
    EXPECT_EQ(own.words_38_64[0], 38);
    EXPECT_FLOAT_EQ(own.words_41_92[76 - 41], 7.6f);
    EXPECT_EQ(own.shared_flag, 1);
    EXPECT_FLOAT_EQ(own.zone_share, 0.25f);
    // Not shared by the cases.
    EXPECT_EQ(own.words_8_17[16 - 8], 0);
    EXPECT_EQ(own.words_20_30[3], 0);
    EXPECT_FLOAT_EQ(own.words_41_92[77 - 41], 0);
    EXPECT_FLOAT_EQ(own.strength_ratio, 1.5f);
}

// The sizing of each case stays in the case's own table; the fields every case reads from
// case 0 are not copied either.
TEST_F(SmallPlan, CaseKeepsItsOwnSizing) {
    int index = add_bearing_wall(x_wall, 2.0f, 1, 1);
    bearing_wall_record& base = case_bearing_wall_tables[0][0][index];
    base.sized_depth = 24;
    base.design.governing_case = 3;
    base.design.section_number = 4;
    base.design_depth = 24;
    base.zone_share = 0.25f;
    bearing_wall_record& own = case_bearing_wall_tables[3][0][index];
    own.sized_depth = 21;

    select_analysis_case(3);
    EXPECT_FLOAT_EQ(own.sized_depth, 21);
    EXPECT_EQ(own.design.governing_case, 0);
    EXPECT_EQ(own.design.section_number, 0);
    EXPECT_FLOAT_EQ(own.design_depth, 0);
    // The change is the full 1, so 2 + 1 = 3, even though zone_share is 0.25: the share has no
    // effect while the whole building is selected.
    EXPECT_FLOAT_EQ(own.bai, 3.0f);
    EXPECT_FLOAT_EQ(own.zone_share, 0.25f);
    EXPECT_FLOAT_EQ(base.sized_depth, 24);
}

TEST_F(SmallPlan, CaseZeroAfterCaseThreeChangesOnlyTheReferences) {
    int index = add_bearing_wall(x_wall, 2.0f, 1, 1);
    select_analysis_case(3);
    select_analysis_case(0);
    EXPECT_EQ(vkcom.w_h[0], case_bearing_wall_tables[0][0]);
    EXPECT_FLOAT_EQ(case_bearing_wall_tables[0][0][index].bai, 2.0f);
    EXPECT_FLOAT_EQ(case_bearing_wall_tables[3][0][index].bai, 3.0f);
}

// The part of a wall that the zone takes, seen in the case 3 multiplier of a wall with the
// factor ±1 (base 2): 2 + share.
struct ShareCase {
    const char* name;
    int zone;
    grid_points at;
    int shared_flag;
    float zone_share;
    int zone_analysis_flag;
    float share;
};

class ZoneShare : public SmallPlan, public ::testing::WithParamInterface<ShareCase> {};

CASE_TEST(ZoneShare, WeightsTheDirectionFactor) {
    const ShareCase& c = GetParam();
    int index = add_bearing_wall(c.at, 2.0f, 1, 1);
    case_bearing_wall_tables[0][0][index].shared_flag = static_cast<int16_t>(c.shared_flag);
    case_bearing_wall_tables[0][0][index].zone_share = c.zone_share;
    index_nodes();
    divide_along_y_line(4);
    vkcom.zone_info.zone_analysis_flag = c.zone_analysis_flag;
    // The zone is selected before the case so that the multiplier is worked out on the zone's
    // walls and with the zone's share.
    select_zone(c.zone);
    select_analysis_case(3);
    EXPECT_FLOAT_EQ(wall_in_case(3, index).bai, 2.0f + c.share);
}

const grid_points on_line_4{2, 4, 5, 4};
const grid_points off_line{2, 6, 5, 6};

// A shared wall gives zone 1 its own zone_share and zone 2 the rest: 0.3 and 0.7, so multipliers
// of 2.3 and 2.7. An unshared wall on the boundary line counts half in either zone, in line with
// the share ratio of 0.5. Off the line, or with zone analysis off, the full change applies.
CASE_TABLE(Cases, ZoneShare,
           vk_test::case_list(ShareCase{"whole_building", 0, on_line_4, 1, 0.3f, 1, 1.0f},
                              ShareCase{"shared_zone_1", 1, on_line_4, 1, 0.3f, 1, 0.3f},
                              ShareCase{"shared_zone_2", 2, on_line_4, 1, 0.3f, 1, 0.7f},
                              ShareCase{"boundary_zone_1", 1, on_line_4, 0, 0.3f, 1, 0.5f},
                              ShareCase{"boundary_zone_2", 2, on_line_4, 0, 0.3f, 1, 0.5f},
                              ShareCase{"off_the_boundary", 2, off_line, 0, 0.3f, 1, 1.0f},
                              ShareCase{"zone_analysis_off", 2, on_line_4, 1, 0.3f, 0, 1.0f}),
           [](const ::testing::TestParamInfo<ShareCase>& info) { return info.param.name; });

// A shared wall and a shared bearing wall along the boundary row: the zone that takes
// nothing of them loses them.
struct BoundaryRowCase {
    const char* name;
    float zone_share;
    bool kept_in_zone_1;
    bool kept_in_zone_2;
};

class BoundaryRow : public SmallPlan, public ::testing::WithParamInterface<BoundaryRowCase> {};

CASE_TEST(BoundaryRow, KeepsSharedWallsTheZoneTakesPartOf) {
    const BoundaryRowCase& c = GetParam();
    const grid_points along_line{2, 4, 5, 4};
    int bearing_index = add_bearing_wall(along_line, 2.0f, 0, 0);
    case_bearing_wall_tables[0][0][bearing_index].shared_flag = 1;
    case_bearing_wall_tables[0][0][bearing_index].zone_share = c.zone_share;
    wall_record& wall = add_member(wall_tables[0], wall_kind, along_line);
    wall.shared_flag = 1;
    wall.zone_share = c.zone_share;
    index_nodes();
    divide_along_y_line(4);

    // Zone 2 is selected straight after zone 1. A wall dropped for zone 1 must be back for it, so
    // a selection has to work from the whole building and not from the zone before.
    for (int zone : {1, 2}) {
        select_zone(zone);
        const bool kept = zone == 1 ? c.kept_in_zone_1 : c.kept_in_zone_2;
        const node_row* grid = vkcom.htbl[0];
        // The node where a member starts holds its index plus one, and a node it passes over holds
        // the complement of the index. For index 0 that is 1 at x 2 and -1 at x 3; 0 means no
        // member.
        EXPECT_EQ(grid[3][1].tw[0], kept ? bearing_index + 1 : 0) << "zone " << zone;
        EXPECT_EQ(grid[3][2].tw[0], kept ? ~bearing_index : 0) << "zone " << zone;
        EXPECT_EQ(grid[3][1].ww[0], kept ? 1 : 0) << "zone " << zone;
    }
    select_zone(0);
    EXPECT_EQ(vkcom.htbl[0][3][1].tw[0], bearing_index + 1);
}

// Zone 2 takes one less the share, so 0.9995 leaves it 0.0005, as little as zone 1 takes of the
// second wall, and in both cases the wall goes. A share of 1.5 leaves -0.5 for zone 2, which is
// not close to zero, and the wall stays.
CASE_TABLE(Shares, BoundaryRow,
           vk_test::case_list(BoundaryRowCase{"none_for_zone_1", 0.0f, false, true},
                              BoundaryRowCase{"almost_none_for_zone_1", 0.0005f, false, true},
                              BoundaryRowCase{"half", 0.5f, true, true},
                              BoundaryRowCase{"almost_all_for_zone_1", 0.9995f, true, false},
                              BoundaryRowCase{"all_for_zone_1", 1.0f, true, false},
                              BoundaryRowCase{"more_than_all_for_zone_1", 1.5f, true, true}),
           [](const ::testing::TestParamInfo<BoundaryRowCase>& info) { return info.param.name; });

// A beam from grid line 2 to 8 across boundary line 5, in either split direction.
struct CrossingCase {
    const char* name;
    int zone_direction;
    grid_points at;
};

class CrossingBeam : public SmallPlan, public ::testing::WithParamInterface<CrossingCase> {};

CASE_TEST(CrossingBeam, EndsOnTheLineInZone1AndStartsOnItInZone2) {
    const CrossingCase& c = GetParam();
    for (int k = 8; k <= 9; ++k) {
        vkcom.building_shape.span_lengths_x[k] = vkcom.building_shape.span_lengths_y[k] = 1.0;
    }
    add_member(beam_tables[0], beam_kind, c.at);
    index_nodes();
    divide_along_y_line(5);
    vkcom.zone_info.zone_direction = c.zone_direction;
    const bool runs_y = c.zone_direction == 1;
    auto across = [&](const beam_record& beam, bool start) {
        return runs_y ? (start ? beam.start_y : beam.end_y) : (start ? beam.start_x : beam.end_x);
    };
    // Node of the beam's line at index `i` across the boundary.
    auto node_at = [&](int i) -> const node_record& {
        return runs_y ? vkcom.htbl[0][i][2] : vkcom.htbl[0][2][i];
    };
    const int direction = runs_y ? 1 : 0;

    select_zone(1);
    EXPECT_EQ(across(vkcom.g_h[0][0], false), 5);
    EXPECT_EQ(across(vkcom.g_h[0][0], true), 2);
    EXPECT_EQ(node_at(1).gg[direction], 1);
    EXPECT_EQ(node_at(4).gg[direction], 0);

    select_zone(2);
    EXPECT_EQ(node_at(3).gg[direction], 0);
    EXPECT_EQ(node_at(4).gg[direction], 1);
    EXPECT_EQ(node_at(5).gg[direction], ~0);
    EXPECT_EQ(across(vkcom.g_h[0][0], true), 5);
    EXPECT_EQ(across(vkcom.g_h[0][0], false), 8);

    // Read from beam_tables directly: the ends are still 2 and 8, so the cut was made on the
    // zone's copy.
    select_zone(0);
    EXPECT_EQ(across(beam_tables[0][0], true), 2);
    EXPECT_EQ(across(beam_tables[0][0], false), 8);
    EXPECT_EQ(node_at(4).gg[direction], ~0);
}

CASE_TABLE(Directions, CrossingBeam,
           vk_test::case_list(CrossingCase{"y_running_beam_y_line", 1, {3, 2, 3, 8}},
                              CrossingCase{"x_running_beam_x_line", 0, {2, 3, 8, 3}}),
           [](const ::testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

TEST_F(SmallPlan, CrossingBearingWallChangesInEveryCase) {
    int index = add_bearing_wall({3, 2, 3, 8}, 2.0f, 1, 1);
    for (int k = 8; k <= 9; ++k) vkcom.building_shape.span_lengths_y[k] = 1.0;
    index_nodes();
    divide_along_y_line(5);
    select_zone(1);
    // No case is selected in this test, so the shortened walls come from select_zone itself, which
    // must cut the copy of each case.
    for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case) {
        EXPECT_EQ(wall_in_case(analysis_case, index).end_y, 5) << "case " << analysis_case;
    }
    EXPECT_EQ(case_bearing_wall_tables[0][0][index].end_y, 8);
}

struct storey_data {
    std::array<float, 8> heights;
    std::vector<float> wind_areas;
    std::vector<float> floor_areas;
    int kai, penthouse_flag, penthouse_as_fourth;

    static storey_data of_model() {
        const storey_heights_area& h = vkcom.storey_heights;
        const float* wind = &vkcom.wind_areas[0][0][0];
        const floor_area_block& areas = h.floor_areas;
        return {{h.storey_height[0], h.storey_height[1], h.storey_height[2], h.first_floor_height,
                 h.eaves_height, h.maximum_height, h.storey_height_difference,
                 h.penthouse_storey_height},
                std::vector<float>(wind, wind + 48),
                {areas.storey_area[0], areas.storey_area[1], areas.storey_area[2],
                 areas.total_floor_area, areas.penthouse_floor_area, areas.spare[0],
                 areas.spare[1], areas.spare[2]},
                vkcom.kai,
                vkcom.penthouse_flag,
                vkcom.penthouse_as_fourth};
    }
    bool operator==(const storey_data& other) const {
        return heights == other.heights && wind_areas == other.wind_areas &&
               floor_areas == other.floor_areas && kai == other.kai &&
               penthouse_flag == other.penthouse_flag &&
               penthouse_as_fourth == other.penthouse_as_fourth;
    }
};

void set_distinct_storey_data() {
    storey_heights_area& h = vkcom.storey_heights;
    h.storey_height[1] = 2.7f;
    h.first_floor_height = 0.5f;
    h.eaves_height = 6.1f;
    h.penthouse_storey_height = 2.2f;
    for (int i = 0; i < 48; ++i) (&vkcom.wind_areas[0][0][0])[i] = 1.0f + i;
    h.floor_areas.storey_area[1] = 40;
    h.floor_areas.total_floor_area = 100;
    h.floor_areas.penthouse_floor_area = 8;
    h.floor_areas.spare[2] = 3;
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 1;
}

TEST_F(SmallPlan, ZoneStoreyDataReplacesTheWholeBuildingsUntilZoneZero) {
    set_distinct_storey_data();
    const storey_data whole = storey_data::of_model();
    divide_along_y_line(4);
    zone_record& zone_1 = vkcom.zone_info.zone_records[0];
    zone_1.zone_kai = 3;
    zone_1.zone_ph_flag = 1;
    zone_1.zone_heights[4] = 9.5f;
    zone_1.zone_wind_areas[1][9] = 12;
    zone_1.zone_storey_areas[0] = 30;
    zone_1.zone_storey_areas[3] = 6;

    // The selection replaces the storey data as a whole, so a field left at zero in the zone's
    // record clears the building's: storey_height[1] goes from 2.7 to 0. zone_heights[4] lands in
    // eaves_height, zone_storey_areas[3] in penthouse_floor_area, and the zone's one wind area of
    // 12 appears under both first indices of wind_areas.
    select_zone(1);
    EXPECT_FLOAT_EQ(vkcom.storey_heights.eaves_height, 9.5f);
    EXPECT_FLOAT_EQ(vkcom.storey_heights.storey_height[1], 0.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][1][9], 12);
    EXPECT_FLOAT_EQ(vkcom.wind_areas[1][1][9], 12);
    const floor_area_block& areas = vkcom.storey_heights.floor_areas;
    EXPECT_FLOAT_EQ(areas.storey_area[0], 30);
    EXPECT_FLOAT_EQ(areas.storey_area[1], 0);
    EXPECT_FLOAT_EQ(areas.total_floor_area, 0);
    EXPECT_FLOAT_EQ(areas.penthouse_floor_area, 6);
    EXPECT_EQ(vkcom.penthouse_as_fourth, 1);
    EXPECT_EQ(whole_building_w_h[0], case_bearing_wall_tables[0][0]);
    EXPECT_EQ(whole_building_k_h[0], wall_tables[0]);

    select_zone(2);  // zone 2 keeps the storey counts: its zone_kai is 0
    EXPECT_EQ(vkcom.kai, 3);
    // Zone 2 was entered from zone 1, so the building's data must have been kept from before zone
    // 1. Keeping the current values at each selection would bring back zone 1's eaves height of
    // 9.5 here.
    select_zone(0);
    EXPECT_TRUE(storey_data::of_model() == whole);
    EXPECT_EQ(vkcom.htbl[0], node_grid[0]);
    EXPECT_EQ(vkcom.g_h[0], beam_tables[0]);
    EXPECT_EQ(vkcom.k_h[0], wall_tables[0]);
    EXPECT_EQ(vkcom.case_wall_tables[4][0], case_bearing_wall_tables[4][0]);
}

// The zone has a penthouse but two storeys, so the flag goes to 0. Zone 0 brings the 1 back even
// though the building has one storey here: the value is restored, not worked out again.
TEST_F(SmallPlan, PenthouseServesAsFourthStoreyOnlyOnThreeStoreys) {
    vkcom.penthouse_as_fourth = 1;
    vkcom.zone_info.zone_records[0].zone_kai = 2;
    vkcom.zone_info.zone_records[0].zone_ph_flag = 1;
    select_zone(1);
    EXPECT_EQ(vkcom.penthouse_as_fourth, 0);
    select_zone(0);
    EXPECT_EQ(vkcom.penthouse_as_fourth, 1);
}

TEST_F(SmallPlan, ZoneLevelsFollowTheZonesPenthouse) {
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[1] = 2.7f;
    vkcom.storey_heights.storey_height[2] = 2.6f;
    zone_record& zone_1 = vkcom.zone_info.zone_records[0];
    zone_1.zone_kai = 2;
    zone_1.zone_ph_flag = 1;
    zone_1.zone_heights[0] = 2.8f;
    zone_1.zone_heights[1] = 2.7f;
    zone_1.zone_heights[7] = 2.5f;
    update_node_coordinates();

    // Heights are in metres and levels in millimetres: the zone's penthouse height of 2.5, in
    // place 7 of zone_heights, gives 2500 between levels 2 and 3. select_zone recalculates the
    // levels and the node heights itself. Without the zone, storey_height[2] applies and gives
    // 2600.
    select_zone(1);
    EXPECT_DOUBLE_EQ(vkcom.zz[3] - vkcom.zz[2], 2500.0);
    EXPECT_DOUBLE_EQ(vkcom.htbl[2][0][0].za[2], vkcom.zz[3]);
    select_zone(0);
    EXPECT_NEAR(vkcom.zz[3] - vkcom.zz[2], 2600.0, 0.001);
}

TEST_F(SmallPlan, NewProjectAfterAZoneKeepsItsOwnStoreyData) {
    vkcom.storey_heights.eaves_height = 7;
    vkcom.zone_info.zone_records[0].zone_kai = 3;
    select_zone(1);

    // The project is renewed while zone 1 is still selected. What was kept for the return to zone
    // 0 then belongs to the old project, and its eaves height of 7 must not replace the new
    // project's 6.1.
    reset_model(false);  // File New
    set_distinct_storey_data();
    const storey_data new_project = storey_data::of_model();
    select_zone(0);
    EXPECT_TRUE(storey_data::of_model() == new_project);
}

TEST_F(SmallPlan, ZoneSelectionLeavesTheAnalysisCaseAlone) {
    add_bearing_wall(x_wall, 2.0f, 1, 1);
    select_analysis_case(3);
    select_zone(1);
    EXPECT_EQ(get_analysis_case(), 3);
    EXPECT_EQ(vkcom.kcal, vkcom.storey_result_blocks[3]);
    EXPECT_EQ(vkcom.node_force_block, result_lists.node_force_blocks[3].data());
    // After a zone selection w_h refers to the zone's case 0 walls although case 3 is still
    // current, while case_wall_tables leads to the zone's table of case 3. For w_h to follow the
    // case, the case is selected again after the zone.
    EXPECT_EQ(vkcom.w_h[0], zone_bearing_wall_tables[0][0][0]);
    EXPECT_EQ(vkcom.case_wall_tables[3][0], zone_bearing_wall_tables[0][3][0]);
}

TEST_F(SmallPlan, BoundaryLineBelowOneBecomesOne) {
    vkcom.zone_info.zone_boundary_line = -3;
    select_zone(0);
    EXPECT_EQ(vkcom.zone_info.zone_boundary_line, 1);
}

TEST_F(SmallPlan, ZoneCutStaysInsideTheGridWhateverTheSettingsHold) {
    add_member(beam_tables[0], beam_kind, {1, 1, 1, 7});
    index_nodes();
    // Put in after index_nodes so that rebuilding the references does not replace it. The node
    // lies on the beam's own line, at x 1, y 4, where the cut for a zone can meet it.
    vkcom.htbl[0][3][0].gg[1] = 30000;  // a reference beyond the table
    divide_along_y_line(500);
    vkcom.kai = 9;
    EXPECT_EQ(select_zone(2), 0);
    EXPECT_EQ(vkcom.htbl[0][0][0].gg[1], 0);
    EXPECT_EQ(vkcom.htbl[3][101][101].gg[1], 0);
    EXPECT_EQ(select_zone(1), 0);
    EXPECT_EQ(vkcom.htbl[0][0][0].gg[1], 1);
}

}  // namespace
