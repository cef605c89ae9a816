// The pages of the foundation-beam design: every run's checks under the heading of its
// analysis case, with the run's figures placed between the lines of the printed page.
#include "report/foundation/foundation_run_pages.h"

#include "calc/foundation/foundation_beam_design.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "calc/foundation/run_verification.h"
#include "drawings/foundation/beam_diagrams.h"
#include "model/case_zone_selection.h"
#include "output/figure_page.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/foundation/footing_torsion_lines.h"
#include "report/foundation/foundation_lines.h"
#include "report/foundation/opening_bar_lines.h"
#include "report/foundation/run_report_lines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The same number serves as run type and as report output mode: write_foundation_beam_design
// passes its mode on as both, so the two numberings must stay equal.
constexpr int print_type = 0;
constexpr int display_type = 1;
// An output mode for set_report_output_mode, not a count of lines.
constexpr int lines_skipped = 3;
// Bar kinds number their sizes from 1, so this compares with run_bar_kind sizes and not with the
// index that rebar_size_name takes, which is one lower.
constexpr int d29_size_number = 7;
constexpr int listed_sizes = 4;
constexpr int sketch_lines = 12;
constexpr int diagram_lines = 8;
constexpr double sketch_x = 100.0;
constexpr double diagram_x = 30.0;
// The lines a diagram takes under its caption: the blank lines and the figure.
constexpr int figure_caption_lines = 4 + diagram_lines;

const char* const side_names[2] = {"上", "下"};

// Writes the page of a run from its worked-out checks.
class run_page {
public:
    // The page keeps references to the check and to the model inside it, so the check must outlive
    // the page.
    explicit run_page(const foundation_run_check& check)
        : m(check.model), r(check), print(check.model.run.type == print_type) {}

    void write();

private:
    void heading();
    void slab();
    void footing_sketch();
    void main_bar_lines();
    void long_term_bars();
    void long_term_allowable_moments();
    void long_term_bending();
    void long_term_shear();
    void short_term();
    void short_term_vertical_moments();
    void horizontal_force_lists();
    void short_term_bending();
    void short_term_shear();
    void reinforcement_ratio();

    void check_line(const char* format, double demand, double allowable, double ratio);
    void keep_with_caption(int lines_below);
    void blank_lines(int n, bool print_only = false);
    diagram_values values_at_nodes(const std::vector<std::pair<int, double>>& values,
                                   const std::vector<int>& flags) const;
    void vertical_load_figure(int first, int last, double centre, double end, double shear,
                              bool fixed);
    // The uniform load over the stretch between nodes from and to, its length given.
    void load_line(int width_decimals, int length_decimals, int from, int to, double length);

    const foundation_run_model& m;
    const foundation_run_check& r;
    const bool print;
};

// With print_only set, the call does nothing on the displayed page; such lines only space out the
// printed sheet.
void run_page::blank_lines(int n, bool print_only) {
    if (print_only && !print) return;
    for (int i = 0; i < n; ++i) foundation_blank_line();
}

// Before a caption: on the printed page the caption and the `lines_below` lines it heads (its
// diagram, its figures) stand on one sheet.
void run_page::keep_with_caption(int lines_below) {
    // The 1 is the caption itself: a caption over a diagram and two result lines passes 12 + 2 =
    // 14 and keeps 15 lines together. The count must follow the lines really written, or a page
    // break can part the caption from its figures.
    if (print) report_keep_lines(static_cast<int16_t>(1 + lines_below));
}

// The format has to take three floating-point values and then two strings, in this order. Sign and
// verdict both come from the ratio, so they cannot disagree with each other through the rounding
// of the printed numbers.
void run_page::check_line(const char* format, double demand, double allowable, double ratio) {
    foundation_line(format, demand, allowable, ratio, check_sign(ratio), check_verdict(ratio));
}

// How many of the entries print their value under a diagram.
template <class Entry>
int flagged_count(const std::vector<Entry>& entries) {
    // Matches the flag test of the loops that print the values, so the lines kept with a caption
    // equal the lines that follow it.
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.flag != 0; }));
}

// The run's nodes as diagram points from the origin at (30, origin_y).
diagram_points run_points(const foundation_run_model& m, double origin_y) {
    diagram_points points;
    points.origin = {diagram_x, origin_y};
    // A length belongs to the gap after a node, so the last node adds a name but no length: four
    // nodes give four names and three lengths.
    for (int k = m.first_node; k <= m.last_node; ++k) {
        points.names.push_back(m.node_name(k));
        if (k < m.last_node) points.lengths.push_back(m.node_distance(k, k + 1) * 100.0);
    }
    return points;
}

