// Foundation beams, their condition lists and the member-calculator inputs of the
// foundation.
#include "model/foundation_sections.h"

#include "model/building_model.h"
#include "model/live_record_sections.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

#include <cstring>
#include <type_traits>

namespace {

constexpr int kisoghai_marker = 120;
constexpr int kgjyoulist_marker = 133;
constexpr int jintuukoulist_marker = 141;
constexpr int ki_marker = 178;
constexpr int chig_marker = 179;
constexpr int doda_marker = 180;
constexpr int jib2_marker = 181;
constexpr int chig2_marker = 182;

// Long lists of a record go out twenty values to a line.
constexpr int values_per_line = 20;
// Integer values and reals of a foundation beam that the file carries.
constexpr int stored_beam_values = 60;
// A secondary member's first value holds its kind plus 100 when snow is considered.
constexpr int snow_flag_step = 100;

// `count` values twenty to a line: reals with "%g", integers with "%hd".
template <typename Value>
bool exchange_value_rows(int mode, project_stream& file, Value* values, int count) {
    for (int first = 0; first < count; first += values_per_line) {
        value_line line;
        if constexpr (std::is_same_v<Value, float>)
            line.g(values + first, values_per_line, table_value_range);
        else
            line.hd(values + first, values_per_line);
        if (!line.exchange(mode, file)) return false;
    }
    return true;
}

bool exchange_foundation_beam(int mode, project_stream& file, foundation_beam_record& beam) {
    if (!value_line()
             .hd(beam.storey)
             .hd(beam.spare)
             .hd(beam.start_x)
             .hd(beam.start_y)
             .hd(beam.end_x)
             .hd(beam.end_y)
             .exchange(mode, file))
        return false;
    return exchange_value_rows(mode, file, beam.beam_values, stored_beam_values) &&
           exchange_value_rows(mode, file, beam.beam_reals, stored_beam_values);
}

// A beam read from a file must lie on the grid the file defines and on one of the four
// storeys; a deleted one (its start X negative) is dropped at the next save.
bool foundation_beam_fits_model(const foundation_beam_record& beam) {
    return beam.storey <= storey_slot_count &&
           (!is_live(beam) ||
            lies_on_defined_grid(beam.start_x, beam.start_y, beam.end_x, beam.end_y));
}

bool exchange_condition_entry(int mode, project_stream& file, condition_entry& entry) {
    for (char(&text)[128] : entry.condition_texts)
        if (!exchange_text_line(mode, file, text)) return false;
    return exchange_value_rows(mode, file, entry.condition_values, 80) &&
           exchange_value_rows(mode, file, entry.condition_reals, 80);
}

// Entries 0-9 of a condition list. Reading replaces as many entries as the file holds.
int exchange_condition_list(int mode, project_stream& file, int marker, condition_entry* list) {
    return exchange_counted_section(
        mode, file, marker, stored_condition_entries, condition_list_capacity,
        [&](int index) { return exchange_condition_entry(mode, file, list[index]); });
}

// The name of an individual footing, a line of its own; an empty name is written "0".
bool exchange_footing_name(int mode, project_stream& file, char (&name)[32]) {
    if (mode == section_read_mode) return file.read_text(name);
    // A name is text: a check of the numbers sees none.
    if (file.checks_numbers())
        file.write_text(":\r\n");
    else if (name[0] == '\0')
        file.print("0\n");
    else
        file.print("%.*s\n", static_cast<int>(strnlen(name, sizeof name)), name);
    return true;
}

bool exchange_kiso(int mode, project_stream& file) {
    foundation_calculator_input& kiso = vkcom.kiso;
    if (!value_line().d(kiso.kiso_type).exchange(mode, file) ||
        !value_line()
             .g(kiso.val, 3, table_value_range)
             .d(kiso.kiso_rebar_grade)
             .d(kiso.kiso_concrete_grade)
             .exchange(mode, file) ||
        !value_line()
             .g(kiso.strip_values, 7, table_value_range)
             .ending_its_line()
             .exchange(mode, file))
        return false;
    for (int k = 0; k < calculator_entry_count; ++k)
        if (!exchange_footing_name(mode, file, kiso.footing_names[k]) ||
            !value_line()
                 .g(kiso.footing_loads[k], table_value_range)
                 .g(kiso.footing_lengths[k], table_value_range)
                 .ending_its_line()
                 .exchange(mode, file))
            return false;
    if (!value_line().g(kiso.mat_values, 5, table_value_range).exchange(mode, file)) return false;
    for (float(&panel)[2] : kiso.mat_panels)
        if (!value_line().g(panel, 2, table_value_range).exchange(mode, file)) return false;
    return true;
}

// A member of a kind the calculator lists, with snow considered (1) or not (0).
bool kind_and_snow_mark_known(const secondary_member_entry& member) {
    return member.sm_kind >= 0 && member.sm_kind < secondary_member_kinds &&
           (member.sm_snow_flag == 0 || member.sm_snow_flag == 1);
}

// Runs `exchange_entry(k)` for the ten calculator entries, stopping when a read stops short.
template <typename ExchangeEntry>
void exchange_calculator_entries(ExchangeEntry exchange_entry) {
    for (int k = 0; k < calculator_entry_count; ++k)
        if (!exchange_entry(k)) return;
}

}  // namespace

