// Text tables drawn as figures: cells from the box and the table, texts between the box
// characters, box lines from corner to corner, the draw queue, and the same table in DXF.
#include "output/text_table.h"

#include "model/building_model.h"
#include "output/dxf_file.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/text_views.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The table's lines go into target_, which the shared output context points to, and
// draw_text_table takes them from there. The tests then read back the calls recorded on the image,
// the printer or in the DXF file.
class TextTable : public ::testing::Test {
protected:
    TextTable() : target_(&fixture_.main_form(), "RichEdit9") {
        reset_model(false);
        output_ctx.richedit_target = &target_;
    }
    // Queued items live in the shared output context, so items a test left undrawn would show up
    // in the next test's table.
    ~TextTable() override { reset_draw_queue(); }

    // The calls on Image13 of one kind, without the operation's name.
    Lines calls(const std::string& operation) {
        // The match is tried at position 0 only, and the added space keeps out operations whose
        // names merely begin with the same letters.
        Lines kept;
        for (const std::string& call : fixture_.image_calls("Image13"))
            if (call.rfind(operation + " ", 0) == 0)
                kept.push_back(call.substr(operation.size() + 1));
        return kept;
    }
    // Lines drawn, as "x1 y1 x2 y2".
    Lines drawn_lines() {
        // Pairs the n-th move_to with the n-th line_to, which relies on each line being drawn by
        // one of each.
        Lines moves = calls("move_to");
        Lines ends = calls("line_to");
        Lines lines;
        for (std::size_t i = 0; i < std::min(moves.size(), ends.size()); ++i)
            lines.push_back(moves[i] + " " + ends[i]);
        // Sorted as text, not by number, so "350 50 350 150" comes before "50 150 650 150".
        // Expected lists must follow the same order.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    void draw(const Lines& table) {
        target_.set_lines(table);
        draw_text_table(0, 0, 11000, 6000, "Image13", 0, 0);
    }

    vk_test::OutputFixture fixture_{vk_test::ResultWindowLayout().image("Image13", 1200, 800)};
    // Must stay below fixture_: members are built in order of declaration, and this one is built
    // on the fixture's main form.
    platform::RichEdit target_;
};

TEST_F(TextTable, CellsFollowTheBoxAndKeepTwoToOne) {
    Lines table(10, "x");
    table[3] = std::string(60, 'y');
    target_.set_lines(table);
    draw_text_table(0, 0, 14000, 10000, "Image13", 0, 0);
    // The longest line has 60 bytes, and four spare columns make 64: 14000 / 64 gives 218 after
    // truncation, and the height is twice that. Ten lines and four spare rows would allow 10000 /
    // 14 = 714, so the width decides.
    EXPECT_EQ(output_ctx.text_cell_grid, (std::array<int, 4>{0, 0, 218, 436}));
    EXPECT_EQ(output_ctx.current_pen_font.text_height, 43);
    EXPECT_EQ(output_ctx.current_pen_font.font_face, 1);
    EXPECT_EQ(output_ctx.line_counter, 10);
}

TEST_F(TextTable, FrameGivesItsLinesAndRestoresTheTransform) {
    // Values the drawing must neither use nor lose: the coordinates below show no factor 3 and no
    // shift by 5 and 6, and all three settings are back afterwards.
    output_ctx.BAIBAI = 3.0;
    output_ctx.page_flip_height = 700;
    output_ctx.output_origin = {5, 6};
    draw({"┌──┬──┐", "└──┴──┘"});
    // Cells are 50 x 100 pixels here. A box character is two bytes wide, so its middle lies one
    // cell to the right of its first byte: ┌ at byte 0 gives x 50, ┬ at byte 6 gives 350 and ┐ at
    // byte 12 gives 650.
    EXPECT_EQ(drawn_lines(), (Lines{"350 50 350 150", "50 150 650 150", "50 50 50 150",
                                    "50 50 650 50", "650 50 650 150"}));
    EXPECT_EQ(calls("text_out"), Lines{});
    EXPECT_EQ(output_ctx.line_counter, 2);
    EXPECT_EQ(output_ctx.BAIBAI, 3.0);
    EXPECT_EQ(output_ctx.page_flip_height, 700);
    EXPECT_EQ(output_ctx.output_origin.x, 5);
    EXPECT_EQ(output_ctx.output_origin.y, 6);
}

