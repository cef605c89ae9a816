// The column section design on C1: the governing case kept in each column, the reported
// columns and their check records, the messages of both passes, the overturning lengths,
// and the records through a project file.
#include "calc/calc_sequences.h"
#include "calc/member_design/column_design.h"
#include "model/project_file.h"
#include "tests/calc/column_model.h"
#include "tests/support/temp_folder.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The project file keeps reals to six significant digits.
void expect_six_digits(float read, float kept, const char* what) {
    // Half a unit in the sixth digit is at most 5e-6 of the value, reached near 1.00000. A kept
    // value of 0 leaves no tolerance, so it must come back as exactly 0.
    EXPECT_NEAR(read, kept, 5e-6 * std::fabs(kept)) << what;
}

// A test builds C1, changes it and then calls run_design, which completes the model and runs the
// whole design. The results are read back from the columns and from the shared list of check
// records.
class ColumnDesignTest : public ColumnModelTest {
protected:
    static int run_design() {
        finish();
        // Cleared after finish and just before the design, so the log holds nothing but the lines
        // of the design itself.
        clear_warnings();
        return calc_column_sections();
    }

    // Records are numbered from 1, like output_number in the columns. A number without a record
    // makes at() throw, so the test fails instead of reading past the list.
    static const column_check_record& record(int number) {
        return result_lists.column_check_results.at(number - 1);
    }
};

