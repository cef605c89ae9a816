#include "calc/decimal_cut.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LoadRounding, WholeNewtonsRoundUpToAMultipleOfFive) {
    const int whole[][2] = {{863, 865}, {431, 435}, {860, 860}, {1, 5}, {0, 0},
                            {-3, 0},    {-7, -5},   {-5, -5}};
    for (const auto& c : whole) EXPECT_EQ(round_up_to_5(c[0]), c[1]) << c[0];
}

TEST(LoadRounding, ALoadIsCutToWholeNewtonsFirst) {
    const struct {
        double load;
        int shown;
    } cases[] = {{0.0, 0},     {1.0, 5},      {5.0, 5},       {5.9, 5},
                 {600.0, 600}, {601.2, 605},  {603.0, 605},   {599.99995, 600},
                 {-3.0, 0},    {-7.0, -5},    {3e12, 2000000000},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(round_up_load_to_5(c.load), c.shown) << c.load;
}
