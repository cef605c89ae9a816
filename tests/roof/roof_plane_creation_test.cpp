// Roof planes built over a drawn outline: hip, gable and plate, their heights, the ridge
// direction, and the refusals at the table limits.
#include "roof/input_actions.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

#include <cmath>

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;

// The values are the item indexes given to RadioGroup1, so they must follow the order of the
// dialog's choices. The enum is unscoped so that they convert to int without a cast in
// roof_choice.
enum shape { hip = 0, gable = 1, plate = 2 };

// The dialog's choices for one construction.
struct roof_choice {
    // RidgeCase rows fill these members by position, so a new member belongs at the end or the
    // rows must change too.
    int shape = hip;
    const char* ridge = "1000";
    // When set, the ridge text is added to the eaves height: 3000 + 1000 gives 4000. When clear,
    // the text is the ridge height itself.
    bool ridge_as_difference = true;
    const char* pitch = nullptr;  // ridge by pitch when given
    bool gable_along_y = false;
};

// Each test passes an outline and a choice to build, which queues the dialog answer and then has
// run hand the outline to the editor as if it had been drawn. The results are read back from
// storey 1.
class RoofPlaneCreationTest : public RoofClickTest {
protected:
    void SetUp() override {
        RoofClickTest::SetUp();
        open_exact();
        // This is the eaves height that expect_heights relies on. It must follow open_exact, which
        // provides the form.
        roof::Form1->ComboBox8.set_text("3000");
    }

    // Draws the outline and answers 屋根一括 with the choice and 決定; the message, when
    // given, is expected after it.
    void build(const std::vector<model_point>& outline, const roof_choice& choice,
               const char* message = nullptr) {
        // The dialog is modal and opens inside run, so its answer must be queued beforehand. The
        // choice is captured by copy, but its texts are plain pointers and must stay alive until
        // the dialog has been answered; string literals do.
        platform::script_modal_form("屋根一括", platform::modal_ok, [choice](platform::Form& form) {
            auto& d = static_cast<roof::Tykeijo&>(form);
            d.RadioGroup1.set_item_index(choice.shape);
            d.ComboBox2.set_text(choice.ridge);
            d.CheckBox3.set_checked(choice.ridge_as_difference);
            d.CheckBox2.set_checked(choice.pitch != nullptr);
            if (choice.pitch) d.Edit1.set_text(choice.pitch);
            d.RadioGroup2.set_item_index(choice.gable_along_y ? 1 : 0);
        });
        if (message) platform::script_prompt(PromptKind::confirm_box, message);
        run(outline, 100);
    }
    static void run(const std::vector<model_point>& outline, int kind) {
        // The action reads both the count and the points from the editor, so both are set before
        // the call. The copy has no bound of its own: the outline must fit input_points.
        editor.input_point_count = int(outline.size());
        std::copy(outline.begin(), outline.end(), editor.input_points);
        roof::apply_input_action(kind, 0, 0, 0, 0);
    }

    // Copies the planes in store order, which the tests rely on when they index the result.
    std::vector<std::vector<model_point>> planes() {
        std::vector<std::vector<model_point>> found;
        for (int k = 0; k < slot(1).plane_count; ++k) found.push_back(outline(slot(1).planes[k]));
        return found;
    }

    // Drops the heights so that the plan shape can be compared on its own. Pairs compare doubles
    // exactly, so this suits only outlines whose results come out as exact numbers.
    static std::vector<std::pair<double, double>> plan(const std::vector<model_point>& points) {
        std::vector<std::pair<double, double>> xy;
        for (const model_point& p : points) xy.emplace_back(p.x, p.y);
        return xy;
    }
};

using xy = std::vector<std::pair<double, double>>;

// Half the short side is 2730, so a hip ridge runs from x = 2730 to 9100 - 2730 = 6370.
const std::vector<model_point> creation_rectangle = {{0, 0, 0}, {9100, 0, 0}, {9100, 5460, 0}, {0, 5460, 0}};

