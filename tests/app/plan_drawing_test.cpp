// The placement editor's plan: pixel mapping, items drawn and erased by exclusive-or, the
// annotations, and the centroid and rigidity markers.
#include "app/plan_drawing.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "platform/text.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/figure_grid.h"
#include "tests/support/sample_building.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vk_test {
namespace {

// Fixture for drawing single plan items on the sample building. It works with two recorders: the
// inherited `recorder` holds what reaches the plan canvas, while `text_recorder` holds what is
// written on Image1, where annotation texts are set before they are copied across. A test that
// checks both wording and position has to start both with record_plan() and record_texts() before
// it draws.
class PlanDrawing : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        add_sample_building();
    }

    // The texts written onto the plan from now on, in order.
    platform::CanvasRecorder& record_texts() {
        // A fresh recorder on each call drops the texts of earlier draws, so a test that loops
        // over cases compares just the current one.
        text_recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(Haiti->Image1.canvas(), text_recorder);
        return *text_recorder;
    }

    // Dereferences text_recorder, which is null until record_texts() has run. Texts keep their
    // drawing order and add up over several draws until the next record_texts().
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const platform::CanvasRecord& r : text_recorder->records())
            if (r.operation == "text_out") out.push_back(r.text);
        return out;
    }

    // Where the texts went on the plan: the top-left corners of the copies.
    std::vector<platform::Point> text_corners() const {
        // Reads the plan's recorder, not the one on Image1: a text arrives on the plan as a
        // copy_rect whose first two arguments are its left and top. Without record_plan() before
        // the draw there is nothing to read here.
        std::vector<platform::Point> out;
        for (const platform::CanvasRecord& r : recorder->records())
            if (r.operation == "copy_rect") out.push_back({r.arguments[0], r.arguments[1]});
        return out;
    }

    // Owned jointly with whatever attach_recorder keeps for the Image1 canvas; null until
    // record_texts() is called.
    std::shared_ptr<platform::CanvasRecorder> text_recorder;
};

// At scale 75 one millimetre is 3 / 75 = 0.04 pixels, so x = 3640 gives 50 + 145.6 = 195.6, cut to
// 195. Plan y grows upward and pixel y downward, hence the subtraction from the origin. Huge
// coordinates stop at 100000000 and NaN becomes 0, which keeps the conversion to int defined.
TEST_F(PlanDrawing, PlanPointsBecomePixelsOfTheScale) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The plan point (0, 0) sits one margin in from the left and bottom edges: (50, 2350) on the
    // canvas of side 2400.
    const double margin_x = plan_margin_pixels, margin_y = plan_canvas_side - plan_margin_pixels;
    const struct {
        const char* scale;
        double origin_x, origin_y;  // canvas pixel of the plan point (0, 0)
        double x, y;
        int px, py;
    } cases[] = {
        {"75", margin_x, margin_y, 3640, 0, 195, 2350},
        {"-75", margin_x, margin_y, 3640, 0, -95, 2350},  // truncation toward zero
        {"75", margin_x, margin_y, 1e30, -1e30, 100000000, 100000000},
        {"75", margin_x, margin_y, nan, nan, 0, 0},
        // The building centred on the canvas: x = trunc(1000 + 145.6), y = trunc(1300 - 109.2).
        {"75", 1000, 1300, 3640, 2730, 1145, 1190},
    };
    THaiti& form = open_editor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        form.Edit1.set_text(c.scale);
        form.plan_origin_x = c.origin_x;
        form.plan_origin_y = c.origin_y;
        int px = 0, py = 0;
        plan_to_pixels(form, 1, &c.x, &c.y, &px, &py);
        EXPECT_EQ(px, c.px);
        EXPECT_EQ(py, c.py);
    }
    form.Edit1.set_text("75");
    // The loop leaves the origin of its last row, (1000, 1300), on the form; without this reset
    // the second half would not give 195 again.
    put_plan_origin_at_margin();
    equal_spacing_flag = 1;
    double x = 0, y = 0;
    node_plan_position(0, 4, 0, x, y);
    // With equal spacing a grid line stands every 910 mm whatever the real spans: index 4 gives 4
    // x 910 = 3640, the x of the first table row, so the pixel must match that row too.
    EXPECT_EQ(x, 3640.0);
    int px = 0, py = 0;
    plan_to_pixels(form, 1, &x, &y, &px, &py);
    EXPECT_EQ(px, 195);
}

