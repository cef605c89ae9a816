#include "report/construction/construction_list_tables.h"

#include "construction/construction_lists.h"
#include "construction/construction_storeys.h"
#include "construction/diaphragm_strength.h"
#include "construction/sheathing_tables.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/floor_list_fields.h"
#include "model/wall_list_fields.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/construction/sheathed_wall_pages.h"
#include "report/derivation_lines.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The box lines of one table.
struct box_table {
    const char* title;
    const char* top;
    const char* header;
    const char* separator;
    const char* bottom;
};

const box_table wall_spec_box = {
    " 壁仕様リスト", "┌──┬────┬───────────────────────────────────────┐",
    "│ № │　符号　│　　　　　　　　　　　　　　　仕　　　　　　様　　　　　　　　　　　　　　　　│",
    "├──┼────┼───────────────────────────────────────┤",
    "└──┴────┴───────────────────────────────────────┘"};
const box_table floor_spec_box = {
    " 床仕様リスト", "┌──┬────┬────────────────────────────────┐",
    "│ № │　符号　│　　　　　　　　　　　仕　　　　　　様　　　　　　　　　　　　　│",
    "├──┼────┼────────────────────────────────┤", "└──┴────┴────────────────────────────────┘"};
const box_table wall_face_box = {
    " 壁面リスト", "┌──┬────┬───────────────────────────────────────┐",
    "│ № │　符号　│　　　　　　　　　　　　　　　 仕　　　　　　様 　　　　　　　　　　　　　　　│",
    "├──┼────┼───────────────────────────────────────┤",
    "└──┴────┴───────────────────────────────────────┘"};
const box_table floor_face_box = {
    " 床面リスト", "┌──┬────┬───────────────────────────────────────┐",
    "│ № │　符号　│　　　　　　　　　　　　　　　 仕　　　　　　様 　　　　　　　　　　　　　　　│",
    "├──┼────┼───────────────────────────────────────┤",
    "└──┴────┴───────────────────────────────────────┘"};
const box_table board_box = {
    " 面材リスト", "┌──┬────┬──────────────────────────────────┐",
    "│ № │　符号　│　　　　　　　　　　　　　 仕　　　　　様 　　　　　　　　　　　　　│",
    "├──┼────┼──────────────────────────────────┤", "└──┴────┴──────────────────────────────────┘"};

const char* const empty_row =
    "│　　│　　　　│　　　 　　　　　　　　　 　　　　　　　　　　　　　　　　  "
    "　　　　　　　　　│";
const char* const inner_rule = "│　　│　　　　├───────────────────────────────────────┤";

// Lines a printed page holds.
constexpr int page_lines = 88;

// Texts of the tables by stored value; a value outside a table prints an empty text.
const char* text_of(const std::vector<const char*>& table, int index) {
    return index >= 0 && index < int(table.size()) ? table[index] : "";
}
const std::vector<const char*> shear_modulus_texts = {"", "ラワン 39.2", "ベイマツ 58.8"};
const std::vector<const char*> orientation_texts = {"縦置", "横置"};
const std::vector<const char*> arrangement_texts = {"", "川型", "口型", "山型", "日型"};
const std::vector<const char*> blocking_joint_texts = {
    "転ばし根太を梁に2-N75斜め釘止め", "転ばし根太を梁に3-N75斜め釘止め",
    "転ばし根太を梁に4-N75斜め釘止め", "転ばし根太を梁に6-N75斜め釘止め"};

int whole_mm(float mm) {
    return int(mm);
}

std::string symbol_of(const spec_list_entry* entry) {
    return entry ? cut_text(entry->texts[1], printed_symbol_bytes) : "";
}

std::string text_of(const spec_list_entry& entry) {
    return cut_text(entry.texts[0], printed_text_bytes);
}

// The storeys of the building without the extra one.
int building_storeys() {
    return spec_storey_count() - (extra_storey_index() >= 0 ? 1 : 0);
}

// One boxed table: the title, the top border and the header, per entry the separator and
// its lines, and the bottom border. Before the table the page must hold fewer than `before`
// lines; between entries, when it holds `between`(next) lines or more, the table is closed
// and begun again on a fresh page.
void write_box_table(const box_table& box, const std::vector<int>& numbers, int before,
                     const std::function<int(int)>& between,
                     const std::function<void(int)>& write_entry, bool blank_after) {
    const auto open = [&box] {
        report_line(box.title);
        report_line(box.top);
        report_line(box.header);
    };
    keep_lines_together(before);
    open();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && is_page_full(between(numbers[i])) != 0) {
            report_line(box.bottom);
            break_to_fresh_page();
            open();
        }
        report_line(box.separator);
        write_entry(numbers[i]);
    }
    report_line(box.bottom);
    if (blank_after) report_line("");
}

