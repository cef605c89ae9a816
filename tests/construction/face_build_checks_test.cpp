// What a sheathed face may be built of: nail distances and pitches grouped by whole
// millimetres and judged at their limits, the board and nail kinds, and the studs, clearance
// and member sections around the boards.
#include "construction/face_build_checks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Two 12 mm boards, B1 and B2, with 15 mm to end and edge, 25 mm to the member and nails at
// 150 mm.
face_work_record two_boards() {
    // The record holds centimetres while the groups report millimetres: 1.5f comes back as 15, and
    // 1.2f is the 12 mm board. Both boards start alike, so a case changes just the value it is
    // about.
    face_work_record work;
    work.board_count = 2;
    work.material = 1;
    work.nail_kind = 1;
    work.thickness = 1.2f;
    for (int b = 0; b < 2; ++b) {
        board_work_record& board = work.boards[b];
        board.end_distance = board.edge_distance = 1.5f;
        board.member_distance = 2.5f;
        board.nail_pitch = 15.0f;
        std::strcpy(board.symbol, b == 0 ? "B1" : "B2");
    }
    return work;
}

struct Group {
    int mm;
    std::vector<int> boards;
    bool passes;
};

void expect_groups(const std::vector<board_group>& groups, const std::vector<Group>& expected,
                   const char* what) {
    // A differing count ends this helper before the loop can index past the shorter list. Only the
    // helper returns, so the caller goes on to its next case.
    ASSERT_EQ(groups.size(), expected.size()) << what;
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].mm, expected[i].mm) << what << " " << i;
        EXPECT_EQ(groups[i].boards, expected[i].boards) << what << " " << i;
        EXPECT_EQ(groups[i].passes, expected[i].passes) << what << " " << i;
    }
}

TEST(FaceBuildChecks, GroupsAndLimits) {
    struct Case {
        const char* what;
        std::function<void(face_work_record&)> change;
        // The accessors hand back a reference, and the lambdas below spell out that return type:
        // with a deduced type they would return a copy, and the reference would point at a
        // destroyed temporary.
        std::function<const std::vector<board_group>&(const face_build_checks&)> groups;
        std::vector<Group> expected;
    };
    const auto end = [](const face_build_checks& c) -> const std::vector<board_group>& {
        return c.distances[end_nail_distance];
    };
    const auto member = [](const face_build_checks& c) -> const std::vector<board_group>& {
        return c.distances[member_nail_distance];
    };
    const auto pitches = [](const face_build_checks& c) -> const std::vector<board_group>& {
        return c.pitches;
    };
    const Case cases[] = {
        {"equal distances make one group", [](face_work_record&) {}, end, {{15, {0, 1}, true}}},
        {"one whole millimetre makes one group",
         [](face_work_record& w) {
             // 15.2 mm and 15.8 mm both fall into group 15, so the fraction is dropped; rounding
             // would split them into 15 and 16.
             w.boards[0].end_distance = 1.52f;
             w.boards[1].end_distance = 1.58f;
         },
         end, {{15, {0, 1}, true}}},
        {"0.8 t governs a thick board: 12 mm passes 15 mm boards, 11 mm fails",
         [](face_work_record& w) {
             // 0.8 x 15 = 12 mm is the limit here, and a distance equal to it passes. Groups
             // follow the order of the boards and not their size: 12 comes before 11 here, and 74
             // before 75 in the pitch case.
             w.thickness = 1.5f;
             w.boards[0].end_distance = 1.2f;
             w.boards[1].end_distance = 1.1f;
         },
         end, {{12, {0}, true}, {11, {1}, false}}},
        {"10 mm governs a thin board",
         [](face_work_record& w) {
             // 0.8 x 9 = 7.2 mm would let a 9 mm distance pass, so the failure comes from the 10
             // mm minimum.
             w.thickness = 0.9f;
             w.boards[1].end_distance = 0.9f;
         },
         end, {{15, {0}, true}, {9, {1}, false}}},
        {"the member needs 20 mm",
         [](face_work_record& w) {
             w.boards[0].member_distance = 2.0f;
             // 1.9f is stored slightly below 1.9, yet the group has to read 19 and not 18.
             w.boards[1].member_distance = 1.9f;
         },
         member, {{20, {0}, true}, {19, {1}, false}}},
        {"a pitch passes at 75 mm",
         [](face_work_record& w) {
             w.boards[0].nail_pitch = 7.4f;
             w.boards[1].nail_pitch = 7.5f;
         },
         pitches, {{74, {0}, false}, {75, {1}, true}}},
    };
    for (const Case& c : cases) {
        face_work_record work = two_boards();
        c.change(work);
        // The accessor's reference points into the result of check_face_build, which must live
        // until expect_groups returns; keeping the calls in one expression ensures that.
        expect_groups(c.groups(check_face_build(work)), c.expected, c.what);
    }
}

TEST(FaceBuildChecks, BoardAndNailKinds) {
    // A board is known by its material or, failing that, by a thickness of 12 mm, so material 0
    // passes at 1.2f and fails at 0.9f. Nail kinds 0 and 8 lie just outside the accepted 1 to 7.
    struct Case {
        int material;
        float thickness;
        int nail_kind;
        bool board_known, nail_known;
    };
    const Case cases[] = {
        {1, 0.9f, 7, true, true},    // a board of the table, the last nail of the table
        {0, 1.2f, 1, true, true},    // a board outside the table, but 12 mm thick
        {0, 0.9f, 0, false, false},  // a thinner one; a nail outside the table
        {4, 0.9f, 8, false, false},
    };
    for (const Case& c : cases) {
        face_work_record work = two_boards();
        work.material = c.material;
        work.thickness = c.thickness;
        work.nail_kind = c.nail_kind;
        const face_build_checks checks = check_face_build(work);
        EXPECT_EQ(checks.board_known, c.board_known) << c.material << " " << c.thickness;
        EXPECT_EQ(checks.nail_known, c.nail_known) << c.nail_kind;
    }
}

TEST(FaceBuildChecks, StudsClearanceAndSections) {
    face_work_record surface = two_boards();
    surface.stud_pitch = 50.0f;
    // A pitch equal to the limit of 500 mm is still allowed; one millimetre more fails.
    EXPECT_TRUE(stud_pitch_passes(surface));
    surface.stud_pitch = 50.1f;
    EXPECT_FALSE(stud_pitch_passes(surface));

    between_post_work_record work;
    work.column_clearance = 0.3f;
    EXPECT_TRUE(column_clearance_as_intended(work));
    work.column_clearance = 0.4f;
    EXPECT_FALSE(column_clearance_as_intended(work));

    // A side of 105 mm passes; one of 104 mm fails, whichever side it is.
    work.left_column = {1, 10.5f, 10.5f};
    work.right_column = {1, 10.4f, 12.0f};
    work.lower_member = {1, 12.0f, 10.4f};
    work.upper_member = {1, 12.0f, 24.0f};
    // The verdicts are separate, so the failing right column and lower member leave the other two
    // passing.
    const framing_section_checks sections = check_framing_sections(work);
    EXPECT_TRUE(sections.left_column);
    EXPECT_FALSE(sections.right_column);
    EXPECT_FALSE(sections.lower_member);
    EXPECT_TRUE(sections.upper_member);
}

}  // namespace
