/*
 * Checks the secondary-member entries of the building model and calculates the accepted ones as
 * simple beams or cantilevers under uniform load. The check records a status and sets `valid`,
 * which the calculation requires, so it has to run first. For an accepted entry, `calculate` fills
 * one result with loads, stresses and deflections, and the writing routines print from it without
 * going back to the entry's values. Output passes through a single line routine, and
 * `calculator_output_to_memo` decides between a full sheet and a one-line verdict.
 */
#include "input/calculators/secondary_members.h"

#include "calc/wall_quantity/storey_forces.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/timber_allowables.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "output/fixed_field.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cmath>
#include <cstring>

using platform::format_text;

// The project reader takes the kinds the page lists, no other.
static_assert(secondary_member_kind_count == secondary_member_kinds);

namespace {

// Acceptance ranges of a kind (cm): b, D and the length, then the tributary width.
struct kind_limits {
    float max_width, max_depth, max_length, max_tributary;
    bool checks_slope, checks_wind, wind_coefficient_nonzero, checks_young_modulus;
};

// Indexed by the kind's number, like the sheet titles below. The assertion above guards the count
// alone, so a new or moved kind needs its row put at the same position in both tables.
constexpr kind_limits limits_of_kind[secondary_member_kind_count] = {
    {20, 60, 1000.001f, 301, true, true, false, true},   // rafter, span
    {20, 60, 210, 301, true, true, false, true},         // rafter, eaves
    {20, 33, 728, 401, false, true, false, true},        // purlin, span
    {20, 33, 210, 401, false, true, false, true},        // purlin, eaves
    {20, 33, 546, 401, false, false, false, true},       // ridge beam
    {20, 33, 546, 401, false, false, false, true},       // joist
    {30, 30, 546, 451, false, true, true, true},         // stud
    {30, 80, 546, 451, false, true, true, false},        // wind beam
};

// Used directly as format strings: each title needs exactly one %d, which receives the entry
// number counted from 1.
const char* const sheet_titles[secondary_member_kind_count] = {
    "No.%d  たる木・一般部", "No.%d  たる木・軒先部", "No.%d  母屋・一般部", "No.%d  母屋・軒先部",
    "No.%d  棟木",          "No.%d  根太",          "No.%d  間柱",          "No.%d  耐風梁(単純梁)"};

bool is_cantilever(int kind) { return kind == rafter_eaves || kind == purlin_eaves; }
bool has_slope(int kind) { return kind == rafter_span || kind == rafter_eaves; }
// Covers the rafters, the purlins and the ridge beam, and depends on these being numbered before
// the joist.
bool carries_roof_loads(int kind) { return kind <= ridge_beam; }
// The ridge beam and the joist, numbered between the purlins and the stud, are the two kinds left
// out.
bool bears_wind(int kind) { return kind <= purlin_eaves || kind == stud || kind == wind_beam; }
// Studs and wind beams come after the joist and get no deflection check.
bool has_deflection(int kind) { return kind <= joist; }

// The wind beam may lack a Young's modulus, as neither a deflection nor an E line is produced for
// it. The tests on bending and shear also protect the divisions by these stresses in `calculate`.
bool stresses_missing(int kind, const species_stresses& s) {
    return s.bending < 0.00001f || s.shear < 0.00001f || (kind != wind_beam && s.young < 0.00001f);
}

// Cantilevers are measured by their overhang and the other kinds by their span; the length not
// used by the kind may hold anything.
float length_of(const secondary_member_entry& entry) {
    return is_cantilever(entry.sm_kind) ? entry.sm_values[sm_overhang] : entry.sm_values[sm_span];
}

// Both limits are themselves accepted: a tributary width of exactly 10 passes.
bool outside(float x, float low, float high) { return x < low || x > high; }

// The input check of one entry: status 0 not in use, 1 accepted, 2 input errors.
int entry_status(const secondary_member_entry& entry) {
    const float* v = entry.sm_values;
    const float length = length_of(entry);
    if (v[sm_width] == 0 && v[sm_depth] == 0 && length == 0) return 0;
    // Also treats as unused an entry that has a span but no section: b = 0, D = 0, overhang 0 and
    // span 300 gives status 0, not an error.
    if (v[sm_width] == 0 && v[sm_depth] == 0 && v[sm_overhang] == 0) return 0;
    // The kind and the species are tested before they are used to look up the limits and the
    // stresses, so this order must stay.
    if (entry.sm_kind < 0 || entry.sm_kind >= secondary_member_kind_count) return 2;
    if (!known_species(entry.sm_species)) return 2;
    const kind_limits& k = limits_of_kind[entry.sm_kind];
    const bool section_ok = !outside(v[sm_width], 1, k.max_width) && v[sm_depth] > 0.000001f &&
                            v[sm_depth] <= k.max_depth && length > 0.000001f && length <= k.max_length;
    const float c = v[sm_wind_coefficient];
    // Slope and wind values are tested just for the kinds that use them, so leftovers in hidden
    // boxes do not reject an entry. A wind coefficient of 0 is refused for studs and wind beams,
    // whose design load is wind alone, but allowed for rafters and purlins.
    const bool rest_ok =
        !outside(v[sm_tributary_width], 10, k.max_tributary) &&
        !(k.checks_slope && outside(v[sm_slope], 0.1f, 90)) && !outside(v[sm_young_reduction], 50, 100) &&
        !(k.checks_wind && (outside(v[sm_wind_height], 1, 13) || outside(c, -2, 2))) &&
        !(k.wind_coefficient_nonzero && c == 0) && !stresses_missing(entry.sm_kind, stresses_of(entry.sm_species));
    return section_ok && rest_ok ? 1 : 2;
}

// The message lines of an entry in error; the rules name the fields, not the ranges.
void write_messages(const secondary_member_entry& entry) {
    // Works from the kind predicates and not from `limits_of_kind`, because an entry whose kind is
    // outside the list also arrives here and must not index the table.
    const int kind = entry.sm_kind;
    const float* v = entry.sm_values;
    const bool wide_kind = kind == stud || kind == wind_beam;
    const float c = v[sm_wind_coefficient];
    auto message = [](bool broken, const char* text) {
        if (broken) out_secondary_member_line(text);
    };
    message(v[sm_width] <= 0.00001f || v[sm_width] > (wide_kind ? 30 : 20), " エラー！　　　材幅の値が不正です");
    message(v[sm_depth] <= 0.00001f || v[sm_depth] > 80, " エラー！　　　材せいの値が不正です");
    message(is_cantilever(kind) && outside(v[sm_overhang], 10, 210), " エラー！　　　軒出の値が不正です");
    // These span limits, and the tributary widths below, repeat those of `limits_of_kind`; a
    // change to one has to be made in the other as well.
    const float max_span = kind == rafter_span ? 1000.001f : kind == purlin_span ? 728 : 546;
    message(!is_cantilever(kind) && outside(v[sm_span], 10, max_span),
            " エラー！　　　スパンの値が不正です");
    const float max_tributary = has_slope(kind) ? 301 : wide_kind ? 451 : 401;
    message(outside(v[sm_tributary_width], 10, max_tributary), " エラー！　　　負担幅の値が不正です");
    message(has_slope(kind) && outside(v[sm_slope], 0.1f, 90), " エラー！　　　勾配の値が不正です");
    message(outside(v[sm_young_reduction], 50, 100), " エラー！　　　ヤング係数の値が不正です");
    message(bears_wind(kind) && outside(v[sm_wind_height], 1, 13), " エラー！　　　風速算定高さの値が不正です");
    message(bears_wind(kind) && (outside(c, -2, 2) || (wide_kind && c == 0)),
            " エラー！　　　風力係数の値が不正です");
    // A species outside the table has no stresses to look up: it is named like one
    // whose stresses are missing.
    if (!known_species(entry.sm_species) || stresses_missing(kind, stresses_of(entry.sm_species)))
        out_secondary_member_line(missing_stresses_message(entry.sm_species));
}

void begin_listing_document() {
    select_text_target(nullptr, 1);
    report_page_pending = 1;
    report_document_open = 1;
}

}  // namespace

