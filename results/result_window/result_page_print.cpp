// "印刷" of the result window's popup menu: the page the menu was opened on, printed as a
// document of its own with the page set-up, page header and numbers.
#include "results/result_window/result_page_print.h"

#include "app/main_form.h"
#include "calc/calc_steps.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/output_view_scope.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "report/allowable_uplift_plan.h"
#include "report/art46_wall_quantity.h"
#include "report/beam_check_block.h"
#include "report/building_weight_table.h"
#include "report/column_check_pages.h"
#include "report/column_joint_tables.h"
#include "report/direct_below_ratio.h"
#include "report/foundation/contact_pressure_pages.h"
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
#include "report/projected_area_report.h"
#include "report/seismic_force_table.h"
#include "report/strength_checks.h"
#include "results/figures/check_figures.h"
#include "results/figures/check_tabs.h"
#include "results/figures/wind_area_figure.h"
#include "results/reports/report_run.h"
#include "results/result_window/page_contents.h"
#include "results/result_window/page_handlers.h"
#include "results/result_window/result_window_form.h"

#include <iterator>
#include <map>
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

// Goes to select_text_target as the kind for memo targets, where rich-edit panes are started with
// kind 0.
constexpr int memo_kind = 4;

// The default rich-text target, or the memo, made current and emptied for lines printed
// from grid row `row`, which the line counter starts at.
void start_text(int row) {
    start_text_at_row(row);
}
void start_memo(int row) {
    select_text_target(nullptr, memo_kind);
    // The count starts at the grid row the text will be printed from, so start_memo and the
    // following print_at must be given the same row, as with 59 on both grouping pages.
    set_line_count(row);
}
// The current target printed from row `row` of the 126 x 93 grid, or of the 126 x 87 grid.
void print_at(int row) { print_text_target(report_text_column, row); }
// The eccentricity and centre pages print through this grid. The row must again be the one their
// text was started at, 6 or 46.
void print_wide_at(int row) { print_richedit_pages_126x87(report_text_column, row); }

// The printer's canvas in one of the page views, put back when the figure is drawn.
template <typename Draw>
void draw_in_view(int (*view)(), Draw draw) {
    // The canvas comes first, then the view, and the view stays set while draw runs. Only views
    // without an argument fit this helper. Pages using set_half_page_view or
    // set_area_view_lower_half set and restore their view by hand.
    select_canvas(nullptr);
    view();
    draw();
    restore_view();
}

// Kinds 0 and 1 count as timber. From 2 upwards the first storey is left out of the storey choices
// and of the member and foundation loops below.
bool first_storey_timber() { return vkcom.building_shape.structure_kind <= 1; }
bool penthouse_present() { return vkcom.penthouse_flag != 0; }
bool snow_heavy() { return vkcom.general_items.heavy_snow_flag != 0; }
// Handed to the plan drawers as their kind: 2 under heavy snow, otherwise 1.
int snow_kind() { return snow_heavy() ? 2 : 1; }

// The storey a storey selector names: storey number s counted from 1, and whether its item
// stands for the penthouse.
struct printed_storey {
    int item = -1;
    // For a penthouse item this stays 4 whatever the building's height, so floor() and
    // table_storey() work from vkcom.kai instead. With two storeys and penthouse_flag 1 they give
    // floor 2 and storey 3, while an ordinary storey 2 gives floor 1 and storey 2.
    int s = 0;
    bool penthouse = false;

    // The floor index the drawers take.
    int floor() const { return penthouse ? vkcom.kai : s - 1; }
    // The storey number the table writers take.
    int table_storey() const { return penthouse ? vkcom.kai + vkcom.penthouse_flag : s; }
    // "  2 階" with the concrete storeys below counted, or "  PH 階" for a penthouse that is
    // not numbered; `tail` follows.
    std::string label(const char* tail = "") const {
        // A penthouse numbered as fourth falls through to the numbered form, where its s of 4
        // gives "  4 階" with no offset.
        if (penthouse && vkcom.penthouse_as_fourth == 0) return std::string("  PH 階") + tail;
        // With one concrete storey below, an offset of 1 turns s = 2 into "  3 階".
        return platform::format_text("  %d 階", s + vkcom.zone_info.storey_number_offset) + tail;
    }
};

// Which storeys a selector's items run over.
enum class storey_items {
    with_penthouse,  // "PH階", "３階", "２階", "１階": the first item the penthouse
    with_fourth,     // "４階", "３階", "２階", "１階": the first item a penthouse numbered fourth
    three,           // "３階", "２階", "１階"
};

// The storey chosen on the selector, when the building has it and it carries timber
// members: nothing for no selection, a storey above the building, a penthouse item without
// a penthouse, or a first storey that is not of timber.
bool chosen_printed_storey(const platform::RadioGroup& selector, storey_items items,
                           printed_storey& chosen) {
    // The lists run from the top down, so the storey number is the item count less the item. In a
    // list of four, item 0 is storey 4 and item 3 is storey 1; in a list of three, item 0 is
    // storey 3.
    const int count = items == storey_items::three ? 3 : 4;
    const int item = selector.item_index();
    if (item < 0 || item >= count) return false;
    chosen.item = item;
    chosen.s = count - item;
    chosen.penthouse = items == storey_items::with_penthouse && item == 0;
    // Returns before the height test, which the fixed s of 4 would fail in a building of three
    // storeys or fewer.
    if (chosen.penthouse) return penthouse_present();
    // A penthouse numbered fourth raises the limit for its own kind of list alone: three storeys
    // with penthouse_as_fourth 1 accept storey 4.
    const int top = vkcom.kai + (items == storey_items::with_fourth ? vkcom.penthouse_as_fourth : 0);
    if (chosen.s > top) return false;
    // Storeys above the first pass whatever the structure kind. By now s is at least 1, because
    // the item is below the count.
    return chosen.s > 1 || first_storey_timber();
}

