// The building overlay: the project's model seen as a grid of floor levels.
#include "roof/building_overlay.h"

#include "app/recent_projects.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "platform/sjis_text.h"
#include "platform/text.h"
#include "roof/data_library.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_plan.h"
#include "roof/roof_store_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace roof {

// Shared by the whole file and zero at start, so the overlay counts as not built until
// build_model_segments has filled it. load_building_model sets the counts, build_model_segments
// makes the three tables to those counts, and the queries and drawings read both.
building_overlay_state building_overlay{};
std::string project_file_path;

namespace {

constexpr int max_overlay_storeys = 4;
// Also the distance a failed search reports: nearest_grid_intersection starts from it and accepts
// only points strictly nearer.
constexpr double search_radius = 1000000.0;  // mm
constexpr double crossing_end_margin = 1.0;  // mm
constexpr double column_half_side = 80.0;    // mm: columns show as 160 mm squares
constexpr int member_width = 2;

building_overlay_state& overlay() { return building_overlay; }

// Halves go towards positive infinity, not away from zero: 2.5 gives 3, while -2.5 gives -2.
int32_t round_half_up(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

// The table pointers double as the built flag. release_tables nulls them together and a refused
// allocation ends there too, so the tables are either all present or all null.
bool overlay_built() { return overlay().cells && overlay().points && overlay().names; }

// Levels lie one after another, each stored row by row. There is no range check here, so callers
// must keep level, row and column inside the counts; a column past the end would silently land in
// the next row.
overlay_cell& cell_at(int level, int row, int column) {
    const building_overlay_state& o = overlay();
    return o.cells[(level * o.grid_ny + row) * o.grid_nx + column];
}

int point_number(int level, int x_line, int y_line) {
    const building_overlay_state& o = overlay();
    return (level * o.y_line_count + y_line) * o.x_line_count + x_line;
}

const overlay_point& point_at(int level, int x_line, int y_line) {
    return overlay().points[point_number(level, x_line, y_line)];
}

// Elevation of level L from the model: the first floor, then each storey's height below
// it (the penthouse storey's own height for the storey above the regular ones), each term
// rounded to the millimetre.
int32_t model_level_elevation(int level) {
    const storey_heights_area& heights = vkcom.storey_heights;
    int32_t elevation = round_half_up(heights.first_floor_height * 1000.0);
    // Level 0 adds nothing and stays at the first floor height. With a first floor at 0.5 m and
    // storeys of 2.8 m and 2.7 m, level 2 is 500 + 2800 + 2700 = 6000 mm.
    for (int storey = 0; storey < level; ++storey) {
        const bool regular = storey < vkcom.kai && storey < 3;
        const float height = regular ? heights.storey_height[storey]
                                     : heights.penthouse_storey_height;
        elevation += round_half_up(height * 1000.0);
    }
    return elevation;
}

// Grid-line coordinates: running sums of the spans, slot k + 1 holding the span after line k.
int32_t line_coordinate(const double* spans, int line) {
    int32_t coordinate = 0;
    for (int k = 1; k <= line; ++k) coordinate += round_half_up(spans[k] * 1000.0);
    return coordinate;
}

// Reads 8 bytes whatever the name's length, so the source must be at least that long; the ninth
// byte of the buffer stays zero to end the text. Only 5 bytes are copied into the entry, whose
// sixth byte is left as it was, so the terminator comes from the zeroed table.
void set_name(overlay_name& entry, const char* model_name, int32_t coordinate) {
    char text[9] = {};
    std::memcpy(text, model_name, 8);
    cut_sjis_text(text, overlay_name_size - 1);
    std::memcpy(entry.name, text, overlay_name_size - 1);
    entry.coordinate = coordinate;
}

// Nulling the pointers makes overlay_built answer false and keeps a second call from releasing the
// same memory again. The counts are left alone, because build_model_segments calls this after they
// have been set for the new tables.
void release_tables() {
    building_overlay_state& o = overlay();
    free_block(o.cells);
    free_block(o.points);
    free_block(o.names);
    o.cells = nullptr;
    o.points = nullptr;
    o.names = nullptr;
}

// The zeroed memory matters to the fill steps: edge flags are only ever or-ed in, and the name
// terminators are never written.
template <class Entry>
bool allocate_table(Entry*& table, int32_t count, const char* refusal) {
    table = static_cast<Entry*>(alloc_zeroed_block(count * int32_t(sizeof(Entry))));
    if (table) return true;
    show_fatal_error_box(refusal);
    return false;
}

// Needs the counts set and the old tables released. The && chain stops at the first refusal, so
// the user sees one message; the tables not reached are still null, and release_tables gives back
// those already obtained.
bool allocate_tables() {
    building_overlay_state& o = overlay();
    const int levels = o.level_count;
    const bool allocated =
        allocate_table(o.cells, o.grid_nx * o.grid_ny * levels, "idseg malloc error")
        && allocate_table(o.points, o.x_line_count * o.y_line_count * levels, "p_seg malloc error")
        && allocate_table(o.names, o.x_line_count + o.y_line_count + levels, "a_seg malloc error");
    if (!allocated) release_tables();
    return allocated;
}

// Points are numbered by a running counter in level, row, column order, which yields the same
// numbers as point_number. With 3 X lines and 2 Y lines, level 1, row 3, column 5 is reached after
// 6 + 3 + 2 points and gets 11. Changing the loop order would break that match.
void fill_cell_kinds() {
    const building_overlay_state& o = overlay();
    int next_point = 0;
    for (int level = 0; level < o.level_count; ++level)
        for (int row = 0; row < o.grid_ny; ++row)
            for (int column = 0; column < o.grid_nx; ++column) {
                overlay_cell& cell = cell_at(level, row, column);
                const bool odd_row = row % 2 == 1;
                const bool odd_column = column % 2 == 1;
                if (odd_row && odd_column) {
                    cell.cell_kind = grid_point_cell;
                    cell.table_index = next_point++;
                } else {
                    cell.cell_kind = odd_row || odd_column ? grid_edge_cell : grid_area_cell;
                }
            }
}

void fill_grid_points() {
    const building_overlay_state& o = overlay();
    for (int level = 0; level < o.level_count; ++level) {
        const int32_t z = model_level_elevation(level);
        // Level L takes its plan positions from the nodes of storey L, held in slot L - 1. Level 0
        // has no storey under it and shares slot 0 with level 1, so these two differ only in
        // elevation.
        const node_row* nodes = vkcom.htbl[std::clamp(level - 1, 0, storey_slot_count - 1)];
        for (int y = 0; y < o.y_line_count; ++y)
            for (int x = 0; x < o.x_line_count; ++x) {
                const node_record& node = nodes[y][x];
                // Node coordinates are already in millimetres, unlike the spans and heights, so
                // they are rounded without the factor 1000.
                o.points[point_number(level, x, y)] = {round_half_up(node.za[0]),
                                                       round_half_up(node.za[1]), z};
            }
    }
}

// The names table holds X lines, then Y lines, then levels; x_line_name and y_line_name rely on
// this order. The cells pointing into it lie in row 0 or column 0, where no grid point falls, so a
// name index never overwrites a point number.
void fill_names() {
    const building_overlay_state& o = overlay();
    const building_shape_area& shape = vkcom.building_shape;
    for (int x = 0; x < o.x_line_count; ++x) {
        set_name(o.names[x], shape.axis_names_x[x], line_coordinate(shape.span_lengths_x, x));
        cell_at(0, 0, 2 * x + 1).table_index = x;
    }
    for (int y = 0; y < o.y_line_count; ++y) {
        const int index = o.x_line_count + y;
        set_name(o.names[index], shape.axis_names_y[y], line_coordinate(shape.span_lengths_y, y));
        cell_at(0, 2 * y + 1, 0).table_index = index;
    }
    for (int level = 0; level < o.level_count; ++level) {
        const int index = o.x_line_count + o.y_line_count + level;
        // The highest level is the roof: with 3 levels the names are 1F, 2F and RF. An overlay
        // without storeys has one level, named RF.
        const bool top = level == o.level_count - 1;
        const std::string name = top ? "RF" : platform::format_text("%dF", level + 1);
        // Exactly the 8 bytes set_name reads; copying at most 7 leaves a closing zero.
        char text[8] = {};
        std::memcpy(text, name.data(), std::min<size_t>(name.size(), 7));
        set_name(o.names[index], text, model_level_elevation(level));
        cell_at(level, 0, 0).table_index = index;
    }
}

// Marks the grid edges of level s along which a member of storey s runs.
void flag_member_edges(int storey, overlay_member_kind kind, int32_t flag) {
    for (const overlay_member& m : storey_members(storey, kind)) {
        if (m.start_y == m.end_y) {
            for (int x = std::min(m.start_x, m.end_x); x < std::max(m.start_x, m.end_x); ++x)
                cell_at(storey, 2 * m.start_y + 1, 2 * x + 2).flags |= flag;
        } else if (m.start_x == m.end_x) {
            for (int y = std::min(m.start_y, m.end_y); y < std::max(m.start_y, m.end_y); ++y)
                cell_at(storey, 2 * y + 2, 2 * m.start_x + 1).flags |= flag;
        }
    }
}

void fill_edge_flags() {
    // Starts at 1 because level 0 has no storey below it; its edges keep flag 0, so wall_crossings
    // and beam_crossings find nothing there.
    for (int storey = 1; storey < overlay().level_count; ++storey) {
        flag_member_edges(storey, overlay_member_kind::bearing_wall, wall_edge_flag);
        flag_member_edges(storey, overlay_member_kind::wall, wall_edge_flag);
        flag_member_edges(storey, overlay_member_kind::beam, beam_edge_flag);
    }
}

// The record a node's reference points to, when the reference is a start (positive) and
// lies inside the storey's table; null otherwise.
template <class Record>
const Record* referenced_record(const Record* table, int count, int16_t reference) {
    if (!table || reference <= 0) return nullptr;
    // References are 1-based, so reference 1 is table[0]. The limit is the smaller of the stored
    // count and the table size, which keeps an excessive count in the model from leading past the
    // table.
    if (reference > std::min(count, members_per_storey)) return nullptr;
    const Record& record = table[reference - 1];
    return is_live(record) ? &record : nullptr;
}

// The field argument picks which pair of references in the node is followed, one per direction.
// Since only start references yield a record, a member is listed at its start node and not again
// at its end.
template <class Record>
void collect_members(const Record* table, int count, int16_t (node_record::*field)[2],
                     const node_row* nodes, std::vector<overlay_member>& members) {
    const building_overlay_state& o = overlay();
    for (int y = 0; y < o.y_line_count; ++y)
        for (int x = 0; x < o.x_line_count; ++x)
            for (int direction = 0; direction < 2; ++direction) {
                const Record* record =
                    referenced_record(table, count, (nodes[y][x].*field)[direction]);
                if (!record) continue;
                // Record ends are 1-based and are checked before the shift to 0-based, because
                // cell_at and point_at use them as indices without a check of their own.
                if (record->end_x < 1 || record->end_x > o.x_line_count) continue;
                if (record->end_y < 1 || record->end_y > o.y_line_count) continue;
                members.push_back({x, y, record->end_x - 1, record->end_y - 1});
            }
}

// Appends the crossing of the grid piece a-b with the segment, when it lies on both and
// more than 1 mm from both ends of the segment.
void add_crossing(const overlay_point& a, const overlay_point& b, const model_segment& segment,
                  std::vector<model_point>& crossings) {
    const plane_point start{segment.start.x, segment.start.y};
    const plane_point end{segment.end.x, segment.end.y};
    plane_point crossing;
    // A result of 0 is the one case in which the crossing is used.
    if (intersect_segments({double(a.x), double(a.y)}, {double(b.x), double(b.y)}, start, end,
                           crossing) != 0)
        return;
    // Without this margin a segment drawn from a grid line would report its own end as a crossing.
    // A distance of exactly 1 mm is still dropped.
    if (point_distance_xy(crossing, start) <= crossing_end_margin) return;
    if (point_distance_xy(crossing, end) <= crossing_end_margin) return;
    crossings.push_back({crossing.x, crossing.y, double(a.z)});
}

// Crossings with the grid pieces of a level, rows first, then columns; with a flag only
// the pieces whose edge carries it.
std::vector<model_point> piece_crossings(int level, const model_segment& segment,
                                         int32_t flag) {
    std::vector<model_point> crossings;
    const building_overlay_state& o = overlay();
    if (!overlay_built() || level < 0 || level >= o.level_count) return crossings;
    // Flag 0 means no filter and lets through every piece asked about, which is how
    // grid_line_crossings gets the whole grid.
    auto wanted = [&](int row, int column) {
        return flag == 0 || (cell_at(level, row, column).flags & flag) != 0;
    };
    // The piece between X lines x and x + 1 has its edge cell at column 2x + 2. With a single X
    // line there is no such piece. Crossings come out in grid order, not sorted along the segment,
    // and equal ones are not merged.
    for (int y = 0; y < o.y_line_count; ++y)
        for (int x = 0; x + 1 < o.x_line_count; ++x)
            if (wanted(2 * y + 1, 2 * x + 2))
                add_crossing(point_at(level, x, y), point_at(level, x + 1, y), segment,
                             crossings);
    for (int x = 0; x < o.x_line_count; ++x)
        for (int y = 0; y + 1 < o.y_line_count; ++y)
            if (wanted(2 * y + 2, 2 * x + 1))
                add_crossing(point_at(level, x, y), point_at(level, x, y + 1), segment,
                             crossings);
    return crossings;
}

// Checks only that the tables exist; the index must already be in range, as x_line_name and
// y_line_name ensure.
std::string name_text(int index) {
    if (!overlay_built()) return std::string();
    return field_text(overlay().names[index].name);
}

}  // namespace

// An empty first argument counts as none, and so does an empty newest entry in the recent list.
// The extension is added here, so project_name is held without it.
void read_project_name(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && !arguments[0].empty()) {
        project_name = arguments[0];
    } else {
        const std::vector<std::string> recent = read_recent_projects();
        // A name vaskor never gives a project, so no real roof file is touched.
        const bool listed = !recent.empty() && !recent[0].empty();
        project_name = listed ? recent[0] : platform::start_folder() + "/NO_PROJECT";
    }
    project_file_path = project_name + ".VKP";
}

