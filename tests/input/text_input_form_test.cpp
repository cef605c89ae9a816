// The text input's frame: the order of the creation, load and store steps over the pages'
// entries, the closing state, a store that settles the model, and the resize rule.
#include "input/placement_window_link.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

// Pairs a display name with a pointer to one entry of a step struct. The same table then serves to
// install recorders and to state the expected order, so the two can't drift apart.
template <class Steps>
using step_list = std::vector<std::pair<const char*, text_input_step Steps::*>>;

// Puts a recorder into every listed entry.
template <class Steps>
void record(Steps& steps, const step_list<Steps>& entries, std::vector<std::string>& seen) {
    // Each assignment replaces what the entry held, so the page's own work does not run while a
    // recorder is in place.
    for (const auto& [name, entry] : entries) {
        const std::string step = name;
        // The name is copied into the recorder but `seen` is held by reference. The form is freed
        // only in TearDown, after the test's local vector is gone, so the tests reset `steps`
        // before they end.
        steps.*entry = [&seen, step] { seen.push_back(step); };
    }
}

// Turns a table into the expected sequence, in row order.
template <class Steps>
std::vector<std::string> names_of(const step_list<Steps>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

using C = text_input_creation_steps;
using Steps = text_input_load_steps;
using S = text_input_store_steps;

// The row order is the expectation. Recorders are installed through the member pointers, so moving
// a row changes only what the test demands, not what gets recorded.
const step_list<C> creation_order = {
    {"grid rows", &C::grid_line_rows},           {"wind speed", &C::base_wind_speed},
    {"beam depths", &C::beam_depth_list},        {"dead-load master", &C::dead_load_master},
    {"area boxes", &C::projected_area_boxes},    {"grid heads", &C::grid_line_heads},
    {"timber heads", &C::timber_grid_heads},     {"dead-load heads", &C::dead_load_grid_heads},
    {"line-load heads", &C::line_load_grid_heads}, {"secondary setup", &C::secondary_member_setup},
    {"ground beam setup", &C::ground_beam_setup}, {"sill setup", &C::sill_setup},
    {"foundation setup", &C::foundation_setup}};

// The leading number is part of the label and is not compared as a number; only the row position
// counts. It also keeps labels apart where one page has several steps, such as "5 general" for its
// texts and "6 general" for its flags.
const step_list<Steps> load_order = {
    {"3 torsion", &Steps::torsion_choice},
    {"4 dead loads", &Steps::dead_load_lines},
    {"5 general", &Steps::general_texts},
    {"5 shape", &Steps::building_shape_texts},
    {"6 conditions", &Steps::condition_flags},
    {"6 general", &Steps::general_flags},
    {"6 shape", &Steps::building_shape_flags},
    {"7 storeys", &Steps::general_storeys},
    {"8 live loads", &Steps::live_loads},
    {"8 column cut", &Steps::general_column_cut},
    {"8 outdoor", &Steps::outdoor_flags},
    {"9 grid lines", &Steps::grid_lines},
    {"10 shape", &Steps::building_shape_values},
    {"10 route", &Steps::design_route},
    {"11 materials", &Steps::materials_and_line_loads},
    {"11 timber", &Steps::timber_stresses},
    {"11 foundation", &Steps::general_foundation},
    {"11 second stage", &Steps::second_stage_design},
    {"12 check list", &Steps::check_list},
    {"13 policy", &Steps::design_policy},
    {"13 roof load", &Steps::automatic_roof_load_flag},
    {"14 wall and floor lists", &Steps::spec_tab_show},
    {"15 species", &Steps::member_species},
    {"16 secondary", &Steps::secondary_member_entry},
    {"16 ground beam", &Steps::ground_beam_entry},
    {"16 sill", &Steps::sill_entry},
    {"16 foundation", &Steps::foundation_entry},
    {"16 joint tab", &Steps::joint_tab_entry},
    {"16 joint page", &Steps::joint_page_entry},
    {"16 brace tab", &Steps::brace_tab_entry}};

// This is not the load order with other numbers. The wall and floor tab is stored in two parts,
// the first ahead of everything else, dead loads move from second place to after the route, and
// the check list comes after the species. Number 4 has no row because the monitor redraw is no
// step entry; the test inserts it.
const step_list<S> store_order = {
    {"3 wall and floor entries", &S::spec_tab_first_part},
    {"6 torsion", &S::torsion_choice},
    {"7 general", &S::general_texts},
    {"7 shape", &S::building_shape_texts},
    {"8 conditions", &S::condition_flags},
    {"8 general", &S::general_flags},
    {"8 shape", &S::building_shape_flags},
    {"9 storeys", &S::general_storeys},
    {"10 live loads", &S::live_loads},
    {"10 column cut", &S::general_column_cut},
    {"10 outdoor", &S::outdoor_flags},
    {"11 grid lines", &S::grid_lines},
    {"12 shape", &S::building_shape_values},
    {"12 route", &S::design_route},
    {"13 dead loads", &S::dead_load_lines},
    {"14 materials", &S::materials_and_line_loads},
    {"14 timber", &S::timber_stresses},
    {"15 foundation", &S::general_foundation},
    {"15 second stage", &S::second_stage_design},
    {"16 policy", &S::design_policy},
    {"16 roof load", &S::automatic_roof_load_flag},
    {"17 wall and floor lists", &S::spec_tab_second_part},
    {"18 species", &S::member_species},
    {"19 check list", &S::check_list},
    {"21 secondary", &S::secondary_member_entry},
    {"21 ground beam", &S::ground_beam_entry},
    {"21 sill", &S::sill_entry},
    {"21 foundation", &S::foundation_entry},
    {"21 joint tab", &S::joint_tab_entry},
    {"21 joint page", &S::joint_page_entry},
    {"21 brace tab", &S::brace_tab_entry}};

TEST_F(TextInputTest, HoldsItsPagesInTabOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TabSheet3", "一般事項"},       {"TabSheet6", "一般事項２"},   {"TabSheet5", "通り"},
        {"TabSheet4", "荷重"},           {"TabSheet1", "木材等"},       {"TabSheet2", "設計方針"},
        {"TabSheet8", "使用材料"},       {"TabSheet7", "算定条件"},     {"TabSheet14", "接合部・筋かい"},
        {"TabSheet9", "２次部材"},       {"TabSheet12", "基礎"},        {"TabSheet10", "地中梁"},
        {"TabSheet11", "土台"},          {"TabSheet13", "チェックリスト"}, {"TabSheet21", "壁床仕様"},
        {"TabSheet31", "線荷重"}};
    // Name and caption are gathered as pairs in page order, so a page in the wrong place and a
    // wrong caption both fail the one comparison.
    std::vector<std::pair<std::string, std::string>> pages;
    for (int i = 0; i < form().PageControl1.page_count(); ++i)
        pages.emplace_back(form().PageControl1.page(i)->name(), form().PageControl1.page(i)->caption());
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(form().caption(), "テキスト入力");
    EXPECT_EQ(form().PageControl1.active_page(), &form().TabSheet3);
    // The labels stay hidden, yet their click handlers are what the tests call: Label81Click loads
    // the controls from the model and Label82Click stores them into it.
    EXPECT_FALSE(form().Label81.visible());
    EXPECT_FALSE(form().Label82.visible());
}

