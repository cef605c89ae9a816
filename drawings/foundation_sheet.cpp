// The structural foundation plan sheet of a floor.
#include "drawings/foundation_sheet.h"

#include "calc/foundation/foundation_beam_types.h"
#include "calc/foundation/foundation_lists.h"
#include "drawings/anchor_bolt_marks.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/sheet_columns.h"
#include "drawings/sheet_tables.h"
#include "drawings/size_notes.h"
#include "model/building_model.h"
#include "output/dimension_chains.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

constexpr int dash_dot = 4;
constexpr int solid = 1;
constexpr int plan_figure = 0;
constexpr int reserved_columns = 21;
constexpr int reserved_rows = 10;
// These values are bits of bolt_flags and also the results of draw_column_base_marks that
// draw_column accepts, so the result can be or-ed in directly. Changing one side means changing
// the other.
constexpr int m12_drawn = 1;
constexpr int m16_drawn = 2;

// What the sheet collects while it draws, for its legend.
struct sheet_state {
    // Filled in drawing order: the default column group before the columns, the joint codes and
    // bolt flags by them. The legend reads it last.
    int floor = 0;
    int default_column_group = 0;
    std::vector<int> joint_codes;
    int bolt_flags = 0;  // m12_drawn, m16_drawn
};

// Keeps the floor inside the storey tables, such as the column table that draw_column indexes with
// it.
bool valid_floor(int floor) {
    return floor >= 0 && floor < storey_slot_count;
}

// A column with its anchor bolts and its joint symbol.
void draw_column(sheet_state& s, int iy, int ix) {
    model_point p[4];
    const int number =
        draw_sheet_column(s.floor, iy, ix, dxf_layer::columns, s.default_column_group, p);
    // Column numbers start at 1, so anything lower means there is no column here; the record lies
    // at number - 1.
    if (number < 1) return;
    const int bolt = draw_column_base_marks(s.floor, ix, iy);
    // Other results are ignored. A sheet with both bolt sizes ends with 1 | 2 = 3, and the legend
    // then lists both.
    if (bolt == 1 || bolt == 2) s.bolt_flags |= bolt;
    draw_column_joint_symbol(vkcom.c_h[s.floor][number - 1], p[1], s.joint_codes);
}

int whole_mm(float cm) {
    return truncated_mm(cm, 10.0f);
}

// The row of foundation-beam type `number` (from 1).
std::string beam_type_row(bool mat, int number, const foundation_beam_type_entry& type) {
    // A mat row joins width and height into one size and leaves out footing width and slab
    // thickness, so it has two table columns fewer than the strip row.
    if (mat)
        return platform::format_text("  FG%-2d   %4d × %4d  %3d", number,
                                     whole_mm(type.rising_width), whole_mm(type.total_height),
                                     type.set_number);
    return platform::format_text("  FG%-2d   %4d  %4d  %4d  %4d  %3d", number,
                                 whole_mm(type.rising_width), whole_mm(type.total_height),
                                 whole_mm(type.footing_width), whole_mm(type.slab_thickness),
                                 type.set_number);
}

// The table of the foundation-beam types of the last foundation plan, FG1 under the header.
void draw_beam_type_table(int type_count, model_point& at) {
    // Column borders in character positions, which must fit the formats of beam_type_row and the
    // header texts. In a strip row the first width fills positions 9 to 12, between the borders 8
    // and 14.
    static const std::vector<int> strip_columns{0, 8, 14, 20, 26, 32, 38};
    static const std::vector<int> mat_columns{0, 8, 22, 28};
    const bool mat = vkcom.design_policy.mat_foundation_flag != 0;
    std::vector<std::string> rows;
    // Types are read from 0 and shown from 1, so entry 0 appears as FG1.
    for (int k = 0; k < type_count; ++k) {
        foundation_beam_type_entry type;
        get_foundation_beam_type(k, type);
        rows.push_back(beam_type_row(mat, k + 1, type));
    }
    if (mat)
        draw_legend_table(mat_columns, "  記号   　  寸法 　   配筋", rows, at);
    else
        draw_legend_table(strip_columns, "  記号    ｂ    Ｄ    Ｂ    ｄ   配筋", rows, at);
}

void write_note(model_point& at, const std::string& text) {
    draw_text(at.x, at.y, text);
}

// The bolt sizes and the joint table, only when a column shows its joint.
void draw_joint_legend(const sheet_state& s, model_point& at) {
    // The bolt lines depend on the joints too: without a joint code the function returns before
    // looking at the bolt flags.
    if (s.joint_codes.empty()) return;
    const double h = figure_cell_height;
    if ((s.bolt_flags & m16_drawn) != 0) {
        write_note(at, "　◎：M16アンカーボルト");
        at.y += 1.5 * h;
    }
    if ((s.bolt_flags & m12_drawn) != 0) {
        write_note(at, "　○：M12アンカーボルト");
        at.y += 2.5 * h;
    }
    draw_joint_legend_table(at, static_cast<int>(s.joint_codes.size()), s.joint_codes.data());
    at.y += 1.5 * h;
    write_note(at, "・金物名（柱右下）");
    at.y += 2.0 * h;
}

void draw_legend(const sheet_state& s) {
    set_dxf_layer(dxf_layer::legend);
    const double h = figure_cell_height;
    // The legend starts one cell beyond the last X grid line. The position is then passed on by
    // reference from block to block, so each one begins where the previous one left off.
    model_point at = node_point_on_paper(s.floor, 0, sheet_last_x(), figure_paper_point);
    at.x += figure_cell_width;
    at.y += 1.5 * h;
    draw_joint_legend(s, at);
    int default_type = 0, type_count = 0;
    get_foundation_beam_type_summary(default_type, type_count);
    draw_beam_type_table(type_count, at);
    at.y += 1.5 * h;
    write_note(at, platform::format_text("・特記なき梁はFG%dとする", default_type));
    at.y += 1.5 * h;
    // A group of 0 or less means there is no usual column, and then both the size table and its
    // note are left out.
    if (s.default_column_group > 0) {
        draw_column_size_table(s.floor, at);
        at.y += 1.5 * h;
        write_note(at, platform::format_text("・特記なき柱はC%dとする（柱左下）",
                                             s.default_column_group));
    }
}

}  // namespace

int draw_structural_foundation_plan(int floor) {
    if (!valid_floor(floor)) return 0;
    // The page must be set up before anything is drawn, since the dimension lines and the sheet
    // are placed on it.
    if (setup_input_figure(plan_figure, reserved_columns, reserved_rows) == 0) return 0;
    draw_plan_dimension_lines(chain_foundation_beams, floor);
    draw_foundation_sheet_content(floor);
    return 1;
}

void draw_foundation_sheet_content(int floor) {
    // Tested again because this function can be called directly, on a figure the caller has set
    // up.
    if (!valid_floor(floor)) return;
    sheet_state s;
    s.floor = floor;
    set_line_style(dash_dot);
    set_dxf_layer(dxf_layer::dimensions);
    draw_sheet_grid_lines(floor);
    // Must be known before the columns are drawn: draw_column passes it on for every column, and
    // the legend names it as the usual one.
    s.default_column_group = most_common_member_size(column_size_note, floor);
    // Has to run before the legend, whose type table and default type are those of the last
    // foundation plan drawn.
    draw_foundation_plan(structural_foundation_plan, floor);
    set_line_style(solid);
    draw_sheet_through_columns(floor);
    // Both ends are included because columns stand on grid lines, one more than there are spans.
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) draw_column(s, iy, ix);
    // Comes last because the joint codes and bolt flags are complete only after the column loop.
    draw_legend(s);
}
