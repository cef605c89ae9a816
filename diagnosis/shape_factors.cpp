#include "diagnosis/shape_factors.h"

#include "calc/decimal_cut.h"
#include "calc/wall_quantity/eccentricity.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/missing_curves.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/storey_table_rows.h"
#include "model/building_model.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int page_check_lines = 64;
constexpr int entered_ds = 4;  // of the Ai direct input of a storey and direction
constexpr int entered_fes = 5;

diagnosis_result_arrays& results() {
    return diagnosis_results;
}

void put_lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) put_text_line(line);
}

std::vector<int> storeys_printed() {
    return printed_storeys(curve_storey_levels(), non_timber_first_storey());
}

// The three separators of a closing table: before the X top row, before the Y top row and
// between storeys.
struct separators {
    const char* x_top;
    const char* y_top;
    const char* inner;
};

void put_both_directions(const separators& lines,
                         const std::function<std::string(int storey, int direction,
                                                         const std::string& label)>& row_text) {
    const std::vector<int> storeys = storeys_printed();
    for (int d = 0; d < diagnosis_directions; ++d)
        put_storey_rows(storeys, d, d == 0 ? lines.x_top : lines.y_top, lines.inner,
                        [&](int s, const std::string& label) { return row_text(s, d, label); });
}

// A value the designer entered in the Ai direct input of the zone in force; 0 where none.
float entered_value(int s, int d, int k) {
    const float x = vkcom.ai_inputs[current_zone][s][d][k];
    return std::fabs(x) > 0.00001f ? x : 0.0f;
}

const char* entered_mark(int flag) {
    return flag != 0 ? "   *" : "    ";
}

// A factor the designer entered, marked; blank where the factor would come from the curve.
std::string entered_factor(int flag, float value) {
    return flag != 0 ? platform::format_text("%4s%6.3f", entered_mark(flag), value)
                     : std::string(10, ' ');
}

// The held-strength row of a storey without curve: no Pu and no Qun, Ds and Fes only when
// entered.
std::string unevaluated_held_row(int s, int d, const std::string& label) {
    return platform::format_text(
        " │  %2d階  │ %6s │  評価不能  │ %s │ %s │ %10.2f │            │",
        report_storey_number(s), label.c_str(),
        entered_factor(results().ds_input_flag[s][d], results().structure_factor_ds[s][d]).c_str(),
        entered_factor(results().fes_input_flag[s][d], results().shape_factor_fes[s][d]).c_str(),
        results().ultimate_seismic_force[d][s + 1]);
}

// True when the storey has a curve in the direction but no Fes to require its held strength
// by: the direction has no stiffness ratio and the designer entered none.
bool required_strength_unknown(int s, int d) {
    return !storeys_without_stiffness(d).empty() && results().fes_input_flag[s][d] == 0;
}

// The held-strength row of a storey without Fes: its Pu and Ds, no Qun.
std::string held_row_without_fes(int s, int d, const std::string& label) {
    return platform::format_text(
        " │  %2d階  │ %6s │%11.2f │ %4s%6.3f │            │ %10.2f │            │",
        report_storey_number(s), label.c_str(), results().held_strength[s][d],
        entered_mark(results().ds_input_flag[s][d]), results().structure_factor_ds[s][d],
        results().ultimate_seismic_force[d][s + 1]);
}

// The shape-factor row of a storey without curve: its wall lines have no stiffness, so
// neither its eccentricity nor its stiffness ratio, nor the factors of them, are known.
std::string unevaluated_factor_row(int s, const std::string& label) {
    return platform::format_text(
        " │  %2d階  │ %6s │        │        │        │        │        │",
        report_storey_number(s), label.c_str());
}

// The shape-factor row of a storey with a curve in a direction without stiffness ratio: its
// eccentricity only.
std::string eccentricity_only_factor_row(int s, int d, const std::string& label) {
    return platform::format_text(
        " │  %2d階  │ %6s │%8.3f│%8.3f│        │        │        │", report_storey_number(s),
        label.c_str(), results().eccentricity_ratio[s][d], results().eccentricity_factor[s][d]);
}

// The judgement row of a storey not evaluated: no strengths, no score and no verdict, but
// the reason in short: no curve, or a curve without stiffness.
std::string unevaluated_judgement_row(int s, int d, const std::string& label) {
    return platform::format_text(" │  %2d階  │ %6s │            │            │            │%s│",
                                 report_storey_number(s), label.c_str(),
                                 curve_without_stiffness(s, d) ? "  評価不能(剛性求まらず)  "
                                                               : "    評価不能(曲線なし)    ");
}

