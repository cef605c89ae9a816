// The page "一般事項": every bound control stored into its field and loaded back, the values
// the store derives, the scale, structure and penthouse rules, and the snow switches.
#include "input/building_shape_page.h"
#include "model/project_file.h"
#include "model/text_numbers.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/input/control_entry.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Joins the form fixture to a table parameter, so each binding_case row runs as its own test with
// a freshly constructed fixture.
class GeneralItemsBinding : public TextInputTest,
                            public ::testing::WithParamInterface<binding_case> {};

// The whole check lives in check_binding_round_trip, which gets the form and the row; adding a
// bound control therefore takes a new row below and no new test body.
CASE_TEST(GeneralItemsBinding, StoresTheFieldAndLoadsItBack) { check_binding_round_trip(form(), GetParam()); }

// The model's fields, reached only when a case runs: the model is allocated at start.
general_items_area& general() { return vkcom.general_items; }

// A row holds the case name, the control's name, the text entered, a reader of the model field and
// the text that reader must give after the store. The last differs from the entry where the store
// converts: a ticked CheckBox4, CheckBox5 or CheckBox6 is held as -1 while the other check boxes
// give 1, item 2 of RadioGroup2 becomes structure kind 3, and 2.5 in Edit55 becomes 250. A
// captureless lambda reads the field, so building the table touches no model data.
CASE_TABLE(
    Controls, GeneralItemsBinding,
    vk_test::case_list(
        binding_case{"ProjectName", "Edit8", "物件名Ａ",
                     [] { return text_of(general().project_name); }, "物件名Ａ"},
        binding_case{"Site", "Edit9", "東京都", [] { return text_of(general().building_site); },
                     "東京都"},
        binding_case{"Owner", "Edit11", "山田", [] { return text_of(general().building_owner); },
                     "山田"},
        binding_case{"Designer", "Edit12", "設計室",
                     [] { return text_of(general().designer_name); }, "設計室"},
        binding_case{"StructuralDesigner", "Edit122", "構造室",
                     [] { return text_of(general().structural_designer_name); }, "構造室"},
        binding_case{"Use", "ComboBox33", "事務所", [] { return text_of(vkcom.building_use); },
                     "事務所"},
        binding_case{"Ground", "Edit13", "35.5",
                     [] { return number_of(general().ground_bearing_capacity); }, "35.5"},
        binding_case{"Embedment", "Edit14", "0.45",
                     [] { return number_of(general().embedment_depth); }, "0.45"},
        binding_case{"ShearCoefficient", "ComboBox6", "0.3",
                     [] { return number_of(general().shear_coefficient); }, "0.3"},
        binding_case{"ZoneFactor", "ComboBox10", "0.9",
                     [] { return number_of(general().seismic_zone_factor); }, "0.9"},
        binding_case{"WindReduction", "ComboBox9", "70",
                     [] { return number_of(general().velocity_pressure_reduction); }, "70"},
        binding_case{"SoftGround", "CheckBox4", "1",
                     [] { return int_of(general().soft_ground_flag); }, "-1"},
        binding_case{"HeavySnow", "CheckBox5", "1",
                     [] { return int_of(general().heavy_snow_flag); }, "-1"},
        binding_case{"SnowConsidered", "CheckBox6", "1",
                     [] { return int_of(general().snow_load_flag); }, "-1"},
        binding_case{"WallRuleNotHeavySnow", "CheckBox30", "1",
                     [] { return int_of(vkcom.no_heavy_snow_for_wall_quantity); }, "1"},
        binding_case{"SnowDepth", "Edit52", "150",
                     [] { return number_of(general().max_snow_depth); }, "150"},
        binding_case{"SnowUnitWeight", "Edit62", "21",
                     [] { return number_of(vkcom.snow_unit_weight); }, "21"},
        binding_case{"HeavySnowUnitWeight", "Edit63", "30",
                     [] { return number_of(vkcom.heavy_snow_unit_weight); }, "30"},
        binding_case{"ShortTermSnow", "Edit59", "70",
                     [] { return number_of(vkcom.short_term_snow_reduction); }, "70"},
        binding_case{"LongTermSnow", "Edit60", "35",
                     [] { return number_of(general().long_term_snow_reduction); }, "35"},
        binding_case{"SeismicSnow", "Edit61", "40",
                     [] { return number_of(general().seismic_snow_reduction); }, "40"},
        binding_case{"CombinationSeismic", "Edit64", "50",
                     [] { return number_of(vkcom.seismic_combination_snow_reduction); }, "50"},
        binding_case{"CombinationWind", "Edit65", "60",
                     [] { return number_of(vkcom.wind_combination_snow_reduction); }, "60"},
        binding_case{"RoofFactor", "ComboBox34", "0.75",
                     [] { return number_of(general().snow_slope_factor); }, "0.75"},
        binding_case{"TwoStoreys", "RadioButton2", "1", [] { return int_of(vkcom.kai); }, "2"},
        binding_case{"ThreeStoreys", "RadioButton3", "1", [] { return int_of(vkcom.kai); }, "3"},
        binding_case{"Structure", "RadioGroup2", "2",
                     [] { return int_of(vkcom.building_shape.structure_kind); }, "3"},
        binding_case{"FirstStoreyWeight", "Edit55", "2.5",
                     [] { return int_of(vkcom.building_shape.first_storey_weight); }, "250"},
        binding_case{"Penthouse", "CheckBox50", "1", [] { return int_of(vkcom.penthouse_flag); },
                     "1"},
        binding_case{"PenthouseAsFourth", "CheckBox55", "1",
                     [] { return int_of(vkcom.penthouse_as_fourth); }, "1"},
        binding_case{"MatFoundation", "RadioGroup10", "1",
                     [] { return int_of(vkcom.design_policy.mat_foundation_flag); }, "1"},
        binding_case{"OverturnEmbedment", "Edit37", "0.6",
                     [] { return number_of(vkcom.design_policy.overturn_embedment); }, "0.6"},
        binding_case{"OverturnWeight", "Edit38", "12.5",
                     [] { return number_of(vkcom.design_policy.overturn_foundation_weight); },
                     "12.5"},
        binding_case{"Torsion", "RadioGroup1", "1", [] { return int_of(vkcom.torsion_correction); },
                     "1"},
        binding_case{"SeismicGrade", "ComboBox5", "3", [] { return int_of(vkcom.seismic_grade); },
                     "3"},
        binding_case{"WindGrade", "ComboBox7", "2", [] { return int_of(vkcom.wind_grade); }, "2"},
        binding_case{"SnowGrade", "ComboBox13", "1", [] { return int_of(vkcom.snow_grade); }, "1"},
        binding_case{"ColumnCut", "Edit53", "0.15",
                     [] { return number_of(vkcom.building_shape.column_cutout_length); }, "0.15"}),
    case_name());

