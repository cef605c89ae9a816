// Every box and cell of the text input that edits a field the project file holds within a
// range (heights, floor and wind-facing areas, spans, dead loads and additional live loads):
// a number typed outside the range is not stored and the user is told, so the project saves
// as it was and opens again; the bound itself is stored and opens again too.
#include "input/grid_line_page.h"
#include "input/loads_page.h"
#include "model/project_file.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/prompt_script.h"
#include "platform/string_grid.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using typer = std::function<void(TTinp&, const std::string&)>;

// A place of the text input to type into, and the message a number outside its range gives.
struct typed_place {
    std::string name;
    typer type;
    std::function<std::string(const std::string& typed)> refusal;
};

struct typed_range_case {
    std::string name;
    typer type;
    std::string value;
    std::string refusal;  // empty: the value is one the field can hold
};

// The field is named with its unit before the value typed.
std::string number_refusal(const std::string& field, const std::string& typed, const char* range) {
    return field + "の入力値[" + typed + "]は範囲外です。" + range + "の範囲で入力してください";
}

typed_place edit_box(const std::string& name, const std::string& field, const char* range) {
    return {
        name,
        [name](TTinp& form, const std::string& text) {
            auto* edit = dynamic_cast<platform::Edit*>(form.find_component(name));
            ASSERT_NE(edit, nullptr) << name;
            edit->set_text(text);
        },
        [field, range](const std::string& typed) { return number_refusal(field, typed, range); }};
}

typed_place combo_box(const std::string& name, const std::string& field, const char* range) {
    return {
        name,
        [name](TTinp& form, const std::string& text) {
            auto* combo = dynamic_cast<platform::ComboBox*>(form.find_component(name));
            ASSERT_NE(combo, nullptr) << name;
            combo->set_text(text);
        },
        [field, range](const std::string& typed) { return number_refusal(field, typed, range); }};
}

typed_place span_cell(int column, const char* name, const std::string& field) {
    return {
        name,
        [column](TTinp& form, const std::string& text) {
            form.grid_lines->StringGrid1.set_cell(column, 2, text);
        },
        [field](const std::string& typed) { return number_refusal(field, typed, "1～100000"); }};
}

// A cell of a grid of the form, found by the grid's name.
typed_place grid_cell(const std::string& grid_name, int column, int row, const std::string& field,
                      const char* range) {
    return {
        grid_name + "_" + std::to_string(column) + "_" + std::to_string(row),
        [grid_name, column, row](TTinp& form, const std::string& text) {
            auto* grid = dynamic_cast<platform::StringGrid*>(form.find_component(grid_name));
            ASSERT_NE(grid, nullptr) << grid_name;
            grid->set_cell(column, row, text);
        },
        [field, range](const std::string& typed) { return number_refusal(field, typed, range); }};
}

// A cell of the loads grid, named by its row and the heads above it.
typed_place load_cell(int column, int row, const std::string& field) {
    return {
        "Loads" + std::to_string(row) + "_" + std::to_string(column),
        [column, row](TTinp& form, const std::string& text) {
            form.loads->StringGrid3.set_cell(column, row, text);
        },
        [field](const std::string& typed) { return number_refusal(field, typed, "0～100000"); }};
}

// The places of one range, each given a number below it, one above it and its bound.
void add_cases(std::vector<typed_range_case>& cases, const std::vector<typed_place>& places,
               const std::vector<std::string>& outside, const std::string& bound) {
    for (const typed_place& place : places) {
        for (const std::string& value : outside)
            cases.push_back({place.name + "_" + value, place.type, value, place.refusal(value)});
        cases.push_back({place.name + "_" + bound, place.type, bound, ""});
    }
}

struct named_box {
    const char* name;
    std::string field;
};

std::vector<typed_place> boxes(std::initializer_list<named_box> names, const char* range) {
    std::vector<typed_place> places;
    for (const named_box& box : names) places.push_back(edit_box(box.name, box.field, range));
    return places;
}

// The wind-facing area boxes: row by row from the roof down, X then Y, of one set of areas.
std::vector<named_box> wind_area_boxes(std::initializer_list<const char*> names, const char* set) {
    const char* const rows[] = {"屋根", "３階上部", "３階下部", "２階上部", "２階下部", "１階上部"};
    std::vector<named_box> boxes;
    int k = 0;
    for (const char* name : names) {
        const std::string direction = k % 2 == 0 ? "Ｘ方向" : "Ｙ方向";
        boxes.push_back({name, std::string(rows[k / 2]) + " " + direction + " 面積(m2) " + set});
        ++k;
    }
    return boxes;
}

