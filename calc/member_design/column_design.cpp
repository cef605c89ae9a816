/*
 * Runs the column check over the whole grid in two passes. The design pass goes through the
 * analysis cases and keeps on each column the figures of the case that governs; the output pass
 * recomputes that case for the flagged columns and copies it into the result records. Both passes
 * and the numbering between them share the walk of for_each_node_column, which keeps numbers and
 * records in step. The selected analysis case and column_case_counter are global state, so a case
 * has to be selected before a check runs.
 */
#include "calc/member_design/column_design.h"

#include "calc/member_design/column_check.h"
#include "calc/member_design/column_data.h"
#include "calc/member_design/column_groups.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

// Also the bound against which output_pass tests a stored governing case.
constexpr int checked_cases = 5;

// Gives -1 for a building without storeys, so the walks over storeys do not run at all.
int top_storey() { return std::min(calc_storey_count(), storey_slot_count) - 1; }

// The last node index of the walks over the grid: one past the last grid line.
int node_walk_end(int d) { return std::clamp(vkcom.spnmax[d], 0, node_grid_size - 1); }

// The column standing at the node, or null.
column_record* column_of(int storey, const node_record& node) {
    // node.cc counts columns from 1, and 0 or less means none stands here. The storey's count is
    // capped at the table size, so a count that is too large cannot lead past its end.
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (vkcom.c_h[storey] == nullptr || node.cc <= 0 || node.cc > count) return nullptr;
    column_record& column = vkcom.c_h[storey][node.cc - 1];
    return is_live(column) ? &column : nullptr;
}

using column_visit = std::function<void(int storey, int x, int y, column_record& column)>;

// Every column standing at a node, storeys from the top down, then Y, then X.
void for_each_node_column(const column_visit& visit) {
    // Callers depend on this order: the output numbers are handed out in it and the result records
    // are filled in it, so both change together if it does.
    for (int storey = top_storey(); storey >= 0; --storey)
        for (int y = 0; y <= node_walk_end(1); ++y)
            for (int x = 0; x <= node_walk_end(0); ++x)
                if (column_record* column = column_of(storey, vkcom.htbl[storey][y][x]))
                    visit(storey, x, y, *column);
}

// governing_case is left alone: case 0 overwrites it for a column with node forces, and a column
// without them keeps its old value, which output_pass therefore tests for range.
void clear_case_results(column_record& column) {
    column.case_long_snow_axial = 0;
    column.case_max_short_axial = 0;
    std::fill_n(column.case_seismic_axials, 4, 0.0f);
    column.case_long_ratio = 0;
    column.case_short_ratio = 0;
    std::fill_n(column.case_wind_moments, 4, 0.0f);
    column.case_wind_ratio = 0;
    column.case_wind_ratio_leeward = 0;
    column.output_number = 0;
    column.output_flag = 0;
}

// Checks the column at node (x, y) in the analysis case selected; false when the node has
// no node forces.
bool check_at_node(int mode, column_check_work& work, int storey, int x, int y,
                   const column_record& column) {
    // The check can stop early and leave fields untouched, so without this reset figures of the
    // previous column would show through. It comes before the test for forces, so a false return
    // leaves an all-zero record.
    work = column_check_work{};
    const node_record& node = vkcom.htbl[storey][y][x];
    const node_force_record* forces = node_force_entry(node);
    if (forces == nullptr) return false;
    check_column_section(mode, work, storey, x, y,
                         static_cast<int>(&column - vkcom.c_h[storey]),
                         static_cast<int>(forces - vkcom.node_force_block));
    return true;
}

void design_pass(column_check_work& work) {
    // The shared counter is itself the loop variable, because keep_governing_column_case reads it
    // to recognise case 0 and to record the case number. It stands at 5 after the loop.
    for (column_case_counter = 0; column_case_counter < checked_cases; ++column_case_counter) {
        select_analysis_case(column_case_counter);
        for_each_node_column([&](int storey, int x, int y, column_record& column) {
            // Results of an earlier run are cleared in the first case only; clearing in each case
            // would wipe the governing figures gathered so far.
            if (column_case_counter == 0) clear_case_results(column);
            if (!check_at_node(column_design_pass, work, storey, x, y, column)) return;
            keep_governing_column_case(work, column);
            // One case with this mark is enough to report the column, since later cases do not
            // take the flag back.
            if (column.check_mark == -1) column.output_flag = 1;
        });
    }
}

int number_reported_columns() {
    int count = 0;
    for_each_node_column([&](int, int, int, column_record& column) {
        // Numbers start at 1, and columns not reported keep the 0 from clear_case_results.
        if (column.output_flag == 1) column.output_number = static_cast<int16_t>(++count);
    });
    return count;
}

void drop_results() {
    // Swapping with an empty temporary hands the memory back, which clear() need not do.
    std::vector<column_check_record>().swap(result_lists.column_check_results);
    vkcom.column_check_count = 0;
}

