// The columns of the structural drawing sheets.
#include "drawings/sheet_columns.h"

#include "drawings/column_joint_label.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/member_bands.h"
#include "drawings/sheet_tables.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <string>

namespace {

constexpr double through_column_radius = 100.0;  // page units
constexpr double label_cell_share = 0.8;  // a group label's characters, of the cell width

// Grid numbers count from 1, unlike the node indices ix and iy, which count from 0.
bool in_grid_numbers(int grid_x, int grid_y) {
    return grid_x >= 1 && grid_x <= node_grid_size && grid_y >= 1 && grid_y <= node_grid_size;
}

void draw_between(const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
}

// The joint text shown at a column and its code, 0 for none.
int column_joint_text(const column_record& column, std::string& text) {
    std::string symbol;
    const int code = column_joint_label(column, symbol);
    // The brackets mark a joint not yet chosen: with joint_spec 0 a symbol S is shown as "[S]",
    // otherwise as plain S.
    if (code == -1)
        text = "[*]";
    else if (code == 0)
        text.clear();
    else
        text = column.joint_spec != 0 ? symbol : "[" + symbol + "]";
    return code;
}

}  // namespace

bool draw_sheet_through_columns(int floor) {
    set_dxf_layer(dxf_layer::columns);
    bool drawn = false;
    // The last indices are inclusive; a value of -1 leaves the loop empty and the result false.
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) {
            const column_record* column = column_at_node(floor, iy, ix);
            if (column == nullptr || !is_through_column(*column) ||
                !in_grid_numbers(column->grid_x, column->grid_y))
                continue;
            // The node serves to find the column, but the centre comes from the grid numbers in
            // its record, which is why those were range-checked first.
            const model_point plan = grid_node_plan_point(floor, column->grid_x, column->grid_y);
            const model_point c = figure_paper_point(plan.x, plan.y);
            const double r = through_column_radius;
            draw_circle(c.x - r, c.y - r, c.x + r, c.y + r);
            drawn = true;
        }
    return drawn;
}

int draw_sheet_column(int floor, int iy, int ix, int cross_layer, int default_group,
                      model_point* paper_corners) {
    model_point outline[4];
    const int number = column_outline_at_node(floor, iy, ix, outline);
    // Returns before paper_corners is written, so the caller may read the corners only after a
    // result above 0.
    if (number < 1) return 0;
    const column_record& column = vkcom.c_h[floor][number - 1];
    model_point* p = paper_corners;
    // paper_corners must have room for four points; the diagonals, the outline and the label all
    // use them.
    to_paper_points(4, outline, p);
    set_dxf_layer(cross_layer);
    draw_between(p[0], p[2]);
    draw_between(p[1], p[3]);
    set_dxf_layer(dxf_layer::columns);
    draw_closed_polygon(4, p);
    if (column.group_number > 0 && column.group_number != default_group) {
        const std::string label = platform::format_text("C%d", column.group_number);
        // Shifts the label left by its own estimated width so that it ends near the corner: "C12"
        // at a cell width of 10 starts 3 x 10 x 0.8 = 24 units left of it. The label is plain
        // ASCII, so its size is its character count.
        draw_text(p[0].x - static_cast<double>(label.size()) * figure_cell_width * label_cell_share,
                  p[0].y, label);
    }
    return number;
}

void draw_column_joint_symbol(const column_record& column, const model_point& at,
                              std::vector<int>& codes) {
    std::string joint;
    const int code = column_joint_text(column, joint);
    // A column without a joint leaves both the layer and the code list as they were.
    if (code == 0) return;
    set_dxf_layer(dxf_layer::hardware);
    draw_text(at.x, at.y, joint);
    // The list gathers each code once, -1 included, in the form draw_joint_legend_table takes for
    // the legend.
    if (code_in_list(code, static_cast<int>(codes.size()), codes.data()) == 0)
        codes.push_back(code);
}
