#include "diagnosis/curve_pages.h"

#include "diagnosis/curve_graph.h"
#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_report_tables.h"
#include "diagnosis/curve_tables.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"

namespace {

template <typename function>
void for_each_line(function&& f) {
    for (int s = 0; s < curve_storey_levels(); ++s)
        for (int d = 0; d < diagnosis_directions; ++d)
            for (int line = 0; line < static_cast<int>(curve_lines[s][d].size()); ++line)
                f(s, d, line);
}

template <typename function>
void for_each_storey_taken(function&& f) {
    for (int s = 0; s < curve_storey_levels(); ++s) {
        if (curve_storey_skipped(s)) continue;
        for (int d = 0; d < diagnosis_directions; ++d) f(s, d);
    }
}

// The grid row of the tables under a graph in the upper half of the page.
constexpr int tables_under_graph_row = 51;

// Prints the tables collected in the text target from cell (col, row) and empties it: what
// a page printed never opens the page printed after it.
void print_page_tables(int col, int row) {
    print_text_target(col, row);
    select_text_target(nullptr, 1);
}

// Writes tables into the emptied text target, counted from the grid row they print from,
// and prints them from cell (col, row).
template <typename function>
void print_tables_at(int col, int row, function&& write) {
    start_text_at_row(row);
    write();
    print_page_tables(col, row);
}

// The next printed page; the first page of a sequence is the one already begun. True when
// a page was begun.
bool next_page(bool& first) {
    const bool begun = !first;
    if (begun) new_page();
    first = false;
    return begun;
}

// Whether the tables written leave the lower half of their page room for the graph under
// them.
bool graph_fits_under_tables() {
    const int rows_above_graph =
        text_rows_above_graph_lower_half(curve_graph_foot(), curve_graph_top());
    return is_page_full(rows_above_graph + 1) == 0;
}

// A graph in the upper or lower half of the printer page.
template <typename function>
void draw_on_printer_half(int (*view)(), function&& draw) {
    select_canvas(nullptr);
    view();
    draw();
    restore_view();
}

void print_line_pages(int s, int d, int line) {
    out_line_element_table(s, d, line);
    out_line_curve_calculation_table(s, d, line);
    if (!graph_fits_under_tables()) {
        break_to_fresh_page();
        put_text_line("  ");
    }
    print_page_tables(6, curve_tables_first_row);
    draw_on_printer_half([] { return set_graph_view_lower_half(curve_graph_foot()); },
                         [&] { draw_line_curve_graph(s, d, 0, line); });
    new_page();
    draw_on_printer_half(set_graph_view_upper_half, [&] { draw_line_curve_graph(s, d, 1, line); });
    print_tables_at(26, tables_under_graph_row, [&] { out_line_yield_point_table(s, d, line); });
    new_page();
    draw_on_printer_half(set_graph_view_upper_half, [&] { draw_line_curve_graph(s, d, 2, line); });
    print_tables_at(26, tables_under_graph_row,
                    [&] { out_line_ultimate_strength_table(s, d, line); });
}

}  // namespace

int out_line_curve_output(int print_flag) {
    if (print_flag == 0) {
        for_each_line([](int s, int d, int line) {
            out_line_element_table(s, d, line);
            out_line_curve_calculation_table(s, d, line);
            out_line_yield_point_table(s, d, line);
            out_line_ultimate_strength_table(s, d, line);
        });
        return 0;
    }
    // The chapter's heading and standard curves, still in the text target, open the first
    // wall line's page, or without a wall line the pages printed after these, rather than
    // stand alone on a sheet of their own.
    bool first = true;
    for_each_line([&first](int s, int d, int line) {
        if (next_page(first)) start_text_at_row(curve_tables_first_row);
        print_line_pages(s, d, line);
    });
    return 0;
}

int out_line_curve_pages(int print_flag) {
    correct_line_curves_for_torsion();
    if (print_flag != 0) {
        bool first = true;
        for_each_line([&first](int s, int d, int line) {
            next_page(first);
            draw_on_printer_half(set_graph_view_upper_half,
                                 [&] { draw_corrected_line_curve_graph(s, d, 0, line); });
            print_tables_at(10, tables_under_graph_row,
                            [&] { out_line_corrected_point_table(s, d, line); });
        });
        new_page();
    }
    sum_corrected_line_curves();
    evaluate_storey_curves();
    return 0;
}

int out_storey_curve_pages(int print_flag) {
    if (print_flag == 0) return 0;
    find_curve_load_maximum();
    struct page_kind {
        int (*table)(int, int);
        int column;
    };
    const page_kind kinds[] = {{out_storey_curve_point_table, 10},
                               {out_yield_point_table, 26},
                               {out_ultimate_strength_table, 26}};
    bool first = true;
    for (int kind = 0; kind < 3; ++kind)
        for_each_storey_taken([&](int s, int d) {
            next_page(first);
            draw_on_printer_half(set_graph_view_upper_half,
                                 [&] { draw_storey_curve_graph(s, d, kind); });
            print_tables_at(kinds[kind].column, tables_under_graph_row,
                            [&] { kinds[kind].table(s, d); });
        });
    return 0;
}
