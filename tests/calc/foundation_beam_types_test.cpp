// The foundation-beam types of a storey, collected over the figure window.
#include "calc/foundation/foundation_beam_types.h"

#include "output/figure_page.h"
#include "output/page_windows.h"
#include "tests/calc/foundation_layouts.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// The figure window over the whole grid that the type walk is bounded by.
void set_up_whole_grid_figure() {
    int split_x = 0;
    int split_y = 0;
    setup_page_split(0, split_x, split_y);
    setup_figure_extent(0);
}

TEST(FoundationBeamTypeTest, BeamsOfOneSetAndSectionShareAType) {
    build_layout_f();
    set_up_whole_grid_figure();
    int default_type = -1;
    EXPECT_EQ(collect_foundation_beam_types(0, default_type), 2);
    EXPECT_EQ(default_type, 1);

    foundation_beam_type_entry type;
    type.beam_count = 99;
    get_foundation_beam_type(0, type);
    EXPECT_EQ(type.set_number, 1);
    EXPECT_FLOAT_EQ(type.rising_width, 15.0f);
    EXPECT_FLOAT_EQ(type.total_height, 70.0f);
    EXPECT_FLOAT_EQ(type.footing_width, 45.0f);
    EXPECT_FLOAT_EQ(type.slab_thickness, 15.0f);
    EXPECT_FLOAT_EQ(type.embedment, 0.3f);
    EXPECT_EQ(type.beam_count, 99);
    EXPECT_EQ(foundation_work.foundation_beam_types[0].beam_count, 3);
    get_foundation_beam_type(1, type);
    EXPECT_FLOAT_EQ(type.rising_width, 12.0f);
    EXPECT_EQ(foundation_work.foundation_beam_types[1].beam_count, 1);

    foundation_beam_type_entry untouched;
    untouched.set_number = 42;
    get_foundation_beam_type(2, untouched);
    get_foundation_beam_type(-1, untouched);
    EXPECT_EQ(untouched.set_number, 42);
}

TEST(FoundationBeamTypeTest, TheStripShapeSeparatesTypesOfStripFootingsOnly) {
    build_layout_f();
    set_up_whole_grid_figure();
    int default_type = 0;
    collect_foundation_beam_types(0, default_type);
    foundation_beam_type_entry key = foundation_work.foundation_beam_types[0];
    key.strip_shape = 1;
    EXPECT_EQ(find_foundation_beam_type(key), -1);
    vkcom.design_policy.mat_foundation_flag = 1;
    EXPECT_EQ(find_foundation_beam_type(key), 1);
}

TEST(FoundationBeamTypeTest, DummiesHaveNoTypeKey) {
    const layout_f_beams beams = build_layout_f();
    vkcom.foundation_beam_layout[beams.fb3 - 1].dummy() = 1;
    foundation_beam_type_entry key;
    EXPECT_EQ(foundation_beam_type_key(1, 0, 0, 0, key), -1);
    EXPECT_EQ(foundation_beam_type_key(0, 0, 0, 1, key), -1);  // FB1 passes, starts elsewhere
    EXPECT_EQ(foundation_beam_type_key(0, 0, 0, 0, key), 0);
}

TEST(FoundationBeamTypeTest, EveryDistinctTypeIsKept) {
    start_foundation_building(std::vector<double>(12, 1.0), std::vector<double>(10, 1.0));
    for (int k = 0; k < 120; ++k) {
        foundation_beam_spec shape{k % 12 + 1, k / 12 + 1, k % 12 + 2, k / 12 + 1};
        shape.rising_width = 10.0f + 0.5f * static_cast<float>(k);
        place_foundation_beam(0, shape);
    }
    set_up_whole_grid_figure();
    int default_type = 0;
    EXPECT_EQ(collect_foundation_beam_types(0, default_type), 120);
    EXPECT_EQ(default_type, 1);
    foundation_beam_type_entry last;
    get_foundation_beam_type(119, last);
    EXPECT_GT(last.rising_width, 10.0f);
}

}  // namespace
}  // namespace vk_test
