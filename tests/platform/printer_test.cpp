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
#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::Orientation;
using platform::Printer;

using vk_test::pdf_info;
using vk_test::pdf_page_text;

// Literals here are cp932 and pdftotext answers in UTF-8, so expected texts are converted before
// they are searched for.
std::string utf8(const std::string& cp932) {
    return platform::cp932_to_utf8(cp932);
}

// Writes at (600, 600), one inch from both edges of the page at 600 pixels per inch. The font size
// is set on each call, so no page relies on the one before.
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
    // Pages count from 1, so the first new_page leads to page 2.
    EXPECT_EQ(printer.page_number(), 2);
    write_text_page(printer, "柱の接合部 ┌──┐");
    ASSERT_TRUE(printer.end_document());

    // The PDF is read only after end_document has succeeded.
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
    // The answer is lined up before show_modal is called, because that call returns only once the
    // dialog has been closed. It is matched by the caption set above.
    platform::script_modal_form("印刷設定", platform::modal_ok);

    ASSERT_TRUE(printer.begin_document("dialog"));
    // The dialog comes between begin_document and the first drawing; the text written afterwards
    // must still reach the file.
    EXPECT_EQ(page_setup.show_modal(), platform::modal_ok);
    write_text_page(printer, "印刷開始");
    ASSERT_TRUE(printer.end_document());
    EXPECT_NE(pdf_page_text(path, 1).find(utf8("印刷開始")), std::string::npos);
}

// One orientation with its page in printer pixels and the size pdfinfo reports for it in points.
struct PageCase {
    Orientation orientation;
    int width;
    int height;
    const char* pdf_page_size;
};

class PrinterPage : public ::testing::TestWithParam<PageCase> {};

CASE_TEST(PrinterPage, SizeInPixelsAndOnPaper) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("page.pdf"));
    // Must come before begin_document, as the orientation is refused once a document is open.
    ASSERT_TRUE(printer.set_orientation(GetParam().orientation));
    EXPECT_EQ(printer.page_width(), GetParam().width);
    EXPECT_EQ(printer.page_height(), GetParam().height);
    EXPECT_EQ(printer.pixels_per_inch(), 600);

    ASSERT_TRUE(printer.begin_document("page"));
    EXPECT_EQ(printer.canvas().width(), GetParam().width);
    EXPECT_TRUE(printer.canvas().is_printer_canvas());
    // Refused even in the portrait case, where it would change nothing.
    EXPECT_FALSE(printer.set_orientation(Orientation::portrait)) << "not while printing";
    ASSERT_TRUE(printer.end_document());
    // "595 x 842 pts" has 13 characters; the cut drops whatever pdfinfo adds after them, such as a
    // paper name.
    EXPECT_EQ(pdf_info(folder.file("page.pdf"), "Page size:").substr(0, 13),
              GetParam().pdf_page_size);
}

// Pixels and points agree at 72 points to 600 pixels: 4958 * 72 / 600 = 594.96, shown as 595, and
// 7017 * 72 / 600 = 842.04, shown as 842.
CASE_TABLE(A4, PrinterPage,
           vk_test::case_list(PageCase{Orientation::portrait, 4958, 7017, "595 x 842 pts"},
                              PageCase{Orientation::landscape, 7017, 4958, "842 x 595 pts"}));

TEST(Printer, AbortedDocumentLeavesTheOldFileAsItWas) {
    vk_test::TempFolder folder;
    std::string path = folder.file("old.pdf");
    vk_test::write_file_bytes(path, "old bytes");
    Printer printer;
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("aborted"));
    // Something is drawn first, so that the abort has a page to throw away.
    write_text_page(printer, "壁量計算");
    printer.abort_document();
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(vk_test::read_file_bytes(path), "old bytes");
}

TEST(Printer, UnwritableFileIsReportedAsFailure) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("no such folder/out.pdf"));
    // Beginning succeeds although the folder is missing; the caller learns of the failure from
    // end_document, so its result has to be checked.
    ASSERT_TRUE(printer.begin_document("lost"));
    EXPECT_FALSE(printer.end_document());
}

// With no document open, page calls return false, drawing calls are ignored, and reading a pixel
// gives -1 instead of a colour.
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

