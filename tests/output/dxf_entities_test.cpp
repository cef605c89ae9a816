// Figures written into the open DXF file: the entities' lines byte for byte.
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/pen_font.h"

#include "platform/files.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct EntityCase {
    const char* name;
    std::function<void()> draw;
    // Group codes and their values in turn, one per line. Codes are compared with their leading
    // blanks, so a change in padding fails the test.
    Lines lines;
};

// A numbered-layer drawing on a sheet 27500 high, as the drawing export opens it.
void open_drawing(vk_test::OutputFixture& fixture) {
    // These values give sheet x = x * 0.4 and sheet y = 27500 - (1000 - y) * 0.4; y = 0 becomes
    // 27100. The unflipped calls measure down from the top edge instead, so their y = 0 is 27500.
    output_ctx.A1BAI = 0.4;
    output_ctx.dxf_y_base = 27500;
    output_ctx.BAIBAI = 1.0;
    output_ctx.page_flip_height = 1000;
    // ASSERT_TRUE needs a function that returns void, which is why the opening is separate from
    // the functions that return lines.
    ASSERT_TRUE(output_ctx.dxf_file.open(fixture.folder.file("図面.dxf")));
}

Lines written_entities(vk_test::OutputFixture& fixture) {
    // Closing comes first, because the target file holds the new content only afterwards.
    EXPECT_TRUE(output_ctx.dxf_file.close());
    return vk_test::file_lines(fixture.folder.file("図面.dxf"));
}

// The line from (0, 0) to (10, 20) as the cases draw it: it ends at 10 * 0.4 = 4 and 27500 - 980 *
// 0.4 = 27108. Only the linetype differs between the cases.
Lines line_entity(const std::string& linetype) {
    return {"0",   "LINE",     "  8",      "LAYER5",       "  6",          linetype,  " 62",
            "0",   " 10",      "0.000000", " 20",          "27100.000000", " 30",     "0.000000",
            " 11", "4.000000", " 21",      "27108.000000", " 31",          "0.000000"};
}

class DxfEntities : public ::testing::TestWithParam<EntityCase> {};

// The comparison covers the whole file, so nothing may stand before or after the entities, and a
// figure that is left out must leave the file empty.
CASE_TEST(DxfEntities, AppendsExactlyTheseLines) {
    vk_test::OutputFixture fixture;
    open_drawing(fixture);
    GetParam().draw();
    EXPECT_EQ(written_entities(fixture), GetParam().lines);
}

