// Section 1.5: the dead-load blocks of the load kinds and the design-load table with its
// blocks of three columns, the snow rows and the heavy-snow columns.
#include "report/load_tables.h"

#include "model/building_model.h"
#include "model/project_stream.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vk_test {
namespace {

// Indices into vkcom.kkjv. Other kinds appear below as plain numbers, such as 1 for the second
// storey's floor and 20 for the penthouse floor.
constexpr int roof_kind = 3;
constexpr int ceiling = 4;
constexpr int first_floor = 0;
constexpr int other_1 = 11;
constexpr int other_2 = 12;

// The length counts characters, not bytes: a box character takes two bytes in the report's
// encoding, so rule_of(11) is 22 bytes long.
std::string rule_of(int characters) {
    std::string rule;
    for (int i = 0; i < characters; ++i) rule += "─";
    return rule;
}

// The dead total is stored by itself and is not summed from the items, so a test can give a kind a
// total without any item rows.
void give_kind(int kind, const char* name, float dead) {
    load_kind_record& record = vkcom.kkjv[kind];
    store_text(name, record.load_name);
    record.tval = dead;
}

void give_item(int kind, int item, const char* name, float load) {
    store_text(name, vkcom.kkjv[kind].item_names[item]);
    vkcom.kkjv[kind].item_values[item] = load;
}

// One row of the design-load table: dead, live and their sum. Use 0 is the floor row, use 2 the
// earthquake row and use 3 the snow row.
void give_uses(int kind, int use, float dead, float live) {
    load_kind_record& record = vkcom.kkjv[kind];
    record.kkval[use] = dead;
    record.sval[use] = live;
    record.kval[use] = dead + live;
}

class LoadTables : public ::testing::Test {
protected:
    // The tests write straight into the global vkcom, so each one starts from a reset model: one
    // storey, a roof with two items and a first floor with none. The roof gets no design uses,
    // which is why its design cells print as 0.
    void SetUp() override {
        reset_model(false);
        vkcom.kai = 1;
        vkcom.building_shape.structure_kind = 1;
        give_kind(roof_kind, "瓦葺き", 900.0f);
        give_item(roof_kind, 0, "瓦", 600.0f);
        give_item(roof_kind, 1, "野地板", 300.9f);
        vkcom.kkjv[roof_kind].sloped_total = 950.0f;
        give_kind(first_floor, "フローリング", 500.0f);
        give_uses(first_floor, 0, 500.0f, 1800.0f);
        give_uses(first_floor, 2, 500.0f, 600.0f);
    }

