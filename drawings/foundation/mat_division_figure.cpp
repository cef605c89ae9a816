// The tortoise-shell division of a mat section drawn on the foundation plans.
#include "drawings/foundation/mat_division_figure.h"

#include "calc/foundation/foundation_work.h"
#include "calc/foundation/section_label_point.h"
#include "drawings/foundation/foundation_figure.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int tile_pen_width = 3;

// The page window the drawing is clipped to: its corners relative to the window origin.
struct clip_frame {
    model_point corners[4];
    bool inside(const model_point& p) const {
        return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y &&
               p.y <= corners[2].y;
    }
};

model_point relative_to_window(const model_point& p) {
    return {p.x - page_window_origin.x, p.y - page_window_origin.y, 0.0};
}

// The clip frame of a section inside the page window; nothing when the section lies
// outside the window or has nothing inside it.
std::optional<clip_frame> window_clip(const foundation_grid_rect& rect) {
    foundation_grid_rect clamped;
    if (clamp_section_to_window(current_foundation_window(rect.start.level), rect, clamped) == 0)
        return std::nullopt;
    clip_frame frame;
    grid_rect_corners(clamped, frame.corners);
    for (model_point& corner : frame.corners) corner = relative_to_window(corner);
    round_points(4, frame.corners);
    return frame;
}

void draw_segment(const model_point& a, const model_point& b) {
    model_point paper[2];
    const model_point ends[2] = {a, b};
    to_paper_points(2, ends, paper);
    draw_line(paper[0].x, paper[0].y, paper[1].x, paper[1].y);
}

void draw_tile(const division_tile& tile, const std::optional<clip_frame>& clip) {
    const int n = static_cast<int>(tile.size());
    if (n < 2) return;
    set_pen_width(tile_pen_width);
    set_layer_for_dxf(dxf_layer::load_lines);
    for (int i = 0; i < n; ++i) {
        model_point a = relative_to_window(tile[i]);
        model_point b = relative_to_window(tile[(i + 1) % n]);
        if (clip) {
            model_point inside[2];
            if (clip_segment_to_rectangle(clip->corners, a, b, inside) != 2) continue;
            a = inside[0];
            b = inside[1];
        }
        draw_segment(a, b);
    }
    set_pen_width(1);
}

// The label point of a tile: a triangle's incentre, else the middle of its extent.
model_point label_point(const division_tile& tile) {
    if (tile.size() == 3) {
        const plane_point corners[3] = {
            {tile[0].x, tile[0].y}, {tile[1].x, tile[1].y}, {tile[2].x, tile[2].y}};
        plane_point centre;
        if (corner_of_end_edges(3, corners, centre) != 4) return {centre.x, centre.y, 0.0};
    }
    const auto [left, right] =
        std::minmax_element(tile.begin(), tile.end(),
                            [](const model_point& a, const model_point& b) { return a.x < b.x; });
    const auto [bottom, top] =
        std::minmax_element(tile.begin(), tile.end(),
                            [](const model_point& a, const model_point& b) { return a.y < b.y; });
    return {(left->x + right->x) / 2.0, (bottom->y + top->y) / 2.0, 0.0};
}

void write_tile_load(const division_tile& tile, double load,
                     const std::optional<clip_frame>& clip) {
    model_point at = relative_to_window(label_point(tile));
    if (clip) {
        snap_point_to_coordinates(4, clip->corners, at, at);
        if (!clip->inside(at)) return;
    }
    model_point paper;
    to_paper_points(1, &at, &paper);
    const std::string text = platform::format_text("%.1f", load);
    set_layer_for_dxf(dxf_layer::values);
    draw_centred_text(paper, 0.5, static_cast<double>(text.size()), 0.8, text);
}

// Divides the found section (with_loads) or only cuts it into its tiles, and draws them: on
// the division figure every tile with its load, else the tiles of the beams that carry the
// first floor by division.
void draw_tiles(bool with_loads, int section, const mat_division_result& found) {
    std::optional<clip_frame> clip;
    if (foundation_work.division_clip_flag != 0) {
        clip = window_clip(found.rect);
        if (!clip) return;
    }
    model_point corners[4];
    grid_rect_corners(found.rect, corners);
    std::vector<division_tile_share> tiles;
    divide_section_load(with_loads, section, found.rect, 4, corners, found.load_per_area, tiles);
    for (const division_tile_share& tile : tiles) {
        if (with_loads || foundation_beam(tile.beam)->divide_first_floor() == 1)
            draw_tile(tile.outline, clip);
        if (with_loads && tile.area != 0.0) write_tile_load(tile.outline, tile.load, clip);
    }
}

}  // namespace

int draw_section_division(int storey, int section, mat_division_result& result) {
    if (mat_load_division(find_mat_section, storey, section, result) == 0) return 0;
    draw_tiles(true, section, result);
    return 1;
}

first_floor_reach draw_first_floor_division(int storey, int section, mat_division_result& found) {
    const first_floor_reach reach = section_first_floor(storey, section, found);
    if (reach == first_floor_reach::divided) draw_tiles(false, section, found);
    return reach;
}
