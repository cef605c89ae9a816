// The dead-load lines of the load kinds: reading them, composing them and the loads by use
// derived from them, on models built in code.
#include "input/dead_loads.h"

#include "calc/load_kind_snow.h"
#include "model/building_model.h"
#include "platform/sjis_text.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// The kinds numbered here index both vkcom.dead_load_finishes, where a line is put, and
// vkcom.kkjv, where the evaluation leaves its result.
constexpr int first_floor = 0;
constexpr int second_floor = 1;
constexpr int roof = 3;
constexpr int ceiling = 4;
constexpr int other_3 = 13;  // その他３
constexpr int wall_3 = 25;   // 壁３, live-load slot 18
// This indexes live_load_kinds, which has its own numbering. For the roof the slot and the kind
// are both 3, but その他３ is kind 13 with slot 6 and 壁３ is kind 25 with slot 18, so one cannot stand
// in for the other.
constexpr int roof_slot = 3;
// The values a live-load slot can hold. Choice 0 gives the 1800, 1300 and 600 seen in the cases
// below, choice 3 gives zero; this 3 is a choice and has nothing to do with the roof's number.
constexpr int living_room = 0;
constexpr int no_live_load = 3;

void set_line(int kind, const std::string& line) {
    // strncpy fills the rest of the copied range with zeros, so a short line leaves nothing of a
    // longer one set before it. The last byte is not written, so a line that fills the field
    // relies on that byte being zero already.
    std::strncpy(vkcom.dead_load_finishes[kind], line.c_str(), sizeof vkcom.dead_load_finishes[kind] - 1);
}

// Roof pitch X 4, Y 3, snow off, 居室 on the roof and the floors, the roof and ceiling
// lines of the loads tab's example.
void pitched_roof_building() {
    // The reset has to come first, as it would wipe the values set below. Tests change this
    // building afterwards, so anything they do not set keeps the values given here.
    reset_model(false);
    vkcom.storey_heights.roof_pitch_x = 4.0f;
    vkcom.storey_heights.roof_pitch_y = 3.0f;
    vkcom.general_items.snow_slope_factor = 1.0f;
    // Slots 0 to 3 take the living room; the slots beyond stay as the reset left them, which is
    // why the cases for その他３ and 壁３ choose their own.
    for (int slot = 0; slot <= roof_slot; ++slot) vkcom.building_shape.live_load_kinds[slot] = living_room;
    set_line(roof, "屋根:瓦 900 + 野地板 100 = 1000");
    set_line(ceiling, "天井:石膏ボード 200 = 200");
}

// One change to the building and the record expected for one kind. The three arrays run by use:
// kkval is the dead load, sval the live load and kval their sum, as in 1280 + 1800 = 3080. Use 3
// is the snow alone, with no dead load in it.
struct loads_case {
    std::string name;
    std::function<void()> change;  // applied to the pitched-roof building
    int kind;
    float tval, sloped_total;
    float kkval[6], sval[6], kval[6];
};

class DeadLoadKinds : public ::testing::TestWithParam<loads_case> {};

CASE_TEST(DeadLoadKinds, DeriveTheLoadsByUse) {
    const loads_case& c = GetParam();
    pitched_roof_building();
    // The change runs after the common building is complete and before the evaluation, so it can
    // replace a line or a choice and still be seen by the result.
    c.change();
    evaluate_dead_load_kinds();
    const load_kind_record& kind = vkcom.kkjv[c.kind];
    EXPECT_FLOAT_EQ(kind.tval, c.tval);
    // The expected totals fit the line's total times the slope factor, with the fraction dropped,
    // then raised to a multiple of five: 1000 × 1.07703 = 1077.03 gives 1080. The interior wall
    // shows why the fraction goes first: 400 × 1.07703 = 430.8 becomes 430, which is already a
    // multiple of five, and not 435.
    EXPECT_FLOAT_EQ(kind.sloped_total, c.sloped_total);
    // The record has eight uses but the cases list six. The last two are expected to be zero, so a
    // value that strays into them fails the test.
    for (int use = 0; use < 8; ++use) {
        const float expected_kkval = use < 6 ? c.kkval[use] : 0.0f;
        const float expected_sval = use < 6 ? c.sval[use] : 0.0f;
        const float expected_kval = use < 6 ? c.kval[use] : 0.0f;
        EXPECT_FLOAT_EQ(kind.kkval[use], expected_kkval) << "kkval " << use;
        // An extra live load of the line is added here. For _SY1234 use 0 is 1800 + 1234 = 3034,
        // which a roof raises to 3035 and a floor keeps. _SH goes to use 1 alone and not to use 4,
        // while _SJ goes to both use 2 and use 5.
        EXPECT_FLOAT_EQ(kind.sval[use], expected_sval) << "sval " << use;
        EXPECT_FLOAT_EQ(kind.kval[use], expected_kval) << "kval " << use;
    }
}

