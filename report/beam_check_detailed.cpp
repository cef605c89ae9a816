// The moment distribution tables of a beam and their judgements in two-line form.
#include "report/beam_check_detailed.h"

#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cmath>
#include <vector>

using platform::format_text;

namespace {

constexpr int line_bytes = 200;
// A moment is written as ten places and two blanks, twelve bytes at a step of eleven. Each further
// moment therefore covers just the last blank of the one before and never its digits.
constexpr int value_step = 11;
constexpr double shown_value = 0.0001;
// The ratio of a two-line judgement stands in the blanks after its "=".
constexpr int ratio_column = 21;

// Byte columns of the tables: without snow the labels are short, with snow the combination
// labels carry the snow share and everything moves right.
struct table_columns {
    // Columns are counted in bytes from 0, so a double-byte character takes two of them.
    int header_text;  // "Md中央"
    int first_label;  // the first concentrated-load label of the header
    int first_value;  // the first moment of a row
};
// The first load label stands at 25 = 14 + 11, over the second moment of a row, because the first
// moment is the one at mid-span.
constexpr table_columns without_snow{12, 25, 14};
constexpr table_columns with_snow{20, 35, 22};

// A line of fixed byte columns: each piece is placed at its column over blanks and the line
// ends with the last piece placed. Nothing goes beyond the line's 200 bytes.
class column_line {
public:
    // Later pieces overwrite earlier ones, and this is how the padding behind labels gives way to
    // values. The line ends where the last piece ends and not at the furthest one, so pieces must
    // be placed from left to right or the tail is lost. A column outside the line is ignored.
    void place(int column, const std::string& piece) {
        if (column < 0 || column >= line_bytes) return;
        std::string kept = piece;
        if (column + static_cast<int>(kept.size()) > line_bytes) kept = cut_to(piece, line_bytes - column);
        text_.replace(static_cast<size_t>(column), kept.size(), kept);
        end_ = column + static_cast<int>(kept.size());
    }
    std::string text() const { return text_.substr(0, static_cast<size_t>(end_)); }

private:
    static std::string cut_to(const std::string& piece, int bytes) {
        // One byte more than wanted is kept before the cut. This is possible because `place` calls
        // here only when the piece is longer than the room left.
        std::string kept = piece.substr(0, static_cast<size_t>(bytes) + 1);
        cut_sjis_text(kept.data(), bytes);
        // Going through c_str ends the result at the first zero byte, so its length is that of the
        // shortened text and not of the buffer.
        return kept.c_str();
    }
    std::string text_ = std::string(line_bytes, ' ');
    int end_ = 0;
};

bool is_cantilever(beam_check_record& record) {
    return record.kind() == 272 || record.kind() == 288;
}

// A row: its label at column 0, the moments at their steps (values within +-0.0001 left
// out when `skip_small`, the later ones moving left), then the end shears and the deflection
// directly after the last moment.
std::string moment_row(const std::string& label, const table_columns& columns,
                       const std::vector<double>& moments, bool skip_small, double left,
                       double right, double deflection) {
    column_line line;
    line.place(0, label);
    // Counts the moments written, not those looked at, so a skipped moment leaves no gap.
    int placed = 0;
    for (double m : moments) {
        if (skip_small && std::fabs(m) <= shown_value) continue;
        line.place(columns.first_value + value_step * placed++, format_text("%10.1f  ", m));
    }
    // Starts one byte before the next moment slot, on a trailing blank of the last moment. Without
    // snow and with two moments written, that is 14 - 1 + 2 × 11 = 35.
    line.place(columns.first_value - 1 + value_step * placed,
               format_text("%8.1f%8.1f%8.2f  ", left, right, deflection));
    return line.text();
}

// The load number heading the moment under concentrated load j (from 1): item 0 is the
// uniform load when the beam carries one.
int point_label(beam_check_record& record, int j) {
    const bool uniform = record.w_long() + record.w_added() > 1e-5;
    // With a uniform load, concentrated load 2 is item 2; without one it is item 1, since the
    // items then start with the first concentrated load.
    return static_cast<uint8_t>(record.load_group(uniform ? j : j - 1).tag());
}

void put_header(beam_check_record& record, const table_columns& columns, bool snow) {
    if (is_cantilever(record)) {
        put_text_line(snow ? "                       Md(kN･cm)   Qa(N)   Qb(N)  δ(cm)"
                           : "               Md(kN･cm)   Qa(N)   Qb(N)  δ(cm)");
        return;
    }
    const int n = point_positions(record);
    column_line line;
    // The blanks behind each heading are overwritten by the next one placed. With two concentrated
    // loads and no snow, the labels stand at 25 and 36 and the shear headings at 47.
    line.place(columns.header_text, snow ? "Md中央(kN･cm)         " : "Md中央(kN･cm)          ");
    for (int j = 1; j <= n; ++j)
        line.place(columns.first_label + value_step * (j - 1),
                   format_text(snow ? "    Md%1d               " : "      Md%1d        ",
                               point_label(record, j)));
    line.place(columns.first_label + value_step * n,
               snow ? " Qa(N)   Qb(N)  δ(cm)" : "   Qa(N)   Qb(N)  δ(cm)");
    put_text_line(line.text());
}

std::string item_label(int kind, const char* case_name) {
    // The labels are padded well past the first value column. The values overwrite the surplus, so
    // rows start at the same place whatever the length of the case name.
    if (kind == 0) return format_text("w (%6s)                 ", case_name);
    if (kind <= 80) return format_text("P%1d(%6s)               ", kind, case_name);
    return format_text("ww(%6s)               ", case_name);
}

void put_item_rows(beam_check_record& record, const table_columns& columns) {
    const int n = point_positions(record);
    // The load case is the outer loop, so all items of one case stand together. An item gets a row
    // in the cases where its own load reaches 0.0001.
    for (int c = 0; c < member_load_cases; ++c)
        for (int g = 0; g < 10; ++g) {
            point_load_block& item = record.load_group(g);
            if (std::fabs(item.load(c)) < shown_value) continue;
            std::vector<double> moments;
            // Position 0 is mid-span and positions 1 to n lie under the concentrated loads, hence
            // n + 1 moments.
            for (int j = 0; j <= n; ++j) moments.push_back(item.m_table(j, c));
            put_text_line(moment_row(item_label(static_cast<uint8_t>(item.tag()),
                                                beam_load_case_names[c]),
                                     columns, moments, true, item.shear_left(c),
                                     item.shear_right(c), item.deflection(c)));
        }
}

// The positions whose total moments are printed: a cantilever's moments stand at the fixed
// end and the loads short of the free end.
int total_positions(beam_check_record& record) {
    // With three concentrated loads an ordinary beam shows four totals and a cantilever three. A
    // cantilever without any still shows one, at its fixed end.
    const int n = point_positions(record);
    if (!is_cantilever(record)) return n + 1;
    return n == 0 ? 1 : n;
}

void put_total_rows(beam_check_record& record, const table_columns& columns) {
    const int positions = total_positions(record);
    for (int c = 0; c < member_load_cases; ++c) {
        const double left = record.q_left(c), right = record.q_right(c), delta = record.delta(c);
        // A case is left out when both end shears and the deflection are negligible; the moments
        // are not consulted. In the rows that remain, small moments are kept so that the totals
        // stay under their headings.
        if (std::fabs(left) <= shown_value && std::fabs(right) <= shown_value &&
            std::fabs(delta) <= shown_value)
            continue;
        std::vector<double> moments;
        for (int j = 0; j < positions; ++j) moments.push_back(record.m_table(j, c));
        put_text_line(moment_row(format_text("計(%6s)             ", beam_load_case_names[c]),
                                 columns, moments, false, left, right, delta));
    }
}

// Indexed by combination in the order combine_beam_values fills its results, so the two must stay
// in step. The first two are empty because those combinations carry no horizontal load.
const char* const combination_suffixes[beam_check_combinations] = {
    "", "", "+地震(水) ", "-地震(水) ", "+地震(直) ", "-地震(直) ",
    "+風圧(水) ", "-風圧(水) ", "+風圧(直) ", "-風圧(直) "};

std::string combination_label(beam_check_record& record, int k, bool snow) {
    if (!snow) return k == 0 ? "長期               " : std::string("長期") + combination_suffixes[k];
    // Maps the ten combinations to four snow shares: 0 and 1 have their own, the seismic ones 2 to
    // 5 use share 2 and the wind ones 6 to 9 use share 3. Combination 7 thus shows share 3 with
    // the suffix for negative wind.
    const int share = k < 2 ? k : k < 6 ? 2 : 3;
    return format_text("長期+%.2f積雪", static_cast<double>(record.snow_share(share))) +
           (k < 2 ? "          " : combination_suffixes[k]);
}

template <typename Read>
void combine(beam_check_record& record, Read read, float (&combined)[beam_check_combinations]) {
    // Gathers one quantity over all load cases through `read` and turns it into its combinations.
    // Shears, deflection and moments all pass through here, so they follow the same rules.
    float cases[member_load_cases];
    for (int c = 0; c < member_load_cases; ++c) cases[c] = read(c);
    combine_beam_values(record, cases, combined);
}

void put_combination_rows(beam_check_record& record, const table_columns& columns, bool snow) {
    const int n = point_positions(record);
    float left[beam_check_combinations], right[beam_check_combinations],
        delta[beam_check_combinations];
    combine(record, [&](int c) { return record.q_left(c); }, left);
    combine(record, [&](int c) { return record.q_right(c); }, right);
    combine(record, [&](int c) { return record.delta(c); }, delta);
    // The moments are combined position by position but printed combination by combination, so the
    // outer index here is the combination and the inner one the position.
    std::vector<std::vector<double>> moments(beam_check_combinations);
    for (int j = 0; j <= n; ++j) {
        float combined[beam_check_combinations];
        combine(record, [&](int c) { return record.m_table(j, c); }, combined);
        for (int k = 0; k < beam_check_combinations; ++k) moments[k].push_back(combined[k]);
    }
    for (int k = 0; k < beam_check_combinations; ++k) {
        // Without snow there is no short-term snow combination.
        if (!snow && k == 1) continue;
        put_text_line(moment_row(combination_label(record, k, snow), columns, moments[k], true,
                                 left[k], right[k], delta[k]));
    }
}

void put_judged(const std::string& formula, double ratio, bool long_term) {
    put_text_line(formula);
    // The second line has the judgement behind its equals sign, and the ratio is then set into the
    // blanks between them.
    put_text_line(with_ratio(std::string("                   =       ") +
                                 stress_judgement(ratio, long_term),
                             ratio, ratio_column));
}

void put_long_term_judgements(beam_check_record& record, const beam_check_factors& f) {
    // Adds up the long-term rows of the valid load items. The end forces of the sum go to the
    // joint lines at the end.
    force_row sum;
    for (int g = 0; g < 10; ++g)
        if (record.load_group(g).valid() != 0) sum.add(long_term_row(record, record.load_group(g)));
    put_text_line("");
    put_text_line("長期");
    // The factor 0.1 turns N/mm2 into kN/cm2, to suit moments in kN･cm and Z in cm3: 10 N/mm2 on
    // 500 cm3 carries 500 kN･cm. The ratio comes from the record and is not recomputed from the
    // printed figures.
    put_judged(format_text("Mmax/(Z×fb0L)     = %7.2f / (%7.2f × %5.2f)", record.m_max(0),
                           record.z(), 0.1 * f.bending_safety * f.long_factor * record.fb(0)),
               record.ratio_bending(0), true);
    // Shear is in N and Ae in cm2, so the strength is multiplied by 100 to get N/cm2: 0.8 N/mm2 on
    // 100 cm2 carries 8000 N.
    put_judged(format_text("α×Qmax/(Ae×fs0L)= (%5.2f × %8.2f) / (%7.2f × %7.2f)", record.alpha(),
                           record.q_max(0), record.ae(),
                           f.long_factor * record.fs(0) * 100 * f.shear_safety),
               record.ratio_shear(0), true);
    put_text_line(long_deflection_line(record, f, "   "));
    put_long_term_joint_lines(record, f, sum.left, sum.right);
}

void put_short_term_judgements(beam_check_record& record, const beam_check_factors& f) {
    put_text_line("");
    put_text_line("短期");
    // The short term has separate factors for bending and for shear, where the long term uses one
    // factor for both.
    put_judged(format_text("Mmax/(Z×fb0S)     = %7.2f / (%7.2f × %5.2f)", record.m_max(1),
                           record.z(), 0.1 * f.bending_safety * f.short_bending * record.fb(1)),
               record.ratio_bending(1), false);
    put_judged(format_text("α×Qmax/(Ae×fs0S)= (%5.2f × %8.2f) / (%7.2f × %7.2f)", record.alpha(),
                           record.q_max(1), record.ae(),
                           f.short_shear * record.fs(1) * 100 * f.shear_safety),
               record.ratio_shear(1), false);
    // Both forms print the stored deflection unchanged. The first merely names the notch factor in
    // its label, and no division takes place here.
    if (notch_shown(f))
        put_text_line(format_text("δ/%.2f(欠損低減) = %.3f (cm) = l / %.1f", f.notch,
                                  record.delta_max(1), record.span_ratio(1)));
    else
        put_text_line(format_text("δ    = %.3f (cm) = l / %.1f", record.delta_max(1),
                                  record.span_ratio(1)));
    put_short_term_joint_lines(record, "Qb");
}

}  // namespace

void print_detailed_beam_tables(beam_check_record& record, const beam_check_factors& factors,
                                bool on_paper) {
    const bool snow = record.snow_mode() != 0;
    // One set of columns serves the header and all rows, which keeps the values under their
    // headings.
    const table_columns& columns = snow ? with_snow : without_snow;
    put_header(record, columns, snow);
    if (snow && on_paper) put_text_line("");
    put_item_rows(record, columns);
    put_text_line("");
    put_total_rows(record, columns);
    put_text_line("");
    put_combination_rows(record, columns, snow);
    put_long_term_judgements(record, factors);
    put_short_term_judgements(record, factors);
}
