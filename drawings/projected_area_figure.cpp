/*
 * An elevation of the building is drawn for one direction with the sections of its projected area:
 * grid names and dimension chain, storey levels and heights, the outline of the lowest walls, then
 * each numbered section. Figure kind 3 adds a table of areas, summed from the roof down.
 * draw_projected_area_figure sets up the page first, since paper_x, paper_y and to_paper_points
 * place everything after it, and fills the shared span counts that view_lines reads. The other
 * drawing functions can be called on their own once both are done.
 */
#include "drawings/projected_area_figure.h"

#include "calc/foundation/section_label_point.h"
#include "calc/wall_quantity/area_sections.h"
#include "calc/wall_quantity/projected_areas.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/storey_ranges.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/frame_drawing.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Height in mm above a floor at which a storey's height is split into a lower and an upper part.
constexpr double lower_part_mm = 1350;
constexpr int figure_page_kind_base = 10;
constexpr int reserved_columns = 20;
constexpr int summary_text_height = 10;
constexpr int box_caption_height = 170;
constexpr double surcharge_factor = 1.05;

// Counts bytes, not characters; the text offsets below multiply it by the cell width.
int text_width(const std::string& text) {
    return static_cast<int>(text.size());
}

// The grid lines the elevation of the direction shows: the Y grid lines for the X figure
// (direction 0), the X grid lines for the Y figure.
struct view_lines {
    int direction;
    int last() const { return direction == 0 ? plan_span_count_y : plan_span_count_x; }
    int last_across() const { return direction == 0 ? plan_span_count_x : plan_span_count_y; }
    double coordinate(int line) const {
        return direction == 0 ? vkcom.htbl[0][line][0].za[1] : vkcom.htbl[0][0][line].za[0];
    }
    std::string name(int line) const { return grid_name(1 - direction, line); }

    // A wall seen by the wind (running across the view) covers the span from this line.
    bool wall_on_span(int level, int span) const {
        // counts asks for the span on both sides of a line, which is -1 at the first line and
        // last() at the last one.
        if (span < 0 || span >= last()) return false;
        const int wall_direction = 1 - direction;
        for (int across = 0; across <= last_across(); ++across)
            for (int table : {bearing_wall_table, wall_table}) {
                // The span runs along the view and across goes into its depth, so the two swap
                // places between iy and ix with the direction.
                const int iy = direction == 0 ? span : across;
                const int ix = direction == 0 ? across : span;
                if (find_member_across_span(table, wall_direction, level, iy, ix) != 0) return true;
            }
        return false;
    }
    bool counts(int line, int levels) const {
        for (int level = 0; level < levels; ++level)
            if (wall_on_span(level, line - 1) || wall_on_span(level, line)) return true;
        return false;
    }
};

// xa, xb and the heights are paper positions, while length is the model distance in mm that gets
// written.
void draw_dimension(double xa, double xb, double line_y, double tick_top, double text_y,
                    double length, bool centred) {
    draw_frame_line(xa, line_y, xa, tick_top);
    draw_frame_line(xb, line_y, xb, tick_top);
    draw_frame_line(xa, line_y, xb, line_y);
    const std::string text = length_text(length, span_bias);
    const double middle = (xa + xb) / 2;
    // Off centre, 0.7 of the text lies before the middle: five bytes start 3.5 cells left of it.
    const double x = centred ? centred_text_x(middle, text)
                             : middle - 0.7 * text_width(text) * figure_cell_width;
    write_frame_length(x, text_y, text);
}

