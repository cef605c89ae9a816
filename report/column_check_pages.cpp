#include "report/column_check_pages.h"

#include "calc/member_design/column_factors.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/fixed_field.h"
#include "output/frame_drawing.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

using platform::format_text;

// Where a check line's ratio field begins: the normal lines, the bearing-plate lines, the
// added-stud lines, and within the judgement text of a combined wind line.
constexpr int column_ratio_column = 67;
constexpr int plate_ratio_column = 60;
constexpr int stud_ratio_column = 82;
constexpr int judgement_ratio_column = 2;
constexpr int ratio_width = 5;

// Snow check of a column outside a heavy-snow area: its stored stresses are those
// without snow.
constexpr int snow_outside_heavy_area = 10;
constexpr int wood_grade_count = 16;

const char* const ok_text = "        ＜ 1.0　ＯＫ";
const char* const ng_text = "        ≧ 1.0　ＮＧ";
const char* const plate_mark = "(プレート設置)";
const std::string twenty_blanks(20, ' ');
const std::string eight_blanks(8, ' ');

// How the column bears on the member below: a through column and one standing on the
// foundation are shown for reference only; a bearing plate is compared with its strength;
// an added stud adds its area in the short-term checks.
enum bearing_condition { normal_bearing, through_column, on_foundation, bearing_plate, added_stud };

// The four loadings a column is checked under, in the order of the page.
enum load_term { long_term, long_term_snow, short_term_snow, horizontal_force };
constexpr load_term load_terms[] = {long_term, long_term_snow, short_term_snow, horizontal_force};

// The allowable stresses (N/cm2) the checks divide by: buckling and bearing, long and short
// term, each without and with snow.
struct working_stresses {
    float lfk, slfk, sfk, ssfk;
    float lfm, slfm, sfm, ssfm;
};

// What a page of one column reads besides its check record: the model's snow settings, the
// column's bearing condition and the bending-back factors at its node.
struct column_page {
    const column_check_record& record;
    int bearing_code;
    float bearing_value;
    float beta[2];
    bool heavy_snow;
    bool snow;
    bool short_term_bearing_judged;
};

void column_line(const std::string& text) {
    put_text_line(text);
}

double in_n_per_mm2(float stress) {
    return 0.01 * stress;
}

// force / (a × b). A divisor not above 0 (a damaged or hand-edited record) gives an
// infinite ratio: its field overflows and it is judged NG.
float ratio_of(float force, float a, float b) {
    if (!(a > 0.0f) || !(b > 0.0f)) return std::numeric_limits<float>::infinity();
    return force / (a * b);
}

const char* judgement(float ratio) {
    return ratio >= 1.0f ? ng_text : ok_text;
}

std::string with_column_ratio(const std::string& text, float ratio, int column) {
    return with_fixed_field(text, "F5.2", ratio_width, ratio, column);
}

std::string grade_name(int grade) {
    if (grade < 1 || grade > wood_grade_count) return "";
    return field_text(vkcom.wood_stresses.wood_kind_names[grade - 1]);
}

const column_check_record* record_of(const checked_column& at) {
    if (at.storey < 0 || at.storey >= storey_slot_count || vkcom.c_h[at.storey] == nullptr)
        return nullptr;
    if (at.x_index < 0 || at.x_index >= vkcom.spnmax[0] || at.y_index < 0 ||
        at.y_index >= vkcom.spnmax[1])
        return nullptr;
    const int columns = std::min(vkcom.hcnt[column_kind][at.storey], members_per_storey);
    if (at.column_index < 0 || at.column_index >= columns) return nullptr;
    const std::vector<column_check_record>& results = result_lists.column_check_results;
    const long held =
        std::min(static_cast<long>(vkcom.column_check_count), static_cast<long>(results.size()));
    if (at.check_index < 0 || at.check_index >= held) return nullptr;
    return &results[at.check_index];
}

