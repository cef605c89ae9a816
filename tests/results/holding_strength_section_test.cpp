// Section 2.7 of the allowable-stress report: which diagnosis pages it prints in what order
// under the diagnosis settings, the joint design at ultimate strength, and the model it
// leaves behind.
#include "results/reports/allowable_stress_report.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/paged_printing.h"
#include "tests/results/print_job_fixture.h"
#include "tests/results/printed_rows.h"
#include "tests/support/case_table.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Boxes of the page "確認申請用（許容）".
constexpr int wall_chapter_box = 4, holding_strength_box = 150, joint_design_box = 152;

const char* const section_heading = "2.7 荷重変形曲線による保有水平耐力の検討";
const char* const eccentricity_heading = "偏心率の計算";
const char* const curve_page_title = "荷重変形曲線の各点の値";
const char* const strength_table = "  耐力と剛性";
const char* const judgement = "判定";
const char* const increase_factors = "保有水平耐力と許容耐力の比による通り別割増係数の算定";

// Storeys over two spans each way, a plywood-and-brace wall along X and a crossed one along
// Y on each.
void build_storeys(int kai) {
    build_diagnosis_grid({{0.91, 0.91}, {1.82, 1.82}, kai, std::vector<float>(static_cast<std::size_t>(kai), 2.8f)});
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_wall_make_up(1, 1, 0, 1, 1.0f);
    for (int s = 0; s < kai; ++s) {
        add_diagnosis_wall(s, 1, 1, 3, 1, 1, 1);
        add_diagnosis_wall(s, 3, 1, 3, 3, 1, 3);
    }
    index_plan();
}

class HoldingStrengthTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        build_storeys(2);
        report_document_open = 0;
        report_page_pending = 0;
    }
    void TearDown() override {
        set_wall_ratio_increase_flag(0);
        PrintJobTest::TearDown();
    }

    void tick(const std::vector<int>& boxes) {
        for (int number : boxes) box(number).set_checked(true);
    }

    std::vector<printed_row> rows() { return printed_rows(output.printer_recorder()); }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

std::optional<int> first_page_of(const std::vector<printed_row>& rows, const std::string& text) {
    const std::optional<printed_row> row = first_row_holding(rows, text);
    if (!row) return std::nullopt;
    return row->page;
}

// The diagnosis settings decide which passes print: the curve pages and the strength
// tables only with the strength check on rigid floors.
struct settings_case {
    std::string name;
    int strength_check;
    int floors;
    bool curves_and_tables;
};

const settings_case settings_cases[] = {
    {"StrengthCheckOnRigidFloors", 1, 0, true},
    {"NoStrengthCheck", 0, 0, false},
    {"FlexibleFloors", 1, 1, false},
};

class HoldingStrengthSettings : public HoldingStrengthTest,
                                public ::testing::WithParamInterface<settings_case> {};

CASE_TEST(HoldingStrengthSettings, EccentricityPagesThenTheJudgement) {
    const settings_case& c = GetParam();
    vkcom.diagnosis_state.diagnosis_route = static_cast<int16_t>(c.strength_check);
    vkcom.diagnosis_state.floor_treatment = static_cast<int16_t>(c.floors);
    tick({wall_chapter_box, holding_strength_box});
    ASSERT_EQ(print_allowable_stress_report(form()), 0);

    const std::vector<printed_row> printed = rows();
    const std::optional<int> opening = first_page_of(printed, section_heading);
    const std::optional<int> eccentricity = first_page_of(printed, eccentricity_heading);
    const std::optional<int> verdicts = first_page_of(printed, judgement);
    ASSERT_TRUE(opening && eccentricity && verdicts);
    EXPECT_LT(*opening, *eccentricity);
    EXPECT_LT(*eccentricity + 1, *verdicts) << "a page for each storey's eccentricity first";
    EXPECT_EQ(first_page_of(printed, curve_page_title).has_value(), c.curves_and_tables);
    EXPECT_EQ(first_page_of(printed, strength_table).has_value(), c.curves_and_tables);
    if (c.curves_and_tables) {
        EXPECT_LT(*first_page_of(printed, curve_page_title), *verdicts);
    }
    EXPECT_FALSE(first_page_of(printed, increase_factors).has_value());
    EXPECT_EQ(get_wall_ratio_increase_flag(), 0);
}

CASE_TABLE(Report, HoldingStrengthSettings, settings_cases, case_name());

