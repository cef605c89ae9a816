// Shift-JIS literals, CP932 <-> UTF-8 conversion and byte-counted formatting.
#include "platform/text.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <string>
#include <thread>
#include <vector>

namespace {

// The other tests here compare against plain literals, so they hold only if the compiler writes
// those in CP932. The first character ends in 0x5C, the code of the backslash.
TEST(Charset, NarrowLiteralsAreShiftJis) {
    EXPECT_EQ(std::string("表"), std::string("\x95\x5C"));
    EXPECT_EQ(std::string("ｱ"), std::string("\xB1"));
    EXPECT_EQ(std::string("壁量計算").size(), 8u);
}

struct RoundTripCase {
    const char* name;
    // A u8 literal fits this pointer only while its elements are plain char; from C++20 on they
    // are char8_t.
    const char* utf8;     // the text as UTF-8 bytes
    std::string cp932;    // the same text as a literal of the program (CP932)
};

class Cp932RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

CASE_TEST(Cp932RoundTrip, BothWaysGiveTheSameBytes) {
    const RoundTripCase& c = GetParam();
    // Starting at -1 shows that the converter itself writes the 0.
    int lost = -1;
    EXPECT_EQ(platform::utf8_to_cp932(c.utf8, &lost), c.cp932);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(platform::cp932_to_utf8(c.cp932, &lost), c.utf8);
    EXPECT_EQ(lost, 0);
}

// The codes given in hex are those where tables differ or where CP932 has a choice: the wave dash
// and minus pair with U+FF5E and U+FF0D, and № and Ⅹ have a second code besides the one in 0x87.
CASE_TABLE(Texts, Cp932RoundTrip,
           vk_test::case_list(RoundTripCase{"kanji", u8"耐力壁の配置", "耐力壁の配置"},
                              RoundTripCase{"full_width_digits", u8"０１２３", "０１２３"},
                              RoundTripCase{"half_width_katakana", u8"ﾃﾞｰﾀﾌｧｲﾙ", "ﾃﾞｰﾀﾌｧｲﾙ"},
                              RoundTripCase{"wave_dash_ff5e", u8"\uFF5E", "\x81\x60"},
                              RoundTripCase{"minus_ff0d", u8"\uFF0D", "\x81\x7C"},
                              RoundTripCase{"numero", u8"№", "\x87\x82"},
                              RoundTripCase{"circled_one", u8"①", "\x87\x40"},
                              RoundTripCase{"square_metre", u8"㎡", "\x87\x75"},
                              RoundTripCase{"roman_ten", u8"Ⅹ", "\x87\x5D"},
                              RoundTripCase{"box_drawing", u8"┌─┬┐│├┼┤└┴┘", "┌─┬┐│├┼┤└┴┘"},
                              RoundTripCase{"trail_byte_5c", u8"表ソ", "\x95\x5C\x83\x5C"},
                              RoundTripCase{"ascii", u8"KABE 1.5", "KABE 1.5"}),
           [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(Cp932Conversion, CharacterWithoutCp932FormBecomesQuestionMark) {
    int lost = 0;
    // The emoji takes four bytes in UTF-8 but counts as one lost character with one question mark,
    // so two are lost in all.
    EXPECT_EQ(platform::utf8_to_cp932(u8"A\U0001F600B\u00E9", &lost), "A?B?");
    EXPECT_EQ(lost, 2);
}

TEST(Cp932Conversion, BrokenShiftJisBecomesQuestionMark) {
    int lost = 0;
    // The lead byte has no trail byte after it, so it alone is replaced and counted.
    EXPECT_EQ(platform::cp932_to_utf8("A\x81", &lost), "A?");
    EXPECT_EQ(lost, 1);
}

// The converters are kept between texts: a text that ends inside a character leaves nothing
// behind for the next one, and texts converted at once on other threads keep to their own.
TEST(Cp932Conversion, EachTextIsConvertedOnItsOwn) {
    EXPECT_EQ(platform::cp932_to_utf8("\x95"), "?");
    // Had the 0x95 of the call before been kept, the two bytes would join into 表.
    EXPECT_EQ(platform::cp932_to_utf8("\x5C"), "\\");
    // These are the first two of the three bytes of 耐, and each becomes its own question mark. The
    // whole character on the next line must not be touched by them.
    EXPECT_EQ(platform::utf8_to_cp932("\xE8\x80"), "??");
    EXPECT_EQ(platform::utf8_to_cp932(u8"耐"), "耐");
    std::vector<std::thread> threads;
    // The threads only count, and the check waits until all are joined.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 200; ++i)
                if (platform::cp932_to_utf8("耐力壁") != u8"耐力壁" ||
                    platform::utf8_to_cp932(u8"耐力壁") != "耐力壁")
                    ++wrong;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(FormatText, WidthsCountBytes) {
    // The text takes 4 bytes, so 34 blanks fill the field and the bar makes 39.
    std::string padded = platform::format_text("%-38s|", "物件");
    EXPECT_EQ(padded.size(), 39u);
    EXPECT_EQ(padded.substr(0, 4), "物件");
    EXPECT_EQ(platform::format_text("%6s", "表"), "    表");
}

TEST(FormatText, TextsOfAnyLengthComeOutWhole) {
    // The tail adds three bytes, so the results run from 3 to 2003 bytes.
    for (std::size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 2000u}) {
        SCOPED_TRACE(length);
        const std::string body(length, 'x');
        EXPECT_EQ(platform::format_text("%s|%d", body.c_str(), 42), body + "|42");
    }
}

TEST(FormatText, NumbersUseTheCLocaleWhateverTheProcessLocale) {
    // setlocale gives null where the system lacks this locale; the process locale is then
    // unchanged and needs no restoring.
    const char* comma_locale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // With a decimal comma the first number would read 1,23457; %g keeps six significant digits.
    EXPECT_EQ(platform::format_text("%g %.2f", 1.234567, 0.5), "1.23457 0.50");
    if (comma_locale) std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