// A text's background on a printed sheet: what the sheet shows must be what the scene drawn
// with opaque texts shows, the background hiding whatever lies beneath it and showing in any
// colour but the paper's. Each scene is printed beside a reference that draws the same
// sheet with see-through texts only, and the two must look alike.
namespace backgrounds {

using platform::Canvas;

// Where each scene's text starts, in printer pixels. The lines and fills of the scenes are placed
// around this point.
constexpr int left = 1000, top = 600;

void pen_line(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.pen.width = 4;
    canvas.move_to(x0, y0);
    canvas.line_to(x1, y1);
}

// Texts take the canvas brush as their background, so a solid brush makes the following texts
// opaque.
void opaque(Canvas& canvas, platform::Colour colour) {
    canvas.brush = {colour, platform::BrushStyle::solid};
}

// Changes the style only. The text keeps its own colour but paints nothing behind it.
void see_through(Canvas& canvas) {
    canvas.brush.style = platform::BrushStyle::clear;
}

// The width of one half-width character in the current font, so the font size must be set before a
// scene asks for it.
int cell(const Canvas& canvas) {
    return canvas.text_width("0");
}

// The line at y = 650 runs through the text that starts at y = 600. The opaque background must
// hide it from `left` to `right`, so the reference draws it in two pieces with a gap there.
void line_under_a_text(Canvas& canvas, bool reference) {
    const int right = left + canvas.text_width("壁量計算");
    if (reference) {
        pen_line(canvas, 400, 650, left, 650);
        pen_line(canvas, right, 650, 3000, 650);
        see_through(canvas);
    } else {
        pen_line(canvas, 400, 650, 3000, 650);
        opaque(canvas, platform::colour_white);
    }
    canvas.text_out(left, top, "壁量計算");
}

void rule_through_a_row_of_cells(Canvas& canvas, bool reference) {
    // Two and a half cells in, the middle of the third cell, so the rule would run through the
    // "3". The reference stops it at the top of the row and takes it up again below.
    const int rule = left + 2 * cell(canvas) + cell(canvas) / 2;
    if (reference) {
        pen_line(canvas, rule, 400, rule, top);
        pen_line(canvas, rule, top + canvas.text_height("1"), rule, 900);
        see_through(canvas);
    } else {
        pen_line(canvas, rule, 400, rule, 900);
        opaque(canvas, platform::colour_white);
    }
    canvas.text_in_cells(left, top, "12345", cell(canvas));
}

// The reference paints the grey box itself, using the solid brush set at the start, and then
// writes see-through over it. This is done once for text_out and once, 400 pixels lower, for
// text_in_cells.
void grey_background_on_bare_paper(Canvas& canvas, bool reference) {
    constexpr platform::Colour grey = 0xC0C0C0;
    opaque(canvas, grey);
    if (reference) {
        canvas.fill_rect({left, top, left + canvas.text_width("壁"), top + canvas.text_height("壁")});
        see_through(canvas);
    }
    canvas.text_out(left, top, "壁");
    if (reference) {
        // The brush was set to clear for the text above, so it has to be solid again before the
        // second box can be filled.
        opaque(canvas, grey);
        // Two cells wide, one for each character of "12".
        canvas.fill_rect({left, top + 400, left + 2 * cell(canvas), top + 400 + canvas.text_height("1")});
        see_through(canvas);
    }
    canvas.text_in_cells(left, top + 400, "12", cell(canvas));
}

// White on bare paper shows nothing, so the scene must look like the same texts without any
// background. The second text mixes half-width and full-width characters.
void white_background_on_bare_paper(Canvas& canvas, bool reference) {
    if (reference)
        see_through(canvas);
    else
        opaque(canvas, platform::colour_white);
    canvas.text_out(left, top, "壁量計算");
    canvas.text_in_cells(left, top + 400, "1.25 ＯＫ", cell(canvas));
}

// Lines of text set closer than their character cells: each line's background hides the foot
// of the characters above it.
void lines_closer_than_their_cells(Canvas& canvas, bool reference) {
    // 30 pixels less than the character height, so the second row's background covers the last 30
    // pixels of the bars above.
    const int pitch = canvas.text_height("│") - 30;
    if (reference) {
        see_through(canvas);
        // Cuts the bars off where the second row begins, which is what the opaque background does
        // to them in the scene.
        canvas.set_clip_rect({0, 0, canvas.width(), top + pitch});
    } else {
        opaque(canvas, platform::colour_white);
    }
    canvas.text_in_cells(left, top, "│││││", cell(canvas));
    // The second row must not be clipped, or the reference would lose it altogether.
    canvas.clear_clip_rect();
    canvas.text_in_cells(left, top + pitch, "．．．．．", cell(canvas));
}

// A scene is drawn twice, with `reference` false for the opaque texts and true for the see-through
// sheet it must look like.
struct Case {
    const char* scene;
    void (*draw)(Canvas&, bool reference);
};

const Case cases[] = {
    {"a line under a text", line_under_a_text},
    {"a rule through a row of cells", rule_through_a_row_of_cells},
    {"a grey background on bare paper", grey_background_on_bare_paper},
    {"a white background on bare paper", white_background_on_bare_paper},
    {"lines closer than their cells", lines_closer_than_their_cells},
};

// The pixels of one rendering whose grey lies outside the greys around the same pixel of the
// other: where an edge falls a fraction of a pixel apart in the two, the smoothing of it is not
// counted.
int pixels_apart_one_way(const vk_test::PdfGreys& one, const vk_test::PdfGreys& other) {
    // Both sheets must have the same size, since `other` is read with the width and height of
    // `one`; the test compares their sizes first.
    const int width = one.width;
    const int height = static_cast<int>(one.pixels.size()) / width;
    // Goes through unsigned char because plain char may be signed, and a white 255 would then read
    // as -1.
    auto grey = [width](const vk_test::PdfGreys& sheet, int x, int y) {
        return static_cast<int>(static_cast<unsigned char>(sheet.pixels[static_cast<std::size_t>(y) * width + x]));
    };
    int apart = 0;
    // The outermost pixels are left out, so the 3 x 3 neighbourhood never leaves the sheet.
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const int seen = grey(one, x, y);
            // Pixels that nearly agree need no look at their neighbours.
            if (std::abs(seen - grey(other, x, y)) <= 48) continue;
            // Both start at the wrong end, so the first neighbour replaces them.
            int lightest = 0, darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    lightest = std::max(lightest, grey(other, x + dx, y + dy));
                    darkest = std::min(darkest, grey(other, x + dx, y + dy));
                }
            // A black 0 among neighbours of 200 to 255 counts, since 0 < 200 - 48. A smoothed 120
            // beside an edge with neighbours from 0 to 255 does not.
            if (seen < darkest - 48 || seen > lightest + 48) ++apart;
        }
    return apart;
}

