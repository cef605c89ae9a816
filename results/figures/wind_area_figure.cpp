#include "results/figures/wind_area_figure.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_entities.h"
#include "output/dxf_layers.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double lower_part_height = 1.35;  // m above each floor
constexpr double tick_left = 0.8;           // m, the height axis
constexpr double tick_right = 1.2;
constexpr double least_building_left = 3.0;  // m, the least room left of the bands
constexpr int text_height = 10;
// Model units (times f in DXF) from the height ticks to the end of a height written right
// of them: its offset, four half-width digits and a gap before the building.
constexpr double height_text_room = 6 + 4 * text_height / 2 + 2;
constexpr double negligible_length = 0.0001;  // m, a height too small to dimension
constexpr double negligible_value = 0.00001;  // a pitch or eaves height taken as none
// The table of areas under the ground line: its title this far below the ground, a row at
// every pitch under it (text offsets, times f in DXF).
constexpr double area_table_top = 26;
constexpr double area_row_pitch = 12;
constexpr int area_table_text_height = text_height + 2;

// Roof shapes 0 flat, 1 gable, 2 hip, 3 shed; a flat, gable or hip roof is drawn with a ridge.
constexpr int roof_flat = 0;
constexpr int roof_gable = 1;
constexpr int roof_shed = 3;

// Parts of one direction's projected areas for wind pressure.
constexpr int first_storey_upper_part = 0;
constexpr int penthouse_upper_part = 4;
constexpr int lower_part_after_upper = 6;
constexpr int roof_part = 9;
constexpr int penthouse_lower_part = 10;

// The span of a level's walls across the wind, in metres from the grid origin.
struct level_band {
    double start = 0.0;
    double width = 0.0;
};

struct level {
    level_band band;
    double floor = 0.0;  // m above ground
    double height = 0.0;
    double top = 0.0;
};

// The figure of one direction: its scale and what it reads of the building.
struct wind_figure {
    int direction_flag = 0;
    double s = 1.0;              // model units per metre
    double f = 1.0;              // text offsets (10 in DXF units)
    double overhang = 0.0;       // eaves overhang across the wind, m
    double pitch = 0.0;          // roof pitch across the wind, rise per 10
    double overall_width = 0.0;  // m, the width the figure is scaled to
    double building_left = least_building_left;  // m, where the band coordinates start
    int roof_shape = roof_flat;
    const storey_heights_area* heights = nullptr;
    std::vector<level> levels;

    // The model coordinate of a length in metres, truncated toward zero.
    double T(double metres) const { return std::trunc(metres * s); }
    bool pitched() const {
        return (roof_shape == roof_gable || roof_shape == roof_shed) &&
               std::abs(pitch) > negligible_value;
    }
};

// The building's levels drawn, its penthouse the last of them.
int level_count() {
    return vkcom.kai + vkcom.penthouse_flag;
}
bool is_penthouse(int index) {
    return vkcom.penthouse_flag != 0 && index == vkcom.kai;
}

std::string millimetres(double metres) {
    return platform::format_text("%.0f", metres * 1000);
}

// The width of the walls that run across the wind at the level's nodes (bearing walls or
// walls from a node to the next one along the band); zero without any.
level_band band_of(int storey, int band_direction) {
    bool found = false;
    double lo = 0.0, hi = 0.0;
    const int rows = vkcom.spnmax[1], columns = vkcom.spnmax[0];
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const node_record& node = vkcom.htbl[storey][y][x];
            if (node.tw[band_direction] == 0 && node.ww[band_direction] == 0) continue;
            const node_record& next =
                band_direction == 0 ? vkcom.htbl[storey][y][x + 1] : vkcom.htbl[storey][y + 1][x];
            const double from = node.za[band_direction], to = next.za[band_direction];
            lo = found ? std::min(lo, from) : from;
            hi = found ? std::max(hi, to) : to;
            found = true;
        }
    if (!found) return {};
    return {lo / 1000, hi / 1000 - lo / 1000};
}

