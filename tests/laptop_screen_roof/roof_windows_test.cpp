// Every window and dialog of the roof program on a laptop's screen: the forms its start
// makes, taken from the live forms, and the monitor its 3D panel opens.
#include "tests/roof/roof_editor_test_support.h"
#include "tests/support/laptop_checks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class RoofProgramOnALaptop : public RoofEditorTest {};

TEST_F(RoofProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    const std::size_t before = platform::live_form_count();
    roof::TForm1& editor = start(copy_sample());
    // The monitor its 3D panel opens.
    editor.Panel24Click();
    const std::vector<platform::Form*> forms = forms_made_since(before);
    ASSERT_GT(forms.size(), 5u);
    for (platform::Form* form : forms) expect_usable(*form, "roof_" + form->name());
}

}  // namespace
}  // namespace vk_test
