// Whole project files: written, read and written again to the same bytes, for a new
// project with and without master files and for a busy project that touches every section.
#include "model/master_files.h"
#include "model/project_file.h"
#include "model/section_markers.h"
#include "tests/model/busy_project.h"
#include "tests/model/start_folder_test.h"

#include <map>

namespace {

using vk_test::read_file_bytes;

// Writes the global model to a project file, reads it back into the same model and writes it
// again; both files must have the same bytes. The tests differ in how the model is filled: as a
// new project, from master files, or with values that change each section. marker_sections_of
// splits a file by its markers so that sections can be counted and compared. The master files must
// be written before start_new_project or read_project_file is called, as these take them up.
class WholeFile : public vk_test::StartFolderTest {
protected:
    // Writes the model as A, reads A, writes B; returns A and expects B to equal it.
    std::string write_read_write() {
        std::string a = folder_.file("a.VKP");
        std::string b = folder_.file("b.VKP");
        EXPECT_EQ(write_project_file(a.c_str()), 0);
        EXPECT_EQ(read_project_file(a.c_str()), 0);
        EXPECT_EQ(write_project_file(b.c_str()), 0);
        std::string bytes = read_file_bytes(a);
        // The comparison is made inside EXPECT_TRUE, so a failure prints the message and not two
        // whole files.
        EXPECT_TRUE(bytes == read_file_bytes(b)) << "the file read back writes other bytes";
        return bytes;
    }
};

// The sections of a file by marker, each with its lines.
std::map<std::string, std::string> marker_sections_of(const std::string& bytes) {
    std::map<std::string, std::string> sections;
    // Stays null until the first marker, so the lines before it are left out. The pointer remains
    // valid while sections are added, because a std::map does not move its elements.
    std::string* current = nullptr;
    for (const std::string& line : vk_test::split_crlf_lines(bytes)) {
        bool is_marker = false;
        for (int entry = first_section_marker; entry <= last_section_marker; ++entry)
            is_marker = is_marker || line == section_marker_table[entry];
        if (is_marker) {
            current = &sections[line];
            continue;
        }
        if (current) *current += line + "\n";
    }
    return sections;
}

TEST_F(WholeFile, NewProjectWithoutMasterFiles) {
    vk_test::start_new_project();
    std::string bytes = write_read_write();
    // A marker written twice would share one map entry, so the count also shows that no marker is
    // repeated.
    EXPECT_EQ(marker_sections_of(bytes).size(), static_cast<std::size_t>(section_write_count));
}

TEST_F(WholeFile, NewProjectWithMasterFiles) {
    // Values a new project would not have by itself are written to the master files, so that they
    // can be recognised after the restart.
    vkcom.spec_tables.column_joint_specs[4].capacity = 12.5f;
    vkcom.wood_stresses.wood_stress_table[0][2] = 1100.0f;
    std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[1].texts[1], "W2");
    std::strcpy(vkcom.wall_floor_spec_tables.board_list[0].texts[0], "合板");
    vkcom.print_presets[0][1][2][3] = 1;
    ASSERT_EQ(write_column_joint_master("CJOIN.TXT"), 0);
    ASSERT_EQ(write_allowable_stress_master("KYOYOUO.TXT"), 0);
    ASSERT_EQ(write_wall_spec_master("KABESIYM.TXT"), 0);
    ASSERT_EQ(write_sheathing_master("MENZAIM.TXT"), 0);
    ASSERT_EQ(write_output_selection_file("OUTSITEI.TXT"), 0);

    vk_test::start_new_project();
    // Shows that the new project took the joint master in; without this check the round trip would
    // also pass for an unfilled table.
    EXPECT_EQ(vkcom.spec_tables.column_joint_specs[4].capacity, 12.5f);
    write_read_write();
}

TEST_F(WholeFile, BusyProjectTouchesEverySection) {
    vk_test::start_new_project();
    std::string path = folder_.file("new.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    std::map<std::string, std::string> new_sections = marker_sections_of(read_file_bytes(path));

    vk_test::build_busy_project();
    std::map<std::string, std::string> busy_sections = marker_sections_of(write_read_write());
    // Checked before the sections are compared, as a lookup of a missing marker would add an empty
    // section and then count as a difference.
    ASSERT_EQ(busy_sections.size(), new_sections.size());
    for (const auto& [marker, lines] : busy_sections)
        EXPECT_NE(lines, new_sections[marker]) << "untouched: " << marker;
}

TEST_F(WholeFile, FileWithoutWallSpecificationsGetsTheMasterList) {
    vk_test::start_new_project();
    std::string path = folder_.file("old.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    // A file of an older version, which holds its general items and no wall specifications.
    std::string bytes = read_file_bytes(path);
    // The cut is made just before the marker of entry 33, so the file keeps what comes earlier and
    // loses that section and those after it.
    const std::size_t after_the_general_items =
        bytes.find(std::string(section_marker_table[33]) + "\r\n");
    ASSERT_NE(after_the_general_items, std::string::npos);
    // The first 8 bytes give way to the older version mark. The rest starts at offset 8, hence the
    // length is reduced by 8: a marker at 500 leaves 492 bytes.
    vk_test::write_file_bytes(path, "***51**" + bytes.substr(8, after_the_general_items - 8));

    // Set after the project file was written, so "W8" is in the master file and not in old.VKP.
    std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[7].texts[1], "W8");
    ASSERT_EQ(write_wall_spec_master("KABESIYM.TXT"), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_STREQ(vkcom.wall_floor_spec_tables.wall_spec_list[7].texts[1], "W8");
}

}  // namespace
