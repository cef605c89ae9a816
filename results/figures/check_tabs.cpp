// The selection state of the column and beam check pages and the lists behind their tab
// rows.
#include "results/figures/check_tabs.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "model/result_lists.h"
#include "platform/buttons.h"
#include "platform/pages.h"
#include "results/figures/check_members.h"

#include <algorithm>
#include <string>

int figure_report_mode = 0;

std::vector<column_check_tab> column_check_tabs;
int column_check_tab_count = 0;
int column_check_tab_index = -1;
int column_check_storey = 0;

std::vector<beam_check_tab> beam_check_tabs;
int beam_check_tab_count = 0;
int beam_check_tab_index = -1;
int beam_check_level = 0;

check_page_controls check_page_window;

namespace {

constexpr int no_level = -1;
constexpr int penthouse_item = 0;
constexpr int selector_items = 4;

template <typename Tab>
const Tab* selected_tab(const std::vector<Tab>& tabs, int count, int index) {
    count = std::min(count, static_cast<int>(tabs.size()));
    if (index < 0 || index >= count) return nullptr;
    return &tabs[static_cast<std::size_t>(index)];
}

bool on_screen() {
    return figure_report_mode == 0;
}

bool column_results_exist() {
    return std::min<long>(vkcom.column_check_count,
                          static_cast<long>(result_lists.column_check_results.size())) > 0;
}

bool beam_results_exist() {
    return std::min<long>(vkcom.beam_check_count,
                          static_cast<long>(result_lists.beam_check_results.size())) > 0;
}

// The items of a storey selector the building offers, and the item a missing or disabled
// selection moves to (-1: the selection is cleared).
struct offered_items {
    bool enabled[selector_items] = {};
    int fallback = -1;
    bool always_cleared = false;
};

bool timber_first_storey() {
    return vkcom.building_shape.structure_kind == 1;
}

// Columns of the storeys above a concrete or steel first storey are checked, its own are
// not; a one-storey building of another structure has no timber column to check.
offered_items column_items() {
    offered_items items;
    items.enabled[penthouse_item] = vkcom.penthouse_flag != 0;
    const bool timber = timber_first_storey();
    if (vkcom.kai == 3) items.enabled[1] = true;
    if (vkcom.kai == 3 || vkcom.kai == 2) {
        items.enabled[2] = true;
        items.fallback = 2;
    }
    if (timber) {
        items.enabled[3] = true;
        items.fallback = 3;
    }
    return items;
}

// Beams lie on top of a storey: the roof beams ("小屋梁") always, the floor beams over a
// timber first storey and those of the storeys between.
offered_items beam_items() {
    offered_items items;
    items.enabled[penthouse_item] = vkcom.penthouse_flag != 0;
    const bool timber = timber_first_storey();
    if (vkcom.kai == 3) {
        items.enabled[1] = items.enabled[2] = true;
        items.enabled[3] = timber;
        items.fallback = timber ? 3 : 2;
    } else if (vkcom.kai == 2) {
        items.enabled[1] = true;
        items.enabled[3] = timber;
        items.fallback = timber ? 3 : 1;
    } else if (timber) {
        items.enabled[1] = true;
        items.fallback = 1;
    } else {
        items.enabled[penthouse_item] = false;
        items.always_cleared = true;
    }
    return items;
}

void offer_items(platform::RadioGroup& selector, const offered_items& items) {
    platform::QuietChanges quiet(selector);
    const int count = std::min(selector.item_count(), selector_items);
    for (int item = 0; item < count; ++item) selector.set_item_enabled(item, items.enabled[item]);
    const int selected = selector.item_index();
    const bool usable = selected >= 0 && selected < count && items.enabled[selected];
    if (items.always_cleared)
        selector.set_item_index(-1);
    else if (!usable)
        selector.set_item_index(items.fallback);
}

// The storey level of a selector item: the penthouse item gives level kai, the others
// count down from the first storey's item 3; no item gives no level.
int level_of_item(int item) {
    if (item < 0) return no_level;
    if (vkcom.penthouse_flag != 0 && item == penthouse_item) return vkcom.kai;
    return 3 - item;
}

// The roof beams lie on top of the building's last storey.
int beam_level_of_item(int item) {
    const int level = level_of_item(item);
    if (level == 2 && vkcom.kai == 1) return 0;
    if (level == 2 && vkcom.kai == 2) return 1;
    return level;
}

std::string grid_line_name(int direction, int index) {
    const building_shape_area& shape = vkcom.building_shape;
    if (index < 0 || index >= grid_table_slots) return {};
    return field_text(direction == 0 ? shape.axis_names_x[index] : shape.axis_names_y[index]);
}

// The tab row gets one tab per entry and its former tab again (the first when it had none).
void rebuild_tab_row(platform::TabControl& tabs, const std::vector<std::string>& captions,
                     int former_index, int& selected_entry) {
    tabs.set_tabs(captions);
    tabs.set_tab_index(former_index < 0 ? 0 : former_index);
    selected_entry = tabs.tab_index();
}

int16_t word(int value) {
    return static_cast<int16_t>(value);
}

// The caption of a beam entry: the grid line the member lies on, then the lines at its ends.
std::string beam_caption(int x, int y, int d, const horizontal_check_member& member) {
    const int across = 1 - d;
    const int from = d == 0 ? member.start_x : member.start_y;
    const int to = d == 0 ? member.end_x : member.end_y;
    return grid_line_name(across, d == 0 ? y : x) + "通り" + grid_line_name(d, from - 1) + "-" +
           grid_line_name(d, to - 1);
}

}  // namespace

