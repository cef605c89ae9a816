// Rendering the top pages of the result window from the results of the last calculation:
// the report writers fill the text panes, the page handlers the figure pages. Nothing is
// recalculated here except on the holding-strength page, whose joints are designed once
// more at the ultimate strength.
#include "results/result_window/result_window_form.h"

#include "calc/calc_sequences.h"
#include "calc/member_design/torsion_correction.h"
#include "calc/output_state.h"
#include "calc/wall_strengths.h"
#include "diagnosis/curve_pages.h"
#include "diagnosis/eccentricity.h"
#include "diagnosis/line_increase_factors.h"
#include "diagnosis/seismic_force.h"
#include "diagnosis/shape_factors.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/wall_column_passes.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/text_numbers.h"
#include "output/output_context.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "report/art46_wall_quantity.h"
#include "report/building_weight_table.h"
#include "report/column_joint_tables.h"
#include "report/direct_below_ratio.h"
#include "report/general_items_chapter.h"
#include "report/load_basis.h"
#include "report/load_tables.h"
#include "report/materials_chapter.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/column_axial_pages.h"
#include "report/member_design/diaphragm_tables.h"
#include "report/member_design/eccentricity_tables.h"
#include "report/member_design/line_weight_table.h"
#include "report/member_design/member_result_tables.h"
#include "report/member_design/torsion_tables.h"
#include "report/member_design/uplift_overturning.h"
#include "report/member_design/wind_centre_tables.h"
#include "report/seismic_force_table.h"
#include "report/strength_checks.h"
#include "results/figures/check_tabs.h"
#include "results/result_window/page_contents.h"
#include "results/result_window/pane_writing.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using page_contents::all_levels;
using page_contents::blank;
using page_contents::for_each_case;
using page_contents::levels_with_penthouse;
using page_contents::lines;
using page_contents::without_non_wooden_first;
using page_contents::wooden_levels;
using page_contents::write_other_checks;

// The figure images are 998 units high.
constexpr double figure_flip_height = 997.0;
// The diagnosis switches of the project: the holding strength checked by load-deformation
// curves, floors treated as flexible, the centre of gravity from the column axial forces.
bool strength_by_curves() { return vkcom.diagnosis_state.diagnosis_route != 0; }
bool flexible_floors() { return vkcom.diagnosis_state.floor_treatment != 0; }
bool gravity_from_axial_forces() { return vkcom.diagnosis_state.gravity_centre_source != 0; }

void storey_weight_rows(const std::vector<int>& storeys) {
    for (int s : storeys) print_storey_weight_table(s, 0, 0);
}

void diaphragm_capacity_rows(const std::vector<int>& storeys) {
    for (int s : storeys) print_diaphragm_capacity_table(s, 0);
}

void diaphragm_seismic_rows(const std::vector<int>& storeys) {
    for (int s : storeys) print_diaphragm_check_seismic(s, 0);
}

// The weight and diaphragm tables the diagnosis reads, written with output suppressed.
void diagnosis_diaphragm_rows() {
    lines({"      通り別重量の算定"});
    storey_weight_rows(wooden_levels());
    if (flexible_floors()) return;
    lines({"  ", "     水平構面の許容せん断耐力"});
    diaphragm_capacity_rows(wooden_levels());
    set_report_only(1);
    lines({"  ", "     水平構面の負担水平力に対する検定"});
    diaphragm_seismic_rows(wooden_levels());
    set_report_only(0);
}

void gravity_centre_rows(const std::vector<int>& storeys) {
    for (int s : storeys) print_gravity_centre_table(0, s);
}

// Floor indexes from the top level down to 0.
template <typename Row>
void for_each_floor_from_top(Row row) {
    for (int i = vkcom.kai + vkcom.penthouse_as_fourth - 1; i >= 0; --i) row(i);
}

// The load-deformation curves of the wall lines, corrected for torsion, and of the storeys.
void write_strength_curves() {
    out_line_curve_pages(0);
    out_storey_curve_pages(0);
}

// The strength and stiffness of every storey and its stiffness ratio.
void write_storey_stiffness_tables() {
    out_strength_stiffness_table();
    out_stiffness_ratio_table();
}

