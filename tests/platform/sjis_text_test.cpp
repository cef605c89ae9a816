// Shift-JIS lead bytes and the cut on a character boundary.
#include "platform/sjis_text.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SjisLeadByte, RecognisesBothRanges) {
    for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_EQ(is_sjis_lead_byte(b), 1) << b;
    // 0x80, 0xA0, 0xDF and 0xFD stand directly outside the two ranges. 0xA0 to 0xDF lies between
    // them and takes in the one-byte katakana.
    for (int b : {0x00, 0x41, 0x80, 0xA0, 0xDF, 0xFD, 0xFF}) EXPECT_EQ(is_sjis_lead_byte(b), 0) << b;
    // Where char is signed this arrives as -120, so the function has to bring its argument back to
    // a byte.
    EXPECT_EQ(is_sjis_lead_byte(static_cast<char>(0x88)), 1);  // a signed char works too
}

// The limit n and the lengths count bytes, not characters, and n leaves out the terminator.
struct CutCase {
    const char* name;
    std::string text;
    int n;
    std::string expected;
};

class SjisCut : public ::testing::TestWithParam<CutCase> {};

CASE_TEST(SjisCut, KeepsWholeCharacters) {
    // The buffer holds only the text and its terminator, so a walk past the terminator
    // shows under the address sanitizer.
    std::string text = GetParam().text;
    std::unique_ptr<char[]> buf(new char[text.size() + 1]);
    // std::string::copy writes no terminator, so the next line has to add it.
    text.copy(buf.get(), text.size());
    buf[text.size()] = '\0';
    EXPECT_EQ(cut_sjis_text(buf.get(), GetParam().n), 0);
    // Reading back as a C string also shows that the cut placed its terminator.
    EXPECT_EQ(std::string(buf.get()), GetParam().expected);
}

// With a limit of 38, 37 single bytes and a double-byte character make 39, so the whole character
// goes; after 36 it ends at 38 and stays. A lone lead byte within the limit is kept as it is.
CASE_TABLE(Cases, SjisCut,
           vk_test::case_list(CutCase{"single_bytes", "abcdef", 4, "abcd"},
                              CutCase{"double_byte_straddles_the_limit",
                                      std::string(37, 'a') + "壁x", 38, std::string(37, 'a')},
                              CutCase{"double_byte_ends_at_the_limit", std::string(36, 'a') + "壁x",
                                      38, std::string(36, 'a') + "壁"},
                              CutCase{"single_bytes_up_to_the_limit", std::string(38, 'a') + "x",
                                      38, std::string(38, 'a')},
                              CutCase{"double_byte_straddles_a_short_limit", "aＢ", 2, "a"},
                              CutCase{"half_width_kana_is_one_byte", "ｾｯｺｳ", 3, "ｾｯｺ"},
                              CutCase{"shorter_text_is_untouched", "配置", 38, "配置"},
                              CutCase{"lone_lead_byte_at_the_end", "ab\x88", 38, "ab\x88"},
                              CutCase{"exact_length", "配置", 4, "配置"},
                              CutCase{"zero", "abc", 0, ""}),
           [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

}  // namespace
