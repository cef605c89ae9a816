// The print-job window: the chapter rule, the all-on and all-off buttons and the loading
// directions.
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/results/print_job_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

constexpr const char* diaphragm_notice = "斜め通りを使用した物件は出力できませんのでご注意ください";

// The chapters each box belongs to, as the window's pages list them: {boxes, chapters}.
const std::vector<std::pair<Numbers, Numbers>> chapter_rows = {
    {{8, 9, 105, 10, 11, 121, 122, 123, 159, 12, 38}, {3}},
    {{106, 107, 108, 109}, {105}},
    {{52, 13, 14, 21, 31, 42, 100, 150}, {4}},
    {{15, 16, 17, 117}, {4, 14}},
    {{18, 19, 20, 113}, {4, 21}},
    {{1, 32, 33, 97, 110, 111}, {31}},
    {{115}, {1}},
    {{114}, {33}},
    {{44, 45}, {4, 42}},
    {{101, 102, 103, 104, 160}, {4, 100}},
    {{152}, {150}},
    {{22, 25, 26, 27, 28, 29, 51}, {5}},
    {{53, 54, 55}, {5, 22}},
    {{23}, {5, 22, 53}},
    {{24, 39}, {5, 22, 54}},
    {{40, 41, 155, 156}, {5, 22, 55}},
    {{2, 47, 76}, {5, 25}},
    {{48, 98, 49, 75}, {5, 26}},
    {{79, 80, 81, 50, 154}, {28}},
    {{120, 112, 116, 34, 35, 43}, {5, 29}},
    {{151, 37, 99, 36, 149}, {30}},
    {{59, 87, 88, 96, 63}, {58}},
    {{89, 90, 91}, {87}},
    {{92, 93, 94}, {88}},
    {{66, 67, 46, 64}, {65}},
    {{68, 69, 70, 95}, {65, 67}},
    {{77, 78}, {65, 46}},
    {{72, 73, 74}, {65, 64}},
    {{71, 61, 62}, {60}},
};

// The box, its chapters, their chapters and so on: a chapter checked by a box's rule runs
// its own rule in turn, so an item under 1.3 checks 1.3 and also 1.
Numbers with_enclosing_chapters(const std::map<int, Numbers>& chapters_of, int number) {
    // Works through a list of boxes still to be followed. A number joins the list when it is first
    // found, so shared chapters are followed once and the loop would end even if rows pointed at
    // each other. Box 115 gives 1, 1 gives 31, 31 gives 4, and 4 has no row: the result is {1, 4,
    // 31, 115}.
    Numbers found{number};
    std::vector<int> open{number};
    while (!open.empty()) {
        const int next = open.back();
        open.pop_back();
        const auto row = chapters_of.find(next);
        if (row == chapters_of.end()) continue;
        for (int chapter : row->second)
            if (found.insert(chapter).second) open.push_back(chapter);
    }
    return found;
}

TEST_F(PrintJobTest, CheckingABoxChecksTheChaptersItBelongsTo) {
    // The rows turned round for lookup by box. Assignment replaces, so a box entered in two rows
    // would keep the chapters of the last one.
    std::map<int, Numbers> chapters_of;
    for (const auto& [boxes, chapters] : chapter_rows)
        for (int number : boxes) chapters_of[number] = chapters;
    for (const print_job_box& row : print_job_boxes()) {
        for (const print_job_box& other : print_job_boxes()) {
            // Cleared under the guard so that the unchecking sets nothing off. The guard ends with
            // each pass, so the box under test is checked with its rule active.
            platform::QuietChanges quiet(box(other.number));
            box(other.number).set_checked(false);
        }
        // Box 160 raises its notice while it is being checked, so the answer has to be scripted
        // first.
        if (row.number == 160) platform::script_prompt(platform::PromptKind::confirm_box, diaphragm_notice);
        box(row.number).set_checked(true);
        // Compares the boxes of every page, so one chapter ticked too many fails as well as one
        // missing.
        EXPECT_EQ(checked(), with_enclosing_chapters(chapters_of, row.number)) << row.number;
    }
    // A hand-written result for the helper, since the loop above takes its expected sets from it:
    // 89 gives 87, and 87 gives 58.
    EXPECT_EQ(with_enclosing_chapters(chapters_of, 89), (Numbers{58, 87, 89}));
}

TEST_F(PrintJobTest, UncheckingABoxLeavesItsChaptersChecked) {
    platform::simulate_click(box(15));
    ASSERT_TRUE(box(15).checked());
    EXPECT_EQ(checked(), (Numbers{4, 14, 15}));
    platform::simulate_click(box(15));
    EXPECT_EQ(checked(), (Numbers{4, 14}));
    // The rule runs one way: 14 belongs to 4 and yet stays checked when 4 is cleared.
    box(4).set_checked(false);
    EXPECT_EQ(checked(), (Numbers{14}));
}

