// The contact pressure under strip footings (runs, groups of equal footings) and under a mat
// foundation (the governing mat area, the whole with the mean ground reaction), with their
// warnings in the calculation.
#include "calc/foundation/contact_pressure.h"

#include "calc/foundation/foundation_work.h"
#include "platform/text.h"
#include "tests/calc/contact_pressure_buildings.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_mat_building.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Builds small strip-footing and mat foundations in the global model, runs the contact-pressure
// checks on them and compares the computed figures and the warning lines. Strip cases pair
// strip_footing_pressures, which returns the checked footings, with check_strip_footing_pressure,
// which raises the warnings; mat cases pair mat_foundation_pressure with
// check_mat_foundation_pressure in the same way. The builders write to the shared vkcom and
// foundation_work, so a test builds first, then changes the capacity or other inputs, and computes
// last.
class StripPressure : public FoundationCheckTest {
protected:
    static CheckLines warnings() { return warned([] { check_strip_footing_pressure(2, 0); }); }
};

// The load 20 + 4 + 6 = 30 kN over 2.0 m is 15 kN/m, which on a footing 1.0 m wide is 15 kN/m2. At
// the embedment of 0.5 m the effective capacity lies 10 below the entered one: 25 leaves exactly
// 15, which still passes, and 20 leaves 10, which fails.
TEST_F(StripPressure, APressureAboveTheEffectiveCapacityFailsWithItsWarning) {
    const struct {
        float capacity;
        double effective;
        bool fails;
        CheckLines warnings;
    } cases[] = {
        {25.0f, 15.0, false, {}},
        {20.0f, 10.0, true, {"ワーニング　基礎　Y1通り（X1～X2） 接地圧　　NG"}},
    };
    for (const auto& c : cases) {
        start_strip_grid();
        place_footing(1, 1, 2, 1, 20.0f);
        // The row's capacity has to follow start_strip_grid, which sets it to 50.
        vkcom.general_items.ground_bearing_capacity = c.capacity;
        const strip_footing_check check = strip_footing_pressures(0);
        ASSERT_EQ(check.footings.size(), 1u) << c.capacity;
        EXPECT_DOUBLE_EQ(check.footings[0].pressure, 15.0) << c.capacity;
        EXPECT_DOUBLE_EQ(check.footings[0].effective_capacity, c.effective) << c.capacity;
        EXPECT_EQ(check.footings[0].fails, c.fails) << c.capacity;
        EXPECT_EQ(warnings(), c.warnings) << c.capacity;
        EXPECT_TRUE(written([] { check_strip_footing_pressure(2, 0); }).empty());
    }
}

struct strip_case {
    // Serves as the parameter name of the gtest case, so it must be unique in the table and hold
    // no spaces or punctuation.
    const char* name;
    std::function<void()> build;
    CheckLines expected;  // label, length, load per length and pressure of each footing
};

class StripRuns : public StripPressure, public ::testing::WithParamInterface<strip_case> {};

// Turns the footings into text in the order the check returns them, so a changed order, a missing
// footing or an extra one fails the comparison as well as a wrong figure.
CheckLines footing_summaries(const strip_footing_check& check) {
    CheckLines summaries;
    for (const strip_footing_pressure& f : check.footings)
        summaries.push_back(platform::format_text("%s L %.2f w %.1f p %.1f", f.label.c_str(), f.length,
                                                  f.load_per_length, f.pressure));
    return summaries;
}

CASE_TEST(StripRuns, RunsEndWhereARealBeamCrossesAndEqualFootingsAreCheckedOnce) {
    start_strip_grid();
    GetParam().build();
    EXPECT_EQ(footing_summaries(strip_footing_pressures(0)), GetParam().expected);
}

// With the wall and added loads the two footings carry 40 and 20 kN. As one run that is 60 kN over
// 4.0 m, 15 kN/m; parted at X2 it is 20 kN/m on X1-X2 and 10 kN/m on X2-X3.
void two_in_line() {
    place_footing(1, 1, 2, 1, 30.0f);
    place_footing(2, 1, 3, 1, 10.0f);
}

// The crossing beam is given neither loads nor a length here. Where it is listed as a footing, its
// zero length must therefore yield zero load per length and zero pressure, not a division by zero.
void crossing_at_x2(int dummy) {
    foundation_beam_spec crossing{2, 1, 2, 2};
    crossing.dummy = dummy;
    place_foundation_beam(0, crossing);
}

// The beam's own embedment is given in centimetres, while the building's general embedment_depth
// is in metres.
void own_embedment(int number, float embedment_cm, float rising_height) {
    foundation_beam_record& beam = *foundation_beam(number);
    beam.use_own_embedment() = 1;
    beam.embedment_depth() = embedment_cm;
    beam.rising_height() = rising_height;
}

