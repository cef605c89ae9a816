/*
 * Prints two chapters of the report through one run of shared page state: the design of members,
 * joints and foundations, and the further route 2 calculations. For the members, a run object
 * carries the form and the heading flags from section to section, and each section lays out its
 * text blocks, plans or two-to-a-page write-ups only where its boxes are ticked. The sections talk
 * to the drawing and table routines largely through globals, namely the selected analysis case,
 * the storey and tab being checked and report_page_pending, so these must be set before the
 * routine that reads them runs. The route 2 chapter stacks its first texts on one page by a row
 * offset in the report run.
 */
#include "results/reports/member_chapters.h"

#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/member_design/roofing_uplift.h"
#include "drawings/beam_joint_plan.h"
#include "drawings/beam_joints.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/hardware_plan.h"
#include "drawings/size_notes.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/ground_beams.h"
#include "input/calculators/sills.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/field_text.h"
#include "model/result_lists.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/anchor_bolt_tables.h"
#include "report/axial_force_plans.h"
#include "report/beam_check_block.h"
#include "report/column_check_pages.h"
#include "report/column_joint_tables.h"
#include "report/direct_below_ratio.h"
#include "report/foundation/contact_pressure_pages.h"
#include "report/foundation/foundation_run_pages.h"
#include "report/foundation_list_tables.h"
#include "report/member_design/column_axial_pages.h"
#include "report/member_design/eccentricity_tables.h"
#include "report/member_design/line_drift_table.h"
#include "report/member_design/member_result_tables.h"
#include "report/member_design/roofing_uplift_check.h"
#include "report/member_design/route2_table.h"
#include "report/member_design/section_group_lists.h"
#include "report/member_design/storey_drift_tables.h"
#include "report/member_design/uplift_overturning.h"
#include "report/member_plans.h"
#include "report/sill_bending_table.h"
#include "report/wall_strength_elevation.h"
#include "results/figures/check_figures.h"
#include "results/figures/check_switches.h"
#include "results/figures/check_tabs.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/report_run.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The boxes of the page "確認申請用（許容）" the two chapters read.
enum member_box {
    member_chapter_heading_box = 5,
    axial_forces_box = 22,
    wall_strength_elevations_box = 53,
    long_term_axial_box = 54,
    long_term_axial_table_box = 24,
    long_term_axial_plans_box = 39,
    horizontal_axial_box = 55,
    horizontal_axial_plans_box = 40,
    uplift_plans_box = 41,
    seismic_axial_plans_box = 155,
    wind_axial_plans_box = 156,
    column_design_box = 25,
    column_section_table_box = 2,
    column_checks_box = 47,
    column_grouping_box = 76,
    beam_design_box = 26,
    beam_depth_plans_box = 48,
    beam_ratio_table_box = 98,
    beam_checks_box = 49,
    beam_grouping_box = 75,
    secondary_members_box = 27,
    joints_box = 28,
    uplift_check_box = 79,
    joint_legend_box = 80,
    joint_plans_box = 81,
    sill_and_anchor_box = 50,
    anchor_shear_box = 154,
    foundations_box = 29,
    foundation_layout_box = 120,
    foundation_reactions_box = 112,
    foundation_calculation_box = 116,
    foundation_calculator_box = 34,
    ground_beam_calculator_box = 35,
    sill_calculator_box = 43,
    roofing_box = 51,
    route2_chapter_heading_box = 30,
    route2_judgement_box = 151,
    drift_box = 37,
    stiffness_ratio_box = 99,
    overturning_box = 36,
    direct_below_box = 149,
};

// The numbers headings hand to put_heading_line as their contents entry. They do not follow the
// order of the sections: 51 and 52 belong to 3.1.3 and 3.1.4, which print between 34 and 35.
enum member_contents_entry {
    member_chapter_entry = 31,
    axial_forces_entry = 32,
    wall_strength_entry = 33,
    long_term_axial_entry = 34,
    long_term_axial_plans_entry = 51,
    horizontal_force_plans_entry = 52,
    column_design_entry = 35,
    beam_design_entry = 36,
    joints_entry = 38,
    foundations_entry = 39,
    roofing_entry = 40,
    route2_chapter_entry = 41,
};

// Rows 4.1 takes under the chapter heading; the next section follows under it.
constexpr int route2_judgement_rows = 20;
// The first row of the beam write-ups' headings ("3.3" when not printed yet, then "3.3.3"),
// and the row of a simple write-up in the upper half of the pages after.
constexpr int beam_heading_row = 5;
constexpr int beam_upper_row = 6;
// A beam write-up with more loads than this fills more than half a page.
constexpr int loads_of_half_page_beam = 4;

// Chapter 3 as one pass prints it: the form and the flags that keep each section heading to
// the first of its pages.
struct member_chapter_run {
    // Held by reference, so the form must outlive the run.
    const Tinsatu& form;
    // The flags are raised by the write_..._heading_once functions and lowered again by
    // print_member_chapter_pass just before the section they belong to.
    bool column_heading_written = false;
    bool beam_heading_written = false;
    bool foundation_heading_written = false;

    // Reads the one box only. A box that belongs under another, such as 47 under 25, counts only
    // because its caller has asked the upper box first.
    bool ticked(int box) const { return form.check_box(box)->checked(); }
};

// Called by 3.2.1, 3.2.2 and 3.2.3 alike, so the section heading lands on whichever of them prints
// first. With only the grouping plans ticked it stands above 3.2.3.
void write_column_heading_once(member_chapter_run& r) {
    if (r.column_heading_written) return;
    r.column_heading_written = true;
    put_heading_line("3.2   柱の設計", column_design_entry);
}

// The same arrangement for 3.3.1 to 3.3.4. A new part of the section should call this before it
// puts its own heading.
void write_beam_heading_once(member_chapter_run& r) {
    if (r.beam_heading_written) return;
    r.beam_heading_written = true;
    put_heading_line("3.3   梁・桁・胴差の設計", beam_design_entry);
}

// The layout, reaction and calculation pages share this heading. The calculators' pages do not
// call it.
void write_foundation_heading_once(member_chapter_run& r) {
    if (r.foundation_heading_written) return;
    r.foundation_heading_written = true;
    put_heading_line("3.6   基礎の設計", foundations_entry);
}

// Levels count from 0, while many table routines take a storey counted from 1, which is why
// callers pass level + 1. The plan callbacks recognise their first page by comparing with
// report_top_level(), so the list has to begin there.
std::vector<int> member_levels_from_top() {
    return report_levels_down(report_top_level());
}

