// A fresh roof store and a project in a folder of its own, as the roof program starts.
#pragma once

#include "roof/roof_store.h"
#include "roof/roof_store_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {

class RoofStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        roof::reset_roof_data();
        roof::project_name = folder.file("P");
    }

    roof_storey& slot(int index) { return roof::roof_store[index]; }
    std::string file_name() const { return roof::project_name + ".yne"; }
    std::string file_bytes() const { return read_file_bytes(file_name()); }

    TempFolder folder;
};

// True when two runs of storey slots hold the same bytes.
inline bool same_storeys(const roof_storey* a, const roof_storey* b, int slots) {
    return std::memcmp(a, b, sizeof(roof_storey) * slots) == 0;
}

}  // namespace vk_test
