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

std::string number_refusal(const std::string& typed, const char* range) {
    return "入力値[" + typed + "]は範囲外です。" + range + "の範囲で入力してください";
}

typed_place edit_box(const std::string& name, const char* range) {
    return {name,
            [name](TTinp& form, const std::string& text) {
                auto* edit = dynamic_cast<platform::Edit*>(form.find_component(name));
                ASSERT_NE(edit, nullptr) << name;
                edit->set_text(text);
            },
            [range](const std::string& typed) { return number_refusal(typed, range); }};
}

typed_place combo_box(const std::string& name, const char* range) {
    return {name,
            [name](TTinp& form, const std::string& text) {
                auto* combo = dynamic_cast<platform::ComboBox*>(form.find_component(name));
                ASSERT_NE(combo, nullptr) << name;
                combo->set_text(text);
            },
            [range](const std::string& typed) { return number_refusal(typed, range); }};
}

typed_place span_cell(int column, const char* name) {
    return {name,
            [column](TTinp& form, const std::string& text) {
                form.grid_lines->StringGrid1.set_cell(column, 2, text);
            },
            [](const std::string& typed) { return number_refusal(typed, "1～100000"); }};
}

typed_place load_cell(int column, int row, const std::string& caption) {
    return {"Loads" + std::to_string(row) + "_" + std::to_string(column),
            [column, row](TTinp& form, const std::string& text) {
                form.loads->StringGrid3.set_cell(column, row, text);
            },
            [caption](const std::string&) {
                return "[" + caption + "]の値が不正です。荷重は0～100000の範囲で入力してください";
            }};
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

std::vector<typed_place> boxes(std::initializer_list<const char*> names, const char* range) {
    std::vector<typed_place> places;
    for (const char* name : names) places.push_back(edit_box(name, range));
    return places;
}

std::vector<typed_range_case> typed_range_cases() {
    std::vector<typed_range_case> cases;
    // Storey heights, first-floor height, eaves and maximum height, eaves projections.
    add_cases(
        cases,
        boxes({"Edit5", "Edit4", "Edit3", "Edit6", "Edit2", "Edit1", "Edit15", "Edit16"}, "0～100"),
        {"-0.5", "100.5"}, "100");
    // Floor areas of the storeys, and the wind-facing areas of both sets, hidden or not.
    add_cases(
        cases,
        boxes({"Edit21",  "Edit20",  "Edit19",  "Edit22", "Edit23", "Edit24", "Edit25", "Edit26",
               "Edit27",  "Edit28",  "Edit29",  "Edit30", "Edit31", "Edit32", "Edit33", "Edit110",
               "Edit111", "Edit113", "Edit114", "Edit40", "Edit41", "Edit42", "Edit43", "Edit44",
               "Edit45",  "Edit46",  "Edit47",  "Edit48", "Edit49", "Edit50", "Edit51"},
              "0～100000"),
        {"-1", "100001"}, "100000");
    add_cases(cases, {span_cell(2, "SpanX1"), span_cell(4, "SpanY1")}, {"0.5", "100001"}, "100000");
    // The beam deflection limit and ratio, and the beam bending safety (%): never below 0.
    add_cases(cases,
              {edit_box("Edit123", "0～3.40282e+38"), edit_box("Edit124", "0～3.40282e+38"),
               combo_box("ComboBox58", "0～3.40282e+40")},
              {"-1"}, "0");
    // The roof row's total, six item values and three additional live loads.
    std::vector<typed_place> roof_loads;
    for (int column : {2, 4, 6, 8, 10, 12, 14, 15, 16, 17})
        roof_loads.push_back(load_cell(column, 1, "屋根"));
    add_cases(cases, roof_loads, {"-5", "100001"}, "100000");
    // The total of a floor, a wall and a further part.
    add_cases(cases,
              {load_cell(2, 6, "１階床"), load_cell(2, 10, "内壁１階"), load_cell(2, 28, "壁５")},
              {"100001"}, "100000");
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
