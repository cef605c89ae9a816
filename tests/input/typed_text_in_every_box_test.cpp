// Every box, combo box and grid cell of the text input, found by walking its pages, given
// the texts a designer types (an input method on or off): a box that takes a number stores
// the number meant, or refuses the text naming its field, shows the value held again and
// leaves the save as it was; a box that takes a text keeps the text. Nothing typed becomes
// another number without a word.
#include "model/project_file.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/prompt_script.h"
#include "platform/string_grid.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/model_image.h"
#include "tests/support/temp_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

struct typed_text_case {
    std::string name;
    std::string text;
    std::optional<double> meant;  // none: no number
};

// A place of the text input that shows a text the store may read.
struct walked_place {
    std::string name;
    text_box box;
};

void add_walked_places(platform::Control& parent, std::vector<walked_place>& places) {
    for (platform::Control* child : parent.children()) {
        auto* combo = dynamic_cast<platform::ComboBox*>(child);
        if (auto* edit = dynamic_cast<platform::Edit*>(child))
            places.push_back({edit->name(), text_box_of(*edit)});
        else if (combo && combo->style() != platform::ComboStyle::drop_down_list)
            places.push_back({combo->name(), text_box_of(*combo)});
        else if (auto* grid = dynamic_cast<platform::StringGrid*>(child))
            for (int column = grid->fixed_columns(); column < grid->column_count(); ++column)
                places.push_back({grid->name() + "_" + std::to_string(column),
                                  cell_box(*grid, column, grid->fixed_rows())});
        add_walked_places(*child, places);
    }
}

class TypedTextInEveryBox : public TextInputTest,
                            public ::testing::WithParamInterface<typed_text_case> {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        form().Label82Click();
        form().Label81Click();
        ASSERT_EQ(write_project_file(before_path.c_str()), 0);
        before = read_file_bytes(before_path);
        held = ModelImage::take();
    }

    // Types the text and stores; the prompts the store showed.
    std::vector<std::string> typed_and_stored(const walked_place& place, const std::string& text) {
        place.box.set_text(text);
        platform::finish_prompt_script();
        form().Label82Click();
        const std::vector<std::string> prompts = platform::prompts_seen();
        platform::finish_prompt_script();
        return prompts;
    }

    // What the place shows once the model is shown again.
    std::string shown_again(const walked_place& place) {
        form().Label81Click();
        return place.box.text();
    }

    void back_to_before() {
        held.put_back();
        form().Label81Click();
    }

    // The places the store reads: a plain number typed into each is shown again.
    std::vector<walked_place> stored_places() {
        std::vector<walked_place> places;
        add_walked_places(form(), places);
        for (const walked_place& place : places) place.box.set_text("7");
        platform::finish_prompt_script();
        form().Label82Click();
        platform::finish_prompt_script();
        form().Label81Click();
        std::vector<walked_place> stored;
        for (const walked_place& place : places)
            if (place.box.text() == "7") stored.push_back(place);
        back_to_before();
        return stored;
    }

    TempFolder folder;
    const std::string before_path = folder.file("BEFORE.VKP");
    const std::string after_path = folder.file("AFTER.VKP");
    std::string before;
    ModelImage held;
};

CASE_TEST(TypedTextInEveryBox, IsTheNumberMeantOrRefusedNamingTheField) {
    const typed_text_case& c = GetParam();
    int number_places = 0;
    for (const walked_place& place : stored_places()) {
        SCOPED_TRACE(place.name);
        const std::string shown = place.box.text();
        place.box.set_text(c.text);
        // A box too short for the text cannot be given it.
        if (place.box.text() != c.text) continue;
        const std::vector<std::string> prompts = typed_and_stored(place, c.text);
        if (!prompts.empty()) {
            ++number_places;
            ASSERT_EQ(prompts.size(), 1u);
            const std::size_t typed_at = prompts[0].find("の入力値[" + c.text + "]は");
            EXPECT_NE(typed_at, std::string::npos) << prompts[0];
            EXPECT_GT(typed_at, 0u) << "the field is named: " << prompts[0];
            EXPECT_EQ(place.box.text(), shown) << "the box shows the value held";
            ASSERT_EQ(write_project_file(after_path.c_str()), 0);
            EXPECT_EQ(read_file_bytes(after_path), before) << "the save is unchanged";
            continue;
        }
        const std::string stored = shown_again(place);
        // A number field shows the number meant; a text field keeps the text, cut to its
        // bytes where they are fewer (the shortest holds 6).
        const bool meant = c.meant && stored == float_to_text(static_cast<float>(*c.meant));
        const bool kept = stored == c.text ||
                          (stored.size() >= 4 && c.text.compare(0, stored.size(), stored) == 0);
        if (meant) ++number_places;
        EXPECT_TRUE(meant || kept) << "\"" << c.text << "\" stored as " << stored;
        // A box takes only a value the reader takes: the program's save writes it, and the
        // file opens again.
        EXPECT_EQ(save_project_file(after_path.c_str()), 0) << "the save takes what the box took";
        EXPECT_EQ(read_project_file(after_path.c_str()), 0) << "the save opens again";
        back_to_before();
    }
    EXPECT_GT(number_places, 100) << "the walk reaches the boxes that take numbers";
}

CASE_TABLE(Texts, TypedTextInEveryBox,
           vk_test::case_list(typed_text_case{"FullWidthDigitsPointAndSign", "＋１２．２５", 12.25},
                              typed_text_case{"Comma", "2,9", std::nullopt},
                              typed_text_case{"Word", "abc", std::nullopt},
                              typed_text_case{"NumberWithTextAfterIt", "12kN", std::nullopt},
                              typed_text_case{"JustBeyondALoadOrAreaBound", "100000.4", 100000.4},
                              typed_text_case{"ManyDigits", "123456789012345678901234567890",
                                              1.2345678901234568e29}),
           [](const ::testing::TestParamInfo<typed_text_case>& info) { return info.param.name; });

}  // namespace
}  // namespace vk_test
