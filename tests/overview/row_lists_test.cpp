// The row lists of the pages 使用材料, 許容応力度1 and 許容応力度2: the lines the document rows
// make, and editing, adding and deleting rows through the buttons and the row editors.
#include "tests/overview/overview_view_fixture.h"

#include "overview/dizez_doc.h"
#include "overview/row_editors.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "tests/support/case_table.h"

#include <map>

namespace vk_test {
namespace {

using F = doc_field;
using platform::PromptKind;

// Drives the three list pages through their buttons, lists and row editors and checks both the
// stored record and the lines shown. A test writes rows into the record, sets the matching count
// and reloads the pages, which fills the lists. An editor's answer has to be queued before the
// click that opens it, and the editor is finished when the click returns. Rows lie packed from
// index 0: adding appends at the count, deleting moves the later rows up and clears the freed
// slot. Refused or cancelled input must leave the record as it was.
constexpr int materials_tab = 1;
constexpr int stress1_tab = 2;
constexpr int stress2_tab = 3;

// Material category counts are kept in row_counts: 0 concrete ... 3 bolts, 8 timber.
constexpr int bolt_category = 3;

// Gives the tests short ways to reach a list, queue an editor and press a button. All of them work
// on the one document behind the view, so record() shows the stored result directly.
class RowListTest : public OverviewViewTest {
protected:
    overview_document& record() { return document.record(); }

    // The cast to a reference throws for a page of another type, so a wrong tab number fails the
    // test at once.
    row_list_page& page_of(int tab) { return dynamic_cast<row_list_page&>(view().page_of_tab(tab)); }

    // Copies the lines, so a test can keep them and compare them after a later change to the list.
    std::vector<std::string> lines(int tab, int list) {
        std::vector<std::string> shown;
        const platform::ListBox& box = page_of(tab).list_box(list);
        for (int i = 0; i < box.item_count(); ++i) shown.push_back(box.item(i));
        return shown;
    }

    // Queues the row editor of that caption: the user types the texts into its fields and
    // presses OK (or Cancel); `shown` receives what the fields showed on opening.
    void answer_editor(const std::string& caption, std::map<int, std::string> typed, int button = platform::modal_ok,
                       std::map<int, std::string>* shown = nullptr) {
        // The handler runs when the form opens, after this function has returned, so it captures
        // by value. Of `shown` just the pointer is copied: the caller's map must live until the
        // click.
        platform::script_modal_form(caption, platform::modal_cancel, [=](platform::Form& form) {
            auto& editor = dynamic_cast<CRowEditorDlg&>(form);
            // Read before anything is typed. The keys already in the map choose the fields, and
            // their starting "?" remains if the editor never opened.
            if (shown)
                for (auto& [id, text] : *shown) text = editor.item_text(id);
            for (const auto& [id, text] : typed) editor.set_item_text(id, text);
            platform::simulate_click(*editor.item(button));
        });
    }

    void click(int tab, int id) {
        choose_tab(tab);
        platform::simulate_click(*page_of(tab).item(id));
    }

    void select(int tab, int list, int index) { page_of(tab).list_box(list).set_item_index(index); }

