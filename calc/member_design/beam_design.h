// The section design of the horizontal members: the sizing of every beam, beam on a
// bearing wall and beam on a wall in the five analysis cases, and their verification with
// the designed or the specified section into one check record per member.
#pragma once

#include "calc/member_design/beam_data.h"
#include "calc/member_design/beam_member.h"
#include "calc/member_nodes.h"
#include "model/result_records.h"

#include <vector>

// Verification modes beyond the one of every storey: one storey without and with beam
// groups, asked for as mode x 10 + storey.
constexpr int beam_group_mode_without_groups = 2;
constexpr int beam_group_mode_with_groups = 3;

// Sizes every member of the building in the analysis cases 0-4 (the last stays selected).
// 0, or -1 when the sizing width or grade is unusable: the input errors are written to the
// warning log and no member changes.
int calc_beam_sections();

// Mode 1 verifies the members of every storey into result_lists.beam_check_results and
// beam_check_count; a mode m of 20 or more verifies storey m % 10 in the group mode m / 10
// into result_lists.beam_check_scratch. 0 for mode 1, the records written for the group
// modes; -1 when no member starts anywhere or memory runs out (mode 1 then keeps no
// records).
int verify_beams(int mode);

// The sized grade, span, width and depth of every member of every storey made 0.
void clear_sizing_results();
// The section-check number of every member of every storey made 0.
void clear_beam_check_numbers();

// Runs every member of the storey in the current mode: sizing stores each member's sizing
// result, verification fills record `counter` of `records` for each member set up. Records
// follow direction, line and span; counter counts the members set up.
int check_storey_beams(int storey, int& counter, std::vector<beam_check_record>* records);

// The checks of a set-up member; in sizing also its required depth by strength and then by
// deflection. Returns 0.
int design_beam_member(beam_work_record& work);

// The depths the governing moments and shears need (long-term governing into `depth`, the
// short-term one into `depth_short`), raised to the next millimetre above. Returns 0.
int required_depth_by_strength(beam_work_record& work);
// A required depth as the sizing keeps it: raised to the millimetre above (15.0 and 14.93
// give 15.1 and 15.0), or 0 for no depth.
double sized_depth_of(double depth);

// The deflection numerators of the member's load items, summed once per member: those of
// the long-term case over its modulus and those of the other cases over E.
struct beam_deflection_sums {
    double long_term = 0, long_term_modulus = 0;
    double other = 0, other_modulus = 0;
};
beam_deflection_sums sum_deflection_numerators(const beam_work_record& work);
// -1 when the member at the depth (cm) deflects beyond L / 300 or 2 cm, else 0.
int deflection_exceeds(const beam_work_record& work, const beam_deflection_sums& sums,
                       double depth);

// Keeps the sizing of the analysis case being sized in the member record. Returns 0.
int store_beam_sizing_result(const beam_work_record& work);

// Input errors of the sizing settings: 1 the width is 0, 2 the grade has no stresses.
void report_beam_sizing_input_error(int code);

// Storey 0 is left to the concrete or steel design when the first storey is not timber.
bool beam_storey_is_timber(int storey);

// Calls visit(x, y, d, node) for every node of the storey where a beam, bearing wall or
// wall starts in direction d: direction 0 then 1, line by line, span by span.
template <typename Visit>
void for_each_member_start(int storey, Visit&& visit) {
    if (storey < 0 || storey >= storey_slot_count || vkcom.htbl[storey] == nullptr) return;
    for (int d = 0; d < 2; ++d) {
        const int lines = std::clamp(vkcom.spnmax[1 - d], 0, node_grid_size - 1);
        const int spans = std::clamp(vkcom.spnmax[d] - 1, 0, node_grid_size - 1);
        for (int line = 0; line < lines; ++line)
            for (int span = 0; span < spans; ++span) {
                const int x = d == 0 ? span : line, y = d == 0 ? line : span;
                const node_record& node = vkcom.htbl[storey][y][x];
                if (node.gg[d] > 0 || node.tw[d] > 0 || node.ww[d] > 0) visit(x, y, d, node);
            }
    }
}

// Member starts of the storey (none on a storey left out).
int count_member_starts(int storey);
