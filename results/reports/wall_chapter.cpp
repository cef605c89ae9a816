/*
 * Prints the timber wall design chapter of a report: construction lists, wall layout, Article 46
 * wall quantities, horizontal forces, secondary design, sufficiency and diaphragms, in that order,
 * as the ticked form boxes ask. The single entry point builds one chapter object, which runs its
 * sections for the zone already loaded and, when zone analysis is on and asked for, again for
 * zones 1 and 2 after recalculating each. Sections either lay text blocks at fixed cells or hand
 * callbacks to the shared plan printers, which call back for headings, figures and tables. They
 * cooperate through report_page_pending: a section sets it once the page holds output, and the
 * next block turns the page only then.
 */
#include "results/reports/wall_chapter.h"

#include "calc/calc_sequences.h"
#include "calc/wall_quantity/quarter_division.h"
#include "calc/wall_strengths.h"
#include "construction/diaphragm_omission.h"
#include "construction/make_up_lists_in_use.h"
#include "drawings/frame_force_plan.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "output/wall_plan.h"
#include "platform/text.h"
#include "report/art46_wall_quantity.h"
#include "report/axial_force_plans.h"
#include "report/building_weight_table.h"
#include "report/construction/construction_list_tables.h"
#include "report/construction/diaphragm_omission_table.h"
#include "report/construction/floor_roof_pages.h"
#include "report/effective_wall_tables.h"
#include "report/floor_multiplier_plan.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/diaphragm_tables.h"
#include "report/member_design/eccentricity_tables.h"
#include "report/member_design/line_weight_table.h"
#include "report/member_design/torsion_tables.h"
#include "report/member_design/wall_on_beam_table.h"
#include "report/member_design/wind_centre_tables.h"
#include "report/quarter_division_tables.h"
#include "report/seismic_force_table.h"
#include "report/strength_checks.h"
#include "report/zone_settings.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/holding_strength_section.h"
#include "results/reports/report_run.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The boxes of the page "確認申請用（許容）" the chapter reads.
enum wall_chapter_box {
    // These values go straight to form_.check_box, so they follow the form's own numbering, not
    // the printing order. Renumbering one here makes the chapter obey a different box.
    zone_parts_box = 148,
    spec_lists_box = 52,
    wall_layout_box = 13,
    art46_box = 14,
    art46_seismic_box = 15,
    art46_wind_box = 16,
    art46_ratio_box = 17,
    projected_area_box = 117,
    horizontal_forces_box = 21,
    seismic_force_box = 18,
    wind_force_box = 19,
    wall_strength_box = 20,
    walls_on_beams_box = 113,
    secondary_design_box = 31,
    gravity_centre_box = 1,
    wind_gravity_centre_box = 115,
    rigidity_centre_box = 32,
    eccentricity_box = 33,
    wind_eccentricity_box = 114,
    torsion_box = 97,
    frame_stress_box = 110,
    frame_check_ratio_box = 111,
    sufficiency_box = 42,
    sufficiency_seismic_box = 44,
    sufficiency_wind_box = 45,
    diaphragms_box = 100,
    line_weights_box = 101,
    floor_multiplier_box = 102,
    diaphragm_omission_box = 160,
    diaphragm_capacity_box = 103,
    diaphragm_check_box = 104,
};

// Numbers handed to put_heading_line along with the heading text, to tie a heading to its line in
// the contents. A heading with no entry, such as that of the diaphragm omission table, is written
// without this argument.
enum wall_chapter_entry {
    chapter_entry = 7,
    wall_layout_entry = 8,
    secondary_design_entry = 18,
    gravity_centre_entry = 19,
    rigidity_centre_entry = 20,
    torsion_entry = 22,
    sufficiency_entry = 23,
    sufficiency_seismic_entry = 24,
    sufficiency_wind_entry = 25,
    diaphragms_entry = 26,
    line_weights_entry = 27,
    floor_multiplier_entry = 28,
    diaphragm_capacity_entry = 29,
    diaphragm_check_entry = 30,
    frame_stress_entry = 44,
    frame_check_ratio_entry = 45,
};

// The rows the Article 46 tables take when another stands under them on the same page.
constexpr int seismic_wall_length_rows = 14;
// With the seismic and wind tables both above it, the ratio table starts at row 6 + 14 + 25 = 45.
// A table that grows beyond its count here would run into the one below.
constexpr int wind_wall_length_rows = 25;
// The rows that must stay together for one case of the torsion correction.
constexpr int torsion_case_lines = 66;
// The row the storey's table takes under a plan in the lower half, for the centre tables.
constexpr int centre_table_lower_row = 46;


