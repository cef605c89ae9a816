// The roof program started in-process on a project of the test, without its message loop.
#pragma once

#include "app/monitor_form.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_item_passes.h"
#include "roof/roof_program_start.h"
#include "roof/roof_store.h"
#include "roof/roof_store_file.h"
#include "tests/roof/roof_project_fixture.h"

namespace vk_test {

class RoofEditorTest : public RoofProjectTest {
protected:
    void TearDown() override {
        platform::free_form(roof::KajyuJ);
        platform::free_form(roof::dchk);
        platform::free_form(roof::kjwari);
        platform::free_form(Moni);
        roof::monitor_refresh_hook = nullptr;
        platform::free_form(roof::mune);
        platform::free_form(roof::ykeijo);
        platform::free_form(roof::Form1);
        RoofProjectTest::TearDown();
        EXPECT_TRUE(platform::finish_prompt_script().empty());
    }

    // Starts the program as the command line `project` would.
    roof::TForm1& start(const std::string& project) {
        roof::create_roof_program_forms({project});
        return *roof::Form1;
    }

    std::string roof_file_bytes() const { return read_file_bytes(roof::project_name + ".yne"); }
};

}  // namespace vk_test