// The levels a foundation section visits: the timber storeys standing on foundation beams.
std::vector<int> levels_on_foundation_beams() {
    // Starts from kai - 1, so a penthouse counted as a storey is not visited. The result may be
    // empty, and print_foundations tests for that before it prints the design pages.
    std::vector<int> levels;
    for (int level : report_levels_down(vkcom.kai - 1))
        if (floor_has_foundation_beams(level)) levels.push_back(level);
    return levels;
}

// The analysis cases the elevations of wall strengths repeat for: the first of the chosen
// range, then 3c + 1 within it (0, 1 and 4 for the whole range).
std::vector<int> wall_strength_cases() {
    std::vector<int> cases;
    // The step grows with the case: from 0 it goes to 1, then 4, then 13. A range starting at 1
    // gives 1 and, if the range reaches that far, 4; a range of a single case gives that case
    // alone.
    for (int c = report_case_first; c < report_case_end; c = 3 * c + 1) cases.push_back(c);
    return cases;
}

// 3.1.1: per case the elevations of every frame, two to a page, the case's heading above
// each page's upper figure.
void print_wall_strength_elevations() {
    // One document holds the elevations of all the cases; only the pages change from case to case.
    begin_report_document();
    bool first_case = true;
    for (int analysis_case : wall_strength_cases()) {
        // The case is selected before its first page begins, so that the figures and the heading
        // above them belong to the same case.
        select_analysis_case(analysis_case);
        start_pending_report_page();
        // Copied before first_case is lowered, and captured by value, so the callback still sees
        // true on every page of the first case. The test of first_of_section then narrows the
        // headings to the first figure.
        const bool with_headings = first_case;
        first_case = false;
        print_elevations({[with_headings](const elevation_window& w) {
                              if (!with_headings || !w.first_of_section) return;
                              put_heading_line("3.  各部の設計", member_chapter_entry);
                              put_heading_line("3.1   軸力", axial_forces_entry);
                              put_heading_line("3.1.1   耐力壁の許容耐力・軸力", wall_strength_entry);
                              put_text_line("                              上段：壁倍率    中段：許容せん断耐力(kN)    下段：水平時軸力(kN)");
                          },
                          [](const elevation_window& w) { draw_wall_strength_elevation(w.direction, w.line); },
                          [analysis_case](const elevation_window& w) {
                              // A page carries two figures but needs the case named once, so the
                              // lower figure adds nothing.
                              if (!w.upper_half) return;
                              print_text_at(report_text_column, 10, [analysis_case] {
                                  print_loading_case_heading(analysis_case, 3);
                              });
                          }});
        // Leaves a page break due instead of turning the page here; start_pending_report_page
        // takes it up at the next case, and after the last case no empty page is forced.
        report_page_pending = 1;
    }
    // The long-term tables and plans that follow do not select a case themselves, so the loop's
    // last case must not stay selected.
    select_analysis_case(0);
}

// Either flag brings the snow table of the long-term forces. The second set of plans asks for
// heavy_snow_flag alone, so with only snow_load_flag set there is a snow table but no snow plan.
bool snow_in_design() {
    return vkcom.general_items.heavy_snow_flag != 0 || vkcom.general_items.snow_load_flag != 0;
}

void print_long_term_axial_tables() {
    print_text_block(report_first_row, [] { print_column_axial_long_term(1); });
    if (!snow_in_design()) return;
    // The snow table gets a page of its own, turned only once it is known to print.
    new_page();
    print_text_at(report_text_column, report_first_row, [] { print_column_axial_snow(1); });
}

// The kind is the one given to draw_column_axial_force_plan on the same page, 1 without snow and 2
// with it. The two must agree, or the total would not be that of the forces drawn.
std::string axial_total_line(int kind, int level) {
    float total = 0.0f;
    // The sum comes back through the third argument, which is why total is declared and set to
    // zero first.
    sum_column_axial_forces(kind, level, total);
    return platform::format_text("       　鉛直軸力合計 %.3f(kN)", static_cast<double>(total));
}

// The long-term axial forces per storey; in a heavy-snow area a second set with the
// long-term share of snow follows.
void print_long_term_axial_plans() {
    const bool heavy_snow = vkcom.general_items.heavy_snow_flag != 0;
    const int top = report_top_level();
    begin_report_document();
    start_pending_report_page();
    print_full_page_plans(member_levels_from_top(),
                          {[&](const plan_window& w) {
                               // A level can take more than one page, so the level alone would not
                               // be enough to keep the section heading to a single page.
                               if (w.level == top && w.first_of_level)
                                   put_heading_line(heavy_snow ? "3.1.3   長期鉛直軸力伏図(積雪無し)"
                                                          : "3.1.3   長期鉛直軸力伏図",
                                               long_term_axial_plans_entry);
                               put_text_line("");
                               put_text_line(storey_caption(w.level) +
                                             (heavy_snow ? "　　[積雪無し:G+P]  ()内の数値は地震用荷重"
                                                         : "　　　　()内の数値は地震用荷重"));
                               put_text_line("");
                               put_text_line("");
                               put_text_line(axial_total_line(1, w.level));
                           },
                           [](const plan_window& w) { draw_column_axial_force_plan(0, 1, w.level); }});
    // Makes the snow set start on a fresh page, or the next section when there is no snow set.
    report_page_pending = 1;
    if (!heavy_snow) return;
    // The reduction is stored in percent: 70 becomes 0.7, and %g prints it without trailing zeros,
    // as G+P+0.7S.
    const double snow_share = vkcom.general_items.long_term_snow_reduction * 0.01;
    start_pending_report_page();
    print_full_page_plans(member_levels_from_top(),
                          {[&](const plan_window& w) {
                               // Plain text and not a heading, since this set belongs to the 3.1.3
                               // that the first set has already entered in the contents.
                               if (w.level == top) put_text_line("        長期鉛直軸力伏図(積雪含む)");
                               put_text_line("");
                               put_text_line(storey_caption(w.level) +
                                             platform::format_text("　　[積雪含む:G+P+%gS]  ()内の数値は地震用荷重で積雪を含まない",
                                                                   snow_share));
                               put_text_line("");
                               put_text_line("");
                               put_text_line(axial_total_line(2, w.level));
                           },
                           [](const plan_window& w) { draw_column_axial_force_plan(0, 2, w.level); }});
}

