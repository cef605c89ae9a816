/*
 * Splits the tests of one executable among shard processes by expected seconds rather than by
 * count. Each test file's registrations fill one process-wide list of works;
 * choose_the_shards_tests then narrows the registered tests by the current filter, deals all of
 * them, and writes this process's share back as the new filter. Each shard runs as its own process
 * and repeats the whole deal, so the deal must come out the same everywhere, or a test would run
 * twice or not at all.
 */
#include "tests/support/shared_work_shards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vk_test {
namespace {

// The list is a local static, built on first use, because registrations may run during static
// initialization in other source files, whose order is not fixed.
std::vector<costly_work>& registered_works() {
    static std::vector<costly_work> works;
    return works;
}

// Matches the whole name, by recursion. A '*' either stands for nothing (pattern + 1) or takes one
// character and stays in force: for "A.bc" against "A.*c" it takes 'b', then gives way to 'c'.
bool matches_pattern(const char* name, const char* pattern) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') return matches_pattern(name, pattern + 1) || (*name != '\0' && matches_pattern(name + 1, pattern));
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && matches_pattern(name + 1, pattern + 1);
}

bool matches_any(const std::string& name, const std::string& patterns) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        // std::min turns npos into the text's length, so that after the last pattern start passes
        // the end and the loop stops; npos + 1 would wrap round to 0.
        const std::size_t end = std::min(patterns.find(':', start), patterns.size());
        if (matches_pattern(name.c_str(), patterns.substr(start, end - start).c_str())) return true;
        start = end + 1;
    }
    return false;
}

// A whole number from the environment variable, if it holds one.
std::optional<int> environment_number(const char* variable) {
    const char* text = std::getenv(variable);
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text after the digits ("3x") is refused, and the range also catches strtol's overflow
    // results before the cast to int.
    if (*end != '\0' || value < 0 || value > 100000) return std::nullopt;
    return static_cast<int>(value);
}

// The full names of the executable's tests, in the order GoogleTest registered them.
std::vector<std::string> registered_tests() {
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
    }
    return names;
}

}  // namespace

bool deal_as_one(const std::string& work, double seconds, std::vector<std::string> tests) {
    registered_works().push_back({work, seconds, std::move(tests)});
    return true;
}

const std::vector<costly_work>& costly_works() { return registered_works(); }

bool matches_filter(const std::string& name, const std::string& filter) {
    // Only the first '-' parts the filter. With nothing before it, as in "-A.*", the positive side
    // becomes "*".
    const std::size_t dash = filter.find('-');
    const std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
    return matches_any(name, positive.empty() ? "*" : positive) && !(dash != std::string::npos && matches_any(name, negative));
}

std::vector<int> shards_of_tests(const std::vector<std::string>& tests, const std::vector<costly_work>& works,
                                 int total) {
    std::vector<int> shard(tests.size(), -1);
    // At least one shard, so that min_element has an element to point to.
    std::vector<double> dealt(static_cast<std::size_t>(std::max(total, 1)), 0.0);
    // Deals the tests `members`, taking `seconds`, to the shard with the least dealt so far.
    const auto deal = [&](const std::vector<std::size_t>& members, double seconds) {
        const auto least = std::min_element(dealt.begin(), dealt.end());
        *least += seconds;
        for (std::size_t test : members) shard[test] = static_cast<int>(least - dealt.begin());
    };
    std::vector<const costly_work*> costliest_first;
    for (const costly_work& work : works) costliest_first.push_back(&work);
    // Stable, so works of equal seconds keep their registration order.
    std::stable_sort(costliest_first.begin(), costliest_first.end(),
                     [](const costly_work* a, const costly_work* b) { return a->seconds > b->seconds; });
    // A test that matches several works goes with the costliest, which claims it first.
    for (const costly_work* work : costliest_first) {
        std::vector<std::size_t> members;
        for (std::size_t test = 0; test < tests.size(); ++test)
            if (shard[test] < 0 && std::any_of(work->tests.begin(), work->tests.end(), [&](const std::string& pattern) {
                    return matches_pattern(tests[test].c_str(), pattern.c_str());
                }))
                members.push_back(test);
        // The work counts its full seconds even if the filter left only some of its tests.
        if (!members.empty()) deal(members, work->seconds);
    }
    // With two shards at 10 s and 4 s, the first four of these tests go to the second shard (5.5,
    // 7, 8.5, 10 s) and the fifth, on the tie, to the first.
    for (std::size_t test = 0; test < tests.size(); ++test)
        if (shard[test] < 0) deal({test}, seconds_of_a_test);
    return shard;
}

void choose_the_shards_tests() {
    const std::optional<int> total = environment_number("GTEST_TOTAL_SHARDS");
    const std::optional<int> index = environment_number("GTEST_SHARD_INDEX");
    // Returning here leaves the filter and the variables untouched, so GoogleTest's own sharding
    // stays in force.
    if (!total || !index || *total < 1 || *index >= *total) return;
    const std::string filter = GTEST_FLAG_GET(filter);
    std::vector<std::string> tests;
    for (const std::string& name : registered_tests())
        if (matches_filter(name, filter)) tests.push_back(name);
    const std::vector<int> shards = shards_of_tests(tests, costly_works(), *total);
    std::string chosen;
    for (std::size_t test = 0; test < tests.size(); ++test)
        if (shards[test] == *index) chosen += (chosen.empty() ? "" : ":") + tests[test];
    // "-*" runs nothing, when the shard holds no test.
    GTEST_FLAG_SET(filter, chosen.empty() ? "-*" : chosen);
    // GoogleTest reads these variables in RUN_ALL_TESTS; left set, they would make it shard the
    // chosen tests a second time and drop some.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    std::printf("Note: test shard %d of %d, dealt by the costly works.\n", *index + 1, *total);
}

}  // namespace vk_test
