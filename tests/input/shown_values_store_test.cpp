// Opening a project loads the text input and stores it again, and so does every save and
// every calculation: a field whose box still shows what the load put there must come back
// to the bit (a value that is no number, one with more digits than its box shows, one whose
// text in another unit does not scale back to it); a value typed over it is stored.
#include "input/building_shape_page.h"
#include "input/grid_line_page.h"
#include "input/joints_braces_page.h"
#include "input/timber_page.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace vk_test {
namespace {

// The bytes of a field in hex, so that a value that is no number compares too.
template <class Field>
std::string bits_of(const Field& field) {
    unsigned char bytes[sizeof field];
    std::memcpy(bytes, &field, sizeof field);
    std::string hex;
    for (unsigned char byte : bytes) {
        // Two digits and the terminating zero that snprintf writes.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

// A quiet NaN; one shared constant gives the cases the same bit pattern to hold.
const float no_number = std::nanf("");

// The stress row of species 1. Element 2 is the one the cases use, and it appears in the timber
// grid at column 4, row 1, divided by 100.
float* first_species_stresses() { return vkcom.wood_stresses.wood_stress_table[0]; }
// Sets the joint class to 1 on each call and returns the first joint by reference. The readers of
// the cases call it too, which leaves the compared value alone because just the class is written.
column_joint_spec& first_column_joint() {
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[0];
    joint.joint_class = 1;
    return joint;
}
// Fixes the category under which the cases place a Zb or Zg that is not the table's own.
void hold_terrain_iii() { vkcom.terrain_category = 3; }
// The weight is an integer count of hundredths, so -7 stands for -0.07 in the box. The structure
// kind is set with it, so each weight case runs under kind 2.
void hold_braced_frame_weight(int hundredths) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.building_shape.first_storey_weight = hundredths;
}

// Both members are functions because the table is built before a test's set-up has run: hold
// writes into vkcom inside the test, and field_bits reads the field afresh before and after the
// round trip.
struct held_value_case {
    const char* name;
    std::function<void()> hold;
    std::function<std::string()> field_bits;
};

class HeldValue : public TextInputTest, public ::testing::WithParamInterface<held_value_case> {};

CASE_TEST(HeldValue, StaysToTheBitThroughLoadAndStore) {
    GetParam().hold();
    // Taken after hold has assigned the value, so any rounding to the field's own type is already
    // in the reference and just the load and the store are judged.
    const std::string held = GetParam().field_bits();
    // Label81Click fills the boxes from vkcom and Label82Click writes them back; nothing is typed
    // in between, so the bits must be the same.
    form().Label81Click();
    form().Label82Click();
    EXPECT_EQ(GetParam().field_bits(), held);
}

// The cases cover three ways a box can lose a value: a NaN has no number to show, a value such as
// 1034.5678 has more digits than the text, and Zg 9 is not among the table's values. The weight
// 123456789 also lies above 2^24, where a float no longer holds each integer: the nearest float is
// 123456792, so a detour through float would change it.
CASE_TABLE(
    Fields, HeldValue,
    vk_test::case_list(
        held_value_case{"WallCapacityThatIsNoNumber",
                        [] { vkcom.wall_capacity_per_multiplier = no_number; },
                        [] { return bits_of(vkcom.wall_capacity_per_multiplier); }},
        held_value_case{"TerrainZbThatIsNoNumber",
                        [] {
                            hold_terrain_iii();
                            vkcom.wind_zb = no_number;
                        },
                        [] { return bits_of(vkcom.wind_zb); }},
        held_value_case{"TerrainZgOffTheTable",
                        [] {
                            hold_terrain_iii();
                            // The category is kept at 3 while Zg is set apart from it; storing the
                            // unchanged choice must not bring the table's value back.
                            vkcom.wind_zg = 9.0f;
                        },
                        [] { return bits_of(vkcom.wind_zg); }},
        held_value_case{"StressWithMoreDigitsThanShown",
                        [] { first_species_stresses()[2] = 1034.5678f; },
                        [] { return bits_of(first_species_stresses()[2]); }},
        held_value_case{"JointPerformanceMultiplierThatIsNoNumber",
                        [] {
                            first_column_joint().multiplier = 1.0f;
                            first_column_joint().third_value = no_number;
                        },
                        [] { return bits_of(first_column_joint().third_value); }},
        held_value_case{"JointPerformanceMultiplierBesideAMultiplierThatIsNoNumber",
                        [] {
                            // The NaN stands in the neighbouring field and third_value is the one
                            // compared: a multiplier that is no number must not spoil the value
                            // beside it.
                            first_column_joint().multiplier = no_number;
                            first_column_joint().third_value = 1.0f;
                        },
                        [] { return bits_of(first_column_joint().third_value); }},
        held_value_case{"NegativeFirstStoreyWeight", [] { hold_braced_frame_weight(-7); },
                        [] { return bits_of(vkcom.building_shape.first_storey_weight); }},
        held_value_case{"FirstStoreyWeightWithMoreDigitsThanShown",
                        [] { hold_braced_frame_weight(123456789); },
                        [] { return bits_of(vkcom.building_shape.first_storey_weight); }},
        held_value_case{"GroundBearingWithMoreDigitsThanShown",
                        [] { vkcom.general_items.ground_bearing_capacity = 12.345678f; },
                        [] { return bits_of(vkcom.general_items.ground_bearing_capacity); }},
        held_value_case{"SpanWithMoreDigitsThanShown",
                        [] { vkcom.building_shape.span_lengths_x[1] = 0.91234567; },
                        [] { return bits_of(vkcom.building_shape.span_lengths_x[1]); }}),
    case_name());

// hold prepares vkcom, type edits the loaded form, and field gives the stored value as text to
// compare with stored.
struct typed_value_case {
    const char* name;
    std::function<void()> hold;
    std::function<void(TTinp&)> type;
    std::function<std::string()> field;
    const char* stored;
};

class TypedValue : public TextInputTest, public ::testing::WithParamInterface<typed_value_case> {};

// Typing belongs between the load and the store: before the load it would be overwritten by the
// boxes being filled, after the store it would not reach vkcom.
CASE_TEST(TypedValue, IsStored) {
    GetParam().hold();
    form().Label81Click();
    GetParam().type(form());
    form().Label82Click();
    EXPECT_EQ(GetParam().field(), GetParam().stored);
}

// These cases are the counterpart of the held ones: a changed box must win over the kept value, in
// the unit of the field. The first case types nothing; its 1300 becomes 1960 by the load and store
// alone, whereas a NaN in the same field is kept. The weight typed as -0.07 must give -7: adding
// 0.5 and cutting off the decimals would turn -7 into -6.5 and then -6, so negative numbers need
// true rounding.
CASE_TABLE(
    Fields, TypedValue,
    vk_test::case_list(
        typed_value_case{"WallCapacityNumberIsTheOneEveryProjectUses",
                         [] { vkcom.wall_capacity_per_multiplier = 1300.0f; }, [](TTinp&) {},
                         [] { return number_of(vkcom.wall_capacity_per_multiplier); }, "1960"},
        typed_value_case{"TerrainChosenOverAZbThatIsNoNumber",
                         [] {
                             hold_terrain_iii();
                             // Choosing item 0 changes the category, so the kept NaN has to yield
                             // to that category's Zb of 5.
                             vkcom.wind_zb = no_number;
                         },
                         [](TTinp& form) { form.building_shape->RadioGroup14.set_item_index(0); },
                         [] { return number_of(vkcom.wind_zb); }, "5"},
        typed_value_case{"TerrainChosenOverAZgOffTheTable",
                         [] {
                             hold_terrain_iii();
                             // As with Zb, a changed category replaces the odd Zg, here by 250;
                             // with the category unchanged the 9 would stay.
                             vkcom.wind_zg = 9.0f;
                         },
                         [](TTinp& form) { form.building_shape->RadioGroup14.set_item_index(0); },
                         [] { return number_of(vkcom.wind_zg); }, "250"},
        typed_value_case{"StressOverOneWithMoreDigits",
                         [] { first_species_stresses()[2] = 1034.5678f; },
                         [](TTinp& form) { form.timber->StringGrid2.set_cell(4, 1, "10.5"); },
                         [] { return number_of(first_species_stresses()[2]); }, "1050"},
        typed_value_case{"JointMultiplierOverOneThatIsNoNumber",
                         [] {
                             // The multiplier stays a NaN throughout; the typed 1.5 must still
                             // reach third_value, which starts at 1 so that a lost entry would
                             // show.
                             first_column_joint().multiplier = no_number;
                             first_column_joint().third_value = 1.0f;
                         },
                         [](TTinp& form) { form.joints_braces->StringGrid6.set_cell(3, 1, "1.5"); },
                         [] { return number_of(first_column_joint().third_value); }, "1.5"},
        typed_value_case{"FirstStoreyWeightRoundedToTheNearestHundredth",
                         [] { hold_braced_frame_weight(100); },
                         [](TTinp& form) { form.general_items->Edit55.set_text("-0.07"); },
                         [] { return int_of(vkcom.building_shape.first_storey_weight); }, "-7"},
        typed_value_case{"GroundBearingOverOneWithMoreDigits",
                         [] { vkcom.general_items.ground_bearing_capacity = 12.345678f; },
                         [](TTinp& form) { form.general_items->Edit13.set_text("12.5"); },
                         [] { return number_of(vkcom.general_items.ground_bearing_capacity); }, "12.5"},
        typed_value_case{"SpanOverOneWithMoreDigits",
                         [] { vkcom.building_shape.span_lengths_x[1] = 0.91234567; },
                         [](TTinp& form) { form.grid_lines->StringGrid1.set_cell(2, 2, "1820"); },
                         [] {
                             // The grid takes the span in thousandths of the stored unit, so 1820
                             // is stored as 1.82; the value is narrowed to float before its text
                             // is made.
                             return number_of(static_cast<float>(vkcom.building_shape.span_lengths_x[1]));
                         },
                         "1.82"}),
    case_name());

}  // namespace
}  // namespace vk_test
