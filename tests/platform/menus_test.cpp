// Menus, popup menus, the timer, the application's hint and active-form events.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/menus.h"
#include "platform/scroll_box.h"
#include "platform/simulate.h"
#include "platform/static_controls.h"
#include "platform/timer.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using platform::MenuItem;

// PopupMenu1 hangs on ScrollBox1 and Label1 only. Image1 sits inside ScrollBox1 without a menu of
// its own, and Panel1 has none either, so the popup test can tell a menu found on the control,
// found on its parent and not found.
class ResultForm : public platform::Form {
public:
    ResultForm() : Form("Dspout") {
        set_caption("計算結果");
        set_bounds(45, 45, 400, 300);
        ScrollBox1.set_bounds(0, 0, 200, 200);
        Image1.set_bounds(0, 0, 150, 150);
        Panel1.set_bounds(210, 0, 100, 100);
        // The part after '|' is what the hint event must deliver; the hint test compares with that
        // part alone.
        Panel1.set_hint("開く|既存の物件ﾌｧｲﾙを読み込みます");
        platform::set_popup_menu(ScrollBox1, &PopupMenu1);
        platform::set_popup_menu(Label1, &PopupMenu1);
        Scale1.set_radio_item(true);
        Scale2.set_radio_item(true);
        Scale1.set_checked(true);
        // Hidden at first, so that it can only show once an on_popup handler makes it visible.
        baibai.set_visible(false);
    }
    // Parents are declared before their children, since each child's initializer takes the
    // parent's address. Destruction runs the other way round, so children go first.
    platform::MainMenu MainMenu1{this};
    MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};
    MenuItem FileNewItem{&File1, "FileNewItem", "新規作成(&N)"};
    platform::PopupMenu PopupMenu1;
    MenuItem Print1{&PopupMenu1, "Print1", "印刷"};
    MenuItem baibai{&PopupMenu1, "baibai", "縮尺"};
    MenuItem Scale1{&baibai, "N11", "最大"};
    MenuItem Scale2{&baibai, "N871", "大"};
    platform::ScrollBox ScrollBox1{this, "ScrollBox1"};
    platform::Image Image1{&ScrollBox1, "Image1"};
    platform::Panel Panel1{this, "Panel1"};
    platform::Label Label1{&Panel1, "Label1", "表"};
};

ResultForm* Dspout = nullptr;

// Gives each test a new form, shown and with its pending messages handled, and closes the popup
// menu before the form that owns it is freed.
class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        platform::create_form(Dspout);
        Dspout->show();
        platform::process_messages();
    }
    void TearDown() override {
        Dspout->PopupMenu1.close();
        platform::free_form(Dspout);
    }
};

TEST_F(Menus, PopupKnowsTheControlCarryingItWhenOpenedOnAChild) {
    int popups = 0;
    // Runs at each opening and decides by the carrying control whether baibai shows; the count
    // proves that it ran once for each opening.
    Dspout->PopupMenu1.on_popup = [&popups] {
        ++popups;
        Dspout->baibai.set_visible(Dspout->PopupMenu1.popup_component() == &Dspout->ScrollBox1);
    };
    // Image1 has no menu, so the one of its parent opens and ScrollBox1 is named as the carrier,
    // not the image clicked.
    platform::simulate_context_menu(Dspout->Image1);
    EXPECT_EQ(Dspout->PopupMenu1.popup_component(), &Dspout->ScrollBox1);
    EXPECT_TRUE(Dspout->baibai.visible());
    Dspout->PopupMenu1.close();
    platform::simulate_context_menu(Dspout->Label1);
    EXPECT_EQ(Dspout->PopupMenu1.popup_component(), &Dspout->Label1);
    EXPECT_FALSE(Dspout->baibai.visible());
    EXPECT_EQ(popups, 2);
    Dspout->PopupMenu1.close();
    // Neither Panel1 nor its form carries a menu, so nothing opens and the count stays at 2.
    platform::simulate_context_menu(Dspout->Panel1);
    EXPECT_EQ(popups, 2);
}

