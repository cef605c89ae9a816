// The list files of the start folder: floor and roof make-ups and the material list.
#include "model/list_files.h"
#include "tests/model/start_folder_test.h"

namespace {

using ListFiles = vk_test::StartFolderTest;

// An entry's own number is its index in the table, so number 7 is found at table[7] whatever its
// position in the file.
TEST_F(ListFiles, FloorRoofSpecificationsFillTheirNumberedEntriesOnly) {
    install_fixture("ybsiyou.txt", "ybsiyou.txt");
    EXPECT_EQ(read_floor_roof_spec_file(), 0);

    const floor_roof_spec_entry* table = vkcom.floor_roof_spec_table;
    const floor_roof_spec_entry& floor = table[7];
    EXPECT_EQ(floor.spec_number, 7);
    EXPECT_EQ(floor.spec_kind, 1);
    const float floor_values[] = {3.0f, 1.5f, 0.25f, 0.0f, 12.5f};
    // Exact comparison is fine here, since all five expected values have an exact binary form.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(floor.spec_values[k], floor_values[k]) << k;
    EXPECT_EQ(floor.spec_code, 3);
    EXPECT_STREQ(floor.spec_name, "床７　構造用合板２４ｍｍ");

    // Entries 0 and 51 are dropped; the empty line before entry 0 is skipped.
    const floor_roof_spec_entry& roof = table[12];
    EXPECT_EQ(roof.spec_number, 12);
    EXPECT_EQ(roof.spec_kind, 2);
    EXPECT_EQ(roof.spec_values[1], 0.7f);
    EXPECT_EQ(roof.spec_code, 4);
    EXPECT_STREQ(roof.spec_name, "屋根１２ 野地板");

    // Every entry other than 7 and 12 must be zero in all its bytes, which also shows that the
    // dropped numbers were not stored elsewhere.
    floor_roof_spec_entry empty{};
    for (int number = 0; number < floor_roof_spec_capacity; ++number) {
        if (number == 7 || number == 12) continue;
        EXPECT_EQ(std::memcmp(&table[number], &empty, sizeof empty), 0) << number;
    }
}

// No file is installed, so the reader returns 1. That is a different result from 0, which a file
// cut short by a bad line still gives.
TEST_F(ListFiles, MissingFloorRoofSpecificationsLeaveTheTableEmpty) {
    EXPECT_EQ(read_floor_roof_spec_file(), 1);
    EXPECT_EQ(vk_test::table_bytes(vkcom.floor_roof_spec_table),
              std::string(sizeof vkcom.floor_roof_spec_table, '\0'));
}

// The file is made of pairs, a name line and a number line. The x in the second pair stops the
// reading: entry 1 is kept, entry 2 is not stored, and entry 3 is never reached although its line
// is good.
TEST_F(ListFiles, NumberLineThatDoesNotScanEndsTheReading) {
    vk_test::write_file_bytes(start_file("ybsiyou.txt"),
                              vk_test::crlf_lines({"床１", "1 1 1 2 3 4 5 6 0 0 0", "床２",
                                                   "2 1 x", "床３", "3 1 1 2 3 4 5 6 0 0 0"}));
    EXPECT_EQ(read_floor_roof_spec_file(), 0);
    EXPECT_STREQ(vkcom.floor_roof_spec_table[1].spec_name, "床１");
    EXPECT_EQ(vkcom.floor_roof_spec_table[2].spec_number, 0);
    EXPECT_EQ(vkcom.floor_roof_spec_table[3].spec_number, 0);
}

TEST_F(ListFiles, LongNameIsCutOnACharacterBoundary) {
    std::string name = "a";
    for (int k = 0; k < 70; ++k) name += "床";  // 1 + 140 bytes in CP932
    vk_test::write_file_bytes(start_file("ybsiyou.txt"),
                              vk_test::crlf_lines({name, "5 1 1 2 3 4 5 6 0 0 0"}));
    EXPECT_EQ(read_floor_roof_spec_file(), 0);
    // 127 bytes are the one-byte "a" and 63 two-byte characters, 1 + 63 * 2, so no character is
    // split.
    EXPECT_EQ(std::strlen(vkcom.floor_roof_spec_table[5].spec_name), 127u);
    // The number line gives number 5, kind 1, the values 1 to 5 and then the code 6.
    EXPECT_EQ(vkcom.floor_roof_spec_table[5].spec_code, 6);
}

TEST_F(ListFiles, MaterialListFillsOneMaterialPerLine) {
    install_fixture("Siyouzai_two_lines.txt", "Siyouzai.txt");
    EXPECT_EQ(read_material_list_file(), 0);
    EXPECT_EQ(vkcom.material_line_count, 2);
    EXPECT_STREQ(vkcom.zai[0], "木材：すぎ（無等級材）");
    EXPECT_STREQ(vkcom.zai[1], "ボルト：ＳＳ４００");
    EXPECT_STREQ(vkcom.zai[2], "");
}

// A list that is too long is refused as a whole with result 2. Checking both the first and the
// last place shows that no part of it was kept.
TEST_F(ListFiles, MaterialListLongerThanTheTableStaysEmpty) {
    install_fixture("Siyouzai_65_lines.txt", "Siyouzai.txt");
    EXPECT_EQ(read_material_list_file(), 2);
    EXPECT_EQ(vkcom.material_line_count, 0);
    EXPECT_STREQ(vkcom.zai[0], "");
    EXPECT_STREQ(vkcom.zai[63], "");
}

// A missing list gives 1, which keeps it apart from the 2 of a list that is too long.
TEST_F(ListFiles, MissingMaterialListLeavesItEmpty) {
    EXPECT_EQ(read_material_list_file(), 1);
    EXPECT_EQ(vkcom.material_line_count, 0);
}

}  // namespace
