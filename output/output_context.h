// The output context: the one process-wide state through which every report line, result
// page, printed figure and DXF drawing of the main program passes.
//
// Three back ends hang off it: a canvas (the printer's or that of a named image of the
// result window), the open DXF file, and a text target (a memo or rich edit collecting
// report lines). Two switches silence output: suppression, around passes that only compute
// values, and the counting pass, which runs a whole print job to learn page numbers.
#pragma once

#include "output/dxf_stream.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class Form;
class Image;
class Memo;
class RichEdit;
class TextView;
}  // namespace platform

// Pen and text settings, in model units unless said otherwise.
struct pen_font_state {
    int text_height = 1;
    int dxf_text_height = 1;  // ten times the pixel height of the text
    int font_size = 9;        // points
    int font_face = 1;        // 0 gothic, 1 mincho
    int pen_width = 1;        // also gives the numbered DXF layer (pen width + 4)
    int pen_width_pixels = 1;
    int line_style = 1;  // 1-7 canvas pen styles; also picks the DXF linetype
};

struct output_offset {
    double x = 0.0;
    double y = 0.0;
};

// One item queued to be drawn with a text table, positioned in text cells.
struct queued_draw_item {
    int kind = 0;           // 1 line, 2 text, 3 circle
    int style_or_face = 0;  // line style of a line or circle, font face of a text
    int pen_pixels = 0;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;  // a text's factor on the current text height
    double y2 = 0.0;
    std::string text;
};

// A line of the text target that heads what follows it (a heading, a label, a caption), by
// its index in the target, and the contents entry whose page is the page it prints on.
constexpr int no_contents_entry = -1;
struct heading_line_mark {
    int line = 0;
    int contents_entry = no_contents_entry;
};
struct heading_line_marks {
    const platform::TextView* target = nullptr;
    std::vector<heading_line_mark> lines;
};

// A heading line as it was printed: the sheet of the document it stands on (from 1), its
// text, and the contents entry it opens with the zone it was recorded under.
struct printed_heading {
    int sheet = 0;
    std::string text;
    int contents_entry = no_contents_entry;
    int zone = 0;
};

// Where the opening of the next printed table (its headings and head) begins in the text
// target: its first line and the line counter there. Open until a row of the table is
// written (output/text_targets.h).
struct table_opening_mark {
    const platform::TextView* target = nullptr;
    int first_line = 0;
    int line_count = 0;
    bool open = false;
};

constexpr int dxf_layer_count = 16;

struct output_context {
    double BAIBAI = 1.0;                  // device pixels per model unit (page units in DXF output)
    double A1BAI = 1.0;                   // factor on every DXF coordinate and text height
    double page_flip_height = 397.0;      // device y of model y = 0 for the flipped mapping
    output_offset output_origin;          // model offset added before scaling
    double dxf_y_base = 1414.0;           // DXF y of device y = 0
    std::array<int, 4> text_cell_grid{};  // origin column, origin row, cell width, height

    // Page state of the printed document.
    int line_counter = 0;
    int active_page_number_mode = 0;  // 1: no page header and no page number
    int page_number = 1;
    int header_pending = 1;
    int new_document_flag = 1;
    std::string header_date_text;

    dxf_stream dxf_file;
    int dxf_split_text_mode = 0;
    int dxf_layer_mode = 0;  // 0 numbered layers, 1 and 2 named layers
    int dxf_layer_index = 0;

    // [0]: contents entries record page numbers; [1]: nothing reaches printer or canvas.
    std::array<int, 2> counting_pass{};
    int output_zone = 0;
    int output_suppressed = 0;
    pen_font_state current_pen_font;
    int memo_target_flag = 0;  // 1: lines go to the memo target, 0: to the rich edit
    table_opening_mark table_opening;
    heading_line_marks heading_marks;
    std::vector<printed_heading> printed_headings;  // of the current document

    double saved_scale = 1.0;
    std::string saved_working_dir;
    std::array<std::string, dxf_layer_count> dxf_layer_names;
    std::array<double, 4> view_save{};          // BAIBAI, flip height, origin x, origin y
    std::array<double, 4> drawing_view_save{};  // BAIBAI, origin x, origin y, flip height
    std::vector<queued_draw_item> queued_draw_items;  // grows with every item queued

    // The image whose canvas is current (null while the printer's is, or none is).
    platform::Image* canvas_owner = nullptr;
    platform::Canvas* current_canvas = nullptr;  // null: nothing is drawn on a canvas
    platform::Memo* memo_target = nullptr;
    platform::RichEdit* richedit_target = nullptr;

    // The main form (with its hidden "Memo2" and "RichEdit2") and the result window, whose
    // images and text panes are found by name.
    platform::Form* main_form = nullptr;
    platform::Form* result_window = nullptr;
};

// The program's one output context.
extern output_context output_ctx;

// Gives the context its initial values again (forms are attached anew afterwards).
void reset_output_context();

// Called once the main form and the result window exist.
void attach_output_forms(platform::Form* main_form, platform::Form* result_window);
// Called before the result window is freed: the context forgets it and every target on it,
// so that output meant for it goes nowhere until a new one is attached.
void detach_result_window(platform::Form* result_window);

int is_output_suppressed();
// Stores v and returns it; callers put the previous value back after their pass.
int set_output_suppressed(int v);
// Sets both counting-pass flags.
void set_counting_pass(int v);
int set_output_zone(int z);

// The image of that name on the result window becomes the current canvas; with no name
// (null) the printer's canvas. A name the window lacks leaves no canvas current. Returns 0.
int select_canvas(const char* name);
// The image (of any form) becomes the current canvas; null leaves no canvas current.
// Returns 0.
int select_image_canvas(platform::Image* image);
int is_dxf_output();
void save_scale_unit();
void restore_scale();
