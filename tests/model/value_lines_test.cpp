// Numeric and text lines: what is written, what is read back, and where reading stops.
#include "model/value_lines.h"

#include "model/no_number_lines.h"
#include "model/project_sections.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using vk_test::crlf_lines;
using vk_test::written_bytes;

// One value of each kind, as the sections mix them.
struct mixed_values {
    int16_t short_value = 0;
    // An int field that goes through the file as a signed 16-bit number: 65535 is written as -1
    // and -1 is what comes back.
    int32_t short_in_int = 0;
    int32_t int_value = 0;
    float real = 0;
    // The file holds the complement, 1 minus the factor, so a factor of 1 is written as 0.
    float factor = 1;

    // The line is tied to the fields of this object, so one description serves both directions:
    // exchange(1, ...) writes the fields and exchange(0, ...) stores into them. The object must
    // outlive the line. The two zeros at the end have no field; reading passes over whatever
    // stands in their place.
    value_line line() {
        return value_line()
            .hd(short_value)
            .hd(short_in_int)
            .d(int_value)
            .g(real)
            .g_complement(factor)
            .hd_zeros(1)
            .g_zeros(1);
    }
};

TEST(ValueLine, WritesEachKindInTheCLocale) {
    mixed_values values;
    values.short_value = -5;
    values.short_in_int = 65535;
    values.int_value = 70000;
    // More digits than the line shows: the real is written with six significant digits, as
    // 0.123457.
    values.real = 0.123456789f;
    values.factor = 0.8f;
    EXPECT_EQ(written_bytes([&](project_stream& s) { values.line().exchange(1, s); }),
              "-5 -1 70000 0.123457 0.2 0 0\r\n");
}

struct read_case {
    const char* name;
    std::string text;
    // What exchange returns: true when the whole line was read, false when reading stopped at a
    // value.
    bool complete;
    int16_t short_value;
    int32_t short_in_int;
    int32_t int_value;
    float real;
    float factor;
};

class ValueLineRead : public ::testing::TestWithParam<read_case> {};

CASE_TEST(ValueLineRead, StoresValuesUpToTheFirstThatDoesNotScan) {
    const read_case& c = GetParam();
    mixed_values values;
    // The starting values differ from those in the texts, so a field that reading did not reach
    // shows its old value.
    values.short_value = 11;
    values.short_in_int = 22;
    values.int_value = 33;
    values.real = 44;
    values.factor = 0.5f;
    project_stream stream(c.text);
    EXPECT_EQ(values.line().exchange(0, stream), c.complete);
    EXPECT_EQ(values.short_value, c.short_value);
    EXPECT_EQ(values.short_in_int, c.short_in_int);
    EXPECT_EQ(values.int_value, c.int_value);
    EXPECT_FLOAT_EQ(values.real, c.real);
    // The factor is computed as 1 minus the value read, and 1 - 0.2 in single precision need not
    // be exactly 0.8f, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(values.factor, c.factor);
}

// Line ends count as blanks between values, so a line may be spread over several. The letter in "1
// 2 x" stops reading after two values, and the rest of the fields keep 33, 44 and 0.5. 65535 does
// not fit a signed 16-bit value and stops reading too, although the same field content is written
// as -1 and reads back well in that form.
CASE_TABLE(Cases, ValueLineRead,
           vk_test::case_list(
               read_case{"whole_line", "-5 -1 70000 0.123457 0.2 9 9\r\n", true, -5, -1, 70000,
                         0.123457f, 0.8f},
               read_case{"older_file_zero_complement", "1 2 3 4 0 0 0\r\n", true, 1, 2, 3, 4, 1},
               read_case{"values_over_several_lines", "1\r\n2 3\r\n\r\n4 0.25 0 0", true, 1, 2, 3,
                         4, 0.75f},
               read_case{"letter_in_the_middle", "1 2 x 4 0 0 0\r\n", false, 1, 2, 33, 44, 0.5f},
               read_case{"cut_short_by_the_end", "1 2", false, 1, 2, 33, 44, 0.5f},
               read_case{"short_out_of_range", "1 65535 3 4 0 0 0", false, 1, 22, 33, 44, 0.5f}),
           [](const ::testing::TestParamInfo<read_case>& info) { return info.param.name; });

// A real the building does not use is kept as read, and must be a number all the same: of a
// project file one that is none is refused, of a master table it is taken as 0.
struct spare_read_case {
    const char* name;
    const char* text;
    // Selects the strict reading of a project file; without it the text is read as a master table.
    bool project_file;
    bool complete;
    const char* written;  // after reading a complete line
};