// The project must be read first, since all counts come from vkcom. Tables from an earlier build
// keep their old size until build_model_segments replaces them, so that call has to follow before
// the overlay is used.
void load_building_model(const std::vector<std::string>& arguments) {
    read_project_name(arguments);
    // A project that could not be read whole (none, or a bad file) gives a grid of no storey.
    const bool read_whole = read_project_file(project_file_path.c_str()) == 0;
    building_overlay_state& o = overlay();
    const int storeys = read_whole ? std::clamp(vkcom.kai, 0, max_overlay_storeys) : 0;
    // The penthouse takes a slot only if one is left: 3 storeys with a penthouse give 4 and set
    // the penthouse mark, while 4 storeys with a penthouse stay at 4 without it.
    o.storey_count = std::min(max_overlay_storeys, storeys + (vkcom.penthouse_flag != 0 ? 1 : 0));
    o.penthouse = o.storey_count > storeys;
    // At least one line each way is kept, so every level has a point (0, 0), which level_elevation
    // reads.
    o.x_line_count = std::clamp(vkcom.spnmax[0], 1, max_grid_lines);
    o.y_line_count = std::clamp(vkcom.spnmax[1], 1, max_grid_lines);
    o.level_count = o.storey_count + 1;
    // Lines fall on odd positions with an even one on either side: 4 X lines give 9 columns, lines
    // at 1, 3, 5 and 7, and margins at 0 and 8.
    o.grid_nx = 2 * (o.x_line_count - 1) + 3;
    o.grid_ny = 2 * (o.y_line_count - 1) + 3;
}

