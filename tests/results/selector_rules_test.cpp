// The storey and beam-level selectors of the result window's figure pages: the storeys
// offered, the one chosen, and the one figure drawn for it, by storey count and the kind of
// the first storey. Each page runs once per case: its image is emptied once and its drawer
// runs once for the chosen storey, or not at all when no storey is offered.
#include "tests/results/result_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <stdexcept>

namespace vk_test {
namespace {

// Runs one result page per table row and compares its selector and drawing with that row. The test
// writes the row's storey settings into vkcom, and parts_of turns the row's page value into the
// controls, click handler and drawer name to use. The handler then runs once, and the item states,
// the chosen item, the recorded calls and the image's clears are checked. Settings, starting item
// and image recorder have to be in place before the handler runs.
enum class page { walls_a, centroid_b, sufficiency_c, beam_depth_d, beam_grouping_d };

struct rule_case {
    const char* name;
    int kai;
    int structure_kind;
    int penthouse;
    int penthouse_as_fourth;
    page on;
    // -1 starts with no item chosen.
    int item_before;
    // The length counts too: the sufficiency_c rows have three digits, the others four.
    const char* enabled;  // one digit per item
    int item_after;
    const char* drawn;  // the drawer's call, "" for none
};

// On walls_a and centroid_b the last argument drawn is 3 minus the item: item 2 draws storey 1,
// item 3 draws storey 0. On sufficiency_c, with three items, it is 2 minus the item. On
// beam_depth_d it depends on kai as well: item 1 draws level 0 with one storey but level 1 with
// two.
const rule_case rule_cases[] = {
    {"ConcreteFirstStoreyOffersTheSecond", 2, 2, 0, 0, page::walls_a, -1, "0010", 2,
     "draw_wall_plan_figure(0, 1, 0, 1)"},
    {"PenthouseOfferedButNotChosen", 2, 2, 1, 0, page::walls_a, -1, "1010", 2,
     "draw_wall_plan_figure(0, 1, 0, 1)"},
    {"StoreyMissingMovesToTheFirst", 2, 1, 0, 0, page::walls_a, 1, "0011", 3,
     "draw_wall_plan_figure(0, 1, 0, 0)"},
    {"OneConcreteStoreyOffersNothing", 1, 2, 0, 0, page::walls_a, 3, "0000", -1, ""},
    {"PenthouseAsFourthStorey", 3, 1, 1, 1, page::centroid_b, 0, "1111", 0,
     "draw_column_axial_force_plan(1, 1, 3)"},
    {"NoFourthStoreyWithoutTheFlag", 3, 1, 1, 0, page::centroid_b, 0, "0111", 3,
     "draw_column_axial_force_plan(1, 1, 0)"},
    {"ThreeStoreysOnlyThroughTheThird", 3, 2, 0, 0, page::sufficiency_c, -1, "110", 1,
     "draw_wall_plan_figure(0, 0, 1, 1)"},
    {"ThreeStoreysNoneOnOneConcreteStorey", 1, 2, 0, 0, page::sufficiency_c, 2, "000", -1, ""},
    {"OneTimberStoreyHasOnlyRoofBeams", 1, 1, 0, 0, page::beam_depth_d, -1, "0100", 1,
     "draw_beam_depth_plan(0)"},
    {"RoofBeamsOfTwoStoreysAreLevelOne", 2, 1, 0, 0, page::beam_depth_d, 1, "0101", 1,
     "draw_beam_depth_plan(1)"},
    {"ConcreteThreeStoreysDefaultToThirdFloorBeams", 3, 2, 0, 0, page::beam_depth_d, 3, "0110", 2,
     "draw_beam_depth_plan(1)"},
    {"OneConcreteStoreyDropsEvenThePenthouseRoof", 1, 2, 1, 0, page::beam_depth_d, 0, "1000", -1,
     ""},
    {"GroupingOffersNoPenthouseRoofAlone", 1, 2, 1, 0, page::beam_grouping_d, 0, "0000", -1, ""},
};

struct page_parts {
    // References into the window passed to parts_of, which must outlive this struct; run refers to
    // the same window.
    platform::RadioGroup& selector;
    platform::Image& image;
    std::function<void()> run;
    // Only a prefix to match calls by: walls_a and sufficiency_c share one, and their rows differ
    // in the third argument, 0 against 1.
    const char* drawer;
};

page_parts parts_of(page on, TDspout& w) {
    switch (on) {
    case page::walls_a:
        return {w.RadioGroup1, w.Image3, [&w] { w.Label5Click(); }, "draw_wall_plan_figure"};
    case page::centroid_b:
        return {w.RadioGroup2, w.Image4, [&w] { w.Label10Click(); }, "draw_column_axial_force_plan"};
    case page::sufficiency_c:
        return {w.RadioGroup27, w.Image15, [&w] { w.Label29Click(); }, "draw_wall_plan_figure"};
    case page::beam_depth_d:
        return {w.RadioGroup11, w.Image10, [&w] { w.Label13Click(); }, "draw_beam_depth_plan"};
    case page::beam_grouping_d:
        return {w.RadioGroup25, w.Image13, [&w] { w.Label22Click(); }, "draw_member_grouping_plan"};
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw std::logic_error("no page");
}

class SelectorRules : public ResultWindowTest, public ::testing::WithParamInterface<rule_case> {};

CASE_TEST(SelectorRules, OfferChooseAndDrawOnce) {
    const rule_case& c = GetParam();
    vkcom.kai = c.kai;
    vkcom.building_shape.structure_kind = c.structure_kind;
    vkcom.penthouse_flag = c.penthouse;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    page_parts parts = parts_of(c.on, *Dspout);
    {
        // The block ends this guard before the handler runs, so it covers only the setting of the
        // starting item.
        const platform::QuietChanges quiet(parts.selector);
        parts.selector.set_item_index(c.item_before);
    }
    const platform::CanvasRecorder& image = record_image(parts.image);
    parts.run();

    std::string enabled;
    for (int item = 0; item < parts.selector.item_count(); ++item)
        enabled += parts.selector.item_enabled(item) ? '1' : '0';
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(parts.selector.item_index(), c.item_after);
    std::vector<std::string> drawn;
    // Keeps the calls that begin with the drawer's name; other recorded calls do not affect the
    // result.
    for (const std::string& call : calls)
        if (call.rfind(parts.drawer, 0) == 0) drawn.push_back(call);
    // Comparing with a one-element list makes a second drawing fail as well as a wrong argument.
    if (*c.drawn) EXPECT_EQ(drawn, std::vector<std::string>{c.drawn});
    else EXPECT_TRUE(drawn.empty()) << drawn.size();
    // Holds for the rows that draw nothing too: the image is still emptied once.
    EXPECT_EQ(clears(image), 1) << "one clear per call";
}

CASE_TABLE(Cases, SelectorRules, rule_cases, case_name());

}  // namespace
}  // namespace vk_test
