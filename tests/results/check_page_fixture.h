// Small buildings for the column and beam check pages: a named grid, checked columns,
// beams, bearing walls and walls placed on it, check results held for them, and the result
// window's check-page controls registered as the window registers them.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/pages.h"
#include "results/figures/check_tabs.h"
#include "tests/support/figure_grid.h"
#include "tests/support/member_placement.h"
#include "tests/support/output_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {

// A plan of x_lines by y_lines grid lines 1.82 m apart, named "X1".. and "Y1"..
inline void check_building(int x_lines, int y_lines, int kai, int structure_kind = 1,
                           int penthouse = 0) {
    figure_building b;
    b.spans_x.assign(static_cast<std::size_t>(x_lines - 1), 1.82);
    b.spans_y.assign(static_cast<std::size_t>(y_lines - 1), 1.82);
    b.kai = kai;
    b.penthouse = penthouse;
    b.storey_heights = {2.9f, 2.9f, 2.9f};
    b.penthouse_height = 2.0f;
    build_figure_building(b);
    building_shape_area& shape = vkcom.building_shape;
    shape.structure_kind = structure_kind;
    for (int k = 0; k < x_lines; ++k)
        std::strncpy(shape.axis_names_x[k], ("X" + std::to_string(k + 1)).c_str(), 7);
    for (int k = 0; k < y_lines; ++k)
        std::strncpy(shape.axis_names_y[k], ("Y" + std::to_string(k + 1)).c_str(), 7);
}

// A column of the first timber kind, as the placement editor places one, at the node (grid
// indexes from 0) with its check number and checked flag.
inline column_record& add_column(int level, int x, int y, int check_number, int checked = 1) {
    const int index = vkcom.hcnt[column_kind][level]++;
    column_record& column = vkcom.c_h[level][index];
    column = column_record{};
    column.k = 1;
    column.grid_x = static_cast<int16_t>(x + 1);
    column.grid_y = static_cast<int16_t>(y + 1);
    column.output_number = static_cast<int16_t>(check_number);
    column.output_flag = static_cast<int16_t>(checked);
    vkcom.htbl[level][y][x].cc = static_cast<int16_t>(index + 1);
    return column;
}

template <typename Record>
Record& add_member(Record* table, member_table_kind kind, int16_t (node_record::*field)[2],
                   int level, int start_x, int start_y, int end_x, int end_y, int check_number,
                   int report_flag) {
    const int index = vkcom.hcnt[kind][level]++;
    Record& member = table[index];
    member = Record{};
    place(member, start_x, start_y, end_x, end_y);
    member.design.section_check_number = static_cast<int16_t>(check_number);
    member.design.report_flag = static_cast<int16_t>(report_flag);
    mark_member_run(field, level, start_x, start_y, end_x, end_y, index + 1);
    return member;
}

// Members from 1-based grid coordinates, with their beam check number and group mark
// (1 the representative of its group, 2 another member).
inline beam_record& add_beam(int level, int sx, int sy, int ex, int ey, int check, int mark) {
    return add_member(vkcom.g_h[level], beam_kind, &node_record::gg, level, sx, sy, ex, ey, check,
                      mark);
}

inline bearing_wall_record& add_bearing_wall(int level, int sx, int sy, int ex, int ey, int check,
                                             int mark) {
    return add_member(vkcom.case_wall_tables[0][level], bearing_wall_kind, &node_record::tw, level,
                      sx, sy, ex, ey, check, mark);
}

inline wall_record& add_wall(int level, int sx, int sy, int ex, int ey, int check, int mark) {
    return add_member(vkcom.k_h[level], wall_kind, &node_record::ww, level, sx, sy, ex, ey, check,
                      mark);
}

inline void hold_check_results(int columns, int beams) {
    result_lists.column_check_results.assign(static_cast<std::size_t>(columns),
                                             column_check_record{});
    vkcom.column_check_count = columns;
    result_lists.beam_check_results.assign(static_cast<std::size_t>(beams), beam_check_record{});
    vkcom.beam_check_count = beams;
}

// The lists, selection and mode as a fresh program has them.
inline void clear_check_pages() {
    figure_report_mode = 0;
    column_check_tabs.clear();
    beam_check_tabs.clear();
    column_check_tab_count = beam_check_tab_count = 0;
    column_check_tab_index = beam_check_tab_index = -1;
    column_check_storey = beam_check_level = 0;
    check_page_window = {};
}

inline ResultWindowLayout check_page_layout() {
    return ResultWindowLayout()
        .image("Image11", 158, 273)
        .image("Image12", 158, 158)
        .image("Image13", 400, 400);
}

// The tab rows and storey selectors of the result window's column and beam pages on the
// stand-in window, registered with the images for the check pages.
class CheckPageControls {
public:
    explicit CheckPageControls(OutputFixture& output)
        : column_tabs(&output.result_window(), "TabControl2"),
          column_storeys(&output.result_window(), "RadioGroup34", "階"),
          beam_tabs(&output.result_window(), "TabControl1"),
          beam_levels(&output.result_window(), "RadioGroup35", "階") {
        column_storeys.set_items({"PH階柱", "３階柱", "２階柱", "１階柱"});
        beam_levels.set_items({"PHR階梁", "小屋梁", "３階梁", "２階梁"});
        platform::Form& window = output.result_window();
        check_page_window = {&column_tabs,
                             &column_storeys,
                             dynamic_cast<platform::Image*>(window.find_component("Image12")),
                             &beam_tabs,
                             &beam_levels,
                             dynamic_cast<platform::Image*>(window.find_component("Image11"))};
    }
    ~CheckPageControls() { check_page_window = {}; }
    CheckPageControls(const CheckPageControls&) = delete;
    CheckPageControls& operator=(const CheckPageControls&) = delete;

    platform::TabControl column_tabs;
    platform::RadioGroup column_storeys;
    platform::TabControl beam_tabs;
    platform::RadioGroup beam_levels;
};

inline std::vector<std::string> tab_captions(const platform::TabControl& tabs) {
    std::vector<std::string> captions;
    for (int k = 0; k < tabs.tab_count(); ++k) captions.push_back(tabs.tab(k));
    return captions;
}

inline std::vector<int> enabled_items(const platform::RadioGroup& selector) {
    std::vector<int> items;
    for (int k = 0; k < selector.item_count(); ++k)
        if (selector.item_enabled(k)) items.push_back(k);
    return items;
}

}  // namespace vk_test
