// The report tables of the horizontal diaphragms: the capacity tables and the check tables
// under earthquake and under wind.
#include "report/member_design/diaphragm_tables.h"

#include "calc/member_design/diaphragm_checks.h"
#include "calc/member_design/wind_pressure_centre.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

const char* const direction_letters[2] = {"Ｘ", "Ｙ"};
// A direction's first table starts on a fresh page once the page holds the first number of
// lines; a wall line goes on to the next page once it holds the second.
constexpr int first_table_lines = 64;
constexpr int table_page_lines = 70;
constexpr int hardware_group = 0;      // the beam-joint hardware at member ends of diaphragm edges
constexpr int description_bytes = 129;

struct table_rules {
    std::string top, separator, bottom;
};

// Box rules over columns of the given byte widths (a rule character takes two bytes).
table_rules rules_of(const std::vector<int>& widths) {
    // Joints sit between columns only, and each width is halved because a rule character fills two
    // bytes. Widths {8, 6} give four strokes, a joint and three strokes. Widths must therefore be
    // even; an odd one would come out a byte short.
    auto rule = [&widths](const char* left, const char* joint, const char* right) {
        std::string text = std::string(" ") + left;
        for (size_t n = 0; n < widths.size(); ++n) {
            if (n > 0) text += joint;
            for (int w = 0; w < widths[n] / 2; ++w) text += "─";
        }
        return text + right;
    };
    return {rule("┌", "┬", "┐"), rule("├", "┼", "┤"), rule("└", "┴", "┘")};
}

// The widths are the byte widths of the cells in the row formats below, padding included: "%9.2f "
// takes 10 and "%7.3f " takes 8. Change a format and its width together or the rules no longer
// meet the columns. The rules are built once, on first use.
const table_rules& capacity_rules() {
    static const table_rules rules = rules_of({8, 6, 10, 8, 10, 10, 8, 8, 10, 8});
    return rules;
}

// The two columns of width 4 hold the OK or NG mark with a blank on either side.
const table_rules& check_rules() {
    static const table_rules rules = rules_of({8, 10, 10, 10, 10, 10, 10, 4, 10, 4});
    return rules;
}

const char* const capacity_header[3] = {
    " │  　　  │ 　　 │単位長許容│ 　　　 │　 許容　 │ 合計許容 │        │  最大  │   必要   │        │",
    " │  通り  │床倍率│せん断耐力│ 奥行き │せん断耐力│せん断耐力│ スパン │ 床倍率 │ 引張耐力 │  金物  │",
    " │        │      │  (kN/m)  │  L (m) │   (kN)   │  Qa (kN) │ l (m)  │  ΔQa  │ TN1 (kN) │        │"};
// Used for every segment of an interval but the last; the cells that belong to the interval as a
// whole stay empty.
const char* const segment_row =
    " │        │%5.2f │%9.2f │%7.3f │%9.3f │          │        │        │          │        │";
const char* const last_segment_row =
    " │        │%5.2f │%9.2f │%7.3f │%9.3f │%9.3f │%7.3f │%7.3f │%9.3f │%-8s│";
const char* const capacity_line_row =
    " │%-8s│      │          │        │          │          │        │        │          │        │";

// Header lines of the check tables: the first, then the second for X and for Y loading,
// then the third.
struct check_header {
    // Only the second line depends on the direction: it names the two ends lower and upper for X,
    // left and right for Y, matching the order in which the shears are printed.
    const char* first;
    const char* second[2];
    const char* third;
};
const check_header seismic_header = {
    " │  　　  │負担地震力│ねじれ補正│ Wij      │ Pij      │せん断耐力│ せん断力 │ 　 │ せん断力 │ 　 │",
    {" │  通り  │ Qw (kN)  │係数　αe │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi下端  │判定│  Qi上端  │判定│",
     " │  通り  │ Qw (kN)  │係数　αe │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi左端  │判定│  Qi右端  │判定│"},
    " │        │ (=Vij)   │          │   (kN)   │   (kN)   │   (kN)   │   (kN)   │    │   (kN)   │    │"};
const check_header wind_header = {
    " │  　　  │負担風圧力│ねじれ補正│ Wij      │ Pij      │せん断耐力│ せん断力 │ 　 │ せん断力 │ 　 │",
    {" │  通り  │ QEiW(kN) │係数　αW │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi下端  │判定│  Qi上端  │判定│",
     " │  通り  │ QEiW(kN) │係数　αW │ Wij-1,j  │ wj-1,j   │ 　 Qa    │  Qi左端  │判定│  Qi右端  │判定│"},
    " │        │ (=Vij)   │          │   (kN)   │   (kN)   │   (kN)   │   (kN)   │    │   (kN)   │    │"};
const char* const interval_row =
    " │        │          │%9.3f │%9.3f │%9.3f │%9.3f │%9.3f │ %-2s │%9.3f │ %-2s │";
const char* const check_line_row =
    " │%-8s│%9.3f │%9.3f │%9.3f │%9.3f │          │          │    │          │    │";
