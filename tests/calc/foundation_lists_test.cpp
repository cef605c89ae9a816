// The foundation lists: which shapes and condition sets the placed beams use, the three
// boxed lists as report lines, and a long shape list breaking its page on the printer.
#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_work.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/foundation_list_tables.h"
#include "tests/calc/listed_layout.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;


class FoundationLists : public ::testing::Test {
protected:
    // The lines one writer puts into the main form's text target.
    Lines written(const std::function<void(int)>& writer) {
        select_text_target(nullptr, 1);
        writer(0);
        return current_text_target_lines();
    }

    OutputFixture output;
};

const std::string shape_separator =
    "├─┼──────┼───────┼────────┼─────┼────┼───────┼─────┤";
const std::string shape_bottom =
    "└─┴──────┴───────┴────────┴─────┴────┴───────┴─────┘";
const std::string opening_note = " ※主筋材質は基礎配筋リストで指定されたものを使用";

TEST_F(FoundationLists, LayoutFListsOneShapeOneSetAndTheOpeningSet) {
    build_listed_layout_f();
    build_and_number();
    const Lines shapes = written(print_foundation_shape_list);
    const Lines expected_shapes = {
        "■基礎形状　単位(mm)",
        "┌─┬──────┬───────┬────────┬─────┬────┬───────┬─────┐",
        "│№│ 立上がり幅 │ フーチング幅 │ 立ち上がり高さ │根入れ深さ│ 底盤厚 │  布基礎形状  │ 偏心距離 │",
        shape_separator,
        "│ 1│      150   │　　   450 　 │　　    400 　　│     300  │    150 │      ⊥      │          │",
        shape_bottom};
    EXPECT_EQ(shapes, expected_shapes);

    const Lines rebars = written(print_foundation_rebar_list);
    ASSERT_EQ(rebars.size(), 10u);
    EXPECT_EQ(rebars[0], "■基礎配筋リスト　単位(mm)");
    EXPECT_EQ(rebars[8], "│ 1│SD295A│ D13│ 2│    │  │ D13│ 2│    │  │  70│ SR235│ D10│ 200│ 1│無│"
                         "SD295A│ D13│ 200│");
    EXPECT_EQ(rebars[9], "└─┴───┴──┴─┴──┴─┴──┴─┴──┴─┴──┴───┴──┴──┴─┴─┴───┴──┴──┘");

    const Lines openings = written(print_opening_rebar_list);
    ASSERT_EQ(openings.size(), 11u);
    EXPECT_EQ(openings[0], "■人通口下配筋リスト　単位(mm)　");
    EXPECT_EQ(openings[8], "│ 1│ D13│ 2│    │  │ D13│ 2│    │  │  60│");
    EXPECT_EQ(openings[9], "└─┴──┴─┴──┴─┴──┴─┴──┴─┴──┘");
    EXPECT_EQ(openings[10], opening_note);
}

TEST_F(FoundationLists, SetsAreNumberedBySetWithSecondBarGroupsAndShearBars) {
    const layout_f_beams f = build_listed_layout_f();
    condition_entry& third = vkcom.foundation_beam_conditions[2];
    third = vkcom.foundation_beam_conditions[0];
    third.upper_bar_count2() = 1;
    third.upper_bar_size2() = 2;
    third.shear_bar_count() = 1;
    third.shear_in_capacity() = 1;
    third.main_bar_grade() = 7;  // outside the table: an empty name
    beam(f.fb2).condition_set() = 2;
    build_and_number();
    const Lines rebars = written(print_foundation_rebar_list);
    ASSERT_EQ(rebars.size(), 12u);
    EXPECT_EQ(rebars[8].substr(0, 6), "│ 1│");
    EXPECT_EQ(rebars[9], "├─┼───┼──┼─┼──┼─┼──┼─┼──┼─┼──┼───┼──┼──┼─┼─┼───┼──┼──┤");
    EXPECT_EQ(rebars[10], "│ 3│      │ D13│ 2│ D16│ 1│ D13│ 2│    │  │  70│ SR235│ D10│ 200│ 2│有│"
                          "SD295A│ D13│ 200│");
}

struct omitted_case {
    const char* name;
    std::function<void(const layout_f_beams&)> alter;
    bool shape_list, opening_list;
};

class FoundationListsOmitted : public FoundationLists,
                               public ::testing::WithParamInterface<omitted_case> {};

CASE_TEST(FoundationListsOmitted, ListsOnlyWhatValidRealBeamsUse) {
    const layout_f_beams f = build_listed_layout_f();
    GetParam().alter(f);
    build_and_number();
    EXPECT_EQ(written(print_foundation_shape_list).empty(), !GetParam().shape_list);
    EXPECT_EQ(written(print_opening_rebar_list).empty(), !GetParam().opening_list);
}

