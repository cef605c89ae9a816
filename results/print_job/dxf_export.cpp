/*
 * Turns a table of drawing rows into DXF files. After the save dialog, the settings read from the
 * form go into one export_run. Each ticked row then passes through write_row, which loops over the
 * loading cases, write_items, which expands the row into storeys, frames or directions, and
 * write_file, which opens, draws and closes one file. The run also gathers the file names and
 * remembers whether the foundation model is built. Drawing works on state shared with the output
 * modules (layer, view, text target, analysis case), so the order of the calls matters.
 */
#include "results/print_job/dxf_export.h"

#include "app/main_form.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_queries.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/draw_primitives.h"
#include "output/dxf_file.h"
#include "output/figure_page.h"
#include "output/frame_drawing.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "output/report_frame.h"
#include "output/text_table.h"
#include "output/text_targets.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "results/print_job/dxf_rows.h"
#include "results/print_job/export_file_names.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/report_run.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double drawing_width = 14000.0;
constexpr double drawing_height = 10000.0;
constexpr double title_x = 1000.0;
constexpr double title_above_y = 10.0;
constexpr double title_below_y = -400.0;
constexpr double first_note_y = -700.0;
constexpr double note_step = 200.0;
constexpr int title_text_height = 20;
constexpr int note_text_height = 14;

// What stays the same for every file of one export.
struct export_run {
    explicit export_run(Tinsatu& job) : form(job) {}

    Tinsatu& form;
    std::string base;
    double extent = 0.0;
    int first_case = 0;
    int last_case = 4;
    int text_mode = 0;
    int label_flag = 1;
    // The side tables stand 1000 mm right of the last Y grid line, from 1000 mm below the
    // first to 1000 mm below the last X grid line.
    model_point table_corners[2]{};
    // Set by the first ticked row of the lowest foundation floor, so later ones reuse the model
    // already built.
    bool foundation_model_built = false;
    dxf_export_files files;

    // A box the form does not have counts as unticked, so its row is skipped instead of a null
    // pointer being read.
    bool ticked(int box) const {
        const platform::CheckBox* b = form.check_box(box);
        return b != nullptr && b->checked();
    }
};

// Keeps an index taken from the model's span counts within 0 to node_grid_size - 1, so a count
// outside that range reads the entry at the nearest end.
int clamped_grid_index(int index) {
    return std::clamp(index, 0, node_grid_size - 1);
}

void find_table_corners(export_run& run) {
    int storeys = 0;
    int y_spans = 0;
    int x_spans = 0;
    count_grid_spans(storeys, y_spans, x_spans);
    const node_row* grid = vkcom.htbl[0];
    if (grid == nullptr) return;
    const int nx = clamped_grid_index(x_spans);
    const int rows[2] = {0, clamped_grid_index(y_spans)};
    // Both corners take the last X grid line, with the first and then the last Y line. Nodes at
    // (9100, 0) and (9100, 7280) give corners (10100, -1000) and (10100, 6280). Without a grid
    // both stay at the origin.
    for (int k = 0; k < 2; ++k) {
        const node_record& node = grid[rows[k]][nx];
        run.table_corners[k] = {node.za[0] + 1000.0, node.za[1] - 1000.0, 0.0};
    }
}

// The loading cases of the "出力する加力方向" choice.
void set_case_range(export_run& run) {
    switch (run.form.RadioGroup3.item_index()) {
        case 1:  // "加力方向未考慮時のみ"
            run.first_case = 0;
            run.last_case = 0;
            break;
        case 2:  // "加力方向未考慮時以外"
            run.first_case = 1;
            run.last_case = 4;
            break;
        default:  // "全て"
            run.first_case = 0;
            run.last_case = 4;
    }
}

std::vector<int> levels_of(dxf_file_loop loop) {
    switch (loop) {
        case dxf_file_loop::levels:
            return report_levels_down(report_top_level());
        case dxf_file_loop::storeys:
            return report_levels_down(vkcom.kai - 1);
        case dxf_file_loop::foundation_floors:
        case dxf_file_loop::lowest_foundation_floor: {
            std::vector<int> floors;
            for (int level : report_levels_down(vkcom.kai - 1))
                if (floor_has_foundation_beams(level) != 0) floors.push_back(level);
            // The floors run downwards, so the last one is the lowest: {2, 1, 0} leaves {0}. The
            // size test keeps end() - 1 from being formed on an empty list, which stays empty and
            // yields no file.
            if (loop == dxf_file_loop::lowest_foundation_floor && floors.size() > 1)
                floors.erase(floors.begin(), floors.end() - 1);
            return floors;
        }
        default:
            return {};
    }
}

