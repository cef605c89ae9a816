// Records every call of the calculation steps, one line per call with its arguments and
// the state the step sees: "prepare_calculation() case=2 zone=0 quiet=0 mode=0 logs=3/0"
// (analysis case, zone, quiet flag of the logs, wall-strength mode, lines in the message
// and warning logs). Each recorded step then runs the routine it stood for. While alive
// the recorder stands in the program's step table; the table is registered anew after it.
#pragma once

#include "app/keisan_form.h"
#include "calc/calc_steps.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/calc_logs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {

// The warning log's headings of the five analysis cases, in the order the detailed run
// takes them.
inline const std::vector<std::string> analysis_case_headings = {
    "=====加力方向未考慮=====", "=====Ｘ正加力・Ｙ正加力=====", "=====Ｘ正加力・Ｙ負加力=====",
    "=====Ｘ負加力・Ｙ正加力=====", "=====Ｘ負加力・Ｙ負加力====="};

class StepRecorder {
public:
    StepRecorder() { wrap_all(calc_steps()); }
    // The table as it was found, with the steps the program registers besides the
    // calculation's own (the text input's among them).
    ~StepRecorder() { calc_steps() = found_; }
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;

    std::vector<std::string> calls;
    // Called with each call's text ("design_foundation_beams(11)") before the step runs;
    // a value answers the call in place of the step.
    std::function<std::optional<int>(const std::string& call)> answer;

    // Lets only the steps whose calls begin with one of `prefixes` run; every other step
    // answers 0 without running.
    void run_only(std::vector<std::string> prefixes) {
        answer = [prefixes](const std::string& call) -> std::optional<int> {
            for (const std::string& kept : prefixes)
                if (call.rfind(kept, 0) == 0) return std::nullopt;
            return 0;
        };
    }

    // The recorded lines joined, one per line.
    std::string text() const {
        std::string joined;
        for (const std::string& call : calls) joined += call + "\n";
        return joined;
    }

    // The calls of one step, with their arguments ("check_wall_lines_seismic(2, 0)").
    std::vector<std::string> calls_of(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.compare(0, name.size() + 1, name + "(") == 0)
                found.push_back(call.substr(0, call.find(')') + 1));
        return found;
    }

private:
    const calc_step_table found_ = calc_steps();
    static std::string arguments_text(std::initializer_list<int> arguments) {
        std::string text;
        for (int argument : arguments) text += (text.empty() ? "" : ", ") + std::to_string(argument);
        return text;
    }

    static std::string state_text() {
        const int messages = Keisan ? Keisan->RichEdit1.line_count() : -1;
        const int warnings = Keisan ? Keisan->RichEdit2.line_count() : -1;
        return " case=" + std::to_string(get_analysis_case()) + " zone=" +
               std::to_string(current_zone) + " quiet=" + std::to_string(calc_quiet) +
               " mode=" + std::to_string(wall_strength_mode) + " logs=" +
               std::to_string(messages) + "/" + std::to_string(warnings);
    }

    template <typename... Arguments>
    void wrap(std::function<int(Arguments...)>& step, const char* name) {
        std::function<int(Arguments...)> routine = step;
        step = [this, routine, name](Arguments... arguments) {
            const std::string call = std::string(name) + "(" + arguments_text({arguments...}) + ")";
            calls.push_back(call + state_text());
            if (answer) {
                if (std::optional<int> given = answer(call)) return *given;
            }
            return routine(arguments...);
        };
    }

    void wrap_all(calc_step_table& t) {
        wrap(t.select_analysis_case, "select_analysis_case");
        wrap(t.select_zone, "select_zone");
        wrap(t.set_output_zone, "set_output_zone");
        wrap(t.snapshot_zone_models, "snapshot_zone_models");
        wrap(t.fill_floor_areas_from_regions, "fill_floor_areas_from_regions");
        wrap(t.fill_floor_areas_from_rectangles, "fill_floor_areas_from_rectangles");
        wrap(t.check_grid_shape, "check_grid_shape");
        wrap(t.check_foundation_beam_layout, "check_foundation_beam_layout");
        wrap(t.set_member_check_marks, "set_member_check_marks");
        wrap(t.roof_model_present, "roof_model_present");
        wrap(t.estimate_projected_areas, "estimate_projected_areas");
        wrap(t.calc_projected_areas, "calc_projected_areas");
        wrap(t.prepare_calculation, "prepare_calculation");
        wrap(t.build_wall_element_lists, "build_wall_element_lists");
        wrap(t.calc_bearing_walls, "calc_bearing_walls");
        wrap(t.check_art46_wall_quantity, "check_art46_wall_quantity");
        wrap(t.calc_quarter_division, "calc_quarter_division");
        wrap(t.calc_eccentricity, "calc_eccentricity");
        wrap(t.calc_horizontal_wall_stresses, "calc_horizontal_wall_stresses");
        wrap(t.reduce_walls_on_beams, "reduce_walls_on_beams");
        wrap(t.calc_column_joints, "calc_column_joints");
        wrap(t.process_two_way_floor_loads, "process_two_way_floor_loads");
        wrap(t.distribute_area_loads, "distribute_area_loads");
        wrap(t.calc_long_term_axial_forces, "calc_long_term_axial_forces");
        wrap(t.check_seismic_allowable_strength, "check_seismic_allowable_strength");
        wrap(t.check_wind_allowable_strength, "check_wind_allowable_strength");
        wrap(t.check_wall_lines_seismic, "check_wall_lines_seismic");
        wrap(t.check_wall_lines_wind, "check_wall_lines_wind");
        wrap(t.check_diaphragm_seismic, "check_diaphragm_seismic");
        wrap(t.check_diaphragm_wind, "check_diaphragm_wind");
        wrap(t.check_line_storey_drift, "check_line_storey_drift");
        wrap(t.log_storey_drift_failures, "log_storey_drift_failures");
        wrap(t.check_diaphragm_omission, "check_diaphragm_omission");
        wrap(t.calc_column_sections, "calc_column_sections");
        wrap(t.calc_beam_sections, "calc_beam_sections");
        wrap(t.design_beam_groups, "design_beam_groups");
        wrap(t.verify_beams, "verify_beams");
        wrap(t.number_section_groups, "number_section_groups");
        wrap(t.build_foundation_model, "build_foundation_model");
        wrap(t.check_mat_section_closure, "check_mat_section_closure");
        wrap(t.check_first_floor_division, "check_first_floor_division");
        wrap(t.design_foundation_beams, "design_foundation_beams");
        wrap(t.floor_has_foundation_beams, "floor_has_foundation_beams");
        wrap(t.check_strip_footing_pressure, "check_strip_footing_pressure");
        wrap(t.check_mat_foundation_pressure, "check_mat_foundation_pressure");
        wrap(t.check_mat_slab, "check_mat_slab");
        wrap(t.show_computed_shape_values, "show_computed_shape_values");
    }
};

// While alive, the long-term axial-force step of the program's step table does nothing, so
// that a run keeps the node forces and column results the test's building brings with it;
// the table is registered anew after it.
class AxialForcesGiven {
public:
    AxialForcesGiven() { calc_steps().calc_long_term_axial_forces = calc_step_defaults::none; }
    ~AxialForcesGiven() {
        calc_steps() = calc_step_table{};
        register_calc_steps(calc_steps());
    }
    AxialForcesGiven(const AxialForcesGiven&) = delete;
    AxialForcesGiven& operator=(const AxialForcesGiven&) = delete;
};

}  // namespace vk_test