// The text-input form or its calculator page may not exist when a sheet is asked for; a null memo
// is then passed on instead of reaching through a missing object.
void out_secondary_member_line(const std::string& text) {
    write_calculator_line(Tinp && Tinp->secondary_member_calculator ? &Tinp->secondary_member_calculator->frame.memo
                                                                   : nullptr,
                          text);
}

void check_secondary_member_input(int selector) {
    const checked_entries scope(selector);
    if (scope.none()) return;
    bool any_in_use = false;
    // All statuses are settled before the first line is written, because opening the document
    // below depends on whether any entry is in use.
    for (int i = scope.first; i <= scope.last; ++i) {
        secondary_member_entry& entry = vkcom.secondary_members[i];
        calculator_entry_status[i] = entry_status(entry);
        entry.valid = calculator_entry_status[i] == 1 ? 1 : 0;
        any_in_use = any_in_use || calculator_entry_status[i] != 0;
    }
    // The silent check still leaves the statuses and `valid` updated, which is all that a caller
    // about to calculate needs.
    if (selector == 99) return;
    // A listing of all entries opens its document before its first line. Memo output, a single
    // entry and a model with no entry in use leave the document flags alone.
    if (selector == -1 && vkcom.calculator_output_to_memo != 1 && any_in_use) begin_listing_document();
    out_secondary_member_line("２次部材　入力チェック");
    out_secondary_member_line("");
    for (int i = scope.first; i <= scope.last; ++i) {
        // Unused entries are skipped, while an accepted one gets its number with no message
        // beneath it.
        if (calculator_entry_status[i] == 0) continue;
        out_secondary_member_line(format_text("No.%d", i + 1));
        if (calculator_entry_status[i] == 2) write_messages(vkcom.secondary_members[i]);
    }
    out_secondary_member_line("");
    out_secondary_member_line("");
}

