// The shards the tests of an executable are dealt to when CTest runs it in parts: the tests
// that read one kept book together, the costly ones spread, the others as GoogleTest deals
// them.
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

// Without a costly work the tests go round the shards, as GoogleTest deals them. The tests of
// a work all land in one shard, the costliest works in shards of their own while there are
// shards enough, and no shard is dealt more seconds than another but for at most the
// costliest work; whatever the number of shards.
TEST(SharedWorkShards, TheTestsOfAWorkShareAShardAndTheShardsStayEven) {
    std::vector<std::string> tests;
    for (int i = 0; i < 23; ++i) tests.push_back("Suite.Test" + std::to_string(i));
    tests.push_back("Books/Sheets.Read/Wide");
    tests.push_back("Run.WideBook");
    tests.push_back("Books/Sheets.Read/Low");
    const std::vector<costly_work> works = {{"low", 20, {"Books/Sheets.*/Low", "Suite.Test1?"}},
                                            {"wide", 30, {"Books/Sheets.*/Wide", "Run.WideBook"}},
                                            {"long", 25, {"Suite.Test3"}}};
    for (int total : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(total);
        const std::vector<int> dealt = shards_of_tests(tests, {}, total);
        for (std::size_t i = 0; i < tests.size(); ++i) EXPECT_EQ(dealt[i], static_cast<int>(i) % total) << tests[i];

        const std::vector<int> shards = shards_of_tests(tests, works, total);
        ASSERT_EQ(shards.size(), tests.size());
        EXPECT_EQ(shards[23], shards[24]) << "the wide book's tests";
        for (int i = 10; i < 20; ++i) EXPECT_EQ(shards[i], shards[25]) << tests[i];
        if (total >= 3) {
            EXPECT_NE(shards[23], shards[25]);
            EXPECT_NE(shards[23], shards[3]);
            EXPECT_NE(shards[25], shards[3]);
        }
        for (int shard : shards) ASSERT_TRUE(shard >= 0 && shard < total);
        // The seconds dealt to each shard: each work's once, and those of each other test.
        std::vector<double> seconds(total, 0.0);
        for (int i = 0; i < 23; ++i)
            if (i != 3 && (i < 10 || i >= 20)) seconds[shards[i]] += seconds_of_a_test;
        seconds[shards[3]] += 25;
        seconds[shards[23]] += 30;
        seconds[shards[25]] += 20;
        EXPECT_LE(*std::max_element(seconds.begin(), seconds.end()) - *std::min_element(seconds.begin(), seconds.end()), 30);
    }
}

// A renamed test would silently leave its work's shard and print its book once more.
TEST(SharedWorkShards, EveryTestNamedToShareAWorkIsATestOfThisExecutable) {
    const std::vector<std::string> tests = tests_of_this_executable();
    ASSERT_FALSE(costly_works().empty());
    for (const costly_work& work : costly_works()) {
        for (const std::string& pattern : work.tests) {
            const auto matching = std::count_if(tests.begin(), tests.end(),
                                                [&](const std::string& name) { return matches_filter(name, pattern); });
            EXPECT_GT(matching, 0) << work.work << ": " << pattern;
        }
    }
}

}  // namespace
}  // namespace vk_test