// Every member kind the plan shows, each at a node of the sample building.
void add_every_item() {
    // Node entries such as `cc` and `tw` hold a member's slot number counted from 1, with 0 for
    // none. The code subtracts 1 without a check, so it relies on the sample building having a
    // column and walls in both directions at its first node.
    column_record& column = vkcom.c_h[0][vkcom.htbl[0][0][0].cc - 1];
    column.check_mark = -1;
    column.OPT = 1;
    column.size_y() = 12.0f;
    column.base_shape() = 3;
    column.base_value() = 25.0f;
    column.placed_joint() = 1;
    column.user_group() = 2;
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[0];
    std::strcpy(joint.symbol, "N1");

    bearing_wall_record& wall = vkcom.w_h[0][vkcom.htbl[0][0][0].tw[0] - 1];
    // Specification numbers also count from 1: number 3 picks wall_spec_list[2], filled in just
    // below.
    wall.wall_spec_no() = 3;
    vkcom.wall_floor_spec_tables.wall_spec_list[2].floats[1] = 2.5f;
    std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[2].texts[1], "W3");
    wall.brace_spec() = 3;
    wall.brace_shape() = 1;
    wall.shared_flag = 1;
    wall.zone_share = 0.5f;
    wall.stiffness_reduction() = 0.2f;
    wall.beam_reduction = 0.1f;
    wall.beam_group() = 4;
    wall.line_load_no() = 2;
    vkcom.w_h[0][vkcom.htbl[0][0][0].tw[1] - 1].brace_shape() = 3;
    vkcom.w_h[0][vkcom.htbl[0][0][0].tw[1] - 1].brace_spec() = 2;

    const struct {
        int x1, y1, x2, y2, dt;
    } beams[] = {{1, 2, 3, 2, 8}, {1, 3, 2, 3, 272}, {2, 3, 3, 3, 288}, {3, 2, 3, 3, 2}};
    for (const auto& b : beams) {
        // Takes the slot at the current count and then raises the count, so these beams follow the
        // ones the sample already has.
        beam_record& beam = vkcom.g_h[0][vkcom.hcnt[beam_kind][0]++];
        beam = {};
        beam.start_x = static_cast<int16_t>(b.x1);
        beam.start_y = static_cast<int16_t>(b.y1);
        beam.end_x = static_cast<int16_t>(b.x2);
        beam.end_y = static_cast<int16_t>(b.y2);
        beam.dt = static_cast<int16_t>(b.dt);
    }
    wall_record& plain_wall = vkcom.k_h[0][vkcom.hcnt[wall_kind][0]++];
    plain_wall.start_x = 2;
    plain_wall.start_y = 2;
    plain_wall.end_x = 2;
    plain_wall.end_y = 3;
    plain_wall.wall_load_selection() = 1;
    plain_wall.shared_flag = 1;
    plain_wall.zone_share = 0.5f;

    vkcom.simplified_regions[0][0] = {{1, 1, 3, 4, 1, 0, 0, 0}, {}};
    // The count is set, not raised: the region replaces whatever the storey had. The beam setting
    // and the foundation beam below are entered in the same way.
    vkcom.hcnt[region_kind][0] = 1;
    beam_spec_record& setting = vkcom.beam_spec_table_ptr[0];
    setting.storey = 1;
    setting.kind_code = 272;
    setting.start_x = 2;
    setting.start_y = 1;
    setting.end_x = 2;
    setting.end_y = 4;
    setting.spec_width = 10.5f;
    setting.spec_depth = 24.0f;
    setting.spec_grade = 2;
    setting.added_w = 100.0f;
    setting.added_p = 50.0f;
    setting.i_reduction_complement = 0.1f;
    vkcom.hcnt[beam_spec_kind][0] = 1;
    foundation_beam_record& footing = vkcom.foundation_beam_layout[0];
    footing.storey = 1;
    footing.start_x = 1;
    footing.start_y = 1;
    footing.end_x = 3;
    footing.end_y = 1;
    footing.rising_width() = 15.0f;
    footing.rising_height() = 40.0f;
    footing.use_own_embedment() = 1;
    footing.embedment_depth() = 24.0f;
    footing.opening_set() = 1;
    footing.opening_position() = 100.0f;
    vkcom.foundation_beam_openings[0].condition_reals[5] = 60.0f;
    vkcom.hcnt[foundation_beam_kind][0] = 1;
    // The records above went straight into the lists. Members are looked up through the node
    // entries, so these must be rebuilt before a node can lead to the new beams and wall.
    rebuild_node_index();

    // The grid is indexed storey, y, x from 0, so this is the node at X2/Y2.
    node_record& centre = vkcom.htbl[0][1][1];
    centre.brace_corners() = 15;
    centre.node_move_x = 100.0;
    centre.node_move_y = 50.0;
    vkcom.htbl[0][0][0].attic_height = 2400;
    vkcom.htbl[0][0][1].attic_height = 2400;
    // Floor cells are indexed one higher than nodes: s_h[0][2][2] belongs to the node
    // htbl[0][1][1], which the item table draws as item 3 at node 1 1.
    vkcom.s_h[0][2][2].joistless_code = 1;
}

