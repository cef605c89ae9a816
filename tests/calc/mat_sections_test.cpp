// Mat sections and areas, the closure check of the sections and the storey queries.
#include "calc/foundation/mat_sections.h"

#include "app/keisan_form.h"
#include "calc/calc_steps.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_work.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/foundation_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Layout M: layout F with FB1 and FB2 split at X2 and a beam along Y on X2.
struct layout_m_beams {
    // Checks how foundation beams that close grid cells form mat sections, how sections join into
    // areas, and what the closure check and storey queries report. A test places beams, adjusts
    // them through beam(number), runs build_mat_sections and then reads the counts and grid in
    // foundation_work and the section and area numbers stored on the beams. Beam changes must come
    // before the build, since its results depend on them.
    int fb1a, fb1b, fb2a, fb2b, fb3, fb4, fb5;
};

layout_m_beams build_layout_m() {
    layout_m_beams beams{};
    // Fills in the numbers of the two beams it places itself; the split beams are then added on
    // the same grid. Their ends are one-based X, Y pairs, so {1, 1, 2, 1} runs from X1 to X2 on
    // Y1.
    start_layout_f_grid(beams.fb3, beams.fb4);
    beams.fb1a = place_foundation_beam(0, {1, 1, 2, 1});
    beams.fb1b = place_foundation_beam(0, {2, 1, 3, 1});
    beams.fb2a = place_foundation_beam(0, {1, 2, 2, 2});
    beams.fb2b = place_foundation_beam(0, {2, 2, 3, 2});
    beams.fb5 = place_foundation_beam(0, {2, 1, 2, 2});
    return beams;
}


std::vector<int> sections_of(int number) {
    // Entry 0 is the side of the lower coordinate and entry 1 the other: left and right of a beam
    // along Y, below and above a beam along X. Zero means no section on that side.
    return {beam(number).mat_section(0), beam(number).mat_section(1)};
}
std::vector<int> areas_of(int number) {
    return {beam(number).mat_area(0), beam(number).mat_area(1)};
}

TEST(MatSectionTest, BeamsClosingCellsMakeSectionsAndRealBeamsSeparateAreas) {
    const layout_m_beams m = build_layout_m();
    EXPECT_EQ(build_mat_sections(), 0);
    EXPECT_EQ(foundation_work.mat_section_count, 2);
    EXPECT_EQ(foundation_work.mat_section_grid[0][0], 1);
    EXPECT_EQ(foundation_work.mat_section_grid[0][1], 2);
    EXPECT_EQ(sections_of(m.fb5), (std::vector<int>{1, 2}));
    EXPECT_EQ(sections_of(m.fb1a), (std::vector<int>{0, 1}));
    EXPECT_EQ(sections_of(m.fb2b), (std::vector<int>{2, 0}));
    EXPECT_EQ(foundation_work.mat_area_count, 2);
    EXPECT_EQ(foundation_work.mat_division_count, 2);
    EXPECT_EQ(areas_of(m.fb5), (std::vector<int>{1, 2}));
}

TEST(MatSectionTest, SectionsJoinedByADummyBeamFormOneArea) {
    const layout_m_beams m = build_layout_m();
    // A dummy beam still closes its cells, so two sections remain, but it does not part them: FB2b
    // borders section 2 yet area 1.
    beam(m.fb5).dummy() = 1;
    build_mat_sections();
    EXPECT_EQ(foundation_work.mat_section_count, 2);
    EXPECT_EQ(foundation_work.mat_area_count, 1);
    EXPECT_EQ(areas_of(m.fb5), (std::vector<int>{1, 1}));
    EXPECT_EQ(areas_of(m.fb2b), (std::vector<int>{1, 0}));
    EXPECT_EQ(areas_of(m.fb1a), (std::vector<int>{0, 1}));
}