namespace {

// Every quantity of one entry's calculation, in the units the sheet prints from.
struct secondary_member_result {
    int kind = 0;
    // Lengths are in cm, the slope is the rise per 10 and alpha is a percentage.
    float b = 0, d = 0, length = 0, tributary = 0, slope = 0, alpha = 0;
    float wg = 0, wl = 0, snow_long = 0, snow_short = 0, height = 0, coefficient = 0;
    // Held in N/cm2, which suits section values in cm; the sheet divides by 100 to print N/mm2.
    species_stresses allow{};  // factored by snow
    int snow_case = 0;         // 0 none, 1 heavy-snow area, 2 snow considered
    float k_long = 1, k_short = 1;
    float area = 0, modulus = 0, inertia = 0, e0 = 0;
    // Line loads along the member in N/m. `q_b` is already multiplied by the tributary width, so
    // it is a line load too and not a pressure.
    float omega_g = 0, q_b = 0, omega_w = 0, omega_ls = 0, omega_ss = 0, omega_l = 0, omega_s = 0;
    bool long_governs_bending = false, long_governs_shear = false;
    // The moment is in N cm and the shear in N, while sigma and tau are already in N/mm2, ready to
    // compare with an allowable divided by 100.
    float moment = 0, shear = 0, sigma = 0, tau = 0;
    float delta = 0, delta_short = 0, delta_long = 0, delta_allowed = 0;
    bool doubled = false;
};

// Which load governs under the ratio of short- to long-term allowable stress.
bool long_term_governs(const secondary_member_result& r, float ratio) {
    if (r.kind == joist) return true;
    if (r.kind == wind_beam) return false;
    // Settles the case where both loads are zero: the general comparison at the end would then
    // choose the short term, whereas this line chooses the long term.
    if (r.kind == ridge_beam && r.omega_s == 0) return true;
    if (r.kind == ridge_beam && r.omega_l == 0) return false;
    // Multiplying by the ratio avoids comparing two stresses against two allowables. With a ratio
    // of 1.818, a long-term 600 N/m counts as 1090.8 and governs over a short-term 900 N/m,
    // although it is the smaller load.
    return std::fabs(r.omega_l) * ratio > std::fabs(r.omega_s);
}

float governing_load(const secondary_member_result& r, bool long_term) {
    // `calculate` leaves a joist's `omega_l` and `omega_s` at zero, so its load has to be taken
    // from `omega_g`.
    if (r.kind == joist) return std::fabs(r.omega_g);
    return std::fabs(long_term ? r.omega_l : r.omega_s);
}

// Expects an entry that passed the check: the section, the tributary width and the stresses are
// used as divisors here or in the writing routines without further tests.
secondary_member_result calculate(const secondary_member_entry& entry) {
    secondary_member_result r;
    const float* v = entry.sm_values;
    r.kind = entry.sm_kind;
    r.b = v[sm_width];
    r.d = v[sm_depth];
    r.length = length_of(entry);
    r.tributary = v[sm_tributary_width];
    r.slope = v[sm_slope];
    r.alpha = v[sm_young_reduction];
    // Studs and wind beams have no boxes for vertical loads, but the entry may still hold values
    // from another kind; zeroing them keeps these out of the result. The snow loads are treated
    // likewise for kinds that carry no roof.
    const bool wind_only = r.kind == stud || r.kind == wind_beam;
    r.wg = wind_only ? 0 : v[sm_dead_load];
    r.wl = wind_only ? 0 : v[sm_live_load];
    r.snow_long = carries_roof_loads(r.kind) ? v[sm_snow_long] : 0;
    r.snow_short = carries_roof_loads(r.kind) ? v[sm_snow_short] : 0;
    r.height = v[sm_wind_height];
    r.coefficient = v[sm_wind_coefficient];

    r.allow = stresses_of(entry.sm_species);
    // A zero short-term value stands for one not given, and is derived from the long-term one: 800
    // N/cm2 becomes 1454.4. This must come before the snow factors so that they apply to the
    // derived value too.
    if (r.allow.short_bending == 0) r.allow.short_bending = 1.818f * r.allow.bending;
    if (r.allow.short_shear == 0) r.allow.short_shear = 1.818f * r.allow.shear;
    if (entry.sm_snow_flag == 1 && carries_roof_loads(r.kind)) {
        // The heavy-snow flag takes precedence when both flags are set. With neither set the case
        // stays 0 and both factors stay 1, so the multiplications below change nothing.
        if (vkcom.general_items.heavy_snow_flag != 0) {
            r.snow_case = 1;
            r.k_long = 1.3f;
            r.k_short = 0.8f;
        } else if (vkcom.general_items.snow_load_flag != 0) {
            r.snow_case = 2;
            r.k_short = 0.8f;
        }
        r.allow.bending *= r.k_long;
        r.allow.shear *= r.k_long;
        r.allow.short_bending *= r.k_short;
        r.allow.short_shear *= r.k_short;
    }

    r.area = r.b * r.d;
    // The wind beam bends about its other axis, so the width is squared instead of the depth: b =
    // 12 and D = 24 give 24 * 144 / 6 = 576 cm3, against 1152 cm3 for the other kinds.
    r.modulus = r.kind == wind_beam ? r.d * r.b * r.b / 6 : r.b * r.d * r.d / 6;
    r.inertia = r.b * r.d * r.d * r.d / 12;
    // When creep is covered by a deformation factor, the joist keeps its full Young's modulus and
    // its deflection is doubled instead. Alpha is forced to 100 so that creep is not counted
    // twice, and the sheet prints that 100 in place of the value entered.
    r.doubled = r.kind == joist && vkcom.creep_by_deformation_factor != 0;
    if (r.doubled) r.alpha = 100;
    r.e0 = r.alpha / 100 * r.allow.young;

    // The ratio of sloping to horizontal length: a slope of 4/10 gives sqrt(16 + 100) / 10, about
    // 1.077. Kinds without a slope ignore any value left in the entry.
    const float k = has_slope(r.kind) && r.slope != 0 ? std::sqrt(r.slope * r.slope + 100) / 10 : 1.0f;
    const float width_m = r.tributary / 100;
    r.omega_g = (r.wg + r.wl) * width_m * k;
    r.q_b = width_m * static_cast<float>(vkcom.revised_wind_flag != 0 ? velocity_pressure(r.height)
                                                                      : older_velocity_pressure(r.height));
    // Keeps the sign of the coefficient, negative for uplift; later comparisons and stresses
    // therefore take magnitudes.
    r.omega_w = r.coefficient * r.q_b * k;
    if (carries_roof_loads(r.kind)) {
        r.omega_ls = r.snow_long * width_m * k;
        r.omega_ss = r.snow_short * width_m * k;
    }

    // A stud's vertical loads were zeroed above, so its long-term load is 0 and the short-term
    // wind load governs.
    if (r.kind == stud) {
        r.omega_l = r.omega_g;
        r.omega_s = r.omega_w;
    } else if (r.kind == wind_beam) {
        r.omega_l = r.omega_g + r.omega_ls;
        r.omega_s = r.q_b;
    } else if (r.kind != joist) {
        r.omega_l = r.omega_g + r.omega_ls;
        // Wind and snow are not added together: the larger in magnitude joins the dead and live
        // load, and a tie goes to snow. With 200 N/m of `omega_g`, 300 of snow and 250 of wind,
        // the short-term load is 500. The ridge beam takes no wind.
        const bool snow_governs = r.kind == ridge_beam || std::fabs(r.omega_w) <= std::fabs(r.omega_ss);
        r.omega_s = r.omega_g + (snow_governs ? r.omega_ss : r.omega_w);
    }

    // Bending and shear are decided separately, since the species may have a different
    // short-to-long ratio for each; the two checks of one sheet can therefore rest on different
    // loads.
    r.long_governs_bending = long_term_governs(r, r.allow.short_bending / r.allow.bending);
    r.long_governs_shear = long_term_governs(r, r.allow.short_shear / r.allow.shear);
    const float span_m = r.length / 100;
    const float w_bending = governing_load(r, r.long_governs_bending);
    const float w_shear = governing_load(r, r.long_governs_shear);
    const bool cantilever = is_cantilever(r.kind);
    // wL2/8, or wL2/2 for a cantilever, gives N m, and the factor 100 turns it into N cm: 500 N/m
    // over 182 cm gives 207.025 N m, that is 20702.5 N cm. The matching shear is 500 * 1.82 / 2 =
    // 455 N.
    r.moment = w_bending * span_m * span_m / (cantilever ? 2 : 8) * 100;
    r.shear = w_shear * span_m / (cantilever ? 1 : 2);
    r.sigma = r.moment / r.modulus / 100;
    // The peak shear stress of a rectangular section is 1.5 times the mean; dividing by 100
    // converts N/cm2 to N/mm2.
    r.tau = 1.5f * r.shear / r.area / 100;

    // Lengths stay in cm here, so the loads below are divided by 100 to become N/cm and the
    // deflections come out in cm.
    const float l4 = r.length * r.length * r.length * r.length;
    if (r.kind == joist) {
        r.delta = 5 * std::fabs(r.omega_g) / 100 * l4 / (384 * r.e0 * r.inertia) * (r.doubled ? 2 : 1);
    } else if (has_deflection(r.kind)) {
        const float factor = cantilever ? 1 : 5;
        const float divisor = cantilever ? 8 : 384;
        // The short-term deflection uses the full modulus and the long-term one the reduced E0,
        // and the larger counts. With alpha at 50 the long-term load deflects twice as much per
        // N/m, so it decides as soon as it exceeds half the short-term load.
        r.delta_short = factor * std::fabs(r.omega_s) / 100 * l4 / (divisor * r.allow.young * r.inertia);
        r.delta_long = factor * std::fabs(r.omega_l) / 100 * l4 / (divisor * r.e0 * r.inertia);
        r.delta = r.delta_short > r.delta_long ? r.delta_short : r.delta_long;
    }
    // The limit is 1/200 of the length except for joists, which get 1/300, or 1/250 when the
    // deflection was doubled: for 300 cm that is 1.5, 1.0 and 1.2 cm. `write_checks` prints these
    // fractions as fixed text, so both places must change together.
    r.delta_allowed = r.kind != joist ? r.length * 0.005f : r.doubled ? r.length * 0.004f : r.length / 300;
    return r;
}

// The species name blank-padded, or cut between characters, to byte 30.
std::string species_column(int species) {
    char name[160] = {};
    std::string line = "材種　 ";
    line += species_name(species);
    // Copying one byte less than the buffer keeps the final zero of the initialised array, so a
    // long name still ends properly before it is cut.
    std::strncpy(name, line.c_str(), sizeof name - 1);
    cut_sjis_text(name, 30);
    line = name;
    line.resize(30, ' ');
    return line;
}

void write_allowable_lines(const secondary_member_result& r, int species) {
    const species_stresses& a = r.allow;
    if (r.kind == wind_beam) {
        out_secondary_member_line(format_text("材種　 %s", species_name(species)));
        out_secondary_member_line(format_text("曲げ許容応力度      fb      %7.2f (N/mm2)", a.bending / 100));
        out_secondary_member_line(format_text("せん断許容応力度    fs      %7.2f (N/mm2)", a.shear / 100));
        return;
    }
    out_secondary_member_line(species_column(species) + (r.snow_case == 0 ? "(長期)　　(短期)"
                                                                          : "        (長期)　               　(短期)"));
    if (r.snow_case == 0) {
        out_secondary_member_line(
            format_text("曲げ許容応力度      fb      %7.2f   %7.2f (N/mm2)", a.bending / 100, a.short_bending / 100));
        out_secondary_member_line(
            format_text("せん断許容応力度    fs      %7.2f   %7.2f (N/mm2)", a.shear / 100, a.short_shear / 100));
        return;
    }
    // The stresses were already multiplied by the snow factors, so dividing by the factor recovers
    // the basic value for print: 1040 N/cm2 with a factor of 1.3 reads 1.30 × 8.00 = 10.40. The
    // factors are 1, 1.3 or 0.8, hence no division by zero.
    auto factored = [&r](const char* head, float long_value, float short_value) {
        out_secondary_member_line(format_text("%s%4.2f ×%7.2f=%7.2f   %4.2f ×%7.2f=%7.2f (N/mm2)", head, r.k_long,
                                              long_value / r.k_long / 100, long_value / 100, r.k_short,
                                              short_value / r.k_short / 100, short_value / 100));
    };
    factored("曲げ許容応力度      fb      ", a.bending, a.short_bending);
    factored("せん断許容応力度    fs      ", a.shear, a.short_shear);
}

void write_input_lines(const secondary_member_result& r) {
    out_secondary_member_line(format_text("材幅                b       %7.1f (cm)", r.b));
    out_secondary_member_line(format_text("材せい              D       %7.1f (cm)", r.d));
    out_secondary_member_line(format_text(is_cantilever(r.kind) ? "軒出                l       %7.1f (cm)"
                                                                : "スパン              L       %7.1f (cm)",
                                          r.length));
    out_secondary_member_line(format_text("負担幅                      %7.1f (cm)", r.tributary));
    if (has_slope(r.kind)) out_secondary_member_line(format_text("勾配                         %.1f/10", r.slope));
    out_secondary_member_line(format_text("ヤング係数の低減率  α        %5.1f (％)", r.alpha));
    if (r.kind <= joist) {
        out_secondary_member_line(format_text("固定荷重　          wg      %7.1f (N/m2)", r.wg));
        out_secondary_member_line(format_text("積載荷重　          wl      %7.1f (N/m2)", r.wl));
    }
    if (carries_roof_loads(r.kind)) {
        out_secondary_member_line(format_text("長期組合せ積雪荷重　lWs     %7.1f (N/m2)", r.snow_long));
        out_secondary_member_line(format_text("短期組合せ積雪荷重　sWs     %7.1f (N/m2)", r.snow_short));
    }
    if (bears_wind(r.kind)) {
        out_secondary_member_line(format_text("風速度算定高さ    　h          %4.1f (m)", r.height));
        // Undoes the multiplication by the tributary width to show the pressure itself: a `q_b` of
        // 1820 N/m over 182 cm prints as 1000 N/m2.
        if (r.kind == wind_beam)
            out_secondary_member_line(
                format_text("速度圧  　                   %6.1f (N/m2)", r.q_b * 100 / r.tributary));
        out_secondary_member_line(format_text("風力係数　          C          %4.1f (-:吹上　+:吹下)", r.coefficient));
    }
}

void write_section_and_loads(const secondary_member_result& r) {
    if (r.kind != wind_beam) {
        out_secondary_member_line(format_text("ヤング係数          E       %7.0f (N/mm2)", r.allow.young / 100));
        out_secondary_member_line(format_text("E0 = %.2f × E = %.0f (N/mm2)", r.alpha / 100, r.e0 / 100));
    }
    out_secondary_member_line("");
    out_secondary_member_line(format_text("断面積              A      %7.1f  (cm2)", r.area));
    out_secondary_member_line(format_text(r.kind == wind_beam ? "断面係数            Z'     %7.1f  (cm3)"
                                                              : "断面係数            Z      %7.1f  (cm3)",
                                          r.modulus));
    if (r.kind != wind_beam)
        out_secondary_member_line(format_text("断面２次モーメント  I      %7.1f  (cm4)", r.inertia));
    if (r.kind == ridge_beam || r.kind == joist)
        out_secondary_member_line(format_text("長期荷重            ωg  %10.2f (N/m)", r.omega_g));
    else if (r.kind != wind_beam)
        out_secondary_member_line(format_text("長期荷重            ωg  %10.2f (N/m)    風圧時荷重          ωw  %10.2f (N/m)",
                                              r.omega_g, r.omega_w));
    if (carries_roof_loads(r.kind))
        out_secondary_member_line(format_text("長期積雪荷重       lωs  %10.2f (N/m)    短期積雪荷重       sωs  %10.2f (N/m)",
                                              r.omega_ls, r.omega_ss));
    if (r.kind == wind_beam) out_secondary_member_line(format_text("設計荷重            ωs  %10.2f (N/m)", r.omega_s));
    // The joist has just its `omega_g` and the wind beam just its `omega_s`, both printed above,
    // so neither gets this pair of design loads.
    if (r.kind != joist && r.kind != wind_beam)
        out_secondary_member_line(format_text("長期設計荷重        ωl  %10.2f (N/m)    短期設計荷重        ωs  %10.2f (N/m)",
                                              r.omega_l, r.omega_s));
    out_secondary_member_line("");
    out_secondary_member_line(format_text("最大曲げモーメント  M     %9.2f (kN･cm)", r.moment / 1000));
    out_secondary_member_line(format_text("せん断力            Q     %9.2f (N)", r.shear));
    out_secondary_member_line("");
}

// Picks the allowable of the same term whose load produced sigma, so that stress and limit belong
// together; the shear version does the same with its own flag.
float bending_allowable(const secondary_member_result& r) {
    return (r.kind == joist || r.long_governs_bending ? r.allow.bending : r.allow.short_bending) / 100;
}

float shear_allowable(const secondary_member_result& r) {
    return (r.kind == joist || r.long_governs_shear ? r.allow.shear : r.allow.short_shear) / 100;
}

void write_checks(const secondary_member_result& r) {
    const float fb = bending_allowable(r);
    const char* head = r.kind == wind_beam ? "曲げ応力度    σ = M / Z'         =         " : "曲げ応力度    σ = M / Z          =         ";
    const std::string bending = format_text(r.sigma <= fb ? "%s≦ %6.2f(fb)　ＯＫ" : "%s＞ %6.2f(fb)　ＮＧ！！", head, fb);
    // The stress is written into the blanks left after the equals sign, seven places wide at
    // position 36. Rewording the text before the gap shifts it, and the position then has to
    // follow.
    out_secondary_member_line(with_fixed_field(bending, "F7.2", 7, r.sigma, 36));
    const float fs = shear_allowable(r);
    const std::string shear = format_text(r.tau <= fs ? "せん断応力度  τ = 1.5 × (Q / A) =         ≦ %6.2f(fs)　ＯＫ"
                                                      : "せん断応力度  τ = 1.5 × (Q / A) =         ＞ %6.2f(fs)　ＮＧ！！",
                                          fs);
    out_secondary_member_line(with_fixed_field(shear, "F7.2", 7, r.tau, 36));
    if (!has_deflection(r.kind)) return;
    // For a joist neither of these two deflections is set, so the flag is false and its own branch
    // below chooses the formula. For the others it selects E or E0 to match the deflection that
    // was kept.
    const bool short_term = r.delta_short > r.delta_long;
    if (r.kind == joist)
        out_secondary_member_line(r.doubled ? "たわみ        δ = (5　×　ω × L^4) / (384 × E0 × I) × 2"
                                            : "たわみ        δ = (5　×　ω × L^4) / (384 × E0 × I)");
    else if (is_cantilever(r.kind))
        out_secondary_member_line(short_term ? "たわみ        δ = (ω × L^4) / (8 × E × I)"
                                             : "たわみ        δ = (ω × L^4) / (8 × E0 × I)");
    else
        out_secondary_member_line(short_term ? "たわみ        δ = (5　×　ω × L^4) / (384 × E × I)"
                                             : "たわみ        δ = (5　×　ω × L^4) / (384 × E0 × I)");
    const char* ratio = r.kind != joist ? "l/200" : r.doubled ? "l/250" : "l/300";
    const std::string result =
        r.delta <= r.delta_allowed
            ? format_text("                 =      (cm) ≦ %5.2f(=%s)", r.delta_allowed, ratio)
            : format_text("                 =      (cm) ＞ %5.2f(=%s)　たわみ量が大きすぎます", r.delta_allowed, ratio);
    out_secondary_member_line(with_fixed_field(result, "F5.2", 5, r.delta, 19));
}

// The summary verdict of the listing: long-term bending (short-term for studs and wind
// beams), long-term shear and the deflection.
bool listing_verdict_ok(const secondary_member_result& r) {
    const float fb = (r.kind == stud || r.kind == wind_beam ? r.allow.short_bending : r.allow.bending) / 100;
    return r.sigma <= fb && r.tau <= r.allow.shear / 100 && (!has_deflection(r.kind) || r.delta <= r.delta_allowed);
}

}  // namespace

