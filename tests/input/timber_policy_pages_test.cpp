// The pages "木材等" and "設計方針": every bound control stored into its field and loaded
// back, the stress grid's units, the values the load and the store derive, the switches,
// and the save of the stresses as new-project defaults.
#include "input/design_policy_page.h"
#include "input/timber_page.h"
#include "model/master_files.h"
#include "platform/files.h"
#include "platform/prompt_script.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <string>

namespace vk_test {
namespace {

// Returns a reference into the global model, so the tests can set fields through it as well as
// read them.
design_policy_area& policy() { return vkcom.design_policy; }

class TimberPolicyBinding : public TextInputTest, public ::testing::WithParamInterface<binding_case> {};

CASE_TEST(TimberPolicyBinding, StoresTheFieldAndLoadsItBack) { check_binding_round_trip(form(), GetParam()); }

// Each row gives the control, the text entered, a reader for the field and the value expected
// there. The readers fetch the field when called, not when the table is built. Units change on the
// way: 1.5 cm is held as 0.015 m and 80 percent as 0.8. A ticked box is held as -1 in some fields
// and as 1 in others, so the expected value must follow the field.
CASE_TABLE(
    Controls, TimberPolicyBinding,
    vk_test::case_list(
        binding_case{"SecondStageDesign", "CheckBox8", "1",
                     [] { return int_of(policy().secondary_design_flag); }, "-1"},
        binding_case{"UpperDrift", "ComboBox2", "120",
                     [] { return number_of(policy().allowable_drift_upper); }, "120"},
        binding_case{"FirstDrift", "ComboBox3", "150",
                     [] { return number_of(policy().allowable_drift_first); }, "150"},
        binding_case{"StructuralHeight", "Edit56", "3.2",
                     [] { return number_of(policy().first_storey_structural_height); }, "3.2"},
        binding_case{"DisplacementXInCentimetres", "Edit57", "1.5",
                     [] { return number_of(policy().seismic_displacement_x); }, "0.015"},
        binding_case{"DisplacementYInCentimetres", "Edit58", "2",
                     [] { return number_of(policy().seismic_displacement_y); }, "0.02"},
        binding_case{"Route2X", "CheckBox19", "1", [] { return int_of(policy().route2_flag_x); },
                     "-1"},
        binding_case{"Route2Y", "CheckBox20", "1", [] { return int_of(policy().route2_flag_y); },
                     "-1"},
        binding_case{"YoungReductionInPercent", "ComboBox31", "80",
                     [] { return number_of(policy().young_modulus_reduction); }, "0.8"},
        binding_case{"ShearSafetyInPercent", "ComboBox32", "90",
                     [] { return number_of(policy().beam_shear_safety); }, "0.9"},
        binding_case{"BendingSafetyInPercent", "ComboBox58", "70",
                     [] { return number_of(vkcom.beam_bending_safety); }, "0.7"},
        binding_case{"DeformationIncrease", "CheckBox27", "1",
                     [] { return int_of(vkcom.creep_by_deformation_factor); }, "1"},
        binding_case{"DeflectionLimit", "Edit123", "3",
                     [] { return number_of(vkcom.zone_info.beam_deflection_limit); }, "3"},
        binding_case{"DeflectionRatio", "Edit124", "300",
                     [] { return number_of(vkcom.zone_info.beam_deflection_ratio); }, "300"},
        binding_case{"UltimateRatio", "ComboBox57", "1.5",
                     [] { return number_of(vkcom.hardware_ultimate_ratio); }, "1.5"},
        binding_case{"SeismicLiveLoadForDeflection", "CheckBox53", "1",
                     [] { return int_of(vkcom.deflection_uses_seismic_live_load); }, "1"},
        binding_case{"ZoneAnalysis", "CheckBox52", "1",
                     [] { return int_of(vkcom.zone_info.zone_analysis_flag); }, "1"},
        binding_case{"MeanGroundReaction", "CheckBox76", "1",
                     [] { return int_of(vkcom.zone_info.average_ground_reaction_flag); }, "1"},
        binding_case{"Route", "RadioGroup8", "2", [] { return int_of(vkcom.design_route); }, "2"},
        binding_case{"FirstReference", "CheckBox9", "1",
                     [] { return int_of(policy().reference_flags[0]); }, "-1"},
        binding_case{"EleventhReference", "CheckBox28", "1",
                     [] { return int_of(policy().reference_flags[10]); }, "-1"},
        binding_case{"Guide2017", "CheckBox31", "1", [] { return int_of(vkcom.design_guide_2017); },
                     "-1"}),
    case_name());

// `column` and `row` address the grid, `species` and `value` the model's table. Each species takes
// two grid rows, long term then short term, so species is (row - 1) / 2: row 24 gives 11. In these
// cases a long-term value index is column - 2, and a short-term one column + 4.
struct stress_cell_case {
    const char* name;
    int column, row;
    const char* entered;
    int species, value;
    float stored;
};

class TimberStressGrid : public TextInputTest, public ::testing::WithParamInterface<stress_cell_case> {};

// Shown in N/mm2 (Young's modulus in 1000 N/mm2), held in N/cm2.
CASE_TEST(TimberStressGrid, HoldsTheStressInNewtonsPerSquareCentimetre) {
    const stress_cell_case& c = GetParam();
    platform::StringGrid& grid = form().timber->StringGrid2;
    // The text goes only into the grid here; the model changes with the store on the next line.
    grid.set_cell(c.column, c.row, c.entered);
    form().Label82Click();
    EXPECT_FLOAT_EQ(vkcom.wood_stresses.wood_stress_table[c.species][c.value], c.stored);
    // Blanks the cell so that the load has to fill it again. Without this the check below would
    // pass on the text left from the entry.
    grid.set_cell(c.column, c.row, "");
    form().Label81Click();
    EXPECT_EQ(grid.cell(c.column, c.row), c.entered);
}

// Stresses are multiplied by 100, so 10.3 becomes 1030. The modulus takes a further 1000: 9.8 x
// 1000 x 100 = 980000.
CASE_TABLE(Cells, TimberStressGrid,
           vk_test::case_list(stress_cell_case{"LongTermBending", 4, 1, "10.3", 0, 2, 1030.0f},
                              stress_cell_case{"YoungsModulus", 7, 1, "9.8", 0, 5, 980000.0f},
                              stress_cell_case{"ShortTermCompression", 2, 2, "17.8", 0, 6, 1780.0f},
                              stress_cell_case{"LastSpeciesShortTermBearing", 6, 24, "7.8", 11, 10,
                                               780.0f},
                              stress_cell_case{"SecondSpeciesShear", 5, 3, "0.99", 1, 3, 99.0f}),
           case_name());

TEST_F(TextInputTest, AShortTermRowLeavesTheModulusAlone) {
    vkcom.wood_stresses.wood_stress_table[0][5] = 900000.0f;
    // Loading first puts the modulus of 900000 into the long-term row, from which the store can
    // write it back unchanged.
    form().Label81Click();
    // Row 2 is the short-term row of the first species. Were its modulus cell stored too, the
    // table would end up with 500000.
    form().timber->StringGrid2.set_cell(7, 2, "5");
    form().Label82Click();
    EXPECT_FLOAT_EQ(vkcom.wood_stresses.wood_stress_table[0][5], 900000.0f);
}

TEST_F(TextInputTest, ALongSpeciesNameIsCutAtACharacterWithinItsField) {
    // The single-byte "a" shifts the three-byte UTF-8 characters that follow, so 1 + 42 x 3 = 127
    // bytes ends exactly on a whole character. The comparison would fail on a cut inside a
    // character as well as on a name that runs on past the limit.
    std::string name = "a";
    for (int k = 0; k < 100; ++k) name += "あ";
    form().timber->StringGrid2.set_cell(1, 1, name);
    form().Label82Click();
    EXPECT_EQ(std::string(vkcom.wood_stresses.wood_kind_names[0]), name.substr(0, 127));
}

TEST_F(TextInputTest, WithoutADriftAngleForTheStiffnessTheStoreGives120) {
    timber_page& timber = *form().timber;
    // Zero in the model means that no angle is set. The store decides by this value, not by the
    // text in the box.
    policy().stiffness_drift_angle = 0;
    form().Label81Click();
    EXPECT_EQ(timber.ComboBox47.text(), "0");
    timber.ComboBox47.set_text("150");
    form().Label82Click();
    // The typed 150 is ignored because the model still held 0 when the store began. The store also
    // writes 120 back into the box, so that the next store reads the same value.
    EXPECT_EQ(policy().stiffness_drift_angle, 120.0f);
    EXPECT_EQ(timber.ComboBox47.text(), "120");
    form().Label82Click();
    EXPECT_EQ(policy().stiffness_drift_angle, 120.0f);
    // The model now holds 120, so a typed angle is accepted from here on.
    timber.ComboBox47.set_text("150");
    form().Label82Click();
    EXPECT_EQ(policy().stiffness_drift_angle, 150.0f);
}

TEST_F(TextInputTest, TheLoadGivesMissingDeflectionLimitsTheirDefaults) {
    vkcom.zone_info.beam_deflection_limit = 0;
    vkcom.zone_info.beam_deflection_ratio = 0;
    form().Label81Click();
    // The load writes the defaults into the model itself, not just into the boxes, so they hold
    // even if no store follows.
    EXPECT_EQ(vkcom.zone_info.beam_deflection_limit, 2.0f);
    EXPECT_EQ(vkcom.zone_info.beam_deflection_ratio, 250.0f);
    EXPECT_EQ(form().design_policy->Edit123.text(), "2");
    EXPECT_EQ(form().design_policy->Edit124.text(), "250");
}

TEST_F(TextInputTest, TheStoreAlwaysWritesTheRevisedLaw) {
    vkcom.revised_standard_flag = 0;
    form().Label81Click();
    // Shows that the load put 0 into the control, so the 1 found after the store cannot have come
    // from it.
    EXPECT_EQ(form().design_policy->RadioGroup15.item_index(), 0);
    form().Label82Click();
    EXPECT_EQ(vkcom.revised_standard_flag, 1);
}

TEST_F(TextInputTest, TheDeformationIncreaseFactorDisablesTheReductionButKeepsIt) {
    design_policy_page& page = *form().design_policy;
    page.ComboBox31.set_text("60");
    // Setting the box from code is enough to run the switch; no click is needed.
    page.CheckBox27.set_checked(true);
    EXPECT_FALSE(page.ComboBox31.enabled());
    EXPECT_FALSE(page.YoungReductionLabel.enabled());
    form().Label82Click();
    // A disabled box is still stored: 60 percent becomes 0.6. Skipping disabled controls in the
    // store would lose the entry.
    EXPECT_FLOAT_EQ(policy().young_modulus_reduction, 0.6f);
    page.CheckBox27.set_checked(false);
    EXPECT_TRUE(page.ComboBox31.enabled());
}

TEST_F(TextInputTest, ZoneSettingsCanBeEnteredOnlyWithTheZoneAnalysis) {
    design_policy_page& page = *form().design_policy;
    vkcom.zone_info.zone_analysis_flag = 0;
    // The load has to set the button's state too, not just the check box handler.
    form().Label81Click();
    EXPECT_FALSE(page.Button12.enabled());
    page.CheckBox52.set_checked(true);
    EXPECT_TRUE(page.Button12.enabled());
    page.CheckBox76.set_enabled(true);
    // With both boxes ticked the button stays enabled. Unticking CheckBox52 then disables it
    // although CheckBox76 is still ticked, so CheckBox76 alone does not keep it available.
    page.CheckBox76.set_checked(true);
    EXPECT_TRUE(page.Button12.enabled());
    page.CheckBox52.set_checked(false);
    EXPECT_FALSE(page.Button12.enabled());
    // The box was left unticked above, so the enabled button must come from loading the flag.
    vkcom.zone_info.zone_analysis_flag = 1;
    form().Label81Click();
    EXPECT_TRUE(page.Button12.enabled());
}

// "初期値に" with the start folder in a folder of its own.
class StressDefaultsTest : public TextInputTest {
protected:
    // The order of these members matters: the scope and the file path are both made from the
    // folder, and destruction runs in reverse. All three exist before SetUp runs, so the form is
    // already created with this start folder.
    TempFolder folder;
    StartFolderScope start{folder.path()};
    const std::string master = folder.file("KYOYOUO.TXT");

