// The DXF export of the print job over a small house: which files each ticked drawing
// writes and in what order, what the files hold when read back by another DXF reader, the
// storey labels of the names, the sheet extent, and the files that cannot be written.
#include "model/building_model.h"
#include "model/roof_model.h"
#include "output/plan_grid.h"
#include "platform/files.h"
#include "platform/text.h"
#include "results/print_job/dxf_export.h"
#include "results/print_job/dxf_rows.h"
#include "results/print_job/print_job_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/figure_grid.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;
using Names = std::vector<std::string>;

// Text the save dialog is scripted with in these tests, both when it is answered with a path and
// when it is cancelled.
const char dxf_filter[] = "DXFﾌｧｲﾙ|*.DXF";
// The whole closing notice of a run with nothing to report, and also the first line of the notice
// that goes on to list drawings without content.
const char finished[] = "ＤＸＦ出力終了";

// The roof plane over storey index `level`: a rectangle over the whole grid.
void roof_over(int level) {
    // The roof table is indexed one above the storey index, so roof_over(1) fills entry 2 and
    // roof_over(2) fills entry 3.
    roof_storey& roof = vkcom.roof_model[level + 1];
    roof.plane_count = 1;
    // Corners in millimetres, in order round the rectangle. They have to match the grid of
    // build_house: two X spans of 3.64 m make 7280 and one Y span makes 3640.
    const double corners[4][2] = {{0, 0}, {7280, 0}, {7280, 3640}, {0, 3640}};
    for (int k = 0; k < 4; ++k)
        set_plane_vertex(roof.planes[0], k, {corners[k][0], corners[k][1], 0.0});
    set_plane_vertex_count(roof.planes[0], 4);
    set_plane_load_kind(roof.planes[0], 1);
}

// Two timber storeys and a penthouse that is not counted as a storey, grid lines X1-X3
// 3640 apart and Y1-Y2, foundation beams on the first two storeys, roofs over storey 2 and
// over the penthouse, strip footings.
void build_house() {
    build_figure_building({{3.64, 3.64}, {3.64}, 2, 1, {3.0f, 3.0f}, 2.5f, 0.0f, {}});
    name_grid_lines();
    vkcom.design_policy.mat_foundation_flag = 0;
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    // Both beams run along Y1 from X1 to X3. Storey indexes 0 and 1 get one and the penthouse gets
    // none, which matches the foundation sheets expected below: 2階 and 1階, but no PH階.
    for (int level : {0, 1}) place_foundation_beam(level, {1, 1, 3, 1});
    roof_over(1);
    roof_over(2);
}

// Runs the real export on the print job form with its dialogs answered from a script. SetUp opens
// the form on its page, builds the house and makes an empty "out" folder. A test then ticks boxes
// and exports through export_with, and compares the returned names, the folder contents and the
// files read back. Prompts are scripted before the run that raises them, and TearDown checks that
// the script was used up.
class DxfExportTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start_calculation_window();
        platform::create_form(insatu);
        insatu->show();
        insatu->PageControl1.set_active_page(&insatu->TabSheet3);
        build_house();
        // The folder has to exist even for a run that writes nothing, because folder_names
        // iterates over it and a missing directory would throw.
        std::filesystem::create_directory(file("out"));
    }

    void TearDown() override {
        EXPECT_TRUE(platform::finish_prompt_script().empty())
            << "every prompt as scripted, no other";
        // The form made in SetUp is freed before the base fixture takes down the windows that were
        // set up ahead of it.
        platform::free_form(insatu);
        MainWindowTest::TearDown();
    }

    // The export with the boxes ticked and `chosen` given in the save dialog, expecting the
    // closing box `notice`; the names of the files written, after the folder "out/".
    Names export_with(const std::vector<int>& boxes, const std::string& chosen = "out/house.DXF",
                      const std::string& notice = finished) {
        // Ticks are only added here, never removed, so a second export in the same test also
        // writes the boxes of the first unless they are cleared in between.
        for (int box : boxes) insatu->check_box(box)->set_checked(true);
        // The answers are queued in the order the export asks: first the save dialog, accepted
        // with 1 and a full path, then the closing box. The closing box is expected even when no
        // box is ticked.
        script(PromptKind::save_file, dxf_filter, 1, file(chosen));
        script(PromptKind::confirm_box, notice);
        outcome = run_dxf_export(*insatu);
        Names names;
        // Keeps what follows the last slash. A path without a slash would be kept whole, since
        // npos plus one is 0.
        for (const std::string& path : outcome.written)
            names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }

    // The names in the folder, sorted.
    Names folder_names(const std::string& folder) {
        Names names;
        // The folder path is converted to the platform's form to open it, and each name found is
        // turned from UTF-8 into code page 932 so that it can be compared with the expected names.
        for (const auto& entry :
             std::filesystem::directory_iterator(platform::native_path(file(folder))))
            names.push_back(platform::utf8_to_cp932(entry.path().filename().string()));
        // Directory iteration has no defined order, so the names are sorted before any comparison.
        std::sort(names.begin(), names.end());
        return names;
    }

    DxfReadback read_back(const std::string& name) { return read_back_dxf(file("out/" + name)); }

    // Result of the latest export_with call. Tests read the unwritten and empty lists from it, as
    // the call itself returns only the written names.
    dxf_export_files outcome;
};

