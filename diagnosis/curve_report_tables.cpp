#include "diagnosis/curve_report_tables.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/missing_curves.h"
#include "model/building_model.h"
#include "model/capacity_entries.h"
#include "model/field_text.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Byte widths of the cells of each table.
constexpr std::initializer_list<int> standard_curve_cells = {4, 36, 72};
constexpr std::initializer_list<int> element_cells = {64, 6, 6, 6, 6, 6, 10};
constexpr std::initializer_list<int> subtotal_cells = {104, 10};
constexpr std::initializer_list<int> calculation_cells = {4, 8, 100};
constexpr std::initializer_list<int> total_cells = {14, 100};
constexpr std::initializer_list<int> yield_cells = {12, 10, 10};
constexpr std::initializer_list<int> ultimate_cells = {14, 10, 10};
constexpr std::initializer_list<int> point_cells = {8, 96};

constexpr const char* no_walls_line = "    ※該当する壁はありません";
const int listed_kinds[2] = {element_brace, element_board};

// A frame line over cells of the given byte widths: the left corner, the joint between
// cells and the right corner.
std::string frame_line(const char* left, const char* joint, const char* right,
                       std::initializer_list<int> cells) {
    std::string line = std::string(" ") + left;
    bool first = true;
    for (int width : cells) {
        if (!first) line += joint;
        first = false;
        for (int i = 0; i < width / 2; ++i) line += "─";
    }
    return line + right;
}

std::string top_line(std::initializer_list<int> cells) { return frame_line("┌", "┬", "┐", cells); }
std::string separator_line(std::initializer_list<int> cells) { return frame_line("├", "┼", "┤", cells); }
std::string bottom_line(std::initializer_list<int> cells) { return frame_line("└", "┴", "┘", cells); }
// The line under one wide cell that opens the cells below it.
std::string opening_line(std::initializer_list<int> cells) { return frame_line("├", "┬", "┤", cells); }
// The line over one wide cell that closes the cells above it.
std::string closing_line(std::initializer_list<int> cells) { return frame_line("├", "┴", "┤", cells); }
// One more cell of a frame line and its right corner.
std::string last_cell(int width, const char* right) {
    return frame_line("", "", right, {width}).substr(1);
}

// The line under a subtotal that opens the six factor cells again.
std::string reopening_line() {
    return frame_line("├", "┬", "┼", {64, 6, 6, 6, 6, 6}) + last_cell(10, "┤");
}

// The line that joins the six factor cells of the element table into the subtotal's cell.
std::string subtotal_joining_line() {
    return frame_line("├", "┴", "┼", {64, 6, 6, 6, 6, 6}) + last_cell(10, "┤");
}

// A wall line's table starts on a fresh sheet rather than in the body's last rows, where
// little of it would stand under its title.
constexpr int rows_kept_for_a_title = 20;
// The lines that close an open table at a page break: its bottom frame line.
constexpr int bottom_frame_lines = 1;

void put(const std::string& line) { put_text_line(line); }

// Whether the printed page has no room left above the body's end for `lines` more lines.
bool page_lacks_room(int lines) {
    return is_page_full(page_body_end - lines + 1) != 0;
}

// Before a title: a new page when the printed page's lines have reached row n.
void break_page_before_title(int n) {
    if (!is_page_full(n)) return;
    break_to_fresh_page();
}

// Before the next row of a table: when the page has no room for the `lines` that row writes
// (the table's head with it where the table is not open on the page) and for the lines that
// close the table under it, closes the table with `bottom` when it is open on this page,
// breaks the page and leaves the head to be written again. Returns whether it broke.
bool break_page_in_table(int lines, bool& open, const std::string& bottom) {
    if (!page_lacks_room(lines)) return false;
    if (open) put(bottom);
    break_to_fresh_page();
    open = false;
    return true;
}

const char* half_width_direction(int direction) {
    return direction == 0 ? "X" : "Y";
}

