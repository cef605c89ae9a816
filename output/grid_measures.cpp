/*
 * Turns span lists and storey levels into the measures figures are laid out with, working on the
 * caller's arrays for spans and lowest level and on the shared building model for top level and
 * lift.
 */
#include "output/grid_measures.h"

#include "model/building_model.h"

#include <algorithm>
#include <cmath>

float span_entry_mm(const double* span_lengths, int k) {
    return static_cast<float>(span_lengths[k] * 1000.0);
}

bool is_span(float span_mm) {
    return span_mm > 0.0001;
}

span_list_sum sum_span_list(const double* span_lengths) {
    span_list_sum spans;
    for (int k = 1; k <= span_list_length; ++k) {
        float mm = span_entry_mm(span_lengths, k);
        // Entries after a gap are not counted: 6.0, 0, 5.0 gives 6000 and a count of 1.
        if (!is_span(mm)) break;
        spans.sum_mm += mm;
        ++spans.count;
    }
    return spans;
}

int elevation_top_level() {
    return vkcom.kai + vkcom.penthouse_flag;
}

double lowest_level(const double* levels, int top) {
    double lowest = 0.0;
    for (int i = 0; i < top; ++i) lowest = std::min(lowest, levels[i]);
    return lowest;
}

double elevation_offset() {
    return vkcom.zz[0] > 0.000001 ? 0.0 : std::fabs(vkcom.zz[0]);
}
