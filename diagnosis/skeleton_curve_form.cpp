// The skeleton-curve input: its grid of angles and strengths and the graph redraw.
#include "diagnosis/skeleton_curve_form.h"

#include "diagnosis/brace_master_form.h"
#include "diagnosis/capacity_table_link.h"
#include "diagnosis/curve_graph.h"
#include "diagnosis/wall_board_master_form.h"
#include "model/text_numbers.h"
#include "output/draw_primitives.h"
#include "output/field_bindings.h"
#include "output/output_context.h"
#include "output/page_views.h"

TKokyo1* Kokyo1 = nullptr;

namespace {

// The list order is the row order of the grid: the text at index i heads row i + 1 and belongs to
// strengths[i], so an angle moved here changes which strength it labels.
const char* const standard_angle_texts[skeleton_curve_points] = {
    "0.0", "1.0", "2.0", "3.0", "5.0", "7.5", "10.0", "15.0", "20.0", "30.0", "40.0", "60.0"};

constexpr int strength_column = 1;

}  // namespace

// The redraw is also tied to on_show, so strengths the opener put into the grid beforehand are
// drawn as soon as the form appears.
TKokyo1::TKokyo1() : Form("Kokyo1", platform::FormKind::dialog) {
    set_caption("標準骨格曲線の入力");
    Label1.hide();
    on_create = [this] { FormCreate(); };
    on_show = [this] { Label1Click(); };
    Label1.on_click = [this] { Label1Click(); };
    Button1.on_click = [this] { Label1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    set_default_button(&Button4);
    lay_out();
}

void TKokyo1::lay_out() {
    // The client holds the whole graph below the button panel.
    set_client_size(580, 368);
    HKKPanel1.set_bounds(0, 0, 580, 61);
    HKKPanel1.set_align(platform::Align::top);
    Label2.set_bounds(8, 8, 560, 16);
    Button1.set_bounds(8, 30, 100, 25);
    Button2.set_bounds(116, 30, 60, 25);
    Button3.set_bounds(184, 30, 110, 25);
    Button4.set_bounds(302, 30, 90, 25);
    HKKStringGrid1.set_column_count(2);
    HKKStringGrid1.set_row_count(skeleton_curve_points + 1);
    HKKStringGrid1.set_fixed_columns(1);
    HKKStringGrid1.set_fixed_rows(1);
    HKKStringGrid1.set_column_width(0, 64);
    HKKStringGrid1.set_column_width(1, 91);
    HKKStringGrid1.set_default_row_height(20);
    HKKStringGrid1.set_editing(true);
    HKKStringGrid1.set_bounds(0, 61, 170, 279);
    HKKStringGrid1.set_align(platform::Align::left);
    Image1.set_bounds(176, 64, 400, 300);
    // The picture has the same 400 by 300 size as the control's bounds; the view set in
    // Label1Click relies on that height.
    Image1.set_picture_size(400, 300);
}

void TKokyo1::FormCreate() {
    HKKStringGrid1.set_cell(0, 0, "変形角");
    HKKStringGrid1.set_cell(strength_column, 0, "強度(kN/m)");
    for (int row = 1; row <= skeleton_curve_points; ++row)
        HKKStringGrid1.set_cell(0, row, standard_angle_texts[row - 1]);
}

// The array must already hold twelve values on entry, because each one is the fallback for its own
// row. Row 1 goes to strengths[0] and row 12 to strengths[11].
void TKokyo1::read_strengths(float* strengths) {
    for (int row = 1; row <= skeleton_curve_points; ++row)
        strengths[row - 1] =
            stored_number(cell_box(HKKStringGrid1, strength_column, row), strengths[row - 1]);
}

void TKokyo1::show_strengths(const float* strengths) {
    for (int row = 1; row <= skeleton_curve_points; ++row)
        HKKStringGrid1.set_cell(strength_column, row, float_to_text(strengths[row - 1]));
}

// Draws from a local copy of the grid, so a redraw never alters the caller's strengths. Drawing
// goes through the shared output_ctx, which has to be left as it was found.
void TKokyo1::Label1Click() {
    // The curve as typed so far; a cell that is no number draws as 0 until it is stored.
    float loads[skeleton_curve_points];
    for (int row = 1; row <= skeleton_curve_points; ++row)
        loads[row - 1] =
            clamp_to_float(typed_number_or_zero(HKKStringGrid1.cell(strength_column, row)));
    // Both pointers are saved before select_image_canvas redirects the output. Without putting
    // them back at the end, later drawing elsewhere would still be aimed at this form's image.
    platform::Image* previous_owner = output_ctx.canvas_owner;
    platform::Canvas* previous_canvas = output_ctx.current_canvas;
    select_image_canvas(&Image1);
    set_graph_view_on_image();
    // The white page keeps the view: its flip height is that of the 300-pixel image.
    clear_canvas_page();
    draw_curve_graph(skeleton_curve_points, loads, 0.0f, 1.0f, curve_graph_marks, nullptr, nullptr,
                     curve_load_unit::kn_per_metre);
    restore_drawing_view();
    output_ctx.canvas_owner = previous_owner;
    output_ctx.current_canvas = previous_canvas;
}

// Only the grid is cleared; the opener's strengths stay as they are until read_strengths is
// called.
void TKokyo1::Button2Click() {
    for (int row = 1; row <= skeleton_curve_points; ++row) HKKStringGrid1.set_cell(strength_column, row, "0");
    Label1Click();
}

void TKokyo1::Button3Click() {
    // The callback is tested for being set before it is called; with none set, the brace master is
    // chosen.
    const bool wall_boards =
        capacity_tables.wall_board_table_shown && capacity_tables.wall_board_table_shown();
    // The cast gives both branches the common type Form*, which the conditional operator needs for
    // two different form classes.
    platform::Form* master = wall_boards ? static_cast<platform::Form*>(KabeS) : sujikaiS;
    // The wall-board master writes the chosen curve straight into this form's grid through Kokyo1,
    // so the redraw has to wait until the modal call returns. If the master form does not exist,
    // only the redraw happens.
    if (master) master->show_modal();
    Label1Click();
}

void TKokyo1::Button4Click() { set_modal_result(platform::modal_ok); }