// The storeys of the building, the penthouse when it counts as the fourth storey, from the
// top down; the storey loop of the centre, weight and diaphragm sections.
int numbered_top_level() {
    // Levels count from zero, hence the - 1: two storeys without a counted penthouse give 1, three
    // storeys with one give 3 + 1 - 1 = 3. Table functions are passed level + 1 instead.
    return vkcom.kai + vkcom.penthouse_as_fourth - 1;
}

// Every such storey down to the first, whatever it is built of.
std::vector<int> every_level_down(int top) {
    // Unlike report_levels_down, this keeps a first storey that is not of timber, so the weight,
    // wind centre and capacity tables include it. A negative top gives an empty list.
    std::vector<int> levels;
    for (int level = top; level >= 0; --level) levels.push_back(level);
    return levels;
}

// In a heavy-snow area the long-term forces of the plans carry the snow.
int long_term_load_kind() {
    // The kind is passed both to the axial force plan of the gravity centres and to the wall plan
    // of the rigidity centres, so the two figures of 2.4 stay on the same long-term loading.
    return vkcom.general_items.heavy_snow_flag != 0 ? 2 : 1;
}

// One printing of the chapter. Apart from the form and the run, the object carries two pieces of
// state between sections and callbacks: whether the chapter heading is already out, and which
// analysis case is being printed.
class wall_chapter {
public:
    wall_chapter(const Tinsatu& form, report_run& run) : form_(form), run_(run) {}

    // Zone 0 is printed from what is already loaded, with no selection or recalculation of its
    // own, so the caller must have it loaded and calculated. Zone parts need both the ticked box
    // and the model's zone analysis flag; otherwise the loop runs once.
    void print() {
        set_report_page_split(0);
        // Reset here and not per zone, so the chapter heading is written once and the repeats for
        // zones 1 and 2 go without it.
        chapter_heading_written_ = false;
        const bool zone_parts = ticked(zone_parts_box) && vkcom.zone_info.zone_analysis_flag != 0;
        const int last_zone = zone_parts ? 2 : 0;
        for (int zone = 0; zone <= last_zone; ++zone) print_zone(zone);
        if (zone_parts) {
            // The loop leaves zone 2 loaded with its own results. Zone 0 is loaded and
            // recalculated again so that whatever prints after this chapter reads its figures.
            select_zone(0);
            recalc_for_output();
        }
        set_output_zone(0);
    }

private:
    bool ticked(int box) const { return form_.check_box(box)->checked(); }

    // Runs the ticked sections for one zone. Most are wrapped in print_section_kept here, because
    // a section may leave another analysis case selected and the next one must start from the
    // state computed below.
    void print_zone(int zone) {
        if (zone >= 1) set_output_zone(zone);
        // The zone settings get one page ahead of zone 1 and none ahead of zone 2. It prints
        // before zone 1 is selected, but after the output zone has been switched to it.
        if (zone == 1) {
            begin_report_block();
            print_text_at(report_text_column, report_first_row, [] { print_zone_analysis_settings(); });
            report_page_pending = 1;
        }
        if (zone >= 1) {
            // Selecting a zone changes what is loaded, so the recalculation has to follow it and
            // come before the wall quantities below, or the sections would print the previous
            // zone's results.
            select_zone(zone);
            recalc_for_output();
        }
        // Done for every zone ahead of the sections, outside their kept scopes, so the quantities
        // stay in place from one section to the next.
        compute_wall_quantities();
        if (zone == 0 && ticked(spec_lists_box)) print_section_kept([this] { print_spec_lists(); });
        if (ticked(wall_layout_box)) print_section_kept([this] { print_wall_layout(); });
        if (ticked(art46_box)) print_section_kept([this] { print_art46_tables(); });
        if (ticked(horizontal_forces_box)) print_section_kept([this] { print_horizontal_forces(); });
        // Not wrapped as a whole: its parts each keep and restore the state themselves, so one
        // part of 2.4 cannot disturb the next.
        if (ticked(secondary_design_box)) print_secondary_design();
        if (ticked(sufficiency_box)) print_section_kept([this] { print_sufficiency(); });
        // The construction lists, the diaphragm section and the holding strength section belong to
        // zone 0 alone and are not repeated for zones 1 and 2. The holding strength section is
        // called without a box test here and receives the form itself.
        if (zone == 0) {
            if (ticked(diaphragms_box)) print_section_kept([this] { print_diaphragms(); });
            print_section_kept([this] { print_holding_strength_section(form_); });
        }
    }