TEST_F(TextInputTest, CreationRunsItsStepsInOrderAndPlacesTheForm) {
    std::vector<std::string> seen;
    // SetUp has already created the form, so the recorders go in afterwards and FormCreate is
    // called again by hand. Only this second run is recorded.
    record(form().steps.create, creation_order, seen);
    // A size unlike the expected 620 by 500 makes sure that FormCreate itself sets the final one.
    form().set_bounds(40, 40, 900, 700);
    form().FormCreate();
    EXPECT_EQ(seen, names_of(creation_order));
    // Drops the recorders, which refer to the local `seen`.
    form().steps = text_input_steps{};
    EXPECT_EQ(form().width(), 620);
    EXPECT_EQ(form().height(), 500);
}

TEST_F(TextInputTest, ActivationAndDeactivationRunTheStepsInOrder) {
    std::vector<std::string> seen;
    record(form().steps.load, load_order, seen);
    record(form().steps.store, store_order, seen);
    // The store asks the monitor for its redraw right after the wall and floor entries,
    // and clears the calculation flags before the first page stores anything.
    placement_window.request_monitor_redraw = [&seen] { seen.push_back("4 monitor"); };
    // Every flag starts at 1, so a zero seen later can only come from the store clearing it.
    std::fill(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags), 1);
    // Replaces the plain recorder with one that samples a flag at the moment the step runs.
    // Checking after the store would not show whether the clearing came before or after the pages'
    // steps. Only element 15 is sampled.
    form().steps.store.torsion_choice = [&seen] {
        seen.push_back(vkcom.calc_once_flags[15] == 0 ? "6 torsion, flags clear" : "6 torsion");
    };
    form().on_activate();
    form().on_deactivate();
    // This hook lives outside the form, so resetting the form's steps would not remove it, and it
    // would keep a reference to the dead `seen`.
    placement_window.request_monitor_redraw = nullptr;

    std::vector<std::string> expected = names_of(load_order);
    for (const std::string& step : names_of(store_order))
        expected.push_back(step == "6 torsion" ? "6 torsion, flags clear" : step);
    // The load gives 30 names, so index 30 is "3 wall and floor entries" and the monitor goes in
    // at index 31, right behind it.
    expected.insert(expected.begin() + load_order.size() + 1, "4 monitor");
    EXPECT_EQ(seen, expected);
    form().steps = text_input_steps{};
}

