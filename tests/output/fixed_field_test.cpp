// Numbers written into fixed report columns.
#include "output/fixed_field.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Each case hands a field code and a number to format_fixed_field, which writes into a line of '#'
// characters. The test then compares the return value and the whole line, so a wrong byte inside
// the field and a stray byte beside it both fail. The table covers three outcomes: a formatted
// number, a field full of marks when the value does not fit, and a refused code that leaves the
// line as it was.
struct FieldCase {
    const char* name;
    const char* code;
    double value;
    // 1 when the field was written, marks included; -1 when the code was refused.
    int result;
    std::string field;  // the bytes written; empty when nothing may be written
};

// A value that does not fit fills the full width with this byte: -10.5 under F5.2 needs the six
// characters "-10.50", so five marks appear.
std::string marks(int w) {
    return std::string(w, '\xA5');
}

class FixedField : public ::testing::TestWithParam<FieldCase> {};

CASE_TEST(FixedField, WritesExactlyTheField) {
    const FieldCase& c = GetParam();
    // The line around the field shows any byte written outside it.
    std::string line(640, '#');
    // Writing starts at index 1 so that a '#' stands before the field as well as after it.
    EXPECT_EQ(format_fixed_field(c.code, c.value, &line[1]), c.result);
    // For a five-byte field this is one '#', the field and 634 more. A terminating zero after the
    // field would therefore fail the comparison.
    std::string expected = "#" + c.field + std::string(640 - 1 - c.field.size(), '#');
    EXPECT_EQ(line, expected);
}

const double infinity = std::numeric_limits<double>::infinity();
const double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Digits are cut, not rounded, and the sign is kept even when the digits left are zero. The limits
// are tested just past their edge: F3.2 fails because 3 is not above 2 + 1.
CASE_TABLE(
    Cases, FixedField,
    vk_test::case_list(FieldCase{"pi_to_two_decimals", "F5.2", 3.14159, 1, " 3.14"},
                       FieldCase{"truncated_not_rounded", "F5.2", 2.999, 1, " 2.99"},
                       FieldCase{"negative_fills_the_field", "F5.2", -1.5, 1, "-1.50"},
                       FieldCase{"zero_keeps_its_leading_zero", "F7.2", 0.0, 1, "   0.00"},
                       FieldCase{"sign_follows_the_input", "F5.2", -0.001, 1, "-0.00"},
                       FieldCase{"thousands_commas", "Fk12.1", 1234567.04, 1, " 1,234,567.0"},
                       FieldCase{"integer_truncates", "I5", 42.7, 1, "   42"},
                       FieldCase{"integer_with_commas", "Ik8", 12345, 1, "  12,345"},
                       FieldCase{"no_comma_before_three_digits", "Ik5", 999, 1, "  999"},
                       FieldCase{"fixed_point_without_decimals", "F4", 7.5, 1, "   7"},
                       FieldCase{"too_many_digits", "F5.2", 123.4, 1, marks(5)},
                       FieldCase{"sign_does_not_fit", "F5.2", -10.5, 1, marks(5)},
                       FieldCase{"huge_value_does_not_fit", "F5.2", 1e21, 1, marks(5)},
                       FieldCase{"huge_value_is_not_zero", "F30.2", 1e21, 1,
                                 "     1000000000000000000000.00"},
                       FieldCase{"infinity", "F5.2", infinity, 1, marks(5)},
                       FieldCase{"negative_infinity", "I3", -infinity, 1, marks(3)},
                       FieldCase{"not_a_number", "F5.2", not_a_number, 1, marks(5)},
                       FieldCase{"widest_field", "I511", 1.0, 1, std::string(510, ' ') + "1"},
                       FieldCase{"width_not_above_decimals_plus_one", "F3.2", 1.0, -1, ""},
                       FieldCase{"unknown_letter", "E5.2", 1.0, -1, ""},
                       FieldCase{"width_above_511", "F600.2", 1.0, -1, ""},
                       FieldCase{"decimals_above_six", "F9.7", 1.0, -1, ""},
                       FieldCase{"no_width", "Ik", 1.0, -1, ""},
                       FieldCase{"endless_width_digits", "I99999999999999999999", 1.0, -1, ""}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

}  // namespace
