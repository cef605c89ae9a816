// The zone-analysis dialog: the boundary list of the split direction, the strength share,
// every height and area box of a zone, the zone tabs and the copy of the whole building's
// heights.
#include "input/zone_dialog.h"

#include "platform/simulate.h"
#include "tests/input/control_entry.h"
#include "tests/input/dialog_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Each test fills the zone records of the global project, opens the dialog through show, and works
// the controls in a callback while it is open. What only the open dialog can tell is copied into
// locals there, and what it stores is checked in the project once show returns. Several tests open
// the dialog a second time, so that a stored value must also make its way back into the controls.
// Closing stores even when nothing was touched, which the boundary line test relies on.
constexpr const char* zone_caption = "ゾーン解析の指定";

// A reference into the global project, so a test's assignment is what the next opening loads. The
// index counts from 0: zone(0) is the zone called 1 on the form.
zone_record& zone(int index) { return vkcom.zone_info.zone_records[index]; }

// Returns copies of the texts, so a list read inside the callback can be compared after the dialog
// has closed or refilled its box.
std::vector<std::string> items_of(const platform::ComboBox& list) {
    std::vector<std::string> items;
    for (int k = 0; k < list.item_count(); ++k) items.push_back(list.item(k));
    return items;
}

class ZoneDialog : public DialogTest<TZone, Zone> {
protected:
    // This hides the base class's show, so the call to it must be qualified.
    int show(std::function<void(TZone&)> drive) { return DialogTest::show(zone_caption, drive); }
};

TEST_F(ZoneDialog, TheBoundaryListHoldsTheLinesOfTheSplitDirectionOnePerSpan) {
    std::vector<std::string> x_lines, y_lines, after_click;
    show([&](TZone& d) { x_lines = items_of(d.ComboBox1); });
    vkcom.zone_info.zone_direction = 1;
    show([&](TZone& d) {
        // Read before the direction changes, because choosing a direction refills the list at
        // once.
        y_lines = items_of(d.ComboBox1);
        d.RadioGroup1.set_item_index(0);
        after_click = items_of(d.ComboBox1);
        // Puts the direction back to Y, so that closing stores 1 again and the click in between
        // leaves no trace.
        d.RadioGroup1.set_item_index(1);
    });
    EXPECT_EQ(x_lines, (std::vector<std::string>{"X1", "X2"}));
    EXPECT_EQ(y_lines, (std::vector<std::string>{"Y1", "Y2", "Y3"}));
    EXPECT_EQ(after_click, x_lines);
    EXPECT_EQ(vkcom.zone_info.zone_direction, 1);
}

TEST_F(ZoneDialog, TheChosenBoundaryLineIsStoredAndSelectedAgain) {
    show([](TZone& d) { d.ComboBox1.set_item_index(1); });
    // The project counts lines from 1 and the list from 0: entry 1 is stored as 2, and the next
    // opening selects 2 - 1 = 1.
    EXPECT_EQ(vkcom.zone_info.zone_boundary_line, 2);
    int selected = -1;
    show([&](TZone& d) { selected = d.ComboBox1.item_index(); });
    EXPECT_EQ(selected, 1);
}

TEST_F(ZoneDialog, ABoundaryLineOutsideTheListShowsNoneAndStoresTheFirst) {
    // The list holds two lines here, so 3 is the first number past its end and 0 the first below
    // its start.
    for (int line : {0, -3, 3, 120}) {
        vkcom.zone_info.zone_boundary_line = line;
        // Starts at 0 so that the -1 expected below can only come from the dialog.
        int selected = 0;
        show([&](TZone& d) { selected = d.ComboBox1.item_index(); });
        EXPECT_EQ(selected, -1) << line;
        EXPECT_EQ(vkcom.zone_info.zone_boundary_line, 1) << line;
    }
}

