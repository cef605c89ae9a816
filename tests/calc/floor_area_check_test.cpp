// The floor-area checks of the axial-force step on buildings whose storey weights, roofs
// and load transfer the calculation works out itself: a building whose every floor reaches
// its columns passes, one with a floor the members cannot carry is reported with the two
// areas.
#include "calc/load_transfer/area_loads.h"
#include "calc/load_transfer/axial_force_step.h"
#include "calc/load_transfer/two_way_strips.h"
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_quantity/prepare_calculation.h"
#include "model/case_zone_selection.h"
#include "tests/calc/transfer_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

class FloorAreaCheckTest : public TransferTest {
protected:
    // The axial-force step sets the snow case from the building; other tests find it as
    // it was.
    void SetUp() override {
        TransferTest::SetUp();
        kept_snow_case = snow_case;
    }
    void TearDown() override {
        snow_case = kept_snow_case;
        TransferTest::TearDown();
    }

    // Two storeys on the plan of the sample project, 7.28 m by 8.19 m (X spans 3.64, 3.64,
    // Y spans 2.73 x 3), each with columns on the outer nodes, bearing walls along the outer
    // lines and a main beam along X2, and floor panels over the six cells: the floor of
    // storey 2 and the roof. `extra_span` adds a span of 2.0 m after X3 outside the walls.
    static void start_two_storeys(double extra_span = 0) {
        std::vector<double> spans_x = {3.64, 3.64};
        if (extra_span > 0) spans_x.push_back(extra_span);
        start_grid(2, spans_x, {2.73, 2.73, 2.73});
        for (int s = 0; s < 2; ++s) {
            for (int x = 1; x <= 3; ++x)
                for (int y = 1; y <= 4; ++y)
                    if (x != 2 || y == 1 || y == 4) column(s, x, y);
            bearing_wall(s, 1, 1, 3, 1, 2.0f);
            bearing_wall(s, 1, 4, 3, 4, 2.0f);
            bearing_wall(s, 1, 1, 1, 4, 2.0f);
            bearing_wall(s, 3, 1, 3, 4, 2.0f);
            add_plan_beam(s, 2, 1, 2, 4);
            for (int i = 1; i <= 2; ++i)
                for (int j = 1; j <= 3; ++j) set_panel(s, i, j, 129);
        }
        vkcom.kkjv[1].kval[1] = 2000;
        vkcom.kkjv[1].kval[5] = 1200;
        roof_loads_and_snow();
    }

    // The steps of one analysis case of the detailed run up to the axial forces.
    static std::vector<std::string> run_case_0() {
        finish();
        select_analysis_case(0);
        prepare_calculation();
        calc_bearing_walls();
        process_two_way_floor_loads();
        distribute_area_loads();
        clear_warnings();
        calc_long_term_axial_forces();
        std::vector<std::string> found;
        for (const std::string& line : warnings())
            if (line.find("軸力エラー") != std::string::npos) found.push_back(line);
        return found;
    }

    int kept_snow_case = 0;
};

TEST_F(FloorAreaCheckTest, EveryFloorOfATwoStoreyBuildingReachesItsColumns) {
    start_two_storeys();
    EXPECT_EQ(run_case_0(), std::vector<std::string>{});
}

// A floor panel of storey 1 beyond the walls, in the extra span after X3 (2.0 m by 2.73 m):
// storey 2's floor holds 59.623 + 5.46 m2, the nodes and columns only the 59.623 m2 inside.
TEST_F(FloorAreaCheckTest, AFloorNoMemberCarriesIsReportedWithBothAreas) {
    start_two_storeys(2.0);
    set_panel(0, 3, 1, 129);
    EXPECT_EQ(run_case_0(),
              (std::vector<std::string>{
                  "軸力エラー   階[ 1 ]   床面積の合計[65.083]   節点集計面積[59.623]",
                  "軸力エラー   階[ 1 ]   床面積の合計[65.083]    柱集計面積[59.623]"}));
}

}  // namespace
}  // namespace vk_test
