// Which construction lists the report shows, on the two-storey building of the list tests:
// the make-ups, faces and boards in use, the wall faces that get derivation pages, and the
// small routines behind them.
#include "construction/make_up_lists_in_use.h"

#include "tests/construction/list_building.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Numbers = std::vector<int>;

// Pairs one edit of the standard building with the numbers expected back. `change` runs after the
// building is finished and its multipliers are computed, and nothing is recomputed afterwards, so
// an edit reaches the lists just as it was written.
struct ListsCase {
    const char* name;
    std::function<void()> change;
    int kind;
    Numbers make_ups;
    Numbers faces;
    Numbers boards;
};

// As built, floor faces 1 and 2 both sit on board 2, which therefore appears once in the floor
// lists.
const ListsCase lists_cases[] = {
    {"WallListsAsBuilt", {}, wall_list_tables, {1, 2}, {1}, {1}},
    {"FloorListsAsBuilt", {}, floor_list_tables, {1, 2}, {1, 2}, {2}},
    {"FaceWithoutUsableBoardIsNotListed",
     [] { list_entry(spec_list_kind::board, 1).floats[board_nail_pitch] = 0.0f; },
     wall_list_tables,
     {1, 2},
     {},
     {}},
    // W1 over F3 (board 2), W2 over F1 and F3: each face and board once, ascending.
    {"SharedFacesListedOnceInOrder",
     [] {
         fill_board(2);
         fill_face(3, wall_kind_surface, 2);
         // W1 names face 3 before W2 names face 1, so plain collection order would give 3, 1, 3.
         // Expecting {1, 3} pins both the sorting and the removal of repeats.
         list_entry(spec_list_kind::wall_spec, 1).ints[wall_spec_face_1] = 3;
         list_entry(spec_list_kind::wall_spec, 2).ints[wall_spec_face_1] = 1;
         list_entry(spec_list_kind::wall_spec, 2).ints[wall_spec_face_2] = 3;
     },
     wall_list_tables,
     {1, 2},
     {1, 3},
     {1, 2}},
    {"FloorMakeUpWithoutAdoptedMultiplier",
     [] { list_entry(spec_list_kind::floor_spec, 2).floats[floor_spec_adopted] = 0.0f; },
     floor_list_tables,
     {1},
     {1},
     {2}},
    {"NoMakeUpInUse",
     [] {
         // Overwriting the first character with a space is enough to take a make-up out of use;
         // the rest of the text stays.
         for (int number : {1, 2}) list_entry(spec_list_kind::wall_spec, number).texts[1][0] = ' ';
     },
     wall_list_tables,
     {},
     {},
     {}},
};

class SpecListsInUse : public ::testing::TestWithParam<ListsCase> {};

CASE_TEST(SpecListsInUse, Numbers) {
    const ListsCase& c = GetParam();
    start_list_building();
    // An empty std::function throws when called, and the as-built rows have no change to run.
    if (c.change) c.change();
    const spec_lists_in_use lists = spec_lists_in_use_of(c.kind);
    EXPECT_EQ(lists.make_ups, c.make_ups);
    EXPECT_EQ(lists.faces, c.faces);
    EXPECT_EQ(lists.boards, c.boards);
    // The flag follows the faces, not the make-ups: with board 1 unusable, make-ups 1 and 2 are
    // still listed but the flag is false.
    EXPECT_EQ(lists.faces_and_boards_listed(), !c.faces.empty());
}

CASE_TABLE(Cases, SpecListsInUse, lists_cases, case_name());

TEST(WallFacePages, SurfaceFaceOfTheMakeUpInUse) {
    start_list_building();
    const std::vector<wall_face_page> pages = wall_face_pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].make_up, 1);
    // Slots count from 0, while make-ups and faces count from 1.
    EXPECT_EQ(pages[0].slot, 0);
    EXPECT_EQ(pages[0].face, 1);
    EXPECT_FALSE(pages[0].between_post);
    // No wall has been placed yet, and a surface face still gets its page, with an empty storey
    // list.
    EXPECT_EQ(pages[0].storeys, Numbers{});
}

// W1 over a between-post face, with a bearing wall of W1 on storey 1 of 2 only.
TEST(WallFacePages, BetweenPostFaceOnTheStoreysThatUseIt) {
    start_list_building();
    between_post_make_up();
    EXPECT_TRUE(wall_face_pages().empty());

    // Without a wall the between-post face has no page; this wall brings it in. The node value -1
    // still leads to the wall, so a negative number is a usable reference and not an empty slot.
    add_w1_wall(0, -1);
    EXPECT_EQ(wall_spec_used_on_storey(1, 0), 1);
    // The storey argument is an index from 0, so this asks about the upper storey, where no wall
    // stands.
    EXPECT_EQ(wall_spec_used_on_storey(1, 1), 0);
    EXPECT_EQ(wall_spec_used_on_storey(2, 0), 0);
    const std::vector<wall_face_page> pages = wall_face_pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].between_post);
    EXPECT_EQ(pages[0].face, 1);
    EXPECT_EQ(pages[0].storeys, Numbers{0});
}

TEST(WallFacePages, NodeWallNumberOutsideTheTableIsNoWall) {
    start_list_building();
    // 3000 fits in int16_t and reaches the node unchanged. The wall itself carries W1, but it is
    // found through the node, so a bad number there hides it.
    add_w1_wall(0, 3000);
    EXPECT_EQ(wall_spec_used_on_storey(1, 0), 0);
    EXPECT_EQ(wall_spec_used_on_storey(1, 7), 0);
}

TEST(SpecListRoutines, SmallRoutines) {
    start_list_building();
    std::string ids;
    EXPECT_EQ(capacity_curve_ids(0, ids), 0);
    EXPECT_EQ(ids, "");
    // Here 0 means a valid board was found and -1 means none, so the result must not be read as a
    // truth value.
    EXPECT_EQ(face_has_valid_board(wall_list_tables, 1), 0);
    EXPECT_EQ(face_has_valid_board(wall_list_tables, 0), -1);
    EXPECT_EQ(face_has_valid_board(wall_list_tables, 150), -1);
    const int list[] = {4, 2, 9};
    // The second argument limits the search: 2 is found at index 1 and gives 0, while 9 sits at
    // index 2, past a length of 2, and gives 1.
    EXPECT_EQ(number_not_in_list(2, 3, list), 0);
    EXPECT_EQ(number_not_in_list(9, 2, list), 1);
}

}  // namespace
}  // namespace vk_test