// Spreads a sparse list over one slot per node of the run, zero where the list has no entry. With
// nodes 3 to 6 there are four slots; an entry for node 5 fills slot 2, and one for node 2 falls at
// -1 and is skipped. If a node occurs twice, the later entry stands. The flags must be as long as
// the values, since both are read by the same index.
diagram_values run_page::values_at_nodes(const std::vector<std::pair<int, double>>& values,
                                           const std::vector<int>& flags) const {
    diagram_values at_nodes;
    const std::size_t count = static_cast<std::size_t>(m.last_node - m.first_node + 1);
    at_nodes.values.assign(count, 0.0);
    at_nodes.flags.assign(count, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int k = values[i].first - m.first_node;
        if (k < 0 || k >= static_cast<int>(count)) continue;
        at_nodes.values[static_cast<std::size_t>(k)] = values[i].second;
        at_nodes.flags[static_cast<std::size_t>(k)] = flags[i];
    }
    return at_nodes;
}

void run_page::vertical_load_figure(int first, int last, double centre, double end,
                                      double shear, bool fixed) {
    // The lines are reserved at the moment of drawing, so the figure stands where the text has got
    // to. The whole run is handed over as points, and the loaded stretch is marked by node
    // positions counted from the run's first node.
    const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
    // The curve for fixed ends takes no shear, so the shear argument has no effect in that case.
    if (fixed)
        draw_fixed_span_moment_curve(points, first - m.first_node, last - m.first_node, centre, end);
    else
        draw_span_force_diagrams(points, first - m.first_node, last - m.first_node, centre, end,
                                 shear);
}

// For a strip footing the load is shown as pressure times width, with the width turned from
// millimetres into metres: 40.00 × 0.60 = 24.00 kN/m. Otherwise w is given alone, and
// width_decimals goes unused. Each "%.*f" takes its number of decimals as an int just before the
// value.
void run_page::load_line(int width_decimals, int length_decimals, int from, int to,
                           double length) {
    const std::string stretch = m.node_name(from) + "～" + m.node_name(to);
    if (m.strip)
        foundation_line("　　　　等分布荷重：w＝%.2f×%.*f(m)＝%.2f(kN/m)、長さ l＝%.*f(m)（%s）", m.sigma,
                        width_decimals, m.B * 0.001, m.w, length_decimals, length, stretch.c_str());
    else
        foundation_line("　　　　等分布荷重：w＝%.2f(kN/m)、長さ l＝%.*f(m)（%s）", m.w,
                        length_decimals, length, stretch.c_str());
}

void run_page::heading() {
    foundation_heading("　●%s", m.text.c_str());
    foundation_blank_line();
    // write gives a walled run no long-term bar, bending or shear checks, so the long-term title
    // is left out.
    if (m.run_class != walled_run) foundation_heading("　　《　長　期　》");
}

void run_page::slab() {
    const slab_check& slab = r.slab;
    // One strength is printed as both Ft and sFt, so the short-term value carries no reduction in
    // the text.
    const int slab_f = whole(slab.short_term_tension);
    foundation_heading("　　　・底盤補強筋");
    // The bar area per metre of footing is the area of one bar divided by the pitch in metres: 127
    // mm2 at pitch 200 gives 127／0.20 = 635.00 mm2.
    foundation_line("　　　　%s  %s@%d、at＝%d×1(m)／%.2f(m)＝%.2f(mm2)", steel_grade_name(m.slab_grade),
                    rebar_size_name(m.slab_size), m.slab_pitch, whole(rebar_area(m.slab_size)),
                    m.slab_pitch * 0.001, slab.at);
    foundation_line("　　　　Ft＝%dN/mm2、sFt＝%d(N/mm2)、lFt＝%d(N/mm2)、w＝%.2f(kN/m2)", slab_f,
                    slab_f, whole(slab.tension), m.sigma);
    foundation_line("　　　　基礎幅 b＝%d(mm)、底盤幅 B＝%d(mm)、底盤厚さ d＝%d(mm)", whole(m.b),
                    whole(m.B), whole(m.d));
    // The projection t depends on the shape. With B = 600 and b = 150, shape 1 has the whole
    // difference on one side, 450; shape 2 with e = 50 has 225 + 50 = 275; any other shape has
    // 225. The text names the formula, while the value comes from the check, so the two must be
    // changed together.
    const int t = whole(slab.cantilever);
    if (slab.shape == 2) {
        foundation_line("　　　　偏心距離 e＝%d(mm)、底盤片持部分長さ t＝(B－b)／2＋e＝%d(mm)",
                        whole(slab.eccentricity), t);
        foundation_line("　　　　応力中心距離 j＝(d－%d)×7/8＝%d(mm)", whole(m.dt), whole(slab.j));
    } else {
        const std::string t_text = slab.shape == 1
                                       ? platform::format_text("t＝B－b＝%d(mm)", t)
                                       : platform::format_text("t＝(B－b)／2＝%d(mm)", t);
        foundation_line("　　　　底盤片持部分長さ %s、応力中心距離 j＝(d－%d)×7/8＝%d(mm)",
                        t_text.c_str(), whole(m.dt), whole(slab.j));
    }
    if (print) footing_sketch();
    foundation_blank_line();
    foundation_line("　　　　許容モーメント：lMa＝at・lFt・j＝%.2f(kN･m/m)", slab.allowable);
    // The projecting slab is a cantilever under uniform pressure: w = 40.00 and t = 0.275 m give
    // 40 × 0.275 × 0.275／2 = 1.51 kN･m for one metre of footing.
    foundation_line("　　　　底盤の最大モーメント：lM＝wt^2／2＝%.2f(kN･m/m)", slab.moment);
    check_line("　　　　検定比：lM／lMa＝%.2f／%.2f＝%.2f %s 1.0　　%s", slab.moment, slab.allowable,
               slab.ratio);
}

