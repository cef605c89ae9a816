#include "diagnosis/wall_reduction.h"

#include "diagnosis/diagnosis_results.h"
#include "diagnosis/plan_nodes.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int strength_columns = 4;  // 2.0, 3.0, 5.0, 7.0 kN/m
constexpr int joint_classes = 4;
constexpr int storey_cases = 3;

// Joint factors [table: ordinary, snow 1 m, snow 2 m, snow 2.5 m][storey case]
// [strength column][foundation][joint class].
constexpr double
    joint_reduction_tables[4][storey_cases][strength_columns][foundation_classes][joint_classes] = {
        // Ordinary
        {
            {
                // S 0: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 0.70, 0.70}, {0.85, 0.85, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.80, 0.60, 0.35}, {0.70, 0.60, 0.50, 0.35}, {0.35, 0.35, 0.35, 0.35}},
                {{1.00, 0.65, 0.45, 0.25}, {0.60, 0.45, 0.35, 0.25}, {0.25, 0.25, 0.25, 0.25}},
                {{1.00, 0.50, 0.35, 0.20}, {0.60, 0.35, 0.30, 0.20}, {0.20, 0.20, 0.20, 0.20}},
            },
            {
                // S 1: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 0.80, 0.80}, {0.90, 0.90, 0.80, 0.80}, {0.80, 0.80, 0.80, 0.80}},
                {{1.00, 0.90, 0.70, 0.70}, {0.85, 0.80, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.80, 0.60, 0.60}, {0.80, 0.70, 0.60, 0.60}, {0.60, 0.60, 0.60, 0.60}},
            },
            {
                // S 2: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 0.70, 0.70}, {0.85, 0.85, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.90, 0.60, 0.60}, {0.85, 0.75, 0.60, 0.60}, {0.70, 0.70, 0.60, 0.60}},
                {{1.00, 0.85, 0.50, 0.50}, {0.80, 0.70, 0.50, 0.50}, {0.70, 0.65, 0.50, 0.50}},
                {{1.00, 0.80, 0.30, 0.30}, {0.80, 0.70, 0.30, 0.30}, {0.70, 0.60, 0.30, 0.30}},
            },
        },
        // Snow 1 m
        {
            {
                // S 0: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {0.85, 0.85, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.90, 0.75, 0.75}, {0.70, 0.60, 0.50, 0.35}, {0.35, 0.35, 0.35, 0.35}},
                {{1.00, 0.85, 0.65, 0.60}, {0.60, 0.45, 0.35, 0.25}, {0.25, 0.25, 0.25, 0.25}},
                {{1.00, 0.75, 0.60, 0.50}, {0.60, 0.35, 0.30, 0.20}, {0.20, 0.20, 0.20, 0.20}},
            },
            {
                // S 1: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 0.95, 0.85, 0.85}, {0.90, 0.90, 0.85, 0.85}, {0.85, 0.85, 0.85, 0.85}},
                {{1.00, 0.95, 0.75, 0.75}, {0.85, 0.85, 0.75, 0.75}, {0.75, 0.75, 0.75, 0.75}},
            },
            {
                // S 2: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 0.90, 0.75, 0.75}, {0.85, 0.80, 0.75, 0.75}, {0.75, 0.75, 0.75, 0.75}},
                {{1.00, 0.85, 0.65, 0.65}, {0.80, 0.70, 0.65, 0.65}, {0.70, 0.65, 0.65, 0.65}},
                {{1.00, 0.80, 0.35, 0.35}, {0.80, 0.70, 0.35, 0.35}, {0.70, 0.60, 0.35, 0.35}},
            },
        },
        // Snow 2 m
        {
            {
                // S 0: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {0.85, 0.85, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.95, 0.85, 0.85}, {0.70, 0.60, 0.50, 0.35}, {0.35, 0.35, 0.35, 0.35}},
                {{1.00, 0.85, 0.75, 0.75}, {0.60, 0.45, 0.35, 0.25}, {0.25, 0.25, 0.25, 0.25}},
                {{1.00, 0.80, 0.70, 0.70}, {0.60, 0.35, 0.30, 0.20}, {0.20, 0.20, 0.20, 0.20}},
            },
            {
                // S 1: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 0.95, 0.95}, {0.95, 0.95, 0.95, 0.95}, {0.95, 0.95, 0.95, 0.95}},
                {{1.00, 1.00, 0.90, 0.90}, {0.95, 0.95, 0.90, 0.90}, {0.90, 0.90, 0.90, 0.90}},
            },
            {
                // S 2: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 0.95, 0.85, 0.85}, {0.90, 0.90, 0.85, 0.85}, {0.85, 0.85, 0.85, 0.85}},
                {{1.00, 0.85, 0.80, 0.80}, {0.85, 0.80, 0.80, 0.80}, {0.75, 0.75, 0.75, 0.75}},
                {{1.00, 0.90, 0.50, 0.50}, {0.85, 0.75, 0.50, 0.50}, {0.75, 0.70, 0.50, 0.50}},
            },
        },
        // Snow 2.5 m
        {
            {
                // S 0: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {0.85, 0.85, 0.70, 0.70}, {0.70, 0.70, 0.70, 0.70}},
                {{1.00, 0.95, 0.90, 0.90}, {0.70, 0.60, 0.50, 0.35}, {0.35, 0.35, 0.35, 0.35}},
                {{1.00, 0.90, 0.80, 0.80}, {0.60, 0.45, 0.35, 0.25}, {0.25, 0.25, 0.25, 0.25}},
                {{1.00, 0.85, 0.75, 0.75}, {0.60, 0.35, 0.30, 0.20}, {0.20, 0.20, 0.20, 0.20}},
            },
            {
                // S 1: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 0.95, 0.95}, {0.95, 0.95, 0.95, 0.95}, {0.95, 0.95, 0.95, 0.95}},
                {{1.00, 1.00, 0.90, 0.90}, {0.95, 0.95, 0.90, 0.90}, {0.90, 0.90, 0.90, 0.90}},
            },
            {
                // S 2: columns 2.0, 3.0, 5.0, 7.0 kN/m, each foundation I, II, III
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}},
                {{1.00, 1.00, 0.90, 0.90}, {0.95, 0.95, 0.90, 0.90}, {0.95, 0.95, 0.90, 0.90}},
                {{1.00, 1.00, 0.60, 0.60}, {0.90, 0.75, 0.60, 0.60}, {0.80, 0.70, 0.60, 0.60}},
            },
        },
};

