// The beam check block: heading, loads, member, section values and allowable stresses,
// then the force tables of the beam's form; and the legend page.
#include "report/beam_check_block.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/frame_drawing.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/beam_check_detailed.h"
#include "report/beam_check_judgements.h"
#include "report/beam_check_simple.h"
#include "report/derivation_lines.h"
#include "report/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::format_text;

namespace {

// Two limits decide whether a load is printed. This coarser one filters the terms of the long-term
// sum and the snow area line, and the finer one below filters the added loads and the snow load.
// An added load of 1e-8 is therefore left out as a term of a sum, but still gets a line of its own
// when the beam has no other long-term load.
constexpr double small_load = 1e-6;
constexpr double no_load = 1e-10;
constexpr double shown_reduction = 0.0001;

// Picks both the wording of the heading and the prefix of the group mark: RG for roof beams, PG
// for penthouse beams, and the floor number with G for the rest.
enum class beam_level { roof, penthouse, numbered };

// The roof beams lie on top of the top storey, or of the penthouse when it is numbered as
// the fourth storey; the penthouse's own roof beams otherwise get their own label.
beam_level level_of(int level) {
    // The flag is reduced to 0 or 1 because it is added to the storey count below. With kai = 2
    // and a penthouse, level 2 is the penthouse top (2 + 1 == 2 + 1), level 1 the roof and level 0
    // a numbered floor. When the penthouse counts as the fourth storey, level 2 becomes the roof
    // and level 1 a numbered floor.
    const int penthouse = vkcom.penthouse_flag != 0 ? 1 : 0;
    const bool penthouse_top = penthouse != 0 && level + 1 == vkcom.kai + penthouse;
    if (vkcom.penthouse_as_fourth != 0) return penthouse_top ? beam_level::roof : beam_level::numbered;
    if (level + 1 == vkcom.kai) return beam_level::roof;
    return penthouse_top ? beam_level::penthouse : beam_level::numbered;
}

// The number of the storey the beams stand on top of: the floor above that storey.
int beam_floor_number(int level) {
    return report_storey_number(level) + 1;
}

// The crossing grid lines (from 1) at the start and the end of the member that a start
// entry of the node names; false when the entry names no member of the table.
template <typename Record>
bool member_ends(Record* table, int count, int entry, int direction, int (&ends)[2]) {
    // Entries count from 1, so 0 means that no member starts at the node. On failure `ends` stays
    // untouched. The heading relies on this when it tries three tables in a row into the same
    // array, because a table without a member must not wipe what an earlier one found.
    if (table == nullptr || entry < 1 || entry > std::min(count, members_per_storey)) return false;
    const Record& member = table[entry - 1];
    ends[0] = direction == 0 ? member.start_x : member.start_y;
    ends[1] = direction == 0 ? member.end_x : member.end_y;
    return true;
}

// Takes a number counted from 1 and hands grid_name an index counted from 0. A number outside the
// grid gives an empty name, so a beam found in none of the member tables prints a bare hyphen as
// its span, its ends still being 0.
std::string grid_line_name(int direction, int number) {
    if (number < 1 || number > max_grid_lines) return "";
    return grid_name(direction, number - 1);
}

// Uses the beam's indexes without checking them, so the caller must have tested the beam with
// on_node_grid first.
std::string heading_line(const checked_beam& beam, beam_check_record& record) {
    const int level = beam.level;
    const node_record& node = vkcom.htbl[level][beam.y_index][beam.x_index];
    const int d = beam.direction;
    // The beam, the bearing wall and the wall along the edge: the last one found names the
    // span.
    int ends[2] = {0, 0};
    member_ends(vkcom.g_h[level], vkcom.hcnt[beam_kind][level], node.gg[d], d, ends);
    member_ends(vkcom.w_h[level], vkcom.hcnt[bearing_wall_kind][level], node.tw[d], d, ends);
    member_ends(vkcom.k_h[level], vkcom.hcnt[wall_kind][level], node.ww[d], d, ends);
    // A beam along X lies on a grid line of the other direction, so its line is named by its Y
    // index, and the other way round. These indexes count from 0 and go straight to grid_name,
    // unlike the member ends.
    const std::string line_name = d == 0 ? grid_name(1, beam.y_index) : grid_name(0, beam.x_index);
    const std::string place = format_text("  %s通り　%s-%s　 ", line_name.c_str(),
                                          grid_line_name(d, ends[0]).c_str(),
                                          grid_line_name(d, ends[1]).c_str());
    const beam_level kind = level_of(level);
    const int floor = beam_floor_number(level);
    std::string line = "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　" +
                       (kind == beam_level::roof        ? std::string("小屋梁")
                        : kind == beam_level::penthouse ? std::string("PH階梁")
                                                        : format_text("%d階梁", floor)) +
                       place;
    const int group = record.section_number();
    if (group != 0) {
        // Drops the single-byte blank that ends `place`, so the group mark follows the full-width
        // blank directly. pop_back removes one byte, so the format of `place` must keep ending in
        // a one-byte character. Group 3 on floor 2 then reads "2G3", on the roof "RG3".
        line.pop_back();
        line += kind == beam_level::roof        ? format_text("RG%d", group)
                : kind == beam_level::penthouse ? format_text("PG%d", group)
                                                : format_text("%dG%d", floor, group);
    }
    return line;
}

void put_added_loads(beam_check_record& record) {
    // The comparisons are one-sided, so a zero or negative added load prints nothing. When neither
    // load counts, no line is written at all.
    const double w = record.w_added(), p = record.p_added();
    if (w > no_load && p > no_load)
        put_text_line(format_text("追加  w = %7.3f(N/cm),  P1 = %6.3f(N)", w, p));
    else if (w > no_load)
        put_text_line(format_text("追加  w = %7.3f(N/cm)", w));
    else if (p > no_load)
        put_text_line(format_text("追加  P1 = %6.3f(N)", p));
}

// "w =" with the terms of a uniform load joined by " +", then its total and its term.
std::string uniform_load_line(const std::vector<std::string>& terms, double total,
                              const char* term) {
    // The total comes from the caller and is not summed from the terms here, so whoever changes
    // the list of terms must keep it in step with the total.
    std::string line = "w =";
    for (std::size_t k = 0; k < terms.size(); ++k) line += (k == 0 ? "" : " +") + terms[k];
    return line + format_text(" =%8.3f(N/cm) (%s)", total, term);
}

std::string load_part(double intensity, double width) {
    return format_text("%7.3f ×%6.1f", intensity, width);
}

// The long-term uniform load with its parts: the added load and each load intensity times
// its width, floors before walls.
void put_long_term_load(beam_check_record& record) {
    // w_long does not contain the added load, which is why it is added to the printed total. With
    // an added load of 0.5 and one floor part of 2.0 × 90.0, w_long is 180.0 and the line ends in
    // 180.5.
    const double added = record.w_added();
    if (record.w_long() > small_load) {
        std::vector<std::string> terms;
        if (added > small_load) terms.push_back(format_text("%7.3f", added));
        // The order of the rows is the order of the printed terms. A part is shown when both its
        // intensity and its width count, so a width left without a load, or a load without a
        // width, adds no empty product to the line.
        const double parts[4][2] = {{record.floor_q2_long(), record.floor_b2()},
                                    {record.floor_q1_long(), record.floor_b1()},
                                    {record.wall_q_lower(), record.wall_h_lower()},
                                    {record.wall_q_upper(), record.wall_h_upper()}};
        for (const auto& part : parts)
            if (part[0] > small_load && part[1] > small_load)
                terms.push_back(load_part(part[0], part[1]));
        put_text_line(uniform_load_line(terms, record.w_long() + added, "長期"));
    } else if (added > no_load) {
        // Reached when the beam has no long-term load of its own: the added load is then the whole
        // uniform load and needs no sum.
        put_text_line(format_text("w =%8.3f(N/cm) (長期)", added));
    }
}

// The uniform load with snow: the base part and the two snow parts, each snow intensity
// times its width.
void put_snow_load(beam_check_record& record) {
    const double total = record.w_snow();
    if (record.snow_mode() == 0 || total <= no_load) return;
    const double parts[2][2] = {{record.floor_q2_snow(), record.floor_b2_snow()},
                                {record.floor_q1_snow(), record.floor_b1_snow()}};
    // The base is what remains of the total once both snow products are taken off, as the record
    // is not asked for it directly. A total of 10.0 with snow parts 0.02 × 100 and 0.03 × 100
    // leaves 10 - 2 - 3 = 5.0.
    const double base = total - parts[0][0] * parts[0][1] - parts[1][0] * parts[1][1];
    std::vector<std::string> terms;
    // The subtraction can leave a rounding residue near zero, which must not appear as a term. The
    // absolute value lets a real negative remainder still be shown, so that the terms add up to
    // the total.
    if (std::fabs(base) >= 1e-5) terms.push_back(format_text("%7.3f", base));
    bool part_shown = false;
    for (const auto& part : parts)
        if (part[0] > no_load && part[1] > no_load) {
            terms.push_back(load_part(part[0], part[1]));
            part_shown = true;
        }
    // Without a visible snow part a sum would merely repeat its total, so the plain form is used.
    if (part_shown)
        put_text_line(uniform_load_line(terms, total, "積雪"));
    else
        put_text_line(format_text("w =%8.3f(N/cm) (積雪)", total));
}

// Tag 0 marks the uniform load, which has lines of its own above the table, so it is left out
// here. The other items count as soon as one load case exceeds 0.0001 in size. The sign does not
// matter, since horizontal loads may act either way.
bool takes_part(point_load_block& item) {
    if (item.tag() == 0) return false;
    for (int c = 0; c < member_load_cases; ++c)
        if (std::fabs(item.load(c)) > 0.0001) return true;
    return false;
}

// The cast reads the tag as an unsigned byte, 0 to 255. A tag held as a negative signed byte would
// otherwise compare below last_point_load and pass for a point load.
int kind_of(point_load_block& item) {
    return static_cast<uint8_t>(item.tag());
}

// Tags from 1 up to this one are numbered point loads, and higher tags are area loads. The
// detailed tables draw the same line at 80 when they label their rows.
constexpr int last_point_load = 80;

// The area load by its unit load times the loaded area of a case (long term 0, snow 1).
std::string area_load_line(point_load_block& item, int c) {
    // The force of an area load is taken from its two end shears, and the unit load is found by
    // dividing that force by the area. Shears of 600 N and 400 N on 2 m2 give 1000 / 2 = 500 N/m2.
    const double total = item.shear_left(c) + item.shear_right(c);
    // For an area load, load(c) holds the loaded area and not a force. The lower limit keeps the
    // division below defined when the area is zero.
    const double area = std::max(static_cast<double>(item.load(c)), 1e-5);
    return format_text("ww = (単位荷重)%7.1f(N/m2) × (面積)%8.4f(m2) =%10.3f(N) (%s)", total / area,
                       area, total, c == 0 ? "長期" : "積雪");
}

// The first area load on the beam by its unit load and area; then the table of the
// concentrated and area loads per load case.
void put_load_table(beam_check_record& record) {
    const bool snow = record.snow_mode() != 0;
    // Looks for the first area load and stops there; further area loads appear in the table but
    // get no unit load line. The snow line follows when the beam is checked with snow and the item
    // has a snow area.
    for (int g = 0; g < 10; ++g) {
        point_load_block& item = record.load_group(g);
        if (!takes_part(item) || kind_of(item) <= last_point_load) continue;
        put_text_line(area_load_line(item, 0));
        if (snow && item.load(1) > small_load) put_text_line(area_load_line(item, 1));
        break;
    }
    // The blank line and the column titles wait for the first item that takes part, so a beam
    // without such loads gets no empty table.
    bool first = true;
    for (int g = 0; g < 10; ++g) {
        point_load_block& item = record.load_group(g);
        if (!takes_part(item)) continue;
        if (first) {
            put_text_line("");
            put_text_line(snow ? "        (長期)    (積雪) (地震水平) (地震直交) (風圧水平) (風圧直交)(N)"
                               : "        (長期) (地震水平) (地震直交) (風圧水平) (風圧直交)(N)");
            first = false;
        }
        // A local copy, because an area load replaces its first two values below while the record
        // has to keep the areas for the tables printed later.
        double values[member_load_cases];
        for (int c = 0; c < member_load_cases; ++c) values[c] = item.load(c);
        const int kind = kind_of(item);
        std::string label = format_text("P%1d = ", kind);
        if (kind > last_point_load) {
            // An area load's long-term and snow values are loaded areas: the table shows
            // the forces they bring.
            label = "ww = ";
            values[0] = item.shear_left(0) + item.shear_right(0);
            values[1] = item.shear_left(1) + item.shear_right(1);
        }
        // Case 1 is snow. Without snow its value is skipped, to match the title line that lacks
        // the snow column; the two formats and the two titles must be changed together.
        if (snow)
            put_text_line(label + format_text("%9.2f %9.2f  %9.2f  %9.2f  %9.2f  %9.2f", values[0],
                                              values[1], values[2], values[3], values[4],
                                              values[5]));
        else
            put_text_line(label + format_text("%9.2f  %9.2f  %9.2f  %9.2f  %9.2f", values[0],
                                              values[2], values[3], values[4], values[5]));
    }
}

// The member line by the member's kind; none for a kind the verification does not make.
void put_member_line(beam_check_record& record) {
    // A log is described by one dimension, so its case prints the line itself and returns. The
    // other known kinds just pick a label and share the width × depth line at the end.
    const std::string grade = wood_species_name(record.grade());
    const double b = record.width(), h = record.depth();
    const char* label = nullptr;
    switch (record.kind()) {
    case 1: label = "大　梁　"; break;
    case 2: label = "小　梁　"; break;
    case log_beam_class:
        put_text_line(format_text("丸　太　%8s  %5.1f (cm)", grade.c_str(), b));
        return;
    case 20: label = "梁（耐力壁上)　"; break;
    case 30: label = "梁（壁上）　"; break;
    case 272:
    case 288: label = "片持梁　"; break;
    default: return;
    }
    put_text_line(label + format_text("%8s  %5.1f×%5.1f (cm)", grade.c_str(), b, h));
}

void put_notch_line(beam_check_record& record) {
    // 1 is a notch on the compression side and 2 one on the tension side. Any other value means
    // that no notch line is printed.
    const int side = record.notch_kind();
    if (side != 1 && side != 2) return;
    put_text_line(format_text("切り欠き(%6s) %4.1f (cm)", side == 1 ? "圧縮側" : "引張側",
                              static_cast<double>(record.notch_height())));
}

// One value per line, as the printed detailed block shows them.
void put_section_values_by_line(beam_check_record& record, const beam_check_factors& f) {
    const double z_reduction = record.z_reduction(), ae_reduction = record.ae_reduction();
    const double kl = f.long_factor, ks = f.short_factor;
    const double fbl = record.fb(0), fbs = record.fb(1), fsl = record.fs(0), fss = record.fs(1);
    put_text_line(format_text("I   = %9.2f(cm4)", static_cast<double>(record.i())));
    // The reduction factor is shown for information beside the stored Z and is not multiplied in
    // here. A factor of 0.0001 or less counts as none. Ae is handled the same way below.
    put_text_line(z_reduction > shown_reduction
                      ? format_text("Z =%8.2f(cm3)[低減係数= %g]", static_cast<double>(record.z()),
                                    z_reduction)
                      : format_text("Z   =  %8.2f(cm3)", static_cast<double>(record.z())));
    put_text_line(ae_reduction > shown_reduction
                      ? format_text("Ae =%8.2f(cm2)[低減係数= %g]", static_cast<double>(record.ae()),
                                    ae_reduction)
                      : format_text("Ae  =  %8.2f(cm2)", static_cast<double>(record.ae())));
    // Goes by snow_state, while the load lines go by snow_mode. In state 0 the stored strengths
    // are printed as they are. Otherwise the long and short factors are applied and shown: a
    // factor of 1.10 on a stored 8.00 prints 8.80.
    if (record.snow_state() == 0) {
        put_text_line(format_text("fbL =  %8.2f(N/mm2)     fbS = %8.2f(N/mm2)", fbl, fbs));
        put_text_line(format_text("fsL =  %8.2f(N/mm2)     fsS = %8.2f(N/mm2)", fsl, fss));
    } else {
        put_text_line(format_text("fbL = %5.2f×%6.2f = %6.2f(N/mm2)   fbS = %5.2f×%6.2f = %6.2f(N/mm2)",
                                  kl, fbl, kl * fbl, ks, fbs, ks * fbs));
        put_text_line(format_text("fsL = %5.2f×%6.2f = %6.2f(N/mm2)   fsS = %5.2f×%6.2f = %6.2f(N/mm2)",
                                  kl, fsl, kl * fsl, ks, fss, ks * fss));
    }
    put_text_line(format_text("E   =   %7.0f(N/mm2)", static_cast<double>(record.young_modulus())));
    put_text_line("");
    // The effective strengths multiply in the safety factor and, with snow, the duration factor as
    // well. The fbL named in the formula is then the product printed above: 0.90 × 8.80 = 7.92 for
    // a stored 8.00 and a factor of 1.10.
    const double fb = f.bending_safety, fs = f.shear_safety;
    if (record.snow_state() == 0) {
        put_text_line(format_text("fb0L=%.2f×fbL = %7.3f(N/mm2)  fb0S =%.2f×fbS = %7.3f(N/mm2)", fb,
                                  fb * fbl, fb, fb * fbs));
        put_text_line(format_text("fs0L=%.2f×fsL = %7.3f(N/mm2)  fs0S =%.2f×fsS = %7.3f(N/mm2)", fs,
                                  fs * fsl, fs, fs * fss));
    } else {
        put_text_line(format_text("fb0L =%.2f×fbL = %7.3f(N/mm2)  fb0S =%.2f×fbS = %7.3f(N/mm2)",
                                  fb, fb * fbl * kl, fb, fb * fbs * ks));
        put_text_line(format_text("fs0L =%.2f×fsL = %7.3f(N/mm2)  fs0S =%.2f×fsS = %7.3f(N/mm2)",
                                  fs, fs * fsl * kl, fs, fs * fss * ks));
    }
}

// The compact layout of the screen and of the simple block.
void put_section_values_compact(beam_check_record& record, const beam_check_factors& f) {
    // Shows the same values as the line-by-line layout with several to a line. The formulas stand
    // in both functions, so a change to how a strength is worked out has to be made in each.
    const double z_reduction = record.z_reduction(), ae_reduction = record.ae_reduction();
    const double kl = f.long_factor, ks = f.short_factor;
    const double fbl = record.fb(0), fbs = record.fb(1), fsl = record.fs(0), fss = record.fs(1);
    const double i = record.i(), z = record.z(), ae = record.ae();
    const std::string inertia =
        z_reduction > shown_reduction
            ? format_text("I=%8.2f(cm4) Z=%7.2f(cm3)[低減係数 %g]", i, z, z_reduction)
            : format_text("I   = %9.2f(cm4)       Z   = %7.2f(cm3)", i, z);
    put_text_line(ae_reduction > shown_reduction
                      ? format_text("%s Ae=%7.2f(cm2)[低減係数 %g]", inertia.c_str(), ae, ae_reduction)
                      : format_text("%s      Ae = %7.2f(cm2)", inertia.c_str(), ae));
    const double e = record.young_modulus();
    const double fb = f.bending_safety, fs = f.shear_safety;
    if (record.snow_state() == 0) {
        put_text_line(format_text("fbL =  %8.2f(N/mm2)     fsL = %7.2f(N/mm2)     E  = %7.0f(N/mm2)",
                                  fbl, fsl, e));
        put_text_line(format_text("fbS =  %8.2f(N/mm2)     fsS = %7.2f(N/mm2)", fbs, fss));
        put_text_line(format_text("fb0L=%.2f×fbL = %7.3f(N/mm2)  fb0S =%.2f×fbS = %7.3f(N/mm2)", fb,
                                  fb * fbl, fb, fb * fbs));
        put_text_line(format_text("fs0L=%.2f×fsL = %7.3f(N/mm2)  fs0S =%.2f×fsS = %7.3f(N/mm2)", fs,
                                  fs * fsl, fs, fs * fss));
    } else {
        put_text_line(format_text("fbL = %5.2f×%6.2f =%6.2f(N/mm2)   fsL = %5.2f×%6.2f =%6.2f(N/mm2)",
                                  kl, fbl, kl * fbl, kl, fsl, kl * fsl));
        put_text_line(format_text("fbS = %5.2f×%6.2f =%6.2f(N/mm2)   fsS = %5.2f×%6.2f =%6.2f(N/mm2)",
                                  ks, fbs, ks * fbs, ks, fss, ks * fss));
        put_text_line(format_text("E   =   %7.0f(N/mm2)", e));
        put_text_line(format_text("fb0L= %.1f×fbL = %7.3f(N/mm2)  fb0S = %.1f×fbS = %7.3f(N/mm2)",
                                  fb, fb * fbl * kl, fb, fb * fbs * ks));
        put_text_line(format_text("fs0L= %.1f×fsL = %7.3f(N/mm2)  fs0S = %.1f×fsS = %7.3f(N/mm2)",
                                  fs, fs * fsl * kl, fs, fs * fss * ks));
    }
}

void put_young_line(beam_check_record& record, const beam_check_factors& f) {
    put_text_line(format_text("E0  =%.2f×E   = %7.0f(N/mm2)", f.young,
                              f.young * record.young_modulus()));
}

// The record of the beam, or null when the index lies outside the records counted and held.
const beam_check_record* record_of(const checked_beam& beam) {
    const auto& records = result_lists.beam_check_results;
    // The counter and the list are separate, so the smaller of the two bounds the index. A check
    // number of 0 arrives here as index -1 and gives null, as does any index past the end.
    const int held = std::min(vkcom.beam_check_count, static_cast<int>(records.size()));
    if (beam.check_index < 0 || beam.check_index >= held) return nullptr;
    return &records[static_cast<std::size_t>(beam.check_index)];
}

// Guards the node lookup in heading_line. The level is tested before the table pointer of that
// level is read, so the order of the conditions matters. The direction must be 0 or 1 because it
// is used as an index into the node's member entries.
bool on_node_grid(const checked_beam& beam) {
    return beam.level >= 0 && beam.level < storey_slot_count && vkcom.htbl[beam.level] != nullptr &&
           beam.x_index >= 0 && beam.x_index < max_grid_lines && beam.y_index >= 0 &&
           beam.y_index < max_grid_lines && (beam.direction == 0 || beam.direction == 1);
}

// The blanks within the entries line up the symbols, meanings and units in columns, so a changed
// text has to be padded to the same width.
const char* const legend_lines[] = {
    "梁・桁・胴差断面検定　凡例",
    "",
    "",
    "w         :   等分布荷重(追加含む)                                  (N/cm)",
    "P         :   集中荷重                                              (N)",
    "",
    "I         :   断面2次モーメント                                     (cm4)",
    "Z         :   有効断面係数   b × (h - 欠込み高)^2 / 6              (cm3)",
    "              圧縮側に欠込みがある場合   正味断面係数",
    "              引張側に欠込みがある場合   正味断面係数の0.6倍",
    "Ae        :   有効断面積                                            (cm2)",
    "",
    "fbL       :   長期曲げ許容応力度                                    (N/mm2)",
    "fbS       :   短期曲げ許容応力度                                    (N/mm2)",
    "fsL       :   長期せん断許容応力度                                  (N/mm2)",
    "fsS       :   短期せん断許容応力度                                  (N/mm2)",
    "E         :   ヤング係数                                            (N/mm2)",
    "E0        :   有効ヤング係数                                        (N/mm2)",
    "fb0L      :   長期有効曲げ許容応力度                                (N/mm2)",
    "fb0S      :   短期有効曲げ許容応力度                                (N/mm2)",
    "fs0L      :   長期有効せん断許容応力度                              (N/mm2)",
    "fs0S      :   短期有効せん断許容応力度                              (N/mm2)",
    "",
    "Mmax      :   簡易出力時最大曲げモーメント                          (kN･cm)",
    "Md中央    :   詳細出力時中央曲げモーメント                          (kN･cm)",
    "Md1～     :   詳細出力時集中荷重位置の曲げモーメント                (kN･cm)",
    "Md        :   詳細出力時片持梁端部曲げモーメント                    (kN･cm)",
    "Qa        :   左側のせん断力                                        (N)",
    "Qb        :   右側のせん断力                                        (N)",
    "δ        :   たわみ                                                (cm)",
    "",
    "lQa       :   せん断力負担金物長期許容せん断耐力                    (kN)",
    "sQa       :   せん断力負担金物短期許容せん断耐力                    (kN)",
    "T 　      :   当該接合部の引抜力　　　　　　　　                    (kN)",
    "Ta　      :   せん断力負担金物短期許容引張耐力                      (kN)",
};

}  // namespace

