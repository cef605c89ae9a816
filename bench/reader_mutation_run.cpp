// Long runs of the readers' mutation check, beside the few variants the test run reads:
//   reader_mutation_run <variants per fixture> <seed> [reader ...]
// Without reader names every reader is checked. Each failing variant is described and kept
// in ./reader_mutation_failures/ to become a fixture. A crash or sanitizer report stops the
// run: the variant that caused it is the file left in the work folder named at the start.
#include "tests/support/reader_mutation_checks.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const failure_folder = "reader_mutation_failures";

void keep_failing_variant(const std::string& reader, const vk_test::MutationFailure& failure) {
    std::filesystem::create_directories(failure_folder);
    const std::string fixture = std::filesystem::path(failure.fixture).filename().string();
    vk_test::write_file_bytes(std::string(failure_folder) + "/" + reader + "_"
                                  + std::to_string(failure.variant) + "_" + fixture,
                              failure.bytes);
}

bool parse_number(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long variants = 0;
    unsigned long long seed = 0;
    if (argc < 3 || !parse_number(argv[1], variants) || !parse_number(argv[2], seed)
        || variants == 0 || variants > 1000000) {
        std::fprintf(stderr, "usage: %s <variants per fixture> <seed> [reader ...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> readers(argv + 3, argv + argc);
    if (readers.empty())
        for (const vk_test::MutatedReader& reader : vk_test::mutated_readers())
            readers.push_back(reader.name);

    vk_test::TempFolder work_folder;
    std::printf("variants are read in %s\n", work_folder.path().c_str());
    int failures = 0;
    for (const std::string& reader : readers) {
        const vk_test::MutationRun run = vk_test::run_reader_mutations(
            reader, static_cast<int>(variants), seed, work_folder.path());
        std::printf("%s: %d variants read, %zu failed\n", reader.c_str(), run.variants_read,
                    run.failures.size());
        for (const vk_test::MutationFailure& failure : run.failures) {
            std::printf("  %s\n", vk_test::describe(reader, failure).c_str());
            if (!failure.bytes.empty()) keep_failing_variant(reader, failure);
        }
        failures += static_cast<int>(run.failures.size());
    }
    return failures == 0 ? 0 : 1;
}
