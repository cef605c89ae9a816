// The overview program tried on the sample project as a new user would: started without a
// document, the project chosen, the report printed and previewed, the document saved,
// opened again and saved once more.
#include "tests/overview/overview_frame_fixture.h"

#include "overview/report_layer.h"
#include "overview/report_printing.h"
#include "platform/canvas_recorder.h"
#include "platform/folders.h"
#include "platform/print_preview.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "tests/support/print_readback.h"

#include <cstring>
#include <filesystem>
#include <memory>

namespace vk_test {
namespace {

using platform::PromptKind;

class OverviewSampleRun : public OverviewFrameTest {
protected:
    // The report's figure output, as the program installs it before its forms.
    void SetUp() override {
        OverviewFrameTest::SetUp();
        install_figure_output(&figure_output);
    }
    void TearDown() override {
        OverviewFrameTest::TearDown();
        install_figure_output(nullptr);
    }

    CDizezView& view() const { return MainFrame->View; }

    std::vector<std::string> list_lines(int id) const {
        const platform::ListBox& box = view().AllowableStress1Page.list_box(id);
        std::vector<std::string> lines;
        for (int i = 0; i < box.item_count(); ++i) lines.push_back(box.item(i).substr(0, 5));
        return lines;
    }

    report_figure_output figure_output;
};

TEST_F(OverviewSampleRun, TheSampleProjectIsImportedPrintedAndSaved) {
    ASSERT_TRUE(start());
    EXPECT_EQ(view().Tabs.tab_count(), 6);

    std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP", file("SAMPLE1.VKP"));
    script(PromptKind::open_file, "Tobrinデータファイル(*.VKP)|*.VKP;*.vkp", 1, file("SAMPLE1.VKP"));
    script(PromptKind::information_box, "転送終了");
    platform::simulate_menu_choice(MainFrame->ImportItem);
    EXPECT_EQ(view().BuildingPage.item_text(CBuildingPage::building_name_edit), "SAMPLE1");
    EXPECT_EQ(view().BuildingPage.item_text(1045), "1");
    EXPECT_EQ(view().BuildingPage.item_text(1035), "木造 ");
    EXPECT_EQ(list_lines(CAllowableStress1Page::concrete_list), (std::vector<std::string>{"Fc=18", "Fc=21"}));
    EXPECT_EQ(list_lines(CAllowableStress1Page::rebar_list), (std::vector<std::string>{"SD295", "SD235"}));

    const std::string pdf = file("SAMPLE1.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    const auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    platform::simulate_menu_choice(MainFrame->PrintItem);
    platform::attach_recorder(platform::printer(), nullptr);
    // The report is titled by the project until the document has a name of its own.
    ASSERT_FALSE(recorder->records().empty());
    EXPECT_EQ(recorder->records().front().text_form(), "begin_document SAMPLE1");
    const std::vector<std::string> pages = pdf_page_texts(pdf, true);
    std::string report;
    for (const std::string& page : pages) report += page;
    for (const char* text : {"SAMPLE1", "【ニ．階数】地上1階地下0階塔屋0階", "Tobrin４", "Fc=18", "SD295", "Ｗi(kN)"})
        EXPECT_TRUE(holds(report, text)) << text;
    int plan_page = 0;
    for (std::size_t page = 0; page < pages.size() && plan_page == 0; ++page)
        if (holds(pages[page], "1階") && holds(pages[page], "柱軸力比[％]")) plan_page = static_cast<int>(page) + 1;
    EXPECT_NE(plan_page, 0);
    EXPECT_TRUE(pdf_page_to_png(pdf, plan_page, platform::current_directory() + "/overview_ratio_plan_page.png"));

    int previewed = 0;
    preview_overview_report(document, MainFrame->document_title(),
                            [&previewed](platform::PrintPreview& preview) { previewed = preview.page_count(); });
    EXPECT_EQ(static_cast<int>(pages.size()), previewed);

    script(PromptKind::save_file, "名前を付けて保存", 1, file("a"));
    platform::simulate_menu_choice(MainFrame->FileSaveAsItem);
    // What was just saved is not asked about again.
    script(PromptKind::open_file, filter, 1, file("a.ovz"));
    platform::simulate_menu_choice(MainFrame->FileOpenItem);
    EXPECT_EQ(document.path(), file("a.ovz"));
    EXPECT_EQ(view().BuildingPage.item_text(CBuildingPage::building_name_edit), "SAMPLE1");
    script(PromptKind::save_file, "名前を付けて保存", 1, file("b"));
    platform::simulate_menu_choice(MainFrame->FileSaveAsItem);
    const std::string a = read_file_bytes(file("a.ovz")), b = read_file_bytes(file("b.ovz"));
    EXPECT_EQ(a.size(), 718312u);
    EXPECT_TRUE(a == b);
    float stamp = 0.0f;
    ASSERT_GE(a.size(), 718308u);
    std::memcpy(&stamp, a.data() + 718304, sizeof stamp);
    EXPECT_FLOAT_EQ(stamp, 4.01f);
}

// A sample as shipped leaves its floor areas at 0, for the calculation to work them out from
// the plan: the overview of it shows and prints the areas the calculation takes (SAMPLE2's
// two storeys of 9.10 x 5.46 m, SAMPLE1's one of 7.28 x 8.19 m).
TEST_F(OverviewSampleRun, TheSamplesShowAndPrintTheFloorAreasTheCalculationTakes) {
    const struct {
        const char* sample;
        const char* total_area;
        const char* building_area;
    } cases[] = {{"SAMPLE1", "59.62", "59.62"}, {"SAMPLE2", "99.37", "49.69"}};
    ASSERT_TRUE(start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string project = file(std::string(c.sample) + ".VKP");
        std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/" + std::string(c.sample) + ".VKP", project);
        script(PromptKind::open_file, "Tobrinデータファイル(*.VKP)|*.VKP;*.vkp", 1, project);
        script(PromptKind::information_box, "転送終了");
        platform::simulate_menu_choice(MainFrame->ImportItem);
        EXPECT_EQ(view().BuildingPage.item_text(1043), c.total_area);
        EXPECT_EQ(view().BuildingPage.item_text(1044), c.building_area);

        const std::string pdf = file(std::string(c.sample) + ".pdf");
        script(PromptKind::print_dialog, "印刷", 1, pdf);
        platform::simulate_menu_choice(MainFrame->PrintItem);
        const std::vector<std::string> pages = pdf_page_texts(pdf);
        ASSERT_FALSE(pages.empty());
        EXPECT_TRUE(holds(pages.front(), std::string("【イ．延べ面積】") + c.total_area + "㎡")) << pages.front();
        EXPECT_TRUE(holds(pages.front(), std::string("【ロ．建築面積】") + c.building_area + "㎡"));
    }
}

}  // namespace
}  // namespace vk_test