// Rows that expect no prompt leave out the last value, and refusal stays null; the test scripts a
// confirm box only for rows that give the message.
struct weight_case {
    const char* name;
    const char* entered;
    int stored;
    const char* refusal = nullptr;  // a weight no building has is not stored
};

// Gives the weight rows their own suite, apart from the binding rows, because they also need a
// structure choice and sometimes a scripted prompt.
class FirstStoreyWeight : public TextInputTest, public ::testing::WithParamInterface<weight_case> {};

// Shown in kN, held in 0.01 kN and rounded to the nearest.
CASE_TEST(FirstStoreyWeight, IsHeldInHundredthsOfAKilonewton) {
    // Item 2 of this group is stored as kind 3, so item 1 goes with kind 2, the kind for which the
    // load enables Edit55.
    page().RadioGroup2.set_item_index(1);
    page().Edit55.set_text(GetParam().entered);
    // The answer has to be in place before the store runs, since the confirm box comes up inside
    // Label82Click and the test has no chance to answer it afterwards.
    if (GetParam().refusal)
        platform::script_prompt(platform::PromptKind::confirm_box, GetParam().refusal);
    // Label82Click stores the page into the model; Label81Click, used by the tests below, goes the
    // other way and loads the model into the page.
    form().Label82Click();
    EXPECT_EQ(vkcom.building_shape.first_storey_weight, GetParam().stored);
}

