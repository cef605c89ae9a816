// The general sections of the project file.
#include "model/general_sections.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/section_markers.h"
#include "model/value_lines.h"
#include "platform/sjis_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ip_marker = 32;
constexpr int tate_marker = 33;
constexpr int taka_marker = 34;
constexpr int kazemen_marker = 36;
constexpr int heyamei_markers[2] = {112, 155};  // storey 1 (storeys 1-3 in a row), storey 4
constexpr int setutenidou_marker = 115;
constexpr int checkl_marker = 119;
constexpr int gstbl_marker = 134;
constexpr int s_hou_marker = 175;

constexpr int beam_depth_capacity = 64;
constexpr int node_move_capacity = max_grid_lines * max_grid_lines;
// A node move smaller than this, in mm, is no move.
constexpr double node_move_tolerance = 0.00001;

// The count line of a table of `capacity` entries. Writing puts `count` held to the table;
// reading stores the count read. Returns the number of entries that follow, -1 when the
// line does not scan, or bad_project_file when the count read lies outside the table (the
// model's count is then left as it was).
int exchange_table_count(int mode, project_stream& file, int& count, int capacity) {
    int entries = std::clamp(count, 0, capacity);
    const std::size_t count_at = file.position();
    if (!exchange_count_line(mode, file, entries)) return -1;
    if (mode != section_read_mode) return entries;
    if (entries < 0 || entries > capacity) return refuse_value(file, count_at);
    count = entries;
    return entries;
}

// What a section returns after a count line that did not give a number of entries.
int result_of_failed_count(int entries) {
    return entries == bad_project_file ? bad_project_file : 0;
}

// One grid line "name, span". The name ends at the line's last comma (a comma is never the
// second byte of a double-byte character), so a name holding a comma keeps it. False, with
// the line as it was, when the line holds no comma or its span is no span a building can
// have, read as `file` reads its numbers.
bool read_grid_line(const project_stream& file, const std::string& line, char (&name)[8],
                    double& span) {
    std::size_t comma = line.rfind(',');
    if (comma == std::string::npos) return false;
    project_stream span_text(line.substr(comma + 1));
    if (file.takes_values_whole()) span_text.take_values_whole();
    double read = 0;
    if (span_text.scan("%lf", &read) != 1 || !span_text.at_end() || !is_span(read)) return false;
    std::string name_text = line.substr(0, comma);
    // Of a project file, a name its field cannot hold whole is another name: refused.
    if (file.takes_values_whole() && !fits_text_field(name_text, sizeof name)) return false;
    cut_sjis_text(name_text.data(), sizeof name - 1);
    std::strcpy(name, name_text.c_str());
    span = read;
    return true;
}

// The grid lines of one direction: line k holds the name of grid line k and the span
// after it (span slot k). The writer writes all 100; the reader reads the span slots that
// the file's header announces.
void exchange_grid_lines(int mode, project_stream& file, char (*names)[8], double* spans) {
    if (mode != section_read_mode) {
        for (int k = 1; k <= max_grid_lines; ++k) {
            // A grid line's name is text: a check of the numbers sees its span alone.
            if (file.checks_numbers()) {
                file.look_at_real(spans[k]);
                file.write_text("\r\n");
                continue;
            }
            const char* name = names[k - 1];
            file.print("%.*s, %lf\n", static_cast<int>(strnlen(name, 8)), name, spans[k]);
        }
        return;
    }
    int lines = std::clamp(file_span_slots, 0, max_grid_lines);
    std::string line;
    // The grid, up to its end, reaches no further than the calculation's plan.
    double length = 0;
    bool ended = false;
    for (int k = 1; k <= lines; ++k) {
        const std::size_t line_start = file.position();
        if (!file.read_line(line)) return;
        if (!read_grid_line(file, line, names[k - 1], spans[k])) file.refuse_value_at(line_start);
        ended = ended || spans[k] < shortest_span;
        if (!ended) length += spans[k] * 1000.0;
        if (file.takes_values_whole() && length > farthest_grid_coordinate)
            file.refuse_value_at(line_start);
    }
}

