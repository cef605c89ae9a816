// The column axial-force tables: the load items of a one-storey column, the forces one
// column passes to another, long grid names, the snow table, the page break on the printer
// and the penthouse label; columns set up in code with their load items, transfers and the
// unit weights the bearing-wall step publishes.
#include "report/member_design/column_axial_pages.h"

#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {
namespace {

// The box characters and full-width text take two bytes apiece in the encoding these strings use.
// The byte offsets and the 95-byte line width checked below depend on that.
const std::string top_rule =
    " ┌─────┬─┬───────┬────────────┬────┬──────┬────┐";
const std::string header =
    " │  位  置  │階│    項  目    │  単位重量×長さ・面積  │ Ｐ0(kN)│   Ｐ(kN)   │ΣＰ(kN)│";
const std::string position_rule =
    " ├─────┼─┼───────┼────────────┼────┼──────┼────┤";
const std::string storey_rule =
    " │          ├─┼───────┼────────────┼────┼──────┼────┤";
const std::string bottom_rule =
    " └─────┴─┴───────┴────────────┴────┴──────┴────┘";
// The area is worked back from the load: 1.500 kN at 1000 N/m2, shown as 1.000 kN/m2, gives 1.5 /
// 1.000 = 1.500 m2.
const std::string roof_line_x1_y1 =
    " │Y1   X1   │ 1│屋根          │ 1.000 × 1.500         │  1.500 │   1.500    │  1.500 │";

// The model is global, so a test first builds its columns, then writes their loads straight into
// the model and prints. The load items are set by hand because no load calculation runs here.
class ColumnAxialPages : public WallStepTest {
protected:
    // One storey over X1-X2 and Y1-Y2 with a column at each grid point given (from 1).
    static void start_columns(const std::vector<std::pair<int, int>>& points, int storeys = 1) {
        start_walls(storeys, {3.64}, {2.73});
        for (auto [x, y] : points) column(0, x, y);
        finish();
        // Transfers sit in the shared model and result lists, so those left by an earlier test are
        // dropped; a leftover would add rows to the table.
        vkcom.axial_transfer_count = 0;
        result_lists.axial_transfer_table.clear();
    }

    // Points into the live model, so writing through it changes what is printed. k counts the
    // columns of the storey from 0 in the order they were added.
    static float* loads(int k, int storey = 0) { return vkcom.c_h[storey][k].column_load_items(); }

    static Lines long_term_table(int headings = 0) {
        select_text_target(nullptr, 1);
        print_column_axial_long_term(headings);
        return current_text_target_lines();
    }
    static Lines snow_table() {
        select_text_target(nullptr, 1);
        print_column_axial_snow(0);
        return current_text_target_lines();
    }

    // A column at X1/Y1 carrying 1.5 kN of roof at 1000 N/m2.
    static void roof_column() {
        start_columns({{1, 1}});
        // Unit weights are in N/m2 but load items in kN. The item, the storey force and the
        // running total are separate slots that the table prints as they stand, so all three are
        // filled below.
        item_unit_loads(vkcom.kcal[1])[1] = 1000;
        loads(0)[0] = 1.5f;
        loads(0)[column_storey_p] = 1.5f;
        loads(0)[column_n] = 1.5f;
    }

    OutputFixture output;
};

TEST_F(ColumnAxialPages, ARoofLoadIsListedWithItsUnitWeightAndArea) {
    roof_column();
    const Lines expected = {"3.1.2   柱の軸力", "3.1.2.1   柱の長期軸力", top_rule, header,
                            position_rule,     roof_line_x1_y1,          bottom_rule};
    EXPECT_EQ(long_term_table(1), expected);
    EXPECT_EQ(roof_line_x1_y1.size(), 95u);
}

TEST_F(ColumnAxialPages, TinyItemsAreLeftOutAndNoWeightShowsNoArea) {
    roof_column();
    item_unit_loads(vkcom.kcal[1])[1] = 0;
    // 0.0008 kN would round to 0.001, yet it gets no row: the five lines are the frame and the
    // roof row. The zero unit weight leaves nothing to divide by, so both factors show 0.000.
    loads(0)[1] = 0.0008f;
    const Lines lines = long_term_table();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3],
              " │Y1   X1   │ 1│屋根          │ 0.000 × 0.000         │  1.500 │   1.500    │  1.500 │");
}

TEST_F(ColumnAxialPages, AnOtherItemShowsItsEnteredNameCutToItsCell) {
    roof_column();
    // Unit weight slot 7 belongs to load slot 4: 0.5 kN at 500 N/m2 prints as 0.500 × 1.000. The
    // name's eight full-width characters need 16 bytes and the cell holds 14, so the last
    // character is dropped whole.
    item_unit_loads(vkcom.kcal[1])[7] = 500;
    loads(0)[4] = 0.5f;
    const std::string name = "バルコニー床荷重";
    std::memcpy(vkcom.kkjv[12].load_name, name.c_str(), name.size() + 1);
    const Lines lines = long_term_table();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4],
              " │          │  │バルコニー床荷│ 0.500 × 1.000         │  0.500 │            │        │");
}

