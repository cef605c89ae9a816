// The text input's frame: its pages, creation, activation and resize, and the fixed order
// of the load and the store over the pages' steps.
#include "input/text_input_form.h"

#include "calc/wall_strengths.h"
#include "input/building_shape_page.h"
#include "input/calculation_conditions_page.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/foundation_page.h"
#include "input/calculators/ground_beam_page.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/sill_page.h"
#include "input/checklist_page.h"
#include "input/column_joint_values.h"
#include "input/construction_tab.h"
#include "input/design_policy_page.h"
#include "input/general_items_page.h"
#include "input/grid_line_page.h"
#include "input/joints_braces_page.h"
#include "input/line_load_page.h"
#include "input/loads_page.h"
#include "input/materials_page.h"
#include "input/placement_window_link.h"
#include "input/timber_page.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <cstring>
#include <initializer_list>

// Runs the text input window as a go-between for its pages and the building model. The pages
// register functions in `steps` while they are constructed, and the form calls them in fixed
// sequences for creation, load and store. Showing the form for the first time or activating it
// loads; deactivating or destroying it stores. Both directions stop once vkcom.closing_flag is
// set, and a mark left by another window turns the next store into a load. The free functions at
// the end reach the form through Tinp and, apart from the two that create it, do nothing while it
// is null.
TTinp* Tinp = nullptr;

namespace {

constexpr int page_control_width = 620;
constexpr int page_control_height = 500;

// Takes pointers to the entries, so each is looked up when the sequence runs and not copied. An
// empty entry has to be skipped, because calling an empty std::function throws.
void run(std::initializer_list<const text_input_step*> entries) {
    for (const text_input_step* entry : entries)
        if (*entry) (*entry)();
}

}  // namespace

TTinp::TTinp() : platform::Form("Tinp", platform::FormKind::mdi_child) {
    set_caption("テキスト入力");
    set_font("ＭＳ Ｐゴシック", 12);
    set_auto_scroll(true);
    PageControl1.set_font("ＭＳ ゴシック", 13);
    PageControl1.set_active_page(&TabSheet3);
    Label81.hide();
    Label82.hide();
    set_hints();
    // Must come before the creation steps run: the page constructors fill the entries that
    // FormCreate calls.
    build_pages();
    on_create = [this] { FormCreate(); };
    // The form is never hidden, so it is shown once, when it is made. The toolkit reports
    // further showings while other windows are maximised over it; a load then would throw
    // away values typed since the last store.
    on_show = [this] {
        if (shown_) return;
        // Set before the load, so a showing reported while the load is still running returns at
        // the test above.
        shown_ = true;
        Label81Click();
    };
    on_activate = [this] { FormActivate(); };
    on_deactivate = [this] { Label82Click(); };
    on_resize = [this] { FormResize(); };
    // Values typed since the last store survive the freeing of the form (a placement
    // button frees it); once the program closes the store does nothing.
    on_destroy = [this] { Label82Click(); };
}

// Defined here because the unique_ptr members need the complete page types to delete them, and the
// header only declares those classes.
TTinp::~TTinp() = default;

void TTinp::set_hints() {
    PageControl1.set_hint("一般事項や計算条件、マスタ・リスト等のデータを入力します");
    TabSheet3.set_hint("物件名や建設地・計算条件等の一般事項を入力をおこないます");
    TabSheet6.set_hint("建物の形状に関するデータの入力をおこないます");
    TabSheet5.set_hint("通りに関するデータの入力をおこないます");
    TabSheet4.set_hint("荷重に関するデータの入力をおこないます");
    TabSheet1.set_hint("木材の許容応力度及び２次設計関係のデータの入力をおこないます");
    TabSheet2.set_hint("設計方針の入力をおこないます");
    TabSheet8.set_hint("使用材料の入力をします。入力内容は計算に影響せず、一般事項の出力の使用材料の項目にそのまま出力されます。");
    TabSheet7.set_hint("接合部等の算定条件を入力します");
    TabSheet9.set_hint("２次部材のデータの入力・計算・結果の表示をおこないます");
    TabSheet12.set_hint("基礎のデータの入力・計算・結果の表示をおこないます");
    TabSheet10.set_hint("地中梁のデータの入力・計算・結果の表示をおこないます");
    TabSheet11.set_hint("土台のデータの入力・計算・結果の表示をおこないます");
}

void TTinp::build_pages() {
    general_items = std::make_unique<general_items_page>(*this);
    joints_braces = std::make_unique<joints_braces_page>(*this);
    checklist = std::make_unique<checklist_page>(*this);
    spec_tab = std::make_unique<spec_tab_page>(*this);
    grid_lines = std::make_unique<grid_line_page>(*this);
    timber = std::make_unique<timber_page>(*this);
    design_policy = std::make_unique<design_policy_page>(*this);
    // The materials memo goes before the line loads in their shared step.
    materials = std::make_unique<materials_page>(*this);
    calculation_conditions = std::make_unique<calculation_conditions_page>(*this);
    line_loads = std::make_unique<line_load_page>(*this);
    building_shape = std::make_unique<building_shape_page>(*this);
    loads = std::make_unique<loads_page>(*this);
    calculator_prints = std::make_unique<calculator_print_menu>(*this);
    secondary_member_calculator = std::make_unique<secondary_member_page>(*this);
    ground_beam_calculator = std::make_unique<ground_beam_page>(*this);
    foundation_calculator = std::make_unique<foundation_page>(*this);
    sill_calculator = std::make_unique<sill_page>(*this);
}

