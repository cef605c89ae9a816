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

}  // namespace vk_test
