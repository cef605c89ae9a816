// The model reset and the project reader clear what the calculation and the placement
// editor keep about the building, through the hooks the program registers at start.
#include "app/haichi_undo.h"
#include "calc/foundation/foundation_work.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void leave_state_behind() {
    wall_strength_mode = 2;
    foundation_work.mat_section_count = 3;
    foundation_work.foundation_shape_table.resize(2);
    undo_ring = undo_ring_state{0, 4, 4, 1};
}

TEST(ModelResetHooks, ClearParkedStrengthsFoundationWorkAndUndoSteps) {
    const struct {
        std::string name;
        std::function<void()> reset;
    } cases[] = {
        {"File New", [] { reset_model(false); }},
        {"project reader", [] { reset_model(true); }},
        {"unreadable project", [] { read_project_file("no such folder/NONE.VKP"); }},
    };
    for (const auto& c : cases) {
        leave_state_behind();
        c.reset();
        EXPECT_EQ(wall_strength_mode, 0) << c.name;
        EXPECT_EQ(foundation_work.mat_section_count, 0) << c.name;
        EXPECT_TRUE(foundation_work.foundation_shape_table.empty()) << c.name;
        EXPECT_EQ(undo_ring.pending, 1) << c.name;
        EXPECT_EQ(undo_ring.count, 0) << c.name;
        EXPECT_EQ(undo_ring.depth, 0) << c.name;
    }
    reset_model(true);
}

}  // namespace
