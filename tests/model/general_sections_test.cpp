// The general sections: lines as written, grid lines and their names, node moves, rooms,
// long texts and the span slots an older file announces.
#include "model/general_sections.h"

#include "model/building_model.h"
#include "model/project_file.h"
#include "tests/support/case_table.h"
#include "tests/support/text_parts.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::read_sections;
using vk_test::section_bytes;
using vk_test::split_crlf_lines;
using vk_test::storey_section;
using vk_test::written_bytes;
using vk_test::written_section_lines;

// The grid of a new project: names X1.., Y1.. and 19 spans of 0.91 each way.
void set_new_project_grid() {
    // Fills the names of the whole grid but just 19 spans, so the lines from 20 on have a name and
    // a span of zero. Span k belongs to the name at k - 1: X1 at index 0 has its span at index 1.
    building_shape_area& shape = vkcom.building_shape;
    for (int k = 0; k < max_grid_lines; ++k) {
        std::snprintf(shape.axis_names_x[k], 8, "X%d", k + 1);
        std::snprintf(shape.axis_names_y[k], 8, "Y%d", k + 1);
    }
    for (int k = 1; k <= 19; ++k) shape.span_lengths_x[k] = shape.span_lengths_y[k] = 0.91;
}

class GeneralSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
    // file_span_slots is a global that some tests set to 1 and that the reading of an older file's
    // header changes. Put back to 100, it lets the next test read and write full grids again.
    void TearDown() override { file_span_slots = 100; }
};

TEST_F(GeneralSections, IpWritesTheNewProjectValuesAndKeepsTheSecondZoneFactor) {
    // A reference into the global model, so after the reset and the read further down it shows the
    // values just read.
    general_items_area& items = vkcom.general_items;
    std::strcpy(items.project_name, "ここに物件名称を入力します");
    std::strcpy(items.building_site, "ここに建築場所を入力します");
    std::strcpy(items.building_owner, "ここに建築主名を入力します");
    std::strcpy(items.designer_name, "ここに設計者名を入力します");
    items.shear_coefficient = 0.2f;
    items.velocity_pressure_reduction = 100;
    items.wind_wall_length_per_area = 0.5f;
    items.seismic_zone_factor = 1.0f;
    items.long_term_snow_reduction = 70;
    items.seismic_snow_reduction = 35;
    items.snow_slope_factor = 1.0f;

    std::vector<std::string> lines = written_section_lines(ip_section);
    const std::vector<std::string> expected = {"*_IP_一般事項_*",
                                               "ここに物件名称を入力します",
                                               "ここに建築場所を入力します",
                                               "ここに建築主名を入力します",
                                               "ここに設計者名を入力します",
                                               "1",
                                               "0 0",
                                               "0.5 1 0.2",
                                               "0 0 0 0",
                                               "70 35 100 1"};
    EXPECT_EQ(lines, expected);

    lines[5] = "0.8";
    reset_model(true);
    std::string text;
    // Joined with the line ends of the file and with the marker line kept, so that read_sections
    // can tell which section it has.
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_EQ(read_sections(text), 0);
    EXPECT_FLOAT_EQ(items.seismic_zone_factor, 1.0f);
    EXPECT_FLOAT_EQ(items.shear_coefficient, 0.2f);
    EXPECT_STREQ(items.designer_name, "ここに設計者名を入力します");
}

TEST_F(GeneralSections, TateFirstLineHoldsTheStoreysWeightAndLiveLoadKinds) {
    vkcom.kai = 2;
    vkcom.building_shape.structure_kind = 1;
    vkcom.building_shape.first_storey_weight = 1230;
    vkcom.building_shape.live_load_kinds[3] = 3;
    // After the marker come the storey count 2, structure kind 1, weight 1230 and four load kinds.
    // The first kind written is the one at index 3, not at index 0.
    EXPECT_EQ(written_section_lines(tate_section)[1], "2 1 1230 3 0 0 0");
}