const column_check_tab* selected_column_check_tab() {
    return selected_tab(column_check_tabs, column_check_tab_count, column_check_tab_index);
}

const beam_check_tab* selected_beam_check_tab() {
    return selected_tab(beam_check_tabs, beam_check_tab_count, beam_check_tab_index);
}

void take_column_check_selection() {
    if (!on_screen() || !column_results_exist()) return;
    if (platform::RadioGroup* selector = check_page_window.column_storeys) {
        offer_items(*selector, column_items());
        column_check_storey = level_of_item(selector->item_index());
    }
    if (platform::TabControl* tabs = check_page_window.column_tabs)
        column_check_tab_index = tabs->tab_index();
}

void take_beam_check_selection(bool offer) {
    if (!on_screen() || !beam_results_exist()) return;
    if (platform::RadioGroup* selector = check_page_window.beam_levels) {
        if (offer) offer_items(*selector, beam_items());
        beam_check_level = beam_level_of_item(selector->item_index());
    }
    if (platform::TabControl* tabs = check_page_window.beam_tabs)
        beam_check_tab_index = tabs->tab_index();
}

void build_column_check_tabs() {
    if (!column_results_exist()) return;
    take_column_check_selection();
    const int former_index = column_check_tab_index;
    const int level = column_check_storey;
    std::vector<std::string> captions;
    column_check_tabs.clear();
    for_each_level_node(level, [&](int x, int y, const node_record& node) {
        const column_record* column = column_standing_at(level, node);
        if (column == nullptr || column->output_number < 1 || column->output_flag != 1) return;
        column_check_tabs.push_back(
            {word(x), word(y), word(column->output_number - 1), word(node.cc - 1)});
        captions.push_back(grid_line_name(1, y) + "-" + grid_line_name(0, x));
    });
    column_check_tab_count = static_cast<int>(column_check_tabs.size());
    if (on_screen() && check_page_window.column_tabs)
        rebuild_tab_row(*check_page_window.column_tabs, captions, former_index,
                        column_check_tab_index);
}

void build_beam_check_tabs() {
    if (!beam_results_exist()) return;
    take_beam_check_selection(false);
    const int former_index = beam_check_tab_index;
    const int level = beam_check_level;
    const bool representatives_only = vkcom.group_representative_output != 0;
    std::vector<std::string> captions;
    beam_check_tabs.clear();
    for_each_level_start(level, [&](int x, int y, int d, const node_record& node) {
        horizontal_check_member member;
        if (!member_shown_at(level, node, d, member) || *member.check_number < 1) return;
        const bool representative = *member.report_flag == 1;
        if (node.sg[d] <= 0 && !representative) return;
        if (representatives_only && !representative) return;
        beam_check_tabs.push_back({word(x), word(y), word(d), word(*member.check_number - 1)});
        captions.push_back(beam_caption(x, y, d, member));
    });
    beam_check_tab_count = static_cast<int>(beam_check_tabs.size());
    if (on_screen() && check_page_window.beam_tabs)
        rebuild_tab_row(*check_page_window.beam_tabs, captions, former_index, beam_check_tab_index);
}