void draw_grid_chain(const view_lines& lines, int levels) {
    double names_row, overall_row, chain_row, row4, ticks_top;
    get_figure_caption_rows(names_row, overall_row, chain_row, row4, ticks_top);
    const double raise = 1.3 * figure_cell_height;
    for (int line = 0; line <= lines.last(); ++line) {
        const std::string name = lines.name(line);
        write_frame_name(centred_text_x(paper_x(lines.coordinate(line)), name), names_row, name);
    }
    const double first = lines.coordinate(0), last = lines.coordinate(lines.last());
    // Starts at the first line and takes in each line a wall touches. With lines at 0, 2000, 4000
    // and 6000 and a wall on span 0 only, it becomes 0, 2000, 6000 and shows 2000 and 4000 under
    // an overall 6000.
    std::vector<double> chain{first};
    for (int line = 1; line <= lines.last(); ++line)
        if (lines.counts(line, levels)) chain.push_back(lines.coordinate(line));
    // Closes the chain at the last line unless that line is already in it, which would give a part
    // of zero length. Without any wall the chain stays at one point and only the overall length is
    // drawn.
    if (chain.size() > 1 && last - chain.back() > 1e-6) chain.push_back(last);
    const bool several_parts = chain.size() > 2;
    if (several_parts)
        for (std::size_t k = 1; k < chain.size(); ++k)
            draw_dimension(paper_x(chain[k - 1]), paper_x(chain[k]), chain_row, ticks_top,
                           chain_row + raise, chain[k] - chain[k - 1], true);
    // A chain of one part would repeat the overall length, so the overall length takes its row
    // instead.
    const double overall = several_parts ? overall_row : chain_row;
    draw_dimension(paper_x(first), paper_x(last), overall, ticks_top, overall + raise, last - first,
                   false);
}

void write_height(double from, double to) {
    const std::string text = length_text(to - from, storey_height_bias);
    write_frame_length(4 * figure_cell_width, (paper_y(from) + paper_y(to)) / 2 + figure_half_cell,
                       text);
}

// zz is read up to zz[levels], the level on top of the highest storey, so it needs one entry more
// than there are levels.
void draw_levels_and_heights(int levels) {
    const int cw = figure_cell_width, ch = figure_cell_height;
    const double* zz = vkcom.zz;
    const auto level_line = [&](double height) {
        draw_frame_line(7 * cw, paper_y(height), 9 * cw, paper_y(height));
    };
    level_line(0);
    for (int level = 0; level < levels; ++level) {
        level_line(zz[level]);
        write_frame_name(cw, paper_y(zz[level]) + ch, storey_label(level, vkcom.kai));
    }
    level_line(zz[levels]);
    const bool penthouse = top_storey_label() != "R階";
    write_frame_name(penthouse ? figure_half_cell : cw, paper_y(zz[levels]) + ch,
                     top_storey_label());

    // maximum_height is in metres and zz in mm, hence the factor 1000. The height line ends at the
    // higher of the two, and any rest above zz[levels] gets its own figure.
    const double top = std::max(zz[levels], vkcom.storey_heights.maximum_height * 1000.0);
    draw_frame_line(9 * cw, paper_y(0), 9 * cw, paper_y(top));
    if (zz[0] > 0) write_height(0, zz[0]);
    for (int level = 0; level < levels; ++level) {
        // Unless structure_kind is 1, the lowest storey is written as one height. The others are
        // split: levels at 500 and 3400 give 1350 and 1550.
        if (level == 0 && vkcom.building_shape.structure_kind != 1) {
            write_height(zz[0], zz[1]);
            continue;
        }
        write_height(zz[level], zz[level] + lower_part_mm);
        write_height(zz[level] + lower_part_mm, zz[level + 1]);
    }
    if (top > zz[levels]) write_height(zz[levels], top);
}

// Paper position of a section's number: for a triangle where the bisectors at its first
// and last corners meet, for a quadrilateral the middle of its bottom and left edges.
plane_point label_point(const area_section& section) {
    if (section.vertex_count == 3) {
        const plane_point corners[3] = {{section.corners[0].x, section.corners[0].y},
                                        {section.corners[1].x, section.corners[1].y},
                                        {section.corners[2].x, section.corners[2].y}};
        plane_point out;
        if (corner_of_end_edges(3, corners, out) != 4) return {paper_x(out.x), paper_y(out.y)};
    }
    // x comes from corners 0 and 1, y from corners 0 and 3: a rectangle 4000 wide and 1000 high
    // from (0, 0) gives (2000, 500) before conversion to paper.
    return {paper_x((section.corners[0].x + section.corners[1].x) / 2),
            paper_y((section.corners[0].y + section.corners[3].y) / 2)};
}