int pixels_apart(const vk_test::PdfGreys& scene, const vk_test::PdfGreys& reference) {
    // Both ways are needed. A thin line only in the second sheet escapes the first pass, because
    // the white pixels of the first lie within the range of greys around it; the reversed pass
    // finds the line itself.
    return pixels_apart_one_way(scene, reference) + pixels_apart_one_way(reference, scene);
}

}  // namespace backgrounds

TEST(PrintedText, ASheetShowsWhatItsOpaqueTextsShowWithoutTheirBackgroundsOnBarePaper) {
    vk_test::TempFolder folder;
    Printer printer;
    const std::string path = folder.file("backgrounds.pdf");
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("backgrounds"));
    for (const backgrounds::Case& scene : backgrounds::cases)
        for (bool reference : {false, true}) {
            platform::Canvas& canvas = printer.canvas();
            // Puts the tools back to their defaults, so that no brush or pen is carried over from
            // the scene before. The font size has to follow, as the font is reset too.
            canvas.restore_tools({});
            canvas.set_font_size(12);
            scene.draw(canvas, reference);
            ASSERT_TRUE(printer.new_page_when_drawn());
        }
    ASSERT_TRUE(printer.end_document());

    // One rendered pixel covers about six printer pixels each way.
    constexpr int pixels_per_inch = 100;
    int page = 1;
    for (const backgrounds::Case& scene : backgrounds::cases) {
        SCOPED_TRACE(scene.scene);
        // Two statements, so that the page numbers are taken in order: the scene first, then its
        // reference.
        const vk_test::PdfGreys drawn = vk_test::pdf_page_greys(path, page++, pixels_per_inch);
        const vk_test::PdfGreys reference = vk_test::pdf_page_greys(path, page++, pixels_per_inch);
        ASSERT_FALSE(drawn.pixels.empty());
        // Stops here on different sizes, because the comparison reads both sheets at the same
        // offsets.
        ASSERT_EQ(drawn.pixels.size(), reference.pixels.size());
        EXPECT_EQ(backgrounds::pixels_apart(drawn, reference), 0);
        // Compares with an all-white sheet of the same size. Two blank pages would pass the
        // comparison above, so the scene must also differ from bare paper.
        EXPECT_GT(backgrounds::pixels_apart(drawn, vk_test::PdfGreys{drawn.width, std::string(drawn.pixels.size(), '\xFF')}), 0)
            << "the scene draws something";
    }
}

