// The foundation model build: column loads shared at beam ends, rising-wall weights, added
// and first-floor loads, the mat division onto the beams, the transfer of the totals to
// the foundation calculator's data, and the runs that build the model first.
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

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

// One beam of a strip-footing layout, whether it carries the first floor by division, and
// the first floor's tiles it receives by hand (m2).
struct dividing_beam {
    foundation_beam_spec shape;
    bool divides;
    double tiles;
};

// Strip-footing layouts whose beams run along several sections. A section's first floor
// goes to its beams when every beam around its mat area divides it, and each beam takes its
// tiles of every such section, on whichever span: in a 2 m x 2 m section each side's
// triangle is 1 m2; a 2 m x 3 m section has triangles of 1 m2 on its X sides and trapezoids
// of 2 m2 on its Y sides; two beams meeting halfway along a side take half of its tile each.
struct first_floor_case {
    const char* name;
    std::vector<double> spans_x, spans_y;
    std::vector<dividing_beam> beams;
    double divided_area;  // m2 of the sections whose first floor is divided
};

class FirstFloorDivision : public ::testing::TestWithParam<first_floor_case> {};

CASE_TEST(FirstFloorDivision, EachBeamCarriesItsTilesOfTheDividedSections) {
    const first_floor_case& c = GetParam();
    start_foundation_building(c.spans_x, c.spans_y);
    constexpr double q = 1.8;  // kN/m2
    vkcom.kkjv[0].kval[1] = 1800.0f;
    std::vector<int> numbers;
    for (const dividing_beam& b : c.beams) {
        numbers.push_back(place_foundation_beam(0, b.shape));
        beam(numbers.back()).divide_first_floor() = b.divides ? 1 : 0;
    }
    build_foundation_model();
    double total = 0.0;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        foundation_beam_record& b = beam(numbers[k]);
        if (b.dummy() == 1) continue;
        EXPECT_NEAR(b.added_load(), c.beams[k].tiles * q, 1e-4)
            << "beam " << k << " (" << b.start_x << "," << b.start_y << ")-(" << b.end_x << ","
            << b.end_y << ")";
        total += b.added_load();
    }
    EXPECT_NEAR(total, c.divided_area * q, 1e-4);
}

CASE_TABLE(StripFootings, FirstFloorDivision,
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
                                4},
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
                                16},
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
                                8},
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
                                16},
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
                                4},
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
                                16},
               // A dummy beam on X2 joins the two sections into one mat area and passes its
               // triangle of each on, half to the beam on Y1 and half to the beam on Y2.
               first_floor_case{"a_dummy_passes_its_tiles_on",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 3},
                                 {{1, 2, 3, 2}, true, 3},
                                 {{1, 1, 1, 2}, true, 1},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{3, 1, 3, 2}, true, 1}},
                                8},
               // One beam of the mat area that does not divide keeps both its sections undivided.
               first_floor_case{"an_area_joined_by_a_dummy_divides_whole_or_not_at_all",
                                {2.0, 2.0},
                                {2.0},
                                {{{1, 1, 3, 1}, true, 0},
                                 {{1, 2, 3, 2}, true, 0},
                                 {{1, 1, 1, 2}, false, 0},
                                 {dummy_of({2, 1, 2, 2}), true, 0},
                                 {{3, 1, 3, 2}, true, 0}},
                                0}),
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
