// Weights per wall line: the band and own weights of a roofed one-storey plan, what each of
// walls, member loads, beam settings, the roof model and a penthouse changes, the eaves of
// an L-shaped plan, and the weight table.
#include "calc/member_design/line_weights.h"
#include "report/member_design/line_weight_table.h"

#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/line_weight_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vk_test {
namespace {

TEST_F(LineWeightTest, RoofedPlanGivesEachWallLineItsBandAndItsEaves) {
    finish();
    calc_line_weights(1);
    struct line_case {
        int d, line;
        float band, own;
    };
    // At 1 kN/m2, Y1 and Y2 each get eaves of 5.0 x 0.5 = 2.5 and the band between them is 5.0 x
    // 3.0 = 15. X1 and X3 each get 4.0 x 0.5 = 2.0 with a band of 4.0 x 4.0 = 16. Either direction
    // adds up to 20 kN.
    const line_case cases[] = {
        {x_dir, 0, untouched, 2.5f},
        {x_dir, 1, 15.0f, 2.5f},
        {y_dir, 0, untouched, 2.0f},
        {y_dir, 2, 16.0f, 2.0f},
    };
    for (const line_case& c : cases) {
        EXPECT_NEAR(band(c.d, c.line), c.band, 1e-4) << c.d << " " << c.line;
        EXPECT_NEAR(own(c.d, c.line), c.own, 1e-4) << c.d << " " << c.line;
    }
    // X2 is not marked as a wall line, so its slot is not written and can be compared exactly.
    EXPECT_EQ(own(y_dir, 1), untouched);
}

TEST_F(LineWeightTest, WeightTableOfTheRoofedPlan) {
    OutputFixture output;
    finish();
    const Lines lines = printed_table();
    EXPECT_TRUE(matches_golden(fixture_path("calc/line_weights_table.txt"), utf8_text(lines)));
    EXPECT_TRUE(holds(lines, " 1階 Ｘ方向"));
    EXPECT_TRUE(holds(
        lines, " │Y1      │屋根        │   1000 │         2.500      │    2.500 │    2.500 │"));
    EXPECT_TRUE(holds(
        lines, " │   ～   │屋根        │   1000 │        15.000      │   15.000 │   15.000 │"));
    EXPECT_TRUE(holds(
        lines, " │   計   │            │        │                    │          │   20.000 │"));
    // One total row per direction: the same 20 kN roof is shared out once along X and once along
    // Y.
    EXPECT_EQ(count_of(lines, " │   計   │            │        │                    │          │   20.000 │"), 2);
}

// The printed table works the weights out for its own rows: every line's weights stored in
// the storey's results stay as they stood.
TEST_F(LineWeightTest, PrintingTheTableLeavesTheStoredWeights) {
    OutputFixture output;
    finish();
    const Lines lines = printed_table();
    // Shows that the weights really were worked out; without this, unchanged slots would prove
    // nothing.
    ASSERT_TRUE(holds(
        lines, " │   ～   │屋根        │   1000 │        15.000      │   15.000 │   15.000 │"));
    for (int d = 0; d < 2; ++d)
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(band(d, line), untouched) << d << " " << line;
            EXPECT_EQ(own(d, line), untouched) << d << " " << line;
        }
}