// Shows every annotation group and ticks every display check box, without redraws.
void show_every_annotation(THaiti& form) {
    // The list type is spelled out because the pointers are to different control classes, from
    // which a plain braced list could not deduce one element type. The check boxes below share a
    // class and need no such help.
    for (platform::Control* shown : std::initializer_list<platform::Control*>{
             &form.GroupBox1, &form.GroupBox2, &form.GroupBox3, &form.GroupBox4, &form.GroupBox5,
             &form.GroupBox6, &form.GroupBox9, &form.GroupBox10, &form.GroupBox11,
             &form.GroupBox12, &form.GroupBox13, &form.ListBox2, &form.ListBox6, &form.Panel8,
             &form.CheckBox19, &form.Edit10})
        shown->show();
    for (platform::CheckBox* box :
         {&form.CheckBox4, &form.CheckBox5, &form.CheckBox6, &form.CheckBox7, &form.CheckBox8,
          &form.CheckBox9, &form.CheckBox10, &form.CheckBox11, &form.CheckBox12, &form.CheckBox13,
          &form.CheckBox14, &form.CheckBox15, &form.CheckBox16, &form.CheckBox17, &form.CheckBox18,
          &form.CheckBox19, &form.CheckBox20, &form.CheckBox22, &form.CheckBox25, &form.CheckBox26,
          &form.CheckBox27, &form.CheckBox28, &form.CheckBox30, &form.CheckBox31, &form.CheckBox32,
          &form.CheckBox33, &form.CheckBox36, &form.CheckBox38, &form.CheckBox39, &form.CheckBox40,
          &form.CheckBox41}) {
        // Lives for one pass of the loop, so each box gets its change handling back as soon as it
        // has been ticked.
        platform::QuietChanges quiet(*box);
        box->set_checked(true);
    }
}

