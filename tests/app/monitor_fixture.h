// The monitor opened over the two-by-three test building, its image observed through a
// recorder and read back pixel by pixel.
#pragma once

#include "app/monitor_form.h"
#include "app/wireframe.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "platform/canvas_recorder.h"
#include "platform/form.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vk_test {

constexpr platform::Colour monitor_cyan = 0xFFFF00;
constexpr platform::Colour monitor_magenta = 0xFF00FF;
constexpr platform::Colour monitor_red = 0x0000FF;
constexpr platform::Colour monitor_white = 0xFFFFFF;
constexpr platform::Colour monitor_yellow = 0x00FFFF;

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        build_two_by_three();
        open_monitor();
    }

    void TearDown() override {
        if (Moni) platform::free_form(Moni);
    }

    void open_monitor(monitor_setup setup = main_program_monitor_setup()) {
        if (Moni) platform::free_form(Moni);
        platform::create_form(Moni, std::move(setup));
    }

    TMoni& monitor() { return *Moni; }
    platform::Canvas& image() { return Moni->Image1.canvas(); }

    // Chooses a tab as the user does, then the list entry of the frames and the plan.
    void show_view(int view, int selected = 0) {
        Moni->TabControl1.set_tab_index(view);
        Moni->TabControl1Change();
        if (view == monitor_3d_view) return;
        Moni->ListBox1.set_item_index(selected);
        Moni->TabControl1Change();
    }

    // Records what is drawn on the image from now on.
    platform::CanvasRecorder& record_image() {
        recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(image(), recorder);
        return *recorder;
    }

    // The text forms of the records drawn in a colour.
    std::vector<std::string> drawn_in(platform::Colour colour) const {
        std::vector<std::string> forms;
        for (const platform::CanvasRecord& r : recorder->records())
            if (r.pen.colour == colour && r.operation != "text_out") forms.push_back(r.text_form());
        return forms;
    }

    void fill_black() {
        image().pen.mode = platform::PenMode::copy;
        image().brush = {platform::colour_black, platform::BrushStyle::solid};
        image().fill_rect({0, 0, 800, 800});
    }

    // The lower-left quarter of the image, where the test building is drawn in every view.
    std::vector<platform::Colour> building_pixels() {
        std::vector<platform::Colour> out;
        out.reserve(400 * 400);
        for (int y = 400; y < 800; ++y)
            for (int x = 0; x < 400; ++x) out.push_back(image().pixel(x, y));
        return out;
    }

    std::shared_ptr<platform::CanvasRecorder> recorder;
};

// Adds a column at grid numbers (from 1) of a storey index.
inline void add_column_on(int storey, int grid_x, int grid_y) {
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = static_cast<int16_t>(grid_y);
}

}  // namespace vk_test