TEST_F(ZoneDialog, TheShareIsTypedInPercentAndZoneTwoTakesTheRest) {
    const struct {
        const char* typed;
        float stored;
        const char* rest;
    } cases[] = {{"60", 0.6f, " : 40"}, {"60.5", 0.605f, " : 40"}, {"", 0.0f, " : 100"}};
    for (const auto& c : cases) {
        std::string rest;
        show([&](TZone& d) {
            d.Edit1.set_text(c.typed);
            // Read straight after typing, so the caption must follow the text without waiting for
            // the dialog to close.
            rest = d.Label4.caption();
        });
        EXPECT_FLOAT_EQ(vkcom.zone_info.zone_share_ratio, c.stored) << c.typed;
        EXPECT_EQ(rest, c.rest) << c.typed;
    }
}

// A box of zone 1 and the field it fills: a height (direction -1) or a wind-facing area of
// the direction.
struct zone_box_case {
    const char* name;
    const char* control;
    int direction;
    int slot;
};

// The sign of the direction is tested first, since -1 must not reach the area array as an index; 0
// is X and 1 is Y.
float& field_of(const zone_box_case& c) {
    return c.direction < 0 ? zone(0).zone_heights[c.slot] : zone(0).zone_wind_areas[c.direction][c.slot];
}

class ZoneBoxes : public ZoneDialog, public ::testing::WithParamInterface<zone_box_case> {};

CASE_TEST(ZoneBoxes, StoreIntoTheirFieldAndShowItAgain) {
    const zone_box_case& c = GetParam();
    // The penthouse boxes are disabled without this flag; the other rows run with it too.
    zone(0).zone_ph_flag = 1;
    show([&](TZone& d) { enter(*d.find_component(c.control), "12.5"); });
    EXPECT_FLOAT_EQ(field_of(c), 12.5f);
    std::string again;
    show([&](TZone& d) { again = shown(*d.find_component(c.control)); });
    EXPECT_EQ(again, "12.5");
}

constexpr int height = -1;

// The rows cover slots 0 to 7 once each, in the form's order rather than the array's.
CASE_TABLE(Heights, ZoneBoxes,
           vk_test::case_list(zone_box_case{"Maximum", "Edit2", height, 5},
                              zone_box_case{"Eaves", "Edit3", height, 4},
                              zone_box_case{"Third", "Edit4", height, 2},
                              zone_box_case{"Second", "Edit5", height, 1},
                              zone_box_case{"First", "Edit6", height, 0},
                              zone_box_case{"FirstFloor", "Edit7", height, 3},
                              zone_box_case{"Difference", "Edit8", height, 6},
                              zone_box_case{"Penthouse", "Edit108", height, 7}),
           case_name());

// A storey's lower part lies six slots after its upper part, as with 2 and 8 for the third storey.
CASE_TABLE(Areas, ZoneBoxes,
           vk_test::case_list(zone_box_case{"RoofX", "Edit40", 0, 9},
                              zone_box_case{"RoofY", "Edit41", 1, 9},
                              zone_box_case{"ThirdUpperX", "Edit42", 0, 2},
                              zone_box_case{"ThirdUpperY", "Edit43", 1, 2},
                              zone_box_case{"ThirdLowerX", "Edit44", 0, 8},
                              zone_box_case{"ThirdLowerY", "Edit45", 1, 8},
                              zone_box_case{"SecondUpperX", "Edit46", 0, 1},
                              zone_box_case{"SecondUpperY", "Edit47", 1, 1},
                              zone_box_case{"SecondLowerX", "Edit48", 0, 7},
                              zone_box_case{"SecondLowerY", "Edit49", 1, 7},
                              zone_box_case{"FirstUpperX", "Edit50", 0, 0},
                              zone_box_case{"FirstUpperY", "Edit51", 1, 0},
                              zone_box_case{"PenthouseUpperX", "Edit110", 0, 4},
                              zone_box_case{"PenthouseUpperY", "Edit111", 1, 4},
                              zone_box_case{"PenthouseLowerX", "Edit113", 0, 10},
                              zone_box_case{"PenthouseLowerY", "Edit114", 1, 10}),
           case_name());

