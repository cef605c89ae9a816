#include "calc/wall_quantity/quarter_division.h"

#include "calc/wall_quantity/plan_enclosure.h"
#include "calc/wall_quantity/required_wall_quantity.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

multiplier_bins wall_length_by_multiplier[storey_slot_count][2][4];

namespace {

constexpr double cut_tolerance = 1e-6;       // m: a wall on a quarter line is in the end quarter
constexpr double least_counted_part = 1e-4;  // m of wall in a quarter that count
constexpr double least_requirement = 1e-8;   // m of required wall below which no ratio is given
constexpr int16_t zone_wall_marker = -9999;  // temporary wall closing a zone along its boundary
constexpr int end_quarters[] = {0, 3};

// The values of one storey while its quarters are checked; axis 0 is X, axis 1 Y.
struct quarter_storey_work {
    double extent[2] = {};
    quarter_cuts cuts[2] = {};
    double existing[2][4] = {};  // Σ multiplier × length by check direction and quarter (m)
};

plane_point node_point(int storey, int grid_x, int grid_y) {
    const node_record& node = vkcom.htbl[storey][grid_y - 1][grid_x - 1];
    return plane_point{node.za[0] / 1000.0, node.za[1] / 1000.0};
}

bool on_grid(int grid_x, int grid_y) {
    return grid_x >= 1 && grid_y >= 1 && grid_x <= node_grid_size && grid_y <= node_grid_size;
}

// Counts the end parts of one bearing wall for both check directions: the parts beyond the
// quarter lines of an axis count for the check across that axis, as the wall's extent along
// the loading times its direction factor.
void count_wall(const bearing_wall_record& wall, int storey, quarter_storey_work& work) {
    const int bin = static_cast<int>((wall.bai + 1e-6) * 100);
    if (bin <= 0) return;
    if (!on_grid(wall.start_x, wall.start_y) || !on_grid(wall.end_x, wall.end_y)) return;
    const plane_point p1 = node_point(storey, wall.start_x, wall.start_y);
    const plane_point p2 = node_point(storey, wall.end_x, wall.end_y);
    const double length = std::hypot(p1.x - p2.x, p1.y - p2.y);
    double factor[2] = {1.0, 1.0};
    if (length > 1e-5) {
        factor[0] = std::fabs(p1.x - p2.x) / length;
        factor[1] = std::fabs(p1.y - p2.y) / length;
    }
    for (int cut_axis = 0; cut_axis < 2; ++cut_axis) {
        const int direction = 1 - cut_axis;
        double parts[3];
        split_segment_at_cuts(cut_axis, p1, p2, work.cuts[cut_axis].c[0],
                              work.cuts[cut_axis].c[2], parts);
        for (int quarter : end_quarters) {
            const double part = parts[quarter == 0 ? 0 : 2];
            if (part <= least_counted_part) continue;
            const double effective = part * factor[direction];
            wall_length_by_multiplier[storey][direction][quarter][bin] +=
                static_cast<float>(effective);
            work.existing[direction][quarter] += effective * wall.bai;
        }
    }
}

// Stores the quarter lines of axis a and counts every bearing wall of the storey that runs
// along the other axis, each once.
void count_existing_walls(const plan_enclosure_grids& grids, quarter_storey_work& work, int a,
                          int storey) {
    storey_result_record& result = vkcom.kcal[storey];
    for (int k = 0; k < 4; ++k)
        cut_position(result, a, k) =
            static_cast<float>(grids.origin[storey][a] + (k + 1) * 0.25 * work.extent[a]);
    std::vector<bool> counted(members_per_storey, false);
    const int wall_axis = 1 - a;
    for (int j = 0; j < vkcom.spnmax[1]; ++j)
        for (int k = 0; k < vkcom.spnmax[0]; ++k) {
            const int index = vkcom.htbl[storey][j][k].tw[wall_axis];
            if (index <= 0 || index > members_per_storey || counted[index - 1]) continue;
            counted[index - 1] = true;
            count_wall(vkcom.w_h[storey][index - 1], storey, work);
        }
}

// The floor areas of the end quarters of the check across axis a.
void side_quarter_floor_areas(const plan_enclosure_grids& grids, const quarter_storey_work& work,
                              int a, int storey, int top_storey) {
    double quarters[4] = {};
    side_quarter_cell_areas(grids, a, storey, top_storey, work.cuts[a], quarters);
    for (int k = 0; k < 4; ++k)
        side_floor_area(vkcom.kcal[storey], 1 - a, k) = static_cast<float>(quarters[k]);
}

// Projected area (m2) above storey s for the wind requirement in direction d. The areas
// of the wind-pressure set serve when both rules take the same areas; its penthouse parts
// then belong to the roof, as the Art. 46 set carries them inside its roof part. A
// penthouse used as a fourth storey is composed as three storeys and gets none itself.
double projected_area_above(int d, int s, int storeys) {
    const bool same_areas = vkcom.same_wind_areas_flag != 0;
    const float(&part)[12] = vkcom.wind_areas[same_areas ? 0 : 1][d];
    double roof = part[9];
    if (same_areas && vkcom.penthouse_flag != 0) roof += part[4] + part[10];
    const int composed = storeys > 3 ? 3 : storeys;
    double parts[3] = {};
    if (composed == 3) {
        parts[0] = part[7] + part[0];
        parts[1] = part[8] + part[1];
        parts[2] = roof + part[2];
    } else if (composed == 2) {
        parts[0] = part[7] + part[0];
        parts[1] = roof + part[1];
    } else {
        parts[0] = roof + part[0];
    }
    double area = 0;
    for (int p = s; p < 3; ++p) area += parts[p];
    return area;
}

double storey_floor_area(int s) {
    const floor_area_block& areas = vkcom.storey_heights.floor_areas;
    return s < 3 ? areas.storey_area[s] : areas.penthouse_floor_area;
}

// Copies the four ratios of direction d into the earthquake (m 1) or the wind (m 0) places.
void store_quarter_ratios(storey_result_record& result, int d, int m, const double (&ratios)[4]) {
    for (int k = 0; k < 4; ++k)
        (m == 1 ? ratio_earthquake(result, d, k) : ratio_wind(result, d, k)) =
            static_cast<float>(ratios[k]);
}

// Requirements and ratios of the end quarters of direction d against wind (m 0) or
// earthquake (m 1), stored into the storey's quarter block.
void calc_quarter_ratios(const quarter_storey_work& work, int d, int s, int m, int storeys,
                         requirement_plan& requirement) {
    storey_result_record& result = vkcom.kcal[s];
    const double unit_per_projected_area = vkcom.general_items.wind_wall_length_per_area;
    const double floor = storey_floor_area(s);
    const double wind_unit =
        floor > least_requirement
            ? projected_area_above(d, s, storeys) * unit_per_projected_area / floor
            : 0.0;
    wind_unit_wall_length(result, d) = static_cast<float>(wind_unit);
    double ratios[4] = {};
    for (int quarter : end_quarters) {
        int uncounted = 0;
        const double unit = m == 1 ? required_wall_ratio(requirement, s, d, quarter, uncounted) : wind_unit;
        const double required = side_floor_area(result, d, quarter) * unit;
        ratios[quarter] = required > least_requirement ? work.existing[d][quarter] / required : 0;
        wind_unit_length(result, d, quarter) = static_cast<float>(unit_per_projected_area);
    }
    store_quarter_ratios(result, d, m, ratios);
}

void check_storey(plan_enclosure_grids& grids, int s, int storeys,
                  requirement_plan& requirement) {
    quarter_storey_work work;
    storey_wall_extent(grids, s, storeys, work.extent);
    for (int axis = 0; axis < 2; ++axis)
        work.cuts[axis] = cuts_of(grids.origin[s][axis], work.extent[axis], grids.tolerance);
    for (auto& direction : wall_length_by_multiplier[s])
        for (multiplier_bins& bins : direction) bins.clear();
    for (int a = 0; a < 2; ++a) {
        count_existing_walls(grids, work, a, s);
        side_quarter_floor_areas(grids, work, a, s, storeys - 1);
    }
    for (int d = 0; d < 2; ++d)
        for (int m = 0; m < 2; ++m) calc_quarter_ratios(work, d, s, m, storeys, requirement);
}

// The nodes of the zone boundary line: node r along grid line `line` of the division
// direction (an X grid line for direction 0).
node_record& boundary_node(int storey, int direction, int line, int r) {
    return direction == 0 ? vkcom.htbl[storey][r][line] : vkcom.htbl[storey][line][r];
}

bool member_across(const node_record& node, int across) {
    return node.tw[across] > 0 || node.ww[across] > 0;
}

// Closes one storey along the boundary; false when no member meets the line from one side.
bool close_storey_boundary(int storey, int direction, int line) {
    const int along = 1 - direction, across = direction;
    const int last_node = std::min(vkcom.spnmax[along], node_grid_size - 1);
    int first_far = -1, last_far = -1, first_near = -1, last_near = -1;
    for (int r = 0; r <= last_node; ++r) {
        if (member_across(boundary_node(storey, direction, line, r), across)) {
            if (first_far < 0) first_far = r;
            last_far = r;
        }
        if (line >= 1 && member_across(boundary_node(storey, direction, line - 1, r), across)) {
            if (first_near < 0) first_near = r;
            last_near = r;
        }
    }
    if (first_far < 0 && first_near < 0) return false;
    const int start = std::max(first_far, first_near);
    const int end = last_far < 0    ? last_near
                    : last_near < 0 ? last_far
                                    : std::min(last_far, last_near);
    for (int r = start; r < end; ++r) {
        node_record& node = boundary_node(storey, direction, line, r);
        if (node.tw[along] == 0 && node.ww[along] == 0) node.ww[along] = zone_wall_marker;
    }
    return true;
}

void open_storey_boundary(int storey, int direction, int line) {
    const int along = 1 - direction;
    for (int r = 0; r < node_grid_size; ++r) {
        node_record& node = boundary_node(storey, direction, line, r);
        if (node.ww[along] == zone_wall_marker) node.ww[along] = 0;
    }
}

}  // namespace