// Deterioration factors [storey case][strength band: below 2.5, 4.0, 6.0 kN/m, above]
// [deterioration class].
constexpr double deterioration_table[storey_cases][4][4] = {
    {{1.00, 0.85, 0.70, 1.00},
     {1.00, 0.70, 0.35, 1.00},
     {1.00, 0.60, 0.25, 1.00},
     {1.00, 0.60, 0.20, 1.00}},
    {{1.00, 1.00, 1.00, 1.00},
     {1.00, 0.90, 0.80, 1.00},
     {1.00, 0.80, 0.70, 1.00},
     {1.00, 0.80, 0.60, 1.00}},
    {{1.00, 0.85, 0.70, 1.00},
     {1.00, 0.70, 0.35, 1.00},
     {1.00, 0.60, 0.25, 1.00},
     {1.00, 0.60, 0.20, 1.00}},
};

// Below this strength a wall is not reduced (kN/m).
constexpr double unreduced_strength = 1.0;

// The factor of one table, interpolated over the strength between its columns.
double table_factor(int table, int s, int f, int j, double q) {
    const auto column = [&](int c) { return joint_reduction_tables[table][s][c][f][j]; };
    if (q < 2.0) return (q - 1.0) * (column(0) - 1.0) + 1.0;
    if (q < 3.0) return (q - 2.0) * (column(1) - column(0)) + column(0);
    if (q < 5.0) return (q - 3.0) * (column(2) - column(1)) * 0.5 + column(1);
    if (q < 7.0) return (q - 5.0) * (column(3) - column(2)) * 0.5 + column(2);
    return column(3);
}

// Between the snow tables by the maximum snow depth d (cm).
double snow_factor(int s, int f, int j, double q, double d) {
    const auto at = [&](int table) { return table_factor(table, s, f, j, q); };
    if (d <= 99.999) return at(0) + 0.01 * d * (at(1) - at(0));
    if (d <= 199.999) return at(1) + 0.01 * (d - 100.0) * (at(2) - at(1));
    if (d <= 249.999) return at(2) + 0.02 * (d - 200.0) * (at(3) - at(2));
    return at(3);
}

// Hardware below this strength counts as no joint (kN).
constexpr double least_joint_strength = 3.0;

bool is_through_column(const column_record& column) {
    return (column.OPT & 1) != 0;
}

// The column-end joint of entry `number` (from 1), or nullptr outside the joint table.
const column_joint_spec* joint_entry(int number) {
    if (number < 1 || number > column_joint_capacity) return nullptr;
    return &vkcom.spec_tables.column_joint_specs[number - 1];
}

bool conforms_to_notice_1460(int number) {
    const column_joint_spec* joint = joint_entry(number);
    return joint != nullptr && joint->notice_1460_flag == 0;
}

// Strength of the joint's hardware (kN): the required strength of its joint class.
double hardware_strength(const column_joint_spec& joint) {
    if (joint.joint_class < 1 || joint.joint_class > column_joint_type_count) return 0.0;
    return vkcom.spec_tables.column_joint_types[joint.joint_class - 1].joint_capacity;
}

// The joint number that governs the wall, from the joints of its end columns.
int governing_joint(int a, int b) {
    if (a < 1 || b < 1) return std::min(a, b);
    const bool a_conforms = conforms_to_notice_1460(a);
    if (a_conforms != conforms_to_notice_1460(b)) return a_conforms ? b : a;
    return std::min(a, b);
}