TEST_F(ZoneDialog, LeavingATabStoresItsZoneAndLoadsTheOther) {
    zone(1).zone_kai = 3;
    zone(1).zone_heights[0] = 3.1f;
    int kai_before = -1, kai_after = -1;
    std::string first_after;
    // Starts true, so the false expected later must come from loading zone 2.
    bool penthouse_after = true;
    show([&](TZone& d) {
        d.RadioGroup2.set_item_index(1);  // "２階"
        d.CheckBox50.set_checked(true);
        d.Edit6.set_text("2.9");
        d.Edit40.set_text("12.5");
        platform::simulate_tab_choice(d.TabControl1, 1);
        // Read while the dialog is still open, which shows that the tab change itself stores zone
        // 1, not the closing.
        kai_before = zone(0).zone_kai;
        kai_after = d.RadioGroup2.item_index();
        first_after = d.Edit6.text();
        penthouse_after = d.CheckBox50.checked();
    });
    EXPECT_EQ(kai_before, 2);
    EXPECT_EQ(zone(0).zone_ph_flag, 1);
    EXPECT_FLOAT_EQ(zone(0).zone_heights[0], 2.9f);
    EXPECT_FLOAT_EQ(zone(0).zone_wind_areas[0][9], 12.5f);
    EXPECT_EQ(kai_after, 2);
    EXPECT_EQ(first_after, "3.1");
    EXPECT_FALSE(penthouse_after);
    // Closing on the second tab stores zone 2, which must keep its own values and take none typed
    // for zone 1.
    EXPECT_EQ(zone(1).zone_kai, 3);
    EXPECT_EQ(zone(1).zone_ph_flag, 0);
}

TEST_F(ZoneDialog, TheWholeBuildingsHeightsGoIntoTheShownZoneOnly) {
    storey_heights_area& whole = vkcom.storey_heights;
    whole.storey_height[0] = 2.8f;
    whole.storey_height[1] = 2.7f;
    whole.storey_height[2] = 2.6f;
    whole.first_floor_height = 0.5f;
    whole.eaves_height = 8.6f;
    whole.maximum_height = 9.4f;
    whole.storey_height_difference = 0.1f;
    whole.penthouse_storey_height = 2.2f;
    // Marks that must survive: a height in the zone not shown, and an area in the zone that
    // receives the heights.
    zone(0).zone_heights[0] = 3.3f;
    zone(1).zone_wind_areas[0][9] = 7.0f;
    std::string eaves_shown;
    show([&](TZone& d) {
        platform::simulate_tab_choice(d.TabControl1, 1);
        platform::simulate_click(d.Button2);
        eaves_shown = d.Edit3.text();
    });
    // Slots 0 to 2 are the storeys, then first floor, eaves, maximum, difference and penthouse.
    // The vectors are compared exactly, without the tolerance of the float checks.
    EXPECT_EQ(std::vector<float>(zone(1).zone_heights, zone(1).zone_heights + 8),
              (std::vector<float>{2.8f, 2.7f, 2.6f, 0.5f, 8.6f, 9.4f, 0.1f, 2.2f}));
    EXPECT_EQ(eaves_shown, "8.6");
    EXPECT_FLOAT_EQ(zone(0).zone_heights[0], 3.3f);
    EXPECT_FLOAT_EQ(zone(1).zone_wind_areas[0][9], 7.0f);
}

TEST_F(ZoneDialog, ThePenthouseBoxesAnswerOnlyWhileThereIsAPenthouse) {
    zone(0).zone_ph_flag = 1;
    const std::vector<std::string> names = {"Edit108", "Edit110", "Edit111", "Edit113", "Edit114",
                                            "Label362", "Label366", "Label365"};
    std::vector<bool> loaded, cleared;
    show([&](TZone& d) {
        for (const std::string& name : names) loaded.push_back(d.find_component(name)->enabled());
        // The same controls are read again before closing, so clearing the box must disable them
        // at once, labels included.
        d.CheckBox50.set_checked(false);
        for (const std::string& name : names) cleared.push_back(d.find_component(name)->enabled());
    });
    EXPECT_EQ(loaded, std::vector<bool>(names.size(), true));
    EXPECT_EQ(cleared, std::vector<bool>(names.size(), false));
    EXPECT_EQ(zone(0).zone_ph_flag, 0);
}

}  // namespace
}  // namespace vk_test
