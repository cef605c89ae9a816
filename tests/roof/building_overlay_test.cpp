// The building under the roofs: which project the roof program edits, the grid it derives
// from the model, and the snapping and crossing questions the editor asks of it.
#include "platform/prompt_script.h"
#include "roof/building_overlay.h"
#include "roof/data_library.h"
#include "roof/roof_store_file.h"
#include "tests/roof/roof_project_fixture.h"
#include "tests/support/case_table.h"

#include <cstring>
#include <functional>

namespace vk_test {
namespace {

using roof::building_overlay;

class BuildingOverlayTest : public RoofProjectTest {};

struct ProjectNameCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* recent_list;  // VKFNAM.TXT; null: no list
    // A function rather than a string, because the last case needs the path of the temporary
    // folder, which is known only while the test runs.
    std::function<std::string(const TempFolder&)> expected;
};

const ProjectNameCase project_name_cases[] = {
    {"argument_wins", {"/data/P"}, "Q\r\n", [](const TempFolder&) { return "/data/P"; }},
    {"recent_list", {}, "Q\r\n", [](const TempFolder&) { return "Q"; }},
    {"recent_list_without_line_end", {}, "Q", [](const TempFolder&) { return "Q"; }},
    {"no_list", {}, nullptr, [](const TempFolder& f) { return f.file("NO_PROJECT"); }},
};

class ProjectNameTest : public RoofProjectTest,
                        public ::testing::WithParamInterface<ProjectNameCase> {};

CASE_TEST(ProjectNameTest, ChoosesTheProject) {
    const ProjectNameCase& c = GetParam();
    // With a null entry the file is not written at all, which is a different case from an empty
    // list.
    if (c.recent_list) write_file_bytes(folder.file("VKFNAM.TXT"), c.recent_list);
    roof::read_project_name(c.arguments);
    EXPECT_EQ(roof::project_name, c.expected(folder));
    EXPECT_EQ(roof::project_file_path, c.expected(folder) + ".VKP");
}

CASE_TABLE(Cases, ProjectNameTest, project_name_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingOverlayTest, SampleGridAnswersSnapsAndCrossings) {
    roof::open_building_overlay({copy_sample()});
    EXPECT_EQ(building_overlay.storey_count, 1);
    // The counts are 2n + 1 for n grid lines: three X lines give 7 columns and four Y lines give 9
    // rows.
    EXPECT_EQ(building_overlay.grid_nx, 7);
    EXPECT_EQ(building_overlay.grid_ny, 9);

    // The distance is measured in plan: hypot(100, 50) is 111.80. The z of 7 is handed back from
    // the query point.
    const roof::grid_intersection corner = roof::nearest_grid_intersection(1, {100, 50, 7});
    ASSERT_TRUE(corner.found);
    EXPECT_EQ(corner.point.x, 0.0);
    EXPECT_EQ(corner.point.y, 0.0);
    EXPECT_EQ(corner.point.z, 7.0);
    EXPECT_NEAR(corner.distance, 111.80, 0.005);

    const roof::named_grid_intersection far = roof::nearest_grid_intersection_names(1, {7000, 8000, 0});
    EXPECT_EQ(far.hit.point.x, 7280.0);
    EXPECT_EQ(far.hit.point.y, 8190.0);
    // The overlay holds at most the first five bytes of an axis name, so the model's name is cut
    // the same way before comparing.
    EXPECT_EQ(far.x_name, std::string(vkcom.building_shape.axis_names_x[2]).substr(0, 5));
    EXPECT_EQ(far.y_name, std::string(vkcom.building_shape.axis_names_y[3]).substr(0, 5));

    // The segment runs at y = 1365, halfway between two Y lines, so it meets only the X lines at
    // 0, 3640 and 7280. The crossings are expected in order along the segment.
    const std::vector<model_point> crossings =
        roof::grid_line_crossings(1, {{-500, 1365, 0}, {7780, 1365, 0}});
    ASSERT_EQ(crossings.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(crossings[k].x, 3640.0 * k);
        EXPECT_EQ(crossings[k].y, 1365.0);
    }
    // A crossing within 1 mm of an end of the segment is no crossing.
    EXPECT_EQ(roof::grid_line_crossings(1, {{-500, 1365, 0}, {7280.5, 1365, 0}}).size(), 2u);
}

TEST_F(BuildingOverlayTest, ThreeSpansPutGridPointsOnOddColumns) {
    set_spans({3.0, 3.0, 3.0}, {4.0});
    roof::open_building_overlay({write_project("P")});
    ASSERT_EQ(building_overlay.grid_nx, 9);
    std::vector<int> point_columns;
    // Cells are stored row by row, so row 1 starts at index grid_nx. Four lines sit at columns 1,
    // 3, 5 and 7, with the even columns between and outside them.
    for (int column = 0; column < building_overlay.grid_nx; ++column)
        if (building_overlay.cells[1 * building_overlay.grid_nx + column].cell_kind
            == roof::grid_point_cell)
            point_columns.push_back(column);
    EXPECT_EQ(point_columns, (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(BuildingOverlayTest, LevelsStackStoreyHeightsAndNamesAreCut) {
    set_spans({3.64}, {2.73});
    vkcom.kai = 2;
    vkcom.penthouse_flag = 1;
    storey_heights_area& heights = vkcom.storey_heights;
    heights.first_floor_height = 0.5f;
    heights.storey_height[0] = 2.9f;
    heights.storey_height[1] = 2.8f;
    heights.penthouse_storey_height = 2.0f;
    std::strcpy(vkcom.building_shape.axis_names_x[0], "あいう");
    roof::open_building_overlay({write_project("P")});

    ASSERT_EQ(building_overlay.level_count, 4);
    // Heights are given in metres and levels in millimetres, each level adding to the one below:
    // 500, then 500 + 2900, then + 2800, and the penthouse + 2000. Two storeys and a penthouse
    // therefore make four levels.
    const int32_t expected[] = {500, 3400, 6200, 8200};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(roof::level_elevation(level), expected[level]);
    // A level past the last, or below zero, answers 0 instead of reading outside the levels.
    EXPECT_EQ(roof::level_elevation(9), 0);
    EXPECT_EQ(roof::level_elevation(-1), 0);
    // Three characters go in and two whole ones come back, so the cut does not leave part of a
    // character behind.
    EXPECT_EQ(roof::x_line_name(0), "あい");
}

struct MemberEdgeCase {
    const char* name;
    std::function<void()> place;  // one member of storey 1 on X line 1 from Y line 1 to 2
    size_t wall_crossings;
    size_t beam_crossings;
};

// The record types differ but share the names of their four end fields, so one template fills them
// all. The kind picks the row of hcnt that counts the record; a count left at zero would leave the
// member out.
template <class Record>
void place_on_x_line_1(Record* table, int kind) {
    table[0] = Record{};
    table[0].start_x = 1;
    table[0].start_y = 1;
    table[0].end_x = 1;
    table[0].end_y = 2;
    vkcom.hcnt[kind][0] = 1;
}

const MemberEdgeCase member_edge_cases[] = {
    {"bearing_wall", [] { place_on_x_line_1(vkcom.w_h[0], 2); }, 1, 0},
    {"wall", [] { place_on_x_line_1(vkcom.k_h[0], 3); }, 1, 0},
    {"beam", [] { place_on_x_line_1(vkcom.g_h[0], 1); }, 0, 1},
};

class MemberEdgeTest : public RoofProjectTest,
                       public ::testing::WithParamInterface<MemberEdgeCase> {};

CASE_TEST(MemberEdgeTest, CrossingsFindTheMembersOfTheStorey) {
    set_spans({3.64, 3.64}, {2.73, 2.73, 2.73});
    vkcom.kai = 1;
    // The member has to be in vkcom before write_project runs, because the overlay is opened from
    // the project that call writes.
    GetParam().place();
    roof::open_building_overlay({write_project("P")});
    // The member spans y = 0 to 2730 at x = 0, so this segment crosses it midway, at (0, 1365).
    const model_segment across{{-500, 1365, 0}, {7780, 1365, 0}};
    const std::vector<model_point> walls = roof::wall_crossings(1, across);
    EXPECT_EQ(walls.size(), GetParam().wall_crossings);
    EXPECT_EQ(roof::beam_crossings(1, across).size(), GetParam().beam_crossings);
    for (const model_point& p : walls) {
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 1365.0);
    }
    // Level 0 carries no members.
    EXPECT_TRUE(roof::wall_crossings(0, across).empty());
    EXPECT_TRUE(roof::beam_crossings(0, across).empty());
}

CASE_TABLE(Cases, MemberEdgeTest, member_edge_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingOverlayTest, RefusedMemoryLeavesAnEmptyOverlay) {
    const std::string sample = copy_sample();
    roof::load_building_model({sample});
    // The model is loaded first so that the refusal falls on the block the segment build asks for.
    // The message is scripted before the build because the box opens inside it.
    roof::refuse_next_zeroed_block();
    platform::script_prompt(platform::PromptKind::fatal_box, "idseg malloc error", 0);
    EXPECT_EQ(roof::build_model_segments(), -1);
    EXPECT_EQ(building_overlay.cells, nullptr);
    // With no cells the questions answer not found, empty or 0, so callers need no check of their
    // own.
    EXPECT_FALSE(roof::nearest_grid_intersection(1, {0, 0, 0}).found);
    EXPECT_TRUE(roof::grid_line_crossings(1, {{-500, 1365, 0}, {7780, 1365, 0}}).empty());
    EXPECT_EQ(roof::level_elevation(1), 0);
    EXPECT_EQ(roof::x_line_name(0), "");
    // An empty result here shows that the scripted box did appear.
    EXPECT_TRUE(platform::finish_prompt_script().empty());
}

TEST_F(BuildingOverlayTest, MissingProjectGivesAGridOfNoStorey) {
    roof::open_building_overlay({folder.file("none")});
    EXPECT_EQ(building_overlay.storey_count, 0);
    // Even with no storey one level remains, so the level count is not zero.
    EXPECT_EQ(building_overlay.level_count, 1);
    EXPECT_TRUE(roof::storey_members(1, roof::overlay_member_kind::beam).empty());
}

}  // namespace
}  // namespace vk_test
