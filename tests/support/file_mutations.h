// Damaged copies of a good file, made deterministically from a seed: the kinds of damage a
// file meets on a disk, in a mail or in a hand edit - cut short, a line lost or doubled, a
// count or number replaced, a count raised beyond the items that follow it, bytes flipped,
// a line grown past any buffer, line ends lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk_test {

// A small fixed generator (splitmix64): the same seed gives the same variants on every
// machine and library.
class MutationRandom {
public:
    explicit MutationRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A number in [0, bound); 0 when bound is 0.
    std::size_t below(std::size_t bound);

private:
    std::uint64_t state_;
};

// How a binary file is laid out, so that whole records and the words that hold counts can
// be hit: records of `record_size` bytes from `first_record` on; `count_words` are the
// offsets of the int32 words that say how many items follow.
struct BinaryLayout {
    std::size_t first_record = 0;
    std::size_t record_size = 0;
    std::vector<std::size_t> count_words;
};

struct FileVariant {
    std::string bytes;
    std::string damage;  // what was done, for the report of a failing variant
};

// The number of kinds of damage for text files and for binary files.
int text_damage_kinds();
int binary_damage_kinds();

// Variant `kind` (taken modulo the kinds) of a text file, its places drawn from `random`.
FileVariant damage_text_file(const std::string& bytes, int kind, MutationRandom& random);

// Variant `kind` of a binary file: lines mean records of `layout`.
FileVariant damage_binary_file(const std::string& bytes, const BinaryLayout& layout, int kind,
                               MutationRandom& random);

}  // namespace vk_test