    // The target is selected before printing, because the lines are read back from the current
    // target. The print function's return value is dropped.
    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(LoadTables, RoofBlockWithItsHorizontalAreaLoad) {
    const Lines lines = printed(print_dead_loads);
    // 300.9 prints as 300, so loads are cut and not rounded. The floor has no items, so its rule
    // follows the name at once, and only the roof has the extra row for the horizontal area, taken
    // from sloped_total.
    const Lines expected = {
        "1.5   仮定荷重",
        "1.5.1   固定荷重",
        "          屋 根    瓦葺き",
        "               瓦                                     600",
        "               野地板                                 300",
        "               " + rule_of(24),
        "               計                                     900 N/㎡",
        "               水平見付け面積当たり                   950 N/㎡",
        "",
        "          1階床    フローリング",
        "               " + rule_of(24),
        "               計                                     500 N/㎡",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// The 15 spaces of indent and 17 characters of two bytes make 49 bytes. The 18th would take bytes
// 50 and 51, so it is dropped whole.
TEST_F(LoadTables, ItemWithoutLoadShowsItsNameCutOnACharacter) {
    // 18 full-width characters: the cut at byte 50 would split the 18th.
    give_item(first_floor, 0, "ああああああああああああああああああ", 0.0f);
    // The opposite case: an item with a load but no name keeps its row, with blanks where the name
    // would stand.
    give_item(first_floor, 1, "", 120.0f);
    const Lines lines = printed(print_dead_loads);
    const std::string name = "あああああああああああああああああ";
    EXPECT_TRUE(holds(lines, std::string(15, ' ') + name));
    EXPECT_TRUE(holds(lines, std::string(15, ' ') + std::string(32 + 5, ' ') + "  120"));
}

// The model has one storey, so the second storey's floor and walls stay out although they have
// loads. The roof block goes because its total is 0.
TEST_F(LoadTables, KindsWithoutDeadLoadAndStoreysAboveAreLeftOut) {
    give_kind(roof_kind, "瓦葺き", 0.0f);
    give_kind(1, "二階床", 400.0f);
    give_kind(9, "二階外壁", 400.0f);
    give_kind(6, "二階内壁", 400.0f);
    give_kind(ceiling, "せっこうボード", 200.0f);
    const Lines lines = printed(print_dead_loads);
    EXPECT_FALSE(holds(lines, "          屋 根    瓦葺き"));
    // rfind with position 0 matches only at the start of the line, so this tests for a prefix.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("          2階", 0) == 0;
    }));
    // give_kind changed only the roof's tval. sloped_total is still 950 from SetUp, and with the
    // ceiling's 200 it gives 1150.
    EXPECT_TRUE(holds(lines, "               屋根＋天井" + std::string(27, ' ') + " 1150 N/㎡"));
}

// Blocks are grouped by part of the building first and by storey second: the floors run from the
// penthouse down to the first storey, and only then come the outer walls, again from the top.
TEST_F(LoadTables, PenthouseAndUpperStoreysTopDown) {
    vkcom.kai = 2;
    vkcom.penthouse_flag = 1;
    give_kind(20, "塔屋床", 300.0f);
    give_kind(1, "二階床", 400.0f);
    give_kind(22, "塔屋外壁", 300.0f);
    const Lines lines = printed(print_dead_loads);
    const auto at = [&](const char* line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("          PH階床    塔屋床"), at("          2階床    二階床"));
    EXPECT_LT(at("          2階床    二階床"), at("          1階床    フローリング"));
    EXPECT_LT(at("          1階床    フローリング"), at("          PH階外壁    塔屋外壁"));
    // Only the label changes from PH to 4; the load still comes from kind 20.
    vkcom.penthouse_as_fourth = 1;
    EXPECT_TRUE(holds(printed(print_dead_loads), "          4階床    塔屋床"));
}

TEST_F(LoadTables, NoEmptyLineAfterTheSecondFurtherLoad) {
    give_kind(other_2, "バルコニー", 600.0f);
    give_kind(13, "庇", 300.0f);
    const Lines lines = printed(print_dead_loads);
    const auto second = std::find(lines.begin(), lines.end(), "          その他２    バルコニー");
    // Without items a block is heading, rule and total, so offset 3 is the first line after it. An
    // empty line would stand there if this block ended like the others.
    ASSERT_LT(second + 3, lines.end());
    EXPECT_EQ(*(second + 3), "          その他３    庇");
}

// Full-width characters count two bytes: 8 + 4 × 2 for the title, 68 spaces and 6 for the unit
// make 90.
TEST_F(LoadTables, DesignHeadingIsNinetyBytes) {
    const Lines lines = printed(print_design_loads);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "1.5.2   設計荷重" + std::string(68, ' ') + "(N/㎡)");
    EXPECT_EQ(lines[0].size(), 90u);
}

TEST_F(LoadTables, FourColumnsGiveABlockOfThreeAndOneWithoutSnow) {
    give_kind(other_1, "物置", 300.0f);
    give_kind(other_2, "バルコニー", 600.0f);
    const Lines lines = printed(print_design_loads);
    ASSERT_EQ(lines.size(), 1u + 11u + 11u);
    EXPECT_EQ(lines[1], " ┌───────┬" + rule_of(11) + "┬" + rule_of(11) + "┬" + rule_of(11) + "┐");
    EXPECT_EQ(lines[2], " │              │" + std::string(6, ' ') + "  屋    根" +
                            std::string(6, ' ') + "│      " + "   1 階 床" + "      │      " +
                            "  その他１" + "      │");
    EXPECT_EQ(lines[12], " ┌───────┬" + rule_of(11) + "┐");
    EXPECT_EQ(lines[13], " │              │      " + std::string("  その他２") + "      │");
    EXPECT_EQ(lines[14], " │              ├───┬───┬───┤");
    EXPECT_EQ(lines[17], " │床          用│     0│     0│     0│");
    EXPECT_EQ(lines[22], " └───────┴───┴───┴───┘");
    EXPECT_EQ(lines[6],
              " │床          用│     0│     0│     0│   500│  1800│  2300│     0│     0│     0│");
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("積雪(固定除く)") != std::string::npos;
    }));
}

