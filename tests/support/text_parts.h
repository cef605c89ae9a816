// Texts of a file taken apart and put together again, for tests that change one word of it.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace vk_test {

// The parts of `text` between the separators; an empty text is one empty part.
inline std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

inline std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) text += (k ? separator : "") + parts[k];
    return text;
}

// Whether the whole word is a number, and a finite one.
inline bool is_finite_number(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

}  // namespace vk_test
