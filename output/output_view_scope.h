// What a print or an export sets in the output context for its own pages and figures, and
// puts back when it ends: the figure view and its saved copies, the text grid, the pen and
// font, the page numbering and the line counter, the canvas selected, the part of the grid
// the figure shows and the page windows of split plans. A result page drawn after a print
// or an export is the page drawn before it: no plan shifted by the printed page's origin or
// cut at its window, no pane broken into printed pages because the printer's canvas stayed
// current.
#pragma once

#include "geometry/geometry_types.h"
#include "output/output_context.h"
#include "output/page_windows.h"

#include <array>
#include <string>

class output_view_scope {
public:
    output_view_scope();
    ~output_view_scope();
    output_view_scope(const output_view_scope&) = delete;
    output_view_scope& operator=(const output_view_scope&) = delete;

private:
    // The figure view and the text grid.
    double scale_;
    double dxf_scale_;
    double flip_height_;
    output_offset origin_;
    double dxf_y_base_;
    std::array<int, 4> text_cell_grid_;
    std::array<double, 4> view_save_;
    std::array<double, 4> drawing_view_save_;
    double saved_scale_;
    pen_font_state pen_font_;
    // The page numbering and the line counter.
    int line_counter_;
    int page_number_mode_;
    int page_number_;
    int header_pending_;
    int new_document_;
    std::string header_date_text_;
    // The canvas the figures draw on.
    platform::Image* canvas_owner_;
    platform::Canvas* canvas_;
    // The part of the grid the figure shows, and the page windows.
    int figure_span_limit_x_;
    int figure_span_limit_y_;
    int grid_last_index_[2];
    int page_window_split_[3];
    int page_window_size_[3];
    grid_window_index page_window_start_;
    model_point page_window_origin_;
    double window_node_extent_[4];
};
