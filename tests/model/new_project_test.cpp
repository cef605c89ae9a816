// A new project: the values it starts from, as the project file shows them, and the
// built-in tables that no file carries.
#include "model/project_file.h"
#include "model/result_lists.h"
#include "platform/sjis_text.h"
#include "tests/model/start_folder_test.h"
#include "tests/support/case_table.h"

#include <algorithm>

namespace {

using vk_test::split_crlf_lines;

// The lines of the section that `marker` opens, without the marker line.
std::vector<std::string> new_section_lines(const std::vector<std::string>& file, const char* marker) {
    // The marker is compared as a whole line, so a case must spell it exactly as written,
    // including the one that ends without an asterisk.
    auto start = std::find(file.begin(), file.end(), marker);
    // A missing section gives no lines, which the size checks of the callers turn into a failure.
    if (start == file.end()) return {};
    // The section runs to the next line that begins with "*_", or to the end of the file.
    auto end = std::find_if(start + 1, file.end(),
                            [](const std::string& line) { return line.rfind("*_", 0) == 0; });
    return std::vector<std::string>(start + 1, end);
}

std::vector<std::string> written_new_project(const vk_test::TempFolder& folder) {
    vk_test::start_new_project();
    std::string path = folder.file("new.VKP");
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(write_project_file(path.c_str()), 0);
    return split_crlf_lines(vk_test::read_file_bytes(path));
}

// Splits at every single blank, so two blanks in a row give an empty word and an empty line gives
// one empty word. The strict split keeps word positions equal to value positions.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> split;
    std::size_t start = 0;
    for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
        split.push_back(line.substr(start, blank - start));
    split.push_back(line.substr(start));
    return split;
}

// Zeros with single blanks between them and none at the ends, ready to be joined to a line's
// leading values. A count below 1 still gives one "0".
std::string zero_field(int count) {
    std::string line = "0";
    for (int k = 1; k < count; ++k) line += " 0";
    return line;
}

// `count` lines "<prefix><n>, <span>" for grid lines 1 … count, and the line after them.
std::vector<std::string> grid_lines(const char* prefix, int spaced) {
    std::vector<std::string> lines;
    for (int line = 1; line <= spaced; ++line)
        lines.push_back(prefix + std::to_string(line) + ", 0.910000");
    // The last grid line has no span after it, so 19 spans give 20 lines, X1 to X20, the last with
    // 0.
    lines.push_back(prefix + std::to_string(spaced + 1) + ", 0.000000");
    return lines;
}

// Expects a run of consecutive lines, not a whole section. first_line counts from 0 at the line
// after the marker, so several cases can look at different places of one section.
struct section_case {
    const char* label;
    const char* marker;
    std::size_t first_line;
    std::vector<std::string> lines;
};