// 1.15 has no exact binary form and as a double lies just below its decimal value, so times 100 it
// can come to 114.999…; cutting off the fraction would store 114, rounding gives 115. 0.004 kN is
// 0.4 of a unit and rounds to 0. Full-width digits must read like plain ones. 1e30 is far beyond
// an int, so it has to be refused before any conversion, and the field then holds 0.
CASE_TABLE(Weights, FirstStoreyWeight,
           vk_test::case_list(weight_case{"Exact", "1.25", 125},
                              weight_case{"JustBelowInFloatingPoint", "1.15", 115},
                              weight_case{"BelowOneHundredth", "0.004", 0},
                              weight_case{"Negative", "-1.5", -150},
                              weight_case{"FullWidth", "１．２５", 125},
                              weight_case{"BeyondAnyBuilding", "1e30", 0,
                                          "１階重量(kN) 0:自動の入力値[1e30]は範囲外です。"
                                          "-999999～999999の範囲で入力してください"}),
           case_name());

// The reverse of the table above: 125 units divided by 100 show as 1.25, without trailing zeros.
TEST_F(TextInputTest, AStoredFirstStoreyWeightShowsInKilonewtons) {
    // The kind is set as well as the weight because it decides whether Edit55 is enabled; with
    // kind 3 the field is disabled, as AnUnsetStructureKeepsTheShownOne checks.
    vkcom.building_shape.structure_kind = 2;
    vkcom.building_shape.first_storey_weight = 125;
    form().Label81Click();
    EXPECT_EQ(page().Edit55.text(), "1.25");
    EXPECT_TRUE(page().Edit55.enabled());
}

// Each row pairs a grade with the basic value entered next to it, for earthquake, wind and snow,
// and ends with the three raised values the store must derive.
struct grade_case {
    const char* name;
    int seismic_grade;
    const char* shear;
    int wind_grade;
    const char* wind;
    int snow_grade;
    const char* heavy_snow;
    float effective_shear, effective_wind, effective_snow;
};

// Separate from the binding rows because one store here is checked against three derived fields at
// once.
class GradeRaisedValues : public TextInputTest, public ::testing::WithParamInterface<grade_case> {};

// Each grade is picked before its value is typed, so the entered text is the last word on the
// basic value, and the store then raises it by the grade.
CASE_TEST(GradeRaisedValues, FollowTheGradeChosenBeforeThem) {
    const grade_case& c = GetParam();
    page().ComboBox5.set_item_index(c.seismic_grade);
    page().ComboBox6.set_text(c.shear);
    page().ComboBox7.set_item_index(c.wind_grade);
    page().ComboBox9.set_text(c.wind);
    page().ComboBox13.set_item_index(c.snow_grade);
    page().Edit63.set_text(c.heavy_snow);
    form().Label82Click();
    // The raised values are products of fractions such as 0.2 that floats cannot hold exactly, so
    // they are compared within a few units in the last place and not bit for bit.
    EXPECT_FLOAT_EQ(vkcom.effective_shear_coefficient, c.effective_shear);
    EXPECT_FLOAT_EQ(vkcom.effective_velocity_pressure_reduction, c.effective_wind);
    EXPECT_FLOAT_EQ(vkcom.effective_heavy_snow_unit_weight, c.effective_snow);
}

// Seismic grade 3 raises the shear coefficient by 1.5, from 0.20 to 0.3, and grade 2 by 1.25, to
// 0.25. Wind grade 2 and snow grade 2 raise by 1.2, so 80 becomes 96 and 30 becomes 36. Grade 1
// for wind and snow, and grade 0 for all three, leave the entered value as it is.
CASE_TABLE(
    Grades, GradeRaisedValues,
    vk_test::case_list(grade_case{"Highest", 3, "0.20", 2, "80", 2, "30", 0.3f, 96.0f, 36.0f},
                       grade_case{"Second", 2, "0.20", 1, "80", 1, "30", 0.25f, 80.0f, 30.0f},
                       grade_case{"NotEvaluated", 0, "0.20", 0, "80", 0, "30", 0.2f, 80.0f, 30.0f}),
    case_name());