const char* full_width_direction(int direction) {
    return direction == 0 ? "Ｘ" : "Ｙ";
}

// The name of a brace (kind 1) or wall-board capacity entry; empty outside the table.
std::string capacity_name(int kind, int number) {
    if (kind == element_brace) {
        const brace_capacity_record* brace = brace_entry(number);
        return brace ? field_text(brace->description) : std::string();
    }
    const wall_face_capacity_record* board = board_entry(number);
    return board ? field_text(board->name) : std::string();
}

// "J1 " for a brace, "M1 " for a wall board.
std::string capacity_code(int kind, int number) {
    return platform::format_text(kind == element_brace ? "J%-2d" : "M%-2d", number);
}

// The figures of a curve's evaluation: formatted where the storey's curve carries load in
// the direction, blanks as wide where it carries none.
struct curve_figures {
    bool shown;

    explicit curve_figures(bool shown) : shown(shown) {}
    curve_figures(int storey, int direction)
        : shown(!held_strength_unevaluated(storey, direction)) {}
    std::string operator()(const char* format, double value) const {
        return shown_or_blank(shown, platform::format_text(format, value));
    }
};

// Twelve values of a curve row: the first in `first`, the rest in `rest`.
std::string curve_values(const char* first, const char* rest, const float* values, double factor) {
    std::string text = platform::format_text(first, values[0] * factor);
    for (int k = 1; k < curve_points; ++k) text += platform::format_text(rest, values[k] * factor);
    return text;
}

// The twelve standard displacements of the storey (mm).
void standard_displacements(int storey, float (&out)[curve_points]) {
    const float h = curve_storey_height(storey);
    for (int k = 0; k < curve_points; ++k) out[k] = standard_deformation_angles[k] * h;
}

// The storey group of the capacity entry, in X or else in Y; nullptr when neither holds it.
const element_record* listed_storey_group(int storey, int kind, int number) {
    for (int d = 0; d < diagnosis_directions; ++d)
        for (const element_record& group : storey_element_groups[storey][d])
            if (group.element_kind == kind && group.spec_number == number) return &group;
    return nullptr;
}

// The head of a storey's standard curves: a blank line, the storey, the top frame line and
// the displacements.
constexpr int standard_curve_head_lines = 4;

void put_standard_curve_header(int storey) {
    float displacements[curve_points];
    standard_displacements(storey, displacements);
    put(" ");
    put(platform::format_text("    %d階", report_storey_number(storey)));
    put(top_line(standard_curve_cells));
    put(platform::format_text(" │識別│壁種類              変形(mm) h=%4.0f │",
                              curve_storey_height(storey) * 1000.0f) +
        curve_values("%4.1f", "%6.1f", displacements, 1.0) + "  │");
}

// Whether the entry's row has its designer correction under it: a stored correction above 0
// within the range.
bool correction_shown(int kind, int number) {
    const float stored = *capacity_stored_correction(kind, number);
    return stored > 0.00001f && correction_within_range(stored);
}

// The separator and the entry's row, and the row of its designer's correction when it has
// one within the range.
void put_standard_curve_rows(int kind, int number) {
    const float* curve = capacity_skeleton_curve(kind, number);
    std::string name = capacity_name(kind, number);
    name.push_back('\0');
    cut_sjis_text(name.data(), 36);
    put(separator_line(standard_curve_cells));
    put(platform::format_text(" │ %s│%-36s│", capacity_code(kind, number).c_str(), name.c_str()) +
        curve_values("%4.2f", "%6.2f", curve, 1.0) + "  │");
    if (!correction_shown(kind, number)) return;
    const float factor = capacity_correction_factor(kind, number);
    const std::string text = platform::format_text("設計者補正 %5.3f             補正後", factor);
    put(platform::format_text(" │    │%-36s│", text.c_str()) +
        curve_values("%4.2f", "%6.2f", curve, factor) + "  │");
}

