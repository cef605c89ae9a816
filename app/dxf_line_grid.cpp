/*
 * Finds the lines whose bounding boxes come near a given line without comparing it with all the
 * others. The constructor enters each line's box into the cells it covers, or into a separate list
 * when it covers too many; lines_near then gathers candidates from the cells around one line and
 * from that list. Lines are known by their position in the list given to the constructor.
 */
#include "app/dxf_line_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells a line may cover before it is kept apart and looked at by every query: a long
// diagonal line would otherwise fill a square of cells.
constexpr std::size_t most_cells_of_a_line = 64;

}  // namespace

std::size_t dxf_line_grid::cell_range::cells() const {
    return static_cast<std::size_t>(last_x - first_x + 1) * static_cast<std::size_t>(last_y - first_y + 1);
}

dxf_line_grid::dxf_line_grid(const std::vector<dxf_line_record*>& lines) {
    extents_.reserve(lines.size());
    for (const dxf_line_record* line : lines)
        extents_.push_back({std::min(line->start_x, line->end_x), std::min(line->start_y, line->end_y),
                            std::max(line->start_x, line->end_x), std::max(line->start_y, line->end_y)});
    seen_.assign(lines.size(), 0);
    if (extents_.empty()) return;
    double max_x = extents_[0].max_x, max_y = extents_[0].max_y;
    origin_x_ = extents_[0].min_x;
    origin_y_ = extents_[0].min_y;
    for (const extent& e : extents_) {
        origin_x_ = std::min(origin_x_, e.min_x);
        origin_y_ = std::min(origin_y_, e.min_y);
        max_x = std::max(max_x, e.max_x);
        max_y = std::max(max_y, e.max_y);
    }
    // About one line per cell on a square grid over the drawing.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(lines.size()))), 1, 1024);
    columns_ = rows_ = side;
    // At least 1 mm, because lines that all share one x give a width of 0 and column_of would
    // divide by it.
    cell_width_ = std::max((max_x - origin_x_) / side, 1.0);
    cell_height_ = std::max((max_y - origin_y_) / side, 1.0);
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (std::size_t position = 0; position < extents_.size(); ++position) {
        const extent& e = extents_[position];
        const cell_range range = cells_of(e.min_x, e.min_y, e.max_x, e.max_y);
        // A box over 8 by 8 cells makes 64 and is still entered; 9 by 8 makes 72 and goes to
        // spanning_.
        if (range.cells() > most_cells_of_a_line) {
            spanning_.push_back(position);
            continue;
        }
        for (int row = range.first_y; row <= range.last_y; ++row)
            for (int column = range.first_x; column <= range.last_x; ++column)
                cells_[static_cast<std::size_t>(row) * columns_ + column].push_back(position);
    }
}

// Clamping puts the far edge of the drawing, which computes to columns_, into the last column, and
// lets a widened query box reach past the drawing.
int dxf_line_grid::column_of(double x) const {
    const double cell = std::floor((x - origin_x_) / cell_width_);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(columns_ - 1)));
}

int dxf_line_grid::row_of(double y) const {
    const double cell = std::floor((y - origin_y_) / cell_height_);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(rows_ - 1)));
}

dxf_line_grid::cell_range dxf_line_grid::cells_of(double min_x, double min_y, double max_x,
                                                  double max_y) const {
    return {column_of(min_x), row_of(min_y), column_of(max_x), row_of(max_y)};
}

// The result is a coarse choice that includes the line itself, so the caller still tests
// distances. It refers to near_, which the next call overwrites. With a reach of 250, a line from
// x 0 to 100 is asked for from -251 to 351.
const std::vector<std::size_t>& dxf_line_grid::lines_near(std::size_t position, double reach) {
    near_.clear();
    const std::size_t query = ++queries_;
    const extent& e = extents_[position];
    // A millimetre more than asked, so that no rounding of the caller's own test of the
    // distance can find a line the grid left out.
    const double margin = reach + 1;
    const extent wide{e.min_x - margin, e.min_y - margin, e.max_x + margin, e.max_y + margin};
    auto take = [&](std::size_t other) {
        // A line entered in several cells is met several times; the stamp of the present query
        // lets it through once, and seen_ needs no clearing between queries.
        if (seen_[other] == query) return;
        seen_[other] = query;
        const extent& o = extents_[other];
        if (o.max_x >= wide.min_x && o.min_x <= wide.max_x && o.max_y >= wide.min_y && o.min_y <= wide.max_y)
            near_.push_back(other);
    };
    const cell_range range = cells_of(wide.min_x, wide.min_y, wide.max_x, wide.max_y);
    for (int row = range.first_y; row <= range.last_y; ++row)
        for (int column = range.first_x; column <= range.last_x; ++column)
            for (std::size_t other : cells_[static_cast<std::size_t>(row) * columns_ + column]) take(other);
    for (std::size_t other : spanning_) take(other);
    // Cells yield positions cell by cell and spanning_ comes last; sorting restores the order of
    // the constructor's list.
    std::sort(near_.begin(), near_.end());
    return near_;
}
