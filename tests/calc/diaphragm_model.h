// Fixture D: the top storey of a one-storey building whose X loading is carried by the wall
// lines Y1, Y2, Y3 at y 0, 4 and 8 m over X lines at x 0, 3 and 6 m, its storey results
// entered through the named fields: C'i 0.2; αe 1.0, 1.0, 1.2; Qw 5.0, 6.0, 4.5 kN; Wij
// 10, 15, 12 kN; Wij-1,j 20 on Y2 and 18 on Y3; under wind QEiW 4.0, 5.0, 3.0 kN, αW 1.0,
// 1.2, 1.2, line forces 2.0, 3.0, 1.0 kN and band forces 5.0 on Y1 and 2.0 on Y2. The floor
// has multiplier 1.0 over all four cells but 0.5 in the cell between X2-X3 and Y2-Y3. The
// beam-joint hardware is the new project's (T1 10.1 kN, T2 15.9, T3 20.0, T4 25.0).
#pragma once

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

namespace vk_test {

// A floor-multiplier placement on storey index `storey`: corner nodes (from 1) and the
// multiplier × 1000, as the placement writes them.
inline void place_floor_multiplier(int storey, int x1, int y1, int x2, int y2, int value) {
    room_record& room = vkcom.room_names[storey][vkcom.room_count[storey]++];
    room = room_record{};
    const int values[] = {x1, y1, x2, y2, value};
    for (int n = 0; n < 5; ++n) room.room_values[n] = values[n];
}

class DiaphragmTest : public WallStepTest {
protected:
    static constexpr int x_loading = 0;
    static constexpr int y1 = 0, y2 = 1, y3 = 2;

    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, {3.0, 3.0}, {4.0, 4.0});
        finish();
        enter_seismic(y1, 1.0f, 5.0f, 10.0f, 0.0f);
        enter_seismic(y2, 1.0f, 6.0f, 15.0f, 20.0f);
        enter_seismic(y3, 1.2f, 4.5f, 12.0f, 18.0f);
        enter_wind(y1, 1.0f, 4.0f, 2.0f, 5.0f);
        enter_wind(y2, 1.2f, 5.0f, 3.0f, 2.0f);
        enter_wind(y3, 1.2f, 3.0f, 1.0f, 0.0f);
        ki(vkcom.kcal[1], x_loading) = 0.2f;
        place_floor_multiplier(0, 1, 1, 3, 3, 1000);
        place_floor_multiplier(0, 2, 2, 3, 3, 500);
    }

    static storey_result_record& storey() { return vkcom.kcal[0]; }

    static void enter_seismic(int g, float alpha, float shear, float weight, float band) {
        line_wall_flag(storey(), x_loading, g) = 1;
        line_torsion_factor(storey(), x_loading, g, 0) = alpha;
        line_seismic_shear(storey(), x_loading, g, 0) = shear;
        diaphragm_line_weight(storey(), x_loading, g) = weight;
        diaphragm_band_weight(storey(), x_loading, g) = band;
    }

    static void enter_wind(int g, float alpha, float shear, float force, float band) {
        line_wind_factor(storey(), x_loading, g, 0) = alpha;
        line_wind_shear(storey(), x_loading, g, 0) = shear;
        line_wind_force(storey(), x_loading, g) = force;
        band_wind_force(storey(), x_loading, g) = band;
    }
};

}  // namespace vk_test