// The nodes of the grid line, in order along it.
std::vector<const node_record*> line_nodes(int storey, int direction, int row, int column) {
    std::vector<const node_record*> nodes;
    const int count = direction == 0 ? grid_lines_x() : grid_lines_y();
    for (int k = 0; k < count; ++k)
        nodes.push_back(direction == 0 ? &node_at_index(storey, row, k)
                                       : &node_at_index(storey, k, column));
    return nodes;
}

// The four corners of a simplified region of the storey, from its grid numbers.
bool region_corners(int storey, int number, plane_point (&corners)[4]) {
    if (number < 1 || number > regions_per_storey) return false;
    const int16_t* grid = vkcom.simplified_regions[storey][number - 1].region_values;
    const node_record* nodes[4] = {
        node_at_grid_numbers(storey, grid[0], grid[1]),
        node_at_grid_numbers(storey, grid[2], grid[1]),
        node_at_grid_numbers(storey, grid[2], grid[3]),
        node_at_grid_numbers(storey, grid[0], grid[3])};
    for (int k = 0; k < 4; ++k) {
        if (nodes[k] == nullptr) return false;
        corners[k] = node_point(*nodes[k]);
    }
    return true;
}

// The storeys above `storey` that a simplified region may cover, from the top down.
std::vector<int> storeys_above(int storey) {
    std::vector<int> above;
    for (int s : diagnosis_storey_walk())
        if (s > storey) above.push_back(s);
    return above;
}

// Whether a simplified region of a storey above holds the point or has it on its edge.
bool covered_above(const std::vector<int>& above, const plane_point& point) {
    for (int s : above)
        for (int row = 0; row < grid_lines_y(); ++row)
            for (int column = 0; column < grid_lines_x(); ++column) {
                plane_point corners[4];
                const int region = node_at_index(s, row, column).region_no;
                if (region_corners(s, region, corners) && point_in_polygon(4, corners, point) != 0)
                    return true;
            }
    return false;
}

}  // namespace

int line_has_through_columns_at_ends(int storey, int direction, int row, int column) {
    const node_record* first = nullptr;
    const node_record* last = nullptr;
    for (const node_record* node : line_nodes(storey, direction, row, column)) {
        if (node_column(storey, *node) == nullptr) continue;
        if (first == nullptr) first = node;
        last = node;
    }
    if (first == nullptr || !is_through_column(*node_column(storey, *first))) return 0;
    return last != first && is_through_column(*node_column(storey, *last)) ? 1 : 0;
}

int wall_joint_class(int storey, int direction, int row, int column,
                     const bearing_wall_record& wall) {
    const node_record* start = nullptr;
    const node_record* end = nullptr;
    const column_record* start_column = nullptr;
    const column_record* end_column = nullptr;
    if (wall_end_nodes(storey, wall, start, end)) {
        start_column = node_column(storey, *start);
        end_column = node_column(storey, *end);
    }
    const column_joint_spec* joint = nullptr;
    int number = 0;
    if (start_column != nullptr && end_column != nullptr) {
        number = governing_joint(start_column->placed_joint(), end_column->placed_joint());
        joint = joint_entry(number);
    }
    if (joint == nullptr || hardware_strength(*joint) < least_joint_strength)
        return line_has_through_columns_at_ends(storey, direction, row, column) == 1
                   ? joint_class_iii
                   : joint_class_iv;
    return conforms_to_notice_1460(number) ? joint_class_i : joint_class_ii;
}

int wall_outside_upper_storeys(int storey, const plane_point& p, const plane_point& q) {
    const std::vector<int> above = storeys_above(storey);
    if (above.empty()) return 1;
    // Seven samples from 6 mm inside one end to 6 mm inside the other.
    double span = point_distance_xy(p, q) - 12.0;
    double offset = 6.0;
    if (span < 0.0) {
        span = 0.0;
        offset = 0.0;
    }
    for (int i = 0; i <= 6; ++i) {
        const double distance = offset + i * span / 6.0;
        plane_point sample = p;
        if (distance >= 0.00001) point_at_distance(p, q, distance, sample);
        if (!covered_above(above, sample)) return 1;
    }
    return 0;
}

double joint_factor(int s, int f, int j, double q, const snow_condition& snow) {
    if (q < unreduced_strength) return 1.0;
    if (!snow.heavy_snow_area) return table_factor(0, s, f, j, q);
    return snow_factor(s, f, j, q, snow.depth_cm);
}

double deterioration_factor(int s, int deterioration_class, double q) {
    if (q < unreduced_strength) return 1.0;
    const int band = q < 2.5 ? 0 : q < 4.0 ? 1 : q < 6.0 ? 2 : 3;
    return deterioration_table[s][band][deterioration_class];
}
