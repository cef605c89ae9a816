/*
 * Turns the loads of one member into the governing bending, shear, deflection and joint results
 * held in its working record. check_beam_member fills each item's moments at the check positions,
 * then superpose_beam_loads adds the items up by load case and passes the sums to the bending,
 * shear and deflection checks, which form the ten combinations. The calculation mode decides how
 * far this goes: sizing keeps only the largest moments and shears, verification also forms ratios
 * and deflections. judge_beam_member reads those ratios afterwards, so it needs a verified record.
 * The section values and allowables must be in the record before the checks run.
 */
#include "calc/member_design/beam_checks.h"

#include "calc/member_design/beam_messages.h"
#include "calc/member_design/beam_setup.h"
#include "model/building_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265359;
constexpr int notch_compression_side = 1;
constexpr int notch_tension_side = 2;
// Stands for span / deflection when there is practically no deflection, so the member stays far
// above a lower limit such as 250 and nothing is divided by zero.
constexpr double no_deflection_span_ratio = 999999.9;

// Each joint message is numbered for the left end; the code adds the end index, so the right end
// uses the next number (3 and 4, 16 and 17).
constexpr int message_left_shear_capacity = 3;
constexpr int message_left_pullout_capacity = 5;
constexpr int message_left_long_term_joint = 16;
constexpr int message_left_short_term_joint = 18;
constexpr int message_long_term_bending = 11;  // then short bending, long and short shear, deflection
constexpr int message_deep_tension_notch = 21;
constexpr int message_member_fails = 31;

// The short-term allowable of combination i: with snow considered (snow mode 1) only the
// snow combination takes the snow-factored allowable.
double short_allowable(const beam_work_record& work, int i, double factored, double unfactored) {
    return work.snow_mode == 1 && i != 1 ? unfactored : factored;
}

// The load a point item's deflection takes.
double deflecting_load(const beam_load_item& item) {
    return vkcom.deflection_uses_seismic_live_load != 0 ? item.load_deflection : item.load;
}

// Deflection at x of a simple beam of span L under the point load P at c.
double point_load_deflection(double p, double c, double x, double span, double ei) {
    // b is the distance from the load to the far support. With c = x = L/2 the first formula gives
    // P x L^3 / (48 x E x I), the familiar midspan value; the other two cover the parts right and
    // left of the load.
    const double b = span - c;
    if (std::fabs(x - c) < 0.0001) return p * c * c * b * b / (3 * ei * span);
    if (x >= c) return p * c * (span - x) * (2 * span * x - c * c - x * x) / (6 * ei * span);
    return (span * span - b * b - x * x) * x * b * p / (6 * ei * span);
}

void point_item_moments(const beam_work_record& work, beam_load_item& item) {
    const double span = work.span, c = item.position, p = item.load;
    const bool deflects = beam_verifying() && work.e > 0.0001 && work.i > 0.0001 && span > 0.0001;
    for (size_t j = 0; j < item.check_x.size(); ++j) {
        const double x = item.check_x[j];
        // The support reaction times the distance to that support. For P = 1000 N at c = 100 on a
        // span of 400 cm, x = 200 gives 100 x 1000 x 200 / 400 = 50000 N.cm, and x = 100 under the
        // load gives 75000.
        if (span >= 0.0001)
            item.check_m[j] = x > c ? c * p * (span - x) / span : p * (span - c) * x / span;
        if (deflects)
            item.check_delta[j] =
                point_load_deflection(deflecting_load(item), c, x, span, work.e * work.i);
    }
}

// assign clears old values as well as setting the length, so checking the same items again does
// not mix in earlier results.
void size_check_arrays(beam_load_item& item, size_t count) {
    item.check_x.assign(count, 0.0);
    item.check_m.assign(count, 0.0);
    item.check_delta.assign(count, 0.0);
}

