/*
 * Composes the report by walking the entries of report_script, writing each at the current line
 * and filling its template from the document. The entry's code picks the path: a negative code
 * prints its text unchanged, 300 to 320 go to tables and circled answers, and the rest go through
 * value_line, which may leave a line out. The shared report_line_counter links the steps: each one
 * starts at it and must leave it on the next free line. Text stands on a grid of 6 mm lines,
 * tables on one of 4 mm rows.
 */
#include "overview/report_composer.h"

#include "overview/certificate_page.h"
#include "overview/check_ratio_plans.h"
#include "overview/report_layer.h"
#include "overview/report_script.h"
#include "overview/result_tables.h"
#include "overview/row_tables.h"
#include "overview/stress_tables.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

// The line the next entry is written on, counted from 0 at the top of the page. It may reach 40 or
// more between entries; compose_overview_report then turns the page.
int report_line_counter = 0;
// The largest number of continuation rows put_table_text has needed. Nothing here lowers it, so
// code that wants the height of a single table row must clear it first.
int table_row_extra = 0;

namespace {

int composer_runs = 0;

constexpr int lines_per_page = 40;
constexpr std::size_t longest_piece = 255;
constexpr int report_font = 10;
constexpr int table_font = 8;

double report_x(int column) { return 20.0 + 2.0 * column; }
double report_y(int line) { return 260.0 - 6.0 * line; }
double table_x(int column) { return 20.0 + 1.6 * column; }
double table_y(int row) { return 260.0 - 4.0 * row; }

// The pieces of a text between its line breaks: a CR ends a piece and the character after
// it (the LF) is skipped. Each piece is cut to 255 bytes on a character boundary.
std::vector<std::string> text_pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', start);
        std::string piece = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
        cut_sjis_text(piece.data(), static_cast<int>(std::min(piece.size(), longest_piece)));
        // The cut works on the string's buffer and cannot change its size, so the length is taken
        // anew up to the NUL.
        piece.resize(std::strlen(piece.c_str()));
        pieces.push_back(piece);
        // The text after the last CR is a piece too, even when empty. There is thus at least one
        // piece, and an empty text still takes its line.
        if (cr == std::string::npos) return pieces;
        // A CR as the very last byte would put the start beyond the end, where substr throws; the
        // limit turns this into a last, empty piece.
        start = std::min(cr + 2, text.size());
    }
}

void draw_rule(page_point start, page_point end) {
    const page_point points[] = {start, end};
    draw_page_polygon(2, points);
}

// A value of a report line: a text, a whole number, a real, or blank (spaces as wide as
// the conversion, or as given).
struct line_value {
    enum class kind { text, whole, real, blank } what = kind::blank;
    std::string text;
    long whole = 0;
    double real = 0.0;
    // -1 stands for the width of the conversion that the value fills.
    int blank_width = -1;
};

line_value text_value(const std::string& text) { return {line_value::kind::text, text}; }
line_value whole_value(long value) { return {line_value::kind::whole, {}, value}; }
line_value real_value(double value) { return {line_value::kind::real, {}, 0, value}; }
line_value blank_value(int width = -1) { return {line_value::kind::blank, {}, 0, 0.0, width}; }

// The width a conversion such as "%-44s" or "%8.2f" prints at least; "%d" counts as 2.
int conversion_width(const std::string& conversion) {
    // A digit right after the point is a precision and not a width. So "%-44s" gives 44, "%8.2f"
    // gives 8, and "%.2f" gives 2 like "%d". Looking one character back is possible because a
    // conversion starts with '%'.
    std::size_t digits = conversion.find_first_of("0123456789");
    if (digits == std::string::npos || conversion[digits - 1] == '.') return 2;
    return std::atoi(conversion.c_str() + digits);
}