TEST_F(ColumnAxialPages, AForcePassedOnIsListedAtBothColumns) {
    start_columns({{1, 1}, {2, 2}});
    loads(0)[column_n] = 0.75f;
    axial_transfer_record passed{};
    passed.from_storey = passed.to_storey = 1;
    passed.from_x = passed.from_y = 2;
    passed.to_x = passed.to_y = 1;
    // The force passed on is bnL times hi, 1.5 x 0.5 = 0.750 kN. The receiving column X1/Y1 lists
    // it with its source, the giving column X2/Y2 with its destination.
    passed.bnL = 1.5f;
    passed.hi = 0.5f;
    result_lists.axial_transfer_table = {passed};
    vkcom.axial_transfer_count = 1;
    const Lines expected = {
        top_rule,
        header,
        position_rule,
        " │Y1   X1   │ 1│Y2   X2   より│                        │  0.750 │            │        │",
        storey_rule,
        " │          │ 1│              │                        │        │            │  0.750 │",
        position_rule,
        " │Y2   X2   │ 1│              │                        │        │Y1   X1   へ│  0.750 │",
        storey_rule,
        " │          │ 1│              │                        │        │            │        │",
        bottom_rule};
    EXPECT_EQ(long_term_table(), expected);
}

TEST_F(ColumnAxialPages, ALongGridNameIsCutToItsCell) {
    roof_column();
    // Eight letters are copied without a terminator. The X name has five bytes in the position
    // cell, so ABCDE is left and the rules stay aligned.
    std::memcpy(vkcom.building_shape.axis_names_x[0], "ABCDEFGH", 8);
    const Lines lines = long_term_table();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 15), " │Y1   ABCDE│");
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 95u) << line;
}

TEST_F(ColumnAxialPages, SnowIsListedWithTheRoundedSnowWeightOnlyWhereThereIsSnow) {
    roof_column();
    // Without the heavy-snow flag not even the frame is printed.
    EXPECT_TRUE(snow_table().empty());
    vkcom.general_items.heavy_snow_flag = 1;
    // 100 cm of snow at 30 N/m2 per cm is 3.000 kN/m2, so 1.2 kN stands for 0.400 m2. The roof's
    // own 1.5 kN must not show up in this table.
    vkcom.general_items.max_snow_depth = 100;
    vkcom.effective_heavy_snow_unit_weight = 30;
    loads(0)[column_snow_load_slot] = 1.2f;
    loads(0)[column_storey_ps] = 1.2f;
    loads(0)[column_ns] = 1.2f;
    const Lines lines = snow_table();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3],
              " │Y1   X1   │ 1│屋根          │ 3.000 × 0.400         │  1.200 │   1.200    │  1.200 │");
}

TEST_F(ColumnAxialPages, APenthouseNotUsedAsTheFourthStoreyIsLabelledPH) {
    start_columns({}, 2);
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 0;
    // The penthouse column goes on storey index 2, above the two storeys, after start_columns has
    // already finished the model, so finish has to run again.
    column(2, 1, 1);
    finish();
    vkcom.c_h[2][0].column_load_items()[column_n] = 0.5f;
    const Lines lines = long_term_table();
    ASSERT_EQ(lines.size(), 5u);
    // A space, a rule, the ten-byte position and another rule fill 15 bytes, so the two-byte
    // storey cell starts at offset 15.
    EXPECT_EQ(lines[3].substr(15, 2), "PH");
}

// On the printer the 80th line closes the page and opens the table again; on screen the
// table runs on.
TEST_F(ColumnAxialPages, TheEightiethLineOfAPrintedPageBreaksIt) {
    PageSetupAnswer answer{1, 0};
    roof_column();
    begin_printed_report();
    set_line_count(78);
    print_column_axial_long_term(0);
    const Lines expected = {top_rule, header,   bottom_rule,   "\f",           top_rule,
                            header,   position_rule, roof_line_x1_y1, bottom_rule};
    EXPECT_EQ(current_text_target_lines(), expected);
    print_text_target(10, 6);
    end_print_document();
    // Rendering page 2 succeeds only if the form feed really started a second page in the PDF.
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 2,
                                std::string(VK_TEST_OUTPUT_DIR) + "/column_axial_table.png"));

    EXPECT_EQ(long_term_table().size(), 5u) << "on screen";
}

}  // namespace
}  // namespace vk_test