void put_storey_standard_curves(int storey) {
    bool open = false;
    for (int kind : listed_kinds)
        for (int number = 1; number <= capacity_entry_count(kind); ++number) {
            if (!listed_storey_group(storey, kind, number)) continue;
            const int row_lines = correction_shown(kind, number) ? 3 : 2;
            break_page_in_table(
                (open ? 0 : standard_curve_head_lines) + row_lines + bottom_frame_lines, open,
                bottom_line(standard_curve_cells));
            if (!open) put_standard_curve_header(storey);
            open = true;
            put_standard_curve_rows(kind, number);
        }
    if (open) put(bottom_line(standard_curve_cells));
}

// The text of an element's make-up: a brace's name, a board's name with the name of its
// opening entry or two blanks.
std::string element_text(const element_record& e) {
    const std::string name = capacity_name(e.element_kind, e.spec_number);
    if (e.element_kind == element_brace) return name;
    std::string opening = "  ";
    if (e.auxiliary_number > 0 && e.auxiliary_number <= opening_spec_count) {
        const opening_spec& entry = vkcom.spec_tables.opening_specs[e.auxiliary_number - 1];
        opening = field_text(entry.name);
    }
    return name + " " + opening;
}

// The head of the element table: the top frame line, two heading lines and a separator.
constexpr int element_head_lines = 4;
// An entry's subtotal under its last row: the joining line and the subtotal.
constexpr int subtotal_lines = 2;

// The wall line's elements of one capacity entry, in table order.
std::vector<const element_record*> entry_elements(const curve_line& wall_line, int kind,
                                                  int number) {
    std::vector<const element_record*> elements;
    for (const element_record& e : wall_line.elements)
        if (e.element_kind == kind && e.spec_number == number) elements.push_back(&e);
    return elements;
}

void put_element_header() {
    put(top_line(element_cells));
    put(" │ 仕様                                                           │ 開口 │接合部│ 劣化 │ 耐力 │壁長さ│骨格曲線に│");
    put(" │    　                                                          │ 係数 │係数  │ 係数 │ 低減 │ (m)  │乗じる値  │");
    put(separator_line(element_cells));
}

// The head of the curve-calculation table: the top frame line, the displacements and a
// separator; under its last row the joining line, the totals and the bottom frame line.
constexpr int calculation_head_lines = 3;
constexpr int calculation_closing_lines = 3;

// The wall line's first group of each capacity entry, in table order.
std::vector<const element_record*> listed_groups(const curve_line& wall_line) {
    std::vector<const element_record*> listed;
    for (int kind : listed_kinds)
        for (int number = 1; number <= capacity_entry_count(kind); ++number) {
            const auto group = std::find_if(
                wall_line.groups.begin(), wall_line.groups.end(), [&](const element_record& g) {
                    return g.element_kind == kind && g.spec_number == number;
                });
            if (group != wall_line.groups.end()) listed.push_back(&*group);
        }
    return listed;
}

void put_calculation_header(int storey) {
    float displacements[curve_points];
    standard_displacements(storey, displacements);
    put(top_line(calculation_cells));
    put(" │識別│乗じる値│" + curve_values("%8.1f", "%8.1f", displacements, 1.0) + "    │");
    put(separator_line(calculation_cells));
}

