// Master table files: the writers' banners and sections, reading them back, the clearing
// before a section, bad and missing files, and where the files are opened.
#include "model/diagnosis_master_sections.h"
#include "model/joint_table_sections.h"
#include "model/load_material_sections.h"
#include "model/master_files.h"
#include "model/section_markers.h"
#include "model/construction_list_sections.h"
#include "tests/model/start_folder_test.h"
#include "tests/support/case_table.h"

#include <sys/stat.h>

#include <filesystem>
#include <iterator>

namespace {

using vk_test::read_file_bytes;
using vk_test::split_crlf_lines;
using vk_test::table_bytes;
using vk_test::write_file_bytes;

// This accessor and the two below it return references into the global vkcom, so filling or
// comparing through them touches the live tables that the writers save and read_master_file loads.
spec_tables_area& master_tables() {
    return vkcom.spec_tables;
}
wall_floor_spec_tables_area& lists() {
    return vkcom.wall_floor_spec_tables;
}
diagnosis_masters_area& masters() {
    return vkcom.diagnosis_masters;
}

// Sets row 0 fully and one field of row 49. Row 49 is the last of the fifty rows the file carries,
// so a write or read that stops one row short changes the compared bytes.
void fill_column_joints() {
    column_joint_spec& first = master_tables().column_joint_specs[0];
    // The row is cleared first because strcpy writes nothing beyond the terminator, and the tables
    // are later compared byte for byte, old text behind it included.
    first = {};
    first.joint_class = 3;
    first.use_flag = 1;
    std::strcpy(first.symbol, "N1");
    std::strcpy(first.description, "かど金物ＣＰ・Ｔ");
    first.capacity = 5.07f;
    first.multiplier = 1.0f;
    first.third_value = 1.25f;
    master_tables().column_joint_specs[49].capacity = 30.5f;
}

// The parameter is a reference to an array of exactly spec_list_capacity entries, so a bare
// pointer or a list of another length does not compile. Entries 0 and 98 get a few fields; the
// rest of the list stays as it was.
void fill_list(spec_list_entry (&list)[spec_list_capacity]) {
    std::strcpy(list[0].texts[0], "構造用合板９ｍｍ");
    std::strcpy(list[0].texts[1], "W1");
    list[0].ints[39] = -7;
    list[0].floats[opening_reduction_float] = 0.25f;
    list[98].floats[59] = 12.5f;
}

// Fills the headline fields at both ends of the sheet and leaves capacity_integers and
// capacity_reals alone. Those belong to fill_curves, because headlines and curves are saved by
// different writers into different files.
void fill_sheathing_headlines(int sheet) {
    wall_face_capacity_record* records = masters().sheathing_master_sheets[sheet];
    for (int index : {0, master_capacity - 1}) {
        std::snprintf(records[index].name, sizeof records[index].name, "面材%d", index);
        std::strcpy(records[index].nail_kind, "N50");
        records[index].variant_flag = 1;
        records[index].reference_pitch = 150;
        records[index].multiplier = 2.5f;
        records[index].strength = 5.1f;
        // The index goes into the stiffness as well as the name, so the first and the last record
        // differ and cannot be swapped unnoticed.
        records[index].stiffness = 1200.0f + static_cast<float>(index);
    }
}

// A template because sheathing and brace records are separate types that both have
// capacity_integers and capacity_reals. The caller must pass a table of at least master_capacity
// records.
template <typename Record>
void fill_curves(Record* records) {
    for (int index : {0, master_capacity - 1}) {
        // Runs from -3 to 16, so negative numbers and zero go through the text file too.
        for (int k = 0; k < 20; ++k) records[index].capacity_integers[k] = k - 3;
        // Steps of one half have an exact binary form. Record 0 gets 0 to 19.5, and the last
        // record gets the same run raised by its index.
        for (int k = 0; k < 40; ++k) records[index].capacity_reals[k] = 0.5f * k + index;
    }
}

// Fills row 0 of the brace table without touching its curves, as fill_sheathing_headlines does for
// a sheet.
void fill_brace_headlines() {
    brace_capacity_record& brace = masters().brace_master_table[0];
    brace.kind = 3;
    brace.use_flag = 1;
    std::strcpy(brace.symbol, "S3");
    std::strcpy(brace.description, "筋かい３０ｘ９０");
    brace.multiplier = 1.5f;
    brace.strength = 2.6f;
    brace.stiffness = 400.0f;
    brace.joint_reduction = 0.8f;
}

// Distinct names and stresses for all sixteen species.
void fill_timber() {
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < 16; ++species) {
        std::snprintf(wood.wood_kind_names[species], sizeof wood.wood_kind_names[0], "樹種%d",
                      species);
        // Species 2, stress 5 gets 205. As k stays below 20, no two cells share a value, and a
        // shifted row or column shows at once.
        for (int k = 0; k < 20; ++k) wood.wood_stress_table[species][k] = 100.0f * species + k;
    }
}