    // The answer is scripted before the click that raises the question: 1 stands for yes and 0 for
    // no.
    static void answer_question(int answer) {
        platform::script_prompt(platform::PromptKind::yes_no, "現在の値を物件作成時の初期値として保存しますか？", answer);
    }
    void press_with_answer(int answer) {
        answer_question(answer);
        form().timber->Button9.click();
    }
};

TEST_F(StressDefaultsTest, NoChangesNeitherTheModelNorTheFile) {
    write_file_bytes(master, "old defaults\r\n");
    form().timber->StringGrid2.set_cell(4, 1, "10.3");
    // Read after the cell was changed but before the button is pressed, so it is the model's value
    // without the pending entry.
    const float bending = vkcom.wood_stresses.wood_stress_table[0][2];
    press_with_answer(0);
    EXPECT_EQ(vkcom.wood_stresses.wood_stress_table[0][2], bending);
    EXPECT_EQ(read_file_bytes(master), "old defaults\r\n");
}

TEST_F(StressDefaultsTest, YesStoresTheFormAndWritesTheMaster) {
    form().timber->StringGrid2.set_cell(4, 1, "10.3");
    press_with_answer(1);
    // Answering yes stores the form first, so the file gets the value just typed and not the one
    // the model held before.
    EXPECT_FLOAT_EQ(vkcom.wood_stresses.wood_stress_table[0][2], 1030.0f);
    // Writes the same model through the master writer under a second name, which gives the
    // expected bytes without copying the file format into the test.
    ASSERT_EQ(write_allowable_stress_master("EXPECTED.TXT"), 0);
    const std::string written = read_file_bytes(master);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, read_file_bytes(folder.file("EXPECTED.TXT")));
    // Equal files alone would not prove that the new stress was written, so the value is looked
    // for as well.
    EXPECT_NE(written.find("1030"), std::string::npos);
}

TEST_F(StressDefaultsTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    // A directory standing at the file's path makes the write fail. The file inside it shows that
    // the directory was not removed or replaced on the way.
    std::filesystem::create_directory(master);
    write_file_bytes(master + "/inside", "x");
    answer_question(1);
    // Scripted after the question, in the order in which the two prompts come up during the one
    // click.
    platform::script_prompt(platform::PromptKind::confirm_box, "データの書き込みに失敗しました[KYOYOUO.TXT]");
    form().timber->Button9.click();
    EXPECT_TRUE(std::filesystem::is_directory(master));
    EXPECT_EQ(read_file_bytes(master + "/inside"), "x");
}

}  // namespace
}  // namespace vk_test