std::vector<section_case> section_cases() {
    return {
        {"grid_x", "*_TATE_建物形状とスパン_*", 4, grid_lines("X", 19)},
        {"grid_y", "*_TATE_建物形状とスパン_*", 104, grid_lines("Y", 19)},
        {"shape", "*_TATE_建物形状とスパン_*", 0, {"1 1 0 3 0 0 0"}},
        {"beam_depths", "*_GSTBL_算定用梁背_*", 0,
         {"18", "10.5", "12", "13", "13.5", "15", "17", "18", "21", "24", "27", "30", "33", "36",
          "39", "42", "45", "51", "60"}},
        {"advanced_calculation", "*_KAR_高度計算_", 0,
         {"住宅", "", "", "", "0 1960 0 0 10.5 1 100 35 20 30 1 0", "35 " + zero_field(11),
          // The effective C0, velocity-pressure reduction and heavy-snow unit weight.
          "0 0 0 0 0 0 0.2 100 30 0 0 0"}},
        {"velocity_pressure", "*_SOKUDOATU_速度圧_*", 0, {"4 1 1 0 10 550 0.27 32 0 1 0 0"}},
        {"building_data", "*_SYOGEN_建物諸元_*", 0,
         {"0 0 0 0 91 15 0 0 0 0 0 0", "0 0 0 0 0 140 100 60 0 0 0 0"}},
        {"calculation_data", "*_KEISAN_計算用データ_*", 0, {"0.5 1", "0 0 0 0 0 0 150 200"}},
        {"zone", "*_ZONE_ゾーン情報_*", 1, {"0.5 2 250 " + zero_field(17)}},
        {"timber", "*_MOKUZAI_木材応力度_*", 0, {"１種", "814 649 1034 88 330 1e+06"}},
        {"timber_unused", "*_MOKUZAI_木材応力度_*", 8, {"-", "0 0 0 0 0 0", "-", "0 0 0 0 0 0"}},
        {"timber_short_term", "*_MOKUTANZAI_木材応力度(短期)_*", 0, {"1480 1180 1880 160 600 0"}},
        {"dead_loads", "*_KOTEI_固定荷重_*", 0,
         {"亜鉛鉄板ぶき     : 鉄板     + 野地板 + たるき 250 + 小屋組 200 =  450"}},
        {"braces", "*_BRACE_筋交い仕様_*", 9,
         {":S3", ":筋かい３０ｘ９０", ":", "3 1 1.5 0 0 0 0 0 0 0"}},
        {"brace_ends", "*_BRACETAN_筋交い端部仕様_*", 21,
         {":S4B", ":筋かい４５ｘ９０、金物：ＢＰ－２", ":", "4 0 2 0 0 0 0 0 0 0"}},
        {"beam_joints", "*_GJOIN_梁接合部_*", 2,
         {":T1", ":大入れ蟻掛け＋短冊金物", ":", "0 1 10.1 0 0 0 0 0 0 0"}},
        {"foundation_conditions", "*_KGJYOULIST_基礎梁条件リスト_*", 9,
         {"1 1 1 0 0 1 0 1 " + zero_field(12)}},
        {"foundation_condition_reals", "*_KGJYOULIST_基礎梁条件リスト_*", 13,
         {"200 0 200 7 " + zero_field(16)}},
        {"passage_openings", "*_JINTUUKOULIST_基礎梁人通口リスト_*", 9, {"1 " + zero_field(19)}},
        {"passage_opening_reals", "*_JINTUUKOULIST_基礎梁人通口リスト_*", 13,
         {"200 0 200 7 " + zero_field(16)}},
        {"slab_checks", "*_CALSLB_床倍率結果_*", 0, {"0", "0", "0", "0"}},
        {"wall_line_checks", "*_CALWAL_耐力壁線結果_*", 0, {"0", "0", "0", "0"}},
        {"attic_checks", "*_CALKOYA_小屋裏結果_*", 0, {"0", "0", "0", "0"}},
    };
}

// The parameter comes through WithParamInterface because StartFolderTest is already a test
// fixture; TestWithParam would bring in a second Test base.
class NewProjectSection : public vk_test::StartFolderTest,
                          public ::testing::WithParamInterface<section_case> {};

CASE_TEST(NewProjectSection, HoldsTheNewProjectValues) {
    const section_case& c = GetParam();
    std::vector<std::string> lines = new_section_lines(written_new_project(folder_), c.marker);
    // Must be fatal: the iterators below would run past the end of a shorter section. A marker
    // that was not found ends here too, and its name is printed.
    ASSERT_GE(lines.size(), c.first_line + c.lines.size()) << c.marker;
    // Iterator offsets are signed, hence the casts from size_t.
    std::vector<std::string> actual(lines.begin() + static_cast<long>(c.first_line),
                                    lines.begin() + static_cast<long>(c.first_line + c.lines.size()));
    EXPECT_EQ(actual, c.lines);
}

CASE_TABLE(Sections, NewProjectSection, section_cases(),
           [](const auto& info) { return std::string(info.param.label); });

using NewProjectFile = vk_test::StartFolderTest;

