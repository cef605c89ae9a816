// The page "一般事項２": its bindings, the proposed eaves height and total floor area, the
// terrain constants and base wind speeds, the two sets of projected areas and the areas a
// calculation puts back into the open form.
#include "calc/calc_sequences.h"
#include "input/building_shape_page.h"
#include "model/member_tables.h"
#include "model/text_numbers.h"
#include "platform/sjis_text.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/sample_building.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace vk_test {
namespace {

// Two calls of the form carry the data in these tests: Label82Click stores the boxes into vkcom,
// and Label81Click loads vkcom back into the boxes.
class BuildingShapeTest : public TextInputTest {
protected:
    building_shape_page& shape() { return *form().building_shape; }
    // The name must belong to an Edit of the open form, because the result of the cast is
    // dereferenced at once. The search covers the whole form, not just this page.
    platform::Edit& edit(const char* name) {
        return *dynamic_cast<platform::Edit*>(form().find_component(name));
    }
};

struct shape_binding_case {
    std::string name;
    const char* control;
    // Looked up through a function while the test runs; the returned reference serves both to read
    // what was stored and to plant a new value for the load.
    std::function<float&()> field;
};

class BuildingShapeBinding : public BuildingShapeTest,
                             public ::testing::WithParamInterface<shape_binding_case> {};

// A distinctive number typed into the box reaches its field, and a load shows it back.
CASE_TEST(BuildingShapeBinding, StoresTheFieldAndLoadsItBack) {
    const shape_binding_case& c = GetParam();
    // Both 12.5 and 7.25 are exact in binary, so rounding plays no part. They differ so that the
    // text typed first cannot pass for the text loaded later.
    edit(c.control).set_text("12.5");
    form().Label82Click();
    EXPECT_FLOAT_EQ(c.field(), 12.5f);
    c.field() = 7.25f;
    form().Label81Click();
    EXPECT_EQ(edit(c.control).text(), "7.25");
}

// The control's name serves as the name of the case too, so one control may appear only once in
// the table.
shape_binding_case bound(const char* control, std::function<float&()> field) {
    return {control, control, std::move(field)};
}

// The first index of wind_areas is the area set. From one row of area boxes to the next the box
// number grows by 4 and the last index falls by 1: Edit22, Edit26 and Edit30 are 9, 8 and 7.
// Storey heights also run downwards, from Edit3 for index 2 to Edit5 for index 0. The velocity
// pressures are less regular: Edit74, Edit75 and Edit76 are 7, 6 and 5, but index 4 is Edit72.
CASE_TABLE(
    Boxes, BuildingShapeBinding,
    vk_test::case_list(
        bound("Edit1", []() -> float& { return vkcom.storey_heights.maximum_height; }),
        bound("Edit2", []() -> float& { return vkcom.storey_heights.eaves_height; }),
        bound("Edit3", []() -> float& { return vkcom.storey_heights.storey_height[2]; }),
        bound("Edit4", []() -> float& { return vkcom.storey_heights.storey_height[1]; }),
        bound("Edit5", []() -> float& { return vkcom.storey_heights.storey_height[0]; }),
        bound("Edit6", []() -> float& { return vkcom.storey_heights.first_floor_height; }),
        bound("Edit7", []() -> float& { return vkcom.storey_heights.storey_height_difference; }),
        bound("Edit108", []() -> float& { return vkcom.storey_heights.penthouse_storey_height; }),
        bound("Edit21", []() -> float& { return vkcom.storey_heights.floor_areas.storey_area[0]; }),
        bound("Edit20", []() -> float& { return vkcom.storey_heights.floor_areas.storey_area[1]; }),
        bound("Edit19", []() -> float& { return vkcom.storey_heights.floor_areas.storey_area[2]; }),
        bound("Edit39",
              []() -> float& { return vkcom.storey_heights.floor_areas.total_floor_area; }),
        bound("Edit109",
              []() -> float& { return vkcom.storey_heights.floor_areas.penthouse_floor_area; }),
        bound("Edit10", []() -> float& { return vkcom.overturn_length_x; }),
        bound("Edit54", []() -> float& { return vkcom.overturn_length_y; }),
        bound("Edit15", []() -> float& { return vkcom.storey_heights.eaves_projection_x; }),
        bound("Edit16", []() -> float& { return vkcom.storey_heights.eaves_projection_y; }),
        bound("Edit17", []() -> float& { return vkcom.storey_heights.roof_pitch_x; }),
        bound("Edit18", []() -> float& { return vkcom.storey_heights.roof_pitch_y; }),
        bound("Edit73", []() -> float& { return vkcom.general_items.roofing_uplift_x; }),
        bound("Edit79", []() -> float& { return vkcom.general_items.roofing_uplift_y; }),
        bound("Edit35", []() -> float& { return vkcom.direct_velocity_pressures[3]; }),
        bound("Edit36", []() -> float& { return vkcom.direct_velocity_pressures[2]; }),
        bound("Edit70", []() -> float& { return vkcom.direct_velocity_pressures[1]; }),
        bound("Edit71", []() -> float& { return vkcom.direct_velocity_pressures[0]; }),
        bound("Edit74", []() -> float& { return vkcom.direct_velocity_pressures[7]; }),
        bound("Edit75", []() -> float& { return vkcom.direct_velocity_pressures[6]; }),
        bound("Edit76", []() -> float& { return vkcom.direct_velocity_pressures[5]; }),
        bound("Edit72", []() -> float& { return vkcom.direct_velocity_pressures[4]; }),
        bound("Edit112", []() -> float& { return vkcom.direct_velocity_pressures[8]; }),
        bound("Edit115", []() -> float& { return vkcom.direct_velocity_pressures[9]; }),
        bound("Edit22", []() -> float& { return vkcom.wind_areas[0][0][9]; }),
        bound("Edit25", []() -> float& { return vkcom.wind_areas[0][1][2]; }),
        bound("Edit26", []() -> float& { return vkcom.wind_areas[0][0][8]; }),
        bound("Edit29", []() -> float& { return vkcom.wind_areas[0][1][1]; }),
        bound("Edit30", []() -> float& { return vkcom.wind_areas[0][0][7]; }),
        bound("Edit33", []() -> float& { return vkcom.wind_areas[0][1][0]; }),
        bound("Edit111", []() -> float& { return vkcom.wind_areas[0][0][4]; }),
        bound("Edit114", []() -> float& { return vkcom.wind_areas[0][1][4]; }),
        bound("Edit110", []() -> float& { return vkcom.wind_areas[0][0][10]; }),
        bound("Edit113", []() -> float& { return vkcom.wind_areas[0][1][10]; }),
        bound("Edit41", []() -> float& { return vkcom.wind_areas[1][1][9]; }),
        bound("Edit42", []() -> float& { return vkcom.wind_areas[1][0][2]; }),
        bound("Edit45", []() -> float& { return vkcom.wind_areas[1][1][8]; }),
        bound("Edit46", []() -> float& { return vkcom.wind_areas[1][0][1]; }),
        bound("Edit49", []() -> float& { return vkcom.wind_areas[1][1][7]; }),
        bound("Edit50", []() -> float& { return vkcom.wind_areas[1][0][0]; })),
    case_name());

struct flag_case {
    std::string name;
    const char* control;
    std::function<int&()> field;
    // What a checked box writes into the model; it is not the same for every flag.
    int stored;
};

class BuildingShapeFlag : public BuildingShapeTest,
                          public ::testing::WithParamInterface<flag_case> {};

CASE_TEST(BuildingShapeFlag, StoresItsValueAndLoadsItBack) {
    const flag_case& c = GetParam();
    auto& box = *dynamic_cast<platform::CheckBox*>(form().find_component(c.control));
    box.set_checked(true);
    form().Label82Click();
    EXPECT_EQ(c.field(), c.stored);
    // Cleared by hand without storing, so only the load can set the box again from the value still
    // in the model.
    box.set_checked(false);
    form().Label81Click();
    EXPECT_TRUE(box.checked());
    // The reverse direction: 0 in the model has to clear a box that is now checked.
    c.field() = 0;
    form().Label81Click();
    EXPECT_FALSE(box.checked());
}

// The first two flags are stored as -1 and the other three as 1, so code that compares a flag with
// 1 would miss a checked CheckBox3 or CheckBox7.
CASE_TABLE(
    Boxes, BuildingShapeFlag,
    vk_test::case_list(flag_case{"HeavyRoof", "CheckBox3",
                                 []() -> int& { return vkcom.storey_heights.heavy_roof_flag; }, -1},
                       flag_case{"SameAreas", "CheckBox7",
                                 []() -> int& { return vkcom.same_wind_areas_flag; }, -1},
                       flag_case{"AreasFromRoof", "CheckBox37",
                                 []() -> int& { return vkcom.wind_area_from_roof; }, 1},
                       flag_case{"Surcharge", "CheckBox51",
                                 []() -> int& { return vkcom.projected_area_surcharge; }, 1},
                       flag_case{"WallToRoofLoad", "CheckBox54",
                                 []() -> int& { return vkcom.auto_outer_wall_roof_load; }, 1}),
    case_name());

TEST_F(BuildingShapeTest, EavesHeightProposedFromTheStoreysInUse) {
    // With two storeys in use the proposal is 0.5 + 2.9 + 2.8 = 6.2. Counting the third height as
    // well would give 9.7.
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[0] = 2.9f;
    vkcom.storey_heights.storey_height[1] = 2.8f;
    vkcom.storey_heights.storey_height[2] = 3.5f;  // not in use
    vkcom.storey_heights.first_floor_height = 0.5f;
    // A height of 0 stands for "not given yet", the state in which entering the box brings up the
    // proposal.
    vkcom.storey_heights.eaves_height = 0.0f;
    form().Label81Click();
    shape().Edit2.on_enter();
    EXPECT_EQ(shape().Edit2.text(), "6.2");
    shape().Edit2.set_text("7.0");
    // Leaving the box must neither propose again nor reformat: the text stays "7.0" and does not
    // become 6.2 or "7".
    shape().Edit2.on_exit();
    EXPECT_EQ(shape().Edit2.text(), "7.0");
}

TEST_F(BuildingShapeTest, TotalFloorAreaProposedWithoutThePenthouse) {
    // Only the two storeys in use count: 60 + 50 = 110. With the unused storey it would be 150,
    // with the penthouse 130.
    vkcom.kai = 2;
    floor_area_block& areas = vkcom.storey_heights.floor_areas;
    areas.storey_area[0] = 60.0f;
    areas.storey_area[1] = 50.0f;
    areas.storey_area[2] = 40.0f;  // not in use
    areas.penthouse_floor_area = 20.0f;
    areas.total_floor_area = 0.0f;
    form().Label81Click();
    shape().Edit39.on_enter();
    EXPECT_EQ(shape().Edit39.text(), "110");
    // A total of 0 asks for a proposal again, this time on leaving the penthouse area box instead
    // of on entering the total.
    shape().Edit39.set_text("0");
    shape().Edit109.on_exit();
    EXPECT_EQ(shape().Edit39.text(), "110");
}

struct wind_speed_case {
    std::string name;
    // The speed in the model before the load, which need not be one of the items offered by the
    // combo box.
    float stored;
    const char* shown;
};

class BaseWindSpeed : public BuildingShapeTest,
                      public ::testing::WithParamInterface<wind_speed_case> {};

CASE_TEST(BaseWindSpeed, ShowsAListedSpeedOrTheFirst) {
    vkcom.base_wind_speed = GetParam().stored;
    form().Label81Click();
    // The load only chooses an item. It is the store that follows which replaces an unlisted
    // number in the model, so 35 becomes 30.
    EXPECT_EQ(shape().ComboBox4.text(), GetParam().shown);
    form().Label82Click();
    // A speed that is no number stays as read while the first item stays chosen: the
    // calculation names it instead of running on the first speed.
    if (std::isnan(GetParam().stored))
        EXPECT_TRUE(std::isnan(vkcom.base_wind_speed));
    else
        EXPECT_FLOAT_EQ(vkcom.base_wind_speed, static_cast<float>(std::stoi(GetParam().shown)));
}

// An unlisted speed goes to the first item and not to the nearest: 35 shows 30 although 34 is
// listed. A tiny deviation is tolerated, so 33.9995 shows 34 and is stored as 34. The value 3e38
// is finite but far outside the range of int, so a comparison that first cast it to int would have
// no defined result.
CASE_TABLE(Speeds, BaseWindSpeed,
           vk_test::case_list(wind_speed_case{"Between", 35.0f, "30"},
                              wind_speed_case{"Above", 48.0f, "30"},
                              wind_speed_case{"FarAbove", 50.0f, "30"},
                              wind_speed_case{"Listed", 34.0f, "34"},
                              wind_speed_case{"JustBelowListed", 33.9995f, "34"},
                              wind_speed_case{"NotANumber", std::nanf(""), "30"},
                              wind_speed_case{"Huge", 3e38f, "30"}),
           case_name());

// A first-floor height from a file that is not a number goes back to the model as it came
// while the box shows it, so that the run names it; a height typed over it is stored.
TEST_F(BuildingShapeTest, AFirstFloorHeightThatIsNotANumberStaysOne) {
    vkcom.storey_heights.first_floor_height = std::nanf("");
    form().Label81Click();
    form().Label82Click();
    // NaN is unequal even to itself, so it has to be tested with isnan and not with an equality
    // check.
    EXPECT_TRUE(std::isnan(vkcom.storey_heights.first_floor_height));
    edit("Edit6").set_text("0.45");
    form().Label82Click();
    EXPECT_FLOAT_EQ(vkcom.storey_heights.first_floor_height, 0.45f);
}

TEST_F(BuildingShapeTest, TerrainWithoutCategoryIsStoredAsFour) {
    // No radio item matches category 0, so the load leaves the group without a choice, index -1.
    // The store then settles on category 4 and writes that category's three constants along with
    // it.
    vkcom.terrain_category = 0;
    form().Label81Click();
    EXPECT_EQ(shape().RadioGroup14.item_index(), -1);
    form().Label82Click();
    EXPECT_EQ(vkcom.terrain_category, 4);
    EXPECT_FLOAT_EQ(vkcom.wind_zb, 10.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_zg, 550.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_alpha, 0.27f);
}

TEST_F(BuildingShapeTest, ChosenTerrainReachesTheModelAtOnce) {
    // Setting the index is enough: the category and its constants are in the model without a
    // store. Items count from 0 and categories from 1, so index 1 is category 2.
    shape().RadioGroup14.set_item_index(1);
    EXPECT_EQ(vkcom.terrain_category, 2);
    EXPECT_FLOAT_EQ(vkcom.wind_zb, 5.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_zg, 350.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_alpha, 0.15f);
    // The captions have to follow the choice too, with the numbers in short form: 5 and 350
    // without decimals.
    EXPECT_EQ(shape().Label67.caption(), "Ｚｂ  5");
    EXPECT_EQ(shape().Label72.caption(), "ＺＧ  350");
    EXPECT_EQ(shape().Label73.caption(), "α   0.15");
}

TEST_F(BuildingShapeTest, WallPerWindAreaInCentimetres) {
    // The box works in centimetres and the model in metres, so 60 is stored as 0.6.
    shape().ComboBox8.set_text("60");
    form().Label82Click();
    EXPECT_FLOAT_EQ(vkcom.general_items.wind_wall_length_per_area, 0.6f);
    // Emptied so that the text checked next can only come from the load. As 0.6 has no exact
    // binary form, turning it back into centimetres must still give a plain "60".
    shape().ComboBox8.set_text("");
    form().Label81Click();
    EXPECT_EQ(shape().ComboBox8.text(), "60");
}

TEST_F(BuildingShapeTest, TheWindMethodIsAlwaysTheRevisedOne) {
    vkcom.revised_wind_flag = 0;
    form().Label81Click();
    EXPECT_EQ(vkcom.revised_wind_flag, 1);
    EXPECT_TRUE(shape().CheckBox21.checked());
    // Reset once more because the load has just set the flag; without this the check on the store
    // would prove nothing.
    vkcom.revised_wind_flag = 0;
    form().Label82Click();
    EXPECT_EQ(vkcom.revised_wind_flag, 1);
}

TEST_F(BuildingShapeTest, EachAreaSetKeepsItsOwnValues) {
    // The same place in both sets gets different values, 20 and 10, so a box that shows the wrong
    // set is noticed. Edit22 shows it for the first set and Edit40 for the second.
    vkcom.wind_areas[0][0][9] = 20.0f;
    vkcom.wind_areas[1][0][9] = 10.0f;
    form().Label81Click();
    // The caption names the set now on show, not the one a click would bring up.
    EXPECT_EQ(shape().Button3.caption(), "87条用");
    EXPECT_EQ(shape().Edit22.text(), "20");
    EXPECT_TRUE(shape().Edit22.visible());
    EXPECT_FALSE(shape().Edit40.visible());
    shape().Button3.click();
    EXPECT_EQ(shape().Button3.caption(), "46条用");
    EXPECT_TRUE(shape().Edit40.visible());
    EXPECT_FALSE(shape().Edit22.visible());
    // Edit111 is bound to the first set as well, to wind_areas[0][0][4], and so has to disappear
    // together with Edit22.
    EXPECT_FALSE(shape().Edit111.visible());
    EXPECT_EQ(shape().Edit40.text(), "10");
    shape().Edit40.set_text("11");
    // Deactivating the form stores the page too. The 11 must land in the second set while the
    // hidden first set keeps its 20.
    form().on_deactivate();
    EXPECT_FLOAT_EQ(vkcom.wind_areas[1][0][9], 11.0f);
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][0][9], 20.0f);
}