column_page page_of(const checked_column& at, const column_check_record& record) {
    column_record& column = vkcom.c_h[at.storey][at.column_index];
    const int code = column.base_shape();
    column_page page{record,
                     code >= normal_bearing && code <= added_stud ? code : normal_bearing,
                     column.base_value(),
                     {0.8f, 0.8f},
                     vkcom.general_items.heavy_snow_flag != 0,
                     false,
                     vkcom.zone_info.short_term_bearing_check_flag != 0};
    page.snow = page.heavy_snow || vkcom.general_items.snow_load_flag != 0;
    get_column_buckling_factors(at.x_index, at.y_index, at.storey, page.beta);
    return page;
}

void heading_line(const checked_column& at, const column_check_record& record) {
    static const char* const positions[] = {"[ 内 ]", "[ 外 X ]", "[ 外 Y ]", "[ 外 X，Y ]"};
    const int code = record.wind_direction();
    if (code < 0 || code > 3) {
        column_line("");
        return;
    }
    const bool penthouse = report_storey_label(at.storey) == "PH";
    const std::string storey =
        penthouse ? "PH" : format_text("%2d", report_storey_number(at.storey));
    const std::string group_prefix = penthouse ? "P" : storey;
    column_line(format_text("階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　%s階柱　%s-%s　%sC%d　%s", storey.c_str(),
                     grid_name(1, at.y_index).c_str(), grid_name(0, at.x_index).c_str(),
                     group_prefix.c_str(), record.group_number(), positions[code]));
}

const char* buckling_formula(float slenderness) {
    if (slenderness <= 30.0001) return "λ≦30.0 : fk=fc";
    if (slenderness <= 100.0001) return "30.0＜λ≦100.0 : fk=(1.3-0.01λ)×fc";
    return "100.0＜λ : fk=(3000/(λ×λ))×fc";
}

void section_lines(const column_page& page, const column_record& column) {
    const column_check_record& r = page.record;
    column_line(format_text("柱サイズ %.1f×%.1f(cm), lk=%.2f(m), 材種：%s, A=%.1f(cm2), Ae=%.1f(cm2)",
                     r.d(), r.depth(), r.lk(), grade_name(r.grade()).c_str(), r.area(),
                     r.bearing_area()));
    const int sill_grade = column.second_kind == 0 ? 1 : column.second_kind;
    column_line(format_text("Z=%.1f(cm3), i=%.1f(cm), λ=%.1f, ほぞサイズ%.1f×%.1f(cm), 土台：%s",
                     r.z_modulus(), r.radius(), r.slenderness(), column.tenon_size[0],
                     column.tenon_size[1], grade_name(sill_grade).c_str()));
    column_line(format_text(
        "fc=%.2f(N/mm2), fb=%.2f(N/mm2), fm=%.2f(N/mm2), ft=%.2f(N/mm2), βx,y：%4.2f,%4.2f",
        in_n_per_mm2(r.fc()), in_n_per_mm2(r.fb()), in_n_per_mm2(r.fcv_support()),
        in_n_per_mm2(r.lft()), page.beta[0], page.beta[1]));
    column_line(buckling_formula(r.slenderness()));
}

// The axial force a horizontal force puts on the column: 0 seismic X, 1 seismic Y, 2 wind
// X, 3 wind Y.
float horizontal_axial(const column_check_record& r, int k) {
    return k < 2 ? r.e_axial()[k] : r.w_axial()[k - 2];
}

void axial_force_lines(const column_page& page) {
    const column_check_record& r = page.record;
    column_line(format_text("軸力　　　　[長期，積雪] %8.2f(N) %8.2f(N)", r.n_long(), r.s_axial()));
    const char* const heads[2] = {"地震時軸力 <>内はめり込み用　[Ｘ，Ｙ] 　  ",
                                  "風圧時軸力 <>内はめり込み用　[Ｘ，Ｙ] 　　"};
    for (int force = 0; force < 2; ++force) {
        const float x = horizontal_axial(r, 2 * force);
        const float y = horizontal_axial(r, 2 * force + 1);
        column_line(heads[force] + format_text("%8.2f<%8.2f>(N) %8.2f<%8.2f>(N)", x, page.beta[0] * x, y,
                                        page.beta[1] * y));
    }
}

