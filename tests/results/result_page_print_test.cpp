// The pages of the result window printed on their own: for each pane that carries the
// popup menu, the page's first printed line and the storey, floor or level the writers and
// drawers are asked for; a storey the building lacks prints nothing.
#include "output/paged_printing.h"
#include "platform/printer.h"
#include "results/figures/check_tabs.h"
#include "results/result_window/result_page_print.h"
#include "tests/results/check_page_fixture.h"
#include "tests/results/printed_rows.h"
#include "tests/results/result_window_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr int text_column = 10;

class ResultPagePrintTest : public ResultWindowTest {
protected:
    void TearDown() override {
        hold_check_results(0, 0);
        clear_check_pages();
        ResultWindowTest::TearDown();
    }

    // The page of the pane printed as a document of its own; the printed lines of each
    // page, the header left out.
    std::vector<std::vector<std::string>> print_page(const std::string& pane) {
        output->printer_recorder().clear();
        calls.clear();
        begin_print_document();
        print_result_page(*Dspout, pane);
        EXPECT_EQ(end_print_document(), 0);
        return printed_lines();
    }

    // The lines below the page header (which takes the rows above row 5 of the 126 x 93
    // grid), on either grid, from the text column, trailing blanks cut; an empty line is not
    // printed.
    std::vector<std::vector<std::string>> printed_lines() const {
        const int header_height = platform::printer().page_height() * 5 / 93;
        std::vector<std::vector<std::string>> pages;
        for (const auto& row : printed_rows(output->printer_recorder())) {
            if (row.y < header_height) continue;
            if (static_cast<int>(pages.size()) < row.page) pages.resize(static_cast<std::size_t>(row.page));
            std::string line = row.text.size() > text_column ? row.text.substr(text_column) : "";
            line.erase(line.find_last_not_of(' ') + 1);
            pages[static_cast<std::size_t>(row.page - 1)].push_back(line);
        }
        return pages;
    }

    static std::string first_line(const std::vector<std::vector<std::string>>& pages) {
        return pages.empty() || pages.front().empty() ? "" : pages.front().front();
    }

    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Any drawing on the printer's canvas within the page's upper half; any at all.
    bool drawn_in_upper_half() const { return drawn_below(platform::printer().page_height() / 2); }
    bool drawn() const { return drawn_below(1 << 30); }

private:
    bool drawn_below(int limit) const {
        for (const platform::CanvasRecord& r : output->printer_recorder().records())
            if ((r.operation == "line_to" || r.operation == "polyline" || r.operation == "polygon" ||
                 r.operation == "rectangle" || r.operation == "ellipse") &&
                r.arguments.size() >= 2 && r.arguments[1] < limit)
                return true;
        return false;
    }
};