// One case of the MasterWriter test. The test calls fill, keeps what table returns, calls write
// with file, and calls table again after reading back. The members are std::function so that plain
// writers and lambdas that fix a sheet number fit the same field.
struct writer_case {
    const char* label;
    std::function<int(const char*)> write;
    const char* file;
    std::string first_banner;
    std::string second_banner;
    // Indexes into section_marker_table, in the order in which the sections must stand in the
    // file.
    std::vector<int> section_entries;
    std::function<void()> fill;
    // Called afresh for each snapshot, so it must read the global table at that moment and hold no
    // earlier copy.
    std::function<std::string()> table;
};

const std::string default_data = "=== DEFAULT DATA           ====";

// The expected banners are spelled out here and not taken from the writers. Wall faces, wall specs
// and floor specs share one first banner, so the banner does not identify the content; the section
// marker does.
std::vector<writer_case> writer_cases() {
    return {
        {"column_joints", write_column_joint_master, "CJOIN.TXT", "柱の接合部\"CJOIN.TXT\"",
         "初期化用マスタ", {93}, fill_column_joints,
         [] { return table_bytes(master_tables().column_joint_specs); }},
        {"allowable_stresses", write_allowable_stress_master, "KYOYOUO.TXT",
         "=== KYOYOUOURYOKUDO MASUTA ====", default_data, {40, 80, 126, 127}, fill_timber,
         [] { return table_bytes(vkcom.wood_stresses.wood_stress_table) +
                     table_bytes(vkcom.wood_stresses.wood_kind_names); }},
        {"boards", write_sheathing_master, "MENZAIM.TXT", "=== MENZAI MASUTA ====", default_data,
         {124}, [] { fill_list(lists().board_list); },
         [] { return table_bytes(lists().board_list); }},
        {"wall_faces", write_wall_face_master, "KABEMENM.TXT", "=== KABEMEN MASUTA ====",
         default_data, {123}, [] { fill_list(lists().wall_face_list); },
         [] { return table_bytes(lists().wall_face_list); }},
        {"wall_specs", write_wall_spec_master, "KABESIYM.TXT", "=== KABEMEN MASUTA ====",
         default_data, {122}, [] { fill_list(lists().wall_spec_list); },
         [] { return table_bytes(lists().wall_spec_list); }},
        {"floor_specs", write_floor_spec_master, "YUKASIYM.TXT", "=== KABEMEN MASUTA ====",
         default_data, {171}, [] { fill_list(lists().floor_spec_list); },
         [] { return table_bytes(lists().floor_spec_list); }},
        {"floor_faces", write_floor_face_master, "YUKAMENM.TXT", "=== YUKAMEN MASUTA ====",
         default_data, {172}, [] { fill_list(lists().floor_face_list); },
         [] { return table_bytes(lists().floor_face_list); }},
        {"output_selection", write_output_selection_file, "OUTSITEI.TXT",
         "=== SYUTURYOKU SITEI ====", "=== SAVE DATA           ====", {173},
         [] {
             // Two cells far apart in the four-dimensional array, so that an index order mixed up
             // between writing and reading moves at least the second one.
             vkcom.print_presets[0][0][0][0] = 1;
             vkcom.print_presets[3][3][9][127] = 1;
         },
         [] { return table_bytes(vkcom.print_presets); }},
        {"diagnosis_sheathing",
         [](const char* name) { return write_diagnosis_sheathing_master(name, 1); },
         "MENZAI1M.TXT", "=== KABE MENZAI MAST[1] ====", "===" + std::string(21, ' ') + "====",
         {168}, [] { fill_sheathing_headlines(1); },
         [] { return table_bytes(masters().sheathing_master_sheets[1]); }},
        {"reinforcement_sheathing",
         [](const char* name) { return write_reinforcement_sheathing_master(name, 2); },
         "MENZAI2M2.TXT", "=== KABE MENZAI MAST2[2] ====", "===" + std::string(23, ' ') + "====",
         {165}, [] { fill_curves(masters().sheathing_master_sheets[2]); },
         [] { return table_bytes(masters().sheathing_master_sheets[2]); }},
        {"braces", write_brace_master, "SUJIKAI_M.TXT", "=== SUJIKAI MASUTA ====",
         "===" + std::string(16, ' ') + "====", {170}, fill_brace_headlines,
         [] { return table_bytes(masters().brace_master_table); }},
        {"brace_curves", write_brace_master2, "SUJIKAIM2.TXT", "=== SUJIKAI MASUTA2 ====",
         "===" + std::string(17, ' ') + "====", {166},
         [] { fill_curves(masters().brace_master_table); },
         [] { return table_bytes(masters().brace_master_table); }},
    };
}

