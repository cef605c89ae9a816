#include "results/reports/allowable_stress_report.h"

#include "calc/foundation/foundation_queries.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/roof_plan.h"
#include "drawings/size_notes.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/contents_pages.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/checklist_sketches.h"
#include "report/framing_elevation.h"
#include "report/general_items_chapter.h"
#include "report/line_load_list.h"
#include "report/load_basis.h"
#include "report/load_plans.h"
#include "report/load_tables.h"
#include "report/materials_chapter.h"
#include "report/prescriptive_checklist.h"
#include "report/title_contents.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/member_chapters.h"
#include "results/reports/report_run.h"
#include "results/reports/wall_chapter.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The boxes of the page "確認申請用（許容）" the report reads.
enum report_box {
    cover_box = 6,
    contents_box = 7,
    general_items_box = 3,
    building_outline_box = 8,
    design_policy_box = 9,
    materials_box = 10,
    assumed_loads_box = 11,
    outline_plans_box = 12,
    elevations_box = 38,
    checklist_box = 105,
    first_checklist_part_box = 106,
    column_and_wall_loads_box = 121,
    beam_loads_box = 122,
    axis_table_box = 123,
    zone_contents_box = 148,
    line_loads_box = 159,
    omit_empty_contents_box = 161,
    wall_chapter_box = 4,
    member_chapter_box = 5,
    route2_chapter_box = 30,
};

constexpr int checklist_parts = 4;
constexpr int foundation_checklist_part = 3;
// The contents entries that a counted run fills afresh: up to section 2.7, then 3.1.3 and
// 3.1.4.
constexpr int last_counted_contents_entry = 52;

// Rows the building outline takes at the top of its page; the design policy follows under it.
constexpr int building_outline_rows = 38;
constexpr int design_policy_rows = 15;

enum contents_entry { outline_plans_entry = 5, elevations_entry = 6, checklist_entry = 43 };

// One call of the report: its passes and the flags its chapters keep while a pass runs.
struct allowable_stress_run {
    const Tinsatu& form;
    report_run run;
    // "1.5   仮定荷重" stands above the load plans printed in this pass.
    bool load_plan_heading_written = false;

    bool ticked(int box) const { return form.check_box(box)->checked(); }
};

// The section heading lines written once, above the section's first page.
struct section_header {
    std::function<void()> write;
    bool written = false;

    void write_once() {
        if (written) return;
        written = true;
        write();
    }
};

void print_cover() {
    begin_report_document();
    suppress_page_numbers(1);
    print_text_at(report_text_column, 16, [] { print_title_page(); });
    suppress_page_numbers(0);
    report_page_pending = 1;
}

// The contents list only pages of this book, the zone part's too: an entry left without a
// page was not printed, whatever an earlier book printed.
void clear_counted_contents() {
    int16_t* first_page = vkcom.overall_results.chapter_first_page();
    for (int entry = 0; entry <= last_counted_contents_entry; ++entry) first_page[entry] = 0;
    clear_zone_contents_pages();
}

void print_contents(const allowable_stress_run& r) {
    const int omit_empty = r.ticked(omit_empty_contents_box) ? 1 : 0;
    begin_report_block();
    suppress_page_numbers(1);
    print_text_at(report_text_column, 4, [&] { print_table_of_contents(0, omit_empty); });
    if (r.ticked(zone_contents_box) && vkcom.zone_info.zone_analysis_flag != 0) {
        new_page();
        print_text_at(report_text_column, 4, [&] { print_zone_table_of_contents(omit_empty); });
    }
    suppress_page_numbers(0);
    report_page_pending = 1;
}

// 1.1 and 1.2 share a page: the design policy under the building outline.
void print_outline_and_policy(allowable_stress_run& r) {
    if (r.ticked(building_outline_box)) {
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [] {
            print_general_items_heading();
            print_building_outline();
        });
        r.run.row_offset = building_outline_rows;
    }
    if (r.ticked(design_policy_box)) {
        begin_report_block();
        print_text_at(report_text_column, r.run.row_offset + report_first_row, [] { print_design_policy(); });
        r.run.row_offset += design_policy_rows;
    }
    if (r.run.row_offset > 0) report_page_pending = 1;
    r.run.row_offset = 0;
}

// The two foundation sketches beside the blank lines the foundation part leaves for them on
// its first sheet, drawn before its text, which may go on to the next sheet.
void draw_foundation_checklist_sketches() {
    set_checklist_view();
    draw_checklist_foundation_sketch_1(1130.0, -1150.0);
    draw_checklist_foundation_sketch_2(1170.0, -1700.0);
}