void run_page::footing_sketch() {
    // The section is put together from three sources: widths and height from the run's first beam
    // record, slab thickness and eccentricity from m.set, and shape, right edge and embedment from
    // the slab check.
    foundation_beam_record& beam = *m.first;
    footing_section section;
    section.shape = r.slab.shape;
    section.right_edge = r.slab.right_edge;
    section.rising_width = beam.rising_width();
    section.footing_width = beam.footing_width();
    section.slab_thickness = m.set->slab_thickness();
    section.rising_height = beam.rising_height();
    section.embedment = r.slab.embedment;
    section.eccentricity = m.set->eccentric_distance();
    draw_footing_section(section, {sketch_x, reserve_figure_lines(sketch_lines)});
}

// The distinct sizes of the kinds below D29 (or from D29), at most four, top before bottom.
std::string size_list(const foundation_run_model& m, bool large) {
    std::vector<int> sizes;
    for (const run_bar_side& side : m.sides)
        for (int k = 0; k < side.kind_count; ++k) {
            const int size = side.kinds[k].size;
            // Both sides are searched even when one side is reported. Sizes 4, 7, 4 and 9 give 4
            // for the small list and 7, 9 for the large one.
            if ((size >= d29_size_number) == large &&
                std::find(sizes.begin(), sizes.end(), size) == sizes.end() &&
                static_cast<int>(sizes.size()) < listed_sizes)
                sizes.push_back(size);
        }
    std::string text;
    // Bar kinds count sizes from 1 and rebar_size_name from 0, hence the - 1. An empty text means
    // no size has been written yet, so the comma appears between sizes only.
    for (int size : sizes) text += (text.empty() ? "" : ",") + std::string(rebar_size_name(size - 1));
    return text;
}

void run_page::main_bar_lines() {
    foundation_heading("　　　・主筋");
    foundation_line("　　　　%s", steel_grade_name(m.main_grade));
    static const char* const first_labels[2] = {"上端筋　", "下端筋　"};
    // With one reported side there is no top or bottom label. With two, the label stands on the
    // first kind of a side, and further kinds get blanks of the same width so that the columns
    // line up.
    for (int side = 0; side < m.reported_sides; ++side)
        for (int k = 0; k < m.sides[side].kind_count; ++k)
            write_bar_kind_line("　　　　",
                                m.reported_sides == 1 ? "" : k == 0 ? first_labels[side] : "　　　　",
                                m.sides[side].kinds[k]);
}

void run_page::long_term_bars() {
    // Only a strip footing has the slab block above, from which these lines are set apart.
    if (m.strip) foundation_blank_line();
    main_bar_lines();
    const int f = whole(m.F);
    // When the bars do not share one long-term tension, the line lists the sizes below D29 with
    // the common value and those from D29 with the reduced one. Otherwise the common value stands
    // for every bar.
    if (m.mixed_tension) {
        foundation_line("　　　　Ft＝%d(N/mm2)、sFt＝%d(N/mm2)", f, f);
        foundation_line("　　　　lFt(%s)＝%d(N/mm2)、lFt(%s)＝%d(N/mm2)、sFt＝%d(N/mm2)",
                        size_list(m, false).c_str(), whole(m.common_tension),
                        size_list(m, true).c_str(), whole(r.reduced_tension), f);
    } else {
        foundation_line("　　　　Ft＝%d(N/mm2)、lFt＝%d(N/mm2)、sFt＝%d(N/mm2)", f,
                        whole(m.common_tension), f);
    }
    foundation_line("　　　　コンクリート：Fc＝%d(N/mm2)、lFs＝%.2f(N/mm2)", whole(m.Fc), m.lFs);
    foundation_line("　　　　底盤幅：B＝%d(mm)", whole(m.B));
    foundation_line("　　　　基礎梁：幅 b＝%d(mm)、せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)", whole(m.b),
                    whole(m.D), whole(m.dt));
    foundation_line("　　　　　　　　応力中心距離 j＝(d－dt)×7/8＝%d(mm)", whole(m.j));
    load_line(2, 2, m.span_start, m.span_end, m.span_length);
    foundation_blank_line();
}

