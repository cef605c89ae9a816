/*
 * Prints the eccentricity tables and their legend from results already stored per storey in vkcom;
 * beyond cutting the ratio and asking eccentricity_factor for Fe, nothing is calculated here. Each
 * case prints an X and a Y table whose rows run from the top storey down. The rows read the storey
 * records without naming a case, so the entry points select the case or print its heading before
 * the tables. Earthquake rows also raise the shared route-2 mark as they are written, while wind
 * rows leave it alone.
 */
#include "report/member_design/eccentricity_tables.h"

#include "calc/decimal_cut.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <iterator>

int route2_eccentricity_mark = 0;

namespace {

constexpr int eccentricity_contents_entry = 21;

const char* const top_border = " ┌──┬────┬────┬────┬──────┬────┬────┬──────┬────┐";
const char* const separator = " ├──┼────┼────┼────┼──────┼────┼────┼──────┼────┤";
const char* const bottom_border = " └──┴────┴────┴────┴──────┴────┴────┴──────┴────┘";
// Takes the storey number, six decimal values, the verdict as text and Fe, in that order; the
// arguments in print_direction must keep the same order and types.
const char* const row_format =
    " │  %d │%7.3f │%7.3f │%7.3f │%11.3f │%7.3f │%7.3f │    %s    │%7.3f │";

// What one kind of table prints: titles, headers (with the route-2 limit in their last
// but one column) and the empty row of a first storey that is not of timber.
struct table_texts {
    const char* titles[2];
    const char* headers[2];
    const char* empty_first_storey;
};

// Indexed by direction, 0 for X and 1 for Y. The X table shows Gy, Ky and ey, because a force
// along X twists the building through the offset measured across it.
const table_texts seismic_texts = {
    {" Ｘ方向　地震時", " Ｙ方向　地震時"},
    {" │ 階 │ Ｇy(m) │ Ｋy(m) │ ｅy(m) │ Ｊx + Ｊy  │ｒex(m) │  Ｒex  │%s│  Ｆe   │",
     " │ 階 │ Ｇx(m) │ Ｋx(m) │ ｅx(m) │ Ｊx + Ｊy  │ｒey(m) │  Ｒey  │%s│  Ｆe   │"},
    " │  1 │        │        │        │            │        │        │            │        │"};
// Used for the simplified set under earthquake, whose titles name no loading; a simplified wind
// table keeps the wind titles.
const char* const simplified_titles[2] = {" Ｘ方向", " Ｙ方向"};
const table_texts wind_texts = {
    {" Ｘ方向　風圧時", " Ｙ方向　風圧時"},
    {" │ 階 │Ｇwy(m) │ Ｋy(m) │ ｅy(m) │ Ｊx + Ｊy  │ｒex(m) │  Ｒex  │%s│  Ｆe   │",
     " │ 階 │Ｇwx(m) │ Ｋx(m) │ ｅx(m) │ Ｊx + Ｊy  │ｒey(m) │  Ｒey  │%s│  Ｆe   │"},
    " │  1 │        │        │        │          │        │        │            │        │"};

// One row's values: positions G and K, distance e, Jx + Jy, elastic radius and ratio.
struct eccentricity_row {
    double gravity, rigidity, distance, torsion, radius;
    float ratio;
};

// The set a table prints: simplified, heavy-snow or detailed, under earthquake or wind.
eccentricity_row row_of(storey_result_record& r, int d, bool simplified, bool wind) {
    eccentricity_row row{};
    if (simplified) {
        row = {gravity_centre(r, d),   rigidity_centre(r, d), eccentric_distance(r, d),
               torsional_stiffness(r), elastic_radius(r, d),  eccentricity_ratio(r, d)};
    } else if (vkcom.general_items.heavy_snow_flag != 0) {
        // The snow set has its own centres, distance, radius and ratio, but shares the Jx + Jy
        // field with the detailed set below.
        row = {gravity_centre_snow(r, d),     rigidity_centre_snow(r, d),
               eccentric_distance_snow(r, d), torsional_stiffness_2(r),
               elastic_radius_snow(r, d),     eccentricity_ratio_snow(r, d)};
    } else {
        row = {gravity_centre_axial(r, d), rigidity_centre_2(r, d), eccentric_distance_2(r, d),
               torsional_stiffness_2(r),   elastic_radius_2(r, d),  eccentricity_ratio_2(r, d)};
    }
    // Wind replaces G, e and the ratio. K, Jx + Jy and the elastic radius stay as chosen above,
    // since they follow from the stiffness of the walls and not from the load.
    if (wind) {
        row.gravity = wind_pressure_centre(r, d);
        row.distance = wind_eccentric_distance(r, d);
        row.ratio = wind_eccentricity_ratio(r, d);
    }
    return row;
}

// The header text in print_direction makes the same choice by design route, so the two must change
// together or the table will state another limit than it applies.
double ratio_limit() {
    return vkcom.design_route == 0 ? 0.3 : 0.15;
}

// Expects the ratio already cut to three decimals: 0.1499 arrives as 0.149 and leaves the mark at
// 1 at most, 0.1512 arrives as 0.151 and sets 2. A mark of 2 is not lowered again, whatever the
// order of the rows.
void note_route2_ratio(double cut_ratio) {
    if (cut_ratio >= 0.15)
        route2_eccentricity_mark = 2;
    else if (route2_eccentricity_mark == 0)
        route2_eccentricity_mark = 1;
}

void print_direction(int d, bool simplified, bool wind) {
    const table_texts& texts = wind ? wind_texts : seismic_texts;
    put_text_line(simplified && !wind ? simplified_titles[d] : texts.titles[d]);
    put_text_line(top_border);
    put_text_line(platform::format_text(texts.headers[d],
                                        vkcom.design_route == 0 ? "判定(≦0.3) " : "判定(≦0.15)"));
    // A penthouse counted as the fourth storey adds a row, and the sum is capped at the number of
    // result slots. With kai 3, that flag set and at least four slots, top is 3 and the rows run
    // from index 3 down to 0.
    const int top =
        std::min(vkcom.kai + (vkcom.penthouse_as_fourth != 0 ? 1 : 0), storey_result_slots) - 1;
    for (int s = top; s >= 0; --s) {
        put_text_line(separator);
        // This storey gets the blank row and skips the rest of the loop, so its stored ratio does
        // not reach the route-2 mark.
        if (s == 0 && vkcom.building_shape.structure_kind > 1) {
            put_text_line(texts.empty_first_storey);
            continue;
        }
        const eccentricity_row row = row_of(vkcom.kcal[s], d, simplified, wind);
        // The printed ratio, the verdict and the mark share the cut value, so the figure in the
        // table agrees with its judgement; Fe is taken from the uncut ratio.
        const double cut = truncate_decimals(row.ratio, 3);
        put_text_line(platform::format_text(
            row_format, s + vkcom.zone_info.storey_number_offset + 1, row.gravity, row.rigidity,
            row.distance, row.torsion, row.radius, cut, cut <= ratio_limit() ? " OK " : " NG ",
            eccentricity_factor(row.ratio)));
        if (!wind) note_route2_ratio(cut);
    }
    put_text_line(bottom_border);
}

void print_case(bool simplified, bool wind) {
    // Asked once before both directions, so that the X and Y tables of a case are kept together.
    keep_lines_together(48);
    for (int d = 0; d < 2; ++d) print_direction(d, simplified, wind);
}

// The first four entries are alternatives that print_eccentricity_legend picks by index, so a line
// inserted before or among them would shift the choice.
const char* const legend_lines[] = {
    "Ｇx      : 重心（原点からのＸ方向重心位置）（ｍ）",
    "Ｇy      :     （原点からのＹ方向重心位置）（ｍ）",
    "Ｇx      : 図心（原点からのＸ方向図心位置）（ｍ）",
    "Ｇy      :     （原点からのＹ方向図心位置）（ｍ）",
    "",
    "Ｋx      : 剛心（原点からのＸ方向剛心位置）（ｍ）",
    "Ｋy      :     （原点からのＹ方向剛心位置）（ｍ）",
    "",
    "ｅx      : 偏心距離（Ｘ方向）              （ｍ）",
    "ｅy      :         （Ｙ方向）              （ｍ）",
    "            ｅx＝｜Ｋx－Ｇx｜",
    "            ｅy＝｜Ｋy－Ｇy｜",
    "",
    "Ｊx＋Ｊy : 剛心まわりのねじり剛性",
    "            Ｊx ＝ Σαi･lix × Ly2 － Σαi･lix × Ｋy2",
    "            Ｊy ＝ Σαi･liy × Lx2 － Σαi･liy × Ｋx2",
    "                Σαi･lix : Ｘ方向壁剛性",
    "                Σαi･liy : Ｙ方向壁剛性",
    "",
    "Ｌx      : 原点からのＸ方向距離            （ｍ）",
    "Ｌy      : 原点からのＹ方向距離            （ｍ）",
    "",
    "ｒex     : 弾力半径（Ｘ方向）              （ｍ）",
    "ｒey     :         （Ｙ方向）              （ｍ）",
    "            ｒex ＝ √((Ｊx+Ｊy)/Σαi･lix)",
    "            ｒey ＝ √((Ｊx+Ｊy)/Σαi･liy)",
    "",
    "Ｒex     : 偏心率（Ｘ方向）                （ｍ）",
    "Ｒey     :       （Ｙ方向）                （ｍ）",
    "Ｆe      : Fes算出用の係数",
};

}  // namespace

