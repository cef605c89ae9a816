// Turning imported drawing lines into members: columns from small outlines, the grid lines
// from the column centres, walls and main beams between nodes, and the run around it.
#include "app/dxf_convert.h"
#include "app/dxf_import_dialog.h"
#include "app/haichi_undo.h"
#include "input/placement_window_link.h"
#include "model/project_file.h"
#include "tests/app/dxf_drawing.h"
#include "tests/app/dxf_log_capture.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/temp_folder.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vk_test {
namespace {

struct import_kinds {
    int column_mode;  // bit 0 columns, bit 1 grid lines
    bool walls;
    bool beams;
};

class DxfConvertTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        open_editor();
        set_grid({0.91, 0.91}, {1.82});
    }

    void set_grid(const std::vector<double>& x_spans, const std::vector<double>& y_spans) {
        std::fill(std::begin(vkcom.building_shape.span_lengths_x), std::end(vkcom.building_shape.span_lengths_x), 0.0);
        std::fill(std::begin(vkcom.building_shape.span_lengths_y), std::end(vkcom.building_shape.span_lengths_y), 0.0);
        for (std::size_t i = 0; i < x_spans.size(); ++i) vkcom.building_shape.span_lengths_x[i + 1] = x_spans[i];
        for (std::size_t i = 0; i < y_spans.size(); ++i) vkcom.building_shape.span_lengths_y[i + 1] = y_spans[i];
        recount_spnmax();
        update_node_coordinates();
    }

    // Writes one file per floor drawn and runs the import on them.
    void import(const drawing& d, import_kinds kinds) {
        dxf_import_request request{};
        for (const drawn_line& l : d.lines) {
            if (request.floor_selected[l.floor]) continue;
            request.floor_selected[l.floor] = 1;
            request.file_name[l.floor] = start_folder.file("floor" + std::to_string(l.floor) + ".dxf");
            write_file_bytes(request.file_name[l.floor], dxf_text(d.lines, l.floor));
        }
        request.kind_mode[dxf_columns] = kinds.column_mode;
        request.kind_layer[dxf_columns] = column_layer + 1;
        request.kind_mode[dxf_walls] = kinds.walls ? 1 : 0;
        request.kind_layer[dxf_walls] = wall_layer + 1;
        request.kind_mode[dxf_main_beams] = kinds.beams ? 1 : 0;
        request.kind_layer[dxf_main_beams] = beam_layer + 1;
        run_dxf_import(request);
    }

    DxfLogCapture log;
};

// Live columns of a storey as {grid x, grid y} (from 1) with their sizes.
std::map<std::array<int, 2>, float> columns(int storey = 0) {
    std::map<std::array<int, 2>, float> out;
    for (int i = 0; i < vkcom.hcnt[column_kind][storey]; ++i) {
        const column_record& c = vkcom.c_h[storey][i];
        if (c.grid_x > 0) out[{c.grid_x, c.grid_y}] = c.d;
    }
    return out;
}

// Live line members of a table as {start x, start y, end x, end y}.
template <typename Record>
std::vector<std::array<int, 4>> runs(const Record* table, int count) {
    std::vector<std::array<int, 4>> out;
    for (int i = 0; i < count; ++i)
        if (table[i].start_x > 0)
            out.push_back({table[i].start_x, table[i].start_y, table[i].end_x, table[i].end_y});
    return out;
}
std::vector<std::array<int, 4>> walls() { return runs(vkcom.k_h[0], vkcom.hcnt[wall_kind][0]); }
std::vector<std::array<int, 4>> beams() { return runs(vkcom.g_h[0], vkcom.hcnt[beam_kind][0]); }

TEST_F(DxfConvertTest, SquareOutlineGivesOneColumn) {
    for (bool diagonals : {false, true}) {
        reset_model(true);
        set_grid({0.91, 0.91}, {1.82});
        drawing d;
        d.square(0, 0);
        d.square(910 + 40, 30, 105, 0, diagonals);
        import(d, {1, false, false});
        const std::map<std::array<int, 2>, float> expected{{{1, 1}, 10.5f}, {{2, 1}, 10.5f}};
        EXPECT_EQ(columns(), expected) << diagonals;
    }
}

