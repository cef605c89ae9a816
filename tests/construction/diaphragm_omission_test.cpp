// The diaphragm-omission check: how the wall lines of a direction pair into the diaphragms
// checked, and the verdicts the detailed calculation logs on a storey of two X wall lines
// under one floor-multiplier region.
#include "construction/diaphragm_omission.h"

#include "app/keisan_form.h"
#include "calc/calc_steps.h"
#include "output/calc_logs.h"
#include "tests/app/main_window_fixture.h"
#include "tests/construction/diaphragm_variations.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

diaphragm_wall_line wall_line(int line, bool selected = true) {
    diaphragm_wall_line w;
    w.line = line;
    w.selected = selected;
    return w;
}

diaphragm_span span(int start_line, int end_line) {
    diaphragm_span s;
    s.start_line = start_line;
    s.end_line = end_line;
    return s;
}

// A row as "2 on 2-3": its grid line, "on" when a diaphragm begins or ends on it, and the
// diaphragm that begins on it.
std::string row_text(const diaphragm_omission_row& row) {
    std::string text = std::to_string(row.wall_line.line);
    if (row.on_span) text += " on";
    if (row.span_begins)
        text += " " + std::to_string(row.span.start_line) + "-" + std::to_string(row.span.end_line);
    return text;
}

struct RowsCase {
    const char* name;
    diaphragm_direction found;
    Lines rows;
};

const RowsCase rows_cases[] = {
    {"ChainedDiaphragms",
     {{wall_line(0), wall_line(1), wall_line(2)}, {span(0, 1), span(1, 2)}},
     {"0 on 0-1", "1 on 1-2", "2 on"}},
    {"WallLineInsideADiaphragm",
     {{wall_line(0), wall_line(1), wall_line(2)}, {span(0, 2)}},
     {"0 on 0-2", "1", "2 on"}},
    {"UnselectedLinesLeftOut",
     {{wall_line(0), wall_line(1, false), wall_line(2), wall_line(3, false)}, {span(0, 2)}},
     {"0 on 0-2", "2 on"}},
    {"NoDiaphragm", {{wall_line(0), wall_line(1)}, {}}, {"0", "1"}},
    {"NoSelectedLine", {{wall_line(0, false)}, {}}, {}},
};

class DiaphragmOmissionRows : public ::testing::TestWithParam<RowsCase> {};

CASE_TEST(DiaphragmOmissionRows, PairWallLinesIntoDiaphragms) {
    Lines rows;
    for (const diaphragm_omission_row& row : diaphragm_omission_rows(GetParam().found))
        rows.push_back(row_text(row));
    EXPECT_EQ(rows, GetParam().rows);
}

CASE_TABLE(Cases, DiaphragmOmissionRows, rows_cases, case_name());

// The detailed calculation's last step: verdicts in the warning log of the calculation
// window, no table.
class DiaphragmOmissionLog : public MainWindowTest,
                             public ::testing::WithParamInterface<VariationCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        set_calc_quiet(0);
        start_calculation_window();
    }
};

CASE_TEST(DiaphragmOmissionLog, CalculationLogsOnlyTheVerdict) {
    const VariationCase& c = GetParam();
    start_diaphragm_building();
    if (c.change) c.change();
    Keisan->RichEdit2.clear();
    EXPECT_EQ(calc_steps().check_diaphragm_omission(), c.result);
    EXPECT_EQ(Keisan->RichEdit2.lines(), c.log);
}

CASE_TABLE(Cases, DiaphragmOmissionLog, diaphragm_variations, case_name());

}  // namespace
}  // namespace vk_test