void output_pass(column_check_work& work) {
    // The list must hold one record per flagged column, so output_flag may not change between the
    // counting and this pass. The iterator also advances for a column without node forces in its
    // case, whose record is then filled from the zeroed work.
    auto record = result_lists.column_check_results.begin();
    for_each_node_column([&](int storey, int x, int y, column_record& column) {
        if (column.output_flag != 1) return;
        // A column never checked may carry any case from the file.
        const int governing = column.governing_case >= 0 && column.governing_case < checked_cases
                                  ? column.governing_case
                                  : 0;
        select_analysis_case(governing);
        check_at_node(column_output_pass, work, storey, x, y, column);
        record->group_number() = column.group_number;
        fill_column_check_record(work, *record, column);
        ++record;
    });
}

bool heavy_snow_area() { return vkcom.general_items.heavy_snow_flag != 0; }

int16_t snow_factor_percent(double factor) {
    // The cast truncates, and the small addend lifts products that land just under a whole number:
    // 0.29 * 100 is 28.999... in binary and would become 28. A factor of 1.3 gives 130.
    return static_cast<int16_t>((factor + 1e-10) * 100);
}

double grid_span_length(int d, int slot) {
    const building_shape_area& shape = vkcom.building_shape;
    return d == 0 ? shape.span_lengths_x[slot] : shape.span_lengths_y[slot];
}

