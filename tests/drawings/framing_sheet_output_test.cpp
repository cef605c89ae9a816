// The framing sheet on the other targets: a named screen image, where labels are placed by
// the text cells instead of along the members, and a printed document.
#include "drawings/framing_sheet.h"

#include "drawings/joint_plan_parts.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/device_mapping.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "platform/form.h"
#include "platform/image.h"
#include "tests/drawings/sheet_building.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Usual beams G1 along Y3, a G4 beam X1-X2 on Y1, a G5 beam Y1-Y2 on X4, a column of group
// 3 with joint HD10 at X1/Y2 among columns of group 1, a joist cell X1-X2 / Y1-Y2.
void build_labelled_sheet() {
    vk_test::build_sheet_building();
    const int check = vk_test::add_check_record(12.0f);
    for (int x = 1; x <= 3; ++x) vk_test::add_beam(x, 3, x + 1, 3, {check, 1, 12.0f, 24.0f});
    vk_test::add_beam(1, 1, 2, 1, {check, 4, 12.0f, 24.0f});
    vk_test::add_beam(4, 1, 4, 2, {check, 5, 12.0f, 24.0f});
    vk_test::add_sheet_column(0, 1, 2, 12.0f, 3).joint_spec = 3;
    vk_test::add_sheet_column(0, 3, 3, 12.0f);
    vk_test::add_sheet_column(0, 4, 3, 12.0f);
    vkcom.s_h[0][1][1].dt = 129;
    rebuild_node_index();
}

struct placed_text {
    std::string text;
    int x;
    int y;
};

// Pixel of a page point on the screen page.
placed_text pixel_of(const std::string& text, double x, double y) {
    const device_position p = flipped_position(x, y);
    return {text, device_pixel(p.x), device_pixel(p.y)};
}

model_point page_of(double x, double y) {
    return figure_paper_point(x, y);
}

TEST(FramingSheetImage, LabelsPlacedByTextCells) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 900, 800));
    build_labelled_sheet();
    vk_test::select_screen_page("Image13");
    ASSERT_EQ(draw_structural_framing_plan(0, 0), 1);
    const double cw = figure_cell_width, ch = figure_cell_height;
    const model_point g4 = page_of(1000, 60);    // middle of the G4 beam's upper edge
    const model_point g5 = page_of(5940, 1000);  // middle of the G5 beam's left edge
    const model_point c3 = page_of(-60, 1940);   // lower-left corner of the C3 column
    const std::vector<placed_text> expected = {
        pixel_of("G4", g4.x - cw, g4.y + ch),
        pixel_of("G5", g5.x - 2 * cw, g5.y + ch / 2),
        pixel_of("C3", c3.x - 2 * cw * 0.8, c3.y),
    };
    std::vector<placed_text> drawn;
    std::vector<std::string> texts;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records())
        if (record.operation == "text_out") {
            drawn.push_back({record.text, record.arguments[0], record.arguments[1]});
            texts.push_back(record.text);
        }
    for (const placed_text& label : expected) {
        const auto at = std::find_if(drawn.begin(), drawn.end(),
                                     [&](const placed_text& t) { return t.text == label.text; });
        ASSERT_NE(at, drawn.end()) << label.text;
        EXPECT_EQ(at->x, label.x) << label.text;
        EXPECT_EQ(at->y, label.y) << label.text;
    }
    for (const char* text : {"HD10", "・金物名（柱右下）", "・特記なき梁はG1とする",
                             "・特記なき柱はC1とする（柱左下）", "・根太 @455",
                             "  G4       120 ×  240", "  C3       120 ×  120"})
        EXPECT_EQ(vk_test::count_text(texts, text), 1) << text;
    // Kept to look at, not compared.
    auto* image = dynamic_cast<platform::Image*>(fixture.result_window().find_component("Image13"));
    ASSERT_NE(image, nullptr);
    image->save_png(std::string(VK_TEST_OUTPUT_DIR) + "/framing_sheet.png");
}

// The page text without blanks and line ends: the read-back breaks a row where its blanks
// are wide.
std::string without_blanks(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
        text.end());
    return text;
}

TEST(FramingSheetPrint, NotesAndTableRowsOnThePage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_labelled_sheet();
    begin_print_document();
    vk_test::show_whole_sheet_on_the_page();
    EXPECT_EQ(draw_structural_framing_plan(0, 0), 1);
    end_print_document();
    std::string all;
    for (const std::string& page : vk_test::pdf_page_texts(fixture.pdf_file())) all += page;
    all = without_blanks(all);
    for (const char* text : {"・根太@455", "HD10", "G1120×240", "C3120×120", "柱頭・柱脚",
                             "HD10ちホールダウン金物10kN3.70"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

}  // namespace