// The first text of a sheet lies on bare paper, whatever the sheet before held at its place:
// with a white background it prints as it does without one, pixel for pixel.
namespace first_text {

using platform::Canvas;

constexpr int left = 1000, top = 600;
const char* const line = "Version 4.22 [ SAMPLE-7 ] 2026/12/16 18:42 WM 1234 page";

void text_out(Canvas& canvas) {
    canvas.text_out(left, top, line);
}

void text_in_wide_cells(Canvas& canvas) {
    // Multiplying before dividing keeps the fifth: a width of 50 gives 60, whereas 6 / 5 worked
    // out first would be 1 and add nothing.
    canvas.text_in_cells(left, top, line, canvas.text_width("0") * 6 / 5);
}

struct Case {
    const char* drawing;
    void (*draw)(Canvas&);
};

const Case cases[] = {
    {"a text", text_out},
    {"a text in cells wider than its characters", text_in_wide_cells},
};

}  // namespace first_text

TEST(PrintedText, ASheetsFirstTextLiesOnBarePaperWhateverTheSheetBeforeHeld) {
    vk_test::TempFolder folder;
    Printer printer;
    const std::string path = folder.file("first_text.pdf");
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("first text"));
    for (const first_text::Case& drawing : first_text::cases)
        for (platform::BrushStyle background : {platform::BrushStyle::clear, platform::BrushStyle::solid}) {
            platform::Canvas& canvas = printer.canvas();
            canvas.restore_tools({});
            canvas.set_font_size(9);
            // The colour is white both times, so the style alone tells the two pages apart.
            canvas.brush = {platform::colour_white, background};
            drawing.draw(canvas);
            ASSERT_TRUE(printer.new_page_when_drawn());
        }
    ASSERT_TRUE(printer.end_document());

    int page = 1;
    for (const first_text::Case& drawing : first_text::cases) {
        SCOPED_TRACE(drawing.drawing);
        const vk_test::PdfGreys see_through = vk_test::pdf_page_greys(path, page++, 100);
        const vk_test::PdfGreys white = vk_test::pdf_page_greys(path, page++, 100);
        ASSERT_FALSE(see_through.pixels.empty());
        // No tolerance here, unlike the scenes above: the pages must match exactly. Comparing
        // inside EXPECT_TRUE keeps a failure from printing two whole sheets.
        EXPECT_TRUE(see_through.pixels == white.pixels);
    }
}

// Full-width spaces ink nothing: the characters after them print where they would beside
// them, and the spaces themselves leave the sheet bare.
TEST(PrintedText, CharactersAfterFullWidthSpacesKeepTheirPlaces) {
    vk_test::TempFolder folder;
    Printer printer;
    const std::string path = folder.file("spaces.pdf");
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("spaces"));
    constexpr int left = 1000, top = 600;
    platform::Canvas& canvas = printer.canvas();
    canvas.restore_tools({});
    canvas.set_font_size(12);
    // Measured after the font size is set, as both pages place their characters by it.
    const int cell = canvas.text_width("0");
    // A full-width space takes two cells, so the "2" stands in cell 1 + 2 = 3 and the "3" in cell
    // 3 + 1 + 4 = 8. The literal is split because a digit directly after \x40 would be read as
    // part of the hex escape.
    canvas.text_in_cells(left, top, "1\x81\x40" "2\x81\x40\x81\x40" "3\x81\x40", cell);
    ASSERT_TRUE(printer.new_page_when_drawn());
    // The reference page sets the three digits one by one at cells 0, 3 and 8, with no spaces at
    // all.
    canvas.text_out(left, top, "1");
    canvas.text_out(left + 3 * cell, top, "2");
    canvas.text_out(left + 8 * cell, top, "3");
    ASSERT_TRUE(printer.end_document());

    const vk_test::PdfGreys spaced = vk_test::pdf_page_greys(path, 1, 100);
    const vk_test::PdfGreys apart = vk_test::pdf_page_greys(path, 2, 100);
    ASSERT_FALSE(spaced.pixels.empty());
    EXPECT_TRUE(spaced.pixels == apart.pixels);
}

