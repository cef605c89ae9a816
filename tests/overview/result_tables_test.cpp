// The calculation result tables of the report: seismic forces, force sharing, wall
// quantities, storey drift and eccentricity, filled from transferred results or printed as
// the empty frame.
#include "tests/overview/report_table_fixture.h"

#include "overview/result_tables.h"
#include "platform/text.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

namespace vk_test {
namespace {

using F = doc_field;
using table_routine = int (*)(int, const overview_document&);

double row_y(int row) { return 260.0 - 4.0 * row; }
double rule_y(int row) { return 260.3 - 4.0 * row; }
double text_x(int column) { return 20.0 + 1.6 * column; }
double rule_x(int column) { return 19.2 + 1.6 * column; }

// The five routines share one signature, start line and document in, next line out, so a rule
// common to them can be checked in one loop.
constexpr table_routine all_tables[] = {seismic_force_table, force_sharing_table, wall_quantity_table,
                                        storey_drift_table, eccentricity_table};

// Storey labels "n", "n−1", ... from the top in every table, X and Y.
void label_storeys(overview_document& d, int storeys) {
    // Row 0 is the top storey: three storeys give 3, 2, 1. Capacity labels are stored once per
    // direction, while each of the other fields serves X and Y together.
    for (int row = 0; row < storeys; ++row) {
        const std::string label = platform::format_text("%d", storeys - row);
        for (F field : {F::seismic_storey, F::wall_quantity_storey, F::drift_storey}) d.set_text(field, label, row);
        for (int direction = 0; direction < 2; ++direction) d.set_text(F::capacity_storey, label, row, direction);
    }
}

class ResultTables : public ReportTableTest {
protected:
    // Results that a test does not set keep the values of a new document. Without the transfer
    // flag the tables would draw the empty frame instead of storey rows.
    static overview_document transferred(int storeys) {
        overview_document d = new_document();
        d.set_integer(F::model_transferred, 1);
        d.set_integer(F::storey_count, storeys);
        d.set_integer(F::storeys_above, storeys);
        label_storeys(d, storeys);
        return d;
    }

