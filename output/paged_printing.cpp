#include "output/paged_printing.h"

#include "model/building_model.h"
#include "output/contents_pages.h"
#include "output/output_context.h"
#include "output/page_header.h"
#include "output/pen_font.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <filesystem>
#include <system_error>
#include <vector>

std::function<bool()> page_setup_dialog_hook;
int report_document_open = 0;
int report_page_pending = 0;

namespace {

// The page set-up of the document being printed was cancelled: nothing of it is printed.
bool page_setup_cancelled = false;

// A printed grid: the page divided into columns and rows, and the font of its characters.
struct page_grid {
    int columns;
    int rows;
    int font_points;
};

constexpr page_grid report_grid = {126, report_text_rows, 9};
constexpr page_grid wide_table_grid = {126, 83, 9};
constexpr page_grid large_type_grid = {106, 73, 11};
constexpr page_grid tall_table_grid = {126, 87, 9};

constexpr int mincho_face = 1;
constexpr int solid_line = 1;
// Text origin row of the lines after a page break, below the page header.
constexpr int row_after_page_break = 5;

void change_to_saved_working_dir() {
    if (output_ctx.saved_working_dir.empty()) return;
    std::error_code error;
    std::filesystem::current_path(output_ctx.saved_working_dir, error);
}

void number_pages_from_page_setup() {
    output_ctx.line_counter = 0;
    output_ctx.page_number = vkcom.start_page_number;
    output_ctx.active_page_number_mode = vkcom.page_number_print_mode;
    output_ctx.header_pending = 1;
}

// The device point of cell (col, row) of the text grid.
platform::Point cell_origin(int col, int row) {
    const std::array<int, 4>& grid = output_ctx.text_cell_grid;
    return {grid[2] * (col + grid[0]), grid[3] * (row + grid[1])};
}

// A heading line printed on the current page: the page its contents entry opens on, and the
// sheet it stands on among the document's printed headings.
void note_printed_heading(const std::string& line, int contents_entry) {
    if (contents_entry != no_contents_entry) record_contents_page(contents_entry);
    if (output_ctx.counting_pass[1]) return;
    output_ctx.printed_headings.push_back(
        {platform::printer().page_number(), line, contents_entry, output_ctx.output_zone});
}

int print_lines_on_pages(const std::vector<std::string>& lines, int col, int row,
                         const page_grid& grid) {
    if (output_ctx.output_suppressed) return 0;
    select_canvas(nullptr);
    set_text_cell_size(grid.columns, grid.rows);
    output_ctx.text_cell_grid[0] = col;
    output_ctx.text_cell_grid[1] = row;
    set_font_face(mincho_face);
    set_font_size(grid.font_points);
    set_line_style(solid_line);

    int k = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "\f") {
            new_page();
            output_ctx.text_cell_grid[1] = row_after_page_break;
            k = 0;
        } else {
            // Blank lines alone put nothing on a sheet, not even its header.
            if (line.find_first_not_of(' ') != std::string::npos) print_page_header();
            put_cell_text(0, k, line);
            if (is_heading_line(lines, i)) note_printed_heading(line, contents_entry_of_line(lines, i));
        }
        ++k;
    }
    // The counter is the row under the last line, on the sheet that line was printed on.
    output_ctx.line_counter = output_ctx.text_cell_grid[1] + k;
    return static_cast<int>(lines.size());
}

}  // namespace

void set_text_cell_size(int columns_per_page, int rows_per_page) {
    platform::Printer& printer = platform::printer();
    output_ctx.text_cell_grid[2] = printer.page_width() / columns_per_page;
    output_ctx.text_cell_grid[3] = printer.page_height() / rows_per_page;
}

int begin_print_document() {
    output_ctx.new_document_flag = 1;
    if (output_ctx.output_suppressed) return 0;
    output_ctx.printed_headings.clear();
    std::error_code error;
    output_ctx.saved_working_dir = std::filesystem::current_path(error).string();
    save_scale_unit();
    select_canvas(nullptr);
    platform::printer().begin_document(vkcom.general_items.project_name);
    page_setup_cancelled = page_setup_dialog_hook && !page_setup_dialog_hook();
    if (page_setup_cancelled) platform::printer().abort_document();
    number_pages_from_page_setup();
    set_counting_pass(0);
    return 0;
}

