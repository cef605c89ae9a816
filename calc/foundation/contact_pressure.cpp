// The contact-pressure checks of strip footings and mat foundations.
#include "calc/foundation/contact_pressure.h"

#include "drawings/foundation/beam_diagrams.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/run_rules.h"
#include "output/figure_page.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <vector>

namespace {

constexpr int print_mode = 0;
constexpr int section_sketch_lines = 13;
constexpr double sketch_x = 100.0;
constexpr double least_pressure = 0.000001;
constexpr double least_slab_value = 0.000001;

// One footing run of the strip check.
struct footing_run {
    walked_run walked;
    int shape = 0;
    int condition_set = 0;
    double load = 0.0;         // kN
    double pressure = 0.0;     // kN/m2
    double eccentricity = 0.0;  // cm
    double embedment = 0.0;    // m
    double length = 0.0;       // m
    double footing_width = 0.0;  // cm
    double rising_width = 0.0;   // cm
    double slab_thickness = 0.0;  // cm
    double height = 0.0;          // cm: embedment x 100 + rising height
};

footing_run footing_run_of(const walked_run& walked) {
    const run_properties p = run_properties_of(walked.first_beam);
    const run_properties last = run_properties_of(walked.last_beam);
    footing_run run;
    run.walked = walked;
    run.shape = last.strip_shape;
    run.eccentricity = last.eccentric_distance;
    run.condition_set = p.condition_set;
    run.load = walked.load;
    run.length = walked.beam_length;
    run.embedment = p.embedment;
    run.footing_width = p.footing_width;
    run.rising_width = p.rising_width;
    run.slab_thickness = p.slab_thickness;
    run.height = p.depth;
    run.pressure = foundation_ratio(run.load, 0.01 * run.footing_width * run.length);
    return run;
}

// Footings printed as one: equal to the float (direction, embedment and length aside).
bool same_footing(const footing_run& a, const footing_run& b) {
    return a.footing_width == b.footing_width && a.rising_width == b.rising_width &&
           a.height == b.height && a.eccentricity == b.eccentricity &&
           a.slab_thickness == b.slab_thickness && a.condition_set == b.condition_set &&
           a.shape == b.shape;
}

std::string footing_run_label(const walked_run& run) {
    const int across = 1 - run.direction;
    const int from = run.direction == 0 ? run.start.x : run.start.y;
    const int to = run.direction == 0 ? run.end.x : run.end.y;
    const int line = run.direction == 0 ? run.start.y : run.start.x;
    return platform::format_text("%s通り（%s～%s）", grid_name(across, line).c_str(),
                                 grid_name(run.direction, from).c_str(),
                                 grid_name(run.direction, to).c_str());
}

void draw_run_section(const footing_run& run) {
    const double y = reserve_figure_lines(section_sketch_lines);
    footing_section section;
    section.shape = run.shape;
    section.rising_width = run.rising_width;
    section.footing_width = run.footing_width;
    section.slab_thickness = run.slab_thickness;
    section.rising_height = foundation_beam(run.walked.last_beam)->rising_height();
    section.embedment = run.embedment * 100.0;
    section.eccentricity = run.eccentricity;
    draw_footing_section(section, {sketch_x, y});
}

void report_footing_run(int mode, const footing_run& run, double capacity) {
    if (mode == print_mode) foundation_blank_line();
    const std::string label = footing_run_label(run.walked);
    foundation_line("　●%s", label.c_str());
    if (mode == print_mode)
        draw_run_section(run);
    else
        foundation_line(
            "　　　基礎高さ h＝%d(mm)、基礎幅 b＝%d(mm)、底盤幅 B＝%d(mm)、底盤厚さ d＝%d(mm)",
            whole(run.height * 10.0), whole(run.rising_width * 10.0),
            whole(run.footing_width * 10.0), whole(run.slab_thickness * 10.0));
    foundation_line("　　　基礎長さ＝%.2f(m)", run.length);
    const double effective = capacity - 20.0 * run.embedment;
    foundation_line("　　　根入れ深さ＝%.2f(m)、長期有効地耐力＝%.1f－20×%.2f＝%.1f(kN/m2)",
                    run.embedment, capacity, run.embedment, effective);
    const double per_length = foundation_ratio(run.load, run.length);
    const double width = 0.01 * run.footing_width;
    foundation_line("　　　単位長さあたりの荷重＝%.1f(kN/m)、底盤幅＝%.2f(m)", per_length, width);
    const bool fails = run.pressure > effective;
    foundation_line("　　　接地圧＝%.1f／%.2f＝%.1f %s %.1f  %s", per_length, width, run.pressure,
                    fails ? "＞" : "≦", effective, fails ? "NG" : "OK");
    foundation_warning(mode, fails, "ワーニング　基礎　" + label + " 接地圧　　NG");
    foundation_blank_line();
}

// The mat area of the largest pressure.
struct governing_area {
    int area = 0;
    double pressure = 0.0;
    mat_area_sum sum;
};

governing_area find_governing_area(int storey) {
    governing_area governing;
    for (int k = 1; k <= foundation_work.mat_area_count; ++k) {
        mat_area_sum sum;
        if (sum_mat_area_sections(storey, k, sum) == 0 || sum.area <= 0.0) continue;
        const double pressure = sum.load / sum.area;
        if (pressure <= governing.pressure) continue;
        governing = {k, pressure, sum};
    }
    return governing;
}

}  // namespace