// The yield table of a storey or wall line from its second line on.
void put_yield_rows(const curve_result_record& r, const curve_figures& f) {
    put(" │     最大耐力   Pmax = " + f("%9.2f", r.pmax) + " kN │");
    put(opening_line(yield_cells));
    put(" │ 符号等     │ 荷重 kN  │ 変位 mm  │");
    put(separator_line(yield_cells));
    put(" │ 0.1Pmax 　 │ " + f("%9.2f", r.p01_load) + "│ " + f("%9.2f", r.p01_disp) + "│");
    put(" │ 0.4Pmax 　 │ " + f("%9.2f", r.p04_load) + "│ " + f("%9.2f", r.p04_disp) + "│");
    put(" │ 0.9Pmax 　 │ " + f("%9.2f", r.p09_load) + "│ " + f("%9.2f", r.p09_disp) + "│");
    // Blank where the lines do not cross and the yield point is found otherwise.
    const curve_figures crossing(f.shown && lines_1_and_3_cross(r));
    put(" │ 線1,3交点  │ " + crossing("%9.2f", r.cross13_load) + "│ " +
        crossing("%9.2f", r.cross13_disp) + "│");
    put(" │ 降伏点　   │Py" + f("%8.2f", r.py) + "│Dy" + f("%8.2f", r.dy) + "│");
    put(closing_line(yield_cells));
    put(" │ 剛性 K = Py/Dy =" + f("%10.2f", r.k) + " (kN/rad)│");
    put(bottom_line({36}));
}

// The ultimate point is the load the curve, extended along its last piece where it does not
// fall back to 0.8 Pmax, carries at Du; blank for a curve without stiffness, which has none.
void put_ultimate_rows(const curve_result_record& r, const curve_figures& f) {
    const curve_figures ultimate(f.shown && curve_has_strength(r));
    put(" │       最大耐力   Pmax = " + f("%8.2f", r.pmax) + " (kN)│");
    put(opening_line(ultimate_cells));
    put(" │ 符号等       │ 荷重 kN  │ 変位 mm  │");
    put(separator_line(ultimate_cells));
    put(" │ 0.8Pmax 　   │ " + ultimate("%9.2f", r.load_at_du) + "│ " + ultimate("%9.2f", r.du) +
        "│");
    put(" │ 降伏点　     │Py" + f("%8.2f", r.py) + "│Dy" + f("%8.2f", r.dy) + "│");
    put(closing_line(ultimate_cells));
    put(" │ 剛性   K = Py/Dy =" + f("%10.2f", r.k) + " (kN/rad)│");
    put(" │ Pu算出用面積   S =" + ultimate("%10.2f", r.area_s) + "  (kNmm) │");
    put(" │ 終局耐力        Pu =" + f("%8.2f", r.pu) + "   (kN)  │");
    put(" │ 終局変位        Du =" + ultimate("%9.3f", r.du) + "  (mm)  │");
    put(" │ K,Pu 交点変位   D0 =" + f("%9.3f", r.d0) + "  (mm)  │");
    put(" │ 塑性率  μ = Du/D0 =" + f("%9.3f", r.mu) + "        │");
    put(" │ Ds = 1/sqrt(2μ-1) =" + f("%9.3f", r.ds) + "        │");
    put(bottom_line({38}));
}

// The twelve (displacement, load) points below the table's head line; the loads blank
// where the storey's curve carries none.
void put_point_rows(const double (&points)[curve_points][2], const curve_figures& f) {
    float displacements[curve_points], loads[curve_points];
    for (int k = 0; k < curve_points; ++k) {
        displacements[k] = static_cast<float>(points[k][0]);
        loads[k] = static_cast<float>(points[k][1]);
    }
    put(opening_line(point_cells));
    put(" │変位 mm │" + curve_values("%4.1f", "%8.1f", displacements, 1.0) + "    │");
    put(separator_line(point_cells));
    put(" │荷重 kN │" + shown_or_blank(f.shown, curve_values("%4.2f", "%8.2f", loads, 1.0)) +
        "    │");
    put(bottom_line(point_cells));
}

}  // namespace

int out_curve_chapter_head() {
    break_page_before_title(curve_tables_first_row + 1);
    put("　");
    put("　");
    put_heading_line("2.7 荷重変形曲線による保有水平耐力の検討", 50);
    put(" ");
    put("  壁要素の標準骨格曲線");
    for (int s = 0; s < curve_storey_levels(); ++s)
        if (!curve_storey_skipped(s)) put_storey_standard_curves(s);
    return 0;
}

