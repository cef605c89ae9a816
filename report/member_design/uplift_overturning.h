// Two report sections of the allowable-stress checks that only read earlier results: the
// uplift of the column ends on the bearing-wall lines, and the overturning of the whole
// building under earthquake and under wind.
#pragma once

// "   浮上がりの検討": per node with a column and a node-force record, per storey from the top
// and per direction with a wall-rotation force, Vs (the least of the column's governing
// case and the four loading cases), VL, β and VT = VL + Vs × β, with the column-end
// hardware and its verdict. Selects each column's governing case, and case 0 at the end.
// Returns 0.
int print_uplift_check();

// "4.4   転倒の検討": the overturning moments under earthquake and under wind against
// (Σw + foundation weight) × L / 2, per direction. Returns 0.
int print_overturning_check();