// --- wall make-ups ---

std::string storey_row(const char* label, float derived, float adopted) {
    return platform::format_text(
        "│　　│　　　　│　　　　　　　　　　　　　　　 %8.5f　　　　　 %8.5f　　　%s　　 　　│",
        double(derived), double(adopted), label);
}

void write_wall_multipliers(const spec_list_entry& entry) {
    const float* r = entry.floats;
    const int storeys = building_storeys();
    const bool extra = extra_storey_index() >= 0;
    report_line(
        "│　　│　　　　│　　　　　　　　　　　　　　壁面換算壁倍率　　 　採用壁倍率　　　使用階　 "
        "　　│");
    report_format(
        "│　　│　　　　│　・入力壁倍率　　　%4.2f　＋　 %8.5f　　　＝　 %8.5f　　　　1階　　 　　│",
        double(r[0]), double(r[2]), double(r[5]));
    if (storeys > 1)
        report_format(
            "│　　│　　　　│　・令46条用壁倍率　%4.2f　　　 %8.5f　　　　　 %8.5f　　　　2階　　 "
            "　　│",
            double(r[1]), double(r[3]), double(r[6]));
    else if (extra)
        report_format(
            "│　　│　　　　│　・令46条用壁倍率　%4.2f　　　 %8.5f　　　　　 %8.5f　　　 PH階　　 "
            "　　│",
            double(r[1]), double(r[9]), double(r[10]));
    else
        report_format(
            "│　　│　　　　│　・令46条用壁倍率　%4."
            "2f　　　　　　　　　　　　　　　　　　　　　　　　　　　│",
            double(r[1]));
    if (storeys > 2) report_line(storey_row("　3階", r[4], r[7]));
    if (storeys > 1 && extra)
        report_line(storey_row(vkcom.penthouse_as_fourth != 0 ? "　4階" : " PH階", r[9], r[10]));
}

void write_wall_spec_entry(int number) {
    const spec_list_entry& entry = *spec_entry(spec_list_kind::wall_spec, number);
    const int face_1 = entry.ints[wall_spec_face_1];
    const int face_2 = entry.ints[wall_spec_face_2];
    report_format("│%3d │%-8s│　%-48s                  　　　　　│", number,
                  symbol_of(&entry).c_str(), text_of(entry).c_str());
    report_line(empty_row);
    const bool valid_face = face_has_valid_board(wall_list_tables, face_1) == 0 ||
                            face_has_valid_board(wall_list_tables, face_2) == 0;
    if (valid_face) {
        const char* const face_rows[] = {
            "│　　│　　　　│　・壁面リスト１：%-8s                                                 "
            "   │",
            "│　　│　　　　│　・壁面リスト２：%-8s                                                 "
            "   │"};
        const int faces[] = {face_1, face_2};
        for (int i = 0; i < 2; ++i)
            if (faces[i] > 0)
                report_format(face_rows[i],
                              symbol_of(spec_entry(spec_list_kind::wall_face, faces[i])).c_str());
    }
    std::string ids;
    if (capacity_curve_ids(number - 1, ids) > 0)
        report_format(
            "│　　│　　　　│　・骨格曲線識別：%-14s　　　　　　　　　　　　　  　　　　　　　　　│",
            ids.c_str());
    if (valid_face) {
        write_wall_multipliers(entry);
    } else {
        report_format(
            "│　　│　　　　│　・入力壁倍率　　　%4.2f　  　・採用壁倍率   %8.5f  "
            "　　　　　　　　　　　 │",
            double(entry.floats[wall_spec_input_multiplier]),
            double(entry.floats[wall_spec_adopted_1]));
        report_format(
            "│　　│　　　　│　・令46条用壁倍率　%4."
            "2f　　　　　　　　　　　　　　　　　　　　　　　　　　　│",
            double(entry.floats[wall_spec_art46_multiplier]));
    }
    report_format(
        "│　　│　　　　│　・開口等での低減倍率(低減のない場合1.0)：%3.1f  　  　　　　　　　　　 "
        "　　　 │",
        double(entry.floats[wall_spec_opening_factor]));
}

// --- floor make-ups ---

