// The page "通り": its grid bound to the grid-line names and spans, the recount of the
// building's grid, and the fill rules of its two buttons.
#include "input/grid_line_page.h"

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "output/frame_drawing.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace {

constexpr int first_line_row = 2;
constexpr int x_name_column = 1;
constexpr int x_spacing_column = 2;
constexpr int y_name_column = 3;
constexpr int y_spacing_column = 4;
constexpr double mm_per_m = 1000.0;
constexpr double m_per_mm = 0.001;

// The spans a building can have, in mm as the grid shows them; 0 besides ends the grid.
constexpr real_range span_range_in_mm{span_range.lowest * mm_per_m, span_range.highest * mm_per_m};

// The span in mm typed into the box or cell `name`, when it is one a building can have: 0
// (the grid's end) or one of the range; nothing when not, and the user is told.
std::optional<double> typed_span(const std::string& text, const std::string& name) {
    const std::optional<double> typed = typed_value(text, name);
    if (typed && (*typed == 0 || accepts_typed_number(text, name, *typed, span_range_in_mm)))
        return typed;
    return std::nullopt;
}

// A span shown in mm, held in m; one the cell still shows stays as read, to the last bit. A
// span no building can have is not stored, and the cell shows the span held again.
void store_span(double& span, platform::StringGrid& grid, int column, int row) {
    const std::string cell = grid.cell(column, row);
    if (still_shows(cell, span * mm_per_m)) return;
    // "Ｙ方向 2 間隔(mm)": the direction heads the name column left of the span's.
    const std::string name = grid.cell(column - 1, 0) + " " +
                             std::to_string(row - first_line_row + 1) + " " + grid.cell(column, 1) +
                             "(mm)";
    if (const std::optional<double> typed = typed_span(cell, name))
        span = *typed * m_per_mm;
    else
        grid.set_cell(column, row, float_to_text(static_cast<float>(span * mm_per_m)));
}

// A grid-line name; one the cell still shows stays as it is.
void store_name(char (&name)[8], const std::string& cell) {
    if (cell != name) store_field_text(name, sizeof name, cell);
}

// The kana sequences of the name fill (46 characters each, without ゐ and ゑ), in Shift-JIS:
// one byte a character in the half-width table, two in the others.
const std::string half_width_iroha = "ｲﾛﾊﾆﾎﾍﾄﾁﾘﾇﾙｦﾜｶﾖﾀﾚｿﾂﾈﾅﾗﾑｳﾉｵｸﾔﾏｹﾌｺｴﾃｱｻｷﾕﾒﾐｼﾋﾓｾｽﾝ";
const std::string katakana_iroha =
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウノオクヤマケフコエテアサキユメミシヒモセスン";
const std::string hiragana_iroha =
    "いろはにほへとちりぬるをわかよたれそつねならむうのおくやまけふこえてあさきゆめみしひもせすん";
const std::string katakana_gojuon =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン";
const std::string hiragana_gojuon =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";

// The lines from the typed first and last line; a first line of 0 runs from line 1 to
// `default_last`, and no line reaches beyond `line_limit`.
grid_fill_lines fill_lines(const std::string& first_line, const std::string& last_line,
                           int default_last, int line_limit) {
    // The boxes hold numbers (the fill commands make sure of it); a fraction is cut off.
    int first = static_cast<int>(std::clamp(typed_number_or_zero(first_line), -1e9, 1e9));
    int last = static_cast<int>(std::clamp(typed_number_or_zero(last_line), -1e9, 1e9));
    if (first < 0) return {};
    if (first == 0) {
        first = 1;
        last = default_last;
    }
    grid_fill_lines lines{first - 1, last < line_limit ? last : line_limit};
    if (lines.end < lines.first) lines.end = lines.first;
    return lines;
}

