// The DXF import dialog: its choices, the request they make, and the import as the user
// starts it from the File menu.
#include "app/dxf_import_dialog.h"
#include "app/haichi_form.h"
#include "model/member_tables.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/fixture_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

const char* const dialog_caption = "DXFファイルからのデータの取り込み";
const char* const dxf_filter = "DXFﾌｧｲﾙ|*.DXF";
const char* const run_question =
    "取り込みによりデータが変更されます！バックアップ等を残し実行してください。実行しますか？";

class DxfImportDialogTest : public ::testing::Test {
protected:
    void SetUp() override { platform::create_form(DXFGETD); }
    void TearDown() override { platform::free_form(DXFGETD); }
};

TEST_F(DxfImportDialogTest, ChoosingAFileChecksTheFloorEvenWhenCancelled) {
    platform::script_prompt(PromptKind::open_file, dxf_filter, 0);
    platform::simulate_click(DXFGETD->Button4);
    EXPECT_TRUE(DXFGETD->CheckBox5.checked());
    EXPECT_FALSE(DXFGETD->CheckBox4.checked());
    EXPECT_EQ(DXFGETD->Edit2.text(), "");
    platform::script_prompt(PromptKind::open_file, dxf_filter, 1, "/plans/1F.DXF");
    platform::simulate_click(DXFGETD->Button3);
    EXPECT_EQ(DXFGETD->Edit1.text(), "/plans/1F.DXF");
}

TEST_F(DxfImportDialogTest, ColumnDataClicksCheckTheGridLines) {
    platform::simulate_click(DXFGETD->CheckBox1);
    platform::simulate_click(DXFGETD->CheckBox1);
    EXPECT_FALSE(DXFGETD->CheckBox1.checked());
    EXPECT_TRUE(DXFGETD->CheckBox2.checked());
}

TEST_F(DxfImportDialogTest, RequestFromTheControls) {
    DXFGETD->CheckBox7.set_checked(true);
    DXFGETD->Edit3.set_text("/plans/3F.DXF");
    DXFGETD->CheckBox1.set_checked(true);
    DXFGETD->CheckBox2.set_checked(false);
    DXFGETD->CheckBox6.set_checked(true);
    DXFGETD->ComboBox3.set_text("12");
    const dxf_import_request request = DXFGETD->build_request().value();
    EXPECT_EQ(request.floor_selected[0] + request.floor_selected[1], 0);
    EXPECT_EQ(request.floor_selected[2], 1);
    EXPECT_EQ(request.file_name[2], "/plans/3F.DXF");
    EXPECT_EQ(request.kind_mode[dxf_columns], 1);
    EXPECT_EQ(request.kind_layer[dxf_columns], 6);  // the combo box's "5"
    EXPECT_EQ(request.kind_mode[dxf_walls], 0);
    EXPECT_EQ(request.kind_layer[dxf_walls], 8);
    EXPECT_EQ(request.kind_mode[dxf_main_beams], 1);
    EXPECT_EQ(request.kind_layer[dxf_main_beams], 13);
}