// The analysis case of a "加力方向" selector: its item when it names a case, else case 0.
int case_of(const platform::RadioGroup& selector) {
    // An item of -1, meaning no selection, falls back to case 0, and so does one above 4, so
    // callers need no check of their own.
    const int item = selector.item_index();
    return item >= 0 && item <= 4 ? item : 0;
}

// The beam level a beam-level selector names ("PHR階梁", "小屋梁", "３階梁", "２階梁"): s is
// the storey under the beams, the roof beams of the top storey for "小屋梁".
bool chosen_beam_storey(const platform::RadioGroup& selector, printed_storey& chosen) {
    const int item = selector.item_index();
    if (item < 0 || item >= 4) return false;
    chosen.item = item;
    // Item 1, the roof beams, starts as storey 3, item 2 as storey 2 and item 3 as storey 1.
    chosen.s = 4 - item;
    // The roof-beam item means the top storey whatever the height, so its 3 is lowered to 2 or 1
    // in a lower building. Without this the height test below would reject the item there.
    if (vkcom.kai == 2 && chosen.s == 3) chosen.s = 2;
    if (vkcom.kai == 1 && chosen.s == 3) chosen.s = 1;
    chosen.penthouse = item == 0;
    // Settled before the height test, as s is still 4 for this item; floor() then returns
    // vkcom.kai.
    if (chosen.penthouse) return penthouse_present();
    if (chosen.s > vkcom.kai + vkcom.penthouse_as_fourth) return false;
    return chosen.s > 1 || first_storey_timber();
}

// "  小屋梁" for the roof beams, "  PHR階梁" for the penthouse roof, else "  3 階梁" with the
// concrete storeys below counted.
std::string beam_level_line(const printed_storey& at) {
    const int offset = vkcom.zone_info.storey_number_offset;
    // Here the penthouse counts as a storey, so the roof beams lie over storey kai +
    // penthouse_as_fourth. With three storeys and one numbered penthouse, s = 4 is "  小屋梁" and s =
    // 3 is "  4 階梁".
    if (vkcom.penthouse_as_fourth != 0) {
        if (at.s == vkcom.kai + vkcom.penthouse_as_fourth) return "  小屋梁";
        return platform::format_text("  %d 階梁", at.s + offset + 1);
    }
    // A penthouse item has s = 4, so it does not match kai in a building of up to three storeys
    // and reaches the next test.
    if (at.s == vkcom.kai) return "  小屋梁";
    if (at.penthouse) return "  PHR階梁";
    // Beams are named after the floor they carry, one above the storey under them: s = 1 without
    // concrete storeys gives "  2 階梁".
    return platform::format_text("  %d 階梁", at.s + offset + 1);
}

// The beam sizing figure's material.
std::string beam_material_name() {
    const int grade = vkcom.design_timber_grade;
    const auto& names = vkcom.wood_stresses.wood_kind_names;
    // The grade counts from 1 while the name table counts from 0. A grade outside the table gives
    // an empty name instead of reading past the array, and the page then prints the label alone.
    if (grade < 1 || grade > static_cast<int>(sizeof names / sizeof names[0])) return "";
    return field_text(names[grade - 1]);
}

// The floors of the foundation pages from the top down: the first floor left out while it
// is not of timber, only floors with foundation beams.
template <typename Action>
void for_each_foundation_floor(Action action) {
    // Floor indexes count from 0, so a lowest of 1 leaves out the first storey. A two-storey
    // timber building visits floors 1 and 0, and one with a first storey of another kind visits
    // floor 1 only.
    const int lowest = first_storey_timber() ? 0 : 1;
    for (int k = vkcom.kai - 1; k >= lowest; --k)
        if (calc_steps().floor_has_foundation_beams(k) == 1) action(k);
}

// The grid-line name of a frame tab: the Y grid lines for the frames along X.
std::string grid_line_name(int direction, int tab) {
    // Frames along X (direction 0) stand on the Y grid lines, so both the count and the names come
    // from the other axis. A tab outside the count, including -1 for no tab, gives an empty name.
    const int count = vkcom.spnmax[direction == 0 ? 1 : 0];
    if (tab < 0 || tab >= count) return "";
    return direction == 0 ? field_text(vkcom.building_shape.axis_names_y[tab])
                          : field_text(vkcom.building_shape.axis_names_x[tab]);
}

// The branches, one per printed page.

void print_general_items(TDspout&) {
    // Ties the row the line counter starts at to the row the text is printed from, so that the two
    // cannot drift apart. Parts on one page are separate texts at fixed rows, and a part that
    // grows must still end above the next one's row.
    const auto part = [](int (*writer)(), int row) {
        start_text(row);
        writer();
        print_at(row);
    };
    start_text(report_first_row);
    print_general_items_heading();
    print_building_outline();
    print_at(6);
    part(print_design_policy, 44);
    part(print_materials_heading, 59);
    // The pages are separated between parts, with no break after the last one, which would leave
    // an empty sheet.
    new_page();
    part(print_allowable_stress_tables, 9);
    new_page();
    part(print_dead_loads, 6);
    new_page();
    part(print_design_loads, 6);
    // The snow load is printed whatever the snow flags say.
    part(print_snow_load, 36);
    part(print_wind_velocity_pressure, 45);
    part(print_seismic_force_basis, 63);
}