// The model as bytes, to tell whether anything in it changed.
std::vector<unsigned char> model_bytes() {
    // Compares the object's own bytes, padding included. Data reached through a pointer would not
    // be followed.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&vkcom);
    return {bytes, bytes + sizeof vkcom};
}

TEST_F(TextInputTest, ClosingLeavesTheModelAndTheControlsAlone) {
    // The typed text differs from the model, so it works both ways: a store would carry it into
    // the model, and a load would overwrite it in the box.
    page().Edit8.set_text("テスト");
    vkcom.closing_flag = 1;
    // The snapshot is taken after the closing flag is set, so the flag itself does not count as a
    // change.
    const std::vector<unsigned char> before = model_bytes();
    form().on_deactivate();
    form().on_activate();
    EXPECT_TRUE(model_bytes() == before);
    EXPECT_EQ(page().Edit8.text(), "テスト");
}

TEST_F(TextInputTest, ASecondStoreChangesNothing) {
    vkcom.torsion_correction = 3;
    vkcom.wall_capacity_per_multiplier = 1300;
    // Loads the values set above into the controls first; otherwise the store would write back
    // what the controls held before.
    form().Label81Click();
    form().Label82Click();
    // The first store may still settle derived values, so the comparison is between the first and
    // second store, not with the model before them.
    const std::vector<unsigned char> first = model_bytes();
    form().Label82Click();
    EXPECT_TRUE(model_bytes() == first);
}

// The page size is checked only when `aligned` is false; an aligned row carries zeros that are
// never read.
struct resize_case {
    const char* name;
    int width, height;
    bool aligned;
    int page_width, page_height;
};

class TextInputResize : public TextInputTest, public ::testing::WithParamInterface<resize_case> {};

CASE_TEST(TextInputResize, KeepsThePagesAtLeastTheirOwnSize) {
    // In the rows that are not aligned, each side is the form's less a margin, but no smaller than
    // 620 by 500. "Low" gives 700 - 32 = 668 wide and the minimum 500 high; "Narrow" gives the
    // minimum 620 wide and 550 - 48 = 502 high.
    const resize_case& c = GetParam();
    form().set_bounds(0, 0, c.width, c.height);
    form().FormResize();
    EXPECT_EQ(form().PageControl1.align() == platform::Align::client, c.aligned);
    if (c.aligned) return;
    EXPECT_EQ(form().PageControl1.width(), c.page_width);
    EXPECT_EQ(form().PageControl1.height(), c.page_height);
}

CASE_TABLE(Sizes, TextInputResize,
           vk_test::case_list(resize_case{"BothSmall", 500, 400, false, 620, 500},
                              resize_case{"Large", 800, 600, true, 0, 0},
                              resize_case{"Low", 700, 400, false, 668, 500},
                              resize_case{"Narrow", 600, 550, false, 620, 502}),
           case_name());

}  // namespace
}  // namespace vk_test