wind_figure set_up_figure(int direction_flag) {
    wind_figure figure;
    figure.direction_flag = direction_flag;
    const storey_heights_area& h = vkcom.storey_heights;
    figure.heights = &h;
    const bool x_wind = direction_flag == 1;
    figure.overhang = x_wind ? h.eaves_projection_y : h.eaves_projection_x;
    figure.pitch = x_wind ? h.roof_pitch_y : h.roof_pitch_x;
    figure.roof_shape = h.roof_shape;

    const int band_direction = x_wind ? 1 : 0;
    const int count = level_count();
    double widest = 0.0, storeys_top = h.first_floor_height;
    for (int index = 0; index < count; ++index) {
        level l;
        l.band = band_of(index, band_direction);
        l.height = is_penthouse(index) ? h.penthouse_storey_height : h.storey_height[index];
        figure.levels.push_back(l);
        widest = std::max(widest, l.band.start + l.band.width + figure.overhang);
        storeys_top += l.height;
    }

    const bool dxf = is_dxf_output() != 0;
    const double box_width = dxf ? 25000 : 600, box_height = dxf ? 12500 : 300;
    figure.f = dxf ? 10 : 1;
    figure.overall_width = 1.2 * widest + least_building_left;
    // The highest point entered, or the top of the storeys where none was.
    const double overall_height = 1.1 * std::max<double>(h.maximum_height, storeys_top) + 1.0;
    figure.s = std::min(box_width / figure.overall_width, box_height / overall_height);
    // At a small scale the heights written right of the ticks would run into the building
    // and its eaves: the building then moves right into the room the figure keeps beyond
    // its widest level.
    figure.building_left = std::max(
        least_building_left, tick_right + figure.overhang + height_text_room * figure.f / figure.s);
    return figure;
}

void write_dimension(const wind_figure& figure, double y, const std::string& text) {
    set_text_height(text_height);
    draw_text(figure.T(tick_right) + 6, y, text);
}

void draw_tick(const wind_figure& figure, double metres) {
    draw_line(figure.T(tick_left), figure.T(metres), figure.T(tick_right), figure.T(metres));
}

// The floor levels from the first floor upward, each storey's height written beside it but
// the top one's, which the eaves and maximum heights describe.
void draw_storey_heights(wind_figure& figure) {
    double y = figure.heights->first_floor_height;
    const int count = static_cast<int>(figure.levels.size());
    for (int index = 0; index < count; ++index) {
        level& l = figure.levels[index];
        l.floor = y;
        y += l.height;
        draw_tick(figure, y);
        if (index < count - 1)
            write_dimension(figure, (figure.T(y) + figure.T(l.floor)) * 0.5 + 6,
                            millimetres(l.height));
    }
}

// A reference height with its tick and the length written between it and the height below.
void draw_reference_height(const wind_figure& figure, double height, double length, double below) {
    if (length <= negligible_length) return;
    draw_tick(figure, height);
    write_dimension(figure, (figure.T(height) + figure.T(below)) * 0.5 + 6, millimetres(length));
}

void draw_reference_heights(const wind_figure& figure) {
    const storey_heights_area& h = *figure.heights;
    const double top = figure.levels.empty()
                           ? h.first_floor_height
                           : figure.levels.back().floor + figure.levels.back().height;
    draw_reference_height(figure, h.first_floor_height, std::abs(h.first_floor_height), 0.0);
    // Without an eaves height entered the top of the storeys stands for the eaves: no
    // length from the ground up to a zero height is written over the storeys.
    const double eaves = h.eaves_height > negligible_value ? h.eaves_height : top;
    const double above_eaves = std::abs(top - eaves);
    draw_reference_height(figure, eaves, above_eaves, top);
    if (above_eaves > negligible_length && !figure.levels.empty()) {
        const double below_eaves = figure.levels.back().height - above_eaves;
        if (below_eaves > negligible_length)
            write_dimension(figure, figure.T(eaves) - 0.5 * figure.s * below_eaves + 6,
                            millimetres(below_eaves));
    }
    draw_reference_height(figure, h.maximum_height, h.maximum_height - top, eaves);
}

void draw_ground_and_note(const wind_figure& figure) {
    const double axis = figure.T(tick_left);
    draw_line(axis, 0, figure.T(tick_right), 0);
    set_text_height(text_height + 2);
    draw_text(axis, -6 * figure.f,
              "各階における中央点線は、その階の床面からの高さが1350mmの位置です。");
    draw_line(axis, 0, axis, figure.T(figure.heights->maximum_height));
    draw_line(axis, 0, figure.T(figure.overall_width + 0.5), 0);
}