// The keeping of the figure flip height and of what the pages change in the model for one
// call; meanwhile the walls hold the strengths of the allowable-stress route.
class rendering_scope {
public:
    rendering_scope() : kept_flip_height_(output_ctx.page_flip_height) {
        output_ctx.page_flip_height = figure_flip_height;
    }
    ~rendering_scope() { output_ctx.page_flip_height = kept_flip_height_; }
    rendering_scope(const rendering_scope&) = delete;
    rendering_scope& operator=(const rendering_scope&) = delete;

private:
    double kept_flip_height_;
    const output_state_scope kept_state_;
    const wall_strengths_scope allowable_stress_strengths_{1};
};

// Renders a flagged top page once between calculations.
template <typename Render>
void render_once(int flag, Render render) {
    if (vkcom.calc_once_flags[flag] != 0) return;
    render();
    vkcom.calc_once_flags[flag] = 1;
}

}  // namespace

void TDspout::Label4Click() {
    const rendering_scope scope;
    name_grid_line_tabs();
    if (TabSheet1.showing()) render_once(0, [this] { render_general_items(); });
    if (TabSheet2.showing()) render_once(1, [this] { render_wall_design(); });
    if (TabSheet22.showing()) render_once(2, [this] { Label6Click(); });
    if (TabSheet3.showing()) render_once(3, [this] { render_axial_forces(); });
    if ((TabSheet4.showing() || TabSheet5.showing()) &&
        (vkcom.calc_once_flags[4] == 0 || vkcom.calc_once_flags[5] == 0)) {
        render_member_checks();
        vkcom.calc_once_flags[4] = vkcom.calc_once_flags[5] = 1;
    }
    if (TabSheet7.showing()) render_once(6, [this] { render_joints(); });
    if (TabSheet9.showing()) render_once(7, [this] { render_other_checks(); });
    if (TabSheet10.showing()) render_once(8, [this] { render_eccentricity(); });
    if (TabSheet38.showing()) render_diaphragms();
    if (TabSheet39.showing()) render_foundations();
    if (TabSheet40.showing()) {
        const int method = get_curve_method_code();
        if (method == 96 || method == 97) render_holding_strength();
    }
}

void TDspout::name_grid_line_tabs() {
    const auto names = [](const char (*table)[8], int count) {
        std::vector<std::string> tabs;
        for (int k = 0; k < count; ++k) tabs.push_back(field_text(table[k]));
        return tabs;
    };
    // The frames of the X direction stand on the Y grid lines, and the other way round.
    const auto rename = [](platform::TabControl& tabs, const std::vector<std::string>& texts) {
        const int selected = tabs.tab_index();
        tabs.set_tabs(texts);
        tabs.set_tab_index(selected);
    };
    rename(TabControl3, names(vkcom.building_shape.axis_names_y, vkcom.spnmax[1]));
    rename(TabControl4, names(vkcom.building_shape.axis_names_x, vkcom.spnmax[0]));
}

void TDspout::render_general_items() {
    const hidden_while_filled hidden(RichEdit1);
    start_rich_edit(RichEdit1);
    print_general_items_heading();
    print_building_outline();
    for (int (*writer)() : {print_design_policy, print_materials_heading,
                            print_timber_allowable_stress_table, print_concrete_rebar_stress_tables,
                            print_hardware_capacity_table, print_dead_loads, print_design_loads}) {
        blank();
        writer();
    }
    blank();
    if (vkcom.general_items.snow_load_flag != 0 || vkcom.general_items.heavy_snow_flag != 0) {
        print_snow_load();
        blank();
    }
    print_wind_velocity_pressure();
    blank();
    print_seismic_force_basis();
    blank();
}

void TDspout::render_wall_design() {
    const hidden_while_filled hidden(RichEdit4);
    compute_wall_quantities();
    Label5Click();
    start_rich_edit(RichEdit4);
    for (int (*writer)() : {print_seismic_required_wall_length, print_wind_required_wall_length,
                            print_wall_quantity_ratio_table}) {
        writer();
        blank();
    }
    // The tables without their section headings.
    const std::pair<platform::RichEdit*, int (*)(int)> tables[] = {
        {&RichEdit5, print_building_weight_table},
        {&RichEdit6, print_seismic_force_table},
        {&RichEdit7, print_wind_force_table},
        {&RichEdit20, print_wall_strength_table}};
    for (const auto& [pane, writer] : tables) {
        start_rich_edit(*pane);
        writer(0);
    }
    Label29Click();
    Label35Click();
}

