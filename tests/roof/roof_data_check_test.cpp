// The roof data check: one small fixture per finding, the lines compared byte for byte.
#include "platform/text.h"
#include "roof/roof_data_check.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <cstring>
#include <functional>

namespace vk_test {
namespace {

// The tests put planes, load polygons, beams and struts into the roof store with the add_ helpers,
// run roof_data_check_lines and compare the strings it returns. The texts below are the fixed
// front part of those lines; item_line and pair_line append the storey label and item numbers.
// Table cases go through DataCheckFinding, which looks just at the texts a case names, while tests
// of the whole output compare the unfiltered list. The check reads global state, so the fixture
// resets the store and the editor and names the storeys before a test adds its items.
const char* const plane_point_like = "(屋根)    平面性チェック 点状のデータ        (警告)";
const char* const plane_line_like = "(屋根)    平面性チェック 線状のデータ        (警告)";
const char* const plane_not_planar = "(屋根)    平面性チェック 平面でないデータ    (警告)";
const char* const beam_zero = "(屋根梁)  長さチェック   長さ０です          (警告)";
const char* const beam_plan_zero = "(屋根梁)  長さチェック   長さ(XY平面)０です  (警告)";
const char* const struts_one_spot = "(小屋束)  重なりチェック 同一点に他データ    (不正)";
const char* const beams_cross = "(屋根梁)  交わりチェック 屋根梁と交わる      (確認)";
const char* const beams_overlap = "(屋根梁)  重なりチェック 重なりあり(XY平面)  (確認)";
const char* const planes_overlap = "(屋根)    重なりチェック 重なりあり(XY平面)  (確認)";
const char* const load_straddles = "(荷重)    屋根をまたぐ荷重(XY平面)           (確認)";
const char* const load_overhangs = "(荷重)    屋根をはみ出る荷重(XY平面)         (確認)";
const char* const load_off_roof = "(荷重)    屋根と重ならない荷重(XY平面)       (確認)";
const char* const unallocated = "(荷重)    割当チェック   割当先が無い        (確認)";
const char* const load_edges_cross = "(荷重)    多角形チェック 辺が交わる(XY平面)  (不正)";
const char* const plan_reference = "(荷重)    屋根と荷重の面積(㎡)(XY平面)    　 (参考)";
const char* const true_reference = "(荷重)    屋根と荷重の面積(㎡)(3D座標)     　(参考)";
const char* const no_messages = "メッセージはありません";

// The fixtures put their items on slot 1, the roof of a one-storey building ("RF").
std::string item_line(const char* text, int number) {
    // Item numbers count from 1 within their kind, so the first beam added is No[1] even when
    // planes were added before it.
    return platform::format_text("%s [RF]階(1) ﾃﾞｰﾀNo[%d]", text, number);
}
// Findings about two items carry both numbers, the lower one first in the cases here:
// pair_line(beams_cross, 1, 2) ends in "No[1][2]".
std::string pair_line(const char* text, int first, int second) {
    return platform::format_text("%s [RF]階(1) ﾃﾞｰﾀNo[%d][%d]", text, first, second);
}

// The corners run round the outline without repeating the first one. With x0 < x1 and y0 < y1 the
// order is counter-clockwise, and the four points share the height z, so the outline is flat.
std::vector<model_point> check_rectangle(double x0, double y0, double x1, double y1, double z = 0) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

class DataCheckTest : public RoofPlanTest {
protected:
    void SetUp() override {
        RoofPlanTest::SetUp();
        // The store and the editor state are global and would otherwise carry items and settings
        // from one test into the next. The names are set after the reset because the labels in the
        // expected lines, such as [RF] for slot 1, depend on them.
        roof::reset_roof_data();
        roof::reset_editor_state();
        roof::editor.storey_names = roof::storey_list_names(1, false);
    }
    void TearDown() override {
        roof::reset_editor_state();
        RoofPlanTest::TearDown();
    }