// Prints how each side's long-term allowable moment is made up. The result is taken from the
// check, and the factors are shown as whole numbers, so multiplying the printed factors may not
// give the last decimals of the printed result.
void run_page::long_term_allowable_moments() {
    for (int side = 0; side < 2; ++side) {
        // With one reported side a note that the bottom equals the top replaces the second
        // formula, and the loop ends.
        if (side == 1 && m.reported_sides == 1) {
            foundation_line("　　　　　　　　　　　　　：lMa下＝lMa上");
            break;
        }
        const char* label = side == 0 ? "長期許容モーメント" : "　　　　　　　　　";
        const char* s = side_names[side];
        const run_bar_side& bars = m.sides[side];
        const double lma = r.allowable_moment[side];
        const int j = whole(m.j);
        if (bars.kind_count < 2) {
            // A side without bars gets a default kind, so the line is still written and no unused
            // kind is read from the array.
            const run_bar_kind kind = bars.kind_count == 1 ? bars.kinds[0] : run_bar_kind{};
            const int lft = whole(run_bar_tension(m, kind));
            // A count of one or less leaves the bar count out of the formula. With three bars,
            // 287×3×195×350 = 58,763,250 N･mm, shown as 58.76 kN･m.
            if (kind.count <= 1)
                foundation_line("　　　　%s：lMa%s＝at・lFt・j＝%d×%d×%d＝%.2f(kN･m)", label, s,
                                whole(kind.area), lft, j, lma);
            else
                foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝%d×%d×%d×%d＝%.2f(kN･m)", label,
                                s, s, whole(kind.area), kind.count, lft, j, lma);
            continue;
        }
        const run_bar_kind& a = bars.kinds[0];
        const run_bar_kind& b = bars.kinds[1];
        const int lft_a = whole(run_bar_tension(m, a));
        const int lft_b = whole(run_bar_tension(m, b));
        // The comparison uses the whole numbers that are printed. If the two kinds show the same
        // tension, it is drawn out of the bracket as a common factor; if not, each product carries
        // its own.
        if (lft_a == lft_b)
            foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝(%d×%d＋%d×%d)×%d×%d＝%.2f(kN･m)",
                            label, s, s, whole(a.area), a.count, whole(b.area), b.count, lft_a, j,
                            lma);
        else
            foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝(%d×%d×%d＋%d×%d×%d)×%d＝%.2f(kN･m)",
                            label, s, s, whole(a.area), a.count, lft_a, whole(b.area), b.count,
                            lft_b, j, lma);
    }
}

// Gives the long-term moments of the span and their ratios. For w = 24.00 and l = 3.00 the top
// moment is 24 × 9／8 = 27.00 and the bottom one 24 × 9／12 = 18.00.
void run_page::long_term_bending() {
    foundation_blank_line();
    blank_lines(1, true);
    // The 2 stands for the two moment lines under the diagram. The blank lines above come before
    // this call, so they are not part of the group held together.
    keep_with_caption(figure_caption_lines + 2);
    foundation_heading("　　　　長期モーメント(kN･m)：");
    if (print) {
        blank_lines(4);
        // The shear is passed as zero because this figure is about the moments; long_term_shear
        // draws the same span with zero moments and the shear.
        vertical_load_figure(m.span_start, m.span_end, r.top_moment, r.bottom_moment, 0.0, false);
    }
    foundation_line("　　　　　lM上＝wl~2／8.0 ＝%.2f×%.2f~2／8.0 ＝%.2f", m.w, m.span_length,
                    r.top_moment);
    foundation_line("　　　　　lM下＝wl~2／12.0＝%.2f×%.2f~2／12.0＝%.2f", m.w, m.span_length,
                    r.bottom_moment);
    foundation_blank_line();
    keep_with_caption(2);
    foundation_heading("　　　　検定比：");
    check_line("　　　　　lM上／lMa上＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.top_moment,
               r.allowable_moment[0], r.top_ratio);
    check_line("　　　　　lM下／lMa下＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.bottom_moment,
               r.allowable_moment[1], r.bottom_ratio);
}

