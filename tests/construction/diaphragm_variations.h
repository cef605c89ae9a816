// Variations of the diaphragm-omission building: what the report table of each holds and
// what the detailed calculation logs for it.
#pragma once

#include "model/building_model.h"
#include "tests/construction/diaphragm_model.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {

// Rows of the fixture's table.
inline const char* const y1_row =
    "│Y1      │ 3.640│ 14.26│  4.28│◎├───┼───┼─────┼──┼───┼───┼───┼───┤";
inline const char* const x_span_line =
    "├────┼───┼───┼───┼─┤ 3.640│ 3.640│  3.92  OK│ 1.0│ 16.07│  OK　│  1.57│  OK　│";

// Variations of the fixture: lines the report table holds, and what the detailed
// calculation logs.
struct VariationCase {
    const char* name;
    std::function<void()> change;
    int result;                            // the calculation step's code
    std::vector<std::string> table_lines;  // lines the table holds; empty: no table at all
    std::vector<std::string> log;          // warning lines the calculation logs
};

inline const auto set_region_multiplier = [](int thousandths) {
    return [thousandths] { vkcom.room_names[0][0].room_values[4] = thousandths; };
};

inline const VariationCase diaphragm_variations[] = {
    {"as_built", {}, 0, {y1_row, x_span_line}, {}},
    {"region_multiplier_500",
     set_region_multiplier(500),
     0,
     {"├────┼───┼───┼───┼─┤ 3.640│ 3.640│  0.98  NG│ 1.0│  4.01│  OK　│  6.31│  NG　│"},
     {"計算エラー　水平構面計算省略　　NG"}},
    {"region_multiplier_1000",
     set_region_multiplier(1000),
     0,
     {"├────┼───┼───┼───┼─┤ 3.640│ 3.640│  1.96  OK│ 1.0│  8.03│  OK　│  3.15│  OK　│"},
     {"計算エラー　水平構面計算省略　　NG"}},  // the Y span is too shallow
    {"upper_storey_wall_on_the_y_span",
     [] {
         start_diaphragm_building(2);
         add_bearing_wall(1, 2, 1, 2, 2, 1.0f);
         rebuild_node_index();
     },
     0,
     {"├────┼───┼───┼───┼─┤ 7.280│ 3.640│  3.92  OK│ 1.6│ 10.04│  OK　│  5.05│  NG　│"},
     {"計算エラー　水平構面計算省略　　NG"}},
    {"storey_strength_14",
     [] { set_x_line_results(0, 14268.8f, 14268.8f, 14.0f); },
     0,
     {"│Y1      │ 3.640│  7.00│  4.28│◎├───┼───┼─────┼──┼───┼───┼───┼───┤"},
     {}},
    {"storey_strength_13_98",
     [] { set_x_line_results(0, 14268.8f, 14268.8f, 13.98f); },
     0,
     {"│Y1      │ 3.640│  6.99│  4.28│○├───┼───┼─────┼──┼───┼───┼───┼───┤"},
     {}},
    {"node_moved_off_the_grid",
     [] { move_diaphragm_node(2, 2, 0.0, 300.0); },
     -1,
     {},
     {"ワーニング　この物件は水平構面の計算を省略できません"}},
    {"no_region", [] { vkcom.room_count[0] = 0; }, 0, {}, {}},
    {"region_multiplier_0", set_region_multiplier(0), 0, {}, {}},
    {"storey_number_offset_1",
     [] { vkcom.zone_info.storey_number_offset = 1; },
     0,
     {"2階　Ｘ方向", "2階　Ｙ方向"},
     {}},
    {"region_corners_far_outside",
     [] {
         add_floor_region(0, 1, 1, 30000, -5, 1000);
         add_floor_region(0, -3, 1, 102, 102, 1000);
         vkcom.room_count[0] = 3000;
     },
     0,
     {y1_row},
     {"計算エラー　水平構面計算省略　　NG"}},  // the second region lowers ⊿Qa to 1.96
};

}  // namespace vk_test