TEST_F(GeneralSections, TateWritesAllHundredGridLinesEachWay) {
    set_new_project_grid();
    std::vector<std::string> lines = written_section_lines(tate_section);
    // The marker, four head lines and 100 lines each way make 205. Line k in X is therefore at 4 +
    // k and line k in Y at 104 + k.
    ASSERT_EQ(lines.size(), 205u);
    EXPECT_EQ(lines[4 + 19], "X19, 0.910000");
    // Index 20 is the first span that the new grid leaves at zero. The line is written all the
    // same, name included, so the section's length does not depend on the building's size.
    EXPECT_EQ(lines[4 + 20], "X20, 0.000000");
    EXPECT_EQ(lines[104 + 1], "Y1, 0.910000");
    EXPECT_EQ(lines[204], "Y100, 0.000000");
}

// An expected name "Q" with a span of 5 means the line was passed over, since those are the values
// set before the read.
struct GridLineCase {
    const char* name;
    const char* line;
    const char* axis_name;
    double span;
};

class GridLine : public GeneralSections, public ::testing::WithParamInterface<GridLineCase> {};

// The name is what stands before the last comma, so "A,B, 1.820000" gives "A,B". Name and span are
// stored together or not at all: "X1, -" changes neither. A long name is cut to 7 bytes; four
// double-byte characters need 8, and a cut at 7 would split the last one, so three remain.
CASE_TEST(GridLine, SetsNameAndSpanFromTheLastComma) {
    const GridLineCase& c = GetParam();
    std::strcpy(vkcom.building_shape.axis_names_x[0], "Q");
    vkcom.building_shape.span_lengths_x[1] = 5.0;
    // One slot per direction makes the section end after a single X line and a single Y line,
    // which keeps the text short.
    file_span_slots = 1;
    const std::string text = crlf_lines(
        {"*_TATE_建物形状とスパン_*", "1 1 0 3 0 0 0", "0 0 0 0", "0.91", "0", c.line, "Y1, 1"});
    ASSERT_EQ(read_sections(text), 0);
    EXPECT_STREQ(vkcom.building_shape.axis_names_x[0], c.axis_name);
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_x[1], c.span);
    // The Y line must arrive even when the X line was passed over, so a rejected line still uses
    // up its place in the section.
    EXPECT_STREQ(vkcom.building_shape.axis_names_y[0], "Y1");
}

CASE_TABLE(Cases, GridLine,
           vk_test::case_list(GridLineCase{"name_and_span", "X1, 0.910000", "X1", 0.91},
                              GridLineCase{"name_with_a_comma", "A,B, 1.820000", "A,B", 1.82},
                              GridLineCase{"no_comma", "X3 0.91", "Q", 5.0},
                              GridLineCase{"leading_blanks_kept", "  X1, 2", "  X1", 2.0},
                              GridLineCase{"span_that_does_not_scan", "X1, -", "Q", 5.0},
                              GridLineCase{"negative_span", "X1, -1.82", "Q", 5.0},
                              GridLineCase{"long_name_cut", "ABCDEFGHIJ, 1", "ABCDEFG", 1.0},
                              GridLineCase{"cut_between_characters", "通り芯名, 1", "通り芯", 1.0}),
           [](const ::testing::TestParamInfo<GridLineCase>& info) { return info.param.name; });

// Of a project file, a grid-line name that its 7-byte field cannot hold whole, or one holding
// a NUL byte, is refused at its line: the field would hold another name.
struct ProjectGridNameCase {
    const char* name;
    // A std::string and not a plain pointer, because one case has a NUL inside the name. It is
    // built with its length of 8 given; otherwise the text would end after the X.
    std::string line;
    bool refused;
};

class ProjectGridName : public GeneralSections,
                        public ::testing::WithParamInterface<ProjectGridNameCase> {};