// The headings of a set of horizontal-force plans and the note under them; the first heading
// opens the contents entry of 3.1.4 when it is that section's heading.
struct force_set_heading {
    std::vector<const char*> headings;
    const char* note;
    // Raised only for the set that carries the 3.1.4 heading; the other sets print their headings
    // without a contents entry.
    bool opens_section = false;
};

void put_set_heading(const force_set_heading& heading) {
    // The lines are compared as pointers, not as text: only the first element is the same pointer
    // as front(). An empty list skips the loop, so front() is not called on it.
    for (const char* line : heading.headings)
        put_heading_line(line, line == heading.headings.front() && heading.opens_section
                                   ? horizontal_force_plans_entry
                                   : no_contents_entry);
    put_text_line(heading.note);
}

// One set of the plans of axial forces and uplift under horizontal load: per case every
// storey, the set's heading lines above its first page.
void print_horizontal_force_set(const force_set_heading& heading,
                                const std::function<void(int level)>& draw) {
    begin_report_document();
    // Kept outside the loop over the cases. The top storey comes round again in every case, and
    // without this flag the set's headings would be repeated there.
    bool heading_written = false;
    const int top = report_top_level();
    for (int analysis_case = report_case_first; analysis_case < report_case_end; ++analysis_case) {
        // The plans of a case read its results: selected once for all its pages, whose headings
        // then only name it.
        select_analysis_case(analysis_case);
        start_pending_report_page();
        print_full_page_plans(member_levels_from_top(),
                              {[&](const plan_window& w) {
                                   if (w.level == top && !heading_written) {
                                       heading_written = true;
                                       put_set_heading(heading);
                                   }
                                   // Stands on every page, since the same storeys recur for each
                                   // case and only this line tells them apart.
                                   print_loading_case_heading(analysis_case, 2);
                                   put_text_line("");
                                   put_text_line(storey_caption(w.level));
                               },
                               [&](const plan_window& w) { draw(w.level); }});
    }
}

// The four sets are chosen independently. Three of them share one drawing routine and one note and
// differ in the kind of forces passed; the uplift set has its own drawing and note.
void print_horizontal_force_plans(const member_chapter_run& r) {
    const char* const force_note = "                          上段：Ｘ方向軸力(kN)    下段：Ｙ方向軸力(kN)";
    if (r.ticked(horizontal_axial_plans_box))
        print_horizontal_force_set({{"3.1.4   水平力による軸力・引抜き伏図", "3.1.4.1   水平力による軸力伏図(許容耐力)"}, force_note, true},
                                   [](int level) { draw_horizontal_axial_force_plan(level, allowable_strength_forces); });
    if (r.ticked(uplift_plans_box)) {
        print_horizontal_force_set({{"3.1.4.2   水平力による引抜き伏図"},
                                    "                          上段：Ｘ方向引抜き(kN)    下段：Ｙ方向引抜き(kN)"},
                                   [](int level) { draw_uplift_plan(level); });
        select_analysis_case(0);
    }
    if (r.ticked(seismic_axial_plans_box))
        print_horizontal_force_set({{"3.1.4.3   地震力による応力軸力伏図"}, force_note},
                                   [](int level) { draw_horizontal_axial_force_plan(level, seismic_stress_forces); });
    if (r.ticked(wind_axial_plans_box))
        print_horizontal_force_set({{"3.1.4.4   風圧力による応力軸力伏図"}, force_note},
                                   [](int level) { draw_horizontal_axial_force_plan(level, wind_stress_forces); });
}

// The table and plan boxes of the long-term forces are read only under box 54, and the four sets
// of horizontal-force plans only under box 55; ticked alone, they print nothing.
void print_axial_forces(const member_chapter_run& r) {
    if (r.ticked(wall_strength_elevations_box)) print_wall_strength_elevations();
    if (r.ticked(long_term_axial_box)) {
        if (r.ticked(long_term_axial_table_box)) print_long_term_axial_tables();
        if (r.ticked(long_term_axial_plans_box)) print_long_term_axial_plans();
    }
    if (r.ticked(horizontal_axial_box)) print_horizontal_force_plans(r);
}

// The tables of 3.2.1 and 3.3.2: a storey per page, the headings above the top one.
void print_storey_tables(const std::function<void(int level)>& write_table) {
    // One block serves all storeys. The levels are parted by explicit page breaks, not by
    // beginning a block for each.
    begin_report_block();
    for (int level : member_levels_from_top()) {
        print_text_at(report_text_column, report_first_row, [&] { write_table(level); });
        // Tells whether the list holds a level below this one, so that no empty page follows the
        // last table. For levels 2, 1, 0 and structure kind 1 the page turns after 2 and 1; for
        // another kind it turns after 2 only, the list ending at 1. The test must keep agreeing
        // with report_levels_down.
        const bool another_follows = level > 1 || (level == 1 && vkcom.building_shape.structure_kind == 1);
        if (another_follows) new_page();
    }
    report_page_pending = 1;
}

// The write-ups of a member list, two to a page: the count of halves used on the current
// page, and whether the legend and headings stand above the first.
struct check_pages {
    // 0 on a fresh page, 1 with the upper half taken, 2 when the page is full. A detailed beam
    // write-up sets 2 at once, as it takes the whole page.
    int halves_used = 0;
    // Raised at the first write-up really printed, not at the first group looked at, so groups
    // switched off at the front of the list do not cost the section its headings.
    bool started = false;
    // Where a simple write-up starts in the upper half: on the section's first page the row
    // under its headings.
    int upper_row = beam_upper_row;

    // The headings stand on the first page only, so later pages go back to the plain upper row.
    // Use this instead of new_page alone, or the count of halves would still describe the page
    // before.
    void break_page() {
        new_page();
        halves_used = 0;
        upper_row = beam_upper_row;
    }
};

// The levels of the column and beam check lists, from the top storey down.
std::vector<int> check_levels() {
    // Counts down to level 0 without asking report_levels_down, so the first storey is searched
    // whatever the structure kind. A level with no tabs simply adds no write-up.
    std::vector<int> levels;
    for (int level = report_top_level(); level >= 0; --level) levels.push_back(level);
    return levels;
}

// Looks ahead through all storeys so that print_column_checks can leave before it begins a
// document or turns a page. It changes the shared storey and tab list on the way, so the caller
// has to set them again.
bool any_column_group_printed() {
    for (int level : check_levels()) {
        // The tab builder takes no argument and works on this global, so it must be set first. The
        // builder then refills column_check_tabs and their count for that storey.
        column_check_storey = level;
        build_column_check_tabs();
        for (int t = 0; t < column_check_tab_count; ++t)
            if (column_group_has_output(column_check_tabs[t].check_index, 0) == 1) return true;
    }
    return false;
}

