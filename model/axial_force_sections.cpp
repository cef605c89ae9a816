// Axial-force transfers and node forces. Storeys and grid lines read here index the node
// grid when the node index is rebuilt and on the axial-force pages, so a record beyond the
// building's storeys or grid lines makes the file a bad one.
#include "model/axial_force_sections.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "model/result_record_lines.h"

#include <algorithm>

namespace {

constexpr int dok_entry = 76;
constexpr int ndf_entry = 77;
constexpr int nd2f_entry = 128;

bool node_within_grid(int16_t storey, int16_t y_line, int16_t x_line) {
    return storey <= storey_slot_count && y_line <= max_grid_lines && x_line <= max_grid_lines;
}

// A record group that scanned from its line at `line_at`: a bad file, refused at that line,
// when it was read and lies outside the grid.
exchange_outcome checked_group(int mode, project_stream& file, std::size_t line_at,
                               bool within_grid) {
    if (mode != section_read_mode || within_grid) return exchange_outcome::done;
    file.refuse_value_at(line_at);
    return exchange_outcome::out_of_range;
}

// The seismic force is not kept in the file.
exchange_outcome transfer_line(int mode, project_stream& file, axial_transfer_record& transfer) {
    const std::size_t line_at = file.position();
    bool scanned = value_line()
                       .hd(transfer.from_storey)
                       .hd(transfer.from_y)
                       .hd(transfer.from_x)
                       .hd(transfer.to_storey)
                       .hd(transfer.to_y)
                       .hd(transfer.to_x)
                       .g(transfer.bnL)
                       .g(transfer.bnLs)
                       .g(transfer.hi)
                       .g_zeros(3)
                       .exchange(mode, file);
    if (!scanned) return exchange_outcome::stopped;
    return checked_group(mode, file, line_at,
                         node_within_grid(transfer.from_storey, transfer.from_y, transfer.from_x) &&
                             node_within_grid(transfer.to_storey, transfer.to_y, transfer.to_x));
}

exchange_outcome ndf_line(int mode, project_stream& file, node_force_record& node) {
    float* values = node.values;
    const std::size_t line_at = file.position();
    bool scanned = value_line()
                       .hd(node.storey)
                       .hd(node.y_line)
                       .hd(node.x_line)
                       .g(values, 5)
                       .g(values[node_force_n])
                       .g(values + node_force_ns, 5)
                       .g(values[node_force_seismic_total])
                       .g_zeros(2)
                       .exchange(mode, file);
    // The record stays in the table even when its line stops early, so what it took from
    // the line is checked first.
    exchange_outcome checked =
        checked_group(mode, file, line_at, node_within_grid(node.storey, node.y_line, node.x_line));
    if (checked != exchange_outcome::done) return checked;
    return group_outcome(scanned);
}

exchange_outcome nd2f_lines(int mode, project_stream& file, node_force_record& node) {
    float* values = node.values;
    return group_outcome(exchange_lines(
        mode, file,
        {
            value_line().hd_zeros(17),
            value_line()
                .g(values + node_force_horizontal_values + 6, 4)
                .g_zeros(7)
                .g(values + node_force_long_term_line_load, 3)
                .g(values + node_force_seismic_line_load, 3),
            value_line().g(values + node_force_long_term_index(4), 15).g_zeros(2),
            value_line().g(values + node_force_seismic_index(4), 15).g_zeros(2),
        }));
}

// The node-force records of the current analysis case, from record 0; both sections set the
// count of records in use. Reading grows every case's block to the count read.
int exchange_node_forces(int mode, project_stream& file, int marker,
                         exchange_outcome (*lines)(int, project_stream&, node_force_record&)) {
    exchange_marker_line(mode, file, marker);
    const bool reading = mode == section_read_mode;
    int count = reading ? 0 : std::min(vkcom.node_force_count, node_force_block_length());
    exchange_outcome outcome =
        exchange_table_records(mode, file, count, node_force_count_limit, [&](int index) {
            if (index == 0 && reserve_node_force_records(count) != 0)
                return exchange_outcome::out_of_memory;
            return lines(mode, file, vkcom.node_force_block[index]);
        });
    if (reading && outcome != exchange_outcome::out_of_range)
        vkcom.node_force_count = outcome == exchange_outcome::out_of_memory ? 0 : count;
    return section_result(outcome);
}

}  // namespace

int dok_section(int mode, project_stream& file) {
    return exchange_list_section(mode, file, dok_entry, result_lists.axial_transfer_table,
                                 vkcom.axial_transfer_count, transfer_line);
}

int ndf_section(int mode, project_stream& file) {
    return exchange_node_forces(mode, file, ndf_entry, ndf_line);
}

int nd2f_section(int mode, project_stream& file) {
    return exchange_node_forces(mode, file, nd2f_entry, nd2f_lines);
}

void register_axial_force_sections(project_section_table& table) {
    table.add(dok_entry, dok_section, section_content::results);
    table.add(ndf_entry, ndf_section, section_content::results);
    table.add(nd2f_entry, nd2f_section, section_content::results);
}