std::string format_value(const std::string& conversion, const line_value& value) {
    const char type = conversion.back();
    // A value is formatted only when its kind fits the conversion's letter, so printf-style
    // formatting never gets an argument of the wrong type. A mismatch prints blanks, just as a
    // blank value does.
    if (value.what == line_value::kind::text && type == 's')
        return platform::format_text(conversion.c_str(), value.text.c_str());
    if (value.what == line_value::kind::whole && type == 'd')
        return platform::format_text(conversion.c_str(), static_cast<int>(value.whole));
    if (value.what == line_value::kind::real && type == 'f')
        return platform::format_text(conversion.c_str(), value.real);
    return std::string(value.blank_width >= 0 ? value.blank_width : conversion_width(conversion), ' ');
}

// The template with its conversions filled in order by the values.
std::string fill_template(const char* line_template, const std::vector<line_value>& values) {
    std::string line;
    std::size_t next = 0;
    // Going byte by byte is enough: in Shift-JIS the second byte of a character is 0x40 or higher
    // and cannot be taken for '%'.
    for (const char* p = line_template; *p;) {
        if (*p != '%') {
            line += *p++;
            continue;
        }
        // Takes in flags, width and precision; the one character after them is the conversion's
        // letter. The test of *end is needed because strchr also finds the closing NUL.
        const char* end = p + 1;
        while (*end && std::strchr("-0123456789.", *end)) ++end;
        if (!*end) break;
        const std::string conversion(p, end + 1);
        // Conversions beyond the given values print as blanks, and surplus values are ignored.
        line += format_value(conversion, next < values.size() ? values[next] : blank_value());
        ++next;
        p = end + 1;
    }
    return line;
}

// The check box "□" at byte `at` of a line is ticked.
void tick(std::string& line, std::size_t at) {
    // The position counts bytes, and a box takes two of them in Shift-JIS. A position beyond the
    // line's end changes nothing.
    if (line.size() >= at + 2) line.replace(at, 2, "■");
}

// What a value line asks beyond its own line.
struct line_extras {
    int gap_after = 0;          // lines left empty after it
    bool rule_below = false;    // a rule under the written value
};

// The codes whose line shows nothing but a page reference. value_line tests them before its
// switch, so a case for one of these numbers would never be reached.
bool is_reference_code(int code) {
    return (code >= 27 && code <= 37) || code == 42 || code == 48 || code == 55 || code == 56
           || (code >= 60 && code <= 80) || (code >= 83 && code <= 94) || code == 111 || code == 112;
}

