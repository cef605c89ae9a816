// Located messages: the storey number shown and the grid names padded to eight bytes.
#include "calc/load_transfer/located_message.h"

#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vk_test {
namespace {

using LocatedMessageTest = WallStepTest;

// Checks the text that write_located_message builds from zero-based storey and grid indices in its
// three forms: a stretch between two points, a storey alone and a single point. The result is read
// from located_message_text, and a warning is also looked up in the list of warnings. The names
// come from the axis name slots in vkcom, which grid_point_names pads or cuts to eight bytes.
TEST_F(LocatedMessageTest, ShowsTheStoreyAboveTheLowerStoreysAndBothPointsOfAStretch) {
    start_walls(1, {2.0, 2.0}, {2.0});
    vkcom.zone_info.storey_number_offset = 2;
    write_located_message(located_from_to, 0, 0, 0, 1, 2, "ワーニング", "の壁です。");
    // Storey index 0 with offset 2 shows as 0 + 2 + 1 = 3. Points are passed as Y then X, so 1, 2
    // becomes Y2, X3.
    const std::string line =
        "ワーニング   階[ 3 ]   [ Y1       ，X1       ] → "
        "[ Y2       ，X3       ] の壁です。";
    EXPECT_EQ(located_message_text, line);
    EXPECT_EQ(warnings(), std::vector<std::string>{line});
}

TEST_F(LocatedMessageTest, FormsOfTheStoreyAndOfOnePoint) {
    start_walls(1, {2.0}, {2.0});
    write_located_message(located_at_storey, 1, 0, 0, 0, 0, "入力エラー", "の値です。");
    EXPECT_EQ(located_message_text, "入力エラー   階[ 2 ]   の値です。");
    write_located_message(located_at_point, 0, 1, 0, 0, 0, "入力エラー", "の柱です。");
    EXPECT_EQ(located_message_text, "入力エラー   階[ 1 ]   [ Y2       ，X1       ] の柱です。");
}

TEST_F(LocatedMessageTest, NamesAreCutToEightBytesAtACharacterBoundary) {
    const struct {
        const char* stored;  // the 8-byte slot, without a terminator when full
        const char* shown;
    } cases[] = {
        {"X1", "X1      "},
        {"ABCDEFGH", "ABCDEFGH"},
        {"ABCDEFG\x82", "ABCDEFG "},  // a lead byte whose second byte is cut off
    };
    start_walls(1, {2.0}, {2.0});
    for (const auto& c : cases) {
        char* slot = vkcom.building_shape.axis_names_x[0];
        // Clearing first leaves a short name ended by zeros, while an eight-byte name fills the
        // slot and has no terminator, so a reader must stop at eight bytes.
        std::memset(slot, 0, 8);
        std::memcpy(slot, c.stored, std::strlen(c.stored));
        // Eight bytes of name and the terminator.
        char y_name[9], x_name[9];
        grid_point_names(0, 0, y_name, x_name);
        EXPECT_STREQ(x_name, c.shown);
        EXPECT_STREQ(y_name, "Y1      ");
    }
}

}  // namespace
}  // namespace vk_test
