// Lines and counted records shared by the result sections.
#include "model/result_record_lines.h"

#include "model/building_model.h"

namespace {

// Moves result values between the model and a project stream, with one routine serving reading and
// writing as `mode` selects. Rows and line groups stop at the first line that fails and report a
// bool; counted tables report an exchange_outcome, which section_result reduces to a section's
// return code.
constexpr int values_per_row = 20;

}  // namespace

bool exchange_lines(int mode, project_stream& file, std::initializer_list<value_line> lines) {
    for (const value_line& line : lines) {
        if (!line.exchange(mode, file)) return false;
    }
    return true;
}

bool exchange_short_rows(int mode, project_stream& file, int16_t* values, int rows) {
    for (int row = 0; row < rows; ++row) {
        // Row 2 starts at values + 40, so the caller's array must hold rows * 20 values.
        if (!value_line().hd(values + row * values_per_row, values_per_row).exchange(mode, file))
            return false;
    }
    return true;
}

bool exchange_real_rows(int mode, project_stream& file, float* values, int rows) {
    for (int row = 0; row < rows; ++row) {
        if (!value_line().g(values + row * values_per_row, values_per_row).exchange(mode, file))
            return false;
    }
    return true;
}

exchange_outcome exchange_table_records(
    int mode, project_stream& file, int& count, int capacity,
    const std::function<exchange_outcome(int index)>& exchange_record) {
    // Read into a copy, so a refused count leaves the caller's `count` unchanged.
    int exchanged_count = count;
    const std::size_t count_at = file.position();
    if (!exchange_count_line(mode, file, exchanged_count)) return exchange_outcome::stopped;
    // A count beyond the table, or one that names records the file does not hold (they would
    // be invented), is refused at its line.
    const auto refused_count = [&] {
        if (mode == section_read_mode) file.refuse_value_at(count_at);
        return exchange_outcome::out_of_range;
    };
    if (exchanged_count < 0 || exchanged_count > capacity) return refused_count();
    count = exchanged_count;
    for (int index = 0; index < count; ++index) {
        exchange_outcome outcome = exchange_record(index);
        // `count` already holds the full number here, although later records were not read.
        if (outcome == exchange_outcome::stopped && mode == section_read_mode)
            return refused_count();
        if (outcome != exchange_outcome::done) return outcome;
    }
    return exchange_outcome::done;
}

int written_storey_slots() {
    // With kai 2 and penthouse_flag 1 this gives 4; the clamp keeps loops within the slots.
    return std::clamp(vkcom.kai + vkcom.penthouse_flag + 1, 0, storey_result_slots);
}

int section_result(exchange_outcome outcome) {
    // stopped and out_of_memory also give 0, so callers cannot tell them from done.
    return outcome == exchange_outcome::out_of_range ? bad_project_file : 0;
}