std::vector<typed_range_case> typed_range_cases() {
    std::vector<typed_range_case> cases;
    // Storey heights, first-floor height, eaves and maximum height, eaves projections.
    add_cases(cases,
              boxes({{"Edit5", "１階階高(m)"},
                     {"Edit4", "２階階高(m)"},
                     {"Edit3", "３階階高(m)"},
                     {"Edit6", "１階床高さ(m)"},
                     {"Edit2", "軒高(m)"},
                     {"Edit1", "最高高さ(m)"},
                     {"Edit15", "軒出 Ｘ方向(m)"},
                     {"Edit16", "軒出 Ｙ方向(m)"}},
                    "0～100"),
              {"-0.5", "100.5", "１００．５"}, "100");
    // Floor areas of the storeys, and the wind-facing areas of both sets, hidden or not.
    std::vector<named_box> areas = {{"Edit21", "１階面積(m2)"},
                                    {"Edit20", "２階面積(m2)"},
                                    {"Edit19", "３階面積(m2)"},
                                    {"Edit110", "PH階下部 Ｘ方向 面積(m2) 87条用"},
                                    {"Edit111", "PH階上部 Ｘ方向 面積(m2) 87条用"},
                                    {"Edit113", "PH階下部 Ｙ方向 面積(m2) 87条用"},
                                    {"Edit114", "PH階上部 Ｙ方向 面積(m2) 87条用"}};
    for (const auto& set :
         {wind_area_boxes({"Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28",
                           "Edit29", "Edit30", "Edit31", "Edit32", "Edit33"},
                          "87条用"),
          wind_area_boxes({"Edit40", "Edit41", "Edit42", "Edit43", "Edit44", "Edit45", "Edit46",
                           "Edit47", "Edit48", "Edit49", "Edit50", "Edit51"},
                          "46条用")})
        areas.insert(areas.end(), set.begin(), set.end());
    std::vector<typed_place> area_places;
    for (const named_box& box : areas)
        area_places.push_back(edit_box(box.name, box.field, "0～100000"));
    add_cases(cases, area_places, {"-1", "100001", "100000.4"}, "100000");
    add_cases(
        cases,
        {span_cell(2, "SpanX1", "Ｘ方向 1 間隔(mm)"), span_cell(4, "SpanY1", "Ｙ方向 1 間隔(mm)")},
        {"0.5", "100001"}, "100000");
    // The beam deflection limit (cm) and ratio (1/n), and the beam bending safety (%): the
    // ranges the reader applies.
    add_cases(cases,
              {edit_box("Edit123", "横架材の長期たわみチェック値(cm)", "0～200"),
               edit_box("Edit124", "横架材の長期たわみチェック値(1/n)", "0～1000"),
               combo_box("ComboBox58", "横架材の曲げの安全率(%)", "0～10000")},
              {"-1", "10001"}, "0");
    // The roof row's total, six item values and three additional live loads: a value just
    // beyond the bound is refused as typed, never rounded into it by the file's six digits.
    std::vector<typed_place> roof_loads = {load_cell(2, 1, "屋根 計N/m2")};
    for (int item = 1; item <= 6; ++item)
        roof_loads.push_back(
            load_cell(2 + 2 * item, 1, "屋根 荷重名" + std::to_string(item) + " N/m2"));
    const char* const extra_heads[3] = {"積載追加床用", "積載追加柱梁用", "積載追加地震用"};
    for (int k = 0; k < 3; ++k)
        roof_loads.push_back(load_cell(15 + k, 1, std::string("屋根 ") + extra_heads[k]));
    add_cases(cases, roof_loads, {"-5", "100001", "100000.4", "100000.5"}, "100000");
    // One box or cell of each further kind of range: ground bearing capacity, factors,
    // percentages and denominators, snow depth and weight, forces, the difference of storey
    // heights, lengths, roof pitches, loads per area and the values of the material and list
    // tables; some shown in another unit than held (cm for m2 per m2 or m, N/mm2 for N/cm2).
    const std::vector<std::pair<typed_place, std::string>> kinds = {
        {edit_box("Edit13", "地盤(kN/m2)", "0～100000"), "100000"},
        {combo_box("ComboBox10", "地震地域係数", "0～100"), "100"},
        {combo_box("ComboBox9", "速度圧の低減値(%)", "0～1000"), "1000"},
        {edit_box("Edit52", "最大積雪量(cm)", "0～1000"), "1000"},
        {edit_box("Edit62", "雪単位荷重 (N/m2/cm)", "0～1000"), "1000"},
        {edit_box("Edit38", "転倒基礎重量(kN)", "0～1000000"), "1000000"},
        {edit_box("Edit7", "階高差(m)", "-100～100"), "-100"},
        {edit_box("Edit10", "建物長さ Ｘ方向(m)", "0～1000"), "1000"},
        {edit_box("Edit17", "屋根勾配 Ｘ方向(/10)", "0～100"), "100"},
        {edit_box("Edit73", "短期許容引き上げ荷重(X方向)(N/m2)", "0～100000"), "100000"},
        {edit_box("Edit71", "速度圧(N/m2) Ｘ方向 レベル1", "0～100000"), "100000"},
        {combo_box("ComboBox8", "風圧時単位面積必要壁量(cm/m2)", "0～10000"), "10000"},
        {edit_box("Edit57", "地震時の変位　δｘ(cm)", "0～10000"), "10000"},
        {combo_box("ComboBox47", "剛性算出用変形角 1/", "0～1000"), "1000"},
        {grid_cell("StringGrid6", 3, 1, "   1 倍率(基準)", "0～100"), "100"},
        {grid_cell("StringGrid7", 2, 2, "No.1 柱梁用 荷重(N/m)", "-10000000～10000000"), "10000000"},
        {grid_cell("StringGrid2", 2, 1, "1 長期 圧縮(N/mm2)", "-100000～100000"), "100000"}};
    for (const auto& [place, bound] : kinds)
        add_cases(cases, {place}, {"-100000000", "123456789012345678901234567890"}, bound);
    // The total of a floor, a wall and a further part.
    add_cases(cases,
              {load_cell(2, 6, "１階床 計N/m2"), load_cell(2, 10, "内壁１階 計N/m2"),
               load_cell(2, 28, "壁５ 計N/m2")},
              {"100001"}, "100000");
    // The inputs of the member calculators and the reals of the construction lists and the
    // capacity tables: the range the reader holds every value of those tables in.
    const char* const table_range = "-10000000～10000000";
    add_cases(cases,
              {edit_box("KIEdit1", "地耐力　　　　　fe (kN/m2)", table_range),
               combo_box("ComboBox11", "柱材 左 幅(mm)", table_range)},
              {"-10000001", "123456789012345678901234567890"}, "10000000");
    // A wall construction's opening reduction, which files hold as its complement to 1.
    add_cases(cases, {combo_box("ComboBox46", "開口低減", "-99～1")}, {"1.5", "＋１２．２５"},
              "-99");
    // A wall board's skeleton-curve correction, which the capacity table holds as 1 minus it.
    add_cases(cases,
              {combo_box("ComboBox48", "骨格曲線のユーザー補正(補正なし=1)", "-9999999～10000001")},
              {"-10000000", "123456789012345678901234567890"}, "10000001");
    return cases;
}

