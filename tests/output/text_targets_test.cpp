// Text targets: which memo or rich edit collects the report lines, and when the printed
// page counts as full.
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/text_targets.h"

#include "platform/form.h"
#include "platform/text_views.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

vk_test::ResultWindowLayout result_window() {
    return vk_test::ResultWindowLayout()
        .image("Image13", 100, 100)
        .rich_edit("RichEdit1")
        .rich_edit("RichEdit4")
        .memo("Memo1");
}

void prefill(vk_test::OutputFixture& fixture, const std::string& name) {
    platform::Control* control = fixture.result_window().find_component(name);
    if (!control) control = fixture.main_form().find_component(name);
    dynamic_cast<platform::TextView&>(*control).add_line("old");
}

struct SelectionCase {
    const char* name;
    const char* target_name;  // null: the main form's hidden control
    int kind;
    const char* receiving_control;
};

class TextTargetSelection : public ::testing::TestWithParam<SelectionCase> {};

CASE_TEST(TextTargetSelection, ClearsTheTargetAndCountsOn) {
    const SelectionCase& c = GetParam();
    vk_test::OutputFixture fixture(result_window());
    prefill(fixture, c.receiving_control);
    set_line_count(5);
    EXPECT_EQ(select_text_target(c.target_name, c.kind), 0);
    EXPECT_EQ(fixture.target_lines(c.receiving_control), Lines{});
    EXPECT_EQ(put_text_line("壁量計算"), 6);
    EXPECT_EQ(put_text_line("\f"), 7);
    EXPECT_EQ(put_text_line(""), 8);
    EXPECT_EQ(fixture.target_lines(c.receiving_control), (Lines{"壁量計算", "\f", ""}));
}

