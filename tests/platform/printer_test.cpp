// The printer writes PDF documents of fixed A4 pages at 600 pixels per inch; rich-edit
// lines print page by page; the preview draws the page it shows.
#include "platform/files.h"
#include "platform/form.h"
#include "platform/print_preview.h"
#include "platform/prompt_script.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/text_printing.h"

#include "tests/platform/pdf_tools.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Orientation;
using platform::Printer;

using vk_test::pdf_info;
using vk_test::pdf_page_text;

std::string utf8(const std::string& cp932) {
    return platform::cp932_to_utf8(cp932);
}

void write_text_page(Printer& printer, const std::string& text) {
    platform::Canvas& canvas = printer.canvas();
    canvas.set_font_size(12);
    canvas.text_out(600, 600, text);
}

TEST(Printer, TwoPageDocumentKeepsEachTextOnItsPage) {
    vk_test::TempFolder folder;
    Printer printer;
    std::string path = folder.file("構造計算書.pdf");
    printer.set_pdf_file(path);

    ASSERT_TRUE(printer.begin_document("構造計算書"));
    write_text_page(printer, "壁量計算 ｱｲｳ");
    ASSERT_TRUE(printer.new_page());
    EXPECT_EQ(printer.page_number(), 2);
    write_text_page(printer, "柱の接合部 ┌──┐");
    ASSERT_TRUE(printer.end_document());

    EXPECT_EQ(pdf_info(path, "Pages:"), "2");
    std::string first = pdf_page_text(path, 1);
    std::string second = pdf_page_text(path, 2);
    EXPECT_NE(first.find(utf8("壁量計算")), std::string::npos) << first;
    EXPECT_NE(first.find(utf8("ｱｲｳ")), std::string::npos) << first;
    EXPECT_EQ(first.find(utf8("柱の接合部")), std::string::npos);
    EXPECT_NE(second.find(utf8("柱の接合部")), std::string::npos) << second;
    EXPECT_FALSE(printer.printing());
}

// The page set-up dialog is shown modally after the document has begun.
TEST(Printer, ModalDialogCanBeShownWhileADocumentIsOpen) {
    vk_test::TempFolder folder;
    Printer printer;
    std::string path = folder.file("with dialog.pdf");
    printer.set_pdf_file(path);
    platform::Form page_setup("PageSet", platform::FormKind::dialog);
    page_setup.set_caption("印刷設定");
    platform::script_modal_form("印刷設定", platform::modal_ok);

    ASSERT_TRUE(printer.begin_document("dialog"));
    EXPECT_EQ(page_setup.show_modal(), platform::modal_ok);
    write_text_page(printer, "印刷開始");
    ASSERT_TRUE(printer.end_document());
    EXPECT_NE(pdf_page_text(path, 1).find(utf8("印刷開始")), std::string::npos);
}

struct PageCase {
    Orientation orientation;
    int width;
    int height;
    const char* pdf_page_size;
};

class PrinterPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrinterPage, SizeInPixelsAndOnPaper) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("page.pdf"));
    ASSERT_TRUE(printer.set_orientation(GetParam().orientation));
    EXPECT_EQ(printer.page_width(), GetParam().width);
    EXPECT_EQ(printer.page_height(), GetParam().height);
    EXPECT_EQ(printer.pixels_per_inch(), 600);

    ASSERT_TRUE(printer.begin_document("page"));
    EXPECT_EQ(printer.canvas().width(), GetParam().width);
    EXPECT_TRUE(printer.canvas().is_printer_canvas());
    EXPECT_FALSE(printer.set_orientation(Orientation::portrait)) << "not while printing";
    ASSERT_TRUE(printer.end_document());
    EXPECT_EQ(pdf_info(folder.file("page.pdf"), "Page size:").substr(0, 13),
              GetParam().pdf_page_size);
}

INSTANTIATE_TEST_SUITE_P(
    A4, PrinterPage,
    ::testing::Values(PageCase{Orientation::portrait, 4958, 7017, "595 x 842 pts"},
                      PageCase{Orientation::landscape, 7017, 4958, "842 x 595 pts"}));

TEST(Printer, AbortedDocumentLeavesTheOldFileAsItWas) {
    vk_test::TempFolder folder;
    std::string path = folder.file("old.pdf");
    vk_test::write_file_bytes(path, "old bytes");
    Printer printer;
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("aborted"));
    write_text_page(printer, "壁量計算");
    printer.abort_document();
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(vk_test::read_file_bytes(path), "old bytes");
}

TEST(Printer, UnwritableFileIsReportedAsFailure) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("no such folder/out.pdf"));
    ASSERT_TRUE(printer.begin_document("lost"));
    EXPECT_FALSE(printer.end_document());
}

