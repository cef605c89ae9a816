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

// A ratio that is a decimal on paper is cut to that decimal, whether its division is done in
// double or in single precision; a ratio below a decimal is still cut below it.
TEST(DecimalCut, ExactDecimalsStayAndValuesBelowThemAreCutDown) {
    const struct {
        double value;
        int decimals;
        double cut;
    } cases[] = {
        {700.0 / 500.0, 2, 1.4},           {350.0 / 500.0, 2, 0.7},
        {650.0 / 500.0, 2, 1.3},           {3 * 200.0 / 1000.0, 2, 0.6},
        {700.0f / 500.0f, 2, 1.4},         {0.29, 2, 0.29},
        {0.15, 3, 0.15},                   {1.15, 2, 1.15},
        {0.59986, 2, 0.59},                {1.39999, 2, 1.39},
        {0.9988, 2, 0.99},                 {350.0 / 650.0, 2, 0.53},
        {50.436 / 55.511, 3, 0.908},       {132.0799, 2, 132.07},
        {-1.4, 2, -1.4},                   {0.0, 2, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(truncate_decimals(c.value, c.decimals), c.cut)
            << c.value << " to " << c.decimals << " decimals";
}
