// The building of the framing-sheet tests.
#include "tests/drawings/sheet_building.h"

#include "drawings/framing_sheet.h"
#include "drawings/joint_plan_parts.h"
#include "model/builtin_joint_tables.h"
#include "model/member_tables.h"
#include "output/output_context.h"
#include "platform/printer.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace vk_test {

namespace {

// The DXF sheet puts page point (x, y) at DXF (x, y + 26500).
constexpr double dxf_y_shift = 26500.0;

// Entries count from 1 and the table from 0. strncpy fills the rest of the field with zeros, but
// adds no terminator when the symbol takes up the whole field, so symbols must be shorter. The use
// flag makes the joint appear in the legend.
void set_joint(int entry, const char* symbol, int joint_class, float multiplier) {
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    std::strncpy(joint.symbol, symbol, sizeof joint.symbol);
    joint.joint_class = static_cast<int16_t>(joint_class);
    joint.use_flag = 1;
    joint.multiplier = multiplier;
}

}  // namespace

namespace sheet_layer {
// The header declares these extern, which gives the constants external linkage; without that
// declaration a namespace-scope const would be private to this file.
const std::string grid = "寸法線・寸法値";
const std::string legend = "凡例・表";
const std::string column = "1階柱";
const std::string beam = "2階梁";
const std::string wall = "1階壁・ブレース";
const std::string joint = "1階金物";
const std::string joist = "2階根太";
const std::string lower_column = "下柱";
const std::string column_cross = "柱×";
const std::string brace = "筋交い";
}  // namespace sheet_layer

void build_sheet_building() {
    build_figure_building({{2.0, 2.0, 2.0}, {2.0, 2.0}, 2, 0, {3.0f, 3.0f}, 0.0f, 0.0f, {}});
    name_grid_lines();
    copy_builtin_joint_tables();
    // Entry number and class differ on purpose of the tests' expectations: entry 1 has class 5 and
    // entry 3 has class 8, so confusing the two changes the text.
    set_joint(1, "HD5", 5, 1.6f);
    std::strcpy(vkcom.spec_tables.column_joint_specs[0].description, "ホールダウン金物5kN");
    set_joint(3, "HD10", 8, 3.7f);
    std::strcpy(vkcom.spec_tables.column_joint_specs[2].description, "ホールダウン金物10kN");
}

column_record& add_sheet_column(int storey, int grid_x, int grid_y, float size, int group) {
    // Takes the next free slot of the storey and raises its count in one step, without checking
    // the capacity. The returned reference points into the table, so a caller can go on to set
    // further fields.
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
    column.d = size;
    column.group_number = static_cast<int16_t>(group);
    return column;
}

void show_whole_sheet_on_the_page() {
    output_context& c = output_ctx;
    // The 9000 units across are the 500 left of zero plus the 8500 right of it. The flip height of
    // 4000 units is likewise the 500 below zero plus 3500 above.
    c.BAIBAI = platform::printer().page_width() / 9000.0;
    c.output_origin = {500.0, 500.0};
    c.page_flip_height = 4000.0 * c.BAIBAI;
}

drawn_sheet draw_sheet_in_dxf(OutputFixture& fixture, int label_mode, int floor) {
    drawn_sheet sheet;
    model_point origin, legend;
    sheet.dxf = drawn_in_dxf(
        fixture,
        [&] {
            sheet.result = draw_structural_framing_plan(label_mode, floor);
            // Both points are read inside the callback and after the plan, while its paper mapping
            // is in force. The node arguments are the Y index and then the X index, from 0, so (0,
            // 3) is X4/Y1.
            origin = node_point_on_paper(floor, 0, 0, figure_paper_point);
            legend = node_point_on_paper(floor, 0, 3, figure_paper_point);
        },
        2);
    sheet.origin = {origin.x, origin.y + dxf_y_shift};
    // A cell is 90 wide and 120 high: five cells right add 450 and one cell up adds 120.
    sheet.legend = {legend.x + 5 * 90.0, legend.y + 120.0 + dxf_y_shift};
    return sheet;
}

int sheet_line_count(const drawn_sheet& sheet, const std::string& layer, double x1, double y1,
                     double x2, double y2) {
    const plane_point& o = sheet.origin;
    const auto near = [](const std::string& field, double value) {
        return std::abs(number(field) - value) < 1e-6;
    };
    int count = 0;
    for (const std::string& line : sheet.dxf.of_kind("LINE", layer)) {
        const std::vector<std::string> f = fields(line);  // LINE layer linetype x1 y1 x2 y2
        // Points are given relative to node X1/Y1, so its DXF position is added before comparing.
        const bool forward = near(f[3], o.x + x1) && near(f[4], o.y + y1) && near(f[5], o.x + x2) &&
                             near(f[6], o.y + y2);
        const bool backward = near(f[3], o.x + x2) && near(f[4], o.y + y2) &&
                              near(f[5], o.x + x1) && near(f[6], o.y + y1);
        // A line that matches in both directions still counts once, so a count of 2 means two
        // separate entities.
        if (forward || backward) ++count;
    }
    return count;
}

bool sheet_line(const drawn_sheet& sheet, const std::string& layer, double x1, double y1, double x2,
                double y2) {
    return sheet_line_count(sheet, layer, x1, y1, x2, y2) > 0;
}

}  // namespace vk_test
