// DXF drawing files: the head written at opening, the layer names of the named modes, the
// end written at closing, failures that leave no file open, and the file as an independent
// DXF reader sees it.
#include "output/dxf_file.h"
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/pen_font.h"

#include "model/building_model.h"
#include "platform/files.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The first entity starts at index 370, and a drawing without entities has 374 lines: the head and
// the four lines of the end.
constexpr int head_line_count = 370;

// Splits at line feeds only. Text after the last line feed is dropped, so a fixture has to end
// with one for its last line to count.
Lines fixture_lines(const std::string& relative) {
    Lines lines;
    std::string bytes = vk_test::read_file_bytes(vk_test::fixture_path(relative));
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// Clamped to the file's length, so a head that came out short gives a shorter list and a failed
// comparison instead of a read past the end.
Lines head_of(const Lines& lines) {
    return Lines(lines.begin(),
                 lines.begin() + std::min<std::size_t>(lines.size(), head_line_count));
}

class DxfFile : public ::testing::Test {
protected:
    // Layer names carry storey numbers, so each test starts from an empty building.
    DxfFile() { reset_model(true); }
    // Runs also when a failed ASSERT has ended the test early, so no open drawing or storey offset
    // reaches the next test. The body runs before fixture_ is destroyed, so the drawing is closed
    // while its folder object still exists.
    ~DxfFile() override {
        close_dxf_file();
        vkcom.zone_info.storey_number_offset = 0;
    }
    std::string path(const std::string& name = "図面.DXF") const {
        return fixture_.folder.file(name);
    }

    vk_test::OutputFixture fixture_{vk_test::ResultWindowLayout().image("Image13", 400, 300)};
};

TEST_F(DxfFile, NumberedLandscapeHeadAndEnd) {
    ASSERT_EQ(open_dxf_file(path(), 1, 0, -1), 0);
    EXPECT_EQ(is_dxf_output(), 1);
    EXPECT_EQ(output_ctx.A1BAI, 0.4);
    EXPECT_EQ(output_ctx.dxf_y_base, 27500.0);
    // Moved away from 1.0 first, so that the check after closing shows a reset and not a value
    // nobody touched.
    output_ctx.BAIBAI = 3.0;
    EXPECT_EQ(close_dxf_file(), 0);
    EXPECT_EQ(is_dxf_output(), 0);
    EXPECT_EQ(output_ctx.BAIBAI, 1.0);

    Lines expected = fixture_lines("output/dxf_head_numbered_landscape.txt");
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(head_line_count));
    // The end has both an unpadded and a padded zero. The comparison is made on bytes, so this
    // padding and the CRLF after every line, the last included, have to match.
    for (const char* line : {"0", "ENDSEC", "  0", "EOF"}) expected.push_back(line);
    std::string expected_bytes;
    for (const std::string& line : expected) expected_bytes += line + "\r\n";
    EXPECT_EQ(vk_test::read_file_bytes(platform::native_path(path())), expected_bytes);
}

TEST_F(DxfFile, SplitTextModeAndUprightSheet) {
    ASSERT_EQ(open_dxf_file(path(), 0, 1, -1), 0);
    EXPECT_EQ(output_ctx.dxf_split_text_mode, 1);
    EXPECT_EQ(output_ctx.dxf_y_base, 38885.0);
    close_dxf_file();
    Lines lines = vk_test::file_lines(path());
    EXPECT_EQ(lines.at(5), "KESTRA(A)");
    // Values sit at odd indexes, behind their group codes. The second pair is the first divided by
    // 100: 27500 gives 275 and 38885 gives 388.85. A file that is too short makes at() throw,
    // which fails the test.
    EXPECT_EQ((Lines{lines.at(23), lines.at(25), lines.at(35), lines.at(37)}),
              (Lines{"27500.000000", "38885.000000", "275.000000", "388.850000"}));
}

struct LayerCase {
    const char* name;
    int mode;
    int storey_index;
    int storey_offset;
    // Expected names of LAYER1 to LAYER15.
    Lines names;
};

