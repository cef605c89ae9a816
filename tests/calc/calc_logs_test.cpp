// The calculation logs: the append operations and when they take no line, the quiet flag,
// the repaint after each line that runs no other part of the program, the tab switch that
// offers "警告印刷" and the printing of the warning log.
#include "output/calc_logs.h"

#include "app/keisan_form.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "platform/application.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "platform/timer.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/print_readback.h"

#include <memory>

#include <unistd.h>

namespace vk_test {
namespace {

using platform::PromptKind;

// The tests append lines to the message log (RichEdit1) and the warning log (RichEdit2) of the
// calculation window and read them back from its controls. A timer that is due but not yet fired
// serves as a probe: its count rises only if something runs the message pump. The quiet and
// suppression flags outlive a window and a test, so the fixture clears them before the base class
// takes the window down.
class CalcLogTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        set_calc_quiet(0);
        start_calculation_window();
    }
    void TearDown() override {
        set_calc_quiet(0);
        set_output_suppressed(0);
        MainWindowTest::TearDown();
    }

    // A timer already due (the platform's shortest interval, waited out), that counts its
    // firings: the next pass of the message pump would fire it.
    void queue_tick() {
        tick.set_enabled(false);
        tick.set_interval(1);
        tick.on_timer = [this] {
            // Switches itself off, so one call of queue_tick counts at most one firing.
            tick.set_enabled(false);
            ++ticks;
        };
        tick.set_enabled(true);
        // Sleeping lets the interval pass without running the pump, so the timer is left due and
        // unfired.
        usleep(20000);
    }

    platform::Timer tick;
    int ticks = 0;
};

TEST_F(CalcLogTest, SetCalcQuietReturnsTheValueItReplaces) {
    // SetUp left the flag at 0; each call hands back what the one before it set.
    EXPECT_EQ(set_calc_quiet(1), 0);
    EXPECT_EQ(set_calc_quiet(0), 1);
}

TEST_F(CalcLogTest, AnAppendAddsOneLineAndRunsNoTimer) {
    queue_tick();
    EXPECT_EQ(append_calc_message("＜ 準備計算 ＞"), 0);
    EXPECT_EQ(ticks, 0) << "a timer's handler would change the model under the calculation";
    // A hidden message log must neither lose its line nor keep the warning log from taking new
    // ones.
    Keisan->RichEdit1.hide();
    // An empty text is a line too, which is why the warning log is expected to hold two.
    EXPECT_EQ(append_warning_message(""), 0);
    EXPECT_EQ(append_warning_message("ワーニング　１階"), 0);
    EXPECT_EQ(Keisan->RichEdit1.lines(), std::vector<std::string>{"＜ 準備計算 ＞"});
    EXPECT_EQ(Keisan->RichEdit2.lines(), (std::vector<std::string>{"", "ワーニング　１階"}));
    EXPECT_EQ(ticks, 0);
    // Shows that the timer really was due, without which the zero counts above would prove
    // nothing.
    platform::process_messages();
    EXPECT_EQ(ticks, 1) << "the timer fires once the calculation gives the pump back";
}

TEST_F(CalcLogTest, SilencedLogsTakeNoLineAndDoNotPump) {
    append_calc_message("before");
    const struct {
        const char* name;
        void (*silence)();
    } cases[] = {{"quiet", [] { set_calc_quiet(1); }},
                 {"output suppressed", [] { set_output_suppressed(1); }},
                 {"window freed", [] { platform::free_form(Keisan); }}};
    for (const auto& c : cases) {
        c.silence();
        queue_tick();
        for (int i = 0; i < 100; ++i) {
            // The result is 0 even when no line is taken, so a caller cannot tell from it that the
            // log was silent.
            EXPECT_EQ(append_calc_message("計算エラー"), 0);
            EXPECT_EQ(append_warning_message("ワーニング"), 0);
        }
        EXPECT_EQ(ticks, 0) << c.name;
        // Freeing the form sets Keisan to null, so only the first two cases can look at the lines.
        if (Keisan) {
            EXPECT_EQ(Keisan->RichEdit1.lines(), std::vector<std::string>{"before"}) << c.name;
            EXPECT_EQ(Keisan->RichEdit2.line_count(), 0) << c.name;
        }
        // The timer is still due here and is stopped before the next case; the flags are cleared
        // so that each case is silenced by its own cause alone.
        tick.set_enabled(false);
        set_calc_quiet(0);
        set_output_suppressed(0);
    }
}