// Walks the check positions and keeps the worst in the record. The maxima are only ever raised
// here, never reset, so the record must start from zero for each member.
void bending_check(beam_work_record& work, int positions) {
    for (int j = 0; j < positions; ++j) {
        double cases[member_load_cases], combined[beam_load_combinations];
        for (int c = 0; c < member_load_cases; ++c) cases[c] = work.m_case[c][j];
        combine_cases(cases, combined, work.snow_share, work.snow_mode);
        // Outside verification no ratio is formed: the largest combined moments themselves are
        // kept, with the short-term combination that gave the largest.
        if (!beam_verifying()) {
            work.m_max_long = std::max(work.m_max_long, combined[0]);
            for (int i = 1; i < beam_load_combinations; ++i)
                if (combined[i] > work.m_max_short) {
                    work.m_max_short = combined[i];
                    work.bending_combination = i;
                }
            continue;
        }
        double moments[2], ratios[2];
        int index = 0;
        bending_ratios(work, combined, moments, ratios, index);
        // Long-term and short-term maxima are tracked apart and may come from different positions;
        // m_position follows the long-term one. On equal ratios the earlier position stays.
        if (ratios[0] > work.ratio_bending[0]) {
            work.ratio_bending[0] = ratios[0];
            work.m_max_long = moments[0];
            work.m_position = j;
        }
        if (ratios[1] > work.ratio_bending[1]) {
            work.ratio_bending[1] = ratios[1];
            work.m_max_short = moments[1];
            // Packs combination and position into one number: combination 3 at position 2 gives
            // 32. The two can be read back as tens and units while the position is below 10.
            work.governing_codes[0] = index * 10 + j;
            work.bending_combination = index;
        }
    }
}

// Shear is taken at the two ends only, so unlike bending there is no loop over check positions.
void shear_check(beam_work_record& work) {
    double left[beam_load_combinations], right[beam_load_combinations];
    combine_cases(work.q_left, left, work.snow_share, work.snow_mode);
    combine_cases(work.q_right, right, work.snow_share, work.snow_mode);
    if (!beam_verifying()) {
        work.q_max_long = std::max(std::fabs(left[0]), std::fabs(right[0]));
        for (const double* end : {left, right})
            for (int i = 0; i < beam_load_combinations; ++i)
                if (std::fabs(end[i]) > work.q_max_short) {
                    work.q_max_short = std::fabs(end[i]);
                    work.shear_combination = i;
                }
        return;
    }
    double shears[2] = {}, ratios[2] = {};
    int index = 0;
    shear_ratios(work, left, right, shears, ratios, index);
    work.ratio_shear[0] = ratios[0];
    work.ratio_shear[1] = ratios[1];
    work.q_max_long = shears[0];
    work.q_max_short = shears[1];
    work.shear_combination = work.governing_codes[1] = index;
    // The group passes verify the members again only to choose their sections: the joints
    // are judged once, in the verification of the sections chosen, one log line a failure.
    if (beam_calc_mode == beam_verification) check_beam_joints(work, left, right);
}

// Needs work.delta, which superpose_beam_loads adds up only in verification; that is why it is not
// called when sizing.
void deflection_check(beam_work_record& work) {
    double combined[beam_load_combinations], deflections[2], span_ratios[2];
    combine_cases(work.delta, combined, work.snow_share, work.snow_mode);
    int index = 0;
    deflection_ratios(work, combined, deflections, span_ratios, index);
    work.delta_long = deflections[0];
    work.delta_short = deflections[1];
    work.span_ratio_long = span_ratios[0];
    work.span_ratio_short = span_ratios[1];
    work.governing_codes[2] = index;
}

// The joint hardware entry of the member's end, or null for no hardware there.
const horizontal_joint_spec* end_hardware(const beam_work_record& work, int end) {
    // Hardware numbers count from 1, so number 1 reads entry 0; numbers outside the table mean no
    // hardware, and the joint checks skip that end.
    const int number = work.hardware[end];
    if (number < 1 || number > horizontal_joints_per_group) return nullptr;
    return &vkcom.spec_tables.horizontal_joint_specs[1][number - 1];
}

