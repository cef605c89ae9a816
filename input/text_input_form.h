// The text input "テキスト入力": the tabbed window in which the designer enters every
// project value that is not placed on the plan. It owns no data: the load copies the
// building model into its controls whenever it is shown or activated, and the store copies
// them back whenever it is deactivated or the main window asks for it.
//
// How a page joins the form:
//  - The page is a class of its own (input/<page>_page.*) whose controls are parented to
//    its tab sheet of the frame; the frame owns it (a unique_ptr below) and builds it in
//    build_pages() before the creation steps run.
//  - The page's constructor fills the step entries named after its steps below
//    (`form.steps.load.general_texts = [this] { ... };`). The frame runs the creation, load
//    and store sequences in their fixed order and calls every entry at its place; an empty
//    entry does nothing. A page never runs its own steps from elsewhere: it calls
//    Label81Click (load) or Label82Click (store) of the form.
//  - Controls of another page are found by name (find_component) and skipped while that
//    page is not built.
#pragma once

#include "platform/form.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <functional>
#include <memory>

class building_shape_page;
class general_items_page;
class joints_braces_page;
class checklist_page;
class spec_tab_page;
class grid_line_page;
class timber_page;
class design_policy_page;
class materials_page;
class calculation_conditions_page;
class line_load_page;
class loads_page;
class secondary_member_page;
class ground_beam_page;
class foundation_page;
class sill_page;
class calculator_print_menu;

using text_input_step = std::function<void()>;

// FormCreate, in its order; entries named <what>_<page>.
struct text_input_creation_steps {
    text_input_step grid_line_rows;          // 通り: StringGrid1 gets its 102 rows
    text_input_step base_wind_speed;         // 一般事項２: first item of ComboBox4
    text_input_step beam_depth_list;         // 算定条件: Gsize.txt into ListBox15
    text_input_step dead_load_master;        // 荷重: Kjsel.txt into ListBox1
    // (the frame places itself at 0, 0, 620 x 500 here)
    text_input_step projected_area_boxes;    // 一般事項２: Art. 46 boxes shown, Art. 87 hidden
    text_input_step grid_line_heads;         // 通り: StringGrid1
    text_input_step timber_grid_heads;       // 木材等: StringGrid2
    text_input_step dead_load_grid_heads;    // 荷重: StringGrid3 with its column widths
    text_input_step line_load_grid_heads;    // 線荷重: StringGrid7
    text_input_step secondary_member_setup;  // ２次部材
    text_input_step ground_beam_setup;       // 地中梁
    text_input_step sill_setup;              // 土台
    text_input_step foundation_setup;        // 基礎
};

// The load (model to controls), in its order after the frame's own first two steps (the
// closing check and the completion of the column-end joints).
struct text_input_load_steps {
    text_input_step torsion_choice;            // 一般事項
    text_input_step dead_load_lines;           // 荷重: evaluation and loads grid
    text_input_step general_texts;             // 一般事項: texts, grades, seismic, wind, snow
    text_input_step building_shape_texts;      // 一般事項２: roofing and ground values
    text_input_step condition_flags;           // 算定条件: flags, calculation mode, joints
    text_input_step general_flags;             // 一般事項
    text_input_step building_shape_flags;      // 一般事項２
    text_input_step general_storeys;           // 一般事項: scale, structure, penthouse
    text_input_step live_loads;                // 荷重
    text_input_step general_column_cut;        // 一般事項
    text_input_step outdoor_flags;             // 荷重
    text_input_step grid_lines;                // 通り, with the recount of spnmax
    text_input_step building_shape_values;     // 一般事項２: heights ... projected areas
    text_input_step design_route;              // 木材等 / 設計方針: route, limits
    text_input_step materials_and_line_loads;  // 使用材料, 線荷重
    text_input_step timber_stresses;           // 木材等
    text_input_step general_foundation;        // 一般事項: foundation kind, overturning
    text_input_step second_stage_design;       // 木材等
    text_input_step check_list;                // チェックリスト
    text_input_step design_policy;             // 設計方針: values and reference books
    text_input_step automatic_roof_load_flag;  // 一般事項２
    text_input_step spec_tab_show;             // 壁床仕様
    text_input_step member_species;            // 算定条件: species, beam width, depths
    text_input_step secondary_member_entry;    // ２次部材
    text_input_step ground_beam_entry;         // 地中梁
    text_input_step sill_entry;                // 土台
    text_input_step foundation_entry;          // 基礎
    text_input_step joint_tab_entry;           // 接合部・筋かい: TabControl3
    text_input_step joint_page_entry;          // 接合部・筋かい: PageControl2
    text_input_step brace_tab_entry;           // 接合部・筋かい: TabControl4
};

