// Where a foundation-beam run ends: at every node where a foundation beam of the other
// direction meets it, where no real beam continues it, and at every change of section,
// condition set or footing data. The run driver and the walk along crossing runs share
// these rules.
#pragma once

#include "calc/foundation/foundation_beams.h"

#include <functional>

// What must stay equal along a run (reals within 0.00001).
struct run_properties {
    int condition_set = 0;
    int strip_shape = 0;
    double rising_width = 0.0;    // cm
    double footing_width = 0.0;   // cm
    double depth = 0.0;           // cm: embedment x 100 + rising height
    double slab_thickness = 0.0;  // cm
    double eccentric_distance = 0.0;  // cm, eccentric T footings only
    double embedment = 0.0;       // m
};

// The properties of beam k; strip footings also take the footing data.
run_properties run_properties_of(int number);
// Equal for the project's foundation type.
bool same_run_properties(const run_properties& a, const run_properties& b);

// The valid real beam of the direction starting at the node (grid indices), else 0.
int real_beam_starting_at(int direction, const foundation_node& node);
// The valid real beam of the direction ending at the node, else 0.
int real_beam_ending_at(int direction, const foundation_node& node);
// Whether a real beam of the direction starts at, passes through or ends at the node.
bool beam_meets_node(int direction, const foundation_node& node);

// The strip loads (mat foundations: the two mat division loads) of beam k, kN.
double run_beam_load(int number);

// One run as the walk along a grid line finds it; nodes are grid indices with the storey.
struct walked_run {
    int direction = 0;
    int line = 0;  // grid index of the line carrying the run
    foundation_node start;
    foundation_node end;
    int first_beam = 0;
    int last_beam = 0;
    double load = 0.0;         // run_beam_load of its beams, kN
    double beam_length = 0.0;  // stored lengths of its beams, m
};
// Every run of the direction on the storey, line after line, each line from its first node.
void for_each_foundation_run(int direction, int storey,
                             const std::function<void(const walked_run&)>& visit);
