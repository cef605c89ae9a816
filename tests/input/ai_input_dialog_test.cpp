// The Ai direct-input dialog: every value box of a set, the zones' floor areas, the tab
// changes and the close that store, and the concrete storeys below a timber building.
#include "input/ai_input_dialog.h"

#include "platform/simulate.h"
#include "tests/input/dialog_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr const char* caption = "Ai直接入力";
// The tab index doubles as the first index of vkcom.ai_inputs: the whole building edits set 0,
// zone 1 set 1 and zone 2 set 2.
constexpr int whole_building_tab = 0;
constexpr int zone1_tab = 1;
constexpr int zone2_tab = 2;

// Zones count from 0 here, one less than their tab: the boxes on zone1_tab fill zone_areas(0). The
// pointer leads straight into vkcom, so writing through it changes the model.
float* zone_areas(int zone) { return vkcom.zone_info.zone_records[zone].zone_storey_areas; }

class AiInputDialog : public DialogTest<TAiinp, Aiinp> {
protected:
    // Hides the base class's show, so a test that chooses its own closing result has to call
    // DialogTest::show by its full name, as the Enter test does.
    int show(std::function<void(TAiinp&)> drive) { return DialogTest::show(caption, drive); }
};

TEST_F(AiInputDialog, FloorAreasAreAskedOnlyOnTheZoneTabs) {
    std::vector<bool> whole, zone;
    // Gives five flags, the label first and then boxes 17 to 20, which is why both expected
    // vectors have five elements.
    auto area_boxes_shown = [](TAiinp& d) {
        std::vector<bool> shown{d.Label16.visible()};
        for (int number = 17; number <= 20; ++number) shown.push_back(d.edit(number).visible());
        return shown;
    };
    show([&](TAiinp& d) {
        // Taken before any tab is chosen, so this also relies on the dialog opening on the whole
        // building's tab.
        whole = area_boxes_shown(d);
        platform::simulate_tab_choice(d.TabControl1, zone1_tab);
        zone = area_boxes_shown(d);
    });
    EXPECT_EQ(whole, std::vector<bool>(5, false));
    EXPECT_EQ(zone, std::vector<bool>(5, true));
}

// Enter in a box goes on to the next box of the table and never ends the dialog; after the
// last box it goes to 入力終了.
TEST_F(AiInputDialog, EnterMovesOnToTheNextBox) {
    // Filled while the dialog is up and checked only after it has closed.
    struct focus {
        int box_after_first_x, box_after_last_x, box_after_attic, box_after_last_y;
        bool button_after_last_box, still_shown;
    } seen{};
    const int answer = DialogTest::show(
        caption,
        [&seen](TAiinp& d) {
            // Box numbers start at 1, so 0 can stand for "no box has the focus" and fails every
            // comparison below.
            auto focused_box = [&d] {
                for (int number = 1; number <= 66; ++number)
                    if (d.edit(number).focused()) return number;
                return 0;
            };
            // The typed 1.5 gives the last check its meaning: ai_inputs[0][3][0][0] belongs to
            // this box and must still be 0 after the dialog is cancelled.
            d.edit(1).set_text("1.5");
            platform::simulate_key(d.edit(1), 13);  // Ai of the PH row, X
            seen.box_after_first_x = focused_box();
            platform::simulate_key(d.edit(59), 13);  // Fes of the PH row, X
            seen.box_after_last_x = focused_box();
            platform::simulate_key(d.edit(21), 13);  // the attic of the PH row
            seen.box_after_attic = focused_box();
            platform::simulate_key(d.edit(60), 13);  // Fes of the PH row, Y
            seen.box_after_last_y = focused_box();
            platform::simulate_key(d.edit(44), 13);  // the last concrete box shown
            seen.button_after_last_box = d.Button1.focused();
            seen.still_shown = d.modal_result() == platform::modal_none;
        },
        platform::modal_cancel);
    EXPECT_EQ(answer, platform::modal_cancel);
    EXPECT_EQ(seen.box_after_first_x, 9);  // Wi, X
    EXPECT_EQ(seen.box_after_last_x, 21);  // the attic
    EXPECT_EQ(seen.box_after_attic, 5);    // Ai, Y: the floor area is shown only for a zone
    EXPECT_EQ(seen.box_after_last_y, 2);   // Ai of the third storey, X
    EXPECT_TRUE(seen.button_after_last_box);
    EXPECT_TRUE(seen.still_shown);
    EXPECT_EQ(vkcom.ai_inputs[0][3][0][0], 0.0f) << "nothing is stored before 入力終了";
}