// Finds the record, then writes the block from top to bottom into the current target; the order of
// the calls is the order of the lines. A beam without a record or off the node grid returns before
// the first line, so no partial block can appear.
void print_beam_check_results(const checked_beam& beam, int on_paper) {
    const beam_check_record* stored = record_of(beam);
    if (stored == nullptr || !on_node_grid(beam)) return;
    // The block reads a copy: it never changes the stored result.
    beam_check_record record = *stored;
    // Worked out once and passed on, so that the section values and the judgements below them use
    // the same factors.
    const beam_check_factors factors = beam_factors(record);
    const bool detailed = record.detailed_check() == 1;
    put_text_line(heading_line(beam, record));
    put_added_loads(record);
    put_long_term_load(record);
    put_snow_load(record);
    put_load_table(record);
    put_member_line(record);
    // The line-by-line layout needs both paper and the detailed check. The screen uses the compact
    // layout even for a detailed beam, although the detailed tables still follow it there.
    if (on_paper != 0 && detailed) put_text_line("");
    put_notch_line(record);
    if (on_paper != 0 && detailed) {
        put_section_values_by_line(record, factors);
        put_young_line(record, factors);
        put_text_line("");
    } else {
        put_section_values_compact(record, factors);
        put_young_line(record, factors);
    }
    if (detailed)
        print_detailed_beam_tables(record, factors, on_paper != 0);
    else
        print_simple_beam_tables(record, factors);
}

void print_beam_check_legend() {
    // The target has to be selected before the text is written, and the text has to be complete
    // before the pages are printed from it.
    select_text_target(nullptr, 1);
    set_text_height(40);
    put_lines(legend_lines);
    print_richedit_pages_106x73(10, 6);
    new_page();
}