// The eight short-term combinations: the long-term part plus and minus each horizontal
// force, with the bearing-side value in angle brackets (the horizontal force times beta).
void combination_lines(const column_page& page) {
    static const char* const heads[8] = {
        "短期(地震)　[NkX] ", "                  ", "            [NkY] ", "                  ",
        "短期(風圧)　[NwX] ", "                  ", "            [NwY] ", "                  "};
    const column_check_record& r = page.record;
    for (int k = 0; k < 8; ++k) {
        const int force = k / 2;
        const bool plus = k % 2 == 0;
        const float n = horizontal_axial(r, force);
        const float beta = page.beta[force % 2];
        const float combined = r.n_short()[k];
        const char* sign = plus ? "+" : "-";
        if (page.heavy_snow) {
            const float snow_share = r.snow_reductions()[force < 2 ? 1 : 2];
            const float released = (1.0f - beta) * n;
            column_line(heads[k] + format_text("%7.1f + %.2f × %7.1f %s %7.1f<%7.1f> = %8.1f<%8.1f>(N)",
                                        r.n_long(), snow_share, r.s_axial(), sign, n, beta * n,
                                        combined,
                                        plus ? combined - released : combined + released));
        } else {
            column_line(heads[k] + format_text("%7.1f %s %7.1f<%7.1f>　=　%8.1f<%8.1f>(N)", r.n_long(),
                                        sign, n, beta * n, combined,
                                        plus ? r.n_long() + beta * n : r.n_long() - beta * n));
        }
    }
    if (page.snow)
        column_line(format_text("短期(積雪)　[Nss] %7.1f + %.2f × %7.1f　=　%8.1f(N)", r.n_long(),
                         r.snow_short_reduction(), r.s_axial(), r.n_snow_short()));
}

void governing_force_lines(const column_check_record& r) {
    if (r.s_axial() == 0.0f || r.snow_reductions()[0] == 0.0f) {
        column_line(format_text("長期軸力NL = %.1f(N)， 短期軸力Ns = %.1f<%.1f>(N)", r.n_long_snow(),
                         r.n_short_max(), r.n_short_beta_max()));
        return;
    }
    column_line(format_text("長期軸力(常時)NL = %.1f(N)， 短期軸力Ns = %.1f<%.1f>(N)", r.n_long(),
                     r.n_short_max(), r.n_short_beta_max()));
    column_line(format_text("長期軸力(積雪)NsL = %.1f + %.2f × %.1f = %.1f(N)", r.n_long(),
                     r.snow_reductions()[0], r.s_axial(), r.n_long_snow()));
}

// A stress without snow taken back from one with the snow factor (x 100) applied; a factor
// of 0 is taken as 1.
float load_without_snow(float stored, int factor) {
    return factor == 0 ? stored : static_cast<float>(stored / (factor * 0.01));
}

float load_with_snow(float stored, int factor) {
    return static_cast<float>(stored * (factor * 0.01));
}

// The stored buckling and bearing stresses are those without snow, or outside a heavy-snow
// area those without snow, or in a heavy-snow area those with snow; the others follow by
// the snow factors. A raised bearing stress holds for both.
working_stresses working_stresses_of(const column_check_record& r) {
    working_stresses f{r.lfk(), r.lfk(), r.sfk(), r.sfk(), r.lfcv(), r.lfcv(), r.sfcv(), r.sfcv()};
    const int long_factor = r.long_snow_factor();
    const int short_factor = r.short_snow_factor();
    const bool raised = r.bearing_raised() == 1;
    if (r.snow_mode() == 0) return f;
    if (r.snow_mode() == snow_outside_heavy_area) {
        f.slfk = load_with_snow(r.lfk(), long_factor);
        f.ssfk = load_with_snow(r.sfk(), short_factor);
        if (!raised) {
            f.slfm = load_with_snow(r.lfcv(), long_factor);
            f.ssfm = load_with_snow(r.sfcv(), short_factor);
        }
    } else {
        f.lfk = load_without_snow(r.lfk(), long_factor);
        f.sfk = load_without_snow(r.sfk(), short_factor);
        if (!raised) {
            f.lfm = load_without_snow(r.lfcv(), long_factor);
            f.sfm = load_without_snow(r.sfcv(), short_factor);
        }
    }
    return f;
}