class NamedLayers : public DxfFile, public ::testing::WithParamInterface<LayerCase> {};

// The layer names of the table: the value line after each "  2" line of the layer table.
Lines declared_layers(const Lines& head) {
    Lines names;
    auto table = std::find(head.begin(), head.end(), "LAYER");  // the table's own name
    // An entry is recognised by three lines in a row: LAYER, the group code of a name, the name
    // itself. The bound keeps the look two lines ahead inside the head. Names come back in file
    // order, duplicates included.
    for (auto it = table + 1; it + 2 < head.end(); ++it)
        if (*it == "LAYER" && *(it + 1) == "  2") names.push_back(*(it + 2));
    return names;
}

CASE_TEST(NamedLayers, DeclareAndWriteTheLayerNames) {
    const LayerCase& c = GetParam();
    // Offset and mode come before the opening, because the head with its layer table is already
    // written there.
    vkcom.zone_info.storey_number_offset = c.storey_offset;
    set_dxf_layer_mode(c.mode);
    ASSERT_EQ(open_dxf_file(path(), 1, 0, c.storey_index), 0);
    EXPECT_EQ(output_ctx.A1BAI, 1.0);
    set_dxf_layer(9);
    draw_line(0, 0, 10, 10);
    close_dxf_file();

    Lines expected = c.names;
    expected.insert(expected.begin(), "LAYER0");
    expected.push_back("LAYER16");
    Lines lines = vk_test::file_lines(path());
    EXPECT_EQ(declared_layers(head_of(lines)), expected);
    // Guards the index 373 read next. Codes and values alternate, so that line is the value of the
    // entity's second pair, its layer. Layer 9 is names[8] because names starts at LAYER1.
    ASSERT_GT(lines.size(), static_cast<std::size_t>(head_line_count + 3));
    EXPECT_EQ(lines[head_line_count + 3], c.names[8]);  // the entity on layer index 9
    for (int i = 1; i < 16; ++i) EXPECT_EQ(output_ctx.dxf_layer_names[i], c.names[i - 1]);
    EXPECT_EQ(output_ctx.dxf_layer_names[0], "LAYER0");
}