// The byte offset of the character `start` begins with in any of the tables (a later
// table's match wins), or -1.
int kana_offset(const std::string& start, std::initializer_list<const std::string*> tables,
                std::size_t width) {
    int offset = -1;
    for (const std::string* table : tables)
        for (std::size_t q = 0; q + width <= table->size(); q += width)
            if (table->compare(q, width, start, 0, width) == 0) offset = static_cast<int>(q);
    return offset;
}

// The start character's sequence and place in it; `table` stays null when the start is no
// kana of the pattern's tables.
struct kana_sequence {
    const std::string* table = nullptr;
    std::size_t position = 0;
    std::size_t width = 2;
};

// The sequence's next name: its kana, and once the sequence has run out, the kana from
// the beginning again with the round's number ("い1", "ろ1", ...), so that no two lines
// share a name.
std::string next_kana_name(kana_sequence& kana) {
    const std::size_t table_size = kana.table->size();
    const std::size_t round = kana.position / table_size;
    std::string name = kana.table->substr(kana.position % table_size, kana.width);
    if (round > 0) name += std::to_string(round);
    kana.position += kana.width;
    return name;
}

kana_sequence find_kana_start(grid_name_pattern pattern, const std::string& start) {
    kana_sequence sequence;
    int offset = -1;
    if (pattern == grid_name_pattern::iroha && start.size() >= 2) {
        offset = kana_offset(start, {&katakana_iroha, &hiragana_iroha}, 2);
        sequence.table = &hiragana_iroha;
    } else if (pattern == grid_name_pattern::iroha && start.size() == 1) {
        offset = kana_offset(start, {&half_width_iroha}, 1);
        sequence.table = &half_width_iroha;
        sequence.width = 1;
    } else if (pattern == grid_name_pattern::next_character && start.size() >= 2) {
        offset = kana_offset(start, {&katakana_gojuon, &hiragana_gojuon}, 2);
        sequence.table = &hiragana_gojuon;
    }
    if (offset < 0) return {};
    sequence.position = static_cast<std::size_t>(offset);
    return sequence;
}

}  // namespace

grid_fill_lines spacing_fill_lines(const std::string& first_line, const std::string& last_line) {
    return fill_lines(first_line, last_line, grid_line_capacity - 1, grid_line_capacity - 1);
}

grid_name_fill fill_grid_names(const std::string& first_line, const std::string& last_line,
                               grid_name_pattern pattern, const std::string& prefix,
                               const std::string& start) {
    grid_name_fill fill;
    fill.lines = fill_lines(first_line, last_line, grid_line_capacity, grid_line_capacity);
    kana_sequence kana = find_kana_start(pattern, start);
    // A number start is one the fill command made sure of.
    long long number = static_cast<long long>(typed_number_or_zero(start));
    std::string varying = start;
    for (int line = fill.lines.first; line < fill.lines.end; ++line) {
        if (kana.table) {
            fill.names.push_back(prefix + next_kana_name(kana));
        } else if (pattern == grid_name_pattern::number) {
            fill.names.push_back(prefix + std::to_string(number++));
        } else {
            fill.names.push_back(prefix + varying);
            if (pattern == grid_name_pattern::next_character && !varying.empty())
                varying.back() = static_cast<char>(static_cast<unsigned char>(varying.back()) + 1);
        }
    }
    return fill;
}

grid_line_page::grid_line_page(TTinp& owner) : form(owner), sheet(owner.TabSheet5) {
    set_items_and_hints();
    lay_out();
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    form.steps.create.grid_line_rows = [this] { StringGrid1.set_row_count(first_line_row + grid_line_capacity); };
    form.steps.create.grid_line_heads = [this] { write_heads(); };
    form.steps.load.grid_lines = [this] { load(); };
    form.steps.store.grid_lines = [this] { store(); };
}