    // Compares whole texts, padding included, so a storey cell is found only with its leading
    // blanks.
    int count_of(const std::string& text) const {
        int found = 0;
        for (const PlacedText& placed : texts()) found += placed.text == text;
        return found;
    }
};

struct frame_case {
    const char* name;
    table_routine table;
    const char* heading;
    int heading_column;
    int heading_row;
    // Millimetres added to the row's height, positive upwards: −2 sets the heading half a row
    // lower, between two rows.
    double heading_dy;
    int first_row;   // the empty frame's first row, drawn from line 10
    int right_edge;
    int tick_column;
    int next_line;
};

class EmptyFrames : public ResultTables, public ::testing::WithParamInterface<frame_case> {};

CASE_TEST(EmptyFrames, WithoutATransferTheHeadingStandsOverTwoBlocksOfTenRows) {
    const frame_case& c = GetParam();
    EXPECT_EQ(c.table(10, new_document()), c.next_line);
    EXPECT_TRUE(has_text(c.heading, text_x(c.heading_column), row_y(c.heading_row) + c.heading_dy));
    EXPECT_TRUE(has_text("Ｘ", text_x(6), row_y(c.first_row + 4)));
    EXPECT_TRUE(has_text("Ｙ", text_x(6), row_y(c.first_row + 14)));
    for (int across : {10, 20})
        EXPECT_TRUE(has_rule(rule_x(4), rule_y(c.first_row + across), rule_x(c.right_edge),
                             rule_y(c.first_row + across)));
    EXPECT_TRUE(has_rule(rule_x(c.right_edge), rule_y(c.first_row), rule_x(c.right_edge), rule_y(c.first_row + 20)));
    // Inside a block the rows are marked by short ticks at both sides, checked here next to the
    // ends of each block. Ten rows down the full rule parts X from Y, so no separate tick may
    // stand there.
    for (int k : {1, 9, 11, 19}) {
        EXPECT_TRUE(has_rule(rule_x(c.tick_column), rule_y(c.first_row + k), rule_x(c.tick_column + 1),
                             rule_y(c.first_row + k)))
            << k;
        EXPECT_TRUE(has_rule(rule_x(c.right_edge - 1), rule_y(c.first_row + k), rule_x(c.right_edge),
                             rule_y(c.first_row + k)))
            << k;
    }
    EXPECT_FALSE(has_rule(rule_x(c.tick_column), rule_y(c.first_row + 10), rule_x(c.tick_column + 1),
                          rule_y(c.first_row + 10)));
}

CASE_TABLE(
    ResultTables, EmptyFrames,
    vk_test::case_list(
        frame_case{"Seismic", seismic_force_table, "Ｗi(kN)", 19, 16, -2, 18, 100, 4, 26},
        frame_case{"Sharing", force_sharing_table, "許容せん断耐力", 53, 17, 2, 19, 70, 11, 27},
        frame_case{"WallQuantity", wall_quantity_table, "存在壁量(m)", 85, 17, 0, 18, 100, 11, 26},
        frame_case{"Drift", storey_drift_table, "剛性率", 74, 17, 0, 19, 92, 11, 27},
        frame_case{"Eccentricity", eccentricity_table, "偏心率", 58, 17, -2, 19, 76, 11, 27}),
    case_name{});

TEST_F(ResultTables, SeismicRowsListTheStoreysFromTheTopForXThenY) {
    overview_document d = transferred(2);
    // The last index is the direction, 0 for X and 1 for Y, so 98.70 must appear two rows below
    // 123.46 in the same column.
    d.set_real(F::seismic_wi, 123.456, 0, 0);
    d.set_real(F::seismic_wi, 98.7, 0, 1);
    d.set_real(F::seismic_ai, 1.2345, 1, 0);
    // Line 10: the heading at rows 16-17, X at rows 18-19, Y at rows 20-21.
    EXPECT_EQ(seismic_force_table(10, d), 15);
    EXPECT_TRUE(has_text("    2", text_x(10), row_y(18)));
    EXPECT_TRUE(has_text("    1", text_x(10), row_y(19)));
    EXPECT_TRUE(has_text("    2", text_x(10), row_y(20)));
    EXPECT_TRUE(has_text("Ｘ", text_x(6), row_y(18)));
    EXPECT_TRUE(has_text("Ｙ", text_x(6), row_y(20)));
    EXPECT_EQ(count_of("Ｘ") + count_of("Ｙ"), 2);
    EXPECT_TRUE(has_text("   123.46", text_x(17), row_y(18)));
    EXPECT_TRUE(has_text("    98.70", text_x(17), row_y(20)));
    EXPECT_TRUE(has_text(" 1.234", text_x(54), row_y(19)));
    // A zero result is printed.
    EXPECT_TRUE(has_text("   0.000", text_x(64), row_y(18)));
    // This upright rule is drawn one row at a time, so the piece beside a single storey can be
    // looked up.
    EXPECT_TRUE(has_rule(rule_x(28), rule_y(19), rule_x(28), rule_y(20)));
    EXPECT_TRUE(has_rule(rule_x(4), rule_y(20), rule_x(100), rule_y(20)));
    EXPECT_TRUE(has_rule(rule_x(4), rule_y(22), rule_x(100), rule_y(22)));
    EXPECT_FALSE(has_rule(rule_x(4), rule_y(19), rule_x(100), rule_y(19)));
}

TEST_F(ResultTables, DriftValuesAreShownInMillimetresAndCutDown) {
    overview_document d = transferred(2);
    for (int row = 0; row < 2; ++row) d.set_real(F::drift_storey_height, 2.9, row, 0);
    // Heights are kept in metres and displacements in centimetres: 2.9 shows as 2900 and 2.90 as
    // 29.00.
    d.set_real(F::drift_displacement, 2.90, 0, 0);
    // The inverse angles 100 and 300 average 200, which gives the ratios 0.5 and 1.5; Fs for 0.5
    // is 2 − 0.5 / 0.6 = 1.1667. All of them are set by hand, and the table prints what is stored.
    d.set_real(F::drift_inverse_angle, 100.0, 0, 0);
    d.set_real(F::drift_stiffness_ratio, 0.5, 0, 0);
    d.set_real(F::drift_fs, 1.166, 0, 0);
    d.set_real(F::drift_inverse_angle, 300.0, 1, 0);
    d.set_real(F::drift_stiffness_ratio, 1.5, 1, 0);
    d.set_real(F::drift_fs, 1.0, 1, 0);
    // Chosen to tell cutting from rounding: 142.9 must show 142 and 0.6789 must show 0.678, where
    // rounding would give 143 and 0.679.
    d.set_real(F::drift_inverse_angle, 142.9, 0, 1);
    d.set_real(F::drift_stiffness_ratio, 0.6789, 0, 1);
    // Line 10: X rows 19 (storey 2) and 20 (storey 1), Y rows 21 and 22.
    EXPECT_EQ(storey_drift_table(10, d), 16);
    struct cell {
        const char* text;
        int column;
        int row;
    };
    for (const cell& c : {cell{" 2900", 19, 20}, cell{"1/   300", 62, 20}, cell{"  1.500", 73, 20},
                          cell{"  1.000", 82, 20}, cell{"  29.00", 49, 19}, cell{"1/   100", 62, 19},
                          cell{"  0.500", 73, 19}, cell{"  1.166", 82, 19}, cell{"1/   142", 62, 21},
                          cell{"  0.678", 73, 21}})
        EXPECT_TRUE(has_text(c.text, text_x(c.column), row_y(c.row)));
    // 最大層間変位 and 最大層間変形角 stay empty.
    for (int column = 27; column < 46; ++column) EXPECT_FALSE(anything_at(text_x(column), row_y(19))) << column;
}

// Storey 2 has no drift result, so neither storey has a stiffness ratio or Fs: the cells
// stay blank instead of showing a failing 0.000 and 2.000.
TEST_F(ResultTables, DriftNeverCheckedLeavesTheRatioCellsBlank) {
    overview_document d = transferred(2);
    for (int row = 0; row < 2; ++row) d.set_real(F::drift_storey_height, 2.9, row, 0);
    // Storey 1 (row 1) alone gets a result. A ratio needs the mean over the storeys, so one
    // missing storey takes it away from both, while storey 1 still shows its own angle.
    d.set_real(F::drift_displacement, 0.97, 1, 0);
    d.set_real(F::drift_inverse_angle, 300.0, 1, 0);
    // Line 10: X rows 19 (storey 2) and 20 (storey 1).
    EXPECT_EQ(storey_drift_table(10, d), 16);
    EXPECT_TRUE(has_text("1/   300", text_x(62), row_y(20)));
    EXPECT_TRUE(has_text("   0.00", text_x(49), row_y(19))) << "a zero drift is still shown";
    for (int column : {62, 73, 82}) EXPECT_FALSE(anything_at(text_x(column), row_y(19))) << column;
    for (int column : {73, 82}) EXPECT_FALSE(anything_at(text_x(column), row_y(20))) << column;
}

TEST_F(ResultTables, EccentricityRowsShowTheirSixValues) {
    overview_document d = transferred(1);
    const F fields[] = {F::drift_centre_of_gravity, F::drift_centre_of_rigidity, F::drift_elastic_radius,
                        F::drift_eccentric_distance, F::drift_eccentricity_ratio, F::drift_fe};
    const int columns[] = {17, 27, 36, 47, 57, 67};
    // Six different values go to direction 1, so each must land in its own column of the Y row
    // while the X row keeps its zeros.
    for (int k = 0; k < 6; ++k) d.set_real(fields[k], 1.25 + k, 0, 1);
    // Line 10: the heading at rows 17-18, X at row 19, Y at row 20.
    EXPECT_EQ(eccentricity_table(10, d), 15);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(has_text(platform::format_text("%7.3f", 1.25 + k), text_x(columns[k]), row_y(20)));
    EXPECT_TRUE(has_text("  0.000", text_x(67), row_y(19)));
}

TEST_F(ResultTables, AMixedFirstStoreyIsLeftOutOfEveryTable) {
    overview_document d = transferred(3);
    d.set_integer(F::mixed_structure_flag, 1);
    for (table_routine table : all_tables) {
        recorder->clear();
        table(10, d);
        // Each remaining label appears twice, once for X and once for Y; the lowest storey must be
        // gone from both.
        EXPECT_EQ(count_of("    3"), 2);
        EXPECT_EQ(count_of("    2"), 2);
        EXPECT_EQ(count_of("    1"), 0);
    }
}

TEST_F(ResultTables, ABlankStoreyCountAboveGroundGivesNoEccentricityRows) {
    overview_document d = transferred(2);
    // The eccentricity table goes by the storeys above ground: the storey count is still 2 here,
    // yet no row may appear.
    d.set_blank(F::storeys_above);
    eccentricity_table(10, d);
    EXPECT_EQ(count_of("    2"), 0);
    EXPECT_EQ(count_of("Ｘ"), 0);
}

struct break_case {
    const char* name;
    table_routine table;
    int storeys;
    int pages;
};

class ResultTableBreaks : public ResultTables, public ::testing::WithParamInterface<break_case> {};

// From line 30 the last Y rows reach past row 60: one or two rows left run on, more go to
// the next page (the seismic table counts two rows fewer in X and one fewer in Y).
CASE_TEST(ResultTableBreaks, FewRowsLeftRunOnBelowRowSixty) {
    const break_case& c = GetParam();
    c.table(30, transferred(c.storeys));
    EXPECT_EQ(report_page_counter, c.pages);
}

// Wall quantities with seven storeys end at row 62, two rows past the limit, and run on. With
// eight, Y would take rows 57 to 64, and the four past row 60 move to page 2.
CASE_TABLE(ResultTables, ResultTableBreaks,
           vk_test::case_list(break_case{"WallQuantitySeven", wall_quantity_table, 7, 1},
                              break_case{"WallQuantityEight", wall_quantity_table, 8, 2},
                              break_case{"SeismicEight", seismic_force_table, 8, 1},
                              break_case{"SeismicNine", seismic_force_table, 9, 2}),
           case_name{});

TEST_F(ResultTables, WallQuantityRowsLeftOverRunOnAndTheRestGoUnderTheHeadingAgain) {
    // Seven storeys from line 30: X at rows 49-55, Y at 56-62, the last two below row 60.
    EXPECT_EQ(wall_quantity_table(30, transferred(7)), 43);
    EXPECT_TRUE(has_text("    2", text_x(10), row_y(61)));
    EXPECT_TRUE(has_text("    1", text_x(10), row_y(62)));
    EXPECT_TRUE(has_rule(rule_x(4), rule_y(63), rule_x(100), rule_y(63)));

    // Eight storeys: Y's rows from storey 4 on go to the next page.
    recorder->clear();
    report_page_counter = 1;
    const overview_document eight = transferred(8);
    wall_quantity_table(30, eight);
    EXPECT_TRUE(has_text("    5", text_x(10), row_y(60)));
    EXPECT_TRUE(has_rule(rule_x(4), rule_y(61), rule_x(100), rule_y(61)));
    EXPECT_FALSE(anything_at(text_x(10), row_y(61)));
    recorder->clear();
    // The call before has moved the counter on. It goes back to 1 so that the table is laid out
    // again from the first page, this time with page 2 as the one recorded.
    report_page_counter = 1;
    print_target_page = 2;
    EXPECT_EQ(wall_quantity_table(30, eight), 5);
    EXPECT_TRUE(has_text("存在壁量(m)", text_x(85), row_y(1)));
    EXPECT_TRUE(has_text("Ｙ", text_x(6), row_y(3)));
    EXPECT_TRUE(has_text("    4", text_x(10), row_y(3)));
    EXPECT_TRUE(has_text("    1", text_x(10), row_y(6)));
    EXPECT_TRUE(has_rule(rule_x(4), rule_y(7), rule_x(100), rule_y(7)));
}

}  // namespace
}  // namespace vk_test