void write_floor_spec_entry(int number) {
    const spec_list_entry& entry = *spec_entry(spec_list_kind::floor_spec, number);
    const int face_1 = entry.ints[floor_spec_face_1];
    const int face_2 = entry.ints[floor_spec_face_2];
    const double input = entry.floats[floor_spec_input_multiplier];
    const double adopted = entry.floats[floor_spec_adopted];
    report_format("│%3d │%-8s│　%-48s　　　　　　　│", number, symbol_of(&entry).c_str(),
                  text_of(entry).c_str());
    report_line("│　　│　　　　│　　　 　　　　　　　　　 　　　　　　　　　　　　　　　　  　　│");
    if (face_has_valid_board(floor_list_tables, face_1) == 0 ||
        face_has_valid_board(floor_list_tables, face_2) == 0) {
        if (face_1 > 0)
            report_format(
                "│　　│　　　　│　・床面リスト：%-8s　　　　　　　　　　　　　　　　　　　　│",
                symbol_of(spec_entry(spec_list_kind::floor_face, face_1)).c_str());
        if (face_2 > 0)
            report_format(
                "│　　│　　　　│　・床面リスト２：%-8s　　　　　　　　　　　　　　　　　　　│",
                symbol_of(spec_entry(spec_list_kind::floor_face, face_2)).c_str());
        report_line(
            "│　　│　　　　│　　　　　　　　　　　　  　 床面換算床倍率　　 　採用床倍率    │");
        report_format("│　　│　　　　│　・入力床倍率　　%6.2f　＋　 %8.5f　　　＝　%9.5f　   │",
                      input, double(entry.floats[floor_spec_face_derived]), adopted);
    } else if (adopted > 0.0) {
        report_format("│　　│　　　　│　・入力床倍率　　%6.2f　　　         　　　＝　%9.5f　   │",
                      input, adopted);
    }
}

// --- faces ---

void write_board_slots(const spec_list_entry& face, int number, int first_board) {
    const int* boards = face.ints + first_board;
    const std::string face_symbol = symbol_of(&face);
    const auto board_symbol = [](int board) {
        return symbol_of(spec_entry(spec_list_kind::board, board));
    };
    if (boards[0] != 0)
        report_format(
            "│　　│　　　　│　・面材リスト１：%-8s "
            "　　　　　　　　　　　　　　　　　　　　　　　　　 │",
            board_symbol(boards[0]).c_str());
    else
        report_line(
            "│　　│　　　　│　・面材リスト１：　 "
            "　　　　　　　　　　　　　　　　　　　　　　　　　　　 　│");
    if (number == 0) return;
    if (boards[1] != 0)
        report_format(
            "│%3d │%-8s│　・面材リスト２：%-8s 　　　　　　　　　　　　　　　　　　　　　　　　　 "
            "│",
            number, face_symbol.c_str(), board_symbol(boards[1]).c_str());
    else
        report_format(
            "│%3d │%-8s│　・面材リスト２：　 "
            "　　　　　　　　　　　　　　　　　　　　　　　　　　　 　│",
            number, face_symbol.c_str());
    if (boards[2] != 0)
        report_format(
            "│　　│　　　　│　・面材リスト３：%-8s "
            "　　　　　　　　　　　　　　　　　　　　　　　　　 │",
            board_symbol(boards[2]).c_str());
    else
        report_line(
            "│　　│　　　　│　・面材リスト３：　 "
            "　　　　　　　　　　　　　　　　　　　　　　　　　　　 　│");
}

void write_modulus_and_nail(int shear_modulus_choice, int nail_kind) {
    report_format(
        "│　　│　　　　│　・構造用合板のせん断弾性係数GB(kN/cm2)：%-13s　　　　　　　　　　 　│",
        text_of(shear_modulus_texts, shear_modulus_choice));
    report_line(
        "│　　│　　　　│　・面材釘1本あたりの1面せん断の数値：　　　　　　　　　　　　　　　　　　"
        "　　│");
    report_format("│　　│　　　　│　　　%-38s　　　　　　　　　　　　　　　　  │",
                  nail_list_text(nail_kind));
    report_format("│　　│　　　　│　    　%-54s　　　　　　 　 │",
                  nail_data_text(nail_kind).c_str());
}

void write_face_opening(const spec_list_entry& face) {
    report_format("│　　│　　　　│　%-48s                  　　　　　│", text_of(face).c_str());
    report_line(empty_row);
}

