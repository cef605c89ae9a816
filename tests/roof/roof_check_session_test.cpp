// A designer checking the sample: データチェック with its printout, the monitor's roof view
// in its four views, then a hip roof drawn over the sample's plane and checked again.
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/simulate.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/print_readback.h"

#include <filesystem>

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::TForm1;

// The scripted modal form is matched by this caption.
const char* const result_caption = "屋根配置入力データのチェック結果";

// The area is 7.28 x 8.19 m = 59.62 m2, the same on the plan and in 3D because the plane is level,
// and the load area is 0.00 as no load is entered. The closing total of 2 equals the number of
// lines marked 確認; the two marked 参考 are not in it. Spacing counts, since the lines are compared
// exactly.
const std::vector<std::string> sample_lines = {
    "(荷重)    屋根の面積(㎡)と異なる(XY平面)     (確認) [RF]階(1) 荷[0.00]屋[59.62]",
    "(荷重)    屋根の面積(㎡)と異なる(3D座標)     (確認) [RF]階(1) 荷[0.00]屋[59.62]",
    "(荷重)    屋根と荷重の面積(㎡)(XY平面)    　 (参考) [RF]階(1) 荷[0.00]屋[59.62]",
    "(荷重)    屋根と荷重の面積(㎡)(3D座標)     　(参考) [RF]階(1) 荷[0.00]屋[59.62]",
    " 2個のメッセージがあります",
};

// Blanks and ideographic spaces removed, as the PDF's text is read back.
std::string without_blanks(const std::string& text) {
    std::string kept;
    for (size_t k = 0; k < text.size(); ++k) {
        // The ideographic space is taken as two bytes, as in a double-byte code such as Shift_JIS;
        // the extra step of k passes over its second byte.
        if (text.compare(k, 2, "　") == 0) {
            ++k;
            continue;
        }
        if (text[k] != ' ') kept += text[k];
    }
    return kept;
}

// Works through the windows as a user would: the sample is opened and shown, the check runs in a
// modal result window, and the monitor follows the plan's redraws. Modal answers are queued before
// the click that opens the window.
class RoofCheckSessionTest : public RoofClickTest {
protected:
    TForm1& open_sample() {
        TForm1& f = open(copy_sample());
        f.show();
        for (platform::CheckBox* snap : {&f.CheckBox3, &f.CheckBox4, &f.CheckBox5, &f.CheckBox16})
            snap->set_checked(false);
        // One pixel is 5 mm, so the plane's sides of 7280 and 8190 mm span a whole 1456 and 1638
        // pixels and a drag can hit its corners exactly.
        roof::editor.view_scale = 0.2;
        return f;
    }
    // Runs データチェック from 機能; the result window hands its lines to `read` and is
    // closed with 終了.
    void check_data(TForm1& f, std::function<void(roof::Tdchk&)> read) {
        click_panels(&TForm1::Panel13);
        // The form is scripted with no result of its own, so it is the click on Button2 after
        // `read` that closes it. All of this runs inside the click on Button11, which is why
        // callers may capture locals by reference.
        platform::script_modal_form(result_caption, platform::modal_none,
                                    [read](platform::Form& form) {
                                        auto& result = static_cast<roof::Tdchk&>(form);
                                        read(result);
                                        platform::simulate_click(result.Button2);
                                    });
        platform::simulate_click(f.Button11);
        EXPECT_FALSE(roof::dchk->visible());
    }
};

