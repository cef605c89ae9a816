// Set-up of one horizontal member for the beam sizing and verification.
#include "calc/member_design/beam_setup.h"

#include "calc/load_transfer/nodal_loads.h"
#include "calc/member_design/beam_checks.h"
#include "calc/member_design/beam_loads.h"
#include "calc/member_design/beam_member.h"
#include "calc/member_design/beam_messages.h"
#include "calc/member_nodes.h"
#include "model/case_zone_selection.h"

#include <cmath>

// The mode steers the whole set-up: it decides where section and grade come from, whether unmarked
// members are skipped and whether analysis cases are switched. Set it before the first member is
// set up.
int beam_calc_mode = beam_sizing;
int beam_calc_storey_count = 0;
int beam_sizing_case = 0;

namespace {

// The member that starts at the node in direction d: its kind and number, or kind 0 and
// number 0. A reference to no live record of the storey names no member.
struct started_member {
    int kind = 0;
    int number = 0;
};

// The order of the three tests is the precedence between members sharing a start node. A reference
// that fails the live check falls through to the next kind instead of ending the search.
started_member member_starting_at(const node_record& node, int storey, int d) {
    auto live = [&](int kind, int number) {
        return number > 0 && visit_beam_member(storey, kind, number, [](auto&) {});
    };
    if (live(beam_on_wall, node.ww[d])) return {beam_on_wall, node.ww[d]};
    if (live(beam_on_bearing_wall, node.tw[d])) return {beam_on_bearing_wall, node.tw[d]};
    // The live check has already bounded the number, so indexing the table is valid here. The kind
    // is taken from the record's dt, since a beam can also be a cantilever or a log, which later
    // steps treat differently.
    if (live(beam_main, node.gg[d])) return {vkcom.g_h[storey][node.gg[d] - 1].dt, node.gg[d]};
    return {};
}

// The report mark and the governing case of the member (0 when it names no record).
int member_report_flag(const beam_work_record& work) {
    int flag = 0;
    visit_beam_member(work.storey, work.kind, work.member_no,
                      [&](auto& member) { flag = member.design.report_flag; });
    return flag;
}
int member_governing_case(const beam_work_record& work) {
    int analysis_case = 0;
    visit_beam_member(work.storey, work.kind, work.member_no,
                      [&](auto& member) { analysis_case = member.design.governing_case; });
    return analysis_case;
}

// The live beam setting the member's start node names, or null.
const beam_spec_record* live_beam_setting(const beam_work_record& work) {
    const beam_spec_record* setting = beam_setting_at(work.storey, work.y, work.x, work.direction);
    return setting != nullptr && is_live(*setting) ? setting : nullptr;
}

// Ends, line-load entry and roof mark from the member record; in verification its
// designed section and the grade its sizing used.
void read_member_record(beam_work_record& work) {
    // If no live record is found the visitor is not called and the working record keeps its
    // previous values. The ends are grid numbers from 1, so users subtract 1 before looking up a
    // node.
    visit_beam_member(work.storey, work.kind, work.member_no, [&](auto& member) {
        work.ends[0] = member.start_x;
        work.ends[1] = member.start_y;
        work.ends[2] = member.end_x;
        work.ends[3] = member.end_y;
        work.roof_flag = member.eave_along > 0.00001f ? 1 : 0;
        // These are starting values only: a live beam setting replaces width, depth and grade
        // afterwards in load_beam_member_data.
        if (beam_verifying()) {
            work.width = member.design_width;
            work.depth = member.design_depth;
            work.grade = member.design.sized_grade;
        }
    });
}

// Added loads and the deflection reduction of the beam setting.
void take_added_loads(beam_work_record& work, const beam_spec_record& setting) {
    work.notch_kind = setting.notch_kind;
    work.notch_height = setting.notch_height;
    // This assigns, whereas add_line_load adds to the same field, so the setting has to be taken
    // first or the line load would be lost. A setting of 250 becomes 2.5.
    work.w_added = setting.added_w * 0.01;
    if (is_cantilever(work.kind)) work.p_added = setting.added_p;
    // The setting stores the part taken off: 0.2 gives a factor of 0.8, and 0 leaves the full I.
    work.i_factor = 1.0 - setting.i_reduction_complement;
}

// A log is described by its width alone, so its depth is not tested; other kinds need both
// dimensions.
bool section_has_size(const beam_work_record& work) {
    if (work.kind == beam_log) return work.width >= 0.00001;
    return work.width >= 0.00001 && work.depth >= 0.00001;
}

// The table is chosen by kind because walls, bearing walls and beams are numbered separately. The
// entry's first value joins the long-term added load, its third the snow load w[1], which later
// helps decide the snow state.
void add_line_load(beam_work_record& work) {
    const member_kind_code table = work.kind == beam_on_bearing_wall ? member_kind_code::bearing_wall
                                   : work.kind == beam_on_wall       ? member_kind_code::wall
                                                                     : member_kind_code::beam;
    const line_load_record* entry = member_line_load(work.storey, {table, work.member_no});
    if (entry == nullptr) return;
    work.w_added += entry->floats[0] * 0.01;
    work.w[1] += entry->floats[2] * 0.01;
}

// Allowable stresses of the grade: false when the grade has none to check with.
bool load_allowable_stresses(beam_work_record& work) {
    // Grades count from 1 and index the table from 0; the bounds are tested before the row is
    // read, so grade 16 reads row 15.
    if (work.grade < 1 || work.grade > 16) return false;
    const float* row = vkcom.wood_stresses.wood_stress_table[work.grade - 1];
    work.fb_long = row[2];
    work.fs_long = row[3];
    work.e = row[5];
    // A short-term stress left at zero in the table is derived from the long-term one by the fixed
    // ratio; a value that is given is used unchanged.
    work.fb_short = row[8] >= 0.00001f ? row[8] : work.fb_long * short_long_ratio;
    work.fs_short = row[9] >= 0.00001f ? row[9] : work.fs_long * short_long_ratio;
    const double kb = vkcom.beam_bending_safety;
    const double ks = vkcom.design_policy.beam_shear_safety;
    work.fb0_long = kb * work.fb_long;
    work.fb0_short = kb * work.fb_short;
    work.fs0_long = ks * work.fs_long;
    work.fs0_short = ks * work.fs_short;
    // The reduced Young's modulus applies only while the creep flag is 0. The flag must be copied
    // into the record before this function runs, as load_beam_member_data does.
    work.e0 = work.increase_flag != 0 ? work.e
                                      : vkcom.design_policy.young_modulus_reduction * work.e;
    // Keeps the short-term stresses as they are before snow, because apply_beam_snow_factors later
    // multiplies the working values in place.
    work.short_unfactored[0] = work.fb_short;
    work.short_unfactored[1] = work.fb0_short;
    work.short_unfactored[2] = work.fs_short;
    work.short_unfactored[3] = work.fs0_short;
    for (double value : {work.fb_long, work.fb_short, work.fs_long, work.fs_short, work.e})
        if (value < 0.00001) return false;
    return true;
}

int snow_mode() {
    if (vkcom.general_items.heavy_snow_flag != 0) return 2;
    return vkcom.general_items.snow_load_flag != 0 ? 1 : 0;
}

// The reductions are percentages, so 70 becomes a share of 0.7. Index 0 is long-term, 1
// short-term, 2 seismic and 3 wind. Mode 1 sets only the short-term share, mode 2 all four, and
// mode 0 leaves the record's values alone.
void set_snow_shares(beam_work_record& work) {
    work.snow_mode = snow_mode();
    if (work.snow_mode == 2) {
        work.snow_share[0] = vkcom.general_items.long_term_snow_reduction * 0.01;
        work.snow_share[2] = vkcom.seismic_combination_snow_reduction * 0.01;
        work.snow_share[3] = vkcom.wind_combination_snow_reduction * 0.01;
    }
    if (work.snow_mode != 0) work.snow_share[1] = vkcom.short_term_snow_reduction * 0.01;
}

// Works on a local copy, so the accessors are never applied to the shared setting.
void take_joint_data(beam_work_record& work, const beam_spec_record& given) {
    beam_spec_record setting = given;
    work.z_reduction = setting.z_reduction();
    work.ae_reduction = setting.ae_reduction();
    for (int end = 0; end < 2; ++end) {
        work.hardware[end] = setting.hardware()[end];
        work.combination_n[end] = setting.combination_n()[end];
        work.pullout_force[end] = setting.pullout_force()[end];
    }
    work.spec_used = work.spec_no;
}

}  // namespace