TEST(MatSectionTest, ACellWhoseBottomAndLeftBeamsHaveNoSlabGetsNoSection) {
    const layout_m_beams m = build_layout_m();
    beam(m.fb1b).condition_set() = 1;
    beam(m.fb5).condition_set() = 1;
    // Set 1 is used by the bottom and left beams of the right cell. The left cell keeps its
    // section although FB5 is its right side, so a slab missing on that side does not matter.
    vkcom.foundation_beam_conditions[1].slab_thickness() = 0.0f;
    build_mat_sections();
    EXPECT_EQ(foundation_work.mat_section_count, 1);
    EXPECT_EQ(foundation_work.mat_section_grid[0][1], 0);
}

TEST(MatSectionTest, ABeamOfSeveralSpansTakesTheSectionsBesideItsFirstSpan) {
    const layout_f_beams f = build_layout_f();
    place_foundation_beam(0, {2, 1, 2, 2});
    build_mat_sections();
    EXPECT_EQ(foundation_work.mat_section_count, 2);
    // FB1 runs below both sections but has room for one number per side, so it holds section 1,
    // beside its span from X1 to X2, and not section 2.
    EXPECT_EQ(sections_of(f.fb1), (std::vector<int>{0, 1}));
    EXPECT_EQ(sections_of(f.fb2), (std::vector<int>{1, 0}));
}

class MatClosureTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start_calculation_window();
    }
    // The warnings are read back from the calculation window, so it has to be started in SetUp
    // first.
    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }
};

TEST_F(MatClosureTest, ClosedSectionsPassWithoutAWarning) {
    build_layout_m();
    build_mat_sections();
    EXPECT_EQ(calc_steps().check_mat_section_closure(), 0);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MatClosureTest, ACrossingBeamMeetingABeamInItsMiddleIsReportedAtTheSectionCorner) {
    build_layout_f();
    place_foundation_beam(0, {2, 1, 2, 2});
    build_mat_sections();
    // FB1 and FB2 are whole from X1 to X3, so the beam on X2 meets them where neither has an end.
    // That fails the closure, though the build itself still makes sections.
    EXPECT_EQ(check_mat_section_closure(), -1);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"ワーニング　ベタ基礎区画：階[1] X[X1] Y[Y1]"});
}

TEST(FoundationQueryTest, OnlyRealBeamsGiveAStoreyFoundationBeams) {
    const layout_f_beams f = build_layout_f();
    EXPECT_EQ(calc_steps().floor_has_foundation_beams(0), 1);
    // Beams marked as dummies stay in place but no longer count, so the answer turns to 0.
    for (int number : {f.fb1, f.fb2, f.fb3, f.fb4}) beam(number).dummy() = 1;
    EXPECT_EQ(floor_has_foundation_beams(0), 0);
}

TEST(FoundationQueryTest, TheStoreyLoadSumsTheThreeLoadsOfItsValidRealBeams) {
    const layout_f_beams f = build_layout_f();
    beam(f.fb1).column_load() = 20.0f;
    beam(f.fb1).wall_weight() = 5.76f;
    beam(f.fb1).added_load() = 10.552f;
    beam(f.fb2).column_load() = 10.0f;
    beam(f.fb2).wall_weight() = 5.76f;
    beam(f.fb3).column_load() = 7.0f;
    beam(f.fb3).dummy() = 1;
    beam(f.fb4).column_load() = 3.0f;
    beam(f.fb4).footing_width() = 0.0f;  // not a strip footing
    float load = 0.0f;
    // FB1 gives 20 + 5.76 + 10.552 = 36.312 and FB2 10 + 5.76 = 15.76, together 52.072. The 7 on
    // the dummy FB3 and the 3 on FB4, which has no width, are left out. The sum comes back both as
    // the result and through the reference.
    EXPECT_NEAR(total_foundation_beam_load(0, load), 52.072f, 1e-4);
    EXPECT_NEAR(load, 52.072f, 1e-4);
}

}  // namespace
}  // namespace vk_test