// Two values the page cannot show as they stand are handled at different moments: the torsion
// choice is corrected in the model during the load, the wall capacity only at the next store.
TEST_F(TextInputTest, LoadWritesBackTheTorsionChoiceAndTheStoreTheWallCapacity) {
    vkcom.torsion_correction = 3;
    vkcom.wall_capacity_per_multiplier = 1300;
    form().Label81Click();
    EXPECT_EQ(page().RadioGroup1.item_index(), 1);
    EXPECT_EQ(page().RadioGroup1.item(1), "する（下限1.0で補正）");
    // No store has run yet, so this 1 in place of 3 was written by the load itself.
    EXPECT_EQ(vkcom.torsion_correction, 1);
    EXPECT_EQ(page().ComboBox37.text(), "1960");
    // The page already shows 1960 while the model keeps 1300; loading alone must not change this
    // field.
    EXPECT_EQ(vkcom.wall_capacity_per_multiplier, 1300.0f);
    form().Label82Click();
    EXPECT_EQ(vkcom.wall_capacity_per_multiplier, 1960.0f);
}

// Kind 0 means that nothing has been chosen, and no item stands for it. The load leaves the group
// at item 2, and the store then writes 3, that item's kind.
TEST_F(TextInputTest, AnUnsetStructureKeepsTheShownOne) {
    page().RadioGroup2.set_item_index(2);
    vkcom.building_shape.structure_kind = 0;
    form().Label81Click();
    EXPECT_EQ(page().RadioGroup2.item_index(), 2);
    // The enabled state follows the item shown, not the 0 in the model.
    EXPECT_FALSE(page().Edit55.enabled());
    form().Label82Click();
    EXPECT_EQ(vkcom.building_shape.structure_kind, 3);
}

// Three storeys are checked first, so the load has to move the choice actively; a load that
// ignored kai 0 would leave RadioButton3 checked and store 3.
TEST_F(TextInputTest, ANewProjectWithoutStoreysIsOneStorey) {
    page().RadioButton3.set_checked(true);
    vkcom.kai = 0;
    form().Label81Click();
    EXPECT_TRUE(page().RadioButton1.checked());
    form().Label82Click();
    EXPECT_EQ(vkcom.kai, 1);
}

// Ticking CheckBox55 forces the scale and the penthouse and locks both. Unticking it unlocks them
// and clears the penthouse, but the scale stays at three storeys and does not return to the two
// that were loaded.
TEST_F(TextInputTest, PenthouseAsFourthMakesThreeStoreysWithAPenthouse) {
    // Starting from two storeys makes sure that RadioButton3 is checked by the switch and not by
    // the load.
    vkcom.kai = 2;
    form().Label81Click();
    page().CheckBox55.set_checked(true);
    EXPECT_TRUE(page().RadioButton3.checked());
    EXPECT_TRUE(page().CheckBox50.checked());
    EXPECT_FALSE(page().CheckBox50.enabled());
    for (platform::RadioButton* scale : {&page().RadioButton1, &page().RadioButton2, &page().RadioButton3})
        EXPECT_FALSE(scale->enabled());
    page().CheckBox55.set_checked(false);
    EXPECT_FALSE(page().CheckBox50.checked());
    EXPECT_TRUE(page().CheckBox50.enabled());
    EXPECT_TRUE(page().RadioButton3.checked());
    EXPECT_TRUE(page().RadioButton1.enabled());
}

// The previous project's switch must not clear the penthouse of the project loaded next.
TEST_F(TextInputTest, ALoadedPenthouseSurvivesTheSwitchOfThePreviousProject) {
    // The first load leaves CheckBox55 ticked, which is the state the second load has to cope
    // with.
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 1;
    form().Label81Click();
    // Loading this project unticks CheckBox55, and unticking it clears CheckBox50, as the test
    // above shows. The loaded penthouse_flag of 1 must still win, whatever order the load sets the
    // two boxes in.
    vkcom.kai = 2;
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 0;
    form().Label81Click();
    // Storing brings the page's state back into the model, so a penthouse lost on the page would
    // show up here as penthouse_flag 0.
    form().Label82Click();
    EXPECT_EQ(vkcom.kai, 2);
    EXPECT_EQ(vkcom.penthouse_flag, 1);
    EXPECT_EQ(vkcom.penthouse_as_fourth, 0);
}

