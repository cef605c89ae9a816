// The overview view: its tabs and pages, the copies of the page values into the document
// and back, and what the user's keys and changes do on the pages.
#include "tests/overview/overview_view_fixture.h"

#include "overview/page_values.h"
#include "platform/buttons.h"
#include "platform/folders.h"
#include "platform/lists.h"
#include "platform/text.h"
#include "platform/text_views.h"
#include "tests/support/print_readback.h"
#include "platform/prompt_script.h"

#include <cmath>
#include <map>

namespace vk_test {
namespace {

using platform::PromptKind;

// A stored field as the tables below write it: a text as it stands, an integer field as
// its byte or number, a real as "%g", the blank real as its four bytes.
std::string stored(const overview_document& record, doc_field field, int row) {
    // The kind in the field's layout picks the accessor, so a row of the tables below only has to
    // name the field and the expected text.
    const field_layout& layout = layout_of(field);
    switch (layout.kind) {
    case field_kind::text:
        return record.text(field, row);
    case field_kind::i8:
        // The mask prints a signed byte as 0 to 255, so a stored -99 reads "157", which is how the
        // tables below write a blank count.
        return std::to_string(record.integer(field, row) & 0xFF);
    case field_kind::f32: {
        // The element is found by hand at offset + row * row_stride, because the blank is
        // recognised by its exact bytes and not by a rounded "%g" text.
        const unsigned char* bytes = record.image().data() + layout.offset + row * layout.row_stride;
        if (bytes[0] == 0xCD && bytes[1] == 0xCC && bytes[2] == 0xC7 && bytes[3] == 0xC2) return "CD CC C7 C2";
        return platform::format_text("%g", record.real(field, row));
    }
    default:
        return std::to_string(record.integer(field, row));
    }
}

// Tabs are counted from 0 in the order of this list, and the other tests choose pages by these
// numbers: 4 is the loads page, 5 the reference pages. Choosing a tab must hide the page that was
// in front and, as checked for tabs 5 and 0, put the focus on a fixed control of the new page.
TEST_F(OverviewViewTest, TabsShowTheirPages) {
    const std::vector<std::string> tabs = {"建築物の概要", "使用材料", "許容応力度1", "許容応力度2", "荷重等", "参照頁"};
    ASSERT_EQ(view().Tabs.tab_count(), 6);
    for (int tab = 0; tab < 6; ++tab) EXPECT_EQ(view().Tabs.tab(tab), tabs[tab]);
    EXPECT_TRUE(building().visible());
    EXPECT_FALSE(loads().visible());

    choose_tab(3);
    EXPECT_TRUE(view().AllowableStress2Page.visible());
    EXPECT_FALSE(loads().visible());
    EXPECT_FALSE(building().visible());

    choose_tab(5);
    EXPECT_TRUE(references().visible());
    EXPECT_TRUE(references().item(1262)->focused());

    choose_tab(0);
    EXPECT_TRUE(building().visible());
    EXPECT_FALSE(references().visible());
    EXPECT_TRUE(building().item(1019)->focused());
}

// One trip of a typed value: into the edit, through a store into the document, and back to the
// edit by a reload. What is stored and what is shown are given separately because the two often
// differ.
struct CopyCase {
    int page;  // 0 building, 1 loads, 2 reference pages
    int id;
    const char* typed;
    doc_field field;
    // Element of a repeated field, 0 for a field with one value; control 1268, for example,
    // belongs to row 37 of the reference pages.
    int row;
    // Written in the form that stored() returns, so a blank byte is "157" here.
    const char* stored;
    // The control's text after the reload, with the leading spaces and decimals of its format.
    const char* shown;
};

TEST_F(OverviewViewTest, PageValuesAreStoredAndShownAgainByTheirRules) {
    using F = doc_field;
    // Each field has its own rule for empty and out-of-range input. No storeys above ground is
    // blank, while 0 below ground is a real count. An empty floor area is blank and differs from a
    // typed 0, yet an empty snow depth is stored as 0. Counts lose their fraction when stored (3.9
    // gives 3); a real keeps it even where the display drops it, as snow depth 30.7 shows as "
    // 30". Full-width digits are read like plain ones.
    const CopyCase cases[] = {
        {0, 1045, "3.9", F::storeys_above, 0, "3", "3"},
        {0, 1045, "0", F::storeys_above, 0, "157", ""},
        {0, 1045, "", F::storeys_above, 0, "157", ""},
        {0, 1045, "101", F::storeys_above, 0, "157", ""},
        {0, 1046, "-1", F::storeys_below, 0, "157", ""},
        {0, 1046, "", F::storeys_below, 0, "157", ""},
        {0, 1046, "0", F::storeys_below, 0, "0", "0"},
        {0, 1051, "4", F::storeys_penthouse, 0, "157", ""},
        {0, 1043, "", F::total_floor_area, 0, "CD CC C7 C2", ""},
        {0, 1043, "0", F::total_floor_area, 0, "0", "0.00"},
        {0, 1043, "１２．５", F::total_floor_area, 0, "12.5", "12.50"},
        {0, 1047, "7.2", F::building_height, 0, "7.2", "7.200"},
        {1, 1302, "", F::snow_depth, 0, "0", "     0"},
        {1, 1302, "30.7", F::snow_depth, 0, "30.7", "    30"},
        {1, 1303, "", F::snow_unit_load, 0, "0", "0.00"},
        {1, 1181, "1450.9", F::velocity_pressure_q, 0, "1450.9", "1450"},
        {1, 1168, "", F::wind_e, 0, "CD CC C7 C2", ""},
        {1, 1301, "34.6", F::base_wind_speed, 0, "34", "34"},
        // A wind speed or ground type that its signed byte cannot hold stores the blank.
        {1, 1301, "200", F::base_wind_speed, 0, "157", ""},
        {1, 1305, "", F::ground_type, 0, "157", ""},
        {1, 1305, "2", F::ground_type, 0, "2", "2"},
        {2, 1217, "45", F::blank_lines, 0, "45", "45"},
        {2, 1217, "", F::blank_lines, 0, "0", ""},
        // A count of blank lines beyond its byte stores none.
        {2, 1226, "300", F::blank_lines, 8, "0", ""},
        {2, 1268, "12", F::reference_pages, 37, "12", "12"},
        // A text longer than its field is cut to the field.
        {0, 1001, "12345678901234567890", F::structural_architect_no, 0, "123456789012345",
         "123456789012345"},
        {0, 1036, "第１２３４５号", F::architect_registration_no, 0, "第１２３４５号",
         "第１２３４５号"},
    };
    // The order must match the page numbers of CopyCase, which index this array.
    platform::DialogItems* pages[] = {&building(), &loads(), &references()};
    for (const CopyCase& each : cases) {
        SCOPED_TRACE(std::to_string(each.id) + " typed \"" + each.typed + "\"");
        platform::DialogItems& page = *pages[each.page];
        // An empty typed text still matters: retype() clears the edit first, so the value left by
        // the previous case is gone.
        retype(*page.item(each.id), each.typed);
        document.store_pages();
        EXPECT_EQ(stored(document.record(), each.field, each.row), each.stored);
        // The marker makes sure that the text compared below was written by the reload and is not
        // left over from the typing. It is set quietly so that it does not count as a change by
        // the user.
        set_item_text_quietly(page, each.id, "#");
        view().load_pages_from_document();
        EXPECT_EQ(page.item_text(each.id), each.shown);
    }
}

// A real or a count typed as no number is not stored: the user is told, naming the field by
// its caption, and the edit shows the document's value again.
TEST_F(OverviewViewTest, APageValueThatIsNoNumberIsNamedAndNotStored) {
    // Stores a valid area first, so that each refused text below has a known value to fall back
    // to.
    retype(*building().item(1043), "12.5");
    document.store_pages();
    // A text is refused as a whole, even when it begins with digits: "12m2" is not read as 12, nor
    // "2,9" as 2.
    for (const char* typed : {"abc", "2,9", "12m2"}) {
        retype(*building().item(1043), typed);
        // The message comes from the store, not from the typing, so it is scripted just before
        // store_pages().
        platform::script_prompt(platform::PromptKind::confirm_box,
                                std::string("延べ面積の入力値[") + typed +
                                    "]は数値ではありません。数値を入力してください");
        document.store_pages();
        EXPECT_EQ(stored(document.record(), doc_field::total_floor_area, 0), "12.5") << typed;
        // The refused text is replaced by the document's value in the edit's two-decimal format,
        // so the stored 12.5 shows as "12.50".
        EXPECT_EQ(building().item_text(1043), "12.50") << typed;
    }
}

// The document keeps the position in the list and not its text, so the order of the four entries
// is part of the file format: index 2 must go on meaning the third entry, "Ⅲ".
TEST_F(OverviewViewTest, TheTerrainCategoryIsStoredAsItsIndex) {
    auto& combo = static_cast<platform::ComboBox&>(*loads().item(1255));
    EXPECT_EQ(combo.item_count(), 4);
    combo.set_item_index(2);
    document.store_pages();
    EXPECT_EQ(document.record().integer(doc_field::terrain_category_index), 2);
    // Moves the choice away without a store, so only the reload can bring index 2 back.
    combo.set_item_index(0);
    view().load_pages_from_document();
    EXPECT_EQ(platform::shown_text(combo), "Ⅲ");
}

// Each edit of the three pages gets a value no other edit has (the counts one inside
// their ranges), and every box is ticked; after a store, a clearing and a reload, each
// shows its value again and every box is ticked.
TEST_F(OverviewViewTest, EveryValueOfTheThreePagesComesBackAfterAReload) {
    // These edits take only small counts, so they get fixed values below 10, where the running
    // numbers never reach. The keys are control names, not ids.
    const std::map<std::string, std::string> counts = {
        {"Item1045", "5"}, {"Item1046", "9"}, {"Item1051", "3"}, {"Item1305", "2"}, {"Item1301", "4"}};
    std::vector<std::pair<platform::Control*, std::string>> typed;
    std::vector<platform::CheckBox*> boxes;
    // With the five counts set apart, the other 95 of the 100 edits get 10 to 104. The largest
    // still fits a signed byte, which matters for the blank-line counts on the last page.
    int next_value = 10;
    for (platform::DialogPage* page : {static_cast<platform::DialogPage*>(&building()),
                                       static_cast<platform::DialogPage*>(&loads()),
                                       static_cast<platform::DialogPage*>(&references())}) {
        for (platform::Control* control : page->children()) {
            if (auto* box = dynamic_cast<platform::CheckBox*>(control)) boxes.push_back(box);
            const bool editable = dynamic_cast<platform::Edit*>(control) || dynamic_cast<platform::Memo*>(control);
            if (!editable) continue;
            const auto count = counts.find(control->name());
            typed.emplace_back(control, count != counts.end() ? count->second : std::to_string(next_value++));
        }
    }
    // Edits and memos per page, in the order building, loads, reference pages. A control added to
    // or taken from a page changes this sum, and a new one with a narrow range also needs an entry
    // in the counts.
    ASSERT_EQ(typed.size(), 24u + 17u + 59u);
    for (auto& [control, text] : typed) retype(*control, text);
    for (platform::CheckBox* box : boxes) box->set_checked(true);
    document.store_pages();
    for (auto& [control, text] : typed) {
        // Clearing must not run the change handling of the controls; the guard holds it off until
        // the end of this pass of the loop.
        platform::QuietChanges quiet(*control);
        if (auto* edit = dynamic_cast<platform::Edit*>(control)) edit->set_text("");
        if (auto* memo = dynamic_cast<platform::Memo*>(control)) memo->clear();
    }
    for (platform::CheckBox* box : boxes) {
        platform::QuietChanges quiet(*box);
        box->set_checked(false);
    }
    view().load_pages_from_document();
    for (auto& [control, text] : typed) {
        SCOPED_TRACE(control->name());
        // A memo on a page not in front holds its lines until the page is chosen.
        auto* memo = dynamic_cast<platform::Memo*>(control);
        const std::string shown = memo && memo->line_count() > 0 ? memo->line(0) : platform::shown_text(*control);
        ASSERT_FALSE(shown.empty());
        // Compared as numbers because the pages format what they show: a typed 12 may come back as
        // "12.00".
        EXPECT_EQ(leading_real(shown), leading_real(text));
    }
    for (platform::CheckBox* box : boxes) EXPECT_TRUE(box->checked()) << box->name();
}

// The buttons store their position in the group: 1378 gives 0 and 1380 gives 2.
TEST_F(OverviewViewTest, TheCertificationChoiceIsStoredAsChosen) {
    // A new document is not certified (2): its button shows it and a store keeps it.
    EXPECT_TRUE(building().button_checked(1380));
    EXPECT_EQ(building().certification_choice(), 2);
    platform::simulate_click(*building().item(1378));
    document.store_pages();
    EXPECT_EQ(document.record().integer(doc_field::program_certified), 0);

    // A page on which nothing was chosen or loaded leaves the document's value.
    CBuildingPage page(&view(), document);
    // This second page is built beside the shown one and never loaded, so its choice is still -1.
    // A store must then skip the field, and the 1 set beforehand shows that it did.
    EXPECT_EQ(page.certification_choice(), -1);
    overview_document record;
    record.set_integer(doc_field::program_certified, 1);
    page.store(record);
    EXPECT_EQ(record.integer(doc_field::program_certified), 1);
}

// The document has no path yet, so the save asks for a file name. The checks read the written file
// into a second record, so they cover what reached the disk and not just what is in memory.
TEST_F(OverviewViewTest, ASaveStoresThePagesAndStampsTheDocument) {
    platform::simulate_click(*loads().item(1363));
    script(PromptKind::save_file, "名前を付けて保存", 1, file("s.ovz"));
    ASSERT_TRUE(MainFrame->save_document());
    overview_document saved;
    ASSERT_TRUE(saved.replace_image(read_file_bytes(file("s.ovz"))));
    EXPECT_EQ(saved.integer(doc_field::program_certified), 2);
    EXPECT_EQ(saved.integer(doc_field::snow_reduction), 1);
    EXPECT_EQ(saved.integer(doc_field::pages_stored_flag), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(saved.real(doc_field::format_stamp)), 4.01f);
}

// Values that are no numbers (a damaged or foreign document) read as blank, show blank and
// come back the same from every save, as blank values do.
TEST_F(OverviewViewTest, ValuesThatAreNoNumbersShowBlankAndSaveTheSameEachTime) {
    // The values are patched into the raw image because set_real() would turn them into blanks
    // before they reached the file.
    overview_document record;
    record.make_new({2024, 1, 10});
    record.set_integer(doc_field::storey_count, 2);
    std::string image(record.image().begin(), record.image().end());
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first one and be empty.
    const std::string single_nan("\x00\x00\xC0\x7F", 4);
    const std::string double_nan("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8);
    const std::string single_infinity("\x00\x00\x80\x7F", 4);
    // Each replacement is as long as the field it overwrites, 4 bytes for a single and 8 for a
    // double, so no later offset moves.
    image.replace(layout_of(doc_field::snow_depth).offset, 4, single_nan);
    image.replace(layout_of(doc_field::velocity_pressure_q).offset, 4, single_infinity);
    image.replace(layout_of(doc_field::seismic_wi).offset, 8, double_nan);
    write_file_bytes(file("nan.ovz"), image);

    // The document names no project, and opening it warns about that. A scripted answer serves one
    // opening, so it is given again before the second.
    script(PromptKind::warning_box, "物件データがありません\n");
    ASSERT_TRUE(MainFrame->open_document(file("nan.ovz")));
    for (doc_field field : {doc_field::snow_depth, doc_field::velocity_pressure_q, doc_field::seismic_wi})
        EXPECT_TRUE(document.record().is_blank(field));
    EXPECT_EQ(loads().item_text(1302), "");
    EXPECT_EQ(loads().item_text(1181), "");

    ASSERT_TRUE(MainFrame->save_document());
    const std::string first_save = read_file_bytes(file("nan.ovz"));
    script(PromptKind::warning_box, "物件データがありません\n");
    ASSERT_TRUE(MainFrame->open_document(file("nan.ovz")));
    ASSERT_TRUE(MainFrame->save_document());
    // Compared with the first save and not with the patched image, because the first save may
    // already replace the odd bit patterns by the program's own blank.
    EXPECT_EQ(read_file_bytes(file("nan.ovz")), first_save);
    overview_document saved;
    ASSERT_TRUE(saved.replace_image(first_save));
    // Snow depth is left out here: its empty edit is stored as 0, so it does not stay blank
    // through a save as these two do.
    EXPECT_TRUE(saved.is_blank(doc_field::velocity_pressure_q));
    EXPECT_TRUE(saved.is_blank(doc_field::seismic_wi));
}

// A value no single real can hold is kept as blank too, never as an infinity.
TEST(OverviewDocumentReals, ValuesThatAreNoNumbersAreStoredAsBlank) {
    // Needs no started program, only a record. 1e300 is the telling case: it is beyond a single's
    // range of about 3.4e38, so snow depth becomes blank, but it is finite and fits the double of
    // seismic_wi, which keeps it.
    overview_document record;
    for (double value : {std::nan(""), 1e300, -HUGE_VAL}) {
        record.set_real(doc_field::snow_depth, value);
        EXPECT_TRUE(record.is_blank(doc_field::snow_depth)) << value;
        record.set_real(doc_field::seismic_wi, value, 3, 1);
        EXPECT_EQ(record.is_blank(doc_field::seismic_wi, 3, 1), !std::isfinite(value)) << value;
    }
}

// Unlike the certification choice, an unset choice here does overwrite the document: the 0 set
// beforehand becomes 2.
TEST_F(OverviewViewTest, SnowReductionWithoutAChoiceStoresNotShown) {
    CLoadsPage page(&view(), document);
    EXPECT_EQ(page.snow_reduction_choice, -1);
    for (int id : {1363, 1364, 1365}) EXPECT_FALSE(page.button_checked(id));
    overview_document record;
    record.set_integer(doc_field::snow_reduction, 0);
    page.store(record);
    EXPECT_EQ(record.integer(doc_field::snow_reduction), 2);
}

// The limit counts characters, not bytes: 63 full-width ones pass and the 64th brings the warning.
// The check runs when the user clicks on another control, so the prompt is scripted between the
// typing and the click.
TEST_F(OverviewViewTest, ABuildingNameOfMoreThan63CharactersIsWarnedAbout) {
    std::string name;
    for (int i = 0; i < 63; ++i) name += "建";
    retype(*building().item(1019), name);
    platform::simulate_click(*building().item(1022));
    EXPECT_TRUE(platform::prompts_seen().empty());

    retype(*building().item(1019), name + "物");
    script(PromptKind::warning_box, "工事名称の文字数が全角で63文字を超えています。");
    platform::simulate_click(*building().item(1022));
    // The warning leaves the typed text alone; it is the store that cuts it, so the document gets
    // the first 63 characters.
    EXPECT_EQ(building().item_text(1019), name + "物");
    document.store_pages();
    EXPECT_EQ(document.record().text(doc_field::building_name), name);
}

// Box 1258 governs 1260, 1261 and 1090. Unticking it also clears the ticks of 1260 and 1261, and
// ticking it again enables them without bringing the old ticks back.
TEST_F(OverviewViewTest, TheSteelBoxesFollowOrder82) {
    const auto enabled = [this] {
        return building().item(1260)->enabled() && building().item(1261)->enabled() &&
               building().item(1090)->enabled();
    };
    EXPECT_FALSE(enabled());
    platform::simulate_click(*building().item(1258));
    EXPECT_TRUE(enabled());
    platform::simulate_click(*building().item(1260));
    platform::simulate_click(*building().item(1261));
    platform::simulate_click(*building().item(1258));
    EXPECT_FALSE(enabled());
    EXPECT_FALSE(building().button_checked(1260));
    EXPECT_FALSE(building().button_checked(1261));
    platform::simulate_click(*building().item(1258));
    EXPECT_TRUE(enabled());
    EXPECT_FALSE(building().button_checked(1260));
    EXPECT_FALSE(building().button_checked(1261));
}

// Keys 13 and 27 are Enter and Esc, which in an ordinary dialog would press its default or cancel
// button. Here Enter breaks the line in 1108 and 1300, leaves the one-line edits as they are, and
// neither key may close the page or the window.
TEST_F(OverviewViewTest, EnterBreaksLinesOnlyInTheLongTextsAndEscDoesNothing) {
    platform::simulate_typing(*building().item(1108), "東京都");
    platform::simulate_key(*building().item(1108), 13);
    platform::simulate_typing(*building().item(1108), "千代田区");
    EXPECT_EQ(building().item_text(1108), "東京都\r\n千代田区");

    retype(*building().item(1025), "100-0001");
    platform::simulate_key(*building().item(1025), 13);
    platform::simulate_key(*building().item(1025), 27);
    EXPECT_EQ(building().item_text(1025), "100-0001");
    EXPECT_TRUE(building().visible());

    choose_tab(4);
    platform::simulate_typing(*loads().item(1300), "規則");
    platform::simulate_key(*loads().item(1300), 13);
    platform::simulate_key(*loads().item(1300), 27);
    platform::simulate_typing(*loads().item(1300), "二行目");
    EXPECT_EQ(loads().item_text(1300), "規則\r\n二行目");
    platform::simulate_key(*loads().item(1302), 27);
    platform::simulate_key(*loads().item(1302), 13);
    EXPECT_TRUE(loads().visible());
    EXPECT_TRUE(MainFrame->visible());
}

TEST_F(OverviewViewTest, TypingMarksTheDocumentModifiedButARefillDoesNot) {
    EXPECT_FALSE(document.modified());
    view().load_pages_from_document();
    EXPECT_FALSE(document.modified());
    platform::simulate_typing(*building().item(1025), "1");
    EXPECT_TRUE(document.modified());
    // Answer 0 drops the changes: no file name is asked for, and the new document comes up
    // unmodified with the edit empty.
    script(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 0);
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+N"));
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(building().item_text(1025), "");
}

// Ids are unique only within a page: 1261 on the loads page is a different control from the steel
// box 1261 of the building page.
TEST_F(OverviewViewTest, TicksAndChoicesMarkTheDocumentModified) {
    const std::pair<platform::DialogPage*, int> changes[] = {{&building(), 1265}, {&building(), 1379},
                                                             {&loads(), 1365}, {&loads(), 1261}};
    for (const auto& [page, id] : changes) {
        SCOPED_TRACE(id);
        // The flag stays set once a change has set it, so it is cleared for each control;
        // otherwise the first click would answer for all four.
        document.set_modified(false);
        // The loads page is not in front after the start, so it is shown before its controls are
        // clicked.
        page->set_visible(true);
        platform::simulate_click(*page->item(id));
        EXPECT_TRUE(document.modified());
    }
}

// Pictures of the three value pages to look at, written beside the test program.
TEST_F(OverviewViewTest, PicturesOfThePages) {
    // The first number is the tab to choose. The test only checks that each picture could be
    // written; its content is for the eye.
    const std::pair<int, const char*> pages[] = {
        {0, "overview_building_page.png"}, {4, "overview_loads_page.png"}, {5, "overview_reference_pages_page.png"}};
    for (const auto& [tab, name] : pages) {
        choose_tab(tab);
        EXPECT_TRUE(MainFrame->grab_to_png(platform::current_directory() + "/" + name)) << name;
    }
}

// Does not start the program in SetUp(), unlike OverviewViewTest, so that a test can prepare files
// first and pass its own arguments to start().
class OverviewStartTest : public OverviewFrameTest {};

TEST_F(OverviewStartTest, ADocumentOpenedAtStartIsShownAndPrinted) {
    write_project("P1.VKP", "山田邸");
    // The document refers to the project by its full path. write_project() has put the model back
    // to a new project, so nothing of P1 is left in memory when the program starts.
    write_document("start.ovz", "山田邸新築工事", file("P1.VKP"));
    ASSERT_TRUE(start({file("start.ovz")}));
    EXPECT_EQ(MainFrame->View.BuildingPage.item_text(1019), "山田邸新築工事");
    EXPECT_FALSE(document.modified());
    const std::string pdf = file("start.pdf");
    script(PromptKind::print_dialog, "印刷", 1, pdf);
    platform::simulate_menu_choice(MainFrame->PrintItem);
    const std::vector<std::string> pages = pdf_page_texts(pdf);
    ASSERT_FALSE(pages.empty());
    // The building name is longer than the project's name and contains it, so finding it in full
    // shows that the title came from the document.
    EXPECT_NE(pages[0].find("山田邸新築工事"), std::string::npos);
}

}  // namespace
}  // namespace vk_test
