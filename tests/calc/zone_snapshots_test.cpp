// Images of the model with each zone loaded: what each holds, what the live model holds
// afterwards, and that a repeated call gives the same images.
#include "calc/zone_snapshots.h"

#include "model/case_zone_selection.h"
#include "output/output_context.h"
#include "tests/calc/calc_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string_view>

namespace vk_test {
namespace {

// A two-storey building split at X grid line 3 into a one-storey zone and a two-storey
// zone with a penthouse; a Y bearing wall stands on X line 5 in both storeys.
void build_zoned_building() {
    start_calc_model(2);
    vkcom.storey_heights.storey_height[0] = 2.9f;
    vkcom.storey_heights.storey_height[1] = 2.8f;
    zone_info_area& zone = vkcom.zone_info;
    zone.zone_direction = 0;
    zone.zone_boundary_line = 3;
    zone.zone_share_ratio = 0.5f;
    zone.zone_records[0].zone_kai = 1;
    zone.zone_records[0].zone_heights[0] = 3.0f;
    zone.zone_records[1].zone_kai = 2;
    zone.zone_records[1].zone_ph_flag = 1;
    zone.zone_records[1].zone_heights[0] = 2.7f;
    zone.zone_records[1].zone_heights[1] = 2.6f;
    zone.zone_records[1].zone_heights[7] = 2.0f;
    add_calc_wall(0, 5, 1, 5, 3, 2.0f);
    rebuild_node_index();
}

bool all_zero(const building_model_record& image) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&image);
    for (std::size_t i = 0; i < sizeof image; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

std::size_t digest(const building_model_record& image) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(&image), sizeof image));
}

class ZoneSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override { build_zoned_building(); }
    void TearDown() override {
        select_zone(0);
        set_output_zone(0);
    }
};

TEST_F(ZoneSnapshotTest, WithoutZoneAnalysisTheModelIsKeptAsItStands) {
    set_output_zone(2);
    snapshot_zone_models();
    EXPECT_EQ(std::memcmp(&zone_model_snapshots[0], &vkcom, sizeof vkcom), 0);
    EXPECT_TRUE(all_zero(zone_model_snapshots[1]));
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(output_ctx.output_zone, 2);
}

TEST_F(ZoneSnapshotTest, EachImageHoldsItsZone) {
    vkcom.zone_info.zone_analysis_flag = 1;
    const int whole_kai = vkcom.kai;
    const storey_heights_area heights = vkcom.storey_heights;
    float wind_areas[2][2][12];
    std::memcpy(wind_areas, vkcom.wind_areas, sizeof wind_areas);
    select_zone(2);
    set_output_zone(2);

    snapshot_zone_models();
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(output_ctx.output_zone, 0);
    const building_model_record& zone_1 = zone_model_snapshots[0];
    const building_model_record& zone_2 = zone_model_snapshots[1];
    EXPECT_EQ(zone_1.kai, 1);
    EXPECT_NEAR(zone_1.zz[1] - zone_1.zz[0], 3000.0, 0.01);
    EXPECT_EQ(zone_2.kai, 2);
    EXPECT_EQ(zone_2.penthouse_flag, 1);
    EXPECT_NEAR(zone_2.zz[3] - zone_2.zz[2], 2000.0, 0.01);
    EXPECT_EQ(vkcom.kai, whole_kai);
    EXPECT_EQ(std::memcmp(&vkcom.storey_heights, &heights, sizeof heights), 0);
    EXPECT_EQ(std::memcmp(vkcom.wind_areas, wind_areas, sizeof wind_areas), 0);
    // The wall on X line 5 lies beyond the boundary: only zone 2 reaches it.
    EXPECT_EQ(zone_1.htbl[0][0][4].tw[1], 0);
    EXPECT_EQ(zone_2.htbl[0][0][4].tw[1], 1);
}

TEST_F(ZoneSnapshotTest, ARepeatedCallGivesTheSameImages) {
    vkcom.zone_info.zone_analysis_flag = 1;
    snapshot_zone_models();
    const std::size_t first[2] = {digest(zone_model_snapshots[0]), digest(zone_model_snapshots[1])};
    snapshot_zone_models();
    EXPECT_EQ(digest(zone_model_snapshots[0]), first[0]);
    EXPECT_EQ(digest(zone_model_snapshots[1]), first[1]);
    EXPECT_NE(first[0], first[1]);
}

}  // namespace
}  // namespace vk_test
