// The mutation check of every reader of outside files: damaged copies of the reader's
// fixtures are read, and each read must keep three promises - no crash or sanitizer report,
// a result the reader defines, and, when the read succeeds and the file has a writer, a
// save of what was read that reads back with success. Each reader also meets a folder in
// place of its file once, which it must take as a file it cannot open.
//
// Shared by the test run (a few variants per fixture) and the long-run executable in bench/
// (any count and seed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vk_test {

// A reader checked, by name ("project", "master", "floor_roof_list", "material_list",
// "roof", "recent", "settings", "dxf_drawing"), and how many variants of each of its
// fixtures the test run reads: fewer where a read and a save cost more, so the whole check
// takes seconds.
struct MutatedReader {
    std::string name;
    int test_variants_per_fixture;
};
std::vector<MutatedReader> mutated_readers();

struct MutationFailure {
    std::string fixture;
    int variant = 0;
    std::string damage;
    std::string problem;
    std::string bytes;  // the damaged file, to keep as a fixture
};

struct MutationRun {
    int variants_read = 0;
    std::vector<MutationFailure> failures;
};

// Reads `variants_per_fixture` damaged copies of each fixture of `reader` in
// `work_folder`, which the run empties before each variant (so after a crash the variant
// that caused it is still there). Variant v of a fixture depends only on the seed, the
// fixture and v, whatever the count. The start folder and the settings folder point at `work_folder`
// while it runs; the model is left as the last read left it.
MutationRun run_reader_mutations(const std::string& reader, int variants_per_fixture,
                                 std::uint64_t seed, const std::string& work_folder);

// "reader fixture variant v (damage): problem", one line.
std::string describe(const std::string& reader, const MutationFailure& failure);

}  // namespace vk_test
