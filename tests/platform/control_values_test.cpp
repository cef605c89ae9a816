// What controls keep: grid cells beyond the row count, memo lines, CP932 texts through
// every text control, docking, scroll positions, and the picture of a form.
#include "tests/platform/sample_form.h"

#include "platform/application.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "tests/platform/pdf_tools.h"
#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using vk_test::SampleForm;

// The one sample form shared by the fixture and the tests below. SetUp points this at a new form
// and TearDown frees it, so a test may change the form's controls freely without putting them
// back. The parameterised cases don't read the pointer themselves: their functions are handed the
// form or the memo when the test runs.
SampleForm* ValuesSample = nullptr;

class ControlValues : public ::testing::Test {
protected:
    // The form is created, shown and given its pending messages before a test body starts. Tests
    // that read sizes straight away, such as the docking one, rely on that order.
    void SetUp() override {
        platform::create_form(ValuesSample);
        ValuesSample->show();
        platform::process_messages();
    }
    void TearDown() override { platform::free_form(ValuesSample); }
};

// Rows count from 0, so row 100 lies far outside the 6 rows set here. Its text has to be stored
// anyway, and to show once the grid has 101 rows, the smallest count that includes index 100.
TEST_F(ControlValues, GridKeepsCellsBeyondItsRowsAndShowsThemWhenItGrows) {
    platform::StringGrid& grid = ValuesSample->StringGrid1;
    grid.set_column_count(4);
    grid.set_row_count(6);
    grid.set_cell(2, 100, "3.50");
    grid.set_cell(1, 3, "柱");
    EXPECT_EQ(grid.cell(2, 100), "3.50");
    EXPECT_EQ(platform::shown_text(grid, 1, 3), "柱");
    grid.set_row_count(101);
    EXPECT_EQ(platform::shown_text(grid, 2, 100), "3.50");
    // Shrinking hides rows but must not erase them. Row 100 is cut off by the count of 2 and has
    // to come back with its text at 101.
    grid.set_row_count(2);
    grid.set_row_count(101);
    EXPECT_EQ(platform::shown_text(grid, 2, 100), "3.50");
    // Column 5 is outside the 4 columns and was never written. Reading it gives an empty text, not
    // an error.
    EXPECT_EQ(grid.cell(5, 5), "");
}

// Whether a cell takes typing follows the grid's fixed rows and columns and its editing,
// however they changed: cells that stop being fixed and cells the grid grows take it.
TEST_F(ControlValues, GridCellTakesTypingWhereItIsNeitherFixedNorReadOnly) {
    platform::StringGrid& grid = ValuesSample->StringGrid1;
    using change = std::function<void()>;
    // Each case changes the grid, then names a cell and whether it takes typing. Indexes start at
    // 0: with 3 fixed rows, rows 0 to 2 are fixed, so cell (1, 2) refuses typing, and with 1 fixed
    // row it accepts it again. The "grown again" cases pick a cell that the smaller count had
    // removed.
    const struct {
        const char* name;
        change changed;
        int column;
        int row;
        bool takes_typing;
    } cases[] = {
        {"as made", [] {}, 1, 1, true},
        {"more fixed rows", [&] { grid.set_fixed_rows(3); }, 1, 2, false},
        {"fewer fixed rows", [&] { grid.set_fixed_rows(3); grid.set_fixed_rows(1); }, 1, 2, true},
        {"more fixed columns", [&] { grid.set_fixed_columns(3); }, 2, 1, false},
        {"fewer fixed columns",
         [&] { grid.set_fixed_columns(3); grid.set_fixed_columns(0); }, 0, 1, true},
        {"rows grown again", [&] { grid.set_row_count(2); grid.set_row_count(5); }, 1, 4, true},
        {"columns grown again",
         [&] { grid.set_column_count(2); grid.set_column_count(4); }, 3, 1, true},
        {"editing off", [&] { grid.set_editing(false); }, 1, 1, false},
    };
    // The cases share one grid, so its sizes, fixed counts and editing are reset first and the
    // target cell is emptied. Without that the "7" typed into (1, 1) by "as made" would still be
    // there for "editing off", which expects the cell to be empty.
    for (const auto& c : cases) {
        grid.set_column_count(4);
        grid.set_row_count(5);
        grid.set_fixed_rows(1);
        grid.set_fixed_columns(1);
        grid.set_editing(true);
        grid.set_cell(c.column, c.row, "");
        c.changed();
        grid.set_current(c.column, c.row);
        platform::simulate_typing(grid, "7");
        // Enter follows the typing so that the cell is read after the edit is finished, not while
        // it is still open.
        platform::simulate_key(grid, 13);  // Enter
        // The stored text and the shown text are checked separately, because a refused key must
        // leave no trace in either.
        EXPECT_EQ(grid.cell(c.column, c.row), c.takes_typing ? "7" : "") << c.name;
        EXPECT_EQ(platform::shown_text(grid, c.column, c.row), c.takes_typing ? "7" : "")
            << c.name;
    }
}