// The expected state of one control, found by its component name: 1 for yes, 0 for no, and -1 in
// either field to skip that check.
struct control_state {
    const char* control;
    int visible;  // -1: not looked at
    int enabled;
};

// The before flags go into the model and are loaded; the other two are then set on the page. Each
// row changes just one of the pair, so the result can be traced to a single switch.
struct snow_case {
    const char* name;
    bool heavy_before, considered_before;
    bool heavy, considered;
    std::vector<control_state> expected;
};

class SnowSwitches : public TextInputTest, public ::testing::WithParamInterface<snow_case> {};

CASE_TEST(SnowSwitches, ApplyTheSnowValuesOfTheArea) {
    const snow_case& c = GetParam();
    // These two flags are held as -1 when on, the value the binding rows expect for CheckBox5 and
    // CheckBox6.
    vkcom.general_items.heavy_snow_flag = c.heavy_before ? -1 : 0;
    vkcom.general_items.snow_load_flag = c.considered_before ? -1 : 0;
    form().Label81Click();
    // CheckBox6 is set first because heavy snow disables it; setting CheckBox5 last lets the heavy
    // snow state have the final say over the controls.
    page().CheckBox6.set_checked(c.considered);
    page().CheckBox5.set_checked(c.heavy);
    for (const control_state& state : c.expected) {
        platform::Control* control = form().find_component(state.control);
        // An assertion and not an expectation: it ends the case on a wrong name, before the null
        // pointer would be used below.
        ASSERT_NE(control, nullptr) << state.control;
        if (state.visible >= 0) {
            EXPECT_EQ(control->visible(), state.visible == 1) << state.control;
        }
        if (state.enabled >= 0) {
            EXPECT_EQ(control->enabled(), state.enabled == 1) << state.control;
        }
    }
}

// Heavy snow swaps the two unit weights: Edit63 shows in place of Edit62. Without heavy snow
// Edit62 is visible, and whether snow is considered decides only if it can be edited, along with
// Edit52 and Edit59. ComboBox34 stays enabled in all three rows.
CASE_TABLE(Areas, SnowSwitches,
           vk_test::case_list(snow_case{"HeavySnowOn",
                                        false,
                                        false,
                                        true,
                                        false,
                                        {{"Edit63", 1, 1},
                                         {"Edit62", 0, -1},
                                         {"Edit60", -1, 1},
                                         {"Edit65", -1, 1},
                                         {"CheckBox30", -1, 1},
                                         {"CheckBox6", -1, 0},
                                         {"ComboBox34", -1, 1}}},
                              snow_case{"HeavySnowOffWithSnowConsidered",
                                        true,
                                        true,
                                        false,
                                        true,
                                        {{"Edit62", 1, 1},
                                         {"Edit63", 0, -1},
                                         {"Edit59", -1, 1},
                                         {"Edit52", -1, 1},
                                         {"Edit60", -1, 0},
                                         {"CheckBox30", -1, 0},
                                         {"CheckBox6", -1, 1},
                                         {"ComboBox34", -1, 1}}},
                              snow_case{"NoSnow",
                                        false,
                                        true,
                                        false,
                                        false,
                                        {{"Edit52", -1, 0},
                                         {"Edit59", -1, 0},
                                         {"Edit62", 1, 0},
                                         {"ComboBox34", -1, 1}}}),
           case_name());