// Three storeys with the joints chosen by the simplified methods, which choose none for
// them: the joint table prints nothing and feeds no blank sheet, the legend and the joint
// plans follow, and the walls are back at their normal strengths afterwards.
TEST_F(HoldingStrengthTest, JointDesignWithoutAJointMethodPrintsNoJointTable) {
    build_storeys(3);
    vkcom.joint_method_simplified = 1;
    tick({wall_chapter_box, holding_strength_box, joint_design_box});
    ASSERT_EQ(print_allowable_stress_report(form()), 0);

    const std::vector<printed_row> printed = rows();
    const std::optional<int> factors = first_page_of(printed, increase_factors);
    const std::optional<int> legend = first_page_of(printed, " 柱接合部伏図凡例");
    const std::optional<int> plans = first_page_of(printed, "   接合部伏図");
    ASSERT_TRUE(factors && legend && plans);
    EXPECT_FALSE(first_page_of(printed, "接合部の設計（終局耐力）").has_value());
    EXPECT_LT(*factors, *legend);
    EXPECT_LT(*legend, *plans);
    const int header_y = printed.front().y;  // the first row printed is the first page's header
    for (int page = *factors; page < *legend; ++page) {
        int texts_under_header = 0;
        for (const printed_row& row : printed)
            if (row.page == page && row.y > header_y) ++texts_under_header;
        EXPECT_GT(texts_under_header, 0) << "page " << page << " holds more than its header";
    }
    EXPECT_EQ(get_wall_ratio_increase_flag(), 0);
}

// With a concrete storey below the timber ones every table of the section numbers the two
// timber storeys as the curve pages do: 2 and 3.
TEST_F(HoldingStrengthTest, EveryTableNumbersTheStoreysAboveTheConcreteOnes) {
    vkcom.zone_info.storey_number_offset = 1;
    vkcom.diagnosis_state.diagnosis_route = 1;
    tick({wall_chapter_box, holding_strength_box});
    ASSERT_EQ(print_allowable_stress_report(form()), 0);

    const std::vector<printed_row> printed = rows();
    const std::optional<int> opening = first_page_of(printed, section_heading);
    ASSERT_TRUE(opening.has_value());
    const std::regex storey_label("([0-9]+) ?階");
    std::set<int> numbers;
    for (const printed_row& row : printed) {
        if (row.page < *opening) continue;
        for (std::sregex_iterator it(row.text.begin(), row.text.end(), storey_label), end; it != end; ++it)
            numbers.insert(std::stoi((*it)[1]));
    }
    EXPECT_EQ(numbers, (std::set<int>{2, 3}));
    for (const char* table : {strength_table, judgement, "偏 心 率 計 算"})
        EXPECT_TRUE(first_page_of(printed, table).has_value()) << table;
}

// The walls' make-up names a board and a brace whose entries hold no load-deformation
// curve: the judgement names it for every storey and direction and prints no verdict.
TEST_F(HoldingStrengthTest, StoreysWithoutCurvesAreNamedInsteadOfJudged) {
    vkcom.diagnosis_state.diagnosis_route = 1;
    tick({wall_chapter_box, holding_strength_box});
    ASSERT_EQ(print_allowable_stress_report(form()), 0);

    const std::vector<printed_row> printed = rows();
    const auto held = std::find_if(printed.begin(), printed.end(), [](const printed_row& row) {
        return holds(row.text, "保有水平耐力と必要保有水平耐力の算定");
    });
    ASSERT_NE(held, printed.end());
    int unevaluated_rows = 0, notes = 0;
    for (auto row = held; row != printed.end(); ++row) {
        EXPECT_FALSE(holds(row->text, "ＯＫ") || holds(row->text, "ＮＧ")) << row->text;
        if (holds(row->text, "評価不能(曲線なし)")) ++unevaluated_rows;
        if (holds(row->text, "荷重変形曲線のない壁仕様（No.1）のため保有水平耐力を評価できません"))
            ++notes;
    }
    EXPECT_EQ(unevaluated_rows, 4);
    EXPECT_EQ(notes, 4);

    // Neither the eccentricity pages nor the curve pages print a figure of the empty curves.
    const std::optional<int> opening = first_page_of(printed, section_heading);
    ASSERT_TRUE(opening.has_value());
    int curve_figure_rows = 0;
    for (const printed_row& row : printed) {
        if (row.page < *opening) continue;
        EXPECT_FALSE(holds(row.text, "999.990")) << row.text;
        for (const char* label : {"Pmax =", "Pu =", "Ds = 1/sqrt(2μ-1) =", "Rex=ey/rex"}) {
            const size_t at = row.text.find(label);
            if (at == std::string::npos) continue;
            ++curve_figure_rows;
            EXPECT_EQ(row.text.find_first_of("0123456789", at + std::string(label).size()),
                      std::string::npos)
                << row.text;
        }
    }
    EXPECT_GT(curve_figure_rows, 0);

    // The shape factors of the storeys without curve are left blank, not worked out from
    // curves that carry nothing.
    const auto factors = std::find_if(printed.begin(), held, [](const printed_row& row) {
        return holds(row.text, "偏心率と剛性率による形状特性係数Ｆｅｓ");
    });
    ASSERT_NE(factors, held);
    const std::regex storey_row("│ *[0-9]+階 *│(.*)");
    int factor_rows = 0;
    for (auto row = factors; row != held; ++row) {
        std::smatch cells;
        if (!std::regex_search(row->text, cells, storey_row)) continue;
        ++factor_rows;
        EXPECT_EQ(cells[1].str().find_first_of("0123456789"), std::string::npos) << row->text;
    }
    EXPECT_EQ(factor_rows, 4);
}

}  // namespace
}  // namespace vk_test