// Reads the record first, then lets the setting override it, then adds line loads and stresses
// that depend on both. An input error does not stop the run: span and snow shares are still filled
// in. If size and grade both fail, both messages are written and the grade code replaces the size
// code.
int load_beam_member_data(beam_work_record& work) {
    read_member_record(work);
    const int along = work.direction;
    work.span_count = work.ends[2 + along] - work.ends[along];
    // Ratio of maximum to mean shear stress: 4/3 for a round section, 1.5 for a rectangular one.
    work.alpha = work.kind == beam_log ? 4.0 / 3.0 : 1.5;
    work.increase_flag = vkcom.creep_by_deformation_factor;
    const beam_spec_record* setting = live_beam_setting(work);
    int code = beam_usable;
    if (beam_verifying()) {
        if (setting != nullptr) {
            work.width = setting->spec_width;
            work.depth = setting->spec_depth;
            work.grade = setting->spec_grade;
            take_added_loads(work, *setting);
            if (!section_has_size(work)) {
                write_beam_member_message(work, beam_message_size_zero);
                code = beam_size_zero;
            }
        } else if (beam_calc_mode == beam_verification && member_report_flag(work) == 0) {
            return beam_not_verified;
        }
    } else {
        // Sizing starts from the design width and grade, the grade raised to at least 1 so that a
        // table row exists. No depth is set here.
        work.width = vkcom.design_beam_width;
        work.grade = std::max(vkcom.design_timber_grade, 1);
        if (setting != nullptr) take_added_loads(work, *setting);
    }
    add_line_load(work);
    if (!load_allowable_stresses(work)) {
        write_beam_member_message(work, beam_message_grade_without_stresses);
        code = beam_grade_without_stresses;
    }
    beam_span_length(work);
    set_snow_shares(work);
    if (setting != nullptr) take_joint_data(work, *setting);
    return code;
}