CASE_TABLE(Cases, TextTargetSelection,
           vk_test::case_list(SelectionCase{"hidden_memo", nullptr, 4, "Memo2"},
                              SelectionCase{"hidden_rich_edit", nullptr, 1, "RichEdit2"},
                              SelectionCase{"any_other_kind_is_a_rich_edit", nullptr, 0,
                                            "RichEdit2"},
                              SelectionCase{"named_rich_edit", "RichEdit4", 1, "RichEdit4"},
                              SelectionCase{"named_memo", "Memo1", 4, "Memo1"}),
           [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST(TextTargets, KindPicksWhichOfTheTwoTargetsTakesTheLines) {
    vk_test::OutputFixture fixture(result_window());
    select_text_target("RichEdit4", 1);
    put_text_line("r");
    select_text_target("Memo1", 4);
    put_text_line("m");
    EXPECT_EQ(fixture.target_lines("RichEdit4"), Lines{"r"});
    EXPECT_EQ(fixture.target_lines("Memo1"), Lines{"m"});
    EXPECT_EQ(clear_text_target(), 0);
    EXPECT_EQ(fixture.target_lines("Memo1"), Lines{});
    EXPECT_EQ(fixture.target_lines("RichEdit4"), Lines{"r"});
}

// A number that rounds to zero carries no sign, whichever table writes it; a minus of a
// formula or of a value that is not zero stays.
TEST(TextTargets, ANumberThatRoundsToZeroCarriesNoSign) {
    vk_test::OutputFixture fixture(result_window());
    const struct {
        const char* written;
        const char* kept;
    } cases[] = {
        {"│ -0.00│ -0.0│", "│  0.00│  0.0│"},
        {"-0", " 0"},
        {"Ｗ＝-0.000 kN", "Ｗ＝ 0.000 kN"},
        {"-0.001", "-0.001"},
        {"fk=(1.3-0.01λ)", "fk=(1.3-0.01λ)"},
        {"(pw-0.002)", "(pw-0.002)"},
        {"X1-X2 -1.50", "X1-X2 -1.50"},
    };
    select_text_target("RichEdit4", 1);
    Lines kept;
    for (const auto& c : cases) {
        put_text_line(c.written);
        kept.push_back(c.kept);
    }
    EXPECT_EQ(fixture.target_lines("RichEdit4"), kept);
}

// Selections that find no target: nothing is written anywhere and nothing is counted.
struct MissingCase {
    const char* name;
    std::function<void(vk_test::OutputFixture&)> select;
};

class MissingTextTarget : public ::testing::TestWithParam<MissingCase> {};

CASE_TEST(MissingTextTarget, TakesNoLines) {
    vk_test::OutputFixture fixture(result_window());
    select_text_target("RichEdit1", 1);
    put_text_line("kept");
    GetParam().select(fixture);
    EXPECT_EQ(put_text_line("lost"), 0);
    EXPECT_EQ(output_ctx.line_counter, 1);
    EXPECT_EQ(clear_text_target(), 0);
    EXPECT_EQ(fixture.target_lines("RichEdit1"), Lines{"kept"});
}

CASE_TABLE(Cases, MissingTextTarget,
           vk_test::case_list(
               MissingCase{"name_the_window_lacks",
                           [](vk_test::OutputFixture&) { select_text_target("RichEdit35", 1); }},
               MissingCase{"name_of_another_kind_of_control",
                           [](vk_test::OutputFixture&) { select_text_target("Image13", 1); }},
               MissingCase{"memo_name_of_a_rich_edit",
                           [](vk_test::OutputFixture&) { select_text_target("RichEdit4", 4); }},
               MissingCase{"no_result_window",
                           [](vk_test::OutputFixture& fixture) {
                               attach_output_forms(&fixture.main_form(), nullptr);
                               select_text_target("RichEdit4", 1);
                           }},
               MissingCase{"no_main_form",
                           [](vk_test::OutputFixture& fixture) {
                               attach_output_forms(nullptr, &fixture.result_window());
                               select_text_target(nullptr, 4);
                           }}),
           [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST(PageFull, OnlyThePrinterPageFills) {
    vk_test::OutputFixture fixture(result_window());
    select_canvas("Image13");
    set_line_count(200);
    EXPECT_EQ(is_page_full(88), 0);
    select_canvas(nullptr);
    set_line_count(87);
    EXPECT_EQ(is_page_full(88), 0);
    set_line_count(88);
    EXPECT_EQ(is_page_full(88), 1);
    select_canvas("Image99");
    EXPECT_EQ(is_page_full(88), 0);
}

// A table as the report writers print one: its opening (a case heading and a section
// heading, each after keep_lines_together at 19 lines, then its head), and before each of
// its rows a page break when the page holds 20 lines.
void write_table(int rows) {
    keep_lines_together(19);
    put_text_line("<<< case >>>");
    keep_lines_together(19);
    put_text_line("4.2 heading");
    put_text_line("┌head┐");
    for (int row = 1; row <= rows; ++row) {
        break_table_page(20, "└──┘", [] { put_text_line("┌head┐"); });
        put_text_line("row " + std::to_string(row));
    }
    put_text_line("└──┘");
}

struct TableBreakCase {
    const char* name;
    const char* canvas;  // null: the printer's
    int lines_above;     // lines on the page above the table, below the header's 6
    Lines printed;       // the lines from the table's opening on
    int line_count;      // after the table
};

class TableBreak : public ::testing::TestWithParam<TableBreakCase> {};

CASE_TEST(TableBreak, KeepsTheOpeningWithItsFirstRow) {
    const TableBreakCase& c = GetParam();
    vk_test::OutputFixture fixture(result_window());
    select_canvas(c.canvas);
    select_text_target(nullptr, 1);
    set_line_count(first_body_line);
    for (int k = 0; k < c.lines_above; ++k) put_text_line("text");
    write_table(2);
    const Lines lines = fixture.target_lines("RichEdit2");
    EXPECT_EQ(Lines(lines.begin() + c.lines_above, lines.end()), c.printed);
    EXPECT_EQ(output_ctx.line_counter, c.line_count);
}

CASE_TABLE(
    Cases, TableBreak,
    vk_test::case_list(
        TableBreakCase{"with_room_for_its_rows",
                       nullptr,
                       5,
                       {"<<< case >>>", "4.2 heading", "┌head┐", "row 1", "row 2", "└──┘"},
                       17},
        // The page fills at its first row: the headings and the head go on the next page.
        TableBreakCase{"whose_first_row_finds_the_page_full",
                       nullptr,
                       11,
                       {"\f", "<<< case >>>", "4.2 heading", "┌head┐", "row 1", "row 2", "└──┘"},
                       12},
        // The page fills at the second heading's keep: the case heading goes along with it.
        TableBreakCase{"whose_second_heading_finds_the_page_full",
                       nullptr,
                       12,
                       {"\f", "<<< case >>>", "4.2 heading", "┌head┐", "row 1", "row 2", "└──┘"},
                       12},
        // The page fills under a row: the table is closed and its head written again.
        TableBreakCase{"whose_second_row_finds_the_page_full",
                       nullptr,
                       10,
                       {"<<< case >>>", "4.2 heading", "┌head┐", "row 1", "└──┘", "\f", "┌head┐",
                        "row 2", "└──┘"},
                       9},
        TableBreakCase{"on_screen",
                       "Image13",
                       11,
                       {"<<< case >>>", "4.2 heading", "┌head┐", "row 1", "row 2", "└──┘"},
                       23}),
    [](const ::testing::TestParamInfo<TableBreakCase>& info) { return info.param.name; });

// A page broken under a heading and the blank line after it: they open the next page, the
// heading still marked; the line above them stays.
TEST(HeadingBreak, TakesTheHeadingsThatEndThePageAlong) {
    vk_test::OutputFixture fixture(result_window());
    select_canvas(nullptr);
    select_text_target(nullptr, 1);
    set_line_count(first_body_line);
    put_text_line("text");
    put_heading_line("label");
    put_text_line("");
    break_to_fresh_page();
    const Lines& lines = fixture.target_lines("RichEdit2");
    EXPECT_EQ(lines, (Lines{"text", "\f", "label", ""}));
    EXPECT_TRUE(is_heading_line(current_text_target_lines(), 2));
    EXPECT_FALSE(is_heading_line(current_text_target_lines(), 1));
    EXPECT_EQ(output_ctx.line_counter, first_body_line + 2);
    select_text_target(nullptr, 1);
    EXPECT_FALSE(is_heading_line(current_text_target_lines(), 0)) << "forgotten with the lines";
}

TEST(ScaleUnit, SavedAroundADocumentAndPutBack) {
    vk_test::OutputFixture fixture(result_window());
    select_canvas("Image13");
    output_ctx.page_flip_height = 0;
    output_ctx.BAIBAI = 3;
    save_scale_unit();
    draw_line_unflipped(0, 0, 10, 10);
    restore_scale();
    draw_line_unflipped(0, 0, 10, 10);
    EXPECT_EQ(fixture.image_calls("Image13"),
              (Lines{"move_to 0 0", "line_to 10 10", "move_to 0 0", "line_to 30 30"}));
}

}  // namespace