    // Three concrete material rows "Fc=18", "Fc=21", "Fc=24" used for 基礎, 土間, 擁壁.
    void three_concrete_materials() {
        const char* rows[][2] = {{"Fc=18", "基礎"}, {"Fc=21", "土間"}, {"Fc=24", "擁壁"}};
        for (int row = 0; row < 3; ++row) {
            record().set_text(F::material_quality, rows[row][0], row, 0);
            record().set_text(F::material_part, rows[row][1], row, 0);
            record().set_text(F::material_remark, "備考", row, 0);
        }
        // The count decides how many rows are listed. Without it the three rows would be stored
        // but not shown, and without the reload the list would keep its earlier lines.
        record().set_integer(F::row_counts, 3, 0);
        view().load_pages_from_document();
    }
};

std::string blanks(int count) { return std::string(count, ' '); }

// Each list's line from one stored row, byte for byte.
TEST_F(RowListTest, RowsAreShownInTheirListFormats) {
    overview_document& doc = record();
    doc.set_text(F::steel_stress_kind, "SN400B");
    const int steel_long[] = {156, 156, 156, 90};
    const int steel_short[] = {235, 235, 235, 135};
    // Steel has four long and four short values to a row; the line prints them in that order with
    // the reference value last.
    for (int i = 0; i < 4; ++i) {
        doc.set_integer(F::steel_stress_long, steel_long[i], 0, i);
        doc.set_integer(F::steel_stress_short, steel_short[i], 0, i);
    }
    doc.set_integer(F::steel_stress_reference, 235);
    doc.set_integer(F::steel_stress_count, 1);
    doc.set_text(F::rebar_stress_kind, "SD295");
    for (int i = 0; i < 3; ++i) {
        doc.set_integer(F::rebar_stress_long, 195, 0, i);
        doc.set_integer(F::rebar_stress_short, 295, 0, i);
    }
    doc.set_integer(F::rebar_stress_reference, 295);
    doc.set_integer(F::rebar_stress_count, 1);
    doc.set_text(F::concrete_stress_kind, "Fc=21");
    // Four long values but three short ones. In the line the first of each group has one decimal
    // and the others two: 7.0 and 14.0, but 0.70 and 1.05.
    const double concrete_long[] = {7.0, 0.7, 1.4, 2.1};
    const double concrete_short[] = {14.0, 1.05, 2.1};
    for (int i = 0; i < 4; ++i) doc.set_real(F::concrete_stress_long, concrete_long[i], 0, i);
    for (int i = 0; i < 3; ++i) doc.set_real(F::concrete_stress_short, concrete_short[i], 0, i);
    doc.set_integer(F::concrete_stress_count, 1);
    doc.set_text(F::material_quality, "Fc=18", 0, 0);
    doc.set_text(F::material_part, "基礎", 0, 0);
    doc.set_integer(F::row_counts, 1, 0);
    doc.set_text(F::joint_hardware_part, "柱頭柱脚");
    doc.set_text(F::joint_hardware_name, "ホールダウン金物");
    // Stored as text and not as a number, so its leading blanks reach the line unchanged.
    doc.set_text(F::joint_hardware_capacity, "  5.1");
    doc.set_integer(F::row_counts, 1, 5);
    view().load_pages_from_document();

    const struct {
        int tab;
        int list;
        std::string line;
    } cases[] = {
        {stress2_tab, 1001,
         "SN400B      |    156 |    156 |    156 |     90 |    235 |    235 |    235 |    135 |    235 |" + blanks(16)},
        {stress1_tab, 1002,
         "SD295       |     195  |     195  |     195  |     295   |     295  |     295  |     295  | " + blanks(16)},
        {stress1_tab, 1001,
         "Fc=21       |     7.0  |    0.70  |    1.40  |    2.10   |    14.0  |    1.05  |    2.10  |" + blanks(16)},
        {materials_tab, 1001, "Fc=18" + blanks(13) + "|基礎" + blanks(22) + "|" + blanks(22) + "|" + blanks(22)},
        {stress2_tab, 1017,
         "柱頭柱脚" + blanks(8) + "|ホールダウン金物" + blanks(27) + "|  5.1" + blanks(7) + "|" + blanks(29) + "|"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.list);
        EXPECT_EQ(lines(each.tab, each.list), std::vector<std::string>{each.line});
    }
}

// A count beyond the capacity shows the capacity; a negative count shows nothing.
TEST_F(RowListTest, AStoredCountIsKeptWithinTheCapacity) {
    // Steel has room for 16 rows, so 40 must be brought down to that before the rows are listed,
    // or the loop would run past them.
    record().set_integer(F::steel_stress_count, 40);
    record().set_integer(F::rebar_stress_count, -3);
    view().load_pages_from_document();
    EXPECT_EQ(lines(stress2_tab, 1001).size(), 16u);
    EXPECT_TRUE(lines(stress1_tab, 1002).empty());
}

TEST_F(RowListTest, EditingARowKeepsTheCountAndAddingAppendsOne) {
    three_concrete_materials();
    // The index in the list is the row in the record, so this picks "Fc=21". Its quality alone is
    // typed over, and its part must stay.
    select(materials_tab, 1001, 1);
    answer_editor("使用材料", {{1262, "Fc=30"}});
    click(materials_tab, 1004);
    EXPECT_EQ(record().integer(F::row_counts, 0), 3);
    EXPECT_EQ(record().text(F::material_quality, 1, 0), "Fc=30");
    EXPECT_EQ(record().text(F::material_part, 1, 0), "土間");
    EXPECT_EQ(lines(materials_tab, 1001)[1].substr(0, 6), "Fc=30 ");

    document.set_modified(false);
    // An added row must open with empty fields and not with those of an existing row. The "?" is
    // not in the record, so its disappearance also proves that the editor opened.
    std::map<int, std::string> shown{{1262, "?"}, {1181, "?"}};
    answer_editor("使用材料", {{1262, "Fc=36"}, {1181, "杭\r\n頭部"}}, platform::modal_ok, &shown);
    click(materials_tab, 1007);
    EXPECT_EQ(shown[1262], "");
    EXPECT_EQ(record().integer(F::row_counts, 0), 4);
    EXPECT_EQ(record().text(F::material_part, 3, 0), "杭\r\n頭部");
    ASSERT_EQ(lines(materials_tab, 1001).size(), 4u);
    EXPECT_EQ(lines(materials_tab, 1001)[3].substr(0, 6), "Fc=36 ");
    EXPECT_TRUE(document.modified());
}

TEST_F(RowListTest, ADoubleClickOpensTheEditorOfTheSelectedRow) {
    three_concrete_materials();
    // The row is selected beforehand because the simulated double click names just the list, no
    // position. The fields shown must be those of row 2.
    select(materials_tab, 1001, 2);
    std::map<int, std::string> shown{{1262, "?"}, {1181, "?"}};
    answer_editor("使用材料", {}, platform::modal_cancel, &shown);
    choose_tab(materials_tab);
    platform::simulate_double_click(page_of(materials_tab).list_box(1001));
    EXPECT_EQ(shown[1262], "Fc=24");
    EXPECT_EQ(shown[1181], "擁壁");
}

TEST_F(RowListTest, EnterAndEscOnAPageDoNothing) {
    three_concrete_materials();
    for (int tab : {materials_tab, stress1_tab, stress2_tab}) {
        choose_tab(tab);
        platform::ListBox& box = page_of(tab).list_box(1001);
        box.set_item_index(0);
        // 13 is Enter and 27 is Esc, keys that commonly press OK or Cancel in a dialog. Here the
        // page must stay visible, and no editor is queued to answer.
        for (int key : {13, 27}) platform::simulate_key(box, key);
        EXPECT_TRUE(page_of(tab).visible());
    }
    EXPECT_EQ(record().integer(F::row_counts, 0), 3);
}

// No editor is queued: one that opened would fail the test.
TEST_F(RowListTest, EditAndDeleteWithoutASelectionDoNothing) {
    three_concrete_materials();
    document.set_modified(false);
    // The raw bytes of the record reveal a change in fields that the test does not name.
    const std::vector<unsigned char> before = record().image();
    click(materials_tab, 1004);
    click(materials_tab, 1010);
    EXPECT_EQ(record().image(), before);
    EXPECT_EQ(lines(materials_tab, 1001).size(), 3u);
    EXPECT_FALSE(document.modified());
}

TEST_F(RowListTest, DeletingTheMiddleRowMovesTheLastUpAndClearsIt) {
    three_concrete_materials();
    document.set_modified(false);
    // With row 1 gone, "Fc=24" moves from row 2 to row 1 and the count falls from 3 to 2.
    select(materials_tab, 1001, 1);
    click(materials_tab, 1010);
    EXPECT_EQ(record().integer(F::row_counts, 0), 2);
    EXPECT_EQ(record().text(F::material_quality, 1, 0), "Fc=24");
    EXPECT_EQ(record().text(F::material_part, 1, 0), "擁壁");
    // The slot freed by the move must be empty in all four text columns; otherwise the old row
    // would remain in the record behind the count.
    for (F column : {F::material_quality, F::material_part, F::material_certification, F::material_remark})
        EXPECT_EQ(record().text(column, 2, 0), "");
    ASSERT_EQ(lines(materials_tab, 1001).size(), 2u);
    EXPECT_EQ(lines(materials_tab, 1001)[1].substr(0, 6), "Fc=24 ");
    EXPECT_TRUE(document.modified());
}

TEST_F(RowListTest, DeletingTheOnlyRowLeavesAnEmptyListAndAnEmptyEditorNext) {
    record().set_text(F::rebar_stress_kind, "SD295");
    record().set_integer(F::rebar_stress_reference, 295);
    record().set_integer(F::rebar_stress_count, 1);
    view().load_pages_from_document();
    select(stress1_tab, 1002, 0);
    click(stress1_tab, 1009);
    EXPECT_TRUE(lines(stress1_tab, 1002).empty());
    EXPECT_EQ(record().integer(F::rebar_stress_count), 0);
    EXPECT_EQ(record().text(F::rebar_stress_kind), "");
    EXPECT_EQ(record().integer(F::rebar_stress_reference), 0);
    // The new row takes the slot just cleared: its text field opens blank, its number field with
    // "0".
    std::map<int, std::string> shown{{1262, "?"}, {1187, "?"}};
    answer_editor("鉄筋", {}, platform::modal_cancel, &shown);
    click(stress1_tab, 1007);
    EXPECT_EQ(shown[1262], "");
    EXPECT_EQ(shown[1187], "0");
}

TEST_F(RowListTest, EachMaterialCategoryKeepsItsOwnCount) {
    record().set_text(F::material_quality, "SD295", 0, 1);
    record().set_text(F::material_quality, "SD345", 1, 1);
    record().set_text(F::material_part, "主筋", 1, 1);
    // Category 1 starts with two rows and the bolts with none. The counts are separate slots of
    // one field, so adding to one category must leave the count of the other alone.
    record().set_integer(F::row_counts, 2, 1);
    view().load_pages_from_document();
    answer_editor("使用材料", {{1262, "M12"}});
    click(materials_tab, 1015);
    EXPECT_EQ(record().integer(F::row_counts, bolt_category), 1);
    EXPECT_EQ(record().integer(F::row_counts, 1), 2);
    EXPECT_EQ(record().text(F::material_quality, 0, bolt_category), "M12");

    select(materials_tab, 1002, 0);
    click(materials_tab, 1011);
    EXPECT_EQ(record().integer(F::row_counts, 1), 1);
    EXPECT_EQ(record().text(F::material_quality, 0, 1), "SD345");
    EXPECT_EQ(record().text(F::material_part, 0, 1), "主筋");
    for (F column : {F::material_quality, F::material_part, F::material_certification, F::material_remark})
        EXPECT_EQ(record().text(column, 1, 1), "");
    EXPECT_EQ(record().integer(F::row_counts, bolt_category), 1);
}

TEST_F(RowListTest, DeletingATimberStressRowMovesEveryValueGroupUp) {
    for (int row = 0; row < 3; ++row) {
        record().set_text(F::timber_stress_material, "材" + std::to_string(row), row);
        for (int i = 0; i < 4; ++i) {
            // No two values are alike, so a mix-up of rows, groups or positions shows: row 2,
            // position 3 holds 23, 123 and 223.
            record().set_real(F::timber_stress_reference, 10 * row + i, row, i);
            record().set_real(F::timber_stress_long, 100 + 10 * row + i, row, i);
            record().set_real(F::timber_stress_short, 200 + 10 * row + i, row, i);
        }
    }
    record().set_integer(F::timber_stress_count, 3);
    view().load_pages_from_document();
    // Deleting the first of three makes two rows move. Old row 1 held 110 + i as its long values,
    // and those must now be in row 0.
    select(stress2_tab, 1013, 0);
    click(stress2_tab, 1007);
    EXPECT_EQ(record().integer(F::timber_stress_count), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(record().text(F::timber_stress_material, row), "材" + std::to_string(row + 1));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(record().real(F::timber_stress_reference, row, i), 10 * (row + 1) + i);
            EXPECT_EQ(record().real(F::timber_stress_long, row, i), 110 + 10 * row + i);
            EXPECT_EQ(record().real(F::timber_stress_short, row, i), 210 + 10 * row + i);
        }
    }
    // The last slot is cleared after the move, or row 2 would still hold a second copy of its
    // values.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record().real(F::timber_stress_short, 2, i), 0);
}

// A number field that does not read keeps the editor open with its message; one that
// reads is stored.
struct NumberFieldCase {
    const char* name;
    int tab;
    int add_button;
    const char* caption;
    int field;
    const char* typed;
    const char* message;  // nullptr when accepted
    // Field read back afterwards; it also tells whether the case concerns rebar or concrete.
    doc_field stored;
    double value;
};

class NumberFieldCases : public RowListTest, public ::testing::WithParamInterface<NumberFieldCase> {};

CASE_TEST(NumberFieldCases, AreCheckedOnOK) {
    const NumberFieldCase& c = GetParam();
    bool stayed_open = false;
    platform::script_modal_form(c.caption, platform::modal_cancel, [&](platform::Form& form) {
        auto& editor = dynamic_cast<CRowEditorDlg&>(form);
        // A valid text is entered as well, so the test can see that one bad number keeps the whole
        // row from being stored.
        editor.set_item_text(1262, "種類");
        editor.set_item_text(c.field, c.typed);
        // The message comes up during the click on OK, so its answer is queued just before, and
        // only where a refusal is expected.
        if (c.message) platform::script_prompt(PromptKind::confirm_box, c.message);
        platform::simulate_click(*editor.item(platform::modal_ok));
        // A form that still has no modal result has not been closed, which means that OK was
        // refused.
        stayed_open = form.modal_result() == platform::modal_none;
    });
    click(c.tab, c.add_button);
    EXPECT_EQ(stayed_open, c.message != nullptr);
    // Rebar values are integers and concrete ones reals, each read by its own accessor and with
    // its own kind text.
    const bool rebar = c.stored == F::rebar_stress_long;
    EXPECT_EQ(record().text(rebar ? F::rebar_stress_kind : F::concrete_stress_kind), c.message ? "" : "種類");
    EXPECT_FLOAT_EQ(rebar ? record().integer(c.stored) : record().real(c.stored), c.value);
}

// Refusals carry three different messages: not a number, not an integer, and outside the int
// range, since 3000000000 is above 2147483647. Blanks and tabs around a number and full-width
// digits are accepted. For reals ".0" is refused while "0.0" is taken; both leave a zero, so the
// stored kind text is what tells the two apart.
const NumberFieldCase number_field_cases[] = {
    {"IntegerRefusesAFraction", stress1_tab, 1007, "鉄筋", 1181, "1.5",
     "長期 (N/mm2) 圧　縮の入力値[1.5]は整数ではありません。整数を入力してください", F::rebar_stress_long, 0},
    {"IntegerTakesBlanksAndTabs", stress1_tab, 1007, "鉄筋", 1181, " 12\t", nullptr, F::rebar_stress_long, 12},
    {"IntegerTakesFullWidthDigits", stress1_tab, 1007, "鉄筋", 1181, "１２", nullptr, F::rebar_stress_long, 12},
    {"IntegerRefusesAWord", stress1_tab, 1007, "鉄筋", 1181, "abc",
     "長期 (N/mm2) 圧　縮の入力値[abc]は数値ではありません。数値を入力してください", F::rebar_stress_long, 0},
    {"IntegerRefusesANumberBeyondAnInt", stress1_tab, 1007, "鉄筋", 1181, "3000000000",
     "長期 (N/mm2) 圧　縮の入力値[3000000000]は範囲外です。-2147483648～2147483647の範囲で入力してください",
     F::rebar_stress_long, 0},
    {"EmptyRealIsRefused", stress1_tab, 1006, "コンクリート", 1181, "",
     "長期 (N/mm2) 圧　縮の入力値[]は数値ではありません。数値を入力してください", F::concrete_stress_long, 0},
    {"ZeroWithoutItsDigitIsRefused", stress1_tab, 1006, "コンクリート", 1181, ".0",
     "長期 (N/mm2) 圧　縮の入力値[.0]は数値ではありません。数値を入力してください", F::concrete_stress_long, 0},
    {"ZeroWithItsDigitIsTaken", stress1_tab, 1006, "コンクリート", 1181, "0.0", nullptr, F::concrete_stress_long, 0},
    {"RealTakesAFraction", stress1_tab, 1006, "コンクリート", 1181, "7.35", nullptr, F::concrete_stress_long, 7.35f},
    {"RealTakesFullWidthDigitsAndPoint", stress1_tab, 1006, "コンクリート", 1181, "７．３５", nullptr,
     F::concrete_stress_long, 7.35f},
    {"RealRefusesACommaDecimal", stress1_tab, 1006, "コンクリート", 1181, "7,35",
     "長期 (N/mm2) 圧　縮の入力値[7,35]は数値ではありません。数値を入力してください", F::concrete_stress_long, 0},
};

// GoogleTest builds the test names from these, so they must be unique and made of letters, digits
// or underscores.
CASE_TABLE(RowEditor, NumberFieldCases, number_field_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowListTest, ConcreteOpensRoundedAndOtherNumbersAsStored) {
    // 0.675 needs three decimals, but this field opens with two. It shows 0.68, and OK without
    // typing stores 0.68, so merely confirming the row changes the record.
    record().set_real(F::concrete_stress_long, 0.675, 0, 1);
    record().set_integer(F::concrete_stress_count, 1);
    record().set_integer(F::rebar_stress_reference, 295);
    record().set_integer(F::rebar_stress_count, 1);
    view().load_pages_from_document();
    std::map<int, std::string> shown{{1182, "?"}};
    answer_editor("コンクリート", {}, platform::modal_ok, &shown);
    select(stress1_tab, 1001, 0);
    click(stress1_tab, 1004);
    EXPECT_EQ(shown[1182], "0.68");
    EXPECT_FLOAT_EQ(record().real(F::concrete_stress_long, 0, 1), 0.68f);

    std::map<int, std::string> rebar_shown{{1187, "?"}};
    answer_editor("鉄筋", {}, platform::modal_ok, &rebar_shown);
    select(stress1_tab, 1002, 0);
    click(stress1_tab, 1005);
    EXPECT_EQ(rebar_shown[1187], "295");
}

TEST_F(RowListTest, CancelLeavesTheRowAndItsLine) {
    three_concrete_materials();
    document.set_modified(false);
    const std::vector<unsigned char> before = record().image();
    const std::vector<std::string> shown_before = lines(materials_tab, 1001);
    select(materials_tab, 1001, 0);
    // New texts are typed before Cancel is pressed; the record, the line and the modified flag
    // must show nothing of them.
    answer_editor("使用材料", {{1262, "変更"}, {1183, "変更"}}, platform::modal_cancel);
    click(materials_tab, 1004);
    EXPECT_EQ(record().image(), before);
    EXPECT_EQ(lines(materials_tab, 1001), shown_before);
    EXPECT_FALSE(document.modified());
}

TEST_F(RowListTest, AFullListRefusesAnotherRow) {
    const struct {
        int tab;
        int add_button;
        doc_field count;
        // Slot within the count field: 8 for the timber rows in row_counts, 0 for the field that
        // holds a single count.
        int row;
        int capacity;
    } cases[] = {{stress1_tab, 1006, F::concrete_stress_count, 0, 16}, {materials_tab, 1019, F::row_counts, 8, 256}};
    for (const auto& each : cases) {
        // Setting the count alone makes the list full, whatever its rows hold. The warning is the
        // one prompt queued, so no editor is expected to open.
        record().set_integer(each.count, each.capacity, each.row);
        view().load_pages_from_document();
        script(PromptKind::warning_box, "これ以上追加できません。");
        click(each.tab, each.add_button);
        EXPECT_EQ(record().integer(each.count, each.row), each.capacity);
    }
}

TEST_F(RowListTest, ALongTextIsCutToItsColumnOnACharacterBoundary) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {{std::string(40, 'k'), std::string(31, 'k')},
                 {std::string(30, 'k') + "種類" + "kkkkkk", std::string(30, 'k')}};
    for (const auto& each : cases) {
        // The seven number fields are filled because an empty one would be refused and no row
        // stored. The kind keeps at most 31 bytes: 40 letters are cut to 31, but in the second
        // text the 31st byte would split 種, so 30 remain.
        answer_editor("コンクリート", {{1262, each.typed}, {1181, "1"}, {1182, "1"}, {1183, "1"}, {1278, "1"},
                                      {1185, "1"}, {1287, "1"}, {1187, "1"}});
        click(stress1_tab, 1006);
        const int row = record().integer(F::concrete_stress_count) - 1;
        EXPECT_EQ(record().text(F::concrete_stress_kind, row), each.stored);
        // The line cuts the kind to its column; the row's hint holds it whole.
        const std::string column = each.stored.substr(0, 12);
        // The kind column is 12 characters wide and the stored text fills it, so the bar must
        // follow at once. The hint below begins with the uncut text.
        EXPECT_EQ(lines(stress1_tab, 1001)[row].substr(0, column.size() + 1), column + "|");
        EXPECT_EQ(page_of(stress1_tab).list_box(1001).item_hint(row).substr(0, each.stored.size() + 3),
                  each.stored + " | ");
    }
}

