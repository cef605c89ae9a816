#include "results/reports/holding_strength_section.h"

#include "calc/calc_sequences.h"
#include "calc/output_state.h"
#include "calc/member_design/torsion_correction.h"
#include "diagnosis/curve_pages.h"
#include "diagnosis/eccentricity.h"
#include "diagnosis/line_increase_factors.h"
#include "diagnosis/seismic_force.h"
#include "diagnosis/shape_factors.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/wall_column_passes.h"
#include "diagnosis/wall_elements.h"
#include "drawings/hardware_plan.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/text_numbers.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/building_weight_table.h"
#include "report/column_joint_tables.h"
#include "report/load_basis.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/column_axial_pages.h"
#include "report/member_design/diaphragm_tables.h"
#include "report/member_design/line_weight_table.h"
#include "report/member_design/member_result_tables.h"
#include "report/member_design/uplift_overturning.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/report_run.h"

#include <vector>

namespace {

enum holding_strength_box {
    section_box = 150,
    joint_design_box = 152,
    column_check_box = 47,
};

// The grid row the lines of a storey's eccentricity page start on.
constexpr int eccentricity_page_row = 4;
// Lines that must stay together on a page before each table of the closing judgement.
constexpr int reduction_factor_lines = 72;
constexpr int held_strength_lines = 80;
constexpr int judgement_lines = 80;
constexpr int increase_factor_heading_lines = 10;
constexpr int increase_factor_case_lines = 60;

// Which curve methods the report checks the holding strength by.
bool curve_method_checked() {
    const int code = get_curve_method_code();
    return code == 96 || code == 97;
}

const diagnosis_state_block& diagnosis_settings() {
    return vkcom.diagnosis_state;
}

// The required strength by the seismic force instead of the floor areas.
bool required_strength_by_seismic_force() {
    return diagnosis_settings().diagnosis_route == 1;
}

// The curve passes and the weight and diaphragm rows of the diagnosis run.
bool curve_passes_run() {
    return diagnosis_settings().diagnosis_route != 0;
}

bool rigid_floors() {
    return diagnosis_settings().floor_treatment == 0;
}

// How the column-end joints were designed: 0 not, 1 by the pull-out forces, 2 by the N
// value, 3 by the N value with the construction table.
int column_joint_method() {
    return vkcom.overall_results.overall_codes[0];
}

// Walls from the top storey down, a first storey of concrete or steel left out.
std::vector<int> storeys_down() {
    return report_levels_down(vkcom.kai + vkcom.penthouse_as_fourth - 1);
}

class holding_strength_section {
public:
    explicit holding_strength_section(const Tinsatu& form) : form_(form) {}

    void print() {
        begin_report_block();
        select_text_target(nullptr, 1);
        compute_required_strength_silently();
        build_wall_curve_elements(1);
        compute_gravity_centres_silently();
        print_eccentricity_pages();
        if (curve_passes_run()) print_curve_passes();
        set_output_suppressed(1);
        out_mean_floor_ratio();
        set_output_suppressed(0);
        write_judgement();
        if (ticked(joint_design_box))
            print_joint_design();
        else
            print_collected_text();
        set_wall_ratio_increase_flag(0);
        recalc_for_output();
    }

private:
    bool ticked(int box) const { return form_.check_box(box)->checked(); }

    // The required strength the judgement compares with; with the column checks ticked only
    // the method the diagnosis adopted is worked out. The required-strength routines adopt
    // method (a).
    void compute_required_strength_silently() const {
        set_output_suppressed(1);
        compute_required_strength();
        if (required_strength_by_seismic_force()) {
            out_seismic_force_chapter();
        } else {
            out_required_strength_floor_areas();
            print_building_weight_table(0);
            print_seismic_force_basis();
            out_seismic_force_table();
            if (!ticked(column_check_box)) out_required_strength_per_area();
        }
        set_output_suppressed(0);
    }

    // The text target keeps what it holds: the section's heading, when no wall line's
    // pages took it, opens the eccentricity pages.
    static void compute_gravity_centres_silently() {
        set_output_suppressed(1);
        if (diagnosis_settings().gravity_centre_source != 0) {
            print_column_axial_long_term(0);
            for (int storey = vkcom.kai; storey >= 1; --storey) print_gravity_centre_table(0, storey);
        } else {
            Ssin_Jyusin11();
        }
        set_output_suppressed(0);
    }