void run_page::long_term_shear() {
    blank_lines(2);
    // Hooked bars add to the capacity and are listed with their ratio. Without hooks the concrete
    // alone counts: 150×350×0.70 = 36,750 N, shown as 36.75 kN.
    if (m.hooks) {
        foundation_heading("　　　・せん断補強筋(135°以上のフック付き)");
        write_shear_bar_line(m, true, m.shear_pitch);
        write_hooked_shear_capacity(m, true, m.shear_pitch, r.pw, r.allowable_shear_force);
    } else {
        foundation_heading("　　　・せん断補強筋(フックなし)");
        foundation_line("　　　　長期許容せん断耐力：lQa＝b・j・lFs＝%d×%d×%.2f＝%.2f(kN)", whole(m.b),
                        whole(m.j), m.lFs, r.allowable_shear_force);
    }
    foundation_blank_line();
    blank_lines(1, true);
    keep_with_caption(figure_caption_lines + 2);
    foundation_heading("　　　　長期せん断力(kN)：");
    if (print) {
        blank_lines(4);
        vertical_load_figure(m.span_start, m.span_end, 0.0, 0.0, r.shear, false);
        blank_lines(1);
    }
    // Half of the span's load goes to each end: w = 24.00 over 3.00 m gives 36.00 kN.
    foundation_line("　　　　　lQ＝wl／2.0＝%.2f", r.shear);
    blank_lines(1, true);
    foundation_blank_line();
    keep_with_caption(1);
    foundation_heading("　　　　検定比：");
    check_line("　　　　　lQ／lQa＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.shear, r.allowable_shear_force,
               r.shear_ratio);
    foundation_blank_line();
}

// Written for mixed runs alone, over the segment rather than the long-term span, so its length and
// moments can differ from the long-term block. The width has three decimals here and two there.
void run_page::short_term_vertical_moments() {
    load_line(3, 2, m.segment_start, m.segment_end, m.segment_length);
    foundation_blank_line();
    blank_lines(1, true);
    keep_with_caption(figure_caption_lines + 2);
    foundation_line("　　　　鉛直荷重時モーメント(kN･m)（%s～%s）", m.node_name(m.segment_start).c_str(),
                    m.node_name(m.segment_end).c_str());
    if (print) {
        blank_lines(4);
        vertical_load_figure(m.segment_start, m.segment_end, r.centre_moment, r.end_moment, 0.0,
                             r.fixed_ends);
    }
    // The end moment is wl~2／12 whether the ends are fixed or not; only the centre changes. For w
    // = 24.00 and l = 3.00 the end has 18.00, and the centre 9.00 with fixed ends or 27.00
    // without.
    foundation_line("　　　　　端部：wl~2／12＝%.2f×%.2f~2／12＝%.2f", m.w, m.segment_length,
                    r.end_moment);
    if (r.fixed_ends)
        foundation_line("　　　　　中央：wl~2／24＝%.2f×%.2f~2／24＝%.2f", m.w, m.segment_length,
                        r.centre_moment);
    else
        foundation_line("　　　　　中央：wl~2／8 ＝%.2f×%.2f~2／8 ＝%.2f", m.w, m.segment_length,
                        r.centre_moment);
    blank_lines(2, true);
}

// Writes the axial forces at the column feet, the support reaction and the resulting moments, in
// that order. On the printed page both lists have a diagram that takes in every entry inside the
// run, while the text names the flagged entries only; the flags go along to the diagram.
void run_page::horizontal_force_lists() {
    foundation_blank_line();
    blank_lines(1, true);
    keep_with_caption(figure_caption_lines + flagged_count(m.node_entries));
    foundation_heading("　　　　水平時脚部軸力(kN)：");
    // Filled on the printed page only and used for both diagrams, so they have to be emptied
    // before the moments go in. A value and its flag are added together, which keeps the two lists
    // equally long for values_at_nodes.
    std::vector<std::pair<int, double>> values;
    std::vector<int> flags;
    if (print) {
        blank_lines(4);
        for (const run_node_entry& entry : m.node_entries) {
            values.emplace_back(entry.node, entry.load);
            flags.push_back(entry.flag);
        }
        const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
        draw_point_load_arrows(points, values_at_nodes(values, flags), std::fabs(m.reaction));
    }
    for (const run_node_entry& entry : m.node_entries)
        if (entry.flag)
            foundation_line("　　　　　%s：%.2f", m.node_name(entry.node).c_str(), entry.load);
    foundation_blank_line();
    keep_with_caption(1);
    foundation_heading("　　　　水平力時支点反力(kN)：");
    // Shows half the summed moment divided by the run's length: a sum of 60.00 over 6.00 m reads
    // 30.00／6.00 = 5.00. The reaction is printed as a magnitude, so its direction does not appear.
    foundation_line("　　　　　%.2f／%.2f＝%.2f", m.reaction_sum * 0.5, m.run.length,
                    std::fabs(m.reaction));
    foundation_blank_line();
    blank_lines(2, true);
    // The extra 1 covers the fifth blank line above this diagram; figure_caption_lines counts
    // four.
    keep_with_caption(figure_caption_lines + 1 + flagged_count(m.moments));
    foundation_heading("　　　　水平力時モーメント(kN･m)：");
    if (print) {
        blank_lines(5);
        values.clear();
        flags.clear();
        for (const run_moment_entry& entry : m.moments) {
            values.emplace_back(entry.node, entry.moment);
            flags.push_back(entry.flag);
        }
        const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
        draw_moment_polyline(points, values_at_nodes(values, flags));
    }
    for (const run_moment_entry& entry : m.moments)
        if (entry.flag)
            foundation_line("　　　　　%s：%.2f", m.node_name(entry.node).c_str(), entry.moment);
    foundation_blank_line();
}