void TDspout::render_axial_forces() {
    RadioGroup8Click();
    Label7Click();
    Label8Click();
    Label9Click();
}

void TDspout::render_member_checks() {
    figure_report_mode = 0;
    const int usual_storey = vkcom.building_shape.structure_kind == 1 ? 3 : 2;
    for (platform::RadioGroup* levels : {&RadioGroup34, &RadioGroup35}) {
        const platform::QuietChanges quiet(*levels);
        levels->set_item_index(usual_storey);
    }
    // The check lists are rebuilt from the results of the last calculation, so that the tabs
    // name the records the figures and texts show.
    RadioGroup34Click();
    RadioGroup35Click();
    show_check_tab_rows();
    RadioGroup12Click();
    RadioGroup26Click();
    Label13Click();
    Label22Click();
}

void TDspout::show_check_tab_rows() {
    const bool results_present =
        !result_lists.column_check_results.empty() && !result_lists.beam_check_results.empty();
    bool shown = false;
    if (!results_present)
        shown = false;
    else if (vkcom.kai == 2 || vkcom.kai == 3)
        shown = true;
    else if (vkcom.kai == 1)
        shown = vkcom.building_shape.structure_kind == 1;
    else
        return;
    TabControl1.set_visible(shown);
    TabControl2.set_visible(shown);
}

void TDspout::render_joints() {
    {
        const hidden_while_filled hidden(RichEdit13);
        start_rich_edit(RichEdit13);
        write_column_joints(false);
    }
    Label32Click();
}

// The column-end joints by the method chosen at the calculation: 1 from the axial forces,
// 2 by the N value, 3 by the shape of the building; the title only for the ultimate strength.
void TDspout::write_column_joints(bool at_ultimate_strength) {
    const int method = vkcom.overall_results.overall_codes[0];
    if (method < 1 || method > 3) return;
    if (at_ultimate_strength) {
        char title[160];
        std::snprintf(title, sizeof title,
                      "接合部の設計（終局耐力）※接合部の終局耐力は許容耐力の%4.2f倍として検討",
                      static_cast<double>(vkcom.hardware_ultimate_ratio));
        lines({title, "  柱頭・柱脚接合部の計算"});
        if (method == 3) blank();
    }
    if (method == 1) print_uplift_check();
    if (method == 2) print_column_joint_n_value_table();
    if (method == 3) print_column_joint_table();
}

void TDspout::render_other_checks() {
    const hidden_while_filled hidden(RichEdit12);
    start_rich_edit(RichEdit12);
    write_other_checks();
}

void TDspout::render_eccentricity() {
    Label10Click();
    Label11Click();
    {
        const hidden_while_filled hidden(RichEdit9);
        start_rich_edit(RichEdit9);
        print_eccentricity_table(0, 0);
        print_eccentricity_table_wind(0, 0);
        write_wind_centres();
        lines({"      ", "      ", "      ねじれ補正値の計算"});
        const std::vector<int> storeys = without_non_wooden_first(levels_with_penthouse());
        for_each_case([&storeys] {
            for (int s : storeys) print_torsion_correction_seismic(s, 0, 0);
            for (int s : storeys) print_torsion_correction_wind(s, 0, 0);
        });
    }
    {
        const hidden_while_filled hidden(RichEdit17);
        start_rich_edit(RichEdit17);
        print_eccentricity_legend(0);
    }
    Label12Click();
    Label31Click();
    const hidden_while_filled hidden(RichEdit16);
    start_rich_edit(RichEdit16);
    print_eccentricity_table(0, 1);
    write_wind_centres();
}

void TDspout::write_wind_centres() {
    lines({"      ", "      ", "重心の算定（風圧時）"});
    for (int s : all_levels()) print_wind_centre_tables(s, 0, 0);
}