void print_effective_walls(TDspout& w) {
    printed_storey at;
    // With no printable storey chosen the page is left before anything is written. The handlers
    // below treat their selectors in the same way.
    if (!chosen_printed_storey(w.RadioGroup1, storey_items::with_penthouse, at)) return;
    result_page_routines& r = page_routines();
    r.compute_wall_quantities();
    start_text(report_first_row);
    lines({"2.1   耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定", ""});
    put_text_line(at.label());
    // The heading is printed before the figure and the table gets a text of its own at row 48,
    // because the plan takes the upper half of the sheet between them.
    print_at(6);
    draw_in_view(set_plan_view_upper_half, [&] { r.draw_wall_plan_figure(0, 1, 0, at.floor()); });
    start_text(48);
    // The table counts storeys from 1 while the plan takes a floor index, so each gets its own
    // conversion of the same choice: storey 2 is table storey 2 and floor 1.
    r.print_effective_wall_length_table(0, at.table_storey());
    print_at(48);
}

void print_wall_quantities(TDspout&) {
    // Three tables on one sheet, each a separate text started and printed at its own row. The rows
    // fix the space each table has: the first must end above row 20 and the second above row 45.
    const std::pair<int (*)(), int> parts[] = {{print_seismic_required_wall_length, 6},
                                                {print_wind_required_wall_length, 20},
                                                {print_wall_quantity_ratio_table, 45}};
    for (const auto& [writer, row] : parts) {
        start_text(row);
        writer();
        print_at(row);
    }
}

// A table with its section heading and contents entry.
template <int (*writer)(int)>
void print_table_with_heading(TDspout&) {
    start_text(report_first_row);
    // The argument 1 asks the writer for its heading, so none is written here.
    writer(1);
    print_at(6);
}

void print_wall_quantity_ratio(TDspout& w) {
    printed_storey at;
    // This list has no penthouse item, so s can go straight to the table writer further down
    // without table_storey().
    if (!chosen_printed_storey(w.RadioGroup27, storey_items::three, at)) return;
    result_page_routines& r = page_routines();
    // The walls against the seismic force (item 0) or, otherwise, against the wind.
    const int against_wind = w.RadioGroup28.item_index() == 0 ? 0 : 1;
    start_text(report_first_row);
    put_text_line(against_wind == 0 ? "2.5.1   存在壁量と壁量充足率（地震力による）"
                                    : "2.5.2   存在壁量と壁量充足率（風圧力による）");
    blank();
    put_text_line(at.label());
    print_at(6);
    // Must be declared before the strengths are switched on the next line and must live until the
    // table has been written. It nests inside the scope that print_result_page holds for the whole
    // page.
    const wall_strengths_scope kept_strengths;
    r.set_effective_wall_strengths(0);
    draw_in_view(set_plan_view_upper_half, [&] { r.draw_wall_plan_figure(0, 1, 1, at.floor()); });
    start_text(48);
    r.print_quarter_division_table(0, at.s, against_wind);
    print_at(48);
}

void print_projected_areas(TDspout&) {
    result_page_routines& r = page_routines();
    // With a roof model each direction gets a sheet of its own and the area tables a third;
    // without one, both figures share a single sheet.
    if (calc_steps().roof_model_present() == 1) {
        // 1 is X and 0 is Y, so the X figure comes first and carries the section heading.
        for (int d : {1, 0}) {
            start_text(report_first_row);
            select_canvas(nullptr);
            // Unlike the pages that use draw_in_view, the view here stays set until the text has
            // been printed as well, and is restored before the page is turned.
            set_full_page_view();
            if (d == 1) lines({"2.2.4   見付面積（鉛直投影面積）略図", ""});
            put_text_line(d == 1 ? "Ｘ方向見付面積図" : "Ｙ方向見付面積図");
            r.draw_projected_area_figure(1, d, 0, 0);
            print_at(6);
            restore_view();
            // Runs after both figures, so the tables that follow also begin on a fresh sheet.
            new_page();
        }
        start_text(report_first_row);
        lines({"見付面積計算表", ""});
        print_projected_area_tables();
        print_at(6);
        return;
    }
    start_text(report_first_row);
    lines({"2.2.4   見付け面積（鉛直投影面積）略図", ""});
    print_at(6);
    select_canvas(nullptr);
    set_area_view_upper_half();
    r.draw_wind_area_figure(1);
    restore_view();
    // The depth is asked for after the X figure has been drawn above. The canvas selected for that
    // figure still serves here, and the upper view has already been restored.
    set_area_view_lower_half(wind_area_figure_depth());
    r.draw_wind_area_figure(0);
    restore_view();
}

void print_wall_stresses(TDspout& w, int direction) {
    // The two radio buttons name cases 1 and 4; with neither checked, case 0 stands. The case is
    // selected before the drawer runs because the drawer is given only a direction and a tab.
    int analysis_case = 0;
    if (w.RadioButton4.checked()) analysis_case = 1;
    if (w.RadioButton5.checked()) analysis_case = 4;
    calc_steps().select_analysis_case(analysis_case);
    start_text(report_first_row);
    put_text_line(w.RadioButton1.checked() ? "3.1.1.1   水平力による耐力壁の応力（地震力による）"
                                           : "3.1.1.2   水平力による耐力壁の応力（風圧力による）");
    put_text_line("                  上段：壁倍率    中段：負担せん断力(kN)    下段：水平時軸力(kN)");
    print_at(6);
    // The frames of each direction have their own tab control, and the tab's index is the grid
    // line's index on the crossing axis.
    const int tab = direction == 0 ? w.TabControl3.tab_index() : w.TabControl4.tab_index();
    select_canvas(nullptr);
    // This view takes an argument, so the steps of draw_in_view are written out. The caption below
    // has to be drawn before restore_view, since its position (0, 1000) is in the coordinates of
    // this view.
    set_half_page_view(0);
    page_routines().draw_wall_strength_elevation(direction, tab);
    set_font_face(1);
    set_text_height(25);
    draw_text(0, 1000,
              platform::format_text(direction == 0 ? "Ｘ方向  %s 通り" : "Ｙ方向  %s 通り",
                                    grid_line_name(direction, tab).c_str()));
    restore_view();
}

