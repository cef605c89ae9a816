// The project stream: fscanf-like conversions, line and text input, and CR LF output.
#include "model/project_stream.h"

#include "platform/c_locale.h"
#include "platform/text.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::repeated;

// What is left of the current line after a conversion.
std::string rest_of_line(project_stream& stream) {
    // Reads on to the next line end, so it must come after the checked conversion. "<end>"
    // separates a stream with nothing left from an empty rest: after 12 in "12\r\n" the answer is
    // "", after -32768 in "-32768" it is "<end>".
    std::string line;
    return stream.read_line(line) ? line : std::string("<end>");
}

// One text for a single integer conversion, with the scan result, the field afterwards and the
// text that must still be unread.
struct IntegerCase {
    // Becomes the suffix of the test name through the lambda at the end of the table, so it must
    // be unique there and hold just letters, digits and underscores.
    const char* name;
    std::string input;
    bool is_short;
    // 1 for a converted field, 0 when the next text is no fitting number, EOF when the input ends
    // before anything but white space is found.
    int result;
    int value;  // 77 stands for "left unchanged"
    std::string rest;
};

class IntegerScan : public ::testing::TestWithParam<IntegerCase> {};

// A failed conversion takes the white space before the number but no character of it. So " 32768"
// read as a short gives 0, leaves the field at 77 and leaves "32768" without its blank.
CASE_TEST(IntegerScan, ConvertsOrConsumesOnlyWhiteSpace) {
    const IntegerCase& c = GetParam();
    project_stream stream(c.input);
    int value = 77;
    if (c.is_short) {
        // %hd stores through a pointer to short, so it needs a field of that type. The copy into
        // value lets one comparison below serve both widths.
        short field = 77;
        EXPECT_EQ(stream.scan("%hd", &field), c.result);
        value = field;
    } else {
        EXPECT_EQ(stream.scan("%d", &value), c.result);
    }
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest_of_line(stream), c.rest);
}

// The out-of-range rows start one past the largest short and the largest 32-bit int. They must be
// refused whole, not wrapped, clamped or cut to the digits that would fit.
CASE_TABLE(Cases, IntegerScan,
           vk_test::case_list(
               IntegerCase{"leading_blanks_and_line_ends", " \r\n  12\r\n", false, 1, 12, ""},
               IntegerCase{"plus_sign", "+7 x", false, 1, 7, " x"},
               IntegerCase{"stops_at_a_letter", "12abc", false, 1, 12, "abc"},
               IntegerCase{"short_lowest", "-32768", true, 1, -32768, "<end>"},
               IntegerCase{"short_out_of_range", " 32768", true, 0, 77, "32768"},
               IntegerCase{"int_out_of_range", "2147483648", false, 0, 77, "2147483648"},
               IntegerCase{"huge_number", "99999999999999999999999", false, 0, 77,
                           "99999999999999999999999"},
               IntegerCase{"sign_alone", " -x", false, 0, 77, "-x"},
               IntegerCase{"letters", "abc", false, 0, 77, "abc"},
               IntegerCase{"only_white_space_left", "  \r\n \r\n", false, EOF, 77, "<end>"}),
           [](const ::testing::TestParamInfo<IntegerCase>& info) { return info.param.name; });

// One text for a single real conversion, used for a float and for a double field.
struct RealCase {
    const char* name;
    std::string input;
    int result;
    double value;  // 77 stands for "left unchanged"
    std::string rest;
};

class RealScan : public ::testing::TestWithParam<RealCase> {};

// Each width gets its own stream, because the first scan and rest_of_line use up the text.
CASE_TEST(RealScan, FloatAndDoubleFieldsTakeTheSameNumbers) {
    const RealCase& c = GetParam();
    project_stream for_float(c.input);
    float single = 77;
    EXPECT_EQ(for_float.scan("%g", &single), c.result);
    // The expected value is narrowed first: 1.234567 as a float differs from the double of the
    // same spelling, so comparing them directly would fail.
    EXPECT_EQ(single, static_cast<float>(c.value));
    EXPECT_EQ(rest_of_line(for_float), c.rest);

    project_stream for_double(c.input);
    double twice = 77;
    EXPECT_EQ(for_double.scan("%lf", &twice), c.result);
    EXPECT_EQ(twice, c.value);
}