void TTinp::FormCreate() {
    const text_input_creation_steps& s = steps.create;
    run({&s.grid_line_rows, &s.base_wind_speed, &s.beam_depth_list, &s.dead_load_master});
    set_bounds(0, 0, page_control_width, page_control_height);
    run({&s.projected_area_boxes, &s.grid_line_heads, &s.timber_grid_heads,
         &s.dead_load_grid_heads, &s.line_load_grid_heads, &s.secondary_member_setup,
         &s.ground_beam_setup, &s.sill_setup, &s.foundation_setup});
}

// Overwrites the controls with the model on every activation. Typed values survive this because
// on_deactivate has stored them before.
void TTinp::FormActivate() { Label81Click(); }

// Fills the window when both sides reach 620 x 500; otherwise a side that is too short keeps its
// minimum. A form of 700 x 400 gives the page control 668 x 500, one of 600 x 600 gives 620 x 552,
// and one of 600 x 400 gives 620 x 500.
void TTinp::FormResize() {
    const int w = width(), h = height();
    if (w >= page_control_width && h >= page_control_height) {
        PageControl1.set_align(platform::Align::client);
        return;
    }
    // Drops the client alignment an earlier, larger size may have left, since the bounds set below
    // differ from the form's own size.
    PageControl1.set_align(platform::Align::none);
    if (w >= page_control_width)
        PageControl1.set_bounds(0, 0, w - 32, page_control_height);
    else if (h >= page_control_height)
        PageControl1.set_bounds(0, 0, page_control_width, h - 48);
    else
        PageControl1.set_bounds(0, 0, page_control_width, page_control_height);
}

void TTinp::Label81Click() {
    if (vkcom.closing_flag) return;
    // The controls are about to match the model again, so the next store may write. Without this
    // reset every store would turn into another load.
    changed_elsewhere_ = false;
    // Done before any entry runs, so the pages read column joint values that are already
    // completed.
    complete_column_joint_values();
    const text_input_load_steps& s = steps.load;
    // This order is not that of the store: dead_load_lines comes second here but after
    // design_route there, and check_list precedes design_policy here but ends the main batch
    // there. A new step needs its place chosen in each list separately.
    run({&s.torsion_choice, &s.dead_load_lines, &s.general_texts, &s.building_shape_texts,
         &s.condition_flags, &s.general_flags, &s.building_shape_flags, &s.general_storeys,
         &s.live_loads, &s.general_column_cut, &s.outdoor_flags, &s.grid_lines,
         &s.building_shape_values, &s.design_route, &s.materials_and_line_loads,
         &s.timber_stresses, &s.general_foundation, &s.second_stage_design, &s.check_list,
         &s.design_policy, &s.automatic_roof_load_flag, &s.spec_tab_show, &s.member_species,
         &s.secondary_member_entry, &s.ground_beam_entry, &s.sill_entry, &s.foundation_entry,
         &s.joint_tab_entry, &s.joint_page_entry, &s.brace_tab_entry});
}

void TTinp::Label82Click() {
    if (vkcom.closing_flag) return;
    // Nothing is written on this path, not even the calculation flags. The load clears the mark,
    // so a second store straight afterwards does write the controls.
    if (changed_elsewhere_) {
        Label81Click();
        return;
    }
    restore_wall_strengths();
    const text_input_store_steps& s = steps.store;
    run({&s.spec_tab_first_part});
    // The member is empty while the monitor window does not exist.
    if (placement_window.request_monitor_redraw) placement_window.request_monitor_redraw();
    std::memset(vkcom.calc_once_flags, 0, sizeof vkcom.calc_once_flags);
    run({&s.torsion_choice, &s.general_texts, &s.building_shape_texts, &s.condition_flags,
         &s.general_flags, &s.building_shape_flags, &s.general_storeys, &s.live_loads,
         &s.general_column_cut, &s.outdoor_flags, &s.grid_lines, &s.building_shape_values,
         &s.design_route, &s.dead_load_lines, &s.materials_and_line_loads, &s.timber_stresses,
         &s.general_foundation, &s.second_stage_design, &s.design_policy,
         &s.automatic_roof_load_flag, &s.spec_tab_second_part, &s.member_species,
         &s.check_list});
    // Stands between the two batches: the grid lines and storeys are already back in the model,
    // and the calculator and joint entries below run with the rebuilt index.
    rebuild_node_index();
    run({&s.secondary_member_entry, &s.ground_beam_entry, &s.sill_entry, &s.foundation_entry,
         &s.joint_tab_entry, &s.joint_page_entry, &s.brace_tab_entry});
    // Repeated after the last entry, because the steps above may have changed what the completion
    // works from.
    complete_column_joint_values();
}

// Uses the four calculator pages without a null test, which holds because build_pages makes them
// all in the form's constructor.
void TTinp::clear_calculator_results() {
    for (calculator_frame* frame : {&secondary_member_calculator->frame, &ground_beam_calculator->frame,
                                    &foundation_calculator->frame, &sill_calculator->frame})
        frame->clear_results();
}

void create_text_input() {
    platform::create_form(Tinp);
    Tinp->show();
}

void create_text_input_maximised() {
    // A form that is already open is only maximised, with no load requested here.
    if (!Tinp) create_text_input();
    Tinp->set_window_state(platform::WindowState::maximized);
}

void store_text_input() {
    // Can end in a load instead of a store when another window has marked the model as changed.
    if (Tinp) Tinp->Label82Click();
}

void text_input_model_changed_elsewhere() {
    // Only sets the mark; the controls go on showing the old values until the next load, or the
    // next store that becomes one.
    if (Tinp) Tinp->model_changed_elsewhere();
}

void show_text_input_page(const std::string& page) {
    if (!Tinp) return;
    // The cast gives null for a component that is not a tab sheet, and the active page then stays
    // as it is.
    if (auto* sheet = dynamic_cast<platform::TabSheet*>(Tinp->find_component(page)))
        Tinp->PageControl1.set_active_page(sheet);
}