TEST_F(DxfConvertTest, OpenOutlineIsNoColumnAndNoOrigin) {
    drawing d;
    d.square(-500, -500, 105, 0, false, 3);
    d.square(0, 0);
    import(d, {3, false, false});
    const std::map<std::array<int, 2>, float> expected{{{1, 1}, 10.5f}};
    EXPECT_EQ(columns(), expected);
    EXPECT_EQ(vkcom.spnmax[0], 3);  // one centre: the spans stay
}

TEST_F(DxfConvertTest, GridLinesFromColumnCentres) {
    set_grid({}, {});
    drawing d;
    for (double x : {0.0, 910.0, 1820.0})
        for (double y : {0.0, 1820.0}) d.square(x, y);
    import(d, {3, false, false});
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_x[1], 0.91);
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_x[2], 0.91);
    EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_y[1], 1.82);
    EXPECT_EQ(vkcom.spnmax[0], 3);
    EXPECT_EQ(vkcom.spnmax[1], 2);
    EXPECT_EQ(columns().size(), 6u);
}

// Centres closer than 1 mm, the shortest span a building can have, share a grid line; a span
// longer than any building's (100 m) ends the grid. Either way the project saves and opens.
TEST_F(DxfConvertTest, NearCentresShareAGridLineAndAFarOneIsLeftOut) {
    struct centres_case {
        double second;
        double third;
        int lines;
        double first_span;
    };
    for (const centres_case& c :
         {centres_case{0.0005, 910, 2, 0.91}, centres_case{0.5, 910, 2, 0.91},
          centres_case{1.5, 910, 3, 0.0015}, centres_case{910, 100910.5, 2, 0.91}}) {
        SCOPED_TRACE(c.second);
        set_grid({}, {});
        drawing d;
        d.square(0, 0, 105, 0);
        d.square(c.second, 0, 105, 1);
        d.square(c.third, 0, 105, 2);
        import(d, {2, false, false});
        EXPECT_EQ(vkcom.spnmax[0], c.lines);
        EXPECT_NEAR(vkcom.building_shape.span_lengths_x[1], c.first_span, 1e-9);
        EXPECT_EQ(vkcom.building_shape.span_lengths_x[c.lines], 0);
        enter_new_project_shape();
        TempFolder folder;
        ASSERT_EQ(write_project_file(folder.file("P.VKP").c_str()), 0);
        EXPECT_EQ(read_project_file(folder.file("P.VKP").c_str()), 0);
    }
}

// A column further from the others than any building's span is a stray point of the drawing:
// it is named (where the drawing has it) and left out, whichever side it lies on, and the grid and
// columns are those of the others. Into an open project the import never ends the grid under its
// members: the project saves and opens again.
TEST_F(DxfConvertTest, AStrayColumnIsNamedAndLeftOut) {
    struct stray_case {
        const char* name;
        double stray_x;
        const char* named;
    };
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    for (const stray_case& c :
         {stray_case{"high", 153640, "　他の柱から離れた柱(158640,3000)は取り込みません"},
          stray_case{"low", -150000, "　他の柱から離れた柱(-145000,3000)は取り込みません"},
          stray_case{"just_beyond_a_span", 3640 + 100001.0,
                     "　他の柱から離れた柱(108641,3000)は取り込みません"}}) {
        for (bool into_sample : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (into_sample ? " into SAMPLE2" : " new"));
            reset_model(true);
            if (into_sample) {
                ASSERT_EQ(read_project_file(sample.c_str()), 0);
            } else {
                set_grid({}, {});
            }
            update_node_coordinates();
            const double later_x_span = vkcom.building_shape.span_lengths_x[4];
            log.lines.clear();
            drawing d;
            for (double x : {0.0, 1820.0, 3640.0})
                for (double y : {0.0, 1820.0}) d.square(x, y);
            d.square(c.stray_x, 0);
            import(d, {3, false, false});
            EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), dxf_log(c.named)),
                      log.lines.end());
            EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_x[1], 1.82);
            EXPECT_DOUBLE_EQ(vkcom.building_shape.span_lengths_x[2], 1.82);
            EXPECT_EQ(vkcom.building_shape.span_lengths_x[3] == 0, !into_sample);
            EXPECT_EQ(vkcom.building_shape.span_lengths_x[4], later_x_span);
            EXPECT_EQ(columns().count({1, 1}), 1u);
            EXPECT_EQ(columns().count({3, 2}), 1u);
            if (!into_sample) {
                EXPECT_EQ(columns().size(), 6u);
            }
            enter_new_project_shape();
            TempFolder folder;
            ASSERT_EQ(write_project_file(folder.file("P.VKP").c_str()), 0);
            EXPECT_EQ(read_project_file(folder.file("P.VKP").c_str()), 0);
        }
    }
}