// Exclusive-or drawing is its own inverse: the second draw flips back the pixels the first one
// flipped. Anything painted in another pen mode, or placed differently the second time, would stay
// behind and fail the last comparison. The editor depends on this to erase an item without
// repainting the plan.
TEST_F(PlanDrawing, DrawingAnItemTwiceLeavesThePlanAsItWas) {
    add_every_item();
    THaiti& form = open_editor();
    put_plan_origin_at_margin();
    show_every_annotation(form);
    const struct {
        int item, direction, x, y;
        bool draws;
    } items[] = {
        {0, 0, 0, 0, true},   {12, 0, 0, 0, true},  {14, 0, 0, 0, true},  {1, 0, 0, 0, true},
        {30, 1, 0, 0, true},  {36, 0, 0, 0, true},  {2, 1, 1, 0, true},   {6, 0, 0, 1, true},
        {7, 0, 0, 2, true},   {5, 0, 1, 2, true},   {15, 1, 2, 1, true},  {3, 0, 0, 0, true},
        {3, 0, 1, 1, true},   {4, 1, 1, 1, true},   {31, 1, 1, 1, true},  {8, 0, 0, 0, true},
        {11, 1, 1, 0, true},  {16, 0, 0, 0, false}, {17, 0, 1, 1, true},  {18, 0, 0, 0, true},
        {18, 1, 0, 1, true},  {19, 0, 0, 0, true},  {23, 0, 0, 0, true},  {32, 0, 1, 1, true},
        {34, 0, 1, 1, true},  {33, 0, 0, 0, true},  {35, 1, 1, 0, true},  {37, 1, 1, 1, true},
    };
    for (const auto& c : items) {
        SCOPED_TRACE(platform::format_text("item %d direction %d node %d %d", c.item, c.direction,
                                           c.x, c.y));
        // The editor's current kind follows the item, as it would while the user works with that
        // kind.
        placement_kind = c.item;
        const auto before = pixels(0, 1960, 440);
        EXPECT_EQ(draw_plan_item(form, c.item, c.direction, c.x, c.y, 0), 0);
        // Item 16 returns 0 like the others yet leaves the pixels alone, so the return value does
        // not tell whether something became visible. The `draws` column also guards the test
        // itself: an item that drew nothing would pass the erase check trivially.
        EXPECT_EQ(pixels(0, 1960, 440) != before, c.draws);
        draw_plan_item(form, c.item, c.direction, c.x, c.y, 0);
        EXPECT_TRUE(pixels(0, 1960, 440) == before);
    }
}

// The last argument of draw_plan_item is the storey index. With input on storey 0, a column on
// storey 1 is drawn as a small square, while a bearing wall on storey 1 and a column on storey 2
// are refused with 1.
TEST_F(PlanDrawing, OtherStoreysShowOnlyTheColumnsNextToTheInputStorey) {
    vkcom.kai = 3;
    // Both upper storeys get the same column, so the refusal on storey 2 comes from its distance
    // and not from an empty node.
    for (int storey : {1, 2}) {
        column_record& column = vkcom.c_h[storey][0];
        column.grid_x = 1;
        column.grid_y = 1;
        vkcom.hcnt[column_kind][storey] = 1;
    }
    rebuild_node_index();
    THaiti& form = open_editor();
    put_plan_origin_at_margin();
    input_storey = 0;
    platform::CanvasRecorder& records = record_plan();
    EXPECT_EQ(draw_plan_item(form, 1, 0, 0, 0, 1), 1);
    EXPECT_EQ(draw_plan_item(form, 0, 0, 0, 0, 2), 1);
    EXPECT_TRUE(records.records().empty());
    EXPECT_EQ(draw_plan_item(form, 0, 0, 0, 0, 1), 0);
    ASSERT_EQ(records.records().size(), 1u);
    const platform::CanvasRecord& square = records.records()[0];
    // The node lies at pixel (50, 2350). The right and bottom values are exclusive, so 49 to 52
    // covers 49, 50 and 51: a square of three pixels around the node.
    EXPECT_EQ(square.text_form(), "rectangle 49 2349 52 2352");
    EXPECT_EQ(square.pen.colour, plan_colour::lime);
    EXPECT_EQ(square.pen.mode, platform::PenMode::xor_pen);
}