    // "2.  耐力壁の設計" above the first block of the pass that prints.
    void write_chapter_heading_when_due() {
        // Only writes the line; the flag is left to the caller. A caller whose text may still be
        // dropped, as print_spec_list does with an empty list, must set it after printing.
        if (chapter_heading_written_) return;
        put_heading_line("2.  耐力壁の設計", chapter_entry);
    }

    // --- Construction lists

    // A list printed only when entries of it are in use; its derivation pages follow when
    // every list behind it is in use.
    void print_spec_list(int kind, const std::function<void()>& write_details) {
        // The block is begun before it is known whether the list has entries. For an empty list
        // the method returns without setting report_page_pending, so the page still counts as
        // empty and the next block uses it instead of turning to another.
        begin_report_block();
        start_text_at_row(report_first_row);
        write_chapter_heading_when_due();
        const spec_lists_in_use lists = spec_lists_in_use_of(kind);
        if (lists.make_ups.empty()) return;
        print_spec_list_tables(kind, lists);
        print_text_target(report_text_column, report_first_row);
        report_page_pending = 1;
        // Set only once the text has been printed. If the first list is empty, its heading line
        // never reaches the page and the flag stays false, so the next list or the wall layout
        // writes the heading.
        chapter_heading_written_ = true;
        if (!lists.faces_and_boards_listed()) return;
        begin_report_block();
        print_text_at(report_text_column, report_first_row, write_details);
        report_page_pending = 1;
        restore_view();
    }

    // Kind 0 lists the walls, kind 1 the floors and roofs together, whose derivations share one
    // text block. The wall list goes first and so takes the chapter heading when it has entries.
    void print_spec_lists() {
        print_spec_list(0, [] { print_wall_spec_details(wall_face_pages()); });
        print_spec_list(1, [] {
            print_floor_spec_details();
            print_roof_spec_details();
        });
    }

    // --- 2.1

    void print_wall_layout() {
        // Only the document is begun here, not a block: for_each_plans_case turns the page itself
        // at the start of each case.
        begin_report_document();
        const std::vector<int> levels = report_levels_down(report_top_level());
        bool headings_due = true;
        half_page_plan_section section;
        section.write_lines = [&](const plan_window& window) {
            // headings_due lives outside the case loop, so the 2.1 heading stands above the first
            // window of the first case only. It is local to this call, so a later zone writes 2.1
            // again, while the chapter heading stays out because its flag belongs to the object.
            if (headings_due && window.first_of_level && window.level == levels.front()) {
                headings_due = false;
                write_chapter_heading_when_due();
                chapter_heading_written_ = true;
                put_heading_line("2.1   耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定", wall_layout_entry);
            }
            write_case_and_storey(window);
        };
        // The section is built once and reused for each case. Neither the figure nor the table is
        // told the case: both rely on the one for_each_plans_case selected before printing.
        section.draw = [](const plan_window& window) { draw_wall_plan_figure(0, 1, 0, window.level); };
        section.write_table = [](int level, bool upper_half) {
            put_text_line("");
            put_text_line("");
            print_effective_wall_length_table(upper_half ? 1 : 0, level + 1);
        };
        for_each_plans_case([&] { print_half_page_plans(levels, section); });
        // The loop ends with the last case selected; case 0 is put back before the section is
        // left.
        select_analysis_case(0);
    }

    // The window carries no analysis case, so the heading takes it from case_. This must therefore
    // be called from inside for_each_case or for_each_plans_case.
    void write_case_and_storey(const plan_window& window) {
        put_text_line("");
        print_loading_case_heading(case_, 2);
        put_text_line("");
        put_text_line(storey_caption(window.level));
    }

    // The loop counter is the member itself, so that callbacks given no case number can read it
    // while printing. Two such loops must not be nested, as the inner one would move the outer
    // one's counter. The end value is exclusive and remains in case_ afterwards.
    void for_each_case(const std::function<void(int)>& print_case) {
        for (case_ = report_case_first; case_ < report_case_end; ++case_) print_case(case_);
    }