    // Each storey's eccentricity on a page of its own, the penthouse counted as a storey.
    // The section's heading may stand in the text already, over the first of them; the
    // collected text after them starts on a fresh page at the body's first row.
    static void print_eccentricity_pages() {
        new_page();
        set_line_count(eccentricity_page_row +
                       static_cast<int>(current_text_target_lines().size()));
        for (int level = vkcom.kai + vkcom.penthouse_as_fourth - 1; level >= 0; --level) {
            put_text_line("");
            out_eccentricity(level);
            print_text_target(6, eccentricity_page_row);
            new_page();
            start_text_at_row(eccentricity_page_row);
        }
        set_line_count(report_first_row);
    }

    // The curve pages of the lines and storeys, then the strength and stiffness tables into
    // the collected text; the weights and diaphragm shares feed the per-line judgement.
    static void print_curve_passes() {
        if (rigid_floors()) {
            out_line_curve_pages(1);
            out_storey_curve_pages(1);
            report_page_pending = 1;
        }
        if (report_page_pending != 0) {
            report_page_pending = 0;
            new_page();
            start_text_at_row(report_first_row);
        }
        if (rigid_floors()) {
            out_strength_stiffness_table();
            out_stiffness_ratio_table();
        }
        set_output_suppressed(1);
        const std::vector<int> storeys = storeys_down();
        for (int level : storeys) print_storey_weight_table(level + 1, 1, 0);
        if (rigid_floors())
            for (int level : storeys) {
                print_diaphragm_capacity_table(level + 1, 0);
                set_report_only(1);
                print_diaphragm_check_seismic(level + 1, 0);
                set_report_only(0);
            }
        set_output_suppressed(0);
    }

    static void write_judgement() {
        keep_lines_together(reduction_factor_lines);
        put_text_line("");
        out_reduction_factors();
        keep_lines_together(held_strength_lines);
        put_text_line("");
        out_held_strength();
        keep_lines_together(judgement_lines);
        put_text_line("");
        out_judgement();
    }

    static void print_collected_text() {
        print_richedit_pages_126x87(report_text_column, report_first_row);
        report_page_pending = 1;
    }

    // The increase factors of the wall lines per case under the judgement, then the joints
    // designed with the walls raised to their holding strength.
    static void print_joint_design() {
        begin_report_document();
        keep_lines_together(increase_factor_heading_lines);
        for (int analysis_case = report_case_first; analysis_case < report_case_end; ++analysis_case) {
            select_analysis_case(analysis_case);
            keep_lines_together(increase_factor_case_lines);
            print_loading_case_heading(analysis_case, 0);
            out_line_increase_factors();
        }
        print_collected_text();
        set_wall_ratio_increase_flag(1);
        recalc_for_output();
        print_joint_table();
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [] {
            put_text_line("");
            print_column_joint_plan_legend();
        });
        report_page_pending = 1;
        print_joint_plans();
    }

    static void print_joint_table() {
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [] {
            const int method = column_joint_method();
            if (method < 1 || method > 3) return;
            put_text_line(platform::format_text(
                "接合部の設計（終局耐力）※接合部の終局耐力は許容耐力の%4.2f倍として検討",
                vkcom.hardware_ultimate_ratio));
            put_text_line("  柱頭・柱脚接合部の計算");
            if (method == 1) {
                print_uplift_check();
            } else if (method == 2) {
                print_column_joint_n_value_table();
            } else {
                put_text_line("");
                print_column_joint_table();
            }
        });
        report_page_pending = 1;
    }

    static void print_joint_plans() {
        begin_report_document();
        start_pending_report_page();
        const std::vector<int> levels = report_levels_down(report_top_level());
        bool heading_due = true;
        print_full_page_plans(levels, {[&](const plan_window& window) {
                                           if (heading_due) {
                                               heading_due = false;
                                               put_text_line("   接合部伏図");
                                               put_text_line("");
                                           }
                                           put_text_line(storey_caption(window.level) +
                                                         "     ( ○は通し柱を示す )");
                                       },
                                       [](const plan_window& window) { draw_hardware_plan(window.level); }});
    }

    const Tinsatu& form_;
};

}  // namespace

void print_holding_strength_section(const Tinsatu& form) {
    if (!form.check_box(section_box)->checked() || !curve_method_checked()) return;
    // The section calculates the building again, with the walls raised to their holding
    // strength and back, under the strengths of the allowable-stress route: the walls and
    // storey results those runs leave are put back for the sections that follow.
    const output_state_scope kept_calculation;
    holding_strength_section(form).print();
}