TEST_F(PrintJobTest, TheDiaphragmShortcutWarnsAndDropsTheTwoDiaphragmChecks) {
    box(103).set_checked(true);
    box(104).set_checked(true);
    // Checking 103 and 104 has ticked 4 and 100. They are cleared so that finding them afterwards
    // shows the shortcut checks them itself.
    box(4).set_checked(false);
    box(100).set_checked(false);
    platform::script_prompt(platform::PromptKind::confirm_box, diaphragm_notice);
    platform::simulate_click(box(160));
    EXPECT_EQ(checked(), (Numbers{4, 100, 160}));
    // Clearing the shortcut does not bring 103 and 104 back.
    box(160).set_checked(false);
    EXPECT_EQ(checked(), (Numbers{4, 100}));
}

struct all_on_case {
    const char* name;
    int page;
    // design_route counts from 0, so 2 is route 3.
    int penthouse_as_fourth, design_route, zones;
    Numbers off;        // boxes of the page left unchecked
};

TEST_F(PrintJobTest, AllOnChecksThePageShowingAsTheBuildingNeeds) {
    // Read against each other, the first three rows show the conditions: 15, 16, 17 and 44 stay
    // off when penthouse_as_fourth is 1, 148 without zones, 150 and 152 unless the route is 3, and
    // 151 under route 1. The numbers common to all three stay off in each of these buildings.
    const all_on_case cases[] = {
        {"penthouse storey, route 1, no zones", allowable_stress_report, 1, 0, 0,
         {15, 16, 17, 44, 45, 148, 150, 151, 152, 114, 115, 121, 122, 123, 154, 155, 156, 159,
          160, 161}},
        {"route 3 in zones", allowable_stress_report, 0, 2, 1,
         {45, 114, 115, 121, 122, 123, 154, 155, 156, 159, 160, 161}},
        {"route 2", allowable_stress_report, 0, 1, 0,
         {45, 148, 150, 152, 114, 115, 121, 122, 123, 154, 155, 156, 159, 160, 161}},
        {"wall quantities", wall_quantity_report, 0, 0, 0, {78, 162}},
        {"drawings", dxf_drawings, 0, 0, 0, {119, 132, 147, 157, 158}},
    };
    for (const all_on_case& c : cases) {
        // A new window drops the ticks of the row before. The settings are changed after it is
        // made, so the button has to go by their values at the click.
        platform::free_form(insatu);
        platform::create_form(insatu);
        vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
        vkcom.design_route = c.design_route;
        vkcom.zone_info.zone_analysis_flag = c.zones;
        show_page(c.page);
        platform::simulate_click(form().Button3);
        Numbers off;
        for (const print_job_box& row : print_job_boxes())
            if (row.page == c.page && !box(row.number).checked()) off.insert(row.number);
        EXPECT_EQ(off, c.off) << c.name;
        // Equal sets mean that no box of another page is ticked.
        EXPECT_EQ(checked(), checked(c.page)) << c.name << ": other pages untouched";
    }
}

// With every condition of the building met and with none, each box "全項目ON" leaves
// unticked says why; a box the building's settings leave out names the setting that ticks it.
TEST_F(PrintJobTest, TheBoxesAllOnLeavesOutSayWhy) {
    const struct {
        const char* name;
        int design_route;
        int zones;
        int penthouse_as_fourth;
    } buildings[] = {{"every condition met", 2, 1, 0}, {"no condition met", 0, 0, 1}};
    for (const auto& building : buildings) {
        vkcom.design_route = building.design_route;
        vkcom.zone_info.zone_analysis_flag = building.zones;
        vkcom.penthouse_as_fourth = building.penthouse_as_fourth;
        for (int page : {allowable_stress_report, wall_quantity_report, dxf_drawings}) {
            // Here the settings are in place before the window is made, and each page gets a
            // window without earlier ticks.
            platform::free_form(insatu);
            platform::create_form(insatu);
            show_page(page);
            platform::simulate_click(form().Button3);
            for (const print_job_box& row : print_job_boxes()) {
                if (row.page != page || box(row.number).checked()) continue;
                EXPECT_NE(box(row.number).hint().find("「全項目ON」"), std::string::npos)
                    << building.name << ": " << row.number;
            }
        }
    }
    // Looked up on the window left by the loops, made with route 0, no zones and
    // penthouse_as_fourth 1, a building for which all the boxes listed here are left out.
    const struct {
        int number;
        const char* setting;
    } settings[] = {{15, "PH階を4階として使用"}, {44, "PH階を4階として使用"}, {148, "ゾーン解析を行う"},
                    {151, "ルート２"},           {150, "ルート３"},           {152, "ルート３"}};
    for (const auto& s : settings) EXPECT_NE(box(s.number).hint().find(s.setting), std::string::npos) << s.number;
}

