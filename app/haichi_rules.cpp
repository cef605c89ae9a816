// The framing rules of the plan's mouse gestures.
#include "app/haichi_rules.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>

namespace {

struct grid_node {
    int y, x;
};

const node_record& node_at(int storey, grid_node node) {
    return vkcom.htbl[storey][node.y][node.x];
}

bool is_cantilever(const beam_record& beam) {
    return is_live(beam) && (beam.dt == 272 || beam.dt == 288);
}

// Calls `visit` with the start and end node of every live cantilever of the storey until
// it answers true; returns whether one did.
template <typename Visit>
bool any_cantilever(int storey, Visit visit) {
    const int count = std::clamp(vkcom.hcnt[beam_kind][storey], 0, members_per_storey);
    for (int k = 0; k < count; ++k) {
        const beam_record& beam = vkcom.g_h[storey][k];
        if (!is_cantilever(beam)) continue;
        if (visit(beam, grid_node{beam.start_y - 1, beam.start_x - 1},
                  grid_node{beam.end_y - 1, beam.end_x - 1}))
            return true;
    }
    return false;
}

bool same_node(grid_node a, grid_node b) {
    return a.y == b.y && a.x == b.x;
}

// Whether a beam, bearing wall or wall in the direction runs through the node without
// starting there.
bool member_passes(int storey, grid_node node, int direction) {
    const node_record& n = node_at(storey, node);
    return n.gg[direction] < 0 || n.tw[direction] < 0 || n.ww[direction] < 0;
}

bool cantilever_passes(int storey, grid_node node, int direction) {
    const int16_t reference = node_at(storey, node).gg[direction];
    return reference < 0 && ~reference < members_per_storey &&
           is_cantilever(vkcom.g_h[storey][~reference]);
}

bool refuse(int show, int storey, const char* format) {
    if (show == 1) show_confirm_box(platform::format_text(format, storey + 1));
    return true;
}

// The nodes strictly between the ends of a segment may hold no column, no member crossing
// it and no cantilever tip.
bool segment_crosses(int storey, grid_node first, grid_node end, int direction, int show) {
    const int other = 1 - direction;
    grid_node node = first;
    int& along = direction == 0 ? node.x : node.y;
    const int last = direction == 0 ? end.x : end.y;
    for (++along; along < last; ++along) {
        if (node_at(storey, node).cc > 0 || member_passes(storey, node, other))
            return refuse(show, storey, "[%d階] 他の部材をまたぐ配置はできません");
        if (cantilever_tip_at(storey, node.y, node.x))
            return refuse(show, storey, "[%d階] キャンテ梁の先端部分をまたぐ配置はできません");
    }
    return false;
}

// A cantilever rests on its support, the node the drag began at, and its tip stays free.
bool cantilever_refused(int storey, grid_node first, grid_node end, int direction, int show,
                        int segment, int reversed) {
    const grid_node support = reversed ? end : first;
    const grid_node tip = reversed ? first : end;
    const int other = 1 - direction;
    if (cantilever_tip_at(storey, support.y, support.x) || node_at(storey, tip).cc > 0 ||
        cantilever_end_at(storey, tip.y, tip.x))
        return refuse(show, storey, "[%d階] キャンテ梁の先端部分への配置はできません(1)");
    if (member_passes(storey, tip, other))
        return refuse(show, storey, "[%d階] キャンテ梁の先端部分をまたぐ配置はできません");
    if (show == 1 && (cantilever_passes(storey, support, other) || cantilever_passes(storey, tip, other)))
        return refuse(show, storey, "[%d階] キャンテ梁へ伝達する配置はできません");
    return segment == 1 && segment_crosses(storey, first, end, direction, show);
}

}  // namespace

int cantilever_end_at(int storey, int y, int x) {
    const grid_node at{y, x};
    return any_cantilever(storey, [at](const beam_record&, grid_node start, grid_node end) {
        return same_node(start, at) || same_node(end, at);
    });
}

int cantilever_tip_at(int storey, int y, int x) {
    const grid_node at{y, x};
    return any_cantilever(storey, [at](const beam_record& beam, grid_node start, grid_node end) {
        return same_node(beam.dt == 272 ? end : start, at);
    });
}

int check_placement_rules(int kind, int storey, int y1, int x1, int y2, int x2, int direction,
                          int show, int segment, int reversed) {
    const grid_node first{y1, x1};
    // The end node of the segment; for a clicked span the next node in the direction.
    const grid_node end = direction == 0 ? grid_node{y1, x2 + 1} : grid_node{y2 + 1, x1};
    switch (kind) {
    case 0:
        if (cantilever_tip_at(storey, y1, x1))
            return refuse(show, storey, "[%d階] キャンテ梁の先端部分への配置はできません");
        if (member_passes(storey, first, 0) || member_passes(storey, first, 1))
            return refuse(show, storey, "[%d階] 他の部材をわける配置はできません");
        return 0;
    case 1: case 2: case 4: case 5: case 6: case 11:
        return segment == 1 && segment_crosses(storey, first, end, direction, show);
    case 7:
        return cantilever_refused(storey, first, end, direction, show, segment, reversed);
    case 34:
        if ((direction == 0 ? end.x - first.x : end.y - first.y) < 2)
            return refuse(show, storey, "[%d階] 補間する点がありません");
        return 0;
    default:
        return 0;
    }
}

int check_column_removal(int kind, int storey, int y, int x, int show) {
    if (kind != 0) return 0;
    const node_record& node = vkcom.htbl[storey][y][x];
    if (node.cc <= 0) return 0;
    auto wall_in = [](const node_record& n, int direction) {
        return n.tw[direction] != 0 || n.ww[direction] != 0;
    };
    const bool touched = wall_in(node, 0) || wall_in(node, 1) ||
                         (x > 0 && wall_in(vkcom.htbl[storey][y][x - 1], 0)) ||
                         (y > 0 && wall_in(vkcom.htbl[storey][y - 1][x], 1));
    return touched ? refuse(show, storey, "[%d階] 壁に接する柱は削除できません") : 0;
}