void allowable_stress_lines(const column_check_record& r, const working_stresses& f) {
    const bool raised = r.bearing_raised() == 1;
    if (r.snow_mode() == 0) {
        column_line(format_text("座屈許容応力度     Lfk = %6.2f(N/mm2)  sfk = %6.2f(N/mm2)",
                         in_n_per_mm2(f.lfk), in_n_per_mm2(f.sfk)));
        column_line(format_text("曲げ許容応力度     Lfb = %6.2f(N/mm2) sfb = %6.2f(N/mm2)",
                         in_n_per_mm2(r.lfb()), in_n_per_mm2(r.sfb())));
        column_line(format_text("めり込み許容応力度 Lfm = %6.2f(N/mm2) sfm = %6.2f(N/mm2)%s",
                         in_n_per_mm2(f.lfm), in_n_per_mm2(f.sfm), raised ? "　(50％割増)" : ""));
        column_line(format_text("引張り許容応力度   Lft = %6.2f(N/mm2) sft = %6.2f(N/mm2)",
                         in_n_per_mm2(r.lft()), in_n_per_mm2(r.sft())));
        return;
    }
    const char* raised_mark = raised ? "　(割増)" : "";
    // The snow bearing line is named in full outside a heavy-snow area when the stress was
    // raised, and in a heavy-snow area when it was not.
    const bool full_snow_label = (r.snow_mode() == snow_outside_heavy_area) == raised;
    column_line(format_text("座屈許容応力度             Lfk = %6.2f(N/mm2)   sfk = %6.2f(N/mm2)",
                     in_n_per_mm2(f.lfk), in_n_per_mm2(f.sfk)));
    column_line(format_text("座屈許容応力度(積雪)      sLfk = %6.2f(N/mm2)  ssfk = %6.2f(N/mm2)",
                     in_n_per_mm2(f.slfk), in_n_per_mm2(f.ssfk)));
    column_line(format_text("曲げ許容応力度             Lfb = %6.2f(N/mm2)   sfb = %6.2f(N/mm2)",
                     in_n_per_mm2(r.lfb()), in_n_per_mm2(r.sfb())));
    column_line(format_text("めり込み許容応力度         Lfm = %6.2f(N/mm2)   sfm = %6.2f(N/mm2)%s",
                     in_n_per_mm2(f.lfm), in_n_per_mm2(f.sfm), raised_mark));
    column_line(format_text("%ssLfm = %6.2f(N/mm2)  ssfm = %6.2f(N/mm2)%s",
                     full_snow_label ? "めり込み許容応力度(積雪)  " : "めり込み(積雪)            ",
                     in_n_per_mm2(f.slfm), in_n_per_mm2(f.ssfm), raised_mark));
    column_line(format_text("引張り許容応力度           Lft = %6.2f(N/mm2)   sft = %6.2f(N/mm2)",
                     in_n_per_mm2(r.lft()), in_n_per_mm2(r.sft())));
}

// Uniform wind load (N/m x 100) and wind moment (N·cm) on an outer column, by axis (0 X,
// 1 Y) and side.
float wind_load(const column_check_record& r, int axis, bool windward) {
    if (windward) return axis == 0 ? r.w_x() : r.w_y();
    return axis == 0 ? r.w_x_leeward() : r.w_y_leeward();
}

float wind_moment(const column_check_record& r, int axis, bool windward) {
    if (windward) return axis == 0 ? r.m_x() : r.m_y();
    return axis == 0 ? r.m_x_leeward() : r.m_y_leeward();
}