void draw_section(const area_section& section) {
    // paper holds four points, so a larger count is cut to four.
    const int n = std::clamp<int>(section.vertex_count, 0, 4);
    model_point paper[4];
    to_paper_points(n, section.corners, paper);
    set_layer_for_dxf(dxf_layer::walls);
    draw_closed_polygon(n, paper);
    const std::string number = field_text(section.number);
    const plane_point at = label_point(section);
    set_layer_for_dxf(dxf_layer::values);
    draw_text(at.x - text_width(number) / 2.0 * figure_cell_width * 0.8, at.y + figure_half_cell,
              number);
}

// " 　　屋根　 ", " 　　PH階上 " or " 　　1階下  " before the two figures of a band.
std::string summary_label(int band, int levels) {
    // Bands count upward from the lowest storey's upper part, two per level. With two levels, no
    // penthouse and offset 0, band 0 is 1階上, band 1 is 2階下, band 2 is 2階上 and band 3 the roof.
    if (band == 2 * levels - 1) return " 　　屋根　 ";
    const char* part = band % 2 == 0 ? "上" : "下";
    const int level = (band + 1) / 2;
    if (vkcom.penthouse_flag != 0 && level == levels - 1)
        return vkcom.penthouse_as_fourth != 0 ? platform::format_text(" 　　4階%s  ", part)
                                              : platform::format_text(" 　　PH階%s ", part);
    return platform::format_text(" 　　%d階%s  ", level + vkcom.zone_info.storey_number_offset + 1,
                                 part);
}

}  // namespace

// Only kind 3 uses the box size, giving up 170 of its height. Returns 0 with nothing drawn when
// the page setup fails, else 1.
int draw_projected_area_figure(int figure_kind, int direction_flag, int box_width, int box_height) {
    set_font_face(1);
    set_line_style(1);
    set_pen_width(1);
    const int page_kind = direction_flag + figure_page_kind_base;
    const int ready = figure_kind == 3
                          ? setup_input_figure_in_box(page_kind, reserved_columns, 6, box_width,
                                                      box_height - box_caption_height, 10)
                          : setup_input_figure(page_kind, reserved_columns, 10);
    if (ready == 0) return 0;
    if (figure_kind == 3) set_text_height(summary_text_height);
    // Must come before draw_elevation_frame, whose grid chain takes its last line from these
    // counts.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    // Flag 1 means the X figure, any other value the Y figure. The page kind and the section build
    // still take the flag itself, not this index.
    const int direction = direction_flag == 1 ? 0 : 1;
    draw_elevation_frame(direction);
    // The sections are built as an argument, hence before the called function reads
    // projected_area_sections().
    draw_projected_area_sections(figure_kind, direction, build_projected_area_sections(direction_flag));
    return 1;
}

void draw_elevation_frame(int direction) {
    const int levels = calc_storey_count();
    set_line_style(1);
    set_pen_width(1);
    draw_grid_chain(view_lines{direction}, levels);
    draw_levels_and_heights(levels);
}

