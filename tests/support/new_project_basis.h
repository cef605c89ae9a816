// The seismic and wind basis and the shape a new project holds, for test buildings built
// into a bare model: a run refuses a shear coefficient or a velocity-pressure value of 0,
// and a project file a storey count, a structure or a terrain category of 0 and a base wind
// speed off its list.
#pragma once

#include "model/building_model.h"
#include "model/effective_general_items.h"

namespace vk_test {

// C0 0.2 and the velocity pressure unreduced (100 %), stored and derived for the run as
// the general items page derives them.
inline void enter_new_project_basis() {
    vkcom.general_items.shear_coefficient = 0.2f;
    vkcom.general_items.velocity_pressure_reduction = 100.0f;
    derive_effective_general_items();
}

// Timber throughout on open terrain (IV) with a base wind speed of 32 m/s, as a new project
// holds, and one storey unless the test building has its storeys already.
inline void enter_new_project_shape() {
    if (vkcom.kai == 0) vkcom.kai = 1;
    vkcom.building_shape.structure_kind = 1;
    vkcom.terrain_category = 4;
    vkcom.base_wind_speed = 32.0f;
}

// The grid lines X1-X20 and Y1-Y20 of a new project, 0.91 m apart: a project file's members
// must stand on the grid its spans define.
inline void enter_new_project_grid() {
    for (int slot = 1; slot <= 19; ++slot)
        vkcom.building_shape.span_lengths_x[slot] = vkcom.building_shape.span_lengths_y[slot] =
            0.91;
}

}  // namespace vk_test
