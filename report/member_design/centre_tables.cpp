#include "report/member_design/centre_tables.h"

#include "calc/member_design/centres.h"
#include "calc/member_design/line_rigidities.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

// Letters of the axis a table yields, by loading direction: the walls along Y (direction 1)
// give the x coordinate of the centre.
const char* const axis_letters[2] = {"Ｙ", "Ｘ"};

// The printed rows a page holds before a table's first break and after a break; 0 never
// breaks.
// The printed rows a centre table breaks at on a page of its own, and under a plan in the
// page's lower half (from row 46), where its last lines still stand in the body.
constexpr int full_page_break_row = 80;
constexpr int lower_half_break_row = 76;

struct paging {
    int first = 0;
    int after_break = 0;
};

struct table_frame {
    const char* top;
    const char* separator;
    const char* bottom;
};

// A table of one axis that opens at its first row with its heading, top rule and header,
// and on a full page closes, breaks and opens again.
class axis_table {
public:
    axis_table(const table_frame& frame, const char* header, paging pages)
        : frame_(frame), header_(header), pages_(pages), limit_(pages.first) {}

    bool opened() const { return opened_; }

    // A row; the first opens the table under `heading`, after an empty line when asked.
    void row(const std::string& text, const std::string& heading, bool empty_line_first = false) {
        if (limit_ != 0 && is_page_full(limit_) != 0) {
            if (opened_) put_text_line(frame_.bottom);
            break_to_fresh_page();
            limit_ = pages_.after_break;
            if (opened_) open();
        }
        if (!opened_) {
            heading_ = heading;
            opened_ = true;
            if (empty_line_first) put_text_line("");
            open();
        }
        put_text_line(frame_.separator);
        put_text_line(text);
    }

    void close(const std::string& total, const std::string& centre_line) {
        put_text_line(frame_.separator);
        put_text_line(total);
        put_text_line(frame_.bottom);
        put_text_line(centre_line);
    }

private:
    void open() {
        put_text_line(heading_);
        put_text_line(frame_.top);
        put_text_line(header_);
    }

    table_frame frame_;
    const char* header_;
    paging pages_;
    int limit_;
    bool opened_ = false;
    std::string heading_;
};

std::string storey_axis_heading(int s, int d) {
    return platform::format_text(" %d階 %s方向", report_storey_number(s), axis_letters[d]);
}

std::string axis_heading(int d) {
    return platform::format_text(" %s方向", axis_letters[d]);
}

bool valid_centre_storey(int s) {
    return s >= 0 && s < storey_result_slots;
}

int line_count(int d) {
    return std::min(vkcom.spnmax[1 - d], result_line_rows);
}

// Centre of rigidity.

const table_frame rigidity_frame = {" ┌────┬───────┬───────┬────────┬────────┐",
                                    " ├────┼───────┼───────┼────────┼────────┤",
                                    " └────┴───────┴───────┴────────┴────────┘"};
const char* const rigidity_headers[2] = {
    " │  通り  │   Σαili    │  Ｌyi （ｍ） │ Σαili ・Ｌyi │Σαili ・Ｌyi2 │",
    " │  通り  │   Σαili    │  Ｌxi （ｍ） │ Σαili ・Ｌxi │Σαili ・Ｌxi2 │"};
const char* const rigidity_row = " │ %-7s│     %8.3f │     %8.3f │%15.3f │%15.3f │";
const char* const rigidity_total = " │   計   │     %8.3f │              │%15.3f │%15.3f │";
const char* const rigidity_centre_lines[2] = {
    " Ｋy =Σ(αili ・Ｌy)／Σαili = %8.3f ／ %8.3f = %8.3f (ｍ)",
    " Ｋx =Σ(αili ・Ｌx)／Σαili = %8.3f ／ %8.3f = %8.3f (ｍ)"};

using line_value = float& (*)(storey_result_record&, int, int);