CASE_TABLE(
    Cases, DxfEntities,
    vk_test::case_list(
        EntityCase{"line_on_the_pen_layer", [] { draw_line(0, 0, 10, 20); },
                   line_entity("CONTINUOUS")},
        EntityCase{"dotted_line_is_written",
                   [] {
                       // Style 3 is written by draw_line as DOT, although the same style
                       // suppresses several other figures, as a later case shows.
                       set_line_style(3);
                       draw_line(0, 0, 10, 20);
                   },
                   line_entity("DOT")},
        EntityCase{"style_12_is_continuous",
                   [] {
                       // A style number outside the known ones falls back to CONTINUOUS; the case
                       // after this one does the same below zero.
                       set_line_style(12);
                       draw_line(0, 0, 10, 20);
                   },
                   line_entity("CONTINUOUS")},
        EntityCase{"style_minus_1_is_continuous",
                   [] {
                       set_line_style(-1);
                       draw_line(0, 0, 10, 20);
                   },
                   line_entity("CONTINUOUS")},
        EntityCase{
            "text_one_height_below_its_corner",
            [] {
                // Height 30 is written as 120 at this sheet scale. The text is placed by its
                // baseline, so y is 27100 - 120 = 26980.
                set_text_height(30);
                draw_text(0, 0, "AB");
            },
            {"0", "TEXT", "  8", "LAYER3", " 62", "6", " 10", "0.000000", " 20", "26980.000000",
             " 30", "0.000000", " 40", "120.000000", "  1", "AB", " 50", "0.000000"}},
        EntityCase{
            "text_height_at_half_scale",
            [] {
                // The page scale enters the height as well: 12 * 0.5 gives 24 on the sheet, where
                // 12 at full scale would give 48.
                output_ctx.BAIBAI = 0.5;
                set_text_height(12);
                draw_text(0, 0, "A");
            },
            {"0", "TEXT", "  8", "LAYER3", " 62", "6", " 10", "0.000000", " 20", "27076.000000",
             " 30", "0.000000", " 40", "24.000000", "  1", "A", " 50", "0.000000"}},
        EntityCase{
            "turned_text",
            [] {
                // Turning changes only the angle in group 50. The baseline is still moved straight
                // down by the height, as for level text.
                set_text_height(30);
                draw_text_rotated(0, 0, 90, "壁");
            },
            {"0", "TEXT", "  8", "LAYER3", " 62", "6", " 10", "0.000000", " 20", "26980.000000",
             " 30", "0.000000", " 40", "120.000000", "  1", "壁", " 50", "90.000000"}},
        EntityCase{"unflipped_text_and_line",
                   [] {
                       // Measured down from the top edge: y = 100 gives 27500 - 40 = 27460, less
                       // the text height of 40 gives 27420. The unflipped text and line also go to
                       // layers of their own, LAYER2 and LAYER1.
                       set_text_height(10);
                       draw_text_unflipped(5, 100, "X");
                       draw_line_unflipped(0, 0, 10, 0);
                   },
                   {"0",   "TEXT",
                    "  8", "LAYER2",
                    " 62", "0",
                    " 10", "2.000000",
                    " 20", "27420.000000",
                    " 30", "0.000000",
                    " 40", "40.000000",
                    "  1", "X",
                    " 50", "0.000000",
                    "0",   "LINE",
                    "  8", "LAYER1",
                    "  6", "CONTINUOUS",
                    " 62", "0",
                    " 10", "0.000000",
                    " 20", "27500.000000",
                    " 30", "0.000000",
                    " 11", "4.000000",
                    " 21", "27500.000000",
                    " 31", "0.000000"}},
        EntityCase{"circle_about_its_box_centre",
                   [] { draw_circle(0, 0, 10, 20); },
                   {"0", "CIRCLE", "  8", "LAYER4", "  6", "CONTINUOUS", " 62", "0", " 10",
                    "2.000000", " 20", "27104.000000", " 30", "0.000000", " 40", "2.000000"}},
        EntityCase{"unflipped_circle_on_layer_2",
                   [] {
                       // Style 2 is written as HIDDEN. The box from 0 to 10 has its centre at 5,
                       // which is 2 to the right and 27500 - 2 = 27498.
                       set_line_style(2);
                       draw_circle_unflipped(0, 0, 10, 10);
                   },
                   {"0", "CIRCLE", "  8", "LAYER2", "  6", "HIDDEN", " 62", "0", " 10", "2.000000",
                    " 20", "27498.000000", " 30", "0.000000", " 40", "2.000000"}},
        EntityCase{"dotted_style_leaves_out_circles_texts_and_"
                   "unflipped_lines",
                   [] {
                       // With the dotted style these four calls return 0 and write nothing.
                       // Callers that need dotted lines in a DXF file depend on draw_line, which
                       // does write them.
                       set_line_style(3);
                       EXPECT_EQ(draw_circle(0, 0, 10, 10), 0);
                       EXPECT_EQ(draw_circle_unflipped(0, 0, 10, 10), 0);
                       EXPECT_EQ(draw_text(0, 0, "AB"), 0);
                       EXPECT_EQ(draw_line_unflipped(0, 0, 10, 10), 0);
                   },
                   {}},
        EntityCase{"canvas_only_figures_write_nothing",
                   [] {
                       // These three figures exist on the canvas only. With a DXF file open they
                       // must not add a partial entity.
                       const double xs[] = {0, 10, 5};
                       const double ys[] = {0, 0, 20};
                       draw_polyline(3, xs, ys);
                       fill_polygon(3, xs, ys);
                       draw_arc(0, 0, 10, 10, 0, 0, 0, 0);
                   },
                   {}},
        EntityCase{"named_layer_of_the_current_index",
                   [] {
                       // In mode 2 the layer name comes from the table entry of the current index
                       // and replaces the LAYER4 a circle otherwise gets. The box of 10 by 20
                       // gives a radius of 2, half its width times 0.4.
                       output_ctx.dxf_layer_names[5] = "1階柱";
                       set_dxf_layer_mode(2);
                       set_dxf_layer(5);
                       draw_circle(0, 0, 10, 20);
                   },
                   {"0", "CIRCLE", "  8", "1階柱", "  6", "CONTINUOUS", " 62", "0", " 10",
                    "2.000000", " 20", "27104.000000", " 30", "0.000000", " 40", "2.000000"}},
        EntityCase{"layer_index_outside_the_names_lands_on_layer0",
                   [] {
                       // Index 16 has no entry among the names, so the entity goes to LAYER0
                       // instead of reading past the table.
                       set_dxf_layer_mode(1);
                       set_dxf_layer(16);
                       draw_circle(0, 0, 10, 20);
                   },
                   {"0", "CIRCLE", "  8", "LAYER0", "  6", "CONTINUOUS", " 62", "0", " 10",
                    "2.000000", " 20", "27104.000000", " 30", "0.000000", " 40", "2.000000"}}),
    [](const ::testing::TestParamInfo<EntityCase>& info) { return info.param.name; });

// The text runs of split mode: (x, width-factor written, text) of each TEXT entity.
struct TextRun {
    std::string x;
    // True when the entity carries a width factor of 0.5. It stays false when group 41 is missing,
    // because each run starts out value-initialised.
    bool narrow;
    std::string text;
    bool operator==(const TextRun& other) const {
        return x == other.x && narrow == other.narrow && text == other.text;
    }
};