void TDspout::render_diaphragms() {
    const hidden_while_filled hidden(RichEdit22);
    start_rich_edit(RichEdit22);
    lines({"2.6　 水平構面の負担せん断力に対する検討", "2.6.1 通り別重量の算定"});
    storey_weight_rows(all_levels());
    lines({"", "2.6.3 水平構面の許容せん断耐力"});
    diaphragm_capacity_rows(all_levels());
    lines({"", "2.6.4 水平構面の負担水平力に対する検定"});
    for_each_case([] {
        diaphragm_seismic_rows(wooden_levels());
        for (int s : wooden_levels()) print_diaphragm_check_wind(s, 0, 0);
    });
}

void TDspout::render_foundations() {
    Label50Click();
    Label51Click();
    Label52Click();
    Label36Click();
}

// The centre of gravity the diagnosis works from.
void TDspout::write_diagnosis_gravity_centre(const std::vector<int>& storeys, bool with_headings) {
    if (!gravity_from_axial_forces()) {
        Ssin_Jyusin11();
        return;
    }
    if (with_headings)
        lines({"１１．重心位置の計算（柱の軸力による）",
               vkcom.general_items.heavy_snow_flag != 0 ? "   (1) 柱の軸力の計算  （雪含む）"
                                                        : "   (1) 柱の軸力の計算"});
    print_column_axial_long_term(0);
    if (with_headings) lines({" ", "   (2) 重心位置の算出"});
    gravity_centre_rows(storeys);
}

void TDspout::render_holding_strength() {
    {
        // Every diagnosis value, computed in report order with nothing shown.
        const hidden_while_filled hidden(RichEdit24);
        start_rich_edit(RichEdit24);
        set_output_suppressed(1);
        out_seismic_force_chapter();
        out_wall_layout_strength();
        out_column_layout_strength();
        out_rigid_floor_strength_totals();
        out_rigid_floor_stiffness_ratio();
        write_diagnosis_gravity_centre(all_levels(), false);
        for_each_floor_from_top([](int i) { out_eccentricity(i); });
        if (strength_by_curves()) {
            if (flexible_floors()) {
                write_storey_stiffness_tables();
            } else {
                write_strength_curves();
            }
            diagnosis_diaphragm_rows();
        }
        out_mean_floor_ratio();
        out_reduction_factors();
        out_held_strength();
        out_judgement();
        set_output_suppressed(0);

        clear_text_target();
        lines({" "});
        build_wall_curve_elements(0);
        build_column_curve_elements(0);
    }
    Label37Click();

    const hidden_while_filled hidden_judgement(RichEdit26);
    const hidden_while_filled hidden_joints(RichEdit28);
    start_rich_edit(RichEdit26);
    set_output_suppressed(1);
    blank();
    std::vector<int> wooden_storeys;
    for (int s = vkcom.kai; s >= 1; --s) wooden_storeys.push_back(s);
    write_diagnosis_gravity_centre(wooden_storeys, true);
    set_output_suppressed(0);
    for_each_floor_from_top([](int i) {
        blank();
        out_eccentricity(i);
    });
    if (strength_by_curves()) {
        // On rigid floors the curves and the storey tables are shown after the eccentricity,
        // which the torsion correction of the curves reads; flexible floors show neither.
        if (!flexible_floors()) {
            write_strength_curves();
            write_storey_stiffness_tables();
        }
        set_output_suppressed(1);
        diagnosis_diaphragm_rows();
        set_output_suppressed(0);
    }
    set_output_suppressed(1);
    blank();
    out_mean_floor_ratio();
    set_output_suppressed(0);
    for (int (*writer)() : {out_reduction_factors, out_held_strength, out_judgement}) {
        blank();
        writer();
    }

    start_rich_edit(RichEdit28);
    for (int c = 0; c < analysis_case_count; ++c) {
        select_analysis_case(c);
        if (is_page_full(60)) {
            break_to_fresh_page();
        }
        print_loading_case_heading(c, 0);
        out_line_increase_factors();
    }
    // The joints designed with every bearing wall raised to its holding strength.
    set_wall_ratio_increase_flag(1);
    recalc_for_output();
    write_column_joints(true);
    blank();
    print_column_joint_plan_legend();
    set_wall_ratio_increase_flag(0);
    recalc_for_output();
}