// The counterpart of the cutting above: once the stream takes values whole, a name that would be
// shortened is refused. The section function is called directly on the stream, so the text starts
// after the marker line.
CASE_TEST(ProjectGridName, IsRefusedAtItsLineUnlessItsFieldHoldsItWhole) {
    file_span_slots = 1;
    project_stream file(
        crlf_lines({"1 1 0 3 0 0 0", "0 0 0 0", "0.91", "0", GetParam().line, "Y1, 1"}));
    // Has to come before the section is read, since it changes how the stream treats a value that
    // does not fit.
    file.take_values_whole();
    tate_section(section_read_mode, file);
    ASSERT_EQ(file.refused_value().has_value(), GetParam().refused);
    if (GetParam().refused) {
        // Lines count from 1: four head lines, then the grid line, gives 5.
        EXPECT_EQ(file.line_number(0, *file.refused_value()), 5);
        return;
    }
    // Index 5 is again the first grid line, this time behind the marker and four head lines. The
    // span is written with six decimals, so the "1.0" of the case grows by five zeros to
    // "1.000000".
    EXPECT_EQ(written_section_lines(tate_section).at(5), GetParam().line + "00000");
}

CASE_TABLE(Cases, ProjectGridName,
           vk_test::case_list(ProjectGridNameCase{"seven_bytes", "ABCDEFG, 1.0", false},
                              ProjectGridNameCase{"eight_bytes", "Infinity, 1.0", true},
                              ProjectGridNameCase{"four_characters", "通り芯名, 1.0", true},
                              ProjectGridNameCase{"nul_byte", std::string("X\0Y, 1.0", 8), true}),
           [](const ::testing::TestParamInfo<ProjectGridNameCase>& info) {
               return std::string(info.param.name);
           });

// A project file of an older form: its header announces n - 1 span slots and its TATE
// section holds that many grid lines per direction, named N1.. and M1.. with spans of 2.
std::string older_tate_file(int header_number) {
    char header[16];
    // The header number is one more than the number of slots: 51 announces 50 grid lines per
    // direction.
    std::snprintf(header, sizeof header, "***%02d**", header_number);
    std::string text = crlf_lines(
        {header, "0.00", "*_TATE_建物形状とスパン_*", "2 1 0 3 0 0 0", "0 0 0 0", "0.91", "0"});
    // N and M differ from the X and Y of a new project, so a name tells whether it came from the
    // file or was there before.
    for (const char* prefix : {"N", "M"}) {
        for (int k = 1; k < header_number; ++k) {
            text += prefix + std::to_string(k) + ", 2.000000\r\n";
        }
    }
    return text;
}

class OlderFileSpanSlots : public GeneralSections, public ::testing::WithParamInterface<int> {};

// With 51 the last name read is N50 at index 49, and index 50 still holds X51. With 20 they are
// N19 at index 18 and X20 at index 19.
CASE_TEST(OlderFileSpanSlots, ReadsTheAnnouncedGridLinesAndLeavesTheRest) {
    const int slots = GetParam() - 1;
    vk_test::TempFolder folder;
    // Goes through a real file and read_project_file because the header, which sets the number of
    // slots, stands before the first section.
    vk_test::write_file_bytes(folder.file("old.VKP"), older_tate_file(GetParam()));
    ASSERT_EQ(read_project_file(folder.file("old.VKP").c_str()), 0);
    const building_shape_area& shape = vkcom.building_shape;
    EXPECT_EQ(vkcom.kai, 2);
    EXPECT_EQ(std::string(shape.axis_names_x[slots - 1]), "N" + std::to_string(slots));
    EXPECT_EQ(std::string(shape.axis_names_y[slots - 1]), "M" + std::to_string(slots));
    EXPECT_DOUBLE_EQ(shape.span_lengths_y[slots], 2.0);
    // Grid lines beyond the file keep the new project's names; its spans end at line 20.
    EXPECT_EQ(std::string(shape.axis_names_x[slots]), "X" + std::to_string(slots + 1));
    // The new project's nonzero spans end at index 19. For 20 this looks at index 20, the first
    // zero span; for 51 at index 51.
    EXPECT_DOUBLE_EQ(shape.span_lengths_x[slots + 1], 0.0);
}

CASE_TABLE(HeaderNumbers, OlderFileSpanSlots, vk_test::case_list(51, 20));

