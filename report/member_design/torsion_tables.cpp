/*
 * Prints, for each direction of a storey, a rigidity table with the centre of rigidity and then a
 * check table comparing each row's share of the force with its allowable share.
 * load_wall_line_frame supplies the figures, and both tables get the same rows in the same order
 * from visit_rows. A table opens on its first row, so a direction without rows prints nothing.
 * Earthquake and wind share this path and differ in formats, force and torsion factor. The
 * earthquake check can also store the allowable shares in the storey results.
 */
#include "report/member_design/torsion_tables.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/line_rigidities.h"
#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>

namespace {

enum class load { seismic, wind };

const char* const torsion_direction_letters[2] = {"Ｘ", "Ｙ"};

// The rigidity table's frame: six columns under earthquake (with the torsion factor),
// five under wind.
struct rigidity_frame {
    const char* top;
    const char* separator;
    const char* bottom;
    // Indexed by direction: walls resisting X are placed by their y coordinate, so entry 0 names
    // Ly and entry 1 names Lx.
    const char* headers[2];
    // Must match the arguments in print_rigidity_table: a name and four numbers under wind, with
    // the torsion factor as a fifth number under earthquake.
    const char* row;
    const char* total;
};

const rigidity_frame seismic_rigidity = {
    " ┌────┬───────┬───────┬────────┬────────┬───────┐",
    " ├────┼───────┼───────┼────────┼────────┼───────┤",
    " └────┴───────┴───────┴────────┴────────┴───────┘",
    {" │  通り  │   Σαili    │  Ｌyi （ｍ） │ Σαili ・Ｌyi │Σαili ・Ｌyi2 │ねじれ補正係数│",
     " │  通り  │   Σαili    │  Ｌxi （ｍ） │ Σαili ・Ｌxi │Σαili ・Ｌxi2 │ねじれ補正係数│"},
    " │ %-7s│     %8.3f │%13.3f │%15.3f │%15.3f │   %10.3f │",
    " │   計   │     %8.3f │              │%15.3f │%15.3f │              │"};
const rigidity_frame wind_rigidity = {
    " ┌────┬───────┬───────┬────────┬────────┐",
    " ├────┼───────┼───────┼────────┼────────┤",
    " └────┴───────┴───────┴────────┴────────┘",
    {" │  通り  │   Σαili    │  Ｌyi （ｍ） │ Σαili ・Ｌyi │Σαili ・Ｌyi2 │",
     " │  通り  │   Σαili    │  Ｌxi （ｍ） │ Σαili ・Ｌxi │Σαili ・Ｌxi2 │"},
    " │ %-7s│     %8.3f │%13.3f │%15.3f │%15.3f │",
    " │   計   │     %8.3f │              │%15.3f │%15.3f │"};
// Each takes the first moment, the rigidity sum and their quotient, in that order.
const char* const centre_lines[2] = {" Ｋy =Σ(αili ・Ｌy)／Σαili = %8.3f ／ %8.3f = %8.3f (ｍ)",
                                     " Ｋx =Σ(αili ・Ｌx)／Σαili = %8.3f ／ %8.3f = %8.3f (ｍ)"};

// The check table's frame; the headers differ by load.
const char* const check_top = " ┌────┬───────┬───────┬────────┬────────┬───────┐";
const char* const check_separator = " ├────┼───────┼───────┼────────┼────────┼───────┤";
const char* const check_bottom = " └────┴───────┴───────┴────────┴────────┴───────┘";
const char* const seismic_check_headers[2] = {
    " │  通り  │計算に使用した│負担地震力(kN)│ 負担地震力(kN) │  許容耐力(kN)  │    判  定    │",
    " │        │ねじれ補正係数│   (補正前)   │  Qw(補正後)    │      Pa        │ Qw/Pa(≦1.0) │"};
const char* const wind_check_headers[2] = {
    " │  通り  │計算に使用した│負担風圧力(kN)│ 負担風圧力(kN) │  許容耐力(kN)  │    判  定    │",
    " │        │ねじれ補正係数│   (補正前)   │  QEiW(補正後)  │      Pa        │ Qw/Pa(≦1.0) │"};
const char* const check_row =
    " │ %-7s│     %8.3f │     %8.3f │       %8.3f │       %8.3f │%8.3f (%2s) │";
const char* const check_total =
    " │   計   │              │     %8.3f │       %8.3f │       %8.3f │              │";

// Room asked for when a table starts; page_lines below is the limit used for breaks between rows
// and after a finished table.
constexpr int table_start_lines = 70;
constexpr int page_lines = 76;

// One row of either table: a marked line of the direction or an inclined wall standing on
// a line of the other direction.
struct frame_row {
    std::string name;
    double rigidity;
    double coordinate;
    int line;  // the marked line's index; -1 for an inclined wall
};

template <typename Visit>
void visit_rows(const wall_line_frame& frame, Visit visit) {
    // Lines that resist direction d are named on the other axis, hence 1 - d, while the inclined
    // walls visited afterwards stand on lines named on axis d itself.
    const int d = frame.direction;
    for (int line = 0; line < frame.line_count(); ++line)
        if (frame.marked(line))
            visit(frame_row{grid_name(1 - d, line), frame.line_rigidity(line),
                            frame.line_coordinate(line), line});
    walk_inclined_walls(frame.storey_index, d, true, [&](const inclined_wall& wall) {
        // The -1 keeps the wall's line number out of the results, since it counts lines of the
        // other direction.
        visit(frame_row{grid_name(d, wall.line), wall.rigidity, wall.coordinate, -1});
    });
}

std::string storey_title(const wall_line_frame& frame, load kind) {
    const char* letter = torsion_direction_letters[frame.direction];
    const char* loading = kind == load::seismic ? "地震時" : "風圧時";
    const int penthouse = vkcom.penthouse_flag != 0 ? 1 : 0;
    // With the flag set, the test becomes index >= kai. For kai = 2, index 2 is titled PH and
    // index 1 as storey 2 at a zero offset; with penthouse_as_fourth set, index 2 is numbered 3
    // instead.
    if (vkcom.penthouse_as_fourth == 0 && penthouse != 0 &&
        frame.storey_index >= vkcom.kai + penthouse - 1)
        return platform::format_text(" PH階 %s方向　%s", letter, loading);
    return platform::format_text(" %d階 %s方向　%s",
                                 frame.storey_index + vkcom.zone_info.storey_number_offset + 1,
                                 letter, loading);
}

// The title of a table that only inclined walls open: the storey and the other direction.
std::string inclined_walls_title(const wall_line_frame& frame) {
    return platform::format_text(" %d階 %s方向",
                                 frame.storey_index + vkcom.zone_info.storey_number_offset + 1,
                                 torsion_direction_letters[1 - frame.direction]);
}

// The rigidity table of the block; true when the printed page was broken after it.
bool print_rigidity_table(const wall_line_frame& frame, load kind) {
    const rigidity_frame& f = kind == load::seismic ? seismic_rigidity : wind_rigidity;
    const char* header = f.headers[frame.direction];
    std::string title;
    double sum = 0, moment = 0, moment_2nd = 0;
    visit_rows(frame, [&](const frame_row& row) {
        // An empty title means the table is not open yet. Later it holds the text to repeat after
        // a page break.
        if (title.empty()) {
            // Marked lines are visited first, so an inclined wall can open the table only when the
            // direction has no marked line.
            if (row.line >= 0) {
                keep_lines_together(table_start_lines);
                put_text_line(" ");
                title = storey_title(frame, kind);
            } else {
                title = inclined_walls_title(frame);
            }
            put_text_line(title);
            put_text_line(f.top);
            put_text_line(header);
        }
        // Runs before the row's separator: after a break the callback redraws title and header,
        // and the separator then closes the header as on the first page.
        break_table_page(page_lines, f.bottom, [&] {
            put_text_line(title);
            put_text_line(f.top);
            put_text_line(header);
        });
        const double r = row.rigidity, at = row.coordinate;
        put_text_line(f.separator);
        // The factor shown here is the formula's own value; the check table prints and uses the
        // applied one.
        put_text_line(
            kind == load::seismic
                ? platform::format_text(f.row, row.name.c_str(), r, at, r * at, r * at * at,
                                        frame.factor_at(at).formula)
                : platform::format_text(f.row, row.name.c_str(), r, at, r * at, r * at * at));
        // Rigidities 2 at 0 m and 3 at 10 m give a sum of 5, a moment of 30 and a second moment of
        // 300, so the centre lies at 30 / 5 = 6.000 m.
        sum += r;
        moment += r * at;
        moment_2nd += r * at * at;
    });
    if (title.empty()) return false;
    put_text_line(f.separator);
    put_text_line(platform::format_text(f.total, sum, moment, moment_2nd));
    put_text_line(f.bottom);
    // A zero rigidity sum prints the centre as 0 instead of dividing by it.
    put_text_line(platform::format_text(centre_lines[frame.direction], moment, sum,
                                        sum != 0 ? moment / sum : 0.0));
    return keep_lines_together(page_lines);
}

void print_check_heading(load kind) {
    // Unlike the rigidity headers, these two entries are the upper and lower line of one heading,
    // so both are printed whatever the direction.
    const char* const* headers = kind == load::seismic ? seismic_check_headers : wind_check_headers;
    put_text_line(check_top);
    put_text_line(headers[0]);
    put_text_line(headers[1]);
}

void print_correction_settings(const wall_line_frame& frame) {
    const int mode = vkcom.torsion_correction;
    put_text_line(mode == 1 || mode == 2
                      ? "      ねじれ補正の計算指定：   ねじれ補正をする（補正値の下限は1.0とする)"
                      : "      ねじれ補正の計算指定：   ねじれ補正を行なわない");
    // The eccentricity is cut to three decimals before the comparison, so the printed figure is
    // the one judged: 0.1504 counts as 0.150 and gets the sentence.
    const double cut = truncate_decimals(frame.ratio, 3);
    if (cut <= 0.15)
        put_text_line(
            platform::format_text("    偏心率　%.3f ≦ 0.15 より、ねじれ補正係数は 1.0 ", cut));
}

// The check table of one direction; true when it was written. A table that begins a printed
// sheet (`page_broken`: the page was broken before it) opens with its block's title, which
// stands above the rigidity table on the sheet before.
bool print_check_table(const wall_line_frame& frame, load kind, bool page_broken) {
    const bool seismic = kind == load::seismic;
    const double force = seismic ? frame.seismic_shear : frame.wind_force;
    // Wind runs never store shares, so those written by an earthquake run are left as they are.
    const bool write_shares = seismic && get_wall_ratio_increase_flag() == 0;
    bool open = false;
    double corrected_sum = 0;
    visit_rows(frame, [&](const frame_row& row) {
        if (!open) {
            // keep_lines_together has to stand first: behind page_broken the || would skip the
            // call whenever the page had already been broken.
            if (keep_lines_together(table_start_lines) || page_broken) put_text_line(storey_title(frame, kind));
            if (seismic) print_correction_settings(frame);
            print_check_heading(kind);
            open = true;
        }
        break_table_page(page_lines, check_bottom, [kind] { print_check_heading(kind); });
        const double factor = seismic ? frame.factor_at(row.coordinate).applied : 1.0;
        const frame_check check = row.line >= 0
                                      ? check_line(frame, row.rigidity, factor, force)
                                      : check_inclined_wall(frame, row.rigidity, factor, force);
        // Cut, not rounded, so that print and verdict agree: 0.9996 appears as 0.999 with OK,
        // where plain formatting would show 1.000.
        const double cut = truncate_decimals(check.ratio, 3);
        put_text_line(check_separator);
        // With share 0.25, force 40, factor 1.2 and strength 60 the row shows 10.000 before
        // correction, 12.000 after it and 15.000 allowable.
        put_text_line(platform::format_text(
            check_row, row.name.c_str(), factor, check.share * force, factor * check.share * force,
            check.share * frame.strength, cut, cut < 1.0 ? "OK" : "NG"));
        // The line number indexes the stored results, so inclined walls with their -1 must be kept
        // out.
        if (write_shares && row.line >= 0)
            line_allowable_share(*frame.result, frame.direction, row.line) =
                static_cast<float>(check.share * frame.strength);
        corrected_sum += factor * check.share * force;
    });
    if (!open) return false;
    put_text_line(check_separator);
    // The uncorrected total is the storey force itself, not a sum of the rows; only the corrected
    // column is added up row by row.
    put_text_line(platform::format_text(check_total, force, corrected_sum, frame.strength));
    put_text_line(check_bottom);
    put_text_line("");
    return true;
}

int print_torsion_tables(int storey, int variant, load kind) {
    for (int d = 0; d < 2; ++d) {
        wall_line_frame frame;
        // A frame that cannot be loaded ends the whole storey: if X fails, Y is not tried, and the
        // result is still 0.
        if (!load_wall_line_frame(storey, d, variant, frame)) return 0;
        const bool page_broken = print_rigidity_table(frame, kind);
        // The check table is printed by the left operand, so it must stay ahead of the d == 0 test
        // or Y would lose its table. The room is requested only between the two directions.
        if (print_check_table(frame, kind, page_broken) && d == 0) keep_lines_together(page_lines);
    }
    return 0;
}

}  // namespace

int print_torsion_correction_seismic(int storey, int, int variant) {
    return print_torsion_tables(storey, variant, load::seismic);
}

int print_torsion_correction_wind(int storey, int, int variant) {
    return print_torsion_tables(storey, variant, load::wind);
}