// The store (controls to model), in its order. The frame itself first restores the base
// wall strengths, then, after the first wall and floor list entry, asks the monitor for a
// redraw and clears the calculation flags; after the check list it rebuilds the node
// index, and it ends with the completion of the column-end joints.
struct text_input_store_steps {
    text_input_step spec_tab_first_part;       // 壁床仕様: the entries being edited
    text_input_step torsion_choice;            // 一般事項
    text_input_step general_texts;             // 一般事項: grades before what they raise
    text_input_step building_shape_texts;      // 一般事項２
    text_input_step condition_flags;           // 算定条件
    text_input_step general_flags;             // 一般事項
    text_input_step building_shape_flags;      // 一般事項２
    text_input_step general_storeys;           // 一般事項
    text_input_step live_loads;                // 荷重
    text_input_step general_column_cut;        // 一般事項
    text_input_step outdoor_flags;             // 荷重
    text_input_step grid_lines;                // 通り, spnmax and the default spacing
    text_input_step building_shape_values;     // 一般事項２
    text_input_step design_route;              // 木材等 / 設計方針
    text_input_step dead_load_lines;           // 荷重: grid, then the evaluation
    text_input_step materials_and_line_loads;  // 使用材料, 線荷重
    text_input_step timber_stresses;           // 木材等
    text_input_step general_foundation;        // 一般事項
    text_input_step second_stage_design;       // 木材等: with the drift limits
    text_input_step design_policy;             // 設計方針: with the zone-analysis switch
    text_input_step automatic_roof_load_flag;  // 一般事項２
    text_input_step spec_tab_second_part;      // 壁床仕様: the lists
    text_input_step member_species;            // 算定条件
    text_input_step check_list;                // チェックリスト
    text_input_step secondary_member_entry;    // ２次部材
    text_input_step ground_beam_entry;         // 地中梁
    text_input_step sill_entry;                // 土台
    text_input_step foundation_entry;          // 基礎
    text_input_step joint_tab_entry;           // 接合部・筋かい: TabControl3
    text_input_step joint_page_entry;          // 接合部・筋かい: PageControl2
    text_input_step brace_tab_entry;           // 接合部・筋かい: TabControl4
};

struct text_input_steps {
    text_input_creation_steps create;
    text_input_load_steps load;
    text_input_store_steps store;
};

class TTinp : public platform::Form {
public:
    TTinp();
    ~TTinp() override;

    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet TabSheet3{&PageControl1, "TabSheet3", "一般事項"};
    platform::TabSheet TabSheet6{&PageControl1, "TabSheet6", "一般事項２"};
    platform::TabSheet TabSheet5{&PageControl1, "TabSheet5", "通り"};
    platform::TabSheet TabSheet4{&PageControl1, "TabSheet4", "荷重"};
    platform::TabSheet TabSheet1{&PageControl1, "TabSheet1", "木材等"};
    platform::TabSheet TabSheet2{&PageControl1, "TabSheet2", "設計方針"};
    platform::TabSheet TabSheet8{&PageControl1, "TabSheet8", "使用材料"};
    platform::TabSheet TabSheet7{&PageControl1, "TabSheet7", "算定条件"};
    platform::TabSheet TabSheet14{&PageControl1, "TabSheet14", "接合部・筋かい"};
    platform::TabSheet TabSheet9{&PageControl1, "TabSheet9", "２次部材"};
    platform::TabSheet TabSheet12{&PageControl1, "TabSheet12", "基礎"};
    platform::TabSheet TabSheet10{&PageControl1, "TabSheet10", "地中梁"};
    platform::TabSheet TabSheet11{&PageControl1, "TabSheet11", "土台"};
    platform::TabSheet TabSheet13{&PageControl1, "TabSheet13", "チェックリスト"};
    platform::TabSheet TabSheet21{&PageControl1, "TabSheet21", "壁床仕様"};
    platform::TabSheet TabSheet31{&PageControl1, "TabSheet31", "線荷重"};
    // Never shown: their handlers are the load and the store.
    platform::Label Label81{&TabSheet3, "Label81", "Label81"};
    platform::Label Label82{&TabSheet3, "Label82", "Label82"};

    text_input_steps steps;

    // The pages, built by build_pages().
    std::unique_ptr<general_items_page> general_items;
    std::unique_ptr<joints_braces_page> joints_braces;
    std::unique_ptr<checklist_page> checklist;
    std::unique_ptr<spec_tab_page> spec_tab;
    std::unique_ptr<grid_line_page> grid_lines;
    std::unique_ptr<timber_page> timber;
    std::unique_ptr<design_policy_page> design_policy;
    std::unique_ptr<materials_page> materials;
    std::unique_ptr<calculation_conditions_page> calculation_conditions;
    std::unique_ptr<line_load_page> line_loads;
    std::unique_ptr<building_shape_page> building_shape;
    std::unique_ptr<loads_page> loads;
    std::unique_ptr<calculator_print_menu> calculator_prints;  // before the calculators
    std::unique_ptr<secondary_member_page> secondary_member_calculator;
    std::unique_ptr<ground_beam_page> ground_beam_calculator;
    std::unique_ptr<foundation_page> foundation_calculator;
    std::unique_ptr<sill_page> sill_calculator;

    void FormCreate();
    void FormActivate();
    void FormResize();
    // The load: every control from the model.
    void Label81Click();
    // The store: every control back into the model. After another window changed the
    // model the controls no longer show it and hold nothing typed since: the store then
    // loads them again instead, so that it puts nothing back over that change.
    void Label82Click();
    // Another window changed the model: the next store loads instead.
    void model_changed_elsewhere() { changed_elsewhere_ = true; }
    // A new or opened project: no calculator keeps the results of the one before.
    void clear_calculator_results();

private:
    void set_hints();
    void build_pages();

    bool shown_ = false;
    // True from a change of the model by another window to the next load.
    bool changed_elsewhere_ = false;
};

// The text input, or null while it is not open.
extern TTinp* Tinp;

// Creates the text input (owner the main window) and shows it, which loads it.
void create_text_input();
// Creates the text input when it is not open, and maximises it.
void create_text_input_maximised();
// The store of the open text input; nothing while it is not open.
void store_text_input();
// Tells the open text input that another window changed the model (see Label82Click).
void text_input_model_changed_elsewhere();
// Makes the tab sheet of that name the active page of the open text input.
void show_text_input_page(const std::string& page);