// The bars of a list's line, by byte position.
std::vector<std::size_t> bars_of(const std::string& line) {
    std::vector<std::size_t> bars;
    for (std::size_t at = line.find('|'); at != std::string::npos; at = line.find('|', at + 1)) bars.push_back(at);
    return bars;
}

// A text longer than its column leaves the columns after it in their places, and the row
// shows its values whole while the mouse rests on it; a row that fits has no hint.
TEST_F(RowListTest, ALongTextKeepsTheNextColumnsInPlaceAndShowsWholeOnHover) {
    const std::string long_name = "ホールダウン金物（耐力壁端部・通し柱用）ＨＤ－Ｂ２５　座金付き";
    const struct {
        const char* name;
        int tab;
        int list;
        F field;
        // Where the list keeps its row count.
        F count;
        // Slot of the count in row_counts; 0 where the list has a count field of its own.
        int count_row;
        std::string text;
    } cases[] = {
        {"joint_hardware_name", stress2_tab, 1017, F::joint_hardware_name, F::row_counts, 5, long_name},
        {"material_part", materials_tab, 1001, F::material_part, F::row_counts, 0, long_name},
        {"timber_species", stress2_tab, 1013, F::timber_stress_species, F::timber_stress_count, 0, long_name},
        {"steel_kind", stress2_tab, 1001, F::steel_stress_kind, F::steel_stress_count, 0, "SN400B" + long_name},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        record().set_integer(each.count, 2, each.count_row);
        // The short row is the measure: its bars give the places that the bars of the long row
        // must keep, and it must have no hint.
        record().set_text(each.field, "短い", 0);
        record().set_text(each.field, each.text, 1);
        view().load_pages_from_document();
        const std::vector<std::string> shown = lines(each.tab, each.list);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(bars_of(shown[1]), bars_of(shown[0]));
        const platform::ListBox& box = page_of(each.tab).list_box(each.list);
        EXPECT_EQ(box.item_hint(0), "");
        // A field may keep less than was typed, so the hint is compared with what the record
        // holds. The length check makes sure that the kept text is still a long one.
        const std::string stored = record().text(each.field, 1);
        EXPECT_GT(stored.size(), 16u);
        EXPECT_NE(box.item_hint(1).find(stored), std::string::npos);
    }
}

