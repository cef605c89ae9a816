// Storey and grid-line results. Each section opens with a count line of the storey slots
// and the grid lines in X and in Y; the reader takes its loops from that line and leaves
// `kai`, `penthouse_flag` and `spnmax` alone. The rows of direction X are the lines of
// constant y, so their number is the count of lines in Y, and the other way round.
#include "model/storey_result_sections.h"

#include "model/building_model.h"
#include "model/result_record_lines.h"

#include <initializer_list>

namespace {

constexpr int kkt_entry = 75;
constexpr int kaihoucal2_entry = 99;
constexpr int kaitoori2_entry = 101;

constexpr int codes_per_line = 16;

struct result_extent {
    int32_t slots = 0;
    int32_t lines_x = 0;
    int32_t lines_y = 0;

    int rows(int direction) const { return direction == 0 ? lines_y : lines_x; }
};

exchange_outcome exchange_extent(int mode, project_stream& file, result_extent& extent) {
    if (mode != section_read_mode) {
        extent = {written_storey_slots(), vkcom.spnmax[0], vkcom.spnmax[1]};
    }
    const std::size_t line_at = file.position();
    if (!value_line().d(extent.slots).d(extent.lines_x).d(extent.lines_y).exchange(mode, file))
        return exchange_outcome::stopped;
    auto within = [](int32_t value, int capacity) { return value >= 0 && value <= capacity; };
    if (!within(extent.slots, storey_result_slots) || !within(extent.lines_x, result_line_rows) ||
        !within(extent.lines_y, result_line_rows)) {
        if (mode == section_read_mode) file.refuse_value_at(line_at);
        return exchange_outcome::out_of_range;
    }
    return exchange_outcome::done;
}

bool exchange_codes(int mode, project_stream& file, int16_t* codes) {
    return value_line().hd(codes, codes_per_line).exchange(mode, file);
}

using slot_lines = bool (*)(int mode, project_stream& file, storey_result_record& slot,
                            const result_extent& extent);

// The marker, the count line, then block by block the lines of every slot in use.
int exchange_storey_results(int mode, project_stream& file, int marker,
                            std::initializer_list<slot_lines> blocks) {
    exchange_marker_line(mode, file, marker);
    result_extent extent;
    exchange_outcome outcome = exchange_extent(mode, file, extent);
    if (outcome != exchange_outcome::done) return section_result(outcome);
    for (slot_lines block : blocks) {
        for (int slot = 0; slot < extent.slots; ++slot) {
            if (!block(mode, file, vkcom.kcal[slot], extent)) return 0;
        }
    }
    return 0;
}

// One part of the direction rows of a slot: sixteen codes from `first_code`, sixty reals
// from `first_value`, per direction.
bool direction_rows(int mode, project_stream& file, storey_result_record& slot, int first_code,
                    int first_value) {
    for (int d = 0; d < 2; ++d) {
        if (!exchange_codes(mode, file, slot.direction_codes[d] + first_code) ||
            !exchange_real_rows(mode, file, slot.direction_values[d] + first_value, 3))
            return false;
    }
    return true;
}

// One part of the grid-line rows of a slot: sixteen codes and forty reals per row.
bool grid_line_rows(int mode, project_stream& file, storey_result_record& slot,
                    const result_extent& extent, int first_code, int first_value) {
    for (int d = 0; d < 2; ++d) {
        for (int row = 0; row < extent.rows(d); ++row) {
            if (!exchange_codes(mode, file, slot.line_codes[d][row] + first_code) ||
                !exchange_real_rows(mode, file, slot.spfv[d][row] + first_value, 2))
                return false;
        }
    }
    return true;
}

// KKT carries the first part of every level in three blocks: all storey scalars, then all
// direction rows, then all grid-line rows.
bool kkt_storey_lines(int mode, project_stream& file, storey_result_record& slot,
                      const result_extent&) {
    return exchange_codes(mode, file, slot.storey_codes) &&
           exchange_real_rows(mode, file, slot.storey_values, 3);
}

bool kkt_direction_lines(int mode, project_stream& file, storey_result_record& slot,
                         const result_extent&) {
    return direction_rows(mode, file, slot, 0, 0);
}

bool kkt_line_lines(int mode, project_stream& file, storey_result_record& slot,
                    const result_extent& extent) {
    return grid_line_rows(mode, file, slot, extent, 0, 0);
}

bool kaihoucal2_lines(int mode, project_stream& file, storey_result_record& slot,
                      const result_extent&) {
    return direction_rows(mode, file, slot, codes_per_line, 60);
}

bool kaitoori2_lines(int mode, project_stream& file, storey_result_record& slot,
                     const result_extent& extent) {
    return grid_line_rows(mode, file, slot, extent, codes_per_line, 40);
}

}  // namespace

int kkt_section(int mode, project_stream& file) {
    return exchange_storey_results(mode, file, kkt_entry,
                                   {kkt_storey_lines, kkt_direction_lines, kkt_line_lines});
}

int kaihoucal2_section(int mode, project_stream& file) {
    return exchange_storey_results(mode, file, kaihoucal2_entry, {kaihoucal2_lines});
}

int kaitoori2_section(int mode, project_stream& file) {
    return exchange_storey_results(mode, file, kaitoori2_entry, {kaitoori2_lines});
}

void register_storey_result_sections(project_section_table& table) {
    table.add(kkt_entry, kkt_section, section_content::results);
    table.add(kaihoucal2_entry, kaihoucal2_section, section_content::results);
    table.add(kaitoori2_entry, kaitoori2_section, section_content::results);
}
