/*
 * Formats the stress into a fixed-width character field, then strips the leading blanks from the
 * result.
 */
#include "input/calculators/allowable_stress_text.h"

#include "output/fixed_field.h"

std::string allowable_stress_text(double stress) {
    constexpr int field_width = 16;
    char field[field_width];
    format_fixed_field("F16.2", stress, field);
    std::string text(field, field_width);
    return text.substr(text.find_first_not_of(' '));
}