int check_strip_footing_pressure(int mode, int storey) {
    set_report_output_mode(mode);
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    if (mode == print_mode && setup_figure_extent(0) == 0) return 0;
    std::vector<footing_run> runs;
    for (int direction = 0; direction <= 1; ++direction)
        for_each_foundation_run(direction, storey, [&runs](const walked_run& walked) {
            runs.push_back(footing_run_of(walked));
        });
    const double capacity = vkcom.general_items.ground_bearing_capacity;
    foundation_line("■布基礎の接地圧の検定");
    foundation_blank_line();
    foundation_line("　長期許容地耐力＝%.1f(kN/m2)", capacity);
    foundation_blank_line();
    std::vector<bool> reported(runs.size(), false);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (reported[i]) continue;
        reported[i] = true;
        const footing_run* representative = &runs[i];
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            if (reported[j] || !same_footing(runs[i], runs[j])) continue;
            reported[j] = true;
            if (runs[j].pressure > representative->pressure) representative = &runs[j];
        }
        report_footing_run(mode, *representative, capacity);
    }
    return 0;
}

std::string mat_area_label(const foundation_grid_rect& rect) {
    return platform::format_text("基礎区画 (%s～%s，%s～%s)", grid_name(0, rect.start.x - 1).c_str(),
                                 grid_name(0, rect.end.x - 1).c_str(),
                                 grid_name(1, rect.start.y - 1).c_str(),
                                 grid_name(1, rect.end.y - 1).c_str());
}

condition_entry* mat_area_side_set(int storey, int area, const foundation_grid_rect& rect,
                                   int direction, bool with_thickness) {
    const int from = (direction == 0 ? rect.start.x : rect.start.y) - 1;
    const int to = (direction == 0 ? rect.end.x : rect.end.y) - 1;
    const int lines[2] = {(direction == 0 ? rect.start.y : rect.start.x) - 1,
                          (direction == 0 ? rect.end.y : rect.end.x) - 1};
    for (int line : lines)
        for (int k = from; k <= to; ++k) {
            const foundation_node node = direction == 0 ? foundation_node{k, line, storey}
                                                        : foundation_node{line, k, storey};
            foundation_beam_record* beam = foundation_beam(foundation_beam_on_edge(0, direction, node));
            if (beam == nullptr || (beam->mat_area(0) != area && beam->mat_area(1) != area))
                continue;
            condition_entry* set = beam_condition_set(*beam);
            if (set == nullptr || set->slab_bar_pitch() <= least_slab_value) continue;
            if (with_thickness && set->slab_thickness() <= least_slab_value) continue;
            return set;
        }
    return nullptr;
}

double smaller_set_value(double a, double b) {
    constexpr double least = 0.00001;
    return a >= least && b >= least ? std::min(a, b) : std::max(a, b);
}

int check_mat_foundation_pressure(int mode, int storey) {
    const governing_area governing = find_governing_area(storey);
    if (governing.pressure <= least_pressure) return 0;
    set_report_output_mode(mode);
    const foundation_grid_rect& rect = governing.sum.rect;
    condition_entry* x_side = mat_area_side_set(storey, governing.area, rect, 0, false);
    condition_entry* y_side = mat_area_side_set(storey, governing.area, rect, 1, false);
    const double thickness = smaller_set_value(x_side ? x_side->slab_thickness() : 0.0,
                                               y_side ? y_side->slab_thickness() : 0.0);
    if (thickness == 0.0) return -1;
    const double capacity = vkcom.general_items.ground_bearing_capacity;
    const double effective = capacity - 24.0 * (0.01 * thickness);
    const bool mean = vkcom.zone_info.average_ground_reaction_flag != 0;
    double load = governing.sum.load;
    double area = governing.sum.area;
    std::string label;
    foundation_blank_line();
    if (mean) {
        foundation_line("■べた基礎の接地圧の検定（全体）");
        foundation_blank_line();
        load = foundation_work.mean_reaction_total_load;
        area = foundation_work.mean_reaction_total_area;
    } else {
        label = mat_area_label(rect);
        foundation_line("■べた基礎の接地圧の検定（最も接地圧が大きい基礎区画）");
        foundation_blank_line();
        foundation_line("　●%s", label.c_str());
    }
    foundation_line("　　長期許容地耐力 qa＝%.1f(kN/m2)、底盤厚さ d＝%.2f(m)", capacity,
                    0.01 * thickness);
    foundation_line("　　長期有効地耐力＝qa－24×d＝%.1f－24×%.2f＝%.1f(kN/m2)", capacity,
                    0.01 * thickness, effective);
    foundation_blank_line();
    foundation_line("　　長期基礎反力 W＝%.1f(kN)、基礎区画面積 a＝%.2f(m2)", load, area);
    const bool fails = governing.pressure > effective;
    foundation_line("　　接地圧＝W／a＝%.1f／%.2f＝%.1f %s %.1f  %s", load, area, governing.pressure,
                    fails ? "＞" : "≦", effective, fails ? "NG" : "OK");
    foundation_blank_line();
    foundation_warning(mode, fails, "ワーニング　基礎　" + label + " 接地圧の検定　　NG");
    return 0;
}