TEST(TextPrinting, RichEditLinesFillPagesInOrder) {
    vk_test::TempFolder folder;
    Printer printer;
    std::string path = folder.file("log.pdf");
    printer.set_pdf_file(path);
    std::vector<std::string> lines;
    // Numbered 001 to 200 with three digits, so each line can be found on its page by its number.
    for (int i = 1; i <= 200; ++i) lines.push_back(platform::format_text("計算ログ %03d 行", i));
    platform::Font font;
    font.face = "ＭＳ 明朝";
    font.height = -75;

    // No begin_document here: print_text_lines opens and ends the document itself and returns the
    // number of pages.
    int pages = platform::print_text_lines(printer, "計算ログ", lines, font);

    // With a single page, the check that earlier pages are as full as the first would have nothing
    // to compare.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(pdf_info(path, "Pages:"), std::to_string(pages));
    // Every line once, in order, and every page but the last as full as the first.
    int next_line = 1;
    int lines_on_first_page = 0;
    for (int page = 1; page <= pages; ++page) {
        std::string text = pdf_page_text(path, page);
        int on_page = 0;
        size_t at = 0;
        // Finds the consecutive numbers on this page and stops at the first one missing, which the
        // next page must then begin with. Searching from the last match on means a line printed
        // out of order is not found.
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
    // One past the last line, so all 200 were found.
    EXPECT_EQ(next_line, 201);
    // Rounds up: with 60 lines to a page, (200 + 59) / 60 gives 4 pages, the last one partly
    // filled.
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
    // Fifteen characters of about 400 pixels come to 6000, more than the 4958 of a portrait page,
    // so the closing character has to land on a second line.
    for (int i = 0; i < 15; ++i) line += "壁";
    line += "終";

    // One page is expected: the rest goes to the next line, not to a new page.
    ASSERT_EQ(platform::print_text_lines(printer, "wide", {line}, font), 1);
    std::string text = pdf_page_text(path, 1);
    EXPECT_NE(text.find(utf8("終")), std::string::npos) << text;
    // Looks for a '?' standing in for a character whose two bytes were parted at the line's end.
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
}

TEST(TextPrinting, EmptyControlPrintsOneBlankPage) {
    vk_test::TempFolder folder;
    Printer printer;
    printer.set_pdf_file(folder.file("empty.pdf"));
    // No lines at all still count as one page.
    EXPECT_EQ(platform::print_text_lines(printer, "empty", {}, platform::Font()), 1);
}

TEST(PrintPreview, DrawsEachShownPageOnAPrinterSizedCanvas) {
    // Collects the page numbers in the order the preview asks for them. It is declared before the
    // preview, whose callback holds a reference to it.
    std::vector<int> drawn;
    platform::PrintPreview preview("概要書", 2, [&](platform::Canvas& canvas, int page) {
        drawn.push_back(page);
        EXPECT_EQ(canvas.width(), platform::printer().page_width());
        EXPECT_TRUE(canvas.is_printer_canvas());
        canvas.brush.colour = platform::colour_black;
        // Page 1 blackens its upper half, page 2 its lower half.
        int top = page == 1 ? 0 : canvas.height() / 2;
        // With a height of 7017 the half is 3508, so page 1 fills from 0 and page 2 from 3508.
        canvas.fill_rect({0, top, canvas.width(), top + canvas.height() / 2});
        canvas.move_to(0, canvas.height() - 1);
        canvas.line_to(canvas.width(), canvas.height() - 1);
    });
    preview.show();
    EXPECT_TRUE(preview.is_visible());
    EXPECT_EQ(preview.page_caption(), "1 / 2 頁");
    EXPECT_EQ(preview.preview_pixel(10, 10), platform::colour_black);
    // The preview shows the page at about a sixth of its size, some 1170 pixels high, so y = 10
    // lies in the upper half and y = 1100 in the lower.
    EXPECT_EQ(preview.preview_pixel(10, 1100), platform::colour_white);

    EXPECT_TRUE(preview.show_page(2));
    // A page past the last is refused and page 2 stays: the caption is unchanged and the callback
    // is not called again.
    EXPECT_FALSE(preview.show_page(3));
    EXPECT_EQ(preview.page_caption(), "2 / 2 頁");
    EXPECT_EQ(preview.preview_pixel(10, 10), platform::colour_white);
    EXPECT_EQ(preview.preview_pixel(10, 1100), platform::colour_black);
    // Each page was drawn once, when it was first shown; reading pixels draws nothing anew.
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
    // y = 600 on the page is y = 100 in the preview. The line must be fully black there, not
    // thinned to grey by the scaling.
    EXPECT_EQ(preview.preview_pixel(50, 100), platform::colour_black);
    preview.close();
}

}  // namespace