void wind_load_lines(const column_check_record& r) {
    static const char* const heads[4] = {"風上X", "風上Y", "風下X", "風下Y"};
    for (int k = 0; k < 4; ++k) {
        const int axis = k % 2;
        const bool windward = k < 2;
        column_line(format_text("%s　ω = %6.2f × %4.2f × %5.3f = %7.2f(N/m)　　Mw = %7.2f(kN･cm)",
                         heads[k], r.q()[axis], windward ? r.cf_windward() : r.cf_leeward(),
                         0.01 * r.width()[axis], 0.01 * wind_load(r, axis, windward),
                         0.001 * wind_moment(r, axis, windward)));
    }
    column_line("");
}

bool term_shown(const column_page& page, load_term term) {
    if (term == long_term_snow) return page.heavy_snow;
    if (term == short_term_snow) return page.snow;
    return true;
}

bool short_term(load_term term) {
    return term == short_term_snow || term == horizontal_force;
}

// The axial force of a loading; the bearing checks take the horizontal-force combination
// with the bending-back factors.
float term_force(const column_check_record& r, load_term term, bool bearing) {
    switch (term) {
        case long_term:
            return r.n_long();
        case long_term_snow:
            return r.n_long_snow();
        case short_term_snow:
            return r.n_snow_short();
        case horizontal_force:
            break;
    }
    return bearing ? r.n_short_beta_max() : r.n_short_max();
}

float buckling_stress(const working_stresses& f, load_term term) {
    const float stresses[] = {f.lfk, f.slfk, f.ssfk, f.sfk};
    return stresses[term];
}

float bearing_stress(const working_stresses& f, load_term term) {
    const float stresses[] = {f.lfm, f.slfm, f.ssfm, f.sfm};
    return stresses[term];
}

void buckling_checks(const column_page& page, const working_stresses& f) {
    static const char* const heads[] = {
        "座屈    (常時)     NL/(A×Lfk)   = ", "座屈    (雪長期)  NsL/(A×sLfk)  = ",
        "座屈    (雪短期)  Nss/(A×ssfk)  = ", "座屈    (水平力)   Ns/(A×sfk)   = "};
    const column_check_record& r = page.record;
    for (load_term term : load_terms) {
        if (!term_shown(page, term)) continue;
        const float n = term_force(r, term, false);
        const float stress = buckling_stress(f, term);
        const float ratio = ratio_of(n, r.area(), stress);
        column_line(with_column_ratio(heads[term] +
                            format_text("%7.1f / (%6.1f × %7.2f) =", n, r.area(), stress) +
                            judgement(ratio),
                        ratio, column_ratio_column));
    }
}

// Axial force with wind bending on the windward and the leeward side, each about the axis
// whose ratio governed the calculation.
void combined_wind_checks(const column_page& page) {
    const column_check_record& r = page.record;
    const float n = page.heavy_snow ? r.n_long_snow() : r.n_long();
    for (bool windward : {true, false}) {
        const int axis =
            (windward ? r.wind_ratio_axis() : r.wind_ratio_leeward_axis()) == 0 ? 0 : 1;
        const float moment = wind_moment(r, axis, windward);
        const float ratio =
            ratio_of(n, r.area(), r.sfk()) + ratio_of(moment, r.z_modulus(), r.sfb());
        const std::string judged =
            with_column_ratio(std::string("=") + judgement(ratio), ratio, judgement_ratio_column);
        column_line(format_text("%sNw/(A ×sfk)+Mw/(Z×sfb) = %7.1f/(%6.1f×%6.1f)+%7.1f/(%6.1f×%6.1f) %s",
                         windward ? "風上" : "風下", n, r.area(), r.sfk(), moment, r.z_modulus(),
                         r.sfb(), judged.c_str()));
    }
}

// A bearing plate's strength (N) under a loading: the entered long-term strength (kN), at
// least 1e-5 N, raised by the loading's factor.
float plate_strength(const column_page& page, load_term term) {
    const bool raised = page.record.bearing_raised() == 1;
    double factor = 2.0 / 1.1;
    switch (term) {
        case long_term:
            factor = raised ? 1.5 / 1.1 : 1.0;
            break;
        case long_term_snow:
            factor = raised ? 1.5 / 1.1 : 1.43 / 1.1;
            break;
        case short_term_snow:
            factor = raised ? 2.0 / 1.1 : 1.6 / 1.1;
            break;
        case horizontal_force:
            break;
    }
    const double strength = std::max(1000.0 * page.bearing_value, 1e-5);
    return static_cast<float>(strength * factor);
}

