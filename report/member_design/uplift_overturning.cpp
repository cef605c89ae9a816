#include "report/member_design/uplift_overturning.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/column_factors.h"
#include "drawings/sheet_tables.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const direction_marks[2] = {"Ｘ", "Ｙ"};

// The storey indices both checks run over, top first: the penthouse storey included, the
// first storey left out when it is not of timber.
int top_storey_index() {
    return std::min(vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0), storey_slot_count) - 1;
}

int lowest_storey_index() {
    return vkcom.building_shape.structure_kind > 1 ? 1 : 0;
}

// Uplift.

const char* const uplift_heading_lines[] = {
    "       Ｖs : 耐力壁の回転による軸力の合計 (kN)",
    "       β  : 浮上がりに対して建物全体が押さえこむ効果を考慮した係数",
    "            （耐力壁線の外端部 β =0.8 耐力壁線の内部 β =0.5 ）",
};
const char* const uplift_formula = "    ＶT =ＶＬ +Ｖs × β (kN)";
const char* const holding_legend =
    "       ＶL : 耐力壁間の押えに有効な長期軸力の合計 (kN) (地震用荷重)";
const char* const holding_legend_snow =
    "       ＶL : 耐力壁間の押えに有効な長期軸力の合計 (kN) (地震用荷重で積雪は含まない)";

const char* const uplift_top = " ┌─────┬─┬─┬──┬─────────────┬───────────────────┬────┬─┐";
const char* const uplift_headers[3] = {
    " │          │　│方│    │　 採用引き抜き力(kN) 　  │          加力方向別 Ｖs(kN)          │ "
    "       │判│",
    " │  位  置  │階│向│ β ├────┬───┬────┼────┬────┬────┬────┤  金物  │定│",
    " │          │  │  │    │  Ｖs　 │ ＶL  │  ＶT   │ X正Y正 │ X正Y負 │ X負Y正 │ X負Y負 │ "
    "       │  │"};
const char* const uplift_separator = " ├─────┼─┼─┼──┼────┼───┼────┼────┼────┼────┼────┼────┼─┤";
// Between the storeys of one node: the position column stays open.
const char* const uplift_storey_separator =
    " │          ├─┼─┼──┼────┼───┼────┼────┼────┼────┼────┼────┼─┤";
const char* const uplift_bottom = " └─────┴─┴─┴──┴────┴───┴────┴────┴────┴────┴────┴────┴─┘";
const char* const uplift_row =
    " │%10s│%2s│%s│%4.1f│%8.3f│%6.3f│%8.3f│%8.3f│%8.3f│%8.3f│%8.3f│%4s%4s│%2s│";
constexpr int uplift_page_lines = 80;
// The loading-direction cases whose Vs the table lists beside the governing one.
constexpr int first_loading_case = 1;
constexpr int loading_case_count = 4;
// The multiplier above which a joint exceeds the strongest class, in single precision as
// it is stored.
constexpr float strongest_class_multiplier = 5.6f;

void print_uplift_head() {
    put_text_line(uplift_top);
    for (const char* line : uplift_headers) put_text_line(line);
}

// The column-end hardware the joint step chose: its symbol and its class, "(ち)" for a
// class, "ぬ超" above the strongest; both blank without a chosen entry.
struct hardware_texts {
    std::string symbol;
    std::string joint_class;
};

hardware_texts hardware_of(const column_record& column) {
    if (column.joint_spec < 1 || column.joint_spec > column_joint_capacity) return {};
    const column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[column.joint_spec - 1];
    hardware_texts texts{field_text(joint.symbol),
                         column_joint_class_text(joint)};
    if (!texts.joint_class.empty() && joint.multiplier <= strongest_class_multiplier)
        texts.joint_class = "(" + texts.joint_class + ")";
    return texts;
}

// The node's record in the block of analysis case c; null when the block lacks it.
const node_force_record* case_record(int c, const node_record& node) {
    const auto& block = result_lists.node_force_blocks[c];
    if (node.force_no < 1 || static_cast<size_t>(node.force_no) > block.size()) return nullptr;
    return &block[node.force_no - 1];
}

// The rows of the table, with the separators and labels that depend on what came before.
class uplift_rows {
public:
    void start_node(std::string position) {
        position_ = std::move(position);
        node_rows_ = 0;
    }
    void start_storey(std::string label) {
        storey_ = std::move(label);
        storey_rows_ = 0;
    }