// Texts a page holds back to write together keep their place among the other drawing steps:
// what is drawn over them later covers them, and each keeps its own colour and clip. Each
// scene is drawn on a page of its own, and the darkest grey inside a box of it is read.
namespace held_texts {

using platform::Canvas;
using platform::Rect;

constexpr int left = 1000, top = 600;
// Red sits in the lowest byte of a colour.
constexpr platform::Colour red = 0x0000FF;

// Two solid squares in the canvas's font, and their box.
Rect squares(Canvas& canvas, int x, int y) {
    // The box is measured in the same font the squares are drawn in, so the font must not change
    // between the two.
    canvas.text_out(x, y, "■■");
    return {x, y, x + canvas.text_width("■■"), y + canvas.text_height("■")};
}

// The middle of a box, a quarter of its size in from every edge.
Rect middle_of(const Rect& box) {
    // A box from 0 to 100 becomes 25 to 75, which leaves out the blank rim of the characters and
    // any smoothed edges.
    const int dx = (box.right - box.left) / 4, dy = (box.bottom - box.top) / 4;
    return {box.left + dx, box.top + dy, box.right - dx, box.bottom - dy};
}

Rect white_fill_over_a_text(Canvas& canvas) {
    const Rect box = squares(canvas, left, top);
    canvas.brush = {platform::colour_white, platform::BrushStyle::solid};
    // Covers the whole box, so no trace of the squares may be left anywhere in it.
    canvas.fill_rect(box);
    return box;
}

Rect grey_rectangle_over_a_text(Canvas& canvas) {
    const Rect box = squares(canvas, left, top);
    // Without an outline, the grey inside is all the rectangle draws.
    canvas.pen.style = platform::PenStyle::clear;
    canvas.brush = {0xC0C0C0, platform::BrushStyle::solid};
    canvas.rectangle(box);
    return middle_of(box);
}

Rect red_text_over_a_black_one(Canvas& canvas) {
    squares(canvas, left, top);
    canvas.font.colour = red;
    // Same place, drawn later, so the red must lie on top. If the black squares came out last, the
    // darkest grey would be near 0.
    return middle_of(squares(canvas, left, top));
}

Rect black_lines_beside_and_over_a_text(Canvas& canvas) {
    const Rect box = squares(canvas, left, top);
    // The first line passes 200 pixels above the text and the second runs through its foot. Both
    // stay clear of the middle that is read, so the black found there is the text's own.
    canvas.move_to(left, top - 200);
    canvas.line_to(3000, top - 200);
    canvas.move_to(left, box.bottom - 10);
    canvas.line_to(box.right, box.bottom - 10);
    return middle_of(box);
}

// The right half of the first squares, clipped away, before a text drawn without a clip.
Rect clipped_text_before_an_unclipped_one(Canvas& canvas) {
    const int half = left + canvas.text_width("■");
    // The clip ends after the first square, so the second one must not print. The text drawn later
    // without a clip must not lift it.
    canvas.set_clip_rect({0, 0, half, canvas.height()});
    const Rect box = squares(canvas, left, top);
    canvas.clear_clip_rect();
    squares(canvas, left, top + 400);
    // Starts 20 pixels beyond the clip's edge, so that the smoothed rim of the first square is not
    // read.
    return {half + 20, box.top, box.right, box.bottom};
}

// The range is inclusive and runs from 0 for black to 255 for white.
struct Case {
    const char* scene;
    Rect (*draw)(Canvas&);  // returns the box read
    int darkest_from, darkest_to;
};

// White paper gives 250 to 255. The grey 0xC0 is 192, inside 180 to 200. Pure red turns into a
// grey of about 76, inside 60 to 90, well away from both black and white.
const Case cases[] = {
    {"a white fill over a text hides it", white_fill_over_a_text, 250, 255},
    {"a grey rectangle over a text hides it", grey_rectangle_over_a_text, 180, 200},
    {"a red text over a black one shows red", red_text_over_a_black_one, 60, 90},
    {"black lines beside and over a text leave it black", black_lines_beside_and_over_a_text, 0, 10},
    {"a clipped text before an unclipped one stays clipped", clipped_text_before_an_unclipped_one, 250, 255},
};

// The darkest grey inside a box of the page (device pixels), the page lying scaled and centred
// inside the sheet's margin as the printer lays it.
int darkest_in(const vk_test::PdfGreys& sheet, const Printer& printer, const Rect& box) {
    const int width = sheet.width;
    const int height = static_cast<int>(sheet.pixels.size()) / width;
    // A margin of 6 mm on a sheet 210 mm wide, in rendered pixels. At 100 pixels per inch the
    // width is about 827, which gives 827 * 6 / 210, or about 23.6.
    const double margin = 6.0 / 25.4 * width / (210.0 / 25.4);
    // The smaller scale lets the page fit both ways. For a portrait sheet of 827 x 1170 that is
    // the width's, about 0.157 against 0.160.
    const double scale = std::min((width - 2 * margin) / printer.page_width(),
                                  (height - 2 * margin) / printer.page_height());
    // Half of what the scaled page leaves free goes on each side, so the page is centred.
    const double x0 = (width - printer.page_width() * scale) / 2;
    const double y0 = (height - printer.page_height() * scale) / 2;
    int darkest = 255;
    // The box shrinks by a pixel on each side, so that pixels only partly inside it are not read.
    // A box with nothing left after that gives 255.
    for (int y = static_cast<int>(y0 + box.top * scale) + 1; y < static_cast<int>(y0 + box.bottom * scale) - 1; ++y)
        for (int x = static_cast<int>(x0 + box.left * scale) + 1; x < static_cast<int>(x0 + box.right * scale) - 1; ++x)
            darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(
                                            sheet.pixels[static_cast<std::size_t>(y) * width + x])));
    return darkest;
}

}  // namespace held_texts

