/*
 * Collects tests and tables of cases while the constants of the test files are set up, then turns
 * them into GoogleTest tests in one go. The add functions only append to two waiting lists, so a
 * test and its table may arrive in either order. register_case_tables() then matches them by
 * fixture key, works out the cases, checks everything and registers each matching pair, one
 * GoogleTest test per case. A problem found on the way ends the process before any test is
 * registered.
 */
#include "tests/support/case_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace vk_test {
namespace {

struct case_test {
    // Matching goes by this address, not by fixture_name, which serves only for test names and
    // messages.
    fixture_key fixture;
    std::string fixture_name;
    std::string name;
    std::string file;
    int line;
    case_factory_maker make;
};

struct case_table {
    fixture_key fixture;
    std::string prefix;
    std::string fixture_name;
    std::string file;
    int line;
    case_entries_maker make;
    // Empty until register_case_tables() calls `make`.
    case_entries cases;
};

// The list is a local static because constants in other files add to it during start-up, in no
// fixed order between files; it is built at the first call, whichever file that comes from.
std::vector<case_test>& waiting_tests() {
    static std::vector<case_test> tests;
    return tests;
}

std::vector<case_table>& waiting_tables() {
    static std::vector<case_table> tables;
    return tables;
}

[[noreturn]] void refuse(const std::string& file, int line, const std::string& problem) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, problem.c_str());
    // _Exit runs no exit handlers and need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    // Nothing to tidy: the tests have not begun.
    std::_Exit(1);
}

// Plain ranges keep the answer independent of the locale. A '/' is refused too, as it separates
// the parts of the full test name.
bool valid_case_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_';
    });
}

void check_case_names(const case_table& table) {
    std::set<std::string> seen;
    for (const std::string& name : table.cases.names) {
        if (!valid_case_name(name))
            refuse(table.file, table.line,
                   "case \"" + name + "\" of " + table.prefix + "/" + table.fixture_name +
                       " is not a test name (letters, digits and '_' only)");
        // insert() reports false in `second` when the name is already there; names differing only
        // in case count as different.
        if (!seen.insert(name).second)
            refuse(table.file, table.line,
                   "case \"" + name + "\" of " + table.prefix + "/" + table.fixture_name +
                       " comes twice");
    }
}

bool has_tests(const case_table& table) {
    return std::any_of(waiting_tests().begin(), waiting_tests().end(),
                       [&](const case_test& test) { return test.fixture == table.fixture; });
}

bool has_tables(const case_test& test) {
    return std::any_of(waiting_tables().begin(), waiting_tables().end(),
                       [&](const case_table& table) { return table.fixture == test.fixture; });
}

// The cases are reached by byte offset because their type is unknown here: with a size of 16, case
// 2 starts 32 bytes after `first`. The factory made for each one keeps its own copy of the value,
// so the table may go afterwards. A table with no cases registers nothing.
void register_table_tests(const case_table& table, const case_test& test) {
    const std::string suite =
        table.prefix.empty() ? table.fixture_name : table.prefix + "/" + table.fixture_name;
    const auto* first = static_cast<const unsigned char*>(table.cases.first.get());
    for (std::size_t i = 0; i < table.cases.names.size(); ++i) {
        const std::string name = test.name + "/" + table.cases.names[i];
        ::testing::internal::MakeAndRegisterTestInfo(
            suite.c_str(), name.c_str(), nullptr, nullptr,
            ::testing::internal::CodeLocation(test.file, test.line),
            ::testing::internal::GetTestTypeId(), ::testing::Test::SetUpTestSuite,
            ::testing::Test::TearDownTestSuite, test.make(first + i * table.cases.size));
    }
}

}  // namespace

bool add_case_test(fixture_key fixture, const char* fixture_name, const char* test_name,
                   const char* file, int line, case_factory_maker make) {
    waiting_tests().push_back({fixture, fixture_name, test_name, file, line, make});
    return true;
}

bool add_case_table(fixture_key fixture, const char* prefix, const char* fixture_name,
                    const char* file, int line, case_entries_maker cases) {
    waiting_tables().push_back({fixture, prefix, fixture_name, file, line, cases, {}});
    return true;
}

void register_case_tables() {
    for (const case_test& test : waiting_tests())
        if (!has_tables(test))
            refuse(test.file, test.line,
                   test.fixture_name + "." + test.name + " has no table of cases");
    // Taken by reference, since the cases worked out here are stored in the table for the
    // registration loop below.
    for (case_table& table : waiting_tables()) {
        table.cases = table.make();
        if (!has_tests(table))
            refuse(table.file, table.line,
                   table.prefix + "/" + table.fixture_name + " has no test to run its cases");
        check_case_names(table);
    }
    // Runs only after every check has passed. Two tests of a fixture with tables of 3 and 4 cases
    // give 14 tests.
    for (const case_test& test : waiting_tests())
        for (const case_table& table : waiting_tables())
            if (table.fixture == test.fixture) register_table_tests(table, test);
    waiting_tests().clear();
    waiting_tables().clear();
}

}  // namespace vk_test