// Node coordinates are in mm, so 3640 mm between the ends gives 364 cm. The span stays 0 if either
// end node is missing.
void beam_span_length(beam_work_record& work) {
    const node_record* start = grid_node(work.storey, work.ends[0] - 1, work.ends[1] - 1);
    const node_record* end = grid_node(work.storey, work.ends[2] - 1, work.ends[3] - 1);
    work.span = 0;
    if (start == nullptr || end == nullptr) return;
    work.span = std::hypot(end->za[0] - start->za[0], end->za[1] - start->za[1]) * 0.1;
}

int set_up_beam_member(int x, int y, int storey, int direction, beam_work_record& work) {
    if (beam_verifying()) select_analysis_case(0);
    work.x = x;
    work.y = y;
    work.storey = storey;
    work.direction = direction;
    const node_record* node =
        storey >= 0 && storey < storey_slot_count ? grid_node(storey, x, y) : nullptr;
    if (node == nullptr || direction < 0 || direction > 1) return beam_not_processed;
    const started_member member = member_starting_at(*node, storey, direction);
    if (member.number == 0) return beam_not_processed;
    work.kind = member.kind;
    work.member_no = member.number;
    work.spec_no = node->sg[direction];
    // Rejects the member before load_beam_member_data, so no warning is logged for one that is not
    // verified.
    if (beam_calc_mode == beam_verification && live_beam_setting(work) == nullptr &&
        member_report_flag(work) == 0)
        return beam_not_processed;
    // The caller gets only -99 on failure; the specific reason remains in setup_code.
    work.setup_code = load_beam_member_data(work);
    if (work.setup_code != beam_usable) return beam_not_processed;
    // The governing case is read while case 0 is still selected, then the loads are collected
    // under it. Case 0 is restored afterwards, so the next member does not start in this one's
    // case.
    if (beam_verifying()) select_analysis_case(member_governing_case(work));
    collect_beam_member_loads(work);
    if (beam_verifying()) select_analysis_case(0);
    return 0;
}

