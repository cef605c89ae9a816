// Tests that read the same costly work, such as a book printed once for the process, run in
// the same shard of their executable: run in shards, the work is then done once, not once in
// every shard that happens to hold one of those tests.
#pragma once

#include <string>
#include <vector>

namespace vk_test {

// Tests that share a piece of work: GoogleTest filter patterns of their full names
// ("Suite.Name", '*' standing for any run of characters, '?' for any one).
struct shared_work {
    std::string work;
    std::vector<std::string> tests;
};

// Registers tests sharing the work `work`; true, so that a test file registers them with a
// namespace-scope constant.
bool share_work(const std::string& work, std::vector<std::string> tests);

// Every registration made so far.
const std::vector<shared_work>& shared_works();

// Whether the full test name matches the GoogleTest filter `filter`: positive patterns apart
// by ':', then optionally '-' and negative ones.
bool matches_filter(const std::string& name, const std::string& filter);

// The shard, of `total`, of each test of `tests` (full names): the tests sharing a work dealt
// first, each such set as one, then the others in turn, each to the shard that holds the
// fewest tests so far.
std::vector<int> shards_of_tests(const std::vector<std::string>& tests, const std::vector<shared_work>& works,
                                 int total);

// When the environment asks for one shard of the tests (GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX, as CTest's entries set them), runs that shard of shards_of_tests in
// GoogleTest's place, within the filter given; to call between InitGoogleTest and
// RUN_ALL_TESTS.
void choose_the_shards_tests();

}  // namespace vk_test