const char* const totals_row =
    " │   計   │%9.3f │      　　│%9.3f │%9.3f │          │          │    │          │    │";

// The capacity table: per interval its segments, ΣQa, span, ΔQa, TN1 and the hardware.

void print_capacity_heading(int storey, int d) {
    put_text_line(platform::format_text(" %d階 %s方向", diaphragm_storey_number(storey), direction_letters[d]));
    put_text_line(capacity_rules().top);
    for (const char* line : capacity_header) put_text_line(line);
}

void print_hardware_note() {
    put_text_line(" ");
    // The formula as printed gives, for a largest multiplier of 2.0 and a span of 3.64 m, 1/2 x
    // 2.0 x 1.96 x 3.64 = 7.134 kN.
    put_text_line(" TN1：水平構面外周横架材端部の必要引張耐力＝1/2ｘ最大床倍率ΔQaｘP0(=1.96kN/m)ｘスパンl(m)");
    put_text_line(" ");
    // Only the first listed entry carries the caption; the flag is cleared after an entry is
    // printed, so skipped entries at the front do not use it up.
    bool first = true;
    const auto& entries = vkcom.spec_tables.horizontal_joint_specs[hardware_group];
    for (const horizontal_joint_spec& entry : entries) {
        if (entry.use_flag == 0) continue;
        put_text_line(platform::format_text(
            first ? "  金物  %8s：%-40s %6.3f (kN)" : "        %8s：%-40s %6.3f (kN)",
            cut_text(entry.symbol, printed_symbol_bytes).c_str(),
            cut_text(entry.description, description_bytes).c_str(), entry.tensile_capacity));
        first = false;
    }
}

// The hardware number counts from 1 in the same list that the note prints, unused entries
// included, so it is an index and not a rank among the listed ones. Below 1 means none was chosen
// and prints NG. The number must not exceed the list.
std::string hardware_symbol(int hardware) {
    if (hardware < 1) return "  ＮＧ";
    return cut_text(vkcom.spec_tables.horizontal_joint_specs[hardware_group][hardware - 1].symbol,
                    printed_symbol_bytes);
}

// Prints one row per segment between two neighbouring lines. With three segments the first two
// rows show only their own multiplier, depth and shear; the third adds ΣQa, span, ΔQa, TN1 and the
// hardware for the whole interval. A count of 0 prints no row.
void print_interval_capacity(int s, int d, int from, int to) {
    interval_capacity_record record;
    const int count = interval_capacity(s, d, from, to, record);
    for (int n = 0; n < count; ++n) {
        const diaphragm_segment& g = record.segments[n];
        const double unit = g.multiplier * diaphragm_unit_shear;
        put_text_line(n + 1 < count
                          ? platform::format_text(segment_row, g.multiplier, unit, g.depth, g.shear)
                          : platform::format_text(last_segment_row, g.multiplier, unit, g.depth,
                                                  g.shear, record.total_shear, record.span,
                                                  record.largest_multiplier,
                                                  record.required_tension,
                                                  hardware_symbol(record.hardware).c_str()));
    }
}

void print_capacity_direction(int storey, int d) {
    const int s = storey - 1;
    // Storeys count from 1 here, so kai itself is the top one; a penthouse counted as a storey
    // raises it by one, from 3 to 4 for kai = 3.
    const bool top_storey = storey == vkcom.kai + vkcom.penthouse_as_fourth;
    bool open = false;
    walk_diaphragm_lines(s, d, [&](int line, int previous) {
        // The heading waits for the first line of the walk, so a direction without lines prints
        // nothing, not even the hardware note.
        if (!open) {
            keep_lines_together(first_table_lines);
            if (d == 0 && top_storey) print_hardware_note();
            put_text_line(" ");
            print_capacity_heading(storey, d);
            open = true;
        }
        // The break is tested before the separator is written, so that rule follows either the
        // previous row or the repeated heading, never the closing rule. The interval and its line
        // are written after one test and are not split by another.
        break_table_page(table_page_lines, capacity_rules().bottom,
                         [&] { print_capacity_heading(storey, d); });
        put_text_line(capacity_rules().separator);
        // The first line has no predecessor and arrives with a negative previous. From the second
        // on, the interval is printed ahead of the line that ends it, so rows alternate line,
        // interval, line.
        if (previous >= 0) {
            print_interval_capacity(s, d, previous, line);
            put_text_line(capacity_rules().separator);
        }
        put_text_line(platform::format_text(capacity_line_row, diaphragm_line_name(d, line).c_str()));
    });
    if (open) put_text_line(capacity_rules().bottom);
}

void print_check_header(const check_header& header, int d) {
    put_text_line(check_rules().top);
    put_text_line(header.first);
    put_text_line(header.second[d]);
    put_text_line(header.third);
}

