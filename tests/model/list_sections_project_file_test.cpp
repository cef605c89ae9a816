// The construction-list, joint-table, beam-setting and placement-setting sections through
// a whole project file: written, read and written again to the same bytes; presets and
// diagnosis masters never go into a project file.
#include "model/building_model.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Points the start folder (where the recovery copy goes) at a test's folder for its time.
using vk_test::StartFolderScope;

// The lines of the construction-list, joint-table, beam-setting and placement-setting
// sections of a file.
std::string sections_of_this_family(const std::string& bytes) {
    // These are compared with the start of a line. The closing underscore keeps "*_SG_" from
    // matching "*_SG2_", and "*_BRACE_" from matching "*_BRACETAN_". "*_T3" has none, so it takes
    // every marker that starts that way.
    static const char* const markers[] = {"*_SG_",      "*_SG2_",      "*_HOPT_",    "*_T3",
                                          "*_BRACE_",   "*_BRACETAN_", "*_CJOIN_",   "*_GJOIN_",
                                          "*_SJOIN_",   "*_DJOIN_",    "*_KABEMEN_", "*_KABEMEN2_",
                                          "*_BRACE2L_", "*_KAIKOU_"};
    std::string kept;
    bool keeping = false;
    for (const std::string& line : vk_test::split_crlf_lines(bytes)) {
        if (line.rfind("*_", 0) == 0) {
            // Any marker ends the section before it, so lines of a foreign section are dropped
            // until a listed marker comes.
            keeping = false;
            for (const char* marker : markers) keeping = keeping || line.rfind(marker, 0) == 0;
        }
        // The marker line itself is kept too, so a missing or moved section shows up in the
        // comparison.
        if (keeping) kept += line + "\n";
    }
    return kept;
}

// Sets a few values in each group of tables, several of them far back in their entry or table.
// Needs a model that has already been reset, because it fills only single fields.
void fill_specification_data() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    std::strcpy(lists.line_load_list[0].texts[1], "L1");
    lists.line_load_list[0].floats[0] = 1200;
    std::strcpy(lists.wall_spec_list[2].texts[0], "構造用合板 + 筋かい");
    lists.wall_spec_list[2].floats[opening_reduction_float] = 0.5f;
    lists.floor_face_list[98].ints[22] = 1;
    lists.nail_pattern_list[10].floats[59] = 3.25f;

    beam_spec_table[0] = {};
    beam_spec_table[0].storey = 2;
    beam_spec_table[0].start_x = 1;
    beam_spec_table[0].start_y = 1;
    beam_spec_table[0].end_x = 4;
    beam_spec_table[0].end_y = 1;
    beam_spec_table[0].spec_depth = 24;
    beam_spec_table[0].i_reduction_complement = 0.3f;
    beam_spec_table[1].storey = 1;
    // The top bit of start_x marks a setting as deleted while the low bits keep the grid line,
    // here 2. The entry still takes up a place in the table until the file is written and read.
    beam_spec_table[1].start_x = static_cast<int16_t>(2 | 0x8000);  // deleted
    beam_spec_table[2].storey = 1;
    beam_spec_table[2].start_x = 3;
    beam_spec_table[2].start_y = beam_spec_table[2].end_x = beam_spec_table[2].end_y = 3;
    beam_spec_table[2].hardware()[0] = 2;
    // The count includes the deleted entry, so two of the three settings should come back.
    vkcom.hcnt[4][0] = 3;

    vkcom.placement_settings[13] = 7;
    spec_tables_area& tables = vkcom.spec_tables;
    tables.column_joint_specs[0].multiplier = 1.4f;
    std::strcpy(tables.horizontal_joint_specs[1][0].symbol, "B1");
    tables.wall_board_capacity_specs[3].capacity_reals[15] = 0.1f;
    tables.opening_specs[1].opening_height = 1.1f;
}

TEST(SpecSectionsInAProjectFile, WriteReadWriteGivesTheSameBytes) {
    vk_test::TempFolder folder;
    // Declared after the folder and so destroyed before it: the start folder is switched back
    // while the temporary folder still exists.
    StartFolderScope start_folder(folder.path());
    reset_model(true);
    vk_test::enter_new_project_shape();
    vk_test::enter_new_project_grid();
    fill_specification_data();
    // Presets and diagnosis masters get values other than zero, so that the zeros found after
    // reading show they did not travel through the file.
    vkcom.print_presets[0][0][0][0] = 1;
    vkcom.diagnosis_masters.brace_master_table[0].multiplier = 2;
    const std::string first = folder.file("first.VKP");
    const std::string second = folder.file("second.VKP");
    ASSERT_EQ(write_project_file(first.c_str()), 0);

    ASSERT_EQ(read_project_file(first.c_str()), 0);
    EXPECT_EQ(vkcom.hcnt[4][0], 2) << "the deleted beam setting is gone";
    // The third setting moves up to index 1 when the deleted one is left out, and brings its
    // hardware value along.
    EXPECT_EQ(beam_spec_table[1].hardware()[0], 2);
    EXPECT_FLOAT_EQ(beam_spec_table[0].i_reduction_complement, 0.3f);
    // Index 8 is written out here, while the value was stored through opening_reduction_float, so
    // the test also fixes that constant.
    EXPECT_FLOAT_EQ(vkcom.wall_floor_spec_tables.wall_spec_list[2].floats[8], 0.5f);
    EXPECT_EQ(vkcom.placement_settings[13], 7);
    EXPECT_EQ(vkcom.print_presets[0][0][0][0], 0) << "presets live in OUTSITEI.TXT only";
    EXPECT_FLOAT_EQ(vkcom.diagnosis_masters.brace_master_table[0].multiplier, 0);

    ASSERT_EQ(write_project_file(second.c_str()), 0);
    const std::string bytes = vk_test::read_file_bytes(first);
    const std::string family = sections_of_this_family(bytes);
    // Without these two checks, a filter that matched nothing would compare two empty strings and
    // pass.
    EXPECT_NE(family.find("*_HOPT_"), std::string::npos);
    EXPECT_NE(family.find("*_KAIKOU_"), std::string::npos);
    // Only the sections of this family have to agree; other parts of the two files are not
    // compared.
    EXPECT_EQ(sections_of_this_family(vk_test::read_file_bytes(second)), family);
    EXPECT_EQ(bytes.find("T3OUTSITEI"), std::string::npos);
    EXPECT_EQ(bytes.find("MAST"), std::string::npos);
}

}  // namespace