// The cell spans pixels 50 to 195 across and 2240 to 2350 down. Lines run through its middle, (50
// + 195) / 2 = 122 and (2240 + 2350) / 2 = 2295, and stop 8 pixels short of the edges: 2342 to
// 2248, 58 to 187. Codes 129 and 64 give one direction each; a joistless panel shows both lines as
// a cross.
TEST_F(PlanDrawing, FloorPanelsShowTheirKindAndJoistDirection) {
    const struct {
        int16_t code;
        int16_t joistless;
        const char* kind;
        std::vector<std::string> lines;
    } cases[] = {
        {129, 0, "1", {"move_to 122 2342", "line_to 122 2248"}},
        {64, 0, "2", {"move_to 58 2295", "line_to 187 2295"}},
        {128, 1, "1", {"move_to 122 2342", "line_to 122 2248", "move_to 58 2295", "line_to 187 2295"}},
    };
    THaiti& form = open_editor();
    put_plan_origin_at_margin();
    {
        platform::QuietChanges quiet(form.CheckBox7);
        form.CheckBox7.set_checked(true);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        vkcom.htbl[0][0][0].ss = c.code;
        // The same cell as the node entry above, since s_h counts its rows and columns from 1.
        vkcom.s_h[0][1][1].joistless_code = c.joistless;
        platform::CanvasRecorder& records = record_plan();
        record_texts();
        draw_plan_item(form, 3, 0, 0, 0, 0);
        EXPECT_EQ(texts(), std::vector<std::string>{c.kind});
        // Stops the test here if no text was copied, because the next lines index the first
        // corner.
        ASSERT_FALSE(text_corners().empty());
        EXPECT_EQ(text_corners()[0].x, 58);
        EXPECT_EQ(text_corners()[0].y, 2336);
        std::vector<std::string> lines;
        for (const platform::CanvasRecord& r : records.records())
            if (r.operation == "move_to" || r.operation == "line_to") {
                lines.push_back(r.text_form());
                EXPECT_EQ(r.pen.colour, plan_colour::olive);
            }
        EXPECT_EQ(lines, c.lines);
    }
}

// Drawing a bearing wall also writes to the model: the multiplier shown is stored in `bai`. A wall
// with a specification number takes it from the list, so 1.0 becomes 2.5; the wall without one
// shows and keeps 2.0.
TEST_F(PlanDrawing, BearingWallsShowAndKeepTheMultiplierOfTheirListEntry) {
    bearing_wall_record& specified = vkcom.w_h[0][vkcom.htbl[0][0][0].tw[0] - 1];
    specified.wall_spec_no() = 3;
    specified.bai = 1.0f;
    vkcom.wall_floor_spec_tables.wall_spec_list[2].floats[1] = 2.5f;
    std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[2].texts[1], "W3");
    bearing_wall_record& plain = vkcom.w_h[0][vkcom.htbl[0][0][0].tw[1] - 1];
    THaiti& form = open_editor();
    {
        platform::QuietChanges quiet(form.CheckBox6);
        form.CheckBox6.set_checked(true);
    }
    record_plan();
    record_texts();
    draw_plan_item(form, 1, 0, 0, 0, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"2.5"});
    EXPECT_EQ(specified.bai, 2.5f);
    draw_plan_item(form, 1, 1, 0, 0, 0);
    // Both texts are expected because the text recorder was not renewed between the two draws.
    EXPECT_EQ(texts(), (std::vector<std::string>{"2.5", "2.0"}));
    EXPECT_EQ(plain.bai, 2.0f);
    // While a calculation holds effective strengths the plan leaves them.
    wall_strength_mode = 1;
    // A value that differs from the list's 2.5, so an unwanted write would show.
    specified.bai = 9.0f;
    draw_plan_item(form, 1, 0, 0, 0, 0);
    draw_plan_item(form, 1, 0, 0, 0, 0);
    EXPECT_EQ(specified.bai, 9.0f);
    // The mode is a global and is put back for whatever runs next.
    wall_strength_mode = 0;
}