class SpareRealRead : public ::testing::TestWithParam<spare_read_case> {};

CASE_TEST(SpareRealRead, KeepsANumberAndNeverOneThatIsNone) {
    const spare_read_case& c = GetParam();
    float values[2] = {7, 7};
    project_stream stream(c.text);
    // Must be set before the line is read, since it decides whether a "nan" is refused or taken as
    // 0.
    if (c.project_file) stream.take_values_whole();
    ASSERT_EQ(value_line().g_spare(values, 2).exchange(0, stream), c.complete);
    // A refused value is on record exactly when the read failed, so a caller can tell what stopped
    // it.
    EXPECT_EQ(stream.refused_value().has_value(), !c.complete);
    if (c.complete) {
        // Writing the values back shows what was stored: the "nan" of a master table comes out as
        // 0, not as the 7 the array started with.
        EXPECT_EQ(written_bytes(
                      [&](project_stream& s) { value_line().g_spare(values, 2).exchange(1, s); }),
                  c.written);
    }
}

// The pair of "nan" rows has the same text and differs in the kind of file: the project read
// fails, the master read completes with "1.5 0".
CASE_TABLE(Cases, SpareRealRead,
           vk_test::case_list(
               spare_read_case{"number_of_a_project", "1.5 -250\r\n", true, true, "1.5 -250\r\n"},
               spare_read_case{"nan_of_a_project", "1.5 nan\r\n", true, false, ""},
               spare_read_case{"inf_of_a_project", "1.5 -inf\r\n", true, false, ""},
               spare_read_case{"number_of_a_master", "1.5 1e-05\r\n", false, true, "1.5 1e-05\r\n"},
               spare_read_case{"nan_of_a_master", "1.5 nan\r\n", false, true, "1.5 0\r\n"}),
           [](const ::testing::TestParamInfo<spare_read_case>& info) { return info.param.name; });

TEST(ValueLine, ReadingSkipsToTheNextVisibleCharacter) {
    // After the 2 come the line end, an empty line and two blanks. Reading the numbers must pass
    // over them up to the colon, or the text line read next would get the empty rest of the first
    // line.
    project_stream stream("1 2\r\n\r\n  :text\r\n");
    int16_t values[2] = {};
    ASSERT_TRUE(value_line().hd(values, 2).exchange(0, stream));
    char text[16] = "old";
    ASSERT_TRUE(exchange_text_line(0, stream, text));
    EXPECT_STREQ(text, "text");
}

TEST(ValueLine, EndingItsLineDropsTheRestOfTheLineOnly) {
    project_stream stream("1 2 99\r\n  name\r\n");
    int16_t values[2] = {};
    // With ending_its_line the 99 and the line end are dropped and reading stops there. The blanks
    // before "name" survive, which the plain form would have skipped; use it where the next line's
    // leading blanks matter.
    ASSERT_TRUE(value_line().hd(values, 2).ending_its_line().exchange(0, stream));
    EXPECT_EQ(values[1], 2);
    std::string line;
    ASSERT_TRUE(stream.read_line(line));
    EXPECT_EQ(line, "  name");
}

TEST(TextLine, WritesAColonAndTheText) {
    char empty[8] = "";
    // The trailing blank is part of the text and must reach the file.
    char symbol[8] = "S1 ";
    EXPECT_EQ(written_bytes([&](project_stream& s) {
                  exchange_text_line(1, s, empty);
                  exchange_text_line(1, s, symbol);
                  // A spare line has no field behind it and is written like an empty text, as a
                  // colon alone.
                  exchange_spare_text_line(1, s);
              }),
              crlf_lines({":", ":S1 ", ":"}));
}

// Every real kind of a line, and whole numbers around them.
struct real_kinds {
    // The starting values are finite, so the value a test puts into one field is the single
    // possible cause of a "nan" or "inf" in the line.
    int16_t short_value = 7;
    int32_t int_value = -3;
    float real = 1.5f;
    float factor = 0.25f;
    float fixed = 2.5f;
    double doubles[2] = {0.5, 4.0};

    value_line line() {
        return value_line()
            .hd(short_value)
            .g(real)
            .d(int_value)
            .g_complement(factor)
            .f(fixed)
            .lg(doubles, 2);
    }
    // Takes kinds 0 to 2, the float fields; the index is not checked. Kinds 3 and 4 are the two
    // doubles, which the caller sets itself.
    float* real_field(int kind) { return std::array<float*, 3>{&real, &factor, &fixed}[kind]; }
};

