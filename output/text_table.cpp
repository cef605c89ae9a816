#include "output/text_table.h"

#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "platform/sjis_text.h"
#include "output/text_target_lines.h"
#include "platform/printer.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kind_line = 1;
constexpr int kind_text = 2;
constexpr int kind_circle = 3;
constexpr int mincho_face = 1;
constexpr int solid_line = 1;

// A line of the table with the byte positions where its characters start, so that box
// characters are recognised only there and never across two characters.
struct table_line {
    std::string bytes;
    std::vector<bool> starts;

    explicit table_line(std::string text) : bytes(std::move(text)), starts(bytes.size(), false) {
        for (std::size_t p = 0; p < bytes.size(); p += character_length(p)) starts[p] = true;
    }
    std::size_t character_length(std::size_t p) const {
        return is_sjis_lead_byte(bytes[p]) && p + 1 < bytes.size() ? 2 : 1;
    }
    int size() const { return static_cast<int>(bytes.size()); }
    // True when a character starts at p and is one of the box characters.
    bool box_at(int p, std::initializer_list<const char*> box) const {
        if (p < 0 || p + 1 >= size() || !starts[p]) return false;
        for (const char* character : box)
            if (bytes.compare(p, 2, character) == 0) return true;
        return false;
    }
};

const std::initializer_list<const char*> box_characters = {"┌", "┐", "┤", "┘", "└", "┴",
                                                           "┬", "├", "│", "─", "┼"};
// Box characters that end a line coming from the left or from above.
const std::initializer_list<const char*> line_ends = {"┐", "┤", "┘"};
const std::initializer_list<const char*> column_ends = {"└", "┴", "┘"};

void queue(const queued_draw_item& item) {
    output_ctx.queued_draw_items.push_back(item);
}

int queued_count() {
    return static_cast<int>(output_ctx.queued_draw_items.size());
}

std::vector<table_line> table_lines() {
    std::vector<table_line> lines;
    for (const std::string& text : richedit_target_lines()) lines.emplace_back(text);
    return lines;
}

int longest_line(const std::vector<table_line>& lines) {
    int longest = 1;
    for (const table_line& line : lines) longest = std::max(longest, line.size());
    return longest;
}

// Cells of the box: as many columns and rows as the table plus four, twice as high as
// wide; the text height fills two cell widths.
void set_cell_grid(int width, int height, int line_count, int column_count) {
    int cw = width / (column_count + 4);
    int ch = height / (line_count + 4);
    if (2 * cw > ch)
        cw = ch / 2;
    else
        ch = 2 * cw;
    output_ctx.text_cell_grid = {0, 0, cw, ch};
    set_font_face(mincho_face);
    set_text_height((2 * cw) / 10);
    set_line_style(solid_line);
}

void draw_run(std::string& run, int col, int row) {
    if (run.empty()) return;
    cell_pixel at = cell_to_pixels_int(col, row);
    draw_text_unflipped(at.x, at.y, run);
    run.clear();
}

// The texts between the box characters, each at the cell of its first byte.
void draw_texts(const std::vector<table_line>& lines) {
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        const table_line& line = lines[r];
        std::string run;
        int run_col = 0;
        for (int p = 0; p < line.size(); p += static_cast<int>(line.character_length(p))) {
            if (line.box_at(p, box_characters)) {
                draw_run(run, run_col, r);
                continue;
            }
            if (run.empty()) run_col = p;
            run += line.bytes.substr(p, line.character_length(p));
        }
        draw_run(run, run_col, r);
    }
}

void draw_cell_line(int col1, int row1, int col2, int row2) {
    cell_pixel from = cell_edge_to_pixels(col1, row1);
    cell_pixel to = cell_edge_to_pixels(col2, row2);
    draw_line_unflipped(from.x, from.y, to.x, to.y);
}

// From the box character at (p, r) to the first line end to its right.
void draw_rightward(const table_line& line, int p, int r) {
    for (int q = p + 2; q < line.size(); ++q)
        if (line.box_at(q, line_ends)) {
            draw_cell_line(p, r, q, r);
            return;
        }
}

// From the box character at (p, r) down to the first column end below it.
void draw_downward(const std::vector<table_line>& lines, int p, int r) {
    for (int below = r + 1; below < static_cast<int>(lines.size()); ++below)
        if (lines[below].box_at(p, column_ends)) {
            draw_cell_line(p, r, p, below);
            return;
        }
}

