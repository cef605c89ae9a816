// The skeleton-curve input: its grid, the clear button and the graph of the grid's curve.
#include "diagnosis/skeleton_curve_form.h"

#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/simulate.h"
#include "platform/prompt_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Creates the form afresh for each test and frees it afterwards, so no strengths or drawing carry
// over through the global Kokyo1. The output context is reset on both sides, because drawing goes
// through that shared state.
class SkeletonCurveForm : public ::testing::Test {
protected:
    void SetUp() override {
        reset_output_context();
        platform::create_form(Kokyo1);
        // Attached before a test shows the form, so that the drawing on the image is recorded from
        // the start.
        platform::attach_recorder(Kokyo1->Image1.canvas(), recorder);
    }
    void TearDown() override {
        platform::free_form(Kokyo1);
        reset_output_context();
    }

    // Reads a grid column from the top: row 0 is the head and the strengths follow, so the loop
    // runs up to and including the number of points and returns 13 cells for 12 points.
    std::vector<std::string> column(int index) const {
        std::vector<std::string> cells;
        for (int row = 0; row <= skeleton_curve_points; ++row)
            cells.push_back(Kokyo1->HKKStringGrid1.cell(index, row));
        return cells;
    }

    std::shared_ptr<platform::CanvasRecorder> recorder = std::make_shared<platform::CanvasRecorder>();
};

TEST_F(SkeletonCurveForm, TheGridHeadsTheTwelveStandardAngles) {
    EXPECT_EQ(column(0), (std::vector<std::string>{"変形角", "0.0", "1.0", "2.0", "3.0", "5.0", "7.5",
                                                   "10.0", "15.0", "20.0", "30.0", "40.0", "60.0"}));
    EXPECT_EQ(Kokyo1->HKKStringGrid1.cell(1, 0), "強度(kN/m)");
    EXPECT_EQ(Kokyo1->caption(), "標準骨格曲線の入力");
}

// Starts from strengths that are not zero, so that the zeros afterwards can come from the click
// alone.
TEST_F(SkeletonCurveForm, ClearLeavesTwelveZerosAndAFlatCurveInsideTheImage) {
    const float loads[skeleton_curve_points] = {0, 3.5f, 6, 7, 8, 8.5f, 9, 8, 7, 5, 3, 1};
    Kokyo1->show_strengths(loads);
    // Row 2 shows the second strength, since the head takes row 0.
    EXPECT_EQ(Kokyo1->HKKStringGrid1.cell(1, 2), "3.5");
    Kokyo1->show();
    // Drops what showing the form has drawn; the counts below then cover the redrawing after the
    // click.
    recorder->clear();
    platform::simulate_click(Kokyo1->Button2);
    EXPECT_EQ(column(1), (std::vector<std::string>{"強度(kN/m)", "0", "0", "0", "0", "0", "0", "0",
                                                   "0", "0", "0", "0", "0"}));

    std::vector<std::string> texts;
    int lines = 0;
    for (const platform::CanvasRecord& record : recorder->records()) {
        if (record.operation == "text_out") texts.push_back(record.text);
        if (record.operation == "line_to") ++lines;
        // Takes the arguments in pairs of x and y, and leaves out a single one at the end. Every
        // point has to lie within 400 x 300, even for a curve whose greatest load is zero, where
        // scaling by the maximum could divide by zero.
        for (size_t i = 0; i + 1 < record.arguments.size(); i += 2) {
            EXPECT_GE(record.arguments[i], 0) << record.text_form();
            EXPECT_LE(record.arguments[i], 400) << record.text_form();
            EXPECT_GE(record.arguments[i + 1], 0) << record.text_form();
            EXPECT_LE(record.arguments[i + 1], 300) << record.text_form();
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"  0.0", "  1.0", "  2.0", "  3.0", "  4.0", "  5.0",
                                               "荷重(kN/m)", "   0.0", "  10.0", "  20.0", "  30.0",
                                               "  40.0", "  50.0", "  60.0", "  70.0",
                                               "変形角(x0.001rad.)"}));
    // Frame 4, load grid 6, ticks 8, X marks 12 x 2, curve 11.
    EXPECT_EQ(lines, 4 + 6 + 8 + 24 + 11);
    // The drawing must give the canvas back; an owner left here would point to this form after it
    // is freed.
    EXPECT_EQ(output_ctx.canvas_owner, nullptr);
    EXPECT_TRUE(Kokyo1->Image1.save_png(platform::program_folder() + "/skeleton_curve_zero.png"));
}

// An empty cell is 0, full-width digits are digits; a cell that is no number keeps its
// strength, shows it again and is named by its angle and its head.
TEST_F(SkeletonCurveForm, StrengthsReadAsTheGridShowsThem) {
    float strengths[skeleton_curve_points] = {};
    // A value other than zero, so that a strength that was kept can be told from one that was
    // reset.
    strengths[1] = 3.0f;
    Kokyo1->show_strengths(strengths);
    Kokyo1->HKKStringGrid1.set_cell(1, 1, "");
    Kokyo1->HKKStringGrid1.set_cell(1, 2, "abc");
    Kokyo1->HKKStringGrid1.set_cell(1, 3, "１２．５");
    // The expected message is set up before the reading that brings it up. The angle comes from
    // column 0 of the same row as the wrong cell.
    platform::script_prompt(
        platform::PromptKind::confirm_box,
        Kokyo1->HKKStringGrid1.cell(0, 2) +
            " 強度(kN/m)の入力値[abc]は数値ではありません。数値を入力してください");
    Kokyo1->read_strengths(strengths);
    EXPECT_EQ(strengths[0], 0.0f);
    EXPECT_EQ(strengths[1], 3.0f);
    // The rejected text is replaced by the strength still in force, and reading goes on: the
    // full-width entry in the next row arrives as 12.5.
    EXPECT_EQ(Kokyo1->HKKStringGrid1.cell(1, 2), "3");
    EXPECT_EQ(strengths[2], 12.5f);
}

}  // namespace
