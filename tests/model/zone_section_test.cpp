// The zone section: its twelve lines, where each zone and Ai value stands, and the attic
// area that Y takes from X.
#include "model/zone_section.h"

#include "model/building_model.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vk_test::read_sections;
using vk_test::section_bytes;
using vk_test::split_crlf_lines;
using vk_test::written_section_lines;

// Extraction with >> skips runs of blanks, so doubled, leading or trailing spaces add no empty
// value and an empty line gives an empty vector. The size check in the place test therefore counts
// real values.
std::vector<std::string> zone_values_of(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> values;
    for (std::string value; words >> value;) values.push_back(value);
    return values;
}

const std::string zone_zeros_20 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// The tests write into the global vkcom, so each one starts from a reset model; a value left by an
// earlier test would otherwise turn up among the expected zeros.
class ZoneSection : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(ZoneSection, IsTwelveLinesOfTwentyValues) {
    vkcom.zone_info.zone_share_ratio = 0.5f;
    vkcom.zone_info.beam_deflection_limit = 2;
    vkcom.zone_info.beam_deflection_ratio = 250;
    std::vector<std::string> lines = written_section_lines(zone_section);
    std::vector<std::string> expected = {"*_ZONE_ゾーン情報_*", zone_zeros_20,
                                         "0.5 2 250 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"};
    // The marker, the zero line and the line with the three settings are followed by ten zero
    // lines: 13 strings, of which 12 are the section's lines.
    expected.insert(expected.end(), 10, zone_zeros_20);
    EXPECT_EQ(lines, expected);
}

// One value of the model and the place where the section carries it: line after the
// marker (from 1) and value within the line (from 1).
struct PlaceCase {
    const char* name;
    // Returns a reference, so that one function both sets the value and reads it back later. It is
    // called anew each time, inside the test body.
    std::function<float&()> value;
    int line;
    int place;
};

// Takes WithParamInterface rather than TestWithParam, because ZoneSection already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class ZoneValuePlace : public ZoneSection, public ::testing::WithParamInterface<PlaceCase> {};

CASE_TEST(ZoneValuePlace, StandsAtItsPlaceAndComesBack) {
    const PlaceCase& c = GetParam();
    c.value() = 7.5f;
    const std::string bytes = section_bytes(zone_section);
    // Element 0 is the marker line, so a line number counted from 1 serves as the index unchanged,
    // while a place needs 1 taken off.
    std::vector<std::string> values = zone_values_of(split_crlf_lines(bytes).at(c.line));
    ASSERT_EQ(values.size(), 20u);
    // The other 19 values must stay 0, which also catches a value written twice in its line or
    // shifted by one place.
    for (int place = 1; place <= 20; ++place) {
        EXPECT_EQ(values[place - 1], place == c.place ? "7.5" : "0") << "value " << place;
    }
    // Clears the 7.5 from the model, so that finding it again proves it came from the bytes.
    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_FLOAT_EQ(c.value(), 7.5f);
}

// Indexes count from 0: tab 0 is the whole building and 1 and 2 the zones, storey 3 is the
// penthouse, direction 0 is X and 1 is Y. So ai(1, 2, 1, 5) is zone 1, storey 3, Y.
float& ai(int tab, int storey, int direction, int value) {
    return vkcom.ai_inputs[tab][storey][direction][value];
}
zone_record& zone(int z) {
    return vkcom.zone_info.zone_records[z];
}

// Each lambda returns std::ref because a plain return would deduce float, a copy that cannot bind
// to the float& of PlaceCase. The attic area case uses direction 0, since reading replaces the Y
// value by that of X.
CASE_TABLE(
    Places, ZoneValuePlace,
    vk_test::case_list(
        PlaceCase{"concrete_storey_1_displacement_y",
                  [] { return std::ref(vkcom.zone_info.rc_storey_data[0][3]); }, 2, 7},
        PlaceCase{"attic_area_zone_2_penthouse", [] { return std::ref(ai(2, 3, 0, 2)); }, 2, 20},
        PlaceCase{"ds_whole_building_storey_1", [] { return std::ref(ai(0, 0, 0, 4)); }, 3, 3},
        PlaceCase{"fes_zone_1_storey_3_y", [] { return std::ref(ai(1, 2, 1, 5)); }, 9, 9},
        PlaceCase{"zone_1_penthouse_height", [] { return std::ref(zone(0).zone_heights[7]); }, 4,
                  8},
        PlaceCase{"zone_2_penthouse_area", [] { return std::ref(zone(1).zone_storey_areas[3]); }, 9,
                  14},
        PlaceCase{"zone_2_penthouse_upper_y",
                  [] { return std::ref(zone(1).zone_wind_areas[1][4]); }, 10, 16},
        PlaceCase{"concrete_storey_3_height",
                  [] { return std::ref(vkcom.zone_info.rc_storey_data[2][0]); }, 10, 17},
        PlaceCase{"added_force_zone_2_penthouse_x", [] { return std::ref(ai(2, 3, 0, 3)); }, 7, 16},
        PlaceCase{"ai_zone_1_storey_1_y", [] { return std::ref(ai(1, 0, 1, 0)); }, 11, 5}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(ZoneSection, ZoneSettingsComeBackAsSixteenBitValues) {
    zone_info_area& info = vkcom.zone_info;
    info.zone_analysis_flag = 1;
    info.zone_direction = 1;
    info.zone_boundary_line = 5;
    info.average_ground_reaction_flag = 1;
    zone(1).zone_kai = 2;
    zone(1).zone_ph_flag = 1;
    const std::string bytes = section_bytes(zone_section);
    std::vector<std::string> lines = split_crlf_lines(bytes);
    EXPECT_EQ(lines[1], "1 1 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(zone_values_of(lines[8]).at(0), "2");
    EXPECT_EQ(zone_values_of(lines[8]).at(1), "1");

    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_EQ(info.zone_analysis_flag, 1);
    EXPECT_EQ(info.zone_direction, 1);
    EXPECT_EQ(info.zone_boundary_line, 5);
    EXPECT_EQ(info.average_ground_reaction_flag, 1);
    EXPECT_EQ(zone(1).zone_kai, 2);
    EXPECT_EQ(zone(1).zone_ph_flag, 1);
}

// The model is not reset before reading, so 99 and 5 are still there and must be overwritten. The
// first becomes X's 12; the second becomes 0, as X was never set there, so a zero is carried over
// too.
TEST_F(ZoneSection, AtticAreaOfYIsThatOfXAfterReading) {
    ai(1, 2, 0, 2) = 12;
    ai(1, 2, 1, 2) = 99;
    ai(0, 0, 1, 2) = 5;
    const std::string bytes = section_bytes(zone_section);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_FLOAT_EQ(ai(1, 2, 1, 2), 12);
    EXPECT_FLOAT_EQ(ai(0, 0, 1, 2), 0);
}

}  // namespace
