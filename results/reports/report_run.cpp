/*
 * Lays report sections out on printer pages: text blocks, plan and elevation figures cut into
 * windows, and the projected-area pages. Page breaks are deferred. Code that has filled a page
 * sets report_page_pending, and the next block, full-page window or upper half turns the page
 * before it writes, so the last section leaves no empty page behind. The window loops advance by
 * the two shared steps, which a split setup has to fill in beforehand. The plan and elevation
 * printers do not open the print document themselves; begin_report_block or begin_report_document
 * does that.
 */
#include "results/reports/report_run.h"

#include "calc/output_state.h"
#include "calc/wall_quantity/projected_areas.h"
#include "drawings/projected_area_figure.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/projected_area_report.h"
#include "results/figures/wind_area_figure.h"

// Grid steps between neighbouring windows along X and Y. Each split setup overwrites both, so the
// values belong to the section that ran its setup last.
int report_window_step_x = 0;
int report_window_step_y = 0;

namespace {

void start_page_if_pending() {
    if (report_page_pending == 0) return;
    new_page();
    report_page_pending = 0;
}

// A step of zero or less becomes 1; without this the window loops would never advance.
int window_step(int step) {
    return step > 0 ? step : 1;
}

int lowest_report_level() {
    return vkcom.building_shape.structure_kind > 1 ? 1 : 0;
}

bool penthouse_unnumbered() {
    return vkcom.penthouse_flag != 0 && vkcom.penthouse_as_fourth == 0;
}

// The window's view over the level's plan, the plan drawn into it and the page marked used.
void draw_window(const plan_window& window, const plan_section& section) {
    // Origin and start are set before the drawer runs, and the view is restored afterwards so that
    // later text is not placed in the window's coordinates.
    set_page_window_origin(0, 0, window.level, window.x, window.y);
    set_page_window_start({window.x, window.y, window.level});
    section.draw(window);
    restore_view();
    report_page_pending = 1;
}

// The lines of a half-page window from row 6, written for an upper half only (which starts
// a new page when the page holds output), then the half of the printer page it is drawn in,
// the upper one below those lines.
void begin_half_page_window(bool upper_half, const std::function<void()>& write_lines) {
    if (upper_half) start_page_if_pending();
    // The text pass also runs for a lower half, with no lines written. The upper half's view is
    // set only after it, because printed_text_bottom() has to reflect the lines just printed.
    print_text_at(report_text_column, report_first_row, [&] {
        if (upper_half) write_lines();
    });
    select_canvas(nullptr);
    set_half_page_view(upper_half ? 0 : 1, upper_half ? printed_text_bottom() : 0);
}

// Every window of a level, its first Y index outermost; the span limits are read afresh
// for each window, as the drawers set them up.
void for_each_window(int level, const std::function<void(plan_window&)>& print_window) {
    bool first = true;
    // With a span limit of 10 and a step of 4, windows start at 0, 4 and 8. The callback gets the
    // window by reference so that it can still set upper_half before drawing.
    for (int y = 0; y < figure_span_limit_y; y += window_step(report_window_step_y))
        for (int x = 0; x < figure_span_limit_x; x += window_step(report_window_step_x)) {
            plan_window window{level, x, y, first, true};
            first = false;
            print_window(window);
        }
}

// "Ｘ方向  Y1 通り": frames along X stand on a Y grid line, frames along Y on an X grid line.
std::string elevation_caption(const elevation_window& window) {
    const building_shape_area& shape = vkcom.building_shape;
    // Names come from the axis crossing the frame's direction, so direction 0 looks its line up
    // among the Y names.
    if (window.direction == 0)
        return platform::format_text("Ｘ方向  %s 通り", field_text(shape.axis_names_y[window.line]).c_str());
    return platform::format_text("Ｙ方向  %s 通り", field_text(shape.axis_names_x[window.line]).c_str());
}

// A negative contents_entry prints the heading without an entry in the contents.
void put_projected_area_heading(const char* line, int contents_entry) {
    put_heading_line(line, contents_entry >= 0 ? contents_entry : no_contents_entry);
    put_text_line("");
}

// The areas the roof input gives: the X figure and the Y figure on a page each, then the
// calculation tables.
void print_roof_model_areas(int contents_entry) {
    // Direction 1 is X here, the reverse of the elevations, where 0 is X. Only the X pass carries
    // the section heading.
    for (int direction : {1, 0}) {
        start_text_at_row(report_first_row);
        select_canvas(nullptr);
        set_full_page_view();
        if (direction == 1) put_projected_area_heading("2.2.4   見付面積（鉛直投影面積）略図", contents_entry);
        put_text_line(direction == 1 ? "Ｘ方向見付面積図" : "Ｙ方向見付面積図");
        draw_projected_area_figure(1, direction, 0, 0);
        print_text_target(report_text_column, report_first_row);
        restore_view();
        // The break between the two figures is made directly, as nothing in this loop looks at the
        // pending flag. The break after the Y figure is left to begin_report_block below.
        if (direction == 1) new_page();
    }
    report_page_pending = 1;
    begin_report_block();
    print_text_at(report_text_column, report_first_row, [] {
        put_text_line("見付面積計算表");
        put_text_line("");
        print_projected_area_tables();
    });
}

// Without roof input: the simplified elevations of both directions on one page.
void print_wind_area_figures(int contents_entry) {
    print_text_at(report_text_column, report_first_row, [contents_entry] {
        put_projected_area_heading("2.2.4   見付け面積（鉛直投影面積）略図", contents_entry);
    });
    select_canvas(nullptr);
    set_area_view_upper_half();
    draw_wind_area_figure(1);
    restore_view();
    select_canvas(nullptr);
    // The lower view takes the figure depth as its offset, and is set up only once the upper
    // figure has been drawn and its view restored.
    set_area_view_lower_half(wind_area_figure_depth());
    draw_wind_area_figure(0);
    restore_view();
}

}  // namespace

