// The long-term and short-term force tables of a beam and their judgements.
#include "report/beam_check_simple.h"

#include "output/text_targets.h"
#include "platform/text.h"

using platform::format_text;

namespace {

// The ratio stands in the blanks after the formula's last "=".
constexpr int simple_ratio_column = 57;

// The row of a load item by its kind: the uniform load, a concentrated load by its number,
// or an area load.
std::string item_row(int kind, const force_row& r) {
    // The numbers follow a label of nine characters in each branch (one-digit P numbers included),
    // which keeps them under the headings; a new label needs the same width.
    const char* const numbers = "%10.1f   　%8.1f   　%8.1f   　%8.2f";
    if (kind == 0) return " w       " + format_text(numbers, r.moment, r.left, r.right, r.deflection);
    if (kind <= 80)
        return format_text(" P%1d      ", kind) +
               format_text(numbers, r.moment, r.left, r.right, r.deflection);
    return " ww      " + format_text(numbers, r.moment, r.left, r.right, r.deflection);
}

std::string total_row(const force_row& r) {
    return format_text("合計     %10.1f   　%8.1f   　%8.1f   　%8.2f", r.moment, r.left, r.right,
                       r.deflection);
}

// The value of one combination of an item's six values by load case.
double item_combination(beam_check_record& record, const float (&cases)[member_load_cases],
                        int k) {
    // All combinations are worked out on each call and one is kept; k must already lie in 0-9,
    // which combination_of guarantees for the callers here.
    float combined[beam_check_combinations];
    combine_beam_values(record, cases, combined);
    return combined[k];
}

// Gathers values that the record hands out one case at a time into the array of fixed size that
// combine_beam_values takes by reference.
template <typename Read>
void cases_of(Read read, float (&cases)[member_load_cases]) {
    for (int c = 0; c < member_load_cases; ++c) cases[c] = read(c);
}

// An item's row under the governing short-term combinations of moment, shear and deflection.
force_row short_term_row(beam_check_record& record, point_load_block& item) {
    // The bending code holds the combination in its tens and the check position in its last digit:
    // 43 gives combination 4 at position 3. The shear and deflection codes are combinations alone.
    // The three may differ, so one row can mix combinations.
    const int bending = record.bending_code();
    const int moment_k = combination_of(bending / 10), p = position_of(bending);
    const int shear_k = combination_of(record.shear_code());
    const int deflection_k = combination_of(record.deflection_code());
    float cases[member_load_cases];
    force_row r;
    cases_of([&](int c) { return item.m_table(p, c); }, cases);
    r.moment = item_combination(record, cases, moment_k);
    cases_of([&](int c) { return item.shear_left(c); }, cases);
    r.left = item_combination(record, cases, shear_k);
    cases_of([&](int c) { return item.shear_right(c); }, cases);
    r.right = item_combination(record, cases, shear_k);
    cases_of([&](int c) { return item.deflection(c); }, cases);
    r.deflection = item_combination(record, cases, deflection_k);
    return r;
}

// The rows of the present items and their sums.
template <typename Row>
force_row put_item_rows(beam_check_record& record, Row row_of) {
    force_row sum;
    for (int g = 0; g < 10; ++g) {
        point_load_block& item = record.load_group(g);
        if (item.valid() == 0) continue;
        const force_row r = row_of(record, item);
        // The cast keeps the kind within 0-255: a tag held as the negative byte -1 becomes 255 and
        // prints as an area load, not as a P with a negative number.
        put_text_line(item_row(static_cast<uint8_t>(item.tag()), r));
        sum.add(r);
    }
    return sum;
}

void put_bending(double moment, double z, double allowable, double ratio, bool long_term) {
    const char* format = long_term ? "Mmax/(Z×fb0L)     = %7.2f / (%7.2f × %5.2f)       =      %s"
                                   : "Mmax/(Z×fb0S)     = %7.2f / (%7.2f × %5.2f)       =      %s";
    put_text_line(with_ratio(
        format_text(format, moment, z, allowable, stress_judgement(ratio, long_term)), ratio,
        simple_ratio_column));
}

// With × and α counted as two bytes, the text up to the last "=" takes 57 bytes here and in
// put_bending, so a changed width or blank in either format must keep that count or the ratio
// lands elsewhere.
void put_shear(double alpha, double shear, double ae, double allowable, double ratio,
               bool long_term) {
    const char* format = long_term ? "α×Qmax/(Ae×fs0L)=(%5.2f×%8.2f)/(%7.2f×%7.2f)=      %s"
                                   : "α×Qmax/(Ae×fs0S)=(%5.2f×%8.2f)/(%7.2f×%7.2f)=      %s";
    put_text_line(with_ratio(
        format_text(format, alpha, shear, ae, allowable, stress_judgement(ratio, long_term)),
        ratio, simple_ratio_column));
}

void put_long_term_table(beam_check_record& record, const beam_check_factors& f) {
    put_text_line("長期     Mmax(kN･cm)     　 Qa(N)        Qb(N)       δ(cm)");
    const force_row sum = put_item_rows(record, long_term_row);
    put_text_line(total_row(sum));
    // The moment is in kN.cm and the shear in N, hence 0.1 here and 100 in the shear line: 1 N/mm2
    // is 0.1 kN/cm2 or 100 N/cm2.
    put_bending(record.m_max(0), record.z(), 0.1 * f.bending_safety * f.long_factor * record.fb(0),
                record.ratio_bending(0), true);
    put_shear(record.alpha(), record.q_max(0), record.ae(),
              f.long_factor * record.fs(0) * 100 * f.shear_safety, record.ratio_shear(0), true);
    put_text_line(long_deflection_line(record, f, "    "));
    // The joints are judged with the summed end shears of the rows above, still in N; the callee
    // turns them into kN.
    put_long_term_joint_lines(record, f, sum.left, sum.right);
}

void put_short_term_table(beam_check_record& record, const beam_check_factors& f) {
    put_text_line("");
    put_text_line("短期     Mmax(kN･cm)     　 Qa(N)        Qb(N)       δ(cm)");
    force_row sum = put_item_rows(record, short_term_row);
    // The total's moment and deflection are replaced by the record's maxima, so they agree with
    // the judgement lines below; the end shears remain the sums of the rows.
    sum.moment = record.m_max(1);
    sum.deflection = record.delta_max(1);
    put_text_line(total_row(sum));
    // Bending and shear take separate snow factors, since with snow state 1 each falls back to 1
    // unless combination 1 governs it.
    put_bending(record.m_max(1), record.z(), 0.1 * f.bending_safety * f.short_bending * record.fb(1),
                record.ratio_bending(1), false);
    put_shear(record.alpha(), record.q_max(1), record.ae(),
              f.short_shear * record.fs(1) * 100 * f.shear_safety, record.ratio_shear(1), false);
    if (notch_shown(f))
        put_text_line(format_text("δ/ %.2f(欠損低減)  = %.3f (cm) = l / %.1f", f.notch,
                                  record.delta_max(1), record.span_ratio(1)));
    else
        put_text_line(format_text("δ   = %.3f (cm) = l / %.1f", record.delta_max(1),
                                  record.span_ratio(1)));
    // Unlike the long-term lines, these take no sums from the table: the callee finds the largest
    // absolute end shear over combinations 1-9 from the record.
    put_short_term_joint_lines(record, "Qa");
}

}  // namespace

void print_simple_beam_tables(beam_check_record& record, const beam_check_factors& factors) {
    put_long_term_table(record, factors);
    put_short_term_table(record, factors);
}