class MasterWriter : public vk_test::StartFolderTest,
                     public ::testing::WithParamInterface<writer_case> {};

// The marker lines of a file, in order.
std::vector<std::string> master_marker_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> markers;
    // rfind with start position 0 can match at the beginning of the line alone, which makes it a
    // prefix test; "*_" further along a line does not count as a marker.
    for (const std::string& line : lines)
        if (line.rfind("*_", 0) == 0) markers.push_back(line);
    return markers;
}

// The order matters: fill, snapshot, write, check the text of the file, reset, read back, compare
// with the snapshot. A new writer is covered by adding a row to writer_cases.
CASE_TEST(MasterWriter, WritesItsBannersAndSectionsAndReadsBackTheSameTable) {
    const writer_case& c = GetParam();
    c.fill();
    // Taken before the write, so a writer that altered its own table would fail the last
    // comparison as well.
    std::string written_table = c.table();
    ASSERT_EQ(c.write(c.file), 0);

    std::string bytes = read_file_bytes(start_file(c.file));
    std::vector<std::string> lines = split_crlf_lines(bytes);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], c.first_banner);
    EXPECT_EQ(lines[1], c.second_banner);
    // The joined text always ends in CR LF, so it can equal the file only if the last line is
    // ended that way too.
    std::string rejoined;
    for (const std::string& line : lines) rejoined += line + "\r\n";
    EXPECT_EQ(rejoined, bytes) << "every line ends in CR LF";
    std::vector<std::string> expected_markers;
    for (int entry : c.section_entries) expected_markers.push_back(section_marker_table[entry]);
    EXPECT_EQ(master_marker_lines(lines), expected_markers);
    // The first marker must come straight after the two banners, with no line between them.
    EXPECT_EQ(lines[2], expected_markers.front());

    // Without this reset the table would still hold the filled values, and the comparison would
    // pass even if the reader did nothing.
    reset_model(true);
    EXPECT_EQ(read_master_file(c.file), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary tables.
    EXPECT_TRUE(c.table() == written_table);
}

// The label becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
CASE_TABLE(Files, MasterWriter, writer_cases(),
           [](const auto& info) { return std::string(info.param.label); });

using MasterFiles = vk_test::StartFolderTest;

TEST_F(MasterFiles, ColumnJointMasterGovernsTheNextNewProject) {
    fill_column_joints();
    std::string written = table_bytes(master_tables().column_joint_specs);
    ASSERT_EQ(write_column_joint_master("CJOIN.TXT"), 0);

    // Memory now says 1.0 and the file 5.07, so getting 5.07 back proves that the new project read
    // the file.
    master_tables().column_joint_specs[0].capacity = 1.0f;
    vk_test::start_new_project();
    EXPECT_TRUE(table_bytes(master_tables().column_joint_specs) == written);

    // The whole table is cleared first, the ten entries the file does not carry too.
    master_tables().column_joint_specs[55].capacity = 9.0f;
    EXPECT_EQ(read_master_file("CJOIN.TXT"), 0);
    EXPECT_TRUE(table_bytes(master_tables().column_joint_specs) == written);
}