CASE_TABLE(LayoutF, FoundationListsOmitted,
           vk_test::case_list(
               omitted_case{"opening_without_own_bars",
                            [](const layout_f_beams&) {
                                vkcom.foundation_beam_openings[0].own_reinforcement() = 0;
                            },
                            true, false},
               omitted_case{"opening_only_on_a_dummy",
                            [](const layout_f_beams& f) { beam(f.fb1).dummy() = 1; }, true, false},
               omitted_case{"opening_only_on_an_invalid_beam",
                            [](const layout_f_beams& f) { beam(f.fb1).footing_width() = 0.0f; },
                            true, false},
               omitted_case{
                   "mat_foundation_has_no_shapes",
                   [](const layout_f_beams&) { vkcom.design_policy.mat_foundation_flag = 1; },
                   false, true}),
           [](const ::testing::TestParamInfo<omitted_case>& info) {
               return std::string(info.param.name);
           });

TEST_F(FoundationLists, ASetUsedByNoValidRealBeamIsNotListed) {
    const layout_f_beams f = build_listed_layout_f();
    vkcom.foundation_beam_conditions[1] = vkcom.foundation_beam_conditions[0];
    beam(f.fb2).condition_set() = 1;
    beam(f.fb2).dummy() = 1;
    build_and_number();
    EXPECT_EQ(foundation_work.reinforcement_set_used[0], 1);
    EXPECT_EQ(foundation_work.reinforcement_set_used[1], 0);
    EXPECT_EQ(written(print_foundation_rebar_list).size(), 10u);
}

TEST_F(FoundationLists, ShapesDifferingOnlyInEmbedmentGetTheirOwnNumbers) {
    const layout_f_beams f = build_listed_layout_f();
    beam(f.fb2).use_own_embedment() = 1;
    beam(f.fb2).embedment_depth() = 30.1f;
    vkcom.foundation_beam_conditions[0].strip_shape() = 2;
    vkcom.foundation_beam_conditions[0].eccentric_distance() = 5.0f;
    build_and_number();
    const std::vector<foundation_shape_entry>& table = foundation_work.foundation_shape_table;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].embedment, 301);
    EXPECT_EQ(foundation_shape_number(f.fb1, table), 1);
    EXPECT_EQ(foundation_shape_number(f.fb2, table), 2);
    EXPECT_EQ(foundation_shape_number(f.fb3, table), 1);
    const Lines shapes = written(print_foundation_shape_list);
    ASSERT_EQ(shapes.size(), 8u);
    EXPECT_EQ(shapes[6], "│ 2│      150   │　　   450 　 │　　    400 　　│     301  │    150 │  "
                         "⊥ 偏心あり │      50  │");
}

TEST_F(FoundationLists, OtherModesWriteNothing) {
    build_listed_layout_f();
    build_and_number();
    EXPECT_TRUE(written([](int) { print_foundation_rebar_list(2); }).empty());
    set_report_output_mode(0);
}

// Sixty beams of one span each along Y1, each 1 cm higher than the one before.
void place_sixty_shapes() {
    start_foundation_building(std::vector<double>(60, 1.0), {1.0});
    for (int k = 0; k < 60; ++k) {
        foundation_beam_spec shape{k + 1, 1, k + 2, 1};
        shape.rising_height = 40.0f + static_cast<float>(k);
        place_foundation_beam(0, shape);
    }
    build_and_number();
}

TEST_F(FoundationLists, SixtyShapesFillAPageAndRepeatTheHeading) {
    PageSetupAnswer answer(1, 0);
    place_sixty_shapes();
    ASSERT_EQ(foundation_work.foundation_shape_table.size(), 60u);
    begin_printed_report();
    print_foundation_shape_list(0);
    report_new_page();
    restore_view();
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_GE(pages.size(), 2u);
    // The PDF text has neither blanks nor full-width blanks.
    auto squeezed = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        const std::string wide_blank = "　";
        for (auto at = text.find(wide_blank); at != std::string::npos; at = text.find(wide_blank))
            text.erase(at, wide_blank.size());
        return text;
    };
    const std::string continued = squeezed("■布基礎形状　単位(mm)");
    EXPECT_EQ(pages[0].find(continued), std::string::npos);
    EXPECT_NE(pages[0].find(squeezed(shape_bottom)), std::string::npos);
    EXPECT_NE(pages[1].find(continued), std::string::npos);
    int rows = 0;
    for (const std::string& page : pages)
        for (int k = 1; k <= 60; ++k)
            if (page.find(platform::format_text("│%d│150│", k)) != std::string::npos) ++rows;
    EXPECT_EQ(rows, 60);
}

}  // namespace
}  // namespace vk_test