// 1.3: a page per ticked part, the section heading above the first; the foundation part
// carries the two foundation sketches.
void print_checklist(const allowable_stress_run& r) {
    section_header heading{[] {
        print_text_at(report_text_column, 5, [] {
            put_heading_line("1.3  仕様規定と構造計算の検討必要項目チェックリスト", checklist_entry);
        });
    }};
    for (int part = 0; part < checklist_parts; ++part) {
        if (!r.ticked(first_checklist_part_box + part)) continue;
        begin_report_block();
        heading.write_once();
        if (part == foundation_checklist_part) draw_foundation_checklist_sketches();
        print_text_at(report_text_column, report_first_row,
                      [part] { print_spec_checklist_page(part); });
        report_page_pending = 1;
    }
}

// 1.4: the materials, the timber, concrete and bar stresses and the hardware one under the
// other on one page, the hardware on the next where it would not fit.
void print_materials() {
    begin_report_block();
    print_text_at(report_text_column, report_first_row, [] {
        print_materials_heading();
        keep_lines_together(10);
    });
    print_text_at(report_text_column, 9, [] { print_allowable_stress_tables(); });
    report_page_pending = 1;
}

// 1.5: dead loads, design loads, then snow, wind and seismic basis on a third page.
void print_assumed_loads() {
    begin_report_block();
    print_text_at(report_text_column, report_first_row, [] { print_dead_loads(); });
    new_page();
    print_text_at(report_text_column, report_first_row, [] { print_design_loads(); });
    new_page();
    print_text_at(report_text_column, report_first_row, [] { print_snow_load(); });
    print_text_at(report_text_column, 24, [] { print_wind_velocity_pressure(); });
    print_text_at(report_text_column, 45, [] { print_seismic_force_basis(); });
    report_page_pending = 1;
}

std::vector<int> levels_from_top() {
    return report_levels_down(report_top_level());
}

void print_plan_section(const std::vector<int>& levels, const plan_section& section) {
    if (levels.empty()) return;
    begin_report_document();
    print_full_page_plans(levels, section);
}

// A load plan of 1.5: "1.5   仮定荷重" above the first load plan of the pass, the plan's
// own title above its first page, then on every page the storey caption and the notes.
void print_load_plan_section(allowable_stress_run& r, const char* title, int kind,
                      const std::function<std::string(int level)>& caption,
                      const std::vector<std::string>& notes) {
    section_header header{[&] {
        if (!r.load_plan_heading_written) put_heading_line("1.5   仮定荷重");
        put_text_line(title);
        put_text_line("");
        r.load_plan_heading_written = true;
    }};
    print_plan_section(levels_from_top(),
                       {[&](const plan_window& w) {
                            header.write_once();
                            put_text_line(caption(w.level));
                            for (const std::string& note : notes) put_text_line(note);
                        },
                        [kind](const plan_window& w) { draw_load_plan(0, w.level, kind); }});
}

// "  2 階 " or "  PH 階 " for the penthouse roof.
std::string load_plan_storey_caption(int level) {
    if (plan_caption_form_of(level) == plan_caption_form::penthouse) return "  PH 階 ";
    return platform::format_text("  %d 階 ", report_storey_number(level));
}

void print_load_plans(allowable_stress_run& r) {
    r.load_plan_heading_written = false;
    if (r.ticked(column_and_wall_loads_box))
        print_load_plan_section(r, "  柱追加・壁荷重伏図", 2, load_plan_storey_caption,
                         {"      数値のあるところは入力した柱追加荷重（Ｎ）　", "      W : 壁荷重№"});
    if (r.ticked(beam_loads_box))
        print_load_plan_section(r, "  梁追加荷重伏図", 3, plan_caption,
                         {"      通常の数値は梁の追加等分布荷重（N/m）S:の印付きは片持ち梁の先端集中荷重(N)を示す",
                          "      又、数値の前に*が付いている場合、追加荷重はその部材の断面計算にのみ考慮している"});
    if (r.ticked(line_loads_box) && check_line_loads_present() == 0) {
        print_load_plan_section(r, "  線荷重伏図", 4, plan_caption, {});
        print_text_block(report_first_row, [] {
            put_text_line("線荷重リスト");
            put_text_line("");
            print_line_load_list();
        });
    }
}

const char* const plan_symbol_note = "      ﾕ : 床　　ﾔ : 屋根   ｿ1-ｿ9 : その他１～その他９　";