void print_x_frame_stresses(TDspout& w) { print_wall_stresses(w, 0); }
void print_y_frame_stresses(TDspout& w) { print_wall_stresses(w, 1); }

void print_column_axial_table(TDspout& w) {
    start_text(report_first_row);
    // Item 0 is the long-term table, and any other item, no selection included, asks for the snow
    // table. That one needs heavy snow or the snow load flag; without either, no table is written
    // or printed.
    if (w.RadioGroup8.item_index() == 0) {
        page_routines().print_column_axial_long_term(1);
        print_at(6);
    } else if (snow_heavy() || vkcom.general_items.snow_load_flag != 0) {
        page_routines().print_column_axial_snow(1);
        print_at(6);
    }
}

void print_long_term_axial_plan(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup4, storey_items::with_penthouse, at)) return;
    start_text(report_first_row);
    lines({"3.1.3   長期鉛直軸力伏図", ""});
    // The note on the bracketed figures goes on the storey's own line through the label's tail.
    put_text_line(at.label("　　　　()内の数値は地震用"));
    print_at(6);
    draw_in_view(set_full_page_view,
                 [&] { page_routines().draw_column_axial_force_plan(0, 1, at.floor()); });
}

// Selects the case of a loading selector and returns it.
int select_case_of(const platform::RadioGroup& selector) {
    // The case is both selected for the calculation and returned, so that the heading names the
    // same case the figure is drawn for.
    const int c = case_of(selector);
    calc_steps().select_analysis_case(c);
    return c;
}

void print_horizontal_axial_plan(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup5, storey_items::with_penthouse, at)) return;
    // Comes after the storey check, so a refused storey leaves the selected case alone, and before
    // the drawer, which is given no case.
    const int c = select_case_of(w.RadioGroup31);
    // No selection counts as kind 0, the allowable-strength figure. The same kind picks the
    // heading and goes to the drawer, so the two agree.
    const int kind = w.RadioGroup9.item_index() < 0 ? 0 : w.RadioGroup9.item_index();
    start_text(report_first_row);
    put_text_line(kind == 1   ? "          地震力による応力軸力伏図"
                  : kind == 2 ? "          風圧力による応力軸力伏図"
                              : "          水平力による軸力伏図（許容耐力時）");
    put_text_line("                  上段：Ｘ方向軸力(kN)    下段：Ｙ方向軸力(kN)");
    print_loading_case_heading(c, 2);
    put_text_line(at.label());
    print_at(6);
    draw_in_view(set_full_page_view,
                 [&] { page_routines().draw_horizontal_axial_force_plan(at.floor(), kind); });
}

void print_uplift_plan(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup6, storey_items::with_penthouse, at)) return;
    const int c = select_case_of(w.RadioGroup32);
    start_text(report_first_row);
    lines({"3.1.4.4   水平力による引抜き伏図（許容耐力時）",
           "                  上段：Ｘ方向引抜き(kN)    下段：Ｙ方向引抜き(kN)"});
    print_loading_case_heading(c, 2);
    put_text_line(at.label());
    print_at(6);
    draw_in_view(set_full_page_view, [&] {
        // Item 0 goes through the routine table. Any other item, including no selection, draws the
        // allowable uplift plan, which is called directly and so is not replaced along with the
        // table's entries.
        if (w.RadioGroup10.item_index() == 0) page_routines().draw_uplift_plan(at.floor());
        else draw_allowable_uplift_plan(at.floor());
    });
}

void print_column_sections(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup12, storey_items::with_penthouse, at)) return;
    start_text(report_first_row);
    lines({"3.2.1   柱断面算定表", ""});
    // A penthouse is passed as kai + 1, which equals table_storey() when penthouse_flag is 1.
    page_routines().print_column_section_table(at.penthouse ? vkcom.kai + 1 : at.s, true);
    print_at(6);
}

// The check figures are drawn for the report while a check page prints, and handed back to
// the screen afterwards whatever was printed.
class report_mode_scope {
public:
    report_mode_scope() { figure_report_mode = 1; }
    // Sets 0 rather than the value found on entry, so these scopes must not be nested: the inner
    // one would end report mode for the outer. Being a destructor, it also covers the early
    // returns of the check pages.
    ~report_mode_scope() { figure_report_mode = 0; }
    report_mode_scope(const report_mode_scope&) = delete;
    report_mode_scope& operator=(const report_mode_scope&) = delete;
};