// A column that carries snow has a middle cell of five rule characters instead of three, so its
// top rule is 3 + 1 + 5 + 1 + 3 = 13 characters instead of 11.
TEST_F(LoadTables, HeavySnowWidensTheColumnsThatCarrySnow) {
    general_items_area& general = vkcom.general_items;
    general.heavy_snow_flag = 1;
    general.max_snow_depth = 100.0f;
    // The inputs fit together: 100 × 20 gives the snow load of 2000, and 35 % of it is the 700 in
    // the earthquake row. That uses up the whole live load given there, so the part before the
    // plus sign is 0.
    general.seismic_snow_reduction = 35.0f;
    general.snow_slope_factor = 1.0f;
    vkcom.effective_heavy_snow_unit_weight = 20.0f;
    // This flag belongs to other_2, whose column widens. other_1 has no flag set and keeps the
    // narrow column.
    vkcom.building_shape.outdoor_load_flags[1] = 1;
    give_kind(other_1, "物置", 300.0f);
    give_kind(other_2, "バルコニー", 600.0f);
    give_uses(other_2, 0, 900.0f, 1800.0f);
    give_uses(other_2, 2, 900.0f, 700.0f);
    give_uses(other_2, 3, 900.0f, 2000.0f);
    give_uses(roof_kind, 0, 950.0f, 0.0f);
    give_uses(roof_kind, 2, 950.0f, 700.0f);
    const Lines lines = printed(print_design_loads);
    // The snow row and the rule above it add two lines to each block, 13 instead of 11.
    ASSERT_EQ(lines.size(), 1u + 13u + 13u);
    // The roof's top rule is 4 bytes wider than the floor's.
    EXPECT_EQ(lines[1], " ┌───────┬" + rule_of(13) + "┬" + rule_of(11) + "┬" + rule_of(11) + "┐");
    EXPECT_EQ(
        lines[10],
        " │地    震    用│   950│   0＋ 700│  1650│   500│   600│  1100│     0│     0│     0│");
    EXPECT_EQ(lines[23], " │地    震    用│   900│   0＋ 700│  1600│");
    // The snow row shows dashes in place of the dead load, but its total still includes it: 900 +
    // 2000 = 2900.
    EXPECT_EQ(lines[25], " │積雪(固定除く)│ -----│      2000│  2900│");
    EXPECT_EQ(lines[26], " └───────┴───┴─────┴───┘");
}

// The sum of 4e9 would not fit a 32-bit int, so it prints as 2000000000. The cell width is only a
// minimum: the long numbers push the row wider and are not cut.
TEST_F(LoadTables, LoadsOfADamagedFileStopAtTheirLimit) {
    give_uses(first_floor, 0, 2e9f, 2e9f);
    const Lines lines = printed(print_design_loads);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6],
              " │床          用│     0│     0│     0│ 2000000000│ 2000000000│ 2000000000│");
}

// The first floor still has its loads from SetUp, but structure kind 2 leaves its column out, so
// the roof stands alone. snow_load_flag without the heavy-snow flag adds the snow row and keeps
// the narrow columns.
TEST_F(LoadTables, ConcreteFirstStoreyHasNoFloorColumn) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.general_items.snow_load_flag = 1;
    const Lines lines = printed(print_design_loads);
    ASSERT_EQ(lines.size(), 1u + 13u);
    EXPECT_EQ(lines[1], " ┌───────┬" + rule_of(11) + "┐");
    EXPECT_EQ(lines[12], " │積雪(固定除く)│ -----│     0│     0│");
}

}  // namespace
}  // namespace vk_test