// 1.6, first the outline framing plans with the beam size most used on the storey.
void print_outline_framing_plans() {
    section_header header{[] {
        put_heading_line("1.6   略伏図", outline_plans_entry);
        put_text_line("");
        put_text_line("");
    }};
    // The commonest beam size of each storey, counted over its whole grid once for all the
    // storey's sheets.
    std::map<int, int> commonest_beams;
    auto commonest_beam = [&commonest_beams](int level) {
        auto found = commonest_beams.find(level);
        if (found == commonest_beams.end())
            found = commonest_beams.emplace(level, most_common_member_size(beam_size_note, level)).first;
        return found->second;
    };
    print_plan_section(levels_from_top(),
                       {[&](const plan_window& w) {
                            header.write_once();
                            std::string size;
                            format_member_size_by_key(commonest_beam(w.level), w.level, size);
                            put_text_line(plan_caption(w.level));
                            put_text_line("");
                            put_text_line("      W : 壁仕様リスト№　　ﾕ : 床　　ﾔ : 屋根   ｿ1-ｿ9 : その他１～その他９　");
                            put_text_line("");
                            put_text_line(platform::format_text("　　　特記なき梁は%sとする", size.c_str()));
                        },
                        [&](const plan_window& w) { draw_load_plan(commonest_beam(w.level), w.level, 1); }});
}

// The foundation outline of every storey standing on foundation beams, numbered from the
// first timber storey up.
void print_foundation_outline_plans() {
    std::vector<int> levels;
    for (int level : report_levels_down(vkcom.kai - 1))
        if (floor_has_foundation_beams(level)) levels.push_back(level);
    print_plan_section(levels, {[](const plan_window& w) {
                                    put_text_line(platform::format_text("  %d 階 ( 基礎 )", w.level + 1));
                                },
                                [](const plan_window& w) { draw_foundation_diagram(17, w.level); }});
}

// The roof plans, one page each, over every storey whose roof was entered.
void print_roof_plans() {
    for (int level : levels_from_top()) {
        if (!roof_level_has_items(level)) continue;
        begin_report_block();
        print_text_at(report_text_column, report_first_row, [level] {
            put_text_line(storey_caption(level) + " ( 屋根 )");
            put_text_line(plan_symbol_note);
        });
        select_canvas(nullptr);
        set_full_page_view();
        draw_roof_plan(level, 1);
        restore_view();
        report_page_pending = 1;
    }
}

void print_outline_plans(const allowable_stress_run& r) {
    print_outline_framing_plans();
    print_foundation_outline_plans();
    print_roof_plans();
    if (r.ticked(axis_table_box))
        print_text_block(report_first_row, [] {
            put_text_line("   軸名とスパン長");
            put_text_line("");
            print_grid_axis_spans();
        });
}

// 1.7: every frame of both directions, two to a page, the section heading above the first.
void print_framing_elevations() {
    begin_report_document();
    print_elevations({[](const elevation_window& w) {
                          if (!w.first_of_section) return;
                          put_heading_line("1.7   軸組図", elevations_entry);
                      },
                      [](const elevation_window& w) { draw_framing_elevation(w.direction, w.line); },
                      [](const elevation_window&) {
                          print_text_at(report_text_column, report_first_row, [] { put_text_line(" "); });
                      }});
}

void print_general_items(allowable_stress_run& r) {
    print_outline_and_policy(r);
    if (r.ticked(checklist_box)) print_checklist(r);
    if (r.ticked(materials_box)) print_materials();
    if (r.ticked(assumed_loads_box)) print_assumed_loads();
    print_load_plans(r);
    if (r.ticked(outline_plans_box)) print_outline_plans(r);
    if (r.ticked(elevations_box)) print_framing_elevations();
}

void print_pass(allowable_stress_run& r) {
    select_analysis_case(0);
    set_counting_pass(r.run.pass_count - 1 - r.run.pass);
    if (r.run.pass == 1) {
        restart_page_numbering();
        report_page_pending = 1;
    }
    r.run.row_offset = 0;
    if (r.ticked(contents_box)) print_section_kept([&] { print_contents(r); });
    if (r.ticked(general_items_box)) print_section_kept([&] { print_general_items(r); });
    if (r.ticked(wall_chapter_box)) print_section_kept([&] { print_wall_chapter(r.form, r.run); });
    if (r.ticked(member_chapter_box)) print_section_kept([&] { print_member_design_chapter(r.form); });
    if (r.ticked(route2_chapter_box)) print_section_kept([&] { print_route2_chapter(r.form, r.run); });
}

}  // namespace

int print_allowable_stress_report(Tinsatu& form) {
    // The loading directions chosen on the print job govern this book only.
    const auto [first_case, end_case] = form.printed_case_range();
    const report_case_range_scope printed_cases(first_case, end_case);
    set_report_page_split(0);
    select_analysis_case(0);
    allowable_stress_run r{form, {}};
    // The contents show the pages of the book they head: the cover's and the contents'
    // counting pass runs before the printing one, in the document the passes share.
    if (r.ticked(cover_box) || r.ticked(contents_box)) {
        begin_report_document();
        r.run.pass_count = 2;
    }
    if (r.ticked(cover_box)) print_cover();
    if (r.ticked(contents_box)) clear_counted_contents();
    for (r.run.pass = 0; r.run.pass < r.run.pass_count; ++r.run.pass) print_pass(r);
    const int failed = end_report_document();
    set_report_page_split(0);
    return failed;
}
