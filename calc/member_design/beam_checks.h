// The checks of one horizontal member: its section with notches, the moments of every load
// item at the check positions, the load cases superposed into the ten load combinations,
// the governing bending, shear and deflection ratios, and the joint hardware at both ends.
#pragma once

#include "calc/member_design/beam_data.h"

// A tension-side notch deeper than a quarter of the depth.
constexpr int beam_deep_tension_notch = 243;
constexpr int beam_load_combinations = 10;

// I, Z and Ae of the section of the kind (a log's width is its diameter) with its notch
// and the reductions of Z and Ae (not above 0.0001: none given). Ae, I and Z go into the
// record too. 0, or 243 for a tension-side notch deeper than a quarter of the depth.
int beam_section_properties(int kind, int notch_kind, double notch_height, double width,
                            double depth, beam_work_record& work, double& i, double& z,
                            double z_reduction, double ae_reduction);
// The section properties of the member's own section and notch; the deep tension-side
// notch goes to the warning log and the check goes on. Returns what the properties gave.
int set_beam_member_section(beam_work_record& work);

// Each item's moments (and in verification its point deflections) at the check positions:
// midspan and the load points of a simple beam; the load points of a cantilever.
int item_moments_simple(beam_work_record& work, std::vector<beam_load_item>& items);
int item_moments_cantilever(beam_work_record& work, std::vector<beam_load_item>& items);

// Number of check positions of the member.
int beam_check_positions(const beam_work_record& work);

// Superposes the items per load case and finds the governing moments and shears; in
// verification also the ratios, the deflections and the joint checks. Returns 0.
int superpose_beam_loads(beam_work_record& work, const std::vector<beam_load_item>& items);

// The ten load combinations of values by load case with the snow shares (long-term,
// short-term, seismic, wind); the short-term snow combination is 0 without snow.
template <typename Value>
void combine_load_cases(const Value (&cases)[member_load_cases],
                        Value (&combined)[beam_load_combinations], const Value (&shares)[4],
                        int snow_mode) {
    const Value dead = cases[0], snow = cases[1];
    combined[0] = dead + shares[0] * snow;
    combined[1] = snow_mode != 0 ? dead + shares[1] * snow : Value(0);
    const Value seismic = dead + shares[2] * snow, wind = dead + shares[3] * snow;
    for (int k = 0; k < 2; ++k) {
        combined[2 + 2 * k] = seismic + cases[2 + k];
        combined[3 + 2 * k] = seismic - cases[2 + k];
        combined[6 + 2 * k] = wind + cases[4 + k];
        combined[7 + 2 * k] = wind - cases[4 + k];
    }
}
void combine_cases(const double (&cases)[member_load_cases],
                   double (&combined)[beam_load_combinations], const double (&shares)[4],
                   int snow_mode);

// Long-term and largest short-term bending ratio at one check position with their moments
// and the index of the governing short-term combination. Returns 0.
int bending_ratios(const beam_work_record& work, const double (&combined)[beam_load_combinations],
                   double (&moments)[2], double (&ratios)[2], int& index);
// Long-term and largest short-term shear ratio over both ends. Returns 0.
int shear_ratios(const beam_work_record& work, const double (&left)[beam_load_combinations],
                 const double (&right)[beam_load_combinations], double (&shears)[2],
                 double (&ratios)[2], int& index);
// The joint hardware at both ends under the end shears and pull-out forces; the failures go
// to the warning log. 0, or -1 when the member has no beam setting.
int check_beam_joints(const beam_work_record& work, const double (&left)[beam_load_combinations],
                      const double (&right)[beam_load_combinations]);
// Long-term deflection (creep taken in) and the largest short-term one with their span
// ratios and the index of that combination. Returns 0.
int deflection_ratios(const beam_work_record& work,
                      const double (&combined)[beam_load_combinations], double (&deflections)[2],
                      double (&span_ratios)[2], int& index);

// The item moments, the moment arrays and the superposition of a set-up member. Returns 0.
int check_beam_member(beam_work_record& work);

// The judgement of a verified member: mode 1 writes a message for each failed check (long
// and short bending, long and short shear, deflection), the other modes one message that
// the member fails.
void judge_beam_member(const beam_work_record& work);