void print_column_check(TDspout& w) {
    const report_mode_scope report_mode;
    // The tab and storey go into shared variables first, because selected_column_check_tab() and
    // the figure drawer take no arguments. They keep these values after printing.
    column_check_tab_index = w.TabControl2.tab_index();
    const int item = w.RadioGroup34.item_index();
    if (item < 0 || item > 3) return;
    // A floor index: item 0 is the penthouse at kai, and items 1, 2 and 3 are floors 2, 1 and 0.
    column_check_storey = item == 0 ? vkcom.kai : 3 - item;
    const column_check_tab* tab = selected_column_check_tab();
    // Without a tab there is nothing to check, so the page is left before any text is started and
    // before the tab is dereferenced.
    if (column_check_tab_index < 0 || tab == nullptr) return;
    start_text(report_first_row);
    put_text_line("3.2.2   柱断面検定結果");
    print_at(6);
    // A second text starts two rows under the heading, so the results keep their own row count
    // from 8.
    start_text(8);
    print_column_check_results(
        {column_check_storey, tab->x_index, tab->y_index, tab->check_index, tab->column_index});
    print_at(8);
    // Drawn while report_mode is still alive, so figure_report_mode is 1 during the drawing.
    draw_in_view(set_ratio_view_upper_half, draw_column_check_figure);
}

void print_column_grouping(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup26, storey_items::with_penthouse, at)) return;
    result_page_routines& r = page_routines();
    start_text(report_first_row);
    lines({"3.2.3   柱断面伏図（柱グルーピング結果）", ""});
    put_text_line(at.label());
    print_at(6);
    // The last argument selects columns (1) here and in the list below; the two must agree, or the
    // plan and its list would describe different members.
    draw_in_view(set_plan_view_three_fifths, [&] { r.draw_member_grouping_plan(at.floor(), 1); });
    // The list is written to the memo target and printed from row 59, below the plan, which takes
    // three fifths of the sheet.
    start_memo(59);
    r.print_section_group_list(at.table_storey(), 1);
    print_at(59);
}

void print_beam_depths(TDspout& w) {
    printed_storey at;
    if (!chosen_beam_storey(w.RadioGroup11, at)) return;
    start_text(report_first_row);
    lines({"3.3.1   梁・桁・胴差算定伏図", ""});
    put_text_line(beam_level_line(at));
    // The width is multiplied by 10 to give millimetres and the cast drops any fraction, so a
    // stored 10.5 prints as 105.
    put_text_line(platform::format_text("   梁幅 ： %d (mm)    図中の数字は算定梁せい(mm)",
                                        static_cast<int>(vkcom.design_beam_width * 10)));
    put_text_line("   材種 ： " + beam_material_name());
    print_at(6);
    draw_in_view(set_full_page_view, [&] { page_routines().draw_beam_depth_plan(at.floor()); });
}

void print_beam_check(TDspout& w) {
    const report_mode_scope report_mode;
    beam_check_tab_index = w.TabControl1.tab_index();
    const int item = w.RadioGroup35.item_index();
    if (item < 0 || item > 3) return;
    // Item 0 starts from kai, and items 1, 2 and 3 from levels 2, 1 and 0.
    int level = item == 0 ? vkcom.kai : 3 - item;
    // Level 2 is lowered to the top storey's floor in a lower building: 0 with one storey, 1 with
    // two. The result is stored in beam_check_level before the tab is looked up, as the lookup
    // takes no arguments.
    if (level == 2 && vkcom.kai == 1) level = 0;
    if (level == 2 && vkcom.kai == 2) level = 1;
    beam_check_level = level;
    const beam_check_tab* tab = selected_beam_check_tab();
    if (beam_check_tab_index < 0 || tab == nullptr) return;
    start_text(report_first_row);
    put_text_line("3.3.2   梁・桁・胴差断面検定結果");
    print_at(6);
    start_text(8);
    print_beam_check_results(
        {beam_check_level, tab->x_index, tab->y_index, tab->direction, tab->check_index}, 1);
    print_at(8);
    set_pen_width(2);
    draw_in_view(set_ratio_view_upper_half, draw_beam_check_figure);
}

void print_beam_grouping(TDspout& w) {
    printed_storey at;
    if (!chosen_beam_storey(w.RadioGroup25, at)) return;
    result_page_routines& r = page_routines();
    start_text(report_first_row);
    lines({"3.3.3   梁・桁・胴差断面伏図（梁グルーピング）", ""});
    put_text_line(beam_level_line(at));
    print_at(6);
    // The final 0 asks for beams, as does the one given to the list below.
    draw_in_view(set_plan_view_three_fifths, [&] { r.draw_member_grouping_plan(at.floor(), 0); });
    start_memo(59);
    // The same number table_storey() returns: the penthouse counted above the top storey,
    // otherwise the storey under the beams.
    r.print_section_group_list(at.penthouse ? vkcom.kai + vkcom.penthouse_flag : at.s, 0);
    print_at(59);
}

void print_beam_check_ratios(TDspout&) {
    // A floor index: two storeys and a penthouse flag of 1 give a top of 2, and the loop runs from
    // there down.
    const int top = vkcom.kai + vkcom.penthouse_flag - 1;
    const int lowest = first_storey_timber() ? 0 : 1;
    for (int k = top; k >= lowest; --k) {
        start_text(report_first_row);
        // The heading is written for the topmost storey alone. The blank line and the table follow
        // for each storey, with k + 1 turning the index into the storey number.
        if (k == top) put_text_line("3.3.2   梁断面検定比表");
        blank();
        page_routines().print_beam_check_ratio_table(k + 1, true);
        print_at(6);
        // Floors 2, 1 and 0 break after 2 and after 1, with nothing after the last. If the first
        // storey is not of timber the loop ends at floor 1, so the break after it is dropped too.
        if (k == 2 || (k == 1 && first_storey_timber())) new_page();
    }
}