void draw_box_lines(const std::vector<table_line>& lines) {
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        const table_line& line = lines[r];
        for (int p = 0; p < line.size(); p += static_cast<int>(line.character_length(p))) {
            bool corner = line.box_at(p, {"┌"});
            if (corner || line.box_at(p, {"├", "└"})) draw_rightward(line, p, r);
            if (corner || line.box_at(p, {"┬", "┐"})) draw_downward(lines, p, r);
        }
    }
}

// The scale of the table's units: 10 units a pixel on an image, the page width for 14140
// units on the printer, page units in DXF.
double table_scale(const char* image_name) {
    if (is_dxf_output()) return 1.0;
    if (image_name == nullptr) return platform::printer().page_width() / 1414.0 * 0.1;
    return 0.1;
}

}  // namespace

int draw_text_table(int x, int y, int width, int height, const char* image_name, int line_count,
                    int column_count) {
    if (output_ctx.output_suppressed) return 0;
    double saved_flip_height = output_ctx.page_flip_height;
    double saved_scale = output_ctx.BAIBAI;
    output_offset saved_origin = output_ctx.output_origin;
    select_canvas(image_name);
    output_ctx.page_flip_height = 0;
    output_ctx.BAIBAI = table_scale(image_name);
    output_ctx.output_origin = {static_cast<double>(x), static_cast<double>(y)};

    std::vector<table_line> lines = table_lines();
    if (line_count < 1) line_count = static_cast<int>(lines.size());
    if (column_count < 1) column_count = longest_line(lines);
    set_cell_grid(width, height, line_count, column_count);
    draw_texts(lines);
    draw_box_lines(lines);
    replay_queued_draw_items();
    output_ctx.line_counter = line_count;

    output_ctx.page_flip_height = saved_flip_height;
    output_ctx.BAIBAI = saved_scale;
    output_ctx.output_origin = saved_origin;
    return 0;
}

int reset_draw_queue() {
    output_ctx.queued_draw_items.clear();
    return 0;
}

int queue_draw_line(double x1, double y1, double x2, double y2, int line_style, int pen_pixels) {
    queue({kind_line, line_style, pen_pixels, x1, y1, x2, y2, {}});
    return queued_count();
}

int queue_draw_text(double x, double y, double height_factor, const std::string& text,
                    int font_face) {
    queue({kind_text, font_face, 0, x, y, height_factor, 0.0, text});
    return queued_count();
}

int queue_draw_circle(double x1, double y1, double x2, double y2, int line_style, int pen_pixels) {
    queue({kind_circle, line_style, pen_pixels, x1, y1, x2, y2, {}});
    return queued_count();
}

int replay_queued_draw_items() {
    // Taken out first, so that the queue is empty afterwards whatever the items draw.
    std::vector<queued_draw_item> items;
    items.swap(output_ctx.queued_draw_items);
    for (const queued_draw_item& item : items) {
        const pen_font_state noted = output_ctx.current_pen_font;
        cell_position first = cell_to_pixels(item.x1, item.y1);
        if (item.kind == kind_line || item.kind == kind_circle) {
            cell_position second = cell_to_pixels(item.x2, item.y2);
            set_pen_width_pixels(item.pen_pixels);
            set_line_style(item.style_or_face);
            if (item.kind == kind_line)
                draw_line_unflipped(first.x, first.y, second.x, second.y);
            else
                draw_circle_unflipped(first.x, first.y, second.x, second.y);
            set_pen_width(noted.pen_width);
            set_line_style(noted.line_style);
        } else if (item.kind == kind_text) {
            set_text_height(static_cast<int>(noted.text_height * item.x2));
            set_font_face(item.style_or_face);
            draw_text_unflipped(first.x, first.y, item.text);
            set_text_height(noted.text_height);
            set_font_face(noted.font_face);
        }
    }
    return 0;
}

cell_position cell_to_pixels(double col, double row) {
    return {col * output_ctx.text_cell_grid[2], row * output_ctx.text_cell_grid[3]};
}

cell_pixel cell_to_pixels_int(int col, int row) {
    return {col * output_ctx.text_cell_grid[2], row * output_ctx.text_cell_grid[3]};
}

cell_pixel cell_edge_to_pixels(int col, int row) {
    int cw = output_ctx.text_cell_grid[2];
    int ch = output_ctx.text_cell_grid[3];
    return {(col + 1) * cw, row * ch + ch / 2};
}
