// The foundation beams as the foundation steps reach them: node accessors, the validity test,
// embedment, span outlines and searches, footing bands and the L-footing side.
#include "calc/foundation/foundation_beams.h"

#include "tests/calc/foundation_layouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace vk_test {
namespace {

struct xy {
    double x, y;
};

void expect_corners(const model_point* corners, const std::vector<xy>& expected) {
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 1e-9) << "corner " << k;
        EXPECT_NEAR(corners[k].y, expected[k].y, 1e-9) << "corner " << k;
    }
}

class FoundationBeamTest : public ::testing::Test {
protected:
    void SetUp() override { beams = build_layout_f(); }

    int at_node(int width_kind, int direction, int y, int x) {
        return foundation_beam_at_node(width_kind, direction, 0, y, x, width);
    }

    layout_f_beams beams{};
    double width = -1.0;
};

TEST_F(FoundationBeamTest, NodeAccessorsAnswerTheBeamStartingOrPassingAndItsWidth) {
    struct {
        int width_kind, direction, y, x, entry;
        double width;
    } cases[] = {
        {rising_wall_width, 0, 0, 0, beams.fb1, 150.0},   // FB1 starts
        {rising_wall_width, 0, 0, 1, -beams.fb1, 150.0},  // FB1 passes
        {rising_wall_width, 0, 0, 2, 0, 0.0},      // its end node is not marked
        {footing_band_width, 0, 0, 0, beams.fb1, 450.0},
        {rising_wall_width, 1, 0, 2, beams.fb4, 120.0},   // x equal to the span count
        {rising_wall_width, 1, 0, 3, 0, 0.0},      // one above it
        {rising_wall_width, 0, 1, 0, beams.fb2, 150.0},   // y equal to the span count
        {rising_wall_width, 0, 2, 0, 0, 0.0},
        {rising_wall_width, 0, -1, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at_node(c.width_kind, c.direction, c.y, c.x), c.entry)
            << c.direction << " " << c.y << " " << c.x;
        EXPECT_EQ(width, c.width);
    }
    EXPECT_EQ(foundation_beam_over_node(rising_wall_width, 0, 0, 0, 1, width), beams.fb1);
}

TEST_F(FoundationBeamTest, ARealBeamWithoutWidthIsInvisibleAndADummyIsFoundWhateverItsWidth) {
    vkcom.foundation_beam_layout[beams.fb1 - 1].rising_width() = 0.00001f;
    foundation_beam_record& fb3 = vkcom.foundation_beam_layout[beams.fb3 - 1];
    fb3.rising_width() = 0.0f;
    fb3.dummy() = 1;
    model_point out[4];
    EXPECT_EQ(at_node(rising_wall_width, 0, 0, 1), 0);
    EXPECT_EQ(find_foundation_beam_over_span(rising_wall_width, 0, 1, 0, 0, 1, out), 0);
    EXPECT_EQ(foundation_beam_on_edge(0, 0, {0, 0, 0}), 0);
    EXPECT_EQ(dummy_foundation_beam_at_node(0, 0, 0, 0), 0);
    EXPECT_EQ(at_node(rising_wall_width, 1, 0, 0), 0);
    EXPECT_EQ(dummy_foundation_beam_at_node(1, 0, 0, 0), beams.fb3);
}

TEST_F(FoundationBeamTest, NodeEntriesThatNameNoLiveBeamAreNoBeam) {
    vkcom.foundation_beam_layout[beams.fb2 - 1].start_x = -1;
    vkcom.htbl[0][0][0].fg[1] = 4001;
    vkcom.htbl[0][0][2].fg[1] = 5;  // above the beam count
    foundation_grid_rect rect{{7, 7, 7}, {7, 7, 7}};
    foundation_beam_grid_rect(0, 0, 1, 0, rect);
    EXPECT_EQ(rect.start.x, 7);
    EXPECT_EQ(at_node(rising_wall_width, 0, 1, 0), 0);
    EXPECT_EQ(at_node(rising_wall_width, 1, 0, 0), 0);
    EXPECT_EQ(at_node(rising_wall_width, 1, 0, 2), 0);
    EXPECT_EQ(dummy_foundation_beam_at_node(1, 0, 0, 0), 0);
    EXPECT_EQ(is_valid_foundation_beam(4001), 0);
}