TEST_F(Menus, ItemsFireClicksAndCheckMarksFollowCodeOnly) {
    int new_clicks = 0;
    Dspout->FileNewItem.on_click = [&new_clicks] { ++new_clicks; };
    platform::simulate_menu_choice(Dspout->FileNewItem);
    Dspout->FileNewItem.set_enabled(false);
    // A disabled item ignores the choice, so the count stays at 1.
    platform::simulate_menu_choice(Dspout->FileNewItem);
    EXPECT_EQ(new_clicks, 1);

    int scale_clicks = 0;
    Dspout->Scale2.on_click = [&scale_clicks] { ++scale_clicks; };
    // Choosing a radio item fires its click but moves no mark; a handler that wants the mark moved
    // has to call set_checked itself.
    platform::simulate_menu_choice(Dspout->Scale2);
    EXPECT_EQ(scale_clicks, 1);
    EXPECT_TRUE(Dspout->Scale1.checked());
    EXPECT_FALSE(Dspout->Scale2.checked());
    // Checking one radio item in code clears its sibling.
    Dspout->Scale2.set_checked(true);
    EXPECT_FALSE(Dspout->Scale1.checked());
    EXPECT_EQ(Dspout->baibai.count(), 2);
    EXPECT_EQ(Dspout->baibai.item(1), &Dspout->Scale2);
}

TEST_F(Menus, HintUnderTheMouseGoesToTheApplicationHintEventAndClearsWhenItLeaves) {
    std::string shown;
    platform::application_events().on_hint = [&shown](const std::string& hint) { shown = hint; };
    platform::simulate_hover(Dspout->Panel1);
    EXPECT_EQ(shown, "既存の物件ﾌｧｲﾙを読み込みます");
    EXPECT_EQ(platform::application_hint(), shown);
    platform::simulate_mouse_leave(Dspout->Panel1);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(platform::application_hint(), "");
    // A closing menu takes the hint of its item with it.
    platform::simulate_hover(Dspout->Panel1);
    platform::simulate_submenu_entries(Dspout->File1);
    EXPECT_EQ(shown, "");
    // The handler holds a reference to the local `shown`, so it must be taken off the
    // application's events before the test returns.
    platform::application_events().on_hint = nullptr;
}

using Entries = std::vector<std::string>;

// Items of a submenu by caption, "-" a separator; a leading '#' marks an item hidden.
struct SeparatorCase {
    const char* name;
    Entries items;
    Entries shown;
};

// Joins the parameter to the Menus fixture, so each case starts from its own form.
class Separators : public Menus, public ::testing::WithParamInterface<SeparatorCase> {};

CASE_TEST(Separators, ShowAsOneLineBetweenVisibleItemsOnly) {
    const SeparatorCase& c = GetParam();
    // A visible FileNewItem would stand before the case's items and turn a leading separator into
    // one between items.
    Dspout->FileNewItem.set_visible(false);
    // The items are destroyed when the test body ends, before TearDown frees the parent File1.
    std::vector<std::unique_ptr<MenuItem>> items;
    for (const std::string& item : c.items) {
        const bool hidden = item[0] == '#';
        const std::string name = "N" + std::to_string(items.size());
        items.push_back(
            std::make_unique<MenuItem>(&Dspout->File1, name, hidden ? item.substr(1) : item));
        items.back()->set_visible(!hidden);
    }
    EXPECT_EQ(platform::simulate_submenu_entries(Dspout->File1), c.shown);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A separator left out of the shown entries keeps its caption: the merging changes what is
        // displayed, not the items.
        if (c.items[i] == "-") {
            EXPECT_EQ(items[i]->caption(), "-");
        }
    }
}

CASE_TABLE(
    Menus, Separators,
    vk_test::case_list(SeparatorCase{"between_items", {"開く", "-", "終了"}, {"開く", "-", "終了"}},
                       SeparatorCase{"leading", {"-", "開く"}, {"開く"}},
                       SeparatorCase{"trailing", {"開く", "-", "#&0:ﾌｧｲﾙ1", "#&1:ﾌｧｲﾙ2"}, {"開く"}},
                       SeparatorCase{"doubled", {"開く", "-", "-", "終了"}, {"開く", "-", "終了"}},
                       SeparatorCase{"between_hidden_items",
                                     {"開く", "-", "#DXFからの取込み(&D)", "-", "終了"},
                                     {"開く", "-", "終了"}}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

TEST(Timer, FiresWhileEnabledOnly) {
    platform::Timer timer;
    int ticks = 0;
    timer.on_timer = [&ticks] { ++ticks; };
    // The timer is never switched on here, so it must be enabled from the start.
    timer.set_interval(5);
    // Ticks arrive through process_messages. The loop ends at the second tick or gives up after
    // 200 rounds, at least 400 ms.
    for (int i = 0; i < 200 && ticks < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        platform::process_messages();
    }
    EXPECT_GE(ticks, 2);
    timer.set_enabled(false);
    const int stopped_at = ticks;
    // 20 ms is four intervals, enough for a timer still running to tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    platform::process_messages();
    EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