// With the slope factor of 1 from the common building this gives 30 × 20 × 1 = 600 of snow, found
// in use 3 of the roof and in no other use.
void snow_on_the_roof() {
    vkcom.general_items.snow_load_flag = -1;
    vkcom.general_items.max_snow_depth = 30.0f;
    vkcom.snow_unit_weight = 20.0f;
}

// In the first case the roof's 1080 and the ceiling's 200 make the dead load of 1280, to which the
// living room adds 1800, 1300 and 600. A floor whose total is 0 gets no live load either, although
// its slot still holds the living room. An empty pair of braces stands for six zeros.
CASE_TABLE(Lines, DeadLoadKinds,
           vk_test::case_list(
               loads_case{"PitchedRoofWithCeiling",
                          [] {},
                          roof,
                          1000,
                          1080,
                          {1280, 1280, 1280, 0, 1280, 1280},
                          {1800, 1300, 600, 0, 1300, 600},
                          {3080, 2580, 1880, 0, 2580, 1880}},
               loads_case{"RoofSnow",
                          snow_on_the_roof,
                          roof,
                          1000,
                          1080,
                          {1280, 1280, 1280, 0, 1280, 1280},
                          {1800, 1300, 600, 600, 1300, 600},
                          {3080, 2580, 1880, 600, 2580, 1880}},
               // A floor carries no snow and is not rounded.
               loads_case{"SecondFloor",
                          [] {
                              // Snow is switched on so that the zero in use 3 shows the floor
                              // being left out, and not merely a building without snow.
                              snow_on_the_roof();
                              // The sloped total is still worked out for a floor, 250 × 1.07703 =
                              // 269.3 giving 270, but the loads by use start from the plain 250.
                              set_line(second_floor, "２階床:フローリング 150 + 合板 100 = 250");
                          },
                          second_floor,
                          250,
                          270,
                          {250, 250, 250, 0, 250, 250},
                          {1800, 1300, 600, 0, 1300, 600},
                          {2050, 1550, 850, 0, 1550, 850}},
               loads_case{"NoDeadLoadCarriesNothing",
                          [] { set_line(first_floor, "１階床:畳 0 = 0"); },
                          first_floor,
                          0,
                          0,
                          {},
                          {},
                          {}},
               // The dead load of the roof includes the ceiling.
               loads_case{"RoofWithoutLiveLoadKeepsTheCeiling",
                          [] {
                              vkcom.building_shape.live_load_kinds[roof_slot] = no_live_load;
                              // The roof's own total is 0 here, yet the 200 of the ceiling keeps
                              // the kind from counting as one without a dead load.
                              set_line(roof, "屋根:なし = 0");
                          },
                          roof,
                          0,
                          0,
                          {200, 200, 200, 0, 200, 200},
                          {},
                          {200, 200, 200, 0, 200, 200}},
               loads_case{"OutdoorOtherInHeavySnow",
                          [] {
                              general_items_area& general = vkcom.general_items;
                              // Heavy snow also enters uses 2 and 4, unlike the snow of
                              // snow_on_the_roof. The depth of 100 times the unit weight of 30
                              // gives 3000 in uses 3 and 4, and 35 percent of it, 1050, in use 2.
                              general.heavy_snow_flag = -1;
                              general.max_snow_depth = 100.0f;
                              general.seismic_snow_reduction = 35.0f;
                              general.snow_slope_factor = 0.5f;  // the roof's only
                              vkcom.effective_heavy_snow_unit_weight = 30.0f;
                              vkcom.short_term_snow_reduction = 100.0f;
                              // Without a live load of its own the kind shows the snow by itself,
                              // so uses 0, 1 and 5 come out as 0.
                              vkcom.building_shape.live_load_kinds[6] = no_live_load;
                              // The outdoor flags are counted from その他１, so その他３ is at index 2.
                              // The flag is what lets snow reach this kind.
                              vkcom.building_shape.outdoor_load_flags[2] = -1;
                              set_line(other_3, "その他３:バルコニー 600 = 600");
                          },
                          other_3,
                          600,
                          650,
                          {600, 600, 600, 0, 600, 600},
                          {0, 0, 1050, 3000, 3000, 0},
                          {600, 600, 1650, 3000, 3600, 600}},
               loads_case{"RoofExtraLiveLoadRoundedUp",
                          [] { set_line(roof, "屋根:瓦 900 + 野地板 100 = 1000(_SY1234)"); },
                          roof,
                          1000,
                          1080,
                          {1280, 1280, 1280, 0, 1280, 1280},
                          {3035, 1300, 600, 0, 1300, 600},
                          {4315, 2580, 1880, 0, 2580, 1880}},
               loads_case{
                   "FloorExtraLiveLoadAsGiven",
                   [] { set_line(second_floor, "２階床:合板 100 = 100(_SY1234,_SH10,_SJ1)"); },
                   second_floor,
                   100,
                   110,
                   {100, 100, 100, 0, 100, 100},
                   {3034, 1310, 601, 0, 1300, 601},
                   {3134, 1410, 701, 0, 1400, 701}},
               // A choice only a file can hold.
               loads_case{"ChoiceOutsideTheTable",
                          [] {
                              // A choice with no entry in the table must count as no live load:
                              // the dead load of 100 stays and the uses get nothing added.
                              vkcom.building_shape.live_load_kinds[18] = 7;
                              set_line(wall_3, "壁３:板 100 = 100");
                          },
                          wall_3,
                          100,
                          110,
                          {100, 100, 100, 0, 100, 100},
                          {},
                          {100, 100, 100, 0, 100, 100}},
               // Walls keep their dead load only.
               loads_case{"InteriorWall",
                          [] { set_line(6, "内壁２階:ボード 400 = 400"); },
                          6,
                          400,
                          430,
                          {},
                          {},
                          {}}),
           vk_test::case_name());