int begin_plain_document(int no_printer_job) {
    output_ctx.new_document_flag = 1;
    if (output_ctx.output_suppressed) return 0;
    change_to_saved_working_dir();
    select_canvas(nullptr);
    if (!no_printer_job) platform::printer().begin_document(vkcom.general_items.project_name);
    output_ctx.line_counter = 0;
    output_ctx.page_number = 1;
    output_ctx.active_page_number_mode = 1;
    output_ctx.header_pending = 0;
    set_counting_pass(0);
    return 0;
}

int end_print_document() {
    if (output_ctx.output_suppressed) return 0;
    platform::Printer& printer = platform::printer();
    const bool job_open = printer.printing();
    const bool failed = !printer.end_document() && job_open;
    output_ctx.line_counter = 0;
    restore_scale();
    change_to_saved_working_dir();
    if (page_setup_cancelled) {
        page_setup_cancelled = false;
        return 2;
    }
    return failed ? 1 : 0;
}

void show_print_ended(int end_result) {
    if (end_result == 2) return;
    show_confirm_box(end_result == 0 ? "印刷終了" : "印刷できませんでした");
}

int new_page() {
    if (output_ctx.output_suppressed) return 0;
    // The sheet is fed only when the next page gets something drawn on it: writers that
    // end their pages with a break followed by one that begins with a break, or a section
    // that breaks the page and then has nothing to print, put no blank sheet into the
    // report.
    if (!output_ctx.counting_pass[1]) platform::printer().new_page_when_drawn();
    output_ctx.line_counter = 0;
    output_ctx.header_pending = 1;
    return 0;
}

int restart_page_numbering() {
    number_pages_from_page_setup();
    return output_ctx.page_number;
}

int suppress_page_numbers(int flag) {
    output_ctx.active_page_number_mode = flag ? 1 : vkcom.page_number_print_mode;
    return 0;
}

int put_cell_char(int col, int row, const std::string& ch) {
    if (output_ctx.counting_pass[1]) return row;
    if (output_ctx.output_suppressed) return 0;
    if (output_ctx.current_canvas) {
        const platform::Point at = cell_origin(col, row);
        output_ctx.current_canvas->text_out(at.x, at.y, ch);
    }
    return row;
}

void put_cell_text(int col, int row, const std::string& text) {
    if (output_ctx.counting_pass[1] || output_ctx.output_suppressed || !output_ctx.current_canvas)
        return;
    const platform::Point at = cell_origin(col, row);
    output_ctx.current_canvas->text_in_cells(at.x, at.y, text, output_ctx.text_cell_grid[2]);
}

int print_text_target(int col, int row) {
    return print_lines_on_pages(current_text_target_lines(), col, row, report_grid);
}

int print_richedit_pages_126x83(int col, int row) {
    return print_lines_on_pages(richedit_target_lines(), col, row, wide_table_grid);
}

int print_richedit_pages_106x73(int col, int row) {
    return print_lines_on_pages(richedit_target_lines(), col, row, large_type_grid);
}

int print_richedit_pages_126x87(int col, int row) {
    return print_lines_on_pages(richedit_target_lines(), col, row, tall_table_grid);
}

int wide_table_body_end() {
    const int page_height = platform::printer().page_height();
    const int report_row = page_height / report_grid.rows;
    const int wide_row = page_height / wide_table_grid.rows;
    return wide_row > 0 ? page_body_end * report_row / wide_row : 0;
}

const std::vector<printed_heading>& printed_heading_lines() {
    return output_ctx.printed_headings;
}

int printed_text_bottom() {
    return output_ctx.line_counter * output_ctx.text_cell_grid[3];
}

int print_text_target_default(int, int, int, int, int, int, int) {
    return print_text_target(6, 4);
}