void write_between_post_members(const spec_list_entry& face) {
    const float* r = face.floats;
    const int* n = face.ints;
    const int opening = n[wall_face_opening_code];
    report_line(inner_rule);
    report_line(
        "│　　│　　　　│　・受材　　　　　　　　　　　　　　　　　　　　　　　　　　　　 "
        "　　　　　　 │");
    report_format(
        "│　　│　　　　│　　　材種：%-10s　 寸法(幅×せい)(mm)：%2d×%2d　 　釘ピッチ(mm)：%3d  　 │",
        n[wall_face_receiving_species] == 1 ? "アカマツ" : "スプルース",
        whole_mm(r[wall_face_receiving_width]), whole_mm(r[wall_face_receiving_width + 1]),
        whole_mm(r[wall_face_receiving_nail_pitch]));
    report_line(inner_rule);
    report_line(
        "│　　│　　　　│　・柱材　　　材種№　　 寸法(幅×せい)(mm)　　　　　　　　 　　　　　　 　 "
        "　│");
    report_format(
        "│　　│　　　　│　　　　左：    %2d　　　    %2d×%2d  　　　　　　　　　　　　　　　　　 "
        "　　 │",
        n[wall_face_left_column_species], whole_mm(r[2]), whole_mm(r[3]));
    report_format(
        "│　　│　　　　│　　　　右：  　%2d　　　  　%2d×%2d 　　   　　　　　　　　　　　　　　 "
        "　 　│",
        n[wall_face_right_column_species], whole_mm(r[4]), whole_mm(r[5]));
    report_line(inner_rule);
    report_line(
        "│　　│　　　　│　・横架材　  材種№　   寸法(幅×せい)(mm)　　　開口　　　 　　　　　　　  "
        "　│");
    report_format(
        "│　　│　　　　│　　　　下：    %2d　　　    %2d×%2d　　　  　　　%s 　　　　　　　　　 "
        "　　　│",
        n[wall_face_lower_member_species], whole_mm(r[6]), whole_mm(r[7]),
        opening / 10 != 0 ? "有" : "無");
    report_format(
        "│　　│　　　　│　　　　上：    %2d　　      %2d×%2d　　　  　　　%s 　　　　　　　　　 "
        "　　　│",
        n[wall_face_upper_member_species], whole_mm(r[8]), whole_mm(r[9]),
        opening % 10 != 0 ? "有" : "無");
    report_line(inner_rule);
    report_format(
        "│　　│　　　　│　・めり込み接触面の余長　　　(mm)：%4d　　　　　　　　　　 　　　　　 "
        "　　　│",
        whole_mm(r[wall_face_contact_spare]));
    report_format(
        "│　　│　　　　│　・柱材に対するクリアランス　(mm)：%4d　　　　　　　　　　 　　　　　 "
        "　　　│",
        whole_mm(r[wall_face_column_clearance]));
    report_format(
        "│　　│　　　　│　・横架材に対するクリアランス(mm)：%4d　　　　　　　　　　 　　　　　 "
        "　　　│",
        whole_mm(r[wall_face_member_clearance]));
}

void write_wall_face_entry(int number) {
    const spec_list_entry& face = *spec_entry(spec_list_kind::wall_face, number);
    const bool between_post = face.ints[wall_face_kind] == wall_kind_between_post;
    write_face_opening(face);
    write_board_slots(face, number, wall_face_board_1);
    report_line(empty_row);
    report_format(
        "│　　│　　　　│　・壁種：%s　　・厚さ(mm)：%2d　　　　　　　　　　　　　　  　　　　　    "
        "　│",
        between_post ? "真壁" : "大壁", whole_mm(face.floats[wall_face_thickness]));
    write_modulus_and_nail(face.ints[wall_face_shear_modulus_choice],
                           face.ints[wall_face_nail_kind]);
    if (between_post) write_between_post_members(face);
}