// The line of a value code, or none when the code's condition leaves the line out.
std::optional<std::string> value_line(const report_script_entry& entry, const overview_document& d,
                                      line_extras& extras) {
    using F = doc_field;
    auto text = [&d](F field) { return text_value(d.text(field)); };
    // A blank is tested for before the value is read, so the stored marker never reaches the
    // paper; spaces keep the rest of the line in its place.
    auto real = [&d](F field) { return d.is_blank(field) ? blank_value() : real_value(d.real(field)); };
    auto count = [&d](F field) { return d.is_blank(field) ? blank_value() : whole_value(d.integer(field)); };
    auto fill = [&entry](std::vector<line_value> values) { return fill_template(entry.text, values); };
    auto set = [&d](F field) { return d.integer(field) != 0; };
    auto ticked_if = [&](bool condition, std::size_t at) {
        std::string line = entry.text;
        if (condition) tick(line, at);
        return line;
    };
    auto free_text = [&](F field) {
        // An empty text leaves three more lines free below its own.
        if (d.text(field).empty()) extras.gap_after = 3;
        return fill({text(field)});
    };
    const bool transferred = set(F::model_transferred);

    // The slot comes from the script entry and not from the code, so the script decides which edit
    // of the reference page is shown here.
    if (is_reference_code(entry.code)) return fill({text_value(d.text(F::reference_pages, entry.ref_index))});
    switch (entry.code) {
    case 0: return fill({text(F::building_name)});
    case 1: return fill({text(F::architect_class), text(F::architect_registrar), text(F::architect_registration_no)});
    case 2: return fill({text(F::designer_name)});
    case 3: return fill({text(F::office_class), text(F::office_prefecture), text(F::office_registration_no)});
    case 4: return fill({text(F::postal_code)});
    case 5: return fill({text(F::office_address)});
    case 6: return fill({text(F::phone_number)});
    case 7: return fill({text(F::site)});
    case 8: return fill({text(F::principal_use)});
    case 9: return fill({real(F::total_floor_area)});
    case 10: return fill({real(F::building_area)});
    case 11: return fill({text(F::structure_type)});
    case 12: return fill({count(F::storeys_above), count(F::storeys_below), count(F::storeys_penthouse)});
    case 13: return fill({real(F::building_height)});
    case 14: return fill({real(F::eaves_height)});
    case 15: return fill({real(F::foundation_depth)});
    case 16: return free_text(F::text_features);
    case 17: return free_text(F::text_policy);
    case 18: return ticked_if(set(F::calc_ultimate), 7);
    case 19: return ticked_if(set(F::calc_allowable), 7);
    case 20: return ticked_if(set(F::calc_order82), 7);
    case 21:
        // Without a value the line is dropped altogether: the counter does not move, and the next
        // entry takes its place.
        if (!set(F::structural_architect)) return std::nullopt;
        return fill({text(F::structural_architect_no)});
    case 22: return fill({text(F::office_name)});
    case 38: {
        const double depth = d.real(F::snow_depth);
        // Depths are printed without their fraction, 35.7 as 35. Anything under 0.1 prints as
        // eight spaces, which takes in the blank marker -99.9 as well.
        return fill({depth < 0.1 ? blank_value(8) : whole_value(static_cast<long>(depth))});
    }
    case 39: {
        const double load = d.real(F::snow_unit_load);
        return fill({load < 0.001 ? blank_value(8) : real_value(load)});
    }
    case 43: {
        const int index = d.integer(F::terrain_category_index);
        // The four boxes stand 8 bytes apart from byte 32, so index 2 ticks byte 48. The position
        // is computed even when the condition fails, hence the max that keeps a negative index out
        // of the unsigned cast.
        return ticked_if(index >= 0 && index <= 3, 32 + 8 * static_cast<std::size_t>(std::max(index, 0)));
    }
    case 44: return fill({count(F::base_wind_speed)});
    case 45: return fill({real(F::wind_e)});
    case 46:
        return fill({d.is_blank(F::velocity_pressure_q)
                         ? blank_value()
                         : whole_value(static_cast<long>(d.real(F::velocity_pressure_q)))});
    case 49: return fill({real(F::seismic_zone_factor)});
    case 50: return fill({count(F::ground_type)});
    case 51: return fill({real(F::period_x), real(F::period_y)});
    case 52: return fill({real(F::rt_x), real(F::rt_y)});
    case 53: return fill({real(F::c0_x), real(F::c0_y)});
    case 54: return fill({real(F::underground_seismic)});
    case 95: return ticked_if(set(F::steel_593_i), 7);
    case 96: return ticked_if(set(F::steel_593_ro), 7);
    case 97: return ticked_if(set(F::wind_coef_formula), 7);
    case 98: return ticked_if(set(F::wind_coef_tunnel), 7);
    case 102:
        extras.rule_below = true;
        return fill({text(F::ultimate_point_x)});
    case 103:
        extras.rule_below = true;
        return fill({text(F::ultimate_point_y)});
    case 104: return fill({text(F::snow_local_rules)});
    case 106: {
        // The two boxes are independent of each other: both, one or neither may be ticked, at
        // bytes 42 and 55.
        std::string line = ticked_if(set(F::period_approx), 42);
        if (set(F::period_exact)) tick(line, 55);
        return line;
    }
    case 107: return free_text(F::text_special_study);
    case 108: {
        if (set(F::program_used)) return fill({text_value("Tobrin４")});
        std::string line = fill({text_value("")});
        // Without the program only the first 30 bytes of the line remain. The min matters because
        // resize would lengthen a shorter line with NULs.
        line.resize(std::min<std::size_t>(line.size(), 30));
        return line;
    }
    case 109:
        if (!set(F::out_drift)) return std::nullopt;
        // A clear flag alone proves nothing, as it may be clear just because no model was
        // transferred. The box therefore also needs the transfer and the ratios themselves.
        return ticked_if(transferred && !set(F::stiffness_below_06) && stiffness_ratios_present(d), 7);
    case 110:
        if (!set(F::out_eccentricity_table)) return std::nullopt;
        return ticked_if(transferred && !set(F::eccentricity_over_015), 7);
    case 113: return fill({text(F::text_roofing_study)});
    case 114:
        if (!set(F::out_eccentricity_table)) return std::nullopt;
        return ticked_if(transferred && !set(F::eccentricity_over_03), 7);
    case 115: {
        std::string line = entry.text;
        if (set(F::calc_ultimate)) line.resize(std::min<std::size_t>(line.size(), 18));
        return line;
    }
    default: break;
    }
    // This whole group of lines hangs on one option. Codes 116 and 117 have no value and fall
    // through to the plain text at the end.
    if (entry.code >= 116 && entry.code <= 122) {
        if (!set(F::out_zone_scale)) return std::nullopt;
        switch (entry.code) {
        case 118: return fill({whole_value(d.integer(F::zone_storeys, 0)), whole_value(d.integer(F::zone_storeys, 1))});
        case 119: return fill({real_value(d.real(F::zone_height, 0)), real_value(d.real(F::zone_height, 1))});
        case 120:
            return fill({real_value(d.real(F::zone_eaves_height, 0)), real_value(d.real(F::zone_eaves_height, 1))});
        case 121: return fill({text_value(d.integer(F::zone_direction) == 0 ? "Ｘ" : "Ｙ")});
        case 122: return fill({text(F::zone_boundary_line)});
        default: break;
        }
    }
    // A code without a case prints its text as it stands, so plain lines need no entry in the
    // switch.
    return std::string(entry.text);
}