// Every vertex on the ridge line y = 2730 lies at the ridge height, every other at the eaves.
void expect_heights(const std::vector<std::vector<model_point>>& planes, double ridge) {
    for (const auto& plane : planes)
        for (const model_point& v : plane)
            EXPECT_NEAR(v.z, v.y == 2730 ? ridge : 3000.0, 1e-9) << v.x << ", " << v.y;
}

// The planes on the long sides come first, then the hip ends. Each starts on the ridge and runs
// counter-clockwise.
TEST_F(RoofPlaneCreationTest, AHipRoofOverARectangleHasTwoTrapezoidsAndTwoTriangles) {
    build(creation_rectangle, {});
    const auto built = planes();
    ASSERT_EQ(built.size(), 4u);
    EXPECT_EQ(plan(built[0]), (xy{{6370, 2730}, {2730, 2730}, {0, 0}, {9100, 0}}));
    EXPECT_EQ(plan(built[1]), (xy{{2730, 2730}, {6370, 2730}, {9100, 5460}, {0, 5460}}));
    EXPECT_EQ(plan(built[2]), (xy{{6370, 2730}, {9100, 0}, {9100, 5460}}));
    EXPECT_EQ(plan(built[3]), (xy{{2730, 2730}, {0, 5460}, {0, 0}}));
    expect_heights(built, 4000.0);
    EXPECT_EQ(plane_load_kind(slot(1).planes[0]), 1);
}

TEST_F(RoofPlaneCreationTest, AGableRoofHalvesTheRectangleAlongX) {
    roof_choice choice;
    choice.shape = gable;
    build(creation_rectangle, choice);
    const auto built = planes();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(plan(built[0]), (xy{{9100, 2730}, {0, 2730}, {0, 0}, {9100, 0}}));
    EXPECT_EQ(plan(built[1]), (xy{{0, 2730}, {9100, 2730}, {9100, 5460}, {0, 5460}}));
    expect_heights(built, 4000.0);
}

struct RidgeCase {
    const char* name;
    roof_choice choice;
    double ridge;
};

class RidgeHeightTest : public RoofPlaneCreationTest,
                        public ::testing::WithParamInterface<RidgeCase> {};

CASE_TEST(RidgeHeightTest, FollowsTheChosenEntry) {
    build(creation_rectangle, GetParam().choice);
    // Without this check an empty plane list would pass, since expect_heights would have nothing
    // to compare.
    ASSERT_EQ(slot(1).plane_count, 4);
    expect_heights(planes(), GetParam().ridge);
}

// A pitch of 4 in 10 over half the width, 2730, rises 1092, and the ridge text of 1000 then has no
// effect. The absolute case puts the ridge at 1000, below the eaves at 3000.
CASE_TABLE(Cases, RidgeHeightTest,
           vk_test::case_list(
               RidgeCase{"by_pitch_4_over_5460", {hip, "1000", true, "4", false}, 3000 + 1092},
               RidgeCase{"absolute", {hip, "1000", false, nullptr, false}, 1000}),
           [](const auto& info) { return std::string(info.param.name); });

// The hips reach 2730 in from both ends of a 5460 side and meet, so the ridge shrinks to a point
// and the trapezoids lose a vertex.
TEST_F(RoofPlaneCreationTest, AHipOverASquareGivesFourTriangles) {
    build(square(0, 0, 5460), {});
    ASSERT_EQ(slot(1).plane_count, 4);
    for (const auto& plane : planes()) EXPECT_EQ(plane.size(), 3u);
}

TEST_F(RoofPlaneCreationTest, AHipOverATallOutlineRunsItsRidgeAlongY) {
    build({{0, 0, 0}, {5460, 0, 0}, {5460, 9100, 0}, {0, 9100, 0}}, {});
    const auto built = planes();
    ASSERT_EQ(built.size(), 4u);
    for (const auto& plane : built)
        for (const model_point& v : plane)
            if (std::fabs(v.z - 4000.0) < 1e-6) {
                EXPECT_NEAR(v.x, 2730.0, 1e-6);
            }
    // The ridge ends lie at y = 2730 and 6370. Comparing their sum accepts them in either order.
    EXPECT_NEAR(built[0][0].y + built[0][1].y, 2730.0 + 6370.0, 1e-6);
}

