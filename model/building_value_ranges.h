// The ranges of the values a building can have, by kind of field, in the units the project
// file and the text input hold them in. A project file holding a value outside its field's
// range is refused at opening; the text input's boxes that edit such a field take the same
// range, as do the placement editor's inputs. The bounds are generous for any timber
// building, yet physical; a value that is no number is left to the calculation's input check.
#pragma once

#include <limits>

// Grid spans, m: 0 marks the grid's end; a span shorter than 1 mm is none.
constexpr double shortest_span = 0.001;
constexpr double longest_span = 100.0;
// A node's move off its grid position, mm, either way.
constexpr double longest_node_move = 100000.0;
// Heights, storey heights and eaves projections, m.
constexpr double greatest_height = 100.0;
// Floor areas and wind-facing areas, m2.
constexpr double largest_area = 100000.0;
// Dead loads of a finish (its items and total) and additional live loads, N/m2.
constexpr double heaviest_area_load = 100000.0;
// Section sizes of a column and its tenons, cm.
constexpr double largest_section_size = 200.0;
// The timber kinds of a column, numbered from 1.
constexpr int timber_kind_count = 16;

// A closed range of reals a field can hold.
struct real_range {
    double lowest;
    double highest;
    constexpr bool holds(double value) const { return value >= lowest && value <= highest; }
};

constexpr real_range span_range{shortest_span, longest_span};
constexpr real_range node_move_range{-longest_node_move, longest_node_move};
constexpr real_range height_range{0, greatest_height};
constexpr real_range area_range{0, largest_area};
constexpr real_range section_size_range{0, largest_section_size};
constexpr real_range area_load_range{0, heaviest_area_load};
// Reals a file leaves out as 0 and that are never below it, with no bound of their own
// above: beam deflection limits and ratios, the beam bending safety.
constexpr real_range non_negative_range{0, std::numeric_limits<float>::max()};

// A span a building can have (m): 0, the mark of the grid's end, or one of the span range. A
// shorter one is no grid line's, and the calculation would take it for the grid's end besides.
constexpr bool is_span(double span) {
    return span == 0 || span_range.holds(span);
}