    void row(int d, double beta, double vs, double vl, const double (&case_vs)[4],
             const hardware_texts& hardware, bool joint_ok) {
        bool full_separator = node_rows_ == 0;
        break_table_page(uplift_page_lines, uplift_bottom, [&full_separator] {
            print_uplift_head();
            full_separator = true;
        });
        if (full_separator)
            put_text_line(uplift_separator);
        else if (storey_rows_ == 0)
            put_text_line(uplift_storey_separator);
        put_text_line(platform::format_text(
            uplift_row, full_separator ? position_.c_str() : "",
            storey_rows_ == 0 ? storey_.c_str() : "", direction_marks[d], beta, vs, vl,
            vl + vs * beta, case_vs[0], case_vs[1], case_vs[2], case_vs[3], hardware.symbol.c_str(),
            hardware.joint_class.c_str(), joint_ok ? "○" : "×"));
        ++node_rows_;
        ++storey_rows_;
    }

private:
    std::string position_, storey_;
    int node_rows_ = 0, storey_rows_ = 0;
};

// The rows of the column at node (x, y) of storey s, under its governing case.
void print_node_storey(int s, int x, int y, uplift_rows& rows) {
    const node_record& node = vkcom.htbl[s][y][x];
    const int columns = std::min(vkcom.hcnt[column_kind][s], members_per_storey);
    if (node.cc < 1 || node.cc > columns || node.force_no == 0 || vkcom.c_h[s] == nullptr) return;
    const column_record& column = vkcom.c_h[s][node.cc - 1];
    const int governing = column.joint.governing_case;
    select_analysis_case(governing >= 0 && governing < analysis_case_count ? governing : 0);
    const node_force_record* record = node_force_entry(node);
    if (record == nullptr) return;
    float betas[2];
    get_column_buckling_factors(x, y, s, betas);
    rows.start_storey(report_storey_label(s));
    const hardware_texts hardware = hardware_of(column);
    for (int d = 0; d < 2; ++d) {
        const double end_force = record->values[node_force_wall_end_force + d];
        double vs = record->values[node_force_wall_end_force_2 + d];
        if (end_force == 0 && vs == 0) continue;
        double case_vs[loading_case_count] = {};
        for (int k = 0; k < loading_case_count; ++k) {
            const node_force_record* other = case_record(first_loading_case + k, node);
            if (other != nullptr) case_vs[k] = other->values[node_force_wall_end_force_2 + d];
            vs = std::min(vs, case_vs[k]);
        }
        rows.row(d, betas[d], vs, record->values[node_force_seismic_total], case_vs, hardware,
                 column.joint.joint_ok != 0);
    }
}

// Overturning.

const char* const overturning_legend[] = {"    Σw : 全重量", "    Ｌ  : 建物長さ",
                                          "    Ｍo : 転倒モーメント"};
constexpr int overturning_contents_entry = 48;

// The frame of the earthquake and of the wind table, which differ in the moment column.
struct overturning_frame {
    const char* top;
    const char* headers[2];
    const char* separator;
    const char* bottom;
    const char* first_row;
};

const overturning_frame seismic_frame = {
    " ┌─┬────┬───┬────────────────────────────────┬─────┬─┐",
    {" │方│ Σw/2  │  Ｌ  │            地震時モーメント Ｍo                                │(Σw "
     "× L)│判│",
     " │向│  (kN)  │ (ｍ) │                           (kN･ｍ)                              │/(2 × "
     "Mo)│定│"},
    " ├─┼────┼───┼────────────────────────────────┼─────┼─┤",
    " └─┴────┴───┴────────────────────────────────┴─────┴─┘",
    " │%s│%7.2f │%6.2f│%-64s│ %7.2f  │%s│"};
const overturning_frame wind_frame = {
    " ┌─┬────┬───┬──────────────────────┬─────┬─┐",
    {" │方│ Σw/2  │  Ｌ  │            風圧時モーメント Ｍo            │(Σw × L)│判│",
     " │向│  (kN)  │ (ｍ) │                           (kN･ｍ)          │/(2 × Mo)│定│"},
    " ├─┼────┼───┼──────────────────────┼─────┼─┤",
    " └─┴────┴───┴──────────────────────┴─────┴─┘",
    " │%s│%7.2f │%6.2f│%-44s│ %7.2f  │%s│"};
const char* const wind_next_row = " │  │        │      │%-44s│          │  │";

void print_overturning_head(const overturning_frame& frame) {
    put_text_line(frame.top);
    for (const char* line : frame.headers) put_text_line(line);
    put_text_line(frame.separator);
}