// Heavy snow hides Edit62, yet the store reads it all the same, so the ordinary unit weight is not
// lost while the area is marked as heavy snow.
TEST_F(TextInputTest, HiddenSnowValuesAreStoredToo) {
    vkcom.general_items.heavy_snow_flag = -1;
    vkcom.snow_unit_weight = 20;
    form().Label81Click();
    // Stops the test if the field is visible, since the rest would then prove nothing about hidden
    // values.
    ASSERT_FALSE(page().Edit62.visible());
    form().Label82Click();
    EXPECT_EQ(vkcom.snow_unit_weight, 20.0f);
    // A changed value tells a real store from a model field that was merely left alone at 20.
    page().Edit62.set_text("25");
    form().Label82Click();
    EXPECT_EQ(vkcom.snow_unit_weight, 25.0f);
}

// The cut keeps 126 bytes, which is "ab" and 62 whole characters of two bytes each. The two
// leading single bytes keep the length even, so a cut at an odd count would leave half a character
// at the end.
TEST_F(TextInputTest, ALongNameIsCutAtACharacterWithinTheField) {
    std::string name = "ab";
    for (int i = 0; i < 64; ++i) name += "あ";
    // Confirms that "あ" takes two bytes in the compiled strings: 2 + 64 × 2 = 130. With three
    // bytes it would be 194, and the expected cut at 126 would no longer be the right one.
    ASSERT_EQ(name.size(), 130u);
    page().Edit8.set_text(name);
    form().Label82Click();
    const std::string stored = vkcom.general_items.project_name;
    EXPECT_EQ(stored, name.substr(0, 126));
}

// The site takes what its field holds: a 200-byte name typed in goes whole into the model,
// into the project file and back.
TEST_F(TextInputTest, ATwoHundredByteSiteIsKeptThroughStoreAndSave) {
    // 100 characters of two bytes make the 200 bytes.
    std::string site;
    for (int i = 0; i < 100; ++i) site += "東";
    page().Edit9.set_text("");
    // Typed and not set with set_text, so that the next line also checks that the control accepts
    // all 200 bytes from the keyboard.
    platform::simulate_typing(page().Edit9, site);
    EXPECT_EQ(page().Edit9.text(), site);
    form().Label82Click();
    EXPECT_EQ(std::string(vkcom.general_items.building_site), site);
    TempFolder folder;
    const std::string file = folder.file("SITE.VKP");
    ASSERT_EQ(write_project_file(file.c_str()), 0);
    // Empties the model between writing and reading; without it the site could still be the one
    // left in memory and the check after the read would pass for nothing.
    reset_model(false);
    ASSERT_EQ(read_project_file(file.c_str()), 0);
    EXPECT_EQ(std::string(vkcom.general_items.building_site), site);
    // One more load and store shows that the page does not shorten the site that came from the
    // file.
    form().Label81Click();
    form().Label82Click();
    EXPECT_EQ(std::string(vkcom.general_items.building_site), site);
}

// The penthouse controls of 一般事項２ and the control of 設計方針, which the page finds by
// name.
TEST_F(TextInputTest, SwitchesReachTheControlsOfOtherPages) {
    // The lookup result is dereferenced at once, so CheckBox76 has to exist on the form under
    // exactly this name.
    platform::Control& mean_reaction = *form().find_component("CheckBox76");
    platform::Edit& penthouse_height = form().building_shape->Edit108;
    platform::Label& penthouse_label = form().building_shape->PenthouseHeightLabel;
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.penthouse_flag = 1;
    form().Label81Click();
    EXPECT_TRUE(mean_reaction.enabled());
    EXPECT_TRUE(penthouse_height.enabled());
    EXPECT_TRUE(penthouse_label.enabled());
    // Both switches are turned off on the page without a store, so the controls elsewhere must
    // react to the change itself.
    page().RadioGroup10.set_item_index(0);
    page().CheckBox50.set_checked(false);
    EXPECT_FALSE(mean_reaction.enabled());
    EXPECT_FALSE(penthouse_height.enabled());
    EXPECT_FALSE(penthouse_label.enabled());
    // This time the switch comes back through the model and a load, which must update CheckBox76
    // just as a change on the page does.
    vkcom.design_policy.mat_foundation_flag = 1;
    form().Label81Click();
    EXPECT_TRUE(mean_reaction.enabled());
}

}  // namespace
}  // namespace vk_test
