// Foundation layouts for the foundation tests, built in code into a fresh model: a grid of
// named lines and foundation beams placed by grid numbers, with their node references written
// as the placement editor writes them (+k at the start, -k where the beam passes, nothing at
// its end) and the grid spans counted.
#pragma once

#include "model/building_model.h"

#include <vector>

namespace vk_test {

// A new one-storey project with the spans (m), grid lines named "X1".. and "Y1"..,
// strip footings, a general embedment of 0.3 m, a new project's C0 and velocity pressure and
// condition set 1 with a 15.0 cm slab.
void start_foundation_building(const std::vector<double>& spans_x,
                               const std::vector<double>& spans_y);

// One beam to place: grid numbers from 1, sizes in cm, condition set from 0.
struct foundation_beam_spec {
    int start_x, start_y, end_x, end_y;
    float rising_width = 15.0f;
    float rising_height = 40.0f;
    float footing_width = 45.0f;
    int condition_set = 0;
    int dummy = 0;
};

// Places the beam on the storey index (from 0); returns its number.
int place_foundation_beam(int storey, const foundation_beam_spec& shape);

// The placed foundation beam of the number place_foundation_beam returned.
inline foundation_beam_record& beam(int number) { return vkcom.foundation_beam_layout[number - 1]; }

// A column standing at grid numbers (x, y) from 1, with a node-force record holding its
// long-term axial force n and its snow load ns (kN).
struct foundation_column {
    int x, y;
    float n = 0.0f;
    float ns = 0.0f;
};

// Places the columns on the storey index with their node-force records.
void place_foundation_columns(int storey, const std::vector<foundation_column>& columns);

}  // namespace vk_test