// The longest run along direction d over all storeys: per storey the run from the first
// column met to the last one met so far, measured after each grid line of the walk.
double longest_run(int d) {
    const int across = 1 - d;
    double longest = 0;
    for (int storey = 0; storey <= top_storey(); ++storey) {
        bool started = false;
        int start = 0, end = 0;
        for (int line = 0; line <= node_walk_end(across); ++line) {
            for (int along = 0; along <= node_walk_end(d); ++along) {
                const node_record& node = d == 0 ? vkcom.htbl[storey][line][along]
                                                 : vkcom.htbl[storey][along][line];
                if (node.cc <= 0) continue;
                if (started)
                    end = along;
                else
                    start = along, started = true;
            }
            double run = 0;
            for (int slot = start + 1; slot <= end; ++slot) run += grid_span_length(d, slot);
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace

// The cell map has to be ready before the design pass, whose wind widths read it. Without memory
// for the work record it returns -1 before anything is changed; with no column to report, or no
// memory for the records, it returns -1 with an empty list and a count of 0.
int calc_column_sections() {
    std::unique_ptr<column_check_work> work(new (std::nothrow) column_check_work{});
    if (!work) return -1;
    mark_outside_cells();
    calc_overturning_lengths();
    design_pass(*work);
    // The design pass ends with the last case selected, so case 0 is restored before the grouping.
    select_analysis_case(0);
    group_columns();
    const int count = number_reported_columns();
    drop_results();
    if (count == 0) return -1;
    try {
        result_lists.column_check_results.assign(count, column_check_record{});
    } catch (const std::bad_alloc&) {
        drop_results();
        return -1;
    }
    vkcom.column_check_count = count;
    output_pass(*work);
    return 0;
}

int keep_governing_column_case(const column_check_work& work, column_record& column) {
    const bool bearing_counts = vkcom.zone_info.short_term_bearing_check_flag != 0;
    // Narrowed before the comparison because the stored ratio is a float; a double could otherwise
    // look larger than its own rounded copy.
    const float short_ratio = static_cast<float>(work.short_compression_ratio);
    const float bearing_ratio = static_cast<float>(work.short_bearing_ratio);
    // Case 0 is taken unconditionally, and a later case needs a strictly larger ratio, so on a tie
    // the earlier one stays. With bearing counted, compression 0.62 and bearing 0.70 store 0.70,
    // and a later 0.68 does not govern; without it 0.62 is stored and 0.68 does.
    const bool governs = column_case_counter == 0 || short_ratio > column.case_short_ratio ||
                         (bearing_counts && bearing_ratio > column.case_short_ratio);
    if (!governs) return 0;
    column.governing_case = static_cast<int16_t>(column_case_counter);
    column.case_long_snow_axial = static_cast<float>(work.n_long_snow);
    column.case_max_short_axial = static_cast<float>(work.n_short_max);
    // X +E, Y +E, X -E, Y -E.
    const int seismic_order[4] = {0, 2, 1, 3};
    for (int k = 0; k < 4; ++k)
        column.case_seismic_axials[k] = static_cast<float>(work.n_short[seismic_order[k]]);
    // The long-term ratio belongs to the case chosen by the short-term ones; it has no part in the
    // choice and need not be the largest of all cases.
    column.case_long_ratio =
        static_cast<float>(std::max(work.long_compression_ratio, work.long_bearing_ratio));
    column.case_short_ratio = static_cast<float>(
        bearing_counts ? std::max(work.short_compression_ratio, work.short_bearing_ratio)
                       : work.short_compression_ratio);
    const double moments[4] = {work.m_x, work.m_y, work.m_x_leeward, work.m_y_leeward};
    for (int k = 0; k < 4; ++k) column.case_wind_moments[k] = static_cast<float>(moments[k] * 0.001);
    column.case_wind_ratio =
        static_cast<float>(std::max(work.combined_ratios[0], work.combined_ratios[1]));
    column.case_wind_ratio_leeward =
        static_cast<float>(std::max(work.combined_ratios[2], work.combined_ratios[3]));
    return 0;
}

int fill_column_check_record(const column_check_work& work, column_check_record& record,
                             column_record& column) {
    // Besides filling the record, this notes on the column itself the tenon size the check used,
    // which is why the column is not const.
    column.checked_tenon_width() = column.tenon_size[0];
    column.checked_tenon_depth() = column.tenon_size[1];
    auto f = [](double value) { return static_cast<float>(value); };
    record.d() = f(work.d);
    record.depth() = f(work.depth);
    record.lk() = f(work.lk);
    record.area() = f(work.area);
    record.z_modulus() = f(work.z_modulus);
    record.radius() = f(work.radius);
    record.slenderness() = f(work.slenderness);
    record.bearing_area() = f(work.bearing_area);
    record.n_long() = f(work.n_long);
    for (int d = 0; d < 2; ++d) {
        record.e_axial()[d] = f(work.e_axial[d]);
        record.w_axial()[d] = f(work.w_axial[d]);
        record.q()[d] = f(work.q[d]);
        record.width()[d] = f(work.width[d]);
    }
    record.s_axial() = f(work.s_axial);
    record.lfk() = f(work.lfk);
    record.sfk() = f(work.sfk);
    record.lfb() = f(work.lfb);
    record.sfb() = f(work.sfb);
    record.lfcv() = f(work.lfcv);
    record.sfcv() = f(work.sfcv);
    record.lft() = f(work.lft);
    record.sft() = f(work.sft);
    record.long_compression_ratio() = f(work.long_compression_ratio);
    record.short_compression_ratio() = f(work.short_compression_ratio);
    record.long_bearing_ratio() = f(work.long_bearing_ratio);
    record.short_bearing_ratio() = f(work.short_bearing_ratio);
    const double* combined = work.combined_ratios;
    record.wind_ratio() = f(std::max(combined[0], combined[1]));
    // 0 stands for X and 1 for Y; equal ratios give Y.
    record.wind_ratio_axis() = combined[0] > combined[1] ? 0 : 1;
    record.wind_ratio_leeward() = f(std::max(combined[2], combined[3]));
    record.wind_ratio_leeward_axis() = combined[2] > combined[3] ? 0 : 1;
    record.w_x() = f(work.w_x);
    record.w_y() = f(work.w_y);
    record.w_x_leeward() = f(work.w_x_leeward);
    record.w_y_leeward() = f(work.w_y_leeward);
    record.m_x() = f(work.m_x);
    record.m_y() = f(work.m_y);
    record.m_x_leeward() = f(work.m_x_leeward);
    record.m_y_leeward() = f(work.m_y_leeward);
    record.cf_windward() = f(work.cf_windward);
    record.cf_leeward() = f(work.cf_leeward);
    record.fc() = f(work.fc);
    record.fb() = f(work.fb);
    record.fcv_support() = f(work.fcv_support);
    record.grade() = static_cast<int16_t>(work.grade);
    record.bearing_raised() = static_cast<int16_t>(work.bearing_raised);
    record.n_long_snow() = f(work.n_long_snow);
    record.n_short_max() = f(work.n_short_max);
    for (int k = 0; k < 8; ++k) record.n_short()[k] = f(work.n_short[k]);
    const bool heavy = heavy_snow_area();
    // These three shares enter the combinations only in a heavy-snow area, so elsewhere they are
    // recorded as 0. The short-term share is recorded regardless, because n_snow_short is formed
    // with it everywhere.
    record.snow_reductions()[0] = heavy ? f(work.snow_share_long) : 0.0f;
    record.snow_reductions()[1] = heavy ? f(work.snow_share_seismic) : 0.0f;
    record.snow_reductions()[2] = heavy ? f(work.snow_share_wind) : 0.0f;
    record.n_snow_short() = f(work.n_snow_short);
    record.snow_short_reduction() = f(work.snow_share_short);
    record.n_short_beta_max() = f(work.n_short_beta_max);
    record.wind_direction() = static_cast<int16_t>(work.wind_direction);
    record.long_snow_factor() = snow_factor_percent(work.long_snow_factor);
    record.short_snow_factor() = snow_factor_percent(work.short_snow_factor);
    record.snow_mode() = static_cast<int16_t>(work.snow_mode);
    return 0;
}

int calc_overturning_lengths() {
    const float entered[2] = {vkcom.overturn_length_x, vkcom.overturn_length_y};
    // One entered length is enough to switch measuring off for both directions: with 9.1 for X and
    // 0 for Y, the stored pair is 9.1 and 0. Only when neither is positive are both taken from
    // longest_run.
    const bool given = entered[0] > 0 || entered[1] > 0;
    for (int d = 0; d < 2; ++d)
        vkcom.overturning_lengths[d] = given ? entered[d] : static_cast<float>(longest_run(d));
    return 0;
}