void write_floor_face_entry(int number) {
    const spec_list_entry& face = *spec_entry(spec_list_kind::floor_face, number);
    const float* r = face.floats;
    const int* n = face.ints;
    const std::string end_joint = end_joint_wording(n[floor_face_joist_joint] + 1, false);
    write_face_opening(face);
    if (n[floor_face_face_kind] == 0) {
        write_board_slots(face, number, floor_face_board_1);
        report_line(empty_row);
        report_format(
            "│　　│　　　　│　・根太：%s　　・厚さ(mm)：%2d　　　　　　　　　　　　　　  "
            "　　　　　    　│",
            n[floor_face_joists] != 0 ? "有り" : "無し", whole_mm(r[floor_face_thickness]));
        write_modulus_and_nail(n[floor_face_board_material], n[floor_face_nail_kind]);
        if (n[floor_face_joists] == 0) return;
        report_line(inner_rule);
        report_line(
            "│　　│　　　　│　・根太　　　　　　　　　　　　　　　　　　　　　　　　　　　　 "
            "　　　　　　 │");
        report_format(
            "│　　│　　　　│　　　材種：%-16s　 寸法(幅×せい×長さ)(mm)：%3d×%3d×%4d     　│",
            wood_species_name(n[floor_face_timber_species]).c_str(),
            whole_mm(r[floor_face_joist_width]), whole_mm(r[floor_face_joist_depth]),
            whole_mm(r[floor_face_joist_length]));
        report_format("│　　│　　　　│　　　端部接合仕様：%-43s　　　　　　 　│",
                      end_joint.c_str());
        if (n[floor_face_joist_joint] == 2)
            report_format(
                "│　　│　　　　│　　　転ばし寸法(mm)：%-4d　　　　　　　　　 "
                "　　　　　　　　　　　　　　　　 │",
                whole_mm(r[floor_face_rolling_dimension]));
        else
            report_format(
                "│　　│　　　　│　　　転び止め：%4s　　　　　　　　　　　　 "
                "　　　　　　　　　　　　　　　　 │",
                n[floor_face_blocking] != 0 ? "有り" : "無し");
        return;
    }
    write_board_slots(face, 0, floor_face_board_1);
    report_format(
        "│%3d │%-8s│　　　 　　　　　　　　　 　　　　　　　　　　　　　　　　  "
        "　　　　　　　　　│",
        number, symbol_of(&face).c_str());
    report_format(
        "│　　│　　　　│　・屋根勾配　(寸)：%-4.1f 　　 　　　　　　　　　　　　　　　　　 "
        "　　　　　 　│",
        double(r[floor_face_roof_pitch]));
    report_format(
        "│　　│　　　　│　・梁間長さ　(mm)：%-4d　　　　　　　　　　　　　　　　　　　　 "
        "　　　　　 　│",
        whole_mm(r[floor_face_rafter_length]));
    report_format(
        "│　　│　　　　│　・母屋ピッチ(mm)：%-4d　　　　　　　　　　　　　　　　　　　　 "
        "　　　　　 　│",
        whole_mm(r[floor_face_end_rafter_pitch]));
    report_line(
        "│　　│　　　　│　・垂木　　　　　　　　　　　　　　　　　　　　　　　　　　　　 "
        "　　　　　 　│");
    report_format(
        "│　　│　　　　│　　　材種：%-16s　　寸法(幅×せい)(mm)：%3d×%3d　　　　　　　　　│",
        wood_species_name(n[floor_face_timber_species]).c_str(),
        whole_mm(r[floor_face_joist_width]), whole_mm(r[floor_face_joist_depth]));
    report_format("│　　│　　　　│　　　端部接合仕様：%-43s　　　　　　 　│",
                  end_joint_wording(n[floor_face_rafter_joint] + 1, true));
    const float rolling = r[floor_face_joist_depth] >= 0.0001f ? r[floor_face_joist_depth]
                                                               : r[floor_face_rolling_dimension];
    report_format(
        "│　　│　　　　│　　　転ばし寸法(mm)：%-4d　　　　　　　　　 "
        "　　　　　　　　　　　　　　　　 │",
        whole_mm(rolling));
    report_format(
        "│　　│　　　　│　・転び止め：%"
        "4s　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　│",
        n[floor_face_blocking] != 0 ? "有り" : "無し");
    if (n[floor_face_blocking] != 0)
        report_format("│　　│　　　　│　　　端部接合仕様：%-43s　　　　　　 　│",
                      text_of(blocking_joint_texts, n[floor_face_blocking_joint]));
}

// --- boards ---

