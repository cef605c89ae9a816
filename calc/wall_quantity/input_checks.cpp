/*
 * Checks the entered plan and appends a message for each inconsistency: grid nodes out of order, a
 * penthouse too large for the storey below, and foundation beams placed wrongly. Nothing is
 * corrected, and both entry points return 0 whatever they find, so the messages are the only
 * result. Both read the live model's node tables without a null check, so these must exist for the
 * storeys visited.
 */
#include "calc/wall_quantity/input_checks.h"

#include "calc/wall_quantity/automatic_areas.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>

namespace {

// Grid lines of the direction (0 X, 1 Y) as far as the node grid holds them.
int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

const node_record& node(int storey, int row, int column) {
    return vkcom.htbl[storey][row][column];
}

// The names of the X line `column` and the Y line `row`, for the messages.
std::string x_name(int column) { return grid_name(0, column); }
std::string y_name(int row) { return grid_name(1, row); }

// Compares a node of the lowest storey with the next one in X and in Y. Equal coordinates pass,
// and the margin of 0.0001 absorbs rounding: 3640 followed by 3640 is accepted, followed by 3639
// it is reported.
void check_node_order(int row, int column) {
    const node_record& here = node(0, row, column);
    if (column + 1 < grid_lines(0) && node(0, row, column + 1).za[0] + 0.0001 < here.za[0])
        append_warning_message(platform::format_text(
            "座標形状エラー： %s,%sのＸ座標が隣のスパンのＸ座標を超えている",
            x_name(column).c_str(), y_name(row).c_str()));
    if (row + 1 < grid_lines(1) && node(0, row + 1, column).za[1] + 0.0001 < here.za[1])
        append_warning_message(platform::format_text(
            "座標形状エラー： %s,%sのＹ座標が隣のスパンのＹ座標を超えている",
            x_name(column).c_str(), y_name(row).c_str()));
}

void check_penthouse_area() {
    if (vkcom.penthouse_flag == 0 || vkcom.penthouse_as_fourth != 0) return;
    if (vkcom.kai < 1 || vkcom.kai > 3) return;
    const float top_storey_area = floor_area_slot(vkcom.kai - 1);
    // Also keeps the division below away from zero.
    if (top_storey_area <= 0.0001f) {
        append_warning_message(platform::format_text(
            "PH階面積エラー： %d階の床面積が小さすぎます", vkcom.kai));
        return;
    }
    // The limit is 1/8 with a small margin for single precision: 10 over 80 is 0.125 and passes,
    // 10.1 over 80 is 0.12625 and is reported.
    if (floor_area_slot(4) / top_storey_area > 0.1250001f)
        append_warning_message("PH階面積エラー： PH階の床面積が下階の1/8を超えています");
}

// The beam of foundation-beam record `number` (1-based) along `direction`, starting at the
// node (row, column) of storey index `storey`.
void check_foundation_beam(int storey, int direction, int row, int column, int number) {
    if (number > foundation_beam_capacity) return;
    // A beam above the lowest storey is reported, but its crossings are still checked.
    if (storey >= 1)
        append_warning_message(platform::format_text(
            "基礎梁配置エラー： 基礎梁が最下階以外に配置されている　階[%d] %s方向 X[%s] Y[%s]",
            storey + 1, direction == 0 ? "X" : "Y", x_name(column).c_str(),
            y_name(row).c_str()));
    const foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
    // Beam ends are 1-based: a beam from 2 to 5 visits nodes 1 to 4, both ends included, cut to
    // the grid lines in use.
    const int first = (direction == 0 ? beam.start_x : beam.start_y) - 1;
    const int last = std::min((direction == 0 ? beam.end_x : beam.end_y) - 1,
                              grid_lines(direction) - 1);
    for (int i = std::max(first, 0); i <= last; ++i) {
        const int r = direction == 0 ? row : i;
        const int c = direction == 0 ? i : column;
        // A negative entry in the crossing direction is reported, once for each such node along
        // the beam.
        if (node(storey, r, c).fg[1 - direction] < 0)
            append_warning_message(platform::format_text(
                "基礎梁配置エラー： 基礎梁の配置データが他の基礎梁端で切れていない　階[%d] "
                "X[%s] Y[%s]",
                storey + 1, x_name(c).c_str(), y_name(r).c_str()));
    }
}

}  // namespace

int check_grid_shape() {
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column) check_node_order(row, column);
    check_penthouse_area();
    return 0;
}

int check_foundation_beam_layout() {
    for (int storey = 0; storey < calc_storey_count(); ++storey)
        for (int direction = 0; direction < 2; ++direction)
            for (int row = 0; row < grid_lines(1); ++row)
                for (int column = 0; column < grid_lines(0); ++column) {
                    const int number = node(storey, row, column).fg[direction];
                    // Only positive entries start a check, which also keeps number - 1 a valid
                    // index from below.
                    if (number > 0) check_foundation_beam(storey, direction, row, column, number);
                }
    return 0;
}
