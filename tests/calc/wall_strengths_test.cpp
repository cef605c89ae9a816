// Effective bearing-wall strengths: the construction list's multipliers by route and
// storey, the raise by the grid line's held/allowable strength, the split of boundary walls
// between zones, parking and restoring the entered strengths, and the floor-ratio regions
// that follow a floor construction list entry.
#include "calc/wall_strengths.h"

#include "model/case_zone_selection.h"
#include "tests/calc/calc_model.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {
namespace {

class WallStrengthTest : public ::testing::Test {
protected:
    void SetUp() override { set_wall_ratio_increase_flag(0); }
    void TearDown() override {
        restore_wall_strengths();
        select_zone(0);
        select_analysis_case(0);
        set_wall_ratio_increase_flag(0);
    }

    // Wall construction list entry 3: Art. 46 multiplier 2.5, adopted multipliers of
    // storeys 1-3 3.1, 3.2, 3.3 and of the penthouse 3.4. Entry 4 holds the same numbers
    // without a symbol: an entry nobody has defined.
    static void fill_wall_spec_3() {
        for (spec_list_entry* entry : {&vkcom.wall_floor_spec_tables.wall_spec_list[2],
                                       &vkcom.wall_floor_spec_tables.wall_spec_list[3]}) {
            float* floats = entry->floats;
            floats[1] = 2.5f;
            floats[5] = 3.1f;
            floats[6] = 3.2f;
            floats[7] = 3.3f;
            floats[10] = 3.4f;
        }
        std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[2].texts[1], "W3");
    }
};

struct EffectiveCase {
    const char* name;
    int storeys;
    int penthouse;
    int storey;       // index of the wall's storey
    int list_entry;   // wall construction list entry, 0 none
    int route;
    float expected;
};

class EffectiveStrengthTest : public WallStrengthTest,
                              public ::testing::WithParamInterface<EffectiveCase> {};

CASE_TEST(EffectiveStrengthTest, TheWallTakesTheListedMultiplierOfItsRouteAndStorey) {
    const EffectiveCase& c = GetParam();
    start_calc_model(c.storeys, c.penthouse);
    fill_wall_spec_3();
    bearing_wall_record& wall = add_calc_wall(c.storey, 2, 1, 2, 3, 1.0f);
    wall.wall_spec_no() = static_cast<int16_t>(c.list_entry);
    rebuild_node_index();

    float single = 0.0f;
    EXPECT_EQ(wall_effective_strength(c.storey, 1, c.route, single), 0);
    EXPECT_FLOAT_EQ(single, c.expected);
    set_effective_wall_strengths(c.route);
    EXPECT_FLOAT_EQ(wall.bai, c.expected);
    EXPECT_EQ(wall_strength_mode, c.route + 1);
    restore_wall_strengths();
    EXPECT_FLOAT_EQ(wall.bai, 1.0f);
}

