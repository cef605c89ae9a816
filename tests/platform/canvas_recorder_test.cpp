// The recorder that tests attach to a canvas: one record per drawing call, with the tools
// in force, while the canvas still draws; on the printer also the document steps.
#include "platform/bitmap.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::CanvasRecorder;

TEST(CanvasRecorder, RecordsEachCallWithItsToolsWhileTheCanvasDraws) {
    platform::Bitmap bitmap(40, 40);
    auto recorder = std::make_shared<CanvasRecorder>();
    platform::attach_recorder(bitmap.canvas(), recorder);
    platform::Canvas& canvas = bitmap.canvas();
    // Tools are changed between the calls on purpose: each record must hold the tools as they were
    // at its own call, not as they are when the records are read.
    canvas.pen.colour = 0x0000FF;
    canvas.move_to(1, 2);
    canvas.line_to(30, 2);
    canvas.brush.colour = 0x00FF00;
    canvas.polygon({{0, 10}, {10, 10}, {5, 20}});
    canvas.text_out(3, 25, "壁");
    // The numbers of a record follow the arguments in order: the four sides of the box, then the
    // start and end points.
    canvas.arc({0, 0, 20, 20}, {0, 0}, {0, 0});

    std::vector<std::string> expected = {"move_to 1 2", "line_to 30 2", "polygon 0 10 10 10 5 20",
                                         "text_out 3 25 壁", "arc 0 0 20 20 0 0 0 0"};
    EXPECT_EQ(recorder->text_forms(), expected);
    EXPECT_EQ(recorder->records()[1].pen.colour, 0x0000FF);
    // The brush turned green only after line_to, so record 1 still shows the white default while
    // record 2, the polygon, shows green.
    EXPECT_EQ(recorder->records()[1].brush.colour, platform::colour_white);
    EXPECT_EQ(recorder->records()[2].brush.colour, 0x00FF00);
    EXPECT_EQ(canvas.pixel(10, 2), 0x0000FF);  // still drawn

    // A null recorder detaches the old one. The test's shared pointer keeps the records readable,
    // and the next line_to must leave their number at five.
    platform::attach_recorder(bitmap.canvas(), nullptr);
    canvas.line_to(0, 0);
    EXPECT_EQ(recorder->records().size(), expected.size());
}

TEST(CanvasRecorder, OnThePrinterRecordsTheDocumentSteps) {
    vk_test::TempFolder folder;
    platform::Printer& printer = platform::printer();
    // The printer is one object reached through platform::printer(), so the file name set here
    // would stay in force for later tests; it is kept and put back after the document ends.
    std::string previous_file = printer.pdf_file();
    printer.set_pdf_file(folder.file("steps.pdf"));
    auto recorder = std::make_shared<CanvasRecorder>();
    platform::attach_recorder(printer, recorder);

    ASSERT_TRUE(printer.begin_document("構造計算書"));
    printer.canvas().move_to(5, 6);
    printer.new_page();
    EXPECT_TRUE(printer.end_document());
    platform::attach_recorder(printer, nullptr);
    printer.set_pdf_file(previous_file);

    // The canvas call stands between the document steps, so one recorder sees both in a single
    // order.
    std::vector<std::string> expected = {"begin_document 構造計算書", "move_to 5 6", "new_page",
                                         "end_document"};
    EXPECT_EQ(recorder->text_forms(), expected);
}

}  // namespace