// The bearing check against a plate: the force over the plate's strength.
std::string plate_bearing_line(const column_page& page, load_term term, float n, bool judged) {
    static const char* const heads[] = {
        "めり込み(常時)     NL/プレート耐力  = ", "めり込み(雪長期)  NsL/プレート耐力  = ",
        "めり込み(雪短期)  Nss/プレート耐力  = ", "めり込み(水平力)   Ns/プレート耐力  = "};
    const float strength = plate_strength(page, term);
    const float ratio = n / strength;
    const std::string tail = (judged ? judgement(ratio) : eight_blanks) + plate_mark;
    return with_column_ratio(heads[term] + format_text("%7.1f / %7.1f  =", n, strength) + tail, ratio,
                      plate_ratio_column);
}

// A short-term bearing check with the added stud's area beside the column's.
std::string stud_bearing_line(const column_page& page, load_term term, float n, float stress,
                              bool judged) {
    const char* head = term == horizontal_force ? "めり込み(水平力)   Ns/((Ae+間柱)×sfm)  = "
                                                : "めり込み(雪短期)  Nss/((Ae+間柱)×ssfm) = ";
    const float ae = page.record.bearing_area();
    const float ratio = ratio_of(n, ae + page.bearing_value, stress);
    const std::string tail = judged                     ? judgement(ratio)
                             : term == horizontal_force ? twenty_blanks
                                                        : eight_blanks;
    return with_column_ratio(
        head + format_text("%7.1f / ((%6.1f+%5.1f) × %7.2f) =", n, ae, page.bearing_value, stress) +
            tail,
        ratio, stud_ratio_column);
}

// The bearing check of a loading as the column's bearing condition has it: normal, for
// reference only, against a plate, or with an added stud in the short term.
std::string bearing_line(const column_page& page, load_term term, float n, float stress) {
    static const char* const heads[] = {
        "めり込み(常時)     NL/(Ae×Lfm)  = ", "めり込み(雪長期)  NsL/(Ae×sLfm) = ",
        "めり込み(雪短期)  Nss/(Ae×ssfm) = ", "めり込み(水平力)   Ns/(Ae×sfm)  = "};
    const bool judged = !short_term(term) || page.short_term_bearing_judged;
    if (page.bearing_code == bearing_plate) return plate_bearing_line(page, term, n, judged);
    if (page.bearing_code == added_stud && short_term(term))
        return stud_bearing_line(page, term, n, stress, judged);
    const float ae = page.record.bearing_area();
    const float ratio = ratio_of(n, ae, stress);
    const std::string normal =
        heads[term] + format_text("%7.1f / (%6.1f × %7.2f) =", n, ae, stress);
    if (page.bearing_code == through_column)
        return with_column_ratio(normal + "       (通し柱のため未判定：参考値)", ratio, column_ratio_column);
    if (page.bearing_code == on_foundation)
        return with_column_ratio(normal + "       (基礎直接のため未判定：参考値)", ratio, column_ratio_column);
    return with_column_ratio(normal + (judged ? judgement(ratio) : twenty_blanks), ratio, column_ratio_column);
}

void bearing_checks(const column_page& page, const working_stresses& f) {
    for (load_term term : load_terms)
        if (term_shown(page, term))
            column_line(bearing_line(page, term, term_force(page.record, term, true),
                              bearing_stress(f, term)));
}

struct legend_entry {
    const char* symbol;  // null for an empty line
    const char* description;
    const char* unit;  // "" for none
};

