// Finish lines of the load kinds: composing them from the loads grid, reading them back,
// and the dead, live and design loads of every kind by use.
#include "input/dead_loads.h"

#include "calc/decimal_cut.h"
#include "calc/load_kind_snow.h"
#include "model/field_text.h"
#include "model/no_number_lines.h"
#include "model/project_stream.h"
#include "model/text_numbers.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Uses of kval, sval and kkval.
constexpr int floor_use = 0;
constexpr int frame_use = 1;
constexpr int seismic_use = 2;
constexpr int snow_use = 3;
constexpr int short_term_use = 4;
constexpr int seismic_without_snow_use = 5;
constexpr int derived_uses = 6;

constexpr int roof_kind = 3;
constexpr int ceiling_kind = 4;
constexpr int no_live_load_row = 3;   // 積載なし

// Live loads in N/m2 of each row of the choice lists ("居室", "事務室", "店舗", "積載なし",
// "居室の1/2"), for floors, columns and beams, seismic use and short-term vertical use.
constexpr float live_load_table[5][4] = {{1800, 1300, 600, 1300},
                                         {2900, 1800, 800, 1800},
                                         {2900, 2400, 1300, 2400},
                                         {0, 0, 0, 0},
                                         {900, 650, 300, 650}};
constexpr int live_load_table_uses[4] = {floor_use, frame_use, seismic_use, short_term_use};

const char* const extra_live_load_codes[3] = {"_SY", "_SH", "_SJ"};

bool is_wall_kind(int kind) {
    return (kind >= 5 && kind <= 10) || kind == 21 || kind == 22;
}

bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// A number of a finish line (a total or an item) that a file holds as no number ("nan",
// "inf") keeps that value, so that the calculation's check names its line and the line is
// stored again as it was, never as 0.
bool is_no_number_text(std::string text) {
    trim_text(text);
    return is_no_number_word(text);
}

double line_number(const std::string& text) {
    return is_no_number_text(text) ? std::strtod(text.c_str(), nullptr) : text_to_double(text);
}

float line_value(const std::string& text) {
    return is_no_number_text(text) ? static_cast<float>(line_number(text)) : text_to_float(text);
}

std::string without_trailing_blanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string trimmed(std::string text) {
    trim_text(text);
    return text;
}

// "(_SY..,_SH..,_SJ..)" of the additional live loads typed, each code and its value trimmed
// of outer blanks; empty when none is typed.
std::string extra_live_load_text(const dead_load_row& row) {
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (row.extra_live_loads[k].empty()) continue;
        text += text.empty() ? "(" : ",";
        text += trimmed(extra_live_load_codes[k] + row.extra_live_loads[k]);
    }
    return text.empty() ? text : text + ")";
}

// Truncated toward zero. Loads beyond two billion N/m2 come only from a damaged file: they
// stop there, where rounding up to 5 still fits an int.
int truncated(double load) {
    constexpr double limit = 2000000000.0;
    if (std::isnan(load)) return 0;
    return static_cast<int>(std::clamp(load, -limit, limit));
}

// The total rounded up to 5 after the roof slope; a value on a multiple of 5 stays.
float sloped_total_of(float total, double slope_factor) {
    return static_cast<float>(round_up_to_5(truncated(total * slope_factor)));
}

// Where the value of an item's text starts: after the last blank, when what follows it is a
// run of digits and points or a number that is no number; else the end of the text.
std::size_t item_value_start(const std::string& text) {
    const std::size_t blank = text.rfind(' ');
    if (blank != std::string::npos && is_no_number_word(text.substr(blank + 1))) return blank + 1;
    std::size_t run = text.size();
    while (run > 0 && is_number_character(text[run - 1])) --run;
    return run > 0 && text[run - 1] == ' ' ? run : text.size();
}

// An item's text, the blanks before it included: "name value" when it ends in a number after
// a blank, otherwise a name alone with the value 0.
void parse_item(const std::string& text, char (&name)[64], float& value) {
    const std::size_t start = item_value_start(text);
    std::size_t name_end = text.size();
    value = 0.0f;
    if (start < text.size()) {
        value = line_value(text.substr(start));
        name_end = start - 1;
    }
    const std::size_t name_start = std::min(text.find_first_not_of(' '), name_end);
    store_text(text.substr(name_start, name_end - name_start), name);
}

// The items between the name's ":" and the blank before the total, separated by "+" and
// ending at "=".
void parse_items(const std::string& body, std::size_t start, load_kind_record& kind) {
    std::memset(kind.item_names, 0, sizeof kind.item_names);
    std::memset(kind.item_values, 0, sizeof kind.item_values);
    for (int item = 0; item < 8 && start <= body.size(); ++item) {
        const std::size_t separator = body.find_first_of("+=", start);
        const std::size_t end = separator == std::string::npos ? body.size() : separator;
        parse_item(without_trailing_blanks(body.substr(start, end - start)), kind.item_names[item],
                   kind.item_values[item]);
        if (separator == std::string::npos || body[separator] == '=') return;
        start = separator + 1;
    }
}

// "_SY", "_SH" and "_SJ" anywhere in the line give the additional live loads; a later
// code wins. A code at the very end of the line counts for nothing.
void parse_extra_live_loads(const std::string& line, load_kind_record& kind) {
    std::memset(kind.extra_live_loads, 0, sizeof kind.extra_live_loads);
    std::size_t position = 0;
    while (position + 3 < line.size()) {
        for (int k = 0; k < 3; ++k)
            if (line.compare(position, 3, extra_live_load_codes[k]) == 0)
                kind.extra_live_loads[k] =
                    text_to_float(line.substr(position + 3));
        position += is_sjis_lead_byte(static_cast<unsigned char>(line[position])) ? 2 : 1;
    }
}