CASE_TABLE(Cases, RealScan,
           vk_test::case_list(RealCase{"decimal", " 1.234567\r\n", 1, 1.234567, ""},
                              RealCase{"exponent", "1e3x", 1, 1000, "x"},
                              RealCase{"leading_point", ".5", 1, 0.5, "<end>"},
                              RealCase{"integer_text", "-12 ", 1, -12, " "},
                              RealCase{"comma_is_not_a_decimal_point", "1,5", 1, 1, ",5"},
                              RealCase{"letters", "abc", 0, 77, "abc"}),
           [](const ::testing::TestParamInfo<RealCase>& info) { return info.param.name; });

// The stream has always read reals as strtod and strtof do in the C locale: the same value,
// bit for bit, and the same characters taken, for the forms a fast reader could get wrong.
template <typename Real>
void expect_read_as_by(const std::string& text, Real (*convert)(const char*, char**)) {
    // On failure strtod sets its end to the pointer it was given, blanks included, while the
    // stream has already skipped them. Starting at the first other character makes both rests
    // comparable. The text must therefore hold a character that is not a blank.
    const char* begin = text.c_str() + text.find_first_not_of(' ');
    char* end = nullptr;
    Real converted = 0;
    {
        // strtod and strtof take their decimal point from the current locale. The scope covers the
        // reference conversion alone, so the stream below runs in whatever locale the test was
        // started with.
        platform::CLocaleScope c_locale;
        converted = convert(begin, &end);
    }
    // An end that has not moved is how strtod reports that no number was found, as for "-|"; a
    // returned 0 would not tell this from a real zero.
    const bool converts = end != begin;
    project_stream stream(text);
    Real field = 77;
    EXPECT_EQ(stream.read_number(field), converts);
    const Real expected = converts ? converted : Real(77);
    // Compares bytes because == would take -0 for 0 and would find a NaN unequal to itself; both
    // are in the table.
    EXPECT_EQ(std::memcmp(&field, &expected, sizeof field), 0) << field;
    // Both pointers lead into text, so the expected rest runs to its end. For "1e|" strtod takes
    // just the 1, and the stream must give back "e|".
    EXPECT_EQ(rest_of_line(stream), converts ? end : begin);
}

// Each spelling is read as double and as float, with the C library as the reference, so the table
// needs no expected values.
class RealScanLikeStrtod : public ::testing::TestWithParam<const char*> {};

CASE_TEST(RealScanLikeStrtod, GivesTheValueAndTakesTheCharactersOfStrtod) {
    const std::string text = std::string(GetParam()) + "|";  // where the number must stop
    expect_read_as_by<double>(text, std::strtod);
    expect_read_as_by<float>(text, std::strtof);
}

// The spellings cover unfinished exponents, hexadecimal, words, signs, overflow, underflow and
// long digit strings. Some matter for one width: 16777217 is 2^24 + 1, exact as a double but
// 16777216 as a float, and 3.4028236e38 overflows a float alone.
CASE_TABLE(Texts, RealScanLikeStrtod,
           vk_test::case_list(" 1.5", "+2", "1e", "1e+", "0x10", "0X1p4", "inf", "-Infinity", "nan",
                              "-0", "+-1", "-+1", "+.5", ".e1", "1e400", "-1e-400", "3.4028236e38",
                              "1e-45", "0.1000000000000000055511151231257827",
                              "123456789012345678901234567890", "5.x", "-", "0", "-0 ", "12 ",
                              "-7e1", "16777217", "999999999", "-999999999", "1234567890", "0012",
                              "12E1", "8."));

// A project file's real is a decimal number or a word of a number that is no number, which
// the calculation names; the other spellings strtod reads are refused where they stand.
struct WholeRealCase {
    // Written between a blank and " 5", so that the value has a clear end and more input follows
    // it.
    const char* text;
    // Whether the spelling is accepted after take_values_whole; without that call every row must
    // be accepted.
    bool taken;
};

class ProjectRealSpellings : public ::testing::TestWithParam<WholeRealCase> {};