// The blank-line count of the document that follows the line of each code: room left
// for drawings pasted in by hand.
int blank_line_index(int code) {
    // The result is the slot in the record's blank_lines, the same one the edits of the reference
    // page fill. It does not follow the order of the codes: 78 has slot 8, after 94 with slot 7.
    switch (code) {
    case 31: return 0;
    case 32: return 1;
    case 55: return 2;
    case 60: return 3;
    case 74: return 4;
    case 75: return 5;
    case 77: return 6;
    case 94: return 7;
    case 78: return 8;
    default: return -1;
    }
}

void reserve_blank_lines(int code, const overview_document& d) {
    const int index = blank_line_index(code);
    if (index < 0) return;
    const int count = d.integer(doc_field::blank_lines, index);
    // A count of 0 or 1 reserves nothing.
    if (count <= 1) return;
    report_line_counter += count;
    while (report_line_counter >= lines_per_page) {
        new_report_page();
        report_line_counter -= lines_per_page;
    }
}

// The answer circled on the current line: radius 3.2 mm, 1.7 mm below the line's top.
void circle_answer(double x) {
    draw_circle_mark(x, report_y(report_line_counter) - 1.7, 3.2);
}

void put_on_line(int column, const std::string& text) {
    put_text_at(report_x(column), report_y(report_line_counter), report_font, text);
}

// 積雪荷重の低減: 有 or 無 circled, unless the document says it is not shown.
void compose_snow_reduction(const report_script_entry& entry, const overview_document& d) {
    put_report_line(0, report_line_counter, entry.text, 0);
    const int reduction = d.integer(doc_field::snow_reduction);
    // The value 2 leaves both words without a circle; 0 circles the second word and any other
    // value the first.
    if (reduction != 2) {
        select_pen_and_brush(0, 2);
        // A circle's centre lies 2 mm right of where its word starts: column 31 is at 20 + 62 =
        // 82, so the circle is at 84. Moving a word means moving its circle.
        circle_answer(reduction != 0 ? 84.0 : 100.0);
    }
    put_on_line(31, "有");
    put_on_line(35, "・");
    put_on_line(39, "無");
    ++report_line_counter;
}