// Storey index 0 with offset 0 puts 1階 before columns, walls, fittings and roof, and one more, 2階,
// before beams, joists and floor; offset 1 makes them 2階 and 3階. Names without a storey number
// stay the same. Mode 1 with index -1 gives plain names, and its layers 13 to 15 differ from those
// of mode 2.
CASE_TABLE(
    Cases, NamedLayers,
    vk_test::case_list(LayerCase{"framing_plan_storey_1",
                                 2,
                                 0,
                                 0,
                                 {"図面名", "階名称・通り名称", "寸法線・寸法値", "凡例・表",
                                  "1階柱", "2階梁", "1階壁・ブレース", "1階金物", "1階屋根",
                                  "基礎・基礎梁", "2階根太", "2階床", "下柱", "柱×", "筋交い"}},
                       LayerCase{"general_drawing_plain_names",
                                 1,
                                 -1,
                                 0,
                                 {"図面名", "階名称・通り名称", "寸法線・寸法値", "凡例・表", "柱",
                                  "梁", "壁・ブレース", "金物", "屋根", "基礎・基礎梁", "根太",
                                  "床", "アンカーボルト", "数値", "荷重線"}},
                       LayerCase{"storey_number_offset_1",
                                 2,
                                 0,
                                 1,
                                 {"図面名", "階名称・通り名称", "寸法線・寸法値", "凡例・表",
                                  "2階柱", "3階梁", "2階壁・ブレース", "2階金物", "2階屋根",
                                  "基礎・基礎梁", "3階根太", "3階床", "下柱", "柱×", "筋交い"}}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

// No layer mode is set here, so the layers keep their numbers and storey index 2 must give the
// same head as -1 does.
TEST_F(DxfFile, NumberedHeadWhateverTheStorey) {
    ASSERT_EQ(open_dxf_file(path(), 1, 0, 2), 0);
    close_dxf_file();
    Lines expected = fixture_lines("output/dxf_head_numbered_landscape.txt");
    EXPECT_EQ(head_of(vk_test::file_lines(path())), expected);
}

TEST_F(DxfFile, CloseWithoutAFileOnlyResetsTheScale) {
    output_ctx.BAIBAI = 4.0;
    EXPECT_EQ(close_dxf_file(), 0);
    EXPECT_EQ(output_ctx.BAIBAI, 1.0);
    EXPECT_TRUE(std::filesystem::is_empty(platform::native_path(fixture_.folder.path())));
}

TEST_F(DxfFile, SecondOpenIsRefusedAndTheFirstGoesOn) {
    ASSERT_EQ(open_dxf_file(path(), 1, 0, -1), 0);
    output_ctx.BAIBAI = 2.0;
    // Arguments 0 and 1 would switch split text on if this call got as far as changing state. The
    // mode staying 0 and the scale staying 2.0 show that it is refused before that.
    EXPECT_EQ(open_dxf_file(path("二つ目.DXF"), 0, 1, -1), 1);
    EXPECT_EQ(output_ctx.BAIBAI, 2.0);
    EXPECT_EQ(output_ctx.dxf_split_text_mode, 0);
    EXPECT_EQ(close_dxf_file(), 0);
    EXPECT_FALSE(platform::file_exists(path("二つ目.DXF")));
    EXPECT_EQ(vk_test::file_lines(path()).size(), static_cast<std::size_t>(head_line_count + 4));
}

TEST_F(DxfFile, MissingFolderLeavesPrimitivesOnTheCanvas) {
    select_canvas("Image13");
    EXPECT_EQ(open_dxf_file(path("無い/図面.DXF"), 1, 0, -1), 1);
    EXPECT_EQ(is_dxf_output(), 0);
    EXPECT_EQ(draw_line(0, 0, 10, 10), 1);
    EXPECT_EQ(fixture_.image_calls("Image13").size(), 2u);
}

TEST_F(DxfFile, TargetThatIsAFolderFailsAndStaysAsItWas) {
    std::string folder = path("図面.DXF");
    ASSERT_TRUE(std::filesystem::create_directory(platform::native_path(folder)));
    EXPECT_EQ(open_dxf_file(folder, 1, 0, -1), 1);
    EXPECT_EQ(is_dxf_output(), 0);
    EXPECT_EQ(close_dxf_file(), 0);
    EXPECT_TRUE(platform::folder_exists(folder));
    EXPECT_TRUE(std::filesystem::is_empty(platform::native_path(folder)));
    // Listing the parent shows that the failed opening leaves nothing beside the folder, such as a
    // partly written file.
    Lines left;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::native_path(fixture_.folder.path())))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Lines{platform::native_path("図面.DXF")});
}

TEST_F(DxfFile, JapaneseNameIsCreatedUnderItsUtf8Name) {
    std::string name = "テスト 屋根伏図 1階(屋根).DXF";
    ASSERT_EQ(open_dxf_file(path(name), 1, 0, 0), 0);
    EXPECT_EQ(close_dxf_file(), 0);
    // The name is given as a UTF-8 literal and not through native_path, so a name garbled on the
    // way to the disk is not found.
    EXPECT_TRUE(std::filesystem::is_regular_file(
        std::filesystem::path(platform::native_path(fixture_.folder.path())) /
        u8"テスト 屋根伏図 1階(屋根).DXF"));
}

// Lines of the read-back that start with the word.
Lines read_back_kind(const Lines& lines, const std::string& word) {
    // The added space keeps LINE from matching a longer word such as LINETYPE, and rfind from
    // position 0 looks at the start of the line only.
    Lines kept;
    for (const std::string& line : lines)
        if (line.rfind(word + " ", 0) == 0) kept.push_back(line);
    return kept;
}

