// The ridge input: a roof plane of the sample divided into faces by ridge points clicked on
// the plan and the vertices chosen for each in the dialog 棟線の入力.
#include "calc/roof_load/roof_file.h"
#include "platform/simulate.h"
#include "tests/roof/roof_click_test_support.h"

#include <cstring>

namespace vk_test {
namespace {

using platform::MouseAction;
using platform::MouseButton;
using platform::PromptKind;
using roof::editor;
using roof::TForm1;

// Must agree with the text put into ComboBox8 by open_sample, because the outlines are compared
// exactly.
constexpr double ridge_height = 4000.0;
constexpr double eave_height = 3200.0;
const char* const ridge_dialog = "棟線の入力";

// Drives the ridge input through real mouse events on the plan image. Each click on the plane
// opens the modal dialog, so its answers have to be scripted before the click that consumes them.
// The results then show in slot 1 and in the editor's input state.
class RidgeInputTest : public RoofClickTest {
protected:
    // The sample (its one plane (0, 0)-(7280, 8190) in slot 1) in 棟線・頂点.
    roof::TForm1& open_sample() {
        roof::TForm1& form = open(copy_sample());
        choose(&TForm1::Panel10, &TForm1::Panel16);
        form.ComboBox8.set_text("4000");
        return form;
    }
    // Queues one result per opening of the dialog, used up in order. As the tests use them, each 6
    // joins the next vertex to the current ridge point, 3 ends that point and waits for another
    // click, and 1 finishes the division.
    static void answer(std::initializer_list<int> results) {
        for (int result : results) platform::script_modal_form(ridge_dialog, result);
    }
    // Closes the dialog with one of its buttons, as the user does.
    static void press_button(platform::Button roof::Tmune::*button) {
        platform::script_modal_form(ridge_dialog, 2, [button](platform::Form& form) {
            platform::simulate_click(static_cast<roof::Tmune&>(form).*button);
        });
    }
    // Sends press and release at the same pixel through the image's own handlers, where the
    // inherited click calls the dispatcher directly.
    void mouse_click(double x, double y, MouseButton button = MouseButton::left) {
        const platform::Point p = pixel(x, y);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::press, button, {}, p.x, p.y);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::release, button, {}, p.x, p.y);
    }
    // Both ridge points of the hip: the first joined to the lower vertices, the second to
    // the upper ones; `last` closes the dialog of the second.
    void two_ridge_points(int last) {
        answer({6, 6, 3});
        mouse_click(3640, 3640);
        answer({6, 6, last});
        mouse_click(3640, 4550);
    }
    // Takes the count and the raw records together, so an unchanged result covers every field of
    // the planes and not just their outlines.
    std::vector<unsigned char> plane_bytes() {
        const roof_storey& s = slot(1);
        std::vector<unsigned char> bytes(sizeof(int32_t) + s.plane_count * sizeof(roof_plane));
        std::memcpy(bytes.data(), &s.plane_count, sizeof(int32_t));
        std::memcpy(bytes.data() + sizeof(int32_t), s.planes, s.plane_count * sizeof(roof_plane));
        return bytes;
    }
};

// The ridge lies 3640 mm from all four sides: x is half of 7280, and 8190 - 4550 is again 3640.
// With a rise of 800 mm the four slopes are equal.
const model_point ridge_a{3640, 3640, ridge_height};
const model_point ridge_b{3640, 4550, ridge_height};

void expect_outline(const std::vector<model_point>& actual, const std::vector<model_point>& expected,
                    int face) {
    // A differing size leaves this function at once, which keeps the loop from indexing past the
    // shorter outline. The caller carries on with its next face.
    ASSERT_EQ(actual.size(), expected.size()) << "face " << face;
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(actual[k].x, expected[k].x) << "face " << face << " point " << k;
        EXPECT_EQ(actual[k].y, expected[k].y) << "face " << face << " point " << k;
        EXPECT_EQ(actual[k].z, expected[k].z) << "face " << face << " point " << k;
    }
}

// The four faces replace the sample's plane, so the count goes from 1 to 4 and not to 5. Face
// order, starting vertex and direction are all part of the expectation; the two triangles are the
// hip ends, and the two quadrilaterals share the ridge from opposite sides.
TEST_F(RidgeInputTest, TwoRidgePointsDivideThePlaneIntoAHipRoof) {
    open_sample();
    ASSERT_EQ(slot(1).plane_count, 1);
    two_ridge_points(1);
    const double e = eave_height;
    const std::vector<std::vector<model_point>> faces = {
        {ridge_a, {0, 0, e}, {7280, 0, e}},
        {ridge_a, {7280, 0, e}, {7280, 8190, e}, ridge_b},
        {ridge_b, {7280, 8190, e}, {0, 8190, e}},
        {ridge_b, {0, 8190, e}, {0, 0, e}, ridge_a},
    };
    ASSERT_EQ(slot(1).plane_count, 4);
    for (int i = 0; i < 4; ++i) {
        expect_outline(outline(slot(1).planes[i]), faces[i], i);
        EXPECT_EQ(plane_load_kind(slot(1).planes[i]), 1);
    }
    EXPECT_FALSE(editor.polyline_active);
    EXPECT_EQ(editor.input_point_count, 0);
}