void grid_line_page::set_items_and_hints() {
    StringGrid1.set_column_count(5);
    StringGrid1.set_fixed_rows(first_line_row);
    StringGrid1.set_fixed_columns(1);
    StringGrid1.set_editing(true);
    ComboBox15.set_items({"450", "455", "500", "900", "910", "1000"});
    ComboBox15.set_text("910");
    RadioGroup12.set_items({"両方", "Ｘ", "Ｙ"});
    RadioGroup12.set_item_index(0);
    RadioGroup13.set_items({"通常", "順文字", "いろは"});
    RadioGroup13.set_item_index(0);
    StringGrid1.set_hint("通りの名称と、その間隔を入力します。間隔に０を入力するとその通りまでしか計算や表示をおこないません。");
    ComboBox15.set_hint("通り間隔の初期化をおこなう場合に設定する間隔を入力します");
    Edit66.set_hint("初期化開始行|初期化開始行を入力します");
    Edit67.set_hint("初期化終了行|初期化終了行を入力します");
    Edit68.set_hint("名称に付加する頭文字列を入力します");
    Edit69.set_hint("変化部分の開始文字あるいは数字を入力します");
    RadioGroup12.set_hint("初期化する通りの方向を選択します");
    RadioGroup13.set_hint("初期化時の変化文字の変化パターンを選択します");
    Button1.set_hint("通りの名称を設定内容に合わせて初期化します");
    Button2.set_hint("通りの間隔を設定内容に合わせて初期化します");
}

void grid_line_page::lay_out() {
    StringGrid1.set_bounds(8, 8, 330, 470);
    StringGrid1.set_default_column_width(60);
    StringGrid1.set_column_width(0, 40);
    StringGrid1.set_default_row_height(18);
    int top = 8;
    for (platform::Label* note : {&Note1, &Note2, &Note3, &Note4}) {
        note->set_bounds(350, top, 300, 16);
        top += 20;
    }
    FillGroup.set_bounds(350, 96, 290, 290);
    struct labelled {
        platform::Label& label;
        platform::Control& box;
    };
    top = 22;
    for (const labelled& row : {labelled{SpacingLabel, ComboBox15}, labelled{FirstLineLabel, Edit66},
                                labelled{LastLineLabel, Edit67}, labelled{PrefixLabel, Edit68},
                                labelled{StartLabel, Edit69}}) {
        row.label.set_bounds(8, top + 3, 100, 16);
        row.box.set_bounds(110, top, 80, 21);
        top += 26;
    }
    RadioGroup12.set_bounds(8, 156, 130, 90);
    RadioGroup13.set_bounds(146, 156, 130, 90);
    Button1.set_bounds(350, 396, 140, 26);
    Button2.set_bounds(500, 396, 140, 26);
}

void grid_line_page::write_heads() {
    StringGrid1.set_cell(x_name_column, 0, "Ｘ方向");
    StringGrid1.set_cell(y_name_column, 0, "Ｙ方向");
    const char* const heads[] = {"No", "名称", "間隔", "名称", "間隔"};
    for (int column = 0; column < 5; ++column) StringGrid1.set_cell(column, 1, heads[column]);
    for (int line = 0; line < grid_line_capacity; ++line)
        StringGrid1.set_cell(0, first_line_row + line, platform::format_text(" %2d", line + 1));
}

void grid_line_page::load() {
    building_shape_area& shape = vkcom.building_shape;
    for (int line = 0; line < grid_line_capacity; ++line) {
        const int row = first_line_row + line;
        StringGrid1.set_cell(x_name_column, row, shape.axis_names_x[line]);
        StringGrid1.set_cell(x_spacing_column, row,
                             float_to_text(static_cast<float>(shape.span_lengths_x[line + 1] * mm_per_m)));
        StringGrid1.set_cell(y_name_column, row, shape.axis_names_y[line]);
        StringGrid1.set_cell(y_spacing_column, row,
                             float_to_text(static_cast<float>(shape.span_lengths_y[line + 1] * mm_per_m)));
    }
    recount_spnmax();
    ComboBox15.set_text(float_to_text(static_cast<float>(shape.grid_init_spacing * mm_per_m)));
}