// No head of the table stands over another.
TEST_F(AiInputDialog, TheHeadsStandApart) {
    std::vector<std::string> overlaps;
    show([&overlaps](TAiinp& d) {
        // A zone tab also shows the floor area label, which the whole building's tab hides, so
        // more heads are compared here.
        platform::simulate_tab_choice(d.TabControl1, zone1_tab);
        std::vector<const platform::Label*> labels;
        for (const platform::Control* child : d.children())
            if (auto* label = dynamic_cast<const platform::Label*>(child);
                label && label->visible())
                labels.push_back(label);
        // Starting b at a + 1 compares each pair once and no label with itself.
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                const platform::Label& one = *labels[a];
                const platform::Label& other = *labels[b];
                // Two rectangles overlap only if they do so both across and down. The comparisons
                // are strict, so labels that merely touch pass: one ending at 30 and the next
                // starting at 30 give 30 < 30, which is false.
                if (one.left() < other.left() + other.width() &&
                    other.left() < one.left() + one.width() &&
                    one.top() < other.top() + other.height() &&
                    other.top() < one.top() + one.height())
                    overlaps.push_back(one.caption() + " / " + other.caption());
            }
    });
    // Comparing with an empty list, not just a count, makes a failure print the captions of the
    // pairs concerned.
    EXPECT_EQ(overlaps, std::vector<std::string>{});
}

// A box of the zone-1 set, what is typed and the field it fills.
struct ai_box_case {
    const char* name;
    int edit;
    // A function instead of a plain reference, so the field is looked up when the test runs; the
    // returned reference is the live model value.
    float& (*field)();
};

class AiBoxes : public AiInputDialog, public ::testing::WithParamInterface<ai_box_case> {};

// Typed on "ゾーン1" and stored by going to "全体"; shown again on "ゾーン1".
CASE_TEST(AiBoxes, StoreIntoTheZoneSetAndShowItAgain) {
    const ai_box_case& c = GetParam();
    show([&](TAiinp& d) {
        platform::simulate_tab_choice(d.TabControl1, zone1_tab);
        d.edit(c.edit).set_text("1.25");
        platform::simulate_tab_choice(d.TabControl1, whole_building_tab);
    });
    EXPECT_FLOAT_EQ(c.field(), 1.25f);
    std::string again;
    // A second showing has to fetch its text from the model, so the value is proved to make the
    // whole round trip.
    show([&](TAiinp& d) {
        platform::simulate_tab_choice(d.TabControl1, zone1_tab);
        again = d.edit(c.edit).text();
    });
    EXPECT_EQ(again, "1.25");
}

// The indices of ai_inputs are set, storey, direction (0 for X, 1 for Y) and value. Storeys count
// up from 0 for the first to 3 for the penthouse. Box numbers follow no single pattern: X and Y of
// the penthouse are 1 and 5 for Ai but 59 and 60 for Fes, so take a number from this table instead
// of working it out.
CASE_TABLE(
    ZoneOneSet, AiBoxes,
    vk_test::case_list(
        ai_box_case{"PenthouseAiX", 1, []() -> float& { return vkcom.ai_inputs[1][3][0][0]; }},
        ai_box_case{"PenthouseAiY", 5, []() -> float& { return vkcom.ai_inputs[1][3][1][0]; }},
        ai_box_case{"FirstAiY", 8, []() -> float& { return vkcom.ai_inputs[1][0][1][0]; }},
        ai_box_case{"SecondWiX", 13, []() -> float& { return vkcom.ai_inputs[1][1][0][1]; }},
        ai_box_case{"FirstWiY", 16, []() -> float& { return vkcom.ai_inputs[1][0][1][1]; }},
        ai_box_case{"PenthouseAttic", 21, []() -> float& { return vkcom.ai_inputs[1][3][0][2]; }},
        ai_box_case{"FirstAttic", 24, []() -> float& { return vkcom.ai_inputs[1][0][0][2]; }},
        ai_box_case{"ThirdAddedX", 27, []() -> float& { return vkcom.ai_inputs[1][2][0][3]; }},
        ai_box_case{"ThirdAddedY", 28, []() -> float& { return vkcom.ai_inputs[1][2][1][3]; }},
        ai_box_case{"PenthouseDsX", 51, []() -> float& { return vkcom.ai_inputs[1][3][0][4]; }},
        ai_box_case{"FirstDsY", 58, []() -> float& { return vkcom.ai_inputs[1][0][1][4]; }},
        ai_box_case{"SecondFesX", 63, []() -> float& { return vkcom.ai_inputs[1][1][0][5]; }},
        ai_box_case{"FirstFesY", 66, []() -> float& { return vkcom.ai_inputs[1][0][1][5]; }},
        ai_box_case{"PenthouseFloor", 17, []() -> float& { return zone_areas(0)[3]; }},
        ai_box_case{"FirstFloor", 20, []() -> float& { return zone_areas(0)[0]; }}),
    case_name());

