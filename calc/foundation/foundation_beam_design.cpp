// The foundation-beam design driver and its input check.
#include "calc/foundation/foundation_beam_design.h"

#include "calc/foundation/foundation_beams.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/run_rules.h"
#include "calc/foundation/run_verification.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Drives the foundation-beam design by mode, after counting the grid and refreshing the mat loads.
// In the calculation each walked run is converted to the form the run check expects and handed
// over. The input check first scans the beams, reporting missing widths and gathering the
// condition sets in use, then tests each gathered set once. Logged and quiet checks do the same
// work and differ only in whether messages are written. The walk over runs also serves to find the
// longest run.
constexpr double least_input_value = 1e-7;
constexpr double least_bar_pitch = 1.0;  // mm: a smaller pitch is truncated to 0 by the run
// Marks runs that are walked only to be measured, as distinct from the calculation's type.
constexpr int survey_type = 4;

// The run as the run check takes it: stored (1-based) grid numbers, length between the end
// nodes.
foundation_run described_run(int type, const walked_run& walked) {
    foundation_run run;
    run.type = type;
    run.direction = walked.direction;
    run.mat_foundation = vkcom.design_policy.mat_foundation_flag;
    run.line = walked.line;
    run.start = {walked.start.x + 1, walked.start.y + 1, walked.start.level};
    run.end = {walked.end.x + 1, walked.end.y + 1, walked.end.level};
    // The position is looked up with the zero-based walked indices, in the order level, y, x, not
    // with the 1-based numbers stored above.
    const model_point a = foundation_node_position(walked.start.level, walked.start.y, walked.start.x);
    const model_point b = foundation_node_position(walked.end.level, walked.end.y, walked.end.x);
    // Straight plan distance from mm to m: differences of 3000 and 4000 give 5.
    run.length = 0.001 * std::hypot(b.x - a.x, b.y - a.y);
    run.first_beam = walked.first_beam;
    run.load_sum = walked.load;
    return run;
}

// The beam's place for the input messages: "Y1通り（X1～X3）".
std::string beam_place(int direction, const foundation_beam_record& beam) {
    // The record holds 1-based numbers and grid_name is given zero-based indices. The line is the
    // coordinate across the beam, so an X beam is named by its y.
    const int line = direction == 0 ? beam.start_y - 1 : beam.start_x - 1;
    const int from = direction == 0 ? beam.start_x - 1 : beam.start_y - 1;
    const int to = direction == 0 ? beam.end_x - 1 : beam.end_y - 1;
    return platform::format_text("%s通り（%s～%s）", grid_name(1 - direction, line).c_str(),
                                 grid_name(direction, from).c_str(), grid_name(direction, to).c_str());
}

void input_error(int mode, const std::string& text) {
    // The one place where the mode decides about output; the checks themselves run alike in both
    // modes.
    if (mode == input_check_logged) append_warning_message("入力エラー　" + text);
}

// The beams of every span of the direction: messages for missing widths, and the condition
// sets of the beams with a rising wall entered into the list.
void check_beam_inputs(int mode, int direction, int16_t* sets) {
    // X beams lie on lines counted along Y, so the limits swap with the direction. Both loops
    // include the limit, as n spans have n + 1 grid lines.
    const int last_line = direction == 0 ? plan_span_count_y : plan_span_count_x;
    const int last_node = direction == 0 ? plan_span_count_x : plan_span_count_y;
    for (int level = 0; level < plan_storey_count; ++level)
        for (int line = 0; line <= last_line; ++line)
            for (int k = 0; k <= last_node; ++k) {
                const int y = direction == 0 ? line : k;
                const int x = direction == 0 ? k : line;
                // Dummies are left out before any test, so they neither raise messages nor bring
                // their condition set into the list.
                if (dummy_foundation_beam_at_node(direction, level, y, x) != 0) continue;
                double width = 0.0;
                const int found =
                    foundation_beam_at_node(rising_wall_width, direction, level, y, x, width);
                if (found > 0) {
                    foundation_beam_record& beam = *foundation_beam(found);
                    // The footing width is required only without a mat foundation.
                    if (!mat_foundation() && beam.footing_width() <= least_input_value)
                        input_error(mode, "基礎　" + beam_place(direction, beam) + " フーチング幅＝０");
                    // The record's set index is zero-based. The shift to 1-based matters because 0
                    // marks a free slot in the list; numbers outside the range are not entered.
                    const int set = beam.condition_set() + 1;
                    if (set >= 1 && set <= foundation_condition_set_count)
                        add_to_number_list(foundation_condition_set_count, set, sets);
                    continue;
                }
                // No beam with a rising wall was found here, so the entry itself is read to tell a
                // beam without rising width from a place with no beam.
                foundation_beam_record* starting =
                    foundation_beam(foundation_beam_entry(direction, level, y, x));
                if (starting != nullptr && starting->rising_width() <= least_input_value)
                    input_error(mode, "基礎　" + beam_place(direction, *starting) + " 立上がり幅＝０");
            }
}

