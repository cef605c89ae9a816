// The stiffness reduction of bearing walls that stand on a beam rather than on columns.
#include "calc/wall_quantity/walls_on_beams.h"

#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// Expected values default to zero, so a row that stops early, such as "exempt", asserts that no
// reduction is stored and that the beam's depth, span, Young's modulus and step stay zero too.
struct beam_case {
    const char* name;
    int wall_storey = 1;
    bool check_record = false;
    bool middle_column = false;
    bool exempt = false;
    int structure_kind = 1;
    int analysis_case = 0;
    float reduction = 0, depth = 0, span = 0, young = 0, step = 0;
};

class WallOnBeamTest : public WallStepTest {};

// X spans of 1.82 m; a wall of multiplier 2.0 over X1-X2 on storey 2; the main beam X1-X3
// of storey 1 under it, with columns at X1 and X3.
TEST_F(WallOnBeamTest, AWallOnABeamLosesStiffnessByTheBeamsBending) {
    // Lengths are in mm: two bays of 1.82 m give the span 3640. The step 2.0 is the wall's
    // multiplier over X1-X2 against the empty bay X2-X3.
    const beam_case cases[] = {
        {"check record", 1, true, false, false, 1, 0, 0.56276f, 240, 3640, 7.0f, 2.0f},
        {"no check record", 1, false, false, false, 1, 0, 0.91496f, 105, 3640, 10, 2.0f},
        {"column under both ends", 1, false, true},
        {"exempt", 1, false, false, true},
        {"first storey", 0},
        {"concrete first storey", 1, false, false, false, 2},
        {"case 1", 1, false, false, false, 1, 1, 0.91496f, 105, 3640, 10, 2.0f},
    };
    for (const beam_case& c : cases) {
        start_walls(2, {1.82, 1.82}, {1.82});
        vkcom.building_shape.structure_kind = c.structure_kind;
        bearing_wall_record& wall = bearing_wall(c.wall_storey, 1, 1, 2, 1, 2.0f);
        wall.no_auto_reduction() = c.exempt ? 1 : 0;
        beam_record& beam = add_plan_beam(0, 1, 1, 3, 1);
        column(0, 1, 1);
        column(0, 3, 1);
        // X1 already has its column, so one at X2 puts a column under both ends of the wall.
        if (c.middle_column) column(0, 2, 1);
        if (c.check_record) {
            // The record's values come out in other units: depth 24 as 240, modulus 7000 as 7.0.
            // The beam's check number counts from 1, so 1 means index 0.
            result_lists.beam_check_results.assign(1, beam_check_record{});
            result_lists.beam_check_results[0].depth() = 24;
            result_lists.beam_check_results[0].young_modulus() = 7000;
            vkcom.beam_check_count = 1;
            beam.design.section_check_number = 1;
        }
        finish();
        select_analysis_case(c.analysis_case);
        reduce_walls_on_beams();
        const bearing_wall_record& reduced = vkcom.w_h[c.wall_storey][0];
        EXPECT_NEAR(reduced.beam_reduction, c.reduction, 1e-5) << c.name;
        EXPECT_NEAR(reduced.beam_depth, c.depth, 1e-3) << c.name;
        EXPECT_NEAR(reduced.beam_span, c.span, 1e-3) << c.name;
        EXPECT_NEAR(reduced.beam_young, c.young, 1e-5) << c.name;
        EXPECT_NEAR(reduced.beam_step, c.step, 1e-6) << c.name;
        // Table 0 belongs to case 0; a run in case 1 must leave it at zero.
        EXPECT_EQ(case_bearing_wall_tables[0][c.wall_storey][0].beam_reduction,
                  c.analysis_case == 0 ? reduced.beam_reduction : 0.0f)
            << c.name;
        // The next row has to be built in case 0 again.
        select_analysis_case(0);
    }
}

TEST_F(WallOnBeamTest, AWallOverTheWholeBeamWithOneMultiplierIsNotReduced) {
    start_walls(2, {1.82, 1.82}, {1.82});
    bearing_wall(1, 1, 1, 3, 1, 2.0f);
    add_plan_beam(0, 1, 1, 3, 1);
    // X3 gets no column, since columns under both ends would end the check before the span is
    // stored.
    column(0, 1, 1);
    finish();
    reduce_walls_on_beams();
    EXPECT_FLOAT_EQ(vkcom.w_h[1][0].beam_reduction, 0);
    // The stored span shows that the beam was found, so the zero reduction comes from the uniform
    // multiplier.
    EXPECT_FLOAT_EQ(vkcom.w_h[1][0].beam_span, 3640);
}

}  // namespace
}  // namespace vk_test