void check_long_term_joint(const beam_work_record& work, int end, double shear) {
    const horizontal_joint_spec* joint = end_hardware(work, end);
    if (joint == nullptr) return;
    // The shear is in N and is multiplied by 0.001 before the comparison, so the capacity is in
    // kN. A capacity of 10 becomes 5.5, or 7.15 in snow state 2: a shear of 6000 N then gives 1.09
    // and fails, or 0.84 and passes.
    const double capacity = joint->shear_capacity * (work.snow_state == 2 ? 1.3 : 1.0) * 0.55;
    if (capacity < 0.00001)
        write_beam_member_message(work, message_left_shear_capacity + end);
    else if (std::fabs(shear) * 0.001 / capacity > 1)
        write_beam_member_message(work, message_left_long_term_joint + end);
}

void check_short_term_joint(const beam_work_record& work, int end,
                            const double (&shears)[beam_load_combinations]) {
    const horizontal_joint_spec* joint = end_hardware(work, end);
    if (joint == nullptr) return;
    double shear = 0;
    // Starts at 1 because combination 0 is the long-term one, which has its own check.
    for (int i = 1; i < beam_load_combinations; ++i) shear = std::max(shear, std::fabs(shears[i]));
    const double capacity = joint->shear_capacity * (work.snow_state > 1 ? 1.0 : 0.8);
    // Silent on purpose of order: a capacity this small has already been reported by the long-term
    // check, which check_beam_joints runs first for both ends.
    if (capacity < 0.00001) return;
    const double sheared = shear * 0.001 / capacity;
    const double pullout = work.pullout_force[end];
    double combined = sheared;
    if (joint->tensile_capacity >= 0.00001) {
        const double pulled = pullout / joint->tensile_capacity;
        // Shear and pull-out act together, either as a sum of squares or as a plain sum. With 0.7
        // and 0.6 the squares give 0.85 and pass, while the plain sum gives 1.3 and fails.
        combined = work.combination_n[end] != 0 ? sheared * sheared + pulled * pulled
                                                : sheared + pulled;
    } else if (pullout > 0.00001) {
        write_beam_member_message(work, message_left_pullout_capacity + end);
        // Any value above 1 would do: it makes the joint fail below as well, so this end writes
        // two messages.
        combined = 999.99;
    }
    if (combined > 1) write_beam_member_message(work, message_left_short_term_joint + end);
}

}  // namespace

int beam_section_properties(int kind, int notch_kind, double notch_height, double width,
                            double depth, beam_work_record& work, double& i, double& z,
                            double z_reduction, double ae_reduction) {
    int result = 0;
    double ae = 0;
    if (kind == beam_log) {
        const double d = width;
        // For a log only the diameter counts and the depth is not read: I = pi d^4 / 64, Ae = pi
        // d^2 / 4, Z = pi d^3 / 32.
        i = d * d * d * pi * d / 64;
        ae = 0.7853981633975 * d * d;
        z = pi * d * d * d * 0.03125;
    } else {
        const double b = width, h = depth;
        i = b * h * h * h / 12;
        ae = b * h;
        z = b * h * h / 6;
    }
    if (z_reduction > 0.0001) z *= z_reduction;
    if (ae_reduction > 0.0001) ae *= ae_reduction;
    const bool notched = notch_kind == notch_compression_side || notch_kind == notch_tension_side;
    if (kind != beam_log && notched) {
        // Example with b = 12, h = 30 and a notch of 6, so he = 24. On the tension side Ae = 288 x
        // 288 / 360 = 230.4 and Z = 1152 x 0.6 = 691.2; on the compression side Ae = 288 and Z =
        // 1152. The full section has 360 and 1800.
        const double b = width, he = depth - notch_height;
        if (ae_reduction <= 0.0001) {
            if (notch_kind == notch_tension_side) {
                if (ae > 0.00001) ae = (b * he) * (b * he) / ae;
                if (notch_height > depth / 4) result = beam_deep_tension_notch;
            } else {
                ae = b * he;
            }
        }
        if (z_reduction <= 0.0001) z = b * he * he / 6 * (notch_kind == notch_tension_side ? 0.6 : 1.0);
        if (z < 0.00001) z = 0;
        if (ae < 0.00001) ae = 0;
    }
    work.ae = ae;
    work.i = i;
    work.z = z;
    return result;
}

