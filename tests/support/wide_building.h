// A wide three-storey building for the printed plans: 43.68 x 21.84 m on a 1.82 m grid
// (24 x 12 spans, lines X1-X25 and Y1-Y13), storeys 2.9 m high, a column on every node and
// bearing walls of multiplier 2.5 on every span of the outer lines and of every fourth inner
// line, the same on each storey.
#pragma once

namespace vk_test {

// Builds the building into a fresh model, with the node grid indexed.
void build_wide_building();
// Puts the building into the model as it is (a fresh or a new project), with the node grid
// indexed.
void add_wide_building();

}  // namespace vk_test