// The judgement row of a storey without Fes: its strength, no Qun, no score and no verdict.
std::string judgement_row_without_fes(int s, int d, const std::string& label) {
    return platform::format_text(
        " │  %2d階  │ %6s │            │ %10.2f │            │   評価不能(剛性率不明)   │",
        report_storey_number(s), label.c_str(), results().held_strength[s][d]);
}

// Under the judgement, for every storey not judged, why.
void put_unevaluated_notes() {
    for (int d = 0; d < diagnosis_directions; ++d)
        for (int s : storeys_printed()) {
            std::string reason;
            if (held_strength_unevaluated(s, d))
                reason = unevaluated_reason(s, d);
            else if (required_strength_unknown(s, d))
                reason = unknown_stiffness_ratio_reason(d);
            else
                continue;
            put_text_line(platform::format_text("  ※%2d階 %s：%sのため保有水平耐力を評価できません",
                                                report_storey_number(s),
                                                direction_label(d, true).c_str(), reason.c_str()));
        }
}

// Under the shape factors: why a direction has no stiffness ratio, a first storey counted
// as rigid, and the Fes entered for a storey judged, which the held strength takes instead
// of the one in the table.
void put_factor_notes() {
    for (int d = 0; d < diagnosis_directions; ++d) {
        for (const std::string& note : stiffness_ratio_notes(d)) put_text_line(note);
        if (first_storey_counted_rigid(d)) put_text_line(rigid_first_storey_note(d));
    }
    for (int d = 0; d < diagnosis_directions; ++d)
        for (int s : storeys_printed())
            if (!held_strength_unevaluated(s, d))
                if (const float fes = entered_value(s, d, entered_fes); fes != 0.0f)
                    put_text_line(platform::format_text(
                        "  ※%2d階 %s：保有水平耐力の算定には直接入力のＦｅｓ%6.3fを用います",
                        report_storey_number(s), direction_label(d, true).c_str(), fes));
}

}  // namespace

int eccentricity_shape_factor(float ratio, float& fe) {
    fe = static_cast<float>(eccentricity_factor(ratio));
    return 0;
}

int out_reduction_factors() {
    keep_lines_together(page_check_lines);
    put_lines({" ", "偏心率と剛性率による形状特性係数Ｆｅｓ",
               " ┌─────────┬────┬────┬────┬────┬────┐",
               " │                  │ 偏心率 │(偏心率)│ 剛性率 │(剛性率)│形状特性│",
               " │                  │   Re   │   Fe   │   Rs   │   Fs   │係数 Fes│"});
    for (int s = curve_storey_levels() - 1; s >= 0; --s)
        for (int d = 0; d < diagnosis_directions; ++d) {
            eccentricity_shape_factor(results().eccentricity_ratio[s][d],
                                      results().eccentricity_factor[s][d]);
            // Without a stiffness ratio, neither Fs nor Fes.
            const float reduction = results().stiffness_ratio_reduction[s][d];
            float fs = 0.0f;
            if (storeys_without_stiffness(d).empty())
                fs = reduction > 0.000001f ? 1.0f / reduction : 1.0f;
            results().shape_factor_fs[s][d] = fs;
            results().shape_factor_fes[s][d] =
                results().eccentricity_factor[s][d] * results().shape_factor_fs[s][d];
        }
    put_both_directions(
        {" ├────┬────┼────┼────┼────┼────┼────┤", " ├────┼────┼────┼────┼────┼────┼────┤",
         " ├────┤        ├────┼────┼────┼────┼────┤"},
        [](int s, int d, const std::string& label) {
            if (held_strength_unevaluated(s, d)) return unevaluated_factor_row(s, label);
            if (!storeys_without_stiffness(d).empty())
                return eccentricity_only_factor_row(s, d, label);
            return platform::format_text(
                " │  %2d階  │ %6s │%8.3f│%8.3f│%8.3f│%8.3f│%8.3f│", report_storey_number(s), label.c_str(),
                results().eccentricity_ratio[s][d], results().eccentricity_factor[s][d],
                results().stiffness_ratio[s][d], results().shape_factor_fs[s][d],
                results().shape_factor_fes[s][d]);
        });
    put_text_line(" └────┴────┴────┴────┴────┴────┴────┘");
    put_factor_notes();
    return 0;
}

