// Grid lines and legend tables of the structural drawing sheets.
#include "drawings/sheet_tables.h"

#include "drawings/joint_plan_parts.h"
#include "drawings/member_bands.h"
#include "drawings/size_notes.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace {

constexpr double grid_line_overrun = 200.0;
constexpr double table_indent = 140.0;  // the tables stand this far right of the origin
constexpr double column_width = 70.0;   // one character
constexpr double row_height = 150.0;
constexpr double text_drop = 7.0;  // a row's text hangs this far below its top edge
constexpr int group_limit = 999;   // the section grouping numbers groups 1-999
constexpr int joint_entries = column_joint_written_entries;
// The multiplier of the strongest class ぬ, compared in single precision as it is stored.
constexpr double over_strongest_class = 5.6f;

const char* const joint_header =
    "　     部位   　  　 記号　                        仕様                                  "
    "接合部倍率";
const char* const unchosen_joint_row =
    "　                　*       　      　柱接合部選定不能時の記号";
const char* const size_header = "  記号  　　　寸法　　　";

// A ruled table: its column boundaries in characters, the one boundary (or -1) that stops
// under the header row, and how far the header text hangs below the top edge.
struct table_layout {
    std::vector<int> boundaries;
    int short_boundary;
    double header_drop;
};

// The widths must agree with the format string in joint_row and with the header text; 100
// characters of 70 units make the table 7000 units wide.
const table_layout joint_table{{0, 18, 28, 34, 88, 100}, 34, text_drop};
const table_layout size_table{{0, 8, 24}, -1, 0.0};

// Builds the table upwards from origin, its lower-left anchor, and leaves origin.x alone. With
// three rows and origin.y at 0 the header line lies at 450 and the top edge at 600. Without rows
// the header box alone remains, 150 high.
void draw_ruled_table(const table_layout& layout, const std::string& header,
                      const std::vector<std::string>& rows, model_point& origin) {
    const int n = static_cast<int>(rows.size());
    const double left = origin.x + table_indent;
    const double right = left + layout.boundaries.back() * column_width;
    const double bottom = origin.y, top = origin.y + (n + 1) * row_height;
    const double header_bottom = origin.y + n * row_height;
    draw_line(left, bottom, right, bottom);
    for (int boundary : layout.boundaries) {
        const double x = left + boundary * column_width;
        // The short boundary ends below the header row, so a header text may run across it.
        draw_line(x, bottom, x, boundary == layout.short_boundary ? header_bottom : top);
    }
    draw_line(left, top, right, top);
    draw_line(left, header_bottom, right, header_bottom);
    // Rows go downwards from the header line: with three rows from y 0, their texts are placed at
    // 443, 293 and 143.
    for (int k = 0; k < n; ++k)
        draw_text(left, header_bottom - k * row_height - text_drop, rows[k]);
    draw_text(left, top - layout.header_drop, header);
    // Raised only after everything is placed, since the positions above are derived from the old
    // value.
    origin.y = top;
}

// The row of joint entry (1-50) when the entry is listed and of a known class; false
// otherwise.
bool joint_row(int entry, bool first, std::string& row) {
    // The entry counts from 1 and is not checked here; the caller's loop keeps it within the list.
    const column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    if (joint.use_flag == 0 || joint.joint_class < 1 || joint.joint_class > column_joint_type_count)
        return false;
    // The field widths put the part, symbol, class and description at characters 1, 19, 29 and 35,
    // each one right of its boundary 0, 18, 28 or 34. Change both together.
    row = platform::format_text(" %-16s  %-8s  %-4s  %-52s    %5.2f", first ? "柱頭・柱脚" : "",
                                field_text(joint.symbol).c_str(),
                                column_joint_class_text(joint).c_str(),
                                field_text(joint.description).c_str(),
                                static_cast<double>(joint.multiplier));
    return true;
}

std::string size_row(char prefix, int group, int width_mm, int depth_mm) {
    const std::string symbol = platform::format_text("%c%d", prefix, group);
    // The symbol field holds four characters, just enough for the largest group, "G999". A depth
    // of 0 or less stands for a square section, so 105 and 0 print as 105 × 105.
    return platform::format_text("  %-4s    %4d × %4d", symbol.c_str(), width_mm,
                                 depth_mm > 0 ? depth_mm : width_mm);
}

