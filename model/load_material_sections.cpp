// The load and material sections of the project file.
#include "model/load_material_sections.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/field_text.h"
#include "model/no_number_lines.h"
#include "model/project_stream.h"
#include "model/value_lines.h"
#include "platform/sjis_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kotei_marker = 35;
constexpr int zairyou_marker = 37;
constexpr int housin_marker = 38;
constexpr int keisan_marker = 39;
constexpr int mokuzai_marker = 40;
constexpr int mokutanzai_marker = 80;
constexpr int moku3zai_marker = 126;
constexpr int moku4zai_marker = 127;
constexpr int ko2tei_marker = 129;

constexpr int material_line_capacity = 64;
// The species that all four timber sections carry; MOKU4ZAI carries the rest.
constexpr int first_species_count = 6;
constexpr int species_capacity = 16;

void write_materials(project_stream& file) {
    int lines = std::clamp(vkcom.material_line_count, 0, material_line_capacity);
    int length = 0;
    for (int i = 0; i < lines; ++i) length += material_line_length(vkcom.zai[i]);
    vkcom.material_text_length = length;
    file.print("%d\n", length);
    for (int i = 0; i < lines; ++i)
        exchange_plain_text_line(section_write_mode, file, vkcom.zai[i]);
}

// Reads material lines until they make up the stored length or the file ends. A length that
// asks for more lines than the table holds is a bad file.
int read_materials(project_stream& file) {
    // The length stands on a line of its own: an empty first material line stays a line.
    int length = 0;
    const std::size_t length_at = file.position();
    if (!value_line().d(length).exchange_within_line(section_read_mode, file)) return 0;
    if (length < 0) return refuse_value(file, length_at);
    vkcom.material_text_length = length;
    int lines = 0;
    int sum = 0;
    while (sum < length) {
        if (lines == material_line_capacity) return refuse_value(file, length_at);
        if (!exchange_plain_text_line(section_read_mode, file, vkcom.zai[lines])) break;
        sum += material_line_length(vkcom.zai[lines++]);
    }
    vkcom.material_line_count = lines;
    // Of a project file the length is that of the lines written after it: one that ends
    // within a line would take the section's next lines for materials.
    if (file.takes_values_whole() && sum != length) return refuse_value(file, length_at);
    return 0;
}

// A timber section of one line per first species: `count` stresses from column `first` on.
int exchange_stress_columns(int mode, project_stream& file, int marker, int first, int count) {
    exchange_marker_line(mode, file, marker);
    for (int species = 0; species < first_species_count; ++species) {
        value_line()
            .g(&vkcom.wood_stresses.wood_stress_table[species][first], count, table_value_range)
            .exchange(mode, file);
    }
    return 0;
}

// A number of a finish line as the dead loads take it: decimal digits with a point and an
// exponent, no sign but "-", and within the float range.
bool is_decimal_number(const std::string& word, float& value) {
    const std::size_t digits = !word.empty() && word[0] == '-' ? 1 : 0;
    if (!is_decimal_spelling(std::string_view(word).substr(digits))) return false;
    const char* end = word.data() + word.size();
    const std::from_chars_result read = std::from_chars(word.data(), end, value);
    return read.ec == std::errc() && read.ptr == end;
}

// A load per area of a finish line as a number: from 0 to the heaviest a building can have.
bool is_area_load(float value) {
    return area_load_range.holds(value);
}

// The additional live loads "(_SY30,_SH20)" after a total: each value a load. A bare code
// ("(_SY)"), which the text input writes for a cell of blanks, carries 0.
bool are_extra_live_loads(const std::string& text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    for (std::size_t start = 1; start < text.size();) {
        const std::size_t end = text.find_first_of(",)", start);
        const std::string entry = text.substr(start, end - start);
        float value = 0;
        if (entry.size() < 3 || entry.compare(0, 2, "_S") != 0 ||
            std::string("YHJ").find(entry[2]) == std::string::npos ||
            (entry.size() > 3 &&
             (!is_decimal_number(entry.substr(3), value) || !is_area_load(value))))
            return false;
        start = end + 1;
    }
    return true;
}

// The words of a finish line "name: item value + ... = total(_SY..)" that the dead loads
// take for numbers, as they read the line: the total, the line's last word, and the last
// word of each item between the name's ":" and the "=" where that word is a number (an
// item without one is a name alone).
struct finish_line_words {
    std::vector<std::string> items;
    std::string total;
    // Whether every item is one the text input writes: after the blank that follows the
    // ":" or "+" before it, a name alone or a name and a value (see is_item_value).
    bool every_item_written_so = true;
};

