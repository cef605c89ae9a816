// Turning imported drawing lines into members: columns from small outlines, the grid lines
// from the column centres, walls and main beams between nodes, and the run around it.
#include "app/dxf_convert.h"
#include "app/dxf_import_dialog.h"
#include "app/haichi_undo.h"
#include "app/placement_window_link.h"
#include "tests/app/dxf_drawing.h"
#include "tests/app/dxf_log_capture.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <array>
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

TEST_F(DxfConvertTest, NearCentresShareAGridLine) {
    for (double apart : {0.0005, 0.5}) {
        set_grid({}, {});
        drawing d;
        d.square(0, 0, 105, 0);
        d.square(apart, 0, 105, 1);
        import(d, {2, false, false});
        EXPECT_EQ(vkcom.spnmax[0], apart < 0.001 ? 1 : 2) << apart;
        EXPECT_NEAR(vkcom.building_shape.span_lengths_x[1], apart < 0.001 ? 0 : 0.0005, 1e-12);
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

TEST_F(DxfConvertTest, NoFloorCheckedOnlyLogsTheRun) {
    dxf_import_request request{};
    request.kind_mode[dxf_columns] = 3;
    request.kind_layer[dxf_columns] = column_layer + 1;
    const int before = vkcom.spnmax[0];
    run_dxf_import(request);
    EXPECT_EQ(vkcom.spnmax[0], before);
    EXPECT_TRUE(columns().empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ＤＸＦデータ取込み開始   ", "データ変換中・・・・   ",
                                                   "ＤＸＦデータ取込み終了   "}));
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