TEST(PrintedText, TextsKeepTheirPlaceAmongTheStepsDrawnAfterThem) {
    vk_test::TempFolder folder;
    Printer printer;
    const std::string path = folder.file("held.pdf");
    printer.set_pdf_file(path);
    ASSERT_TRUE(printer.begin_document("held"));
    // Boxes in printer pixels, in page order: page n reads boxes[n - 1].
    std::vector<platform::Rect> boxes;
    for (const held_texts::Case& scene : held_texts::cases) {
        platform::Canvas& canvas = printer.canvas();
        // Takes back the clear pen, the brushes and the red font that earlier scenes leave behind;
        // size and pen width are set again after it.
        canvas.restore_tools({});
        canvas.set_font_size(12);
        canvas.pen.width = 8;
        boxes.push_back(scene.draw(canvas));
        ASSERT_TRUE(printer.new_page_when_drawn());
    }
    ASSERT_TRUE(printer.end_document());

    int page = 1;
    for (const held_texts::Case& scene : held_texts::cases) {
        SCOPED_TRACE(scene.scene);
        const vk_test::PdfGreys sheet = vk_test::pdf_page_greys(path, page, 100);
        ASSERT_FALSE(sheet.pixels.empty());
        // The printer still answers with its page size after the document has ended, and
        // darkest_in needs that to place the box on the sheet.
        const int darkest = held_texts::darkest_in(sheet, printer, boxes[page - 1]);
        EXPECT_GE(darkest, scene.darkest_from);
        EXPECT_LE(darkest, scene.darkest_to);
        ++page;
    }
}