int out_line_element_table(int storey, int direction, int line) {
    if (!takes_line(storey, direction, line)) return 0;
    const curve_line& wall_line = curve_lines[storey][direction][line];
    break_page_before_title(page_body_end - rows_kept_for_a_title);
    put(" ");
    put(" ");
    const float coordinate =
        wall_line.elements.empty() ? wall_line.coordinate : wall_line.elements.front().line_coordinate;
    put("  壁要素の耐力低減係数別集計  " +
        platform::format_text("%d階　%s方向　", report_storey_number(storey),
                              full_width_direction(direction)) +
        platform::format_text("%s%8.3fm", wall_line.name.c_str(), coordinate));
    enum { nothing_open, after_row, after_subtotal } state = nothing_open;
    bool open = false;
    for (int kind : listed_kinds)
        for (int number = 1; number <= capacity_entry_count(kind); ++number) {
            const std::vector<const element_record*> elements =
                entry_elements(wall_line, kind, number);
            float subtotal = 0.0f;
            for (const element_record* e : elements) {
                // The row, with the head of a table not open on the page or the line that
                // opens the cells again after a subtotal, and the subtotal under the entry's
                // last row.
                const int opening_lines = !open                     ? element_head_lines
                                          : state == after_subtotal ? 1
                                                                    : 0;
                const int closing_lines = e == elements.back() ? subtotal_lines : 0;
                if (break_page_in_table(
                        opening_lines + 1 + closing_lines + bottom_frame_lines, open,
                        bottom_line(state == after_subtotal ? subtotal_cells : element_cells)))
                    state = nothing_open;
                if (!open) {
                    put_element_header();
                    open = true;
                    state = nothing_open;
                }
                if (state == after_subtotal) put(reopening_line());
                put(platform::format_text(" │%-64s│%6.2f│%6.2f│%6.2f│%6.2f│%6.2f│%9.3f │",
                                          element_text(*e).c_str(), e->opening_reduction,
                                          e->joint_factor, e->deterioration_factor,
                                          e->factor_product, e->length, e->effective_length));
                state = after_row;
                subtotal += e->effective_length;
            }
            if (elements.empty()) continue;
            put(subtotal_joining_line());
            put(platform::format_text(" │%-64s                                        │%9.3f │",
                                      "小計", subtotal));
            state = after_subtotal;
        }
    put(open ? bottom_line(subtotal_cells) : no_walls_line);
    return 0;
}

int out_line_curve_calculation_table(int storey, int direction, int line) {
    if (!takes_line(storey, direction, line)) return 0;
    const curve_line& wall_line = curve_lines[storey][direction][line];
    break_page_before_title(page_body_end - rows_kept_for_a_title);
    put(" ");
    const float coordinate =
        wall_line.groups.empty() ? wall_line.coordinate : wall_line.groups.front().line_coordinate;
    put("  各層各方向の骨格曲線の計算  " +
        platform::format_text("%d階　%s方向  ", report_storey_number(storey),
                              full_width_direction(direction)) +
        platform::format_text("%s%8.3fm", wall_line.name.c_str(), coordinate));
    float totals[curve_points] = {};
    // The loads blank where the storey's curve carries none.
    const curve_figures figures(storey, direction);
    const auto load_values = [&figures](const float* loads) {
        return shown_or_blank(figures.shown, curve_values("%8.2f", "%8.2f", loads, 1.0));
    };
    const std::vector<const element_record*> groups = listed_groups(wall_line);
    bool open = false;
    for (const element_record* group : groups) {
        // The row, with the head of a table not open on the page, and what closes the table
        // under it: the totals under the last row.
        const int opening_lines = open ? 0 : calculation_head_lines;
        const int closing_lines =
            group == groups.back() ? calculation_closing_lines : bottom_frame_lines;
        break_page_in_table(opening_lines + 1 + closing_lines, open,
                            bottom_line(calculation_cells));
        if (!open) put_calculation_header(storey);
        open = true;
        const int kind = group->element_kind;
        const int number = group->spec_number;
        const float* curve = capacity_skeleton_curve(kind, number);
        const float factor = capacity_correction_factor(kind, number);
        float loads[curve_points];
        for (int k = 0; k < curve_points; ++k) {
            loads[k] = group->length * curve[k] * factor;
            totals[k] += loads[k];
        }
        put(platform::format_text(" │ %s│%7.2f │", capacity_code(kind, number).c_str(),
                                  group->length) +
            load_values(loads) + "    │");
    }
    if (!open) put_calculation_header(storey);
    put(frame_line("├", "┴", "┼", {4, 8}) + last_cell(100, "┤"));
    put(" │   合  計     │" + load_values(totals) + "    │");
    put(bottom_line(total_cells));
    return 0;
}