// The ridge line y = 3000 crosses the edges at x = 6000, 4000, 2000 and 0 in outline order. After
// the message the build still goes on with the first two, so the second plane covers only the
// upper part of the right arm.
TEST_F(RoofPlaneCreationTest, AGableWhoseRidgeMeetsFourEdgesUsesTheFirstTwoCrossings) {
    roof_choice choice;
    choice.shape = gable;
    build({{0, 0, 0},
           {6000, 0, 0},
           {6000, 6000, 0},
           {4000, 6000, 0},
           {4000, 2000, 0},
           {2000, 2000, 0},
           {2000, 6000, 0},
           {0, 6000, 0}},  // a U open to the top
          choice, "kpn!=2");
    const auto built = planes();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(plan(built[1]), (xy{{4000, 3000}, {6000, 3000}, {6000, 6000}, {4000, 6000}}));
}

// Reversing the order puts the last point, with height 4, first. A plate takes its heights from
// the points, not from the eaves entry.
TEST_F(RoofPlaneCreationTest, APlateOverAClockwiseOutlineIsStoredCounterClockwise) {
    roof_choice choice;
    choice.shape = plate;
    build({{0, 0, 1}, {0, 1820, 2}, {1820, 1820, 3}, {1820, 0, 4}}, choice);
    ASSERT_EQ(slot(1).plane_count, 1);
    const std::vector<model_point> stored = outline(slot(1).planes[0]);
    EXPECT_EQ(plan(stored), (xy{{1820, 0}, {1820, 1820}, {0, 1820}, {0, 0}}));
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].z, 4);  // each point keeps its own height
    EXPECT_EQ(stored[3].z, 1);
}

class ClosePointsTest : public RoofPlaneCreationTest, public ::testing::WithParamInterface<int> {};

CASE_TEST(ClosePointsTest, AppearOnceInEachPlane) {
    roof_choice choice;
    choice.shape = GetParam();
    // The second and third points are only 0.5 mm apart. The loop also compares the last vertex
    // with the first, so a close pair across the seam is caught.
    build({{0, 0, 0}, {9100, 0, 0}, {9100, 0.5, 0}, {9100, 5460, 0}, {0, 5460, 0}}, choice);
    ASSERT_GT(slot(1).plane_count, 1);
    for (const auto& plane : planes())
        for (size_t k = 0; k < plane.size(); ++k) {
            const model_point& a = plane[k];
            const model_point& b = plane[(k + 1) % plane.size()];
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 1.0) << a.x << ", " << a.y;
        }
}

CASE_TABLE(HipAndGable, ClosePointsTest, vk_test::case_list(int(hip), int(gable)));

TEST_F(RoofPlaneCreationTest, APlateOfMoreThan64PointsIsRefused) {
    std::vector<model_point> circle;
    // One point over the limit. Neighbours are about 483 mm apart, so none can be dropped as close
    // points.
    for (int k = 0; k < 65; ++k)
        circle.push_back(
            {5000 * std::cos(k * 2 * M_PI / 65), 5000 * std::sin(k * 2 * M_PI / 65), 0});
    roof_choice choice;
    choice.shape = plate;
    build(circle, choice, "屋根面の頂点数が最大数に達しました");
    EXPECT_EQ(slot(1).plane_count, 0);
}

TEST_F(RoofPlaneCreationTest, AGableBeyond300PlanesIsRefused) {
    // Only the count is raised; the slots stay unfilled. A gable needs two planes and 299 + 2
    // exceeds 300, so the whole roof is refused rather than stored by half.
    slot(1).plane_count = 299;
    roof_choice choice;
    choice.shape = gable;
    build(creation_rectangle, choice, "屋根面のデータ数が最大数に達しました");
    EXPECT_EQ(slot(1).plane_count, 299);
}

TEST_F(RoofPlaneCreationTest, ACancelledDialogBuildsNothing) {
    platform::script_modal_form("屋根一括", platform::modal_cancel);
    // Calls run directly because build always answers the dialog with OK.
    run(creation_rectangle, 1);
    EXPECT_EQ(slot(1).plane_count, 0);
}

}  // namespace
}  // namespace vk_test