// One line of wind-facing areas: the first six spare values of its row, the areas of one
// set by part in the file's order, X before Y, then the row's last two spare values.
value_line wind_area_line(int set) {
    static constexpr int parts[] = {0, 7, 1, 8, 2, 9};
    value_line line;
    line.g_spare(vkcom.wind_area_rows[set], 6);
    for (int part : parts) {
        line.g(vkcom.wind_areas[set][0][part], area_range)
            .g(vkcom.wind_areas[set][1][part], area_range);
    }
    line.g_spare(&vkcom.wind_area_rows[set][18], 2);
    return line;
}

bool node_is_moved(const node_record& node) {
    auto moved = [](double move) {
        return move < -node_move_tolerance || move > node_move_tolerance;
    };
    return moved(node.node_move_x) || moved(node.node_move_y);
}

void write_node_moves(project_stream& file) {
    node_row* nodes = vkcom.htbl[0];
    int count = 0;
    for (int y = 0; y < max_grid_lines; ++y) {
        count +=
            static_cast<int>(std::count_if(nodes[y], nodes[y] + max_grid_lines, node_is_moved));
    }
    file.print("%d\n", count);
    for (int y = 0; y < max_grid_lines; ++y) {
        for (int x = 0; x < max_grid_lines; ++x) {
            const node_record& node = nodes[y][x];
            if (!node_is_moved(node)) continue;
            file.print("%d %d %g %g 0 0 0 0 0 0 0 0 0 0 0 0\n", x + 1, y + 1, node.node_move_x,
                       node.node_move_y);
        }
    }
}

// Each move goes to its node on every storey.
int read_node_moves(project_stream& file) {
    int count = 0;
    const std::size_t count_at = file.position();
    int entries = exchange_table_count(section_read_mode, file, count, node_move_capacity);
    if (entries < 0) return result_of_failed_count(entries);
    // Where each move stands: the nodes keep their places once every move is made.
    std::vector<std::pair<std::size_t, std::pair<int, int>>> moves;
    const int result = read_counted_records(file, count_at, entries, [&](int) {
        int x_line = 0;
        int y_line = 0;
        double move_x = 0;
        double move_y = 0;
        int reserved[12] = {};
        const std::size_t move_at = file.position();
        int scanned =
            file.scan("%d %d %lf %lf %d %d %d %d %d %d %d %d %d %d %d %d\n", &x_line, &y_line,
                      &move_x, &move_y, &reserved[0], &reserved[1], &reserved[2], &reserved[3],
                      &reserved[4], &reserved[5], &reserved[6], &reserved[7], &reserved[8],
                      &reserved[9], &reserved[10], &reserved[11]);
        if (scanned < 4) return false;
        if (!lies_on_defined_grid(0, x_line) || !lies_on_defined_grid(1, y_line) ||
            !(node_move_range.holds(move_x) && node_move_range.holds(move_y))) {
            refuse_value(file, move_at);
            return false;
        }
        if (!reserved_values_are_zeros(file, move_at, reserved, scanned - 4)) return false;
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            node_record& node = vkcom.htbl[storey][y_line - 1][x_line - 1];
            node.node_move_x = move_x;
            node.node_move_y = move_y;
        }
        moves.push_back({move_at, {y_line - 1, x_line - 1}});
        return true;
    });
    if (result != 0 || !file.takes_values_whole()) return result;
    for (const auto& [move_at, node] : moves)
        if (!node_keeps_its_place(node.first, node.second)) return refuse_value(file, move_at);
    return 0;
}

// A room is a floor-ratio region: its corners are lines of the grid the file defines (values
// 0-3, from 1), and the floor construction list entry whose ratio it takes is 0 (a ratio typed
// in) or an entry of the list (value 5).
bool room_fits_model(const room_record& room) {
    const int32_t* values = room.room_values;
    return lies_on_defined_grid(values[0], values[1], values[2], values[3]) && values[5] >= 0 &&
           values[5] <= spec_list_written_entries;
}

// The twenty lines of one room: its name, fifteen empty text lines, its values and reals
// (used by nothing, kept as read), each followed by a line of values used by nothing. False
// when a line is missing or does not scan, or when the values read are refused.
bool exchange_room(int mode, project_stream& file, room_record& room) {
    bool complete = exchange_text_line(mode, file, room.room_name);
    for (int i = 0; i < 15; ++i) complete = exchange_spare_text_line(mode, file) && complete;
    const std::size_t values_at = file.position();
    if (!value_line().hd(room.room_values, 20).exchange(mode, file)) return false;
    if (mode == section_read_mode && !room_fits_model(room)) {
        refuse_value(file, values_at);
        return false;
    }
    return value_line().hd(room.spare_words, 20).exchange(mode, file) &&
           value_line()
               .g_spare(room.room_reals, 16)
               .g_spare(room.spare_reals, 4)
               .exchange(mode, file) &&
           value_line().g_spare(room.spare_reals + 4, 20).exchange(mode, file) && complete;
}

}  // namespace

