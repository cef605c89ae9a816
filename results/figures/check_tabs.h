// Which checked member the column and beam check pages show: one list per page of the
// checked members of one storey level, each entry standing for one tab of the result
// window's tab row, and the selected entry. The report and the print of the shown page fill
// the same lists in report mode, where no control of the window is read.
#pragma once

#include <array>
#include <cstdint>

constexpr int check_tab_capacity = 4000;

// A checked column of the column list: its node (0-based grid indexes), the index of its
// record among the column check results (check number - 1) and its index in the storey's
// column table.
struct column_check_tab {
    int16_t x_index;
    int16_t y_index;
    int16_t check_index;
    int16_t column_index;
};

// A checked beam, bearing wall or wall of the beam list: the node where it starts (0-based
// grid indexes), its direction (0 along X, 1 along Y) and the index of its record among the
// beam check results (beam check number - 1).
struct beam_check_tab {
    int16_t x_index;
    int16_t y_index;
    int16_t direction;
    int16_t check_index;
};

// 0 while the result window shows the pages, 1 while the report or the print of a shown
// page drives the check pages and figures.
extern int figure_report_mode;

// The columns of storey level column_check_storey (0-based; the penthouse is level kai);
// the first column_check_tab_count entries are valid, column_check_tab_index is the
// selected one, -1 for none.
extern std::array<column_check_tab, check_tab_capacity> column_check_tabs;
extern int column_check_tab_count;
extern int column_check_tab_index;
extern int column_check_storey;

// The beams lying on top of storey level beam_check_level (the roof beams at kai - 1, the
// penthouse roof beams at kai), counted and selected as the columns.
extern std::array<beam_check_tab, check_tab_capacity> beam_check_tabs;
extern int beam_check_tab_count;
extern int beam_check_tab_index;
extern int beam_check_level;

// The selected column entry, or nullptr when the selection is outside the valid entries.
const column_check_tab* selected_column_check_tab();

// The selected beam entry, or nullptr when the selection is outside the valid entries.
const beam_check_tab* selected_beam_check_tab();
