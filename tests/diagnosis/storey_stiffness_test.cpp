// Storey strength and stiffness from the storey curves, the stiffness ratio and the two
// closing tables, fed with fixed curve results and seismic forces.

#include "diagnosis/storey_stiffness.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/shape_factors.h"
#include "diagnosis/diagnosis_results.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/diagnosis/diagnosis_tables.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace vk_test;


// Storeys 2.8 m high whose curves give Pu and K per storey index and direction, under the
// storey seismic force QE (both directions) of each storey index.
struct storey_values {
    // Goes to the curve result as the storey's strength in X and Y.
    float pu[2];
    // Drift angle is QE / K, so with QE 10 kN and K 1500 kN/rad it is 0.0067 and its inverse is
    // 150.
    float k[2];
    float qe;
};

// Puts the fixed values in place of computed curves. The helper runs first, since the loop
// replaces part of what it leaves.
void build_storeys(const std::vector<storey_values>& storeys, int structure_kind = 1) {
    build_storeys_over_earlier_results(static_cast<int>(storeys.size()), structure_kind);
    for (size_t s = 0; s < storeys.size(); ++s)
        for (int d = 0; d < 2; ++d) {
            storey_curve_results[s][d].pu = storeys[s].pu[d];
            storey_curve_results[s][d].k = storeys[s].k[d];
            // Direction comes first here and storeys count from 1, the reverse of the curve
            // results above.
            results().storey_seismic_force[d][s + 1] = storeys[s].qe;
        }
}


// Two timber storeys: storey 1 first.
const std::vector<storey_values> two_storey_values = {{{55.25f, 50.0f}, {2600.0f, 2450.5f}, 18.0f},
                                                {{30.0f, 28.4f}, {1500.0f, 1400.0f}, 10.0f}};

class storey_tables : public ::testing::Test {
protected:
    OutputFixture output;
};

// The curve values must reach the table and the results unchanged. They are stored as wall
// strength and stiffness, with nothing for the columns, and compared exactly because no arithmetic
// is expected on the way.
TEST_F(storey_tables, strength_and_stiffness_show_the_curve_values) {
    build_storeys(two_storey_values);
    const Lines lines = printed(out_strength_stiffness_table);
    const Lines expected = {
        "  耐力と剛性",
        " ┌─────────┬──────┬──────┐",
        " │                  │   耐  力   │   剛  性   │",
        " │                  │　 （kN)    │  (kN/rad)  │",
        " ├────┬────┼──────┼──────┤",
        " │   2階  │ Ｘ方向 │     30.00  │    1500.0  │",
        " ├────┤        ├──────┼──────┤",
        " │   1階  │        │     55.25  │    2600.0  │",
        " ├────┼────┼──────┼──────┤",
        " │   2階  │ Ｙ方向 │     28.40  │    1400.0  │",
        " ├────┤        ├──────┼──────┤",
        " │   1階  │        │     50.00  │    2450.5  │",
        " └────┴────┴──────┴──────┘",
    };
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(results().wall_strength[s][d], two_storey_values[s].pu[d]);
            EXPECT_EQ(results().wall_stiffness[s][d], two_storey_values[s].k[d]);
            EXPECT_EQ(results().column_strength[s][d], 0.0f);
            EXPECT_EQ(results().column_stiffness[s][d], 0.0f);
            EXPECT_EQ(results().storey_strength_copy[s][d], two_storey_values[s].pu[d]);
        }
}