// Writes out the sums behind Ｃα. With ΣＶ = 30, ΣＰ = 10, 8 for the αij sum and 14 for the αij-1
// sum, the line reads (30 - 10 - 8) / (14 - 8) = 2.000. The quotient is taken from the record and
// not divided again here.
void print_balance(const seismic_balance& b) {
    const struct {
        const char* text;
        float value;
    } sums[] = {{"            ΣＰij                     = %7.3f", b.balance_sum_p},
                {"            C'i x Σ(αij-1 x Wij-1,j) = %7.3f", b.balance_sum_prev},
                {"            C'i x Σ(αij   x Wij-1,j) = %7.3f", b.balance_sum_cur},
                {"            ΣＶij                     = %7.3f", b.balance_sum_v}};
    for (const auto& sum : sums) put_text_line(platform::format_text(sum.text, sum.value));
    put_text_line(platform::format_text(
        "         Ｃα = (%7.3f -%7.3f -%7.3f ) / (%7.3f -%7.3f ) = %7.3f", b.balance_sum_v,
        b.balance_sum_p, b.balance_sum_cur, b.balance_sum_prev, b.balance_sum_cur, b.c_alpha));
}

const char* judgement(bool ok) {
    return ok ? "OK" : "NG";
}

// The walk hands over each line together with the interval before it, and the rows are printed
// from inside the callback. The column totals are known only when the walk returns, so the total
// row comes last.
void print_check_direction(int storey, int d, const check_load& load) {
    const int s = storey - 1;
    const bool seismic = load.kind == diaphragm_load::seismic;
    const check_header& header = seismic ? seismic_header : wind_header;
    const int number = diaphragm_storey_number(storey);
    const char* letter = direction_letters[d];
    const std::string heading =
        seismic ? platform::format_text(" %d階 %s方向  地震時　C'i = %.3f", number, letter, load.C)
                : platform::format_text(" %d階 %s方向      風圧時", number, letter);
    const std::string continued =
        seismic ? platform::format_text(" %d階 %s方向  地震時  C'i = %.3f", number, letter, load.C)
                : heading;
    const table_rules& rules = check_rules();
    bool open = false;
    const check_totals totals =
        walk_diaphragm_intervals(s, d, load, [&](const line_result& line, const interval_result* interval) {
            if (!open) {
                keep_lines_together(first_table_lines);
                put_text_line(" ");
                put_text_line(heading);
                // The balance belongs to the first page of the seismic table only; a continued
                // page repeats just the heading and the column header.
                if (seismic) print_balance(load.balance);
                print_check_header(header, d);
                open = true;
            }
            break_table_page(table_page_lines, rules.bottom, [&] {
                put_text_line(continued);
                print_check_header(header, d);
            });
            put_text_line(rules.separator);
            // A null interval marks a line with none before it; only the line's own row is then
            // printed.
            if (interval != nullptr) {
                put_text_line(platform::format_text(
                    interval_row, interval->factor, interval->weight, interval->force,
                    interval->capacity, interval->first_end, judgement(interval->first_ok),
                    interval->second_end, judgement(interval->second_ok)));
                put_text_line(rules.separator);
            }
            put_text_line(platform::format_text(check_line_row, diaphragm_line_name(d, line.line).c_str(),
                                                line.shear, line.factor, line.weight, line.force));
        });
    // With no lines the callback never opened the table, so there is no box to total or close.
    if (totals.lines == 0) return;
    put_text_line(rules.separator);
    put_text_line(platform::format_text(totals_row, totals.shear, totals.weight, totals.force));
    put_text_line(rules.bottom);
}

}  // namespace

// Takes the forces as they stand, so they must be prepared beforehand if they are to be fresh. The
// log form hands the whole storey over once, while the table form loops over X and Y and passes
// the storey index counted from 0.
int write_diaphragm_checks(int storey, diaphragm_load load, bool table) {
    if (!diaphragm_storey_valid(storey)) return 0;
    if (!table) {
        log_diaphragm_checks(storey, load);
        return 0;
    }
    for (int d = 0; d < 2; ++d)
        print_check_direction(storey, d, diaphragm_check_load(storey - 1, d, load));
    return 0;
}

int print_diaphragm_capacity_table(int storey, int) {
    if (!diaphragm_storey_valid(storey)) return 0;
    for (int d = 0; d < 2; ++d) print_capacity_direction(storey, d);
    return 0;
}

int print_diaphragm_check_seismic(int storey, int) {
    if (!diaphragm_storey_valid(storey)) return 0;
    // Must run before the tables are written, since the printing step only reads the results this
    // leaves behind.
    prepare_diaphragm_seismic(storey);
    return write_diaphragm_checks(storey, diaphragm_load::seismic, true);
}

int print_diaphragm_check_wind(int storey, int blank_line, int) {
    if (!diaphragm_storey_valid(storey)) return 0;
    // Comes after the storey test, so an invalid storey does not leave a stray blank line on the
    // page.
    if (blank_line != 0) put_text_line("      ");
    // The check works out the wind forces of the wall lines for this storey; the page leaves
    // those the calculation stored.
    const line_wind_forces_scope kept_wind_forces;
    // Has to follow the scope object above, which must exist before the wind forces are
    // overwritten. That object lives until the function returns, so the tables are still printed
    // from the forces worked out here.
    prepare_diaphragm_wind(storey);
    return write_diaphragm_checks(storey, diaphragm_load::wind, true);
}
