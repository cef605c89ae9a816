// The check of one column on C1: its combinations, section and allowable stresses, the wind
// on outer columns by their place against the outside, snow, bearing, the columns that
// cannot be checked, the pressure coefficient and the length under zone analysis.
#include "tests/calc/column_model.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The expected figures rest on C1: columns at X1 to X4 and Y1 to Y3, 2 m apart, 10.5 cm square and
// 3 m long, with 10 kN of long-term force.
class ColumnCheckTest : public ColumnModelTest {};

// i = 10.5 / √12 = 3.03109 cm, λ = lk / i = 300 / 3.03109 = 98.9743, fk = (1.3 - 0.01 λ) fc
// = 0.310257 x 600 = 186.154 N/cm2; the short-term value 1.818 times that.
TEST_F(ColumnCheckTest, InnerColumnSectionStressesAndRatios) {
    start_c1();
    const column_check_work work = check_at(2, 2);
    expect_ratio(work.radius, 3.0310889, "radius of gyration");
    expect_ratio(work.slenderness, 98.974332, "slenderness");
    expect_ratio(work.lfk, 186.154009, "lfk");
    expect_ratio(work.sfk, 338.427988, "sfk");
    expect_ratio(work.area, 110.25, "A");
    // The bearing area is the section less the tenon: 110.25 - 9 = 101.25 cm2.
    expect_ratio(work.bearing_area, 101.25, "Ae");
    // The largest short-term force adds the full seismic force, 10000 + 3000 N. The one used for
    // bearing takes 0.8 of it, 10000 + 0.8 x 3000 = 12400 N.
    expect_ratio(work.n_short_max, 13000, "largest short-term force");
    expect_ratio(work.n_short_beta_max, 12400, "largest short-term force with beta");
    // Compression divides by A and the buckling stress, 10000 / (110.25 x 186.154) = 0.4872.
    // Bearing divides by Ae and 200 N/cm2, 10000 / (101.25 x 200) = 0.4938, and its short-term
    // allowable is again 1.818 times the long-term one.
    expect_ratio(work.long_compression_ratio, 0.487247, "long compression");
    expect_ratio(work.short_compression_ratio, 0.348416, "short compression");
    expect_ratio(work.long_bearing_ratio, 0.493827, "long bearing");
    expect_ratio(work.short_bearing_ratio, 0.336824, "short bearing");
    // No wind reaches an inner column, so the bending part is 0 and what remains is the long-term
    // force over the short-term capacity: 10000 / (110.25 x 338.428) = 0.2680.
    for (int k = 0; k < 4; ++k) expect_ratio(work.combined_ratios[k], 0.268013, "combined");
    EXPECT_EQ(work.wind_direction, 0);
    EXPECT_EQ(work.width[0], 0.0);
    EXPECT_EQ(work.width[1], 0.0);
    EXPECT_TRUE(warnings().empty());
}

// Outer columns take wind over half the distance to the next column along their wall, in
// the direction the wall faces; beta is 0.5 across a wall that runs on through the node.
TEST_F(ColumnCheckTest, OuterColumnsTakeTheWindOfTheirWall) {
    // Direction 0 is no wind, 1 wind in X, 2 wind in Y and 3 both, as at a corner. Corners have
    // half the width in each direction, and the two directions are checked separately, so half the
    // bending part is added to 0.268013 in each.
    const struct {
        int x, y;
        int wind_direction;
        double width_x, width_y;  // cm
        double windward_x, windward_y, leeward_x, leeward_y;
        // At X2/Y1 the wall runs on in X, so X gives 10000 + 0.5 x 3000 = 11500 N while Y gives
        // 10000 + 0.8 x 2000 = 11600 N. The larger governs: 11600 / (101.25 x 363.6) = 0.3151.
        double short_bearing;
    } cases[] = {
        {2, 1, 2, 0, 200, 0.268013, 0.695655, 0.268013, 0.439069, 0.315093},
        {1, 2, 1, 200, 0, 0.695655, 0.268013, 0.439069, 0.268013, 0.336824},
        {1, 1, 3, 100, 100, 0.481834, 0.481834, 0.353541, 0.353541, 0.336824},
        {4, 3, 3, 100, 100, 0.481834, 0.481834, 0.353541, 0.353541, 0.336824},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("X" + std::to_string(c.x) + "/Y" + std::to_string(c.y));
        start_c1();
        const column_check_work work = check_at(c.x, c.y);
        EXPECT_EQ(work.wind_direction, c.wind_direction);
        expect_ratio(work.width[0], c.width_x, "width X");
        expect_ratio(work.width[1], c.width_y, "width Y");
        expect_ratio(work.combined_ratios[0], c.windward_x, "windward X");
        expect_ratio(work.combined_ratios[1], c.windward_y, "windward Y");
        expect_ratio(work.combined_ratios[2], c.leeward_x, "leeward X");
        expect_ratio(work.combined_ratios[3], c.leeward_y, "leeward Y");
        expect_ratio(work.short_bearing_ratio, c.short_bearing, "short bearing");
    }
}

