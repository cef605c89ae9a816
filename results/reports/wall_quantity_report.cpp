/*
 * Prints a whole calculation book from the boxes ticked on one form. The cover, if asked for, is
 * printed once; then one or two passes go through the contents and the three chapters, the first
 * of two only counting pages so that the contents can show them. The sections hand the page on to
 * one another through report_page_pending, which tells the next block whether to start a new page,
 * and run_.row_offset, which tells a stacked block how far down to begin. Both depend on the order
 * of the calls, so sections cannot be moved freely. Plans are described by small callbacks that
 * the paging functions call window by window.
 */
#include "results/reports/wall_quantity_report.h"

#include "calc/foundation/foundation_queries.h"
#include "calc/wall_quantity/projected_areas.h"
#include "calc/wall_quantity/quarter_division.h"
#include "calc/wall_strengths.h"
#include "drawings/beam_joint_plan.h"
#include "drawings/beam_joints.h"
#include "drawings/centroid_plan.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/hardware_plan.h"
#include "drawings/projected_area_figure.h"
#include "drawings/roof_plan.h"
#include "drawings/size_notes.h"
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
#include "report/column_joint_tables.h"
#include "report/effective_wall_tables.h"
#include "report/general_items_chapter.h"
#include "report/load_plans.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/eccentricity_tables.h"
#include "report/member_design/member_result_tables.h"
#include "report/member_design/uplift_overturning.h"
#include "report/method_texts.h"
#include "report/projected_area_report.h"
#include "report/quarter_division_tables.h"
#include "report/title_contents.h"
#include "results/figures/wind_area_figure.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/report_run.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The page holds a table of the Article 46 wall quantities under which the next one of
// them may stand; any other block starts a new page.
constexpr int wall_quantity_table_pending = 2;

// The boxes of the page "確認申請用".
enum report_box : int {
    // These numbers are the indexes that ticked() hands to the form's check_box, so they must
    // agree with the form and cannot be renumbered here alone.
    cover_box = 56,
    contents_box = 57,
    omit_empty_contents_box = 162,
    general_items_box = 58,
    building_outline_box = 59,
    design_policy_box = 87,
    policy_wall_quantity_box = 89,
    policy_eccentricity_box = 90,
    policy_joints_box = 91,
    calculation_method_box = 88,
    method_wall_quantity_box = 92,
    method_eccentricity_box = 93,
    method_joints_box = 94,
    axis_spans_box = 96,
    outline_plans_box = 63,
    bearing_walls_box = 65,
    quantity_wall_layout_box = 66,
    quantity_art46_box = 67,
    quantity_art46_seismic_box = 68,
    quantity_art46_wind_box = 69,
    quantity_art46_ratio_box = 70,
    quantity_projected_area_box = 95,
    quantity_sufficiency_box = 46,
    quantity_sufficiency_seismic_box = 77,
    quantity_sufficiency_wind_box = 78,
    quantity_secondary_design_box = 64,
    centroid_box = 72,
    quantity_rigidity_centre_box = 73,
    quantity_eccentricity_box = 74,
    joints_box = 60,
    joint_legend_box = 71,
    joint_plans_box = 61,
    joint_design_box = 62,
};

// The contents entries this report records.
enum contents_entry : int {
    // Each value here is at most last_counted_entry, so print() clears it before a run with
    // contents. An entry numbered above 50 would keep the page of an earlier run.
    design_policy_entry = 2,
    calculation_method_entry = 3,
    axis_spans_entry = 4,
    outline_plans_entry = 5,
    bearing_walls_entry = 7,
    quantity_wall_layout_entry = 8,
    quantity_secondary_design_entry = 18,
    centroid_entry = 19,
    quantity_rigidity_centre_entry = 20,
    quantity_sufficiency_entry = 23,
    quantity_sufficiency_seismic_entry = 24,
    quantity_sufficiency_wind_entry = 25,
    joints_entry = 31,
    joint_design_entry = 38,
    projected_area_entry = 41,
    joint_plans_entry = 42,
};