CASE_TEST(ProjectRealSpellings, AreDecimalNumbersOrWordsOfNoNumber) {
    // The pass with false shows that the refusal comes from take_values_whole and not from the
    // spelling itself: "0x1C2" is read in the first pass and refused in the second.
    for (bool whole : {false, true}) {
        project_stream stream(std::string(" ") + GetParam().text + " 5");
        // The mode has to be set before the value is read.
        if (whole) stream.take_values_whole();
        double value = 77;
        const bool taken = !whole || GetParam().taken;
        EXPECT_EQ(stream.read_number(value), taken) << whole;
        // refused_value stays empty after an accepted number, so a caller can tell a refusal from
        // a plain success.
        EXPECT_EQ(stream.refused_value(), taken ? std::nullopt : std::optional<std::size_t>(1));
    }
}

CASE_TABLE(Texts, ProjectRealSpellings,
           vk_test::case_list(WholeRealCase{"1.5", true}, WholeRealCase{"-.5", true},
                              WholeRealCase{"+2", true}, WholeRealCase{"1e3", true},
                              WholeRealCase{"nan", true}, WholeRealCase{"-inf", true},
                              WholeRealCase{"Infinity", true}, WholeRealCase{"0x1C2", false},
                              WholeRealCase{"-0X1p4", false}, WholeRealCase{"nan(1)", false},
                              WholeRealCase{"NAN()", false}));

// A line end in the format matches any run of white space, including none. After the 3 it takes
// both line ends and the three blanks, so the next scan starts at the 4.
TEST(ProjectStreamScan, LineEndInTheFormatSkipsBlankLinesAndLeadingBlanks) {
    project_stream stream("3\r\n\r\n   4 5\r\n");
    int count = 0, a = 0, b = 0;
    EXPECT_EQ(stream.scan("%d\n", &count), 1);
    EXPECT_EQ(stream.scan("%d %d\n", &a, &b), 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);
    // The line end closing the second format has also taken the last CR LF; without it the stream
    // would still hold those two characters.
    EXPECT_TRUE(stream.at_end());
}

// Line ends count as white space between fields, so the third %hd goes on to the 3 of the next
// line. A short record thus takes values of the one after it without an error.
TEST(ProjectStreamScan, ARecordShortOfValuesTakesThemFromTheNextLine) {
    project_stream stream("1 2\r\n3 4\r\n");
    short v[4] = {};
    EXPECT_EQ(stream.scan("%hd %hd %hd %hd\n", &v[0], &v[1], &v[2], &v[3]), 4);
    EXPECT_EQ(v[3], 4);
}

// The result counts the fields stored before the stop. The x ends the scan at the third field, so
// the 4 is never reached, and the blank before the x is already taken.
TEST(ProjectStreamScan, AFailedConversionStopsAndKeepsTheRestOfItsFields) {
    project_stream stream("1 2 x 4\r\n");
    short v[4] = {9, 9, 9, 9};
    EXPECT_EQ(stream.scan("%hd %hd %hd %hd\n", &v[0], &v[1], &v[2], &v[3]), 2);
    EXPECT_EQ(v[2], 9);
    EXPECT_EQ(v[3], 9);
    EXPECT_EQ(rest_of_line(stream), "x 4");
}

// After the 2 the format wants a comma but finds a semicolon. The scan ends with 2 fields stored
// and the semicolon unread.
TEST(ProjectStreamScan, OtherFormatCharactersMustMatch) {
    project_stream stream("1,2;3");
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(stream.scan("%d,%d,%d", &a, &b, &c), 2);
    EXPECT_EQ(rest_of_line(stream), ";3");
}

TEST(ProjectStreamScan, NumbersIgnoreTheProcessLocale) {
    // setlocale returns null and changes nothing when the locale is not installed; the test would
    // then prove nothing and is skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma-decimal locale";
    project_stream stream("1.5\r\n");
    double value = 0;
    EXPECT_EQ(stream.scan("%lf", &value), 1);
    // The locale belongs to the whole process, so it is put back before later tests run. EXPECT_EQ
    // does not leave the function, so this line is reached even when the scan check fails.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(value, 1.5);
}

