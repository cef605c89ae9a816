// Which checked member the column and beam check pages show: one list per page of the
// checked members of one storey level, each entry standing for one tab of the result
// window's tab row, and the selected entry. The report and the print of the shown page fill
// the same lists in report mode, where no control of the window is read.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class Image;
class RadioGroup;
class TabControl;
}  // namespace platform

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

// The columns of storey level column_check_storey (0-based; the penthouse is level kai,
// -1 while the storey selector offers none); the first column_check_tab_count entries are
// valid, column_check_tab_index is the selected one, -1 for none. A level lists every
// checked column it has: the list grows as needed.
extern std::vector<column_check_tab> column_check_tabs;
extern int column_check_tab_count;
extern int column_check_tab_index;
extern int column_check_storey;

// The beams lying on top of storey level beam_check_level (the roof beams at kai - 1, the
// penthouse roof beams at kai), counted and selected as the columns.
extern std::vector<beam_check_tab> beam_check_tabs;
extern int beam_check_tab_count;
extern int beam_check_tab_index;
extern int beam_check_level;

// The selected column entry, or nullptr when the selection is outside the valid entries.
const column_check_tab* selected_column_check_tab();

// The selected beam entry, or nullptr when the selection is outside the valid entries.
const beam_check_tab* selected_beam_check_tab();

// The controls of the result window that the check pages read and set on screen. The
// window fills them when it is created and empties them before it goes; a control left
// null is neither read nor set (the lists are still built, the figure is not drawn).
struct check_page_controls {
    platform::TabControl* column_tabs = nullptr;     // TabControl2, one tab per column entry
    platform::RadioGroup* column_storeys = nullptr;  // RadioGroup34 "階", four items
    platform::Image* column_figure = nullptr;        // Image12, 158 x 158
    platform::TabControl* beam_tabs = nullptr;       // TabControl1, one tab per beam entry
    platform::RadioGroup* beam_levels = nullptr;     // RadioGroup35 "階", four items
    platform::Image* beam_figure = nullptr;          // Image11, 158 x 273
};

extern check_page_controls check_page_window;

// On screen (report mode 0), and while the column check results exist: enables the items
// of the column storey selector that the building has ("PH階柱", "３階柱", "２階柱",
// "１階柱"), moves a missing or disabled selection to the building's usual storey, and takes
// column_check_storey from the selection and column_check_tab_index from the tab row. The
// selector fires no click meanwhile.
void take_column_check_selection();

// As take_column_check_selection for the beam page ("PHR階梁", "小屋梁", "３階梁",
// "２階梁"); with offer_items false the selector's items are left as they are.
void take_beam_check_selection(bool offer_items);

// Rebuilds the column list for column_check_storey while column check results exist. On
// screen the selection is taken first (take_column_check_selection) and the tab row is
// rebuilt with a tab "<Y name>-<X name>" per entry, the tab selected before selected again
// (the first one when none was).
void build_column_check_tabs();

// Rebuilds the beam list for beam_check_level while beam check results exist: the members
// along X, then along Y, that have a check result and either start a beam-calculation
// setting or represent their group (only representatives when the building asks for
// them). On screen the selection is taken first (take_beam_check_selection without the
// items) and the tab row is rebuilt with a tab "<line>通り<start>-<end>" per entry.
void build_beam_check_tabs();