int set_beam_member_section(beam_work_record& work) {
    // These locals only satisfy the reference parameters; the values the checks use are the ones
    // written into work.
    double i = 0, z = 0;
    const int result = beam_section_properties(work.kind, work.notch_kind, work.notch_height,
                                               work.width, work.depth, work, i, z,
                                               work.z_reduction, work.ae_reduction);
    if (result == beam_deep_tension_notch)
        write_beam_member_message(work, message_deep_tension_notch);
    return result;
}

// Slot 0 is midspan and slot j is load point j - 1, so every item has position_count + 1 entries
// in the same order. superpose_beam_loads relies on this when it adds items slot by slot.
int item_moments_simple(beam_work_record& work, std::vector<beam_load_item>& items) {
    const size_t count = static_cast<size_t>(work.position_count) + 1;
    for (beam_load_item& item : items) {
        size_check_arrays(item, count);
        item.check_x[0] = work.span / 2;
        for (size_t j = 1; j < count; ++j) item.check_x[j] = work.positions[j - 1];
        if (item.tag == uniform_load_tag) {
            item.check_m[0] = item.moment;
            for (size_t j = 1; j < count; ++j) {
                const double x = item.check_x[j];
                // w x (L - x) / 2: with w = 10 N/cm, L = 400 and x = 100 this is 150000 N.cm.
                item.check_m[j] = item.load * x * 0.5 * (work.span - x);
            }
        } else if (item.tag == two_way_floor_tag) {
            // Just below the midspan moment elsewhere, so that the largest stays at midspan.
            item.check_m[0] = item.moment;
            for (size_t j = 1; j < count; ++j) item.check_m[j] = item.moment - 0.0001;
        } else {
            point_item_moments(work, item);
        }
    }
    return 0;
}

int item_moments_cantilever(beam_work_record& work, std::vector<beam_load_item>& items) {
    // At least one slot, so a cantilever without load points still has a place for its support
    // moment; beam_check_positions returns 1 for the same case.
    const size_t count = static_cast<size_t>(std::max(work.position_count, 1));
    for (beam_load_item& item : items) {
        size_check_arrays(item, count);
        for (size_t j = 0; j < count && j < work.positions.size(); ++j)
            item.check_x[j] = work.positions[j];
        // Every slot holds the item's moment at the support, so the sums come out alike at each
        // position and the first one governs.
        std::fill(item.check_m.begin(), item.check_m.end(), item.moment);
    }
    return 0;
}

int beam_check_positions(const beam_work_record& work) {
    // With three load points a simple beam has four positions, midspan included, and a cantilever
    // three. A cantilever with neither load points nor items has none, and bending is not checked.
    if (!is_cantilever(work.kind)) return work.position_count + 1;
    return work.position_count == 0 && !work.items.empty() ? 1 : work.position_count;
}