// Tells whether one of the words of a written line stands for no number. The line is cut at blanks
// and at the carriage return: "7 nan -3\r\n" gives "7" and then "nan", which ends the search with
// true.
bool holds_no_number_word(const std::string& line) {
    std::size_t start = 0;
    for (std::size_t end; start <= line.size(); start = end + 1) {
        // Without a further separator the search gives npos; taking the smaller of it and the
        // line's length makes the last word end with the line, and the next start then ends the
        // loop.
        end = std::min(line.find_first_of(" \r", start), line.size());
        if (is_no_number_word(line.substr(start, end - start))) return true;
    }
    return false;
}

// A check of the numbers writes no value of a numeric line, only its line end, and finds a
// real that is no number exactly where the whole line would show one: in every real kind,
// as "nan", "inf" or "-inf".
TEST(ValueLine, ACheckOfTheNumbersFindsEveryRealThatIsNoNumber) {
    // Three values that are no number and two that are finite but unusual; the large one and the
    // negative zero must not be reported. 1e30 is within the float range, so the cast below keeps
    // it finite.
    const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e30, -0.0};
    for (int kind = 0; kind < 5; ++kind)
        for (double value : values) {
            real_kinds line;
            if (kind < 3)
                *line.real_field(kind) = static_cast<float>(value);
            else
                line.doubles[kind - 3] = value;
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " value " << value);
            // The ordinary writing of the same line serves as the reference. For the factor it
            // shows the complement, so an infinite factor appears as "-inf", which is still no
            // number.
            const std::string whole =
                written_bytes([&](project_stream& s) { line.line().exchange(1, s); });
            std::string checked;
            project_stream check = project_stream::checking_numbers_into(checked);
            line.line().exchange(1, check);
            check.failed();
            // The values leave no text, so a line of six fields shrinks to its line end.
            EXPECT_EQ(checked, "\r\n");
            // Compared twice: with the words of the whole line, then with the value itself, so a
            // fault shared by the writer and the word search would still show.
            EXPECT_EQ(check.no_number_seen(), holds_no_number_word(whole)) << whole;
            EXPECT_EQ(check.no_number_seen(), !std::isfinite(value));
        }
}

// A check of the numbers leaves out the text of a text line, which holds no number, but not
// text that would stand on a line of its own or that follows other text on its line.
TEST(TextLine, ACheckOfTheNumbersLeavesOutItsTextOnlyWhereItIsATextLine) {
    char name[16] = "nan inf";
    // The line feed would put "nan 2" on a line of its own, where it could pass for numbers, so
    // this text is kept.
    char two_lines[16] = "S1\nnan 2";
    std::string checked;
    {
        // The stream has a block of its own and is gone before its output is compared.
        project_stream check = project_stream::checking_numbers_into(checked);
        exchange_text_line(1, check, name);
        exchange_text_line(1, check, two_lines);
        // Puts text on the line before the colon, so the name that follows is no longer a text
        // line by itself and is written in full.
        check.write_text("12 ");
        exchange_text_line(1, check, name);
    }
    // The first name leaves a bare colon. The same name after "12 " stands whole, and the text
    // with the line feed gives two lines.
    EXPECT_EQ(checked, crlf_lines({":", ":S1", "nan 2", "12 :nan inf"}));
}

struct value_text_case {
    const char* name;
    std::string line;
    // Counts the terminating zero, so a field of 128 holds at most 127 bytes of text.
    std::size_t field_size;
    std::string expected;
};

class TextLineRead : public ::testing::TestWithParam<value_text_case> {};

CASE_TEST(TextLineRead, DropsTheColonAndCutsToTheField) {
    const value_text_case& c = GetParam();
    // A second text line follows, to show that the part of an over-long text that was cut off does
    // not turn up in the next read.
    project_stream stream(c.line + "\r\n:next\r\n");
    char field[256];
    // The buffer is larger than the tested fields and filled with 'z', so a byte stored at or
    // beyond field_size can be seen.
    std::memset(field, 'z', sizeof field);
    ASSERT_TRUE(exchange_text_line(0, stream, field, c.field_size));
    EXPECT_EQ(std::string(field), c.expected);
    EXPECT_EQ(field[c.field_size], 'z') << "written past the field";
    char next[8] = "";
    ASSERT_TRUE(exchange_text_line(0, stream, next));
    EXPECT_STREQ(next, "next");
}

// 127 bytes, the longest a list text holds: double-byte characters, inner and trailing blanks.
const std::string blanks_and_kanji =
    " 壁 " + std::string(60, 'a') + "仕様" + std::string(57, 'b') + "  ";
