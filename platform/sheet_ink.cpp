/*
 * Records drawn areas in a bitmap with one bit for each pixel row of each strip. start_sheet must
 * come first, since it sizes the grid that the other calls clip to. mark and blank turn a box into
 * strips and rows with span_of and into word masks with row_words, and mark_line feeds mark with
 * small boxes. marked_ bounds everything set so far, which shortens both the search in blank and
 * the next clearing. Since a strip is the finest step across, blank may answer false for a box
 * merely close to a drawing.
 */
#include "platform/sheet_ink.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// The bits first..last of a word, counted from its lowest.
std::uint64_t bits_between(int first, int last) {
    // A shift by 64 is undefined, so last = 63 has its own case. For rows 2 to 4 the result is 31
    // without its lowest two bits, that is 28.
    const std::uint64_t up_to_last =
        last >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return up_to_last & ~((std::uint64_t{1} << first) - 1);
}

// The words of a strip that rows first..last touch: the bits of the first word, the words
// wholly inside, and the bits of the last word when it is another.
struct RowWords {
    int first_word, last_word;
    std::uint64_t first_bits, last_bits;
};

// Rows 60 to 130 give words 0 to 2: bits 60 to 63 of the first, all of word 1, and bits 0 to 2 of
// the last. When both ends share a word, first_bits alone is right and last_bits must not be used,
// as it would take in rows above the first.
RowWords row_words(int first_row, int last_row) {
    const int first_word = first_row / 64;
    const int last_word = last_row / 64;
    return {first_word, last_word,
            bits_between(first_row % 64, first_word == last_word ? last_row % 64 : 63),
            bits_between(0, last_row % 64)};
}

}  // namespace

void SheetInk::start_sheet(int width, int height) {
    // Rounds up, so a sheet 100 pixels wide gets 7 strips, the last one partly used.
    const int strips = std::max(0, (width + strip_pixels - 1) / strip_pixels);
    const int rows = std::max(0, height);
    if (strips != strips_ || rows != rows_) {
        strips_ = strips;
        rows_ = rows;
        words_per_strip_ = (rows_ + 63) / 64;
        words_.assign(static_cast<std::size_t>(strips_) * static_cast<std::size_t>(words_per_strip_), 0);
    } else if (!marked_.empty()) {
        // The grid is kept for a sheet of the same size, and only the words inside the marked
        // bounds are zeroed.
        for (int strip = marked_.first_strip; strip <= marked_.last_strip; ++strip)
            std::fill(strip_words(strip) + marked_.first_row / 64,
                      strip_words(strip) + marked_.last_row / 64 + 1, 0);
    }
    marked_ = {0, -1, 0, -1};
}

SheetInk::Span SheetInk::span_of(const Rect& area) const {
    const int left = std::min(area.left, area.right);
    const int right = std::max(area.left, area.right);
    const int top = std::min(area.top, area.bottom);
    const int bottom = std::max(area.top, area.bottom);
    // Boxes left of or above the sheet must be turned away here: division truncates towards zero,
    // so right = 0 would otherwise land in strip 0. Boxes beyond the far edges come out empty
    // through the clipping below.
    if (right <= left || bottom <= top || right <= 0 || bottom <= 0) return {0, -1, 0, -1};
    // Right and bottom lie outside the box, hence the - 1: left 10 and right 33 cover strips 0 to
    // 2.
    return {std::max(0, left) / strip_pixels, std::min(strips_ - 1, (right - 1) / strip_pixels),
            std::max(0, top), std::min(rows_ - 1, bottom - 1)};
}

void SheetInk::mark(const Rect& area) {
    const Span span = span_of(area);
    if (span.empty()) return;
    const RowWords rows = row_words(span.first_row, span.last_row);
    for (int strip = span.first_strip; strip <= span.last_strip; ++strip) {
        std::uint64_t* words = strip_words(strip);
        words[rows.first_word] |= rows.first_bits;
        if (rows.last_word == rows.first_word) continue;
        std::fill(words + rows.first_word + 1, words + rows.last_word, ~std::uint64_t{0});
        words[rows.last_word] |= rows.last_bits;
    }
    // The empty span is not merged, because its zeros would stretch the bounds to the sheet's top
    // left corner.
    if (marked_.empty()) {
        marked_ = span;
        return;
    }
    marked_ = {std::min(marked_.first_strip, span.first_strip), std::max(marked_.last_strip, span.last_strip),
               std::min(marked_.first_row, span.first_row), std::max(marked_.last_row, span.last_row)};
}

void SheetInk::mark_line(Point from, Point to, int pen_width) {
    // A slanting line is marked in pieces no longer than a strip, each by its own box, so
    // that a long diagonal does not mark the whole box it spans.
    const int reach = std::max(pen_width, 1) / 2 + 1;
    const long long length = std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                                      std::llabs(static_cast<long long>(to.y) - from.y));
    const bool straight = from.x == to.x || from.y == to.y;
    // A line from (0, 0) to (160, 80) becomes 10 pieces, each 16 across and 8 down. An upright or
    // level line needs no cutting, as its box is already narrow.
    const long long pieces = straight ? 1 : std::max<long long>(1, length / strip_pixels);
    if (pieces > strips_ + rows_) {  // reaching far beyond the sheet: its box will do
        mark({std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
              std::max(from.x, to.x) + reach, std::max(from.y, to.y) + reach});
        return;
    }
    Point start = from;
    for (long long piece = 1; piece <= pieces; ++piece) {
        // Each end is worked out from the line's start, so rounding does not add up and the last
        // piece ends exactly at `to`. The products are taken in long long to keep large
        // coordinates from overflowing.
        const Point end{static_cast<int>(from.x + (static_cast<long long>(to.x) - from.x) * piece / pieces),
                        static_cast<int>(from.y + (static_cast<long long>(to.y) - from.y) * piece / pieces)};
        mark({std::min(start.x, end.x) - reach, std::min(start.y, end.y) - reach,
              std::max(start.x, end.x) + reach, std::max(start.y, end.y) + reach});
        start = end;
    }
}

bool SheetInk::blank(const Rect& area) const {
    Span span = span_of(area);
    // Cuts the box down to the marked bounds. On a sheet with no marks, or for a box off the
    // sheet, this leaves an empty span, which counts as blank.
    span.first_strip = std::max(span.first_strip, marked_.first_strip);
    span.last_strip = std::min(span.last_strip, marked_.last_strip);
    span.first_row = std::max(span.first_row, marked_.first_row);
    span.last_row = std::min(span.last_row, marked_.last_row);
    if (span.empty()) return true;
    const RowWords rows = row_words(span.first_row, span.last_row);
    for (int strip = span.first_strip; strip <= span.last_strip; ++strip) {
        const std::uint64_t* words = strip_words(strip);
        if (words[rows.first_word] & rows.first_bits) return false;
        if (rows.last_word == rows.first_word) continue;
        if (std::any_of(words + rows.first_word + 1, words + rows.last_word,
                        [](std::uint64_t word) { return word != 0; }) ||
            (words[rows.last_word] & rows.last_bits))
            return false;
    }
    return true;
}

}  // namespace platform