TEST_F(ColumnCheckTest, EdgeColumnWindLoadAndMoment) {
    start_c1();
    const column_check_work work = check_at(2, 1);
    // 100000 over the 200 cm width is 500 N/m2, or 10 N per cm of column. The moment is that of a
    // simple beam, 10 x 300² / 8 = 112500 N cm. The leeward load is 0.4 of the windward one.
    expect_ratio(work.w_y, 100000, "w_y");
    expect_ratio(work.m_y, 112500, "m_y");
    expect_ratio(work.w_y_leeward, 40000, "leeward w_y");
    EXPECT_EQ(work.w_x, 0.0);
    EXPECT_EQ(work.cf_windward, 1.0);
    EXPECT_EQ(work.cf_leeward, 0.4);
}

// The walk along the wall goes on to the next column; without one it ends on the outermost
// grid line.
TEST_F(ColumnCheckTest, WindWidthWalksToTheNextColumn) {
    // Half the distance to each side is summed: 100 + 100 = 200 cm as built. Without X3 the walk
    // reaches X4, 100 + 200 = 300 cm. Without X1 it still ends on the X1 line, so the width stays
    // 200 cm.
    const struct {
        const char* name;
        std::function<void()> change;
        double width_y;
    } cases[] = {
        {"next columns at 2 m", [] {}, 200},
        {"no column at X3: to X4", [] { remove_column(3, 1); }, 300},
        {"no column at X1: to the first line", [] { remove_column(1, 1); }, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        // The change must follow start_c1, which sets the model up afresh for each case.
        c.change();
        const column_check_work work = check_at(2, 1);
        expect_ratio(work.width[1], c.width_y, "width Y");
    }
}

TEST_F(ColumnCheckTest, HorizontalForcesComeFromTheStressSetWhenTheCheckGoesByStress) {
    start_c1();
    vkcom.horizontal_check_by_stress = 1;
    // The entry of X2/Y2: row Y2 times the four X lines, plus X2, both counted from 0.
    node_force_record& entry = result_lists.node_force_blocks[0][1 * 4 + 1];
    // The stress set holds kN with a sign. The check takes the size in N, so -4 becomes 4000, and
    // these forces replace C1's own seismic and wind forces instead of adding to them.
    entry.values[node_force_seismic_wall_end_force] = -4;
    entry.values[node_force_seismic_wall_end_force + 1] = 5;
    entry.values[node_force_wind_wall_end_force] = 6;
    entry.values[node_force_wind_wall_end_force + 1] = -7;
    const column_check_work work = check_at(2, 2);
    EXPECT_EQ(work.e_axial[0], 4000.0);
    EXPECT_EQ(work.e_axial[1], 5000.0);
    EXPECT_EQ(work.w_axial[0], 6000.0);
    EXPECT_EQ(work.w_axial[1], 7000.0);
    // Pairs of long-term force plus and minus one horizontal force, in the order seismic X,
    // seismic Y, wind X, wind Y; the first pair is 10000 ± 4000.
    const double expected[8] = {14000, 6000, 15000, 5000, 16000, 4000, 17000, 3000};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(work.n_short[k], expected[k]) << k;
    expect_ratio(work.n_short_max, 17000, "largest");
}

TEST_F(ColumnCheckTest, SnowRaisesTheForcesAndFactorsTheStresses) {
    // In the heavy-snow case the long-term snow force is 10000 + 0.7 x 2000 = 11400 N and the
    // seismic one 10000 + 0.35 x 2000 + 3000 = 13700 N. The stresses become 186.154 x 1.3 and
    // 338.428 x 0.8. Short-term compression is then governed by snow, 12000 / (110.25 x 270.742) =
    // 0.4020, but long-term compression still by the case without snow.
    const struct {
        const char* name;
        int heavy, snow;
        float ns;
        int mode;
        double long_factor, short_factor;
        double n_long_snow, n_snow_short, n_short_max;
        double lfk, sfk, long_compression, short_compression;
    } cases[] = {
        {"heavy snow", 1, 0, 2, 2, 1.3, 0.8, 11400, 12000, 13700, 242.000211, 270.742390,
         0.487247, 0.402019},
        {"heavy snow, no snow force", 1, 0, 0, 0, 0, 0, 10000, 10000, 13000, 186.154009,
         338.427988, 0.487247, 0.348416},
        {"snow outside heavy-snow areas", 0, 1, 2, 10, 1.0, 0.8, 10000, 12000, 13000,
         186.154009, 338.427988, 0.487247, 0.348416},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        vkcom.general_items.heavy_snow_flag = c.heavy;
        vkcom.general_items.snow_load_flag = c.snow;
        // The reductions are percentages of the snow force: 70 keeps 0.7 of it and 100 keeps the
        // whole.
        vkcom.general_items.long_term_snow_reduction = 70;
        vkcom.seismic_combination_snow_reduction = 35;
        vkcom.wind_combination_snow_reduction = 35;
        vkcom.short_term_snow_reduction = 100;
        // A fresh node_forces already carries C1's forces, 10 kN long-term and 3 and 2 kN seismic,
        // so a case changes just the field it is about.
        node_forces forces;
        forces.ns = c.ns;
        set_forces(2, 2, forces);
        const column_check_work work = check_at(2, 2);
        EXPECT_EQ(work.snow_mode, c.mode);
        expect_ratio(work.long_snow_factor, c.long_factor, "long-term factor");
        expect_ratio(work.short_snow_factor, c.short_factor, "short-term factor");
        expect_ratio(work.n_long_snow, c.n_long_snow, "long-term with snow");
        expect_ratio(work.n_snow_short, c.n_snow_short, "short-term snow");
        expect_ratio(work.n_short_max, c.n_short_max, "largest short-term");
        expect_ratio(work.lfk, c.lfk, "lfk");
        expect_ratio(work.sfk, c.sfk, "sfk");
        expect_ratio(work.long_compression_ratio, c.long_compression, "long compression");
        expect_ratio(work.short_compression_ratio, c.short_compression, "short compression");
    }
}

// The slenderness takes the smaller side, so a column entered wider than deep is not taken
// as more slender-proof than it is. λ = lk / i with i = d / √12 (3.03109 cm for 10.5 cm):
// the lengths are λ x i.
TEST_F(ColumnCheckTest, SlendernessAndBucklingStress) {
    // The lengths land on the limits of the buckling formula: up to 30 the stress is the full fc
    // of 600, at 100 it is 0.3 fc = 180, and at 200 it is 0.3 fc / 2² = 45. A second side of 0
    // means a square column.
    const struct {
        float d, second, length;
        double slenderness, lfk;
    } cases[] = {
        {10.5f, 0, 0.9093267f, 30, 600},
        {10.5f, 0, 3.0310889f, 100, 180},
        {10.5f, 0, 6.0621778f, 200, 45},
        {12.0f, 10.5f, 3.0f, 98.974332, 186.154009},
        {10.5f, 12.0f, 3.0f, 98.974332, 186.154009},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " x " + std::to_string(c.second) + " at " +
                     std::to_string(c.length));
        start_c1();
        column_record& column = column_at(2, 2);
        column.d = c.d;
        column.size_y() = c.second;
        column.column_length = c.length;
        const column_check_work work = check_at(2, 2);
        // The model keeps sizes and lengths as floats, so the results can only be near the round
        // values.
        EXPECT_NEAR(work.slenderness, c.slenderness, 1e-4);
        EXPECT_NEAR(work.lfk, c.lfk, 1e-3);
    }
}

