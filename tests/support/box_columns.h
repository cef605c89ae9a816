// The boxes of a report table and the byte columns of their rules, to check that every rule
// and junction of a box stands under a junction of the box's closing line.
#pragma once

#include "platform/text.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vk_test {

// The byte columns of the rules and junctions of a line.
inline std::set<std::size_t> rule_columns(const std::string& line) {
    static const std::set<std::string> rules = {"│", "├", "┤", "┼", "┬", "┴", "┌", "┐", "└", "┘"};
    std::set<std::size_t> columns;
    std::size_t column = 0;
    for (const std::string& character : platform::cp932_characters(line)) {
        if (rules.count(character) != 0) columns.insert(column);
        column += character.size();
    }
    return columns;
}

// The lines of each box: from a line opening it with "┌" to the line closing it with "┘".
inline std::vector<Lines> boxes_of(const Lines& lines) {
    std::vector<Lines> boxes;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.find("┌") != std::string::npos) {
            boxes.emplace_back();
            inside = true;
        }
        if (inside) boxes.back().push_back(line);
        if (line.find("┘") != std::string::npos) inside = false;
    }
    return boxes;
}

// Every rule of every line of the box stands where its closing line has a junction.
inline void expect_aligned(const Lines& box) {
    ASSERT_FALSE(box.empty());
    const std::set<std::size_t> closing = rule_columns(box.back());
    for (const std::string& line : box)
        for (std::size_t column : rule_columns(line))
            EXPECT_EQ(closing.count(column), 1u) << utf8_text({line}) << "column " << column;
}

}  // namespace vk_test
