// The reference tables of sheathed walls: one row of each table, a value outside it, the
// edge-distance test and the conversion to whole millimetres.
#include "construction/sheathing_tables.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Nail kinds run from 1 to 7, so 0, 8 and -1 test both ends of the table. The fallbacks differ: a
// name becomes a single space, while the data text becomes empty, and a caller checking for a
// missing row has to know which one it holds.
TEST(SheathingTables, NailTableGivesTheRowOfAKindAndNothingOutside) {
    nail_shear_data data;
    ASSERT_TRUE(nail_data(7, data));
    EXPECT_FLOAT_EQ(data.k, 10.13f);
    EXPECT_FLOAT_EQ(data.yield_slip, 0.18f);
    EXPECT_FLOAT_EQ(data.ultimate_slip, 2.14f);
    EXPECT_FLOAT_EQ(data.yield_strength, 1.85f);
    EXPECT_STREQ(nail_name(3), "太め鉄丸釘(CN釘)N-50");
    EXPECT_STREQ(nail_list_text(5), "構造用合板24,28mm 鉄丸釘N-75");
    EXPECT_EQ(nail_data_text(1), "k：4.80kN/cm  δv：0.21cm  δu：1.53cm  ΔPv：0.98kN");

    for (int outside : {0, 8, -1}) {
        // The lookup reports a missing row by returning false and leaves the caller's data as it
        // was, so the return value must be checked before the data is used.
        nail_shear_data untouched{1.0f, 2.0f, 3.0f, 4.0f};
        EXPECT_FALSE(nail_data(outside, untouched));
        EXPECT_FLOAT_EQ(untouched.k, 1.0f);
        EXPECT_STREQ(nail_name(outside), " ");
        EXPECT_EQ(nail_data_text(outside), "");
    }
}

// This table has two rows and its own numbering, separate from the nail kinds; species 3 is
// already outside it.
TEST(SheathingTables, ReceivingMemberNailsBySpecies) {
    nail_shear_data data;
    ASSERT_TRUE(receiving_member_nail_data(2, data));
    EXPECT_FLOAT_EQ(data.k, 9.1f);
    EXPECT_FLOAT_EQ(data.yield_strength, 1.24f);
    EXPECT_STREQ(receiving_species_name(1), "アカマツ");
    EXPECT_STREQ(receiving_species_name(2), "スプール");
    EXPECT_FALSE(receiving_member_nail_data(3, data));
    EXPECT_STREQ(receiving_species_name(3), " ");
}

TEST(SheathingTables, NamesOfMaterialsSpeciesAndArrangements) {
    EXPECT_STREQ(board_material_name(1), "構造用合板（ラワン）  ");
    // The two trailing spaces are part of the table text, and the comparison is exact.
    EXPECT_STREQ(board_material_name(4), " ");
    EXPECT_TRUE(board_material_known(3));
    EXPECT_FALSE(board_material_known(0));
    EXPECT_STREQ(timber_species_name(3), "ヒノキ");
    EXPECT_STREQ(timber_species_name(7), " ");
    EXPECT_EQ(arrangement_text(2), "縦置き口型");
    EXPECT_EQ(arrangement_text(14), "横置き日型");
    EXPECT_EQ(arrangement_text(15), "");
    // 10 has no text although 14 does, so the numbers have a gap and a simple range check would
    // not do.
    EXPECT_EQ(arrangement_text(10), "");
}

TEST(SheathingTables, EdgeDistanceNeedsTheMinimumAndFourFifthsOfTheThickness) {
    struct Case {
        float distance, minimum, thickness;
        bool passes;
    };
    // Both limits must hold. 9.9 clears 0.8 x 12 = 9.6 but misses the minimum of 10, while 20
    // clears its minimum of 10 but misses 22.4.
    const Case cases[] = {
        {10.0f, 10.0f, 12.0f, true},                                // 0.8 t = 9.6 below the minimum
        {9.9f, 10.0f, 12.0f, false},  {20.0f, 20.0f, 24.0f, true},  // exactly 0.8 t = 19.2 < 20
        {20.0f, 10.0f, 28.0f, false},                               // 0.8 t = 22.4 governs
        {0.0f, 0.0f, 0.0f, false},                                  // no distance never passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(edge_distance_passes(c.distance, c.minimum, c.thickness), c.passes)
            << c.distance << " " << c.minimum << " " << c.thickness;
}

// The conversion cuts toward zero but first absorbs a tiny shortfall: 1.5 mm becomes 1, while
// 0.9999 mm also becomes 1 and not 0. Values too large for an int stop at its maximum and NaN
// gives 0, since casting either directly is undefined in C++.
TEST(SheathingTables, CentimetresToWholeMillimetres) {
    struct Case {
        float cm;
        int mm;
    };
    const Case cases[] = {
        {1.2f, 12},
        {0.15f, 1},
        {45.5f, 455},
        {-1.2f, -12},
        {0.0f, 0},
        {0.09999f, 1},
        {1e30f, std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(cm_to_mm(c.cm), c.mm) << c.cm;
}

}  // namespace