// Height of storey index s (m): storeys 1 to 3 by their heights, the fourth by the
// penthouse height.
double storey_height_of(int s) {
    return s < 3 ? vkcom.storey_heights.storey_height[s]
                 : vkcom.storey_heights.penthouse_storey_height;
}

// What one direction's row shows: the moment's text (one text per wind storey) and Mo.
struct moment_terms {
    std::vector<std::string> texts;
    double moment = 0;
};

// Under earthquake: the lateral force of every storey (its shear less the shear above) at
// the height of its top above the foundation's base.
moment_terms seismic_moment(int d) {
    const int top = top_storey_index(), lowest = lowest_storey_index();
    const double embedment = vkcom.design_policy.overturn_embedment;
    moment_terms terms;
    std::string text;
    for (int s = top; s >= lowest; --s) {
        double height = vkcom.storey_heights.first_floor_height + embedment;
        for (int k = 0; k <= s; ++k) height += storey_height_of(k);
        const double shear = qi(vkcom.kcal[s + 1], d);
        const double force = s < top ? shear - qi(vkcom.kcal[s + 2], d) : shear;
        terms.moment += force * height;
        text += platform::format_text("%.2f×%.2f", force, height);
        text += s > lowest ? "+" : platform::format_text("= %.2f", terms.moment);
    }
    terms.texts.push_back(text);
    return terms;
}

// Under wind: each storey's upper wind force at the wind height of its top level, its lower
// force at that of its base level, both above the foundation's base.
moment_terms wind_moment(int d) {
    const int top = top_storey_index(), lowest = lowest_storey_index();
    const double embedment = vkcom.design_policy.overturn_embedment;
    moment_terms terms;
    for (int s = top; s >= lowest; --s) {
        const float* forces = wind_part_forces(vkcom.kcal[s], d);
        const double upper_height = wind_centre_height(vkcom.kcal[s + 1], d) + embedment;
        const double base_height = wind_centre_height(vkcom.kcal[s], d) + embedment;
        terms.moment += forces[0] * upper_height + forces[1] * base_height;
        std::string text = platform::format_text("%.2f×%.2f+%.2f×%.2f", forces[0], upper_height,
                                                 forces[1], base_height);
        text += s > lowest ? "+" : platform::format_text("= %.2f", terms.moment);
        terms.texts.push_back(text);
    }
    return terms;
}

void print_overturning_table(const overturning_frame& frame, moment_terms (*moment_of)(int)) {
    print_overturning_head(frame);
    const double weight =
        cumulative_weight_a(vkcom.kcal[0]) + vkcom.design_policy.overturn_foundation_weight;
    for (int d = 0; d < 2; ++d) {
        const moment_terms terms = moment_of(d);
        const double length = vkcom.overturning_lengths[d];
        const double ratio = terms.moment != 0 ? weight * length / (2 * terms.moment) : 0.0;
        const double cut = truncate_decimals(ratio, 2);
        for (size_t k = 0; k < terms.texts.size(); ++k)
            put_text_line(k == 0 ? platform::format_text(frame.first_row, direction_marks[d],
                                                         weight / 2, length, terms.texts[k].c_str(),
                                                         cut, cut >= 1.0 ? "OK" : "NG")
                                 : platform::format_text(wind_next_row, terms.texts[k].c_str()));
        put_text_line(d == 0 ? frame.separator : frame.bottom);
    }
}

}  // namespace

int print_uplift_check() {
    const bool heavy_snow = vkcom.general_items.heavy_snow_flag != 0;
    put_text_line("   浮上がりの検討");
    put_text_line(heavy_snow ? platform::format_text("%-60s", uplift_formula) : uplift_formula);
    for (const char* line : uplift_heading_lines) put_text_line(line);
    put_text_line(heavy_snow ? holding_legend_snow : holding_legend);
    print_uplift_head();
    uplift_rows rows;
    const int nx = std::min(vkcom.spnmax[0], node_grid_size);
    const int ny = std::min(vkcom.spnmax[1], node_grid_size);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            rows.start_node(platform::format_text("%-5s%-5s", grid_name(1, y).c_str(),
                                                  grid_name(0, x).c_str()));
            for (int s = top_storey_index(); s >= lowest_storey_index(); --s)
                print_node_storey(s, x, y, rows);
        }
    put_text_line(uplift_bottom);
    select_analysis_case(0);
    return 0;
}

int print_overturning_check() {
    put_heading_line("4.4   転倒の検討", overturning_contents_entry);
    for (const char* line : overturning_legend) put_text_line(line);
    print_overturning_table(seismic_frame, seismic_moment);
    print_overturning_table(wind_frame, wind_moment);
    return 0;
}