CASE_TABLE(Cases, EffectiveStrengthTest,
           vk_test::case_list(EffectiveCase{"Art46OfStorey2", 2, 0, 1, 3, 0, 2.5f},
                              EffectiveCase{"AdoptedOfStorey2", 2, 0, 1, 3, 1, 3.2f},
                              EffectiveCase{"AdoptedOfPenthouse", 3, 1, 3, 3, 1, 3.4f},
                              EffectiveCase{"NoListEntry", 2, 0, 1, 0, 1, 1.0f},
                              EffectiveCase{"EntryBeyondTheList", 2, 0, 1, 150, 1, 1.0f},
                              EffectiveCase{"EntryWithoutASymbol", 2, 0, 1, 4, 1, 1.0f},
                              EffectiveCase{"StoreyAboveTheBuilding", 1, 0, 2, 3, 1, 1.0f}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallStrengthTest, RestoreGivesBackEveryEnteredStrength) {
    start_calc_model(2);
    fill_wall_spec_3();
    const float entered[] = {1.0f, 0.0f, 2.5f, 4.0f};
    for (int i = 0; i < 4; ++i) {
        bearing_wall_record& wall = add_calc_wall(i % 2, 1 + i, 1, 1 + i, 3, entered[i]);
        wall.wall_spec_no() = 3;
    }
    bearing_wall_record& base_zero = vkcom.w_h[1][0];
    rebuild_node_index();

    set_effective_wall_strengths(1);
    EXPECT_FLOAT_EQ(base_zero.bai_saved, -100.0f);
    // A second application restores first, so nothing effective is ever parked.
    set_effective_wall_strengths(1);
    EXPECT_FLOAT_EQ(base_zero.bai_saved, -100.0f);
    restore_wall_strengths();

    EXPECT_EQ(wall_strength_mode, 0);
    for (int i = 0; i < 4; ++i) {
        const bearing_wall_record& wall = vkcom.w_h[i % 2][i / 2];
        EXPECT_FLOAT_EQ(wall.bai, entered[i]) << i;
        EXPECT_EQ(wall.bai_saved, 0.0f) << i;
    }
}

// A scope leaves the walls as it found them: entered, or with a route's strengths in place.
TEST_F(WallStrengthTest, AScopePutsBackWhatTheWallsHeld) {
    start_calc_model(1);
    fill_wall_spec_3();
    bearing_wall_record& wall = add_calc_wall(0, 1, 1, 1, 3, 2.0f);
    wall.wall_spec_no() = 3;
    rebuild_node_index();
    const struct {
        int held_route;  // -1: entered strengths
        float held;
    } cases[] = {{-1, 2.0f}, {0, 2.5f}, {1, 3.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held_route);
        restore_wall_strengths();
        if (c.held_route >= 0) set_effective_wall_strengths(c.held_route);
        for (int route : {0, 1}) {
            {
                const wall_strengths_scope scope(route);
                EXPECT_FLOAT_EQ(wall.bai, route == 0 ? 2.5f : 3.1f);
                restore_wall_strengths();  // a step inside that puts the entered ones back
            }
            EXPECT_FLOAT_EQ(wall.bai, c.held);
            EXPECT_EQ(wall_strength_mode, c.held_route + 1);
        }
    }
}

// A copy of the model taken while effective strengths were in place and brought back once
// they were restored does not make an effective strength the entered one.
TEST_F(WallStrengthTest, ParkedStrengthsComeBackFromACopyTakenMeanwhile) {
    start_calc_model(1);
    fill_wall_spec_3();
    bearing_wall_record& wall = add_calc_wall(0, 1, 1, 1, 3, 2.0f);
    wall.wall_spec_no() = 3;
    rebuild_node_index();
    set_effective_wall_strengths(1);
    const bearing_wall_record copy = wall;
    restore_wall_strengths();
    wall = copy;
    set_effective_wall_strengths(0);
    restore_wall_strengths();
    EXPECT_FLOAT_EQ(wall.bai, 2.0f);
    EXPECT_EQ(wall.bai_saved, 0.0f);
}

// An entered strength comes back to the last bit, however often the routes' strengths were
// put in place meanwhile and whether the wall was copied while they were.
TEST_F(WallStrengthTest, EnteredStrengthsComeBackToTheLastBit) {
    for (const float entered : {1.96f, 2.7f, 0.7f}) {
        SCOPED_TRACE(entered);
        start_calc_model(1);
        bearing_wall_record& wall = add_calc_wall(0, 1, 1, 1, 3, entered);
        rebuild_node_index();
        {
            const wall_strengths_scope allowable_stress(1);
            const wall_strengths_scope wall_quantity(0);
            EXPECT_EQ(wall.bai, entered);
        }
        EXPECT_EQ(wall.bai, entered);
        set_effective_wall_strengths(1);
        const bearing_wall_record copy = wall;
        set_effective_wall_strengths(0);
        restore_wall_strengths();
        wall = copy;
        restore_wall_strengths();
        EXPECT_EQ(wall.bai, entered);
    }
}

TEST_F(WallStrengthTest, AWallIsRaisedByItsLinesHeldOverAllowableStrength) {
    const struct {
        float allowable, held, bai, ratio;
    } cases[] = {{10.0f, 12.0f, 1.2f, 1.2f}, {10.0f, 9.0f, 1.0f, 1.0f}, {0.0f, 12.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        start_calc_model(1);
        set_wall_ratio_increase_flag(1);
        // A wall along X grid line 2 belongs to row 1 of direction Y.
        bearing_wall_record& wall = add_calc_wall(0, 2, 1, 2, 3, 1.0f);
        wall.strength_ratio = 5.0f;
        rebuild_node_index();
        vkcom.kcal[0].spfv[1][1][90] = c.allowable;
        vkcom.kcal[0].spfv[1][1][91] = c.held;
        set_effective_wall_strengths(1);
        EXPECT_FLOAT_EQ(wall.bai, c.bai) << c.allowable << " " << c.held;
        EXPECT_FLOAT_EQ(wall.strength_ratio, c.ratio) << c.allowable << " " << c.held;
        restore_wall_strengths();
    }
}

TEST_F(WallStrengthTest, BoundaryWallsAreSplitBetweenTheZones) {
    const struct {
        int shared;
        float y_wall[2];   // zone 1, zone 2
    } cases[] = {{0, {1.2f, 0.8f}}, {1, {0.6f, 1.4f}}};
    for (const auto& c : cases) {
        start_calc_model(1);
        zone_info_area& zone = vkcom.zone_info;
        zone.zone_analysis_flag = 1;
        zone.zone_direction = 0;
        zone.zone_boundary_line = 5;
        zone.zone_share_ratio = 0.6f;
        // A Y wall on X grid line 5 (node column 4) and an X wall starting where it starts.
        bearing_wall_record& y_wall = add_calc_wall(0, 5, 1, 5, 3, 2.0f);
        y_wall.shared_flag = static_cast<int16_t>(c.shared);
        y_wall.zone_share = 0.3f;
        add_calc_wall(0, 5, 1, 6, 1, 2.0f);
        rebuild_node_index();
        for (int z = 1; z <= 2; ++z) {
            select_zone(z);
            select_analysis_case(0);
            set_effective_wall_strengths(1);
            EXPECT_FLOAT_EQ(vkcom.w_h[0][0].bai, c.y_wall[z - 1]) << "zone " << z;
            if (z == 2) {
                EXPECT_FLOAT_EQ(vkcom.w_h[0][1].bai, 2.0f);
            }
            restore_wall_strengths();
            EXPECT_FLOAT_EQ(vkcom.w_h[0][0].bai, 2.0f) << "zone " << z;
        }
        select_zone(0);
    }
}

TEST_F(WallStrengthTest, RegionsOnAFloorListEntryTakeItsMultiplier) {
    start_calc_model(1);
    vkcom.wall_floor_spec_tables.floor_spec_list[1].floats[5] = 1.234f;
    vkcom.wall_floor_spec_tables.floor_spec_list[149 % 100].floats[5] = 9.0f;
    const struct {
        int list_entry;
        int value;
        const char* label;
        int expected_value;
        const char* expected_label;
    } cases[] = {{2, 0, "", 1234, "1.23(2)"},
                 {0, 1500, "entered", 1500, "entered"},
                 {150, 700, "beyond", 700, "beyond"}};
    for (int i = 0; i < 3; ++i) {
        room_record& region = vkcom.room_names[1][40 + i];
        region.room_values[5] = cases[i].list_entry;
        region.room_values[4] = cases[i].value;
        std::strcpy(region.room_name, cases[i].label);
    }
    restore_wall_strengths();
    for (int i = 0; i < 3; ++i) {
        const room_record& region = vkcom.room_names[1][40 + i];
        EXPECT_EQ(region.room_values[4], cases[i].expected_value) << i;
        EXPECT_STREQ(region.room_name, cases[i].expected_label) << i;
    }
}

}  // namespace
}  // namespace vk_test