TEST_F(PrintJobTest, AllOnLeavesTheBoxesOutsideItsListAsTheyWere) {
    for (int number : {121, 123, 159, 161}) box(number).set_checked(true);
    vkcom.penthouse_as_fourth = 1;
    platform::simulate_click(form().Button3);
    for (int number : {121, 123, 159, 161}) EXPECT_TRUE(box(number).checked()) << number;
    // Neither is on the list; the notice of 160 is never shown.
    EXPECT_FALSE(box(122).checked());
    EXPECT_FALSE(box(160).checked());
}

TEST_F(PrintJobTest, AllOffLeavesOnlyTheBoxesOutsideItsList) {
    const struct {
        int page;
        Numbers by_hand;
        Numbers kept;
    } cases[] = {
        {allowable_stress_report, {121, 123, 161}, {121, 123, 161}},
        {wall_quantity_report, {162}, {162}},
        {dxf_drawings, {119}, {119}},
    };
    for (const auto& c : cases) {
        platform::free_form(insatu);
        platform::create_form(insatu);
        show_page(c.page);
        // Checking 121 or 123 also ticks chapter 3, which all-off does clear, so 3 is missing from
        // the kept set.
        for (int number : c.by_hand) platform::simulate_click(box(number));
        // All-on comes first so that all-off has a full page to clear.
        platform::simulate_click(form().Button3);
        platform::simulate_click(form().Button4);
        EXPECT_EQ(checked(), c.kept) << c.page;
    }
}

TEST_F(PrintJobTest, AllOnAndAllOffSetTheHiddenDrawingBoxes) {
    show_page(dxf_drawings);
    form().Button3.click();
    EXPECT_TRUE(box(126).checked());
    EXPECT_TRUE(box(127).checked());
    EXPECT_FALSE(box(132).checked());
    // All-on leaves 132 alone but all-off clears it, so it is ticked here to give Button4
    // something to undo. It is not visible, hence set directly and not by a simulated click.
    box(132).set_checked(true);
    form().Button4.click();
    EXPECT_EQ(checked(), (Numbers{}));
    for (int number : {126, 127, 132}) EXPECT_FALSE(box(number).visible()) << number;
}

// The loading directions chosen choose the cases of the job's own books, and nothing the
// result window's panes print: those go on showing every case.
TEST_F(PrintJobTest, TheLoadingDirectionsChooseTheCasesOfTheJobsBooksOnly) {
    const struct {
        int item;
        // The first case and the one past the last: {0, 1} is case 0 alone, {1, 5} is cases 1 to
        // 4, and {0, 5} is all five.
        std::pair<int, int> printed;
    } cases[] = {{1, {0, 1}}, {2, {1, 5}}, {0, {0, 5}}};
    for (const auto& c : cases) {
        form().RadioGroup2.set_item_index(c.item);
        EXPECT_EQ(form().printed_case_range(), c.printed) << c.item;
        // The drawings' choice is their own.
        form().RadioGroup3.set_item_index(c.item == 2 ? 1 : 2);
        // RadioGroup3 now holds an item different from that of RadioGroup2 in each row (2, 1, 2
        // against 1, 2, 0), so reading the wrong group would show.
        EXPECT_EQ(form().printed_case_range(), c.printed) << c.item;
        // These two are shared with the other printing by case; choosing a direction and asking
        // the window for its range must not alter them.
        EXPECT_EQ(report_case_first, 0) << c.item;
        EXPECT_EQ(report_case_end, 5) << c.item;
    }
}

TEST_F(PrintJobTest, EveryBoxOfAPageScrollsWithItAndNoTwoOverlap) {
    form().set_window_state(platform::WindowState::normal);
    form().set_bounds(65, 65, 730, 480);
    platform::ScrollBox* areas[] = {&form().ScrollBox1, &form().ScrollBox2, &form().ScrollBox3};
    for (int page = 0; page < 3; ++page) {
        std::vector<const platform::Control*> shown;
        for (const print_job_box& row : print_job_boxes())
            if (row.page == page && !row.hidden) shown.push_back(&box(row.number));
        const platform::Control* others[] = {&form().RadioGroup2, &form().RadioGroup1,
                                             &form().RadioGroup3, &form().Label1};
        for (const platform::Control* c : others)
            if (c->parent() == areas[page]) shown.push_back(c);
        // Positions are relative to the parent, so the overlap test below has a meaning only among
        // children of one scroll area.
        for (const platform::Control* c : shown) {
            EXPECT_EQ(c->parent(), areas[page]) << c->name();
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t k = i + 1; k < shown.size(); ++k) {
                const platform::Control& a = *shown[i];
                const platform::Control& b = *shown[k];
                // Touching edges count as apart: a control at left 10 and 20 wide ends at 30, and
                // one starting at left 30 passes. Being clear along either axis is enough.
                const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left()
                                   || a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
                EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
            }
    }
}

}  // namespace
}  // namespace vk_test
