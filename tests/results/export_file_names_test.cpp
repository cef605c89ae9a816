// The names of the exported drawing files: the base cut from the chosen path, and grid-line
// names made fit to stand inside one file name.
#include "results/print_job/export_file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(DxfBaseName, DropsOnlyTheExtensionOfTheFileName) {
    const struct {
        const char* chosen;
        const char* base;
    } cases[] = {
        {"/home/a/out/house.DXF", "/home/a/out/house"},
        {"/home/a/out/house", "/home/a/out/house"},
        {"/home/a/proj.v2/house", "/home/a/proj.v2/house"},
        {"/home/a/proj.v2/house.dxf", "/home/a/proj.v2/house"},
        {"C:\\data\\proj.v2\\house", "C:\\data\\proj.v2\\house"},
        {"/home/a/out/house.v1.DXF", "/home/a/out/house.v1"},
        {"house.DXF", "house"},
        {"/home/a/out/.DXF", "/home/a/out/"},
    };
    for (const auto& c : cases) EXPECT_EQ(dxf_base_name(c.chosen), c.base) << c.chosen;
}

TEST(FileNameComponent, NoProjectTextLeavesTheFolder) {
    const struct {
        const char* text;
        const char* component;
    } cases[] = {
        {"Y1", "Y1"},
        {"a/..", "a_.."},
        {"..", "_"},
        {".", "_"},
        {"../..", ".._.."},
        {"X\\1", "X_1"},
        {"X\t1\x7f", "X_1_"},
        // A double-byte character whose second byte is that of "\" stays whole.
        {"\x95\x5c\x31", "\x95\x5c\x31"},
        {"い通", "い通"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(file_name_component(c.text), c.component) << c.text;
}

}  // namespace