// One row per pane name: the first line printed on page 1 for the selection the row sets.
TEST_F(ResultPagePrintTest, EachPanePrintsItsPageUnderItsHeading) {
    const struct {
        const char* pane;
        std::function<void()> choose;
        const char* first_line;  // "" for a document with nothing printed
        std::vector<std::string> asked;
    } cases[] = {
        {"Image3", [&] { Dspout->RadioGroup1.set_item_index(3); },
         "2.1   耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定",
         {"draw_wall_plan_figure(0, 1, 0, 0)", "print_effective_wall_length_table(0, 1)"}},
        {"Image15",
         [&] {
             Dspout->RadioGroup27.set_item_index(2);
             Dspout->RadioGroup28.set_item_index(1);
         },
         "2.5.2   存在壁量と壁量充足率（風圧力による）",
         {"set_effective_wall_strengths(0)", "draw_wall_plan_figure(0, 1, 1, 0)",
          "print_quarter_division_table(0, 1, 1)"}},
        {"Image19", [] {}, "2.2.4   見付け面積（鉛直投影面積）略図",
         {"draw_wind_area_figure(1)", "draw_wind_area_figure(0)"}},
        {"Image7",
         [&] {
             Dspout->RadioGroup5.set_item_index(2);
             Dspout->RadioGroup9.set_item_index(2);
             Dspout->RadioGroup31.set_item_index(3);
         },
         "          風圧力による応力軸力伏図",
         {"select_analysis_case(3)", "draw_horizontal_axial_force_plan(1, 2)"}},
        {"Image8",
         [&] {
             Dspout->RadioGroup6.set_item_index(3);
             Dspout->RadioGroup10.set_item_index(0);
         },
         "3.1.4.4   水平力による引抜き伏図（許容耐力時）", {"draw_uplift_plan(0)"}},
        {"RichEdit14", [&] { Dspout->RadioGroup12.set_item_index(2); }, "3.2.1   柱断面算定表",
         {"print_column_section_table(2, 1)"}},
        {"Image17", [&] { Dspout->RadioGroup30.set_item_index(2); }, "3.1   接合部伏図",
         {"draw_hardware_plan(1)"}},
        {"RichEdit17", [] {}, "4.  ２次設計", {}},
        {"Memo6", [] {}, "基礎梁配置図及び条件リスト",
         {"print_foundation_shape_list(0)", "print_foundation_rebar_list(0)",
          "print_opening_rebar_list(0)"}},
        {"Image27",
         [&] {
             vkcom.design_policy.mat_foundation_flag = 1;
             Dspout->RadioGroup53.set_item_index(4);
             step_answers["floor_has_foundation_beams(0)"] = 1;
         },
         "     荷重分割図　　   　　　　\t\t\t\t\t　　　　　　　　　　　　　　　　　 　　亀甲分割した負担荷重(kN)",
         {"draw_foundation_diagram(13, 0)"}},
        {"Image27",
         [&] {
             vkcom.design_policy.mat_foundation_flag = 0;
             Dspout->RadioGroup53.set_item_index(4);
             step_answers["floor_has_foundation_beams(0)"] = 1;
         },
         "", {}},
        {"RichEdit24", [] {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pane) + " " + c.first_line);
        c.choose();
        const auto pages = print_page(c.pane);
        EXPECT_EQ(first_line(pages), c.first_line);
        for (const std::string& call : c.asked) EXPECT_TRUE(called(call)) << call;
        if (*c.first_line == '\0') {
            EXPECT_FALSE(drawn()) << "nothing drawn";
            EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
                return call.rfind("draw_", 0) == 0 || call.rfind("print_", 0) == 0;
            }));
        }
    }
}

// The stresses of the bearing walls print the loading of the checked buttons and name the
// frame's grid line under the elevation.
TEST_F(ResultPagePrintTest, WallStressesPrintTheCheckedLoadingAndTheFrameLine) {
    check_building(3, 3, 2);
    Dspout->RadioButton2.set_checked(true);
    Dspout->RadioButton5.set_checked(true);
    Dspout->TabControl4.set_tabs({"X1", "X2", "X3"});
    Dspout->TabControl4.set_tab_index(1);
    const auto pages = print_page("Image2");
    EXPECT_TRUE(called("select_analysis_case(4)"));
    EXPECT_TRUE(called("draw_wall_strength_elevation(1, 1)"));
    EXPECT_EQ(first_line(pages), "3.1.1.2   水平力による耐力壁の応力（風圧力による）");
    bool frame_named = false;
    for (const platform::CanvasRecord& r : output->printer_recorder().records())
        frame_named = frame_named || (r.operation == "text_out" && r.text == "Ｙ方向  X2 通り");
    EXPECT_TRUE(frame_named);
}

// With a roof model the projected areas of X and Y take a page each, the tables a third.
TEST_F(ResultPagePrintTest, ProjectedAreasWithARoofModelTakeThreePages) {
    step_answers["roof_model_present()"] = 1;
    const auto pages = print_page("Image19");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(first_line(pages), "2.2.4   見付面積（鉛直投影面積）略図");
    ASSERT_FALSE(pages[1].empty());
    EXPECT_EQ(pages[1].front(), "Ｙ方向見付面積図");
    ASSERT_FALSE(pages[2].empty());
    EXPECT_EQ(pages[2].front(), "見付面積計算表");
    EXPECT_TRUE(called("draw_projected_area_figure(1, 1, 0, 0)"));
    EXPECT_TRUE(called("draw_projected_area_figure(1, 0, 0, 0)"));
}