// Works like the long-term version, with one difference: the same short-term tension applies to
// every bar size, so two kinds always share it outside the bracket.
void run_page::short_term_bending() {
    foundation_heading("　　　　短期許容モーメント：");
    const int f = whole(m.F);
    const int j = whole(m.j);
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && m.reported_sides == 1) {
            foundation_line("　　　　　sMa下＝sMa上");
            break;
        }
        const char* s = side_names[side];
        const run_bar_side& bars = m.sides[side];
        if (bars.kind_count < 2) {
            // As in the long-term lines, a side without bars is written with a default kind
            // instead of reading an unused one.
            const run_bar_kind kind = bars.kind_count == 1 ? bars.kinds[0] : run_bar_kind{};
            foundation_line("　　　　　sMa%s＝at・本数%s・sFt・j＝%d×%d×%d×%d＝%.2f(kN･m)", s, s,
                            whole(kind.area), kind.count, f, j, r.short_allowable[side]);
        } else {
            foundation_line("　　　　　sMa%s＝at・本数%s・sFt・j＝(%d×%d＋%d×%d)×%d×%d＝%.2f(kN･m)", s, s,
                            whole(bars.kinds[0].area), bars.kinds[0].count,
                            whole(bars.kinds[1].area), bars.kinds[1].count, f, j,
                            r.short_allowable[side]);
        }
    }
    foundation_blank_line();
    foundation_heading("　　　　短期最大モーメント：");
    // The page of a walled run has no vertical-load moment, so its bottom moment is given directly
    // and the explanation of sMmax and lM is dropped. For other runs the two are added:
    // 20.00＋18.00 = 38.00.
    const bool walled = m.run_class == walled_run;
    if (!walled) {
        foundation_line("　　　　　sMmax：最大モーメント、 lM：鉛直荷重時端部モーメント");
        foundation_blank_line();
    }
    foundation_line("　　　　　sM上＝%.2f(kN･m)", r.short_top);
    if (walled)
        foundation_line("　　　　　sM下＝%.2f(kN･m)", r.short_bottom);
    else
        foundation_line("　　　　　sM下＝sMmax＋lM＝%.2f＋%.2f＝%.2f(kN･m)", m.largest_moment,
                        r.end_moment, r.short_bottom);
    foundation_blank_line();
    keep_with_caption(2);
    foundation_heading("　　　　検定比：");
    check_line("　　　　　sM上／sMa上＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_top,
               r.short_allowable[0], r.short_top_ratio);
    check_line("　　　　　sM下／sMa下＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_bottom,
               r.short_allowable[1], r.short_bottom_ratio);
}