    // The plans of each case from a new page: they read the case's results, selected once for
    // all its pages, whose headings then only name it.
    void for_each_plans_case(const std::function<void()>& print_plans) {
        // The case is selected before its page is started, so everything put out from that page
        // on, the plans included, belongs to the new case.
        for_each_case([&](int analysis_case) {
            select_analysis_case(analysis_case);
            start_pending_report_page();
            print_plans();
        });
    }

    // --- 2.2

    // 2.2.1 to 2.2.3 stand one under another on a page.
    void print_art46_tables() {
        // The offset counts rows used by the tables above. With all three ticked they start at
        // rows 6, 6 + 14 = 20 and 20 + 25 = 45; without the seismic table, wind starts at 6 and
        // the ratio table at 31.
        run_.row_offset = 0;
        if (ticked(art46_seismic_box)) {
            begin_report_block();
            print_text_at(report_text_column, report_first_row, [] { print_seismic_required_wall_length(); });
            run_.row_offset = seismic_wall_length_rows;
        }
        if (ticked(art46_wind_box)) {
            // Although this asks for a block, the table stays on the seismic table's page:
            // report_page_pending has not been set since that one printed, so no page is turned.
            begin_report_block();
            print_text_at(report_text_column, run_.row_offset + report_first_row,
                          [] { print_wind_required_wall_length(); });
            run_.row_offset += wind_wall_length_rows;
        }
        if (ticked(art46_ratio_box)) {
            begin_report_block();
            print_text_at(report_text_column, run_.row_offset + report_first_row,
                          [] { print_wall_quantity_ratio_table(); });
        }
        // The page is marked as used only after the last of the stacked tables; marking it earlier
        // would push the next table onto a new page at an offset meant for the old one. With none
        // of the three printed, the flag is left as it was.
        if (ticked(art46_seismic_box) || ticked(art46_wind_box) || ticked(art46_ratio_box))
            report_page_pending = 1;
        // The negative entry keeps the heading of these pages from being recorded in the contents.
        if (ticked(projected_area_box)) print_projected_area_pages(-1);
    }

    // --- 2.3

    static void print_block(const std::function<void()>& write_lines) {
        // Marking the page afterwards gives each block a page to itself. Blocks meant to share a
        // page, like the Article 46 tables, cannot use this helper.
        begin_report_block();
        print_text_at(report_text_column, report_first_row, write_lines);
        report_page_pending = 1;
    }

    // Same order of steps as print_block, but on the 126 x 87 grid, whose rows and columns do not
    // fall where those of the 126 x 93 grid do.
    static void print_wide_block(const std::function<void()>& write_lines) {
        begin_report_block();
        print_wide_text_at(report_text_column, report_first_row, write_lines);
        report_page_pending = 1;
    }

    // For parts of 2.4 that consist of one wide block: the zone, case and floor areas in force
    // before the block are back after it.
    static void print_kept_wide_block(const std::function<void()>& write_lines) {
        print_section_kept([&] { print_wide_block(write_lines); });
    }

    void print_horizontal_forces() {
        run_.row_offset = 0;
        if (ticked(seismic_force_box)) {
            begin_report_block();
            print_text_at(report_text_column, report_first_row, [] { print_building_weight_table(1); });
            // Turned unconditionally: the weight table has not marked its page as used, so
            // begin_report_block would leave the force table on top of it.
            new_page();
            print_text_at(report_text_column, report_first_row, [] { print_seismic_force_table(1); });
            report_page_pending = 1;
        }
        if (ticked(wind_force_box)) print_block([] { print_wind_force_table(1); });
        if (ticked(wall_strength_box)) print_block([] { print_wall_strength_table(1); });
        if (ticked(walls_on_beams_box)) print_block([] { print_wall_stiffness_reduction_table(); });
        report_page_pending = 1;
    }

    // --- 2.4