// The snow share of the seismic live load is what the evaluation added: the live load
// without snow comes back once it is taken off.
TEST(SeismicSnowShare, IsWhatTheEvaluationAdded) {
    pitched_roof_building();
    general_items_area& general = vkcom.general_items;
    general.heavy_snow_flag = -1;
    general.max_snow_depth = 100.0f;
    general.seismic_snow_reduction = 35.0f;
    general.snow_slope_factor = 0.5f;
    vkcom.effective_heavy_snow_unit_weight = 30.0f;
    vkcom.building_shape.outdoor_load_flags[2] = -1;
    // Its live-load slot is not set here. That does not matter, since the check below compares
    // uses 2 and 5 of the same record, and the live load is in both.
    set_line(other_3, "その他３:バルコニー 600 = 600");
    set_line(second_floor, "２階床:合板 100 = 100");
    evaluate_dead_load_kinds();
    // The roof's share is 100 × 30 × 0.35 × 0.5 = 525. その他３ lies flat for this purpose and keeps
    // the full 1050.
    EXPECT_FLOAT_EQ(seismic_snow_share(roof), 525.0f);  // 1050 on a roof that sheds half
    EXPECT_FLOAT_EQ(seismic_snow_share(other_3), 1050.0f);
    for (int kind : {roof, other_3})
        EXPECT_FLOAT_EQ(vkcom.kkjv[kind].sval[2] - seismic_snow_share(kind), vkcom.kkjv[kind].sval[5]);
    EXPECT_FLOAT_EQ(seismic_snow_share(second_floor), 0.0f);
    EXPECT_FLOAT_EQ(seismic_snow_share(14), 0.0f);  // その他４: indoors, no dead load
    // The flags change without a new evaluation, and the share is expected to follow at once. It
    // therefore depends on the settings at the time of the call, so evaluation and query must see
    // the same settings for the subtraction above to hold.
    general.heavy_snow_flag = 0;
    general.snow_load_flag = -1;
    EXPECT_FLOAT_EQ(seismic_snow_share(roof), 0.0f);
}

struct slope_case {
    std::string name;
    float pitch_x, pitch_y;
    const char* roof_line;
    double factor;
    float sloped_total;
};

class RoofSlope : public ::testing::TestWithParam<slope_case> {};

CASE_TEST(RoofSlope, ScalesTheRoofTotalUpToFive) {
    const slope_case& c = GetParam();
    pitched_roof_building();
    vkcom.storey_heights.roof_pitch_x = c.pitch_x;
    vkcom.storey_heights.roof_pitch_y = c.pitch_y;
    // The ceiling line of 200 stays in the building, but sloped_total is expected without it: 600
    // on the steeper roof gives 650, not 850.
    set_line(roof, c.roof_line);
    evaluate_dead_load_kinds();
    // The expected factors are written to five decimals, so the tolerance is half a unit of the
    // last one.
    EXPECT_NEAR(vkcom.roof_slope_factor, c.factor, 0.000005);
    EXPECT_FLOAT_EQ(vkcom.kkjv[roof].sloped_total, c.sloped_total);
}

