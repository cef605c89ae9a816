// Numbers read from edit boxes and the texts that show them.
#include "model/text_numbers.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <optional>
#include <clocale>
#include <string>

namespace {

// Checks the conversions between texts and numbers, mostly as tables: a case struct holds a text
// and its expected result, a parameterised fixture takes it, and one test body runs for each row.
// Two ways of reading are kept apart: text_to_double, text_to_float and text_to_int take a leading
// number and give 0 without one, while typed_number accepts a whole text or reports none. Two
// tests switch the numeric locale, which belongs to the whole process, and set it back to "C"
// before they can return.
struct double_case {
    const char* text;
    double value;
};

class TextToDouble : public ::testing::TestWithParam<double_case> {};

CASE_TEST(TextToDouble, TakesTheLeadingDecimalNumber) {
    EXPECT_EQ(text_to_double(GetParam().text), GetParam().value) << "\"" << GetParam().text << "\"";
}

// The C function strtod would read "0x1A" as 26 and "inf" as infinity; here the first gives its
// leading 0 and the second no number at all. An exponent without digits is dropped, so "2.5e" is
// 2.5, and an overflow stops at the largest finite double.
CASE_TABLE(Texts, TextToDouble,
           vk_test::case_list(double_case{"", 0.0}, double_case{"abc", 0.0},
                              double_case{"  -3", -3.0}, double_case{"1e3", 1000.0},
                              double_case{".5", 0.5}, double_case{"12abc", 12.0},
                              double_case{"0x1A", 0.0}, double_case{"inf", 0.0},
                              double_case{"-nan", 0.0}, double_case{"2.5e", 2.5},
                              double_case{"+.", 0.0}, double_case{"0.91 m", 0.91},
                              double_case{"1e999", DBL_MAX}, double_case{"-1e999", -DBL_MAX}));

// A typed number beyond the float range stays finite in a single-precision field.
TEST(TextToFloat, GivesTheNearestFiniteLimit) {
    EXPECT_EQ(text_to_float("1e39"), FLT_MAX);
    EXPECT_EQ(text_to_float("-1e999"), -FLT_MAX);
    EXPECT_EQ(text_to_float("2.5"), 2.5f);
    // The product, 1e37, is formed in double and fits a float. Clamping 1e39 before scaling would
    // give about 3.4e36 instead.
    EXPECT_EQ(clamp_to_float(1e39 * 0.01), 1e37f);
}

TEST(TextToDouble, ReadsAPointWhateverTheProcessLocale) {
    // German writes the decimal point as a comma, so a conversion that follows the locale would
    // stop after the "1". A null result means the locale is not installed and the setting is
    // unchanged.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const double value = text_to_double("1.25");
    // Set back before the skip, which returns from the test, so that later tests do not run with a
    // decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(value, 1.25);
}

// A number as a designer types it, an input method on or off: the whole text one number, or
// none. Full-width digits, point and signs read as their ASCII forms; "ー" is a minus only
// where a sign stands.
struct typed_case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores.
    std::string name;
    std::string text;
    // No value means that the text is not one whole number; an empty or blank text is 0 instead.
    std::optional<double> value;
};

class TypedNumber : public ::testing::TestWithParam<typed_case> {};

CASE_TEST(TypedNumber, IsTheWholeTextOrNone) {
    const typed_case& c = GetParam();
    EXPECT_EQ(typed_number(c.text), c.value) << c.name;
    // This form cannot tell "abc" from "", as both give 0.
    EXPECT_EQ(typed_number_or_zero(c.text), c.value.value_or(0.0)) << c.name;
}

const std::optional<double> none;

// "1eー2" is 0.01 because a sign may follow the exponent letter, while "１ー２" has the same character
// between digits and is none. ASCII blanks around a number are dropped, but a full-width blank is
// not. A number too large for a double is still a number and gives DBL_MAX.
CASE_TABLE(Texts, TypedNumber,
           vk_test::case_list(
               typed_case{"FullWidthDigits", "４５０", 450.0},
               typed_case{"FullWidthPoint", "６．８９２", 6.892},
               typed_case{"FullWidthMinus", "－１．５", -1.5},
               typed_case{"FullWidthPlus", "＋３", 3.0},
               typed_case{"LongVowelAsSign", "ー２", -2.0},
               typed_case{"LongVowelAfterBlanks", "  ー２", -2.0},
               typed_case{"LongVowelInExponent", "1eー2", 0.01},
               typed_case{"LongVowelWithinDigits", "１ー２", none},
               typed_case{"MixedWidths", "1８2０", 1820.0}, typed_case{"Blanks", "  12.5  ", 12.5},
               typed_case{"Empty", "", 0.0}, typed_case{"BlanksOnly", "   ", 0.0},
               typed_case{"Exponent", "1e3", 1000.0}, typed_case{"Comma", "2,9", none},
               typed_case{"FullWidthComma", "４９，６９", none}, typed_case{"Word", "abc", none},
               typed_case{"TwoPoints", "1.2.3", none}, typed_case{"Unit", "12kN", none},
               typed_case{"FullWidthUnit", "１２ｍ", none}, typed_case{"Infinity", "inf", none},
               typed_case{"NoNumber", "nan", none}, typed_case{"Hexadecimal", "0x1C", none},
               typed_case{"ExponentWithoutDigits", "2.5e", none},
               typed_case{"SignAlone", "-", none}, typed_case{"PointAlone", "．", none},
               typed_case{"FullWidthBlank", "　１２", none},
               typed_case{"ManyDigits", "123456789012345678901234567890", 1.2345678901234568e29},
               typed_case{"ManyDecimals", "0.1000000000000000000001", 0.1},
               typed_case{"BeyondTheDoubles", "1e999", DBL_MAX}),
           [](const ::testing::TestParamInfo<typed_case>& info) { return info.param.name; });

