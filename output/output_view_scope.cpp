/*
 * Copies the shared output state on construction and writes it back on destruction, so a print or
 * export may change it freely in between. The destructor runs on an early return or a caught
 * exception too, and nested scopes unwind innermost first. The values are assigned directly,
 * without the view or window setup functions, so nothing is measured again. Globals that have no
 * member here keep what the print or export left in them.
 */
#include "output/output_view_scope.h"

#include "output/plan_grid.h"

#include <algorithm>
#include <iterator>

// State added to this scope needs three things: a member, a copy here and an assignment in the
// destructor. A copy that is not written back would let the change outlive the scope.
output_view_scope::output_view_scope()
    : scale_(output_ctx.BAIBAI),
      dxf_scale_(output_ctx.A1BAI),
      flip_height_(output_ctx.page_flip_height),
      origin_(output_ctx.output_origin),
      dxf_y_base_(output_ctx.dxf_y_base),
      text_cell_grid_(output_ctx.text_cell_grid),
      view_save_(output_ctx.view_save),
      drawing_view_save_(output_ctx.drawing_view_save),
      saved_scale_(output_ctx.saved_scale),
      pen_font_(output_ctx.current_pen_font),
      line_counter_(output_ctx.line_counter),
      page_number_mode_(output_ctx.active_page_number_mode),
      page_number_(output_ctx.page_number),
      header_pending_(output_ctx.header_pending),
      new_document_(output_ctx.new_document_flag),
      header_date_text_(output_ctx.header_date_text),
      canvas_owner_(output_ctx.canvas_owner),
      canvas_(output_ctx.current_canvas),
      figure_span_limit_x_(figure_span_limit_x),
      figure_span_limit_y_(figure_span_limit_y),
      page_window_start_(page_window_start),
      page_window_origin_(page_window_origin) {
    // A built-in array member cannot be initialized from another array, so these are copied
    // element by element in the body.
    std::copy(std::begin(grid_last_index), std::end(grid_last_index), grid_last_index_);
    std::copy(std::begin(page_window_split), std::end(page_window_split), page_window_split_);
    std::copy(std::begin(page_window_size), std::end(page_window_size), page_window_size_);
    std::copy(std::begin(window_node_extent), std::end(window_node_extent), window_node_extent_);
}

output_view_scope::~output_view_scope() {
    output_ctx.BAIBAI = scale_;
    output_ctx.A1BAI = dxf_scale_;
    output_ctx.page_flip_height = flip_height_;
    output_ctx.output_origin = origin_;
    output_ctx.dxf_y_base = dxf_y_base_;
    output_ctx.text_cell_grid = text_cell_grid_;
    output_ctx.view_save = view_save_;
    output_ctx.drawing_view_save = drawing_view_save_;
    output_ctx.saved_scale = saved_scale_;
    output_ctx.current_pen_font = pen_font_;
    output_ctx.line_counter = line_counter_;
    output_ctx.active_page_number_mode = page_number_mode_;
    output_ctx.page_number = page_number_;
    output_ctx.header_pending = header_pending_;
    output_ctx.new_document_flag = new_document_;
    output_ctx.header_date_text = header_date_text_;
    // Just the pointers are put back. The image and canvas must outlive the scope, and what was
    // drawn or set on them meanwhile remains.
    output_ctx.canvas_owner = canvas_owner_;
    output_ctx.current_canvas = canvas_;
    figure_span_limit_x = figure_span_limit_x_;
    figure_span_limit_y = figure_span_limit_y_;
    std::copy(std::begin(grid_last_index_), std::end(grid_last_index_), grid_last_index);
    std::copy(std::begin(page_window_split_), std::end(page_window_split_), page_window_split);
    std::copy(std::begin(page_window_size_), std::end(page_window_size_), page_window_size);
    page_window_start = page_window_start_;
    page_window_origin = page_window_origin_;
    std::copy(std::begin(window_node_extent_), std::end(window_node_extent_), window_node_extent);
}