int superpose_beam_loads(beam_work_record& work, const std::vector<beam_load_item>& items) {
    const int positions = beam_check_positions(work);
    // Only grows the arrays, with zeros in the new entries. Values already there stay and are
    // added to, so the moment arrays must arrive cleared, unlike the shears and deflections reset
    // below.
    for (std::vector<double>& moments : work.m_case)
        if (moments.size() < static_cast<size_t>(positions))
            moments.resize(static_cast<size_t>(positions), 0.0);
    for (int c = 0; c < member_load_cases; ++c) work.q_left[c] = work.q_right[c] = work.delta[c] = 0;
    for (const beam_load_item& item : items) {
        // An item with a load case out of range is left out, since the case is used directly as an
        // array index.
        if (item.load_case < 0 || item.load_case >= member_load_cases) continue;
        std::vector<double>& moments = work.m_case[item.load_case];
        for (size_t j = 0; j < item.check_m.size() && j < moments.size(); ++j)
            moments[j] += item.check_m[j];
        work.q_left[item.load_case] += item.shear_left;
        work.q_right[item.load_case] += item.shear_right;
        if (beam_verifying()) work.delta[item.load_case] += item.deflection;
    }
    bending_check(work, positions);
    shear_check(work);
    if (beam_verifying()) deflection_check(work);
    return 0;
}

void combine_cases(const double (&cases)[member_load_cases],
                   double (&combined)[beam_load_combinations], const double (&shares)[4],
                   int snow_mode) {
    // With dead 100, snow 40, shares of 0.5 long-term and 0.25 seismic and a first seismic case of
    // 30, combination 0 is 120, combination 2 is 140 and combination 3, the opposite direction, is
    // 80.
    combine_load_cases(cases, combined, shares, snow_mode);
}

int bending_ratios(const beam_work_record& work, const double (&combined)[beam_load_combinations],
                   double (&moments)[2], double (&ratios)[2], int& index) {
    const double z = work.z;
    moments[0] = combined[0];
    ratios[0] = z >= 0.0001 && work.fb0_long >= 0.0001
                    ? std::fabs(combined[0]) / z / work.fb0_long : 0;
    moments[1] = ratios[1] = 0;
    index = 0;
    // Compares ratios, not moments, because the allowable can differ by combination. In snow mode
    // 1 with Z = 100, a factored allowable of 800 and an unfactored one of 1000, 90000 N.cm in
    // combination 1 gives 1.125 and governs over 100000 in combination 2, which gives 1.0. Index 0
    // means no ratio above zero.
    for (int i = 1; i < beam_load_combinations; ++i) {
        const double allowable = short_allowable(work, i, work.fb0_short, work.short_unfactored[1]);
        const double ratio =
            z >= 0.0001 && allowable >= 0.0001 ? std::fabs(combined[i]) / z / allowable : 0;
        if (ratio > ratios[1]) {
            ratios[1] = ratio;
            moments[1] = combined[i];
            index = i;
        }
    }
    return 0;
}

int shear_ratios(const beam_work_record& work, const double (&left)[beam_load_combinations],
                 const double (&right)[beam_load_combinations], double (&shears)[2],
                 double (&ratios)[2], int& index) {
    const double ae = work.ae;
    shears[0] = shears[1] = ratios[0] = ratios[1] = 0;
    index = 0;
    if (ae >= 0.0001 && work.fs0_long >= 0.0001) {
        shears[0] = std::max(std::fabs(left[0]), std::fabs(right[0]));
        // The shear stress is alpha x Q / Ae: 1.5 x 9000 / 360 = 37.5 N/cm2, which against an
        // allowable of 75 gives 0.5.
        ratios[0] = work.alpha * shears[0] / ae / work.fs0_long;
    }
    for (int i = 1; i < beam_load_combinations; ++i) {
        const double allowable = short_allowable(work, i, work.fs0_short, work.short_unfactored[3]);
        if (ae < 0.0001 || allowable < 0.0001) continue;
        // Both ends share one section and allowable, so the larger end shear decides for the
        // combination.
        const double shear = std::max(std::fabs(left[i]), std::fabs(right[i]));
        const double ratio = work.alpha * shear / ae / allowable;
        if (ratio > ratios[1]) {
            ratios[1] = ratio;
            shears[1] = shear;
            index = i;
        }
    }
    return 0;
}

