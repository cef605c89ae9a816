// What the foundation plans do for the calculation below them: the division of the mat
// sections, which the beam design reads, runs through the division figure.
#pragma once

// Registers with the foundation-beam design, at program start: the refresh of the mat
// division loads.
void register_foundation_plan_hooks();
