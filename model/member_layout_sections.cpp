#include "model/member_layout_sections.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/project_stream.h"
#include "model/value_lines.h"

#include <algorithm>
#include <string>

namespace {

// Marker entries of storeys 1 and 4 of each section.
constexpr int tw_markers[2] = {41, 142};
constexpr int ww_markers[2] = {44, 143};
constexpr int cc_markers[2] = {47, 144};
constexpr int gg_markers[2] = {50, 145};
constexpr int ss_markers[2] = {53, 146};
constexpr int nlss_markers[2] = {135, 158};

const char* marker_of(const int (&markers)[2], int storey) {
    return section_marker_table[per_storey_entry(markers[0], markers[1], storey)];
}

// A member stands on the grid the file defines: each of its grid-line numbers names a line
// of it. A deleted record (its first number negative) stands nowhere and is dropped at the
// next save; its numbers must still not lead the node index outside the node grid.
bool grid_numbers_fit(const column_record& column) {
    if (!is_live(column)) return std::max(column.grid_x, column.grid_y) <= max_grid_lines;
    return lies_on_defined_grid(0, column.grid_x) && lies_on_defined_grid(1, column.grid_y);
}
template <typename Record>
bool grid_numbers_fit(const Record& member) {
    if (!is_live(member))
        return std::max({member.start_x, member.start_y, member.end_x, member.end_y}) <=
               max_grid_lines;
    return lies_on_defined_grid(member.start_x, member.start_y, member.end_x, member.end_y);
}

// The line of one record in each member section, described once for reading and writing.
value_line member_line(bearing_wall_record& wall) {
    value_line line;
    line.hd(wall.start_x).hd(wall.start_y).hd(wall.end_x).hd(wall.end_y).g(wall.bai, factor_range);
    return line;
}

value_line member_line(wall_record& wall) {
    value_line line;
    line.hd(wall.start_x).hd(wall.start_y).hd(wall.end_x).hd(wall.end_y);
    return line;
}

value_line member_line(beam_record& beam) {
    value_line line;
    line.hd(beam.start_x).hd(beam.start_y).hd(beam.end_x).hd(beam.end_y).hd(beam.dt);
    return line;
}

value_line member_line(column_record& column) {
    value_line line;
    // The timber kinds are numbered from 1; a second kind of 0 is taken as 1.
    line.hd(column.grid_x).hd(column.grid_y).g(column.d, section_size_range);
    line.hd(column.k, allowed_values::range(1, timber_kind_count)).hd(column.check_mark);
    line.g(column.tenon_size, 2, section_size_range)
        .hd(column.second_kind, allowed_values::range(0, timber_kind_count));
    line.g(column.beta_x, factor_range)
        .g(column.beta_y, factor_range)
        .g(column.additional_load, force_in_newtons_range)
        .g(column.column_length, height_range);
    return line;
}

// Writes the storey's live records after their count. Dead records are left out, so reading
// the file back packs the live ones from slot 0.
template <typename Record>
void write_members(project_stream& file, const char* marker, Record* records, int count) {
    file.print("%s\n", marker);
    file.print("%d\n", static_cast<int>(std::count_if(
                           records, records + count, [](const Record& r) { return is_live(r); })));
    for (int i = 0; i < count; ++i)
        if (is_live(records[i])) member_line(records[i]).exchange(section_write_mode, file);
}

// Reads the count and that many records into slots 0, 1, ... A count other than the number
// of records that follow it makes a bad file: the members it counts are not in the file, or
// those it leaves out would be lost.
template <typename Record>
int read_members(project_stream& file, Record* records, int& count) {
    int file_count = 0;
    const std::size_t count_at = file.position();
    if (file.scan("%d\n", &file_count) != 1) return 0;
    if (file_count < 0 || file_count > members_per_storey) return refuse_value(file, count_at);
    count = file_count;
    return read_counted_records(file, count_at, file_count, [&](int i) {
        const std::size_t record_at = file.position();
        bool complete = member_line(records[i]).exchange(section_read_mode, file);
        if (complete && grid_numbers_fit(records[i])) return true;
        refuse_value(file, record_at);
        return false;
    });
}

// One member section of one storey: `tables` are the working references of its kind.
template <typename Record>
int member_section(int mode, project_stream& file, const int (&markers)[2], int kind,
                   Record* const* tables, int storey) {
    int& count = vkcom.hcnt[kind][storey];
    if (mode == section_read_mode) return read_members(file, tables[storey], count);
    write_members(file, marker_of(markers, storey), tables[storey], count);
    return 0;
}

// One floor grid of one storey: line i holds X index i through Y indices 0-101. The file
// holds file_span_slots + 2 lines of as many values; the rest of the grid keeps its value.
int floor_grid_section(int mode, project_stream& file, const int (&markers)[2],
                       int16_t floor_cell::*value, int storey) {
    floor_cell_row* cells = vkcom.s_h[storey];
    if (mode != section_read_mode) {
        file.print("%s\n", marker_of(markers, storey));
        std::string line;
        for (int i = 0; i < node_grid_size; ++i) {
            line.clear();
            // A grid of whole numbers holds no number that is no number.
            if (!file.checks_numbers())
                for (int j = 0; j < node_grid_size; ++j) {
                    line += ' ';
                    append_integer(line, cells[j][i].*value);
                }
            file.write_line(line);
        }
        return 0;
    }
    int size = std::min(file_span_slots + 2, node_grid_size);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j)
            if (file.scan("%hd", &(cells[j][i].*value)) != 1) return 0;
        file.scan("\n");
    }
    return 0;
}

}  // namespace

void register_member_layout_sections(project_section_table& table) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        auto entry = [storey](const int (&markers)[2]) {
            return per_storey_entry(markers[0], markers[1], storey);
        };
        table.add(entry(tw_markers), [storey](int mode, project_stream& file) {
            return member_section(mode, file, tw_markers, bearing_wall_kind, vkcom.w_h, storey);
        });
        table.add(entry(ww_markers), [storey](int mode, project_stream& file) {
            return member_section(mode, file, ww_markers, wall_kind, vkcom.k_h, storey);
        });
        table.add(entry(cc_markers), [storey](int mode, project_stream& file) {
            return member_section(mode, file, cc_markers, column_kind, vkcom.c_h, storey);
        });
        table.add(entry(gg_markers), [storey](int mode, project_stream& file) {
            return member_section(mode, file, gg_markers, beam_kind, vkcom.g_h, storey);
        });
        table.add(entry(ss_markers), [storey](int mode, project_stream& file) {
            return floor_grid_section(mode, file, ss_markers, &floor_cell::dt, storey);
        });
        table.add(entry(nlss_markers), [storey](int mode, project_stream& file) {
            return floor_grid_section(mode, file, nlss_markers, &floor_cell::joistless_code,
                                      storey);
        });
    }
}
