// Finding, removing and re-listing the roof planes of a storey.
#include "roof/roof_plane_edits.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

using roof::editor;
using roof::TForm1;

// The squares start 1000 mm apart, so a plane's left edge tells which one it was after others have
// been removed.
class RoofPlaneEditsTest : public RoofClickTest {
protected:
    // Five 910 mm squares in a row, marked as given.
    void five_planes(const std::vector<int>& marks) {
        // The marks are read without a bounds check, so the list must hold five values.
        for (int k = 0; k < 5; ++k) set_plane_mark(add_plane(1, square(1000.0 * k, 0, 910)), marks[k]);
    }
    std::vector<double> left_edges() {
        std::vector<double> xs;
        for (int i = 0; i < slot(1).plane_count; ++i) xs.push_back(plane_vertex(slot(1).planes[i], 0).x);
        return xs;
    }
};

TEST_F(RoofPlaneEditsTest, AClickMarksTheOverlappingPlaneWithTheNearerVertexAndHighlightsIt) {
    open_exact();
    add_plane(1, square(0, 0, 3000));
    add_plane(1, square(1000, 1000, 3000));
    choose(&TForm1::Panel11, &TForm1::Panel15);
    // Drops what was drawn so far, so the yellow outline found below comes from the click.
    recorder->clear();
    // The first plane's corner is about 141 mm away, while the nearest corner of the second,
    // (4000, 4000), is about 1556 mm away.
    click(2900, 2900);  // inside both; (3000, 3000) of the first is nearest
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 1);
    EXPECT_EQ(plane_mark(slot(1).planes[1]), 0);
    EXPECT_FALSE(polylines(roof::plan_yellow, 2).empty());
    click(1100, 1100);  // (1000, 1000) of the second is nearest
    EXPECT_EQ(plane_mark(slot(1).planes[1]), 1);
    click(2900, 2900);  // a marked plane is cleared again
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 0);
}

TEST_F(RoofPlaneEditsTest, AClickOutsideEveryPlaneFindsNothing) {
    open_exact();
    add_plane(1, square(0, 0, 3000));
    int vertex = 0;
    const platform::Point p = pixel(5000, 5000);
    EXPECT_EQ(roof::find_roof_plane_at(1, p.x, p.y, vertex), -1);
    choose(&TForm1::Panel11, &TForm1::Panel15);
    click(5000, 5000);
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 0);
}

TEST_F(RoofPlaneEditsTest, RemovingMarkedPlanesKeepsTheOthersInOrder) {
    open_exact();
    // Two marked planes stand side by side, which would expose a removal that steps past the plane
    // moved into the freed place.
    five_planes({0, 1, 1, 0, 0});
    roof::delete_selected_roof_planes();
    EXPECT_EQ(left_edges(), (std::vector<double>{0, 3000, 4000}));
}

TEST_F(RoofPlaneEditsTest, RemovalByPositionSkipsPositionsOutsideThePlanes) {
    open_exact();
    five_planes({0, 0, 0, 0, 0});
    const int indices[] = {-1, 7, 3};
    // Of the three positions only 3 lies within 0 to 4, so one plane goes. The returned 3 is
    // therefore not the number of planes removed.
    EXPECT_EQ(roof::delete_roof_planes_by_index(3, indices), 3);
    EXPECT_EQ(left_edges(), (std::vector<double>{0, 1000, 2000, 4000}));
}

TEST_F(RoofPlaneEditsTest, TheFloorListGoesToEveryMarkedPlaneAndClearsItsMark) {
    open_exact();
    five_planes({1, 2, 0, 0, 0});
    // The arguments arrive as load kind, joist direction and zone. Marks 1 and 2 both count as
    // marked here, and the unmarked third plane keeps its zeros.
    roof::set_roof_plane_floor_list(4, 1, 1);
    for (int i = 0; i < 3; ++i) {
        const roof_plane& plane = slot(1).planes[i];
        EXPECT_EQ(plane_mark(plane), 0);
        EXPECT_EQ(plane_load_kind(plane), i < 2 ? 4 : 0) << i;
        EXPECT_EQ(plane_joist_direction(plane), i < 2 ? 1 : 0) << i;
        EXPECT_EQ(plane_zone(plane), i < 2 ? 1 : 0) << i;
    }
}

// Both marks are present because they lead to different actions: deletion takes the plane marked 1
// and leaves the one marked 2, which the floor list then uses.
TEST_F(RoofPlaneEditsTest, DeletionAndFloorListAskFirst) {
    open_exact();
    five_planes({1, 0, 2, 0, 0});
    choose(&TForm1::Panel11, &TForm1::Panel15);
    platform::script_prompt(platform::PromptKind::yes_no, "選択中の屋根を削除しますか？", 0);
    // The point lies beyond the last square, which ends at x = 4910, so it falls on no plane. The
    // answer 0 must leave all five in place.
    click(9000, 9000, 1);
    EXPECT_EQ(slot(1).plane_count, 5);
    platform::script_prompt(platform::PromptKind::yes_no, "選択中の屋根を削除しますか？", 1);
    click(9000, 9000, 1);
    EXPECT_EQ(left_edges(), (std::vector<double>{1000, 2000, 3000, 4000}));
    choose(&TForm1::Panel11, &TForm1::Panel17);
    roof::TForm1& f = *roof::Form1;
    // The item index counts from zero and the load kind from one, so index 2 is stored as 3.
    f.ComboBox9.set_item_index(2);
    platform::script_prompt(platform::PromptKind::yes_no, "選択中の屋根に床リストを設定しますか？", 1);
    click(9000, 9000, 1);
    // The plane marked 2 was at position 2 and moved to 1 when the first was deleted.
    EXPECT_EQ(plane_mark(slot(1).planes[1]), 0);
    EXPECT_EQ(plane_load_kind(slot(1).planes[1]), 3);
}

struct EditAreaCase {
    const char* name;
    std::vector<model_point> points;
    int expected;
};

// Needs no open editor, since the function is given all its points as arguments.
class CheckPolygonAreaTest : public ::testing::TestWithParam<EditAreaCase> {};

CASE_TEST(CheckPolygonAreaTest, TellsWhetherTheOutlineEnclosesAnArea) {
    const EditAreaCase& c = GetParam();
    EXPECT_EQ(roof::check_polygon_area(int(c.points.size()), c.points.data()), c.expected);
}

// The result is 0 for an outline with an area, 1 for fewer than three points and 2 for points on
// one line.
CASE_TABLE(Cases, CheckPolygonAreaTest,
           vk_test::case_list(
               EditAreaCase{"collinear", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, 2},
               EditAreaCase{"two_points", {{0, 0, 0}, {500, 0, 0}}, 1},
               EditAreaCase{"square", {{0, 0, 0}, {910, 0, 0}, {910, 910, 0}, {0, 910, 0}}, 0}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