void print_hardware_plan(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup30, storey_items::with_penthouse, at)) return;
    start_text(report_first_row);
    // The section heading appears on the topmost floor's plan alone: floor 2 with two storeys and
    // a penthouse flag of 1, floor 1 without a penthouse.
    if (at.floor() == vkcom.kai + vkcom.penthouse_flag - 1) lines({"3.1   接合部伏図", ""});
    put_text_line(at.label("     ( 記号は柱脚部金物を示す )"));
    print_at(6);
    draw_in_view(set_full_page_view, [&] { page_routines().draw_hardware_plan(at.floor()); });
}

void print_joint_check(TDspout&) {
    start_text(report_first_row);
    // The overall result code picks which of the three joint checks is written. With any other
    // code no table is added to the text.
    switch (vkcom.overall_results.overall_codes[0]) {
    case 1: print_uplift_check(); break;
    case 2: print_column_joint_n_value_table(); break;
    case 3: print_column_joint_table(); break;
    default: break;
    }
    print_at(6);
}

void print_other_checks(TDspout&) {
    start_text(report_first_row);
    write_other_checks();
    print_at(6);
}

void print_diaphragms(TDspout&) {
    start_text(report_first_row);
    // Three sheets follow, each with its own text started, written and printed before the page is
    // turned: storey weights, diaphragm capacities, then the checks against both.
    lines({"2.6　 水平構面の負担せん断力に対する検討", "2.6.1 通り別重量の算定"});
    for (int s : all_levels()) print_storey_weight_table(s, 0, 0);
    print_at(6);
    new_page();
    start_text(report_first_row);
    put_text_line("2.6.3 水平構面の許容せん断耐力");
    for (int s : all_levels()) print_diaphragm_capacity_table(s, 0);
    print_at(6);
    new_page();
    start_text(report_first_row);
    put_text_line("2.6.4 水平構面の負担水平力に対する検定");
    // Within each case the seismic checks of all the listed storeys come before the wind checks.
    // The lists here hold the wooden levels, while the two sheets before use all levels.
    for_each_case([] {
        for (int s : wooden_levels()) print_diaphragm_check_seismic(s, 0);
        for (int s : wooden_levels()) print_diaphragm_check_wind(s, 0, 0);
    });
    print_at(6);
}

void print_eccentricity_symbols(TDspout&) {
    start_text(report_first_row);
    lines({"4.  ２次設計", ""});
    print_eccentricity_legend(0);
    print_wide_at(6);
}

void print_gravity_centre(TDspout& w) {
    printed_storey at;
    // In this list a fourth item is an ordinary storey number and the penthouse mark stays unset,
    // so s goes straight to the table and the floor is s - 1, storey 4 being floor 3.
    if (!chosen_printed_storey(w.RadioGroup2, storey_items::with_fourth, at)) return;
    start_text(report_first_row);
    lines({"4.1   重心の計算", ""});
    put_text_line(at.label());
    put_text_line("          ○ = 重心    ┼ = 剛心");
    print_at(6);
    draw_in_view(set_plan_view_upper_half, [&] {
        page_routines().draw_column_axial_force_plan(1, snow_kind(), at.floor());
    });
    // The table starts at row 46, under the upper-half plan, and is printed on the wide grid with
    // the same row.
    start_text(46);
    page_routines().print_gravity_centre_table(0, at.s);
    print_wide_at(46);
}

// The rigidity centre, in full or simplified: its heading lines, the plan and the table.
void print_rigidity_centre_page(const printed_storey& at, bool simplified) {
    result_page_routines& r = page_routines();
    start_text(report_first_row);
    lines({"2.4   剛心の計算", ""});
    put_text_line(at.label());
    put_text_line("          ○ = 重心    ┼ = 剛心");
    print_at(6);
    // The simplified page draws kind 0 whatever the snow setting, while the full one follows
    // snow_kind(). The table writer below is switched by the same flag.
    draw_in_view(set_plan_view_upper_half, [&] {
        r.draw_wall_plan_figure(2, simplified ? 0 : snow_kind(), 0, at.floor());
    });
    start_text(46);
    if (simplified) r.print_rigidity_centre_table_alt(0, at.s);
    else r.print_rigidity_centre_table(0, at.s);
    print_wide_at(46);
}

void print_rigidity_centre(TDspout& w) {
    printed_storey at;
    if (chosen_printed_storey(w.RadioGroup3, storey_items::with_fourth, at))
        print_rigidity_centre_page(at, false);
}

void print_simple_rigidity_centre(TDspout& w) {
    printed_storey at;
    if (chosen_printed_storey(w.RadioGroup29, storey_items::with_fourth, at))
        print_rigidity_centre_page(at, true);
}

void print_eccentricity_and_torsion(TDspout&) {
    // All the tables of this page go into one text that is printed once at the end, so their order
    // here is their order on paper.
    start_text(report_first_row);
    print_eccentricity_table(1, 0);
    print_eccentricity_table_wind(1, 0);
    lines({"      ", "      ", "重心の算定（風圧時）"});
    for (int s : all_levels()) print_wind_centre_tables(s, 0, 0);
    // Built once and captured by reference for the case loop, which ends before the list goes out
    // of scope. A first storey that is not wooden is taken out, though the wind centres above
    // cover all levels.
    const std::vector<int> storeys =
        without_non_wooden_first(levels_with_penthouse());
    for_each_case([&storeys] {
        for (int s : storeys) print_torsion_correction_seismic(s, 0, 0);
        for (int s : storeys) print_torsion_correction_wind(s, 0, 0);
    });
    print_wide_at(6);
}