dxf_item frame_item(int direction, int line) {
    dxf_item item;
    item.direction = direction;
    item.line = line;
    // A frame along X stands on a Y grid line, one along Y on an X grid line.
    item.line_name = grid_name(1 - direction, line);
    item.line_file_name = file_name_component(item.line_name);
    return item;
}

std::vector<dxf_item> items_of(const dxf_row& row) {
    std::vector<dxf_item> items;
    switch (row.loop) {
        case dxf_file_loop::once:
            items.emplace_back();
            break;
        case dxf_file_loop::frames:
            for (int line = 0; line < vkcom.spnmax[1]; ++line) items.push_back(frame_item(0, line));
            for (int line = 0; line < vkcom.spnmax[0]; ++line) items.push_back(frame_item(1, line));
            break;
        case dxf_file_loop::directions:
            for (int direction : {1, 0}) {
                dxf_item item;
                item.direction = direction;
                items.push_back(item);
            }
            break;
        default:
            // An empty list of levels gives no items, so a building without foundation beams
            // writes no foundation files.
            for (int level : levels_of(row.loop)) {
                dxf_item item;
                item.level = level;
                items.push_back(item);
            }
    }
    return items;
}

// Places the row's tables side by side. The corners are converted to paper only after both views
// are restored. Paper y is negated for the top edge, and the height is the difference between the
// two corners, both cut to whole units. Two tables 6000 wide start at shifts 0 and 6000.
void draw_side_tables(export_run& run, const dxf_row& row, const dxf_item& item) {
    restore_drawing_view();
    restore_view();
    model_point paper[2]{};
    to_paper_points(2, run.table_corners, paper);
    const int top = static_cast<int>(-paper[1].y);
    const int height = static_cast<int>(paper[1].y - paper[0].y);
    int shift = 0;
    for (const dxf_side_table& table : row.tables) {
        select_text_target(nullptr, 1);
        set_dxf_layer(4);
        table.write(item);
        draw_text_table(static_cast<int>(paper[1].x + shift), top, table.width, height, nullptr, 0,
                        0);
        shift += table.width;
    }
    restore_drawing_view();
}

// A row without a title function and one that returns an empty title both get no title. Note k
// stands at -700 - 200k, so three notes go to -700, -900 and -1100.
void write_title_and_notes(const dxf_row& row, const dxf_item& item) {
    const std::string title = row.title ? row.title(item) : std::string();
    if (!title.empty()) {
        set_font_face(1);
        set_text_height(title_text_height);
        set_dxf_layer(1);
        draw_text(title_x, row.title_below ? title_below_y : title_above_y, title);
    }
    const std::vector<std::string> notes = row.notes ? row.notes() : std::vector<std::string>();
    if (notes.empty()) return;
    set_dxf_layer(4);
    set_text_height(note_text_height);
    for (std::size_t k = 0; k < notes.size(); ++k)
        draw_text(title_x, first_note_y - note_step * k, notes[k]);
}

// One drawing in its own file. A file that cannot be made gets no drawing; its name is kept
// for the closing box, as is the name of a file that cannot be finished.
void write_file(export_run& run, const dxf_row& row, dxf_item item) {
    // Tested before the file is opened, so an item that does not apply leaves no file and appears
    // in none of the three name lists.
    if (row.applies && !row.applies(item)) return;
    item.label_flag = run.label_flag;
    const std::string name = run.base + row.file_words(item);
    if (row.text_only) set_dxf_layer(4);
    if (open_dxf_file(name, 1, run.text_mode, row.storey_layers ? item.level : -1) != 0) {
        run.files.unwritten.push_back(name);
        return;
    }
    // Each file's text starts on its first line, whatever wrote text before the export: a
    // count left over would break a table such as the joint legend onto a fresh page and
    // write its head twice.
    set_line_count(0);
    if (row.text_only) {
        select_text_target(nullptr, 1);
        row.draw(item);
        draw_text_table(0, 0, row.text_width, row.text_height, nullptr, 0, 0);
    } else {
        // The sheet is shifted and the view fitted before anything is drawn, so the drawing, its
        // title and its notes start from the same 14000 x 10000 space.
        shift_dxf_sheet(run.extent);
        select_text_target(nullptr, 1);
        fit_drawing_view(0.0, 0.0, drawing_width, drawing_height, 1000.0, 1000.0, nullptr);
        select_canvas(nullptr);
        row.draw(item);
        write_title_and_notes(row, item);
        if (!row.tables.empty() && (!row.tables_shown || row.tables_shown())) {
            draw_side_tables(run, row, item);
        } else {
            restore_view();
            restore_drawing_view();
        }
    }
    // Once the file is open, its name goes into exactly one of the three lists; an empty file is
    // discarded instead of closed.
    if (dxf_file_empty()) {
        discard_dxf_file();
        run.files.empty.push_back(name);
    } else if (close_dxf_file() != 0) {
        run.files.unwritten.push_back(name);
    } else {
        run.files.written.push_back(name);
    }
}

