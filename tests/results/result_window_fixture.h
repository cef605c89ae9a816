// The result window on its own, beside the output layer's stand-in main form: the writers
// and drawers its pages run, and the calculation steps they ask, are recorded in one list
// ("draw_uplift_plan(1)", "select_analysis_case(2)") and do nothing else; drawing on the
// window's images is recorded too. The building is a new model with the storeys a test sets.
#pragma once

#include "calc/calc_steps.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "results/result_window/page_handlers.h"
#include "results/result_window/result_window_form.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {

// Runs the result window against recorded routines, so a test can see what a page asks for without
// the real calculation or drawing. SetUp prepares the model, the output layer and the form, then
// replaces the page routines and installs the answers to calculation steps. Routines and selected
// steps append to the same calls list, which therefore keeps their order relative to each other.
// Step results come from step_answers, which a test fills before it triggers a page. TearDown
// takes the window down before the output it is attached to.
class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        // Two storeys of kind 1 are the starting point; tests change these fields before printing
        // a page.
        vkcom.kai = 2;
        vkcom.building_shape.structure_kind = 1;
        output = std::make_unique<OutputFixture>();
        platform::create_form(Dspout);
        attach_output_forms(&output->main_form(), Dspout);
        record_routines();
        steps.answer = [this](const std::string& call) -> std::optional<int> {
            // Matched as prefixes, so "check_" takes in a whole family of steps. Other steps also
            // get 0 but stay out of calls.
            for (const char* asked : {"select_analysis_case", "floor_has_foundation_beams",
                                      "design_foundation_beams", "check_", "roof_model_present"})
                if (call.rfind(asked, 0) == 0) {
                    calls.push_back(call);
                    // Looked up by the full text with its arguments: an answer for
                    // "floor_has_foundation_beams(0)" does not apply to floor 1.
                    auto given = step_answers.find(call);
                    return given != step_answers.end() ? given->second : 0;
                }
            return 0;
        };
    }

    void TearDown() override {
        // The window goes first, while the main form it was attached to still exists; output is
        // released after it.
        detach_result_window(Dspout);
        platform::free_form(Dspout);
        output.reset();
        // The recording lambdas capture this fixture, so they must not stay in the page routines
        // once it is destroyed.
        reset_page_routines();
        reset_model(false);
    }

    // The drawing calls on one of the window's images from now on.
    platform::CanvasRecorder& record_image(platform::Image& image) {
        auto recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(image.canvas(), recorder);
        // Sharing ownership here keeps the returned reference valid for the rest of the test.
        image_recorders.push_back(recorder);
        return *recorder;
    }

    // Counts fill_rect records, taking each one as a clearing of the image.
    static int clears(const platform::CanvasRecorder& recorder) {
        return static_cast<int>(std::count_if(
            recorder.records().begin(), recorder.records().end(),
            [](const platform::CanvasRecord& r) { return r.operation == "fill_rect"; }));
    }

    // Grows until a test empties it, so a test that prints several pages clears it before each
    // one.
    std::vector<std::string> calls;
    // Answers of the recorded steps by call ("design_foundation_beams(11)"); 0 otherwise.
    std::map<std::string, int> step_answers;
    // Called with the call's text as each writer or drawer runs.
    std::function<void(const std::string&)> on_routine;
    // Held by pointer so that it can be created after the model reset and destroyed at a chosen
    // point of TearDown.
    std::unique_ptr<OutputFixture> output;
    StepRecorder steps;
    std::vector<std::shared_ptr<platform::CanvasRecorder>> image_recorders;

private:
    // Result and argument types are deduced from the routine being replaced, so one wrapper fits
    // the different signatures, provided each argument converts to int.
    template <typename Result, typename... Arguments>
    void record(std::function<Result(Arguments...)>& routine, const char* name) {
        // Only the pointer to the name is kept, so it must outlive the routine, as a string
        // literal does.
        routine = [this, name](Arguments... arguments) {
            std::string text = std::string(name) + "(";
            bool first = true;
            // Going through a vector lets a routine without arguments work too, giving "name()".
            // Arguments 0, 1, 0, 0 give "(0, 1, 0, 0)", and a bool appears as 0 or 1.
            for (int argument : std::vector<int>{static_cast<int>(arguments)...}) {
                text += (first ? "" : ", ") + std::to_string(argument);
                first = false;
            }
            text += ")";
            // Added before the hook runs, so on_routine already finds this call at the end of the
            // list.
            calls.push_back(text);
            if (on_routine) on_routine(text);
            // Gives zero for a numeric result and is also valid when the routine returns void.
            return Result();
        };
    }

    void record_routines() {
        // Taken by reference, so the assignments below change the routines the window uses and not
        // a copy.
        result_page_routines& r = page_routines();
        // The text must match the routine's name exactly, because tests search calls for the whole
        // string, and some look for the prefixes draw_ and print_ to show that nothing was output.
        record(r.compute_wall_quantities, "compute_wall_quantities");
        record(r.print_effective_wall_length_table, "print_effective_wall_length_table");
        record(r.draw_wall_plan_figure, "draw_wall_plan_figure");
        record(r.set_effective_wall_strengths, "set_effective_wall_strengths");
        record(r.print_quarter_division_table, "print_quarter_division_table");
        record(r.draw_projected_area_figure, "draw_projected_area_figure");
        record(r.draw_wind_area_figure, "draw_wind_area_figure");
        record(r.draw_wall_strength_elevation, "draw_wall_strength_elevation");
        record(r.print_column_axial_long_term, "print_column_axial_long_term");
        record(r.print_column_axial_snow, "print_column_axial_snow");
        record(r.draw_column_axial_force_plan, "draw_column_axial_force_plan");
        record(r.draw_horizontal_axial_force_plan, "draw_horizontal_axial_force_plan");
        record(r.draw_uplift_plan, "draw_uplift_plan");
        record(r.print_column_section_table, "print_column_section_table");
        record(r.print_section_group_list, "print_section_group_list");
        record(r.draw_member_grouping_plan, "draw_member_grouping_plan");
        record(r.draw_beam_depth_plan, "draw_beam_depth_plan");
        record(r.print_beam_check_ratio_table, "print_beam_check_ratio_table");
        record(r.draw_hardware_plan, "draw_hardware_plan");
        record(r.print_gravity_centre_table, "print_gravity_centre_table");
        record(r.print_rigidity_centre_table, "print_rigidity_centre_table");
        record(r.print_area_centroid_table, "print_area_centroid_table");
        record(r.draw_simple_centroid_plan, "draw_simple_centroid_plan");
        record(r.print_rigidity_centre_table_alt, "print_rigidity_centre_table_alt");
        record(r.draw_foundation_diagram, "draw_foundation_diagram");
        record(r.print_foundation_shape_list, "print_foundation_shape_list");
        record(r.print_foundation_rebar_list, "print_foundation_rebar_list");
        record(r.print_opening_rebar_list, "print_opening_rebar_list");
        record(r.write_foundation_beam_design, "write_foundation_beam_design");
        record(r.find_curve_load_maximum, "find_curve_load_maximum");
        record(r.draw_storey_curve_graph, "draw_storey_curve_graph");
        record(r.out_yield_point_table, "out_yield_point_table");
        record(r.out_ultimate_strength_table, "out_ultimate_strength_table");
    }
};

}  // namespace vk_test