// Centimetres become millimetres with the fraction cut off, not rounded: 12.34 gives 123.
int whole_mm(float cm) {
    return static_cast<int>(cm * 10.0);
}

bool valid_floor(int floor) {
    return floor >= 0 && floor < storey_slot_count;
}

// The stored section (cm) of member `number` of the kind on the floor.
member_section edge_member_section(int kind, int floor, int number) {
    // Member numbers count from 1, so number must be at least 1. Any kind other than the two walls
    // is read as a beam; the caller has to filter out no_member beforehand.
    switch (kind) {
        case wall_member: {
            const wall_record& wall = vkcom.k_h[floor][number - 1];
            return {wall.design_width, wall.design_depth};
        }
        case bearing_wall_member: {
            const bearing_wall_record& wall = vkcom.case_wall_tables[0][floor][number - 1];
            return {wall.design_width, wall.design_depth};
        }
        default: {
            const beam_record& beam = vkcom.g_h[floor][number - 1];
            return {beam.design_width, beam.design_depth};
        }
    }
}

// Picks the node's number for the same kind that edge_member_section later looks up; a new kind
// has to be added to both.
int edge_member_number(int kind, const node_record& node, int direction) {
    return kind == wall_member           ? node.ww[direction]
           : kind == bearing_wall_member ? node.tw[direction]
                                         : node.gg[direction];
}

}  // namespace

int sheet_last_x() {
    // The lower bound -1 makes loops up to and including this index run zero times; the upper
    // bound keeps the index inside the node grid.
    return std::clamp(figure_span_limit_x, -1, node_grid_size - 1);
}
int sheet_last_y() {
    return std::clamp(figure_span_limit_y, -1, node_grid_size - 1);
}

void draw_sheet_grid_lines(int floor) {
    if (!valid_floor(floor)) return;
    const int nx = sheet_last_x(), ny = sheet_last_y();
    // A piece joins node ix to ix + 1, so the last node starts none: with nx = 3 each row gets
    // three pieces.
    for (int ix = 0; ix < nx; ++ix)
        for (int iy = 0; iy <= ny; ++iy) {
            // grid_node_plan_point takes grid numbers from 1, hence ix + 1 and ix + 2 for the two
            // ends.
            model_segment line{grid_node_plan_point(floor, ix + 1, iy + 1),
                               grid_node_plan_point(floor, ix + 2, iy + 1)};
            // The overrun is added in model millimetres, before the conversion to paper. With a
            // single span both ends of the same piece are lengthened.
            if (ix == 0) line.start.x -= grid_line_overrun;
            if (ix == nx - 1) line.end.x += grid_line_overrun;
            draw_page_segment({figure_paper_point(line.start.x, line.start.y),
                               figure_paper_point(line.end.x, line.end.y)});
        }
    for (int ix = 0; ix <= nx; ++ix)
        for (int iy = 0; iy < ny; ++iy) {
            // These ends are already on paper, so the overrun below is in page units.
            model_segment line{node_point_on_paper(floor, iy, ix, figure_paper_point),
                               node_point_on_paper(floor, iy + 1, ix, figure_paper_point)};
            if (iy == 0) line.start.y -= grid_line_overrun;
            if (iy == ny - 1) line.end.y += grid_line_overrun;
            draw_page_segment(line);
        }
}

void draw_legend_table(const std::vector<int>& boundaries, const std::string& header,
                       const std::vector<std::string>& rows, model_point& origin) {
    // The short boundary -1 matches no column position, so every line reaches the top.
    draw_ruled_table({boundaries, -1, 0.0}, header, rows, origin);
}

std::string column_joint_class_text(const column_joint_spec& joint) {
    // Tested first because the class is the index into the type table below.
    if (joint.joint_class < 1 || joint.joint_class > column_joint_type_count) return "";
    // A multiplier equal to the limit keeps its ordinary class label.
    if (joint.multiplier > over_strongest_class) return "ぬ超";
    return field_text(vkcom.spec_tables.column_joint_types[joint.joint_class - 1].joint_label);
}