    void print_secondary_design() {
        // The 2.4 heading and the legend print whenever this section is ticked, even if none of
        // the parts below is. They take their own page, ahead of the parts.
        print_wide_block([] {
            put_heading_line("2.4  ２次設計", secondary_design_entry);
            put_text_line("");
            print_eccentricity_legend(0);
        });
        if (ticked(gravity_centre_box)) print_section_kept(print_gravity_centres);
        if (ticked(wind_gravity_centre_box))
            print_kept_wide_block([] {
                put_text_line("      ");
                put_text_line("      ");
                put_text_line("重心の算定（風圧時）");
                // Every storey goes into one text, top storey first, including a first storey that
                // is not of timber, which the plans of the gravity and rigidity centres leave out.
                for (int level : every_level_down(numbered_top_level()))
                    print_wind_centre_tables(level + 1, 0, 0);
            });
        if (ticked(rigidity_centre_box)) print_section_kept([this] { print_rigidity_centres(); });
        if (ticked(eccentricity_box)) print_kept_wide_block([] { print_eccentricity_table(1, 0); });
        if (ticked(wind_eccentricity_box)) print_kept_wide_block([] { print_eccentricity_table_wind(0, 0); });
        if (ticked(torsion_box)) print_section_kept([this] { print_torsion_corrections(); });
        if (ticked(frame_stress_box))
            print_section_kept([] {
                print_frame_plans("2.4.5   鉛直構面の短期荷重時断面応力図", frame_stress_entry,
                                  frame_force_caption, [](int level) { draw_frame_stress_plan(level); });
            });
        if (ticked(frame_check_ratio_box))
            print_section_kept([] {
                print_frame_plans("2.4.6   鉛直構面の短期荷重時断面検定比図", frame_check_ratio_entry,
                                  plan_caption, [](int level) { draw_frame_check_ratio_plan(level); });
            });
    }

    // A half-page section of the centre plans, its heading on the first window printed.
    static half_page_plan_section centre_plan_section(const std::function<void()>& write_heading,
                                                      const std::function<void(const plan_window&)>& write_caption,
                                                      const std::function<void(int level)>& draw,
                                                      const std::function<void(int level, int)>& write_table) {
        // The flag is on the heap because the lambda outlives this function and std::function may
        // copy it. All copies must share one flag: a reference to a local would dangle, and
        // separate flags would write the heading again for each analysis case.
        auto heading_due = std::make_shared<bool>(true);
        half_page_plan_section section;
        // Captured by value, since the caller's callbacks are often temporaries that are gone by
        // the time the section is printed.
        section.write_lines = [=](const plan_window& window) {
            if (*heading_due) {
                *heading_due = false;
                write_heading();
            }
            write_caption(window);
        };
        section.draw = [=](const plan_window& window) { draw(window.level); };
        // The table function receives 1 when the last plan took the upper half, leaving the lower
        // half to the table, or when there is otherwise room, and 0 when the table goes on a page
        // of its own.
        section.write_table = [=](int level, bool upper_half) {
            put_text_line("");
            write_table(level, upper_half ? 1 : 0);
        };
        // Row 46 replaces the section's default of 48. The tables here print on the 87-row grid,
        // so the row is counted on that grid.
        section.lower_table_row = centre_table_lower_row;
        section.wide_table = true;
        return section;
    }

    // Printed once, with no case loop: the plan shows long-term column forces. It therefore needs
    // nothing from the object and can be static.
    static void print_gravity_centres() {
        begin_report_document();
        const half_page_plan_section section = centre_plan_section(
            [] { put_heading_line("2.4.1   重心の計算", gravity_centre_entry); },
            [](const plan_window& window) {
                put_text_line("");
                put_text_line(storey_caption(window.level));
                put_text_line("          ○ = 重心    ┼ = 剛心　　　柱下の数字は柱の長期軸力(kN)");
            },
            [](int level) { draw_column_axial_force_plan(1, long_term_load_kind(), level); },
            [](int level, int full_page) { print_gravity_centre_table(full_page, level + 1); });
        print_half_page_plans(report_levels_down(numbered_top_level()), section);
    }

    // Printed for each analysis case, with one section object for all of them, so the 2.4.2
    // heading appears in the first case only. The caption reads case_ when a window prints, not
    // when the section is built, and so names the right case.
    void print_rigidity_centres() {
        begin_report_document();
        const half_page_plan_section section = centre_plan_section(
            [] { put_heading_line("2.4.2   剛心の計算", rigidity_centre_entry); },
            [this](const plan_window& window) {
                put_text_line("");
                print_loading_case_heading(case_, 2);
                put_text_line("");
                put_text_line(storey_caption(window.level));
                put_text_line("          ○ = 重心    ┼ = 剛心　　壁の数字は壁倍率()がある場合はその剛性低減係数");
            },
            [](int level) { draw_wall_plan_figure(2, long_term_load_kind(), 0, level); },
            [](int level, int full_page) { print_rigidity_centre_table(full_page, level + 1); });
        for_each_plans_case([&] { print_half_page_plans(report_levels_down(numbered_top_level()), section); });
    }

