/*
 * Blanks the minus of a number made only of zeros, leaving the length of the text unchanged.
 */
#include "output/signed_zeros.h"

std::string without_signed_zeros(std::string text) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '-' || (i > 0 && digit(text[i - 1]))) continue;
        std::size_t end = i + 1;
        bool zero_digit = false;
        while (end < text.size() && (text[end] == '0' || text[end] == '.')) zero_digit |= text[end++] == '0';
        // "-0.05" stops at the 5 and keeps its minus; "-." has no zero.
        if (zero_digit && (end == text.size() || !digit(text[end]))) text[i] = ' ';
    }
    return text;
}