// Texts are listed in drawing order, lines in the sorted order of drawn_lines. A text starts at
// its byte column: AB after a two-byte │ starts at column 2, which is x 100.
struct TableCase {
    const char* name;
    Lines table;
    Lines texts;  // "x y text" on the 500 x 1000 cells of Image13, at a tenth
    Lines lines;
};

class TableLayouts : public TextTable, public ::testing::WithParamInterface<TableCase> {};

CASE_TEST(TableLayouts, DrawTheseTextsAndLines) {
    draw(GetParam().table);
    EXPECT_EQ(calls("text_out"), GetParam().texts);
    EXPECT_EQ(drawn_lines(), GetParam().lines);
}

// Fourteen bytes a line give cells of 500 x 1000 in a box of 11000 x 6000 with two lines.
CASE_TABLE(Cases, TableLayouts,
           vk_test::case_list(TableCase{"text_keeps_its_byte_column",
                                        {"│AB│", "ABCDEFGHIJKLMN"},
                                        {"100 0 AB", "0 100 ABCDEFGHIJKLMN"},
                                        {}},
                              TableCase{"corner_without_end_draws_its_vertical_only",
                                        {"┌ABCDEFGHIJKL", "└ABCDEFGHIJKL"},
                                        {"100 0 ABCDEFGHIJKL", "100 100 ABCDEFGHIJKL"},
                                        {"50 50 50 150"}},
                              TableCase{"overflow_mark_after_a_kanji_is_no_box_character",
                                        {"割･･", "ABCDEFGHIJKLMN"},
                                        {"0 0 割･･", "0 100 ABCDEFGHIJKLMN"},
                                        {}},
                              TableCase{"false_corner_draws_no_line_down",
                                        {"ヤ｡ABCDEFGHIJK", "a└"},
                                        {"0 0 ヤ｡ABCDEFGHIJK", "0 100 a"},
                                        {}}),
           [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST_F(TextTable, LongLinesAndTextsAreKeptWhole) {
    std::string wide = "┌" + std::string(600, 'x') + "┐";
    target_.set_lines({wide, "└" + std::string(600, 'x') + "┘"});
    std::string long_text(100, 'q');
    queue_draw_text(1, 1, 1.0, long_text, 0);
    // Each line has 604 bytes, and with four spare columns the cell width is 60800 / 608 = 100.
    draw_text_table(0, 0, 60800, 6000, "Image13", 0, 0);
    Lines texts = calls("text_out");
    ASSERT_EQ(texts.size(), 3u);
    // Takes what follows the last space of "x y text", which works because the queued text has no
    // spaces itself.
    EXPECT_EQ(texts[2].substr(texts[2].rfind(' ') + 1), long_text);
    // The four sides of the frame: top and bottom are drawn although 600 letters stand between
    // their corners.
    EXPECT_EQ(drawn_lines().size(), 4u);
}

TEST_F(TextTable, EveryQueuedItemIsReplayedOnceWithItsOwnPen) {
    set_pen_width(3);
    set_line_style(1);
    // The last argument is the pen width, 5, chosen to differ from the 3 set above so that the
    // replay shows which pen it used.
    for (int i = 0; i < 300; ++i) queue_draw_line(0, i, 2, i, 2, 5);
    // Queue calls return the number of items waiting, so the circle after 300 lines is number 301.
    EXPECT_EQ(queue_draw_circle(0, 0, 2, 2, 4, 7), 301);
    EXPECT_EQ(queue_draw_text(1, 1, 0.5, "注", 0), 302);
    draw({"AB"});
    EXPECT_EQ(calls("line_to").size(), 300u);
    EXPECT_EQ(calls("arc").size(), 1u);
    // One text comes from the table and one from the queue.
    EXPECT_EQ(calls("text_out").size(), 2u);
    const auto& records = fixture_.image_recorder("Image13").records();
    auto first_line = std::find_if(records.begin(), records.end(),
                                   [](const auto& r) { return r.operation == "line_to"; });
    ASSERT_NE(first_line, records.end());
    EXPECT_EQ(first_line->pen.width, 5);
    EXPECT_EQ(output_ctx.current_pen_font.pen_width, 3);
    EXPECT_EQ(output_ctx.current_pen_font.line_style, 1);
    EXPECT_TRUE(output_ctx.queued_draw_items.empty());

    // Leaves only the second drawing's calls to count. It also empties the records that first_line
    // points into, so that iterator can't be used from here on.
    fixture_.image_recorder("Image13").clear();
    draw({"AB"});
    EXPECT_EQ(calls("line_to").size(), 0u);
}

TEST_F(TextTable, OnThePrinterTheSheetWidthSpansThePage) {
    begin_plain_document(0);
    target_.set_lines({"┌──┐"});
    // Cells of 14140 / 12 = 1178 units; 1414 x 10 units are the 4958 pixels of the page.
    draw_text_table(0, 0, 14140, 100000, nullptr, 0, 0);
    // The scale is 4958 / 14140 pixels per unit. ┌ has its middle at 1178 units, pixel 413, and ┐,
    // starting at byte 6, at 7 x 1178 = 8246 units, pixel 2891.
    EXPECT_EQ(fixture_.printer_calls(),
              (Lines{"begin_document", "move_to 413 413", "line_to 2891 413"}));
}

TEST_F(TextTable, SuppressedOutputDrawsNothing) {
    set_output_suppressed(1);
    draw({"┌┐", "└┘"});
    EXPECT_TRUE(fixture_.nothing_recorded());
    // Suppressed output doesn't count lines either; drawn normally, this table would leave the
    // count at 2.
    EXPECT_EQ(output_ctx.line_counter, 0);
}

TEST_F(TextTable, InADxfFileLinesAndTextsGoOnTheirLayers) {
    ASSERT_EQ(open_dxf_file(fixture_.folder.file("表.DXF"), 1, 0, -1), 0);
    target_.set_lines({"┌─┐A", "└─┘"});
    draw_text_table(0, 0, 1000, 600, nullptr, 0, 0);
    ASSERT_EQ(close_dxf_file(), 0);
    Lines lines = vk_test::file_lines(fixture_.folder.file("表.DXF"));
    Lines entities;
    // An entity starts with a line "0" and its type, followed by group code 8 and the layer name.
    // So i + 1 holds the type and i + 3 the layer, and the bound keeps i + 3 inside the file.
    for (std::size_t i = 370; i + 3 < lines.size(); ++i)
        if (lines[i] == "0" && lines[i + 2] == "  8")
            entities.push_back(lines[i + 1] + " " + lines[i + 3]);
    std::sort(entities.begin(), entities.end());
    EXPECT_EQ(entities,
              (Lines{"LINE LAYER1", "LINE LAYER1", "LINE LAYER1", "LINE LAYER1", "TEXT LAYER2"}));
    EXPECT_TRUE(fixture_.nothing_recorded());
}

TEST(CellConversions, ScaleCellsAndFindTheJoinPoints) {
    vk_test::OutputFixture fixture;
    // Odd cell sizes make the truncation of half a cell visible in the edge check below.
    output_ctx.text_cell_grid = {0, 0, 21, 41};
    cell_position half = cell_to_pixels(1.5, 2.5);
    EXPECT_EQ(half.x, 31.5);
    EXPECT_EQ(half.y, 102.5);
    cell_pixel whole = cell_to_pixels_int(2, 3);
    EXPECT_EQ(whole.x, 42);
    EXPECT_EQ(whole.y, 123);
    cell_pixel edge = cell_edge_to_pixels(2, 3);
    // The join point lies one full cell to the right and half a cell down: (2 + 1) x 21 = 63, and
    // 3 x 41 + 20 = 143 with the half of 41 cut to 20.
    EXPECT_EQ(edge.x, 63);
    EXPECT_EQ(edge.y, 143);
}

}  // namespace