// Works from the counts already in the overlay. The cells must exist before names and flags are
// written into them. After a refusal the tables are null, and queries that need them return empty
// results.
int build_model_segments() {
    release_tables();
    if (!allocate_tables()) return -1;
    fill_cell_kinds();
    fill_grid_points();
    fill_names();
    fill_edge_flags();
    return 0;
}

// The result of the build is not passed on; a caller can tell a refusal only by the overlay
// answering as if empty.
void open_building_overlay(const std::vector<std::string>& arguments) {
    load_building_model(arguments);
    build_model_segments();
}

void close_building_overlay() { release_tables(); }

int32_t level_elevation(int level) {
    if (!overlay_built() || level < 0 || level >= overlay().level_count) return 0;
    // All points of a level share one z, so the first stands for the level.
    return point_at(level, 0, 0).z;
}

std::string x_line_name(int line) {
    if (line < 0 || line >= overlay().x_line_count) return std::string();
    return name_text(line);
}

std::string y_line_name(int line) {
    if (line < 0 || line >= overlay().y_line_count) return std::string();
    return name_text(overlay().x_line_count + line);
}

// When nothing is found, the result holds the caller's own point and line numbers of -1. Its z is
// the caller's in either case, not the level's elevation.
grid_intersection nearest_grid_intersection(int level, const model_point& point) {
    grid_intersection best{false, point, search_radius, -1, -1};
    const building_overlay_state& o = overlay();
    if (!overlay_built() || level < 0 || level >= o.level_count) return best;
    for (int y = 0; y < o.y_line_count; ++y)
        for (int x = 0; x < o.x_line_count; ++x) {
            const overlay_point& p = point_at(level, x, y);
            const double distance = point_distance_xy({double(p.x), double(p.y)},
                                                      {point.x, point.y});
            // With >= an equally distant later point does not replace the first one, and points at
            // the search radius or beyond are never taken.
            if (distance >= best.distance) continue;
            best = {true, {double(p.x), double(p.y), point.z}, distance, x, y};
        }
    return best;
}