// Only the characters of a number change; a full-width letter stays two bytes.
TEST(AsciiNumberText, ChangesOnlyTheCharactersOfANumber) {
    EXPECT_EQ(ascii_number_text("－１２．５ｍ"), "-12.5ｍ");
    EXPECT_EQ(ascii_number_text("ー１"), "-1");
    // The long vowel mark follows a letter here, not a place where a sign stands, so the word
    // stays as it is.
    EXPECT_EQ(ascii_number_text("データ"), "データ");
    // A scan by single bytes would see "eー" here, like an exponent with its sign, and change the
    // mark to "-". The text must be walked by whole characters.
    EXPECT_EQ(ascii_number_text("テーブル"), "テーブル");  // テ ends in the byte of "e"
    // The half-width "ｱ" is a single byte; taking it for the first half of a pair would split the
    // "１" behind it.
    EXPECT_EQ(ascii_number_text("ｱ１"), "ｱ1");
}

struct int_case {
    const char* text;
    int value;
};

class TextToInt : public ::testing::TestWithParam<int_case> {};

CASE_TEST(TextToInt, TakesTheLeadingDecimalDigits) {
    EXPECT_EQ(text_to_int(GetParam().text), GetParam().value) << "\"" << GetParam().text << "\"";
}

// Reading stops at the point, so 42.9 is cut to 42, not rounded, and numbers beyond the int range
// stop at its limits.
CASE_TABLE(Texts, TextToInt,
           vk_test::case_list(int_case{" 42.9", 42}, int_case{"-7x", -7},
                              int_case{"99999999999", INT_MAX}, int_case{"-99999999999", INT_MIN},
                              int_case{"", 0}, int_case{"x1", 0}, int_case{"+5", 5}));

struct float_text_case {
    float value;
    const char* text;
};

class FloatToText : public ::testing::TestWithParam<float_text_case> {};

// The six significant digits of "%g", with a point whatever the process locale says.
CASE_TEST(FloatToText, ShowsSixSignificantDigitsWithAPoint) {
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = float_to_text(GetParam().value);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, GetParam().text);
    // The skip comes last, so the text is still compared where the locale is missing.
    if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

// 1234567 has seven digits and is rounded to six, 1.23457e+06; 0.00001 is small enough for "%g" to
// change to an exponent.
CASE_TABLE(Values, FloatToText,
           vk_test::case_list(float_text_case{0.1f, "0.1"}, float_text_case{0.00001f, "1e-05"},
                              float_text_case{910.0f, "910"},
                              float_text_case{1234567.0f, "1.23457e+06"},
                              float_text_case{-1.5f, "-1.5"}));

struct trim_case {
    std::string text;
    std::string trimmed;
};

class TrimText : public ::testing::TestWithParam<trim_case> {};

CASE_TEST(TrimText, DropsOuterBlanksOnly) {
    std::string text = GetParam().text;
    // The text is trimmed in place and the return value is 0, also for an empty text.
    EXPECT_EQ(trim_text(text), 0);
    EXPECT_EQ(text, GetParam().trimmed);
}

// A tab is not a blank here, so "\ta\t" keeps both of its tabs.
CASE_TABLE(Texts, TrimText,
           vk_test::case_list(trim_case{"  a b  ", "a b"}, trim_case{"   ", ""}, trim_case{"", ""},
                              trim_case{"\ta\t", "\ta\t"},
                              // Longer than any work buffer: trimmed whole.
                              trim_case{std::string(300, ' ') + std::string(400, 'x') +
                                            std::string(300, ' '),
                                        std::string(400, 'x')}));

TEST(CurveMethodCode, IsTheLoadDeformationMethod) {
    EXPECT_EQ(get_curve_method_code(), 96);
    // Asked a second time, so a result that changes between calls would fail.
    EXPECT_EQ(get_curve_method_code(), 96);
}

}  // namespace
