// The allowable-stress tables of concrete, reinforcing bars and steel on the report page.
#include "tests/overview/report_table_fixture.h"

#include "overview/stress_tables.h"

namespace vk_test {
namespace {

using F = doc_field;

class StressTables : public ReportTableTest {
protected:
    // The vectors need at least four long-term and three short-term values, as the loops read that
    // many unchecked. The count becomes row + 1, so rows must be added in rising order; a lower
    // row added later would cut the list short.
    static void add_concrete(overview_document& d, int row, const char* kind, std::vector<double> long_term,
                             std::vector<double> short_term) {
        d.set_text(F::concrete_stress_kind, kind, row);
        for (int k = 0; k < 4; ++k) d.set_real(F::concrete_stress_long, long_term[k], row, k);
        for (int k = 0; k < 3; ++k) d.set_real(F::concrete_stress_short, short_term[k], row, k);
        d.set_integer(F::concrete_stress_count, row + 1);
    }
};

TEST_F(StressTables, ConcreteTableStandsOnTheTableGridBelowItsTitle) {
    overview_document d = new_document();
    add_concrete(d, 0, "Fc=18", {6.0, 0.6, 1.2, 1.8}, {12.0, 0.9, 1.8});
    add_concrete(d, 1, "Fc=21", {7.0, 0.7, 1.4, 2.1}, {14.0, 1.05, 2.1});
    EXPECT_EQ(concrete_stress_table(10, d), 16);
    EXPECT_TRUE(has_text(" (1)コンクリートの許容応力度", 20, 200));
    EXPECT_TRUE(has_text("長期に生ずる力に対する許容応力度", 48.8, 191.6));
    EXPECT_TRUE(has_text("Fc=18", 21.6, 172));
    EXPECT_TRUE(has_text("  6.0", 48.8, 172));
    // Value columns are 16 apart, from x 48.8 for the long-term and 112.8 for the short-term
    // values. The first long-term value has one decimal place, this one two.
    EXPECT_TRUE(has_text("  0.60", 64.8, 172));
    EXPECT_TRUE(has_text("  1.05", 128.8, 168));
    EXPECT_TRUE(has_rule(19.2, 192.3, 172.8, 192.3));
    // Under the last row (table row 23) and the outer verticals down to it.
    EXPECT_TRUE(has_rule(19.2, 168.3, 172.8, 168.3));
    EXPECT_TRUE(has_rule(19.2, 192.3, 19.2, 164.3));
    // This inner vertical starts two rows below the top, at 184.3, because the long-term heading
    // above it spans several columns.
    EXPECT_TRUE(has_rule(60.8, 184.3, 60.8, 164.3));
}

TEST_F(StressTables, ZeroIsLeftBlankAndFractionsKeepTwoPlaces) {
    overview_document d = new_document();
    add_concrete(d, 0, "Fc=21", {7.0, 0.0, 0.7, 2.1}, {14.0, 1.05, 2.1});
    concrete_stress_table(10, d);
    // The zero is the second long-term value, so its cell is at x 64.8. Checking for anything
    // there also rules out a printed "0.00".
    EXPECT_FALSE(anything_at(64.8, 172));
    EXPECT_TRUE(has_text("  0.70", 80.8, 172));
}

TEST_F(StressTables, EmptyListsDrawNothingAndKeepTheLine) {
    const overview_document d = new_document();
    const std::vector<int (*)(int, const overview_document&)> tables = {concrete_stress_table, rebar_stress_table,
                                                                        steel_stress_table};
    for (auto table : tables) EXPECT_EQ(table(12, d), 12);
    EXPECT_TRUE(recorder->records().empty());
}

// Values left unset stay zero; the ones set are spread over different columns so that each
// position is checked apart.
TEST_F(StressTables, ReinforcementAndSteelPrintWholeNumbersAtTheirColumns) {
    overview_document d = new_document();
    d.set_text(F::rebar_stress_kind, "SD295A", 0);
    d.set_integer(F::rebar_stress_long, 195, 0, 0);
    d.set_integer(F::rebar_stress_short, 295, 0, 1);
    d.set_integer(F::rebar_stress_reference, 295, 0);
    d.set_integer(F::rebar_stress_count, 1);
    d.set_text(F::steel_stress_kind, "SS400", 0);
    d.set_integer(F::steel_stress_long, 156, 0, 3);
    d.set_integer(F::steel_stress_reference, 235, 0);
    d.set_integer(F::steel_stress_count, 1);
    // Line 4: a = 8; the single row at a + 3, the table ends there.
    EXPECT_EQ(rebar_stress_table(4, d), 8);
    EXPECT_TRUE(has_text("SD295A", 21.6, 260 - 4 * 11));
    EXPECT_TRUE(has_text("  195", 48.8, 260 - 4 * 11));
    // The short-term and reference values are both 295, so the x position alone tells them apart.
    EXPECT_TRUE(has_text("  295", 112.8, 260 - 4 * 11));
    EXPECT_TRUE(has_text("  295", 144.8, 260 - 4 * 11));
    recorder->clear();
    EXPECT_EQ(steel_stress_table(4, d), 8);
    EXPECT_TRUE(has_text(" (4)鋼材の許容応力度", 20, 236));
    EXPECT_TRUE(has_text("  156", 80.8, 260 - 4 * 11));
    EXPECT_TRUE(has_text("  235", 141.6, 260 - 4 * 11));
    EXPECT_TRUE(has_rule(134.4, 260.3 - 4 * 8, 134.4, 260.3 - 4 * 12));
}

class StressTablesInTheReport : public StressTables {};

// The report starts a new page before a table that would not fit below the current line.
TEST_F(StressTablesInTheReport, ATableThatWouldNotFitStartsANewPage) {
    overview_document d = new_document();
    add_concrete(d, 0, "Fc=18", {6.0, 0.6, 1.2, 1.8}, {12.0, 0.9, 1.8});
    const ComposedText fitting = find_text(compose_pages(d), " (1)コンクリートの許容応力度");
    ASSERT_GT(fitting.line, 0);
    const int rows_that_fit = 38 - fitting.line;
    ASSERT_LT(rows_that_fit, 16) << "the list keeps sixteen rows";
    // Row 0 is already there, so adding rows 1 to rows_that_fit - 1 fills the page exactly.
    for (int row = 1; row < rows_that_fit; ++row) add_concrete(d, row, "Fc=21", {7, 0.7, 1.4, 2.1}, {14, 1.05, 2.1});
    const ComposedText still = find_text(compose_pages(d), " (1)コンクリートの許容応力度");
    EXPECT_EQ(still.page, fitting.page);
    EXPECT_EQ(still.line, fitting.line);
    add_concrete(d, rows_that_fit, "Fc=24", {8, 0.73, 1.6, 2.4}, {16, 1.1, 2.4});
    const ComposedText moved = find_text(compose_pages(d), " (1)コンクリートの許容応力度");
    EXPECT_EQ(moved.page, fitting.page + 1);
    EXPECT_EQ(moved.line, 0);
}

}  // namespace
}  // namespace vk_test
