#include "calc/wall_quantity/projected_areas.h"

#include "calc/wall_quantity/area_sections.h"
#include "calc/wall_quantity/elevation_view.h"
#include "model/building_model.h"
#include "model/computed_wind_areas.h"
#include "model/storey_ranges.h"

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

int projected_grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

// Writes the areas of one wind direction into both sets and marks them worked out; the
// areas an earlier calculation worked out are worked out anew, entered ones stay. Set 1
// takes a penthouse into its roof part when that part was empty at the start.
class wind_area_writer {
public:
    explicit wind_area_writer(int wind_direction)
        : direction_(wind_direction),
          factor_(vkcom.projected_area_surcharge != 0 ? 1.05 : 1.0),
          penthouse_(vkcom.penthouse_flag != 0) {
        forget_computed_wind_areas(direction_);
        set1_roof_was_empty_ = holds_zero(part(1, roof_part));
    }

    void store_storey_part(int index, double area) {
        fill(0, index, area);
        const bool penthouse_part = index % 6 == penthouse_slot;
        if (penthouse_ && penthouse_part && set1_roof_was_empty_)
            add_to_set1_roof(area);
        else
            fill(1, index, area);
    }

    void store(int index, double area) {
        if (index == roof_part)
            store_roof(area);
        else
            store_storey_part(index, area);
    }

    void store_roof(double area) {
        fill(0, roof_part, area);
        if (set1_roof_was_empty_) add_to_set1_roof(area);
    }

private:
    float& part(int set, int index) { return vkcom.wind_areas[set][direction_][index]; }
    void fill(int set, int index, double area) {
        if (!holds_zero(part(set, index))) return;
        part(set, index) = static_cast<float>(area * factor_);
        mark_wind_area_computed(set, direction_, index);
    }
    void add_to_set1_roof(double area) {
        part(1, roof_part) += static_cast<float>(area * factor_);
        mark_wind_area_computed(1, direction_, roof_part);
    }

