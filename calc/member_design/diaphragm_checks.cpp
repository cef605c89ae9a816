// The checks of the horizontal diaphragms: the capacities of the intervals between the wall
// lines and the shear carried across them, and the silent checks that log each failing
// interval.
#include "calc/member_design/diaphragm_checks.h"

#include "calc/member_design/line_weights.h"
#include "calc/member_design/wind_pressure_centre.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <cmath>

namespace {

constexpr int result_variant = 0;

// The sign only gives the direction of the shear, so it is ignored. Reaching the capacity exactly
// still passes: -12 against 12 is within.
bool shear_within(float shear, float capacity) {
    return std::fabs(shear) <= capacity;
}

void log_check_direction(int storey, int d, const check_load& load) {
    const char* message =
        load.kind == diaphragm_load::seismic
            ? "計算エラー   階[ %d] [ %s方向] [ %s通り]   水平構面の検定(地震時)で NG があります。"
            : "計算エラー   階[ %d] [ %s方向] [ %s通り]   水平構面の検定(風圧時)で NG があります。";
    auto log_failure = [&](const line_result& line, const interval_result* interval) {
        // One line is logged per interval even when both ends fail. The first wall line has no
        // interval and is passed over.
        if (interval == nullptr || (interval->first_ok && interval->second_ok)) return;
        append_warning_message(platform::format_text(message, diaphragm_storey_number(storey),
                                                     d == 0 ? "X" : "Y",
                                                     diaphragm_line_name(d, line.line).c_str()));
    };
    // The log works with storeys from 1, the walk with storeys from 0. The line named in the
    // message is the one where the interval ends.
    walk_diaphragm_intervals(storey - 1, d, load, log_failure);
}

}  // namespace

bool diaphragm_storey_valid(int storey) {
    return storey >= 1 && storey <= storey_slot_count;
}

int diaphragm_storey_number(int storey) {
    return storey + vkcom.zone_info.storey_number_offset;
}

std::string diaphragm_line_name(int d, int line) {
    return grid_name(1 - d, line);
}

void walk_diaphragm_lines(int s, int d, const std::function<void(int, int)>& visit) {
    int previous = -1;
    for (int line = 0; line < diaphragm_line_count(d); ++line) {
        if (line_wall_flag(vkcom.kcal[s], d, line) == 0) continue;
        visit(line, previous);
        previous = line;
    }
}

check_totals walk_diaphragm_intervals(int s, int d, const check_load& load,
                                      const diaphragm_interval_visit& visit) {
    storey_result_record& r = vkcom.kcal[s];
    const bool seismic = load.kind == diaphragm_load::seismic;
    check_totals totals;
    // State handed from one wall line to the next: the shear left at the end of the last interval,
    // and the shear and diaphragm force of the line just passed.
    float carried = 0, shear_before = 0, force_before = 0;
    int band = 0;
    walk_diaphragm_lines(s, d, [&](int j, int p) {
        interval_result interval;
        if (p >= 0) {
            interval_capacity_record capacity;
            interval_capacity(s, d, p, j, capacity);
            interval.capacity = capacity.total_shear;
            if (seismic)
                interval.factor =
                    band < load.balance.band_factor_count ? load.balance.band_factors[band] : 0.0f;
            else
                interval.factor = (line_wind_factor(r, d, p, result_variant) +
                                   line_wind_factor(r, d, j, result_variant)) / 2;
            // Counts intervals, not grid lines, since the seismic band factors are indexed by
            // interval. An interval beyond the factor count gets factor 0.
            ++band;
            // The seismic weight is looked up by the line ending the interval, the wind force by
            // the line starting it.
            interval.weight = seismic ? diaphragm_band_weight(r, d, j) : band_wind_force(r, d, p);
            interval.force = interval.factor * load.C * interval.weight;
            // Say the first line has shear 10 and force 2, and the interval force is 5: the ends
            // are 10 + 0 - 2 = 8 and 8 - 5 = 3. If the next line has shear 4 and force 1, the
            // following interval starts at 4 + 3 - 1 = 6.
            interval.first_end = shear_before + carried - force_before;
            interval.second_end = interval.first_end - interval.force;
            carried = interval.second_end;
            interval.first_ok = shear_within(interval.first_end, interval.capacity);
            interval.second_ok = shear_within(interval.second_end, interval.capacity);
            totals.weight += interval.weight;
            totals.force += interval.force;
        }
        line_result line;
        line.line = j;
        line.shear = seismic ? line_seismic_shear(r, d, j, result_variant)
                             : line_wind_shear(r, d, j, result_variant);
        line.factor = seismic ? line_torsion_factor(r, d, j, result_variant)
                              : line_wind_factor(r, d, j, result_variant);
        line.weight = seismic ? diaphragm_line_weight(r, d, j) : line_wind_force(r, d, j);
        line.force = line_diaphragm_force(seismic ? 0 : 1, s, d, j, result_variant, line.factor,
                                          load.C, line.weight);
        // Must come after the interval is worked out, which still needs the values of the line
        // before.
        shear_before = line.shear;
        force_before = line.force;
        // Shear is summed over the lines alone, while weight and force take in both lines and
        // intervals.
        totals.shear += line.shear;
        totals.weight += line.weight;
        totals.force += line.force;
        ++totals.lines;
        // The interval is a local of this step, so a visitor must copy what it wants to keep.
        visit(line, p >= 0 ? &interval : nullptr);
    });
    return totals;
}

check_load diaphragm_check_load(int s, int d, diaphragm_load kind) {
    // Wind keeps these starting values: C = 1 leaves the force as factor times weight, and the
    // empty balance is not read.
    check_load load{kind, 1.0f, {}};
    if (kind == diaphragm_load::seismic) {
        load.C = ki(vkcom.kcal[s + 1], d);
        load.balance = calc_seismic_balance(s, d, result_variant);
    }
    return load;
}

void prepare_diaphragm_seismic(int storey) {
    calc_line_weights(storey);
    calc_torsion_correction_seismic(storey, result_variant);
}

void prepare_diaphragm_wind(int storey) {
    // These three results are dropped here; the call is made for the wind forces per wall line.
    double centre[2], moment[2], force[2];
    calc_wind_pressure_centre(storey, centre, moment, force);
    calc_torsion_correction_wind(storey, result_variant);
}


void log_diaphragm_checks(int storey, diaphragm_load load) {
    if (!diaphragm_storey_valid(storey)) return;
    for (int d = 0; d < 2; ++d)
        log_check_direction(storey, d, diaphragm_check_load(storey - 1, d, load));
}

// The second parameter is ignored. Preparation comes before logging because the logging step reads
// the line forces without working them out again. A storey out of range also returns 0, so the
// result does not tell whether a check ran.
int check_diaphragm_seismic(int storey, int) {
    if (!diaphragm_storey_valid(storey)) return 0;
    prepare_diaphragm_seismic(storey);
    log_diaphragm_checks(storey, diaphragm_load::seismic);
    return 0;
}

// Follows the seismic check step for step; failures show up only in the warning log, not in the
// return value.
int check_diaphragm_wind(int storey, int) {
    if (!diaphragm_storey_valid(storey)) return 0;
    prepare_diaphragm_wind(storey);
    log_diaphragm_checks(storey, diaphragm_load::wind);
    return 0;
}