// A column may be at most 150 slender (Order Art. 43): λ = lk / i with i = 10.5 / √12 =
// 3.03109 cm, so 4.5466 m gives 150.0 and passes, 4.56 m gives 150.44 and fails with its
// own warning line. Under 1 kN the column is far from its capacity: its lfk = 0.3 fc / (λ /
// 100)² = 79.5 N/cm2 takes 1000 / (110.25 x 79.5) = 0.11.
TEST_F(ColumnCheckTest, AColumnMoreSlenderThan150Fails) {
    const struct {
        float length;
        std::vector<std::string> lines;
    } cases[] = {
        {4.5466f, {}},
        {4.56f, {located_line("計算エラー", 2, 2, "の柱の有効細長比が150を超えています。")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        start_c1();
        node_forces light;
        // With so little long-term force no strength check can fail, so a line in the log can only
        // come from the slenderness.
        light.n = 1;
        set_forces(2, 2, light);
        column_at(2, 2).column_length = c.length;
        clear_warnings();
        const column_check_work work = check_at(2, 2);
        EXPECT_LT(work.long_compression_ratio, 0.2);
        EXPECT_EQ(warnings(), c.lines);
        clear_warnings();
        // The output pass goes over the same column again and must not repeat the slenderness
        // line.
        check_at(2, 2, column_output_pass);
        EXPECT_TRUE(warnings().empty());
    }
}

TEST_F(ColumnCheckTest, BearingByTheColumnBase) {
    // Shapes 1 and 2 need no bearing check. The plate is compared by force: 10000 / 12500 = 0.8,
    // and 12400 / (12500 x 2 / 1.1) = 0.5456. Studs enlarge the area for the short-term check
    // alone, 12400 / (121.25 x 363.6) = 0.2813. Raising multiplies the allowable stress by 1.5 /
    // 1.1, so both ratios drop by that factor.
    const struct {
        const char* name;
        int base_shape;
        float base_value;
        int lowest_raised;
        double long_bearing, short_bearing;
    } cases[] = {
        {"through column", 1, 0, 0, 0, 0},
        {"on the foundation", 2, 0, 0, 0, 0},
        {"plate of 12.5 kN", 3, 12.5f, 0, 0.8, 0.5456},
        {"studs adding 20 cm2", 4, 20, 0, 0.493827, 0.281265},
        {"raised at the lowest storey", 0, 0, 1, 0.362140, 0.247004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        column_record& column = column_at(2, 2);
        column.base_shape() = static_cast<int16_t>(c.base_shape);
        column.base_value() = c.base_value;
        // Set for each case, also to 0, so that the raised allowable applies to the last case
        // alone.
        vkcom.allow_lowest_embedment = c.lowest_raised;
        const column_check_work work = check_at(2, 2);
        expect_ratio(work.long_bearing_ratio, c.long_bearing, "long bearing");
        expect_ratio(work.short_bearing_ratio, c.short_bearing, "short bearing");
        EXPECT_EQ(work.bearing_raised, c.lowest_raised);
    }
}

// A column that cannot be checked is named once and left without ratios; nothing is
// divided by zero and no row outside the timber table is read.
TEST_F(ColumnCheckTest, ColumnsThatCannotBeCheckedAreNamed) {
    const std::string unset = "の柱材種[ %d ]の許容応力度を入力して下さい。";
    const struct {
        const char* name;
        std::function<void(column_record&)> change;
        std::string line;
    } cases[] = {
        {"width 0", [](column_record& c) { c.d = 0; },
         located_line("入力エラー", 2, 2, "の柱のサイズが０なので、検定から除外。")},
        {"tenon as large as the section",
         [](column_record& c) { c.tenon_size[0] = c.tenon_size[1] = 10.5f; },
         located_line("入力エラー", 2, 2, "の柱のほぞ面積が断面積以上なので、検定から除外。")},
        {"grade 13", [](column_record& c) {
             set_grade(13, 600, 450, 750, 200);  // a row the table keeps beyond its twelve
             c.k = 13;
         },
         located_line("入力エラー", 2, 2, "の柱材種[ 13 ]の許容応力度を入力して下さい。")},
        {"grade 0", [](column_record& c) { c.k = 0; },
         located_line("入力エラー", 2, 2, "の柱材種[ 0 ]の許容応力度を入力して下さい。")},
        {"support grade 14", [](column_record& c) { c.second_kind = 14; },
         located_line("入力エラー", 2, 2, "の柱材種[ 14 ]の許容応力度を入力して下さい。")},
        {"grade 2 without compression",
         [](column_record& c) {
             set_grade(2, 0, 450, 750, 200);
             // Grade 2 is a valid row, but its compression stress of 0 would end up as a divisor,
             // so it is reported like a grade that was never entered.
             c.k = 2;
         },
         "入力エラー   階[ 1 ] X[X2] Y[Y2] の柱材種[ 2 ]の許容応力度を入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        c.change(column_at(2, 2));
        clear_warnings();
        // Both passes leave the column before any ratio or stress is worked out, and each writes
        // the line once, which makes the two copies expected below.
        for (int mode : {column_design_pass, column_output_pass}) {
            const column_check_work work = check_at(2, 2, mode);
            EXPECT_EQ(work.long_compression_ratio, 0.0);
            EXPECT_EQ(work.lfk, 0.0);
        }
        EXPECT_EQ(warnings(), std::vector<std::string>(2, c.line));
    }
}

// Under the newer rule the coefficient is 0.8 kz + 0.2. The tall cases have a mean roof height of
// (6 + 8) / 2 = 7 m and Zb = 5 m, so up to Zb kz = (5 / 7)^0.4 = 0.8741 and the coefficient is
// 0.8993.
TEST_F(ColumnCheckTest, WallPressureCoefficient) {
    const struct {
        const char* name;
        int flag;
        bool tall;
        int storey;
        double coefficient;
    } cases[] = {
        {"old wind pressure", 0, false, 0, 0.9},
        {"mean roof height below Zb", 1, false, 0, 1.0},
        {"first storey below Zb", 1, true, 0, 0.899260},
        {"second storey at Zb", 1, true, 1, 0.899260},
        {"third storey above Zb", 1, true, 2, 1.043892},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        if (c.tall) {
            storey_heights_area& heights = vkcom.storey_heights;
            heights.eaves_height = 6.0f;
            heights.maximum_height = 8.0f;
            heights.first_floor_height = 0.5f;
            // Storey mid-heights become 0.5 + 1.5 = 2 m, 5 m and 8 m. The second lies exactly on
            // Zb and still takes the value below it; the third gives kz = (8 / 7)^0.4 = 1.0549 and
            // 1.0439.
            for (float& height : heights.storey_height) height = 3.0f;
        }
        expect_ratio(wall_pressure_coefficient(c.flag, c.storey), c.coefficient, "cf");
    }
}

TEST_F(ColumnCheckTest, ZoneAnalysisTakesTheHeightOfTheColumnsZone) {
    start_c1();
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_analysis_flag = 1;
    zones.zone_direction = 0;
    // X1 lies in the first zone, X3 in the second and X2 on the boundary between them, where the
    // longer length is taken.
    zones.zone_boundary_line = 2;
    zones.zone_records[0].zone_heights[0] = 2.8f;
    zones.zone_records[1].zone_heights[0] = 3.2f;
    zones.zone_records[0].zone_heights[6] = 0;
    zones.zone_records[1].zone_heights[6] = 0;
    const double expected[3] = {2.8, 3.2, 3.2};
    for (int x = 1; x <= 3; ++x) {
        const column_check_work work = check_at(x, 2);
        EXPECT_NEAR(work.lk, expected[x - 1], 1e-6) << "X" << x;
    }
    // The deduction is that of the zone whose height is taken.
    zones.zone_records[1].zone_heights[6] = 0.5f;
    // On the boundary the lengths are compared after the deduction: 2.8 - 0 beats 3.2 - 0.5 = 2.7,
    // so X2 changes to the first zone while X3 gets 2.7.
    EXPECT_NEAR(check_at(2, 2).lk, 2.8, 1e-6);
    EXPECT_NEAR(check_at(3, 2).lk, 2.7, 1e-6);
}

}  // namespace
}  // namespace vk_test