// The wall lines of loading direction d with the rigidity of their strength, then the
// inclined walls named by the line of the other direction they stand on. The one-table
// form heads with the axis alone unless an inclined wall opens the table.
void print_rigidity_table(int s, int d, line_value strength, paging pages, bool one_table) {
    storey_result_record& r = vkcom.kcal[s];
    axis_table table(rigidity_frame, rigidity_headers[d], pages);
    rigidity_sums sums;
    auto add = [&](const std::string& name, double rigidity, double at, bool inclined) {
        const std::string heading =
            one_table && !inclined ? axis_heading(d) : storey_axis_heading(s, d);
        table.row(platform::format_text(rigidity_row, name.c_str(), rigidity, at, rigidity * at,
                                        rigidity * at * at),
                  heading);
        sums.add(rigidity, at);
    };
    for (int line = 0; line < line_count(d); ++line)
        if (line_wall_flag(r, d, line) != 0)
            add(grid_name(1 - d, line), wall_rigidity(strength(r, d, line)),
                line_coordinate(r, d, line), false);
    walk_inclined_walls(s, d, true, [&](const inclined_wall& wall) {
        add(grid_name(d, wall.line), wall.rigidity, wall.coordinate, true);
    });
    if (!table.opened()) return;
    table.close(
        platform::format_text(rigidity_total, sums.sum, sums.moment, sums.moment_2nd),
        (one_table ? " " : "") +
            platform::format_text(rigidity_centre_lines[d], sums.moment, sums.sum, sums.centre()));
}

// Kx (the walls along Y) and then Ky, each table with its own page limits.
void print_rigidity_pair(int storey, line_value strength, paging pages) {
    const int s = storey - 1;
    if (!valid_centre_storey(s)) return;
    for (int d = 1; d >= 0; --d) print_rigidity_table(s, d, strength, pages, false);
}

// Centre of gravity.

const table_frame gravity_frame = {" ┌────┬───────┬───────┬──────────┐",
                                   " ├────┼───────┼───────┼──────────┤",
                                   " └────┴───────┴───────┴──────────┘"};
const char* const gravity_headers[2] = {
    " │  通り  │   Ｗｉ（kN） │  Ｌyi（ｍ）  │ Ｗi・Ｌyi（kN・ｍ）│",
    " │  通り  │   Ｗｉ（kN） │  Ｌxi（ｍ）  │ Ｗi・Ｌxi（kN・ｍ）│"};
const char* const gravity_row = " │ %-7s│     %8.3f │     %8.3f │        %11.3f │";
const char* const gravity_total = " │   計   │     %8.3f │              │        %11.3f │";
const char* const gravity_centre_lines[2] = {
    " Ｇy =Σ(Ｗi ・Ｌyi)／ΣＷi = %8.3f ／ %8.3f = %8.3f (ｍ)",
    " Ｇx =Σ(Ｗi ・Ｌxi)／ΣＷi = %8.3f ／ %8.3f = %8.3f (ｍ)"};

// The grid lines of direction d that carry column weight; Wi and Wi·Li of the set with
// snow in a heavy-snow area.
void print_gravity_table(int s, int d, paging pages, bool one_table) {
    storey_result_record& r = vkcom.kcal[s];
    const bool snow = vkcom.general_items.heavy_snow_flag != 0;
    axis_table table(gravity_frame, gravity_headers[d], pages);
    const std::string heading = one_table ? axis_heading(d) : storey_axis_heading(s, d);
    double weights = 0, moments = 0;
    for (int line = 0; line < line_count(d); ++line) {
        if (line_column_weight(r, d, line) == 0) continue;
        const double weight =
            snow ? line_column_weight_snow(r, d, line) : line_column_weight(r, d, line);
        const double moment =
            snow ? line_weight_moment_snow(r, d, line) : line_weight_moment(r, d, line);
        const double at = weight > 0.0001 ? moment / weight : 9999.999;
        table.row(
            platform::format_text(gravity_row, grid_name(1 - d, line).c_str(), weight, at, moment),
            heading, true);
        weights += weight;
        moments += moment;
    }
    if (!table.opened()) return;
    table.close(platform::format_text(gravity_total, weights, moments),
                platform::format_text(gravity_centre_lines[d], moments, weights,
                                      weights != 0 ? moments / weights : 0.0));
    put_text_line("");
}