// The contents entries a counted run fills afresh: those of both reports up to section 2.7
// of the allowable-stress report; the entries after it are kept.
constexpr int last_counted_entry = 50;

// How the column-end joints were chosen: 1 by the axial forces, 2 by the N value, 3 by the
// shape of the building.
int column_joint_method() {
    return vkcom.overall_results.overall_codes[0];
}

// Guards the joint texts of sections 1.2 and 1.3. With method 1 or 3 these texts are left out even
// when their boxes are ticked, while the section headings still stand.
bool joints_by_n_value() {
    return column_joint_method() == 2;
}

// Levels count from 0, so a building with kai = 2 is asked for from level 1 down. The tables count
// storeys from 1 and are therefore given level + 1.
std::vector<int> timber_storeys_down() {
    return report_levels_down(vkcom.kai - 1);
}

// Returns what format_member_size_by_key writes into its last argument, so that a caption can be
// put together in one expression.
std::string beam_size_text(int key, int level) {
    std::string size;
    format_member_size_by_key(key, level, size);
    return size;
}

// Per level up to the top, the beam group most common on its floor: the beams its plans
// leave unlabelled.
std::vector<int> default_beam_size_keys(int top) {
    // The index in the list is the level: top = 2 gives three keys, for levels 0, 1 and 2. The
    // plans read it with at(), which throws for a level above top.
    std::vector<int> keys;
    for (int level = 0; level <= top; ++level) keys.push_back(most_common_member_size(0, level));
    return keys;
}

// The empty list is tested first because back() on an empty vector is undefined.
bool is_last(const std::vector<int>& levels, int level) {
    return !levels.empty() && levels.back() == level;
}

// One object prints one book. Its members carry state from section to section and from pass to
// pass, and the form is held by reference, so it must outlive the run.
class wall_quantity_report_run {
public:
    explicit wall_quantity_report_run(const Tinsatu& form) : form_(form) {}

    int print() {
        select_analysis_case(0);
        // The contents show the pages of the book they head: the cover's and the contents'
        // counting pass runs before the printing one, in the document the passes share.
        if (ticked(cover_box) || ticked(contents_box)) {
            // The document is begun here, before the passes, and the printing functions ask for it
            // again as they need it; a repeated call has to go on in the same document.
            begin_report_document();
            run_.pass_count = 2;
        }
        // The cover stands outside the passes, so it is printed once and is not repeated by the
        // counting pass.
        if (ticked(cover_box)) print_cover();
        // Sections that are not ticked never write their entry, so without this they would show
        // the page of an earlier run. The bound is inclusive: entries 0 to 50 are cleared.
        if (ticked(contents_box))
            for (int entry = 0; entry <= last_counted_entry; ++entry)
                vkcom.overall_results.chapter_first_page()[entry] = 0;
        for (run_.pass = 0; run_.pass < run_.pass_count; ++run_.pass) print_pass();
        return end_report_document();
    }

private:
    // The pointer from check_box is used directly, so every number in report_box has to belong to
    // an existing box.
    bool ticked(int box) const { return form_.check_box(box)->checked(); }

    void print_cover() {
        begin_report_document();
        print_text_at(report_text_column, 16, [] {
            suppress_page_numbers(1);
            print_title_page();
        });
        // Page numbers are switched on again only once the title page has been written; left off,
        // they would be missing from the pages that follow.
        suppress_page_numbers(0);
        // The value 1 asks the next block to start a new page. Most sections end this way instead
        // of turning the page themselves, so that no empty page is left when nothing follows.
        report_page_pending = 1;
    }