const legend_entry legend_entries[] = {
    {"lk", "座屈長さ", "(m)"},
    {"A", "断面積", "(cm2)"},
    {"Ae", "有効断面積   (A - ほぞ断面積)", "(cm2)"},
    {nullptr, "", ""},
    {"Z", "断面係数", "(cm3)"},
    {"i", "断面２次半径", "(cm)"},
    {"λ", "有効細長比", ""},
    {nullptr, "", ""},
    {"fc", "圧縮許容応力度", "(N/mm2)"},
    {"fb", "曲げ許容応力度", "(N/mm2)"},
    {"fm", "めり込み許容応力度", "(N/mm2)"},
    {"ft", "引張り許容応力度", "(N/mm2)"},
    {"fk", "座屈許容応力度", "(N/mm2)"},
    {"βx,y", "周辺部材の曲げ戻し効果を表す係数（めり込み水平力用）", ""},
    {nullptr, "", ""},
    {"ω", "風圧時等分布荷重    (外柱)", "(N/m)"},
    {"Mw", "風圧時曲げモーメント(外柱)", "(kN･cm)"},
    {nullptr, "", ""},
    {"Lfk", "座屈許容応力度 長期", "(N/mm2)"},
    {"sLfk", "座屈許容応力度 長期(積雪時)", "(N/mm2)"},
    {"Lfb", "曲げ許容応力度 長期", "(N/mm2)"},
    {"Lfm", "めり込み許容応力度 長期", "(N/mm2)"},
    {"sLfm", "めり込み許容応力度 長期(積雪時)", "(N/mm2)"},
    {"Lft", "引張り許容応力度  長期", "(N/mm2)"},
    {nullptr, "", ""},
    {"sfk", "座屈許容応力度 短期", "(N/mm2)"},
    {"ssfk", "座屈許容応力度 短期(積雪時)", "(N/mm2)"},
    {"sfb", "曲げ許容応力度 短期", "(N/mm2)"},
    {"sfm", "めり込み許容応力度 短期", "(N/mm2)"},
    {"ssfm", "めり込み許容応力度 短期(積雪時)", "(N/mm2)"},
    {"sft", "引張り許容応力度  短期", "(N/mm2)"},
    {nullptr, "", ""},
    {"NL", "長期軸力（常時)", "(N)"},
    {"NsL", "長期軸力 (積雪時)", "(N)"},
    {"Nss", "短期軸力（積雪時)", "(N)"},
    {"Ns", "短期軸力（水平力)", "(N)"},
    {"NkX", "短期軸力（地震時Ｘ方向)", "(N)"},
    {"NkY", "短期軸力（地震時Ｙ方向)", "(N)"},
    {"NwX", "短期軸力（風圧時Ｘ方向)", "(N)"},
    {"NwY", "短期軸力（風圧時Ｙ方向)", "(N)"},
};

// The symbol in 10 bytes, ":" and three blanks, the description from byte 14 and the unit
// from byte 54.
std::string legend_line(const legend_entry& entry) {
    if (entry.symbol == nullptr) return "";
    if (*entry.unit == '\0') return format_text("%-10s:   %s", entry.symbol, entry.description);
    return format_text("%-10s:   %-40s%s", entry.symbol, entry.description, entry.unit);
}

}  // namespace

void print_column_check_results(const checked_column& column) {
    const column_check_record* record = record_of(column);
    if (record == nullptr) return;
    heading_line(column, *record);
    column_line("");
    print_column_check_details(column);
}

void print_column_check_details(const checked_column& column) {
    const column_check_record* record = record_of(column);
    if (record == nullptr) return;
    const column_page page = page_of(column, *record);
    section_lines(page, vkcom.c_h[column.storey][column.column_index]);
    axial_force_lines(page);
    combination_lines(page);
    governing_force_lines(*record);
    const working_stresses stresses = working_stresses_of(*record);
    allowable_stress_lines(*record, stresses);
    wind_load_lines(*record);
    buckling_checks(page, stresses);
    combined_wind_checks(page);
    bearing_checks(page, stresses);
}

void print_column_check_legend() {
    select_text_target(nullptr, 1);
    column_line("柱断面検定　凡例");
    column_line("");
    column_line("");
    for (const legend_entry& entry : legend_entries) column_line(legend_line(entry));
    print_richedit_pages_106x73(10, 6);
    new_page();
}
