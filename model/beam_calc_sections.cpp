// Sections SG and SG2 carry the live beam-calculation settings, one SG line and six
// SG2 lines each, in table order. Reading SG compacts: a record whose storey is not
// positive is dropped and the next line takes its slot. SG notes where each of its lines
// went, and SG2 follows those notes, so that its records land on the same beams even when
// SG dropped some.
#include "model/beam_calc_sections.h"

#include "model/building_model.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

namespace {

constexpr int sg_marker = 56;
constexpr int sg2_marker = 121;
constexpr int top_storey = 4;
constexpr int dropped_line = -1;

int& beam_spec_count() {
    return vkcom.hcnt[4][0];
}

int live_record_count() {
    int live = 0;
    for (int slot = 0; slot < beam_spec_count(); ++slot) {
        if (is_live(beam_spec_table[slot])) ++live;
    }
    return live;
}

bool exchange_sg_line(int mode, project_stream& file, beam_spec_record& record) {
    return value_line()
        .hd(record.storey)
        .hd(record.kind_code)
        .hd(record.start_x)
        .hd(record.start_y)
        .hd(record.end_x)
        .hd(record.end_y)
        .g(record.spec_width, section_size_range)
        .g(record.spec_depth, section_size_range)
        .hd(record.notch_kind)
        .g(record.notch_height, section_size_range)
        .hd(record.spec_grade)
        .g(record.added_w, force_in_newtons_range)
        .g(record.added_p, force_in_newtons_range)
        .hd(record.sg_value_14)
        .exchange(mode, file);
}

bool exchange_sg2_lines(int mode, project_stream& file, beam_spec_record& record) {
    int16_t* integers = record.further_integers;
    float* reals = record.further_reals;
    return value_line()
               .hd(record.sg2_value_1)
               .g(record.i_reduction_complement, factor_range)
               .hd(record.transfer_added_load)
               .hd(integers, 17)
               .exchange(mode, file) &&
           value_line().hd(integers + 17, 20).exchange(mode, file) &&
           value_line().hd(integers + 37, 20).exchange(mode, file) &&
           value_line().g(reals, 20, table_value_range).exchange(mode, file) &&
           value_line().g(reals + 20, 20, table_value_range).exchange(mode, file) &&
           value_line().g(reals + 40, 20, table_value_range).exchange(mode, file);
}

// Writes the marker, the number of live records and each live record's lines.
template <typename ExchangeRecord>
void write_live_records(project_stream& file, int marker, ExchangeRecord exchange_record) {
    exchange_marker_line(section_write_mode, file, marker);
    int live = live_record_count();
    exchange_count_line(section_write_mode, file, live);
    for (int slot = 0; slot < beam_spec_count(); ++slot) {
        if (is_live(beam_spec_table[slot])) {
            exchange_record(section_write_mode, file, beam_spec_table[slot]);
        }
    }
}

// A setting of a storey (one that stays) names a beam on the grid the file defines.
bool breaks_capacity(const beam_spec_record& record) {
    return record.storey > top_storey ||
           (record.storey > 0 &&
            !lies_on_defined_grid(record.start_x, record.start_y, record.end_x, record.end_y));
}

int read_sg(project_stream& file) {
    beam_spec_line_slots& notes = vkcom.beam_spec_lines;
    int count = 0;
    const std::size_t count_at = file.position();
    if (!exchange_count_line(section_read_mode, file, count)) return 0;
    if (count < 0 || count > beam_spec_capacity) return refuse_value(file, count_at);
    notes.sg_read = 1;
    notes.line_count = 0;
    beam_spec_count() = count;
    int slot = 0;
    return read_counted_records(file, count_at, count, [&](int) {
        beam_spec_record& record = beam_spec_table[slot];
        // A line that stops early names a record the file does not hold.
        const std::size_t record_at = file.position();
        bool complete = exchange_sg_line(section_read_mode, file, record);
        if (!complete || breaks_capacity(record)) {
            refuse_value(file, record_at);
            return false;
        }
        if (record.storey > 0) {
            notes.slot_of_line[notes.line_count++] = static_cast<int16_t>(slot++);
        } else {
            notes.slot_of_line[notes.line_count++] = dropped_line;
            --beam_spec_count();
        }
        return true;
    });
}

// The slot SG gave to its line `line`, or null when SG dropped it or had no such line.
beam_spec_record* slot_of_sg_line(int line) {
    const beam_spec_line_slots& notes = vkcom.beam_spec_lines;
    if (line >= notes.line_count || notes.slot_of_line[line] == dropped_line) return nullptr;
    return &beam_spec_table[notes.slot_of_line[line]];
}

int read_sg2(project_stream& file) {
    int count = 0;
    const std::size_t count_at = file.position();
    if (!exchange_count_line(section_read_mode, file, count)) return 0;
    if (count < 0 || count > beam_spec_capacity) return refuse_value(file, count_at);
    const bool follows_sg = vkcom.beam_spec_lines.sg_read != 0;
    if (!follows_sg) beam_spec_count() = count;
    return read_counted_records(file, count_at, count, [&](int line) {
        beam_spec_record discarded{};
        beam_spec_record* target = follows_sg ? slot_of_sg_line(line) : &beam_spec_table[line];
        const std::size_t record_at = file.position();
        if (exchange_sg2_lines(section_read_mode, file, target ? *target : discarded)) return true;
        refuse_value(file, record_at);
        return false;
    });
}

}  // namespace

int beam_calc_section(int mode, project_stream& file) {
    if (mode == section_read_mode) return read_sg(file);
    write_live_records(file, sg_marker, exchange_sg_line);
    return 0;
}

int beam_calc2_section(int mode, project_stream& file) {
    if (mode == section_read_mode) return read_sg2(file);
    write_live_records(file, sg2_marker, exchange_sg2_lines);
    return 0;
}

void register_beam_calc_sections(project_section_table& table) {
    table.add(sg_marker, beam_calc_section);
    table.add(sg2_marker, beam_calc2_section);
}