int check_beam_joints(const beam_work_record& work, const double (&left)[beam_load_combinations],
                      const double (&right)[beam_load_combinations]) {
    if (work.spec_used == 0) return -1;
    check_long_term_joint(work, 0, left[0]);
    check_long_term_joint(work, 1, right[0]);
    check_short_term_joint(work, 0, left);
    check_short_term_joint(work, 1, right);
    return 0;
}

int deflection_ratios(const beam_work_record& work,
                      const double (&combined)[beam_load_combinations], double (&deflections)[2],
                      double (&span_ratios)[2], int& index) {
    double delta[beam_load_combinations];
    std::copy(std::begin(combined), std::end(combined), delta);
    if (work.increase_flag == 0)
        delta[0] *= work.e0 < 0.0001 ? 1.0 : work.e / work.e0;
    else if (work.span > 0.00001 && work.snow_state != 2)
        delta[0] *= 2;  // the deformation increase factor; heavy snow keeps the deflection
    auto span_ratio = [&](double d) {
        return std::fabs(d) > 0.00001 ? work.span / std::fabs(d) : no_deflection_span_ratio;
    };
    // Applies to all ten combinations, unlike the increase above: 1.2 cm with a factor of 1.5
    // becomes 0.8 cm.
    for (double& d : delta)
        if (work.i_factor > 0.00001) d /= work.i_factor;
    deflections[0] = delta[0];
    span_ratios[0] = span_ratio(delta[0]);
    deflections[1] = 0;
    index = 0;
    // A signed comparison starting from 0, so negative deflections do not govern. If none is above
    // 0, the index stays 0 and the span ratio becomes 999999.9.
    for (int i = 1; i < beam_load_combinations; ++i)
        if (delta[i] > deflections[1]) {
            deflections[1] = delta[i];
            index = i;
        }
    span_ratios[1] = span_ratio(deflections[1]);
    return 0;
}

// The section properties, allowables and load positions must be set beforehand; nothing here
// computes them.
int check_beam_member(beam_work_record& work) {
    if (is_cantilever(work.kind))
        item_moments_cantilever(work, work.items);
    else
        item_moments_simple(work, work.items);
    // Has to come before the superposition, which adds the item moments into the case arrays.
    alloc_beam_work_arrays(work, 2);
    return superpose_beam_loads(work, work.items);
}

void judge_beam_member(const beam_work_record& work) {
    // A limit left at zero in the settings falls back to span / 250 and 2.0 cm.
    const zone_info_area& limits = vkcom.zone_info;
    const double ratio_limit =
        limits.beam_deflection_ratio > 0.00001f ? limits.beam_deflection_ratio : 250.0;
    const double cm_limit =
        limits.beam_deflection_limit > 0.00001f ? limits.beam_deflection_limit : 2.0;
    // Only the long-term deflection is judged, and either limit can fail it. At 2.1 cm a span of
    // 500 gives 238 and fails both; a span of 600 gives 286, within the ratio, but still exceeds
    // 2.0 cm. A span ratio of 0, as in an unfilled record, does not count as a failure.
    const bool deflects = (work.span_ratio_long < ratio_limit && work.span_ratio_long > 0.0001) ||
                          work.delta_long > cm_limit;
    // The order is tied to the message numbers: entry k is reported as message 11 + k, so
    // long-term shear, entry 2, is message 13.
    const bool fails[] = {work.ratio_bending[0] > 1, work.ratio_bending[1] > 1,
                          work.ratio_shear[0] > 1, work.ratio_shear[1] > 1, deflects};
    if (beam_calc_mode == beam_verification) {
        for (int k = 0; k < 5; ++k)
            if (fails[k]) write_beam_member_message(work, message_long_term_bending + k);
        return;
    }
    if (std::any_of(std::begin(fails), std::end(fails), [](bool failed) { return failed; }))
        write_beam_member_message(work, message_member_fails);
}
