/*
 * Prints the projected-area tables as boxed report lines, one direction at a time. When the
 * direction has sections, they are listed with their formulas, then summed band by band, and
 * summed again with a 5% surcharge if the project asks for it. The last table does not use those
 * sums: it shows the wind areas stored in the project, so it appears even without sections. Both
 * kinds of storey table run from the roof band downwards, adding up a cumulative area as they go.
 * Each box is opened and closed with the same header string, from which its rules are measured.
 */
#include "report/projected_area_report.h"

#include "calc/wall_quantity/area_sections.h"
#include "calc/wall_quantity/projected_areas.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

const char* const column_bar = "│";
const std::string horizontal = "─";

const char* const section_header =
    " │　　　　区画　　　　│　　　　　　　　　計算式　　　　　　　　　│　　  面積（㎡）　　│";
const char* const storey_header =
    " │　 階 　│　　　　　　　　　　　計算式　　　　　　　　　　　　　│　各階見付面積（㎡）│"
    "　累加見付面積（㎡）│";
const char* const used_header = " │　 階 　│　各階見付面積（㎡）│　累加見付面積（㎡）│";
const char* const surcharge_note =
    "　※木造軸組工法住宅の許容応力度設計(2008年版)P.45解説(1)より壁芯を用いた際に5%割増した"
    "見付面積";
// Must equal the 54 in the row formats of the formula column; a longer text would push the
// right-hand bars out of line.
constexpr std::size_t formula_width = 54;
constexpr double surcharge_factor = 1.05;

// A box rule that follows the header column for column: one "─" per two bytes of a column.
std::string box_rule(const std::string& header, const char* left, const char* joint,
                     const char* right) {
    const std::string bar = column_bar;
    std::string rule = std::string(" ") + left;
    // Measuring starts after the first bar. The storey column of the used-areas header holds 8
    // bytes between its bars, so it gets 4 strokes; a bar with no further bar behind it takes the
    // right corner instead of a joint.
    std::size_t start = header.find(bar) + bar.size();
    for (std::size_t next = header.find(bar, start); next != std::string::npos;
         start = next + bar.size(), next = header.find(bar, start)) {
        for (std::size_t i = 0; i < (next - start) / 2; ++i) rule += horizontal;
        rule += header.find(bar, next + bar.size()) == std::string::npos ? right : joint;
    }
    return rule;
}

void open_box(const char* header) {
    report_line(box_rule(header, "┌", "┬", "┐"));
    report_line(header);
    report_line(box_rule(header, "├", "┼", "┤"));
}

void close_box(const char* header) { report_line(box_rule(header, "└", "┴", "┘")); }

// Bands count upwards from 0, two per level. With 2 levels, band 3 is the roof, bands 2 and 1 are
// the upper and lower parts of the second level, and band 0 is the upper part of the first.
struct band_layout {
    int levels = calc_storey_count();
    int top_band() const { return 2 * levels - 1; }
};

// The label cell of a band's row: the roof for the top band, the penthouse level, else the
// storey with its upper (even band) or lower (odd band) part.
std::string band_label(int band, const band_layout& layout, const char* roof_label) {
    // Tested before the level is worked out: for 2 levels, band 3 would give level index 2, one
    // past the last.
    if (band == layout.top_band()) return std::string(" │ ") + roof_label + "│";
    const char* part = band % 2 == 0 ? "上" : "下";
    const int level = (band + 1) / 2;
    if (vkcom.penthouse_flag != 0 && level == layout.levels - 1)
        return platform::format_text(" │ PH階%s │", part);
    return platform::format_text(" │ %d階%s  │", level + vkcom.zone_info.storey_number_offset + 1,
                                 part);
}

bool has_sections(int direction) {
    for (const auto& band : projected_area_sections().bands[direction])
        for (const area_section& section : band)
            if (section.vertex_count > 0) return true;
    return false;
}

void print_section_title(int direction) {
    report_line(direction == 0 ? "■Ｘ方向" : "■Ｙ方向");
    open_box(section_header);
}