void print_section_kept(const std::function<void()>& print_section) {
    // Has to stay a named local: the scope then lasts until print_section has returned or thrown.
    // A temporary would end before the section starts.
    const output_selection_scope kept_selection;
    print_section();
}

void begin_report_document() {
    // Repeated calls are harmless, so every block can ask for the document without knowing whether
    // it is the first.
    if (report_document_open != 0) return;
    begin_print_document();
    report_document_open = 1;
}

void begin_report_block() {
    begin_report_document();
    start_page_if_pending();
}

// Returns the result of closing the document, or 0 when none was open. The pending flag is cleared
// too, otherwise the next document would begin with a page break.
int end_report_document() {
    if (report_document_open == 0) return 0;
    const int failed = end_print_document();
    report_document_open = 0;
    report_page_pending = 0;
    return failed;
}

void set_report_page_split(int use_split_units) {
    setup_page_split(use_split_units, report_window_step_x, report_window_step_y);
}

// Lines are first collected in the text target, which start_text_at_row prepares for the given
// row, and then printed together. The return value is whatever print_text_target reports.
int print_text_at(int column, int row, const std::function<void()>& write_lines) {
    start_text_at_row(row);
    write_lines();
    return print_text_target(column, row);
}

int print_wide_text_at(int column, int row, const std::function<void()>& write_lines) {
    start_text_at_row(row);
    write_lines();
    return print_richedit_pages_126x87(column, row);
}

void print_text_block(int row, const std::function<void()>& write_lines) {
    begin_report_block();
    print_text_at(report_text_column, row, write_lines);
    report_page_pending = 1;
}

// Both ends are included: top 3 gives 3, 2, 1 when structure_kind is above 1, and 3, 2, 1, 0
// otherwise. A top below the lowest level gives an empty list, and nothing is printed.
std::vector<int> report_levels_down(int top) {
    std::vector<int> levels;
    for (int level = top; level >= lowest_report_level(); --level) levels.push_back(level);
    return levels;
}

// Levels count from 0, so kai 3 with a penthouse_flag of 1 gives 3, and without a penthouse 2.
int report_top_level() {
    return vkcom.kai + vkcom.penthouse_flag - 1;
}

// With kai 3 and penthouse_as_fourth 1, level 3 is the roof and level 2 an ordinary floor. With
// penthouse_as_fourth 0, level 2 is the roof, and level 3 is the penthouse if penthouse_flag is 1.
plan_caption_form plan_caption_form_of(int level) {
    if (vkcom.penthouse_as_fourth != 0)
        return level == vkcom.kai + vkcom.penthouse_as_fourth - 1 ? plan_caption_form::roof
                                                                  : plan_caption_form::floor;
    if (level == vkcom.kai - 1) return plan_caption_form::roof;
    if (vkcom.penthouse_flag != 0 && level == report_top_level()) return plan_caption_form::penthouse;
    return plan_caption_form::floor;
}

std::string plan_caption(int level) {
    const int number = report_storey_number(level);
    switch (plan_caption_form_of(level)) {
    case plan_caption_form::roof:
        return platform::format_text("  %d 階 ( 屋根 )", number);
    case plan_caption_form::penthouse:
        return "  PH 階 ( 屋根 )";
    case plan_caption_form::floor:
        break;
    }
    return platform::format_text("  %d 階 ( %d 階床 )", number, number + 1);
}