// Rs is the inverse drift angle of a storey divided by the mean over the storeys. In X the
// inverses are 1500 / 10 = 150.0 and 2600 / 18 = 144.4, their mean is 147.2, and the ratios are
// 1.02 and 0.98.
TEST_F(storey_tables, stiffness_ratio_boxes_each_direction) {
    build_storeys(two_storey_values);
    // The stiffness table has to run first, because it fills the storey stiffness that the ratio
    // table divides by.
    out_strength_stiffness_table();
    const Lines lines = printed(out_stiffness_ratio_table);
    EXPECT_TRUE(holds(lines, " │   2階  │ Ｘ方向 │   10.00│  1500.0│   0.007│   150.0│    1.02│"))
        << utf8_text(lines);
    EXPECT_TRUE(holds(lines, " │   1階  │        │   18.00│  2600.0│   0.007│   144.4│    0.98│"));
    EXPECT_TRUE(holds(lines, "                                             (平均)│   147.2│"));
    // The headings of the two boxes differ in the spacing around ＱＥ, so each spelling is expected
    // once.
    EXPECT_EQ(count_of(lines, " │                  │  ＱE   │        │ 変形角 │角の逆数│  Ｒｓ  │"), 1);
    EXPECT_EQ(count_of(lines, " │                  │ ＱE    │        │ 変形角 │角の逆数│  Ｒｓ  │"), 1);
    // In Y the inverses are 1400 / 10 = 140.0 and 2450.5 / 18 = 136.1, with a mean of 138.1.
    EXPECT_NEAR(results().drift_angle_inverse[1][1], 140.0f, 0.05f);
    EXPECT_NEAR(results().drift_angle_inverse[0][1], 136.1f, 0.05f);
    EXPECT_NEAR(results().stiffness_ratio[1][1], 1.01f, 0.005f);
    EXPECT_NEAR(results().stiffness_ratio[0][1], 0.99f, 0.005f);
    EXPECT_TRUE(holds(lines, "                                             (平均)│   138.1│"));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "　剛性率");
    int boxed = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        // The mean hangs below the box in a narrower cell. Its line, and the border line that
        // starts at column 51, do not have the full width and are left out of the check.
        const bool closing = lines[i].find("(平均)") != std::string::npos ||
                             lines[i].find_first_not_of(' ') == 51;
        if (closing) continue;
        EXPECT_EQ(lines[i].size(), 73u) << utf8_text({lines[i]});
        ++boxed;
    }
    // Nine full-width lines for each direction; this also shows that the filter above has not
    // skipped the boxes themselves.
    EXPECT_EQ(boxed, 2 * 9);
}

// A set of storeys with the ratio and the reduction expected for the lowest one in X. The last
// field is the reduction, a factor of at most 1, and not its reciprocal that the shape factor
// table shows as Fs.
struct ratio_case {
    const char* name;
    std::vector<storey_values> storeys;
    float rs;  // of storey index 0, X
    float fs;
};

class stiffness_ratio : public ::testing::TestWithParam<ratio_case> {};

// The stiffnesses 6 and 14 have the mean 10, so Rs is 0.6 and nothing is reduced yet. With 3 and
// 17 the mean is again 10, Rs is 0.3, and the reduction is 1 / (2 - 0.3 / 0.6) = 1 / 1.5.
CASE_TEST(stiffness_ratio, reduces_the_held_strength_of_a_soft_storey) {
    const ratio_case& c = GetParam();
    build_storeys(c.storeys);
    out_strength_stiffness_table();
    out_rigid_floor_stiffness_ratio();
    EXPECT_NEAR(results().stiffness_ratio[0][0], c.rs, 1e-4);
    EXPECT_NEAR(results().stiffness_ratio_reduction[0][0], c.fs, 1e-4);
    // The copy has to follow the reduction exactly.
    EXPECT_EQ(results().stiffness_ratio_reduction_copy[0][0], results().stiffness_ratio_reduction[0][0]);
}

// With QE 1 kN a storey's rs is its stiffness.
CASE_TABLE(
    cases, stiffness_ratio,
    vk_test::case_list(
        ratio_case{"one_storey", {{{10, 10}, {500, 500}, 5}}, 1.0f, 1.0f},
        ratio_case{"rs_0_6", {{{1, 1}, {6, 6}, 1}, {{1, 1}, {14, 14}, 1}}, 0.6f, 1.0f},
        ratio_case{"rs_0_3", {{{1, 1}, {3, 3}, 1}, {{1, 1}, {17, 17}, 1}}, 0.3f, 1.0f / 1.5f},
        // Curves that give no stiffness leave the direction without a ratio, neither Rs nor
        // the reduction of a soft storey.
        ratio_case{
            "curves_without_stiffness", {{{1, 1}, {0, 0}, 1}, {{1, 1}, {0, 0}, 1}}, 0.0f, 0.0f}),
    case_name{});

