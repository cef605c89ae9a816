// The selected entry of the column and beam check lists: a selection outside the valid
// entries selects nothing, so the check pages write nothing for it.
#include "results/figures/check_tabs.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

namespace {

struct selection_case {
    int stored;  // entries the lists hold
    int count;
    int index;
    int selected;  // the entry expected, -1 for none
};

class CheckTabSelection : public ::testing::TestWithParam<selection_case> {
protected:
    void TearDown() override {
        column_check_tabs.clear();
        beam_check_tabs.clear();
        column_check_tab_count = beam_check_tab_count = 0;
        column_check_tab_index = beam_check_tab_index = -1;
    }
};

CASE_TEST(CheckTabSelection, OnlyAValidEntryIsSelected) {
    const selection_case& c = GetParam();
    column_check_tabs.resize(static_cast<std::size_t>(c.stored));
    beam_check_tabs.resize(static_cast<std::size_t>(c.stored));
    column_check_tab_count = beam_check_tab_count = c.count;
    column_check_tab_index = beam_check_tab_index = c.index;
    const column_check_tab* column = selected_column_check_tab();
    const beam_check_tab* beam = selected_beam_check_tab();
    if (c.selected < 0) {
        EXPECT_EQ(column, nullptr);
        EXPECT_EQ(beam, nullptr);
        return;
    }
    EXPECT_EQ(column, &column_check_tabs[static_cast<std::size_t>(c.selected)]);
    EXPECT_EQ(beam, &beam_check_tabs[static_cast<std::size_t>(c.selected)]);
}

CASE_TABLE(Selections, CheckTabSelection,
           vk_test::case_list(selection_case{3, 3, 0, 0}, selection_case{3, 3, 2, 2},
                              selection_case{3, 3, -1, -1}, selection_case{3, 3, 3, -1},
                              selection_case{3, 0, 0, -1}, selection_case{4005, 4005, 4004, 4004},
                              selection_case{3, 5, 3, -1}));

}  // namespace