TEST_F(BuildingShapeTest, SameAreasShowTheWindPressureSet) {
    // Switches to the second set first, so that checking the box has to bring the page back to the
    // first set and not merely hide the button.
    shape().Button3.click();
    shape().CheckBox7.set_checked(true);
    EXPECT_FALSE(shape().Button3.visible());
    EXPECT_EQ(shape().Button3.caption(), "87条用");
    EXPECT_TRUE(shape().Edit22.visible());
    EXPECT_FALSE(shape().Edit40.visible());
    // Unchecking brings the button back but not the set shown before: the page stays on the first
    // one.
    shape().CheckBox7.set_checked(false);
    EXPECT_TRUE(shape().Button3.visible());
    EXPECT_EQ(shape().Button3.caption(), "87条用");
}

TEST_F(BuildingShapeTest, LongRoofingTextIsCutOnACharacterBoundary) {
    // The single-byte "a" makes a cut after 127 bytes fall between two characters, whether the
    // repeated one takes two bytes (1 + 63 * 2) or three (1 + 42 * 3). The expected text is
    // therefore exactly the first 127 bytes.
    std::string text = "a";
    while (text.size() < 200) text += "瓦";
    shape().Edit77.set_text(text);
    form().Label82Click();
    const char* stored = vkcom.general_items.roofing_spec_x;
    // An assertion that ends the test, since the comparison after it makes sense only for a string
    // that was cut and terminated.
    ASSERT_LE(std::strlen(stored), 127u);
    EXPECT_EQ(std::string(stored), text.substr(0, 127));
}