// 国土交通大臣の認定の有無: the line of the document's answer, the answer circled.
void compose_program_certification(const overview_document& d) {
    struct answer {
        const char* line;
        double circle_x;
        int column;
        const char* text;
    };
    // Each line has a gap where the chosen word belongs; the word is written into it separately,
    // at the given column. The circles keep the distance of 2 mm, as with column 52 at 124 and its
    // circle at 126.
    static const answer answers[] = {
        {"    (認定プログラムで安全性を確認)   ・   有  (その他)    ・    無", 40.0, 9, "有"},
        {"有  (認定プログラムで安全性を確認)   ・       (その他)    ・    無", 126.0, 52, "有"},
        {"有  (認定プログラムで安全性を確認)   ・   有  (その他)    ・", 168.0, 73, "無"},
    };
    select_pen_and_brush(0, 2);
    const int choice = d.integer(doc_field::program_certified);
    if (choice >= 0 && choice <= 2) {
        const answer& chosen = answers[choice];
        put_on_line(9, chosen.line);
        circle_answer(chosen.circle_x);
        put_on_line(chosen.column, chosen.text);
    }
    // Counted even when the choice is outside 0 to 2 and nothing was written, so the line then
    // stays empty.
    ++report_line_counter;
}

// The tables, figures and certificate page of the report and the option that asks for
// each; the Ds and ultimate-strength tables have no routine and print nothing.
constexpr doc_field no_option = doc_field::count;
// The check made before a table: a new page when the current line plus the rows of the
// counted lists lies beyond `last_line`.
struct page_check {
    // The last line the estimate may reach without a page turn. With no counted lists, it is
    // simply the last line on which the table may start.
    int last_line = lines_per_page;
    std::vector<doc_field> counted = {};
    int counted_slots = 0;  // of a field of several counts, slots 0..n−1; else the field itself
    doc_field only_while_clear = no_option;  // made only while this field is clear
};
constexpr int listed_rows = 16;

struct report_table {
    int code;
    doc_field option;
    report_table_routine draw;
    page_check check = {};
};
const report_table report_tables[] = {
    {300, no_option, material_table, {43, {doc_field::row_counts}, 3}},
    {301, doc_field::out_seismic, seismic_force_table, {26, {}, 0, doc_field::model_transferred}},
    {302, doc_field::out_sharing, force_sharing_table, {36}},
    {303, doc_field::out_drift, storey_drift_table, {26, {}, 0, doc_field::model_transferred}},
    {304, doc_field::out_eccentricity_table, eccentricity_table, {26, {}, 0, doc_field::model_transferred}},
    {305, doc_field::out_ds_table, nullptr},
    {306, doc_field::out_ultimate_table, nullptr},
    {307, no_option, concrete_stress_table, {38, {doc_field::concrete_stress_count}}},
    {308, no_option, rebar_stress_table, {38, {doc_field::rebar_stress_count}}},
    {309, no_option, steel_stress_table, {38, {doc_field::steel_stress_count}}},
    {314, no_option, timber_material_table, {37}},
    {315, no_option, timber_stress_table, {35}},
    {316, doc_field::out_wall_quantity, wall_quantity_table, {26, {}, 0, doc_field::model_transferred}},
    {317, doc_field::out_ratio_plans, long_term_ratio_plans, {5}},
    {318, doc_field::out_ratio_plans, short_term_ratio_plans, {5}},
    {319, no_option, multiplier_table, {37}},
    {320, no_option, joint_hardware_table, {37}},
};
const report_table certificate_page = {0, doc_field::out_certificate, draw_certificate_page};

int rows_counted(const page_check& check, const overview_document& d) {
    int rows = 0;
    for (doc_field field : check.counted) {
        // Each list counts for at most 16 rows, so the estimate stays limited whatever the
        // document holds. With counted_slots at 0 the loop below does not run, and a field is
        // counted once.
        if (check.counted_slots == 0) rows += d.clamped_count(field, listed_rows);
        for (int slot = 0; slot < check.counted_slots; ++slot) rows += d.clamped_count(field, listed_rows, slot);
    }
    return rows;
}

