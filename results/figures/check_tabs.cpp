// The selection state of the column and beam check pages.
#include "results/figures/check_tabs.h"

int figure_report_mode = 0;

std::array<column_check_tab, check_tab_capacity> column_check_tabs{};
int column_check_tab_count = 0;
int column_check_tab_index = -1;
int column_check_storey = 0;

std::array<beam_check_tab, check_tab_capacity> beam_check_tabs{};
int beam_check_tab_count = 0;
int beam_check_tab_index = -1;
int beam_check_level = 0;

namespace {

template <typename Tab>
const Tab* selected_tab(const std::array<Tab, check_tab_capacity>& tabs, int count, int index) {
    if (count > check_tab_capacity) count = check_tab_capacity;
    if (index < 0 || index >= count) return nullptr;
    return &tabs[index];
}

}  // namespace

const column_check_tab* selected_column_check_tab() {
    return selected_tab(column_check_tabs, column_check_tab_count, column_check_tab_index);
}

const beam_check_tab* selected_beam_check_tab() {
    return selected_tab(beam_check_tabs, beam_check_tab_count, beam_check_tab_index);
}