class CentreMarkers : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Three X spans and two Y spans of 2 m: real spacing that differs from the equal grid of
        // 910 mm.
        build_figure_building({{2.0, 2.0, 2.0}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    }

    // Centres of the ellipses drawn from now on, and their radii.
    std::vector<std::string> circles(const platform::CanvasRecorder& records) const {
        std::vector<std::string> out;
        for (const platform::CanvasRecord& r : records.records())
            if (r.operation == "ellipse") {
                // Ellipse bounds exclude the right edge, hence the 1 taken off: from 165 to 176
                // the radius is (176 - 165 - 1) / 2 = 5 and the centre 165 + 5 = 170.
                const int radius = (r.arguments[2] - r.arguments[0] - 1) / 2;
                out.push_back(platform::format_text("%d %d r%d", r.arguments[0] + radius,
                                                    r.arguments[1] + radius, radius));
            }
        return out;
    }
};

// State 1 switches on and answers 1 without drawing when the marker is already on, since a second
// exclusive-or draw would erase it. State 0 draws the two circles again to remove them. State 2
// draws regardless, as the repeated call after the loop shows.
TEST_F(CentreMarkers, StatesSwitchTheMarkerOnAndOff) {
    storey_result_record& results = vkcom.kcal[0];
    // Index 1 is the x coordinate and index 0 the y, both in metres. So 3.0 and 2.0 become 50 +
    // 120 = 170 and 2350 - 80 = 2270.
    gravity_centre(results, 1) = 3.0f;
    gravity_centre(results, 0) = 2.0f;
    THaiti& form = open_editor();
    put_plan_origin_at_margin();
    platform::CanvasRecorder& records = record_plan();
    const struct {
        int state, result;
        std::size_t circles;
    } steps[] = {{1, 0, 2}, {1, 1, 0}, {0, 0, 2}, {2, 0, 2}};
    for (const auto& step : steps) {
        records.clear();
        EXPECT_EQ(draw_centroid_marker(form, step.state), step.result);
        EXPECT_EQ(circles(records).size(), step.circles);
    }
    records.clear();
    draw_centroid_marker(form, 2);
    EXPECT_EQ(circles(records), (std::vector<std::string>{"170 2270 r5", "170 2270 r9"}));
    EXPECT_EQ(records.records()[0].pen.colour, plan_colour::yellow);
    EXPECT_EQ(records.records()[0].pen.width, 2);
}

// A centre is moved by its share of the real spans: 3.0 m is 1.5 spans of 2 m, so 1.5 x 910 = 1365
// mm. The Y grid ends at 4 m, yet 7.0 m still counts as 3.5 spans and lands at 3185 mm, the last
// spacing being carried on.
TEST_F(CentreMarkers, EqualSpacingPlacesCentresOnTheEqualGrid) {
    storey_result_record& results = vkcom.kcal[0];
    rigidity_centre(results, 1) = 3.0f;   // 1365 mm
    rigidity_centre(results, 0) = 7.0f;   // beyond the last grid line: 3185 mm
    THaiti& form = open_editor();
    put_plan_origin_at_margin();
    equal_spacing_flag = 1;
    platform::CanvasRecorder& records = record_plan();
    EXPECT_EQ(draw_rigidity_marker(form, 1), 0);
    // x = trunc(1365 x 0.04 + 50), y = trunc(2400 - 3185 x 0.04 - 50).
    EXPECT_EQ(circles(records), std::vector<std::string>{"104 2222 r7"});
    EXPECT_EQ(records.records()[0].pen.colour, plan_colour::red);

    // With no Y span to measure against, a centre has no place on the equal grid: the marker is
    // refused with 1 and nothing reaches the canvas.
    for (double& span : vkcom.building_shape.span_lengths_y) span = 0.0;
    records.clear();
    EXPECT_EQ(draw_rigidity_marker(form, 2), 1);
    EXPECT_TRUE(records.records().empty());
}

}  // namespace
}  // namespace vk_test