void calc_secondary_member(int entry) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    const secondary_member_entry& member = vkcom.secondary_members[entry];
    // The verdict mode evaluates the entry afresh, so a faulty entry is reported here even though
    // its `valid` would end the routine silently further down.
    if (vkcom.calculator_output_to_memo == 2 && entry_status(member) == 2) {
        out_secondary_member_line(input_error_verdict(entry));
        out_secondary_member_line("");
        return;
    }
    // Stops entries that are unused, faulty or not checked since they were stored, and so keeps
    // the kind within the tables that `calculate` and the titles rely on.
    if (member.valid != 1) return;
    const secondary_member_result r = calculate(member);
    if (vkcom.calculator_output_to_memo == 2) {
        out_secondary_member_line(format_text(listing_verdict_ok(r) ? "No.%d　　ＯＫ" : "No.%d　　ＮＧ！！", entry + 1));
        out_secondary_member_line("");
        return;
    }
    out_secondary_member_line("");
    out_secondary_member_line(format_text(sheet_titles[r.kind], entry + 1));
    out_secondary_member_line("");
    write_input_lines(r);
    out_secondary_member_line("");
    write_allowable_lines(r, member.sm_species);
    write_section_and_loads(r);
    write_checks(r);
    out_secondary_member_line("");
}

void calc_all_secondary_members() {
    // Has to precede the loop, which reads the `valid` marks it sets.
    check_secondary_member_input(-1);
    for (int i = 0; i < calculator_entry_count; ++i)
        if (vkcom.secondary_members[i].valid == 1) calc_secondary_member(i);
}