    // One pass over the chapters; the first of two passes only counts the pages. Both
    // passes start with the same state, so that the counted pages are the printed ones.
    void print_pass() {
        select_analysis_case(0);
        // Gives 1 for a counting pass and 0 for a printing one. With two passes the values are 2 -
        // 1 - 0 = 1 and then 2 - 1 - 1 = 0; a single pass gives 1 - 1 - 0 = 0 and prints at once.
        set_counting_pass(run_.pass_count - 1 - run_.pass);
        // The counting pass leaves the offset of its last stacked block behind. Carried over, it
        // would make print_stacked_text take the top of a fresh page for a page already in use.
        run_.row_offset = 0;
        // Only the second pass of two gets here. The counting pass has moved the page number on,
        // so numbering has to start again for the printed pages to match the counted ones.
        if (run_.pass == 1) {
            restart_page_numbering();
            report_page_pending = 1;
        }
        if (ticked(contents_box)) print_section_kept([this] { print_contents(); });
        if (ticked(general_items_box)) print_section_kept([this] { print_general_items(); });
        if (ticked(bearing_walls_box)) print_section_kept([this] { print_bearing_wall_design(); });
        // Set again in each pass, because the counting pass uses the heading up and the printed
        // chapter 3 would otherwise have none.
        joints_heading_due_ = true;
        if (ticked(joints_box)) print_section_kept([this] { print_joints(); });
    }

    // Runs in the counting pass too, although the sections after it have not recorded their pages
    // yet: the contents' own pages must be counted for the later sections to fall on the right
    // ones.
    void print_contents() {
        begin_report_block();
        print_text_at(report_text_column, 5, [this] {
            suppress_page_numbers(1);
            print_table_of_contents(1, ticked(omit_empty_contents_box) ? 1 : 0);
        });
        suppress_page_numbers(0);
        report_page_pending = 1;
    }

    // --- Chapter 1: general items

    void print_general_items() {
        // The outline has to come first, since it sets the row offset under which sections 1.2 and
        // 1.3 are stacked.
        if (ticked(building_outline_box)) print_building_outline_section();
        if (ticked(design_policy_box))
            print_stacked_text("1.2 設計方針", design_policy_entry, [&] {
                if (ticked(policy_wall_quantity_box)) print_wall_quantity_method_text();
                if (ticked(policy_eccentricity_box)) print_balance_check_method_text();
                if (ticked(policy_joints_box) && joints_by_n_value()) print_joint_method_intro_text();
            });
        if (ticked(calculation_method_box))
            print_stacked_text("1.3 計算方法", calculation_method_entry, [&] {
                if (ticked(method_wall_quantity_box)) print_wall_quantity_check_text();
                if (ticked(method_eccentricity_box)) print_eccentricity_method_text();
                if (ticked(method_joints_box) && joints_by_n_value()) print_joint_n_value_method_text();
            });
        if (ticked(axis_spans_box)) print_axis_spans();
        if (ticked(outline_plans_box)) print_outline_plans();
    }