int close_zone_boundary(int flag) {
    const zone_info_area& zones = vkcom.zone_info;
    if (current_zone == 0 || zones.zone_analysis_flag == 0) return 0;
    const int direction = zones.zone_direction == 0 ? 0 : 1;
    const int line = zones.zone_boundary_line - 1;
    if (line < 0 || line >= node_grid_size) return -1;
    const int storeys = vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0);
    for (int s = 0; s < storeys && s < storey_slot_count; ++s) {
        if (flag == 0) open_storey_boundary(s, direction, line);
        else if (!close_storey_boundary(s, direction, line)) return -1;
    }
    return 0;
}

void clear_quarter_results(int storeys) {
    for (int s = 0; s < storeys && s < storey_slot_count; ++s)
        std::memset(quarter_division_block(vkcom.kcal[s]), 0,
                    quarter_division_block_size * sizeof(float));
}

int quarter_division_storeys() {
    return std::min(vkcom.kai + (vkcom.penthouse_as_fourth != 0 ? 1 : 0), storey_slot_count);
}

namespace {

// Calls `visit` with every value of the quarter blocks and the wind requirements of every
// storey slot of every analysis case, always in the same order.
template <typename Visit>
void for_each_quarter_result(Visit visit) {
    for (auto& case_slots : vkcom.storey_result_blocks)
        for (storey_result_record& slot : case_slots) {
            float* block = quarter_division_block(slot);
            std::for_each(block, block + quarter_division_block_size, visit);
            for (int d = 0; d < 2; ++d) visit(wind_unit_wall_length(slot, d));
        }
}

}  // namespace