TEST_F(LineWeightTest, WhatMembersAndSettingsAddToTheLineTheyStartOn) {
    struct member_case {
        const char* what;
        void (*change)();
        float own;
    };
    // Static, so that the lambdas in the table can use it without a capture and still convert to
    // plain function pointers.
    static const auto line_loaded_beam = [] {
        // Load number 1 refers to entry 0 of the list.
        add_plan_beam(0, 1, 2, 2, 2).line_load_no() = 1;
        float* load = vkcom.wall_floor_spec_tables.line_load_list[0].floats;
        load[0] = 800;
        load[1] = 600;
        load[2] = 1000;
    };
    // Returns the stored record itself, so a case can still change its kind after it has been
    // added and counted.
    static const auto setting = []() -> beam_spec_record& {
        beam_spec_record& s = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
        s = beam_spec_record{};
        s.storey = 1;
        s.start_x = 1;
        s.start_y = s.end_y = 2;
        s.end_x = 2;
        s.transfer_added_load = 1;
        s.added_w = 500;
        s.added_p = 3000;
        return s;
    };
    // The beam on Y2 is 2 m long. Its line load adds 600 x 2 = 1.2 kN, or (600 + 0.35 x 1000) x 2
    // = 1.9 kN with snow; the 800 enters neither. The setting adds 500 x 2 = 1.0 kN, and kind 272
    // adds the 3000 N as well, making 4.0 kN.
    const member_case cases[] = {
        {"line load, seismic part", [] { line_loaded_beam(); }, 2.5f + 1.2f},
        {"line load with 35 % of its snow", [] {
             line_loaded_beam();
             vkcom.general_items.snow_load_flag = 1;
             vkcom.general_items.seismic_snow_reduction = 35;
         }, 2.5f + 1.9f},
        {"setting over a beam", [] {
             add_plan_beam(0, 1, 2, 2, 2);
             setting();
         }, 2.5f + 1.0f},
        {"setting of a kind over 200", [] {
             add_plan_beam(0, 1, 2, 2, 2);
             setting().kind_code = 272;
         }, 2.5f + 4.0f},
        {"setting where no member starts", [] { setting().kind_code = 272; }, 2.5f},
    };
    for (const member_case& c : cases) {
        // A fresh plan for each case, since the loads and settings of an earlier one would add to
        // the next; the last case relies on having no beam.
        build(1);
        EXPECT_NEAR(y2_own_after(c.change), c.own, 1e-4) << c.what;
    }
}

TEST_F(LineWeightTest, OuterWallWithTheWallToRoofSettingBringsItsFaceAsLength) {
    // An outer wall X1-X2 on Y1 under a flat roof 1.5 m above the storey top: 3 m2 of face
    // over h 3.0 m adds 2.0 m to its 2.0 m. Outer walls of level 0 are 1.5 m high (half
    // the storey) and weigh 1000 N/m2.
    add_plan_wall(0, 1, 1, 2, 1).exterior = 1;
    storey_result_record& level = vkcom.kcal[0];
    item_areas(level)[4] = 3.0f;
    exterior_length(level) = 2.0f;
    item_unit_loads(level)[4] = 1000;
    finish();
    const double top = vkcom.htbl[0][0][0].za[2];
    // The roof reaches 500 mm past the 4000 x 3000 mm plan on each side, like the eaves.
    add_flat_roof(1, -500, -500, 4500, 3500, top + 1500);
    calc_line_weights(1);
    EXPECT_NEAR(own(x_dir, 0), 2.5 + 2.0 * 1.5, 1e-4);
    vkcom.auto_outer_wall_roof_load = 1;
    // The second run replaces the first result instead of adding to it: the wall's part goes from
    // 2.0 x 1.5 = 3.0 kN to 4.0 x 1.5 = 6.0 kN, so the line goes from 5.5 to 8.5 kN.
    calc_line_weights(1);
    EXPECT_NEAR(own(x_dir, 0), 2.5 + 4.0 * 1.5, 1e-3);
}

TEST_F(LineWeightTest, BelowARoofModelTheRoofCellsAreFloorsWithoutEaves) {
    OutputFixture output;
    build(2);
    item_unit_loads(vkcom.kcal[1])[2] = 2000;
    roof_storey& block = vkcom.roof_model[2];
    load_polygon& polygon = block.load_polygons[block.load_polygon_count++];
    set_polygon_load_kind(polygon, 1);
    set_polygon_vertex_count(polygon, 3);
    // The vertices set here lie only 1 m from the origin, yet the whole 4 x 3 = 12 m2 of plan is
    // expected as floor at 2 kN/m2.
    set_polygon_vertex(polygon, 1, {1000, 0, 0});
    set_polygon_vertex(polygon, 2, {0, 1000, 0});
    finish();
    calc_line_weights(1);
    EXPECT_NEAR(band(x_dir, 1), 12 * 2.0, 1e-4);
    // Without eaves an outer line gets no own weight at all: the slot is left alone, not set to 0.
    EXPECT_EQ(own(x_dir, 0), untouched);
    const Lines lines = printed_table();
    EXPECT_TRUE(holds(
        lines, " │   ～   │床          │   2000 │        12.000      │   24.000 │   24.000 │"));
}