TEST_F(DxfConvertTest, StaleSpansCountAtMostTheModelsGridLines) {
    for (int i = 1; i <= 100; ++i) vkcom.building_shape.span_lengths_x[i] = 0.91;
    drawing d;
    for (double x : {0.0, 910.0, 1820.0}) d.square(x, 0);
    import(d, {2, false, false});
    EXPECT_EQ(vkcom.spnmax[0], 100);
}

TEST_F(DxfConvertTest, WallDoubleLineBetweenColumnFaces) {
    drawing d;
    d.square(0, 0);
    d.square(1820, 0);
    d.line(wall_layer, 52.5, -60, 1767.5, -60);
    d.line(wall_layer, 52.5, 60, 1767.5, 60);
    import(d, {1, true, false});
    EXPECT_EQ(walls(), (std::vector<std::array<int, 4>>{{1, 1, 3, 1}}));
    EXPECT_TRUE(beams().empty());
}

TEST_F(DxfConvertTest, BeamSplitsAtAColumn) {
    drawing d;
    for (double x : {0.0, 910.0, 1820.0}) d.square(x, 1820);
    d.square(0, 0);
    d.line(beam_layer, 0, 1820, 1820, 1820);
    import(d, {1, false, true});
    EXPECT_EQ(beams(), (std::vector<std::array<int, 4>>{{1, 2, 2, 2}, {2, 2, 3, 2}}));
}

TEST_F(DxfConvertTest, DiagonalOrFarWallsAreNotImported) {
    drawing d;
    d.square(0, 0);
    d.square(1820, 1820);
    d.line(wall_layer, 0, 0, 1820, 1820);
    d.line(wall_layer, 0, 900, 1820, 900);
    import(d, {1, true, false});
    EXPECT_TRUE(walls().empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ＤＸＦデータ取込み開始   ", "===> 1階データ   ",
                                                   dxf_log("　ＤＸＦ", "読み込み中"),
                                                   dxf_log("　ＤＸＦ", "読み込み完"),
                                                   "データ変換中・・・・   ", "ＤＸＦデータ取込み終了   "}));
}

TEST_F(DxfConvertTest, StaleShiftDoesNotBlockColumns) {
    shift_change_flag = 1;
    drawing d;
    d.square(0, 0);
    import(d, {1, false, false});
    EXPECT_EQ(columns().size(), 1u);
}

TEST_F(DxfConvertTest, SecondRunAddsOnlyWhereNodesAreFree) {
    drawing d;
    d.square(0, 0);
    d.square(1820, 0);
    import(d, {1, false, false});
    placement_window.place_member(0, 0, 0, 0, 0, 0, 0, 0, 1, 12.0f);  // a column changed by hand
    d.square(910, 0);
    import(d, {1, false, false});
    const std::map<std::array<int, 2>, float> expected{{{1, 1}, 12.0f}, {{2, 1}, 10.5f}, {{3, 1}, 10.5f}};
    EXPECT_EQ(columns(), expected);
}

// A mouse gesture as the plan makes it: the state before is saved when no snapshot has it.
void edit_by_hand(int x, int y) {
    if (undo_ring.pending != 0) push_undo_snapshot();
    placement_window.place_member(0, 0, y, x, y, x, 0, 0, 1, 12.0f);
    push_undo_snapshot();
    undo_ring.pending = 0;
}

TEST_F(DxfConvertTest, UndoAfterTheImportKeepsImportedMembers) {
    reset_undo_history();
    edit_by_hand(0, 0);
    drawing d;
    d.square(0, 0);  // the drawing's origin, where the column by hand stands
    d.square(910, 0);
    import(d, {1, false, false});
    edit_by_hand(2, 0);
    undo_one_step();
    EXPECT_EQ(columns().size(), 2u);
    EXPECT_EQ(columns().count({2, 1}), 1u);
}

