// Starting another program and waiting for it; the per-user settings store.
#include "platform/files.h"
#include "platform/processes.h"
#include "platform/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The second run expects 3, not just something other than 0, so a result that only told success
// from failure would not pass. The script "exit 3" is one element of the argument list, space
// included.
TEST(Processes, WaitsForTheProgramAndGivesItsExitCode) {
    EXPECT_EQ(platform::run_program_and_wait("/bin/true"), 0);
    EXPECT_EQ(platform::run_program_and_wait("/bin/sh", {"-c", "exit 3"}), 3);
}

// Both ways of naming a program are tried: a full path in a fresh folder where nothing was
// written, and a bare name without a slash. Each must give -1, which keeps a failed start apart
// from the exit codes 0 and 3 above.
TEST(Processes, AProgramThatCannotStartIsAFailure) {
    vk_test::TempFolder folder;
    EXPECT_EQ(platform::run_program_and_wait(folder.file("veda")), -1);
    EXPECT_EQ(platform::run_program_and_wait("no_such_program_here"), -1);
}

TEST(Settings, KeepsTextsAcrossStoresAndLeavesOtherProgramsAlone) {
    vk_test::TempFolder folder;
    // The test never makes this subfolder itself, and its name is not ASCII, so the save below has
    // to cope with both.
    platform::set_settings_folder(folder.path() + "/設定");
    {
        platform::SettingsStore store("dizez");
        store.write("Recent File List", "File1", "/data/概要書.ovz");
        store.write("Recent File List", "File2", "two\r\nlines");
        ASSERT_TRUE(store.save());
    }
    // The first store is already out of scope, so the texts can only come from what save() left
    // behind.
    platform::SettingsStore again("dizez");
    EXPECT_EQ(again.read("Recent File List", "File1"), "/data/概要書.ovz");
    // Line breaks are dropped, not kept or turned into spaces: "two\r\nlines" comes back as
    // "twolines".
    EXPECT_EQ(again.read("Recent File List", "File2"), "twolines");
    EXPECT_EQ(again.read("Recent File List", "File3", "none"), "none");
    EXPECT_EQ(platform::SettingsStore("veda").read("Recent File List", "File1"), "");
    platform::set_settings_folder("");
}

TEST(Settings, AFailedSaveLeavesTheOldFile) {
    vk_test::TempFolder folder;
    platform::set_settings_folder(folder.path());
    platform::SettingsStore store("dizez");
    store.write("a", "b", "c");
    ASSERT_TRUE(store.save());
    // An ordinary file now stands where the next store expects its folder, so nothing can be
    // created beneath it and save() has to return false.
    vk_test::write_file_bytes(folder.file("blocked"), "x");
    platform::set_settings_folder(folder.file("blocked"));
    platform::SettingsStore blocked("dizez");
    blocked.write("a", "b", "d");
    EXPECT_FALSE(blocked.save());
    platform::set_settings_folder(folder.path());
    EXPECT_EQ(platform::SettingsStore("dizez").read("a", "b"), "c");
    platform::set_settings_folder("");
}

}  // namespace