TEST_F(RowListTest, AnAddedRowBringsTheQuestionAboutSaving) {
    document.set_modified(false);
    answer_editor("接合部検定に使用する接合金物等の短期許容耐力", {{1262, "柱頭"}});
    click(stress2_tab, 1015);
    // With this answer to the question the frame must stay open, which the last check confirms.
    script(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 2);
    platform::simulate_menu_choice(MainFrame->ExitItem);
    ASSERT_NE(MainFrame, nullptr);
}

// Pictures of the three list pages with a few rows, written beside the test program.
TEST_F(RowListTest, PicturesOfTheListPages) {
    three_concrete_materials();
    record().set_text(F::timber_material, "製材");
    record().set_text(F::timber_part, "土台");
    record().set_integer(F::row_counts, 1, 8);
    record().set_text(F::concrete_stress_kind, "Fc=21");
    record().set_real(F::concrete_stress_long, 7, 0, 0);
    record().set_integer(F::concrete_stress_count, 1);
    record().set_text(F::rebar_stress_kind, "SD295");
    record().set_integer(F::rebar_stress_reference, 295);
    record().set_integer(F::rebar_stress_count, 1);
    record().set_text(F::timber_stress_material, "すぎ");
    record().set_real(F::timber_stress_reference, 17.7, 0, 0);
    record().set_integer(F::timber_stress_count, 1);
    record().set_text(F::steel_stress_kind, "SN400B");
    record().set_integer(F::steel_stress_reference, 235);
    record().set_integer(F::steel_stress_count, 1);
    record().set_text(F::multiplier_frame_type, "構造用合板");
    record().set_integer(F::row_counts, 1, 4);
    record().set_text(F::joint_hardware_part, "柱頭柱脚");
    record().set_integer(F::row_counts, 1, 5);
    view().load_pages_from_document();
    const std::pair<int, const char*> pages[] = {{materials_tab, "overview_materials_page.png"},
                                                 {stress1_tab, "overview_allowable_stress1_page.png"},
                                                 {stress2_tab, "overview_allowable_stress2_page.png"}};
    // The pictures are not compared with anything; the test requires only that they can be
    // written. The tab is chosen first so that its page is the one on show.
    for (const auto& [tab, name] : pages) {
        choose_tab(tab);
        EXPECT_TRUE(MainFrame->grab_to_png(platform::current_directory() + "/" + name)) << name;
    }
}

}  // namespace
}  // namespace vk_test
