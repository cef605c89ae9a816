// Every dialog of the main program with an OK that takes what it shows into the project:
// typed into in every field and on every tab, then closed with Esc or with the close box,
// it leaves the project as it was and shows at its next opening what is in force.
#include "input/ai_input_dialog.h"
#include "input/comment_dialog.h"
#include "input/zone_dialog.h"
#include "results/print_job/page_settings_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/laptop_checks.h"
#include "platform/pages.h"
#include "platform/text_views.h"

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// What the dialog shows in its fields: each shown edit's text and each memo's lines, on
// the page it opens at.
std::vector<std::string> field_texts(platform::Form& dialog) {
    std::vector<std::string> texts;
    for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
        if (edit->visible()) texts.push_back(edit->name() + " " + platform::shown_text(*edit));
    for (platform::Memo* memo : controls_of<platform::Memo>(dialog))
        for (const std::string& line : memo->lines()) texts.push_back(line);
    return texts;
}

// Types into every field the dialog shows, on every tab.
void type_into_every_field(platform::Form& dialog) {
    const std::vector<platform::TabControl*> tabs = controls_of<platform::TabControl>(dialog);
    const int pages = tabs.empty() ? 1 : tabs.front()->tab_count();
    for (int page = 0; page < pages; ++page) {
        if (!tabs.empty()) platform::simulate_tab_choice(*tabs.front(), page);
        for (platform::Edit* edit : controls_of<platform::Edit>(dialog))
            if (edit->visible() && edit->enabled()) platform::simulate_typing(*edit, "7");
        for (platform::Memo* memo : controls_of<platform::Memo>(dialog)) memo->set_lines({"typed"});
    }
    if (!tabs.empty()) platform::simulate_tab_choice(*tabs.front(), 0);
}

std::vector<unsigned char> model_bytes() {
    const auto* first = reinterpret_cast<const unsigned char*>(&vkcom);
    return {first, first + sizeof vkcom};
}

struct closing_case {
    const char* name;
    bool close_box;  // else Esc
};

class DialogClosedWithoutOk : public MainWindowTest, public ::testing::WithParamInterface<closing_case> {};

CASE_TEST(DialogClosedWithoutOk, LeavesTheProjectAndShowsWhatIsInForce) {
    start();
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    ASSERT_EQ(read_project_file(sample.c_str()), 0);
    const bool close_box = GetParam().close_box;
    for (platform::Form* dialog : std::vector<platform::Form*>{Aiinp, Zone, meinp1, PageSet}) {
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(dialog->name());
        const std::vector<unsigned char> before = model_bytes();
        std::vector<std::string> shown_at_first;
        platform::script_modal_form(shown_caption(*dialog), key_not_answered,
                                    [&shown_at_first, close_box](platform::Form& shown) {
                                        shown_at_first = field_texts(shown);
                                        type_into_every_field(shown);
                                        if (close_box)
                                            platform::simulate_close_box(shown);
                                        else
                                            platform::simulate_key(shown, escape_key);
                                    });
        EXPECT_EQ(dialog->show_modal(), platform::modal_cancel);
        EXPECT_TRUE(model_bytes() == before) << "the project changed";
        std::vector<std::string> shown_again;
        platform::script_modal_form(shown_caption(*dialog), platform::modal_cancel,
                                    [&shown_again](platform::Form& shown) { shown_again = field_texts(shown); });
        dialog->show_modal();
        EXPECT_EQ(shown_again, shown_at_first);
        EXPECT_TRUE(platform::finish_prompt_script().empty());
    }
}

CASE_TABLE(EveryClosing, DialogClosedWithoutOk,
           case_list(closing_case{"escape_key", false}, closing_case{"close_box", true}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