    int direction_;
    double factor_;
    bool penthouse_;
    bool set1_roof_was_empty_ = false;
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
    for (int row = 0; row < projected_grid_lines(1); ++row)
        for (int column = 0; column < projected_grid_lines(0); ++column) {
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

// Height (mm) of the lower part of a storey level in the elevation.
constexpr double lower_part_mm = 1350;
// Where the roof band has no top.
constexpr double open_top = 999999.9;

// A band of the elevation: the upper part (from 1.35 m above the level's floor to the next
// level) or the lower part (the level's first 1.35 m) of a storey level; the last band
// takes the roof above the highest level.
struct elevation_band {
    int level;
    bool upper;
    double bottom;
    double top;
};

elevation_band band_of(const elevation_view& view, int band) {
    const int level = (band + 1) / 2;
    const bool upper = band % 2 == 0;
    const double floor = view.floor_level(level);
    elevation_band heights{level, upper, upper ? floor + lower_part_mm - 1 : floor - 1,
                           upper ? view.floor_level(level + 1) : floor + lower_part_mm};
    if (band == 2 * view.level_count() - 1) heights.top = open_top;
    return heights;
}

// The level's wall face over the span, cut to the band's half of the level. Seen as the
// whole building, a face of a lower level that does not reach the 1.35 m line is left out.
std::optional<elevation_face> band_face(const elevation_view& view, int band, int span) {
    const elevation_band heights = band_of(view, band);
    std::optional<elevation_face> face = view.level_face(heights.level, span);
    if (!face) return std::nullopt;
    const double line = view.floor_level(heights.level) + lower_part_mm;
    if (view.whole_building() && face->top < line && heights.level != view.level_count() - 1)
        return std::nullopt;
    if (heights.upper)
        face->bottom = std::max(face->bottom, line);
    else
        face->top = std::min(face->top, line);
    if (face->top <= face->bottom) return std::nullopt;
    return face;
}

bool has_height(const std::optional<vertical_reach>& reach) {
    return reach && reach->top - reach->bottom > 0.01;
}

// The band's outline on the vertical line at `along`: between the wall face's bottom and
// top and the roof planes' crossings; without a wall face the roof alone, where it has
// height at the line or 2 mm beside it.
std::optional<vertical_reach> outline_at(const elevation_view& view, const elevation_band& band,
                                         const std::optional<elevation_face>& face, double along) {
    const std::optional<vertical_reach> roof = view.roof_profile_at(along, band.bottom, band.top);
    if (!face) {
        if (!roof) return std::nullopt;
        if (has_height(roof) ||
            has_height(view.roof_profile_at(along - 2, band.bottom, band.top)) ||
            has_height(view.roof_profile_at(along + 2, band.bottom, band.top)))
            return vertical_reach{roof->bottom, roof->top};
        return std::nullopt;
    }
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    const auto add = [&](double height) {
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    };
    if (along >= face->start - edge_reach && along <= face->end + edge_reach)
        for (double edge : {face->bottom, face->top})
            if (edge >= band.bottom - edge_reach && edge <= band.top + edge_reach)
                add(std::min(edge, band.top));
    if (roof) {
        add(roof->bottom);
        add(roof->top);
    }
    if (lowest > highest) return std::nullopt;
    return vertical_reach{lowest, highest};
}

// Scans one band of a view: the roof's overhang before the first grid line, every span,
// and the overhang beyond the last grid node, at every millimetre.
void trace_band(const elevation_view& view, int band, std::vector<area_section>& sections) {
    const elevation_band heights = band_of(view, band);
    section_tracer tracer(sections);
    double previous_end = -std::numeric_limits<double>::infinity();
    const auto scan = [&](along_range interval, const std::optional<elevation_face>& face) {
        previous_end = interval.end;
        // A damaged roof or grid must not send the scan on without end.
        if (!std::isfinite(interval.start) || !std::isfinite(interval.end) ||
            interval.end < interval.start)
            return;
        const section_tracer::outline_probe outline = [&](double along) {
            return outline_at(view, heights, face, along);
        };
        const double steps = std::floor(interval.end - interval.start);
        for (double step = 0; step <= steps; ++step) {
            const double along = interval.start + step;
            tracer.visit(along, outline(along), outline);
        }
    };
    const std::optional<along_range> roof = view.roof_extent();
    if (roof && view.span_count() > 0 && roof->start < 0)
        scan({roof->start, view.span_extent(0).start}, std::nullopt);
    for (int span = 0; span < view.span_count(); ++span) {
        std::optional<elevation_face> face = band_face(view, band, span);
        if (!face && band > 0) face = band_face(view, band - 1, span);
        scan(face ? along_range{std::max(previous_end, face->start), face->end}
                  : view.span_extent(span),
             face);
    }
    if (roof && roof->end > view.last_node()) scan({previous_end - 1, roof->end}, std::nullopt);
    tracer.finish();
}

// The views one build of the direction (0 X, 1 Y) scans. With zone analysis on and the
// whole building loaded, zones that stand side by side in the view are scanned one after
// the other, the second counting the roof planes of zone number 1 and the first all others,
// so that every plane counts once; zones one behind the other are seen as the whole
// building.
std::vector<elevation_source> zone_passes(int direction) {
    using filter = roof_plane_filter;
    if (vkcom.zone_info.zone_analysis_flag == 0) return {{&zone_model_snapshots[0], false, {}}};
    if (current_zone == 1 || current_zone == 2) {
        const int image = current_zone - 1;
        return {{&zone_model_snapshots[image], false, {filter::zone_only, image}}};
    }
    if (vkcom.zone_info.zone_direction == direction) return {{&vkcom, true, {}}};
    return {{&zone_model_snapshots[0], false, {filter::all_but_zone, 1}},
            {&zone_model_snapshots[1], false, {filter::zone_only, 1}}};
}

}  // namespace

int calc_projected_areas() {
    build_projected_area_sections(1);
    build_projected_area_sections(0);
    return 0;
}

std::vector<elevation_source> build_projected_area_sections(int direction_flag) {
    const int direction = direction_flag == 1 ? 0 : 1;
    auto& bands = projected_area_sections().bands[direction];
    for (std::vector<area_section>& band : bands) band.clear();
    const std::vector<elevation_source> passes = zone_passes(direction);
    for (const elevation_source& source : passes) {
        const elevation_view view(source, direction);
        const bool timber_first_storey = vkcom.building_shape.structure_kind == 1;
        for (int band = timber_first_storey ? 0 : 1; band < 2 * view.level_count(); ++band)
            trace_band(view, band, bands[band]);
    }
    number_area_sections(direction);
    store_projected_areas(direction);
    return passes;
}

void store_projected_areas(int direction) {
    const int levels = calc_storey_count();
    wind_area_writer writer(direction);
    const auto& bands = projected_area_sections().bands[direction];
    for (int band = 0; band < area_section_bands; ++band) {
        if (bands[band].empty()) continue;
        writer.store(band_wind_area_part(band, levels), band_area(bands[band]));
    }
}

int band_wind_area_part(int band, int levels) {
    int slot = (band + 1) / 2;
    if (vkcom.penthouse_flag != 0 && slot == levels - 1)
        slot = penthouse_slot;
    else if (band == 2 * levels - 1)
        slot = 3;
    return band % 2 == 0 ? slot : 6 + slot;
}

int roof_model_present() {
    if (vkcom.wind_area_from_roof == 0) return 0;
    for (const roof_storey& level : vkcom.roof_model) {
        const int planes = std::clamp(level.plane_count, 0, roof_plane_capacity);
        for (int i = 0; i < planes; ++i)
            if (is_usable_roof_plane(level.planes[i])) return 1;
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