// 3.2.2: the write-up and figure of every column group switched to print, two to a page
// after the legend page.
void print_column_checks(member_chapter_run& r) {
    figure_report_mode = 1;
    // With nothing switched to print, neither the heading flag nor the page state is touched, and
    // the 3.2 heading is left for the grouping plans.
    if (!any_column_group_printed()) return;
    begin_report_document();
    start_pending_report_page();
    check_pages pages;
    for (int level : check_levels()) {
        column_check_storey = level;
        build_column_check_tabs();
        for (int t = 0; t < column_check_tab_count; ++t) {
            // The figure routine below takes no arguments; the group it draws is handed over
            // through the storey and this index.
            column_check_tab_index = t;
            const column_check_tab tab = column_check_tabs[t];
            const bool printed = column_group_has_output(tab.check_index, 0) == 1;
            // Written for the groups that are left out too, before the loop passes over them, so
            // no mark from an earlier run survives.
            result_lists.column_check_results[tab.check_index].report_skip() = printed ? 0 : 1;
            if (!printed) continue;
            // The page turns when a third write-up needs room, not after the second, so a list of
            // two or four ends without an empty page.
            if (pages.halves_used == 2) pages.break_page();
            // The legend and headings wait for the first printed group, whichever storey it stands
            // on.
            if (!pages.started) {
                pages.started = true;
                print_column_check_legend();
                print_text_at(report_text_column, report_first_row, [&] {
                    write_column_heading_once(r);
                    put_heading_line("3.2.2   柱断面検定結果");
                });
            }
            // Counting comes before the test: on a fresh page 0 becomes 1 and the write-up goes to
            // row 8, then 1 becomes 2 and the next goes to row 52.
            const bool upper = ++pages.halves_used == 1;
            print_text_at(report_text_column, upper ? 8 : 52, [&] {
                print_column_check_results({level, tab.x_index, tab.y_index, tab.check_index, tab.column_index});
            });
            // The text is placed by rows of the page, the figure within a half-page view. The view
            // is therefore set after the text and undone before the next write-up.
            select_canvas(nullptr);
            if (upper)
                set_ratio_view_upper_half();
            else
                set_ratio_view_lower_half();
            draw_column_check_figure();
            restore_view();
        }
    }
    report_page_pending = 1;
}

// "  小屋梁", "  PHR 階梁" (or the penthouse text given) or "  2 階梁": the beams at the top of
// the level.
std::string beam_level_caption(int level, const char* penthouse) {
    // The penthouse wording is left to the caller because the depth plans and the grouping plans
    // write it differently.
    switch (plan_caption_form_of(level)) {
    case plan_caption_form::roof:
        return "  小屋梁";
    case plan_caption_form::penthouse:
        return penthouse;
    case plan_caption_form::floor:
        break;
    }
    // The beams over a storey carry the floor above them, so storey number 1 gives "2 階梁".
    return platform::format_text("  %d 階梁", report_storey_number(level) + 1);
}

// The member plans of groups two to a page, each storey's list of groups under its last plan.
void print_grouping_plans(const std::function<void()>& write_headings,
                          const std::function<std::string(int level)>& caption, int kind) {
    begin_report_document();
    start_pending_report_page();
    const int top = report_top_level();
    // The callbacks hold references to the parameters and to top, so the section must be used up
    // before this function returns, as it is by the last call.
    half_page_plan_section section;
    section.write_lines = [&](const plan_window& w) {
        if (w.level == top && w.first_of_level) {
            write_headings();
            put_text_line("");
        }
        put_text_line(caption(w.level));
    };
    section.draw = [kind](const plan_window& w) { draw_member_grouping_plan(w.level, kind); };
    section.write_table = [kind](int level, bool) {
        put_text_line("");
        put_text_line("");
        // The plan windows count levels from 0 and the group list counts storeys from 1.
        print_section_group_list(level + 1, kind);
    };
    section.lower_table_row = 59;
    print_half_page_plans(member_levels_from_top(), section);
}

// The parts print in the order of their numbers, and each offers the section heading first, so any
// of them can be left out without losing it.
void print_column_design(member_chapter_run& r) {
    if (r.ticked(column_section_table_box))
        print_storey_tables([&](int level) {
            if (level == report_top_level()) {
                write_column_heading_once(r);
                put_heading_line("3.2.1   柱断面算定表");
            }
            put_text_line("");
            print_column_section_table(level + 1, true);
        });
    if (r.ticked(column_checks_box)) print_column_checks(r);
    if (r.ticked(column_grouping_box))
        print_grouping_plans(
            [&] {
                write_column_heading_once(r);
                put_heading_line("3.2.3   柱断面伏図（柱グルーピング結果）");
            },
            [](int level) {
                // Columns are named by the storey they stand in, with no step up to the next floor
                // as for the beams, so storey number 1 stays "1 階" and the roof needs no case of
                // its own.
                if (plan_caption_form_of(level) == plan_caption_form::penthouse) return std::string("  PHR 階");
                return platform::format_text("  %d 階", report_storey_number(level));
            },
            column_grouping);
}

// The counterpart for beams of the column look-ahead, with the same effect: beam_check_level and
// the beam tabs are left at the last level searched.
bool any_beam_group_printed() {
    for (int level : check_levels()) {
        beam_check_level = level;
        build_beam_check_tabs();
        for (int t = 0; t < beam_check_tab_count; ++t)
            if (beam_group_has_flag(beam_check_tabs[t].check_index, 0, 0) == 1) return true;
    }
    return false;
}