TEST_F(FoundationBeamTest, StripFootingsNeedAFootingWidthAndASlabWhileAMatTakesEveryBeam) {
    struct {
        const char* name;
        float footing_width;
        int condition_set;
        float set_slab;  // of set 2
        int strip_valid;
    } cases[] = {{"complete", 45.0f, 1, 15.0f, 1},
                 {"no footing width", 0.0f, 1, 15.0f, 0},
                 {"set without slab", 45.0f, 1, 0.0f, 0},
                 {"set 12", 45.0f, 12, 15.0f, 0},
                 {"negative set", 45.0f, -1, 15.0f, 0}};
    for (const auto& c : cases) {
        foundation_beam_record& fb1 = vkcom.foundation_beam_layout[beams.fb1 - 1];
        fb1.footing_width() = c.footing_width;
        fb1.condition_set() = static_cast<int16_t>(c.condition_set);
        vkcom.foundation_beam_conditions[1].slab_thickness() = c.set_slab;
        vkcom.design_policy.mat_foundation_flag = 0;
        EXPECT_EQ(is_valid_foundation_beam(beams.fb1), c.strip_valid) << c.name;
        vkcom.design_policy.mat_foundation_flag = 1;
        EXPECT_EQ(is_valid_foundation_beam(beams.fb1), 1) << c.name;
    }
}

TEST_F(FoundationBeamTest, SetNumbersOutsideTheTenSetsNameNoSet) {
    foundation_beam_record& fb1 = vkcom.foundation_beam_layout[beams.fb1 - 1];
    vkcom.foundation_beam_conditions[9].strip_shape() = 7;
    vkcom.foundation_beam_conditions[9].slab_thickness() = 20.0f;
    struct {
        int condition_set, opening_set;
        bool has_set;
        int strip_shape;
        double slab;
        bool has_opening;
    } cases[] = {{9, 10, true, 0, 20.0, true}, {10, 11, false, 0, 0.0, false},
                 {-1, 0, false, 0, 0.0, false}, {0, 1, true, 0, 15.0, true}};
    for (const auto& c : cases) {
        fb1.condition_set() = static_cast<int16_t>(c.condition_set);
        fb1.opening_set() = static_cast<int16_t>(c.opening_set);
        EXPECT_EQ(beam_condition_set(fb1) != nullptr, c.has_set) << c.condition_set;
        EXPECT_EQ(beam_strip_shape(fb1), c.strip_shape) << c.condition_set;
        EXPECT_EQ(beam_slab_thickness(fb1), c.slab) << c.condition_set;
        EXPECT_EQ(beam_opening_set(fb1) != nullptr, c.has_opening) << c.opening_set;
    }
}

TEST_F(FoundationBeamTest, EmbedmentIsTheBeamsOwnOnlyWhenItsFlagIsSet) {
    foundation_beam_record& fb1 = vkcom.foundation_beam_layout[beams.fb1 - 1];
    fb1.embedment_depth() = 80.0f;
    fb1.use_own_embedment() = 1;
    EXPECT_NEAR(foundation_embedment_depth(beams.fb1), 0.8, 1e-6);
    fb1.use_own_embedment() = 0;
    EXPECT_NEAR(foundation_embedment_depth(beams.fb1), 0.3, 1e-6);
}

TEST_F(FoundationBeamTest, SpanOutlinesAreTheWallBandOverOneSpan) {
    model_point out[4];
    EXPECT_EQ(foundation_beam_span_outline(rising_wall_width, 0, 0, 0, 0, 0, 1, out), 1);
    expect_corners(out, {{2000, -75}, {4000, -75}, {4000, 75}, {2000, 75}});
    EXPECT_EQ(foundation_beam_span_outline(rising_wall_width, 0, 0, 0, 0, 0, 2, out), 0);
    EXPECT_EQ(foundation_beam_span_outline(rising_wall_width, 1, 0, 0, 0, 2, 0, out), 1);
    expect_corners(out, {{3940, 0}, {4060, 0}, {4060, 2000}, {3940, 2000}});
}

