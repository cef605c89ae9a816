#include "tests/support/whole_layout.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/layout_check.h"
#include "platform/pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

using LayoutCheck = std::function<std::vector<platform::CutOff>(const platform::Form&)>;

class LayoutWalk {
public:
    LayoutWalk(platform::Form& form, LayoutCheck check) : form_(form), check_(std::move(check)) {}

    // The view as it stands, then each page of the page controls shown in it.
    void visit(platform::Control& scope, const std::string& view) {
        look(view);
        for (platform::PageControl* pages : page_controls_within(scope)) {
            platform::TabSheet* chosen = pages->active_page();
            for (int i = 0; i < pages->page_count(); ++i) {
                platform::TabSheet* page = pages->page(i);
                pages->set_active_page(page);
                platform::process_messages();
                visit(*page, view + "_" + page->name());
            }
            pages->set_active_page(chosen);
        }
    }

    std::set<std::string> faults;

private:
    void look(const std::string& view) {
        // The picture also lays out and draws every control of the view, as the screen does.
        const std::filesystem::path folder = std::filesystem::path(VK_TEST_OUTPUT_DIR) / "layout";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(form_.grab_to_png((folder / (view + ".png")).string())) << view;
        for (const platform::CutOff& cut : check_(form_))
            faults.insert(cut.control + ": " + cut.fault);
    }

    // The page controls shown under the scope, outside any nested page control.
    static std::vector<platform::PageControl*> page_controls_within(platform::Control& scope) {
        std::vector<platform::PageControl*> found;
        for (platform::Control* child : scope.children()) {
            if (!child->visible()) continue;
            if (auto* pages = dynamic_cast<platform::PageControl*>(child)) {
                found.push_back(pages);
                continue;
            }
            for (platform::PageControl* inner : page_controls_within(*child)) found.push_back(inner);
        }
        return found;
    }

    platform::Form& form_;
    LayoutCheck check_;
};

// The MDI frame holding the child form; null for a window of its own.
platform::Form* frame_of(const platform::Form& form) {
    for (std::size_t i = 0; i < platform::live_form_count(); ++i) {
        platform::Form* frame = platform::live_form(i);
        for (int child = 0; child < frame->mdi_child_count(); ++child)
            if (frame->mdi_child(child) == &form) return frame;
    }
    return nullptr;
}

void expect_on_every_page(platform::Form& form, const std::string& picture, LayoutCheck check,
                          const char* fault_kind) {
    // A child window is seen inside its frame, at the size the frame has on the screen.
    platform::Form* frame = frame_of(form);
    const bool frame_was_visible = frame && frame->visible();
    if (frame) frame->set_visible(true);
    const bool was_visible = form.visible();
    form.set_visible(true);
    platform::wait_for_window_manager();
    LayoutWalk walk(form, std::move(check));
    walk.visit(form, picture);
    if (!was_visible) form.set_visible(false);
    if (frame && !frame_was_visible) frame->set_visible(false);
    std::string list;
    for (const std::string& fault : walk.faults) list += "\n  " + fault;
    EXPECT_TRUE(walk.faults.empty()) << picture << fault_kind << list;
}

}  // namespace

void expect_whole_layout(platform::Form& form, const std::string& picture) {
    expect_on_every_page(form, picture, [](const platform::Form& shown) { return platform::find_cut_offs(shown); },
                         " cuts off:");
}

void expect_within_reach(platform::Form& form, const std::string& picture) {
    expect_on_every_page(form, picture,
                         [](const platform::Form& shown) { return platform::find_out_of_reach(shown); },
                         " puts out of reach:");
}

}  // namespace vk_test
