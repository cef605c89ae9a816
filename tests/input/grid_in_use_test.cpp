// The grid page keeps the grid the building stands on: a span of 0 typed before a line that a
// member, a setting, a region, a room, a moved node or the zone boundary uses is not stored
// (the file could not be read back), and the user is told; one typed after it ends the grid.
#include "input/grid_line_page.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "platform/prompt_script.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/member_placement.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <string>

namespace vk_test {
namespace {

// What stands on line 5 of X (direction 0) or Y (direction 1).
struct in_use_case {
    const char* name;
    int direction;
    std::function<void()> place;
};

void column_on_x5() {
    column_record& column = vkcom.c_h[0][0];
    column = column_record{};
    column.k = 1;
    column.grid_x = 5;
    column.grid_y = 1;
    vkcom.hcnt[column_kind][0] = 1;
}

const in_use_case in_use_cases[] = {
    {"Column", 0, column_on_x5},
    {"ColumnOnY5", 1,
     [] {
         column_on_x5();
         vkcom.c_h[0][0].grid_x = 1;
         vkcom.c_h[0][0].grid_y = 5;
     }},
    {"Beam", 0,
     [] {
         vkcom.g_h[1][0] = beam_record{};
         vkcom.g_h[1][0].dt = 1;
         place(vkcom.g_h[1][0], 4, 1, 5, 1);
         vkcom.hcnt[beam_kind][1] = 1;
     }},
    {"BearingWall", 0,
     [] {
         vkcom.w_h[0][0] = bearing_wall_record{};
         place(vkcom.w_h[0][0], 5, 1, 5, 2);
         vkcom.hcnt[bearing_wall_kind][0] = 1;
     }},
    {"Wall", 0,
     [] {
         vkcom.k_h[0][0] = wall_record{};
         place(vkcom.k_h[0][0], 5, 1, 5, 2);
         vkcom.hcnt[wall_kind][0] = 1;
     }},
    {"BeamSetting", 0,
     [] {
         beam_spec_record& setting = vkcom.beam_spec_table_ptr[0];
         setting = beam_spec_record{};
         setting.storey = 1;
         place(setting, 4, 1, 5, 1);
         vkcom.hcnt[beam_spec_kind][0] = 1;
     }},
    {"FoundationBeam", 0,
     [] {
         foundation_beam_record& beam = vkcom.foundation_beam_layout[0];
         beam = foundation_beam_record{};
         beam.storey = 1;
         place(beam, 5, 1, 5, 2);
         vkcom.hcnt[foundation_beam_kind][0] = 1;
     }},
    {"SimplifiedRegion", 0,
     [] {
         int16_t* values = vkcom.simplified_regions[0][0].region_values;
         values[0] = 4, values[1] = 1, values[2] = 5, values[3] = 2;
         vkcom.hcnt[region_kind][0] = 1;
     }},
    {"Room", 0,
     [] {
         int32_t* values = vkcom.room_names[0][0].room_values;
         values[0] = 1, values[1] = 1, values[2] = 5, values[3] = 2;
         vkcom.room_count[0] = 1;
     }},
    {"MovedNode", 0,
     [] {
         for (int storey = 0; storey < storey_slot_count; ++storey)
             vkcom.htbl[storey][0][4].node_move_x = 100.0;
     }},
    {"ZoneBoundary", 0,
     [] {
         vkcom.zone_info.zone_direction = 0;
         vkcom.zone_info.zone_boundary_line = 5;
     }},
};

class GridInUse : public TextInputTest, public ::testing::WithParamInterface<in_use_case> {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        GetParam().place();
        form().Label81Click();
    }

    // Types a span into the cell of `line` (from 1) of the case's direction.
    void type_span(int line, const char* span) {
        form().grid_lines->StringGrid1.set_cell(GetParam().direction == 0 ? 2 : 4, line + 1, span);
    }
    // The message that refuses a zero before line 5, naming it.
    void expect_line_five_named_in_use() {
        const building_shape_area& shape = vkcom.building_shape;
        const char(&line_five)[8] =
            (GetParam().direction == 0 ? shape.axis_names_x : shape.axis_names_y)[4];
        platform::script_prompt(
            platform::PromptKind::confirm_box,
            field_text(line_five) +
                "通りまで使用するデータがあるため、その手前の通りの間隔を0にできません");
    }
    double& span(int line) {
        building_shape_area& shape = vkcom.building_shape;
        return (GetParam().direction == 0 ? shape.span_lengths_x : shape.span_lengths_y)[line];
    }
    // The project saved and read back.
    int saved_and_read() {
        const std::string path = folder.file("P.VKP");
        EXPECT_EQ(write_project_file(path.c_str()), 0);
        return read_project_file(path.c_str());
    }
    TempFolder folder;
};

CASE_TEST(GridInUse, AZeroSpanBeforeItsLineIsNotStored) {
    const double held = span(3);
    type_span(3, "0");
    expect_line_five_named_in_use();
    form().Label82Click();
    EXPECT_EQ(span(3), held);
    EXPECT_EQ(form().grid_lines->StringGrid1.cell(GetParam().direction == 0 ? 2 : 4, 4), "910");
    EXPECT_EQ(saved_and_read(), 0);
}

// Only the zero that would end the grid goes back: a span typed beside it is stored.
CASE_TEST(GridInUse, ASpanTypedBesideTheRefusedZeroIsStored) {
    type_span(1, "1900");
    type_span(3, "0");
    expect_line_five_named_in_use();
    form().Label82Click();
    EXPECT_DOUBLE_EQ(span(1), 1.9);
    EXPECT_EQ(form().grid_lines->StringGrid1.cell(GetParam().direction == 0 ? 2 : 4, 2), "1900");
    EXPECT_EQ(saved_and_read(), 0);
}

CASE_TEST(GridInUse, AZeroSpanAfterItsLineEndsTheGrid) {
    type_span(5, "0");
    form().Label82Click();
    EXPECT_EQ(span(5), 0.0);
    EXPECT_EQ(vkcom.spnmax[GetParam().direction], 5);
    EXPECT_EQ(saved_and_read(), 0);
}

CASE_TABLE(Uses, GridInUse, in_use_cases, case_name());

}  // namespace
}  // namespace vk_test
