// The roof editor open on the grid project, with the mode and kind panels pressed in code and
// gestures given in plan millimetres.
#pragma once

#include "platform/simulate.h"
#include "roof/click_dispatch.h"
#include "roof/plan_mouse.h"
#include "roof/roof_undo_ring.h"
#include "tests/roof/roof_plan_test_support.h"

namespace vk_test {

// A mode or kind panel of the editor.
using PanelOf = platform::Panel roof::TForm1::*;

class RoofClickTest : public RoofPlanTest {
protected:
    // The grid project at one pixel per millimetre, snapping to nothing: plan points map to
    // whole pixels and come back exactly.
    roof::TForm1& open_exact() {
        roof::TForm1& form = open_grid();
        roof::editor.view_scale = 1.0;
        for (platform::CheckBox* snap : {&form.CheckBox3, &form.CheckBox4, &form.CheckBox5,
                                         &form.CheckBox16})
            snap->set_checked(false);
        return form;
    }

    // Presses the mode and the kind as the user would once the panels answer.
    static void choose(PanelOf mode, PanelOf kind = nullptr) {
        roof::TForm1& f = *roof::Form1;
        for (PanelOf panel : {&roof::TForm1::Panel10, &roof::TForm1::Panel11,
                              &roof::TForm1::Panel12, &roof::TForm1::Panel13,
                              &roof::TForm1::Panel9, &roof::TForm1::Panel16,
                              &roof::TForm1::Panel20, &roof::TForm1::Panel21,
                              &roof::TForm1::Panel22, &roof::TForm1::Panel25,
                              &roof::TForm1::Panel15, &roof::TForm1::Panel17,
                              &roof::TForm1::Panel27, &roof::TForm1::Panel28,
                              &roof::TForm1::Panel29, &roof::TForm1::Panel14,
                              &roof::TForm1::Panel18, &roof::TForm1::Panel32,
                              &roof::TForm1::Panel33, &roof::TForm1::Panel34})
            (f.*panel).set_bevel_outer(platform::Bevel::raised);
        press(f.*mode);
        if (kind) press(f.*kind);
        roof::editor.free_cursor = mode != &roof::TForm1::Panel10;
    }

    // Clicks the mode panel, then the kind panel, as the user chooses them.
    static void click_panels(PanelOf mode, PanelOf kind = nullptr) {
        roof::TForm1& f = *roof::Form1;
        platform::simulate_click(f.*mode);
        if (kind) platform::simulate_click(f.*kind);
    }

    static platform::Point pixel(double x, double y) { return roof::plan_pixel(x, y); }
    static void click(double x, double y, int button = 0) {
        const platform::Point p = pixel(x, y);
        roof::dispatch_plan_click(p.x, p.y, p.x, p.y, button);
    }
    static void drag(double x1, double y1, double x2, double y2, int button = 0) {
        const platform::Point a = pixel(x1, y1);
        const platform::Point b = pixel(x2, y2);
        roof::dispatch_plan_click(a.x, a.y, b.x, b.y, button);
    }
    static std::vector<model_point> outline(const roof_plane& plane) {
        std::vector<model_point> points;
        for (int k = 0; k < plane_vertex_count(plane); ++k) points.push_back(plane_vertex(plane, k));
        return points;
    }
    static std::vector<model_point> square(double x, double y, double side, double z = 0.0) {
        return {{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}};
    }
};

}  // namespace vk_test