std::string storey_caption(int level) {
    // Only a penthouse not counted as a storey loses its number; one counted as the fourth is
    // captioned like any other level.
    if (penthouse_unnumbered() && level == report_top_level()) return "  PH 階";
    return platform::format_text("  %d 階", report_storey_number(level));
}

void print_full_page_plans(const std::vector<int>& levels, const plan_section& section) {
    setup_legible_split(0, report_window_step_x, report_window_step_y);
    for (int level : levels)
        for_each_window(level, [&](plan_window& window) {
            // Each window takes a page of its own. The text goes first, since the sheet view is
            // fitted below printed_text_bottom().
            start_page_if_pending();
            print_text_at(report_text_column, report_first_row, [&] { section.write_lines(window); });
            select_canvas(nullptr);
            const figure_box plan = report_figure_box(0);
            set_figure_sheet_view(plan.width, plan.height, printed_text_bottom());
            draw_window(window, section);
        });
}

void print_half_page_plans(const std::vector<int>& levels, const half_page_plan_section& section) {
    setup_legible_split(0, report_window_step_x, report_window_step_y);
    for (int level : levels) {
        // Reset for every level, so a level always begins in an upper half and never shares a page
        // with the one before.
        bool upper_half = true;
        for_each_window(level, [&](plan_window& window) {
            window.upper_half = upper_half;
            upper_half = !upper_half;
            begin_half_page_window(window.upper_half, [&] { section.write_lines(window); });
            draw_window(window, section);
        });
        if (!section.write_table) continue;
        // After the loop upper_half names the next free half. Three windows fill upper, lower and
        // upper, leaving it false, so the table goes into the lower half at lower_table_row. Two
        // windows leave it true, and the table starts at the top of a new page.
        if (upper_half) start_page_if_pending();
        const int row = upper_half ? report_first_row : section.lower_table_row;
        const auto write_table = [&] { section.write_table(level, upper_half); };
        if (section.wide_table)
            print_wide_text_at(report_text_column, row, write_table);
        else
            print_text_at(report_text_column, row, write_table);
        report_page_pending = 1;
    }
}

void start_pending_report_page() {
    start_page_if_pending();
}

bool roof_level_has_items(int level) {
    // Roof blocks are stored one above the level number, so level -1 reads block 0. Levels outside
    // the array count as having no items.
    const int block = level + 1;
    if (block < 0 || block >= roof_storey_count) return false;
    const roof_storey& roof = vkcom.roof_model[block];
    return roof.plane_count > 0 || roof.beam_count > 0 || roof.strut_count > 0 ||
           roof.support_count > 0 || roof.load_polygon_count > 0;
}

void print_elevations(const elevation_section& section) {
    setup_legible_split(1, report_window_step_x, report_window_step_y);
    // Declared outside the loops, unlike in the plans: elevations fill the halves continuously
    // across grid lines and directions, and first is true for a single window in the whole
    // section.
    bool upper_half = true;
    bool first = true;
    for (int direction = 0; direction < 2; ++direction) {
        const int step = window_step(direction == 0 ? report_window_step_x : report_window_step_y);
        for (int line = 0; line < vkcom.spnmax[1 - direction]; ++line)
            for (int start = 0; start < vkcom.spnmax[direction] - 1; start += step) {
                const elevation_window window{direction, line, start, first, upper_half};
                first = false;
                upper_half = !upper_half;
                begin_half_page_window(window.upper_half, [&] { section.write_lines(window); });
                const int x = direction == 0 ? start : 0;
                const int y = direction == 0 ? 0 : start;
                set_page_window_origin(1, direction, 0, x, y);
                set_page_window_start({x, y, 0});
                section.draw(window);
                set_font_face(1);
                set_text_height(25);
                // The caption is drawn before restore_view, so its position is in the window's
                // coordinates; after_figure runs once the view is restored.
                draw_text(0, 1000, elevation_caption(window));
                restore_view();
                if (section.after_figure) section.after_figure(window);
                report_page_pending = 1;
            }
    }
    // Replaces the elevation steps, so that a later section does not inherit them.
    set_report_page_split(0);
}

void print_projected_area_pages(int contents_entry) {
    begin_report_block();
    if (roof_model_present() == 1)
        print_roof_model_areas(contents_entry);
    else
        print_wind_area_figures(contents_entry);
    // Needed for the wind figures, which do not mark the page as used themselves.
    report_page_pending = 1;
}