TEST_F(AiInputDialog, EachTabEditsItsOwnSet) {
    // A mark in zone 2: it must survive, which shows that the 80 typed for zone 1 went to that
    // zone alone.
    zone_areas(1)[0] = 55.0f;
    show([](TAiinp& d) {
        d.edit(1).set_text("1.2");
        d.edit(20).set_text("999");  // hidden on the whole building's tab
        platform::simulate_tab_choice(d.TabControl1, zone1_tab);
        // No tab change follows, so this value reaches the model through the closing of the
        // dialog, while the 1.2 above was stored by the tab change.
        d.edit(20).set_text("80");
    });
    EXPECT_FLOAT_EQ(vkcom.ai_inputs[0][3][0][0], 1.2f);
    EXPECT_FLOAT_EQ(vkcom.ai_inputs[1][3][0][0], 0.0f);
    EXPECT_FLOAT_EQ(zone_areas(0)[0], 80.0f);
    EXPECT_FLOAT_EQ(zone_areas(1)[0], 55.0f);
}

TEST_F(AiInputDialog, ClosingStoresTheShownSetAndItsTabStaysChosen) {
    show([](TAiinp& d) {
        platform::simulate_tab_choice(d.TabControl1, zone2_tab);
        d.edit(13).set_text("150");
    });
    EXPECT_FLOAT_EQ(vkcom.ai_inputs[2][1][0][1], 150.0f);
    // No tab has the index -1, so the check also fails if the callback never runs.
    int tab = -1;
    show([&](TAiinp& d) { tab = d.TabControl1.tab_index(); });
    EXPECT_EQ(tab, zone2_tab);
}

TEST_F(AiInputDialog, AConcreteStoreyCountBeyondThreeIsShownAndStoredAsNone) {
    // The field holds the index of the chosen radio item. For 5 the dialog falls back to item 0,
    // and closing it untouched writes that 0 over the 5.
    vkcom.zone_info.storey_number_offset = 5;
    int shown = -1;
    show([&](TAiinp& d) { shown = d.RadioGroup1.item_index(); });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(vkcom.zone_info.storey_number_offset, 0);
}

TEST_F(AiInputDialog, TheConcreteStoreysAreStoredOnCloseAndShownAgain) {
    // In these rows the box number is 33 + 3 * value + storey: box 40 is 33 + 3 * 2 + 1, the third
    // value of the second storey.
    const struct {
        int edit;
        int storey;
        int value;
    } boxes[] = {{33, 0, 0}, {37, 1, 1}, {40, 1, 2}, {44, 2, 3}, {45, 0, 4}, {50, 2, 5}};
    show([&](TAiinp& d) {
        // The count is 2, yet boxes 44 and 50 of storey index 2 are expected to be stored as well.
        d.RadioGroup1.set_item_index(2);
        // Each box gets its own number plus a half, such as "37.5" in box 37, so two mixed-up
        // boxes cannot pass unnoticed.
        for (const auto& box : boxes) d.edit(box.edit).set_text(std::to_string(box.edit) + ".5");
    });
    EXPECT_EQ(vkcom.zone_info.storey_number_offset, 2);
    for (const auto& box : boxes)
        EXPECT_FLOAT_EQ(vkcom.zone_info.rc_storey_data[box.storey][box.value], box.edit + 0.5f) << box.edit;
    std::vector<std::string> again;
    show([&](TAiinp& d) {
        for (const auto& box : boxes) again.push_back(d.edit(box.edit).text());
    });
    EXPECT_EQ(again, (std::vector<std::string>{"33.5", "37.5", "40.5", "44.5", "45.5", "50.5"}));
}

}  // namespace
}  // namespace vk_test
