// Tables of cases run as one test each, as GoogleTest's value-parameterized tests do, with the
// same test names ("Prefix/Fixture.Test/case"), but registered through one plain function:
// GoogleTest's own registration compiles a generator, a name generator and a suite registry for
// every table and fixture, which under the sanitizers costs many times the tests themselves.
//
//   class Widths : public ::testing::TestWithParam<width_case> {};
//   CASE_TEST(Widths, FitTheSheet) { EXPECT_LE(GetParam().width, 180); }
//   CASE_TABLE(Sheets, Widths, vk_test::case_list(width_case{"A4", 170}, width_case{"A3", 180}),
//              case_name{});
//
// The cases are a container or array of the fixture's parameter (or convertible to it) or a
// case_list; the namer, when given, takes a ::testing::TestParamInfo and returns the case's
// name, otherwise the cases are named by their index. Each test gets a fresh fixture with
// GetParam() its case, as a TEST_P does. The tests are registered by register_case_tables(),
// called by the test main before GoogleTest reads its flags; only then are the tables worked
// out, as GoogleTest works out its own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vk_test {

// Makes the factory of one test of a fixture for the case `param` points to.
using case_factory_maker = ::testing::internal::TestFactoryBase* (*)(const void* param);

// One fixture's identity across the test files of an executable.
using fixture_key = const void*;

template <class Fixture>
fixture_key key_of_fixture() {
    static const char key = 0;
    return &key;
}

// The cases of one table, worked out when the tests are registered: their values one after
// another, `size` bytes apart from `first`, and their names.
struct case_entries {
    std::shared_ptr<const void> first;
    std::size_t size = 0;
    std::vector<std::string> names;
};
using case_entries_maker = case_entries (*)();

// Registrations kept until register_case_tables(); true, for a namespace-scope constant.
bool add_case_test(fixture_key fixture, const char* fixture_name, const char* test_name,
                   const char* file, int line, case_factory_maker make);
bool add_case_table(fixture_key fixture, const char* prefix, const char* fixture_name,
                    const char* file, int line, case_entries_maker cases);

// Registers with GoogleTest every test of every table added so far: each test of a fixture
// once for each case of each of its tables. A test without a table, a table without a test or
// a case name that is empty, holds other than letters, digits and '_', or repeats another of
// its table stops the executable with a message naming them, as GoogleTest would fail them.
void register_case_tables();

template <class Test>
::testing::internal::TestFactoryBase* make_case_factory(const void* param) {
    using parameter = typename Test::ParamType;
    return new ::testing::internal::ParameterizedTestFactory<Test>(
        *static_cast<const parameter*>(param));
}

// The cases of a table written out, as ::testing::Values takes them.
template <class... Cases>
auto case_list(Cases&&... cases) {
    using common = std::common_type_t<std::decay_t<Cases>...>;
    return std::array<common, sizeof...(Cases)>{std::forward<Cases>(cases)...};
}

struct case_index_name {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::to_string(info.index);
    }
};

template <class Fixture, class Cases, class Namer = case_index_name>
case_entries case_entries_of(const Cases& cases, Namer namer = {}) {
    using parameter = typename Fixture::ParamType;
    // Each case in a box of its own, so that a table of bool is kept as addressable values too.
    struct boxed {
        parameter value;
    };
    auto kept = std::make_shared<std::vector<boxed>>();
    case_entries entries;
    for (const auto& c : cases) {
        kept->push_back({parameter(c)});
        entries.names.push_back(
            namer(::testing::TestParamInfo<parameter>(kept->back().value, entries.names.size())));
    }
    if (kept->empty()) return entries;
    const parameter* first = &kept->front().value;
    entries.first = std::shared_ptr<const void>(std::move(kept), first);
    entries.size = sizeof(boxed);
    return entries;
}

}  // namespace vk_test

// A test run once for each case of the fixture's tables; GetParam() is the case.
#define CASE_TEST(fixture, name)                                                       \
    class fixture##_##name##_Test : public fixture {                                   \
    public:                                                                            \
        void TestBody() override;                                                      \
                                                                                       \
    private:                                                                           \
        static inline const bool registered_ = ::vk_test::add_case_test(               \
            ::vk_test::key_of_fixture<fixture>(), #fixture, #name, __FILE__, __LINE__, \
            &::vk_test::make_case_factory<fixture##_##name##_Test>);                   \
    };                                                                                 \
    void fixture##_##name##_Test::TestBody()

// A table of cases for the tests of `fixture`, named "prefix/fixture.test/case". The cases are
// worked out when the tests are registered, after every file's constants are set up.
#define CASE_TABLE(prefix, fixture, ...)                                                   \
    [[maybe_unused]] static const bool prefix##_##fixture##_case_table_ =                  \
        ::vk_test::add_case_table(::vk_test::key_of_fixture<fixture>(), #prefix, #fixture, \
                                  __FILE__, __LINE__,                                      \
                                  [] { return ::vk_test::case_entries_of<fixture>(__VA_ARGS__); })
