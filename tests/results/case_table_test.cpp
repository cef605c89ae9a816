// Tables of cases: every test of a fixture runs once for each case of each of its tables,
// under GoogleTest's own names, with its own case; a table that GoogleTest would refuse stops
// the executable with a message.
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Checks table registration from two sides. The probe tests compare the name GoogleTest gave them
// with the parameter they received, and a plain test reads the registered names back from the
// UnitTest and compares whole lists. Tables that must be refused are built by calling the
// registration functions by hand, followed by register_case_tables(), inside death-test children,
// so their entries do not reach the parent process.
struct probe_case {
    const char* name;
    int value;
};

// The tests of the suite, by name.
std::vector<std::string> tests_of_suite(const std::string& suite) {
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // The total counts include tests that a filter leaves out, so the lists do not depend on
    // --gtest_filter.
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& found = *unit.GetTestSuite(s);
        if (suite != found.name()) continue;
        for (int t = 0; t < found.total_test_count(); ++t)
            names.push_back(found.GetTestInfo(t)->name());
    }
    // Sorting removes the order of registration, so expected lists must be written in alphabetical
    // order. An unknown suite gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

class CaseTableProbe : public ::testing::TestWithParam<probe_case> {};

// The case a test gets is the one its name gives: a case paired with another case's name
// shows here.
CASE_TEST(CaseTableProbe, GetsTheCaseItIsNamedAfter) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string suite =
        ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    // "GetsTheCaseItIsNamedAfter/first" gives "first". Without a slash, npos + 1 wraps to 0 and
    // the whole name is compared, which then fails.
    const std::string case_name = name.substr(name.find('/') + 1);
    if (suite == "Named/CaseTableProbe")
        EXPECT_EQ(case_name, GetParam().name);
    else
        EXPECT_EQ(case_name, std::to_string(GetParam().value));
}

// Gives the fixture a second test, so each table is crossed with more than one. Its generated
// class is also named in add_probe_test, so a rename must be made there too.
CASE_TEST(CaseTableProbe, HasAName) {
    EXPECT_STRNE(GetParam().name, "");
}

CASE_TABLE(Named, CaseTableProbe,
           vk_test::case_list(probe_case{"first", 1}, probe_case{"second", 2}),
           [](const auto& info) { return std::string(info.param.name); });

// Cases without a namer are named by their place in the table, which these values follow.
const probe_case indexed_cases[] = {{"zero", 0}, {"one", 1}};
CASE_TABLE(Indexed, CaseTableProbe, indexed_cases);

class CaseTableFlags : public ::testing::TestWithParam<bool> {};

CASE_TEST(CaseTableFlags, GetsItsFlag) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_EQ(name == "GetsItsFlag/1", GetParam());
}

// The elements of a vector<bool> are proxies, not bool references, so this table also covers a
// container of that kind. Index 1 holds true, which the test above relies on.
CASE_TABLE(Flags, CaseTableFlags, std::vector<bool>{false, true});

TEST(CaseTable, EveryTestRunsForEveryCaseOfEveryTableUnderGoogleTestsNames) {
    const std::vector<std::string> named = {"GetsTheCaseItIsNamedAfter/first",
                                            "GetsTheCaseItIsNamedAfter/second", "HasAName/first",
                                            "HasAName/second"};
    EXPECT_EQ(tests_of_suite("Named/CaseTableProbe"), named);
    const std::vector<std::string> indexed = {
        "GetsTheCaseItIsNamedAfter/0", "GetsTheCaseItIsNamedAfter/1", "HasAName/0", "HasAName/1"};
    EXPECT_EQ(tests_of_suite("Indexed/CaseTableProbe"), indexed);
    EXPECT_EQ(tests_of_suite("Flags/CaseTableFlags"),
              (std::vector<std::string>{"GetsItsFlag/0", "GetsItsFlag/1"}));
}

class RefusedTable : public ::testing::TestWithParam<probe_case> {};
// A key of its own: the row using it registers a test under the suite name "RefusedTable", which
// is why its message says RefusedTable.Runs.
class LoneTest : public ::testing::TestWithParam<probe_case> {};

struct refused_case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*add)();
    // Matched as a regular expression against any part of the child's stderr.
    const char* message;
};

void add_probe_test(fixture_key fixture) {
    add_case_test(fixture, "RefusedTable", "Runs", __FILE__, __LINE__,
                  &make_case_factory<CaseTableProbe_HasAName_Test>);
}

void add_probe_table(fixture_key fixture, case_entries_maker cases) {
    add_case_table(fixture, "Probe", "RefusedTable", __FILE__, __LINE__, cases);
}

// Each row breaks one rule. The rows about case names also add a test, so that a table without a
// test cannot be the reason for the refusal.
const refused_case refused_cases[] = {
    {"CaseNameWithABlank",
     [] {
         add_probe_test(key_of_fixture<RefusedTable>());
         add_probe_table(key_of_fixture<RefusedTable>(), [] {
             return case_entries_of<RefusedTable>(
                 case_list(probe_case{"a b", 1}),
                 [](const auto& info) { return std::string(info.param.name); });
         });
     },
     "case \"a b\" of Probe/RefusedTable is not a test name"},
    {"EmptyCaseName",
     [] {
         add_probe_test(key_of_fixture<RefusedTable>());
         add_probe_table(key_of_fixture<RefusedTable>(), [] {
             return case_entries_of<RefusedTable>(
                 case_list(probe_case{"", 1}),
                 [](const auto& info) { return std::string(info.param.name); });
         });
     },
     "case \"\" of Probe/RefusedTable is not a test name"},
    {"CaseNameTwice",
     [] {
         add_probe_test(key_of_fixture<RefusedTable>());
         add_probe_table(key_of_fixture<RefusedTable>(), [] {
             return case_entries_of<RefusedTable>(
                 case_list(probe_case{"a", 1}, probe_case{"a", 2}),
                 [](const auto& info) { return std::string(info.param.name); });
         });
     },
     "case \"a\" of Probe/RefusedTable comes twice"},
    {"TestWithoutTable", [] { add_probe_test(key_of_fixture<LoneTest>()); },
     "RefusedTable.Runs has no table of cases"},
    {"TableWithoutTest",
     [] {
         add_probe_table(key_of_fixture<RefusedTable>(), [] {
             return case_entries_of<RefusedTable>(case_list(probe_case{"a", 1}));
         });
     },
     "Probe/RefusedTable has no test to run its cases"},
};

TEST(CaseTable, WhatGoogleTestWouldRefuseStopsTheExecutableWithAMessage) {
    // In this style the child starts the executable afresh and runs up to its own death test, so
    // each row meets the registrations of a new process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const refused_case& c : refused_cases) {
        SCOPED_TRACE(c.name);
        // A table that is accepted lets the statement run to its end, which GoogleTest reports as
        // a failure to die.
        EXPECT_EXIT(
            {
                c.add();
                register_case_tables();
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

}  // namespace
}  // namespace vk_test