// The value after an item's name as the text input takes it: digits and points that make a
// decimal number, or a number that is no number ("たるき ten", "たるき 1e30" and "たるき ５"
// hold none: the input would take them for names alone, and rewrite the line).
bool is_item_value(const std::string& word) {
    float value = 0;
    const bool digits_and_points =
        !word.empty() && word.find_first_not_of("0123456789.") == std::string::npos;
    return (digits_and_points && is_decimal_number(word, value)) || is_no_number_word(word);
}

bool looks_like_a_number(const std::string& word) {
    return (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.' ||
                              word[0] == '-')) ||
           is_no_number_word(word);
}

// The last word of `text`, without the blanks around it.
std::string last_word(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return "";
    const std::size_t blank = text.rfind(' ', last);
    const std::size_t first = blank == std::string::npos ? 0 : blank + 1;
    return text.substr(first, last + 1 - first);
}

finish_line_words words_of_finish_line(const std::string& line) {
    finish_line_words words;
    words.total = last_word(line);
    if (words.total.empty()) return words;
    // The items lie before the blank in front of the total.
    const std::size_t blank = line.rfind(' ', line.find_last_not_of(' '));
    const std::string body = blank == std::string::npos ? "" : line.substr(0, blank + 1);
    const std::size_t colon = body.find(':');
    if (colon == std::string::npos) return words;
    for (std::size_t start = colon + 1; start < body.size();) {
        const std::size_t end = std::min(body.find_first_of("+=", start), body.size());
        const std::string item = body.substr(start, end - start);
        const std::string word = last_word(item);
        if (looks_like_a_number(word)) words.items.push_back(word);
        const std::size_t first = item.find_first_not_of(' ');
        const bool name_and_value = first != std::string::npos && item.rfind(word) > first;
        if (first == 0 || (name_and_value && !is_item_value(word)))
            words.every_item_written_so = false;
        if (end == body.size() || body[end] == '=') break;
        start = end + 1;
    }
    return words;
}

// A load of a finish line: a load a building can have, or a number that is no number, which
// the calculation names.
bool is_load(const std::string& word) {
    float value = 0;
    return is_decimal_number(word, value) ? is_area_load(value) : is_no_number_word(word);
}

// The words a check of the numbers sees of a finish line: the items' numbers and the total's.
std::string finish_line_numbers(const std::string& line) {
    const finish_line_words words = words_of_finish_line(line);
    std::string text;
    for (const std::string& item : words.items) text += ' ' + item;
    return text + ' ' + words.total.substr(0, words.total.find('('));
}

// A finish line of the dead loads: a text line, with or without its colon. A line whose
// loads cannot be taken is refused where it stands; a check of the numbers sees only the
// words that may be numbers.
void exchange_finish_line(int mode, project_stream& file, char (&line)[128], bool colon) {
    if (file.checks_numbers() && !std::memchr(line, '\n', strnlen(line, sizeof line))) {
        file.write_line(finish_line_numbers(field_text(line)));
        return;
    }
    const std::size_t line_start = file.position();
    const bool read = colon ? exchange_text_line(mode, file, line)
                            : exchange_plain_text_line(mode, file, line);
    if (mode == section_read_mode && read && !finish_line_loads_readable(line))
        file.refuse_value_at(line_start);
}

}  // namespace

// Whether the loads of a finish line can be taken as the file holds them: the total is a
// load, and the additional live loads after a total that is a number are numbers; every
// item is written as the text input writes it, and every item that ends in a number ends in
// a load. An empty line carries no loads.
bool finish_line_loads_readable(const std::string& line) {
    const finish_line_words words = words_of_finish_line(line);
    if (words.total.empty()) return true;
    const std::size_t paren = std::min(words.total.find('('), words.total.size());
    const std::string total = words.total.substr(0, paren);
    float value = 0;
    const bool extras_readable =
        paren == words.total.size() ||
        (is_decimal_number(total, value) && are_extra_live_loads(words.total.substr(paren)));
    return extras_readable && is_load(total) && words.every_item_written_so &&
           std::all_of(words.items.begin(), words.items.end(), is_load);
}

int material_line_length(const char* line) {
    int bytes = static_cast<int>(std::strlen(line));
    int lead_bytes = 0;
    for (int i = 0; i < bytes; ++i) {
        if (is_sjis_lead_byte(line[i])) {
            ++lead_bytes;
            ++i;  // the second byte of the character is not looked at
        }
    }
    return bytes + 2 - lead_bytes;
}

int kotei_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kotei_marker);
    // Roof, ceiling, floors 1-3, exterior walls 1-3, interior walls 1-3, further parts 1, 2.
    static constexpr int slots[] = {3, 4, 0, 1, 2, 8, 9, 10, 5, 6, 7, 11, 12};
    for (int slot : slots) exchange_finish_line(mode, file, vkcom.dead_load_finishes[slot], false);
    return 0;
}