int code_in_list(int code, int count, const int* list) {
    for (int k = 0; k < count; ++k)
        if (list[k] == code) return 1;
    return 0;
}

int draw_joint_legend_table(model_point& origin, int count, const int* codes) {
    std::vector<std::string> rows;
    // Walking the entries rather than the codes sorts the rows and drops duplicates: the codes 7,
    // 3, 7 give the rows 3 and 7.
    for (int entry = 1; entry <= joint_entries; ++entry) {
        std::string row;
        // rows.empty() holds until a row has been accepted, so the part name lands on the first
        // printed row even when earlier entries were skipped.
        if (code_in_list(entry, count, codes) != 0 && joint_row(entry, rows.empty(), row))
            rows.push_back(row);
    }
    // The loop starts at entry 1 and cannot meet -1, so this case is added by hand, after the
    // numbered joints.
    if (code_in_list(-1, count, codes) != 0) rows.push_back(unchosen_joint_row);
    // With no rows the header is still drawn and the origin still rises by one row.
    draw_joint_table_frame(static_cast<int>(rows.size()), origin, rows);
    return 0;
}

void draw_joint_table_frame(int row_count, model_point& origin,
                            const std::vector<std::string>& rows) {
    std::vector<std::string> shown(rows);
    // row_count decides the height: 5 with three texts adds two blank rows, 2 drops the third
    // text, and a negative value leaves the header.
    shown.resize(std::max(row_count, 0));
    draw_ruled_table(joint_table, joint_header, shown, origin);
}

int draw_beam_size_table(int floor, model_point& origin) {
    if (!valid_floor(floor)) return -1;
    // One group's entry: how often it was met, and the kind and number of a member that can supply
    // its section.
    struct tally {
        int kind = 0, number = 0, count = 0;
    };
    std::vector<tally> groups(group_limit + 1);
    bool any_member = false;
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy)
            for (int direction = 0; direction < 2; ++direction) {
                double width = 0.0;
                const int kind = widest_member_at_node(direction, floor, iy, ix, width);
                if (kind == no_member) continue;
                // Set before the group test, so a floor whose members all lack a valid group still
                // gets the header and the result 0.
                any_member = true;
                const int g = member_size_key_at_node(direction, kind, floor, iy, ix);
                if (g < 1 || g > group_limit) continue;
                ++groups[g].count;
                // Each further edge of the group overwrites kind and number, which have to stay a
                // pair because the number is valid only in that kind's table.
                groups[g].kind = kind;
                groups[g].number = edge_member_number(kind, vkcom.htbl[floor][iy][ix], direction);
            }
    if (!any_member) return -1;
    std::vector<std::string> rows;
    // Ascending group numbers put the smallest group directly under the header.
    for (int g = 1; g <= group_limit; ++g) {
        if (groups[g].count == 0) continue;
        const member_section s = edge_member_section(groups[g].kind, floor, groups[g].number);
        rows.push_back(size_row('G', g, whole_mm(s.width), whole_mm(s.depth)));
    }
    draw_ruled_table(size_table, size_header, rows, origin);
    return 0;
}

int draw_column_size_table(int floor, model_point& origin) {
    if (!valid_floor(floor)) return -1;
    std::array<const column_record*, group_limit + 1> first_column{};
    bool any_column = false;
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) {
            const column_record* column = column_at_node(floor, iy, ix);
            if (column == nullptr) continue;
            // As with the beams, a column without a valid group still counts here, so the table
            // may consist of the header alone.
            any_column = true;
            const int g = column->group_number;
            // The null test keeps the first column in walking order: up each grid line in iy, then
            // on to the next ix.
            if (g >= 1 && g <= group_limit && first_column[g] == nullptr) first_column[g] = column;
        }
    if (!any_column) return -1;
    std::vector<std::string> rows;
    for (int g = 1; g <= group_limit; ++g)
        if (const column_record* column = first_column[g])
            rows.push_back(size_row('C', g, whole_mm(column->d), whole_mm(column->size_y())));
    draw_ruled_table(size_table, size_header, rows, origin);
    return 0;
}
