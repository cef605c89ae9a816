// The shards the tests of an executable are dealt to when CTest runs it in parts: the tests
// that read one kept book together, the others as GoogleTest deals them.
#include "tests/support/shared_work_shards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Every test this executable holds, as "Suite.Name".
std::vector<std::string> tests_of_this_executable() {
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s)
        for (int t = 0; t < unit.GetTestSuite(s)->total_test_count(); ++t)
            names.push_back(std::string(unit.GetTestSuite(s)->name()) + "." + unit.GetTestSuite(s)->GetTestInfo(t)->name());
    return names;
}

TEST(SharedWorkShards, TheFilterChoosesAsGoogleTestsOwnDoes) {
    const struct {
        const char* filter;
        const char* name;
        bool chosen;
    } cases[] = {
        {"*", "Suite.Test", true},
        {"", "Suite.Test", true},
        {"Suite.*", "Suite.Test", true},
        {"Other.*:Suite.T?st", "Suite.Test", true},
        {"Suite.T?st", "Suite.Tst", false},
        {"Books/Suite.*/Wide", "Books/Suite.Reads/Wide", true},
        {"Books/Suite.*/Wide", "Books/Suite.Reads/WideAndLow", false},
        {"-Suite.*", "Suite.Test", false},
        {"*-Other.*:Suite.Te*", "Suite.Test", false},
        {"Suite.*-Other.*", "Suite.Test", true},
        {"-*", "Suite.Test", false},
    };
    for (const auto& c : cases) EXPECT_EQ(matches_filter(c.name, c.filter), c.chosen) << c.filter << " " << c.name;
}

// Without a shared work the tests are dealt in turn, as GoogleTest deals them; the tests of a
// shared work all land in one shard, and no shard holds more than a work's size above
// another; whatever the number of shards.
TEST(SharedWorkShards, TheTestsOfAWorkShareAShardAndTheShardsStayEven) {
    std::vector<std::string> tests;
    for (int i = 0; i < 23; ++i) tests.push_back("Suite.Test" + std::to_string(i));
    tests.push_back("Books/Sheets.Read/Wide");
    tests.push_back("Run.WideBook");
    tests.push_back("Books/Sheets.Read/Low");
    const std::vector<shared_work> works = {{"wide", {"Books/Sheets.*/Wide", "Run.WideBook"}},
                                            {"low", {"Books/Sheets.*/Low", "Suite.Test1?"}}};
    for (int total : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(total);
        const std::vector<int> dealt = shards_of_tests(tests, {}, total);
        for (std::size_t i = 0; i < tests.size(); ++i) EXPECT_EQ(dealt[i], static_cast<int>(i) % total) << tests[i];

        const std::vector<int> shards = shards_of_tests(tests, works, total);
        ASSERT_EQ(shards.size(), tests.size());
        EXPECT_EQ(shards[23], shards[24]) << "the wide book's tests";
        for (int i = 10; i < 20; ++i) EXPECT_EQ(shards[i], shards[25]) << tests[i];
        std::vector<int> held(total, 0);
        for (int shard : shards) {
            ASSERT_GE(shard, 0);
            ASSERT_LT(shard, total);
            ++held[shard];
        }
        EXPECT_LE(*std::max_element(held.begin(), held.end()) - *std::min_element(held.begin(), held.end()), 11);
    }
}

// A renamed test would silently leave its work's shard and print its book once more.
TEST(SharedWorkShards, EveryTestNamedToShareAWorkIsATestOfThisExecutable) {
    const std::vector<std::string> tests = tests_of_this_executable();
    ASSERT_FALSE(shared_works().empty());
    for (const shared_work& work : shared_works()) {
        for (const std::string& pattern : work.tests) {
            const auto matching = std::count_if(tests.begin(), tests.end(),
                                                [&](const std::string& name) { return matches_filter(name, pattern); });
            EXPECT_GT(matching, 0) << work.work << ": " << pattern;
        }
    }
}

}  // namespace
}  // namespace vk_test