// Lays out one printed beam write-up: a simple one in the next free half (a write-up with
// many loads keeps the lower half free), a detailed one from the top of a page of its own.
void print_beam_write_up(check_pages& pages, bool& tall, const checked_beam& beam,
                         beam_check_record& record) {
    // Four loads still fit a half page; five make the write-up a tall one.
    const bool many_loads = record.position_count() > loads_of_half_page_beam;
    const auto write = [&beam] { print_beam_check_results(beam, 1); };
    // A detailed write-up needs an untouched page, so a page with its upper half taken is turned
    // first. A full page has already been turned by the caller.
    if (record.detailed_check() == 1) {
        if (pages.halves_used == 1) pages.break_page();
        print_text_at(report_text_column, 8, write);
        select_canvas(nullptr);
        set_ratio_view_upper_half();
        // Counts the page as full although the figure uses only the upper view, so the next
        // write-up, simple or detailed, begins a new page.
        pages.halves_used = 2;
    } else {
        // The lower half is refused when this write-up is too long for it or when the one above
        // has run down into it. Write-ups with 3, 6 and 2 loads take three pages: the second is
        // too long for the lower half, and the third finds the second above it.
        if (pages.halves_used == 1 && (many_loads || tall)) pages.break_page();
        const bool upper = ++pages.halves_used == 1;
        // Records the write-up in the upper half only, as that is the one whose length matters to
        // the next.
        if (upper) tall = many_loads;
        print_text_at(report_text_column, upper ? pages.upper_row : 51, write);
        set_pen_width(2);
        select_canvas(nullptr);
        if (upper)
            set_ratio_view_upper_half();
        else
            set_ratio_view_lower_half();
    }
    draw_beam_check_figure();
    restore_view();
}

// 3.3.3: the write-up and figure of every beam group switched to print, simple ones two to
// a page, detailed ones a page each, after the legend page.
void print_beam_checks(member_chapter_run& r) {
    figure_report_mode = 1;
    // Leaves before a document is begun, so the section heading stays free for the grouping plans
    // that may follow.
    if (!any_beam_group_printed()) return;
    begin_report_document();
    start_pending_report_page();
    check_pages pages;
    // Lives outside both loops because it describes the previous write-up, which may belong to the
    // storey above. A value left from an earlier page does no harm: it is read only when the upper
    // half is taken, and taking that half sets it anew.
    bool tall = false;
    for (int level : check_levels()) {
        beam_check_level = level;
        build_beam_check_tabs();
        for (int t = 0; t < beam_check_tab_count; ++t) {
            beam_check_tab_index = t;
            const beam_check_tab tab = beam_check_tabs[t];
            // A reference into the result list, so the two marks set below stay in the record and
            // print_beam_write_up reads the same one.
            beam_check_record& record = result_lists.beam_check_results[tab.check_index];
            const bool printed = beam_group_has_flag(tab.check_index, 0, 0) == 1;
            record.report_skip() = printed ? 0 : 1;
            // Refreshed for every group, printed or not. It decides in print_beam_write_up between
            // half a page and a page of its own.
            record.detailed_check() = beam_group_has_flag(tab.check_index, calculation_switch_flag, 1) == 1 ? 1 : 0;
            if (!printed) continue;
            if (pages.halves_used == 2) pages.break_page();
            if (!pages.started) {
                pages.started = true;
                print_beam_check_legend();
                // The heading takes more rows when 3.3 is printed along with 3.3.3, so the first
                // write-up is placed by the value returned: 2 puts it on row 7. Only a simple
                // write-up uses this row, and break_page sets it back to 6.
                pages.upper_row = beam_heading_row + print_text_at(report_text_column, beam_heading_row, [&] {
                                      write_beam_heading_once(r);
                                      put_heading_line("3.3.3   梁・桁・胴差断面検定結果");
                                  });
            }
            print_beam_write_up(pages, tall, {level, tab.x_index, tab.y_index, tab.direction, tab.check_index},
                                record);
        }
    }
    report_page_pending = 1;
}

std::string design_timber_name() {
    const int grade = vkcom.design_timber_grade;
    // Grades run from 1 to 16 and the names are stored from index 0. A grade outside the range
    // leaves the name blank, so the plan shows its label alone and the table is not read past its
    // ends.
    if (grade < 1 || grade > 16) return "";
    return field_text(vkcom.wood_stresses.wood_kind_names[grade - 1]);
}

// 3.3.1: the required depths of the beams on top of every storey, two plans to a page.
void print_beam_depth_plans(member_chapter_run& r) {
    begin_report_document();
    // These plans open the section, so the 3.3 heading is made due here as well as in the pass.
    r.beam_heading_written = false;
    start_pending_report_page();
    const int top = report_top_level();
    half_page_plan_section section;
    section.write_lines = [&](const plan_window& w) {
        if (w.level == top && w.first_of_level) {
            write_beam_heading_once(r);
            put_heading_line("3.3.1   梁・桁・胴差算定伏図");
        }
        put_text_line(beam_level_caption(w.level, "  PHR 階梁"));
        // The width is multiplied by ten to give millimetres, so 12 is printed as 120; the cast
        // drops what is left of a fraction.
        put_text_line(platform::format_text("   梁幅 ： %d (mm)  図中の数字は算定梁せい(mm)",
                                             static_cast<int>(vkcom.design_beam_width * 10)));
        put_text_line("   材種 ： " + design_timber_name());
    };
    section.draw = [](const plan_window& w) { draw_beam_depth_plan(w.level); };
    print_half_page_plans(member_levels_from_top(), section);
}

// The 3.3 heading goes to the first part that prints: the depth plans when ticked, otherwise the
// ratio table, the checks or the grouping plans.
void print_beam_design(member_chapter_run& r) {
    if (r.ticked(beam_depth_plans_box)) print_beam_depth_plans(r);
    if (r.ticked(beam_ratio_table_box))
        print_storey_tables([&](int level) {
            if (level == report_top_level()) {
                write_beam_heading_once(r);
                put_heading_line("3.3.2   梁断面検定比表");
            }
            put_text_line("");
            print_beam_check_ratio_table(level + 1, true);
        });
    if (r.ticked(beam_checks_box)) print_beam_checks(r);
    if (r.ticked(beam_grouping_box))
        print_grouping_plans(
            [&] {
                write_beam_heading_once(r);
                put_heading_line("3.3.4   梁・桁・胴差断面伏図（梁グルーピング）");
            },
            [](int level) { return beam_level_caption(level, "  PH 階梁"); }, beam_grouping);
}

// How the column-end joints were chosen: 1 by the axial forces, 2 by the N value, 3 by the
// shape of the building.
int chapter_column_joint_method() {
    return vkcom.overall_results.overall_codes[0];
}

void print_column_joint_design() {
    print_text_block(report_first_row, [] {
        const int method = chapter_column_joint_method();
        // A method outside 1 to 3 writes no line at all, so the 3.5 heading and its contents entry
        // are missing too, not only the table.
        if (method < 1 || method > 3) return;
        put_heading_line("3.5  接合部の設計", joints_entry);
        put_heading_line("3.5.1  柱頭・柱脚接合部の計算");
        if (method == 1) {
            print_uplift_check();
        } else if (method == 2) {
            print_column_joint_n_value_table();
        } else {
            put_text_line("");
            print_column_joint_table();
        }
    });
}