// One reader serves every read-back of a test process: a file it cannot read is told as
// such, and the files read before and after it are read as if each were read alone.
TEST_F(DxfFile, TheReaderGoesOnAfterAFileItCannotRead) {
    ASSERT_EQ(open_dxf_file(path(), 1, 0, 0), 0);
    set_dxf_layer(9);
    draw_line(0, 0, 100, 0);
    ASSERT_EQ(close_dxf_file(), 0);
    ASSERT_TRUE(platform::write_file_atomically(path("壊れた.DXF"), "0\nSECTION\nnot a drawing\n"));

    const vk_test::DxfReadback before = vk_test::read_back_dxf(path());
    const vk_test::DxfReadback broken = vk_test::read_back_dxf(path("壊れた.DXF"));
    const vk_test::DxfReadback after = vk_test::read_back_dxf(path());
    ASSERT_TRUE(before.error.empty()) << before.error;
    // Without a LINE in the first result, the closing comparison could pass on two empty lists.
    EXPECT_NE(read_back_kind(before.lines, "LINE"), Lines{});
    EXPECT_NE(broken.error, "");
    EXPECT_EQ(broken.lines, Lines{});
    EXPECT_EQ(after.error, "");
    EXPECT_EQ(after.lines, before.lines);
}

TEST_F(DxfFile, DxfReaderSeesLayersLinetypesAndTexts) {
    set_dxf_layer_mode(2);
    ASSERT_EQ(open_dxf_file(path(), 1, 0, 0), 0);
    set_dxf_layer(9);
    set_line_style(4);
    draw_line(0, 0, 100, 0);
    set_dxf_layer(5);
    set_text_height(25);
    draw_text(10, 20, "通り芯Ｘ１");
    // Index 20 lies beyond LAYER16, and the circle is expected on LAYER0.
    set_dxf_layer(20);
    draw_circle(0, 0, 10, 10);
    ASSERT_EQ(close_dxf_file(), 0);

    vk_test::DxfReadback readback = vk_test::read_back_dxf(path());
    ASSERT_TRUE(readback.error.empty()) << readback.error;
    EXPECT_EQ(read_back_kind(readback.lines, "AUDIT-ERROR"), Lines{});
    Lines layers = read_back_kind(readback.lines, "LAYER");
    for (const char* layer : {"LAYER 1階柱", "LAYER 2階梁", "LAYER 1階屋根", "LAYER 下柱",
                              "LAYER 柱×", "LAYER 筋交い", "LAYER LAYER0", "LAYER LAYER16"})
        EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << layer;
    Lines linetypes = read_back_kind(readback.lines, "LTYPE");
    EXPECT_NE(std::find(linetypes.begin(), linetypes.end(),
                        "LTYPE CENTER 1.250000 -0.250000 0.250000 -0.250000"),
              linetypes.end());
    Lines entities = read_back_kind(readback.lines, "LINE");
    Lines texts = read_back_kind(readback.lines, "TEXT");
    Lines circles = read_back_kind(readback.lines, "CIRCLE");
    ASSERT_EQ(entities.size(), 1u);
    // The coordinates are cut off at the first " 0.", which works because the line starts at x 0.
    EXPECT_EQ(entities[0].substr(0, entities[0].find(" 0.")), "LINE 1階屋根 CENTER");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, std::string("TEXT 1階柱").size()), "TEXT 1階柱");
    EXPECT_EQ(texts[0].substr(texts[0].rfind(' ') + 1), "通り芯Ｘ１");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].substr(0, std::string("CIRCLE LAYER0").size()), "CIRCLE LAYER0");
    // The reader makes up layers an entity names; the file's own table must hold them.
    Lines declared = declared_layers(head_of(vk_test::file_lines(path())));
    for (const std::string& entity : {entities[0], texts[0], circles[0]}) {
        std::size_t start = entity.find(' ') + 1;
        std::string layer = entity.substr(start, entity.find(' ', start) - start);
        EXPECT_NE(std::find(declared.begin(), declared.end(), layer), declared.end()) << entity;
    }
}

}  // namespace
