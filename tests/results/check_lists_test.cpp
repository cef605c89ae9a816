// The column and beam lists behind the tab rows of the check pages: which storey the
// selectors offer and select, which members get a tab and how it is captioned, the whole of
// a busy level, and report mode, which leaves the window's controls alone.
#include "results/figures/check_figures.h"
#include "results/figures/check_tabs.h"

#include "output/output_context.h"
#include "tests/results/check_page_fixture.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

class CheckLists : public ::testing::Test {
protected:
    CheckLists() : output_(check_page_layout()), controls_(output_) {}
    ~CheckLists() override {
        clear_check_pages();
        reset_model(true);
    }

    OutputFixture output_;
    CheckPageControls controls_;
};

// A building, the items selected before, and what the column page and the beam page offer
// and list after the storey selector's click (list builder, then figure).
struct storey_case {
    const char* name;
    int kai;
    int structure_kind;
    int penthouse;
    int column_item_before;
    int beam_item_before;
    std::vector<int> column_items;
    int column_item;
    int column_storey;  // -1: no storey, an empty list
    std::vector<int> beam_items;
    int beam_item;
    int beam_level;
};

class CheckListStoreys : public CheckLists, public ::testing::WithParamInterface<storey_case> {};

CASE_TEST(CheckListStoreys, SelectorsOfferTheBuildingsStoreysAndListThem) {
    const storey_case& c = GetParam();
    check_building(4, 4, c.kai, c.structure_kind, c.penthouse);
    // One checked column and one checked beam per level, at the level's own X index.
    for (int level = 0; level < c.kai + c.penthouse; ++level) {
        add_column(level, level, 0, level + 1);
        add_beam(level, level + 1, 2, level + 1, 3, level + 1, 1);
    }
    hold_check_results(4, 4);
    controls_.column_storeys.set_item_index(c.column_item_before);
    controls_.beam_levels.set_item_index(c.beam_item_before);

    build_column_check_tabs();
    draw_column_check_figure();
    draw_beam_check_figure();
    build_beam_check_tabs();

    EXPECT_EQ(enabled_items(controls_.column_storeys), c.column_items);
    EXPECT_EQ(controls_.column_storeys.item_index(), c.column_item);
    EXPECT_EQ(column_check_storey, c.column_storey);
    if (c.column_storey < 0) {
        EXPECT_EQ(column_check_tab_count, 0);
        EXPECT_EQ(controls_.column_tabs.tab_count(), 0);
        EXPECT_EQ(column_check_tab_index, -1);
    } else {
        ASSERT_EQ(column_check_tab_count, 1);
        EXPECT_EQ(column_check_tabs[0].x_index, c.column_storey);
        EXPECT_EQ(column_check_tab_index, 0);
    }
    EXPECT_EQ(enabled_items(controls_.beam_levels), c.beam_items);
    EXPECT_EQ(controls_.beam_levels.item_index(), c.beam_item);
    EXPECT_EQ(beam_check_level, c.beam_level);
    if (c.beam_level < 0) {
        EXPECT_EQ(beam_check_tab_count, 0);
        EXPECT_EQ(controls_.beam_tabs.tab_count(), 0);
    } else {
        ASSERT_EQ(beam_check_tab_count, 1);
        EXPECT_EQ(beam_check_tabs[0].x_index, c.beam_level);
    }
}

CASE_TABLE(
    Buildings, CheckListStoreys,
    vk_test::case_list(
        // A selected "３階柱" moves to "２階柱"; only the roof beams are offered.
        storey_case{"TwoStoreysOverConcrete", 2, 2, 0, 1, -1, {2}, 2, 1, {1}, 1, 1},
        storey_case{"TwoTimberStoreysRoofBeams", 2, 1, 0, -1, 1, {2, 3}, 3, 0, {1, 3}, 1, 1},
        storey_case{
            "ThreeStoreysAndPenthouse", 3, 1, 1, 0, 0, {0, 1, 2, 3}, 0, 3, {0, 1, 2, 3}, 0, 3},
        storey_case{"ThreeStoreysOverSteel", 3, 3, 0, 3, 3, {1, 2}, 2, 1, {1, 2}, 2, 1},
        storey_case{"OneTimberStorey", 1, 1, 0, -1, -1, {3}, 3, 0, {1}, 1, 0},
        // Nothing to select: no list, no tab, no figure.
        storey_case{"OneConcreteStorey", 1, 2, 0, 3, 1, {}, -1, -1, {}, -1, -1},
        storey_case{"OneConcreteStoreyWithPenthouse", 1, 2, 1, 0, 0, {0}, 0, 1, {}, -1, -1}),
    [](const ::testing::TestParamInfo<storey_case>& info) { return info.param.name; });

