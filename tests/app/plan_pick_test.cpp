// From canvas pixels to the node, cell or segment of the plan, and from a node to its
// floor-ratio region.
#include "app/plan_pick.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/sample_building.h"

namespace vk_test {
namespace {

class PlanPicking : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        add_sample_building();
    }
};

TEST_F(PlanPicking, PixelsPickNodesCellsAndSegments) {
    const struct {
        const char* scale;
        int equal_spacing, px, py, kind;
        int result, x, y, direction;
    } cases[] = {
        // Point (3625, 0) mm: the node (3640, 0) lies neither left of nor below it.
        {"75", 0, 195, 2350, 0, 1, 1, 0, -1},
        // Midway between nodes (0, 0) and (1, 0): the smaller X index, left of the point.
        {"3", 1, 505, 2350, 0, 2, 0, 0, -1},
        // Midway between nodes (0, 0) and (0, 1), which lies below the point.
        {"3", 1, 50, 1895, 10, 3, 0, 0, -1},
        {"3000001", 0, 195, 2350, 0, -1, -1, -1, -1},
        {"-75", 0, 195, 2350, 0, -1, -1, -1, -1},
        // Inside cell (1, 1): its lower-left node.
        {"75", 0, 268, 2186, 3, 0, 1, 1, 0},
        {"75", 0, 268, 2186, 8, 0, 1, 1, 0},
        // Beside the segment from node (1, 2) along X.
        {"75", 0, 268, 2131, 1, 0, 1, 2, 0},
        // Beside the segment from node (1, 1) along Y.
        {"75", 0, 198, 2200, 2, 0, 1, 1, 1},
    };
    THaiti& form = open_editor();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.px << " " << c.py << " kind " << c.kind);
        form.Edit1.set_text(c.scale);
        put_plan_origin_at_margin();
        equal_spacing_flag = c.equal_spacing;
        int x = -1, y = -1, direction = -1;
        EXPECT_EQ(pick_plan_position(c.px, c.py, x, y, direction, c.kind), c.result);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(direction, c.direction);
    }
    // Once the view is centred the plan origin lies elsewhere on the canvas: point (3625, 0) mm
    // is then 145 pixels right of it and picks node (1, 0) as before.
    form.Edit1.set_text("75");
    equal_spacing_flag = 0;
    form.plan_origin_x = 1000;
    form.plan_origin_y = 1300;
    int x = -1, y = -1, direction = -1;
    EXPECT_EQ(pick_plan_position(1000 + 145, 1300, x, y, direction, 0), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
}

TEST_F(PlanPicking, NodesFindTheNearestRoomAroundThem) {
    const struct {
        double node_y;  // of node (0, 2), mm
        int room;
    } cases[] = {{2734.0, 1}, {2735.0, 0}, {5460.0, 0}};
    // Room 1 covers the cells between nodes (0, 0) and (1, 1); room 2 the whole plan,
    // whose centre lies more than 3000 mm from node (0, 2).
    const int32_t rooms[2][4] = {{1, 1, 2, 2}, {1, 1, 3, 4}};
    for (int k = 0; k < 2; ++k) std::copy(rooms[k], rooms[k] + 4, vkcom.room_names[0][k].room_values);
    vkcom.room_count[0] = 2;
    vkcom.htbl[0][2][0].za[0] = -3.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node_y);
        vkcom.htbl[0][2][0].za[1] = c.node_y;
        EXPECT_EQ(find_room_at_node(0, 2, 0), c.room);
    }
    // Node (1, 1) lies in both rooms; the centre of room 2 is the nearer.
    EXPECT_EQ(find_room_at_node(0, 1, 1), 2);
}

}  // namespace
}  // namespace vk_test
