// The two-by-three building dressed for the joint plans: main beams of three groups, the
// bearing walls designed, a through column at X2/Y1, beam-support entry 2 "BH1" at both ends
// of a beam-calculation line on Y3 from X1 to X3, column-end joints "HD5" (3) and "HD10"
// (5), and the joint each corner column shows.
#pragma once

#include "model/building_model.h"

namespace vk_test {

// Record numbers of the four corner columns.
struct joint_building_columns {
    column_record* x1_y1;
    column_record* x1_y3;
    column_record* x4_y1;
    column_record* x4_y3;
};

joint_building_columns build_joint_building();

// The beam-calculation line of the building.
beam_spec_record& joint_building_line();

}  // namespace vk_test