named_grid_intersection nearest_grid_intersection_names(int level, const model_point& point) {
    const grid_intersection hit = nearest_grid_intersection(level, point);
    if (!hit.found) return {hit, std::string(), std::string()};
    return {hit, x_line_name(hit.x_line), y_line_name(hit.y_line)};
}

std::vector<model_point> grid_line_crossings(int level, const model_segment& segment) {
    return piece_crossings(level, segment, 0);
}

std::vector<model_point> wall_crossings(int level, const model_segment& segment) {
    return piece_crossings(level, segment, wall_edge_flag);
}

std::vector<model_point> beam_crossings(int level, const model_segment& segment) {
    return piece_crossings(level, segment, beam_edge_flag);
}

// A node holds a single column reference, so each node gives at most one column. This reads the
// model directly and needs the counts but not the tables.
std::vector<overlay_member> storey_columns(int storey) {
    std::vector<overlay_member> columns;
    if (storey < 1 || storey > overlay().storey_count) return columns;
    const int index = storey - 1;
    const node_row* nodes = vkcom.htbl[index];
    for (int y = 0; y < overlay().y_line_count; ++y)
        for (int x = 0; x < overlay().x_line_count; ++x)
            if (referenced_record(vkcom.c_h[index], vkcom.hcnt[0][index], nodes[y][x].cc))
                columns.push_back({x, y, x, y});
    return columns;
}

