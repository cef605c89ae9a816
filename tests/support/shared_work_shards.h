// The shards the tests of an executable are dealt to when CTest runs it in parts. Tests that
// read the same costly work, such as a book printed once for the process, run in the same
// shard: the work is then done once, not once in every shard that holds one of them. The
// costly works and tests are dealt first, each to the shard that has the least to do so far,
// so that no shard waits on two of them while another idles.
#pragma once

#include <string>
#include <vector>

namespace vk_test {

// Tests dealt as one, and the seconds they take together under the sanitizers: GoogleTest
// filter patterns of their full names ("Suite.Name", '*' standing for any run of
// characters, '?' for any one).
struct costly_work {
    std::string work;
    double seconds;
    std::vector<std::string> tests;
};

// What dealing counts for each test outside a costly work.
constexpr double seconds_of_a_test = 1.5;

// Registers a costly work; true, so that a test file registers its works with a
// namespace-scope constant.
bool deal_as_one(const std::string& work, double seconds, std::vector<std::string> tests);

// Every registration made so far.
const std::vector<costly_work>& costly_works();

// Whether the full test name matches the GoogleTest filter `filter`: positive patterns apart
// by ':', then optionally '-' and negative ones.
bool matches_filter(const std::string& name, const std::string& filter);

// The shard, of `total`, of each test of `tests` (full names): the works, costliest first,
// then the other tests in turn, each to the shard with the fewest seconds dealt so far (the
// first of them on a tie). Without works, the tests go round the shards as GoogleTest deals
// them.
std::vector<int> shards_of_tests(const std::vector<std::string>& tests, const std::vector<costly_work>& works,
                                 int total);

// When the environment asks for one shard of the tests (GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX, as CTest's entries set them), runs that shard of shards_of_tests in
// GoogleTest's place, within the filter given; to call between InitGoogleTest and
// RUN_ALL_TESTS.
void choose_the_shards_tests();

}  // namespace vk_test