// A layer typed as a designer types it is the layer meant; a text that is no layer number
// is refused naming its box, before the question, and nothing runs.
TEST_F(DxfImportDialogTest, ATypedLayerIsTheLayerMeantOrRefusedNamingItsBox) {
    const struct {
        const char* typed;
        int layer;  // the line's layer number meant; 0: refused
        const char* message;
    } cases[] = {
        {"１２", 13, nullptr},
        {" 20 ", 21, nullptr},
        {"abc", 0, "取込み元レイヤ(梁データ)の入力値[abc]は数値ではありません。数値を入力してください"},
        {"2.5", 0, "取込み元レイヤ(梁データ)の入力値[2.5]は整数ではありません。整数を入力してください"},
        {"21", 0, "取込み元レイヤ(梁データ)の入力値[21]は範囲外です。0～20の範囲で入力してください"},
        {"-1", 0, "取込み元レイヤ(梁データ)の入力値[-1]は範囲外です。0～20の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DXFGETD->RichEdit1.clear();
        DXFGETD->RichEdit1.add_line("earlier run");
        DXFGETD->CheckBox4.set_checked(true);
        DXFGETD->CheckBox6.set_checked(true);
        DXFGETD->ComboBox3.set_text(c.typed);
        if (c.message) {
            platform::script_prompt(PromptKind::confirm_box, c.message);
            EXPECT_FALSE(DXFGETD->build_request());
            platform::script_prompt(PromptKind::confirm_box, c.message);
            platform::simulate_click(DXFGETD->Button1);
            EXPECT_EQ(platform::prompts_seen().back(), c.message) << "no question is asked";
            EXPECT_EQ(DXFGETD->RichEdit1.lines(), std::vector<std::string>{"earlier run"});
        } else {
            EXPECT_EQ(DXFGETD->build_request().value().kind_layer[dxf_main_beams], c.layer);
        }
    }
}

TEST_F(DxfImportDialogTest, NoToTheQuestionChangesNothing) {
    DXFGETD->RichEdit1.add_line("earlier run");
    DXFGETD->CheckBox4.set_checked(true);
    DXFGETD->CheckBox3.set_checked(true);
    platform::script_prompt(PromptKind::yes_no, run_question, 0);
    platform::simulate_click(DXFGETD->Button1);
    EXPECT_EQ(DXFGETD->RichEdit1.lines(), std::vector<std::string>{"earlier run"});
}

// Without a floor or without a kind of data there is nothing to import: the dialog says so
// and neither asks nor runs.
TEST_F(DxfImportDialogTest, NothingChosenIsSaidAndNothingRuns) {
    const struct {
        const char* name;
        bool floor;
        platform::CheckBox TDXFGETD::*data;
    } cases[] = {
        {"neither", false, nullptr},
        {"a floor, no data", true, nullptr},
        {"walls, no floor", false, &TDXFGETD::CheckBox3},
        {"grid lines, no floor", false, &TDXFGETD::CheckBox2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::free_form(DXFGETD);
        platform::create_form(DXFGETD);
        DXFGETD->RichEdit1.add_line("earlier run");
        DXFGETD->CheckBox5.set_checked(c.floor);
        if (c.data) (DXFGETD->*c.data).set_checked(true);
        platform::script_prompt(PromptKind::confirm_box, "取り込む階と作成するデータを選択してください");
        platform::simulate_click(DXFGETD->Button1);
        EXPECT_EQ(platform::prompts_seen().back(), "取り込む階と作成するデータを選択してください");
        EXPECT_EQ(DXFGETD->RichEdit1.lines(), std::vector<std::string>{"earlier run"});
    }
}

// The user's way: File → DXF import on a new project, the floor-1 drawing of the
// independent writer (layers "0", "Defpoints", 柱, 壁, 梁), columns with grid lines, walls
// and beams; the dialog with its log and the plan kept as pictures to look at.
TEST_F(MainWindowTest, ImportFromTheFileMenu) {
    const std::string path = fixture_path("dxf/floor1.dxf");
    start();
    MainForm->show();
    std::vector<std::string> log;
    platform::script_modal_form(dialog_caption, platform::modal_cancel, [&](platform::Form&) {
        DXFGETD->CheckBox4.set_checked(true);
        DXFGETD->Edit1.set_text(path);
        DXFGETD->CheckBox1.set_checked(true);
        DXFGETD->ComboBox1.set_text("2");
        DXFGETD->CheckBox3.set_checked(true);
        DXFGETD->ComboBox2.set_text("3");
        DXFGETD->CheckBox6.set_checked(true);
        DXFGETD->ComboBox3.set_text("4");
        platform::script_prompt(PromptKind::yes_no, run_question, 1);
        platform::simulate_click(DXFGETD->Button1);
        log = DXFGETD->RichEdit1.lines();
        EXPECT_TRUE(DXFGETD->grab_to_png(earlier_directory + "/dxf_import_dialog.png"));
        platform::simulate_click(DXFGETD->Button2);
    });
    platform::simulate_menu_choice(MainForm->KE1);
    ASSERT_NE(Haiti, nullptr);
    EXPECT_EQ(Haiti->HITabControl1.tab_index(), 0);  // 耐力壁
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "ＤＸＦデータ取込み終了   ");
    // The new project's twenty lines 0.91 m apart stay beyond the spans of the drawing.
    EXPECT_EQ(vkcom.spnmax[0], 20);
    EXPECT_EQ(vkcom.spnmax[1], 20);
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_y[1], 1.82);
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_y[2], 0.91);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 6);
    EXPECT_EQ(vkcom.hcnt[wall_kind][0], 2);
    EXPECT_EQ(vkcom.hcnt[beam_kind][0], 2);
    EXPECT_TRUE(Haiti->grab_to_png(earlier_directory + "/dxf_import_plan.png"));
}

}  // namespace
}  // namespace vk_test
