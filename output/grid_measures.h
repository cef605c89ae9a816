// Measures of the building grid that the figure set-ups and the page windows share: the
// span lists in millimetres and the levels of an elevation.
#pragma once

// A span list is read from entry 1 on, at most this many entries.
constexpr int span_list_length = 101;

// Entry k of a span list (metres) in millimetres, in single precision as figures measure.
float span_entry_mm(const double* span_lengths, int k);
// The list ends at the first entry not above this length.
bool is_span(float span_mm);

struct span_list_sum {
    float sum_mm = 0.0f;
    int count = 0;
};
span_list_sum sum_span_list(const double* span_lengths);

// Index T of the top level of an elevation: the storeys with the penthouse.
int elevation_top_level();
// The lowest level of an elevation: the smallest of 0 and levels[0] ... levels[top - 1].
double lowest_level(const double* levels, int top);
// The lift of every point of a frame elevation: a base level zz[0] at or below 0 is drawn
// at 0, so |zz[0]|; 0 for a base level above 0.
double elevation_offset();
