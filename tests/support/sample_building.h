// The sample project SAMPLE1 of data/samples, built in code: one storey 2.9 m high, X spans
// 3.64 and 3.64 m and Y spans 2.73 m x 3 named X1-X3 and Y1-Y4, columns on the outer nodes,
// bearing walls along the outer lines from column to column, a main beam along X2, floor
// panels, the plan as the region of the simple centre of gravity, heights and floor area,
// strip footings under the outer walls, and a first wall construction (board, face and
// construction) and floor construction.
#pragma once

namespace vk_test {

// Puts the sample building into the model as it is (a fresh or a new project), with the
// node grid indexed.
void add_sample_building();

// The sample project SAMPLE2, built in code: a two-storey house of 9.10 x 5.46 m on the
// 910 mm module (X spans 1.82 m x 5, Y spans 1.82 m x 3), storeys of 2.9 m under a gable roof
// of pitch 4/10 with 455 mm eaves, drawn on the roof level of storey 2 and named in the general
// items, columns on the outer lines and the inner lines X3 and X4. Its bearing walls: crossed
// braces between two windows on the south front, structural plywood of a wall construction on
// the north side and the gables, single braces on the inner lines. Floor beams and lintels over the first storey, floor panels, floor
// multipliers of a floor construction and typed in, strip footings under every bearing
// wall line, the loads of its load table (roof and ceiling 685 N/m2 on the pitch, floors
// 1990/1290, walls 990/400) and the general items of an ordinary site.
void add_second_sample_building();

// The second sample on a mat foundation under the same foundation beams (three mat sections,
// X1-X3, X3-X4 and X4-X6), with beam-calculation lines of 105 x 240 and beam-end joints at
// both ends over the first storey: "BH1" on the floor beams of Y2 and on the girder of the
// braced walls of X3, "BH2" on the floor beams of Y3.
void add_second_sample_on_a_mat();

// The second sample with line loads on 15 members: L1 (1500 N/m) on every beam of both
// storeys (the floor beams of Y2 and Y3, the lintels of the south front), L2 (800 N/m) on
// the plywood walls of the north side of the upper storey.
void add_second_sample_with_line_loads();

}  // namespace vk_test