TEST(Printer, PagesAndDrawingOutsideADocumentDoNothing) {
    Printer printer;
    EXPECT_FALSE(printer.new_page());
    EXPECT_FALSE(printer.end_document());
    printer.canvas().text_out(0, 0, "壁");
    printer.canvas().move_to(0, 0);
    printer.canvas().line_to(100, 100);
    EXPECT_EQ(printer.canvas().pixel(0, 0), -1);
}

TEST(Printer, FontSizeInPointsCountsPrinterPixels) {
    Printer printer;
    printer.canvas().set_font_size(9);
    EXPECT_EQ(printer.canvas().font.height, -75);  // 9 / 72 inch at 600 pixels per inch
}

TEST(TextPrinting, RichEditLinesFillPagesInOrder) {
    vk_test::TempFolder folder;
    Printer printer;
    std::string path = folder.file("log.pdf");
    printer.set_pdf_file(path);
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back(platform::format_text("計算ログ %03d 行", i));
    platform::Font font;
    font.face = "ＭＳ 明朝";
    font.height = -75;

    int pages = platform::print_text_lines(printer, "計算ログ", lines, font);

    ASSERT_GE(pages, 2);
    EXPECT_EQ(pdf_info(path, "Pages:"), std::to_string(pages));
    // Every line once, in order, and every page but the last as full as the first.
    int next_line = 1;
    int lines_on_first_page = 0;
    for (int page = 1; page <= pages; ++page) {
        std::string text = pdf_page_text(path, page);
        int on_page = 0;
        size_t at = 0;
        while (next_line <= 200) {
            size_t found = text.find(utf8(platform::format_text("%03d", next_line)), at);
            if (found == std::string::npos) break;
            at = found;
            ++next_line;
            ++on_page;
        }
        if (page == 1) lines_on_first_page = on_page;
        if (page < pages) {
            EXPECT_EQ(on_page, lines_on_first_page) << "page " << page;
        }
    }
    EXPECT_EQ(next_line, 201);
    EXPECT_EQ(pages, (200 + lines_on_first_page - 1) / lines_on_first_page);
}

TEST(TextPrinting, LongLineGoesOnOverTheNextLineWithoutSplittingACharacter) {
    vk_test::TempFolder folder;
    Printer printer;
    std::string path = folder.file("wide.pdf");
    printer.set_pdf_file(path);
    platform::Font font;
    font.height = -400;  // about ten double-byte characters to a line
    std::string line;
    for (int i = 0; i < 15; ++i) line += "壁";
    line += "終";

    ASSERT_EQ(platform::print_text_lines(printer, "wide", {line}, font), 1);
    std::string text = pdf_page_text(path, 1);
    EXPECT_NE(text.find(utf8("終")), std::string::npos) << text;
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
}

TEST(TextPrinting, EmptyControlPrintsOneBlankPage) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("empty.pdf"));
    EXPECT_EQ(platform::print_text_lines(printer, "empty", {}, platform::Font()), 1);
}

TEST(PrintPreview, DrawsEachShownPageOnAPrinterSizedCanvas) {
    std::vector<int> drawn;
    platform::PrintPreview preview("概要書", 2, [&](platform::Canvas& canvas, int page) {
        drawn.push_back(page);
        EXPECT_EQ(canvas.width(), platform::printer().page_width());
        EXPECT_TRUE(canvas.is_printer_canvas());
        canvas.brush.colour = platform::colour_black;
        // Page 1 blackens its upper half, page 2 its lower half.
        int top = page == 1 ? 0 : canvas.height() / 2;
        canvas.fill_rect({0, top, canvas.width(), top + canvas.height() / 2});
        canvas.move_to(0, canvas.height() - 1);
        canvas.line_to(canvas.width(), canvas.height() - 1);
    });
    preview.show();
    EXPECT_TRUE(preview.is_visible());
    EXPECT_EQ(preview.page_caption(), "1 / 2 頁");
    EXPECT_EQ(preview.preview_pixel(10, 10), platform::colour_black);
    EXPECT_EQ(preview.preview_pixel(10, 1100), platform::colour_white);

    EXPECT_TRUE(preview.show_page(2));
    EXPECT_FALSE(preview.show_page(3));
    EXPECT_EQ(preview.page_caption(), "2 / 2 頁");
    EXPECT_EQ(preview.preview_pixel(10, 10), platform::colour_white);
    EXPECT_EQ(preview.preview_pixel(10, 1100), platform::colour_black);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    preview.close();
    EXPECT_FALSE(preview.is_visible());
}

TEST(PrintPreview, ThinLinesStayVisibleAtPreviewScale) {
    platform::PrintPreview preview("lines", 1, [](platform::Canvas& canvas, int) {
        canvas.move_to(0, 600);
        canvas.line_to(canvas.width(), 600);
    });
    preview.show();
    EXPECT_EQ(preview.preview_pixel(50, 100), platform::colour_black);
    preview.close();
}

}  // namespace
