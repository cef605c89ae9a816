// The fatal-error box and the zero-filled blocks of the roof program.
#include "roof/data_library.h"

#include "platform/prompt_script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::PromptKind;

TEST(FatalErrorBox, CancelGoesOn) {
    // The prompt is scripted before the call, since the box is answered while show_fatal_error_box
    // runs; answer 0 lets it return 0 to the caller.
    platform::script_prompt(PromptKind::fatal_box, "a_seg malloc error", 0);
    EXPECT_EQ(roof::show_fatal_error_box("a_seg malloc error"), 0);
}

TEST(FatalErrorBox, OkEndsTheProgramWithExitCodeOne) {
    // In the threadsafe style the death test's child process runs the test again from its start.
    // The prompt is scripted inside the statement, so the answer 1 is queued only in the process
    // that ends.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::script_prompt(PromptKind::fatal_box, "fwrite error", 1);
            roof::show_fatal_error_box("fwrite error");
        },
        ::testing::ExitedWithCode(1), "");
}

TEST(ZeroedBlock, EveryByteIsZeroAndARefusalIsNull) {
    auto* block = static_cast<unsigned char*>(roof::alloc_zeroed_block(100000));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + 100000, [](unsigned char b) { return b == 0; }));
    roof::free_block(block);

    // The refusal lasts for one call: two requests of the same 16 bytes follow, the first gives
    // null and the second a block.
    roof::refuse_next_zeroed_block();
    EXPECT_EQ(roof::alloc_zeroed_block(16), nullptr);
    void* next = roof::alloc_zeroed_block(16);
    EXPECT_NE(next, nullptr);
    roof::free_block(next);
}

}  // namespace