// A cell its column cuts shows "…" and its whole text while the mouse rests on it; a cell
// shown whole has nothing to add on hover.
TEST_F(ControlValues, GridCellCutByItsColumnShowsItsWholeTextOnHover) {
    platform::StringGrid& grid = ValuesSample->StringGrid1;
    grid.set_column_count(3);
    grid.set_row_count(2);
    grid.set_column_width(1, 40);
    grid.set_column_width(2, 400);
    const std::string long_text = "CP・VP 筋かいプレート（かど金物）";
    // The long text is tried in the 40-wide column, where it is cut, and in the 400-wide one,
    // where it fits. The last case puts a short text into the same cell that was cut before, so
    // the earlier hover text must go away with the text it belonged to.
    const struct {
        int column;
        std::string text;
        bool cut;
    } cells[] = {{1, long_text, true}, {2, long_text, false}, {1, "柱", false}};
    for (const auto& c : cells) {
        grid.set_cell(c.column, 1, c.text);
        const platform::CellView view = platform::simulate_cell_view(grid, c.column, 1);
        if (c.cut) {
            // How much of the text survives the cut depends on the font, so the test only asks
            // that the shown text differs from the full one.
            EXPECT_NE(view.shown, c.text);
            EXPECT_EQ(view.hover, c.text);
        } else {
            EXPECT_EQ(view.shown, c.text);
            EXPECT_EQ(view.hover, "");
        }
    }
}

// Moving the current cell from code changes column and row without raising the select event, so
// the form's count stays 0. A click asks on_select_cell first, and a refusal leaves the current
// cell where it was.
TEST_F(ControlValues, GridCurrentCellAndRefusedSelection) {
    platform::StringGrid& grid = ValuesSample->StringGrid1;
    grid.set_column_count(3);
    grid.set_row_count(4);
    grid.set_current(2, 3);
    EXPECT_EQ(grid.column(), 2);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(ValuesSample->count("StringGrid1.select"), 0);
    // The handler answers through its reference argument. It refuses row 1 and accepts the other
    // rows, so the first click leaves row 3 current and the second moves to column 1, row 2.
    grid.on_select_cell = [](int, int row, bool& can_select) { can_select = row != 1; };
    // The click points depend on the sample grid's column widths and row heights, which this test
    // doesn't set. Changing those sizes on the form can move the points to other cells.
    platform::simulate_click(grid, 70, 30);  // column 1, row 1
    EXPECT_EQ(grid.row(), 3);
    platform::simulate_click(grid, 70, 55);  // column 1, row 2
    EXPECT_EQ(grid.column(), 1);
    EXPECT_EQ(grid.row(), 2);
}

