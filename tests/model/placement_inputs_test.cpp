// The placement inputs kept among the stored words of the member records: they survive a
// write and a read of the project, and every analysis case carries the bearing-wall inputs
// of case 0.
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/project_file.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/sample_building.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vk_test {
namespace {

// One input of a first record of storey 1: how to reach it, and the value set in the test.
struct placement_input {
    const char* name;
    // set and get look the field up again at each call and hold no copy of it, so the same input
    // can be set before the write and checked after the read.
    std::function<void(double)> set;
    std::function<double()> get;
    // Compared exactly after the round trip, so it has to be a number that the field's type holds
    // without rounding, such as 0.25 for a float.
    double value;
};

// Field has to be named in the call, because a lambda does not let the compiler deduce the
// argument of std::function. Both closures capture field by value and so stay usable after this
// function returns.
template <class Field>
placement_input input(const char* name, std::function<Field&()> field, double value) {
    return {name, [field](double v) { field() = static_cast<Field>(v); },
            [field] { return static_cast<double>(field()); }, value};
}

std::vector<placement_input> placement_inputs() {
    // The reference in the return type is essential here and in the next three: without it the
    // lambda would return a copy, and a value set through it would never reach the model.
    auto column = [] () -> column_record& { return vkcom.c_h[0][0]; };
    auto beam = [] () -> beam_record& { return vkcom.g_h[0][0]; };
    // Goes through case 0 directly and not through w_h, which gives a different record once
    // another case is selected.
    auto wall = [] () -> bearing_wall_record& { return vkcom.case_wall_tables[0][0][0]; };
    auto plain = [] () -> wall_record& { return vkcom.k_h[0][0]; };
    // The values for one bearing wall all differ (0.25, 1, 2, 7, 8, 9), so two of its words
    // exchanged in the file would show. The closures capture the record lambdas by value, as the
    // locals end with this function.
    return {
        input<int16_t>("column user_group", [=]() -> int16_t& { return column().user_group(); }, 3),
        input<int16_t>("column placed_joint", [=]() -> int16_t& { return column().placed_joint(); }, 4),
        input<int16_t>("column base_shape", [=]() -> int16_t& { return column().base_shape(); }, 3),
        input<float>("column size_y", [=]() -> float& { return column().size_y(); }, 12),
        input<float>("column base_value", [=]() -> float& { return column().base_value(); }, 25),
        input<int16_t>("beam beam_group", [=]() -> int16_t& { return beam().beam_group(); }, 5),
        input<int16_t>("beam line_load_no", [=]() -> int16_t& { return beam().line_load_no(); }, 6),
        input<float>("wall stiffness_reduction",
                     [=]() -> float& { return wall().stiffness_reduction(); }, 0.25),
        input<int16_t>("wall no_auto_reduction",
                       [=]() -> int16_t& { return wall().no_auto_reduction(); }, 1),
        input<int16_t>("wall wall_load_selection",
                       [=]() -> int16_t& { return wall().wall_load_selection(); }, 2),
        input<int16_t>("wall wall_spec_no", [=]() -> int16_t& { return wall().wall_spec_no(); }, 7),
        input<int16_t>("wall beam_group", [=]() -> int16_t& { return wall().beam_group(); }, 8),
        input<int16_t>("wall line_load_no", [=]() -> int16_t& { return wall().line_load_no(); }, 9),
        input<int16_t>("plain wall wall_load_selection",
                       [=]() -> int16_t& { return plain().wall_load_selection(); }, 3),
        input<int16_t>("plain wall beam_group", [=]() -> int16_t& { return plain().beam_group(); }, 4),
        input<int16_t>("plain wall line_load_no",
                       [=]() -> int16_t& { return plain().line_load_no(); }, 5),
    };
}

TEST(PlacementInputs, SurviveTheProjectFileAndReachEveryCase) {
    TempFolder folder;
    reset_model(true);
    enter_new_project_shape();
    add_sample_building();
    // The test enters its own plain wall, from (2, 2) to (2, 3), and counts it as live on storey
    // 1, so that the file carries its inputs too.
    wall_record& plain = vkcom.k_h[0][0];
    plain.start_x = 2;
    plain.start_y = 2;
    plain.end_x = 2;
    plain.end_y = 3;
    vkcom.hcnt[3][0] = 1;
    const std::vector<placement_input> inputs = placement_inputs();
    // The inputs go in after the building has been entered, so that entering it cannot overwrite
    // them.
    for (const placement_input& in : inputs) in.set(in.value);
    const std::string path = folder.file("inputs.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    // Clears the model between write and read; otherwise the values checked below could be left
    // over from before the write.
    reset_model(true);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    for (const placement_input& in : inputs) EXPECT_EQ(in.get(), in.value) << in.name;

    ASSERT_EQ(select_analysis_case(3), 0);
    bearing_wall_record& base = vkcom.case_wall_tables[0][0][0];
    bearing_wall_record& wall = vkcom.w_h[0][0];
    // Case 3 has to give a record of its own, or the comparison with case 0 below would compare a
    // record with itself.
    ASSERT_NE(&wall, &base);
    EXPECT_EQ(wall.stiffness_reduction(), base.stiffness_reduction());
    EXPECT_EQ(wall.no_auto_reduction(), 1);
    EXPECT_EQ(wall.wall_load_selection(), 2);
    EXPECT_EQ(wall.wall_spec_no(), 7);
}

}  // namespace
}  // namespace vk_test