// Joins the level 0 faces of all spans into one rectangle, from the smallest start to the largest
// end and down to the lowest bottom, so gaps between walls are bridged. Without any face neither
// outline nor ground line is drawn.
void draw_elevation_outline(const elevation_view& view) {
    std::optional<elevation_face> walls;
    for (int span = 0; span < view.span_count(); ++span) {
        const std::optional<elevation_face> face = view.level_face(0, span);
        if (!face) continue;
        if (!walls) walls = face;
        walls->start = std::min(walls->start, face->start);
        walls->end = std::max(walls->end, face->end);
        walls->bottom = std::min(walls->bottom, face->bottom);
    }
    if (!walls) return;
    const double first_floor = view.floor_level(0);
    const double top = vkcom.building_shape.structure_kind == 1 ? first_floor + lower_part_mm
                                                                : view.floor_level(1);
    // The ground lies the first floor's height below the wall bottom: a bottom at 500 with the
    // floor at 500 gives 0. The second rectangle fills that strip, sharing its upper edge with the
    // wall part.
    const double ground = walls->bottom - first_floor;
    set_layer_for_dxf(dxf_layer::walls);
    for (const auto& [low, high] :
         {std::pair{walls->bottom, top}, std::pair{ground, walls->bottom}}) {
        const model_point rectangle[4] = {{walls->start, low, 0},
                                          {walls->end, low, 0},
                                          {walls->end, high, 0},
                                          {walls->start, high, 0}};
        model_point paper[4];
        to_paper_points(4, rectangle, paper);
        draw_closed_polygon(4, paper);
    }
    // The ground line belongs only to a figure whose storey numbering starts without an offset.
    if (vkcom.zone_info.storey_number_offset != 0) return;
    const double y = paper_y(ground);
    const double left = paper_x(0) - 30;
    const double right = paper_x(view.last_node()) + 30;
    set_pen_width(3);
    set_layer_for_dxf(dxf_layer::dimensions);
    draw_line(left, y, right, y);
    set_pen_width(1);
    draw_text(left - 4 * figure_cell_width, y + figure_half_cell, "ＧＬ");
}

// Outlines come first, one per source, then the sections over them. The table follows for kind 3
// only, and its text height is set again here for callers that come in directly.
void draw_projected_area_sections(int figure_kind, int direction,
                                  const std::vector<elevation_source>& passes) {
    set_line_style(1);
    set_pen_width(1);
    for (const elevation_source& source : passes)
        draw_elevation_outline(elevation_view(source, direction));
    for (const auto& band : projected_area_sections().bands[direction])
        for (const area_section& section : band)
            if (section.vertex_count > 0) draw_section(section);
    if (figure_kind != 3) return;
    set_text_height(summary_text_height);
    draw_projected_area_summary(direction);
}

void draw_projected_area_summary(int direction) {
    const auto& bands = projected_area_sections().bands[direction];
    // Without sections in this direction not even the headings are written.
    if (std::all_of(std::begin(bands), std::end(bands),
                    [](const auto& band) { return band.empty(); }))
        return;
    const int levels = calc_storey_count();
    const double factor = vkcom.projected_area_surcharge != 0 ? surcharge_factor : 1.0;
    const double x = 100;
    // y starts three cells below the figure's origin and moves down: 18 to the column heading,
    // then 10 for each row.
    double y = figure_origin[1] - 3 * figure_cell_height;
    set_layer_for_dxf(dxf_layer::values);
    draw_text(x, y, platform::format_text("%s方向見付面積（㎡）", direction == 0 ? "Ｘ" : "Ｙ"));
    y -= 18;
    draw_text(x, y, " 　　　　 　　各階　　　　　　　　　累加");
    double cumulative = 0;
    // Runs from the top band down, so each cumulative figure holds the area of its band and of
    // those above: 10, 8 and 12 give 10, 18 and 30, or 10.5, 18.9 and 31.5 with the surcharge. The
    // limit keeps the index inside the band table.
    for (int band = std::min(2 * levels, area_section_bands) - 1; band >= 0; --band) {
        const double area = band_area(bands[band]) * factor;
        // A band without area takes no row, so the table closes up.
        if (area <= 0) continue;
        cumulative += area;
        y -= 10;
        draw_text(x, y,
                  summary_label(band, levels) +
                      platform::format_text("%-19.5f　 %-19.5f", area, cumulative));
    }
}