TEST_F(ColumnDesignTest, ReportsTheGroupRepresentativeAndTheDesignatedColumn) {
    start_c1();
    // A check mark of -1 designates the column for output even though it does not represent its
    // group.
    column_at(3, 2).check_mark = -1;
    ASSERT_EQ(run_design(), 0);

    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x) EXPECT_EQ(column_at(x, y).group_number, 1) << x << "/" << y;
    ASSERT_EQ(vkcom.column_check_count, 2);
    ASSERT_EQ(result_lists.column_check_results.size(), 2u);
    // The representative X2/Y1 gets the first record and the designated X3/Y2 the second. X1/Y2
    // has the same wind ratio as X2/Y1 but gets no record, so its number stays 0.
    EXPECT_EQ(column_at(2, 1).output_number, 1);
    EXPECT_EQ(column_at(3, 2).output_number, 2);
    EXPECT_EQ(column_at(1, 2).output_number, 0);

    const column_check_record& edge = record(1);
    expect_ratio(edge.wind_ratio(), 0.695655, "wind ratio");
    // Axis 0 is X and 1 is Y: this column stands in the Y1 wall and takes its wind in Y.
    EXPECT_EQ(edge.wind_ratio_axis(), 1);
    // Plus and minus pairs around 10000 N for seismic X of 3000, seismic Y of 2000 and wind of
    // 1000 in X and then in Y.
    const float n_short[8] = {13000, 7000, 12000, 8000, 11000, 9000, 11000, 9000};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(edge.n_short()[k], n_short[k]) << k;
    EXPECT_EQ(edge.cf_windward(), 1.0f);
    EXPECT_EQ(edge.cf_leeward(), 0.4f);
    EXPECT_EQ(edge.width()[0], 0.0f);
    EXPECT_EQ(edge.width()[1], 200.0f);
    EXPECT_EQ(edge.group_number(), 1);
    EXPECT_EQ(edge.grade(), 1);
    EXPECT_EQ(edge.wind_direction(), 2);
    expect_ratio(edge.lfk(), 186.154009, "lfk");
    EXPECT_EQ(column_at(2, 1).checked_tenon_width(), 3.0f);

    const column_check_record& inner = record(2);
    EXPECT_EQ(inner.wind_ratio_axis(), 1);  // equal ratios: Y
    EXPECT_EQ(inner.wind_ratio_leeward_axis(), 1);
    expect_ratio(inner.wind_ratio(), 0.268013, "inner wind ratio");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(ColumnDesignTest, TheCaseWithTheLargestShortTermRatioGoverns) {
    // 5 kN instead of 3 kN in X raises the largest force to 15000 N and the ratio to 15000 /
    // (110.25 x 338.428) = 0.4020. When two cases reach the same ratio, the lower case number is
    // kept.
    const struct {
        const char* name;
        std::vector<int> cases_with_more_seismic_force;
        int governing;
    } cases[] = {
        {"case 3 only", {3}, 3},
        {"case 0 and case 3 equal", {0, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        node_forces more;
        more.seismic_x = 5;
        for (int analysis_case : c.cases_with_more_seismic_force)
            set_forces(2, 2, more, analysis_case);
        run_design();
        const column_record& column = column_at(2, 2);
        EXPECT_EQ(column.governing_case, c.governing);
        expect_ratio(column.case_short_ratio, 0.402019, "short-term ratio");
        EXPECT_EQ(column.case_max_short_axial, 15000.0f);
        // The order here is X plus, Y plus, X minus, Y minus, unlike n_short in the check record,
        // where plus and minus of one direction stand side by side.
        const float seismic[4] = {15000, 12000, 5000, 8000};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(column.case_seismic_axials[k], seismic[k]) << k;
        // The larger of the two long-term ratios is kept: bearing at 0.4938 is above compression
        // at 0.4872.
        expect_ratio(column.case_long_ratio, 0.493827, "long-term ratio");
    }
}

TEST_F(ColumnDesignTest, ShortageAndInputErrorsInTheWarningLog) {
    const std::string shortage = "の柱の耐力が不足しています。";
    // Sets the long-term and the seismic X force of X2/Y2 in kN for the design cases together; the
    // other forces keep their C1 values.
    const auto more = [](float n, float seismic_x) {
        node_forces forces;
        forces.n = n;
        forces.seismic_x = seismic_x;
        set_forces(2, 2, forces);
    };
    // Bearing of 150 N/cm2 lets the short-term bearing fail alone.
    const auto weak_bearing = [](int short_bearing_checked) {
        // The short-term bearing limit becomes 101.25 x 150 x 1.818 = 27611 N, while the
        // compression limits stay as they were.
        set_grade(1, 600, 450, 750, 150);
        vkcom.zone_info.short_term_bearing_check_flag = short_bearing_checked;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        std::string line;
        int count;  // five design cases, and the output pass for a numbered column
    } cases[] = {
        {"long-term bearing", [&] { more(20.5f, 3); },
         located_line("計算エラー", 2, 2, shortage + "(長期めり込み)"), 5},
        {"compression and bearing", [&] { more(25, 3); }, located_line("計算エラー", 2, 2, shortage),
         5},
        {"short-term bearing",
         [&] {
             weak_bearing(1);
             // Short-term bearing gets 10000 + 0.8 x 23000 = 28400 N, over 27611 N. Compression at
             // 33000 N stays below its limit of 37312 N, and long-term bearing at 10000 N below
             // 15188 N.
             more(10, 23);
         },
         located_line("計算エラー", 2, 2, shortage + "(短期めり込み)"), 5},
        {"both bearings",
         [&] {
             weak_bearing(1);
             // 16000 N exceeds the long-term bearing limit of 15188 N, and 16000 + 0.8 x 18000 =
             // 30400 N the short-term one, so a single message names both.
             more(16, 18);
         },
         located_line("計算エラー", 2, 2, shortage + "(めり込み)"), 5},
        {"short-term bearing not checked",
         [&] {
             weak_bearing(0);
             // The same forces as in the failing case above, but with the short-term bearing check
             // switched off no line may appear.
             more(10, 23);
         },
         "", 0},
        {"grade without compression",
         [] {
             set_grade(2, 0, 450, 750, 200);
             column_at(2, 2).k = 2;
         },
         "入力エラー   階[ 1 ] X[X2] Y[Y2] の柱材種[ 2 ]の許容応力度を入力して下さい。", 6},
        {"width 0", [] { column_at(2, 2).d = 0; },
         located_line("入力エラー", 2, 2, "の柱のサイズが０なので、検定から除外。"), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        c.change();
        run_design();
        EXPECT_EQ(warnings(), std::vector<std::string>(c.count, c.line));
    }
}

TEST_F(ColumnDesignTest, OverturningLengths) {
    // C1 measures 3 x 2 = 6 m in X and 2 x 2 = 4 m in Y. An entered X length is taken as it
    // stands, and Y then stays at its entered 0 instead of being derived from the columns.
    const struct {
        const char* name;
        std::function<void()> change;
        float x, y;
    } cases[] = {
        {"from the columns", [] {}, 6.0f, 4.0f},
        {"entered", [] { vkcom.overturn_length_x = 7.5f; }, 7.5f, 0.0f},
        {"the first column met starts every row",
         [] {
             // Left are X3 and X4 on Y1 and the full row Y2. The first column met is X3/Y1, so the
             // rows measure from X3 to X4, 2 m. Going by X lines it is X1/Y2, and the lines end on
             // Y2, which gives 0.
             for (int x = 1; x <= 4; ++x) remove_column(x, 3);
             remove_column(1, 1);
             remove_column(2, 1);
         },
         2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_c1();
        c.change();
        calc_overturning_lengths();
        EXPECT_NEAR(vkcom.overturning_lengths[0], c.x, 1e-6);
        EXPECT_NEAR(vkcom.overturning_lengths[1], c.y, 1e-6);
    }
}

TEST_F(ColumnDesignTest, ABuildingWithoutColumnsHasNoRecords) {
    start_c1();
    // Three stale records stand in for an earlier run. The design must drop them and reset the
    // count although it returns -1, or a report would list columns that no longer exist.
    result_lists.column_check_results.resize(3);
    vkcom.column_check_count = 3;
    vkcom.hcnt[column_kind][0] = 0;
    EXPECT_EQ(run_design(), -1);
    EXPECT_EQ(vkcom.column_check_count, 0);
    EXPECT_TRUE(result_lists.column_check_results.empty());
}

TEST_F(ColumnDesignTest, RecordsAndColumnWordsSurviveAProjectFile) {
    start_c1();
    column_at(3, 2).check_mark = -1;
    ASSERT_EQ(run_design(), 0);
    const std::vector<column_check_record> records = result_lists.column_check_results;
    // A copy, because column_at refers to the live model, which is reset and read again below.
    const column_record edge = column_at(2, 1);

    TempFolder folder;
    const std::string first = folder.file("C1.VKP");
    const std::string second = folder.file("C1B.VKP");
    ASSERT_EQ(write_project_file(first.c_str()), 0);
    // With the model emptied, the values compared below can only come from the file.
    reset_model(true);
    ASSERT_EQ(read_project_file(first.c_str()), 0);
    ASSERT_EQ(vkcom.column_check_count, 2);
    for (size_t r = 0; r < records.size(); ++r) {
        const column_check_record& read = result_lists.column_check_results[r];
        for (int k = 0; k < 62; ++k)
            expect_six_digits(read.column_section_values[k],
                              records[r].column_section_values[k], "section value");
        for (int k = 0; k < 20; ++k)
            expect_six_digits(read.column_axial_values[k], records[r].column_axial_values[k],
                              "axial value");
        // The codes are integers, so they must come back exactly, unlike the reals above.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(read.column_check_codes[k], records[r].column_check_codes[k]) << k;
    }
    const column_record& read_edge = column_at(2, 1);
    EXPECT_EQ(read_edge.output_number, edge.output_number);
    EXPECT_EQ(read_edge.governing_case, edge.governing_case);
    expect_six_digits(read_edge.case_wind_ratio, edge.case_wind_ratio, "wind ratio");
    expect_six_digits(read_edge.case_short_ratio, edge.case_short_ratio, "short-term ratio");
    ASSERT_EQ(write_project_file(second.c_str()), 0);
    // Writing the model just read must give the same bytes: the rounded reals do not drift when a
    // project is opened and saved again.
    EXPECT_TRUE(read_file_bytes(first) == read_file_bytes(second));
}

TEST_F(ColumnDesignTest, TheDetailedRunOfTheSampleChecksItsColumns) {
    TempFolder folder;
    ASSERT_EQ(read_project_file(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP"), 0);
    run_detailed_calculation();
    // Stops the test here if nothing was checked, since records[0] is read below.
    ASSERT_GT(vkcom.column_check_count, 0);
    const std::vector<column_check_record> records = result_lists.column_check_results;
    ASSERT_EQ(records.size(), static_cast<size_t>(vkcom.column_check_count));
    EXPECT_GT(records[0].lfk(), 0.0f);

    const std::string saved = folder.file("S.VKP");
    ASSERT_EQ(write_project_file(saved.c_str()), 0);
    // Clears the results of the run, so the count and the lfk values compared below have to be
    // read from the saved file.
    reset_model(true);
    ASSERT_EQ(read_project_file(saved.c_str()), 0);
    ASSERT_EQ(vkcom.column_check_count, static_cast<int>(records.size()));
    for (size_t r = 0; r < records.size(); ++r)
        expect_six_digits(result_lists.column_check_results[r].lfk(), records[r].lfk(), "lfk");
}

}  // namespace
}  // namespace vk_test
