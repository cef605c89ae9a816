// The page "通り" of the text input: the names and spacings of up to 100 grid lines in X
// and in Y, and the two buttons that fill ranges of names or spacings by a pattern. The
// lines up to the first spacing of 0 are the building's grid.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

#include <string>
#include <vector>

class TTinp;

constexpr int grid_line_capacity = 100;

// The lines a fill writes: line indices first .. end - 1 (0-based); none when end <= first.
struct grid_fill_lines {
    int first = 0;
    int end = 0;
};

// The lines of the spacing fill from the typed first and last line: none for a first line
// below 0; a first line of 0 fills lines 1-99. Line 100 never gets a spacing.
grid_fill_lines spacing_fill_lines(const std::string& first_line, const std::string& last_line);

// How the name fill varies the names: a number counted up, the start text stepped by its
// last byte, or the iroha (or, with a kana start, the gojuon) sequence.
enum class grid_name_pattern { number = 0, next_character = 1, iroha = 2 };

// The names the name fill writes into its lines, in line order: the prefix followed by the
// varying portion that starts at `start`. A first line of 0 names lines 1-100.
struct grid_name_fill {
    grid_fill_lines lines;
    std::vector<std::string> names;
};
grid_name_fill fill_grid_names(const std::string& first_line, const std::string& last_line,
                               grid_name_pattern pattern, const std::string& prefix,
                               const std::string& start);

class grid_line_page {
public:
    explicit grid_line_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::StringGrid StringGrid1{&sheet, "StringGrid1"};
    platform::Label Note1{&sheet, "GridNote1", "新規物件作成時は２０ｘ２０の通り数です"};
    platform::Label Note2{&sheet, "GridNote2", "間隔の値が０になる通りまでが有効となります"};
    platform::Label Note3{&sheet, "GridNote3", "必要に応じて修正してお使い下さい"};
    platform::Label Note4{&sheet, "GridNote4", "表示・計算・出力は有効通り数まで行います"};

    platform::GroupBox FillGroup{&sheet, "FillGroup", "初期化時の設定"};
    platform::Label SpacingLabel{&FillGroup, "SpacingLabel", "通り間隔 (mm)"};
    platform::ComboBox ComboBox15{&FillGroup, "ComboBox15"};
    platform::Label FirstLineLabel{&FillGroup, "FirstLineLabel", "開始行"};
    platform::Edit Edit66{&FillGroup, "Edit66", "1"};
    platform::Label LastLineLabel{&FillGroup, "LastLineLabel", "終了行"};
    platform::Edit Edit67{&FillGroup, "Edit67", "19"};
    platform::Label PrefixLabel{&FillGroup, "PrefixLabel", "名称文字列"};
    platform::Edit Edit68{&FillGroup, "Edit68"};
    platform::Label StartLabel{&FillGroup, "StartLabel", "開始文字"};
    platform::Edit Edit69{&FillGroup, "Edit69", "1"};
    platform::RadioGroup RadioGroup12{&FillGroup, "RadioGroup12", "初期化方向"};
    platform::RadioGroup RadioGroup13{&FillGroup, "RadioGroup13", "文字パターン"};
    platform::Button Button1{&sheet, "Button1", "通り名称の初期化"};
    platform::Button Button2{&sheet, "Button2", "通り間隔の初期化"};

    // Fills the names of the chosen lines and directions.
    void Button1Click();
    // Fills the spacings of the chosen lines and directions.
    void Button2Click();

private:
    void set_items_and_hints();
    void lay_out();
    void write_heads();
    void load();
    void store();
    // When the spans of `direction` just stored end the grid before a line the building
    // uses, and before the grid `held_spans` defined, puts back the spans that end it as they
    // were held and shows them in the grid's `column`; every other span typed stays. The user
    // is told, since a file of that grid could not be read back.
    void keep_grid_in_use(int direction, const double* held_spans, int column);
    // Writes the text into the X column and/or the Y column of the line's row, as the
    // direction switch says.
    void write_both_directions(int line, int x_column, const std::string& text);
};