// The user marks cells with Shift and the arrow keys; code marks a rectangle, clipped to the
// cells that are not fixed, and its top-left cell becomes the current one.
TEST_F(ControlValues, GridRangeSelectionMarksARectangle) {
    // Editing is switched on together with range selection, so marking with the keys has to work
    // in a grid that also takes typing.
    platform::StringGrid& grid = ValuesSample->StringGrid1;
    grid.set_column_count(5);
    grid.set_row_count(6);
    grid.set_fixed_rows(2);
    grid.set_range_select(true);
    grid.set_editing(true);
    grid.set_current(1, 2);
    // Turns the selection into left, top, right, bottom, both ends included, so that one
    // comparison covers all four edges. A single current cell reads as a rectangle with equal
    // corners, here {1, 2, 1, 2}.
    const auto marked = [&grid] {
        const platform::GridRect rect = grid.selection();
        return std::vector<int>{rect.left, rect.top, rect.right, rect.bottom};
    };
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 1, 2}));
    platform::ShiftState shift;
    shift.shift = true;
    platform::simulate_key(grid, 40, shift);  // Shift+Down
    platform::simulate_key(grid, 40, shift);
    platform::simulate_key(grid, 39, shift);  // Shift+Right
    // The starting cell (1, 2) stays as the anchor. Two steps down and one to the right put the
    // far corner at column 2, row 4, and the current cell travels with that corner.
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(grid.row(), 4);
    // The corner (0, 0) lies in the fixed cells. Its left edge is moved from 0 to 1 and its top
    // from 0 to 2, the first free column and row, while the right and bottom edges of 3 stay.
    grid.set_selection({0, 0, 3, 3});
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(grid.column(), 1);
    EXPECT_EQ(grid.row(), 2);
    // A plain arrow moves without marking.
    platform::simulate_key(grid, 40);
    // The step down starts at (1, 2), the current cell left by set_selection, and the marked
    // rectangle shrinks to the single cell it reaches.
    EXPECT_EQ(marked(), (std::vector<int>{1, 3, 1, 3}));
}

// Form feeds, tabs and empty lines must come back as they were added, each in its own place. The
// same steps run on the memo and the rich edit through their common base, so both have to keep the
// same rules.
TEST_F(ControlValues, MemoKeepsPageBreakLinesAndTabs) {
    const std::vector<std::string> lines = {"１階  柱の検定", "\f", "\tNo.\t断面", "", "\f"};
    for (platform::TextView* view :
         std::vector<platform::TextView*>{&ValuesSample->Memo1, &ValuesSample->RichEdit1}) {
        for (const std::string& line : lines) view->add_line(line);
        EXPECT_EQ(view->lines(), lines);
        EXPECT_EQ(view->line(1), "\f");
        // The first line is the longest: its six full-width characters count two each and its two
        // spaces one each, which makes 14.
        EXPECT_EQ(view->longest_line_length(), 14);
        // A line break inside an added text splits it, so the five lines become seven, not six.
        view->add_line("a\r\nb");
        EXPECT_EQ(view->line_count(), 7);
        view->clear();
        // A cleared view has no lines at all, not one empty line.
        EXPECT_EQ(view->line_count(), 0);
    }
}

// A line longer than the memo is wide hides its end until the memo grows or the line goes.
TEST_F(ControlValues, MemoTellsWhetherItsLinesShowWhole) {
    // The font and the width are fixed here because hidden_width depends on both. Messages are
    // processed after each change, before the width is measured.
    platform::Memo& memo = ValuesSample->Memo1;
    memo.set_font("ＭＳ ゴシック", 12);
    memo.set_bounds(0, 0, 200, 100);
    memo.add_line(std::string(100, '0'));
    platform::process_messages();
    EXPECT_GT(memo.hidden_width(), 0);
    memo.set_width(1000);
    platform::process_messages();
    EXPECT_EQ(memo.hidden_width(), 0);
    // The memo goes back to its narrow width before the short line replaces the long one. The zero
    // that follows therefore comes from the text being short, not from the memo being wide.
    memo.set_width(200);
    memo.set_lines({"１階"});
    platform::process_messages();
    EXPECT_EQ(memo.hidden_width(), 0);
}

// A memo on a page the user left keeps taking lines; choosing its page again shows them all.
struct HiddenMemoCase {
    const char* name;
    std::function<void(platform::Memo&)> while_shown;
    std::function<void(platform::Memo&)> while_hidden;
    std::string shown;
};