// 140 bytes with a double-byte character across the 127-byte limit.
const std::string long_value_text = std::string(126, 'c') + "面材" + std::string(10, 'd');

// In the over-long text the first double-byte character would take bytes 127 and 128, one more
// than fits. It is left out whole, giving 126 bytes, not 127 with half a character. One colon is
// dropped, so "::x" gives ":x". Nine bytes in a field of 8 are cut to seven and the terminating
// zero.
CASE_TABLE(Cases, TextLineRead,
           vk_test::case_list(value_text_case{"empty", ":", 128, ""},
                              value_text_case{"blanks_and_double_bytes_kept",
                                              ":" + blanks_and_kanji, 128, blanks_and_kanji},
                              value_text_case{"longest_text", ":" + std::string(127, 'e'), 128,
                                              std::string(127, 'e')},
                              value_text_case{"leading_colon_of_the_text_kept", "::x", 128, ":x"},
                              value_text_case{"over_long_cut_on_a_character_boundary",
                                              ":" + long_value_text, 128, std::string(126, 'c')},
                              value_text_case{"symbol_of_nine_bytes", ":ABCDEFGHI", 8, "ABCDEFG"}),
           [](const ::testing::TestParamInfo<value_text_case>& info) { return info.param.name; });

TEST(TextLine, FailsAtTheEndOfTheFileAndKeepsTheField) {
    project_stream stream("");
    char field[8] = "kept";
    // At the end of the stream the read reports false and must not clear the field first, so a
    // value set earlier stays.
    EXPECT_FALSE(exchange_text_line(0, stream, field));
    EXPECT_STREQ(field, "kept");
    EXPECT_FALSE(exchange_spare_text_line(0, stream));
}

struct value_count_case {
    const char* name;
    std::string text;
    int result;
    // Counts the entries that were read with success, not the calls.
    int entries_read;
};

class CountedSection : public ::testing::TestWithParam<value_count_case> {};

CASE_TEST(CountedSection, ReadsAsManyEntriesAsTheCountWithinCapacity) {
    const value_count_case& c = GetParam();
    project_stream stream(c.text);
    int entries_read = 0;
    int32_t values[3] = {};
    // The text starts with the count, as the marker line is not part of what is read here. The 3
    // passed for the count is not used as a limit: the file's own count decides, as "partial"
    // shows, and the last 3 is the capacity it must not exceed.
    EXPECT_EQ(exchange_counted_section(0, stream, 92, 3, 3,
                                       [&](int index) {
                                           bool read =
                                               value_line().d(values[index]).exchange(0, stream);
                                           // Adds 1 for a read that worked and 0 for one that
                                           // failed.
                                           entries_read += read;
                                           return read;
                                       }),
              c.result);
    EXPECT_EQ(entries_read, c.entries_read);
}

// A count of 4 for a capacity of 3 is refused before an entry is read, so values stays within its
// bounds; a negative count is refused the same way. A file that ends early is no error:
// "cut_short" promises 3, gives 1 and still returns 0, and a missing count reads as no entries.
CASE_TABLE(Cases, CountedSection,
           vk_test::case_list(value_count_case{"none", "0\r\n7\r\n", 0, 0},
                              value_count_case{"partial", "2\r\n7\r\n8\r\n9\r\n", 0, 2},
                              value_count_case{"full", "3\r\n7\r\n8\r\n9\r\n", 0, 3},
                              value_count_case{"above_capacity", "4\r\n7\r\n8\r\n9\r\n10\r\n",
                                               bad_project_file, 0},
                              value_count_case{"negative", "-1\r\n", bad_project_file, 0},
                              value_count_case{"cut_short", "3\r\n7\r\n", 0, 1},
                              value_count_case{"count_missing", "", 0, 0}),
           [](const ::testing::TestParamInfo<value_count_case>& info) { return info.param.name; });

TEST(CountedSection, WritesMarkerCountAndEveryEntry) {
    int32_t values[3] = {4, 5, 6};
    EXPECT_EQ(written_bytes([&](project_stream& s) {
                  // Two of the three values are to be written, so 6 must not appear. Writing puts
                  // the marker of entry 92 first, then the count, then the entries.
                  exchange_counted_section(1, s, 92, 2, 3, [&](int index) {
                      return value_line().d(values[index]).exchange(1, s);
                  });
              }),
              crlf_lines({"*_BRACE_筋交い仕様_*", "2", "4", "5"}));
}

}  // namespace
