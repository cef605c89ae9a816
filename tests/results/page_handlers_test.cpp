// The result window's pages: for the choice on a page's selectors, the writers and drawers
// run with the storey, floor, case, kind or contents they stand for, and what the page shows
// beside them (legends, captions, the panes left empty).
#include "output/text_targets.h"
#include "tests/results/result_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <cstring>

namespace vk_test {
namespace {

// One row of the table. The test calls prepare on the open window, empties the record of calls,
// calls run, compares the record with calls and last hands the window to check, which can test the
// pane's own text and visibility.
struct handler_case {
    const char* name;
    std::function<void(TDspout&)> prepare;  // model and selectors, before the page runs
    std::function<void(TDspout&)> run;
    // The whole record in order, each entry a routine name with its arguments as text: a missing,
    // extra or swapped call fails the row, and an empty list demands that the page reach no
    // recorded routine.
    std::vector<std::string> calls;
    std::function<void(TDspout&, ResultWindowTest&)> check;  // may be empty
};

void choose(platform::RadioGroup& group, int item) {
    // The guard is a named object and lives until the function returns, so the index changes while
    // it is in force; an unnamed temporary would be gone before the next statement.
    const platform::QuietChanges quiet(group);
    group.set_item_index(item);
}

// Compared with the caption as a whole, so the full-width and plain spaces and the line breaks
// count too.
const char* const strip_reaction_legend =
    "上:基礎梁が負担する\n 　鉛直荷重(kN)\n下:単位長さあたりの\n　 荷重(kN/m)";

const handler_case handler_cases[] = {
    {"PenthouseWallLengths",
     [](TDspout& w) {
         vkcom.penthouse_flag = 1;
         choose(w.RadioGroup1, 0);
     },
     [](TDspout& w) { w.Label5Click(); },
     {"compute_wall_quantities()", "print_effective_wall_length_table(0, 3)",
      "draw_wall_plan_figure(0, 1, 0, 2)"},
     nullptr},
    {"SufficiencyAgainstWindFromCaseZero",
     [](TDspout& w) {
         choose(w.RadioGroup27, 1);
         choose(w.RadioGroup28, 1);
     },
     [](TDspout& w) { w.Label29Click(); },
     {"select_analysis_case(0)", "set_effective_wall_strengths(0)",
      "print_quarter_division_table(0, 2, 1)", "draw_wall_plan_figure(0, 0, 1, 1)"},
     nullptr},
    {"WallStressesUnderNegativeLoading", [](TDspout& w) { w.RadioButton5.set_checked(true); },
     [](TDspout& w) { w.Label6Click(); },
     {"select_analysis_case(4)", "draw_wall_strength_elevation(0, 0)",
      "draw_wall_strength_elevation(1, 0)"},
     nullptr},
    {"HorizontalAxialForcesOfCaseAndKind",
     [](TDspout& w) {
         choose(w.RadioGroup5, 2);
         choose(w.RadioGroup31, 2);
         choose(w.RadioGroup9, 1);
     },
     [](TDspout& w) { w.Label8Click(); },
     {"select_analysis_case(2)", "draw_horizontal_axial_force_plan(1, 1)"}, nullptr},
    {"UpliftWithoutLoadingChoiceIsCaseZero",
     [](TDspout& w) {
         choose(w.RadioGroup6, 3);
         // -1 leaves no item chosen: the page has to fall back on case 0 and not pass -1 on.
         choose(w.RadioGroup32, -1);
     },
     [](TDspout& w) { w.Label9Click(); }, {"select_analysis_case(0)", "draw_uplift_plan(0)"},
     nullptr},
    {"SnowAxialForcesOnlyWithSnowSettings", [](TDspout& w) { choose(w.RadioGroup8, 1); },
     [](TDspout& w) { w.RadioGroup8Click(); }, {},
     [](TDspout& w, ResultWindowTest&) {
         // Item 1 was chosen in prepare, yet without the heavy-snow flag of the next row the page
         // disables it and writes nothing.
         EXPECT_FALSE(w.RadioGroup8.item_enabled(1));
         EXPECT_TRUE(w.RichEdit8.lines().empty());
     }},
    {"SnowAxialForcesInHeavySnow",
     [](TDspout& w) {
         vkcom.general_items.heavy_snow_flag = 1;
         choose(w.RadioGroup8, 1);
     },
     [](TDspout& w) { w.RadioGroup8Click(); }, {"print_column_axial_snow(0)"},
     [](TDspout& w, ResultWindowTest&) { EXPECT_TRUE(w.RadioGroup8.item_enabled(1)); }},
    {"ColumnGroupsOfTheSecondStorey", [](TDspout& w) { choose(w.RadioGroup26, 2); },
     [](TDspout& w) { w.RadioGroup26Click(); },
     {"print_section_group_list(2, 1)", "draw_member_grouping_plan(1, 1)"}, nullptr},
    {"BeamDepthsWithWidthAndTimber",
     [](TDspout& w) {
         // Held in centimetres and shown in millimetres: 10.5 becomes 105 in the caption.
         vkcom.design_beam_width = 10.5f;
         // Grades count from 1 and the names from 0, so grade 2 takes wood_kind_names[1], filled
         // on the next line.
         vkcom.design_timber_grade = 2;
         std::strcpy(vkcom.wood_stresses.wood_kind_names[1], "ひのき");
         choose(w.RadioGroup11, 1);
     },
     [](TDspout& w) { w.Label13Click(); }, {"draw_beam_depth_plan(1)"},
     [](TDspout& w, ResultWindowTest&) {
         EXPECT_EQ(w.Label14.caption(), "梁幅：105(mm)    図中の数字は算定梁せい(mm)");
         EXPECT_EQ(w.Label15.caption(), "材種：ひのき");
     }},
    {"BeamGroupingAndCheckRatioTablesTopDown", [](TDspout& w) { choose(w.RadioGroup25, -1); },
     [](TDspout& w) { w.Label22Click(); },
     {"print_section_group_list(1, 0)", "print_beam_check_ratio_table(2, 1)",
      "print_beam_check_ratio_table(1, 1)", "draw_member_grouping_plan(0, 0)"},
     [](TDspout& w, ResultWindowTest&) {
         // Both ratio tables are called for, yet the pane holds just two headings and two blank
         // lines: the recorded writers add no text of their own here.
         EXPECT_EQ(w.RichEdit21.lines(),
                   (std::vector<std::string>{"   梁の設計", "   梁断面検定比表", "", ""}));
     }},
    {"RigidityCentreOfTheChosenCaseThenBackToZero",
     [](TDspout& w) {
         choose(w.RadioGroup3, 2);
         // Item 3 selects case 3. The selected case is shared state that outlasts the page, hence
         // the last expected call, which puts case 0 back for whatever runs next.
         choose(w.RadioGroup33, 3);
     },
     [](TDspout& w) { w.Label11Click(); },
     {"select_analysis_case(3)", "print_rigidity_centre_table(0, 2)",
      "draw_wall_plan_figure(2, 1, 0, 1)", "select_analysis_case(0)"},
     nullptr},
    {"StripFootingsShowReactionsForTheTotal",
     [](TDspout& w) {
         vkcom.design_policy.mat_foundation_flag = 0;
         // The page must not keep item 3 for strip footings: it moves the selector to item 0
         // itself and draws kind 14.
         choose(w.RadioGroup53, 3);
     },
     [](TDspout& w) { w.Label50Click(); },
     {"floor_has_foundation_beams(1)", "floor_has_foundation_beams(0)",
      "draw_foundation_diagram(14, 0)"},
     [](TDspout& w, ResultWindowTest&) {
         EXPECT_EQ(w.RadioGroup53.item_index(), 0);
         EXPECT_EQ(w.Label50.caption(), strip_reaction_legend);
         EXPECT_TRUE(w.Image27.visible());
     }},
    {"FloorLoadsLegendCarriesTheDesignLoad",
     [](TDspout& w) {
         vkcom.design_policy.mat_foundation_flag = 1;
         // Shown divided by 1000 with three decimals: 2500 appears as 2.500 at the end of the
         // legend.
         vkcom.kkjv[0].kval[1] = 2500.0f;
         choose(w.RadioGroup53, 2);
     },
     [](TDspout& w) { w.Label50Click(); },
     {"floor_has_foundation_beams(1)", "floor_has_foundation_beams(0)",
      "draw_foundation_diagram(12, 0)"},
     [](TDspout& w, ResultWindowTest&) {
         const std::string legend = w.Label50.caption();
         // Compares the tail alone, so the text before it may change. Both lengths count bytes,
         // which keeps multi-byte characters whole; a caption shorter than the tail would make the
         // subtraction wrap and substr throw, failing the row too.
         EXPECT_EQ(legend.substr(legend.size() - std::strlen(" ＝2.500(kN/m2)")), " ＝2.500(kN/m2)");
     }},
    {"StripFootingLayoutLegend",
     [](TDspout& w) {
         vkcom.design_policy.mat_foundation_flag = 0;
         choose(w.RadioGroup54, 0);
     },
     [](TDspout& w) { w.Label52Click(); },
     {"floor_has_foundation_beams(1)", "floor_has_foundation_beams(0)",
      "draw_foundation_diagram(9, 0)"},
     [](TDspout& w, ResultWindowTest&) { EXPECT_EQ(w.Label52.caption(), "基礎形状№"); }},
    {"FoundationChecksOfAMat", [](TDspout&) { vkcom.design_policy.mat_foundation_flag = 1; },
     [](TDspout& w) { w.Label51Click(); },
     {"design_foundation_beams(11)", "floor_has_foundation_beams(1)",
      "floor_has_foundation_beams(0)", "write_foundation_beam_design(1)"},
     [](TDspout& w, ResultWindowTest&) {
         // A mat of no loaded area shows the slab heading alone.
         EXPECT_EQ(w.RichEdit27.lines(),
                   (std::vector<std::string>{"", "■べた基礎の底盤の検定", "", ""}));
     }},
    {"FoundationListsOfStripFootings",
     [](TDspout&) { vkcom.design_policy.mat_foundation_flag = 0; },
     [](TDspout& w) { w.Label36Click(); },
     {"print_foundation_shape_list(1)", "print_foundation_rebar_list(1)",
      "print_opening_rebar_list(1)"},
     [](TDspout& w, ResultWindowTest&) { EXPECT_EQ(w.Memo6.lines().size(), 4u); }},
    {"WindAreasWithoutRoofModelAlongY",
     [](TDspout& w) {
         // A start value other than 1.0 lets the check below show that the page itself sets the
         // scale.
         output_ctx.BAIBAI = 0.6;
         const platform::QuietChanges quiet(w.TabControl5);
         w.TabControl5.set_tab_index(1);
     },
     [](TDspout& w) { w.Label35Click(); }, {"roof_model_present()", "draw_wind_area_figure(0)"},
     [](TDspout&, ResultWindowTest&) { EXPECT_EQ(output_ctx.BAIBAI, 1.0); }},
    {"YieldPointTableBesideTheCurve",
     [](TDspout& w) {
         // The same start value as in the wind-area row, but here it has to be in force again when
         // the page is done.
         output_ctx.BAIBAI = 0.6;
         choose(w.RadioGroup13, 2);
         choose(w.RadioGroup14, 1);
         choose(w.RadioGroup15, 1);
     },
     [](TDspout& w) { w.Label37Click(); },
     {"find_curve_load_maximum()", "draw_storey_curve_graph(1, 1, 1)",
      "out_yield_point_table(1, 1)"},
     [](TDspout& w, ResultWindowTest&) {
         EXPECT_TRUE(w.Panel63.visible());
         EXPECT_EQ(output_ctx.BAIBAI, 0.6);
     }},
};

class PageHandlers : public ResultWindowTest, public ::testing::WithParamInterface<handler_case> {
};

CASE_TEST(PageHandlers, RunTheirWritersAndDrawers) {
    const handler_case& c = GetParam();
    // Floor 0 is told to have foundation beams. The foundation rows expect floor 1 to be asked
    // first and floor 0 next, after which the page settles on floor 0.
    step_answers["floor_has_foundation_beams(0)"] = 1;
    c.prepare(*Dspout);
    calls.clear();
    c.run(*Dspout);
    EXPECT_EQ(calls, c.calls);
    // Rows with nullptr give an empty std::function, and calling one throws.
    if (c.check) c.check(*Dspout, *this);
}

CASE_TABLE(Cases, PageHandlers, handler_cases, case_name());

// A failed input check of the foundation beams leaves the check page empty, also of what
// an earlier showing wrote.
TEST_F(ResultWindowTest, FailedFoundationInputCheckLeavesThePageEmpty) {
    Dspout->RichEdit27.add_line("前回の検定");
    // -1 stands for the failed check. The page must stop there: the single expected call shows
    // that it neither looks for a floor nor writes a design.
    step_answers["design_foundation_beams(11)"] = -1;
    Dspout->Label51Click();
    EXPECT_EQ(calls, std::vector<std::string>{"design_foundation_beams(11)"});
    EXPECT_TRUE(Dspout->RichEdit27.lines().empty());
}

// The curve graph is drawn at 1.4 pixels per unit; the scale chosen before is back after it.
// The projected areas are shown at 1.0, which then stays.
TEST_F(ResultWindowTest, CurvesDrawAtTheirOwnScaleWhichTheWindAreasReset) {
    output_ctx.BAIBAI = 0.6;
    double scale_while_drawing = 0.0;
    // The scale has to be read during the drawing call, because it is back at 0.6 by the time the
    // click returns. Matching the start of the call text accepts any arguments.
    on_routine = [&](const std::string& call) {
        if (call.rfind("draw_storey_curve_graph", 0) == 0) scale_while_drawing = output_ctx.BAIBAI;
    };
    Dspout->Label37Click();
    EXPECT_EQ(scale_while_drawing, 1.4);
    EXPECT_EQ(output_ctx.BAIBAI, 0.6);
    EXPECT_FALSE(Dspout->Panel63.visible()) << "no table beside the curves";
    // Starts from the restored 0.6, so the 1.0 found afterwards comes from this page and not from
    // the curves.
    Dspout->Label35Click();
    EXPECT_EQ(output_ctx.BAIBAI, 1.0);
}

}  // namespace
}  // namespace vk_test
