// Grid-line names as the figures and messages use them: at most the 8 stored bytes, never
// half of a double-byte character.
#include "output/frame_drawing.h"

#include "model/building_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {
namespace {

TEST(GridName, KeepsWholeCharactersOfTheEightStoredBytes) {
    const std::string lead_byte_only = std::string("通").substr(0, 1);
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"X1", "X1"},
        {"AB通り芯", "AB通り芯"},
        {"ABCDEFG" + lead_byte_only, "ABCDEFG"},
    };
    reset_model(false);
    for (const auto& c : cases) {
        char (&name)[8] = vkcom.building_shape.axis_names_y[2];
        std::memset(name, 0, sizeof name);
        std::memcpy(name, c.stored.data(), c.stored.size());
        EXPECT_EQ(grid_name(1, 2), c.expected);
    }
}

}  // namespace
}  // namespace vk_test