    void print_torsion_corrections() {
        // The cases follow one another in a single text rather than each taking a new page as the
        // plans do.
        print_wide_block([this] {
            put_heading_line("2.4.4   ねじれ補正値と鉛直構面の検討", torsion_entry);
            for_each_case([](int analysis_case) {
                // Called before the case heading so that heading and tables move together; after
                // it, the heading could be left alone at the foot of a page.
                keep_lines_together(torsion_case_lines);
                print_loading_case_heading(analysis_case, 0);
                const std::vector<int> levels = report_levels_down(report_top_level());
                for (int level : levels) print_torsion_correction_seismic(level + 1, 1, 0);
                for (int level : levels) print_torsion_correction_wind(level + 1, 0, 0);
            });
        });
    }

    // The frame-force captions name both forces on the right of the page.
    static std::string frame_force_caption(int level) {
        // A floor caption names two storeys and is longer than a roof caption, so it gets 56
        // blanks instead of 59. This brings the force legend to nearly the same place on every
        // page.
        const char* forces = "上段:地震力(kN)   下段:風圧力(kN)";
        const bool floor = plan_caption_form_of(level) == plan_caption_form::floor;
        return plan_caption(level) + std::string(floor ? 56 : 59, ' ') + forces;
    }

    // Shared by the stress and check ratio plans, which differ in heading, caption and drawing.
    // The lambdas capture locals by reference, which holds because print_full_page_plans has
    // finished with them before this returns.
    static void print_frame_plans(const char* heading, int entry,
                                  const std::function<std::string(int level)>& caption,
                                  const std::function<void(int level)>& draw) {
        begin_report_document();
        start_pending_report_page();
        const std::vector<int> levels = report_levels_down(report_top_level());
        bool heading_due = true;
        print_full_page_plans(levels, {[&](const plan_window& window) {
                                           if (heading_due && window.level == levels.front()) {
                                               heading_due = false;
                                               put_heading_line(heading, entry);
                                               put_text_line("");
                                               put_text_line("");
                                           }
                                           put_text_line(caption(window.level));
                                       },
                                       [&](const plan_window& window) {
                                           // Selected again for each window, right before drawing,
                                           // so the figure shows case 0 whatever was selected
                                           // earlier.
                                           select_analysis_case(0);
                                           draw(window.level);
                                       }});
    }

    // --- 2.5

    void print_sufficiency() {
        // The seismic table prints on the 126 x 87 grid and the wind table on the 126 x 93 grid,
        // as the last arguments say. The final 0 or 1 passed to print_quarter_division_table tells
        // the two apart.
        if (ticked(sufficiency_seismic_box))
            print_sufficiency_plans(
                [] {
                    put_heading_line("2.5   壁量充足率の検討", sufficiency_entry);
                    put_heading_line("2.5.1   存在壁量と壁量充足率（地震力による）", sufficiency_seismic_entry);
                },
                [](int level, int full_page) {
                    put_text_line("");
                    print_quarter_division_table(full_page, level + 1, 0);
                },
                true);
        if (ticked(sufficiency_wind_box))
            print_sufficiency_plans(
                [] { put_heading_line("2.5.2   存在壁量と壁量充足率（風圧力による）", sufficiency_wind_entry); },
                [](int level, int full_page) {
                    put_text_line("");
                    put_text_line("");
                    print_quarter_division_table(full_page, level + 1, 1);
                },
                false);
    }

    // The quarter-division plans on the wall strengths of the simple calculation; the
    // report's own strengths are put back afterwards.
    static void print_sufficiency_plans(const std::function<void()>& write_heading,
                                        const std::function<void(int level, int full_page)>& write_table,
                                        bool wide_table) {
        begin_report_document();
        start_pending_report_page();
        // Must be in force before the plans print, as both figures and tables read the strengths.
        // Being the first scope declared it is the last undone: the stored quarter results return
        // first, then the report's strengths.
        const wall_strengths_scope simple_strengths(0);
        // Each storey's table works the quarter check out again on these strengths; the
        // results the calculation stored are back after the plans.
        const quarter_division_results_scope kept_quarter_results;
        bool heading_due = true;
        half_page_plan_section section;
        section.write_lines = [&](const plan_window& window) {
            if (heading_due) {
                heading_due = false;
                write_heading();
            }
            put_text_line("");
            put_text_line(storey_caption(window.level));
        };
        section.draw = [](const plan_window& window) { draw_wall_plan_figure(0, 0, 1, window.level); };
        section.write_table = [&](int level, bool upper_half) { write_table(level, upper_half ? 1 : 0); };
        section.wide_table = wide_table;
        // Starts from vkcom.kai - 1, so a penthouse counted as the fourth storey gets no
        // sufficiency plan, unlike in the sections that start from numbered_top_level.
        print_half_page_plans(report_levels_down(vkcom.kai - 1), section);
    }