void print_hardware_plans() {
    const int top = report_top_level();
    begin_report_document();
    start_pending_report_page();
    print_full_page_plans(member_levels_from_top(),
                          {[top](const plan_window& w) {
                               // Only the first page carries the 3.5.2 heading; the storey caption
                               // below it goes on every page.
                               if (w.level == top && w.first_of_level) {
                                   put_heading_line("3.5.2   接合部伏図");
                                   put_text_line("");
                               }
                               put_text_line(storey_caption(w.level) + "     ( ○は通し柱を示す )");
                           },
                           [](const plan_window& w) { draw_hardware_plan(w.level); }});
}

// The beam joints per storey, the beam size most used on the storey named as the default.
void print_beam_joint_plans() {
    // No document is begun here: print_joints calls this directly after the hardware plans, and
    // the beam joints continue their document.
    const int top = report_top_level();
    start_pending_report_page();
    print_full_page_plans(member_levels_from_top(),
                          {[top](const plan_window& w) {
                               if (w.level == top && w.first_of_level) {
                                   put_text_line("梁接合部伏図");
                                   put_text_line("");
                               }
                               put_text_line(storey_caption(w.level) +
                                             "(○は通し柱を示す )    左端・右端：上段:金物名,接合形式 n  　下段:引抜き力(kN)");
                               put_text_line("　　　　　　　　　　　　　　 部材中央　：寸法(mm)");
                               put_text_line("");
                               std::string size;
                               // The most used size is found for the note and again for the
                               // drawing. Both calls must ask for the same storey in the same way,
                               // or the note would name another default than the one the plan is
                               // drawn with.
                               format_member_size_by_key(most_common_member_size(0, w.level), w.level, size);
                               put_text_line("　　　　　　　　　　　　　　 特記なき梁は" + size + "とする");
                           },
                           [](const plan_window& w) {
                               draw_beam_joint_plan(most_common_member_size(0, w.level), w.level);
                           }});
}

// The checks of the sills and anchor bolts under horizontal load collected for every storey
// standing on foundation beams into one text, each storey after the first from the top of a
// new page, printed once.
void print_foundation_beam_checks(int row, const std::function<void(int level)>& write_level) {
    print_text_block(row, [&] {
        put_text_line("");
        bool first = true;
        for (int level : levels_on_foundation_beams()) {
            // The break comes before each storey but the first, so the text neither begins nor
            // ends with an empty page. With no storey on foundation beams only the blank line is
            // written.
            if (!first) break_to_fresh_page();
            first = false;
            write_level(level);
        }
    });
}

void print_joints(const member_chapter_run& r) {
    if (r.ticked(uplift_check_box)) print_column_joint_design();
    // A result of 0 is what lets the beam joint legend and plans print. The search runs before the
    // boxes are read because both the legend and the plans depend on it.
    const bool beam_joints_present = find_beam_joints() == 0;
    if (r.ticked(joint_legend_box))
        print_text_block(report_first_row, [beam_joints_present] {
            put_text_line("");
            print_column_joint_plan_legend();
            if (beam_joints_present) print_beam_joint_legend();
        });
    // The hardware plans must come first, as they begin the document that the beam joint plans
    // continue.
    if (r.ticked(joint_plans_box)) {
        print_hardware_plans();
        if (beam_joints_present) print_beam_joint_plans();
    }
    if (r.ticked(sill_and_anchor_box))
        print_foundation_beam_checks(report_first_row, [](int level) {
            check_sill_bending(level);
            // Parts the two checks of one storey; the break between storeys comes from
            // print_foundation_beam_checks. Two storeys thus give four parts, each starting a
            // page: bending, bolts, bending, bolts.
            break_to_fresh_page();
            check_anchor_bolt_tension(level);
        });
    if (r.ticked(anchor_shear_box))
        print_foundation_beam_checks(5, [](int level) { check_anchor_bolt_shear(level); });
}

using lines = std::vector<std::string>;

// One set of foundation figures: the figure of the kind for every storey standing on
// foundation beams, a page each, the legend in its first form on the set's first page and
// aligned under the blank title on the later pages, then the lines of every page.
struct foundation_set {
    int kind;
    // Must be given, since it is called without a test, unlike write_every.
    std::function<void()> write_first;
    lines later;
    // May be left empty. It is tested before the call because calling an empty std::function
    // throws.
    std::function<void(int level)> write_every;
};

void print_foundation_set(const foundation_set& set) {
    // Counts for the whole set and not for each storey, so the titled legend appears once, on the
    // highest storey standing on foundation beams.
    bool first = true;
    print_full_page_plans(levels_on_foundation_beams(),
                          {[&](const plan_window& w) {
                               if (first)
                                   set.write_first();
                               else
                                   for (const std::string& line : set.later) put_text_line(line);
                               first = false;
                               if (set.write_every) set.write_every(w.level);
                           },
                           [&set](const plan_window& w) { draw_foundation_diagram(set.kind, w.level); }});
}

// The text is captured by value: callers pass temporary lists, which are gone by the time the page
// callback runs.
std::function<void()> writing(const lines& text) {
    return [text] {
        for (const std::string& line : text) put_text_line(line);
    };
}

void write_total_load(int level) {
    put_text_line("");
    put_text_line("");
    float load = 0.0f;
    // The total is returned through the second argument, which starts at zero.
    total_foundation_beam_load(level, load);
    put_text_line(platform::format_text("       鉛直荷重合計 %.1f(kN)", load));
}

// A note under the first-floor figure for every section of the storey whose first floor
// reaches no beam, as the calculation's warning names it.
void write_unreached_first_floor(int level) {
    for (const unreached_first_floor& section : unreached_first_floor_sections(level))
        put_text_line("  ※" + unreached_first_floor_text(section));
}

// Takes a level it does not use so that it fits write_every.
void write_empty_line(int) {
    put_text_line("");
}