// The storey the label names and the floor and storey the plan and the table are asked for.
TEST_F(ResultPagePrintTest, TheStoreyLabelFollowsThePenthouseAndTheConcreteStoreysBelow) {
    const struct {
        const char* name;
        int kai;
        int penthouse;
        int concrete_below;
        int item;  // of "PH階", "３階", "２階", "１階"
        const char* label;
        const char* plan;
        const char* table;
    } cases[] = {
        {"penthouse not counted as a storey", 2, 1, 0, 0, "  PH 階",
         "draw_wall_plan_figure(0, 1, 0, 2)", "print_effective_wall_length_table(0, 3)"},
        {"second storey over a concrete storey", 2, 0, 1, 2, "  3 階",
         "draw_wall_plan_figure(0, 1, 0, 1)", "print_effective_wall_length_table(0, 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        vkcom.zone_info.storey_number_offset = c.concrete_below;
        Dspout->RadioGroup1.set_item_index(c.item);
        const auto pages = print_page("Image3");
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_GE(pages[0].size(), 2u);
        EXPECT_EQ(pages[0][1], c.label);
        EXPECT_TRUE(called(c.plan));
        EXPECT_TRUE(called(c.table));
    }
}

TEST_F(ResultPagePrintTest, TheRoofBeamsOfATwoStoreyBuildingPrintAsRoofBeams) {
    Dspout->RadioGroup11.set_item_index(1);
    const auto pages = print_page("Image10");
    ASSERT_FALSE(pages.empty());
    ASSERT_GE(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][0], "3.3.1   梁・桁・胴差算定伏図");
    EXPECT_EQ(pages[0][1], "  小屋梁");
    EXPECT_TRUE(called("draw_beam_depth_plan(1)"));
}

// A storey selector without a choice, or with a storey the building does not have, prints
// nothing and asks for no storey at all.
TEST_F(ResultPagePrintTest, AStoreyTheBuildingLacksPrintsNothing) {
    vkcom.kai = 1;
    vkcom.building_shape.structure_kind = 2;
    const std::vector<std::pair<const char*, platform::RadioGroup*>> pages = {
        {"Image3", &Dspout->RadioGroup1},   {"Image15", &Dspout->RadioGroup27},
        {"Image6", &Dspout->RadioGroup4},   {"Image7", &Dspout->RadioGroup5},
        {"Image8", &Dspout->RadioGroup6},   {"RichEdit14", &Dspout->RadioGroup12},
        {"Panel37", &Dspout->RadioGroup34}, {"Image14", &Dspout->RadioGroup26},
        {"Image10", &Dspout->RadioGroup11}, {"Panel36", &Dspout->RadioGroup35},
        {"Image13", &Dspout->RadioGroup25}, {"Image17", &Dspout->RadioGroup30},
        {"Image4", &Dspout->RadioGroup2},   {"Image5", &Dspout->RadioGroup3},
        {"Image16", &Dspout->RadioGroup29}, {"Image9", &Dspout->RadioGroup7},
    };
    for (const auto& [pane, selector] : pages) {
        // No choice (a one-storey concrete building leaves the selectors without one), the
        // penthouse or upper storey the building lacks, and the first storey of concrete
        // (whose hardware plan is printed all the same).
        std::vector<int> items = {-1, 0};
        if (selector != &Dspout->RadioGroup30) items.push_back(selector->item_count() - 1);
        for (int item : items) {
            SCOPED_TRACE(std::string(pane) + " item " + std::to_string(item));
            selector->set_item_index(item);
            EXPECT_EQ(first_line(print_page(pane)), "");
            EXPECT_FALSE(drawn());
            EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
                return call.rfind("draw_", 0) == 0 || call.rfind("print_", 0) == 0;
            })) << "first call: " << (calls.empty() ? "" : calls.front());
        }
    }
}

// The check pages print the selected column or beam with its figure in the report's
// layout, and hand the figures back to the screen afterwards.
TEST_F(ResultPagePrintTest, CheckPagesPrintTheSelectedMemberAndLeaveTheScreenMode) {
    check_building(3, 3, 2);
    add_column(0, 1, 1, 1);
    hold_check_results(1, 0);
    Dspout->RadioGroup34.set_item_index(3);
    Dspout->RadioGroup34Click();
    ASSERT_EQ(Dspout->TabControl2.tab_index(), 0);

    const auto pages = print_page("Panel37");
    EXPECT_EQ(first_line(pages), "3.2.2   柱断面検定結果");
    EXPECT_TRUE(drawn_in_upper_half());
    EXPECT_EQ(figure_report_mode, 0);

    // The beam page with an empty tab row.
    Dspout->RadioGroup35.set_item_index(3);
    Dspout->TabControl1.set_tabs({});
    EXPECT_EQ(first_line(print_page("Panel36")), "");
    EXPECT_FALSE(drawn());
    EXPECT_EQ(figure_report_mode, 0);
}

}  // namespace
}  // namespace vk_test