int ip_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, ip_marker);
    general_items_area& items = vkcom.general_items;
    exchange_plain_text_line(mode, file, items.project_name);
    exchange_plain_text_line(mode, file, items.building_site);
    exchange_plain_text_line(mode, file, items.building_owner);
    exchange_plain_text_line(mode, file, items.designer_name);
    // The zone factor stands on two lines; the second is the one that stays. Where it is a
    // number, the first must be one as well (both are written the same).
    const std::size_t first_factor_at = file.position();
    value_line().g(items.seismic_zone_factor, factor_range).exchange(mode, file);
    const float first_factor = items.seismic_zone_factor;
    value_line()
        .g(items.ground_bearing_capacity, bearing_capacity_range)
        .g(items.embedment_depth, height_range)
        .exchange(mode, file);
    value_line()
        .g(items.wind_wall_length_per_area, factor_range)
        .g(items.seismic_zone_factor, factor_range)
        .g(items.shear_coefficient, factor_range)
        .exchange(mode, file);
    if (mode == section_read_mode && !std::isfinite(first_factor) &&
        std::isfinite(items.seismic_zone_factor))
        refuse_value(file, first_factor_at);
    value_line()
        .flag(items.soft_ground_flag)
        .flag(items.heavy_snow_flag)
        .flag(items.snow_load_flag)
        .g(items.max_snow_depth, snow_depth_range)
        .exchange(mode, file);
    value_line()
        .g(items.long_term_snow_reduction, percent_range)
        .g(items.seismic_snow_reduction, percent_range)
        .g(items.velocity_pressure_reduction, percent_range)
        .g(items.snow_slope_factor, factor_range)
        .exchange(mode, file);
    return 0;
}

int tate_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, tate_marker);
    building_shape_area& shape = vkcom.building_shape;
    // 平屋, ２階 or ３階; timber throughout, a first storey of concrete or of steel.
    // A line that cannot be read whole, a storey count refused with it, ends the reading.
    const bool first_line_read = value_line()
        .d(vkcom.kai, choice_number(3))
        .d(shape.structure_kind, choice_number(3))
        .d(shape.first_storey_weight)
        .d(shape.live_load_kinds[roof_live_load_slot],
           allowed_values::of({roof_live_load_kinds[0], roof_live_load_kinds[1],
                               roof_live_load_kinds[2]}))
        .d(shape.live_load_kinds, 3, choice_index(floor_live_load_kinds))
        .exchange(mode, file);
    if (!first_line_read) return 0;
    value_line()
        .d(&shape.live_load_kinds[first_further_live_load_slot], 2,
           choice_index(further_live_load_kinds))
        .d(shape.outdoor_load_flags, 2, flag_values)
        .exchange(mode, file);
    value_line().g(shape.grid_init_spacing, length_range).exchange(mode, file);
    // The first grid name may begin with blanks: this line must not run on into it.
    value_line().g(shape.column_cutout_length).exchange_within_line(mode, file);
    exchange_grid_lines(mode, file, shape.axis_names_x, shape.span_lengths_x);
    exchange_grid_lines(mode, file, shape.axis_names_y, shape.span_lengths_y);
    if (mode != section_read_mode) return 0;
    note_grid_read_from_file();
    // A file of an older version holds the grid lines its header announces: a line more, and
    // the first line is no header of the file's version.
    if (file.takes_values_whole() && file_span_slots < max_grid_lines && !file.at_end() &&
        !opens_a_section(file.line_ahead()))
        file.refuse_value_at(0);
    return 0;
}