// The foundation layout: shapes, reinforcement list numbers and access openings, then the
// lists the figures refer to.
void print_foundation_layout(member_chapter_run& r) {
    const bool mat = mat_foundation();
    // The three sets of figures and the lists after them share this one document.
    begin_report_document();
    start_pending_report_page();
    const lines shape_legend =
        mat ? lines{"      基礎形状　　 　　　　　　　　  　　　　　　　・基礎梁位置　上:地盤上の立上がり高さ(mm)　下:立上がり幅(mm)",
                    "      　　　　　　 　　　　　　　　　　　　　　　　・床位置　　　底盤厚(mm)"}
            : lines{"      基礎形状　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　（）内：基礎形状№"};
    const lines shape_later =
        mat ? lines{"      　　　　　　 　　　　　　　　  　　　　　　　・基礎梁位置　上:地盤上の立上がり高さ(mm)　下:立上がり幅(mm)",
                    "      　　　　　　 　　　　　　　　　　　　　　　　・床位置　　　底盤厚(mm)"}
            : lines{"      　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　（）内：基礎形状№"};
    // The sets run in the order layout, reinforcement, openings. Only the first carries the
    // section heading, which is why its first lines come from a callback and not from a plain
    // list.
    print_foundation_set({9,
                          [&] {
                              write_foundation_heading_once(r);
                              put_text_line("      基礎梁配置図及び条件リスト");
                              put_text_line("");
                              // Builds the writer and runs it at once, so the legend follows the
                              // title lines within the same first page.
                              writing(shape_legend)();
                          },
                          shape_later,
                          {}});
    const char* const slab_note = "　　　　　　　　　 　　　　　　　　　　 T：底盤部分配筋（基礎梁配筋ﾘｽﾄ№） 　　矢印：配筋方向";
    lines rebar_first{"      配筋リスト　　　　　　　　　　　　K：基礎梁配筋ﾘｽﾄ№　　J：人通口下配筋ﾘｽﾄ№（J：K(基礎梁配筋ﾘｽﾄを使用)）"};
    lines rebar_later{"      　　　　　　　　　　　　　　　　　K：基礎梁配筋ﾘｽﾄ№　　J：人通口下配筋ﾘｽﾄ№（J：K(基礎梁配筋ﾘｽﾄを使用)）"};
    // The slab note joins both forms of the legend, so the first and later pages keep the same
    // number of lines above the figure.
    if (mat) {
        rebar_first.push_back(slab_note);
        rebar_later.push_back(slab_note);
    }
    print_foundation_set({8, writing(rebar_first), rebar_later, {}});
    print_foundation_set({7,
                          writing({"      人通口　　 　　 　　   　上:開口高さ(mm)　　中:開口幅(mm)　　下:直交する部材との交点(下･左)からの距離(mm)"}),
                          {"      　　　　　 　　 　　   　上:開口高さ(mm)　　中:開口幅(mm)　　下:直交する部材との交点(下･左)からの距離(mm)"},
                          {}});
    new_page();
    print_text_at(report_text_column, report_first_row, [mat] {
        put_text_line("");
        // A mat foundation has no shape numbers in its figures, so it gets no shape list; the
        // reinforcement and opening lists print for both kinds.
        if (!mat) {
            print_foundation_shape_list(0);
            put_text_line("");
            put_text_line("");
        }
        print_foundation_rebar_list(0);
        put_text_line("");
        put_text_line("");
        print_opening_rebar_list(0);
    });
}

// 3.6.1: the loads the foundation beams carry and the reactions; a mat foundation adds the
// load totals and the divisions of the slab loads.
void print_foundation_reactions(member_chapter_run& r) {
    // Decides which figures print: a mat foundation gets kinds 16, 12, 15, 14, 13 and 18 in that
    // order, any other 16, 12 and 14.
    const bool mat = mat_foundation();
    begin_report_document();
    start_pending_report_page();
    print_foundation_set({16,
                          [&] {
                              write_foundation_heading_once(r);
                              put_heading_line("3.6.1 基礎反力図");
                              put_text_line("      基礎梁負担荷重図(詳細)　　 　　  上段:柱軸力集計(kN)　中段：当該階床荷重等(kN)　下段:立ち上がり部重量(kN)");
                              put_text_line("");
                          },
                          {"      　　　　　　　　　　　　　 　　  上段:柱軸力集計(kN)　中段：当該階床荷重等(kN)　下段:立ち上がり部重量(kN)"},
                          write_total_load});
    print_foundation_set({12,
                          writing({"     基礎梁負担荷重図(床荷重等)　　　　 上段:追加等分布荷重(kN/m)　　中段:追加荷重(kN)　　下段:床荷重負担幅(m)"}),
                          {"     　　　　　　　　　　　　　　　　　 上段:追加等分布荷重(kN/m)　　中段:追加荷重(kN)　　下段:床荷重負担幅(m)"},
                          [](int level) {
                              // The factor turns the stored floor load into the kN/m2 of the
                              // label: 1300 is printed as 1.300.
                              put_text_line(platform::format_text(
                                  "  　　　    　　　　　　　　　　　　　　1階床 柱･梁･基礎用設計荷重＝%.3f(kN/m2)",
                                  vkcom.kkjv[0].kval[1] * 0.001));
                              write_unreached_first_floor(level);
                          }});
    if (mat)
        print_foundation_set({15,
                              writing({"     基礎梁負担荷重図(合計)　　   　　　　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"}),
                              {"     　　　　　　　　　　　　　   　　　　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"},
                              write_empty_line});
    // Both branches draw kind 14, but its figures are labelled differently: reaction and contact
    // pressure for a mat, vertical load and load per metre otherwise.
    if (mat)
        print_foundation_set({14,
                              writing({"     基礎反力図　  　　　　　　　                              上段:長期基礎反力(kN)　　下段:長期接地圧(kN/㎡)"}),
                              {"     　　　　　　  　　　　　　　                              上段:長期基礎反力(kN)　　下段:長期接地圧(kN/㎡)"},
                              write_total_load});
    else
        print_foundation_set({14,
                              writing({"     基礎反力図   　　　　　　　　        上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"}),
                              {"     　　　　　   　　　　　　　　        上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"},
                              write_total_load});
    // The divided slab loads exist only for a mat foundation, so the others end here.
    if (!mat) return;
    print_foundation_set({13,
                          writing({"     荷重分割図　　   　　　　\t\t\t\t\t　　　　　　　　　　　　　　　　　 　　亀甲分割した負担荷重(kN)"}),
                          {"     　　　　　　　   　　　　\t\t\t\t\t　　　　　　　　　　　　　　　　　 　　亀甲分割した負担荷重(kN)"},
                          write_empty_line});
    print_foundation_set({18,
                          writing({"     荷重分割図２　   　　　　\t\t\t\t　 上段:基礎梁が負担する荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"}),
                          {"     　　　　　　   　　　　\t\t\t\t　 上段:基礎梁が負担する荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"},
                          write_empty_line});
}

