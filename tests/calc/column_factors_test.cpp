// The bending-back factors of a column from the bearing walls beside it, and the factors
// the column-end joints take.
#include "calc/member_design/column_factors.h"
#include "model/member_tables.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace vk_test {
namespace {

class ColumnFactorTest : public WallStepTest {
protected:
    // Grid lines X1-X3 and Y1-Y3 at 2.0 m, one storey, a column at X2/Y2 and at X3/Y2.
    static void start_grid() {
        start_walls(1, {2.0, 2.0}, {2.0, 2.0});
        column(0, 2, 2);
        column(0, 3, 2);
    }
};

TEST_F(ColumnFactorTest, FactorsFromTheWallsBesideTheColumn) {
    const struct {
        const char* name;
        std::function<void()> build;
        int x, y;
        float beta_x, beta_y;
    } cases[] = {
        {"no column", [] {}, 1, 1, 0.8f, 0.8f},
        {"no walls", [] {}, 2, 2, 0.8f, 0.8f},
        {"wall on one side", [] { add_plan_bearing_wall(0, 1, 2, 2, 2); }, 2, 2, 0.8f, 0.8f},
        {"walls on both sides",
         [] {
             add_plan_bearing_wall(0, 1, 2, 2, 2);
             add_plan_bearing_wall(0, 2, 2, 3, 2);
         },
         2, 2, 0.5f, 0.8f},
        {"one wall passing the node", [] { add_plan_bearing_wall(0, 1, 2, 3, 2); }, 2, 2, 0.5f,
         0.8f},
        {"walls along Y only", [] { add_plan_bearing_wall(0, 2, 1, 2, 3); }, 2, 2, 0.8f, 0.5f},
        {"last grid line with a wall on its inner side",
         [] { add_plan_bearing_wall(0, 1, 2, 3, 2); }, 3, 2, 0.8f, 0.8f},
        {"plain walls do not count", [] { add_plan_wall(0, 1, 2, 3, 2); }, 2, 2, 0.8f, 0.8f},
        {"entered values are kept",
         [] {
             add_plan_bearing_wall(0, 1, 2, 3, 2);
             vkcom.c_h[0][0].beta_x = 1.2f;
             vkcom.c_h[0][0].beta_y = 0.3f;
         },
         2, 2, 1.2f, 0.3f},
        {"a negative entry is automatic",
         [] {
             add_plan_bearing_wall(0, 1, 2, 3, 2);
             vkcom.c_h[0][0].beta_x = -0.5f;
         },
         2, 2, 0.5f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_grid();
        c.build();
        finish();
        float factors[2] = {0, 0};
        EXPECT_EQ(get_column_buckling_factors(c.x - 1, c.y - 1, 0, factors), 0);
        EXPECT_FLOAT_EQ(factors[0], c.beta_x);
        EXPECT_FLOAT_EQ(factors[1], c.beta_y);
    }
}

// The node grid may still name a wall that has since been deleted, or a number beyond the
// storey's walls: neither is a wall beside the column.
TEST_F(ColumnFactorTest, StaleWallNumbersAreNoWalls) {
    const struct {
        const char* name;
        std::function<void()> stale;
    } cases[] = {
        {"dead record", [] { vkcom.w_h[0][0].start_x = -1; }},
        {"beyond the count", [] { vkcom.hcnt[bearing_wall_kind][0] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_grid();
        add_plan_bearing_wall(0, 1, 2, 3, 2);
        finish();
        c.stale();
        float factors[2] = {0, 0};
        get_column_buckling_factors(1, 1, 0, factors);
        EXPECT_FLOAT_EQ(factors[0], 0.8f);
        EXPECT_EQ(bearing_wall_at_node(0, 0, 1, 0), nullptr);
    }
}

}  // namespace
}  // namespace vk_test