TEST_F(RoofCheckSessionTest, TheSampleIsCheckedPrintedAndSeenInTheMonitor) {
    TForm1& f = open_sample();
    std::vector<std::string> shown;
    check_data(f, [&shown](roof::Tdchk& result) { shown = result.RichEdit1.lines(); });
    EXPECT_EQ(shown, sample_lines);

    // 印刷: cancelled first, then to a PDF file.
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    // The printer is shared, so the recorder is detached again once both print attempts are over.
    platform::attach_recorder(platform::printer(), recorder);
    const std::string pdf = folder.file("check.pdf");
    check_data(f, [&pdf](roof::Tdchk& result) {
        platform::script_prompt(PromptKind::print_dialog, "印刷", 0);
        platform::simulate_click(result.Button1);
        platform::script_prompt(PromptKind::print_dialog, "印刷", 1, pdf);
        platform::simulate_click(result.Button1);
    });
    platform::attach_recorder(platform::printer(), nullptr);
    ASSERT_FALSE(recorder->records().empty());
    EXPECT_EQ(recorder->records().front().operation, "begin_document");
    EXPECT_EQ(recorder->records().front().text, "2x4屋根 チェックメッセージ");
    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    ASSERT_EQ(pages.size(), 1u);
    // Each search starts where the previous line was found, so the lines must appear on the page
    // in their original order.
    size_t at = 0;
    for (const std::string& line : sample_lines) {
        at = pages[0].find(without_blanks(line), at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << pages[0];
    }

    // 3D: the monitor in front with the plane's outline, in each of its views.
    platform::simulate_click(f.Panel24);
    ASSERT_TRUE(Moni->visible());
    // The pictures go to the working directory and not to the test's own folder.
    const std::filesystem::path run_folder = std::filesystem::current_path();
    const char* const views[] = {"3d", "x_frame", "y_frame", "plan"};
    for (int view = 0; view < 4; ++view) {
        // The change handler is called explicitly after the tab is set, so that the monitor draws
        // the chosen view before it is saved.
        Moni->TabControl1.set_tab_index(view);
        Moni->TabControl1Change();
        const std::string png = "monitor_roof_view_" + std::string(views[view]) + ".png";
        EXPECT_TRUE(Moni->Image1.save_png((run_folder / png).string()));
    }
}

TEST_F(RoofCheckSessionTest, AHipRoofOverTheSamplePlaneShowsInTheMonitorAndOverlapsIt) {
    TForm1& f = open_sample();
    platform::simulate_click(f.Panel24);
    auto monitor_records = std::make_shared<platform::CanvasRecorder>();
    // Attached after the monitor is opened, so its first drawing is not recorded.
    platform::attach_recorder(Moni->Image1.canvas(), monitor_records);

    // Item 0 of the roof dialog gives the hip shape, whose four faces join the existing plane
    // instead of replacing it: 1 + 4 = 5.
    platform::script_modal_form("屋根一括", platform::modal_ok, [](platform::Form& form) {
        static_cast<roof::Tykeijo&>(form).RadioGroup1.set_item_index(0);
    });
    drag(0, 0, 7280, 8190);
    ASSERT_EQ(slot(1).plane_count, 5);
    // The plan's last redraw redrew the monitor: the five outlines in white.
    int outlines = 0;
    // A fill_rect starts a new redraw and resets the count, so only the last picture is counted.
    // Each outline begins with one white move_to.
    for (const platform::CanvasRecord& r : monitor_records->records()) {
        if (r.operation == "fill_rect") outlines = 0;
        if (r.operation == "move_to" && r.pen.colour == rgb(roof::plan_white)) ++outlines;
    }
    EXPECT_EQ(outlines, 5);

    std::vector<std::string> shown;
    check_data(f, [&shown](roof::Tdchk& result) { shown = result.RichEdit1.lines(); });
    const char* const overlap = "(屋根)    重なりチェック 重なりあり(XY平面)  (確認)";
    std::vector<std::string> overlaps;
    for (const std::string& line : shown)
        if (line.rfind(overlap, 0) == 0) overlaps.push_back(line);
    // Plane 1 covers the whole rectangle and overlaps each of the new planes 2 to 5, giving four
    // lines. The new faces only touch along their edges, so no pair among them is reported.
    std::vector<std::string> expected;
    for (int plane = 2; plane <= 5; ++plane)
        expected.push_back(platform::format_text("%s [RF]階(1) ﾃﾞｰﾀNo[1][%d]", overlap, plane));
    EXPECT_EQ(overlaps, expected);
}

}  // namespace
}  // namespace vk_test