// Takes its list by value, so the caller's expected list keeps the writing order that is compared
// separately.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The texts of a read-back on a layer, in the order of the file.
Names texts_on(const DxfReadback& dxf, const std::string& layer) {
    Names texts;
    // The space after the layer name makes the match exact: a layer whose name merely begins with
    // this one is not taken.
    const std::string head = "TEXT " + layer + " ";
    for (const std::string& line : dxf.lines)
        if (line.compare(0, head.size(), head) == 0) {
            // TEXT <layer> <height> <x> <y> <rotation> <text>
            std::size_t at = head.size();
            // Starts at the height and steps past one space for each of height, x, y and rotation,
            // which leaves `at` on the first character of the text. Spaces inside the text are
            // therefore kept. The line must hold all four fields for this to work.
            for (int field = 0; field < 4; ++field) at = line.find(' ', at) + 1;
            texts.push_back(line.substr(at));
        }
    return texts;
}

// A read-back without any line counts as a failure too, so an empty file cannot pass for a good
// one.
bool read_cleanly(const DxfReadback& dxf) {
    if (!dxf.error.empty() || dxf.lines.empty()) return false;
    for (const std::string& line : dxf.lines)
        if (line.compare(0, 11, "AUDIT-ERROR") == 0) return false;
    return true;
}

// Layer names as they stand in the files; texts_on matches them character for character.
const char title_layer[] = "図面名";
const char notes_layer[] = "凡例・表";

