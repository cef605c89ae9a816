// Numbers read from edit boxes.
#include "input/text_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

namespace {

struct double_case {
    const char* text;
    double value;
};

class TextToDouble : public ::testing::TestWithParam<double_case> {};

// The comparison is exact, and the text is printed in quotes on failure so that empty and
// blank-led input can be told apart.
TEST_P(TextToDouble, TakesTheLeadingDecimalNumber) {
    EXPECT_EQ(text_to_double(GetParam().text), GetParam().value) << "\"" << GetParam().text << "\"";
}

// Reading stops at the first character that doesn't fit: "2.5e" drops the unfinished exponent and
// "0x1A" gives the 0 before the x. The C library's strtod would also accept hexadecimal, inf and
// nan; here they give 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToDouble,
    ::testing::Values(double_case{"", 0.0}, double_case{"abc", 0.0}, double_case{"  -3", -3.0},
                      double_case{"1e3", 1000.0}, double_case{".5", 0.5},
                      double_case{"12abc", 12.0}, double_case{"0x1A", 0.0},
                      double_case{"inf", 0.0}, double_case{"-nan", 0.0},
                      double_case{"2.5e", 2.5}, double_case{"+.", 0.0},
                      double_case{"0.91 m", 0.91}));

TEST(TextToDouble, ReadsAPointWhateverTheProcessLocale) {
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const double value = text_to_double("1.25");
    // Restored before the skip, because GTEST_SKIP returns from the test and the locale is shared
    // by the whole process.
    std::setlocale(LC_NUMERIC, "C");
    if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(value, 1.25);
}

struct int_case {
    const char* text;
    int value;
};

class TextToInt : public ::testing::TestWithParam<int_case> {};

TEST_P(TextToInt, TakesTheLeadingDecimalDigits) {
    EXPECT_EQ(text_to_int(GetParam().text), GetParam().value) << "\"" << GetParam().text << "\"";
}

// Values beyond the range stop at INT_MAX or INT_MIN instead of wrapping, and " 42.9" is cut at
// the point, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToInt,
    ::testing::Values(int_case{" 42.9", 42}, int_case{"-7x", -7},
                      int_case{"99999999999", INT_MAX}, int_case{"-99999999999", INT_MIN},
                      int_case{"", 0}, int_case{"x1", 0}, int_case{"+5", 5}));

}  // namespace