class HiddenMemo : public ControlValues, public ::testing::WithParamInterface<HiddenMemoCase> {
protected:
    // Changes the page the way a user does, by choosing its tab, where a test could also call
    // set_active_page.
    void show_page(platform::TabSheet& page) {
        platform::simulate_tab_choice(ValuesSample->PageControl1, page.page_index());
    }
};

// The first step relies on TabSheet1, the memo's page, being the active one when the form is first
// shown. The text is read only after that page is chosen again, since the cases are about what the
// user sees on coming back.
CASE_TEST(HiddenMemo, ShowsItsLinesWhenItsPageIsChosen) {
    platform::Memo& memo = ValuesSample->Memo1;
    GetParam().while_shown(memo);
    show_page(ValuesSample->TabSheet2);
    GetParam().while_hidden(memo);
    show_page(ValuesSample->TabSheet1);
    EXPECT_EQ(platform::shown_text(memo), GetParam().shown);
}

// In "added" the text with "\r\n" becomes two lines even though the memo is hidden. In "replaced"
// set_lines drops the line added while the page was shown, and in "added_after_typing" the typed
// text stays and the new line follows it. The case names become part of the test names, so they
// use only letters, digits and underscores.
CASE_TABLE(
    LinesChangedWhileHidden, HiddenMemo,
    vk_test::case_list(HiddenMemoCase{"added", [](platform::Memo& m) { m.add_line("一"); },
                                      [](platform::Memo& m) {
                                          m.add_line("二");
                                          m.add_line("三\r\n四");
                                      },
                                      "一\n二\n三\n四"},
                       HiddenMemoCase{"replaced", [](platform::Memo& m) { m.add_line("一"); },
                                      [](platform::Memo& m) {
                                          m.set_lines({"二"});
                                          m.add_line("三");
                                      },
                                      "二\n三"},
                       HiddenMemoCase{"cleared", [](platform::Memo& m) { m.add_line("一"); },
                                      [](platform::Memo& m) { m.clear(); }, ""},
                       HiddenMemoCase{"added_after_typing",
                                      [](platform::Memo& m) { platform::simulate_typing(m, "梁"); },
                                      [](platform::Memo& m) { m.add_line("柱"); }, "梁\n柱"}),
    [](const auto& info) { return std::string(info.param.name); });

// A log shown after lines came shows its last line; a report pane shows its first.
TEST_F(ControlValues, AMemoShownAfterItsLinesCameOpensOnTheLineItsReaderWants) {
    // Each pass empties the memo, fills it while the other page is chosen and ends on the memo's
    // own page, so the second pass starts from the same place as the first.
    for (const bool follows : {true, false}) {
        platform::Memo& memo = ValuesSample->Memo1;
        memo.clear();
        memo.set_follows_last_line(follows);
        platform::simulate_tab_choice(ValuesSample->PageControl1, ValuesSample->TabSheet2.page_index());
        for (int i = 1; i <= 100; ++i) memo.add_line(platform::format_text("行 %03d", i));
        platform::simulate_tab_choice(ValuesSample->PageControl1, ValuesSample->TabSheet1.page_index());
        if (follows)
            EXPECT_GT(memo.first_shown_line(), 90);
        else
            EXPECT_EQ(memo.first_shown_line(), 0);
    }
}

TEST_F(ControlValues, RichEditPrintsItsLinesPageByPageToThePrintersFile) {
    vk_test::TempFolder folder;
    std::string pdf = folder.file("警告.pdf");
    platform::printer().set_pdf_file(pdf);
    ValuesSample->RichEdit1.set_font("ＭＳ ゴシック", 16);
    // 200 lines at this font size need more than one page, and their numbers let the test tell
    // which lines went to which page.
    for (int i = 1; i <= 200; ++i)
        ValuesSample->RichEdit1.add_line(platform::format_text("警告なし %03d", i));
    EXPECT_TRUE(ValuesSample->RichEdit1.print("Tobrin警告メッセージ"));
    // The leading "0" keeps std::stoi from throwing when no page count comes back: an empty answer
    // reads as 0 and "5" as "05", which is 5. The assertion after it then stops the test before it
    // looks for a page that isn't there.
    int pages = std::stoi("0" + vk_test::pdf_info(pdf, "Pages:"));
    ASSERT_GE(pages, 2);
    EXPECT_NE(vk_test::pdf_page_text(pdf, 1).find("001"), std::string::npos);
    EXPECT_EQ(vk_test::pdf_page_text(pdf, 1).find("200"), std::string::npos);
    EXPECT_NE(vk_test::pdf_page_text(pdf, pages).find("200"), std::string::npos);

    // The folder in this path was never created, so the file can't be opened, and print has to
    // report that through its result.
    platform::printer().set_pdf_file(folder.file("missing folder/警告.pdf"));
    EXPECT_FALSE(ValuesSample->RichEdit1.print("Tobrin警告メッセージ"))
        << "a file that cannot be written";
}

