// The masters reached as the designer reaches them: the text input's capacity tab, its
// skeleton-curve button, the skeleton-curve input and its "マスタから選択".
#include "tests/diagnosis/master_fixture.h"
#include "tests/input/construction_tab_fixture.h"

namespace vk_test {
namespace {

class MasterChains : public SpecTabTest {
protected:
    void SetUp() override {
        SpecTabTest::SetUp();
        write_prepared_masters();
        platform::create_form(Kokyo1);
        platform::create_form(KabeS);
        platform::create_form(sujikaiS);
        platform::simulate_tab_choice(page().PageControl4, page().CapacitySheet.page_index());
    }
    void TearDown() override {
        platform::free_form(sujikaiS);
        platform::free_form(KabeS);
        platform::free_form(Kokyo1);
        SpecTabTest::TearDown();
    }

    // The skeleton-curve input opens the master named by its caption, which `choose` drives;
    // the curve input then ends with "入力終了".
    static void choose_from_master(const std::string& master_caption, std::function<void()> choose) {
        platform::script_modal_form("標準骨格曲線の入力", platform::modal_none, [](platform::Form&) {
            platform::simulate_click(Kokyo1->Button3);
            platform::simulate_click(Kokyo1->Button4);
        });
        platform::script_modal_form(master_caption, platform::modal_none, [choose](platform::Form&) { choose(); });
    }

    std::string file_bytes(const std::string& name) const { return read_file_bytes(folder.file(name)); }
};

// Row 5 is record 4 of the exterior sheet, edited in the grid before the select; entry 2 of
// the wall boards takes the whole record and keeps it through the text input's store.
TEST_F(MasterChains, TheChosenWallBoardFillsTheSelectedEntry) {
    spec_tab_page& p = page();
    const struct {
        const char* command;
        platform::Button& (*button)();
        bool files_kept;
    } cases[] = {
        {"選択", [] () -> platform::Button& { return KabeS->Button16; }, false},
        {"マスタを書き換えずに選択して終了", [] () -> platform::Button& { return KabeS->Button4; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string file_before = file_bytes("MENZAI0M.TXT");
        vkcom.spec_tables.wall_board_capacity_specs[2] = wall_face_capacity_record{};
        click_line(p.ListBox16, 2);
        choose_from_master("壁面材仕様マスタの選択", [&c] {
            KabeS->StringGrid9.set_current(1, 5);
            KabeS->StringGrid9.set_cell(1, 5, "石膏ボード12.5");
            KabeS->StringGrid9.set_cell(6, 5, "0.25");
            platform::simulate_click(c.button());
        });
        platform::simulate_click(p.Button14);

        const wall_face_capacity_record& entry = vkcom.spec_tables.wall_board_capacity_specs[2];
        EXPECT_STREQ(entry.name, "石膏ボード12.5");
        EXPECT_EQ(entry.strength, 1.2f);
        EXPECT_EQ(entry.capacity_reals[0], 0.25f);
        for (int k = 1; k < 12; ++k) EXPECT_EQ(entry.capacity_reals[k], first_curve[k] * 0.5f) << k;
        EXPECT_EQ(Kokyo1->HKKStringGrid1.cell(1, 1), "0.25");
        EXPECT_EQ(p.Edit117.text(), "石膏ボード12.5");
        EXPECT_EQ(p.ListBox16.item_index(), 2);
        Tinp->Label82Click();
        EXPECT_STREQ(entry.name, "石膏ボード12.5");
        EXPECT_EQ(entry.capacity_reals[0], 0.25f);
        EXPECT_EQ(file_bytes("MENZAI0M.TXT") == file_before, c.files_kept);
        EXPECT_EQ(vkcom.diagnosis_masters.sheathing_master_sheets[0][3].capacity_reals[0], 0.25f);
    }
}

// On the sub-tab of the braces the same button opens the brace master, which hands over the
// curve alone: the entry keeps its name, and no brace entry is touched by the master itself.
TEST_F(MasterChains, TheBraceTabOpensTheBraceMaster) {
    spec_tab_page& p = page();
    platform::simulate_tab_choice(p.PageControl5, p.BraceCapacitySheet.page_index());
    click_line(p.ListBox17, 0);
    type(p.Edit116, "筋かい");
    brace_capacity_record entries_during_master[brace_spec_count];
    choose_from_master("筋交い（軸組）仕様マスタの選択", [&entries_during_master] {
        platform::simulate_click(sujikaiS->Button16);
        std::copy(vkcom.spec_tables.brace_capacity_specs,
                  vkcom.spec_tables.brace_capacity_specs + brace_spec_count, entries_during_master);
    });
    const brace_capacity_record before = vkcom.spec_tables.brace_capacity_specs[0];
    platform::simulate_click(p.Button13);
    const brace_capacity_record& entry = vkcom.spec_tables.brace_capacity_specs[0];
    EXPECT_EQ(std::memcmp(entries_during_master[0].capacity_reals, before.capacity_reals, sizeof before.capacity_reals), 0);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(entry.capacity_reals[k], first_curve[k]) << k;
    EXPECT_EQ(p.Edit116.text(), "筋かい");
}

}  // namespace
}  // namespace vk_test
