// Floor drawings from an independent DXF writer (tests/fixtures/dxf/make_floor_drawings.py):
// the lines the import reads are those the writer's own reader sees, and they become the
// columns, walls, beams and grid lines drawn.
#include "app/dxf_import_dialog.h"
#include "platform/c_locale.h"
#include "platform/files.h"
#include "tests/app/dxf_log_capture.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Imports a floor drawing made by a separate DXF script and checks the outcome from two sides: the
// member tables that the import fills in vkcom, and the raw lines in dxf_line_table against the
// script's own listing. The fixture opens an editor before a test and catches the import log.
// import() clears the grid spans and runs a request; expect_drawn_members() then reads the tables,
// so it has to come second. The same expectations serve the stored drawing and a freshly written
// one.
const char* const generator = "fixtures/dxf/make_floor_drawings.py";

class DxfWriterFilesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        open_editor();
    }

    // Imports a floor-1 drawing with the layers as the writer orders them ("0", "Defpoints",
    // 柱, 壁, 梁), asking for columns, grid lines, walls and beams over cleared spans.
    void import(const std::string& path) {
        // Spans left over from the opened project would add grid lines of their own; from zero,
        // the line counts checked afterwards come from the drawing alone.
        std::fill(std::begin(vkcom.building_shape.span_lengths_x), std::end(vkcom.building_shape.span_lengths_x), 0.0);
        std::fill(std::begin(vkcom.building_shape.span_lengths_y), std::end(vkcom.building_shape.span_lengths_y), 0.0);
        dxf_import_request request{};
        request.floor_selected[0] = 1;
        request.file_name[0] = path;
        // Mode 3 takes the grid lines along with the columns; mode 1 would take the columns alone.
        request.kind_mode[dxf_columns] = 3;
        // A layer is asked for by its place in the writer's order plus one: 柱 stands at place 2,
        // counting from 0, so its number is 3.
        request.kind_layer[dxf_columns] = 2 + 1;
        request.kind_mode[dxf_walls] = 1;
        request.kind_layer[dxf_walls] = 3 + 1;
        request.kind_mode[dxf_main_beams] = 1;
        request.kind_layer[dxf_main_beams] = 4 + 1;
        run_dxf_import(request);
    }

    void expect_drawn_members() {
        EXPECT_EQ(vkcom.spnmax[0], 3);
        EXPECT_EQ(vkcom.spnmax[1], 2);
        EXPECT_NEAR(vkcom.building_shape.span_lengths_x[1], 0.91, 1e-9);
        EXPECT_NEAR(vkcom.building_shape.span_lengths_x[2], 0.91, 1e-9);
        EXPECT_NEAR(vkcom.building_shape.span_lengths_y[1], 1.82, 1e-9);
        std::vector<std::array<float, 3>> columns;
        for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i) {
            const column_record& c = vkcom.c_h[0][i];
            // Records without a positive grid position are skipped here, and the walls and beams
            // below are filtered by their start in the same way.
            if (c.grid_x > 0) columns.push_back({float(c.grid_x), float(c.grid_y), c.d});
        }
        std::sort(columns.begin(), columns.end());
        EXPECT_EQ(columns, (std::vector<std::array<float, 3>>{{1, 1, 10.5f}, {1, 2, 10.5f},
                                                             {2, 1, 10.5f}, {2, 2, 10.5f},
                                                             {3, 1, 10.5f}, {3, 2, 10.5f}}));
        std::vector<std::array<int, 4>> walls, beams;
        for (int i = 0; i < vkcom.hcnt[wall_kind][0]; ++i) {
            const wall_record& w = vkcom.k_h[0][i];
            if (w.start_x > 0) walls.push_back({w.start_x, w.start_y, w.end_x, w.end_y});
        }
        for (int i = 0; i < vkcom.hcnt[beam_kind][0]; ++i) {
            const beam_record& b = vkcom.g_h[0][i];
            if (b.start_x > 0) beams.push_back({b.start_x, b.start_y, b.end_x, b.end_y});
        }
        // Walls are sorted, so their order in the table is free. Beams are compared in table
        // order, so a change in the order they are stored fails here.
        std::sort(walls.begin(), walls.end());
        EXPECT_EQ(walls, (std::vector<std::array<int, 4>>{{1, 1, 2, 1}, {3, 1, 3, 2}}));
        EXPECT_EQ(beams, (std::vector<std::array<int, 4>>{{1, 2, 2, 2}, {2, 2, 3, 2}}));
    }

    // As a member it is constructed before SetUp runs, so lines logged while the editor opens are
    // caught too.
    DxfLogCapture log;
};

TEST_F(DxfWriterFilesTest, ImportGivesTheDrawnMembers) {
    import(fixture_path("dxf/floor1.dxf"));
    expect_drawn_members();
    // The writer's handles on polylines, vertices and inserts count as problems of the file.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), dxf_log("　ＤＸＦ", "読み込み完")), 0);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), dxf_log("　未定義", "　データ")), 2);
}

TEST_F(DxfWriterFilesTest, LinesReadAreTheWritersOwn) {
    const std::string path = fixture_path("dxf/floor1.dxf");
    const DxfReadback expected = run_ezdxf_script(generator, {"lines", platform::native_path(path)});
    ASSERT_EQ(expected.error, "");
    start_dxf_run();
    read_dxf_file(path);
    end_dxf_run();
    // Lines are compared by index, so the script has to list them in the order the reader stores
    // them. Equal sizes are asserted first to keep the loop within the table.
    ASSERT_EQ(dxf_line_table.size(), expected.lines.size());
    for (std::size_t k = 0; k < expected.lines.size(); ++k) {
        std::istringstream values(expected.lines[k]);
        // The script's numbers use a decimal point; the classic locale parses them alike whatever
        // the global locale is.
        values.imbue(std::locale::classic());
        double x1, y1, x2, y2;
        ASSERT_TRUE(values >> x1 >> y1 >> x2 >> y2) << expected.lines[k];
        const dxf_line_record& line = dxf_line_table[k];
        EXPECT_NEAR(line.start_x, x1, 1e-6) << k;
        EXPECT_NEAR(line.start_y, y1, 1e-6) << k;
        EXPECT_NEAR(line.end_x, x2, 1e-6) << k;
        EXPECT_NEAR(line.end_y, y2, 1e-6) << k;
    }
}

// The installed writer, run afresh, still draws what the import expects.
TEST_F(DxfWriterFilesTest, RegeneratedDrawingGivesTheSameMembers) {
    const DxfReadback written = run_ezdxf_script(generator, {"write", platform::native_path(start_folder.path())});
    // Stopping here keeps a script that failed to run from showing up as a wrong import.
    ASSERT_EQ(written.error, "");
    import(start_folder.file("floor1.dxf"));
    expect_drawn_members();
}

}  // namespace
}  // namespace vk_test