double band_left(const wind_figure& figure, const level_band& band) {
    return figure.T(figure.building_left + band.start);
}

double band_right(const wind_figure& figure, const level_band& band) {
    return figure.T(figure.building_left + band.start + band.width);
}

// The band's width written above the line at height y.
void write_band_width(const wind_figure& figure, const level_band& band, double y) {
    set_layer_for_dxf(dxf_layer::values);
    set_text_height(text_height);
    const double middle = (band_left(figure, band) + band_right(figure, band)) * 0.5;
    draw_text(middle - 8, y + 12, millimetres(band.width));
}

void draw_storey_outlines(wind_figure& figure, int caller_line_style) {
    const storey_heights_area& h = *figure.heights;
    const int count = static_cast<int>(figure.levels.size());
    const bool timber_first_storey = vkcom.building_shape.structure_kind == 1;
    for (int index = 0; index < count; ++index) {
        level& l = figure.levels[index];
        l.top = l.floor + l.height;
        const bool pitched_gable =
            figure.roof_shape == roof_gable && figure.pitch >= negligible_value;
        if (index == count - 1 && h.eaves_height > negligible_value && !pitched_gable)
            l.top = h.eaves_height;
        const double xa = band_left(figure, l.band), xb = band_right(figure, l.band);
        const double bottom = figure.T(l.floor), top = figure.T(l.top);
        set_layer_for_dxf(dxf_layer::walls);
        draw_line(xa, bottom, xa, top);
        draw_line(xa, top, xb, top);
        draw_line(xb, top, xb, bottom);
        draw_line(xb, bottom, xa, bottom);
        write_band_width(figure, l.band, bottom);
        if (index == 0 && !timber_first_storey) continue;
        if (l.top - l.floor <= lower_part_height) continue;
        set_line_style(dotted_line_style);
        set_layer_for_dxf(dxf_layer::walls);
        const double dotted = figure.T(l.floor + lower_part_height);
        draw_line(xa, dotted, xb, dotted);
        set_line_style(caller_line_style);
    }
}

// The ridge and the two slopes of a roof rising `run` metres in from each eave (a flat top
// when run is 0), capped at the ridge in the middle of the band.
void draw_ridged_roof(const wind_figure& figure, const level& top_level, double run) {
    const double x0 = figure.building_left + top_level.band.start, x1 = x0 + top_level.band.width;
    run = std::min(run, (x1 - x0) / 2);
    const double ridge = figure.T(figure.heights->maximum_height), eaves = figure.T(top_level.top);
    draw_line(figure.T(x0 + run), ridge, figure.T(x1 - run), ridge);
    draw_line(band_left(figure, top_level.band), eaves, figure.T(x0 + run), ridge);
    draw_line(band_right(figure, top_level.band), eaves, figure.T(x1 - run), ridge);
}

// A shed roof falling toward the right for a positive run, toward the left for a negative.
void draw_shed_roof(const wind_figure& figure, const level& top_level, double run) {
    const double drop = figure.T(top_level.band.width * figure.pitch * 0.1);
    const double highest = figure.T(figure.heights->maximum_height);
    const double left_top = run > 0 ? highest : highest + drop;
    const double right_top = run > 0 ? highest - drop : highest;
    const double xa = band_left(figure, top_level.band), xb = band_right(figure, top_level.band);
    const double eaves = figure.T(top_level.top);
    draw_line(xa, left_top, xb, right_top);
    draw_line(xa, eaves, xa, left_top);
    draw_line(xb, eaves, xb, right_top);
}