CASE_TABLE(Cases, StripRuns,
           vk_test::case_list(strip_case{"TwoInLineFormOneRun",
                                         two_in_line,
                                         {"Y1通り（X1～X3） L 4.00 w 15.0 p 15.0"}},
                              strip_case{"ARealCrossingBeamSplitsTheRun",
                                         [] {
                                             // X2-X3, at 10 kN/m2, is absent from the expected
                                             // lines: it is a footing equal to X1-X2, and the
                                             // larger pressure of 20 stands for both.
                                             two_in_line();
                                             crossing_at_x2(0);
                                         },
                                         {"Y1通り（X1～X2） L 2.00 w 20.0 p 20.0",
                                          "X2通り（Y1～Y2） L 0.00 w 0.0 p 0.0"}},
                              strip_case{"ADummyCrossingBeamDoesNot",
                                         [] {
                                             // A dummy beam neither ends the run at X2 nor appears
                                             // as a footing of its own.
                                             two_in_line();
                                             crossing_at_x2(1);
                                         },
                                         {"Y1通り（X1～X3） L 4.00 w 15.0 p 15.0"}},
                              strip_case{"EqualFootingsOnTwoLinesTakeTheLargerPressure",
                                         [] {
                                             // The pressures are 30 / 2.0 = 15 on Y1 and 40 / 2.0
                                             // = 20 on Y2, so the footing placed second has to
                                             // replace the first as the one reported.
                                             place_footing(1, 1, 2, 1, 20.0f);
                                             place_footing(1, 2, 2, 2, 30.0f);
                                         },
                                         {"Y2通り（X1～X2） L 2.00 w 20.0 p 20.0"}},
                              strip_case{"AnotherEmbedmentOfTheSameHeightIsStillCheckedOnce",
                                         [] {
                                             // Y1 has 15 kN/m2 and Y2 has 20 / 2.0 = 10. The 40 cm
                                             // embedment of Y2 against the general 50 cm does not
                                             // make it a separate footing, so Y1 alone is
                                             // reported.
                                             place_footing(1, 1, 2, 1, 20.0f);
                                             own_embedment(place_footing(1, 2, 2, 2, 10.0f), 40.0f,
                                                           50.0f);
                                         },
                                         {"Y1通り（X1～X2） L 2.00 w 15.0 p 15.0"}}),
           [](const ::testing::TestParamInfo<strip_case>& info) { return info.param.name; });

class MatPressure : public FoundationCheckTest {
protected:
    static CheckLines warnings() { return warned([] { check_mat_foundation_pressure(2, 0); }); }
};

// The load of 120 kN on 3.0 x 4.0 = 12 m2 gives 10 kN/m2. The slab of 0.15 m takes 3.6 off the
// capacity, so 50 leaves 46.4 and the area holds; 12 leaves 8.4 and it fails, although 12 itself
// is above the pressure.
TEST_F(MatPressure, TheAreaOfTheLargestPressureIsChecked) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 50.0f;
    const mat_pressure_check check = mat_foundation_pressure(0);
    EXPECT_TRUE(check.loaded);
    EXPECT_FALSE(check.whole_mat);
    EXPECT_EQ(check.area_label, "基礎区画 (X1～X2，Y1～Y2)");
    EXPECT_DOUBLE_EQ(check.thickness, 0.15);
    EXPECT_DOUBLE_EQ(check.effective_capacity, 46.4);
    EXPECT_DOUBLE_EQ(check.load, 120.0);
    EXPECT_DOUBLE_EQ(check.area, 12.0);
    EXPECT_DOUBLE_EQ(check.pressure, 10.0);
    EXPECT_FALSE(check.fails);
    EXPECT_TRUE(warnings().empty());
    vkcom.general_items.ground_bearing_capacity = 12.0f;
    EXPECT_TRUE(mat_foundation_pressure(0).fails);
    EXPECT_EQ(warnings(), CheckLines{"ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2) 接地圧の検定　　NG"});
    EXPECT_TRUE(written([] { check_mat_foundation_pressure(2, 0); }).empty());
}

// With a capacity of 0 a loaded mat could not pass, so the absence of a warning shows that the
// missing load ends the check before any comparison. The return value is 0 here, against -1 when
// the slab is missing.
TEST_F(MatPressure, NoLoadIsNoCheck) {
    build_mat_foundation({3.0}, {4.0}, 0.0f);
    vkcom.general_items.ground_bearing_capacity = 0.0f;
    EXPECT_FALSE(mat_foundation_pressure(0).loaded);
    EXPECT_EQ(check_mat_foundation_pressure(2, 0), 0);
    EXPECT_TRUE(warnings().empty());
}

// On a tie the earlier area must be kept; a search that also replaced on equal pressure would
// report X2-X3.
TEST_F(MatPressure, OfTwoAreasOfEqualPressureTheFirstIsChecked) {
    build_mat_foundation({3.0, 3.0}, {4.0}, 30.0f);
    ASSERT_EQ(foundation_work.mat_area_count, 2);
    EXPECT_EQ(mat_foundation_pressure(0).area_label, "基礎区画 (X1～X2，Y1～Y2)");
}

// The pressure is the preset mean reaction of 12.5, not the 10 that the area itself would give. It
// fails against a capacity of 15 because the slab deduction still applies. The empty label leaves
// two adjoining spaces in the warning, one full width and one half width.
TEST_F(MatPressure, TheMeanReactionChecksTheWholeStoreyWithAnEmptyPlaceInItsWarning) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 50.0f;
    use_mean_ground_reaction();
    const mat_pressure_check check = mat_foundation_pressure(0);
    EXPECT_TRUE(check.whole_mat);
    EXPECT_EQ(check.area_label, "");
    EXPECT_DOUBLE_EQ(check.load, 150.0);
    EXPECT_DOUBLE_EQ(check.area, 12.0);
    EXPECT_DOUBLE_EQ(check.pressure, 12.5);
    vkcom.general_items.ground_bearing_capacity = 15.0f;
    EXPECT_EQ(warnings(), CheckLines{"ワーニング　基礎　 接地圧の検定　　NG"});
}

// A bar pitch of zero stands for no slab: the thickness comes out as 0 and the check returns -1.
// No warning is raised even though the mat is loaded and the capacity is 0.
TEST_F(MatPressure, WithoutASlabOnTheAreaNothingIsChecked) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 0.0f;
    vkcom.foundation_beam_conditions[0].slab_bar_pitch() = 0.0f;
    EXPECT_EQ(mat_foundation_pressure(0).thickness, 0.0);
    EXPECT_EQ(check_mat_foundation_pressure(2, 0), -1);
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace vk_test