TEST_F(MasterFiles, AllowableStressMasterGovernsTheNextNewProject) {
    // This first new project supplies a complete table. Two cells are then changed, so the
    // comparison at the end covers the untouched cells along with the edited ones.
    vk_test::start_new_project();
    vkcom.wood_stresses.wood_stress_table[0][2] = 1100.0f;
    vkcom.wood_stresses.wood_stress_table[8][19] = 3.5f;
    std::string written = table_bytes(vkcom.wood_stresses.wood_stress_table) +
                          table_bytes(vkcom.wood_stresses.wood_kind_names);
    ASSERT_EQ(write_allowable_stress_master("KYOYOUO.TXT"), 0);

    vk_test::start_new_project();
    EXPECT_EQ(vkcom.wood_stresses.wood_stress_table[0][2], 1100.0f);
    EXPECT_TRUE(table_bytes(vkcom.wood_stresses.wood_stress_table) +
                    table_bytes(vkcom.wood_stresses.wood_kind_names) ==
                written);
}

// The regular writer puts four sections into this file; here the timber section stands alone.
// Names and the first six stresses of species 0 to 5 must arrive, while stresses 6 to 10 must end
// up zero and not keep what fill_timber left in memory.
TEST_F(MasterFiles, TimberSectionAloneClearsTheShortTermStresses) {
    fill_timber();
    write_file_bytes(start_file("KYOYOUO.TXT"), vk_test::master_file_bytes({mokuzai_section}));

    vk_test::start_new_project();
    const wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < 6; ++species) {
        EXPECT_EQ(wood.wood_kind_names[species], "樹種" + std::to_string(species));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(wood.wood_stress_table[species][k], 100.0f * species + k);
    }
    // Species 8, stress 6 was filled with 806 and must now be 0. The cleared range takes in nine
    // species, three more than the loop above checks.
    for (int species = 0; species < 9; ++species) {
        for (int k = 6; k < 11; ++k) EXPECT_EQ(wood.wood_stress_table[species][k], 0.0f);
    }
}

TEST_F(MasterFiles, OlderTimberKeywordIsReadAsTheTimberSection) {
    fill_timber();
    std::string section = vk_test::written_bytes(
        [](project_stream& file) { mokuzai_section(section_write_mode, file); });
    std::string keyword = vk_test::crlf_lines({"banner 1", "banner 2", ":ORYOKUDO"});
    // Cuts the section's own marker line, up to and including its line feed, and lets the keyword
    // line stand in its place; the data lines stay unchanged.
    write_file_bytes(start_file("KYOYOUO.TXT"), keyword + section.substr(section.find('\n') + 1));

    vk_test::start_new_project();
    EXPECT_STREQ(vkcom.wood_stresses.wood_kind_names[5], "樹種5");
}

// Two folders hold the same file name with different values, 1100 in the start folder and 900 in
// the current directory. Getting 1100 shows which one was opened.
TEST_F(MasterFiles, StartFolderMasterIsReadWhateverTheCurrentDirectory) {
    vkcom.wood_stresses.wood_stress_table[0][2] = 1100.0f;
    ASSERT_EQ(write_allowable_stress_master("KYOYOUO.TXT"), 0);
    vk_test::TempFolder current;
    platform::set_start_folder(current.path());
    vkcom.wood_stresses.wood_stress_table[0][2] = 900.0f;
    ASSERT_EQ(write_allowable_stress_master("KYOYOUO.TXT"), 0);
    // The start folder has to be put back before the new project, or the file with 900 would be
    // the right one to read.
    platform::set_start_folder(folder_.path());

    // The current directory belongs to the whole process, so it is saved here and restored for the
    // tests that follow.
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(current.path());
    vk_test::start_new_project();
    std::filesystem::current_path(previous);
    EXPECT_EQ(vkcom.wood_stresses.wood_stress_table[0][2], 1100.0f);
}

