// Floor-panel centre lines and labels.
#include "output/floor_panel_marks.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/window_points.h"

namespace {

constexpr double panel_inset = 70.0;  // mm inside the cell's grid lines

// Indexed by floor_panel_label: 0 and 1 for codes 128/129, 2 for 64/65, 3 for 32/33, then one
// entry per ten codes from 200 on. The last five entries repeat, so 260 to 309 share one label.
constexpr const char* floor_panel_labels[15] = {"ﾕ",  "ﾔ",  "ｿ1", "ｿ2", "ｿ3",
                                                "ｿ4", "ｿ5", "ｿ6", "ｿ7", "ｿ8",
                                                "ｿ9", "ｿ9", "ｿ9", "ｿ9", "ｿ9"};

// Page corners of a cell inset by 70 mm: lower left, lower right, upper right, upper left.
struct panel_corners {
    model_point ll, lr, ur, ul;
};

// The inset is added in model coordinates, before the conversion to the page; the signs of dx and
// dy choose which way the corner moves.
model_point inset_corner(int floor, int iy, int ix, double dx, double dy) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return window_paper_point(za[0] + dx, za[1] + dy);
}

panel_corners cell_corners(int floor, int j, int i) {
    const double d = panel_inset;
    return {inset_corner(floor, j, i, d, d), inset_corner(floor, j, i + 1, -d, d),
            inset_corner(floor, j + 1, i + 1, -d, -d), inset_corner(floor, j + 1, i, d, -d)};
}

model_point midpoint(const model_point& a, const model_point& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
}

// Cell records sit one row and one column further on than the nodes: cell (0, 0) is
// s_h[floor][1][1], while its lower left node is htbl[floor][0][0].
const floor_cell& cell_of(int floor, int j, int i) { return vkcom.s_h[floor][j + 1][i + 1]; }

// Calls mark(j, i, code) for each cell of the window with a panel.
template <typename Mark>
void for_each_panel(int floor, Mark mark) {
    if (floor < 0 || floor >= storey_slot_count) return;
    grid_window_index first, last;
    get_page_window_range(first, last);
    // The window's last node row and column only close the cells before them: nodes 0 to 3 give
    // cells 0 to 2, so the j + 1 and i + 1 read by cell_corners stay inside the window.
    for (int j = first.y; j < last.y; ++j)
        for (int i = first.x; i < last.x; ++i) {
            const int code = vkcom.htbl[floor][j][i].ss;
            if (code > 0) mark(j, i, code);
        }
}

void start_marks(int layer) {
    set_layer_for_dxf(layer);
    set_pen_width(1);
    set_line_style(1);
}

}  // namespace

std::string floor_panel_label(int code, int roof_panel) {
    // Codes from 200 on drop their last digit by integer division: 235 gives 3 + 4 = 7, the entry
    // "ｿ6". An index left at -1 becomes the empty label.
    int index = -1;
    if (code == 32 || code == 33) index = 3;
    else if (code == 64 || code == 65) index = 2;
    else if (code == 128 || code == 129) index = roof_panel == 1 ? 1 : 0;
    else if (code >= 200 && code <= 309) index = (code - 200) / 10 + 4;
    return index < 0 ? std::string() : floor_panel_labels[index];
}

void draw_floor_panel_diagonals(int floor) {
    start_marks(dxf_layer::joists);
    for_each_panel(floor, [floor](int j, int i, int code) {
        if (cell_of(floor, j, i).joistless_code == 1) return;
        const panel_corners c = cell_corners(floor, j, i);
        const bool spans_y = code % 2 == 1;
        // An odd code such as 129 joins the middles of the lower and upper edges, an even one such
        // as 128 those of the left and right edges.
        const model_point from = spans_y ? midpoint(c.ll, c.lr) : midpoint(c.ll, c.ul);
        const model_point to = spans_y ? midpoint(c.ul, c.ur) : midpoint(c.lr, c.ur);
        draw_line(from.x, from.y, to.x, to.y);
    });
}

void label_floor_panels(int floor) {
    start_marks(dxf_layer::floors);
    for_each_panel(floor, [floor](int j, int i, int code) {
        const std::string label = floor_panel_label(code, cell_of(floor, j, i).DM1);
        if (label.empty()) return;
        const panel_corners c = cell_corners(floor, j, i);
        const model_point centre = midpoint(c.ll, c.ur);
        // The centre line of an even code runs from left to right through this same centre, and
        // its label is raised by a full text cell instead of half.
        const double rise = code % 2 == 1 ? 0.5 : 1.0;
        draw_text(centre.x - figure_cell_width, centre.y + rise * figure_cell_height, label);
    });
}
