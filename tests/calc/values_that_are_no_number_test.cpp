// A project file may hold "nan", "inf" or "-inf" where the text input can show no number.
// Opened as a user opens it (File > Open: the text input filled from the model and stored
// back) and calculated, every such value of the general items and the heights is named as
// an input error by its box, and the runs stop before they work anything out.
#include "app/keisan_form.h"
#include "model/building_model.h"
#include "model/project_stream.h"
#include "platform/simulate.h"
#include "tests/app/main_window_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// A value of the general items or the heights, and the warning line that names its box.
struct named_field {
    float* field;
    const char* warning;
};

std::string named(const char* box) {
    return std::string("入力エラー   ") + box + "の値が不正です。";
}

std::string at_storey(int storey) {
    return "入力エラー   階[ " + std::to_string(storey) + " ]   階高の値が不正です。";
}

// The values a run takes in a heavy-snow area with snow considered and a penthouse.
std::vector<named_field> heavy_snow_fields() {
    general_items_area& g = vkcom.general_items;
    storey_heights_area& h = vkcom.storey_heights;
    return {{&g.ground_bearing_capacity, "地盤"},
            {&g.embedment_depth, "根入れ"},
            {&g.shear_coefficient, "せん断力係数"},
            {&g.seismic_zone_factor, "地震地域係数"},
            {&g.velocity_pressure_reduction, "速度圧の低減値"},
            {&g.wind_wall_length_per_area, "風圧時単位面積必要壁量"},
            {&g.max_snow_depth, "垂直積雪量"},
            {&vkcom.heavy_snow_unit_weight, "雪単位荷重"},
            {&vkcom.short_term_snow_reduction, "短期積雪の低減値"},
            {&g.long_term_snow_reduction, "長期積雪の低減値"},
            {&g.seismic_snow_reduction, "地震時積雪の低減値"},
            {&vkcom.seismic_combination_snow_reduction, "短期(地震)組合せ長期の低減値"},
            {&vkcom.wind_combination_snow_reduction, "短期(風)組合せ長期の低減値"},
            {&g.snow_slope_factor, "積雪の屋根勾配による低減値"},
            {&h.first_floor_height, "１階床高さ"},
            {&h.maximum_height, "最高高さ"},
            {&h.eaves_height, "軒高さ"},
            {&h.storey_height_difference, "階高差"},
            {&h.penthouse_storey_height, "PH階階高"},
            {&h.eaves_projection_x, "軒出(Ｘ方向)"},
            {&h.eaves_projection_y, "軒出(Ｙ方向)"},
            {&h.roof_pitch_x, "屋根勾配(Ｘ方向)"},
            {&h.roof_pitch_y, "屋根勾配(Ｙ方向)"},
            {&g.roofing_uplift_x, "短期許容引き上げ荷重(X方向)"},
            {&g.roofing_uplift_y, "短期許容引き上げ荷重(Y方向)"},
            {&h.storey_height[0], nullptr},
            {&h.storey_height[1], nullptr}};
}

// Outside a heavy-snow area the snow is weighed by the ordinary unit weight.
std::vector<named_field> ordinary_snow_fields() {
    return {{&vkcom.snow_unit_weight, "雪単位荷重"}};
}

struct no_number_case {
    const char* file_name;
    float value;
    bool heavy_snow;
};

const float infinity = std::numeric_limits<float>::infinity();

const no_number_case no_number_cases[] = {
    {"HEAVY_NAN.VKP", std::numeric_limits<float>::quiet_NaN(), true},
    {"HEAVY_INF.VKP", infinity, true},
    {"HEAVY_MINUS_INF.VKP", -infinity, true},
    {"SNOW_NAN.VKP", std::numeric_limits<float>::quiet_NaN(), false},
    {"SNOW_INF.VKP", infinity, false},
    {"SNOW_MINUS_INF.VKP", -infinity, false},
};

class ValuesThatAreNoNumberTest : public MainWindowTest {
protected:
    // SAMPLE2 with its snow switched on and every field of the case written as its value,
    // by the program's own writer ("nan", "inf", "-inf").
    void write_case(const no_number_case& c) {
        const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
        ASSERT_EQ(read_project_file(sample.c_str()), 0);
        vkcom.general_items.snow_load_flag = -1;
        vkcom.general_items.heavy_snow_flag = c.heavy_snow ? -1 : 0;
        vkcom.penthouse_flag = c.heavy_snow ? 1 : 0;
        for (const named_field& f : c.heavy_snow ? heavy_snow_fields() : ordinary_snow_fields())
            *f.field = c.value;
        ASSERT_EQ(write_project_file(file(c.file_name).c_str()), 0);
    }