void run_page::short_term_shear() {
    blank_lines(2);
    // The chosen text is itself the format string, so neither wording may contain an ASCII percent
    // sign.
    foundation_heading(m.hooks ? "　　　・せん断補強筋(135°以上のフック付き)" : "　　　・せん断補強筋(フックなし)");
    write_shear_bar_line(m, false, m.shear_pitch);
    foundation_line("　　　　Fc＝%dN/mm2、sFs＝%.2f(N/mm2)", whole(m.Fc), m.sFs);
    foundation_line("　　　　基礎梁：幅 b＝%d(mm)、せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)", whole(m.b),
                    whole(m.D), whole(m.dt));
    foundation_line("　　　　　　　　応力中心距離 j＝(d－dt)×7/8＝%d(mm)", whole(m.j));
    // Only a mixed run shows the vertical load's shear, because it is the second term of the sum
    // printed further down as sQ.
    if (m.run_class == mixed_run) {
        load_line(3, 3, m.segment_start, m.segment_end, m.segment_length);
        foundation_blank_line();
        foundation_line("　　　　鉛直荷重時せん断力(kN)（%s～%s）", m.node_name(m.segment_start).c_str(),
                        m.node_name(m.segment_end).c_str());
        foundation_line("　　　　　wl／2＝%.2f×%.2f／2＝%.2f(kN)", m.w, m.segment_length,
                        r.vertical_shear);
    }
    foundation_blank_line();
    // The caption and the diagram wait for the first flagged entry, so a run without one gets
    // neither. Once they are written, the flag stops them from being repeated.
    bool listed = false;
    for (std::size_t i = 0; i < m.shears.size(); ++i) {
        const run_shear_entry& entry = m.shears[i];
        if (!entry.flag) continue;
        if (!listed) {
            blank_lines(1, true);
            keep_with_caption(figure_caption_lines + flagged_count(m.shears));
            foundation_heading("　　　　水平力時せん断力(kN)：");
            if (print) {
                blank_lines(4);
                std::vector<std::pair<int, double>> values;
                std::vector<int> flags;
                // The diagram receives the unflagged shears too; leaving them out would put zeros
                // in the steps at their nodes.
                for (const run_shear_entry& shear : m.shears) {
                    values.emplace_back(shear.node, shear.shear);
                    flags.push_back(shear.flag);
                }
                const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
                draw_shear_steps(points, values_at_nodes(values, flags));
            }
            listed = true;
        }
        // A shear entry names the node at the end of its stretch, and the start comes from the
        // node entry of the same index. The two lists must therefore keep the same order, and
        // node_entries must be at least as long as shears.
        foundation_line("　　　　　%s～%s：%.2f", m.node_name(m.node_entries[i].node).c_str(),
                        m.node_name(entry.node).c_str(), entry.shear);
    }
    blank_lines(1, true);
    foundation_blank_line();
    if (m.hooks)
        write_hooked_shear_capacity(m, false, m.shear_pitch, r.pw, r.short_allowable_shear);
    else
        foundation_line("　　　　短期許容せん断耐力：sQa＝b・j・sFs＝%d×%d×%.2f＝%.2f(kN)", whole(m.b),
                        whole(m.j), m.sFs, r.short_allowable_shear);
    // Without horizontal shear the line for the largest shear is left out, but the ratio below is
    // still written. A walled run has a single term; for the others the horizontal and vertical
    // shears are added, 15.00＋36.00 = 51.00.
    if (r.horizontal_shear_acts) {
        if (m.run_class == walled_run)
            foundation_line("　　　　短期最大せん断力　：sQ＝%.2f(kN)", r.short_shear);
        else
            foundation_line("　　　　短期最大せん断力　：sQ＝%.2f＋%.2f＝%.2f(kN)", r.horizontal_shear,
                            r.vertical_shear, r.short_shear);
    }
    const double ratio = r.short_shear_ratio;
    foundation_line("　　　　検定比　　　　　　：sQ／sQa＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_shear,
                    r.short_allowable_shear, ratio, check_sign(ratio), check_verdict(ratio));
    foundation_blank_line();
}

// pw is a fraction and is multiplied by 100 for the text: one bar of 71.3 mm2 with b = 150 and
// pitch 200 gives 71.3／(150×200) = 0.24％. The verdict comes from the check and not from the
// rounded percentage. The full-width ％ is ordinary text to the formatter and needs no doubling.
void run_page::reinforcement_ratio() {
    const bool enough = r.pw_enough;
    const double area = rebar_area(m.shear_size);
    foundation_line("　　　　せん断補強筋 %s@%dの鉄筋比", rebar_size_name(m.shear_size), m.shear_pitch);
    // With one bar in the section the factor for the bar count is left out of the formula.
    if (m.shear_count == 1)
        foundation_line("　　　　検定比：%.1f／(%d×%d)＝%.2f％ %s 0.2％  　%s", area, whole(m.b),
                        m.shear_pitch, r.pw * 100.0, enough ? "≧" : "＜", enough ? "OK" : "NG");
    else
        foundation_line("　　　　検定比：(%.1f×%d)／(%d×%d)＝%.2f％ %s 0.2％  　%s", area,
                        m.shear_count, whole(m.b), m.shear_pitch, r.pw * 100.0, enough ? "≧" : "＜",
                        enough ? "OK" : "NG");
    blank_lines(1, true);
}

