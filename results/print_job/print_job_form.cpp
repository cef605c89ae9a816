// The print-job window: its pages of chapter and drawing boxes, the chapter rule, the
// all-on and all-off buttons and the loading directions.
#include "results/print_job/print_job_form.h"

#include "model/building_model.h"
#include "platform/dialogs.h"
#include "results/print_job/print_job_boxes.h"
#include "results/print_job/print_presets.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

Tinsatu* insatu = nullptr;

namespace {

constexpr int margin = 8;
constexpr int line_height = 20;
constexpr int indent_step = 18;
constexpr int box_frame_width = 22;  // a check box without its caption
constexpr int column_gap = 24;
// Wide enough for the letter and digit groups in two columns each.
constexpr int side_panel_width = 96;

// Checking the horizontal-diaphragm shortcut leaves out the two diaphragm checks it
// replaces; the user is told that buildings with inclined grid lines cannot be output.
constexpr int diaphragm_shortcut = 160;
constexpr int diaphragm_strength = 103;
constexpr int diaphragm_check = 104;
// 2.2.3 of the allowable-stress report: its caption goes on in Label1 beside it.
constexpr int required_length_ratio = 17;

// Boxes first..last, in that order.
std::vector<int> run(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

// Runs and single boxes ({first, last} pairs), in order.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> parts) {
    std::vector<int> numbers;
    for (const auto& [first, last] : parts) {
        const std::vector<int> part = run(first, last);
        numbers.insert(numbers.end(), part.begin(), part.end());
    }
    return numbers;
}

// The boxes "全項目ON" checks on a page, in order. On the allowable-stress report the
// required wall lengths and the seismic sufficiency stay off while the penthouse counts as
// a fourth storey, the zones while the building is not split, and the route 2 and 3
// chapters on the routes that need none.
std::vector<int> boxes_switched_on(int page) {
    switch (page) {
    case allowable_stress_report: {
        const bool penthouse_storey = vkcom.penthouse_as_fourth != 0;
        std::vector<int> numbers = run(1, 14);
        if (!penthouse_storey) numbers.insert(numbers.end(), {15, 16, 17});
        for (int number : runs({{18, 33}, {97, 97}, {34, 43}})) numbers.push_back(number);
        if (!penthouse_storey) numbers.push_back(44);
        for (int number : runs({{47, 50}, {53, 55}, {75, 76}, {79, 81}, {99, 99}, {98, 98},
                                {100, 113}, {51, 51}, {116, 116}, {120, 120}, {117, 117},
                                {149, 149}}))
            numbers.push_back(number);
        if (vkcom.zone_info.zone_analysis_flag != 0) numbers.push_back(148);
        numbers.push_back(52);
        if (vkcom.design_route > 0) numbers.push_back(151);
        if (vkcom.design_route > 1) numbers.insert(numbers.end(), {150, 152});
        return numbers;
    }
    case wall_quantity_report:
        return runs({{46, 46}, {56, 63}, {65, 70}, {72, 74}, {77, 77}, {71, 71}, {87, 96}});
    case dxf_drawings:
        return runs({{82, 86}, {118, 118}, {124, 131}, {133, 146}, {153, 153}});
    }
    return {};
}

// The boxes "全項目OFF" unchecks on a page. Left as they are: the contents options and,
// on the allowable-stress report, the added column loads and the grid-line table.
std::vector<int> boxes_switched_off(int page) {
    switch (page) {
    case allowable_stress_report:
        return runs({{1, 45}, {47, 55}, {75, 76}, {79, 81}, {97, 117}, {120, 120}, {122, 122},
                     {148, 152}, {154, 156}, {159, 160}});
    case wall_quantity_report:
        return runs({{46, 46}, {56, 74}, {77, 78}, {87, 96}});
    case dxf_drawings:
        return runs({{82, 86}, {118, 118}, {124, 147}, {153, 153}, {157, 158}});
    }
    return {};
}

}  // namespace

