// The weight kind of a bearing wall or wall: 0 weighs by its storey and whether it faces the
// outside, 1-5 by a load kind of its own.
#pragma once

constexpr int wall_weight_kind_count = 6;

// The wall's weight kind; a value outside 0-5 (possible from a file) counts as 0.
template <typename Wall>
int wall_weight_kind(Wall& wall) {
    const int kind = wall.wall_load_selection();
    return kind >= 0 && kind < wall_weight_kind_count ? kind : 0;
}