TEST_F(MasterFiles, ReadOnlyMasterIsRead) {
    if (vk_test::running_as_root()) GTEST_SKIP() << "root may open any file for writing";
    vkcom.wood_stresses.wood_stress_table[0][2] = 1100.0f;
    ASSERT_EQ(write_allowable_stress_master("KYOYOUO.TXT"), 0);
    // With the write bits gone, a reader that opens the file for reading and writing would fail
    // here.
    chmod(start_file("KYOYOUO.TXT").c_str(), 0444);
    vk_test::start_new_project();
    EXPECT_EQ(vkcom.wood_stresses.wood_stress_table[0][2], 1100.0f);
}

// Both files carry the wall spec section, although the first bears the name used for wall faces.
// W2 wins because KABESIYM.TXT is read after KABEMENM.TXT, so changing the reading order changes
// the result.
TEST_F(MasterFiles, LaterFileWinsForTheSameSection) {
    std::strcpy(lists().wall_spec_list[0].texts[1], "W1");
    ASSERT_EQ(write_wall_spec_master("KABEMENM.TXT"), 0);
    std::strcpy(lists().wall_spec_list[0].texts[1], "W2");
    ASSERT_EQ(write_wall_spec_master("KABESIYM.TXT"), 0);

    vk_test::start_new_project();
    EXPECT_STREQ(lists().wall_spec_list[0].texts[1], "W2");
}

// The opening section comes first in the file on purpose. It must be passed over without ending
// the read, since the joint section behind it still has to arrive.
TEST_F(MasterFiles, OpeningSectionIsNotReadFromAMasterFile) {
    master_tables().opening_specs[0].opening_height = 2.0f;
    fill_column_joints();
    write_file_bytes(start_file("KAIKOU.TXT"),
                     vk_test::master_file_bytes({opening_spec_section, column_joint_section}));

    vk_test::start_new_project();
    EXPECT_EQ(master_tables().opening_specs[0].opening_height, 0.0f);
    EXPECT_STREQ(master_tables().column_joint_specs[0].symbol, "N1");
    EXPECT_EQ(master_tables().column_joint_specs[0].third_value, 1.25f);
}

TEST_F(MasterFiles, FileOfOneLineContributesNothing) {
    install_fixture("one_line.TXT", "CJOIN.TXT");
    fill_column_joints();
    std::string before = table_bytes(master_tables().column_joint_specs);
    // The result tells how far the reader got: -2 when the second line is missing, -1 in the next
    // test when there is not even a first. In this case the table is not cleared either.
    EXPECT_EQ(read_master_file("CJOIN.TXT"), -2);
    EXPECT_TRUE(table_bytes(master_tables().column_joint_specs) == before);
}

TEST_F(MasterFiles, EmptyFileHasNoFirstLine) {
    write_file_bytes(start_file("CJOIN.TXT"), "");
    EXPECT_EQ(read_master_file("CJOIN.TXT"), -1);
}

// A missing file gives 2 and a null name 3, and neither may clear a table. The 2 is not specific
// to a missing file: a section with a bad count returns it as well.
TEST_F(MasterFiles, MissingFileOrNullNameIsSkipped) {
    fill_column_joints();
    std::string before = table_bytes(vkcom.spec_tables);
    EXPECT_EQ(read_master_file("CJOIN.TXT"), 2);
    EXPECT_EQ(read_master_file(nullptr), 3);
    EXPECT_TRUE(table_bytes(vkcom.spec_tables) == before);
}

// W1 comes from the first file. The second file has the same section with a bad count, so its data
// must not replace W1, and the failure must not stop the two files read after it.
TEST_F(MasterFiles, BadCountInOneFileKeepsItsListAndTheLaterFilesAreRead) {
    std::strcpy(lists().wall_spec_list[0].texts[1], "W1");
    ASSERT_EQ(write_wall_spec_master("KABEMENM.TXT"), 0);
    install_fixture("wall_list_count_150.TXT", "KABESIYM.TXT");
    std::strcpy(lists().floor_spec_list[3].texts[1], "F4");
    ASSERT_EQ(write_floor_spec_master("YUKASIYM.TXT"), 0);
    vkcom.print_presets[1][2][3][4] = 1;
    ASSERT_EQ(write_output_selection_file("OUTSITEI.TXT"), 0);

    vk_test::start_new_project();
    EXPECT_STREQ(lists().wall_spec_list[0].texts[1], "W1");
    EXPECT_STREQ(lists().floor_spec_list[3].texts[1], "F4");
    EXPECT_EQ(vkcom.print_presets[1][2][3][4], 1);
    EXPECT_EQ(read_master_file("KABESIYM.TXT"), 2);
    EXPECT_STREQ(lists().wall_spec_list[0].texts[1], "W1");
}