// Area centroid.

const char* const area_top = " ┌────┬────┬──────────┬──────────┐";
const char* const area_headers[3] = {
    " │部分(階)│  面積  │ Ｘ方向の図心の計算 │ Ｙ方向の図心の計算 │",
    " │        │        ├───┬──────┼───┬──────┤",
    " │  ｉ(k) │   Ａi  │  yi  │  Ａi・yi   │  xi  │  Ａi・xi   │"};
const char* const area_separator = " ├────┼────┼───┼──────┼───┼──────┤";
const char* const area_bottom = " └────┴────┴───┴──────┴───┴──────┘";
const char* const area_row = " │ %2d (%d) │%7.2f │%5.2f │  %9.2f │%5.2f │  %9.2f │";
const char* const area_total = " │  計    │%7.2f │      │  %9.2f │      │  %9.2f │";
// The printed row the area-centroid table, under the plan from row 46, breaks at.
constexpr int area_page_lines = 79;

void print_area_header() {
    put_text_line(area_top);
    for (const char* line : area_headers) put_text_line(line);
}

}  // namespace

int print_area_centroid_table(int storey) {
    centroid_sums sums;
    int last_storey = -1, ordinal = 0;
    walk_centroid_parts(storey, [&](const centroid_part& part) {
        if (!sums.any) {
            put_text_line(platform::format_text(" %d階", report_storey_number(storey - 1)));
            print_area_header();
        } else if (is_page_full(area_page_lines) != 0) {
            put_text_line(area_bottom);
            break_to_fresh_page();
            print_area_header();
        }
        ordinal = part.storey == last_storey ? ordinal + 1 : 1;
        last_storey = part.storey;
        put_text_line(area_separator);
        put_text_line(platform::format_text(area_row, ordinal, report_storey_number(part.storey),
                                            part.area, part.y, part.area * part.y, part.x,
                                            part.area * part.x));
        sums.add(part);
    });
    if (!sums.any) return 0;
    put_text_line(area_separator);
    put_text_line(platform::format_text(area_total, sums.area, sums.moment_y, sums.moment_x));
    put_text_line(area_bottom);
    put_text_line(platform::format_text(" Ｇx =Σ(Ａi・xi)／ΣＡi = %8.3f ／ %8.3f = %8.3f (ｍ)",
                                        sums.moment_x, sums.area,
                                        sums.area != 0 ? sums.moment_x / sums.area : 0.0));
    put_text_line(platform::format_text(" Ｇy =Σ(Ａi・yi)／ΣＡi = %8.3f ／ %8.3f = %8.3f (ｍ)",
                                        sums.moment_y, sums.area,
                                        sums.area != 0 ? sums.moment_y / sums.area : 0.0));
    store_area_centroid(storey, sums);
    return 0;
}

int print_rigidity_centre_table(int long_pages, int storey) {
    print_rigidity_pair(storey, line_strength,
                        {long_pages != 0 ? full_page_break_row : lower_half_break_row, 84});
    return 0;
}

int print_rigidity_centre_table_one(int axis, int storey) {
    const int s = storey - 1;
    if (valid_centre_storey(s)) print_rigidity_table(s, axis != 0 ? 1 : 0, line_strength, {}, true);
    return 0;
}

int print_rigidity_centre_table_alt(int long_pages, int storey) {
    print_rigidity_pair(storey, line_unreduced_strength,
                        {long_pages != 0 ? 84 : lower_half_break_row, 84});
    return 0;
}

int print_gravity_centre_table(int long_pages, int storey) {
    const int s = storey - 1;
    if (!valid_centre_storey(s)) return 0;
    const int limit = long_pages != 0 ? full_page_break_row : lower_half_break_row;
    for (int d = 1; d >= 0; --d) print_gravity_table(s, d, {limit, limit}, false);
    return 0;
}

int print_gravity_centre_table_one(int axis, int storey) {
    const int s = storey - 1;
    if (valid_centre_storey(s)) print_gravity_table(s, axis != 0 ? 1 : 0, {}, true);
    return 0;
}