// The window made anew shows the lines it held; after a new project or another project it
// shows none, as they belong to the building that ran.
TEST_F(CalcLogTest, AWindowMadeAnewShowsTheLastLogsUntilTheModelIsReset) {
    append_calc_message("詳細計算開始");
    append_warning_message("=====加力方向未考慮=====");
    platform::free_form(Keisan);
    platform::create_form(Keisan);
    EXPECT_EQ(Keisan->RichEdit1.lines(), std::vector<std::string>{"詳細計算開始"});
    EXPECT_EQ(Keisan->RichEdit2.lines(), std::vector<std::string>{"=====加力方向未考慮====="});
    // File New, then the reset that reads a project.
    for (bool project_read : {false, true}) {
        // The first reset empties the logs, so the second pass needs a fresh line to have
        // something to clear.
        append_warning_message("ワーニング");
        reset_model(project_read);
        platform::free_form(Keisan);
        platform::create_form(Keisan);
        EXPECT_EQ(Keisan->RichEdit1.line_count(), 0) << project_read;
        EXPECT_EQ(Keisan->RichEdit2.line_count(), 0) << project_read;
    }
}

TEST_F(CalcLogTest, PrintingIsOfferedOnTheWarningTabOnly) {
    EXPECT_FALSE(Keisan->Button4.visible());
    Keisan->show();
    // Tab 1 holds the warnings and tab 0 the messages.
    platform::simulate_tab_choice(Keisan->PageControl1, 1);
    EXPECT_TRUE(Keisan->Button4.visible());
    platform::simulate_tab_choice(Keisan->PageControl1, 0);
    EXPECT_FALSE(Keisan->Button4.visible());
}

TEST_F(CalcLogTest, TheWarningLogPrintsAsItsOwnDocument) {
    append_calc_message("計算メッセージの行");
    append_warning_message("=====加力方向未考慮=====");
    append_warning_message("基礎梁配置エラー：１階");
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    const std::string pdf = file("warnings.pdf");

    // Answer 0 cancels the dialog: no document may be begun and no file written. The recorder is
    // attached already, so a stray drawing call would be seen.
    script(PromptKind::print_dialog, "印刷", 0);
    Keisan->Button4Click();
    EXPECT_TRUE(recorder->records().empty());
    EXPECT_FALSE(exists("warnings.pdf"));

    script(PromptKind::print_dialog, "印刷", 1, pdf);
    Keisan->Button4Click();
    // The printer is shared by the whole program, so the recorder is taken off it before an
    // assertion can end the test.
    platform::attach_recorder(platform::printer(), nullptr);
    ASSERT_FALSE(recorder->records().empty());
    EXPECT_EQ(recorder->records().front().operation, "begin_document");
    EXPECT_EQ(recorder->records().front().text, "Tobrin警告メッセージ");
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("=====加力方向未考慮====="), std::string::npos);
    EXPECT_NE(pages[0].find("基礎梁配置エラー：１階"), std::string::npos);
    // The message line was appended before printing, so its absence shows that only the warning
    // log went into the document.
    EXPECT_EQ(pages[0].find("計算メッセージの行"), std::string::npos);
}

TEST_F(CalcLogTest, AWarningLogThatCannotBePrintedSaysSo) {
    append_warning_message("ワーニング");
    // No folder of that name was made, so the file cannot be created and printing fails after the
    // dialog was accepted.
    script(PromptKind::print_dialog, "印刷", 1, file("missing/warnings.pdf"));
    script(PromptKind::confirm_box, "警告メッセージを印刷できませんでした");
    Keisan->Button4Click();
    // The failed printing leaves the log as it was.
    EXPECT_EQ(Keisan->RichEdit2.lines(), std::vector<std::string>{"ワーニング"});
}

}  // namespace
}  // namespace vk_test