TEST_F(MasterFiles, SheathingSheetIsClearedBeforeItsSection) {
    fill_sheathing_headlines(0);
    install_fixture("sheathing_count_120.TXT", "MENZAI0M.TXT");
    EXPECT_EQ(read_master_file("MENZAI0M.TXT"), 0);
    const wall_face_capacity_record* sheet = masters().sheathing_master_sheets[0];
    // The name is the proof that the fixture was read: fill_sheathing_headlines had put another
    // name there, but the same stiffness of 1200.
    EXPECT_STREQ(sheet[0].name, "構造用合板９ｍｍ");
    EXPECT_EQ(sheet[0].stiffness, 1200.0f);
    wall_face_capacity_record empty{};
    // A byte comparison of the whole record, so leftovers in fields that have no check of their
    // own are caught too.
    EXPECT_EQ(std::memcmp(&sheet[master_capacity - 1], &empty, sizeof empty), 0);
}

// Clearing comes before the section is read, so a refused count must not leave an empty sheet
// behind. Both filled ends of the sheet have to come back byte for byte.
TEST_F(MasterFiles, SheetWithTooLargeACountIsPutBackAsItWas) {
    fill_sheathing_headlines(0);
    std::string before = table_bytes(masters().sheathing_master_sheets[0]);
    install_fixture("sheathing_count_600.TXT", "MENZAI0M.TXT");
    EXPECT_EQ(read_master_file("MENZAI0M.TXT"), 2);
    EXPECT_TRUE(table_bytes(masters().sheathing_master_sheets[0]) == before);
}

// The headline section clears the whole record, curves included. Where both sections are read, the
// headlines therefore have to come first; here they come last and the curves are lost.
TEST_F(MasterFiles, BraceHeadlinesAfterTheirCurvesClearTheCurves) {
    fill_brace_headlines();
    fill_curves(masters().brace_master_table);
    write_file_bytes(start_file("SUJIKAI_M.TXT"),
                     vk_test::master_file_bytes({brace_master2_section, brace_master_section}));
    reset_model(true);

    EXPECT_EQ(read_master_file("SUJIKAI_M.TXT"), 0);
    const brace_capacity_record& brace = masters().brace_master_table[0];
    EXPECT_STREQ(brace.symbol, "S3");
    for (float real : brace.capacity_reals) EXPECT_EQ(real, 0.0f);
    for (int32_t integer : brace.capacity_integers) EXPECT_EQ(integer, 0);
}

TEST_F(MasterFiles, WritersWriteIntoTheStartFolderOnly) {
    vk_test::TempFolder current;
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(current.path());
    EXPECT_EQ(write_column_joint_master("CJOIN.TXT"), 0);
    std::filesystem::current_path(previous);
    EXPECT_TRUE(platform::file_exists(start_file("CJOIN.TXT")));
    EXPECT_FALSE(platform::file_exists(current.file("CJOIN.TXT")));
}