struct typed_range_name {
    std::string operator()(const ::testing::TestParamInfo<typed_range_case>& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

class TypedRange : public TextInputTest, public ::testing::WithParamInterface<typed_range_case> {
protected:
    std::string saved(const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(write_project_file(path.c_str()), 0);
        return path;
    }
    TempFolder folder;
};

CASE_TEST(TypedRange, IsStoredOnlyWithinTheFieldsRange) {
    const typed_range_case& c = GetParam();
    form().Label81Click();
    form().Label82Click();
    const std::string before = read_file_bytes(saved("BEFORE.VKP"));
    c.type(form(), c.value);
    if (!c.refusal.empty()) platform::script_prompt(platform::PromptKind::confirm_box, c.refusal);
    form().Label82Click();
    const std::string after = saved("AFTER.VKP");
    if (c.refusal.empty())
        EXPECT_NE(read_file_bytes(after), before) << "the bound is stored";
    else
        EXPECT_EQ(read_file_bytes(after), before) << "nothing is stored";
    EXPECT_EQ(read_project_file(after.c_str()), 0);
    // The form shows what the field holds: a second store tells nothing more.
    form().Label82Click();
}

CASE_TABLE(Fields, TypedRange, typed_range_cases(), typed_range_name());

}  // namespace
}  // namespace vk_test