// An area the calculation filled in and showed goes back to the model as it was, not cut
// to the six digits of its box; an area typed over it is stored as typed.
TEST_F(BuildingShapeTest, ACalculatedAreaGoesBackExactlyWhileItsBoxShowsIt) {
    // Needs more digits than the box shows: reading "14.2706" back would give a different float.
    // That is why the checks below use EXPECT_EQ and not EXPECT_FLOAT_EQ, which would let a few
    // last-place steps pass.
    const float calculated = 14.2706223f;
    vkcom.wind_areas[0][0][9] = calculated;
    vkcom.wind_areas[1][1][0] = calculated;
    EXPECT_EQ(show_computed_shape_values(), 0);
    ASSERT_EQ(shape().Edit22.text(), "14.2706");
    // Edit51 shows wind_areas[1][1][0], which held the same calculated value. One store thus
    // covers both an untouched box and one typed over.
    shape().Edit51.set_text("14.3");
    form().Label82Click();
    EXPECT_EQ(vkcom.wind_areas[0][0][9], calculated);
    EXPECT_EQ(vkcom.wind_areas[1][1][0], 14.3f);
}

// The second sample through the text input, as the calculation button uses it: the areas
// the first run worked out and showed follow the second storey's height typed afterwards
// (its upper part in X, 5.46 m wide above the 1.35 m of its lower part, from 2.9 to 3.5 m),
// and an area typed over one stays as typed.
TEST_F(BuildingShapeTest, ShownAreasFollowAStoreyHeightTypedAfterTheRun) {
    // The fixture's form is given up first, so that the new one is created with the sample
    // building already in the model.
    platform::free_form(Tinp);
    add_second_sample_building();
    create_text_input();
    run_simple_calculation();
    // (2.9 - 1.35) * 5.46 is about 8.46. The test stops here if the first run did not work this
    // area out, because the later change would then mean nothing.
    ASSERT_NEAR(vkcom.wind_areas[0][0][1], (2.9 - 1.35) * 5.46, 0.001);
    shape().Edit4.set_text("3.5");
    // Edit29 holds wind_areas[0][1][1], another area than the one followed here, and takes the
    // part of the area typed by the user.
    shape().Edit29.set_text("20");
    form().Label82Click();
    run_simple_calculation();
    // The new height gives (3.5 - 1.35) * 5.46, about 11.74. Had the store turned the shown 8.46
    // into a typed area, the second run would have kept it.
    EXPECT_NEAR(vkcom.wind_areas[0][0][1], (3.5 - 1.35) * 5.46, 0.001);
    EXPECT_EQ(shape().Edit28.text(), float_to_text(vkcom.wind_areas[0][0][1]));
    EXPECT_EQ(vkcom.wind_areas[0][1][1], 20.0f);
}