// Sheets 1 and 2 are written by the cases above; 3 and -1 are refused with the same result as a
// null name, before a file is created.
TEST_F(MasterFiles, NullNameOrBadSheetWritesNothing) {
    EXPECT_EQ(write_column_joint_master(nullptr), 3);
    EXPECT_EQ(write_diagnosis_sheathing_master("MENZAI3M.TXT", 3), 3);
    EXPECT_EQ(write_reinforcement_sheathing_master("MENZAI0M2.TXT", -1), 3);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(MasterFiles, TargetTakenByAFolderFailsAndLeavesNoTemporaryFile) {
    std::filesystem::create_directory(start_file("OUTSITEI.TXT"));
    EXPECT_EQ(write_output_selection_file("OUTSITEI.TXT"), 2);
    // Counts the folder's entries up to the default-constructed end iterator. A temporary file
    // left behind would make it two.
    auto entries = std::distance(std::filesystem::directory_iterator(folder_.path()),
                                 std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << "only the folder in the way";
}

TEST_F(MasterFiles, ReadOnlyMasterIsNotReplaced) {
    if (vk_test::running_as_root()) GTEST_SKIP() << "root may write read-only files";
    write_file_bytes(start_file("CJOIN.TXT"), "old\r\n");
    chmod(start_file("CJOIN.TXT").c_str(), 0444);
    // Renaming a new file over this one would need write permission on the folder alone, so the
    // refusal has to come from the mode of the file itself.
    EXPECT_EQ(write_column_joint_master("CJOIN.TXT"), 2);
    EXPECT_EQ(read_file_bytes(start_file("CJOIN.TXT")), "old\r\n");
}

}  // namespace

// The column-end joint master shipped in data/: the ten joint classes of the law, each with
// the largest N value it covers and its required pull-out capacity, on the first row of its
// class, offered for use; a new project takes them over. Each joint text is a whole
// phrase that the overview document's joint name (127 bytes) holds whole, and a class it
// refers to stands in its brackets ("（に）欄の…").
TEST_F(MasterFiles, ShippedColumnJointMasterGivesTheTenClassesToANewProject) {
    const std::string shipped = read_file_bytes(VK_TEST_SOURCE_DIR "/../data/CJOIN.TXT");
    write_file_bytes(start_file("CJOIN.TXT"), shipped);
    vk_test::start_new_project();

    // Indexed by class number less one. The first class has zeros for both values.
    struct joint_class {
        float n_limit;
        float capacity;  // kN
    };
    const joint_class classes[] = {{0, 0},        {0.65f, 3.4f}, {1.0f, 5.1f},  {1.4f, 7.5f},
                                   {1.6f, 8.5f},  {1.8f, 10.0f}, {2.8f, 15.0f}, {3.7f, 20.0f},
                                   {4.7f, 25.0f}, {5.6f, 30.0f}};
    for (int row = 1; row <= 60; ++row) {
        const column_joint_spec& joint = master_tables().column_joint_specs[row - 1];
        SCOPED_TRACE(row);
        // The table has five rows to a class, so classes start at rows 1, 6, 11 and on to 46. Rows
        // above 50 must be skipped as well, since row 51 would ask for an eleventh class.
        if ((row - 1) % 5 != 0 || row > 50) {
            EXPECT_EQ(joint.use_flag, 0);
            continue;
        }
        // Row 6 gives (6 - 1) / 5 + 1 = 2, the class with 0.65 and 3.4.
        const int class_number = (row - 1) / 5 + 1;
        const joint_class& expected = classes[class_number - 1];
        EXPECT_EQ(joint.joint_class, class_number);
        EXPECT_EQ(joint.use_flag, 1);
        EXPECT_EQ(joint.multiplier, expected.n_limit);
        EXPECT_EQ(joint.third_value, expected.n_limit);
        EXPECT_EQ(joint.capacity, expected.capacity);
        const std::string text = joint.description;
        // Must be an ASSERT: with a shorter text the subtraction below would wrap around and
        // substr would throw.
        ASSERT_GT(text.size(), 4u);
        // The text has two bytes to a character, so the last four bytes are the last two
        // characters.
        EXPECT_EQ(text.substr(text.size() - 4), "もの") << "a whole phrase";
        EXPECT_LE(text.size(), 127u);
        // The six bytes before the word are a bracket, one character and a bracket. The check
        // joins the first and third pair and skips the character between them; a word nearer than
        // six bytes to the start yields an empty string and fails.
        for (std::size_t at = text.find("欄"); at != std::string::npos; at = text.find("欄", at + 2))
            EXPECT_EQ(at < 6 ? "" : text.substr(at - 6, 2) + text.substr(at - 2, 2), "（）") << "a class in brackets";
    }

    // The file is byte for byte what the program writes for that table.
    ASSERT_EQ(write_column_joint_master("CJOIN.TXT"), 0);
    // Compared with the copy read at the start, because the write above has just replaced the file
    // in the start folder.
    EXPECT_TRUE(read_file_bytes(start_file("CJOIN.TXT")) == shipped);
}
