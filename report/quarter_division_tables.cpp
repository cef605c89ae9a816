/*
 * Writes the quarter-division tables of one storey, first for X and then for Y, against either
 * earthquake or wind. The entry function refreshes the quarter data, sets the starting line and
 * passes each direction on as a small check object. For each end quarter the rows add up
 * multiplier times wall length, divide the sum by the required quantity and store the ratio in the
 * storey's result record. The balance line reads those stored ratios back, so both quarters must
 * be written before it.
 */
#include "report/quarter_division_tables.h"

#include "calc/wall_quantity/quarter_division.h"
#include "calc/wall_quantity/required_wall_quantity.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

constexpr int dxf_text_layer = 4;
constexpr int full_page_first_line = 6;
constexpr int lower_half_first_line = 48;
constexpr int rows_per_page = 80;
constexpr int seismic_requirement = 0;
// A required quantity up to this (m) gives no ratio.
constexpr double least_requirement = 0.00001;
// Multipliers above this count as this (Order Art. 46).
constexpr double largest_multiplier = 5.0;
// Both end quarters hold enough walls by themselves from this ratio on.
constexpr double sufficient_ratio = 0.999999999;
constexpr double least_balance = 0.5;

// Plan quarters are numbered 0 to 3 across the direction; only the two outer ones are checked. The
// label tables are indexed by side, 0 or 1, not by these numbers.
constexpr int end_quarters[2] = {0, 3};

const char* const direction_marks[2] = {"Ｘ", "Ｙ"};
// How the figure draws the quarter lines of each direction.
const char* const quarter_line_styles[2] = {"─ - ─", "- - - -"};
const char* const quarter_labels[2][2] = {{"下側1/4", "上側1/4"}, {"左側1/4", "右側1/4"}};
const char* const both_sides[2] = {"上、下", "左、右"};

const char* const top_border = " ┌────┬──────────────┬──────────┬─────────┬─────┐";
const char* const separator = " ├────┼──────────────┼──────────┼─────────┼─────┤";
const char* const bottom_border = " └────┴──────────────┴──────────┴─────────┴─────┘";

void line(const std::string& text) {
    put_text_line(text);
}

// The check of one storey and direction against one requirement.
struct quarter_check {
    int storey;
    int direction;
    int requirement;
    double unit;  // the storey's unit wall length (m/m2)

    storey_result_record& result() const { return vkcom.kcal[storey]; }

    // Returns a reference into the storey's results, so assigning to it stores the ratio for the
    // chosen requirement.
    float& ratio(int quarter) const {
        return requirement == seismic_requirement ? ratio_earthquake(result(), direction, quarter)
                                                  : ratio_wind(result(), direction, quarter);
    }

    // The quarter's unit wall length: against earthquake by the storeys standing over it.
    double quarter_unit(int quarter) const {
        // Wind uses one value for the whole storey and direction. Against earthquake each quarter
        // has its own, which can differ from the unit length printed in the heading; the count
        // handed back is not used here.
        if (requirement != seismic_requirement) return unit;
        int uncounted = 0;
        return required_wall_ratio(storey, direction, quarter, uncounted);
    }

    void heading(const char* column_head) const {
        line(platform::format_text(
            " %d階 %s方向（%7s）   ()内の数値は1/4内の累計値    単位壁長  %.3f（ｍ／㎡）",
            report_storey_number(storey), direction_marks[direction],
            quarter_line_styles[direction], unit));
        line(top_border);
        line(column_head);
    }
};

const char* const column_head =
    " │        │ 必要壁量（ｍ）      　  　 │        αili       │     Σαili      │壁量充足率│";
const char* const repeated_column_head =
    " │        │ 必要壁量（ｍ）     　　    │        αili       │     Σαili      │壁量充足率│";