// The factors fit the square root of 1 + (p / 10)², where p is the larger pitch: for 4 and 3 it is
// √1.16 = 1.07703, for 0 and 10 it is √2 = 1.41421. Then 600 × 1.07703 = 646.2 gives 650 and 600 ×
// 1.41421 = 848.5 gives 850, while 600 on a flat roof is already a multiple of five and stays.
CASE_TABLE(Pitches, RoofSlope,
           vk_test::case_list(slope_case{"FlatRoundsUp", 0, 0, "屋根:瓦 603 = 603", 1.0, 605},
                              slope_case{"FlatOnFive", 0, 0, "屋根:瓦 600 = 600", 1.0, 600},
                              slope_case{"Steeper", 4, 3, "屋根:瓦 600 = 600", 1.07703, 650},
                              slope_case{"FortyFiveDegrees", 0, 10, "屋根:瓦 600 = 600", 1.41421,
                                         850}),
           vk_test::case_name());

struct item_case {
    std::string name;
    const char* line;
    const char* load_name;
    float total;
    const char* item_names[3];
    float item_values[3];
    float extra_live_loads[3];
};

class DeadLoadLine : public ::testing::TestWithParam<item_case> {};

CASE_TEST(DeadLoadLine, ReadsNameItemsAndTotal) {
    const item_case& c = GetParam();
    load_kind_record kind{};
    std::memset(&kind, 0x55, sizeof kind);  // every field read must be written
    parse_dead_load_line(c.line, 1.0, kind);
    EXPECT_STREQ(kind.load_name, c.load_name);
    EXPECT_FLOAT_EQ(kind.tval, c.total);
    for (int item = 0; item < 3; ++item) {
        // A case that lists fewer than three names leaves null pointers behind. EXPECT_STREQ tells
        // null from an empty text, so null is turned into the empty text the parser writes.
        const char* name = c.item_names[item] ? c.item_names[item] : "";
        EXPECT_STREQ(kind.item_names[item], name) << "item " << item;
        EXPECT_FLOAT_EQ(kind.item_values[item], c.item_values[item]) << "item " << item;
    }
    // The items after the third must be emptied by the parser too; otherwise the 0x55 bytes put in
    // above would still be there.
    for (int item = 3; item < 8; ++item) EXPECT_STREQ(kind.item_names[item], "") << "item " << item;
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(kind.extra_live_loads[k], c.extra_live_loads[k]);
}

// An item's value is what follows its last blank, so 瓦900 without a blank is a name with value 0.
// The total follows the equals sign, or the last blank where there is no equals sign, or is the
// whole text where there is no blank either. Blanks before the colon belong to the load name and
// are kept.
CASE_TABLE(
    Lines, DeadLoadLine,
    vk_test::case_list(
        // As the store writes it: an empty item is " +  0" and reads back empty.
        item_case{"AsStored",
                  "２階床: フローリング 150 + 合板 100 +  0 +  0 +  0 +  0 = 250(_SY200)",
                  "２階床",
                  250,
                  {"フローリング", "合板", ""},
                  {150, 100, 0},
                  {200, 0, 0}},
        item_case{
            "ValueJoinedToItsName", "屋根:瓦900 = 900", "屋根", 900, {"瓦900", "", ""}, {}, {}},
        item_case{"ItemsWithoutValues",
                  "亜鉛鉄板ぶき     : 鉄板     + 野地板 + たるき 250 =  450",
                  "亜鉛鉄板ぶき     ",
                  450,
                  {"鉄板", "野地板", "たるき"},
                  {0, 0, 250},
                  {}},
        item_case{"ListLineWithoutItems", "屋根: 1000", "屋根", 1000, {}, {}, {}},
        item_case{"NoColon", "ただの文字 120", "", 120, {}, {}, {}},
        item_case{"NoBlank", "75", "", 75, {}, {}, {}},
        // A later code wins; a code at the very end of the line counts for nothing.
        item_case{
            "LaterCodeWins", "床:板 10 = 10(_SJ5,_SJ7)_SH", "床", 10, {"板"}, {10}, {0, 0, 7}},
        item_case{"BareCode", "床:板 10 = 10(_SY)", "床", 10, {"板"}, {10}, {}}),
    vk_test::case_name());

// A whole character ends every cut text.
bool ends_on_a_character(const char* text) {
    const std::size_t length = std::strlen(text);
    // The walk has to start at the front, since the second byte of a Shift_JIS character can have
    // the value of a first byte. If the text ends in half a character, the last step of two goes
    // one past the length and the comparison fails.
    std::size_t at = 0;
    while (at < length) at += is_sjis_lead_byte(static_cast<unsigned char>(text[at])) ? 2 : 1;
    return at == length;
}