TEST_F(LineWeightTest, WallsOfAPenthouseAboveAreLabelledByWhetherItIsNumbered) {
    OutputFixture output;
    vkcom.penthouse_flag = 1;
    // Storey index 1 lies above the single storey of the plan. The three walls differ in outer,
    // inner and load selection 1, so that each brings out one label.
    add_plan_wall(1, 1, 1, 2, 1).exterior = 1;
    add_plan_wall(1, 2, 1, 3, 1).exterior = 0;
    add_plan_wall(1, 1, 2, 2, 2).wall_load_selection() = 1;
    finish();
    struct label_case {
        int numbered;
        const char* outer;
        const char* inner;
        const char* kind_1;
    };
    const label_case cases[] = {{0, "外壁PH階", "内壁PH階", "壁1 PH階"},
                                {1, "外壁 2階", "内壁 2階", "壁1  2階"}};
    for (const label_case& c : cases) {
        // Changed between two prints without finishing the model again, so the label must be
        // chosen while printing.
        vkcom.penthouse_as_fourth = c.numbered;
        const std::string text = utf8_text(printed_table());
        for (const char* label : {c.outer, c.inner, c.kind_1})
            EXPECT_NE(text.find(platform::cp932_to_utf8(platform::format_text("│%-12s│", label))),
                      std::string::npos)
                << platform::cp932_to_utf8(label);
    }
}

TEST_F(LineWeightTest, EavesOfAnLShapedPlanLoseTheInnerCornerOnce) {
    // Cells (1, 1), (2, 1) and (1, 2) roofed over lines X 0, 2, 4 m and Y 0, 3, 6 m: 18 m2
    // of plan and 20 m of outline with five outer corners and one inner corner, eaves
    // 20 x 0.5 + (5 - 1) x 0.25 = 11 m2.
    start_walls(1, {2.0, 2.0}, {3.0, 3.0});
    vkcom.storey_heights.eaves_projection_x = 0.5f;
    vkcom.storey_heights.eaves_projection_y = 0.5f;
    roof_cell(0, 1, 1);
    roof_cell(0, 2, 1);
    roof_cell(0, 1, 2);
    item_unit_loads(vkcom.kcal[1])[0] = 1000;
    for (int d = 0; d < 2; ++d) mark_wall_lines(d, {0, 1, 2});
    finish();
    calc_line_weights(1);
    for (int d = 0; d < 2; ++d) {
        double total = 0;
        for (int line = 0; line < 3; ++line) total += own(d, line) + (line > 0 ? band(d, line) : 0);
        EXPECT_NEAR(total, 29.0, 1e-4) << d;
    }
}

// With the page full before Y2, the table closes, the page breaks and the table opens again
// with its heading and header before Y2's band.
TEST_F(LineWeightTest, PrintedTableBreaksThePageBeforeAWallLine) {
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
    finish();
    begin_printed_report();
    // Starts far enough down the page that Y1's row still fits and the break falls before Y2; the
    // positions checked below depend on it.
    set_line_count(63);
    print_storey_weight_table(1, 0, 0);
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    // The two lines before the form feed are read next, so they must exist.
    ASSERT_GE(form_feed - lines.begin(), 2);
    EXPECT_EQ(*(form_feed - 2),
              " │Y1      │屋根        │   1000 │         2.500      │    2.500 │    2.500 │");
    EXPECT_EQ(*(form_feed - 1), " └────┴──────┴────┴──────────┴─────┴─────┘");
    // Offset 6 is read below. The heading stands at offset 1 and the table header takes 2 to 5,
    // which puts the band's row at 6.
    ASSERT_GE(lines.end() - form_feed, 7);
    EXPECT_EQ(*(form_feed + 1), " 1階 Ｘ方向");
    EXPECT_EQ(*(form_feed + 6),
              " │   ～   │屋根        │   1000 │        15.000      │   15.000 │   15.000 │");

    print_text_target(10, 6);
    end_print_document();
    // Checks only that the first page can be turned into an image; what the image shows is not
    // compared.
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/line_weight_table.png"));
}

}  // namespace
}  // namespace vk_test