// A recalculation that shows nothing (a print's) may move the worked-out areas under boxes
// that still show the earlier ones: storing the page then takes none of those texts, and
// the areas go on following the building.
TEST_F(BuildingShapeTest, AStoreAfterAQuietRecalculationKeepsTheAreasWorkedOut) {
    platform::free_form(Tinp);
    add_second_sample_building();
    create_text_input();
    run_simple_calculation();
    // The text of wind_areas[0][1][1] as the first run showed it, kept to prove further down that
    // the box has become out of date.
    const std::string shown = shape().Edit29.text();
    // The building is changed behind the form, and the node index is rebuilt before the
    // recalculation so that it matches the new span.
    vkcom.building_shape.span_lengths_x[1] += 0.91;
    rebuild_node_index();
    recalc_silently();
    // Makes sure the quiet run really moved the area away from its box; if the two still agreed,
    // the store below would have no stale text to refuse.
    ASSERT_NE(float_to_text(vkcom.wind_areas[0][1][1]), shown);
    form().Label82Click();
    run_simple_calculation();
    // The dimensions must match those of vkcom.wind_areas, since the copy and the comparison both
    // run over sizeof followed bytes.
    float followed[2][2][12];
    std::memcpy(followed, vkcom.wind_areas, sizeof followed);
    // With all areas at 0 the next run has to work them out afresh. The result must equal the
    // earlier one byte for byte, so a single area frozen at its old text would show up.
    std::memset(vkcom.wind_areas, 0, sizeof vkcom.wind_areas);
    run_simple_calculation();
    EXPECT_EQ(std::memcmp(followed, vkcom.wind_areas, sizeof followed), 0);
}