// Button6 drops the whole input, including the first point that had already been completed with 3.
TEST_F(RidgeInputTest, CancellingAllLeavesTheStoreUnchanged) {
    open_sample();
    const std::vector<unsigned char> before = plane_bytes();
    answer({6, 6, 3});
    mouse_click(3640, 3640);
    press_button(&roof::Tmune::Button6);
    mouse_click(3640, 4550);
    EXPECT_EQ(plane_bytes(), before);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
}

// Button10 drops only the point being entered. The rubber line has to start again from the first
// point, hence the anchor at y 3640 instead of 4550.
TEST_F(RidgeInputTest, TakingBackTheCurrentPointKeepsTheEarlierOne) {
    open_sample();
    answer({6, 6, 3});
    mouse_click(3640, 3640);
    press_button(&roof::Tmune::Button10);
    mouse_click(3640, 4550);
    EXPECT_EQ(editor.input_point_count, 1);
    EXPECT_TRUE(editor.polyline_active);
    EXPECT_EQ(editor.rubber_anchor.y, 3640.0);
}

// The two 6 answers assign vertices 0 and 1, shown by the value 100. The right click must set them
// back to 0 so that they can be chosen again; as it removes the only point, the input ends too.
TEST_F(RidgeInputTest, ARightClickFreesTheVerticesOfTheLastPoint) {
    open_sample();
    answer({6, 6, 3});
    mouse_click(3640, 3640);
    EXPECT_EQ(editor.ridge.vertex_assignment[0], 100);
    EXPECT_EQ(editor.ridge.vertex_assignment[1], 100);
    mouse_click(3640, 3640, MouseButton::right);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(editor.ridge.vertex_assignment[k], 0) << k;
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
    EXPECT_EQ(slot(1).plane_count, 1);
}

// The snapshot pushed beforehand gives a known count of 1, which would rise if the failed click
// recorded an undo step. The point (9100, 9100) is beyond the plane's corner at (7280, 8190).
TEST_F(RidgeInputTest, AFirstClickOutsideEveryPlaneSaysSoAndRecordsNothing) {
    open_sample();
    roof::push_undo_snapshot();
    platform::script_prompt(PromptKind::confirm_box, "対象とする多角形が見つかりません");
    mouse_click(9100, 9100);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 1);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
}

// The results 4 and 5 choose no vertex, so 1 finishes with nothing to divide by.
TEST_F(RidgeInputTest, FinishingWithoutAChosenVertexKeepsThePlane) {
    open_sample();
    const std::vector<unsigned char> before = plane_bytes();
    answer({4, 5, 1});
    mouse_click(3640, 3640);
    EXPECT_EQ(plane_bytes(), before);
    EXPECT_EQ(editor.input_point_count, 0);
}

// Four faces in place of one add 3 planes, so 299 would become 302. The filler squares stand at
// 20000 mm, clear of the clicked points.
TEST_F(RidgeInputTest, ADivisionBeyondThePlaneCapacityIsRefused) {
    open_sample();
    while (slot(1).plane_count < 299) add_plane(1, square(20000, 20000, 910));
    const std::vector<unsigned char> before = plane_bytes();
    // The first click uses 6, 6 and 3; the remaining two wait for the second click, whose
    // finishing 1 is queued below.
    answer({6, 6, 3, 6, 6});
    mouse_click(3640, 3640);
    platform::script_modal_form(ridge_dialog, 1);
    platform::script_prompt(PromptKind::confirm_box, "屋根面のデータ数が最大数に達しました");
    mouse_click(3640, 4550);
    EXPECT_EQ(plane_bytes(), before);
    EXPECT_EQ(editor.input_point_count, 0);
}

TEST_F(RidgeInputTest, TheDivisionTravelsToTheMainProgram) {
    roof::TForm1& form = open_sample();
    two_ridge_points(1);
    form.show();
    platform::simulate_close_box(form);
    const std::string bytes = roof_file_bytes();
    int32_t count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);
    constexpr size_t record_size = 4232;
    // The file is a 32-bit count followed by records of fixed size, so its length must match the
    // count exactly before the records are walked.
    ASSERT_EQ(bytes.size(), sizeof count + count * record_size);
    int planes = 0;
    for (int r = 0; r < count; ++r) {
        int32_t tag_and_kind[2];
        // Records begin 4 bytes into the buffer; copying the two leading integers out avoids any
        // alignment demand on it.
        std::memcpy(tag_and_kind, bytes.data() + sizeof count + r * record_size, sizeof tag_and_kind);
        if (tag_and_kind[0] == 2 && tag_and_kind[1] == 1) ++planes;
    }
    EXPECT_EQ(planes, 4);
    // Reading the file back through the loader proves that the written planes also arrive in the
    // shared model.
    EXPECT_EQ(load_roof_file(roof::project_name), 0);
    EXPECT_EQ(vkcom.roof_model[1].plane_count, 4);
}

}  // namespace
}  // namespace vk_test
