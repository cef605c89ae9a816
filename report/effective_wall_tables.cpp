/*
 * Writes one storey's table of effective wall lengths per direction, from the node grid and the
 * stored storey results. A direction_table collects the walls of each grid line into groups,
 * prints one row per group and sums as it goes. It takes the lines of its own direction first,
 * then those of the other direction for inclined walls, and closes with the totals. The groups
 * pass through the two public vectors, which each collection overwrites. The line flags and
 * strengths in vkcom.kcal must be filled beforehand, since the tables only read them.
 */
#include "report/effective_wall_tables.h"

#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/art46_wall_quantity.h"
#include "report/report_text.h"

#include <algorithm>
#include <string>

std::vector<wall_group> line_wall_groups;
std::vector<wall_group> cross_wall_groups;

namespace {

constexpr int full_page_first_line = 6;
constexpr int lower_half_first_line = 48;
// The tables start on a fresh page when the Y title would come below this line.
constexpr int title_lines_per_page = 80;
// A row that reaches this line closes the page.
constexpr int rows_per_page = 83;
// A wall of no more multiplier than this carries nothing, of no more length (m) counts not.
constexpr float least_multiplier = 0.00001f;
constexpr float least_length = 0.0001f;

const char* const direction_marks[2] = {"Ｘ", "Ｙ"};
const char* const top_border = " ┌────┬──────────┬─────────┬───────────┐";
const char* const separator = " ├────┼──────────┼─────────┼───────────┤";
const char* const bottom_border = " └────┴──────────┴─────────┴───────────┘";

void line(const std::string& text) {
    put_text_line(text);
}

// Grid lines of direction d: for X the rows (Y grid lines), for Y the columns.
int line_count(int d) {
    // With spnmax {8, 6}, X has 6 lines and Y has 8. The upper bound covers both the node grid and
    // the result lines, because j indexes both.
    return std::clamp(vkcom.spnmax[1 - d], 0, std::min(node_grid_size, result_line_rows));
}

// Node p along grid line j of direction d.
const node_record& node_on_line(int storey, int d, int j, int p) {
    return d == 0 ? vkcom.htbl[storey][j][p] : vkcom.htbl[storey][p][j];
}

// The walls that start on grid line j of direction `walk`, registered under that
// direction, measured along direction `along`, grouped by multiplier.
std::vector<wall_group> collect_groups(int storey, int walk, int j, int along) {
    std::vector<wall_group> groups;
    if (j < 0 || j >= node_grid_size) return groups;
    const int positions = std::clamp(vkcom.spnmax[walk] - 1, 0, node_grid_size);
    for (int p = 0; p < positions; ++p) {
        const bearing_wall_record* wall =
            live_bearing_wall(storey, node_on_line(storey, walk, j, p).tw[walk]);
        if (wall == nullptr || wall->bai <= least_multiplier) continue;
        // A wall square to `along` measures 0 and drops out below, so a cross collection keeps
        // only inclined walls.
        const float length = wall_length_along(storey, *wall, along);
        if (length < least_length) continue;
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const wall_group& g) {
            // The match is exact: 2.0 and 2.001 stay two rows, although both print as 2.00.
            return g.multiplier == wall->bai;
        });
        if (same != groups.end())
            same->length += length;
        else
            groups.push_back({wall->bai, length});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const wall_group& a, const wall_group& b) {
        return a.multiplier < b.multiplier;
    });
    return groups;
}

std::string grid_name(int d, int j) {
    const building_shape_area& shape = vkcom.building_shape;
    return field_text(d == 0 ? shape.axis_names_y[j] : shape.axis_names_x[j]);
}

// One direction's table of one storey, with or without the report's page handling.
class direction_table {
public:
    direction_table(int storey, int d, bool paged)
        : storey_(storey), d_(d), paged_(paged), unit_(vkcom.wall_capacity_per_multiplier) {}