TEST_F(BuildingShapeTest, CalculatedAreasComeBackIntoTheOpenForm) {
    platform::free_form(Tinp);
    add_sample_building();
    // Cleared before the form is created, so its boxes start from empty areas and any number seen
    // later comes from the calculation.
    std::memset(vkcom.wind_areas, 0, sizeof vkcom.wind_areas);
    create_text_input();
    // Typed but not stored by the test: the run may refresh the area boxes, but it must leave this
    // storey height as it was typed.
    shape().Edit5.set_text("3.1");
    run_simple_calculation();
    EXPECT_GT(vkcom.wind_areas[0][0][0], 0.0f);
    // One box from each end of the index range and one of the second set are compared with the
    // model, through the same number formatting the boxes use.
    EXPECT_EQ(shape().Edit22.text(), float_to_text(vkcom.wind_areas[0][0][9]));
    EXPECT_EQ(shape().Edit32.text(), float_to_text(vkcom.wind_areas[0][0][0]));
    EXPECT_EQ(shape().Edit51.text(), float_to_text(vkcom.wind_areas[1][1][0]));
    EXPECT_EQ(shape().Edit5.text(), "3.1");
    // Without an open form the calculation must still run, and showing the values must return 0,
    // just as it does with the form open.
    platform::free_form(Tinp);
    run_simple_calculation();
    EXPECT_EQ(show_computed_shape_values(), 0);
}

}  // namespace
}  // namespace vk_test