int ko2tei_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, ko2tei_marker);
    for (int slot = 13; slot < load_kind_count; ++slot)
        exchange_finish_line(mode, file, vkcom.dead_load_finishes[slot], true);
    for (int slot = load_kind_count; slot < 40; ++slot)
        exchange_text_line(mode, file, vkcom.dead_load_finishes[slot]);
    building_shape_area& shape = vkcom.building_shape;
    // The choices of further parts 4-9 and the penthouse floor, and the outdoor flags of
    // further parts 3-9, stand among slots no input shows.
    const allowed_values further_kinds = choice_index(further_live_load_kinds);
    constexpr int further_slots_end = first_further_live_load_slot + further_live_load_slots;
    value_line()
        .hd(&shape.live_load_kinds[7], further_slots_end - 7, further_kinds)
        .hd(&shape.live_load_kinds[further_slots_end], 27 - further_slots_end)
        .exchange(mode, file);
    value_line()
        .hd(&shape.live_load_kinds[27], 19)
        .hd(shape.live_load_kinds[6], further_kinds)
        .exchange(mode, file);
    value_line()
        .hd(&shape.outdoor_load_flags[2], outdoor_flag_slots - 2, flag_values)
        .hd(&shape.outdoor_load_flags[outdoor_flag_slots], 22 - outdoor_flag_slots)
        .exchange(mode, file);
    value_line().hd(&shape.outdoor_load_flags[22], 20).exchange(mode, file);
    return 0;
}

int zairyou_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, zairyou_marker);
    if (mode == section_read_mode) {
        if (read_materials(file) == bad_project_file) return bad_project_file;
    } else {
        write_materials(file);
    }
    design_policy_area& policy = vkcom.design_policy;
    // The foundation: strip (布) or mat (べた).
    value_line()
        .flag(policy.secondary_design_flag)
        .d(policy.mat_foundation_flag, choice_index(2))
        .exchange(mode, file);
    value_line()
        .g_spare(policy.material_spare_values, 5)
        .g(policy.overturn_embedment, height_range)
        .g(policy.overturn_foundation_weight, force_range)
        .exchange(mode, file);
    return 0;
}

int housin_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, housin_marker);
    design_policy_area& policy = vkcom.design_policy;
    value_line().d(policy.rigid_floor_note_flag).exchange(mode, file);
    value_line().d(policy.reference_flags, 11, flag_values).exchange(mode, file);
    return 0;
}

int keisan_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, keisan_marker);
    design_policy_area& policy = vkcom.design_policy;
    value_line()
        .g(policy.young_modulus_reduction, factor_range)
        .g(policy.beam_shear_safety, factor_range)
        .exchange(mode, file);
    const std::size_t drifts_at = file.position();
    value_line()
        .g(policy.stiffness_drift_angle, percent_range)
        .flag(policy.route2_flag_x)
        .flag(policy.route2_flag_y)
        .g(policy.first_storey_structural_height, height_range)
        .g(policy.seismic_displacement_x, height_range)
        .g(policy.seismic_displacement_y, height_range)
        .g(policy.allowable_drift_upper, percent_range)
        .g(policy.allowable_drift_first, percent_range)
        .exchange(mode, file);
    // A drift angle for the stiffness that a file leaves out is 0: the timber page gives its
    // default.
    refuse_negative_reals(mode, file, drifts_at, {policy.stiffness_drift_angle});
    return 0;
}

int mokuzai_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, mokuzai_marker);
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < first_species_count; ++species) {
        exchange_plain_text_line(mode, file, wood.wood_kind_names[species]);
        // Values beyond the sixth are never taken for the next species' name: a master table
        // drops them with the rest of their line, a project file's line holds none.
        value_line()
            .g(wood.wood_stress_table[species], 6, table_value_range)
            .exchange_within_line(mode, file);
    }
    return 0;
}

int mokutanzai_section(int mode, project_stream& file) {
    return exchange_stress_columns(mode, file, mokutanzai_marker, 6, 6);
}

int moku3zai_section(int mode, project_stream& file) {
    return exchange_stress_columns(mode, file, moku3zai_marker, 12, 8);
}

int moku4zai_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, moku4zai_marker);
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = first_species_count; species < species_capacity; ++species) {
        exchange_text_line(mode, file, wood.wood_kind_names[species]);
        value_line().g(wood.wood_stress_table[species], 20, table_value_range).exchange(mode, file);
    }
    return 0;
}

void register_load_material_sections(project_section_table& table) {
    table.add(kotei_marker, kotei_section);
    table.add(ko2tei_marker, ko2tei_section);
    table.add(zairyou_marker, zairyou_section);
    table.add(housin_marker, housin_section);
    table.add(keisan_marker, keisan_section);
    table.add(mokuzai_marker, mokuzai_section);
    table.add(mokutanzai_marker, mokutanzai_section);
    table.add(moku3zai_marker, moku3zai_section);
    table.add(moku4zai_marker, moku4zai_section);
}