void run_page::short_term() {
    // A walled run without a strip footing has no slab block, and its heading already ended with
    // an empty line, so no further gap is added.
    if (!(m.run_class == walled_run && !m.strip)) blank_lines(2);
    foundation_heading("　　《　短　期　》");
    main_bar_lines();
    const int f = whole(m.F);
    foundation_line("　　　　Ft＝%d(N/mm2)、lFt＝%d(N/mm2)、sFt＝%d(N/mm2)", f, whole(m.common_tension),
                    f);
    foundation_line("　　　　底盤幅：B＝%d(mm)", whole(m.B));
    foundation_line("　　　　基礎梁：せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)、応力中心距離 j＝(d－dt)×7/8＝%d(mm)",
                    whole(m.D), whole(m.dt), whole(m.j));
    // The vertical-load moments come first because short_term_bending adds the end moment to the
    // largest horizontal moment.
    if (m.run_class == mixed_run) short_term_vertical_moments();
    horizontal_force_lists();
    short_term_bending();
    short_term_shear();
    reinforcement_ratio();
    write_opening_main_bars(r.short_term_opening, m);
}

// The run's class decides the blocks: a vertical run gets the long-term part alone, a walled run
// the short-term part alone, and a mixed run both. The slab check depends on the footing being a
// strip, whatever the class. The order of the calls is the order on the page, since every block
// writes at the current line.
void run_page::write() {
    heading();
    if (m.strip) slab();
    if (m.run_class == walled_run) {
        // A walled run skips the long-term part but still gets the torsion of its own eccentric
        // footing, which is checked with long-term shear.
        write_eccentric_footing_torsion(r.eccentric, m);
    } else {
        long_term_bars();
        long_term_allowable_moments();
        long_term_bending();
        long_term_shear();
        write_opening_main_bars(r.long_term_opening, m);
        write_crossing_footing_torsion(r.crossing);
        write_eccentric_footing_torsion(r.eccentric, m);
    }
    if (m.run_class != vertical_run) short_term();
    // Displayed runs are parted here; for printed ones write_case_runs adds the gap.
    if (m.run.type == display_type) blank_lines(2);
}


const char* run_heading(int analysis_case) {
    static const char* const headings[] = {
        "■基礎梁の検定（加力方向未考慮時）",
        "■基礎梁の検定（Ｘ方向正加力・Ｙ方向正加力時）",
        "■基礎梁の検定（Ｘ方向正加力・Ｙ方向負加力時）",
        "■基礎梁の検定（Ｘ方向負加力・Ｙ方向正加力時）",
        "■基礎梁の検定（Ｘ方向負加力・Ｙ方向負加力時）",
    };
    // Numbers outside 0 to 4 take the nearest heading, so 7 reads as case 4 and the array is not
    // overrun.
    return headings[std::clamp(analysis_case, 0, 4)];
}

// Every run of the analysis case selected under the case's heading; a printed run that
// was checked is followed by two empty lines.
void write_case_runs(int type, int analysis_case) {
    // The heading waits for the first run, so a case without runs leaves no title. It is written
    // before the run is worked out, so it also stands over a run that then returns -1.
    bool headed = false;
    for_each_described_run(type, [&](const foundation_run& run) {
        if (!headed) {
            foundation_heading("%s", run_heading(analysis_case));
            foundation_blank_line();
        }
        headed = true;
        if (write_foundation_beam_run(run) == 1 && type == print_type) {
            foundation_blank_line();
            foundation_blank_line();
        }
    });
}

}  // namespace

// Returns -1 when the work-out does, with nothing written. The page is written for a result of 1
// alone; any other result still returns 1, so the caller adds its gap after it. The check is a
// local that outlives the temporary page referring to it.
int write_foundation_beam_run(const foundation_run& run) {
    foundation_run_check check;
    const int worked_out = work_out_foundation_beam_run(run, check);
    if (worked_out == -1) return -1;
    if (worked_out == 1) run_page(check).write();
    return 1;
}

// Prepares the design, measures the longest run, then writes the pages of analysis cases 1 and 4.
// The length is taken once before the loop, so the diagrams of both cases share one scale and can
// be compared.
int write_foundation_beam_design(int mode) {
    prepare_foundation_beam_design();
    set_report_output_mode(lines_skipped);
    const double longest = longest_foundation_beam_run();
    // Tested before the first case is selected, so this early return has no selection to undo.
    if (mode == print_type && setup_figure_extent(0) == 0) return 0;
    for (int analysis_case : {1, 4}) {
        select_analysis_case(analysis_case);
        // Replaces the lines_skipped mode set above, so the pages are written in the caller's
        // mode. This has to come before write_case_runs, whose first heading already goes through
        // it.
        set_report_output_mode(mode);
        set_diagram_length_scale(longest);
        write_case_runs(mode, analysis_case);
    }
    // Puts the selection back to case 0, so that code running afterwards does not read the values
    // of case 4.
    select_analysis_case(0);
    return 0;
}