// A table whose option is clear does nothing at all; the routine itself leaves out an
// empty list and starts a new page where a long table needs one.
void compose_table(const report_table& table, const overview_document& d) {
    // Tested before the page check, so a table that is switched off does not cause a page turn
    // either.
    if (table.option != no_option && d.integer(table.option) == 0) return;
    if (!table.draw) return;
    // For tables with only_while_clear, the check is left out once that field is set, and the page
    // breaks are then up to the routine.
    const bool check_made = table.check.only_while_clear == no_option || d.integer(table.check.only_while_clear) == 0;
    if (check_made && report_line_counter + rows_counted(table.check, d) > table.check.last_line) {
        new_report_page();
        report_line_counter = 0;
    }
    // The routine draws from the line it is given and returns the line where the report goes on; a
    // routine that returned its argument would be written over.
    report_line_counter = table.draw(report_line_counter, d);
}

void compose_special(const report_script_entry& entry, const overview_document& d) {
    if (entry.code == 310) return compose_snow_reduction(entry, d);
    if (entry.code == 312) return compose_program_certification(d);
    // A code of this range without a table, such as 311, prints nothing and takes no line.
    for (const report_table& table : report_tables)
        if (table.code == entry.code) compose_table(table, d);
}

void compose_entry(const report_script_entry& entry, const overview_document& d) {
    if (entry.code >= 300 && entry.code <= 320) return compose_special(entry, d);
    line_extras extras;
    const std::optional<std::string> line =
        entry.code < 0 ? std::optional<std::string>(entry.text) : value_line(entry, d, extras);
    // Returning here also skips the blank lines reserved for the code, so a dropped entry leaves
    // no gap.
    if (!line) return;
    put_report_line(0, report_line_counter, *line, entry.indent);
    // put_report_line leaves the counter on the line of the text's last piece, so one step is
    // enough even after a text of several lines.
    ++report_line_counter;
    // The counter already stands on the next line, so the rule is raised by 1.5 mm to lie just
    // under the written value.
    if (extras.rule_below) draw_report_rule(8, report_line_counter, 0.0, 1.5, 60, true);
    report_line_counter += extras.gap_after;
    reserve_blank_lines(entry.code, d);
}

}  // namespace

int compose_overview_report(const overview_document& document, int& page_count) {
    ++composer_runs;
    // Page and line are set anew for each run, since both are globals that keep the values of the
    // run before.
    report_page_counter = 1;
    put_text_at(79.0, 255.0, 14, "構造計算概要書");
    put_text_at(24.0, 243.0, table_font,
                "（保有水平耐力計算/許容応力度等計算/令第82 条各号及び令第82 条の4 に定めるところによる構造計算）");
    report_line_counter = 5;
    for (const report_script_entry* entry = report_script; entry->text; ++entry) {
        if (report_line_counter >= lines_per_page) {
            new_report_page();
            // Lines left over are dropped at this page turn: a gap that took the counter to 43
            // does not go on at the top of the next page, unlike the lines of reserve_blank_lines.
            report_line_counter = 0;
        }
        compose_entry(*entry, document);
    }
    // A page gets its number when it is left, and the last one is not left through
    // new_report_page, so it is numbered here.
    print_page_number(report_page_counter);
    if (document.integer(certificate_page.option) != 0) {
        // The number of the page before is already printed, so only the counter moves on;
        // new_report_page would print that number again.
        ++report_page_counter;
        if (certificate_page.draw) certificate_page.draw(0, document);
    }
    page_count = report_page_counter;
    return 1;
}

int report_composer_runs() { return composer_runs; }

void new_report_page() {
    print_page_number(report_page_counter);
    ++report_page_counter;
}

void print_page_number(int n) {
    put_text_at(report_x(40), report_y(42), report_font, platform::format_text("%d", n));
}

void put_report_line(int column, int line, const std::string& text, int indent) {
    put_report_line_offset(column, line, 0.0, 0.0, text, indent);
}