TEST_F(FoundationBeamTest, SearchesFindTheBeamCoveringASpanBackAlongItsLine) {
    model_point out[4];
    EXPECT_EQ(find_foundation_beam_over_span(rising_wall_width, 0, 1, 0, 0, 1, out), 1);
    expect_corners(out, {{2000, 0}, {4000, 0}});
    foundation_node node{9, 9, 9};
    model_segment segment;
    vkcom.htbl[0][1][1].fg[0] = 0;  // FB2 found from its start node
    EXPECT_EQ(find_foundation_beam_start_outline(0, 0, 1, 1, node, segment), 1);
    EXPECT_EQ(node.x, 0);
    EXPECT_EQ(node.y, 1);
    expect_corners(&segment.start, {{2000, 2000}, {4000, 2000}});
    EXPECT_EQ(find_foundation_beam_start(1, 0, 0, 1, node), 0);  // no beam on X2
    EXPECT_EQ(find_foundation_beam_start(0, 0, 0, 2, node), 0);  // beyond the last span
}

TEST_F(FoundationBeamTest, EccentricFootingBandsReachFurtherOnTheirSide) {
    const model_segment along_x{{0, 0, 0}, {2000, 0, 0}};
    const model_segment along_y{{0, 0, 0}, {0, 2000, 0}};
    condition_entry& set = vkcom.foundation_beam_conditions[0];
    struct {
        const char* name;
        int shape, direction, swap;
        float eccentricity;
        const model_segment& span;
        std::vector<xy> corners;
    } cases[] = {
        {"L", 1, 0, 0, 0.0f, along_x, {{0, -75}, {2000, -75}, {2000, 375}, {0, 375}}},
        {"L swapped", 1, 0, 1, 0.0f, along_x, {{0, -375}, {2000, -375}, {2000, 75}, {0, 75}}},
        {"T eccentric", 2, 0, 0, 5.0f, along_x,
         {{0, -175}, {2000, -175}, {2000, 275}, {0, 275}}},
        {"L along Y", 1, 1, 0, 0.0f, along_y, {{-75, 0}, {375, 0}, {375, 2000}, {-75, 2000}}},
    };
    for (const auto& c : cases) {
        set.strip_shape() = static_cast<int16_t>(c.shape);
        set.eccentric_distance() = c.eccentricity;
        model_point corners[4];
        eccentric_footing_band(c.direction, c.swap, beams.fb1, c.span, corners);
        SCOPED_TRACE(c.name);
        expect_corners(corners, c.corners);
    }
}

TEST_F(FoundationBeamTest, AnLFootingTurnsToTheLowerSideWhereNoCrossingBeamStartsAtItsEnds) {
    foundation_grid_rect fb1;
    foundation_grid_rect fb2;
    foundation_beam_grid_rect(0, 0, 0, 0, fb1);
    foundation_beam_grid_rect(0, 0, 1, 0, fb2);
    EXPECT_EQ(fb2.start.y, 2);
    EXPECT_EQ(fb2.end.x, 3);
    EXPECT_EQ(l_footing_side_swap(1, 0, fb1), 0);
    EXPECT_EQ(l_footing_side_swap(1, 0, fb2), 1);

    vkcom.foundation_beam_conditions[0].strip_shape() = 1;
    model_point out[4];
    EXPECT_EQ(foundation_beam_span_outline(footing_band_width, 0, 0, 0, 1, 0, 0, out), 1);
    expect_corners(out, {{0, 1625}, {2000, 1625}, {2000, 2075}, {0, 2075}});
}

TEST(FoundationNodeTest, StoredNodesBecomeGridIndicesAndNumbersAreListedOnce) {
    const foundation_node node = to_zero_based_node({3, 2, 1});
    EXPECT_EQ(node.x, 2);
    EXPECT_EQ(node.y, 1);
    EXPECT_EQ(node.level, 1);
    std::vector<int16_t> list;
    EXPECT_EQ(add_unique_number(list, 4), 1);
    EXPECT_EQ(add_unique_number(list, 7), 2);
    EXPECT_EQ(add_unique_number(list, 4), 2);
}

TEST(FoundationStoreyTest, TheWalkLeavesOutAConcreteFirstStorey) {
    start_foundation_building({2.0}, {2.0});
    vkcom.kai = 3;
    EXPECT_EQ(foundation_storeys(), (std::vector<int>{2, 1, 0}));
    vkcom.building_shape.structure_kind = 2;
    EXPECT_EQ(foundation_storeys(), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace vk_test