void print_area_centroid(TDspout& w) {
    printed_storey at;
    if (!chosen_printed_storey(w.RadioGroup7, storey_items::with_fourth, at)) return;
    start_text(report_first_row);
    lines({"2.5   図心の計算", ""});
    put_text_line(at.label());
    put_text_line("          ○ = 図心    ┼ = 剛心");
    print_at(6);
    draw_in_view(set_plan_view_upper_half,
                 [&] { page_routines().draw_simple_centroid_plan(at.floor()); });
    start_text(46);
    // Takes the storey number alone, without the leading full-page argument the other centre
    // tables have.
    page_routines().print_area_centroid_table(at.s);
    print_wide_at(46);
}

void print_simple_eccentricity(TDspout&) {
    start_text(report_first_row);
    // The second argument is 1 here and 0 on the full eccentricity page; it is what sets the
    // simplified table apart.
    print_eccentricity_table(1, 1);
    lines({"      ", "      "});
    print_wide_at(6);
}

// The foundation diagrams of every floor with foundation beams, under the lines written.
void draw_foundation_diagrams(int kind) {
    // The caller must already have started a text and written its heading lines, because that text
    // is printed below, after the diagrams. With no floor qualifying, the text alone is printed.
    for_each_foundation_floor([kind](int k) {
        select_canvas(nullptr);
        set_full_page_view();
        page_routines().draw_foundation_diagram(kind, k);
    });
    print_at(6);
    restore_view();
}

// The foundation reaction diagrams by item: kind and heading; strip footings print the
// first three items only.
struct reaction_diagram {
    int kind;
    // Null for item 0, whose heading depends on the foundation type and is chosen by the caller.
    // It must not be passed on as text.
    const char* heading;
};

// The position in this array is the item of the reaction selector, and the array's size is the
// upper limit of the item check, so entries must stay in the selector's order.
const reaction_diagram reaction_diagrams[] = {
    {14, nullptr},
    {16, "     基礎梁負担荷重図(詳細)　　 　　  上段:柱軸力集計(kN)　中段：当該階床荷重等(kN)　下段:立ち上がり部重量(kN)"},
    {12, "     基礎梁負担荷重図(床荷重等)　　　　 上段:追加等分布荷重(kN/m)　　中段:追加荷重(kN)　　下段:床荷重負担幅(m)"},
    {15, "     基礎梁負担荷重図(合計)　　   　　　　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"},
    {13, "     荷重分割図　　   　　　　\t\t\t\t\t　　　　　　　　　　　　　　　　　 　　亀甲分割した負担荷重(kN)"},
    {18, "     荷重分割図２　   　　　　\t\t\t\t　 上段:基礎梁が負担する荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"},
};

void print_foundation_reactions(TDspout& w) {
    const int item = w.RadioGroup53.item_index();
    if (item < 0 || item >= static_cast<int>(std::size(reaction_diagrams))) return;
    // Checked before any text is started, so choosing one of the last three items for a strip
    // footing prints nothing.
    if (item >= 3 && !mat_foundation()) return;
    start_text(report_first_row);
    if (item == 0)
        put_text_line(mat_foundation()
                          ? "     基礎反力図　　   　　　　　　　　                     上段:長期基礎反力(kN)　　下段:長期接地圧(kN/㎡)"
                          : "     基礎反力図　　   　　　　　　　　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)");
    else
        put_text_line(reaction_diagrams[item].heading);
    blank();
    // The load-distribution diagram alone carries the floor load line. The factor 0.001 brings the
    // stored value to kN: 1800 prints as 1.800.
    if (item == 2)
        put_text_line(platform::format_text(
            "  　　　    　　　　　　　　　　　　　　1階床 柱･梁･基礎用設計荷重＝%.3f(kN/m2)",
            vkcom.kkjv[0].kval[1] * 0.001));
    draw_foundation_diagrams(reaction_diagrams[item].kind);
}

void print_foundation_checks(TDspout&) {
    start_text(report_first_row);
    select_canvas(nullptr);
    set_full_page_view();
    // The checks of all qualifying floors are gathered in one text, which is printed once after
    // the loop.
    for_each_foundation_floor([](int k) { print_storey_foundation_checks(0, k); });
    print_at(6);
    restore_view();
    // The beam design starts on a new sheet, with text, canvas and view all set up again, since
    // the first view was restored before the page was turned.
    new_page();
    start_text(report_first_row);
    select_canvas(nullptr);
    set_full_page_view();
    page_routines().write_foundation_beam_design(0);
    print_at(6);
    restore_view();
}

void print_foundation_layout(TDspout& w) {
    const int item = w.RadioGroup54.item_index();
    start_text(report_first_row);
    lines({"     基礎梁配置図及び条件リスト", ""});
    if (item < 0 || item > 2) {
        restore_view();
        return;
    }
    // The foundation type decides which legend goes with the diagram for the first two items; the
    // opening legend is the same for both types.
    const bool mat = mat_foundation();
    if (item == 0) {
        if (mat)
            lines({"     基礎形状　　　　　　　　　　　  　　　　　　　・基礎梁位置　上:地盤上の立上がり高さ(mm)　下:立上がり幅(mm)",
                   "     　　　　　　　　　　　　　　　　　　　　　　　・床位置　　　底盤厚(mm)"});
        else
            put_text_line("     基礎形状　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　（）内：基礎形状№");
    } else if (item == 1) {
        put_text_line("     配筋リスト　　　　　　　　　　　　　K：基礎梁配筋ﾘｽﾄ№　　J：人通口下配筋ﾘｽﾄ№（J：K(基礎梁配筋ﾘｽﾄを使用)）");
        if (mat)
            put_text_line("　　　　　　　　　　　　　　　　　　　　 T：底盤部分配筋（基礎梁配筋ﾘｽﾄ№） 　　矢印：配筋方向");
    } else {
        put_text_line("     人通口　　　　　 　　   　上:開口高さ(mm)　　中:開口幅(mm)　　下:直交する部材との交点(下･左)からの距離(mm)");
    }
    // Items 0, 1 and 2 map to diagram kinds 9, 8 and 7. The range check above keeps the index
    // inside this array.
    const int kinds[] = {9, 8, 7};
    draw_foundation_diagrams(kinds[item]);
}

