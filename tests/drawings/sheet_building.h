// The building of the framing-sheet tests: two storeys over three X spans and two Y spans
// of 2.0 m named X1-X4 and Y1-Y3, without members; the builtin joint classes and the
// column-end joints 1 "HD5" (class 5, multiplier 1.6) and 3 "HD10" (class 8, 3.7), both
// listed. Tests place their members with the two-by-three builders (storey 1) and
// add_sheet_column, then index the nodes.
#pragma once

#include "model/building_model.h"
#include "tests/support/dxf_readout.h"

#include <string>

namespace vk_test {

void build_sheet_building();

// Adds a column of the storey (index from 0) at grid numbers (from 1), side `size` cm, in
// the column group.
column_record& add_sheet_column(int storey, int grid_x, int grid_y, float size, int group = 1);

// Layers of a framing sheet drawn for storey 1 (layer mode 2, storey argument 0).
namespace sheet_layer {
extern const std::string grid;
extern const std::string legend;
extern const std::string column;
extern const std::string beam;
extern const std::string wall;
extern const std::string joint;
extern const std::string joist;
extern const std::string lower_column;
extern const std::string column_cross;
extern const std::string brace;
}  // namespace sheet_layer

// A framing sheet drawn into a DXF file and read back, with the DXF point of node X1/Y1.
struct drawn_sheet {
    dxf_readout dxf;
    plane_point origin;  // node X1/Y1
    plane_point legend;  // the legend origin: node X4/Y1 moved 5 cells right and 1 up
    int result = -1;
};

// The legend tables keep their sheet sizes (a row 150 units high beside a plan about 1000
// units wide): the printed page shows page units -500 to 8500 across and up to 3500.
void show_whole_sheet_on_the_page();

drawn_sheet draw_sheet_in_dxf(OutputFixture& fixture, int label_mode, int floor);

// The lines of the layer that join the two points (mm from node X1/Y1) either way.
int sheet_line_count(const drawn_sheet& sheet, const std::string& layer, double x1, double y1,
                     double x2, double y2);
// Whether such a line is drawn.
bool sheet_line(const drawn_sheet& sheet, const std::string& layer, double x1, double y1, double x2,
                double y2);

}  // namespace vk_test