void draw_grid_lines(int s) {
    const building_overlay_state& o = overlay();
    if (!overlay_built() || s < 0 || s >= o.level_count) return;
    std::vector<double> xs;
    std::vector<double> ys;
    auto draw_line = [&] {
        // The vectors are emptied after each line so that the next one does not continue from its
        // last point.
        draw_polyline_xy(plan_teal, 1, int(xs.size()), xs.data(), ys.data());
        xs.clear();
        ys.clear();
    };
    // Each line is drawn through its actual node positions, so it bends where nodes lie off the
    // straight line.
    for (int y = 0; y < o.y_line_count; ++y) {
        for (int x = 0; x < o.x_line_count; ++x) {
            xs.push_back(point_at(s, x, y).x);
            ys.push_back(point_at(s, x, y).y);
        }
        draw_line();
    }
    for (int x = 0; x < o.x_line_count; ++x) {
        for (int y = 0; y < o.y_line_count; ++y) {
            xs.push_back(point_at(s, x, y).x);
            ys.push_back(point_at(s, x, y).y);
        }
        draw_line();
    }
}

void draw_grid_line_names(int s) {
    const building_overlay_state& o = overlay();
    if (!overlay_built() || !Form1 || s < 0 || s >= o.level_count) return;
    if (!pressed(Form1->Panel31)) return;
    // For a name of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
    // name is erased.
    auto trimmed = [](std::string name) { return name.erase(name.find_last_not_of(' ') + 1); };
    for (int x = 0; x < o.x_line_count; ++x)
        for (int y = 0; y < o.y_line_count; ++y) {
            const overlay_point& p = point_at(s, x, y);
            if (!plan_point_visible(p.x, p.y)) continue;
            draw_plan_label(plan_white, p.x, p.y, trimmed(x_line_name(x)), 0);
            // One label per line is enough: it goes to the first point in view, so the name stays
            // visible when the start of the line is scrolled out. A line with no point in view
            // gets no label.
            break;
        }
    for (int y = 0; y < o.y_line_count; ++y)
        for (int x = 0; x < o.x_line_count; ++x) {
            const overlay_point& p = point_at(s, x, y);
            if (!plan_point_visible(p.x, p.y)) continue;
            draw_plan_label(plan_white, p.x, p.y, trimmed(y_line_name(y)), 1);
            break;
        }
}