void alloc_beam_work_arrays(beam_work_record& work, int stage) {
    if (stage == 1) {
        work.positions.clear();
        work.positions.reserve(static_cast<size_t>(std::max(work.span_count, 0)));
        work.items.clear();
        // Only reserved room, not a limit: 3 spans give space for 42 items.
        work.items.reserve(static_cast<size_t>(std::max(work.span_count, 0)) * 6 + 24);
        work.item_count = work.position_count = 0;
        return;
    }
    // Stage 2 must wait until position_count is final. Five positions give six zeroed values.
    for (std::vector<double>& moments : work.m_case)
        moments.assign(static_cast<size_t>(work.position_count) + 1, 0.0);
}

void free_beam_work_arrays(beam_work_record& work) {
    work.positions = {};
    for (std::vector<double>& moments : work.m_case) moments = {};
    work.items = {};
    work.item_count = work.position_count = 0;
}

int collect_beam_member_loads(beam_work_record& work) {
    collect_floor_loads(work);
    combine_floor_loads(work);
    collect_wall_loads(work);
    // The verified section is known; the load items' deflections take its I.
    if (beam_verifying()) set_beam_member_section(work);
    // Raises a cantilever's count before the arrays are reserved, so a second call on the same
    // record would raise it again. The node loop below does not use this count for a cantilever
    // but visits node 1, its tip.
    if (is_cantilever(work.kind)) ++work.span_count;
    alloc_beam_work_arrays(work, 1);
    for (int load_case = long_term_case; load_case <= snow_case_of_member; ++load_case) {
        if (load_case == snow_case_of_member && work.snow_mode == 0) break;
        make_uniform_load_item(load_case, work);
    }
    make_roof_point_items(work);
    const int last_node = is_cantilever(work.kind) ? 1 : work.span_count - 1;
    for (int node = 1; node <= last_node; ++node) make_node_point_items(node, work);
    make_two_way_floor_items(work);
    // Must come last, since it searches the finished items for snow load.
    apply_beam_snow_factors(work);
    return 0;
}

// The factors multiply the stresses in place, so run it once per loading of the stresses. In mode
// 2 a long-term stress of 10 becomes 13 and a short-term one of 20 becomes 16.
int apply_beam_snow_factors(beam_work_record& work) {
    bool snow = std::fabs(work.w[1]) > 0.00001;
    for (const beam_load_item& item : work.items)
        if (item.load_case == snow_case_of_member && std::fabs(item.load) > 0.00001) snow = true;
    work.snow_state = snow ? work.snow_mode : 0;
    if (work.snow_state == 0) {
        work.snow_factor_long = work.snow_factor_short = 1.0;
        return -1;
    }
    work.snow_factor_long = work.snow_mode == 2 ? 1.3 : 1.0;
    work.snow_factor_short = 0.8;
    for (double* stress : {&work.fb_long, &work.fb0_long, &work.fs_long, &work.fs0_long})
        *stress *= work.snow_factor_long;
    for (double* stress : {&work.fb_short, &work.fb0_short, &work.fs_short, &work.fs0_short})
        *stress *= work.snow_factor_short;
    return 0;
}