// Rows of one end quarter, one per multiplier that has walls; its sufficiency ratio is
// stored. True when the quarter has walls.
bool quarter_rows(const quarter_check& check, int side) {
    const int quarter = end_quarters[side];
    const char* label = quarter_labels[check.direction][side];
    const double area = side_floor_area(check.result(), check.direction, quarter);
    const double unit = check.quarter_unit(quarter);
    const double required = area * unit;
    line(separator);
    const multiplier_bins& bins = wall_length_by_multiplier[check.storey][check.direction][quarter];
    // Rows are counted beforehand because the ratio belongs on the last one, and bins of zero
    // length print nothing.
    int rows = 0;
    for (const auto& [bin, length] : bins) rows += length != 0 ? 1 : 0;
    if (rows == 0) {
        line(
            platform::format_text(" │%7s │       %6.2f     　　      │                    │   0.00 "
                                  " (   0.00)│    0.00  │",
                                  label, required));
        // Stored even without walls, so that the balance line does not pick up a ratio left from
        // an earlier run.
        check.ratio(quarter) = 0;
        return false;
    }
    double sum = 0;
    int row = 0;
    for (const auto& [bin, length] : bins) {
        if (length == 0) continue;
        // Bins are hundredths of a multiplier: 250 means 2.5, while 700 would be 7.0 and counts as
        // 5.0.
        const double multiplier = std::min(bin * 0.01, largest_multiplier);
        const double effective = multiplier * length;
        sum += effective;
        const bool first = row == 0;
        const bool last = ++row == rows;
        std::string ratio_text = "      ";
        if (last) {
            // The sum is complete only on the last row. With 2.00 m at 2.5 and 1.00 m at 5.0 it is
            // 10.00; against 20.00 m² × 0.250 = 5.00 the ratio is 2.00. A requirement of
            // practically nothing gives 0 instead of a division by zero.
            const double ratio = required > least_requirement ? sum / required : 0.0;
            check.ratio(quarter) = static_cast<float>(ratio);
            ratio_text = platform::format_text("%6.2f", ratio);
        }
        const std::string required_text =
            first ? platform::format_text("%6.2f = %.3f × %.3f", required, area, unit) : "      ";
        line(platform::format_text(" │%7s │%26s  │ %5.2f  ×  %5.2f   │%7.2f  (%7.2f)│  %6s  │",
                                   first ? label : "", required_text.c_str(), multiplier, length,
                                   effective, sum, ratio_text.c_str()));
    }
    return true;
}

void direction_table(const quarter_check& check) {
    check.heading(column_head);
    // The first quarter is written as part of this condition, so it has to stay the leftmost
    // operand. A page break can fall only between the two quarters, and never in DXF output.
    if (quarter_rows(check, 0) && is_dxf_output() == 0 && is_page_full(rows_per_page) != 0) {
        line(bottom_border);
        break_to_fresh_page();
        check.heading(repeated_column_head);
    }
    quarter_rows(check, 1);
    line(bottom_border);
    line(quarter_balance_line(check.ratio(0), check.ratio(3), check.direction));
    line("");
}

}  // namespace

std::string quarter_balance_line(float lower, float upper, int direction) {
    const double a = lower;
    const double b = upper;
    // A zero divisor gives a quotient of 0, so if either quarter has no walls the balance is 0 and
    // the judgement is ＮＧ.
    const double a_over_b = b != 0 ? a / b : 0.0;
    const double b_over_a = a != 0 ? b / a : 0.0;
    // The smaller quotient keeps the balance at 1 or below: ratios 0.60 and 1.50 print as 0.60 ／
    // 1.50 ＝ 0.40.
    const bool lower_first = a_over_b < b_over_a;
    const double balance = lower_first ? a_over_b : b_over_a;
    std::string text = platform::format_text("         壁量充足率比      %.2f ／ %.2f ＝ %.2f",
                                             lower_first ? a : b, lower_first ? b : a, balance);
    text += balance < least_balance ? "   ＜ 0.5  " : "   ≧ 0.5  ";
    // Overrides a poor balance: 1.20 and 3.00 also give 0.40 and still print ＜ 0.5, but pass
    // because each quarter is sufficient.
    if (a > sufficient_ratio && b > sufficient_ratio)
        return text + platform::format_text("ＯＫ （%s充足率≧1.0のため）", both_sides[direction]);
    return text + (balance < least_balance ? "ＮＧ" : "ＯＫ");
}

int print_quarter_division_table(int full_page, int storey, int requirement) {
    const bool dxf = is_dxf_output() != 0;
    if (dxf) set_dxf_layer(dxf_text_layer);
    // Has to run before the tables, which read the wall lengths by multiplier.
    calc_quarter_division();
    if (!dxf) set_line_count(full_page != 0 ? full_page_first_line : lower_half_first_line);
    const int s = storey - 1;
    line("");
    for (int d = 0; d < 2; ++d) {
        storey_result_record& result = vkcom.kcal[s];
        // The earthquake value is the same for both directions; the wind value is taken per
        // direction.
        const double unit = requirement == seismic_requirement ? art46_ratio(result)
                                                               : wind_unit_wall_length(result, d);
        direction_table({s, d, requirement, unit});
    }
    line("  ※各階各方向の存在壁量は、壁倍率5.0を超える壁は令46条の規定により5.0として計算");
    line(" ");
    return 0;
}
