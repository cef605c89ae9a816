// Every reader of outside files, fed damaged copies of its fixtures: no crash or sanitizer
// report, a result the reader defines, and a save of what was read that reads back. The
// variants are fixed by the seed, so a failure shows again on every run; the executable
// reader_mutation_run in bench/ runs the same check with any count and seed.
#include "tests/support/case_table.h"
#include "tests/support/reader_mutation_checks.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t fixed_seed = 20261214;

class ReaderMutation : public ::testing::TestWithParam<vk_test::MutatedReader> {};

CASE_TEST(ReaderMutation, KeepsItsPromisesOnDamagedFiles) {
    const vk_test::MutatedReader& reader = GetParam();
    vk_test::TempFolder folder;
    const vk_test::MutationRun run = vk_test::run_reader_mutations(
        reader.name, reader.test_variants_per_fixture, fixed_seed, folder.path());
    EXPECT_GT(run.variants_read, 0);
    for (const vk_test::MutationFailure& failure : run.failures)
        ADD_FAILURE() << vk_test::describe(reader.name, failure);
}

CASE_TABLE(EveryReader, ReaderMutation, vk_test::mutated_readers(),
           [](const ::testing::TestParamInfo<vk_test::MutatedReader>& info) {
               return info.param.name;
           });

}  // namespace
