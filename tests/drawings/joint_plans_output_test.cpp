// The joint plans and the beam-joint legend on the other back ends: a printed document, a
// screen image, a page window that cuts a wall, and a grid without spans.
#include "drawings/beam_joint_plan.h"
#include "drawings/beam_joints.h"
#include "drawings/hardware_plan.h"

#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "tests/drawings/joint_building.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::fields;
using vk_test::Lines;
using vk_test::number;
using namespace vk_test::joint_plan;

// Both the printed and the screen test look for these, so they hold only what the plans themselves
// write. "105×240" comes from the beams designed 10.5 by 24.0.
const char* const plan_texts[] = {"HD10", "HD5", "*", "BH1,2", "3.25", "105×240",
                                  "X1", "X4", "Y1", "Y3"};

TEST(JointPlansPrint, PlansAndLegendInADocument) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    vk_test::build_joint_building();
    begin_print_document();
    // The legend is written to the text target first and reaches the document with
    // print_text_target; the plans are then drawn directly into the same document.
    select_text_target(nullptr, 1);
    print_beam_joint_legend();
    print_text_target(6, 4);
    // Paired with restore_view below, so the changed view does not outlast the two plans.
    set_plan_view_upper_half();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_hardware_plan(0), 1);
    EXPECT_EQ(draw_beam_joint_plan(1, 0), 1);
    restore_view();
    // The document has to be ended before its PDF file is read back.
    end_print_document();
    std::string all;
    // The pages are joined because the test asks only that a text is printed, not on which page.
    for (const std::string& page : vk_test::pdf_page_texts(fixture.pdf_file())) all += page;
    for (const char* text : plan_texts) EXPECT_NE(all.find(text), std::string::npos) << text;
    // "BH1" also occurs in the plan text "BH1,2"; the title, the description and the capacity
    // 12.5, written with three decimals, are what show the legend.
    for (const char* text : {"梁接合部伏図凡例", "BH1", "羽子板ボルト", "12.500"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

TEST(JointPlansImage, SameTextsOnTheScreen) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_joint_building();
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_hardware_plan(0), 1);
    EXPECT_EQ(draw_beam_joint_plan(1, 0), 1);
    std::vector<std::string> texts;
    // The recorder keeps other drawing operations too, so only the text output is picked out.
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records())
        if (record.operation == "text_out") texts.push_back(record.text);
    for (const char* text : plan_texts)
        EXPECT_GE(vk_test::count_text(texts, text), 1) << text;
}

TEST(HardwarePlanWindow, WallEnteringTheWindowDrawnFromItsEdge) {
    vk_test::OutputFixture fixture;
    vk_test::build_joint_building();
    const dxf_readout dxf = vk_test::drawn_in_dxf(fixture, [] {
        vk_test::whole_grid_window();
        set_page_window_origin(0, 0, 0, 1, 0);
        // Indices count from zero here, so 1 is X2. The through column on X2 stays inside the
        // window, which origin_of needs.
        set_page_window_start({1, 0, 0});
        draw_hardware_plan(0);
    });
    // The window starts at X2; W1 (X1-X4 on Y1) is drawn from 100 mm after X2.
    const plane_point o = origin_of(dxf);
    // X2 lies at 2000 and X4 at 6000; the wall line stops 100 short of each, giving 2100 to 5900.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 2100, 0, 5900, 0));
    // "HD5" belongs to the column at X4/Y1. The joints of the two X1 columns fall outside the
    // window.
    EXPECT_EQ(dxf.texts(joint_layer), (Lines{"HD5"}));
}

TEST(JointPlansWithoutSpans, DrawNothing) {
    vk_test::OutputFixture fixture;
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    // Starting at -1 proves that each 0 below was returned by a call and is not a leftover.
    int results[3] = {-1, -1, -1};
    const dxf_readout dxf = vk_test::drawn_in_dxf(fixture, [&] {
        vk_test::whole_grid_window();
        results[0] = draw_hardware_plan(0);
        results[1] = draw_beam_joint_plan(1, 0);
        results[2] = draw_hardware_plan_dxf(0);
    });
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 0);
    // No layer is given, so a stray line, text or circle on any layer fails the test.
    for (const char* kind : {"LINE", "TEXT", "CIRCLE"}) EXPECT_EQ(dxf.of_kind(kind), Lines{}) << kind;
}

}  // namespace