// With structure kind 2 and no secondary design, storey 1 is missing from the rows and from the
// mean as well. Storey 2 is then compared with itself: mean 150.0 and Rs 1.0.
TEST_F(storey_tables, leave_out_a_concrete_first_storey_without_secondary_design) {
    build_storeys(two_storey_values, 2);
    const Lines strength = printed(out_strength_stiffness_table);
    const Lines ratio = printed(out_stiffness_ratio_table);
    for (const Lines* lines : {&strength, &ratio})
        for (const std::string& line : *lines)
            EXPECT_EQ(line.find("   1階  "), std::string::npos) << utf8_text({line});
    EXPECT_NEAR(results().stiffness_ratio[1][0], 1.0f, 1e-5);
    EXPECT_TRUE(holds(ratio, "                                             (平均)│   150.0│"));
}

// With secondary design on, storey 1 counts again, but through its entered displacement: 0.012 m
// over a height of 3.0 m is a drift of 0.004 and an inverse of 250. The mean with the 150 of
// storey 2 is 200, which gives 1.25 and 0.75.
TEST_F(storey_tables, count_a_concrete_first_storey_by_its_entered_drift) {
    build_storeys(two_storey_values, 2);
    vkcom.design_policy.secondary_design_flag = 1;
    vkcom.design_policy.first_storey_structural_height = 3.0f;
    vkcom.design_policy.seismic_displacement_x = 0.012f;
    // This force replaces the 18 kN of the storey values for storey 1: the table shows 60.00, and
    // 60 / 0.004 gives the stiffness of about 15000.
    for (int d = 0; d < 2; ++d) qi(vkcom.kcal[1], d) = 60.0f;
    out_strength_stiffness_table();
    const Lines lines = printed(out_stiffness_ratio_table);
    EXPECT_NEAR(results().storey_stiffness[0][0], 15000.1f, 0.05f);
    EXPECT_NEAR(results().drift_angle[0][0], 0.004f, 1e-6);
    EXPECT_NEAR(results().drift_angle_inverse[0][0], 250.0f, 0.01f);
    EXPECT_NEAR(results().stiffness_ratio[0][0], 1.25f, 1e-4);
    EXPECT_NEAR(results().stiffness_ratio[1][0], 0.75f, 1e-4);
    EXPECT_TRUE(holds(lines, " │   1階  │        │   60.00│ 15000.1│   0.004│   250.0│    1.25│"))
        << utf8_text(lines);
    // Y has no displacement to divide by, so the stiffness is set to this fixed large value
    // instead.
    EXPECT_EQ(results().storey_stiffness[0][1], 999999.9f);
    // Without a drift entered in Y the first storey counts as rigid there, and the stiffness
    // ratios and the shape factors say so.
    const Lines factors = printed(out_reduction_factors);
    const Lines rigid = {"  ※ 1階 Ｙ方向：層間変位の入力がないため剛とみなして剛性率を算定します"};
    for (const Lines* table : {&lines, &factors}) {
        Lines notes;
        // Collects the lines that begin with the note mark, so that the comparison fails on a
        // missing note as well as on an additional one.
        std::copy_if(table->begin(), table->end(), std::back_inserter(notes),
                     [](const std::string& line) { return line.rfind("  ※", 0) == 0; });
        EXPECT_EQ(notes, rigid) << utf8_text(*table);
    }
}

// On a page with fewer than 50 lines left the stiffness-ratio table starts a new page; the
// printed page is kept as a picture in the build folder.
TEST(printed_stiffness_ratio, starts_a_new_page_when_the_page_is_nearly_full) {
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
    build_storeys(two_storey_values);
    // Fills the stiffness that the ratio table needs, and does so before the print document
    // begins, so that its text stays off the page.
    out_strength_stiffness_table();
    begin_printed_report();
    set_line_count(50);
    out_stiffness_ratio_table();
    const Lines lines = current_text_target_lines();
    // Two boxes of 11 lines each follow the heading.
    ASSERT_GE(lines.size(), 25u);
    // The last 25 lines are the form feed, a blank line, the heading and the 22 lines of the two
    // boxes. The break must therefore come before the heading and not between it and its boxes.
    EXPECT_EQ(Lines(lines.end() - 25, lines.end() - 22), (Lines{"\f", " ", "　剛性率"}));
    EXPECT_EQ(count_of(lines, "\f"), 1);
    print_text_target(10, 6);
    end_print_document();
    // The lines above the break are blank: no sheet for them, the table on the first.
    EXPECT_EQ(pdf_page_texts(output.pdf_file()).size(), 1u);
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/stiffness_ratio_table.png"));
}

}  // namespace
