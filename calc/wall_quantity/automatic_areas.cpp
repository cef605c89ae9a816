#include "calc/wall_quantity/automatic_areas.h"

#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>

namespace {

bool holds_zero(float value) { return std::fabs(value) <= 0.00001f; }

int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

// The floor-area slot of storey index `storey`: the penthouse uses slot 4.
int storey_floor_slot(int storey) {
    return vkcom.penthouse_flag != 0 && storey == vkcom.kai ? 4 : storey;
}

// The region whose reference node is (row, column) on the storey, when its four corner
// indices lie on the grid; else null.
const simplified_region_record* region_at(int storey, int row, int column) {
    const int number = vkcom.htbl[storey][row][column].region_no;
    if (number < 1 || number > regions_per_storey) return nullptr;
    const simplified_region_record& region = vkcom.simplified_regions[storey][number - 1];
    const int16_t* v = region.region_values;
    const bool on_grid = v[0] >= 1 && v[2] >= 1 && v[0] <= grid_lines(0) &&
                         v[2] <= grid_lines(0) && v[1] >= 1 && v[3] >= 1 &&
                         v[1] <= grid_lines(1) && v[3] <= grid_lines(1);
    return on_grid ? &region : nullptr;
}

// The node at the region's grid indices (1-based).
const node_record& region_node(int storey, int x, int y) { return vkcom.htbl[storey][y - 1][x - 1]; }

double region_weight(int kind) {
    if (kind == 2) return 1.67;
    if (kind == 3) return 0.4;
    return 1.0;
}

// m2 of the quadrilateral through the region's corner nodes, weighted by its kind.
double region_polygon_area(int storey, const simplified_region_record& region) {
    const int16_t* v = region.region_values;
    const node_record* corners[4] = {&region_node(storey, v[0], v[1]),
                                     &region_node(storey, v[2], v[1]),
                                     &region_node(storey, v[2], v[3]),
                                     &region_node(storey, v[0], v[3])};
    double x[4];
    double y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = corners[i]->za[0];
        y[i] = corners[i]->za[1];
    }
    return polygon_area_xy(4, x, y) * 0.000001 * region_weight(v[4]);
}

// m2 of the rectangle between the region's first and end node; 0 when it has no width or
// no depth.
double region_rectangle_area(int storey, const simplified_region_record& region) {
    const int16_t* v = region.region_values;
    const node_record& first = region_node(storey, v[0], v[1]);
    const node_record& end = region_node(storey, v[2], v[3]);
    const double width = (end.za[0] - first.za[0]) * 0.001;
    const double depth = (end.za[1] - first.za[1]) * 0.001;
    return width != 0 && depth != 0 ? width * depth : 0.0;
}

// Sum over the storey's regions; `regions_found` is set when one exists.
template <typename RegionArea>
double storey_region_sum(int storey, RegionArea area, bool& regions_found) {
    double sum = 0;
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column)
            if (const simplified_region_record* region = region_at(storey, row, column)) {
                regions_found = true;
                sum += area(storey, *region);
            }
    return sum;
}

void fill_slot(int slot, double area) {
    if (area != 0 && holds_zero(floor_area_slot(slot)))
        floor_area_slot(slot) = static_cast<float>(area);
}

// The building total: as entered, or where it holds zero the sum of `storey_area` over the
// storeys below `storeys`.
template <typename StoreyArea>
float building_total(int storeys, StoreyArea storey_area) {
    if (!holds_zero(floor_area_slot(3))) return floor_area_slot(3);
    float total = 0;
    for (int storey = 0; storey < storeys; ++storey) total += storey_area(storey);
    return total;
}

// The building total from the storeys below `storeys`, when the total holds zero.
void fill_total_floor_area(int storeys) {
    floor_area_slot(3) =
        building_total(storeys, [](int storey) { return floor_area_slot(storey_floor_slot(storey)); });
}

template <typename Record>
void mark_members(Record* table, int count) {
    for (int i = 0; i < std::clamp(count, 0, members_per_storey); ++i)
        if (table[i].design.report_flag == 0) table[i].design.report_flag = 1;
}

}  // namespace

float& floor_area_slot(int slot) {
    floor_area_block& areas = vkcom.storey_heights.floor_areas;
    if (slot == 3) return areas.total_floor_area;
    if (slot == 4) return areas.penthouse_floor_area;
    return areas.storey_area[std::clamp(slot, 0, 2)];
}

float storey_floor_area_worked_out(int storey) {
    const float entered = floor_area_slot(storey_floor_slot(storey));
    if (!holds_zero(entered)) return entered;
    bool regions_found = false;
    const double area = storey_region_sum(storey, region_polygon_area, regions_found);
    return area != 0 ? static_cast<float>(area) : entered;
}

float total_floor_area_worked_out() {
    return building_total(calc_storey_count(), storey_floor_area_worked_out);
}

int fill_floor_areas_from_regions() {
    const int storeys = calc_storey_count();
    for (int storey = 0; storey < storeys; ++storey)
        floor_area_slot(storey_floor_slot(storey)) = storey_floor_area_worked_out(storey);
    fill_total_floor_area(storeys);
    return 0;
}

int fill_floor_areas_from_rectangles() {
    const int storeys = std::clamp(vkcom.kai, 0, 3);
    bool regions_found = false;
    for (int storey = 0; storey < storeys; ++storey)
        fill_slot(storey, storey_region_sum(storey, region_rectangle_area, regions_found));
    fill_total_floor_area(storeys);
    return regions_found ? 0 : -1;
}

int set_member_check_marks() {
    for (int storey = 0; storey < calc_storey_count(); ++storey) {
        mark_members(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey]);
        mark_members(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey]);
        mark_members(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey]);
    }
    return 0;
}