// The other reals appear in their shortest form, such as 0.6, and just this one with a fixed count
// of decimals. Its text differs, so the whole line is compared.
TEST_F(GeneralSections, TakaWritesTheEavesProjectionYWithSixDecimals) {
    storey_heights_area& heights = vkcom.storey_heights;
    heights.heavy_roof_flag = -1;
    heights.roof_shape = 1;
    heights.eaves_projection_x = 0.6f;
    heights.eaves_projection_y = 0.45f;
    heights.floor_areas.storey_area[0] = 60;
    heights.floor_areas.storey_area[2] = 20;
    std::vector<std::string> lines = written_section_lines(taka_section);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "-1 1 0.6 0.450000");
    // Floor areas go from the top storey down: index 2 with 20, index 1 with 0, index 0 with 60.
    EXPECT_EQ(lines[4], "20 0 60");
}

// Places on the line do not follow storage order. Index 7 of the first set leaves as the ninth
// value, and index 9 of the last set as the eighteenth of its line. A change to the order must be
// made in the write and the read together.
TEST_F(GeneralSections, KazemenPutsTheLowerSecondStoreyAreaNinth) {
    vkcom.wind_areas[0][0][7] = 5;
    vkcom.wind_areas[1][1][9] = 7;
    std::vector<std::string> lines = written_section_lines(kazemen_section);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "0 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[3], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 7 0 0");
}

TEST_F(GeneralSections, NodeMovesAreWrittenAboveTheToleranceAndReadOntoEveryStorey) {
    vkcom.htbl[0][1][2].node_move_x = 12.5;
    vkcom.htbl[0][1][2].node_move_y = -3;
    // Below the tolerance, so this node is left out and the count stays at 1.
    vkcom.htbl[0][5][5].node_move_y = 0.000005;
    // A node's line starts with its last index and then the middle one, both counted from 1:
    // [1][2] becomes "3 2". Its two moves follow, then twelve zeros, sixteen values together.
    std::vector<std::string> lines = written_section_lines(setutenidou_section);
    const std::vector<std::string> expected = {"*_SETUTENIDOU_節点移動_*", "1",
                                               "3 2 12.5 -3 0 0 0 0 0 0 0 0 0 0 0 0"};
    EXPECT_EQ(lines, expected);

    reset_model(true);
    ASSERT_EQ(read_sections(crlf_lines({lines[0], lines[1], lines[2]})), 0);
    // Just storey 0 was written, yet the same move has to appear on each storey slot after
    // reading.
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        EXPECT_DOUBLE_EQ(vkcom.htbl[storey][1][2].node_move_x, 12.5);
        EXPECT_DOUBLE_EQ(vkcom.htbl[storey][1][2].node_move_y, -3.0);
    }
}

// The twelve values after a node's moves are used by nothing, and the save writes zeros
// there: of a project file, a move holding another is refused at its line.
TEST_F(GeneralSections, NodeMoveHoldingAReservedValueIsRefusedAtItsLine) {
    // Words 0 to 3 are the node and its moves, so the reserved places are 4 to 15. One is set per
    // round, so that each place has to be checked by itself.
    for (std::size_t word = 4; word < 16; ++word) {
        SCOPED_TRACE(word);
        std::vector<std::string> values(16, "0");
        values[0] = "3";
        values[1] = "2";
        values[2] = "12.5";
        values[word] = "1";
        project_stream file(crlf_lines({"1", vk_test::joined(values, " ")}));
        file.take_values_whole();
        setutenidou_section(section_read_mode, file);
        ASSERT_TRUE(file.refused_value().has_value());
        EXPECT_EQ(file.line_number(0, *file.refused_value()), 2);
    }
}

TEST_F(GeneralSections, RoomsOfAStoreyWithoutRoomsAreOnlyTheirCount) {
    // storey_section binds the storey index. The marker counts from 1, so index 3 gives HEYAMEI4.
    std::vector<std::string> lines = written_section_lines(storey_section(heyamei_section, 3));
    const std::vector<std::string> expected = {"*_HEYAMEI4_部屋名称(4階)_*", "0"};
    EXPECT_EQ(lines, expected);

    // A stale count of 2 is set first, so the zero in the text has to replace it; a read that
    // skipped empty lists would leave the 2.
    vkcom.room_count[3] = 2;
    ASSERT_EQ(read_sections(crlf_lines({expected[0], expected[1]})), 0);
    EXPECT_EQ(vkcom.room_count[3], 0);
}