int kisoghai_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kisoghai_marker);
    return exchange_live_records(
        mode, file, vkcom.foundation_beam_layout, vkcom.hcnt[6][0], foundation_beam_capacity,
        [](const foundation_beam_record& beam) { return beam.start_x >= 0; },
        [&](foundation_beam_record& beam) { return exchange_foundation_beam(mode, file, beam); },
        foundation_beam_fits_model);
}

int kgjyoulist_section(int mode, project_stream& file) {
    return exchange_condition_list(mode, file, kgjyoulist_marker, vkcom.foundation_beam_conditions);
}

int jintuukoulist_section(int mode, project_stream& file) {
    return exchange_condition_list(mode, file, jintuukoulist_marker,
                                   vkcom.foundation_beam_openings);
}

int ki_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, ki_marker);
    exchange_kiso(mode, file);
    return 0;
}

int chig_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, chig_marker);
    exchange_calculator_entries([&](int k) {
        ground_beam_entry& beam = vkcom.ground_beams[k];
        return value_line()
                   .d(beam.gb_kind)
                   .d(beam.gb_rebar_grade)
                   .g(beam.gb_values, 3, table_value_range)
                   .exchange(mode, file) &&
               value_line().g(beam.gb_values + 3, 3, table_value_range).exchange(mode, file);
    });
    return 0;
}

int chig2_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, chig2_marker);
    exchange_calculator_entries([&](int k) {
        ground_beam_entry& beam = vkcom.ground_beams[k];
        return exchange_value_rows(mode, file, beam.gb_results_int, 80) &&
               exchange_value_rows(mode, file, beam.gb_results, 80);
    });
    return 0;
}

int doda_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, doda_marker);
    exchange_calculator_entries([&](int k) {
        sill_entry& sill = vkcom.sills[k];
        return value_line()
            .d(sill.sill_part, choice_index(2))  // corner or general run
            .d(sill.sill_species)
            .g(sill.sill_values, 5, table_value_range)
            .exchange(mode, file);
    });
    return 0;
}

int jib2_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, jib2_marker);
    exchange_calculator_entries([&](int k) {
        secondary_member_entry& member = vkcom.secondary_members[k];
        int kind_and_snow = member.sm_kind + snow_flag_step * member.sm_snow_flag;
        const std::size_t line_at = file.position();
        bool complete = value_line()
                            .d(kind_and_snow)
                            .d(member.sm_species)
                            .g(member.sm_values, 5, table_value_range)
                            .exchange(mode, file);
        if (mode == section_read_mode) {
            // C division and remainder, negative values included.
            member.sm_snow_flag = kind_and_snow / snow_flag_step;
            member.sm_kind = kind_and_snow % snow_flag_step;
        }
        if (complete && checks_building_values(mode, file) && !kind_and_snow_mark_known(member)) {
            refuse_value(file, line_at);
            return false;
        }
        return complete &&
               value_line().g(member.sm_values + 5, 8, table_value_range).exchange(mode, file);
    });
    return 0;
}

void register_foundation_sections(project_section_table& table) {
    table.add(kisoghai_marker, kisoghai_section);
    table.add(kgjyoulist_marker, kgjyoulist_section);
    table.add(jintuukoulist_marker, jintuukoulist_section);
    table.add(ki_marker, ki_section);
    table.add(chig_marker, chig_section);
    table.add(chig2_marker, chig2_section);
    table.add(doda_marker, doda_section);
    table.add(jib2_marker, jib2_section);
}
