// The placement editor opened on a building built in code, with the editor-wide state as
// at program start and the plan canvas observed through recorders.
#pragma once

#include "app/haichi_form.h"
#include "app/plan_drawing.h"
#include "calc/wall_strengths.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "tests/app/editor_state.h"
#include "tests/support/temp_folder.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vk_test {

// Grid lines X1 … and Y1 …, `lines` each way, 1 m apart, with the node positions.
inline void lay_out_grid(int lines) {
    for (int span = 1; span < lines; ++span) {
        vkcom.building_shape.span_lengths_x[span] = 1.0;
        vkcom.building_shape.span_lengths_y[span] = 1.0;
    }
    name_grid_lines();
    recount_spnmax();
    update_node_coordinates();
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(true);
        reset_placement_editor_state();
        wall_strength_mode = 0;
    }

    void TearDown() override {
        if (Haiti) platform::free_form(Haiti);
        equal_spacing_flag = 0;
    }

    // Creates the editor over the model as it stands.
    THaiti& open_editor() {
        platform::create_form(Haiti);
        return *Haiti;
    }

    platform::Canvas& plan() { return Haiti->plan_image()->canvas(); }

    // Puts the plan origin where it lies before the view is centred, 50 pixels in from the
    // lower-left corner of the canvas: the plan point (x, y) mm is then the pixel
    // (50 + x s, 2350 - y s) at s pixels per millimetre.
    void put_plan_origin_at_margin() {
        Haiti->plan_origin_x = plan_margin_pixels;
        Haiti->plan_origin_y = plan_canvas_side - plan_margin_pixels;
    }

    // Records what is drawn on the plan from now on.
    platform::CanvasRecorder& record_plan() {
        recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(plan(), recorder);
        return *recorder;
    }

    // The pixels of a square part of the plan, row by row.
    std::vector<platform::Colour> pixels(int left, int top, int side) {
        std::vector<platform::Colour> out;
        out.reserve(static_cast<std::size_t>(side) * side);
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x) out.push_back(plan().pixel(x, y));
        return out;
    }

    std::shared_ptr<platform::CanvasRecorder> recorder;
    // Every change of tabs writes the recovery copy into the start folder.
    TempFolder start_folder;
    StartFolderScope start_folder_scope{start_folder.path()};
};

}  // namespace vk_test
