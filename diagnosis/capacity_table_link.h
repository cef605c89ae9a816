// What the wall-board and brace master forms reach of the text input's capacity tables (tab
// "壁床仕様", page "保有水平耐力用部材仕様"): the wall-board entry being edited and which
// of the two tables is in front. The text input fills the members at program start; an
// empty member reads as a text input that is not open.
#pragma once

#include <functional>

struct capacity_table_link {
    // The wall-board capacity entry selected in the open text input; -1 while none is.
    std::function<int()> selected_wall_board_entry;
    // Whether the open text input shows the wall-board table rather than the brace table.
    std::function<bool()> wall_board_table_shown;
};

inline capacity_table_link capacity_tables;
