// Positions on the current figure page.
#include "output/window_points.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "output/page_windows.h"

model_point window_paper_point(double x, double y) {
    model_point origin;
    get_page_window_origin(origin);
    // The window's origin is subtracted before scaling, so the same model point lands elsewhere on
    // another window's page.
    const model_point relative{x - origin.x, y - origin.y, 0.0};
    model_point paper;
    to_paper_points(1, &relative, &paper);
    return paper;
}

model_point node_paper_point(int floor, int iy, int ix) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return window_paper_point(za[0], za[1]);
}

double centred_text_x(double x, const std::string& text) {
    // The integer division keeps the offset to whole cells: 7 bytes start 3 cells before x, not
    // 3.5.
    return x - static_cast<double>(static_cast<int>(text.size()) / 2 * figure_cell_width);
}