    // The lines of the check that carry one of the texts.
    static std::vector<std::string> lines_with(const std::vector<const char*>& texts) {
        std::vector<std::string> found;
        // The outer loop runs over the lines, so the result keeps the order of the check whatever
        // the order of the texts. The texts passed in are distinct and equally long, so a line
        // matches at most one of them and is not listed twice.
        for (const std::string& line : roof::roof_data_check_lines())
            for (const char* text : texts)
                if (line.compare(0, std::strlen(text), text) == 0) found.push_back(line);
        return found;
    }
};

TEST_F(DataCheckTest, EveryMessageTextTakesFiftyOneBytes) {
    // The count of 51 comes out with two bytes for a full-width character and one for a half-width
    // one: plane_point_like takes 6 + 4 + 14 + 1 + 12 + 8 + 6. A text of another length would
    // shift the storey label that follows it out of its column.
    for (const char* text : {plane_point_like, plane_line_like, plane_not_planar, beam_zero,
                             beam_plan_zero, struts_one_spot, beams_cross, beams_overlap,
                             planes_overlap, load_straddles, load_overhangs, load_off_roof,
                             unallocated, load_edges_cross, plan_reference, true_reference})
        EXPECT_EQ(std::strlen(text), 51u) << text;
}

TEST_F(DataCheckTest, AnEmptyStoreHasNoMessages) {
    // An empty store still gives one line, not an empty list.
    EXPECT_EQ(roof::roof_data_check_lines(), std::vector<std::string>{no_messages});
}

using outline = std::vector<model_point>;
struct segment {
    model_point start;
    model_point end;
};
const model_point o{0, 0, 0};
// The sides (0,0)-(1000,1000) and (1000,0)-(0,1000) cross at (500,500), which makes the outline
// intersect itself.
const outline bow_tie{o, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}};

// The items of slot 1 of one case.
struct store_items {
    // The table fills these four lists by position, so changing their order would silently change
    // cases: {{}, {}, {...}, {}} means beams and nothing else.
    std::vector<outline> planes;
    std::vector<outline> polygons;
    std::vector<segment> beams;
    std::vector<model_point> struts;
};

struct finding_case {
    const char* name;
    store_items items;
    std::vector<const char*> texts;     // the texts of the check in question
    std::vector<std::string> expected;  // its lines, in order
};

class DataCheckFinding : public DataCheckTest,
                         public ::testing::WithParamInterface<finding_case> {};

CASE_TEST(DataCheckFinding, ReportsItsCaseOnly) {
    const store_items& items = GetParam().items;
    // Items are added in the order the case lists them, which fixes the numbers in its expected
    // lines.
    for (const outline& plane : items.planes) add_plane(1, plane);
    for (const outline& polygon : items.polygons) add_polygon(1, polygon);
    for (const segment& beam : items.beams) add_beam(1, beam.start, beam.end);
    for (const model_point& strut : items.struts) add_strut(1, strut);
    // An empty expected list states that none of the named texts occurs. Findings outside the
    // named texts are not judged: a load that no member lists also gives the unallocated line,
    // which the coverage cases leave aside.
    EXPECT_EQ(lines_with(GetParam().texts), GetParam().expected);
}

// Asking for the three texts together also shows that a plane gets one flatness finding and not
// several. Three points less than 1 mm apart are point-like, three points along the x axis are
// line-like, and a fourth corner 60 mm above the plane of the others is not planar.
const std::vector<const char*> flatness{plane_point_like, plane_line_like, plane_not_planar};
const std::vector<const char*> coverage{load_straddles, load_overhangs, load_off_roof};
const model_point check_ridge_a{2000, 2000, 1000}, check_ridge_b{4000, 2000, 1000};

// Limits worth keeping: struts 0.00005 mm apart share a spot, and the line names the second. Beams
// that meet at an end, in a T or an L, do not cross. Collinear beams overlap over 2000..3000 but
// not when they share just the point 3000. A beam 5 mm long gives no line as the first of a
// crossing pair, yet does as the second; lying along another beam it gives no overlap. Hip roof
// faces that share edges do not overlap.
CASE_TABLE(
    Cases, DataCheckFinding,
    vk_test::case_list(
        finding_case{"point_like_plane",
                     {{{o, {0.5, 0, 0}, {0, 0.5, 0.5}}}, {}, {}, {}},
                     flatness,
                     {item_line(plane_point_like, 1)}},
        finding_case{"line_like_plane",
                     {{{o, {1000, 0, 0}, {2000, 0, 0}}}, {}, {}, {}},
                     flatness,
                     {item_line(plane_line_like, 1)}},
        finding_case{"plane_off_by_60_mm",
                     {{{o, {3000, 0, 0}, {3000, 3000, 0}, {0, 3000, 60}}}, {}, {}, {}},
                     flatness,
                     {item_line(plane_not_planar, 1)}},
        finding_case{"zero_length_beam",
                     {{}, {}, {{{1000, 1000, 3000}, {1000, 1000, 3000}}}, {}},
                     {beam_zero, beam_plan_zero},
                     {item_line(beam_zero, 1), item_line(beam_plan_zero, 1)}},
        finding_case{"vertical_beam",
                     {{}, {}, {{{1000, 1000, 0}, {1000, 1000, 500}}}, {}},
                     {beam_zero, beam_plan_zero},
                     {item_line(beam_plan_zero, 1)}},
        finding_case{"struts_on_one_spot",
                     {{}, {}, {}, {{1000, 1000, 0}, {1000.00005, 1000, 0}}},
                     {struts_one_spot},
                     {item_line(struts_one_spot, 2)}},
        finding_case{
            "beams_in_a_t_and_an_l",
            {{},
             {},
             {{o, {2000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}, {{2000, 0, 0}, {2000, 1000, 0}}},
             {}},
            {beams_cross},
            {}},
        finding_case{"beams_in_an_x",
                     {{}, {}, {{o, {2000, 2000, 0}}, {{0, 2000, 0}, {2000, 0, 0}}}, {}},
                     {beams_cross},
                     {pair_line(beams_cross, 1, 2)}},
        finding_case{"collinear_beams_sharing_1000_mm",
                     {{}, {}, {{o, {3000, 0, 0}}, {{2000, 0, 0}, {5000, 0, 0}}}, {}},
                     {beams_overlap},
                     {pair_line(beams_overlap, 1, 2)}},
        finding_case{"collinear_beams_end_to_end",
                     {{}, {}, {{o, {3000, 0, 0}}, {{3000, 0, 0}, {6000, 0, 0}}}, {}},
                     {beams_overlap},
                     {}},
        finding_case{"short_beam_first",
                     {{}, {}, {{{1000, -2.5, 0}, {1000, 2.5, 0}}, {o, {2000, 0, 0}}}, {}},
                     {beams_cross, beams_overlap},
                     {}},
        finding_case{
            "short_beams_second",
            {{},
             {},
             {{o, {2000, 0, 0}}, {{1000, -2.5, 0}, {1000, 2.5, 0}}, {{500, 0, 0}, {505, 0, 0}}},
             {}},
            {beams_cross, beams_overlap},
            {pair_line(beams_cross, 1, 2)}},
        finding_case{"hip_roof",
                     {{{o, {6000, 0, 0}, check_ridge_b, check_ridge_a},
                       {{6000, 0, 0}, {6000, 4000, 0}, check_ridge_b},
                       {{6000, 4000, 0}, {0, 4000, 0}, check_ridge_a, check_ridge_b},
                       {{0, 4000, 0}, o, check_ridge_a}},
                      {},
                      {},
                      {}},
                     {planes_overlap},
                     {}},
        finding_case{
            "load_on_its_plane",
            {{check_rectangle(0, 0, 3000, 3000)}, {check_rectangle(0, 0, 3000, 3000)}, {}, {}},
            coverage,
            {}},
        finding_case{"load_across_two_planes",
                     {{check_rectangle(0, 0, 3000, 3000), check_rectangle(3000, 0, 6000, 3000)},
                      {check_rectangle(1000, 0, 5000, 3000)},
                      {},
                      {}},
                     coverage,
                     {item_line(load_straddles, 1)}},
        finding_case{
            "load_half_off_its_plane",
            {{check_rectangle(0, 0, 3000, 3000)}, {check_rectangle(1500, 0, 4500, 3000)}, {}, {}},
            coverage,
            {item_line(load_overhangs, 1)}},
        finding_case{
            "load_beside_the_roof",
            {{check_rectangle(0, 0, 3000, 3000)}, {check_rectangle(4000, 0, 5000, 3000)}, {}, {}},
            coverage,
            {item_line(load_off_roof, 1)}},
        finding_case{"bow_tie_load",
                     {{}, {bow_tie}, {}, {}},
                     {load_edges_cross},
                     {item_line(load_edges_cross, 1)}}),
    case_name());

TEST_F(DataCheckTest, ALoadNoMemberListsIsUnallocated) {
    add_polygon(1, check_rectangle(0, 0, 1000, 1000));
    add_polygon(1, check_rectangle(2000, 0, 3000, 1000));
    roof_beam& beam = add_beam(1, o, {3000, 0, 0});
    set_beam_allocated_polygon(beam, 0, 2);
    // Polygon numbers count from 1, so entry 0 binds the second load and leaves the first to be
    // reported. Number 3 is past the two loads and must neither bind one nor add a line.
    set_beam_allocated_polygon(beam, 1, 3);  // no such polygon: binds nothing
    EXPECT_EQ(lines_with({unallocated}), std::vector<std::string>{item_line(unallocated, 1)});
}

TEST_F(DataCheckTest, AFreedLoadSlotIsNotChecked) {
    // State 1 marks the slot as freed. The bow tie would give the crossing-sides line if the check
    // still looked at it.
    set_polygon_state(add_polygon(1, bow_tie), 1);
    EXPECT_EQ(roof::roof_data_check_lines(), std::vector<std::string>{no_messages});
}

TEST_F(DataCheckTest, AreasDifferingByTheLimitGiveOnlyTheReferenceLines) {
    add_plane(1, check_rectangle(0, 0, 1000, 9000));
    add_polygon(1, check_rectangle(0, 0, 1000, 8990));
    // The areas are 1000 x 9000 = 9.00 and 1000 x 8990 = 8.99 square metres, and a difference of
    // 0.01 brings no finding of its own. The closing count is 1 because the two reference lines
    // are not counted, just the unallocated load.
    EXPECT_EQ(roof::roof_data_check_lines(),
              (std::vector<std::string>{
                  "(荷重)    屋根と荷重の面積(㎡)(XY平面)    　 (参考) [RF]階(1) 荷[8.99]屋[9.00]",
                  "(荷重)    屋根と荷重の面積(㎡)(3D座標)     　(参考) [RF]階(1) 荷[8.99]屋[9.00]",
                  item_line(unallocated, 1), " 1個のメッセージがあります"}));
}

TEST_F(DataCheckTest, StoreyLabelsCountFromTheBottomAndOnlyNamedSlotsAreChecked) {
    roof::editor.storey_names = roof::storey_list_names(2, false);  // RF 2F 1F FS
    const std::vector<model_point> point_like{o, {0.5, 0, 0}, {0, 0.5, 0}};
    // Slots 0, 1 and 2 are labelled 1F, 2F and RF. Slot 3 gets the same faulty plane but has no
    // name, so it must give no line.
    for (int s : {0, 1, 2, 3}) add_plane(s, point_like);
    EXPECT_EQ(lines_with({plane_point_like}),
              (std::vector<std::string>{
                  platform::format_text("%s [1F]階(0) ﾃﾞｰﾀNo[1]", plane_point_like),
                  platform::format_text("%s [2F]階(1) ﾃﾞｰﾀNo[1]", plane_point_like),
                  platform::format_text("%s [RF]階(2) ﾃﾞｰﾀNo[1]", plane_point_like)}));
}

TEST_F(DataCheckTest, TheCheckChangesNothingInTheStore) {
    // The items are chosen to give findings, with crossing beams, struts on one spot and a
    // self-crossing load, so the comparison covers the paths that report something.
    set_plane_mark(add_plane(1, check_rectangle(0, 0, 3000, 3000)), 1);
    add_polygon(1, {o, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}});
    add_beam(1, o, {2000, 2000, 0});
    add_beam(1, {0, 2000, 0}, {2000, 0, 0});
    add_strut(1, o);
    add_strut(1, o);
    // The explicit length copies the store as raw bytes, zero bytes included, so a change to any
    // field of any slot shows up.
    const std::string before(reinterpret_cast<const char*>(roof::roof_store),
                             sizeof(roof_storey) * roof::roof_store_slot_count);
    roof::roof_data_check_lines();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(roof::roof_store), before.size()), before);
}

}  // namespace
}  // namespace vk_test