quarter_division_results_scope::quarter_division_results_scope() {
    kept_.reserve(analysis_case_count * storey_result_slots * (quarter_division_block_size + 2));
    for_each_quarter_result([this](float& value) { kept_.push_back(value); });
}

quarter_division_results_scope::~quarter_division_results_scope() {
    auto held = kept_.begin();
    for_each_quarter_result([&held](float& value) { value = *held++; });
}

int calc_quarter_division() {
    const int storeys = quarter_division_storeys();
    if (storeys < 1) return 0;
    // The balance of the quarters is a wall-quantity check: the walls count with the
    // multipliers of that route, whichever route's strengths they hold.
    const wall_strengths_scope wall_quantity_strengths(0);
    const std::unique_ptr<plan_enclosure_grids> grids(
        new (std::nothrow) plan_enclosure_grids(cut_tolerance));
    if (!grids) return -1;
    close_zone_boundary(1);
    try {
        classify_plan_cells(*grids, storeys, true);
    } catch (const std::bad_alloc&) {
        close_zone_boundary(0);
        return -1;
    }
    clear_quarter_results(storeys);
    top_storey_wall_offsets(*grids, storeys - 1);
    requirement_plan requirement(*grids);
    for (int s = 0; s < storeys; ++s) check_storey(*grids, s, storeys, requirement);
    close_zone_boundary(0);
    return 0;
}