namespace {

// Draws at level s, the top of storey s. Indexes the points unchecked, so callers test
// members_drawable first, and collect_members has already dropped ends outside the grid.
void draw_members(int s, const std::vector<overlay_member>& members, int colour) {
    for (const overlay_member& m : members) {
        const overlay_point& a = point_at(s, m.start_x, m.start_y);
        const overlay_point& b = point_at(s, m.end_x, m.end_y);
        const double xs[2] = {double(a.x), double(b.x)};
        const double ys[2] = {double(a.y), double(b.y)};
        draw_polyline_xy(colour, member_width, 2, xs, ys);
    }
}

bool members_drawable(int s) { return overlay_built() && s >= 1 && s < overlay().level_count; }

}  // namespace

void draw_walls_and_columns(int s) {
    if (!members_drawable(s)) return;
    draw_members(s, storey_members(s, overlay_member_kind::bearing_wall), plan_white);
    draw_members(s, storey_members(s, overlay_member_kind::wall), plan_white);
    const double d = column_half_side;
    for (const overlay_member& column : storey_columns(s)) {
        const overlay_point& p = point_at(s, column.start_x, column.start_y);
        // The first corner is repeated to close the square. A column at (1000, 2000) is drawn from
        // 920 to 1080 in X and from 1920 to 2080 in Y.
        const double xs[5] = {p.x - d, p.x + d, p.x + d, p.x - d, p.x - d};
        const double ys[5] = {p.y - d, p.y - d, p.y + d, p.y + d, p.y - d};
        draw_polyline_xy(plan_white, member_width, 5, xs, ys);
    }
}

void draw_beams(int s) {
    if (!members_drawable(s)) return;
    draw_members(s, storey_members(s, overlay_member_kind::beam), plan_aqua);
}

// Reads the model anew on each call, so the result follows the current vkcom, whereas the edge
// flags stay as they were at the last build. The storey check also keeps the slot index within the
// four the overlay allows.
std::vector<overlay_member> storey_members(int storey, overlay_member_kind kind) {
    std::vector<overlay_member> members;
    if (storey < 1 || storey > overlay().storey_count) return members;
    const int index = storey - 1;
    const node_row* nodes = vkcom.htbl[index];
    switch (kind) {
    case overlay_member_kind::beam:
        collect_members(vkcom.g_h[index], vkcom.hcnt[1][index], &node_record::gg, nodes,
                        members);
        break;
    case overlay_member_kind::bearing_wall:
        collect_members(vkcom.case_wall_tables[0][index], vkcom.hcnt[2][index],
                        &node_record::tw, nodes, members);
        break;
    case overlay_member_kind::wall:
        collect_members(vkcom.k_h[index], vkcom.hcnt[3][index], &node_record::ww, nodes,
                        members);
        break;
    }
    return members;
}

}  // namespace roof