TEST_F(CheckLists, ColumnsOfTheStoreyInGridOrderCaptionedYFirst) {
    check_building(3, 3, 2);
    add_column(1, 2, 0, 3);
    add_column(1, 0, 1, 1);
    add_column(1, 1, 1, 0);     // no check result
    add_column(1, 2, 1, 2, 0);  // not checked
    add_column(1, 1, 2, 2);
    add_column(0, 0, 0, 4);  // another storey
    hold_check_results(4, 0);
    controls_.column_storeys.set_item_index(2);  // "２階柱"
    build_column_check_tabs();
    controls_.column_tabs.set_tab_index(2);

    build_column_check_tabs();

    ASSERT_EQ(column_check_tab_count, 3);
    const std::vector<std::vector<int>> entries = {{2, 0, 2, 0}, {0, 1, 0, 1}, {1, 2, 1, 4}};
    for (int k = 0; k < 3; ++k) {
        const column_check_tab& t = column_check_tabs[static_cast<std::size_t>(k)];
        EXPECT_EQ((std::vector<int>{t.x_index, t.y_index, t.check_index, t.column_index}),
                  entries[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(tab_captions(controls_.column_tabs),
              (std::vector<std::string>{"Y1-X3", "Y2-X1", "Y3-X2"}));
    // The tab chosen before the rebuild stays chosen, and the list follows it.
    EXPECT_EQ(controls_.column_tabs.tab_index(), 2);
    EXPECT_EQ(column_check_tab_index, 2);
}

// Beam group 4 has three members, one of them its representative; beam 5 starts a
// beam-calculation setting without representing its group.
void two_groups_of_beams() {
    check_building(4, 3, 1);
    add_beam(0, 1, 2, 2, 2, 4, 2);
    add_beam(0, 2, 2, 4, 2, 4, 1);
    add_beam(0, 1, 1, 1, 3, 4, 2);
    add_beam(0, 3, 1, 3, 2, 5, 2);
    vkcom.htbl[0][0][2].sg[1] = 1;
    add_beam(0, 1, 3, 2, 3, 0, 1);  // no check result
    hold_check_results(0, 5);
}

TEST_F(CheckLists, OnlyRepresentativesWhenTheBuildingAsksForThem) {
    two_groups_of_beams();
    vkcom.group_representative_output = 1;
    controls_.beam_levels.set_item_index(1);
    build_beam_check_tabs();
    ASSERT_EQ(beam_check_tab_count, 1);
    const beam_check_tab& t = beam_check_tabs[0];
    EXPECT_EQ((std::vector<int>{t.x_index, t.y_index, t.direction, t.check_index}),
              (std::vector<int>{1, 1, 0, 3}));
    EXPECT_EQ(tab_captions(controls_.beam_tabs), (std::vector<std::string>{"Y2通りX2-X4"}));
}

TEST_F(CheckLists, RepresentativesAndSettingStartsOtherwiseAlongXThenY) {
    two_groups_of_beams();
    controls_.beam_levels.set_item_index(1);
    build_beam_check_tabs();
    ASSERT_EQ(beam_check_tab_count, 2);
    const beam_check_tab& t = beam_check_tabs[1];
    EXPECT_EQ((std::vector<int>{t.x_index, t.y_index, t.direction, t.check_index}),
              (std::vector<int>{2, 0, 1, 4}));
    EXPECT_EQ(tab_captions(controls_.beam_tabs),
              (std::vector<std::string>{"Y2通りX2-X4", "X3通りY1-Y2"}));
}

TEST_F(CheckLists, TheWallStartingAtANodeStandsForTheBeamUnderIt) {
    check_building(3, 3, 1);
    add_beam(0, 1, 1, 3, 1, 1, 1);
    add_bearing_wall(0, 1, 1, 2, 1, 2, 1);
    add_wall(0, 1, 1, 2, 1, 3, 1);
    add_beam(0, 1, 2, 2, 2, 1, 1);
    add_bearing_wall(0, 1, 2, 2, 2, 2, 1);
    hold_check_results(0, 3);
    controls_.beam_levels.set_item_index(1);
    build_beam_check_tabs();
    ASSERT_EQ(beam_check_tab_count, 2);
    EXPECT_EQ(beam_check_tabs[0].check_index, 2);
    EXPECT_EQ(beam_check_tabs[1].check_index, 1);
    EXPECT_EQ(tab_captions(controls_.beam_tabs),
              (std::vector<std::string>{"Y1通りX1-X2", "Y2通りX1-X2"}));
}

// Every member of a full level gets its entry: 2000 walls and 2000 bearing walls along X,
// 500 beams along Y, each starting at its own node.
TEST_F(CheckLists, ABusyLevelListsEveryCheckedMember) {
    check_building(max_grid_lines, max_grid_lines, 1);
    for (int y = 1; y <= 50; ++y)
        for (int x = 1; x <= 40; ++x) {
            add_wall(0, x, y, x + 1, y, x, 1);
            add_bearing_wall(0, x, y + 50, x + 1, y + 50, x, 1);
        }
    for (int x = 51; x <= 60; ++x)
        for (int y = 1; y <= 50; ++y) add_beam(0, x, y, x, y + 1, y, 1);
    hold_check_results(0, 50);
    figure_report_mode = 1;
    beam_check_level = 0;

    build_beam_check_tabs();

    ASSERT_EQ(beam_check_tab_count, 4500);
    ASSERT_EQ(beam_check_tabs.size(), 4500u);
    const beam_check_tab& last = beam_check_tabs.back();
    EXPECT_EQ((std::vector<int>{last.x_index, last.y_index, last.direction, last.check_index}),
              (std::vector<int>{59, 49, 1, 49}));
}

TEST_F(CheckLists, ReportModeLeavesSelectorsTabsAndImagesAlone) {
    check_building(3, 3, 2);
    add_column(0, 0, 0, 1);
    add_column(1, 1, 1, 2);
    add_beam(1, 1, 1, 2, 1, 1, 1);
    hold_check_results(2, 1);
    result_lists.beam_check_results[0].span() = 182;
    controls_.column_storeys.set_item_index(1);  // "３階柱", which a two-storey house lacks
    controls_.beam_levels.set_item_index(3);
    controls_.column_tabs.set_tabs({"a", "b", "c"});
    controls_.column_tabs.set_tab_index(2);
    controls_.beam_tabs.set_tabs({"d"});
    const std::vector<int> column_items = enabled_items(controls_.column_storeys);

    figure_report_mode = 1;
    select_image_canvas(
        dynamic_cast<platform::Image*>(output_.result_window().find_component("Image13")));
    output_ctx.BAIBAI = 1.0;
    output_ctx.page_flip_height = 400;
    output_ctx.output_origin = {100, 0};
    column_check_storey = 1;
    beam_check_level = 1;
    build_column_check_tabs();
    build_beam_check_tabs();
    column_check_tab_index = beam_check_tab_index = 0;
    draw_column_check_figure();
    draw_beam_check_figure();

    EXPECT_EQ(column_check_tab_count, 1);
    EXPECT_EQ(column_check_tabs[0].check_index, 1);
    EXPECT_EQ(beam_check_tab_count, 1);
    EXPECT_EQ(controls_.column_storeys.item_index(), 1);
    EXPECT_EQ(enabled_items(controls_.column_storeys), column_items);
    EXPECT_EQ(controls_.beam_levels.item_index(), 3);
    EXPECT_EQ(tab_captions(controls_.column_tabs), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(controls_.column_tabs.tab_index(), 2);
    EXPECT_EQ(tab_captions(controls_.beam_tabs), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(output_.image_recorder("Image11").records().empty());
    EXPECT_TRUE(output_.image_recorder("Image12").records().empty());
    // The figures land where the caller's view puts them: the column's "N" 100 units right.
    bool n_at_view = false;
    for (const platform::CanvasRecord& r : output_.image_recorder("Image13").records())
        n_at_view = n_at_view || (r.operation == "text_out" && r.text == "N" &&
                                  r.arguments == std::vector<int>{147, 400 - 153});
    EXPECT_TRUE(n_at_view);
}

}  // namespace
