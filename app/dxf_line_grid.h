// A grid over the extents of one floor's imported lines, so that the lines lying near one
// line are found without comparing it with every line of the drawing: the grouping of a
// drawing of many thousand lines then takes time in proportion to its lines.
#pragma once

#include "app/dxf_reader.h"

#include <cstddef>
#include <vector>

class dxf_line_grid {
public:
    // The grid over `lines`, which must stay in place while the grid is used.
    explicit dxf_line_grid(const std::vector<dxf_line_record*>& lines);

    // The positions (in `lines`, ascending, each once) of every line whose extent comes
    // within `reach` of the extent of line `position`, that line included. Any line that
    // lies within `reach` of it, end or midpoint, is among them.
    const std::vector<std::size_t>& lines_near(std::size_t position, double reach);

private:
    struct extent {
        double min_x, min_y, max_x, max_y;
    };
    struct cell_range {
        int first_x, first_y, last_x, last_y;
        std::size_t cells() const;
    };

    cell_range cells_of(double min_x, double min_y, double max_x, double max_y) const;
    int column_of(double x) const;
    int row_of(double y) const;

    std::vector<extent> extents_;
    double origin_x_ = 0, origin_y_ = 0, cell_width_ = 1, cell_height_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> spanning_;  // lines over too many cells, looked at every time
    std::vector<std::size_t> seen_;      // query number + 1 that last took each line
    std::size_t queries_ = 0;
    std::vector<std::size_t> near_;
};
