// The ranges of the values a building can have, by kind of field, in the units the project
// file and the text input hold them in. A project file holding a value outside its field's
// range is refused at opening; the text input's boxes that edit such a field take the same
// range, as do the placement editor's inputs. The bounds are generous for any timber
// building, yet physical; a value that is no number is left to the calculation's input check.
#pragma once

// Grid spans, m: 0 marks the grid's end; a span shorter than 1 mm is none.
constexpr double shortest_span = 0.001;
constexpr double longest_span = 100.0;
// A node's move off its grid position, mm, either way.
constexpr double longest_node_move = 100000.0;
// The farthest a grid node, moved or not, lies from the grid's origin either way, mm: the
// calculation's plan reaches no further.
constexpr double farthest_grid_coordinate = 1000000.0;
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
// The codes painted on a storey's grid nodes: an entry of a floor, roof or horizontal-brace
// multiplier list, numbered from 1; the corners that carry a horizontal brace, bits 1, 2, 4
// and 8.
constexpr int multiplier_list_entries = 50;
constexpr int brace_corner_codes = 15;

// Lengths of the building and its members, m: no longer than the grid may reach.
constexpr double longest_length = farthest_grid_coordinate / 1000.0;
// Lengths and heights held in cm: a plan module, thicknesses, clear and ceiling heights.
constexpr double longest_length_in_centimetres = greatest_height * 100.0;
// The difference between two storeys' heights, m, either way.
constexpr double greatest_height_difference = greatest_height;
// Factors, coefficients and multipliers without a unit: zone, shear, Ai, Ds and Fes factors,
// wall, brace, face and joint multipliers, buckling factors, share ratios.
constexpr double greatest_factor = 100.0;
// Ratios and reductions in percent, and limits given as the denominator of a ratio (a
// deflection of span / 300).
constexpr double greatest_percent = 1000.0;
// A roof's pitch: its rise per 10 of its run.
constexpr double steepest_roof_pitch = 100.0;
// Forces and weights, kN: storey weights, added forces, capacities of joints; forces held in
// N, a column's added load, reach 1000 times as far.
constexpr double greatest_force = 1000000.0;
// Ground bearing capacity, kN/m2.
constexpr double greatest_bearing_capacity = 100000.0;
// The vertical depth of snow, cm: that of any snow area lies well below this.
constexpr double deepest_snow = 1000.0;
// The weight of snow per cm of its depth, N/m2.
constexpr double heaviest_snow_per_cm = 1000.0;
// Wind: the base wind speed, m/s, and the heights and exponent of the wind profile (m).
constexpr double greatest_wind_speed = 100.0;
// Values of the material, construction and foundation tables the calculation takes as
// given: stresses and moduli (N/mm2), sizes and lengths (mm, cm), capacities; some of them
// signed.
constexpr double greatest_table_value = 10000000.0;

// A closed range of reals a field can hold.
struct real_range {
    double lowest;
    double highest;
    constexpr bool holds(double value) const { return value >= lowest && value <= highest; }
};

// The values whose complement to 1 lies in `range`.
constexpr real_range complement_of(const real_range& range) {
    return {1.0 - range.highest, 1.0 - range.lowest};
}

constexpr real_range span_range{shortest_span, longest_span};
constexpr real_range node_move_range{-longest_node_move, longest_node_move};
constexpr real_range height_range{0, greatest_height};
constexpr real_range area_range{0, largest_area};
constexpr real_range section_size_range{0, largest_section_size};
constexpr real_range area_load_range{0, heaviest_area_load};
constexpr real_range length_range{0, longest_length};
constexpr real_range centimetre_length_range{0, longest_length_in_centimetres};
constexpr real_range height_difference_range{-greatest_height_difference,
                                             greatest_height_difference};
constexpr real_range factor_range{0, greatest_factor};
constexpr real_range percent_range{0, greatest_percent};
constexpr real_range roof_pitch_range{0, steepest_roof_pitch};
constexpr real_range force_range{0, greatest_force};
constexpr real_range signed_force_range{-greatest_force, greatest_force};
constexpr real_range force_in_newtons_range{0, greatest_force * 1000.0};
constexpr real_range bearing_capacity_range{0, greatest_bearing_capacity};
constexpr real_range snow_depth_range{0, deepest_snow};
constexpr real_range snow_weight_range{0, heaviest_snow_per_cm};
constexpr real_range wind_speed_range{0, greatest_wind_speed};
constexpr real_range table_value_range{-greatest_table_value, greatest_table_value};
// The opening reduction factor of a wall, floor or line-load list entry (1: none). A file holds
// its complement to 1, a factor, so that the 0 of an older file reduces nothing.
constexpr real_range opening_reduction_complement_range = factor_range;
constexpr real_range opening_reduction_range = complement_of(opening_reduction_complement_range);

// A span a building can have (m): 0, the mark of the grid's end, or one of the span range. A
// shorter one is no grid line's, and the calculation would take it for the grid's end besides.
constexpr bool is_span(double span) {
    return span == 0 || span_range.holds(span);
}