// A run that creates nothing says so and why.
TEST_F(DxfConvertTest, NoFloorCheckedSaysThatNothingWasCreated) {
    dxf_import_request request{};
    request.kind_mode[dxf_columns] = 3;
    request.kind_layer[dxf_columns] = column_layer + 1;
    const int before = vkcom.spnmax[0];
    run_dxf_import(request);
    EXPECT_EQ(vkcom.spnmax[0], before);
    EXPECT_TRUE(columns().empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "ＤＸＦデータ取込み開始   ", "データ変換中・・・・   ",
                             "取込みにより作成されたデータはありません   ",
                             "　取り込む階が選択されていません   ", "柱データ レイヤ5 線分 0本 ",
                             "ＤＸＦデータ取込み終了   "}));
}

// Walls drawn on another layer than the one chosen, and an entity the reader does not know:
// the log names the floor's layers with their lines, the empty layer chosen and the name.
TEST_F(DxfConvertTest, ImportThatCreatesNothingNamesTheLayersReadAndTheUnknownNames) {
    drawing d;
    d.line(3, 0, -60, 1820, -60);
    d.line(3, 0, 60, 1820, 60);
    dxf_import_request request{};
    request.floor_selected[0] = 1;
    request.file_name[0] = start_folder.file("floor0.dxf");
    std::string text = dxf_text(d.lines, 0);
    text.insert(text.rfind("  0\nENDSEC"), "  0\nHELIX\n  8\nL3\n");
    write_file_bytes(request.file_name[0], text);
    request.kind_mode[dxf_walls] = 1;
    request.kind_layer[dxf_walls] = wall_layer + 1;
    run_dxf_import(request);
    EXPECT_TRUE(walls().empty());
    const std::vector<std::string> closing(log.lines.end() - std::min<std::size_t>(log.lines.size(), 6),
                                           log.lines.end());
    EXPECT_EQ(closing, (std::vector<std::string>{
                           "取込みにより作成されたデータはありません   ",
                           "===> 1階データ 線分 2本 レイヤ 10個 ", "　レイヤ3 [L3] 線分 2本 ",
                           "壁データ レイヤ7 線分 0本 ", "未登録の名称: HELIX  ",
                           "ＤＸＦデータ取込み終了   "}));
}

// The same run with the walls' own layer creates them and explains nothing.
TEST_F(DxfConvertTest, ImportThatCreatesMembersExplainsNothing) {
    drawing d;
    d.square(0, 0);
    d.square(910, 0);
    import(d, {1, false, false});
    EXPECT_EQ(columns().size(), 2u);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "取込みにより作成されたデータはありません   "), 0);
}

// The grouping finds the neighbours of each line on a grid instead of comparing every pair:
// on a scrambled drawing of short and long lines over three floors, each line ends in the
// group that comparing every pair of lines gives.
struct reference_rule {
    int layer;
    double reach;
    std::function<bool(const dxf_line_record&)> opens;
    std::function<bool(const dxf_line_record&, const dxf_line_record&)> joins;
};

std::vector<int> groups_of_every_pair(std::vector<dxf_line_record> lines, const reference_rule& rule) {
    for (dxf_line_record& line : lines) {
        line.length = static_cast<float>(std::hypot(line.end_x - line.start_x, line.end_y - line.start_y));
        line.mid_x = (line.start_x + line.end_x) / 2;
        line.mid_y = (line.start_y + line.end_y) / 2;
        line.cluster_number = 0;
    }
    int clusters = 0;
    for (int floor = 0; floor < 3; ++floor)
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].layer_number != rule.layer || lines[i].floor != floor ||
                lines[i].cluster_number != 0 || !rule.opens(lines[i]))
                continue;
            lines[i].cluster_number = ++clusters;
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                if (lines[j].layer_number == rule.layer && lines[j].floor == floor && rule.joins(lines[i], lines[j]))
                    lines[j].cluster_number = clusters;
        }
    std::vector<int> numbers;
    for (const dxf_line_record& line : lines) numbers.push_back(line.layer_number == rule.layer ? line.cluster_number : -1);
    return numbers;
}