TEST_F(GeneralSections, RoomIsTwentyLinesAndComesBack) {
    room_record& room = vkcom.room_names[1][0];
    std::strcpy(room.room_name, "居間");
    const int32_t corners[] = {2, 1, 3, 4};
    std::copy(std::begin(corners), std::end(corners), room.room_values);
    room.room_values[19] = -7;
    room.room_reals[15] = 1.5f;
    vkcom.room_count[1] = 1;
    const std::string bytes = section_bytes(storey_section(heyamei_section, 1));
    std::vector<std::string> lines = split_crlf_lines(bytes);
    // The marker, the count and twenty lines for the one room. The name is at index 2, the
    // integers at 18 and the reals at 20.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[2], ":居間");
    EXPECT_EQ(lines[18], "2 1 3 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -7");
    // A room has 16 reals but the line has 20 places: real 15 is the sixteenth value and four
    // zeros fill up the rest.
    EXPECT_EQ(lines[20], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1.5 0 0 0 0");

    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_EQ(vkcom.room_count[1], 1);
    EXPECT_STREQ(room.room_name, "居間");
    EXPECT_EQ(room.room_values[19], -7);
    EXPECT_FLOAT_EQ(room.room_reals[15], 1.5f);
}

// n bytes of text, mostly double-byte characters.
std::string long_text(std::size_t bytes) {
    // The single leading byte puts the double-byte characters at odd offsets. For 200 bytes, 1 +
    // 99 * 2 = 199 and a "b" completes it; for 255, 1 + 127 * 2 fits exactly. The result has the
    // requested length for any size from 1 up.
    std::string text = "a";
    while (text.size() + 2 <= bytes) text += "壁";
    if (text.size() < bytes) text += "b";
    return text;
}

TEST_F(GeneralSections, LongTextsComeBackWholeUpToTheirSlots) {
    const std::string site = long_text(200);
    const std::string comment = long_text(255);
    std::strcpy(vkcom.general_items.building_site, site.c_str());
    // The last of the 64 comment lines, so the text also tests the end of the array.
    std::strcpy(vkcom.design_comment[63], comment.c_str());
    std::strcpy(vkcom.room_names[0][0].room_name, site.c_str());
    vkcom.room_count[0] = 1;
    // Three sections follow one another in one stream, so a long text that was not consumed whole
    // would disturb the section after it.
    const std::string bytes = written_bytes([](project_stream& s) {
        ip_section(1, s);
        s_hou_section(1, s);
        heyamei_section(1, s, 0);
    });

    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_EQ(vkcom.general_items.building_site, site);
    EXPECT_EQ(vkcom.design_comment[63], comment);
    EXPECT_EQ(vkcom.room_names[0][0].room_name, site);
    // The owner's name is written right after the site. It must stay empty, which shows that no
    // tail of the 200 bytes was taken for the next line.
    EXPECT_STREQ(vkcom.general_items.building_owner, "");
}

TEST_F(GeneralSections, TooLongCommentIsCutOnACharacterBoundary) {
    std::string comment;
    for (int i = 0; i < 150; ++i) comment += "壁";
    // 150 characters make 300 bytes, more than a comment holds. The second line is there to show
    // that the dropped rest of the first is skipped and does not become a comment of its own.
    std::string text = "*_S_HOU_設計方針コメント_*\r\n:" + comment + "\r\n:next\r\n";
    ASSERT_EQ(read_sections(text), 0);
    // 255 bytes would end inside the 128th character: 127 characters stay.
    EXPECT_EQ(vkcom.design_comment[0], comment.substr(0, 254));
    EXPECT_STREQ(vkcom.design_comment[1], "next");
}

}  // namespace
