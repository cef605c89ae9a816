// The forces of one X bearing-wall line of storey 1 of two under earthquake and wind, read
// from the storey results of an analysis case.
#include "drawings/wall_line_shares.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks what the shear and wind share functions return for one wall line as the storey results
// behind them change. A test resets the global vkcom, fills storey 1 of analysis case 0 with the
// same figures, applies its own change on top and then asks for the earthquake and wind modes in
// turn. Both functions read vkcom, so the fill must come after the reset and before the change.
// Storeys count from 1, so storey 1 is record 0 of its block.
constexpr int x_loading = 0;

// Three X lines: row 2 at 8.0 m with 3920 N and row 0 with 15680 N flagged, row 1 unflagged
// with nothing, so the line of row 2 has D = 2 of ΣD = 10 at one wall unit of 1960 N.
void fill_storey(int analysis_case) {
    storey_result_record& slot = vkcom.storey_result_blocks[analysis_case][0];
    slot.spfv[x_loading][2][1] = 8.0f;
    slot.spfv[x_loading][2][12] = 3920.0f;
    slot.spfv[x_loading][0][12] = 15680.0f;
    slot.line_codes[x_loading][0][1] = 1;
    slot.line_codes[x_loading][2][1] = 1;
    gravity_centre_axial(slot, x_loading) = 5.0f;
    rigidity_centre_2(slot, x_loading) = 4.0f;
    eccentric_distance_2(slot, x_loading) = 1.0f;
    eccentricity_ratio_2(slot, x_loading) = 0.2f;
    torsional_stiffness_2(slot) = 200.0f;
    existing_strength(slot, x_loading) = 40.0f;
    wind_shear(slot, x_loading) = 30.0f;
    qi(vkcom.storey_result_blocks[analysis_case][1]) = 50.0f;
}

storey_result_record& case0_slot() { return vkcom.storey_result_blocks[0][0]; }

struct share_case {
    std::string name;
    std::function<void()> change;
    int analysis_case = 0;
    int storey = 1;
    int line = 2;
    // Mode 0 is the storey force split by D, 50 * 2/10 = 10, times a torsion factor of 1 + ΣD *
    // eccentric distance * (line - rigidity centre) / torsional stiffness = 1 + 10 * 1 * (8 - 4) /
    // 200 = 1.2, so 12. Mode 2 is the line's part of the strength, 40 * 2/10 = 8, and mode 1 is
    // the ratio 12/8 = 1.5.
    double shear[3];
    // Mode 0 is 30 * 2/10 = 6 without a torsion factor, and mode 1 is 6/8 = 0.75.
    double wind[2];
};

class WallLineShares : public ::testing::TestWithParam<share_case> {};

CASE_TEST(WallLineShares, ForcesRatiosAndSharesOfTheLine) {
    const share_case& c = GetParam();
    reset_model(false);
    vkcom.spnmax[0] = 4;
    vkcom.spnmax[1] = 3;
    vkcom.wall_capacity_per_multiplier = 1960.0f;
    vkcom.torsion_correction = 1;
    fill_storey(0);
    // Rows with nullptr hold an empty std::function, which would throw if called.
    if (c.change) c.change();
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_NEAR(wall_line_shear_share(mode, c.analysis_case, x_loading, c.storey, c.line),
                    c.shear[mode], 1e-5)
            << "earthquake mode " << mode;
    for (int mode = 0; mode < 2; ++mode)
        EXPECT_NEAR(wall_line_wind_share(mode, c.analysis_case, x_loading, c.storey, c.line),
                    c.wind[mode], 1e-5)
            << "wind mode " << mode;
    EXPECT_EQ(wall_line_wind_share(2, c.analysis_case, x_loading, c.storey, c.line), 0.0);
}

// With the line at 2.0 m the factor would be 0.9 but is held at 1, which leaves 10. Equal lines
// make ΣD = 4, hence 25 * (1 + 4 * 1 * 4 / 200) = 27. Without strength the ratios are expected to
// be 1 instead of a division by zero.
const share_case share_cases[] = {
    {"AsGiven", nullptr, 0, 1, 2, {12.0, 1.5, 8.0}, {6.0, 0.75}},
    {"LineOnTheStiffSide", [] { case0_slot().spfv[x_loading][2][1] = 2.0f; }, 0, 1, 2,
     {10.0, 1.25, 8.0}, {6.0, 0.75}},
    {"NoTorsionCorrection", [] { vkcom.torsion_correction = 0; }, 0, 1, 2, {10.0, 1.25, 8.0},
     {6.0, 0.75}},
    {"RatioCutToTheLimit", [] { eccentricity_ratio_2(case0_slot(), x_loading) = 0.1504f; }, 0,
     1, 2, {10.0, 1.25, 8.0}, {6.0, 0.75}},
    {"HeavySnowSet",
     [] {
         vkcom.general_items.heavy_snow_flag = 1;
         storey_result_record& slot = case0_slot();
         gravity_centre_snow(slot, x_loading) = 5.0f;
         rigidity_centre_snow(slot, x_loading) = 4.0f;
         // Twice the ordinary distance, so the factor becomes 1.4 and the force 14; a result of 12
         // would mean that the ordinary set was still read.
         eccentric_distance_snow(slot, x_loading) = 2.0f;
         eccentricity_ratio_snow(slot, x_loading) = 0.2f;
     },
     0, 1, 2, {14.0, 1.75, 8.0}, {6.0, 0.75}},
    {"UnflaggedLineNotCounted", [] { case0_slot().spfv[x_loading][1][12] = 15680.0f; }, 0, 1, 2,
     {12.0, 1.5, 8.0}, {6.0, 0.75}},
    {"EqualLinesShareHalf", [] { case0_slot().spfv[x_loading][0][12] = 3920.0f; }, 0, 1, 2,
     {27.0, 1.35, 20.0}, {15.0, 0.75}},
    {"StoreyZero", nullptr, 0, 0, 2, {0, 0, 0}, {0, 0}},
    {"LineWithoutStrength", [] { case0_slot().spfv[x_loading][2][12] = 0.0f; }, 0, 1, 2,
     {0, 0, 0}, {0, 0}},
    {"NoFlaggedLine",
     [] {
         case0_slot().line_codes[x_loading][0][1] = 0;
         case0_slot().line_codes[x_loading][2][1] = 0;
     },
     0, 1, 2, {0, 0, 0}, {0, 0}},
    {"StoreyWithoutStrength", [] { existing_strength(case0_slot(), x_loading) = 0.0f; }, 0, 1,
     2, {12.0, 1.0, 0.0}, {6.0, 1.0}},
    {"OtherCaseThanTheCurrent",
     [] {
         // Case 0 is emptied after case 3 is filled, so the forces and ratios can only come from
         // case 3, while the 0 expected for mode 2 follows from the emptied case 0.
         fill_storey(3);
         vkcom.storey_result_blocks[0][0] = storey_result_record{};
         vkcom.storey_result_blocks[0][1] = storey_result_record{};
     },
     3, 1, 2, {12.0, 1.5, 0.0}, {6.0, 0.75}},
    {"CaseOutOfRange", nullptr, 6, 1, 2, {0, 0, 0}, {0, 0}},
    {"StoreyOutOfRange", nullptr, 0, 6, 2, {0, 0, 0}, {0, 0}},
    {"LineOutOfRange", nullptr, 0, 1, 100, {0, 0, 0}, {0, 0}},
};

CASE_TABLE(Lines, WallLineShares, share_cases, vk_test::case_name{});

}  // namespace