int out_held_strength() {
    keep_lines_together(page_check_lines);
    // Every storey slot, whatever the building's height: an entered Fes or Ds replaces the
    // computed one.
    for (int s = diagnosis_storeys - 1; s >= 0; --s)
        for (int d = 0; d < diagnosis_directions; ++d) {
            results().structure_factor_ds[s][d] = storey_curve_results[s][d].ds;
            results().fes_input_flag[s][d] = 0;
            results().ds_input_flag[s][d] = 0;
            if (const float fes = entered_value(s, d, entered_fes); fes != 0.0f) {
                results().shape_factor_fes[s][d] = fes;
                results().fes_input_flag[s][d] = 1;
            }
            if (const float ds = entered_value(s, d, entered_ds); ds != 0.0f) {
                results().structure_factor_ds[s][d] = ds;
                results().ds_input_flag[s][d] = 1;
            }
        }
    for (int s : storeys_printed())
        for (int d = 0; d < diagnosis_directions; ++d) {
            results().held_strength[s][d] = storey_curve_results[s][d].pu;
            results().required_held_strength[s][d] = results().structure_factor_ds[s][d] *
                                                     results().shape_factor_fes[s][d] *
                                                     results().ultimate_seismic_force[d][s + 1];
        }
    put_lines(
        {"保有水平耐力と必要保有水平耐力の算定   ※Ds・Fesの数値前に*がある場合は直接入力値",
         " ┌─────────┬──────┬──────┬──────┬──────┬──────┐",
         " │                  │保有する耐力│構造特性係数│形状特性係数│地震力により│ 必要保有   │",
         " │                  │(終局耐力Pu)│    Ｄｓ    │   Ｆｅｓ   │生じる力    │ 水平耐力   │",
         " │                  │    (kN)    │            │            │ Ｑud　(kN) │ Ｑun  (kN) │"});
    put_both_directions(
        {" ├────┬────┼──────┼──────┼──────┼──────┼──────┤",
         " ├────┼────┼──────┼──────┼──────┼──────┼──────┤",
         " ├────┤        ├──────┼──────┼──────┼──────┼──────┤"},
        [](int s, int d, const std::string& label) {
            if (held_strength_unevaluated(s, d)) return unevaluated_held_row(s, d, label);
            if (required_strength_unknown(s, d)) return held_row_without_fes(s, d, label);
            return platform::format_text(
                " │  %2d階  │ %6s │%11.2f │ %4s%6.3f │ %4s%6.3f │ %10.2f │%11.2f │", report_storey_number(s),
                label.c_str(), results().held_strength[s][d],
                entered_mark(results().ds_input_flag[s][d]), results().structure_factor_ds[s][d],
                entered_mark(results().fes_input_flag[s][d]), results().shape_factor_fes[s][d],
                results().ultimate_seismic_force[d][s + 1], results().required_held_strength[s][d]);
        });
    put_text_line(" └────┴────┴──────┴──────┴──────┴──────┴──────┘");
    return 0;
}

int out_judgement() {
    keep_lines_together(page_check_lines);
    put_lines(
        {"判定", " ┌─────────┬──────┬──────┬──────┬─────────────┐",
         " │                  │必要保有水平│保有水平耐力│ 耐力の評点 │                          │",
         " │                  │耐力   Ｑun │ Ｑue(=Pu)  │ Ｑue／Ｑun │          判  定          │",
         " │                  │    (kN)    │    (kN)    │            │                          "
         "│"});
    for (int s : storeys_printed())
        for (int d = 0; d < diagnosis_directions; ++d) {
            const float required = results().required_held_strength[s][d];
            const float held = results().held_strength[s][d];
            results().strength_score[s][d] =
                required > 0.00001f ? static_cast<float>(truncate_decimals(held / required, 2))
                                    : 0.0f;
        }
    put_both_directions(
        {" ├────┬────┼──────┼──────┼──────┼─────────────┤",
         " ├────┼────┼──────┼──────┼──────┼─────────────┤",
         " ├────┤        ├──────┼──────┼──────┼─────────────┤"},
        [](int s, int d, const std::string& label) {
            if (held_strength_unevaluated(s, d)) return unevaluated_judgement_row(s, d, label);
            if (required_strength_unknown(s, d)) return judgement_row_without_fes(s, d, label);
            const float score = results().strength_score[s][d];
            return platform::format_text(
                " │  %2d階  │ %6s │%11.2f │ %10.2f │ %10.2f │           %-4s           │", report_storey_number(s),
                label.c_str(), results().required_held_strength[s][d],
                results().held_strength[s][d], score, score >= 0.99999f ? "ＯＫ" : "ＮＧ");
        });
    put_text_line(" └────┴────┴──────┴──────┴──────┴─────────────┘");
    put_unevaluated_notes();
    put_text_line(" ");
    return 0;
}