    void write() {
        storey_result_record& r = vkcom.kcal[storey_];
        for (int j = 0; j < line_count(d_); ++j) {
            if (line_wall_flag(r, d_, j) == 0) continue;
            collect_line_wall_groups(storey_, d_, j);
            grid_line(line_wall_groups, grid_name(d_, j), false);
            reduced_ += line_strength(r, d_, j);
        }
        // An inclined wall registered under the other direction still adds its projection to d_,
        // with the cross strength stored for its line.
        const int e = 1 - d_;
        for (int j = 0; j < line_count(e); ++j) {
            collect_cross_wall_groups(storey_, d_, j);
            if (line_wall_flag(r, e, j) == 0) continue;
            grid_line(cross_wall_groups, grid_name(e, j), true);
            reduced_ += line_cross_strength(r, e, j);
        }
        // Without a single row there is no title, and so no box to close.
        if (titled_) totals();
    }

private:
    void grid_line(const std::vector<wall_group>& groups, const std::string& name, bool cross) {
        bool first = true;
        double running = 0;
        for (const wall_group& group : groups) {
            if (group.length == 0) continue;
            if (!titled_) title(cross);
            // Walls of 2.0 over 1.82 m and of 4.0 over 0.91 m print 3.64 (3.64) and 3.64 (7.28);
            // the running sum starts again at 0 on the next line.
            const double effective = group.multiplier * static_cast<double>(group.length);
            running += effective;
            // The grid line's name stands on its first row and is repeated on the first row after
            // a page break.
            const bool named = first || just_broke_;
            line(platform::format_text(" │ %-7s│ %5.2f   ×  %5.2f  │%8.2f (%7.2f)│%10.0f (%9.0f)│",
                                       named ? name.c_str() : "", group.multiplier, group.length,
                                       effective, running, effective * unit_, running * unit_));
            effective_sum_ += effective;
            strength_sum_ += effective * unit_;
            first = false;
            just_broke_ = paged_ && is_page_full(rows_per_page) != 0;
            if (just_broke_) {
                line(bottom_border);
                break_to_fresh_page();
                box_head();
            }
        }
        // After a page break box_head has just ended with a separator, so a second one would
        // double it.
        if (!first && !just_broke_) line(separator);
    }

    void title(bool cross) {
        // Only the Y table may move to a fresh page here; the X table starts where the caller set
        // the line counter.
        if (paged_ && d_ == 1 && !just_broke_) keep_lines_together(title_lines_per_page);
        line("");
        const std::string label = report_storey_label(storey_);
        // The wording follows the row that comes first, so a table of inclined walls alone omits
        // the note on the reduced total.
        line(platform::format_text(
            cross ? " %2s階 %s方向          ()内の数値は通り内の累計値"
                  : " %2s階 %s方向   "
                    "()内の数値は通り内の累計値、計の()内の数値は剛性低減を考慮時の数値",
            label.c_str(), direction_marks[d_]));
        box_head();
        titled_ = true;
    }

    void box_head() const {
        line(top_border);
        line(platform::format_text(
            " │  通り  │       αili        │  Ｌｄ (Σαili)  │  Ｐi (αili ×%4.0f)  │", unit_));
        line(separator);
    }

    void totals() {
        // The plain sum is built from the walls and the reduced one from stored results, so the
        // two need not agree; on the report pages the reduced total is held at or below the plain
        // one.
        if (paged_) reduced_ = std::min(reduced_, strength_sum_);
        // A reduced strength of 12000 with a unit of 1960 gives 6.12; a unit of 0 gives 0 instead
        // of a division by 0.
        const double reduced_length = unit_ != 0 ? reduced_ / unit_ : 0.0;
        line(platform::format_text(" │   計   │                    │%8.2f (%7.2f)│%10.0f (%9.0f)│",
                                   effective_sum_, reduced_length, strength_sum_, reduced_));
        line(bottom_border);
        line("");
    }

    int storey_;
    int d_;
    bool paged_;
    double unit_;
    bool titled_ = false;
    bool just_broke_ = false;
    double effective_sum_ = 0;
    double strength_sum_ = 0;
    double reduced_ = 0;
};

}  // namespace

int collect_line_wall_groups(int storey, int direction, int line) {
    line_wall_groups = collect_groups(storey, direction, line, direction);
    return static_cast<int>(line_wall_groups.size());
}

int collect_cross_wall_groups(int storey, int direction, int line) {
    cross_wall_groups = collect_groups(storey, 1 - direction, line, direction);
    return static_cast<int>(cross_wall_groups.size());
}

int print_effective_wall_length_table(int full_page, int storey) {
    set_line_count(full_page != 0 ? full_page_first_line : lower_half_first_line);
    for (int d = 0; d < 2; ++d) direction_table(storey - 1, d, true).write();
    return 0;
}

int write_effective_wall_length_table_unpaged(int direction, int storey) {
    direction_table(storey - 1, direction, false).write();
    return 0;
}