void draw_roof(wind_figure& figure) {
    if (figure.levels.empty()) return;
    level& top_level = figure.levels.back();
    if (!figure.pitched()) {
        top_level.band.start -= figure.overhang;
        top_level.band.width += 2 * figure.overhang;
    }
    const double eaves = figure.T(top_level.top);
    set_layer_for_dxf(dxf_layer::walls);
    draw_line(band_left(figure, top_level.band), eaves, band_right(figure, top_level.band), eaves);
    write_band_width(figure, top_level.band, eaves);

    if (figure.roof_shape < roof_flat || figure.roof_shape > roof_shed) return;
    set_layer_for_dxf(dxf_layer::walls);
    const double rise = figure.heights->maximum_height - top_level.top;
    const double run = std::abs(figure.pitch) > negligible_value ? rise * 10 / figure.pitch : 0.0;
    if (figure.roof_shape == roof_shed && std::abs(run) > 0.001)
        draw_shed_roof(figure, top_level, run);
    else
        draw_ridged_roof(figure, top_level, run);

    if (figure.roof_shape != roof_gable || !figure.pitched()) return;
    const double start = top_level.band.start - figure.overhang;
    const double width = top_level.band.width + 2 * figure.overhang;
    const double eaves_line = figure.T(figure.heights->eaves_height);
    draw_line(band_left(figure, top_level.band), eaves, figure.T(figure.building_left + start),
              eaves_line);
    draw_line(band_right(figure, top_level.band), eaves,
              figure.T(figure.building_left + start + width), eaves_line);
}

// A storey number in full-width digits ("７" for the seventh storey).
std::string full_width_number(int number) {
    static const char* const digits[] = {"０", "１", "２", "３", "４",
                                         "５", "６", "７", "８", "９"};
    std::string text;
    for (char c : platform::format_text("%d", number))
        text += c >= '0' && c <= '9' ? digits[c - '0'] : std::string(1, c);
    return text;
}

std::string level_label(int index) {
    if (is_penthouse(index) && vkcom.penthouse_as_fourth == 0) return "PH";
    return full_width_number(index + 1 + vkcom.zone_info.storey_number_offset);
}

// A row of the table of areas: its label and the part of the direction's areas it gives.
struct area_row {
    std::string label;
    int part;
};

// The roof, the upper and lower part of each level from the top down to the second, and the
// first storey where it is of timber.
std::vector<area_row> area_table_rows(int levels) {
    const std::string indent = "　　　　";
    std::vector<area_row> rows{{indent + "屋根", roof_part}};
    for (int index = levels - 1; index >= 1; --index) {
        const bool penthouse = is_penthouse(index);
        const std::string label = indent + level_label(index);
        rows.push_back({label + "階上", penthouse ? penthouse_upper_part : index});
        rows.push_back(
            {label + "階下", penthouse ? penthouse_lower_part : lower_part_after_upper + index});
    }
    if (levels > 0 && vkcom.building_shape.structure_kind == 1)
        rows.push_back({indent + level_label(0) + "階", first_storey_upper_part});
    return rows;
}

void draw_area_table(const wind_figure& figure) {
    const float* areas = vkcom.wind_areas[0][figure.direction_flag == 1 ? 0 : 1];
    const double text_x = tick_left * figure.s + 16 * figure.f;
    const double value_x = tick_left * figure.s + 106 * figure.f;
    double y = -area_table_top * figure.f;

    set_layer_for_dxf(dxf_layer::legend);
    set_text_height(area_table_text_height);
    const bool x_wind = figure.direction_flag == 1;
    draw_text(text_x, y,
              platform::format_text("    %s方向見付面積  ( ㎡ ) ( %s方向勾配 %.2f/ 10 )",
                                    x_wind ? "Ｘ" : "Ｙ", x_wind ? "Ｙ" : "Ｘ", figure.pitch));
    for (const area_row& row : area_table_rows(static_cast<int>(figure.levels.size()))) {
        y -= area_row_pitch * figure.f;
        draw_text(text_x, y, row.label);
        draw_text(value_x, y, platform::format_text("%8.3f", areas[row.part]));
    }
}

}  // namespace

double wind_area_figure_depth() {
    return area_table_top +
           area_row_pitch * static_cast<double>(area_table_rows(level_count()).size()) +
           area_table_text_height;
}

int draw_wind_area_figure(int direction_flag) {
    const int caller_text_height = output_ctx.current_pen_font.text_height;
    const int caller_line_style = output_ctx.current_pen_font.line_style;
    wind_figure figure = set_up_figure(direction_flag);

    set_layer_for_dxf(dxf_layer::dimensions);
    draw_storey_heights(figure);
    draw_reference_heights(figure);
    draw_ground_and_note(figure);
    draw_storey_outlines(figure, caller_line_style);
    draw_roof(figure);
    draw_area_table(figure);

    set_text_height(caller_text_height);
    set_line_style(caller_line_style);
    return 0;
}
