// Reading printed and exported output back in tests: the page set-up answered through its
// hook, the text of a PDF page by page, a row of printed cells rebuilt from the recorded
// texts, and a DXF file read back by an independent DXF reader.
#pragma once

#include "platform/canvas_recorder.h"

#include <optional>
#include <string>
#include <vector>

namespace vk_test {

// The page set-up as its start button leaves it: first page, page-number printing and the
// plan split units stored in the model. Installed for the life of the object.
class PageSetupAnswer {
public:
    PageSetupAnswer(int start_page, int page_number_mode, int split_x = 0, int split_y = 0);
    ~PageSetupAnswer();
    PageSetupAnswer(const PageSetupAnswer&) = delete;
    PageSetupAnswer& operator=(const PageSetupAnswer&) = delete;

    int times_shown = 0;
};

// Begins a printed document as the report chapters begin one: the main form's rich edit
// collecting lines on the printer page under the full-page view, six header rows taken, a
// plan figure set up.
void begin_printed_report();

// The text of each page of the PDF at the CP932 path, CP932, with blanks and line ends
// removed. Empty when the PDF cannot be read. In the physical layout the texts follow
// each other line by line as they stand on the page, wide gaps within a line included.
std::vector<std::string> pdf_page_texts(const std::string& pdf_path, bool physical_layout = false);
// The lines of each page of the PDF at the CP932 path in the physical layout, CP932, blanks
// kept. Empty when the PDF cannot be read.
std::vector<std::vector<std::string>> pdf_page_lines(const std::string& pdf_path);

// Whether the text holds `wanted`, and how many times it holds it without overlap.
bool holds(const std::string& text, const std::string& wanted);
int occurrences(const std::string& text, const std::string& wanted);

// A text box of a printed page, in points from the sheet's top left corner; text CP932.
struct PdfTextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
};

// The texts of one printed sheet as the PDF reader lays them out: its size in points, each
// text line's box and each word's box.
struct PdfSheetLayout {
    double width = 0, height = 0;
    std::vector<PdfTextBox> lines;
    std::vector<PdfTextBox> words;
};

// Every sheet of the PDF at the CP932 path; empty when it cannot be read.
std::vector<PdfSheetLayout> pdf_sheet_layouts(const std::string& pdf_path);
// The height in points of a row of the report pages' text grid (93 rows) on an A4 sheet.
constexpr double pdf_report_row_height = 8.4846;

// The lines of each sheet of the PDF at the CP932 path as they stand in the text grid of the
// report pages, UTF-8 as printed: each word at the column its left edge stands in (counted
// from the sheet's margin), a blank line for each empty row between lines, no blank at a
// line's end. A word the grid would lay on the one before it follows that one after a blank.
// Empty when the PDF cannot be read.
std::vector<std::vector<std::string>> pdf_grid_lines(const std::string& pdf_path);

// A straight piece of a line drawn on a printed sheet, in points from its top left corner.
struct PdfLineSegment {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The lines stroked on sheet `sheet` (from 1) of the PDF, curves as short chords; the
// glyphs of its texts are not among them. Empty when the sheet cannot be read.
std::vector<PdfLineSegment> pdf_sheet_line_segments(const std::string& pdf_path, int sheet);
// The lines stroked on every sheet of the PDF (sheet 1 first), rendered at once; empty when
// the PDF cannot be read.
std::vector<std::vector<PdfLineSegment>> pdf_line_segments(const std::string& pdf_path);

// Whether the segment passes through the inside of the box shrunk by `tolerance` on each
// side: a line touching the box's edge does not cross it.
bool segment_crosses_box(const PdfLineSegment& segment, const PdfTextBox& box, double tolerance);
// Whether the boxes share more than `tolerance` in both directions.
bool boxes_overlap(const PdfTextBox& a, const PdfTextBox& b, double tolerance);

// The sheets (from 1) with anything drawn within `millimetres` of an edge of the paper, as
// seen on the sheet rendered in grey; `sheets_read` learns how many sheets were rendered.
std::vector<int> pdf_sheets_inked_near_edges(const std::string& pdf_path, double millimetres,
                                             int& sheets_read);

// The box of everything drawn on page `page` (from 1) of the PDF below `top` points from the
// sheet's top, in points, as seen on the sheet rendered in grey; none when nothing is.
std::optional<PdfTextBox> pdf_ink_box_below(const std::string& pdf_path, int page, double top);

// Page `page` (from 1) of the PDF written as a PNG picture of 50 pixels per inch to look
// at; false when it cannot be rendered.
bool pdf_page_to_png(const std::string& pdf_path, int page, const std::string& png_path);

// The texts drawn on one device row, each byte placed at its cell column counted from
// `origin_x` in cells of `cell_width`, blanks between them, none after the last.
std::string rebuilt_cell_row(const platform::CanvasRecorder& recorder, int y, int origin_x,
                             int cell_width);

// What the DXF reader sees in the file at the CP932 path: lines of the read-back script
// (tests/support/dxf_readback.py), CP932. `error` tells why there are none.
struct DxfReadback {
    std::vector<std::string> lines;
    std::string error;
};
DxfReadback read_back_dxf(const std::string& dxf_path);
// Runs a Python script of the tests (path under tests/) with the interpreter that imports
// ezdxf; the script's output lines, or why there are none.
DxfReadback run_ezdxf_script(const std::string& script, const std::vector<std::string>& arguments);

}  // namespace vk_test
