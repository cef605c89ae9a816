// The print job as a designer first meets it: the main program started on the sample
// project, "印刷" pressed, a chapter ticked.
#include "app/keisan_form.h"
#include "app/main_form.h"
#include "app/monitor_form.h"
#include "app/work_windows.h"
#include "input/text_input_form.h"
#include "output/paged_printing.h"
#include "platform/application.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_form.h"
#include "platform/text.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/print_readback.h"

namespace vk_test {
namespace {

class PrintJobMainWindowTest : public MainWindowTest {};

// The text input is in front from the start; 印刷 pressed before the monitor's first tick
// keeps the print job in front after it.
TEST_F(PrintJobMainWindowTest, PrintPressedAtOnceStaysInFront) {
    provide_sample();
    start();
    MainForm->show();
    EXPECT_EQ(MainForm->active_mdi_child(), Tinp);
    EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet3);
    platform::simulate_click(MainForm->Button31);
    ASSERT_NE(insatu, nullptr);
    Moni->Timer1Timer();
    platform::process_messages();
    EXPECT_EQ(MainForm->active_mdi_child(), insatu);
}

TEST_F(PrintJobMainWindowTest, PrintOpensTheJobOnTheAllowableStressReport) {
    provide_sample();
    start();
    MainForm->show();
    // The monitor's first tick, done here, only redraws it.
    Moni->Timer1Timer();
    EXPECT_EQ(insatu, nullptr) << "not built at start";
    ASSERT_NE(PageSet, nullptr);
    EXPECT_TRUE(static_cast<bool>(page_setup_dialog_hook));
    platform::simulate_click(MainForm->Button31);
    ASSERT_NE(insatu, nullptr);
    EXPECT_EQ(insatu->caption(), "印刷");
    EXPECT_TRUE(insatu->visible());
    EXPECT_EQ(insatu->window_state(), platform::WindowState::maximized);
    EXPECT_EQ(insatu->PageControl1.active_page(), &insatu->TabSheet1);
    EXPECT_EQ(insatu->TabSheet1.caption(), "確認申請用（許容）");

    platform::CheckBox& required_seismic = *insatu->check_box(15);
    EXPECT_EQ(required_seismic.caption(), "2.2.1 地震力に対する所要壁長Ｌｎ");
    platform::simulate_click(required_seismic);
    EXPECT_TRUE(required_seismic.checked());
    EXPECT_EQ(insatu->check_box(4)->caption(), "２．耐力壁の設計");
    EXPECT_TRUE(insatu->check_box(4)->checked());
    EXPECT_EQ(insatu->check_box(14)->caption(), "2.2 令第４６条に定める壁量算定");
    EXPECT_TRUE(insatu->check_box(14)->checked());

    // The calculation window takes the job's place.
    platform::simulate_click(MainForm->Button20);
    EXPECT_EQ(insatu, nullptr);
}

// The logs of the last detailed run stay with the calculation window while the result
// display or the print job takes its place, and "警告印刷" prints them when it is back.
TEST_F(PrintJobMainWindowTest, TheLastRunsLogsOutliveTheWindowsThatReplaceTheCalculation) {
    provide_sample();
    start();
    MainForm->show();
    Moni->Timer1Timer();
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    const std::vector<std::string> messages = Keisan->RichEdit1.lines();
    const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
    ASSERT_FALSE(messages.empty());
    ASSERT_FALSE(warnings.empty());

    const struct {
        const char* name;
        platform::Button& opener;
    } openers[] = {{"result display", MainForm->Button21}, {"print job", MainForm->Button31}};
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        platform::simulate_click(o.opener);
        EXPECT_EQ(Keisan, nullptr) << "the calculation window makes way";
        platform::simulate_click(MainForm->Button20);
        ASSERT_NE(Keisan, nullptr);
        EXPECT_EQ(Keisan->RichEdit1.lines(), messages);
        EXPECT_EQ(Keisan->RichEdit2.lines(), warnings);
    }

    const std::string pdf = file("warnings.pdf");
    script(platform::PromptKind::print_dialog, "印刷", 1, pdf);
    Keisan->Button4Click();
    EXPECT_TRUE(platform::finish_prompt_script().empty());
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_FALSE(pages.empty());
    for (const std::string& line : warnings)
        EXPECT_NE(pages[0].find(line), std::string::npos) << platform::cp932_to_utf8(line);
}

}  // namespace
}  // namespace vk_test