int taka_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, taka_marker);
    storey_heights_area& heights = vkcom.storey_heights;
    value_line()
        .g(heights.first_floor_height, height_range)
        .g(heights.storey_height, 3, height_range)
        .g(heights.eaves_height, height_range)
        .g(heights.maximum_height, height_range)
        .g(heights.storey_height_difference, height_difference_range)
        .exchange(mode, file);
    value_line()
        .flag(heights.heavy_roof_flag)
        .d(heights.roof_shape, choice_index(roof_shape_count))
        .g(heights.eaves_projection_x, height_range)
        .f(heights.eaves_projection_y, height_range)
        .exchange(mode, file);
    value_line()
        .g(heights.roof_pitch_x, roof_pitch_range)
        .g(heights.roof_pitch_y, roof_pitch_range)
        .exchange(mode, file);
    float* storey_area = heights.floor_areas.storey_area;
    value_line()
        .g(storey_area[2], area_range)
        .g(storey_area[1], area_range)
        .g(storey_area[0], area_range)
        .exchange(mode, file);
    return 0;
}

int kazemen_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kazemen_marker);
    value_line().flag(vkcom.same_wind_areas_flag).exchange(mode, file);
    wind_area_line(0).exchange(mode, file);
    wind_area_line(1).exchange(mode, file);
    return 0;
}

int s_hou_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, s_hou_marker);
    for (char(&line)[256] : vkcom.design_comment) exchange_text_line(mode, file, line);
    return 0;
}

int checkl_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, checkl_marker);
    general_items_area& items = vkcom.general_items;
    for (char(&note)[128] : vkcom.checklist_notes) exchange_text_line(mode, file, note);
    exchange_text_line(mode, file, items.structural_designer_name);
    exchange_text_line(mode, file, items.roofing_spec_x);
    exchange_text_line(mode, file, items.roofing_spec_y);
    int* marks = vkcom.checklist_marks;
    for (int first = 0; first < 240; first += 16) {
        value_line().hd(&marks[first], 16, flag_values).exchange(mode, file);
    }
    value_line()
        .hd(&marks[240], 14, flag_values)
        .g(items.roofing_uplift_x, area_load_range)
        .g(items.roofing_uplift_y, area_load_range)
        .exchange(mode, file);
    return 0;
}

int gstbl_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, gstbl_marker);
    const std::size_t count_at = file.position();
    int entries = exchange_table_count(mode, file, vkcom.beam_depth_count, beam_depth_capacity);
    if (entries < 0) return result_of_failed_count(entries);
    if (mode != section_read_mode) {
        for (int i = 0; i < entries; ++i)
            value_line().g(vkcom.beam_depth_table[i]).exchange(mode, file);
        return 0;
    }
    // The table is kept in order of depth: a depth must be a number, and one that is none
    // never reaches the table.
    return read_counted_records(file, count_at, entries, [&](int i) {
        const std::size_t depth_at = file.position();
        float depth = 0;
        if (!value_line().g(depth).exchange(mode, file)) return false;
        if (!std::isfinite(depth)) {
            refuse_value(file, depth_at);
            return false;
        }
        vkcom.beam_depth_table[i] = depth;
        return true;
    });
}

int setutenidou_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, setutenidou_marker);
    if (mode == section_read_mode) return read_node_moves(file);
    write_node_moves(file);
    return 0;
}

int heyamei_section(int mode, project_stream& file, int storey) {
    exchange_marker_line(mode, file,
                         per_storey_entry(heyamei_markers[0], heyamei_markers[1], storey));
    const std::size_t count_at = file.position();
    int entries = exchange_table_count(mode, file, vkcom.room_count[storey], rooms_per_storey);
    if (entries < 0) return result_of_failed_count(entries);
    room_record* rooms = vkcom.room_names[storey];
    if (mode != section_read_mode) {
        for (int i = 0; i < entries; ++i) exchange_room(mode, file, rooms[i]);
        return 0;
    }
    return read_counted_records(file, count_at, entries, [&](int i) {
        if (exchange_room(mode, file, rooms[i])) return true;
        refuse_value(file, count_at);
        return false;
    });
}

void register_general_sections(project_section_table& table) {
    table.add(ip_marker, ip_section);
    table.add(tate_marker, tate_section);
    table.add(taka_marker, taka_section);
    table.add(kazemen_marker, kazemen_section);
    table.add(s_hou_marker, s_hou_section);
    table.add(checkl_marker, checkl_section);
    table.add(gstbl_marker, gstbl_section);
    table.add(setutenidou_marker, setutenidou_section);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        table.add(per_storey_entry(heyamei_markers[0], heyamei_markers[1], storey),
                  [storey](int mode, project_stream& file) {
                      return heyamei_section(mode, file, storey);
                  });
    }
}