// Live loads and snow add up to multiples of 5 on the kinds that carry snow.
float rounded_up_to_5(float load) {
    return static_cast<float>(round_up_load_to_5(load));
}

int live_load_slot(int kind) {
    return kind <= 10 ? kind : kind - 7;
}

// A choice outside the table's rows comes only from a file: it counts as 積載なし.
int live_load_row(int kind) {
    const int row = vkcom.building_shape.live_load_kinds[live_load_slot(kind)];
    return row >= 0 && row <= 4 ? row : no_live_load_row;
}

void derive_kind_loads(int kind) {
    load_kind_record& record = vkcom.kkjv[kind];
    std::memset(record.kval, 0, sizeof record.kval);
    std::memset(record.sval, 0, sizeof record.sval);
    std::memset(record.kkval, 0, sizeof record.kkval);
    if (is_wall_kind(kind)) return;

    const float dead =
        kind == roof_kind ? record.sloped_total + vkcom.kkjv[ceiling_kind].tval : record.tval;
    for (int use : live_load_table_uses) record.kkval[use] = dead;
    // A kind without a dead load carries nothing.
    if (record.kkval[floor_use] > -0.00001f && record.kkval[floor_use] < 0.00001f) return;

    const float* live = live_load_table[live_load_row(kind)];
    for (int k = 0; k < 4; ++k) record.sval[live_load_table_uses[k]] = live[k];
    for (int use = floor_use; use <= seismic_use; ++use)
        record.sval[use] += record.extra_live_loads[use];
    record.kkval[seismic_without_snow_use] = record.kkval[seismic_use];
    record.sval[seismic_without_snow_use] = record.sval[seismic_use];

    if (load_kind_carries_snow(kind)) {
        const kind_snow_loads snow = snow_of_load_kind(kind);
        record.sval[seismic_use] += snow.seismic;
        record.sval[snow_use] += snow.full;
        record.sval[short_term_use] += snow.short_term;
        for (int use = 0; use < derived_uses; ++use)
            record.sval[use] = rounded_up_to_5(record.sval[use]);
    }
    for (int use = 0; use < derived_uses; ++use)
        record.kval[use] = record.sval[use] + record.kkval[use];
}

}  // namespace

std::string compose_dead_load_line(const dead_load_row& row) {
    std::string line = row.name + ":";
    for (int item = 0; item < 6; ++item) {
        line += item == 0 ? " " : " + ";
        line += row.item_names[item];
        line += platform::format_text(" %g", line_number(row.item_values[item]));
    }
    line += platform::format_text(" = %g", line_number(row.total));
    return line + extra_live_load_text(row);
}

std::string compose_dead_load_list_line(const dead_load_row& row) {
    std::string line = row.name + ":";
    bool any_item = false;
    for (int item = 0; item < 6; ++item) {
        const std::string name = trimmed(row.item_names[item]);
        if (name.empty()) continue;
        line += any_item ? " + " : " ";
        line += name + " " + trimmed(row.item_values[item]);
        any_item = true;
    }
    if (any_item) line += " =";
    return line + " " + trimmed(row.total) + extra_live_load_text(row);
}

double roof_slope_factor_of(double pitch_x, double pitch_y) {
    const double angle = std::atan2(std::max(pitch_x, pitch_y), 10.0);
    return angle > 0.00001 || angle < -0.00001 ? 1.0 / std::cos(angle) : 1.0;
}

void parse_dead_load_line(const std::string& line, double slope_factor, load_kind_record& kind) {
    kind.load_name[0] = '\0';
    kind.tval = 0.0f;
    kind.sloped_total = 0.0f;
    // The total follows the last blank; the name and the items lie before it.
    const std::size_t last = line.find_last_not_of(' ');
    const std::size_t blank = last == std::string::npos ? std::string::npos : line.rfind(' ', last);
    std::string body = line;
    if (blank == std::string::npos) {
        kind.tval = line_value(line);
    } else {
        kind.tval = line_value(line.substr(blank + 1));
        kind.sloped_total = sloped_total_of(kind.tval, slope_factor);
        body.erase(blank + 1);
    }
    const std::size_t colon = body.find(':');
    if (colon == std::string::npos) {
        std::memset(kind.item_names, 0, sizeof kind.item_names);
        std::memset(kind.item_values, 0, sizeof kind.item_values);
    } else {
        store_text(body.substr(0, colon), kind.load_name);
        parse_items(body, colon + 1, kind);
    }
    parse_extra_live_loads(line, kind);
}

void evaluate_dead_load_kinds() {
    const storey_heights_area& heights = vkcom.storey_heights;
    vkcom.roof_slope_factor = roof_slope_factor_of(heights.roof_pitch_x, heights.roof_pitch_y);
    for (int kind = 0; kind < load_kind_count; ++kind) {
        parse_dead_load_line(field_text(vkcom.dead_load_finishes[kind]), vkcom.roof_slope_factor,
                             vkcom.kkjv[kind]);
    }
    for (int kind = 0; kind < load_kind_count; ++kind) derive_kind_loads(kind);
}