int out_yield_point_table(int storey, int direction) {
    if (!takes_storey(storey, direction)) return 0;
    put(top_line({36}));
    put(platform::format_text(" │ %d階 %s方向　降伏点及び剛性関連数値　│", report_storey_number(storey),
                              half_width_direction(direction)));
    put_yield_rows(storey_curve_results[storey][direction], curve_figures(storey, direction));
    return 0;
}

int out_ultimate_strength_table(int storey, int direction) {
    if (!takes_storey(storey, direction)) return 0;
    put(top_line({38}));
    put(platform::format_text(" │ %d階 %s方向　終局耐力及び塑性率関連数値│", report_storey_number(storey),
                              half_width_direction(direction)));
    put_ultimate_rows(storey_curve_results[storey][direction], curve_figures(storey, direction));
    return 0;
}

int out_line_yield_point_table(int storey, int direction, int line) {
    if (!takes_line(storey, direction, line)) return 0;
    const curve_result_record& r = line_curve_results[storey][direction][line];
    put("   降伏点及び剛性関連数値 ");
    put(top_line({36}));
    put(platform::format_text(" │ %d階 %s方向　", report_storey_number(storey),
                              half_width_direction(direction)) +
        platform::format_text("%-12s%8.3fm　 │", curve_lines[storey][direction][line].name.c_str(),
                              r.coordinate));
    put_yield_rows(r, curve_figures(storey, direction));
    return 0;
}

int out_line_ultimate_strength_table(int storey, int direction, int line) {
    if (!takes_line(storey, direction, line)) return 0;
    const curve_result_record& r = line_curve_results[storey][direction][line];
    put("   終局耐力及び塑性率関連数値");
    put(top_line({38}));
    put(platform::format_text(" │ %d階 %s方向　", report_storey_number(storey),
                              half_width_direction(direction)) +
        platform::format_text("%12s%8.3fm　   │", curve_lines[storey][direction][line].name.c_str(),
                              r.coordinate));
    put_ultimate_rows(r, curve_figures(storey, direction));
    return 0;
}

int out_storey_curve_point_table(int storey, int direction) {
    if (!takes_storey(storey, direction)) return 0;
    put("   荷重変形曲線の各点の値－階別方向別の集計値(ねじれ補正済み)");
    put(top_line({106}));
    put(platform::format_text(" │ %d階  %s方向　        　                                                                                   │",
                              report_storey_number(storey), half_width_direction(direction)));
    put_point_rows(storey_curve_results[storey][direction].points,
                   curve_figures(storey, direction));
    return 0;
}

int out_line_corrected_point_table(int storey, int direction, int line) {
    if (!takes_line(storey, direction, line)) return 0;
    const curve_result_record& r = line_curve_results[storey][direction][line];
    put("   ねじれ補正後の荷重変形曲線の各点の値 ");
    put(top_line({106}));
    put(platform::format_text(" │ %d階 %s方向　", report_storey_number(storey),
                              half_width_direction(direction)) +
        platform::format_text("%-12s%8.3fm　                                                                       │",
                              curve_lines[storey][direction][line].name.c_str(), r.coordinate));
    put_point_rows(r.corrected_points, curve_figures(storey, direction));
    return 0;
}