int check_input(int mode) {
    // One zeroed slot per condition set. Both directions share the list, so a set used by many
    // beams is still tested once, and distinct numbers always fit.
    int16_t sets[foundation_condition_set_count] = {};
    check_beam_inputs(mode, 0, sets);
    check_beam_inputs(mode, 1, sets);
    int result = 0;
    // Going by number gives messages in set order whatever the order of the beams: a list of 3, 1
    // is tested as 1, then 3.
    for (int number = 1; number <= foundation_condition_set_count; ++number) {
        int16_t* end = sets + foundation_condition_set_count;
        if (std::find(sets, end, number) == end) continue;
        // The loop goes on after a defect so that every defective set gets its message. Missing
        // beam widths do not change the result.
        if (check_rebar_condition_input(mode, number) != 0) result = -1;
    }
    return result;
}

}  // namespace

std::function<int()> refresh_mat_division_loads;

void prepare_foundation_beam_design() {
    // The storey and span counts bound the loops of the checks and of the run walk, so they must
    // be set before either starts.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    // Calling an empty std::function would throw, hence the test.
    if (refresh_mat_division_loads) refresh_mat_division_loads();
}

int design_foundation_beams(int mode) {
    prepare_foundation_beam_design();
    switch (mode) {
    case design_calculation:
        // Results of the single runs are not gathered here, so this mode returns 0 whatever they
        // are.
        for_each_described_run(design_calculation, check_foundation_beam_run);
        return 0;
    case input_check_logged:
    case input_check_quiet:
        return check_input(mode);
    default:
        return 0;
    }
}

// Relies on the storey count being current and does not refresh it, so the preparation has to come
// first.
void for_each_described_run(int type, const std::function<void(const foundation_run&)>& visit) {
    const auto describe = [&](const walked_run& walked) { visit(described_run(type, walked)); };
    for (int direction = 0; direction <= 1; ++direction)
        for (int level = 0; level < plan_storey_count; ++level)
            for_each_foundation_run(direction, level, describe);
}

double longest_foundation_beam_run() {
    // Stays 0 when there is no run, which a caller using it as a scale must allow for.
    double longest = 0.0;
    for_each_described_run(survey_type, [&longest](const foundation_run& run) {
        longest = std::max(longest, run.length);
    });
    return longest;
}

int check_rebar_condition_input(int mode, int number) {
    // A number outside the list counts as having no defects.
    if (number < 1 || number > foundation_condition_set_count) return 0;
    condition_entry& set = vkcom.foundation_beam_conditions[number - 1];
    std::string names;
    int defects = 0;
    const auto require = [&](bool complete, const char* name) {
        if (complete) return;
        // The old count decides on the separator, so two defects read "底盤ピッチ、主筋重心位置" with none in
        // front.
        names += defects++ == 0 ? name : std::string("、") + name;
    };
    require(set.slab_bar_pitch() >= least_bar_pitch, "底盤ピッチ");
    if (!mat_foundation()) require(set.slab_thickness() > least_input_value, "底盤厚");
    require(set.bar_centroid_depth() > least_input_value, "主筋重心位置");
    require(set.shear_bar_pitch() >= least_bar_pitch, "立ち上がり部補強筋ピッチ");
    if (defects != 0)
        input_error(mode, platform::format_text("基礎梁の配筋等の条件リスト №%d：", number) + names +
                              "が正しくありません。");
    return defects;
}

int add_to_number_list(int count, int number, int16_t* list) {
    if (std::find(list, list + count, number) != list + count) return 0;
    // The list must start zero-filled. Adding 5 to 3, 0, 0 gives 3, 5, 0 and returns 1; adding 3
    // again returns 0.
    int16_t* free_slot = std::find(list, list + count, 0);
    if (free_slot == list + count) return 0;
    *free_slot = static_cast<int16_t>(number);
    return 1;
}
