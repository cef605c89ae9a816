// Members of the grid edges of a framing plan and the bands they cover.
#include "drawings/member_bands.h"

#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/figure_page.h"

#include <optional>

namespace {

constexpr double log_band_share = 0.25;  // a log is drawn a quarter of its diameter wide

// What the framing plans read of a beam, bearing wall or wall.
struct edge_member {
    // Index 0 holds the grid number in x, index 1 the one in y, both counted from 1.
    member_grid_range range{};
    int section_number = 0;
    const beam_check_record* check = nullptr;
};

template <typename Record>
edge_member edge_member_of(const Record& record) {
    edge_member member;
    member.range.start[0] = record.start_x;
    member.range.start[1] = record.start_y;
    member.range.end[0] = record.end_x;
    member.range.end[1] = record.end_y;
    member.section_number = record.design.section_number;
    // May be null when there is no check record, so the functions below test it before asking for
    // width or kind.
    member.check = find_beam_check_record(record.design.section_check_number);
    return member;
}

const node_record& node_at(int floor, int iy, int ix) {
    return vkcom.htbl[floor][iy][ix];
}

// The live record of the member of that kind starting at the node in the direction. A
// bearing wall is read from the table of case 0, which holds its design for every case.
std::optional<edge_member> member_at_node(int direction, int kind, int floor, int iy, int ix) {
    // Checked before the node is read, because the indices and the direction all go straight into
    // arrays.
    if (!in_figure_grid(floor, iy, ix) || direction < 0 || direction > 1) return std::nullopt;
    const node_record& node = node_at(floor, iy, ix);
    const int number = kind == wall_member           ? node.ww[direction]
                       : kind == bearing_wall_member ? node.tw[direction]
                       : kind == beam_member         ? node.gg[direction]
                                                     : 0;
    // An unknown kind was given number 0 above and ends here, so the default branch below is
    // reached only for beams.
    if (number < 1 || number > members_per_storey) return std::nullopt;
    switch (kind) {
        case wall_member: {
            const wall_record& wall = vkcom.k_h[floor][number - 1];
            if (is_live(wall)) return edge_member_of(wall);
            break;
        }
        case bearing_wall_member: {
            const bearing_wall_record& wall = vkcom.case_wall_tables[0][floor][number - 1];
            if (is_live(wall)) return edge_member_of(wall);
            break;
        }
        default: {
            const beam_record& beam = vkcom.g_h[floor][number - 1];
            if (is_live(beam)) return edge_member_of(beam);
            break;
        }
    }
    return std::nullopt;
}

model_point node_position(int floor, int iy, int ix) {
    const double* za = node_at(floor, iy, ix).za;
    return {za[0], za[1], 0.0};
}

}  // namespace

// Compares the three kinds by the width in their check record. The comparison is strict, so on a
// tie the earlier in the list wins: widths 10, 10 and 12 give the beam, while 12, 12 and 10 give
// the wall. A member without a check record counts as 0 and cannot win. Outside the grid, width is
// left as the caller set it.
int widest_member_at_node(int direction, int floor, int iy, int ix, double& width) {
    if (!in_figure_grid(floor, iy, ix)) return no_member;
    int widest = no_member;
    double best = 0.0;
    for (int kind : {wall_member, bearing_wall_member, beam_member}) {
        const std::optional<edge_member> member = member_at_node(direction, kind, floor, iy, ix);
        const double candidate =
            member && member->check != nullptr ? static_cast<double>(member->check->width()) : 0.0;
        if (candidate > best) {
            best = candidate;
            widest = kind;
        }
    }
    // The record's width is multiplied by ten for the plan, so 12 becomes 120 mm.
    width = best * 10.0;
    return widest;
}

void member_end_indices(int direction, int floor, int iy, int ix, int kind,
                        member_grid_range& range) {
    const std::optional<edge_member> member = member_at_node(direction, kind, floor, iy, ix);
    // Without a member the range stays as it was, so callers should initialise it.
    if (!member) return;
    for (int k = 0; k < 2; ++k) {
        range.start[k] = member->range.start[k];
        range.end[k] = member->range.end[k];
    }
}

int member_size_key_at_node(int direction, int kind, int floor, int iy, int ix) {
    const std::optional<edge_member> member = member_at_node(direction, kind, floor, iy, ix);
    return member ? member->section_number : 0;
}

int is_log_beam_at_node(int direction, int kind, int floor, int iy, int ix) {
    if (kind != beam_member) return 0;
    const std::optional<edge_member> member = member_at_node(direction, kind, floor, iy, ix);
    return member && member->check != nullptr && member->check->kind() == log_beam_class ? 1 : 0;
}

int member_band_at_node(int direction, int floor, int iy, int ix, int span, model_point* corners) {
    if (!in_figure_grid(floor, iy, ix)) return 0;
    double width = 0.0;
    const int kind = widest_member_at_node(direction, floor, iy, ix, width);
    if (kind == no_member) return 0;
    member_grid_range range{};
    member_end_indices(direction, floor, iy, ix, kind, range);
    const int along = direction == 0 ? 0 : 1;
    const int spans = direction == 0 ? figure_span_limit_x : figure_span_limit_y;
    // Span s joins nodes s and s + 1, so with 4 spans the valid values are 0 to 3.
    if (span < 0 || span + 1 > spans) return 0;
    // Spans count from 0 but the member's range from 1, so span s lies between grid numbers s + 1
    // and s + 2. A member from 2 to 5 covers spans 1, 2 and 3; span 4 fails because 5 is less than
    // 6.
    if (range.start[along] > span + 1 || range.end[along] < span + 2) return 0;
    // The axis covers just the one span asked for, not the whole member, so a long member yields
    // its band piece by piece.
    const model_segment axis =
        direction == 0
            ? model_segment{node_position(floor, iy, span), node_position(floor, iy, span + 1)}
            : model_segment{node_position(floor, span, ix), node_position(floor, span + 1, ix)};
    // Must precede the corner calculation: a log 200 mm wide gets a band of 50 mm.
    if (is_log_beam_at_node(direction, kind, floor, iy, ix) == 1) width *= log_band_share;
    frame_band_corners(direction, width, axis, corners);
    return 1;
}

// A member is recorded only at the node where it starts, so a span in its middle has no entry of
// its own. The search walks back from the span's first node towards 0 and stops at the first node
// whose member reaches this span. For span 3 it tries nodes 3, 2, 1 and 0. The corners are filled
// only when 1 is returned.
int find_member_band_across_span(int direction, int floor, int iy, int ix, model_point* corners) {
    if (!in_figure_grid(floor, iy, ix)) return 0;
    if (direction == 0) {
        for (int n = ix; n >= 0; --n)
            if (member_band_at_node(0, floor, iy, n, ix, corners) != 0) return 1;
    } else {
        for (int n = iy; n >= 0; --n)
            if (member_band_at_node(1, floor, n, ix, iy, corners) != 0) return 1;
    }
    return 0;
}