void put_report_line_offset(int column, int line, double dx, double dy, const std::string& text,
                            int indent) {
    const std::vector<std::string> pieces = text_pieces(text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && ++line >= lines_per_page) {
            new_report_page();
            line = 0;
        }
        const int at = i == 0 ? column : column + indent;
        put_text_at(report_x(at) + dx, report_y(line) + dy, report_font, pieces[i]);
    }
    // Left on the last written line, not after it, so that more can be added to the same line, as
    // compose_snow_reduction does.
    report_line_counter = line;
}

void put_table_text(int column, int row, double dx, double dy, const std::string& text, int indent) {
    const std::vector<std::string> pieces = text_pieces(text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int at = i == 0 ? column : column + indent;
        // Pieces run down the table rows without any page turn, so the caller has to make sure
        // that there is room for them.
        put_text_at(table_x(at) + dx, table_y(row + static_cast<int>(i)) + dy, table_font, pieces[i]);
    }
    // Keeps the maximum over the cells written so far, so the tallest cell sets the height: three
    // pieces count as 2 extra rows.
    table_row_extra = std::max(table_row_extra, static_cast<int>(pieces.size()) - 1);
}

void draw_report_rule(int column, int line, double dx, double dy, int length, bool horizontal) {
    // The offsets move the start only. The far end comes from the grid, except that a horizontal
    // rule keeps the start's y and a vertical one its x, so the rule stays straight.
    const page_point start{report_x(column) + dx, 260.3 - 6.0 * line + dy};
    draw_rule(start, horizontal ? page_point{report_x(column + length), start.y}
                                : page_point{start.x, 260.3 - 6.0 * (line + length)});
}

void draw_table_rule(int column, int row, double dx, double dy, int length, bool horizontal) {
    // Starts 0.8 mm, half a column, left of the text of the same column, so a vertical rule does
    // not touch the first character.
    const page_point start{19.2 + 1.6 * column + dx, 260.3 - 4.0 * row + dy};
    draw_rule(start, horizontal ? page_point{19.2 + 1.6 * (column + length), start.y}
                                : page_point{start.x, 260.3 - 4.0 * (row + length)});
}

void put_text_at(double x, double y, int size, const std::string& text) {
    // The font is chosen anew for each text, so no caller depends on the size that was used last.
    select_report_font(size);
    draw_page_text({x, y}, text);
}

void put_text_at_int(int x, int y, int size, const std::string& text) {
    put_text_at(x, y, size, text);
}

void draw_segment_mm(int x1, int y1, int x2, int y2) { draw_segment_mm_real(x1, y1, x2, y2); }

void draw_segment_mm_real(double x1, double y1, double x2, double y2) { draw_rule({x1, y1}, {x2, y2}); }

void draw_circle_mark(double x, double y, double radius) { draw_page_circle({x, y}, radius); }

int replace_in_line(std::string& line, const std::string& pattern, const std::string& replacement) {
    // An empty pattern would be found at position 0 and insert the replacement, so it counts as
    // not found.
    if (pattern.empty()) return 0;
    // Replaces the first occurrence only; the result, 1 or 0, tells whether there was one.
    const std::size_t at = line.find(pattern);
    if (at == std::string::npos) return 0;
    line.replace(at, pattern.size(), replacement);
    return 1;
}

int to_table_rows(int position, int back) {
    return back == 0 ? position * 6 / 4 + 1 : position * 4 / 6 + 1;
}

double round_to_places(double x, int k) {
    const double scale = std::pow(10.0, k);
    // For values from 0 up, a half rounds up: 1.25 to one place becomes 12.5 + 0.5 = 13, then 1.3.
    return std::trunc(x * scale + 0.5) / scale;
}

double round_down_to_places(double x, int k) {
    // Goes to the lower neighbour for negative values too: to one place, 1.29 gives 1.2 and -1.21
    // gives -1.3.
    return std::floor(x * std::pow(10.0, k)) * std::pow(10.0, -k);
}