int print_eccentricity_table(int with_heading, int simplified) {
    if (with_heading != 0) {
        put_heading_line("2.4.3   偏心率の計算", eccentricity_contents_entry);
    }
    if (simplified != 0) {
        // Makes case 0 current before the rows are read, since no case heading is printed on this
        // path.
        select_analysis_case(0);
        print_case(true, false);
        return 0;
    }
    for (int c = report_case_first; c < report_case_end; ++c) {
        print_loading_case_heading(c, 0);
        print_case(false, false);
    }
    return 0;
}

// The first argument is ignored, so neither a section heading nor a contents entry is written
// here.
int print_eccentricity_table_wind(int, int simplified) {
    for (int c = report_case_first; c < report_case_end; ++c) {
        print_loading_case_heading(c, 0);
        print_case(simplified != 0, true);
    }
    return 0;
}

int print_eccentricity_legend(int area_centroid) {
    // Entries 0-1 explain G as the centre of gravity, entries 2-3 as the area centroid.
    const int left_out = area_centroid == 0 ? 2 : 0;
    // With area_centroid 0, left_out is 2 and entries 2 and 3 are skipped; otherwise entries 0 and
    // 1 are. Either way 28 of the 30 lines are printed.
    for (int i = 0; i < static_cast<int>(std::size(legend_lines)); ++i)
        if (i != left_out && i != left_out + 1) put_text_line(legend_lines[i]);
    return 0;
}