// One way of putting a text into a control and reading it back. The two functions take the form as
// an argument, so a route can be listed before any form exists.
struct TextRoute {
    const char* name;
    std::function<void(SampleForm&, const std::string&)> set;
    std::function<std::string(SampleForm&)> get;
};

class TextRoundTrip : public ControlValues, public ::testing::WithParamInterface<TextRoute> {};

// Half-width kana, a full-width space, a machine-dependent character, and characters whose
// second byte is '\' (0x5C) or '|' (0x7C).
const std::string awkward_text = "ﾃﾞｰﾀ　①構造ソ表能｜";

// The comparison is on the whole string, so a lost, added or converted byte fails the case.
CASE_TEST(TextRoundTrip, KeepsTheBytes) {
    GetParam().set(*ValuesSample, awkward_text);
    EXPECT_EQ(GetParam().get(*ValuesSample), awkward_text);
}

// Where a route reads through shown_text, the check covers what the control displays; the others
// read back the control's own property or item. A new text control gets its round trip by adding a
// route here.
CASE_TABLE(
    EveryTextControl, TextRoundTrip,
    vk_test::case_list(
        TextRoute{"form_caption", [](SampleForm& f, const std::string& t) { f.set_caption(t); },
                  [](SampleForm& f) { return f.caption(); }},
        TextRoute{"label", [](SampleForm& f, const std::string& t) { f.Label1.set_caption(t); },
                  [](SampleForm& f) { return platform::shown_text(f.Label1); }},
        TextRoute{"button", [](SampleForm& f, const std::string& t) { f.Button1.set_caption(t); },
                  [](SampleForm& f) { return platform::shown_text(f.Button1); }},
        TextRoute{"panel", [](SampleForm& f, const std::string& t) { f.Panel1.set_caption(t); },
                  [](SampleForm& f) { return f.Panel1.caption(); }},
        TextRoute{"group_box",
                  [](SampleForm& f, const std::string& t) { f.GroupBox1.set_caption(t); },
                  [](SampleForm& f) { return platform::shown_text(f.GroupBox1); }},
        TextRoute{"check_box",
                  [](SampleForm& f, const std::string& t) { f.CheckBox1.set_caption(t); },
                  [](SampleForm& f) { return platform::shown_text(f.CheckBox1); }},
        TextRoute{"radio_group",
                  [](SampleForm& f, const std::string& t) { f.RadioGroup1.set_items({t}); },
                  [](SampleForm& f) { return f.RadioGroup1.item(0); }},
        TextRoute{"edit", [](SampleForm& f, const std::string& t) { f.Edit1.set_text(t); },
                  [](SampleForm& f) { return platform::shown_text(f.Edit1); }},
        TextRoute{"combo_box",
                  [](SampleForm& f, const std::string& t) {
                      f.ComboBox1.set_items({t});
                      // The combo box shows the text of its chosen item, so the item has to be
                      // selected after the list is set.
                      f.ComboBox1.set_item_index(0);
                  },
                  [](SampleForm& f) { return platform::shown_text(f.ComboBox1); }},
        TextRoute{"list_box",
                  [](SampleForm& f, const std::string& t) { f.ListBox1.set_items({t}); },
                  [](SampleForm& f) { return f.ListBox1.item(0); }},
        TextRoute{"grid_cell",
                  [](SampleForm& f, const std::string& t) { f.StringGrid1.set_cell(1, 1, t); },
                  [](SampleForm& f) { return platform::shown_text(f.StringGrid1, 1, 1); }},
        TextRoute{"memo", [](SampleForm& f, const std::string& t) { f.Memo1.add_line(t); },
                  [](SampleForm& f) { return platform::shown_text(f.Memo1); }},
        TextRoute{"tab_sheet",
                  [](SampleForm& f, const std::string& t) { f.TabSheet1.set_caption(t); },
                  [](SampleForm& f) { return f.TabSheet1.caption(); }},
        TextRoute{"tab_control",
                  [](SampleForm& f, const std::string& t) { f.TabControl1.set_tabs({t}); },
                  [](SampleForm& f) { return f.TabControl1.tab(0); }},
        TextRoute{"status_bar",
                  [](SampleForm& f, const std::string& t) { f.StatusBar1.set_simple_text(t); },
                  [](SampleForm& f) { return f.StatusBar1.simple_text(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the text arrives as keystrokes instead of through a setter, and must still come back as the
// same bytes. In the memo the typed tab has to become part of the line.
TEST_F(ControlValues, TypedTextComesBackAsShiftJis) {
    platform::simulate_typing(ValuesSample->Edit1, awkward_text);
    EXPECT_EQ(ValuesSample->Edit1.text(), awkward_text);
    platform::simulate_typing(ValuesSample->Memo1, "梁\tせい");
    EXPECT_EQ(ValuesSample->Memo1.lines(), std::vector<std::string>{"梁\tせい"});
}

TEST_F(ControlValues, AlignedControlsDockInsideTheirParent) {
    EXPECT_EQ(ValuesSample->Panel1.top(), 0);
    EXPECT_EQ(ValuesSample->Panel1.width(), ValuesSample->client_width());
    EXPECT_EQ(ValuesSample->StatusBar1.top() + ValuesSample->StatusBar1.height(), ValuesSample->client_height());
    // The filler is a local object whose parent is the form, so it's destroyed at the end of the
    // test body, before TearDown frees that form.
    platform::Panel filler(ValuesSample, "Filler");
    // A client-aligned control takes what the docked ones leave: it starts below the panel, and
    // its height is the client height less the panel and the status bar. Hiding the panel gives
    // its strip back, so the filler moves up to 0.
    filler.set_align(platform::Align::client);
    EXPECT_EQ(filler.top(), ValuesSample->Panel1.height());
    EXPECT_EQ(filler.height(),
              ValuesSample->client_height() - ValuesSample->Panel1.height() - ValuesSample->StatusBar1.height());
    ValuesSample->Panel1.hide();
    EXPECT_EQ(filler.top(), 0);
}

TEST_F(ControlValues, ScrollBoxScrollsToAPositionWithinItsRange) {
    // The image's size sets how far the box can scroll. Position 2000 is within reach, while 9000
    // is pulled back to the last position that still fills the view, 5000 less the visible height.
    ValuesSample->Image1.set_bounds(0, 0, 3000, 5000);
    ValuesSample->ScrollBox1.set_vertical_position(2000);
    EXPECT_EQ(ValuesSample->ScrollBox1.vertical_position(), 2000);
    ValuesSample->ScrollBox1.set_vertical_position(9000);
    EXPECT_EQ(ValuesSample->ScrollBox1.vertical_position(),
              5000 - ValuesSample->ScrollBox1.visible_height());
    // An explicit range replaces the one taken from the image. Position 7000 lies beyond the
    // image's width of 3000 and can be reached only because the range is now 8000.
    ValuesSample->ScrollBox1.set_range(8000, 0);
    ValuesSample->ScrollBox1.set_horizontal_position(7000);
    EXPECT_EQ(ValuesSample->ScrollBox1.horizontal_position(), 7000);
}

TEST_F(ControlValues, AutoScrollingFormGrowsToHoldItsControls) {
    ValuesSample->set_auto_scroll(true);
    // The edit's right edge is at 900 + 100 = 1000 and its lower edge at 700 + 24 = 724, which are
    // the least client sizes that hold it.
    ValuesSample->Edit1.set_bounds(900, 700, 100, 24);
    platform::process_messages();
    EXPECT_GE(ValuesSample->client_width(), 1000);
    EXPECT_GE(ValuesSample->client_height(), 724);
    // With auto-scrolling on, a look-up by name must still return this very control.
    EXPECT_EQ(ValuesSample->find_component("Edit1"), &ValuesSample->Edit1);
    ValuesSample->set_auto_scroll(false);
    ValuesSample->Edit1.set_bounds(10, 10, 100, 24);
    platform::process_messages();
    EXPECT_LT(ValuesSample->client_width(), 700);
}

// With auto-size on, the width follows the caption. Once it's off, a set width of 40 must survive
// a new caption, which is one character longer than the first so that it's a real change.
TEST_F(ControlValues, LabelFitsItsCaptionUnlessToldNot) {
    ValuesSample->Label1.set_caption("表示倍率を変更すると図面を再描画します");
    const int fitted = ValuesSample->Label1.width();
    EXPECT_GT(fitted, 150);
    ValuesSample->Label1.set_auto_size(false);
    ValuesSample->Label1.set_width(40);
    ValuesSample->Label1.set_caption("表示倍率を変更すると図面を再描画します。");
    EXPECT_EQ(ValuesSample->Label1.width(), 40);
}

// The bevel has to read back as it was set, since code can use raised and lowered as the off and
// on states of a panel.
TEST_F(ControlValues, PanelBevelServesAsAToggle) {
    EXPECT_EQ(ValuesSample->Panel1.bevel_outer(), platform::Bevel::raised);
    ValuesSample->Panel1.set_bevel_outer(platform::Bevel::lowered);
    EXPECT_EQ(ValuesSample->Panel1.bevel_outer(), platform::Bevel::lowered);
}

// The picture is checked as a file on disk: it opens, carries the PNG mark and is larger than 2000
// bytes.
TEST_F(ControlValues, ScreenshotOfTheFormIsAPngFile) {
    vk_test::TempFolder folder;
    ValuesSample->Memo1.add_line("構造計算書");
    const std::string path = folder.path() + "/sample.png";
    ASSERT_TRUE(ValuesSample->grab_to_png(path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // The buffer starts as zeros, so a short read leaves bytes that fail the checks below instead
    // of undefined ones.
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    // The size is taken by moving to the end, so this has to come after the signature is read from
    // the start.
    std::fseek(file, 0, SEEK_END);
    EXPECT_GT(std::ftell(file), 2000);
    std::fclose(file);
    // A PNG file's first byte isn't a letter; the letters P, N and G follow it at indexes 1 to 3.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
    EXPECT_TRUE(ValuesSample->Image1.grab_to_png(folder.path() + "/image.png"));
}


// A pane counts as on screen only while its page is the active one, every parent is visible
// and the form is shown.
TEST_F(ControlValues, AControlShowsOnlyOnTheActivePageOfAShownForm) {
    SampleForm& f = *ValuesSample;
    f.PageControl1.set_active_page(&f.TabSheet1);
    EXPECT_TRUE(f.Memo1.showing());
    EXPECT_FALSE(f.RichEdit1.showing());

    f.PageControl1.set_active_page(&f.TabSheet2);
    EXPECT_TRUE(f.RichEdit1.showing());
    EXPECT_TRUE(f.TabSheet2.showing());
    EXPECT_FALSE(f.Memo1.showing());

    // Hiding the page control leaves the rich edit's own visible flag set, but showing also looks
    // at the parents and turns false.
    f.PageControl1.hide();
    EXPECT_TRUE(f.RichEdit1.visible());
    EXPECT_FALSE(f.RichEdit1.showing());
    // What was hidden is shown again before the next check, so each false result has a single
    // cause.
    f.PageControl1.show();

    f.RichEdit1.hide();
    EXPECT_FALSE(f.RichEdit1.showing());
    f.RichEdit1.show();

    f.hide();
    EXPECT_FALSE(f.RichEdit1.showing());
    EXPECT_FALSE(f.showing());
}

}  // namespace
