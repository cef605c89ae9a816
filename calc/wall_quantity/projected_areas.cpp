#include "calc/wall_quantity/projected_areas.h"

#include "calc/storey_ranges.h"
#include "model/building_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Height (m) of the lower part of every storey's wind face: the band up to 1.35 m above
// its floor.
constexpr double lower_part_height = 1.35;
constexpr int roof_part = 9;          // lower part of slot 3
constexpr int penthouse_slot = 4;

bool holds_zero(double value) { return std::fabs(value) <= 0.00001; }

bool plane_is_finite(const roof_plane& plane) {
    for (int i = 0; i < plane_vertex_count(plane); ++i) {
        const model_point p = plane_vertex(plane, i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

// Writes the areas of one wind direction into both sets; fields that hold a value stay.
// Set 1 takes a penthouse into its roof part when that part was empty at the start.
class wind_area_writer {
public:
    explicit wind_area_writer(int wind_direction)
        : direction_(wind_direction),
          factor_(vkcom.projected_area_surcharge != 0 ? 1.05 : 1.0),
          penthouse_(vkcom.penthouse_flag != 0),
          set1_roof_was_empty_(holds_zero(part(1, roof_part))) {}

    void store_storey_part(int index, double area) {
        fill(part(0, index), area);
        const bool penthouse_part = index % 6 == penthouse_slot;
        if (penthouse_ && penthouse_part && set1_roof_was_empty_)
            part(1, roof_part) += static_cast<float>(area * factor_);
        else
            fill(part(1, index), area);
    }

    void store_roof(double area) {
        fill(part(0, roof_part), area);
        if (set1_roof_was_empty_) part(1, roof_part) += static_cast<float>(area * factor_);
    }

private:
    float& part(int set, int index) { return vkcom.wind_areas[set][direction_][index]; }
    void fill(float& field, double area) {
        if (holds_zero(field)) field = static_cast<float>(area * factor_);
    }

    int direction_;
    double factor_;
    bool penthouse_;
    bool set1_roof_was_empty_;
};

// Storey height (m) of storey index s; the penthouse takes its own height.
double storey_height(int storey) {
    if (storey >= vkcom.kai || storey > 2) return vkcom.storey_heights.penthouse_storey_height;
    return vkcom.storey_heights.storey_height[storey];
}

// Width (m) of the storey's walls measured along the direction: from the first node that
// carries a bearing wall or a wall of that direction to the far end of the last; 0 when the
// storey has none.
double storey_wall_width(int storey, int along) {
    double smallest = std::numeric_limits<double>::max();
    double largest = std::numeric_limits<double>::lowest();
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column) {
            const node_record& node = vkcom.htbl[storey][row][column];
            if (node.tw[along] == 0 && node.ww[along] == 0) continue;
            const node_record& next = along == 0 ? vkcom.htbl[storey][row][column + 1]
                                                 : vkcom.htbl[storey][row + 1][column];
            smallest = std::min(smallest, node.za[along]);
            largest = std::max(largest, next.za[along]);
        }
    return smallest <= largest ? (largest - smallest) * 0.001 : 0.0;
}

// Area (m2) of the roof above the top level of width W and height R over it.
double roof_face_area(int shape, double pitch, double width, double rise) {
    if (shape == 3) {
        const double eaves_drop = 0.1 * std::fabs(pitch) * width;
        return eaves_drop <= rise ? (2 * rise - eaves_drop) * 0.5 * width : rise * width * 0.5;
    }
    const double flat_run = holds_zero(pitch) ? 0.0 : rise / pitch * 10;
    return flat_run <= width * 0.5 ? (width - flat_run) * rise : rise * width * 0.5;
}

}  // namespace

int roof_model_present() {
    if (vkcom.wind_area_from_roof == 0) return 0;
    for (const roof_storey& level : vkcom.roof_model) {
        const int planes = std::clamp(level.plane_count, 0, roof_plane_capacity);
        for (int i = 0; i < planes; ++i)
            if (plane_vertex_count(level.planes[i]) > 2 && plane_is_finite(level.planes[i]))
                return 1;
    }
    return 0;
}

int estimate_projected_areas(int measured_along) {
    const int along = measured_along == 0 ? 0 : 1;
    const int storeys = calc_storey_count();
    if (storeys < 1) return 0;
    const storey_heights_area& heights = vkcom.storey_heights;
    wind_area_writer writer(1 - along);
    const double pitch = along == 0 ? heights.roof_pitch_x : heights.roof_pitch_y;
    const bool pitched_gable = heights.roof_shape == 1 && !holds_zero(pitch);
    const int top = storeys - 1;

    double level = heights.first_floor_height;
    double previous = level;
    double top_width = 0;
    for (int storey = 0; storey < storeys; ++storey) {
        const double width = storey_wall_width(storey, along);
        const bool to_eaves = storey == top && heights.eaves_height > 0.00001 && !pitched_gable;
        level = to_eaves ? heights.eaves_height : level + storey_height(storey);
        const double height = level - previous;
        previous = level;
        top_width = width;
        if (height <= 0.00001 || (storey == 0 && vkcom.building_shape.structure_kind != 1))
            continue;
        const int slot = vkcom.penthouse_flag != 0 && storey == top ? penthouse_slot : storey;
        if (height > lower_part_height)
            writer.store_storey_part(slot, (height - lower_part_height) * width);
        if (storey != 0)
            writer.store_storey_part(6 + slot, std::min(height, lower_part_height) * width);
    }

    const bool gable_end_in_view =
        (heights.roof_shape == 1 || heights.roof_shape == 3) && !holds_zero(pitch);
    if (!gable_end_in_view)
        top_width += 2 * (along == 0 ? heights.eaves_projection_x : heights.eaves_projection_y);
    const double rise = heights.maximum_height - previous;
    if (heights.roof_shape >= 0 && heights.roof_shape <= 3 && rise > 0.00001)
        writer.store_roof(roof_face_area(heights.roof_shape, pitch, top_width, rise));
    return 0;
}
