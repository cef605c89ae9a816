// Selecting an analysis case, the grid-line recount and the start of a new project.
#include "model/building_model.h"
#include "model/result_lists.h"
#include "model/case_zone_selection.h"
#include "model/new_project.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AnalysisCase, SelectionLeadsTheWorkingReferencesToTheCase) {
    reset_model(false);
    // Gives the node force block storage before its address is compared below; data() of an empty
    // container may be null.
    reserve_node_force_records(1);
    vkcom.w_h[0][0].bai = 2.0f;
    EXPECT_EQ(select_analysis_case(3), 0);
    EXPECT_EQ(get_analysis_case(), 3);
    for (int storey = 0; storey < storey_slot_count; ++storey)
        EXPECT_EQ(vkcom.w_h[storey], case_bearing_wall_tables[3][storey]);
    EXPECT_EQ(vkcom.kcal, vkcom.storey_result_blocks[3]);
    EXPECT_EQ(vkcom.node_force_block, result_lists.node_force_blocks[3].data());

    // Going back to case 0 moves the references again and leaves the multiplier of 2 set above as
    // it was.
    EXPECT_EQ(select_analysis_case(0), 0);
    EXPECT_EQ(get_analysis_case(), 0);
    EXPECT_EQ(vkcom.w_h[0], case_bearing_wall_tables[0][0]);
    EXPECT_EQ(vkcom.kcal, vkcom.storey_result_blocks[0]);
    EXPECT_EQ(vkcom.w_h[0][0].bai, 2.0f);
}

struct RecountCase {
    const char* name;
    std::vector<double> spans_x;  // from slot 1
    std::vector<double> spans_y;
    int spnmax_x;
    int spnmax_y;
};

class SpanRecount : public ::testing::TestWithParam<RecountCase> {};

// A direction with n spans has n + 1 grid lines, counted from slot 1 until a span is below
// 0.00001. The spans 0.91, 0.000009, 0.91 give 2 although a normal span follows, while a single
// span of exactly 0.00001 still counts and also gives 2. No spans leave one line. The count stops
// at 100, which 99 spans reach and 110 do not exceed.
CASE_TEST(SpanRecount, CountsTheGridLinesUpToTheFirstShortSpan) {
    reset_model(false);
    const RecountCase& c = GetParam();
    for (std::size_t k = 0; k < c.spans_x.size(); ++k)
        vkcom.building_shape.span_lengths_x[k + 1] = c.spans_x[k];
    for (std::size_t k = 0; k < c.spans_y.size(); ++k)
        vkcom.building_shape.span_lengths_y[k + 1] = c.spans_y[k];
    recount_spnmax();
    EXPECT_EQ(vkcom.spnmax[0], c.spnmax_x);
    EXPECT_EQ(vkcom.spnmax[1], c.spnmax_y);
}

CASE_TABLE(Cases, SpanRecount,
           vk_test::case_list(
               RecountCase{"no_spans", {}, {}, 1, 1},
               RecountCase{"each_direction_alone", {0.91, 0.91, 0.91}, {1.82}, 4, 2},
               RecountCase{
                   "stops_at_the_first_short_span", {0.91, 0.000009, 0.91}, {0.00001}, 2, 2},
               RecountCase{"at_most_100", std::vector<double>(110, 0.91),
                           std::vector<double>(99, 1.0), 100, 100}),
           [](const ::testing::TestParamInfo<RecountCase>& info) { return info.param.name; });

TEST(NewProject, ClearsTheNodeGridAndPresetsTheHeaderTexts) {
    reset_model(false);
    // Two nodes far apart, marked in different fields, stand in for the whole grid; a value left
    // in either would mean that part of the old project survived.
    vkcom.htbl[3][101][101].cc = 7;
    vkcom.htbl[0][0][0].za[2] = 3000;
    EXPECT_EQ(set_new_project_defaults(), 0);
    EXPECT_EQ(vkcom.htbl[3][101][101].cc, 0);
    EXPECT_EQ(vkcom.htbl[0][0][0].za[2], 0);
    EXPECT_STREQ(vkcom.general_items.file_header_text, "*******");
    EXPECT_STREQ(vkcom.general_items.file_second_line, "0");
    EXPECT_STREQ(vkcom.general_items.file_second_line_out, "0.00");
}

}  // namespace