    void print_building_outline_section() {
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [] {
            print_general_items_heading();
            print_building_outline();
        });
        // A fixed number of rows, not a measured one: the text below starts 38 rows further down
        // however long the outline is, so the two must be changed together.
        run_.row_offset = 38;
        report_page_pending = 1;
    }

    // The design policy and the calculation method stand under the building outline, or
    // one under the other from the top of a page; a page left by the cover or the contents
    // is not written over.
    void print_stacked_text(const char* heading, int entry, const std::function<void()>& write_texts) {
        // Offset 0 means that nothing of this stack is on the page yet, so a full block is begun.
        // Otherwise only the document is asked for and the text goes on under the previous one,
        // although that one left a page pending.
        if (run_.row_offset == 0)
            begin_report_block();
        else
            begin_report_document();
        const int first_row = run_.row_offset + report_first_row;
        print_text_at(report_text_column, first_row, [&] {
            put_heading_line(heading, entry);
            write_texts();
        });
        report_page_pending = 1;
        // Each text is given 17 rows. After the outline, section 1.2 starts at offset 38 and
        // section 1.3 at 38 + 17 = 55; without the outline they start at 0 and 17.
        run_.row_offset += 17;
    }

    void print_axis_spans() {
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [] {
            put_heading_line("1.4   軸名とスパン長", axis_spans_entry);
            put_text_line("");
            print_grid_axis_spans();
        });
        report_page_pending = 1;
    }

    // Only the framing plans write the heading of 1.5 and record its page; the foundation and roof
    // plans follow as its continuation, so the framing plans must stay first.
    void print_outline_plans() {
        begin_report_block();
        print_framing_outlines();
        print_foundation_outlines();
        print_roof_plans();
        report_page_pending = 1;
    }

    void print_framing_outlines() {
        const int top = report_top_level();
        const std::vector<int> size_keys = default_beam_size_keys(top);
        plan_section section;
        section.write_lines = [&](const plan_window& window) {
            // A level may be drawn in several windows. Testing both the level and its first window
            // puts the heading, and with it the recorded contents page, on the first one only.
            if (window.level == top && window.first_of_level) {
                put_heading_line("1.5   略伏図", outline_plans_entry);
                put_text_line("");
            }
            const int key = size_keys.at(static_cast<std::size_t>(window.level));
            const char* gap =
                plan_caption_form_of(window.level) == plan_caption_form::floor ? "　　 " : "　　　　";
            put_text_line(plan_caption(window.level) + gap + "特記なき梁は" +
                          beam_size_text(key, window.level) + "とする");
        };
        section.draw = [&](const plan_window& window) {
            // The key must be the same one the caption names: the drawing leaves these beams
            // unlabelled, and the reader finds their size only in the caption.
            draw_load_plan(size_keys.at(static_cast<std::size_t>(window.level)), window.level, 0);
        };
        // The callbacks hold top and size_keys by reference, so they may be used only while this
        // function runs.
        print_full_page_plans(report_levels_down(top), section);
    }

    // The foundation plans number their storey from the ground up, without the concrete
    // storeys below.
    static void print_foundation_outlines() {
        std::vector<int> levels;
        // Storeys whose floor has no foundation beams are dropped before paging and so take no
        // page.
        for (int level : timber_storeys_down())
            if (floor_has_foundation_beams(level) == 1) levels.push_back(level);
        plan_section section;
        section.write_lines = [](const plan_window& window) {
            // Levels count from 0, so level 0 is printed as storey 1.
            put_text_line(platform::format_text("  %d 階 ( 基礎 )", window.level + 1));
        };
        section.draw = [](const plan_window& window) { draw_foundation_diagram(17, window.level); };
        print_full_page_plans(levels, section);
    }

    static void print_roof_plans() {
        set_report_page_split(1);
        for (int level : report_levels_down(report_top_level())) {
            // The page is turned only for a level that has roof items, so a storey without a roof
            // does not leave an empty page.
            if (roof_level_has_items(level)) start_pending_report_page();
            select_canvas(nullptr);
            set_full_page_view();
            const int drawn = draw_roof_plan(level, 0);
            // The view is put back before the result is looked at, because the next line may skip
            // the rest of the loop.
            restore_view();
            // A negative result means there is no plan to caption. No new page is asked for
            // either, so the next level can use this one.
            if (drawn < 0) continue;
            print_text_at(report_text_column, report_first_row,
                          [&] { put_text_line(storey_caption(level) + " ( 屋根 )"); });
            report_page_pending = 1;
        }
    }

    // --- Chapter 2: bearing-wall design

    void print_bearing_wall_design() {
        // Done in every pass and ahead of all sections of the chapter, whichever of them are
        // ticked.
        compute_wall_quantities();
        if (ticked(quantity_wall_layout_box)) print_section_kept([this] { print_wall_layout(); });
        if (ticked(quantity_art46_box)) print_section_kept([this] { print_art46_tables(); });
        // This box governs the two below it: a ticked earthquake or wind part is printed only when
        // this one is ticked as well.
        if (ticked(quantity_sufficiency_box)) {
            if (ticked(quantity_sufficiency_seismic_box))
                print_section_kept([this] {
                    print_sufficiency("2.3.1   存在壁量と壁量充足率（地震力による）", quantity_sufficiency_seismic_entry, 0);
                });
            if (ticked(quantity_sufficiency_wind_box))
                print_section_kept([this] {
                    print_sufficiency("2.3.2   存在壁量と壁量充足率（風圧力による）", quantity_sufficiency_wind_entry, 1);
                });
        }
        if (ticked(quantity_secondary_design_box)) print_section_kept([this] { print_secondary_design(); });
    }

    // The lines above a storey's wall plan on the upper half of a page: the section's
    // headings on the first page, then the storey.
    static void write_storey_heading(const plan_window& window, bool first_page,
                                     const std::vector<std::pair<const char*, int>>& headings) {
        if (first_page)
            for (const auto& [line, entry] : headings) put_heading_line(line, entry);
        put_text_line("");
        put_text_line(storey_caption(window.level));
    }

    // Also carries the heading of chapter 2 and records its page, both on the first window of the
    // first storey.
    static void print_wall_layout() {
        begin_report_block();
        const std::vector<int> levels = timber_storeys_down();
        half_page_plan_section section;
        section.write_lines = [&](const plan_window& window) {
            write_storey_heading(window, window.first_of_level && window.level == levels.front(),
                                 {{"2.  耐力壁の設計", bearing_walls_entry},
                                  {"2.1   耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定",
                                   quantity_wall_layout_entry}});
        };
        section.draw = [](const plan_window& window) { draw_wall_plan_figure(0, 1, 0, window.level); };
        section.write_table = [](int level, bool upper_half) {
            put_text_line("");
            put_text_line("");
            // The table takes the storey counted from 1, so level 0 is passed as 1.
            print_effective_wall_length_table(upper_half ? 1 : 0, level + 1);
        };
        print_half_page_plans(levels, section);
    }

    // Tables 2.2.1 to 2.2.3 stand one under another on a page; 2.2.4 takes pages of its own.
    void print_art46_tables() {
        // Chapter 1 may have left an offset behind, for example 55 after the outline and the
        // design policy, while these tables count from the top of their own page.
        run_.row_offset = 0;
        if (ticked(quantity_art46_seismic_box)) {
            begin_report_block();
            print_text_at(report_text_column, report_first_row, [] { print_seismic_required_wall_length(); });
            run_.row_offset = 14;
            // Lets the next Article 46 table stand on this page; a value of 1 would make
            // print_stacked_table turn it.
            report_page_pending = wall_quantity_table_pending;
        }
        if (ticked(quantity_art46_wind_box)) {
            print_stacked_table(print_wind_required_wall_length);
            report_page_pending = wall_quantity_table_pending;
            // Added, not set, because the first table may be missing. With both tables the ratio
            // table starts at offset 14 + 25 = 39, with the wind table alone at 25, and with
            // neither at 0.
            run_.row_offset += 25;
        }
        if (ticked(quantity_art46_ratio_box)) {
            print_stacked_table(print_wall_quantity_ratio_table);
            report_page_pending = 1;
        }
        if (ticked(quantity_projected_area_box)) print_projected_area_pages(projected_area_entry);
    }

    void print_stacked_table(int (*write_table)()) {
        begin_report_document();
        // The value 1 here comes from an earlier section, and the offset is then still 0, so the
        // table begins at the top of the new page. After one of the stacked tables the value is 2
        // and the page is kept.
        if (report_page_pending == 1) start_pending_report_page();
        print_text_at(report_text_column, run_.row_offset + report_first_row, [&] { write_table(); });
    }

    // The quarter division against earthquake (requirement 0) or wind (1), on the
    // strengths of the simple calculation; the section's heading stands over the
    // earthquake part only.
    void print_sufficiency(const char* heading, int entry, int requirement) {
        const bool with_section_heading = requirement == 0;
        begin_report_block();
        // Both scopes have to be named objects that live until the plans are printed, since the
        // callbacks draw and calculate on these strengths. They end in reverse order, the quarter
        // results before the strengths.
        const wall_strengths_scope simple_strengths(0);
        // Each storey's table works the quarter check out again on these strengths; the
        // results the calculation stored are back after the plans.
        const quarter_division_results_scope kept_quarter_results;
        const std::vector<int> levels = timber_storeys_down();
        half_page_plan_section section;
        section.write_lines = [&](const plan_window& window) {
            std::vector<std::pair<const char*, int>> headings;
            // The earthquake part gets two headings on its first page, the wind part only its own.
            if (with_section_heading) headings.push_back({"2.3   壁量充足率の検討", quantity_sufficiency_entry});
            headings.push_back({heading, entry});
            write_storey_heading(window, window.first_of_level && window.level == levels.front(),
                                 headings);
        };
        section.draw = [](const plan_window& window) { draw_wall_plan_figure(0, 0, 1, window.level); };
        section.write_table = [&](int level, bool upper_half) {
            put_text_line("");
            put_text_line("");
            print_quarter_division_table(upper_half ? 1 : 0, level + 1, requirement);
        };
        print_half_page_plans(levels, section);
    }

    void print_secondary_design() {
        // The section heading and the legend are printed whichever of the three boxes below are
        // ticked, and the next block is asked to start a new page.
        begin_report_block();
        print_wide_text_at(report_text_column, report_first_row, [] {
            put_heading_line("2.4   二次設計", quantity_secondary_design_entry);
            put_text_line("");
            print_eccentricity_legend(1);
        });
        report_page_pending = 1;
        if (ticked(centroid_box)) print_section_kept(print_centroids);
        if (ticked(quantity_rigidity_centre_box)) print_section_kept(print_rigidity_centres);
        if (ticked(quantity_eccentricity_box)) {
            begin_report_block();
            print_wide_text_at(report_text_column, report_first_row, [] { print_eccentricity_table(1, 1); });
            report_page_pending = 1;
        }
    }

    // Each storey's plan on the upper half of a page with its area-centroid table below.
    static void print_centroids() {
        // Pages are turned by hand here, one storey to a page, instead of through
        // half_page_plan_section.
        begin_report_block();
        set_report_page_split(0);
        const std::vector<int> levels = timber_storeys_down();
        for (int level : levels) {
            print_text_at(report_text_column, report_first_row, [&] {
                if (level == levels.front()) put_heading_line("2.4.1   図心の計算", centroid_entry);
                put_text_line("");
                put_text_line(storey_caption(level));
                put_text_line("          ○ = 図心    ┼ = 剛心");
            });
            select_canvas(nullptr);
            set_plan_view_upper_half();
            draw_simple_centroid_plan(level);
            restore_view();
            print_wide_text_at(report_text_column, 46, [&] { print_area_centroid_table(level + 1); });
            // Turns the page between storeys only. With levels 1 and 0 there is one turn, after
            // level 1; the page after the last storey is left to report_page_pending, so that none
            // stays empty at the end.
            if (!is_last(levels, level)) new_page();
        }
        report_page_pending = 1;
    }

    static void print_rigidity_centres() {
        begin_report_block();
        const std::vector<int> levels = timber_storeys_down();
        half_page_plan_section section;
        section.write_lines = [&](const plan_window& window) {
            if (window.level == levels.front() && window.first_of_level)
                put_heading_line("2.4.2   剛心の計算", quantity_rigidity_centre_entry);
            put_text_line("");
            put_text_line(storey_caption(window.level));
            put_text_line("          ○ = 重心    ┼ = 剛心　　壁の数字は壁倍率()がある場合はその剛性低減係数");
        };
        section.draw = [](const plan_window& window) { draw_wall_plan_figure(2, 0, 0, window.level); };
        section.write_table = [](int level, bool upper_half) {
            put_text_line("");
            print_rigidity_centre_table_alt(upper_half ? 1 : 0, level + 1);
        };
        // Puts the table for the lower half at row 46, the row print_centroids uses for its tables
        // as well. The section must be complete before print_half_page_plans is called.
        section.lower_table_row = 46;
        section.wide_table = true;
        print_half_page_plans(levels, section);
    }

    // --- Chapter 3: joints

    // The chapter's heading, once in a pass, above the first of its sections printed.
    void write_joints_heading_when_due() {
        // The legend, the plans and the joint calculation each call this. If the legend is not
        // ticked, the chapter heading therefore moves to the first plan, or else to the
        // calculation.
        if (!joints_heading_due_) return;
        put_heading_line("3.  各部の設計", joints_entry);
        put_text_line("");
        joints_heading_due_ = false;
    }

    void print_joints() {
        // Asked once, so that the legend and the plans agree on whether beam joints are shown; 0
        // is the result that shows them.
        const bool beam_joints_used = find_beam_joints() == 0;
        if (ticked(joint_legend_box)) {
            begin_report_block();
            print_text_at(report_text_column, report_first_row, [&] {
                write_joints_heading_when_due();
                print_column_joint_plan_legend();
                if (beam_joints_used) print_beam_joint_legend();
            });
            report_page_pending = 1;
        }
        if (ticked(joint_plans_box)) {
            print_hardware_plans();
            if (beam_joints_used) print_beam_joint_plans();
            report_page_pending = 1;
        }
        if (ticked(joint_design_box)) print_joint_design();
    }

    void print_hardware_plans() {
        begin_report_block();
        const int top = report_top_level();
        plan_section section;
        section.write_lines = [&](const plan_window& window) {
            // The chapter heading comes before that of 3.1, and the callback runs for every
            // window, so both are limited to the first one.
            if (window.level == top && window.first_of_level) {
                write_joints_heading_when_due();
                put_heading_line("3.1   接合部伏図", joint_plans_entry);
                put_text_line("");
            }
            put_text_line(storey_caption(window.level) + "     ( ○は通し柱を示す )");
        };
        section.draw = [](const plan_window& window) { draw_hardware_plan(window.level); };
        print_full_page_plans(report_levels_down(top), section);
    }

    static void print_beam_joint_plans() {
        start_pending_report_page();
        const int top = report_top_level();
        const std::vector<int> size_keys = default_beam_size_keys(top);
        plan_section section;
        section.write_lines = [&](const plan_window& window) {
            if (window.level == top && window.first_of_level) {
                // Written as plain text, so these plans have no contents entry of their own and
                // count as part of 3.1.
                put_text_line("梁接合部伏図");
                put_text_line("");
            }
            put_text_line(storey_caption(window.level) +
                          "(○は通し柱を示す )    左端・右端：上段:金物名,接合形式 n  　下段:引抜き力(kN)");
            put_text_line("　　　　　　　　　　　　　　 部材中央　：寸法(mm)");
            put_text_line("");
            put_text_line("　　　　　　　　　　　　　　 特記なき梁は" +
                          beam_size_text(size_keys.at(static_cast<std::size_t>(window.level)),
                                         window.level) +
                          "とする");
        };
        section.draw = [&](const plan_window& window) {
            // The same key goes to the drawing and to the caption, which states the size of the
            // beams without a label.
            draw_beam_joint_plan(size_keys.at(static_cast<std::size_t>(window.level)), window.level);
        };
        print_full_page_plans(report_levels_down(top), section);
    }

    // Leaves no page pending. It is the last section of a pass, and print_pass asks for the new
    // page itself before the printing pass.
    void print_joint_design() {
        begin_report_block();
        print_wide_text_at(report_text_column, report_first_row, [&] {
            write_joints_heading_when_due();
            const int method = column_joint_method();
            // A method outside 1 to 3 ends the text here: the chapter heading may already stand,
            // but 3.2 gets neither a heading nor a contents entry.
            if (method < 1 || method > 3) return;
            put_heading_line("3.2  柱頭・柱脚接合部の計算", joint_design_entry);
            put_text_line("");
            if (method == 1) {
                print_uplift_check();
            } else if (method == 2) {
                select_analysis_case(0);
                print_column_joint_n_value_table();
            } else {
                print_column_joint_table();
            }
        });
    }

    const Tinsatu& form_;
    report_run run_;
    bool joints_heading_due_ = true;
};

}  // namespace

int print_wall_quantity_report(const Tinsatu& form) {
    // The book counts the walls without loading directions, and only for itself.
    const report_case_range_scope printed_cases(0, 1);
    // The run lies wholly within the case range set above, including both passes and the closing
    // of the document, whose result is returned.
    return wall_quantity_report_run(form).print();
}