void grid_line_page::store() {
    building_shape_area& shape = vkcom.building_shape;
    double held_x[grid_table_slots], held_y[grid_table_slots];
    std::copy(std::begin(shape.span_lengths_x), std::end(shape.span_lengths_x), held_x);
    std::copy(std::begin(shape.span_lengths_y), std::end(shape.span_lengths_y), held_y);
    for (int line = 0; line < grid_line_capacity; ++line) {
        const int row = first_line_row + line;
        store_name(shape.axis_names_x[line], StringGrid1.cell(x_name_column, row));
        store_span(shape.span_lengths_x[line + 1], StringGrid1, x_spacing_column, row);
        store_name(shape.axis_names_y[line], StringGrid1.cell(y_name_column, row));
        store_span(shape.span_lengths_y[line + 1], StringGrid1, y_spacing_column, row);
    }
    keep_grid_in_use(0, held_x, x_spacing_column);
    keep_grid_in_use(1, held_y, y_spacing_column);
    recount_spnmax();
    const std::string spacing = ComboBox15.text();
    if (still_shows(spacing, shape.grid_init_spacing * mm_per_m)) return;
    if (const std::optional<double> typed = typed_span(spacing, caption_beside(ComboBox15)))
        shape.grid_init_spacing = clamp_to_float(*typed * m_per_mm);
    else
        ComboBox15.set_text(float_to_text(static_cast<float>(shape.grid_init_spacing * mm_per_m)));
}

void grid_line_page::keep_grid_in_use(int direction, const double* held_spans, int column) {
    const int last_used = last_grid_line_in_use(direction);
    const int defined = defined_grid_lines(direction);
    if (defined >= last_used || defined >= grid_lines_of_spans(held_spans)) return;
    show_confirm_box(platform::format_text(
        "%s通りまで使用するデータがあるため、その手前の通りの間隔を0にできません",
        grid_name(direction, last_used - 1).c_str()));
    building_shape_area& shape = vkcom.building_shape;
    double* spans = direction == 0 ? shape.span_lengths_x : shape.span_lengths_y;
    for (int end = defined; end < last_used && end < grid_lines_of_spans(held_spans);
         end = grid_lines_of_spans(spans)) {
        spans[end] = held_spans[end];
        StringGrid1.set_cell(column, first_line_row + end - 1,
                             float_to_text(static_cast<float>(spans[end] * mm_per_m)));
    }
}

void grid_line_page::write_both_directions(int line, int x_column, const std::string& text) {
    const int row = first_line_row + line;
    const int direction = RadioGroup12.item_index();
    if (direction == 0 || direction == 1) StringGrid1.set_cell(x_column, row, text);
    if (direction == 0 || direction == 2) StringGrid1.set_cell(x_column + 2, row, text);
}

void grid_line_page::Button1Click() {
    if (!boxes_hold_numbers({&Edit66, &Edit67})) return;
    const auto pattern = static_cast<grid_name_pattern>(RadioGroup13.item_index());
    // Numbered names count up from the whole number the start box holds.
    if (pattern == grid_name_pattern::number &&
        !typed_whole_value(Edit69.text(), caption_beside(Edit69)))
        return;
    const grid_name_fill fill =
        fill_grid_names(Edit66.text(), Edit67.text(), pattern, Edit68.text(), Edit69.text());
    for (int line = fill.lines.first; line < fill.lines.end; ++line)
        write_both_directions(line, x_name_column, fill.names[static_cast<std::size_t>(line - fill.lines.first)]);
}

void grid_line_page::Button2Click() {
    // A spacing no building can have fills no cell: one message, and the box shows the
    // spacing held again.
    if (!boxes_hold_numbers({&Edit66, &Edit67})) return;
    if (!typed_span(ComboBox15.text(), caption_beside(ComboBox15))) {
        ComboBox15.set_text(
            float_to_text(static_cast<float>(vkcom.building_shape.grid_init_spacing * mm_per_m)));
        return;
    }
    const grid_fill_lines lines = spacing_fill_lines(Edit66.text(), Edit67.text());
    for (int line = lines.first; line < lines.end; ++line)
        write_both_directions(line, x_spacing_column, ComboBox15.text());
}