TEST(DeadLoadLineFields, LongNamesAreCutOnACharacterBoundary) {
    std::string name;
    for (int k = 0; k < 40; ++k) name += "材";  // 80 bytes
    load_kind_record kind{};
    parse_dead_load_line(name + ":" + name + " 10 = 10", 1.0, kind);
    EXPECT_LE(std::strlen(kind.load_name), 63u);
    EXPECT_TRUE(ends_on_a_character(kind.load_name));
    EXPECT_LE(std::strlen(kind.item_names[0]), 63u);
    EXPECT_TRUE(ends_on_a_character(kind.item_names[0]));
    // Up to 63 bytes fit, and the characters take two each, so 31 of them, or 62 bytes, are kept
    // and the odd byte is left unused.
    EXPECT_EQ(std::string(kind.item_names[0]), name.substr(0, 62));
}

// Totals and live loads no building has, as a damaged file may hold them.
TEST(DeadLoadLineFields, HugeNumbersStopAtTheirLimit) {
    pitched_roof_building();
    // 1e999 is beyond a double and reads as infinity, while 1e30 is finite but far above the limit
    // of 2e9. Both kinds of excess, and the negative one, have to end at the limit with their sign
    // kept.
    set_line(roof, "屋根:瓦 1e30 = 1e999(_SY1e30,_SH-1e999)");
    vkcom.general_items.snow_load_flag = -1;
    vkcom.general_items.max_snow_depth = 1e30f;
    vkcom.snow_unit_weight = 1e30f;
    // Infinity times zero is not a number, which would spread into the sums. The expected snow of
    // 0 shows that a roof that sheds everything is settled without such a product.
    vkcom.general_items.snow_slope_factor = 0.0f;
    evaluate_dead_load_kinds();
    const load_kind_record& kind = vkcom.kkjv[roof];
    EXPECT_FLOAT_EQ(kind.sloped_total, 2e9f);
    EXPECT_FLOAT_EQ(kind.sval[0], 2e9f);
    EXPECT_FLOAT_EQ(kind.sval[1], -2e9f);
    EXPECT_FLOAT_EQ(kind.sval[3], 0.0f);  // infinite snow on a roof that sheds it all
}

// The row holds texts as the user types them, numbers included. Only the first two items are
// filled, which leaves the empty ones for the compositions to treat in their different ways.
dead_load_row floor_row() {
    dead_load_row row;
    row.name = "２階床";
    row.total = "250";
    row.item_names[0] = "フローリング";
    row.item_values[0] = "150";
    row.item_names[1] = "合板";
    row.item_values[1] = "100";
    row.extra_live_loads[0] = "200";
    return row;
}

TEST(DeadLoadLineComposition, StoreWritesEveryItem) {
    EXPECT_EQ(compose_dead_load_line(floor_row()),
              "２階床: フローリング 150 + 合板 100 +  0 +  0 +  0 +  0 = 250(_SY200)");
}

TEST(DeadLoadLineComposition, BlankExtraLiveLoadLeavesABareCode) {
    dead_load_row row = floor_row();
    // Blanks are not the same as an empty text. The two extra live loads left empty write no code
    // at all, while this one still writes _SY without a number, which reads back as 0.
    row.extra_live_loads[0] = "   ";
    const std::string line = compose_dead_load_line(row);
    EXPECT_EQ(line.substr(line.find('=')), "= 250(_SY)");
    load_kind_record kind{};
    parse_dead_load_line(line, 1.0, kind);
    EXPECT_FLOAT_EQ(kind.tval, 250.0f);
    EXPECT_FLOAT_EQ(kind.extra_live_loads[0], 0.0f);
}

TEST(DeadLoadLineComposition, ListLineKeepsTheTextsAsTyped) {
    dead_load_row row = floor_row();
    // The list line trims the blanks around a value but does not reformat it, so 100.50 keeps its
    // last zero. An item with a blank name is dropped, where the stored line would write a 0 in
    // its place.
    row.item_values[1] = " 100.50 ";
    row.item_names[4] = "  ";
    EXPECT_EQ(compose_dead_load_list_line(row), "２階床: フローリング 150 + 合板 100.50 = 250(_SY200)");
    dead_load_row bare;
    bare.name = "屋根";
    bare.total = " 1000";
    // With no items there is no equals sign either; the total follows the colon directly, a form
    // the parser reads as a line without items.
    EXPECT_EQ(compose_dead_load_list_line(bare), "屋根: 1000");
}

}  // namespace