void print_section_table(int direction) {
    if (report_page_nearly_full(7)) report_new_page();
    print_section_title(direction);
    for (const auto& band : projected_area_sections().bands[direction])
        for (const area_section& section : band) {
            // A vertex count of 0 marks an entry without a shape; the other loops over sections
            // pass over it too.
            if (section.vertex_count == 0) continue;
            // Checked before each row, so that a full page ends with a closed box and the next one
            // starts with the title and header again.
            if (report_page_nearly_full(2)) {
                close_box(section_header);
                report_new_page();
                print_section_title(direction);
            }
            // Three vertices mean a triangle, half of width times height. Lengths are turned from
            // mm into m, so a triangle 3000 wide and 1500 high reads 3.000×1.500÷2.
            const char* format = section.vertex_count == 3 ? "%.3f×%.3f÷2" : "%.3f×%.3f  ";
            const std::string formula =
                platform::format_text(format, section.width() * 0.001, section.height() * 0.001);
            const std::string area = platform::format_text("%15.5f", section_area(section));
            report_line(platform::format_text(" │　%-16s　│　%-19s　　　　　　　　　 　│   %15s  │",
                                              section.number, formula.c_str(), area.c_str()));
        }
    close_box(section_header);
}

void print_storey_area_row(int band, const band_layout& layout, const std::string& formula,
                           double area, double cumulative) {
    report_line(band_label(band, layout, "屋根　 ") +
                platform::format_text("%-54s│ %19.5f│ %19.5f│", formula.c_str(), area, cumulative));
}

// The band's section numbers joined by "+", wrapped onto continuation rows at 54 characters;
// the figures stand on the first row.
void print_band_formula(int band, const band_layout& layout, double area, double cumulative,
                        const std::vector<area_section>& sections) {
    std::string formula;
    bool first_row = true;
    const auto flush = [&] {
        if (first_row)
            print_storey_area_row(band, layout, formula, area, cumulative);
        else
            report_line(platform::format_text(" │　　　　│%-54s│                    │                    │",
                                              formula.c_str()));
        first_row = false;
    };
    for (const area_section& section : sections) {
        if (section.vertex_count == 0) continue;
        // Only the very first number goes without a plus sign; a continuation row therefore starts
        // with one, showing that the sum runs on.
        const std::string next_number = (formula.empty() && first_row ? "" : "+") + std::string(section.number);
        // With 52 characters collected, a three-character addition would make 55 and moves to a
        // new row. The test for an empty formula keeps a single overlong number from causing a
        // blank row.
        if (!formula.empty() && formula.size() + next_number.size() > formula_width) {
            flush();
            formula.clear();
        }
        formula += next_number;
    }
    // Writes the last collected row. It also runs when no section had a shape, so the band's
    // figures are still printed.
    flush();
}

void print_storey_table(int direction, double factor) {
    const band_layout layout;
    open_box(storey_header);
    double cumulative = 0;
    const auto& bands = projected_area_sections().bands[direction];
    // Top band first, because the cumulative column holds the area of this band and of those above
    // it.
    for (int band = area_section_bands - 1; band >= 0; --band) {
        if (bands[band].empty()) continue;
        // The factor is applied to the band's sum before accumulation, so the cumulative figures
        // carry it as well: 10 m² becomes 10.5 m² at 1.05.
        const double area = band_area(bands[band]) * factor;
        cumulative += area;
        print_band_formula(band, layout, area, cumulative, bands[band]);
    }
    close_box(storey_header);
}

void print_used_areas(int direction) {
    const band_layout layout;
    // Keeps the table in one piece. Two levels give 10 lines: at most four band rows, the title,
    // three header lines and the closing rule need nine.
    if (report_page_nearly_full(static_cast<int16_t>(2 * layout.levels + 6))) report_new_page();
    report_line("  計算に用いる見付面積");
    open_box(used_header);
    double cumulative = 0;
    for (int band = layout.top_band(); band >= 0; --band) {
        // These are stored values, looked up by the part of the wind area the band belongs to. A
        // part with no area gets no row and leaves the cumulative sum unchanged.
        const float area = vkcom.wind_areas[0][direction][band_wind_area_part(band, layout.levels)];
        if (area == 0) continue;
        cumulative += area;
        report_line(band_label(band, layout, "屋根   ") +
                    platform::format_text(" %19.5f│ %19.5f│", area, cumulative));
    }
    close_box(used_header);
}

}  // namespace

void print_projected_area_table(int direction) {
    if (has_sections(direction)) {
        print_section_table(direction);
        print_storey_table(direction, 1.0);
        // The surcharged table comes in addition to the plain one, not in its place, so both sums
        // can be compared.
        if (vkcom.projected_area_surcharge != 0) {
            report_line(surcharge_note);
            print_storey_table(direction, surcharge_factor);
        }
    }
    print_used_areas(direction);
    if (direction == 0) report_blank_lines(2);
}

void print_projected_area_tables() {
    print_projected_area_table(0);
    print_projected_area_table(1);
}
