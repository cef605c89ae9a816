// Boxes of the projected-area and input-check tests, built in code from a new project: the
// spans and walls of a small timber building with its heights, and the calculation
// window open (alone) so that the checks' warning lines can be read.
#pragma once

#include "app/keisan_form.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/calc_logs.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/plan_model.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vk_test {

inline void clear_wind_areas() {
    for (auto& set : vkcom.wind_areas)
        for (auto& direction : set)
            for (float& part : direction) part = 0;
}

using wind_area_values = float[2][2][12];

// Every area of every set and direction as given, within the tolerance.
inline void expect_wind_areas_near(const wind_area_values& expected, double tolerance) {
    for (int set = 0; set < 2; ++set)
        for (int direction = 0; direction < 2; ++direction)
            for (int part = 0; part < 12; ++part)
                EXPECT_NEAR(vkcom.wind_areas[set][direction][part], expected[set][direction][part],
                            tolerance)
                    << "set " << set << " direction " << direction << " part " << part;
}

class WindAreaTest : public MainWindowTest {
protected:
    // The steps write their lines into the calculation window's logs; no other window of
    // the program takes part, so only that one is made.
    void SetUp() override {
        MainWindowTest::SetUp();
        set_calc_quiet(0);
        platform::create_form(Keisan);
    }

    void TearDown() override {
        platform::free_form(Keisan);
        MainWindowTest::TearDown();
    }

    // A building of `storeys` storeys over the spans, every storey of the given heights
    // (m), first floor 0.5 m, flat roof without eaves height or projections, no areas.
    static void start_box(int storeys, const std::vector<double>& spans_x,
                          const std::vector<double>& spans_y,
                          const std::vector<float>& storey_heights, float maximum_height) {
        start_plan_model(storeys, spans_x, spans_y);
        vkcom.building_shape.structure_kind = 1;
        vkcom.projected_area_surcharge = 0;
        vkcom.wind_area_from_roof = 0;
        storey_heights_area& heights = vkcom.storey_heights;
        heights = storey_heights_area{};
        for (size_t s = 0; s < storey_heights.size(); ++s) heights.storey_height[s] = storey_heights[s];
        heights.first_floor_height = 0.5f;
        heights.maximum_height = maximum_height;
        clear_wind_areas();
    }

    // Walls round grid lines (1, 1)-(x2, y2) on the storey index.
    static void wall_round(int storey, int x2, int y2) { add_wall_outline(storey, 1, 1, x2, y2); }

    // A roof plane of zone number 0 on the roof level through the corners (mm).
    static roof_plane& add_roof_plane(int level, std::initializer_list<model_point> corners) {
        roof_storey& roof = vkcom.roof_model[level];
        roof_plane& plane = roof.planes[roof.plane_count++];
        set_plane_vertex_count(plane, static_cast<int>(corners.size()));
        int vertex = 0;
        for (const model_point& corner : corners) set_plane_vertex(plane, vertex++, corner);
        return plane;
    }

    // A flat roof plane at height z (mm) over the plan rectangle (x1, y1)-(x2, y2).
    static void add_flat_roof(int level, double x1, double y1, double x2, double y2, double z) {
        add_roof_plane(level, {{x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z}});
    }

    // One timber storey 7.28 x 5.46 m of 2.9 m on a first floor of 0.5 m, walls round it,
    // under a gable roof of pitch 4/10 whose ridge runs along X at y 2730 (ridge 4492 mm).
    static void start_gable_box() {
        start_box(1, {3.64, 3.64}, {5.46}, {2.9f}, 4.492f);
        wall_round(0, 3, 2);
        rebuild_node_index();
        vkcom.wind_area_from_roof = 1;
        add_roof_plane(0, {{0, 0, 3400}, {7280, 0, 3400}, {7280, 2730, 4492}, {0, 2730, 4492}});
        add_roof_plane(0,
                       {{0, 2730, 4492}, {7280, 2730, 4492}, {7280, 5460, 3400}, {0, 5460, 3400}});
    }

    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }
};

}  // namespace vk_test