TEST_F(DxfExportTest, EachTickedDrawingWritesItsFilesInOrder) {
    // The file lists are in writing order: storeys from the top down, Y grid lines before X grid
    // lines, and the load case as the outermost step. Box 118 gives 3 cases times 5 grid lines, 15
    // files; leaving out case 0 gives 10.
    const struct {
        const char* name;
        std::vector<int> boxes;
        int cases;  // item of "出力する加力方向": 0 all, 1 case 0 only, 2 all but case 0
        Names files;
    } cases[] = {
        {"framing and foundation sheets",
         {82},
         0,
         {"house 伏図 PH階(屋根).DXF", "house 伏図 2階(屋根).DXF", "house 伏図 1階(2階床).DXF",
          "house 基礎伏図 2階.DXF", "house 基礎伏図 1階.DXF"}},
        {"frame elevations",
         {83},
         0,
         {"house 軸組図 Y1通り.DXF", "house 軸組図 Y2通り.DXF", "house 軸組図 X1通り.DXF",
          "house 軸組図 X2通り.DXF", "house 軸組図 X3通り.DXF"}},
        {"floor load plans",
         {124},
         0,
         {"house 床荷重伏図 PH階(屋根).DXF", "house 床荷重伏図 2階(屋根).DXF",
          "house 床荷重伏図 1階(2階床).DXF"}},
        {"roof plans", {125}, 0, {"house 屋根伏図 PH階(屋根).DXF", "house 屋根伏図 2階(屋根).DXF"}},
        {"wall stress elevations, every case",
         {118},
         0,
         {"house 応力図 (加力方向未考慮時) Y1通り.DXF", "house 応力図 (加力方向未考慮時) Y2通り.DXF",
          "house 応力図 (加力方向未考慮時) X1通り.DXF", "house 応力図 (加力方向未考慮時) X2通り.DXF",
          "house 応力図 (加力方向未考慮時) X3通り.DXF", "house 応力図 (正加力時) Y1通り.DXF",
          "house 応力図 (正加力時) Y2通り.DXF", "house 応力図 (正加力時) X1通り.DXF",
          "house 応力図 (正加力時) X2通り.DXF", "house 応力図 (正加力時) X3通り.DXF",
          "house 応力図 (負加力時) Y1通り.DXF", "house 応力図 (負加力時) Y2通り.DXF",
          "house 応力図 (負加力時) X1通り.DXF", "house 応力図 (負加力時) X2通り.DXF",
          "house 応力図 (負加力時) X3通り.DXF"}},
        {"wall stress elevations, loaded directions",
         {118},
         2,
         {"house 応力図 (正加力時) Y1通り.DXF", "house 応力図 (正加力時) Y2通り.DXF",
          "house 応力図 (正加力時) X1通り.DXF", "house 応力図 (正加力時) X2通り.DXF",
          "house 応力図 (正加力時) X3通り.DXF", "house 応力図 (負加力時) Y1通り.DXF",
          "house 応力図 (負加力時) Y2通り.DXF", "house 応力図 (負加力時) X1通り.DXF",
          "house 応力図 (負加力時) X2通り.DXF", "house 応力図 (負加力時) X3通り.DXF"}},
        {"bearing walls, case 0 only",
         {145},
         1,
         {"house 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (加力方向未考慮時) PH階.DXF",
          "house 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (加力方向未考慮時) 2階.DXF",
          "house 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (加力方向未考慮時) 1階.DXF"}},
        {"foundation lists and plans",
         {143},
         0,
         {"house 人通口.DXF", "house 配筋リスト.DXF", "house 基礎形状.DXF"}},
        {"nothing ticked", {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one form, so the ticks of the row before have to go first. The last row
        // ticks nothing and expects no file, which holds only if this click has cleared them.
        insatu->Button4Click();
        insatu->RadioGroup3.set_item_index(c.cases);
        // Emptied for each row, otherwise files of earlier rows would show up in the folder
        // comparison.
        std::filesystem::remove_all(file("out"));
        std::filesystem::create_directory(file("out"));

        // Checks the order the export reports; the next check compares the same names with what is
        // really on disk.
        EXPECT_EQ(export_with(c.boxes), c.files);
        EXPECT_EQ(folder_names("out"), sorted(c.files)) << "every file once, in the chosen folder";
        EXPECT_TRUE(outcome.unwritten.empty());
        EXPECT_EQ(insatu->caption(), "印刷");
    }
}

TEST_F(DxfExportTest, FilesReadBackWithTheirTitlesNotesAndTables) {
    // Item 0 exports all load cases, which the wall stress and bearing wall files read back below
    // need.
    insatu->RadioGroup3.set_item_index(0);
    export_with({83, 118, 143, 145});
    const struct {
        const char* file;
        Names titles;
        Names notes;  // texts on the legend layer that must stand there, in this order
    } files[] = {
        {"house 軸組図 Y1通り.DXF", {"Ｘ方向  Y1 通り 軸組図"}, {}},
        {"house 軸組図 X3通り.DXF", {"Ｙ方向  X3 通り 軸組図"}, {}},
        {"house 応力図 (正加力時) Y1通り.DXF", {"Ｘ方向  Y1 通り(正加力時)応力図"}, {}},
        {"house 人通口.DXF",
         {"人通口"},
         {"　上:開口高さ(mm)　　中:開口幅(mm)　　下:直交する部材との交点(下･左)からの距離(mm)"}},
        {"house 配筋リスト.DXF",
         {"配筋リスト"},
         {"　K：基礎梁配筋ﾘｽﾄ№", "　J：人通口下配筋ﾘｽﾄ№（J：K(基礎梁配筋ﾘｽﾄを使用)）"}},
        {"house 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (Ｘ方向正加力・Ｙ方向負加力時) "
         "2階.DXF",
         {"2階 耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定 (Ｘ方向正加力・Ｙ方向負加力時)"},
         {}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const DxfReadback dxf = read_back(f.file);
        EXPECT_TRUE(read_cleanly(dxf)) << dxf.error;
        EXPECT_EQ(texts_on(dxf, title_layer), f.titles);
        const Names legend = texts_on(dxf, notes_layer);
        // Has to stop the test when the legend is too short, because the next line builds a range
        // of that length from its start. Further texts after the expected ones are allowed.
        ASSERT_GE(legend.size(), f.notes.size());
        EXPECT_EQ(Names(legend.begin(), legend.begin() + f.notes.size()), f.notes);
    }
}

TEST_F(DxfExportTest, ProjectedAreaFigureWithoutRoofModelStandsAlone) {
    const Names files = export_with({130});
    EXPECT_EQ(files, (Names{"house Ｘ方向見付面積図.DXF", "house Ｙ方向見付面積図.DXF"}));
    for (const std::string& name : files) {
        const DxfReadback dxf = read_back(name);
        EXPECT_TRUE(read_cleanly(dxf)) << name << dxf.error;
        // Unlike the drawings read back in the test above, these two are expected to carry no text
        // on the title layer.
        EXPECT_TRUE(texts_on(dxf, title_layer).empty()) << name;
    }
}

TEST_F(DxfExportTest, FirstStoreyOfConcreteGivesNoFileOfIt) {
    // With this kind the sheets of 1階 drop out: box 82 goes from five files to three and box 124
    // from three to two.
    vkcom.building_shape.structure_kind = 2;
    EXPECT_EQ(export_with({82, 124}),
              (Names{"house 伏図 PH階(屋根).DXF", "house 伏図 2階(屋根).DXF", "house 基礎伏図 2階.DXF",
                     "house 床荷重伏図 PH階(屋根).DXF", "house 床荷重伏図 2階(屋根).DXF"}));
}

TEST_F(DxfExportTest, PenthouseCountedAsFourthStoreyIsNamedByItsNumber) {
    // Replaces the house of SetUp by one of three storeys and a penthouse. No foundation beams are
    // placed on it, and box 82 is expected to give framing sheets only.
    build_figure_building({{3.64, 3.64}, {3.64}, 3, 1, {3.0f, 3.0f, 3.0f}, 2.5f, 0.0f, {}});
    vkcom.penthouse_as_fourth = 1;
    name_grid_lines();
    EXPECT_EQ(export_with({82}), (Names{"house 伏図 4階(屋根).DXF", "house 伏図 3階(4階床).DXF",
                                        "house 伏図 2階(3階床).DXF", "house 伏図 1階(2階床).DXF"}));
    EXPECT_EQ(texts_on(read_back("house 伏図 4階(屋根).DXF"), title_layer),
              Names{"4階 伏図 ( 屋根 )"});
}

TEST_F(DxfExportTest, FullStopInTheFolderNameKeepsTheFilesInThatFolder) {
    std::filesystem::create_directory(file("proj.v2"));
    // The chosen name has no extension, so the last full stop of the path belongs to the folder.
    // Cutting the path there would leave "proj" and put the files outside the folder. Five files
    // are the two Y and three X grid lines.
    EXPECT_EQ(export_with({83}, "proj.v2/house").size(), 5u);
    EXPECT_EQ(folder_names("proj.v2").size(), 5u);
    // X1 comes first only because the folder list is sorted; the export itself writes the Y lines
    // first.
    EXPECT_EQ(folder_names("proj.v2").front(), "house 軸組図 X1通り.DXF");
}

TEST_F(DxfExportTest, GridLineNameCannotLeadOutOfTheFolder) {
    // A slash in a file name would act as a folder separator. The file name is expected to have
    // "_" in its place, giving "a_..", while the title in the drawing keeps the name as entered.
    std::strcpy(vkcom.building_shape.axis_names_y[0], "a/..");
    const Names files = export_with({83});
    EXPECT_EQ(files.front(), "house 軸組図 a_..通り.DXF");
    EXPECT_EQ(folder_names("out"), sorted(files));
    EXPECT_EQ(texts_on(read_back(files.front()), title_layer), Names{"Ｘ方向  a/.. 通り 軸組図"});
}

TEST_F(DxfExportTest, FileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    // A directory already standing under the drawing's file name makes opening that file for
    // writing fail, while its neighbours in the same folder can still be written.
    std::filesystem::create_directory(platform::native_path(file("out/house 金物伏図凡例.DXF")));
    const std::string failed = file("out/house 金物伏図凡例.DXF");
    const Names files = export_with({83, 85}, "out/house.DXF",
                                    "ＤＸＦファイルを書き込めませんでした（1件）[" + failed + "]");
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(outcome.unwritten, Names{failed});
    EXPECT_EQ(insatu->caption(), "印刷");
}

// Before any calculation the anchor-bolt tables hold nothing: no file of them, and the
// closing box names them.
TEST_F(DxfExportTest, ADrawingWithNothingInItWritesNoFile) {
    const Names empty = {"house アンカーボルトせん断算定 2階.DXF", "house アンカーボルトせん断算定 1階.DXF"};
    const Names files =
        export_with({83, 153}, "out/house.DXF",
                    std::string(finished) + "\n\n内容のない次の図面は出力しませんでした\n" + empty[0] +
                        "\n" + empty[1]);
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(folder_names("out"), sorted(files));
    // Drawings without content are listed apart from those that failed to be written, so
    // `unwritten` stays empty here.
    EXPECT_EQ(outcome.empty, (Names{file("out/" + empty[0]), file("out/" + empty[1])}));
    EXPECT_TRUE(outcome.unwritten.empty());
}

TEST_F(DxfExportTest, CancelledSaveDialogWritesNothing) {
    insatu->check_box(83)->set_checked(true);
    // The answer 0 cancels the dialog. No closing box is scripted, since none may appear after a
    // cancel.
    script(PromptKind::save_file, dxf_filter, 0);
    const dxf_export_files files = run_dxf_export(*insatu);
    EXPECT_TRUE(files.written.empty());
    EXPECT_TRUE(folder_names("out").empty());
    EXPECT_EQ(insatu->caption(), "印刷");
}

TEST_F(DxfExportTest, SheetExtentCoversTheGridAndTheHeight) {
    // The expected extents equal the largest of last X, last Y and height in millimetres, plus
    // 2000. The small building gives 8.0 m, 8000 + 2000 = 10000; the tall one 12500 + 2000 =
    // 14500; the one long in Y 9100 + 2000 = 11100.
    const struct {
        const char* name;
        double last_x, last_y;
        float height;  // m
        double extent;
    } cases[] = {
        {"small building", 7280, 3640, 8.0f, 10000},
        {"long in X", 12000, 3640, 8.0f, 14000},
        {"long in Y", 7280, 9100, 8.0f, 11100},
        {"tall", 7280, 3640, 12.5f, 14500},
    };
    for (const auto& c : cases) {
        // Only the coordinate of the last grid line in each direction is moved. Each row sets all
        // three values, so nothing carries over from the row before.
        vkcom.xx[vkcom.spnmax[0]] = c.last_x;
        vkcom.yy[vkcom.spnmax[1]] = c.last_y;
        vkcom.storey_heights.maximum_height = c.height;
        EXPECT_DOUBLE_EQ(dxf_sheet_extent(), c.extent) << c.name;
    }
}

// The storey labels of names and titles on the levels of three buildings.
TEST(DxfStoreyLabels, FollowThePenthouseAndTheRoof) {
    // Levels count from 0, so level 2 of a two-storey building is the penthouse. The two beam
    // labels differ only in that row, PHR階梁 against PH階梁. Level 2 of three storeys is 3階(4階床)
    // because the penthouse above counts as a storey, whereas 2階 under an uncounted penthouse is
    // labelled as roof.
    const struct {
        const char* name;
        int kai, penthouse, as_fourth, level;
        const char* s;
        const char* sr;
        const char* sc;
        const char* sb1;
        const char* sb2;
    } cases[] = {
        {"penthouse", 2, 1, 0, 2, "PH階", "PH階(屋根)", "PHR階", "PHR階梁", "PH階梁"},
        {"roof under the penthouse", 2, 1, 0, 1, "2階", "2階(屋根)", "2階", "小屋梁", "小屋梁"},
        {"first storey", 2, 1, 0, 0, "1階", "1階(2階床)", "1階", "2階梁", "2階梁"},
        {"penthouse as fourth storey", 3, 1, 1, 3, "4階", "4階(屋根)", "4階", "小屋梁", "小屋梁"},
        {"third storey under it", 3, 1, 1, 2, "3階", "3階(4階床)", "3階", "4階梁", "4階梁"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the model for each row, so that the flags of one building do not reach the next.
        reset_model(false);
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        vkcom.penthouse_as_fourth = c.as_fourth;
        EXPECT_EQ(storey_label(c.level), c.s);
        EXPECT_EQ(storey_floor_label(c.level), c.sr);
        EXPECT_EQ(storey_column_label(c.level), c.sc);
        EXPECT_EQ(beam_level_label(c.level), c.sb1);
        EXPECT_EQ(beam_group_level_label(c.level), c.sb2);
    }
}

// The long-term axial forces in heavy-snow areas: one drawing without snow and one with the
// long-term share of it, that share printed as a fraction.
TEST(DxfAxialForceTitles, HeavySnowAddsTheDrawingWithSnow) {
    reset_model(false);
    vkcom.kai = 1;
    vkcom.general_items.long_term_snow_reduction = 70.0f;
    std::vector<const dxf_row*> axial;
    // Pointers to the rows are kept after the loop, so dxf_rows() has to hand out a list that
    // outlives it.
    for (const dxf_row& row : dxf_rows())
        if (row.box == 137) axial.push_back(&row);
    ASSERT_EQ(axial.size(), 2u);
    dxf_item first;
    first.level = 0;
    // Any value other than 0 switches the snow drawing on, here -1. The order matters: the loop
    // ends with the flag set, and the titles checked next depend on that.
    for (int heavy : {0, -1}) {
        vkcom.general_items.heavy_snow_flag = heavy;
        EXPECT_EQ(axial[1]->applies(first), heavy != 0);
    }
    EXPECT_EQ(axial[0]->title(first), "1階 長期鉛直軸力伏図(積雪無し) [積雪無し:G+P]");
    // The words begin with a space because they follow the chosen name, as in "house 長期…". The
    // storey stands last here but first in the title.
    EXPECT_EQ(axial[0]->file_words(first), " 長期鉛直軸力伏図(積雪無し) 1階.DXF");
    // The snow share is entered in percent and printed as a fraction, so 70.0 becomes 0.7S.
    EXPECT_EQ(axial[1]->title(first), "1階 長期鉛直軸力伏図(積雪含む) [積雪含む:G+P+0.7S]");
    // Without heavy snow only one drawing applies, and its title drops both the "no snow" remark
    // and the load formula.
    vkcom.general_items.heavy_snow_flag = 0;
    EXPECT_EQ(axial[0]->title(first), "1階 長期鉛直軸力伏図");
}

}  // namespace
}  // namespace vk_test