    // --- 2.6

    void print_diaphragms() {
        if (ticked(line_weights_box))
            print_wide_block([] {
                put_heading_line("2.6　 水平構面の負担せん断力に対する検討", diaphragms_entry);
                put_heading_line("2.6.1 通り別重量の算定", line_weights_entry);
                for (int level : every_level_down(numbered_top_level()))
                    print_storey_weight_table(level + 1, 1, 0);
            });
        if (ticked(floor_multiplier_box)) print_floor_multiplier_plans();
        if (ticked(diaphragm_omission_box)) {
            // The floor multiplier plans carry the number 2.6.2. The omission table takes that
            // number only when those plans are not printed; after them it goes unnumbered, so the
            // number never appears twice.
            const bool after_plans = ticked(floor_multiplier_box);
            print_wide_block([after_plans] {
                put_heading_line(after_plans ? "水平構面省略計算" : "2.6.2 水平構面省略計算");
                put_text_line("");
                print_diaphragm_omission_table(diaphragm_omission_of());
            });
        }
        if (ticked(diaphragm_capacity_box))
            print_wide_block([] {
                put_heading_line("2.6.3 水平構面の許容せん断耐力", diaphragm_capacity_entry);
                for (int level : every_level_down(numbered_top_level()))
                    print_diaphragm_capacity_table(level + 1, 0);
            });
        if (ticked(diaphragm_check_box))
            print_wide_block([this] {
                put_heading_line("2.6.4 水平構面の負担水平力に対する検定", diaphragm_check_entry);
                for_each_case([](int analysis_case) {
                    print_loading_case_heading(analysis_case, 0);
                    // The check covers the levels of report_levels_down, so a first storey not of
                    // timber is skipped, although the weight and capacity tables of this section
                    // include it. Within a case, the seismic tables of all levels come before the
                    // wind tables.
                    const std::vector<int> levels = report_levels_down(numbered_top_level());
                    for (int level : levels) print_diaphragm_check_seismic(level + 1, 0);
                    for (int level : levels) print_diaphragm_check_wind(level + 1, 0, 0);
                });
            });
    }

    static void print_floor_multiplier_plans() {
        begin_report_document();
        start_pending_report_page();
        const int top = numbered_top_level();
        bool heading_due = true;
        print_full_page_plans(
            report_levels_down(top),
            {[&](const plan_window& window) {
                 // Compared with the top level as well as the flag, so the heading goes on the
                 // first window of the top storey and not on its further windows when the plan is
                 // split.
                 if (heading_due && window.level == top) {
                     heading_due = false;
                     put_heading_line("2.6.2 床倍率伏図", floor_multiplier_entry);
                     put_text_line("");
                     put_text_line("");
                 }
                 const int n = report_storey_number(window.level);
                 // The level alone decides: the top one is captioned as roof, the others as the
                 // floor of the storey above, so n = 1 below the top reads "1 階 ( 2 階床 )".
                 put_text_line(window.level == top
                                   ? platform::format_text("  %d 階 ( 屋根 )　床倍率 ()内の数字は単位長さあたりの許容せん断耐力(kN/m)", n)
                                   : platform::format_text("  %d 階 ( %d 階床 )　床倍率 ()内の数字は単位長さあたりの許容せん断耐力(kN/m)",
                                                           n, n + 1));
             },
             [](const plan_window& window) { draw_floor_multiplier_plan(window.level); }});
    }

    const Tinsatu& form_;
    // Only row_offset is used here. The pass number is not consulted, so a counting pass and a
    // printing pass go through the same steps and come to the same pages.
    report_run& run_;
    bool chapter_heading_written_ = false;
    // The analysis case whose block is printing.
    int case_ = 0;
};

}  // namespace

// Each call builds a new object, so the heading flag starts false every time. The object keeps
// references to both arguments but does not outlive the call.
void print_wall_chapter(const Tinsatu& form, report_run& run) {
    wall_chapter(form, run).print();
}