    static std::vector<std::string> expected_warnings(const no_number_case& c) {
        std::vector<std::string> lines;
        for (const named_field& f : c.heavy_snow ? heavy_snow_fields() : ordinary_snow_fields())
            if (f.warning) lines.push_back(named(f.warning));
        if (c.heavy_snow) lines.insert(lines.end(), {at_storey(1), at_storey(2)});
        return lines;
    }

    static bool holds(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ValuesThatAreNoNumberTest, EveryValueIsNamedByItsBoxAndNoRunGoesOn) {
    for (const no_number_case& c : no_number_cases) write_case(c);
    reset_model(false);
    set_new_project_defaults();
    start();
    for (const no_number_case& c : no_number_cases) {
        SCOPED_TRACE(c.file_name);
        script(platform::PromptKind::open_file, dialog_filter, 1, file(c.file_name));
        platform::simulate_menu_choice(MainForm->FileOpenItem);
        ASSERT_EQ(project_path + ".VKP", file(c.file_name));
        ASSERT_EQ(write_project_file(file("OPENED.VKP").c_str()), 0);
        for (void (TKeisan::*run)() : {&TKeisan::Button1Click, &TKeisan::Button2Click}) {
            (Keisan->*run)();
            const std::vector<std::string> messages = Keisan->RichEdit1.lines();
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), "入力エラーのため計算を中止しました");
            const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
            for (const std::string& line : expected_warnings(c))
                EXPECT_TRUE(holds(warnings, line)) << line;
        }
        // Nothing of the model is worked out: it is written as it was opened.
        ASSERT_EQ(write_project_file(file("RUN.VKP").c_str()), 0);
        EXPECT_TRUE(bytes_of("RUN.VKP") == bytes_of("OPENED.VKP"));
    }
}

// A storey's floor area, a projected area for wind, the base wind speed and a dead-load total
// and item, each held as the value in a project otherwise saved as the program saves it. Opened and saved, the
// file is what it was; each run stops on it and names the line of every value.
TEST_F(ValuesThatAreNoNumberTest, AnAreaOrADeadLoadThatIsNoNumberStopsTheRunAndStaysAsRead) {
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    ASSERT_EQ(read_project_file(sample.c_str()), 0);
    write_project("BASE", "SAMPLE2");
    const std::string roof_line = vkcom.dead_load_finishes[3];
    const std::string floor_line = vkcom.dead_load_finishes[0];
    const std::vector<std::string> values = {"nan", "inf", "-inf"};
    for (const std::string& value : values) {
        ASSERT_EQ(read_project_file(file("BASE.VKP").c_str()), 0);
        vkcom.storey_heights.floor_areas.storey_area[1] = std::strtof(value.c_str(), nullptr);
        vkcom.wind_areas[0][0][0] = std::strtof(value.c_str(), nullptr);
        vkcom.base_wind_speed = std::strtof(value.c_str(), nullptr);
        // The roof's total "= 450" and the floor's first item "畳  （根太含む） 290".
        std::string roof = roof_line.substr(0, roof_line.rfind(' ') + 1) + value;
        std::string floor = floor_line;
        floor.replace(floor.find(" 290 "), 5, " " + value + " ");
        store_text(roof, vkcom.dead_load_finishes[3]);
        store_text(floor, vkcom.dead_load_finishes[0]);
        ASSERT_EQ(write_project_file(file(value + ".VKP").c_str()), 0);
    }
    reset_model(false);
    set_new_project_defaults();
    start();
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        script(platform::PromptKind::open_file, dialog_filter, 1, file(value + ".VKP"));
        platform::simulate_menu_choice(MainForm->FileOpenItem);
        ASSERT_EQ(write_project_file(file("OPENED.VKP").c_str()), 0);
        EXPECT_TRUE(bytes_of("OPENED.VKP") == bytes_of(value + ".VKP"));
        for (void (TKeisan::*run)() : {&TKeisan::Button1Click, &TKeisan::Button2Click}) {
            (Keisan->*run)();
            const std::vector<std::string> messages = Keisan->RichEdit1.lines();
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), "入力エラーのため計算を中止しました");
            const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
            for (const char* line : {"入力エラー   高さ 4行目の値が不正です。",
                                     "入力エラー   固定荷重 1行目の値が不正です。",
                                     "入力エラー   固定荷重 3行目の値が不正です。",
                                     "入力エラー   風見付け面積 2行目の値が不正です。",
                                     "入力エラー   速度圧 1行目の値が不正です。"})
                EXPECT_TRUE(holds(warnings, line)) << line;
        }
        ASSERT_EQ(write_project_file(file("RUN.VKP").c_str()), 0);
        EXPECT_TRUE(bytes_of("RUN.VKP") == bytes_of(value + ".VKP"));
    }
}

}  // namespace
}  // namespace vk_test