TEST_F(DxfConvertTest, GroupsOfAScrambledDrawingAreThoseOfEveryPairCompared) {
    std::mt19937 random(93);
    std::uniform_real_distribution<double> place(-20000, 20000), jitter(-300, 300), unit(0, 1);
    auto add = [&](int floor, int layer, double x1, double y1, double x2, double y2) {
        dxf_line_record line{};
        line.floor = floor;
        line.layer_number = layer;
        line.start_x = x1, line.start_y = y1, line.end_x = x2, line.end_y = y2;
        dxf_line_table.push_back(line);
    };
    start_dxf_run();
    for (int k = 0; k < 3000; ++k) {
        const int floor = k % 3;
        const double x = place(random), y = place(random);
        const double roll = unit(random);
        if (roll < 0.4) {  // column outline pieces, some too short to open a group
            add(floor, column_layer + 1, x, y, x + 20 + 230 * unit(random), y + jitter(random) * 0.2);
        } else if (roll < 0.8) {  // wall lines in pairs and near misses, mostly along the axes
            const double length = 250 + 9000 * unit(random);
            const bool along_x = unit(random) < 0.5;
            const double dx = along_x ? length : jitter(random) * 0.1, dy = along_x ? jitter(random) * 0.1 : length;
            add(floor, wall_layer + 1, x, y, x + dx, y + dy);
            add(floor, wall_layer + 1, x + jitter(random), y + jitter(random), x + dx + jitter(random), y + dy);
        } else if (roll < 0.95) {  // diagonal lines across the drawing
            add(floor, wall_layer + 1, x, y, -x * unit(random), -y * unit(random));
        } else {  // short lines beside the long ones
            add(floor, wall_layer + 1, x, y, x + 100 * unit(random), y + 100 * unit(random));
        }
    }
    std::shuffle(dxf_line_table.begin(), dxf_line_table.end(), random);
    const reference_rule columns_rule{column_layer + 1, 250,
                                      [](const dxf_line_record& l) { return l.length >= 50 && l.length <= 250; },
                                      [](const dxf_line_record& a, const dxf_line_record& b) {
                                          return b.length <= 250 && std::hypot(a.mid_x - b.mid_x, a.mid_y - b.mid_y) <= 250;
                                      }};
    const reference_rule walls_rule{wall_layer + 1, 250,
                                    [](const dxf_line_record& l) { return l.length >= 250 && l.length <= 100000; },
                                    [](const dxf_line_record& a, const dxf_line_record& b) {
                                        return lines_form_one_member(a, b, 250) == 0 &&
                                               std::hypot(a.mid_x - b.mid_x, a.mid_y - b.mid_y) <= 100000;
                                    }};
    const std::vector<int> expected_columns = groups_of_every_pair(dxf_line_table, columns_rule);
    const std::vector<int> expected_walls = groups_of_every_pair(dxf_line_table, walls_rule);

    dxf_import_request request{};
    request.kind_mode[dxf_columns] = dxf_column_mode_grid_lines;
    request.kind_layer[dxf_columns] = column_layer + 1;
    request.kind_mode[dxf_walls] = 1;
    request.kind_layer[dxf_walls] = wall_layer + 1;
    std::vector<std::pair<int, int>> progress;
    dxf_conversion_progress = [&](int looked_at, int lines) { progress.push_back({looked_at, lines}); };
    convert_dxf_lines(request);
    dxf_conversion_progress = nullptr;

    int joined = 0;
    for (std::size_t i = 0; i < dxf_line_table.size(); ++i) {
        const dxf_line_record& line = dxf_line_table[i];
        const int expected = line.layer_number == column_layer + 1 ? expected_columns[i] : expected_walls[i];
        ASSERT_EQ(line.cluster_number, expected) << i;
        joined += expected > 0;
    }
    EXPECT_GT(joined, 1000);
    // Each pass reports its end; a pass of more than 4096 lines reports on the way as well.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress.back().first, progress.back().second);
}

TEST(ImportedMember, ReachesTheEditorUnchangedAndAlwaysGivesZero) {
    std::vector<int> received;
    float received_value = 0.0f;
    placement_window.place_member = [&](int a, int b, int c, int d, int e, int f, int g, int h,
                                        int i, float value) {
        received = {a, b, c, d, e, f, g, h, i};
        received_value = value;
        return 1;
    };
    EXPECT_EQ(place_imported_member(4, 1, 3, 2, 3, 7, 0, -1, 12, 2.5f), 0);
    placement_window = placement_window_link{};
    EXPECT_EQ(received, (std::vector<int>{4, 1, 3, 2, 3, 7, 0, -1, 12}));
    EXPECT_FLOAT_EQ(received_value, 2.5f);
}

}  // namespace
}  // namespace vk_test