void write_board_entry(int kind, int number) {
    const spec_list_entry& board = *spec_entry(spec_list_kind::board, number);
    const float* r = board.floats;
    const std::string symbol = symbol_of(&board);
    report_format("│　　│　　　　│　%-48s　              　│", text_of(board).c_str());
    report_line(
        "│ 　 │　　　　│　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　│");
    report_format(
        "│　　│　　　　│　・面材サイズ(mm)：%-4d × %-4d（%4s）　　　　　　　　　　　　　　│",
        whole_mm(r[board_side_1]), whole_mm(r[board_side_2]),
        text_of(orientation_texts, board.ints[board_orientation]));
    if (kind == wall_list_tables)
        report_format(
            "│%3d │%-8s│　・間柱ピッチ(mm)：%-4d　　　　　　　　　　　　　　　　　　　　　　│",
            number, symbol.c_str(), whole_mm(r[board_stud_pitch]));
    else
        report_format(
            "│%3d │%-8s│　・根太or小梁ピッチ(mm)：%-4d　　　　　　　　　　　　　　　　　　　│",
            number, symbol.c_str(), whole_mm(r[board_stud_pitch]));
    report_format(
        "│　　│　　　　│　・釘ピッチ  (mm)：%-4d（%4s）　　　　　　　　　　　　　　　　　　│",
        whole_mm(r[board_nail_pitch]),
        text_of(arrangement_texts, board.ints[board_nail_arrangement]));
    report_format(
        "│　　│　　　　│　・へりあき　(mm)　面材端：%-4d　　　面材縁：%-4d　　　軸材：%-4.1f　│",
        whole_mm(r[board_end_distance]), whole_mm(r[board_edge_distance]),
        double(r[board_member_distance]));
    report_format(
        "│　　│　　　　│　・Ixy：%-6.3f　　 Zxy：%-6.3f　　 Cxy：%-6.3f　　　　　　 　　　　│",
        double(r[board_ixy]), double(r[board_zxy]), double(r[board_cxy]));
}

// --- page rules ---

int wall_spec_rule(int four, int three, int two) {
    const int storeys = spec_storey_count();
    return storeys >= 4 ? four : storeys == 3 ? three : two;
}

bool between_post_face(int number) {
    return spec_entry(spec_list_kind::wall_face, number)->ints[wall_face_kind] ==
           wall_kind_between_post;
}

bool joisted_face(int number) {
    return spec_entry(spec_list_kind::floor_face, number)->ints[floor_face_joists] != 0;
}

bool roof_face(int number) {
    return spec_entry(spec_list_kind::floor_face, number)->ints[floor_face_face_kind] != 0;
}

void write_wall_tables(const spec_lists_in_use& lists) {
    write_box_table(
        wall_spec_box, lists.make_ups, wall_spec_rule(71, 72, 73),
        [](int) { return wall_spec_rule(74, 75, 76); }, write_wall_spec_entry, true);
    if (!lists.faces_and_boards_listed()) return;
    write_box_table(
        wall_face_box, lists.faces, page_lines - (between_post_face(lists.faces[0]) ? 35 : 20),
        [](int next) { return page_lines - (between_post_face(next) ? 32 : 17); },
        write_wall_face_entry, true);
}

void write_floor_tables(const spec_lists_in_use& lists) {
    write_box_table(
        floor_spec_box, lists.make_ups, 73, [](int) { return 76; }, write_floor_spec_entry, true);
    if (!lists.faces_and_boards_listed()) return;
    const std::vector<int>& faces = lists.faces;
    // The rule between faces follows the face before and the one after.
    const auto between = [&faces](int next) {
        const int before = *(std::find(faces.begin(), faces.end(), next) - 1);
        if (roof_face(before)) return page_lines - (joisted_face(next) ? 26 : 25);
        return page_lines - (joisted_face(next) ? 22 : 17);
    };
    write_box_table(floor_face_box, faces, page_lines - (joisted_face(faces[0]) ? 25 : 20), between,
                    write_floor_face_entry, true);
}

// The heading of a page: the make-up and which of its faces.
std::string page_heading(const wall_face_page& page) {
    const spec_list_entry& make_up = *spec_entry(spec_list_kind::wall_spec, page.make_up);
    return platform::format_text("《 壁仕様リスト %d（%s）：%s（%s） 》", page.make_up,
                                 page.slot == 0 ? "壁面１" : "壁面２", symbol_of(&make_up).c_str(),
                                 text_of(make_up).c_str());
}

}  // namespace

void print_spec_list_tables(int kind, const spec_lists_in_use& lists) {
    if (lists.make_ups.empty()) return;
    if (kind == wall_list_tables)
        write_wall_tables(lists);
    else
        write_floor_tables(lists);
    if (!lists.faces_and_boards_listed()) return;
    write_box_table(
        board_box, lists.boards, 73, [](int) { return 75; },
        [kind](int number) { write_board_entry(kind, number); }, false);
}

void print_wall_spec_details(const std::vector<wall_face_page>& pages) {
    set_line_count(first_body_line);
    for (const wall_face_page& page : pages) {
        report_line(page_heading(page));
        if (!page.between_post) print_surface_face_pages(page.face);
        for (int storey : page.storeys) print_between_post_face_pages(page.face, storey);
    }
}