TEST_F(NewProjectFile, FileBeginsWithTheHeaderAndTheGeneralItems) {
    std::vector<std::string> lines = written_new_project(folder_);
    std::vector<std::string> expected = {
        "***101**", "0.00", "*_IP_一般事項_*", "ここに物件名称を入力します",
        "ここに建築場所を入力します", "ここに建築主名を入力します", "ここに設計者名を入力します", "1", "0 0", "0.5 1 0.2", "0 0 0 0", "70 35 100 1"};
    ASSERT_GE(lines.size(), expected.size());
    // The 12 is the number of expected lines and has to change with the list above.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), expected);
}

TEST_F(NewProjectFile, FootingNamesAndSecondaryMembersHoldTheirValues) {
    std::vector<std::string> file = written_new_project(folder_);
    std::vector<std::string> foundation = new_section_lines(file, "*_KI_基礎_*");
    // The ten names stand on every second line from 3 to 21, and the line after the last name is
    // number 22, so 23 lines are needed.
    ASSERT_GE(foundation.size(), 23u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(foundation[3 + 2 * k], "0") << "footing " << k;
    std::vector<std::string> members = new_section_lines(file, "*_2JIB_二次部材_*");
    // Two lines for each of ten members; the values are on the second one, at 1, 3 and so on to
    // 19.
    ASSERT_EQ(members.size(), 20u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(members[1 + 2 * k], "0 100 0 0 0 0 0 0") << k;
}

// The ninth real of an entry is written as its complement to 1: 0 for the wall
// make-ups' opening factor 1, 1 for the zero factor of the other two lists.
TEST_F(NewProjectFile, OpeningFactorsOfTheSpecificationLists) {
    std::vector<std::string> file = written_new_project(folder_);
    const std::pair<const char*, const char*> lists[] = {
        {"*_T3KABES_Tobrin３壁仕様_*", "0"},
        {"*_T3SENKJ_Tobrin４線荷重_*", "1"},
        {"*_T3YUKAS_Tobrin３床仕様_*", "1"}};
    // Each list has a count line and then 99 entries of 15 lines; the line with the ninth real is
    // number 12 within its entry, counted from 0.
    constexpr int lines_per_entry = 15;
    constexpr int first_real_line = 12;
    for (const auto& [marker, factor] : lists) {
        std::vector<std::string> lines = new_section_lines(file, marker);
        ASSERT_EQ(lines.size(), 1u + 99 * lines_per_entry) << marker;
        for (int entry = 0; entry < 99; ++entry) {
            std::vector<std::string> reals =
                words(lines[1 + entry * lines_per_entry + first_real_line]);
            ASSERT_EQ(reals.size(), 20u);
            // Compared as text, so the complement must be written as a plain 0 or 1, without
            // decimals.
            EXPECT_EQ(reals[8], factor) << marker << " entry " << entry;
        }
    }
}

TEST_F(NewProjectFile, BuiltInJointClassesAndTexts) {
    vk_test::start_new_project();
    // Looked up in the model itself, because the project file does not carry these classes.
    const column_joint_type* classes = vkcom.spec_tables.column_joint_types;
    EXPECT_STREQ(classes[9].joint_label, "ぬ");
    EXPECT_EQ(classes[9].joint_capacity, 30.0f);
    EXPECT_EQ(classes[9].joint_multiplier, 5.6f);
    EXPECT_EQ(classes[9].joint_third_value, 5.6f);
    // Type numbers start at 1, so the class at index 9 is number 10.
    EXPECT_EQ(classes[9].joint_type_number, 10);
    EXPECT_STREQ(classes[11].joint_label, "を");
    EXPECT_EQ(classes[11].joint_capacity, 0.0f);
    EXPECT_EQ(classes[11].joint_multiplier, 0.0f);
    // The class at index 11 has neither capacity nor multiplier; only its third value is set.
    EXPECT_EQ(classes[11].joint_third_value, 3.0f);

    for (int slot : {0, 1, 3, 4, 5, 8}) {
        const char* text = vkcom.dead_load_finishes[slot];
        // Lengths are in bytes of Shift_JIS, where a kanji or kana takes two. In the first text
        // six characters and five blanks make 12 + 5 = 17 bytes, which puts the colon at index 17
        // and lines it up in all of these texts.
        EXPECT_EQ(std::strlen(text), 69u) << slot;
        EXPECT_EQ(text[17], ':') << slot;
    }
    for (int slot : {11, 19, 23, 27}) EXPECT_EQ(std::strlen(vkcom.dead_load_finishes[slot]), 20u);

    const diagnosis_state_block& state = vkcom.diagnosis_state;
    EXPECT_EQ(state.diagnosis_route, 1);
    EXPECT_EQ(state.gravity_centre_source, 1);
    EXPECT_EQ(state.floor_treatment, 0);
    EXPECT_EQ(state.structure_setting, 0);
}

TEST_F(NewProjectFile, NodeGridIsClearedAndTheCheckListsAreEmpty) {
    vk_test::start_new_project();
    // A node and a check list are made dirty first, so that the checks cannot pass on values that
    // were empty from the start.
    vkcom.htbl[2][5][7].node_move_x = 300.0;
    result_lists.slab_check_lists[1][1].resize(3);
    // Called directly to show that the defaults themselves clear the node grid. The check list is
    // looked at only after start_new_project.
    set_new_project_defaults();
    EXPECT_EQ(vkcom.htbl[2][5][7].node_move_x, 0.0);
    vk_test::start_new_project();
    EXPECT_TRUE(result_lists.slab_check_lists[1][1].empty());
}

TEST_F(NewProjectFile, GridLineCountsFollowTheSpans) {
    vk_test::start_new_project();
    // One more than the 19 spans of 0.91 in each direction, which agrees with the lines X1 to X20
    // and Y1 to Y20 in the file.
    EXPECT_EQ(vkcom.spnmax[0], 20);
    EXPECT_EQ(vkcom.spnmax[1], 20);
}

TEST_F(NewProjectFile, HardwareRatioIsNeutralAndSurvivesTheFile) {
    vk_test::start_new_project();
    // 1 is exact both as a float and as text, so the plain comparison also holds after the round
    // trip.
    EXPECT_EQ(vkcom.hardware_ultimate_ratio, 1.0f);
    std::string path = folder_.file("new.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_EQ(vkcom.hardware_ultimate_ratio, 1.0f);
}

}  // namespace

// The allowable stresses of the four species groups of ungraded softwood (N/cm2) are the
// law's, unrounded: long-term 1.1 F / 3, short-term 2 F / 3 of the basic strengths F of the
// group (Fc, Ft, Fb, Fs; bearing of Fcv). The shear of group 1, 1.1 x 2.4 / 3 = 0.88 N/mm2,
// is not raised to 0.9.
TEST_F(NewProjectFile, TimberGroupsTakeTheLawsAllowableStresses) {
    // The strengths in the comments are in N/mm2 and the table is in N/cm2, so they enter
    // multiplied by 100. Group 1 in compression: 22.2 becomes 2220, long-term 1.1 * 2220 / 3 = 814
    // and short-term 2 * 2220 / 3 = 1480, the first numbers of the two timber lines in the section
    // cases.
    struct group_case {
        const char* name;
        float long_term[5];   // compression, tension, bending, shear, bearing
        float short_term[5];
    } cases[] = {
        // Fc 22.2, Ft 17.7, Fb 28.2, Fs 2.4, Fcv 9.0 N/mm2
        {"１種", {1.1f * 2220 / 3, 1.1f * 1770 / 3, 1.1f * 2820 / 3, 1.1f * 240 / 3, 1.1f * 900 / 3},
         {2.0f * 2220 / 3, 2.0f * 1770 / 3, 2.0f * 2820 / 3, 2.0f * 240 / 3, 2.0f * 900 / 3}},
        // Fc 20.7, Ft 16.2, Fb 26.7, Fs 2.1, Fcv 7.8 N/mm2
        {"２種", {1.1f * 2070 / 3, 1.1f * 1620 / 3, 1.1f * 2670 / 3, 1.1f * 210 / 3, 1.1f * 780 / 3},
         {2.0f * 2070 / 3, 2.0f * 1620 / 3, 2.0f * 2670 / 3, 2.0f * 210 / 3, 2.0f * 780 / 3}},
        // Fc 19.2, Ft 14.7, Fb 25.2, Fs 2.1, Fcv 6.0 N/mm2
        {"３種", {1.1f * 1920 / 3, 1.1f * 1470 / 3, 1.1f * 2520 / 3, 1.1f * 210 / 3, 1.1f * 600 / 3},
         {2.0f * 1920 / 3, 2.0f * 1470 / 3, 2.0f * 2520 / 3, 2.0f * 210 / 3, 2.0f * 600 / 3}},
        // Fc 17.7, Ft 13.5, Fb 22.2, Fs 1.8, Fcv 6.0 N/mm2
        {"４種", {1.1f * 1770 / 3, 1.1f * 1350 / 3, 1.1f * 2220 / 3, 1.1f * 180 / 3, 1.1f * 600 / 3},
         {2.0f * 1770 / 3, 2.0f * 1350 / 3, 2.0f * 2220 / 3, 2.0f * 180 / 3, 2.0f * 600 / 3}},
    };
    vk_test::start_new_project();
    for (int group = 0; group < 4; ++group) {
        const group_case& c = cases[group];
        // A failure then names the group by its number from 1, as in the names １種 to ４種.
        SCOPED_TRACE(group + 1);
        EXPECT_STREQ(vkcom.wood_stresses.wood_kind_names[group], c.name);
        const float* stresses = vkcom.wood_stresses.wood_stress_table[group];
        for (int k = 0; k < 5; ++k) {
            // The tolerance only takes up float rounding. A shear raised to 0.9 N/mm2 would stand
            // as 90 instead of 88 and fail by far.
            EXPECT_NEAR(stresses[k], c.long_term[k], 1e-3) << "long-term " << k;
            // Each row has six long-term places before the short-term ones, so short-term shear is
            // at 6 + 3 = 9. The sixth long-term place, index 5, is not compared here.
            EXPECT_NEAR(stresses[6 + k], c.short_term[k], 1e-3) << "short-term " << k;
        }
    }
}

// A new project calculates with what its general items page shows: C0 0.2, the velocity
// pressure unreduced (100 %) and the heavy-snow unit weight 30 N/m2/cm, no grade raising
// them.
TEST_F(NewProjectFile, TheCalculationTakesTheGeneralItemsShown) {
    vk_test::start_new_project();
    // The first check ties the value used to the value shown, the second pins both to 0.2; either
    // one alone would let the pair drift.
    EXPECT_FLOAT_EQ(vkcom.effective_shear_coefficient, vkcom.general_items.shear_coefficient);
    EXPECT_FLOAT_EQ(vkcom.effective_shear_coefficient, 0.2f);
    // A percentage, so 100 leaves the pressure as it is. The last advanced_calculation line of the
    // section cases shows the same 0.2, 100 and 30 in the file.
    EXPECT_FLOAT_EQ(vkcom.effective_velocity_pressure_reduction, 100.0f);
    EXPECT_FLOAT_EQ(vkcom.effective_heavy_snow_unit_weight, 30.0f);
}

TEST_F(NewProjectFile, ReportsOfANewProjectStartAtPageOne) {
    // Set to another page first, so that the 1 below proves a reset and not a value that was never
    // touched.
    vkcom.start_page_number = 7;
    vk_test::start_new_project();
    EXPECT_EQ(vkcom.start_page_number, 1);
}