// end_line stops right after the line end, unlike a line end in a scan format, which would also
// take the two blanks before ":text". Text lines that follow numbers depend on this.
TEST(ProjectStreamLines, EndLineKeepsTheBlanksOfTheNextTextLine) {
    project_stream stream("2  \r\n  :text\r\n");
    int value = 0;
    EXPECT_EQ(stream.scan("%d", &value), 1);
    stream.end_line();
    EXPECT_EQ(rest_of_line(stream), "  :text");
    // Nothing is left at this point, and end_line must leave the stream at its end.
    stream.end_line();
    EXPECT_TRUE(stream.at_end());
}

struct LinesCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
};

class ProjectStreamLineCases : public ::testing::TestWithParam<LinesCase> {};

// Reads until read_line returns false, so the number of lines is checked along with their text.
CASE_TEST(ProjectStreamLineCases, StripOnlyRealLineEndsAndReadLinesWhole) {
    project_stream stream(GetParam().content);
    std::vector<std::string> lines;
    std::string line;
    while (stream.read_line(line)) lines.push_back(line);
    EXPECT_EQ(lines, GetParam().lines);
}

// CR LF and a lone LF end a line, while a CR without LF stays in the text, even as the last
// character. A closing line end adds no empty line after it: "ab\r\ncd\n\r\n" gives three lines,
// the empty one standing between the LF and the CR LF.
CASE_TABLE(
    Cases, ProjectStreamLineCases,
    vk_test::case_list(
        LinesCase{"crlf_and_lf", "ab\r\ncd\n\r\n", {"ab", "cd", ""}},
        LinesCase{"lone_cr_is_text", "a\rb\r\nx\r", {"a\rb", "x\r"}},
        LinesCase{"last_line_without_end", "***101**\r\n配置テスト", {"***101**", "配置テスト"}},
        LinesCase{"long_line_whole", std::string(300, 'x') + "\r\n", {std::string(300, 'x')}},
        LinesCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

struct TextCase {
    const char* name;
    std::string line;
    // Bytes dropped from the front of the line, here the colon. A line shorter than this stores an
    // empty text.
    std::size_t skip;
    std::string stored;
};

class ProjectStreamText : public ::testing::TestWithParam<TextCase> {};

// The line after it must be read as "next" even when the text was cut, so the part that does not
// fit is consumed and not left for the following read.
CASE_TEST(ProjectStreamText, CutsToTheSlotOnACharacterBoundary) {
    project_stream stream(GetParam().line + "\r\nnext\r\n");
    // Holds 127 bytes and the closing null. A two-byte character is not split: 63 of them take 126
    // bytes, and the 127th byte stays unused although half a character would fit.
    char slot[128];
    ASSERT_TRUE(stream.read_text(slot, GetParam().skip));
    EXPECT_EQ(std::string(slot), GetParam().stored);
    EXPECT_EQ(rest_of_line(stream), "next");
}

CASE_TABLE(Cases, ProjectStreamText,
           vk_test::case_list(
               TextCase{"colon_line", ":物件名", 1, "物件名"}, TextCase{"colon_only", ":", 1, ""},
               TextCase{"empty_line", "", 1, ""},
               TextCase{"double_bytes_cut_to_126", repeated("配", 100), 0, repeated("配", 63)},
               TextCase{"single_bytes_cut_to_127", std::string(200, 'x'), 0, std::string(127, 'x')},
               TextCase{"blanks_kept", "  a  ", 0, "  a  "}),
           [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The false result is the sign of a missing line; an empty line returns true and stores "".
TEST(ProjectStreamText, AtTheEndTheSlotIsUnchanged) {
    project_stream stream("");
    char slot[8] = "keep";
    EXPECT_FALSE(stream.read_text(slot));
    EXPECT_STREQ(slot, "keep");
}

// Runs write on a stream over a temporary file and returns the raw bytes that arrived there, so
// that CR LF shows as written.
std::string printed(const std::function<void(project_stream&)>& write) {
    FILE* memory = tmpfile();
    project_stream stream(memory);
    write(stream);
    EXPECT_FALSE(stream.failed());
    std::string bytes;
    // Flushes what was written and goes back to the start; C requires such a step between writing
    // to and reading from the same FILE.
    rewind(memory);
    // An int, so that the byte 0xFF stays distinct from EOF.
    int c;
    while ((c = fgetc(memory)) != EOF) bytes.push_back(static_cast<char>(c));
    // The file is closed while the stream object still exists, so the stream must neither close it
    // nor use it when it is destroyed.
    fclose(memory);
    return bytes;
}

TEST(ProjectStreamPrint, WritesCrLfAndCLocaleNumbers) {
    // Null when the locale is missing. The test still runs then, since the line ends and digits
    // can be checked in any case, and there is nothing to restore.
    const char* comma_locale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::string bytes = printed([](project_stream& s) {
        // %g keeps six significant digits, so 1.234567 is written as 1.23457.
        float bai = 1.234567f;
        short grid = -32766;
        s.print("%s\n", "*_TW1_耐力壁(1階)_*");
        s.print("%d\n%hd %g\n", 2, grid, bai);
        // Has no line end in its format, so no CR LF may be added after it.
        s.print(" %hd", grid);
    });
    if (comma_locale) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(bytes, "*_TW1_耐力壁(1階)_*\r\n2\r\n-32766 1.23457\r\n -32766");
}

// The numbers of the files are written as printf writes them in the C locale, byte for byte.
struct NumberCase {
    // Chooses the append function under test as well as the format of the expected text.
    const char* format;
    double value;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

CASE_TEST(NumberText, IsWhatPrintfWrites) {
    const NumberCase& c = GetParam();
    std::string text;
    // Compares the characters, as equal string literals need not share one address.
    if (std::strcmp(c.format, "%g") == 0)
        append_general(text, c.value);
    else if (std::strcmp(c.format, "%f") == 0)
        append_fixed(text, c.value);
    else
        append_integer(text, static_cast<long>(c.value));
    // The integer is passed as a long, so printf needs %ld here although the case is labelled %d.
    const std::string expected = std::strcmp(c.format, "%d") == 0
                                     ? platform::format_text("%ld", static_cast<long>(c.value))
                                     : platform::format_text(c.format, c.value);
    EXPECT_EQ(text, expected);
}

CASE_TABLE(Numbers, NumberText, [] {
    // Many values lie on rounding ties or where %g changes its form. 1234565 becomes 1.23456e+06
    // but 2345675 becomes 2.34568e+06, as exact ties go to the even digit; 999999.4 stays 999999
    // while 999999.5 becomes 1e+06; 0.0001 stays as it is and 0.00001 becomes 1e-05.
    const double reals[] = {0.0,
                            -0.0,
                            0.5,
                            2.5,
                            1.5,
                            -2.5,
                            100000.5,
                            1234565,
                            2345675,
                            0.1234565,
                            1e20,
                            -1e20,
                            9.9999995,
                            99999.95,
                            0.099999996,
                            999999.4,
                            999999.5,
                            9999995,
                            0.0001,
                            0.00001,
                            0.000099999996,
                            1e-7,
                            1.0000005e-5,
                            3.4028234663852886e38,
                            1.17549435e-38,
                            4.9e-324,
                            1e308,
                            -1.7976931348623157e308,
                            static_cast<double>(1.234567f),
                            static_cast<double>(0.3f),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
    std::vector<NumberCase> cases;
    for (double value : reals) {
        cases.push_back({"%g", value});
        cases.push_back({"%f", value});
    }
    // The limits of short and of a 32-bit int; a double holds them exactly, so the cast to long
    // loses nothing.
    for (double value : {0.0, -1.0, 32767.0, -32768.0, 2147483647.0, -2147483648.0})
        cases.push_back({"%d", value});
    return cases;
}());

TEST(ProjectStreamPrint, AWriteErrorMarksTheStreamFailed) {
    // A Linux device that refuses each write with "no space left".
    FILE* full = fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Without this, stdio could keep the few bytes in its buffer and report the error at fclose,
    // after failed() was checked. It must come before the first output to the file.
    setvbuf(full, nullptr, _IONBF, 0);
    project_stream stream(full);
    stream.print("%d\n", 1);
    EXPECT_TRUE(stream.failed());
    fclose(full);

    // A stream made from text has no file to write to, so printing to it must also end in the
    // failed state.
    project_stream reading("x");
    reading.print("x");
    EXPECT_TRUE(reading.failed());
}

}  // namespace