void print_foundation_lists(TDspout&) {
    result_page_routines& r = page_routines();
    start_text(report_first_row);
    lines({"基礎梁配置図及び条件リスト", ""});
    // The shape list belongs to strip footings and is left out for a mat foundation, together with
    // its two spacing lines, so the rebar list then follows the heading directly.
    if (!mat_foundation()) {
        r.print_foundation_shape_list(0);
        lines({"", ""});
    }
    r.print_foundation_rebar_list(0);
    lines({"", ""});
    r.print_opening_rebar_list(0);
    print_at(6);
}

using page_print = void (*)(TDspout&);

// The printed page of each pane that carries the popup menu; a figure and its table share
// their page.
const std::map<std::string, page_print>& printed_pages() {
    // Built on the first call and kept. The keys must match the control names of the panes
    // exactly, since a pane not found here prints no page.
    static const std::map<std::string, page_print> pages = {
        {"RichEdit1", print_general_items},
        {"Image3", print_effective_walls},
        {"RichEdit3", print_effective_walls},
        {"RichEdit4", print_wall_quantities},
        {"RichEdit5", print_table_with_heading<print_building_weight_table>},
        {"RichEdit6", print_table_with_heading<print_seismic_force_table>},
        {"RichEdit7", print_table_with_heading<print_wind_force_table>},
        {"RichEdit20", print_table_with_heading<print_wall_strength_table>},
        {"Image15", print_wall_quantity_ratio},
        {"RichEdit23", print_wall_quantity_ratio},
        {"Image19", print_projected_areas},
        {"Image1", print_x_frame_stresses},
        {"Image2", print_y_frame_stresses},
        {"RichEdit8", print_column_axial_table},
        {"Image6", print_long_term_axial_plan},
        {"Image7", print_horizontal_axial_plan},
        {"Image8", print_uplift_plan},
        {"RichEdit14", print_column_sections},
        {"Panel37", print_column_check},
        {"RichEdit19", print_column_check},
        {"Image14", print_column_grouping},
        {"Memo22", print_column_grouping},
        {"Image10", print_beam_depths},
        {"Panel36", print_beam_check},
        {"RichEdit18", print_beam_check},
        {"Image13", print_beam_grouping},
        {"Memo21", print_beam_grouping},
        {"RichEdit21", print_beam_check_ratios},
        {"Image17", print_hardware_plan},
        {"RichEdit13", print_joint_check},
        {"RichEdit12", print_other_checks},
        {"RichEdit22", print_diaphragms},
        {"RichEdit17", print_eccentricity_symbols},
        {"Image4", print_gravity_centre},
        {"RichEdit10", print_gravity_centre},
        {"Image5", print_rigidity_centre},
        {"RichEdit11", print_rigidity_centre},
        {"Image16", print_simple_rigidity_centre},
        {"RichEdit2", print_simple_rigidity_centre},
        {"RichEdit9", print_eccentricity_and_torsion},
        {"Image9", print_area_centroid},
        {"RichEdit15", print_area_centroid},
        {"RichEdit16", print_simple_eccentricity},
        {"Image27", print_foundation_reactions},
        {"RichEdit27", print_foundation_checks},
        {"Image28", print_foundation_layout},
        {"Memo6", print_foundation_lists},
    };
    return pages;
}

}  // namespace

void print_result_page(TDspout& window, const std::string& pane_name) {
    const auto page = printed_pages().find(pane_name);
    // Leaves before the strengths scope is made, so an unlisted pane changes nothing.
    if (page == printed_pages().end()) return;
    // Held while the page prints and released on return, also when the page leaves early for want
    // of a selection.
    const wall_strengths_scope allowable_stress_strengths(1);
    page->second(window);
}

void TDspout::Print1Click() {
    // Set before the dialog opens, so that a choice made there is not overwritten. It stays in
    // force even if the dialog is cancelled.
    platform::printer().set_orientation(platform::Orientation::portrait);
    // Without a main form or on cancel, the function ends before the caption, the analysis case or
    // a document is touched.
    if (MainForm == nullptr || !MainForm->PrintDialog1.execute()) return;
    // The page printed leaves the views, pages and canvas of the window's pages as they were.
    const output_view_scope kept_view;
    set_caption("計算結果  [印刷 実行中]");
    // Lets the window show the new caption before the printing, which runs to its end inside this
    // handler.
    platform::process_messages();
    begin_print_document();
    // Pages start from case 0; those with a loading selector choose their own case afterwards.
    calc_steps().select_analysis_case(0);
    const platform::Control* pane = PopupMenu1.popup_component();
    // The document is already open here, so a page that prints nothing still comes back to have it
    // ended below.
    print_result_page(*this, pane != nullptr ? pane->name() : "");
    // The document is ended first, and its result is what the closing message is given.
    show_print_ended(end_print_document());
    set_caption("計算結果");
}