const std::vector<int>& boxes_checked_with(int number) {
    static const std::vector<int> none;
    for (const print_job_box& box : print_job_boxes())
        if (box.number == number) return box.checks;
    return none;
}

Tinsatu::Tinsatu() : Form("insatu", platform::FormKind::mdi_child) {
    set_caption("印刷");
    set_font("ＭＳ Ｐゴシック", 12);
    RadioGroup4.set_items({"A", "B", "C", "D"});
    RadioGroup4.set_columns(2);
    RadioGroup4.set_item_index(0);
    RadioGroup5.set_items({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"});
    RadioGroup5.set_columns(2);
    RadioGroup5.set_item_index(0);
    RadioGroup2.set_items({"全て", "加力方向未考慮時のみ", "加力方向未考慮時以外"});
    RadioGroup2.set_item_index(0);
    RadioGroup3.set_items({"全て", "加力方向未考慮時のみ", "加力方向未考慮時以外"});
    RadioGroup3.set_item_index(0);
    RadioGroup1.set_items({"半角全角はCADが認識", "半角全角の文字ピッチを考慮"});
    RadioGroup1.set_item_index(0);
    Label2.hide();
    SaveDialog1.default_extension = "DXF";
    SaveDialog1.filter = "DXFﾌｧｲﾙ|*.DXF";
    SaveDialog1.overwrite_prompt = true;
    build_boxes();
    explain_boxes_left_out();
    PageControl1.set_active_page(&TabSheet1);
    Button1.on_click = [this] { Button1Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button5.on_click = [this] { Button5Click(); };
    on_create = [this] { FormCreate(); };
    lay_out();
}

Tinsatu::~Tinsatu() = default;

void Tinsatu::build_boxes() {
    platform::ScrollBox* areas[] = {&ScrollBox1, &ScrollBox2, &ScrollBox3};
    for (const print_job_box& row : print_job_boxes()) {
        auto box = std::make_unique<platform::CheckBox>(areas[row.page],
                                                        "CheckBox" + std::to_string(row.number),
                                                        row.caption);
        if (row.hidden) box->hide();
        if (!row.checks.empty()) box->on_click = [this, number = row.number] {
            chapter_box_click(number);
        };
        box_by_number_[row.number] = box.get();
        boxes_.push_back(std::move(box));
    }
}

void Tinsatu::explain_boxes_left_out() {
    const struct {
        std::vector<int> boxes;
        const char* hint;
    } groups[] = {
        {{119, 161, 162}, "出力方法の指定です（「全項目ON」では変わりません）"},
        {{45, 78, 114, 115, 121, 122, 123, 132, 147, 154, 155, 156, 157, 158, 159, 160},
         "必要なときに選ぶ項目です（「全項目ON」では選ばれません）"},
        // The boxes the building's own settings leave out of "全項目ON" name the setting.
        {{15, 16, 17, 44}, "「PH階を4階として使用」でないとき「全項目ON」で選ばれます"},
        {{148}, "設計方針で「ゾーン解析を行う」とき「全項目ON」で選ばれます"},
        {{151}, "構造設計ルートが「ルート２」か「ルート３」のとき「全項目ON」で選ばれます"},
        {{150, 152}, "構造設計ルートが「ルート３」のとき「全項目ON」で選ばれます"},
    };
    for (const auto& group : groups)
        for (int number : group.boxes) check_box(number)->set_hint(group.hint);
}

void Tinsatu::lay_out() {
    Panel1.set_width(side_panel_width);
    Panel1.set_align(platform::Align::right);
    PageControl1.set_align(platform::Align::client);
    const int button_width = side_panel_width - 2 * 4;
    Button1.set_bounds(4, 8, button_width, 28);
    Button3.set_bounds(4, 48, button_width, 25);
    Button4.set_bounds(4, 76, button_width, 25);
    Button2.set_bounds(4, 116, button_width, 25);
    RadioGroup4.set_bounds(2, 146, side_panel_width - 4, 60);
    RadioGroup5.set_bounds(2, 210, side_panel_width - 4, 120);
    Button5.set_bounds(4, 336, button_width, 25);
    for (platform::ScrollBox* area : {&ScrollBox1, &ScrollBox2, &ScrollBox3})
        area->set_align(platform::Align::client);

    constexpr int choices_height = 84;
    const int left_bottom = lay_out_boxes(allowable_stress_report, margin);
    RadioGroup2.set_bounds(margin, left_bottom + margin, 260, choices_height);
    lay_out_boxes(wall_quantity_report, margin);
    // The DXF page opens with its two choices.
    RadioGroup1.set_bounds(margin, margin, 420, 56);
    RadioGroup3.set_bounds(margin + 430, margin, 200, choices_height);
    lay_out_boxes(dxf_drawings, 2 * margin + choices_height);
}

// The boxes stacked by chapter in the page's two columns from `first_top` down, sub-items
// indented, each as wide as its caption; the right column starts after the widest line of
// the left one. Returns the bottom of the left column.
int Tinsatu::lay_out_boxes(int page, int first_top) {
    platform::ScrollBox* areas[] = {&ScrollBox1, &ScrollBox2, &ScrollBox3};
    platform::Label ruler(areas[page], "");
    ruler.hide();
    int column_left = margin;
    int left_bottom = first_top;
    for (int column = 0; column < 2; ++column) {
        int top = first_top - line_height;
        int next_left = margin;
        int widest = 0;
        for (const print_job_box& row : print_job_boxes()) {
            if (row.page != page || row.column != column || row.hidden) continue;
            platform::CheckBox& box = *box_by_number_[row.number];
            ruler.set_caption(row.caption);
            const int width = box_frame_width + ruler.width();
            if (row.indent != beside_previous) {
                top += line_height;
                next_left = column_left + row.indent * indent_step;
            }
            box.set_bounds(next_left, top, width, line_height - 2);
            next_left += width + margin;
            if (row.number == required_length_ratio) {
                Label1.set_left(next_left - margin);
                Label1.set_top(top + 2);
                next_left = Label1.left() + Label1.width() + margin;
            }
            widest = std::max(widest, next_left - column_left);
        }
        if (column == 0) {
            left_bottom = top + line_height;
            column_left = margin + widest + column_gap;
        }
    }
    return left_bottom;
}

platform::CheckBox* Tinsatu::check_box(int number) const {
    if (number < 0 || number > print_job_last_box) return nullptr;
    return box_by_number_[number];
}

int Tinsatu::showing_page() const { return PageControl1.active_page_index(); }

void Tinsatu::FormCreate() { set_bounds(65, 65, 730, 480); }

void Tinsatu::chapter_box_click(int number) {
    if (!box_by_number_[number]->checked()) return;
    for (int chapter : boxes_checked_with(number)) box_by_number_[chapter]->set_checked(true);
    if (number == diaphragm_shortcut) {
        show_confirm_box("斜め通りを使用した物件は出力できませんのでご注意ください");
        box_by_number_[diaphragm_strength]->set_checked(false);
        box_by_number_[diaphragm_check]->set_checked(false);
    }
}

std::pair<int, int> Tinsatu::printed_case_range() const {
    switch (RadioGroup2.item_index()) {
    case 1: return {0, 1};
    case 2: return {1, 5};
    default: return {0, 5};
    }
}

void Tinsatu::Button3Click() {
    for (int number : boxes_switched_on(showing_page())) box_by_number_[number]->set_checked(true);
}

void Tinsatu::Button4Click() {
    for (int number : boxes_switched_off(showing_page()))
        box_by_number_[number]->set_checked(false);
}

void Tinsatu::Button2Click() { recall_print_preset(*this); }

void Tinsatu::Button5Click() { store_print_preset(*this); }