void write_items(export_run& run, const dxf_row& row, const std::string& case_label) {
    for (dxf_item& item : items_of(row)) {
        // The label has to be in the item before write_file builds the file name from it. Without
        // it the files of different cases would get the same name.
        item.case_label = case_label;
        write_file(run, row, item);
    }
}

// Per-case drawings go case by case, and case 0 is selected again after the last.
void write_row(export_run& run, const dxf_row& row) {
    // Built at most once per export, and ahead of row.before, because a foundation row uses that
    // hook to number its lists.
    if (row.loop == dxf_file_loop::lowest_foundation_floor && !run.foundation_model_built) {
        build_foundation_model();
        run.foundation_model_built = true;
    }
    if (row.before) row.before();
    switch (row.cases) {
        case dxf_case_loop::none:
            write_items(run, row, std::string());
            break;
        case dxf_case_loop::every_case:
            for (int c = run.first_case; c <= run.last_case; ++c)
                write_items(run, row, get_loading_case_label(c, 0));
            select_analysis_case(0);
            break;
        case dxf_case_loop::stress_elevation:
            // The step takes c through 0, 1, 4 and then 13, which ends the loop. A range of 0 to 4
            // gives cases 0, 1 and 4, a range of 1 to 4 gives 1 and 4, and 0 to 0 gives 0 alone.
            for (int c = run.first_case; c <= run.last_case; c = 3 * c + 1) {
                select_analysis_case(c);
                write_items(run, row, get_loading_case_label(c, 3));
            }
            select_analysis_case(0);
            break;
    }
    if (row.after) row.after();
}

std::string last_path_element(const std::string& path) {
    const std::size_t end = path.find_last_of("/\\");
    return end == std::string::npos ? path : path.substr(end + 1);
}

// The drawings left out for having nothing in them, one file name a line.
std::string empty_drawings_note(const std::vector<std::string>& empty) {
    if (empty.empty()) return std::string();
    std::string note = "\n\n内容のない次の図面は出力しませんでした";
    for (const std::string& path : empty) note += "\n" + last_path_element(path);
    return note;
}

}  // namespace

double dxf_sheet_extent() {
    // The height is held in metres, hence the factor 1000. Grid ends at 9100 and 7280 mm with a
    // height of 9.5 m give 9500 + 2000 = 11500; a small building still gets 8000 + 2000 = 10000.
    const double extent = std::max({8000.0, vkcom.xx[clamped_grid_index(vkcom.spnmax[0])],
                                    vkcom.yy[clamped_grid_index(vkcom.spnmax[1])],
                                    1000.0 * vkcom.storey_heights.maximum_height});
    return extent + 2000.0;
}

dxf_export_files run_dxf_export(Tinsatu& form) {
    form.SaveDialog1.file_name = last_path_element(get_project_path());
    if (MainForm != nullptr) form.SaveDialog1.initial_folder = MainForm->SaveDialog1.initial_folder;
    if (!form.SaveDialog1.execute()) return {};
    form.set_caption("ＤＸＦ出力  [実　行　中]");
    platform::process_messages();

    export_run run(form);
    run.base = dxf_base_name(form.SaveDialog1.file_name);
    run.extent = dxf_sheet_extent();
    set_case_range(run);
    run.text_mode = std::max(0, form.RadioGroup1.item_index());
    run.label_flag = run.ticked(119) ? 0 : 1;
    find_table_corners(run);

    // Mode 1 must be set before the first row: the framing row switches to 2 and back to 1, and 0
    // is set only after the last row.
    set_dxf_layer_mode(1);
    setup_page_split(0, report_window_step_x, report_window_step_y);
    for (const dxf_row& row : dxf_rows())
        if (run.ticked(row.box)) write_row(run, row);
    set_dxf_layer_mode(0);

    const std::vector<std::string>& unwritten = run.files.unwritten;
    if (unwritten.empty())
        show_confirm_box("ＤＸＦ出力終了" + empty_drawings_note(run.files.empty));
    else
        show_confirm_box(platform::format_text("ＤＸＦファイルを書き込めませんでした（%d件）[%s]",
                                               static_cast<int>(unwritten.size()),
                                               unwritten.front().c_str()));
    form.set_caption("印刷");
    return run.files;
}