std::vector<TextRun> text_runs(const Lines& lines) {
    std::vector<TextRun> runs;
    // Stops one line early because each match reads the line after it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "TEXT") runs.push_back({});
        // Lines before the first TEXT belong to no run, and back() on an empty vector would be
        // undefined.
        if (runs.empty()) continue;
        if (lines[i] == " 10") runs.back().x = lines[i + 1];
        if (lines[i] == " 41") runs.back().narrow = lines[i + 1] == "0.500000";
        if (lines[i] == "  1") runs.back().text = lines[i + 1];
    }
    return runs;
}

struct SplitCase {
    const char* name;
    std::function<int()> draw;
    std::vector<TextRun> runs;
};

class SplitText : public ::testing::TestWithParam<SplitCase> {};

CASE_TEST(SplitText, WritesOneEntityPerRun) {
    vk_test::OutputFixture fixture;
    open_drawing(fixture);
    // Replaces the 0.4 set by open_drawing, so this must follow it. At 1.0 a text height of 30 is
    // 300 on the sheet, and one byte advances by 150.
    output_ctx.A1BAI = 1.0;
    output_ctx.dxf_split_text_mode = 1;
    set_text_height(30);
    // The only case without runs is the empty text, which returns 0; the others return 1.
    EXPECT_EQ(GetParam().draw(), GetParam().runs.empty() ? 0 : 1);
    EXPECT_EQ(text_runs(written_entities(fixture)), GetParam().runs);
}

// Three runs come out of this text: 200 single bytes, 50 bytes of double-byte characters, and 50
// single bytes, since the letters b to k and the z's after them belong together.
const std::string long_text = std::string(200, 'a') + std::string(50, '\x88') + "bcdefghijk" +
                              std::string(40, 'z');  // 300 bytes, 25 double-byte characters

// A run starts where the bytes before it end, at 150 per byte: "ab" takes 300, and the two
// double-byte characters with four bytes take 600, so "c" starts at 900. In the long text the runs
// start at 200 * 150 = 30000 and 250 * 150 = 37500. Flipped text narrows every run, unflipped text
// leaves the double-byte runs at full width.
CASE_TABLE(
    Cases, SplitText,
    vk_test::case_list(
        SplitCase{
            "runs_advance_half_a_height_per_byte",
            [] { return draw_text(0, 0, "ab伏図c"); },
            {{"0.000000", true, "ab"}, {"300.000000", true, "伏図"}, {"900.000000", true, "c"}}},
        SplitCase{
            "unflipped_narrows_single_byte_runs_only",
            [] { return draw_text_unflipped(0, 0, "ab伏図c"); },
            {{"0.000000", true, "ab"}, {"300.000000", false, "伏図"}, {"900.000000", true, "c"}}},
        SplitCase{"empty_text_writes_nothing", [] { return draw_text(0, 0, ""); }, {}},
        SplitCase{"text_of_300_bytes_is_written_whole",
                  [] { return draw_text(0, 0, long_text); },
                  {{"0.000000", true, std::string(200, 'a')},
                   {"30000.000000", true, std::string(50, '\x88')},
                   {"37500.000000", true, "bcdefghijk" + std::string(40, 'z')}}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(DxfStream, AFileThatCannotBeMadeLeavesTheCanvasCurrent) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 100, 100));
    // The folder in this path does not exist, so opening fails. Output must then not count as DXF,
    // or the line below would go to a file that is not open.
    EXPECT_FALSE(output_ctx.dxf_file.open(fixture.folder.file("無い/図面.dxf")));
    EXPECT_EQ(is_dxf_output(), 0);
    select_canvas("Image13");
    EXPECT_EQ(draw_line(0, 0, 1, 1), 1);
    // One line on the canvas is two calls, move_to and line_to.
    EXPECT_EQ(fixture.image_calls("Image13").size(), 2u);
}

TEST(DxfStream, ReplacesTheTargetOnlyWhenClosed) {
    vk_test::OutputFixture fixture;
    std::string target = fixture.folder.file("図面.dxf");
    // Puts a recognisable older file at the target before opening, so that the test can tell when
    // it is replaced.
    vk_test::write_file_bytes(platform::native_path(target), "old");
    open_drawing(fixture);
    EXPECT_EQ(is_dxf_output(), 1);
    draw_line(0, 0, 10, 20);
    // The entity has been drawn, but the old content is still in place. A drawing broken off
    // before closing therefore leaves the former file as it was.
    EXPECT_EQ(vk_test::read_file_bytes(platform::native_path(target)), "old");
    EXPECT_TRUE(output_ctx.dxf_file.close());
    EXPECT_EQ(is_dxf_output(), 0);
    // After closing, the target holds the new entity alone; nothing of the old content remains.
    EXPECT_EQ(vk_test::file_lines(target), line_entity("CONTINUOUS"));
}

}  // namespace