// A text of foundation checks that also draw on the page: full-page view, the header rows
// taken.
void print_foundation_check_text(const std::function<void()>& write_checks) {
    print_text_at(report_text_column, report_first_row, [&] {
        // Canvas and view are set inside the text callback because the checks draw while their
        // text is being written. The view is given back only after the whole text is done.
        select_canvas(nullptr);
        set_full_page_view();
        write_checks();
    });
    restore_view();
    report_page_pending = 1;
}

// The contact pressures (and the slab of a mat foundation) per storey, then the design of
// the foundation beams on a new page.
void print_foundation_calculation(member_chapter_run& r) {
    begin_report_block();
    print_foundation_check_text([&r] {
        write_foundation_heading_once(r);
        // All storeys go into one text under one heading, whereas the beam design below gets a
        // text of its own.
        for (int level : levels_on_foundation_beams()) print_storey_foundation_checks(0, level);
    });
    new_page();
    print_foundation_check_text([] { write_foundation_beam_design(0); });
}

void print_foundations(member_chapter_run& r) {
    // The model is built before the lists are numbered, and both come before the pages, whose
    // figures refer to the lists by those numbers. This is done on every pass through the section.
    build_foundation_model();
    number_foundation_lists();
    // A building standing on no foundation beams has no foundation-beam design: its pages,
    // the section's heading with them, print nothing rather than a heading alone.
    if (!levels_on_foundation_beams().empty()) {
        if (r.ticked(foundation_layout_box)) print_foundation_layout(r);
        if (r.ticked(foundation_reactions_box)) print_foundation_reactions(r);
        if (r.ticked(foundation_calculation_box)) print_foundation_calculation(r);
    }
    // The calculators' pages begin the document and mark the page used themselves, only when
    // they print.
    if (r.ticked(foundation_calculator_box)) print_foundation_calculator_pages();
    // Like the calculator above it, this depends on its own box only, and so prints even for a
    // building without foundation beams.
    if (r.ticked(ground_beam_calculator_box)) print_ground_beam_pages();
    if (r.ticked(sill_calculator_box)) print_sill_pages();
}

// Fixes the order of the sections. Each heading flag is lowered just before its section, so the
// heading is due once for that section however many of its parts print.
void print_member_chapter_pass(member_chapter_run& r) {
    if (r.ticked(axial_forces_box)) print_axial_forces(r);
    // The horizontal-force plans can leave their last case selected, so every later section starts
    // from case 0 again, whether or not 3.1 printed.
    select_analysis_case(0);
    r.column_heading_written = false;
    if (r.ticked(column_design_box)) print_column_design(r);
    r.beam_heading_written = false;
    if (r.ticked(beam_design_box)) print_beam_design(r);
    if (r.ticked(secondary_members_box)) print_secondary_member_pages();
    if (r.ticked(joints_box)) print_joints(r);
    r.foundation_heading_written = false;
    if (r.ticked(foundations_box)) print_foundations(r);
    // The building is asked about the roofing check only when the box is ticked, and both must
    // hold before the heading or its contents entry is written.
    if (r.ticked(roofing_box) && roofing_uplift_checked())
        print_text_block(report_first_row, [] {
            put_heading_line("3.7 屋根葺き材等の検討", roofing_entry);
            print_roofing_uplift_check();
        });
}

// A section of chapter 4 under the texts already stacked on the page.
void print_stacked_section(report_run& run, const std::function<void()>& write_lines) {
    // The offset is used once and then cleared: the first section stands below the heading, and
    // each later one starts at the first row of a new page. With the judgement printed the first
    // section begins 22 rows down, without it 2.
    begin_report_block();
    print_text_at(report_text_column, run.row_offset + report_first_row, write_lines);
    run.row_offset = 0;
    report_page_pending = 1;
}

void print_line_drift_tables() {
    // Storeys count from 1 here. A structure kind above 1 stops the tables at storey 2, leaving
    // out the first.
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 2 : 1;
    for (int analysis_case = report_case_first; analysis_case < report_case_end; ++analysis_case) {
        // Asked for before the heading, so that a case does not leave its heading at the foot of a
        // page with the tables on the next.
        keep_lines_together(70);
        print_loading_case_heading(analysis_case, 0);
        // The penthouse, when counted as a storey, comes first: kai 2 with penthouse_as_fourth 1
        // gives storeys 3, 2 and 1.
        for (int storey = vkcom.kai + vkcom.penthouse_as_fourth; storey >= lowest; --storey)
            print_line_drift_table(storey);
    }
}

}  // namespace

void print_member_design_chapter(const Tinsatu& form) {
    // A new run for every call, so a counting pass and the printing pass after it both start with
    // all headings still due.
    member_chapter_run r{form};
    print_member_chapter_pass(r);
}

void print_route2_chapter(const Tinsatu& form, report_run& run) {
    const auto ticked = [&form](int box) { return form.check_box(box)->checked(); };
    // Clears whatever offset an earlier chapter may have left in the shared run.
    run.row_offset = 0;
    begin_report_block();
    print_text_at(report_text_column, report_first_row, [] { put_heading_line("４．   ルート２の計算他", route2_chapter_entry); });
    // The rows set aside for the chapter heading; the next text is placed below them on the same
    // page.
    run.row_offset = 2;
    if (ticked(route2_judgement_box)) {
        // Not printed through print_stacked_section, which would clear the offset and make a page
        // break due. Here the offset has to grow, from 2 to 22, so that the next section can
        // follow on the same page.
        begin_report_block();
        print_text_at(report_text_column, run.row_offset + report_first_row, [] { print_route2_judgement(); });
        run.row_offset += route2_judgement_rows;
    }
    if (ticked(drift_box)) {
        print_stacked_section(run, print_line_drift_tables);
        // The storey table is a section of its own and starts a new page, the line tables having
        // used up the offset.
        print_stacked_section(run, [] { print_storey_drift_table(1); });
    }
    if (ticked(stiffness_ratio_box))
        print_stacked_section(run, [] {
            print_storey_drift_table(2);
            put_text_line(" ");
            // Called just before the title so that the title is not parted from the eccentricity
            // table under it.
            keep_with_what_follows();
            put_text_line("偏心率の計算");
            print_eccentricity_table(0, 0);
        });
    if (ticked(overturning_box)) print_stacked_section(run, [] { print_overturning_check(); });
    if (ticked(direct_below_box)) print_stacked_section(run, [] { print_direct_below_ratio(); });
    // Set here as well because the heading and the judgement do not set it: with no other box
    // ticked, whatever follows would otherwise not know that the page is used.
    report_page_pending = 1;
}
