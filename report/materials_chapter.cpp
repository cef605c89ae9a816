/*
 * Builds the materials section as ruled text tables: heads, rules and closings are constant
 * box-drawing strings, and the rows between them are formatted one at a time. The material lines,
 * the timber stresses and the concrete grade number are read from the project model in vkcom,
 * which is not changed here. Bond stresses, bar grades, hardware and joint classes are constant
 * tables in this code, while concrete strength and shear come from the calculation's functions by
 * grade number. Output is sequential, so the order of calls is the order on paper.
 * print_allowable_stress_tables runs the three table writers in turn, and the heading with the
 * material lines is a separate call.
 */
#include "report/materials_chapter.h"

#include "calc/decimal_cut.h"
#include "calc/foundation/rebar_tables.h"
#include "model/building_model.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/report_text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr int material_page_lines = 80;
// Upper limit on the timber rows read and printed, for a project whose list has no empty name to
// end it.
constexpr int timber_grade_rows = 12;
// Stresses are kept in N/cm2: N/mm2 and 1000 N/mm2 for Young's modulus.
constexpr double to_n_per_mm2 = 0.01;
// The factor 0.01 to N/mm2 and a further 1/1000 in one step: 700000 N/cm2 becomes 7000 N/mm2 and
// prints as 7.00.
constexpr double to_thousand_n_per_mm2 = 0.00001;
// A grade's stress row holds the five long-term stresses at 0 to 4, Young's modulus at 5 and the
// five short-term stresses at 6 to 10. The modulus sits between the two terms in storage but is
// printed last.
constexpr int young_modulus = 5;
constexpr int first_short_term = 6;
constexpr int stresses_per_term = 5;

// Column widths are tied to the row formats: a full-width rule character takes two half-width
// columns, so a cell of three matches %6.2f. Changing a format means redrawing the head and the
// closing too.
const char* const timber_head[] = {
    " 木材  許容応力度表",
    " ┌────────┬───────────────────┬───────────────────┬───┐",
    " │                │             長期 (N/mm2)             │             短期 (N/mm2)           "
    "  │ヤング│",
    " │      樹種      ├───┬───┬───┬───┬───┼───┬───┬───┬───┬───┤ 係数 │",
    " │                │ 圧縮 │引張り│ 曲げ │せん断│めり込│ 圧縮 │引張り│ 曲げ "
    "│せん断│めり込│(x1000│",
    " │                │      │      │      │      │  み  │      │      │      │      │  み  "
    "│N/mm2)│",
    " ├────────┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤",
};
const char* const timber_closing = " └────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘";

const char* const concrete_head[] = {
    " コンクリートの許容応力度",
    " ┌───┬───────────────────┬───────────────────┬────┐",
    " │      │             長期 (N/mm2)             │             短期 (N/mm2)             │       "
    " │",
    " │ 種類 ├───┬───┬───────────┼───┬───┬───────────┤  備考  │",
    " │      │ 圧縮 │せん断│        付  着        │ 圧縮 │せん断│        付  着        │        │",
    " │      │      │      ├─────┬─────┤      │      ├─────┬─────┤        │",
    " │      │      │      │  上端筋  │  その他  │      │      │  上端筋  │  その他  │        │",
    " ├───┼───┼───┼─────┼─────┼───┼───┼─────┼─────┼────┤",
};
const char* const concrete_closing = " └───┴───┴───┴─────┴─────┴───┴───┴─────┴─────┴────┘";
const char* const rebar_head[] = {
    " 鉄筋の許容応力度",
    " ┌────┬──────────────┬──────────────┬──────┬────┐",
    " │  種類  │        長期 (N/mm2)        │        短期 (N/mm2)        │  基準強度  │  備考  │",
    " │        ├────┬────┬────┼────┬────┬────┤  (N/mm2)   │        │",
    " │        │  圧縮  │ 引張り │ せん断 │  圧縮  │ 引張り │ せん断 │            │        │",
    " ├────┼────┼────┼────┼────┼────┼────┼──────┼────┤",
};
const char* const rebar_closing = " └────┴────┴────┴────┴────┴────┴────┴──────┴────┘";

const char* const hardware_head[] = {
    " 木造住宅用接合金物（Ｚマーク表示金物）短期許容応力度表 (kN)",
    " ",
    " ┌────────┬──────┬─────────────────┬─────┐",
    " │    名    称    │  記    号  │        短期許容耐力 (kN)         │  備  考  │",
    " │                │            ├─────┬─────┬─────┤          │",
    " │                │            │べいまつ類│べいつが類│  すぎ類  │          │",
    " ├────────┼──────┼─────┼─────┼─────┼─────┤",
};
const char* const hardware_group_rule = " ├────────┼──────┼─────┼─────┼─────┼─────┤";
// The rule starts only after the name cell, which stays open and can carry text, so that one
// hardware name spans several symbols.
const char* const hardware_inner_rule = " │%-16s├──────┼─────┼─────┼─────┼─────┤";
const char* const hardware_values_row = " │%-16s│%-12s│   %5.2f  │   %5.2f  │   %5.2f  │ %-9s│";
const char* const hardware_note_row = " │%-16s│%-12s│          │          │          │ %-9s│";
const char* const hardware_closing = " └────────┴──────┴─────┴─────┴─────┴─────┘";
const char* const joint_class_head[] = {
    " ",
    " 接合部の仕様（告示表３に対応）",
    " ┌──────┬────┬─────┬──────────────────────────┐",
    " │   Ｎの値   │告示表３│ 必要耐力 │                     金  物  等                     │",
    " │            │        │   (kN)   │                                                    │",
    " ├──────┼────┼─────┼──────────────────────────┤",
};
const char* const joint_class_rule = " ├──────┼────┼─────┼──────────────────────────┤";
const char* const joint_class_row = " │ %-10s │  %-4s  │%8s  │ %-50s │";
const char* const joint_class_closing = " └──────┴────┴─────┴──────────────────────────┘";

// ---- concrete ----

// The bond stresses of a concrete grade for deformed bars, top bars and others, long term
// (the short term is one and a half times these); for plain bars what is left after the
// ceiling of the law: 0.70 long term and 1.40 short term.
struct concrete_bond {
    const char* name;
    // Multiplied by short_term_bond_factor for the short-term columns, so only long-term values
    // belong here.
    double top, other;                          // deformed bars, long term
    double plain_top, plain_other;              // plain bars, long term, before the ceiling
    // Stored instead of derived, because the table keeps two decimals cut down: 1.35 times 1.5 is
    // 2.025 and is held as 2.02.
    double plain_short_top, plain_short_other;  // plain bars, short term, before the ceiling
};

// Indexed by the same grade number that is passed to the strength and shear functions, so the rows
// must stay in that numbering; otherwise a grade's name and bond would stand beside another
// grade's strength.
const concrete_bond concrete_bonds[concrete_grade_count] = {
    {"FC18", 1.20, 1.80, 0.72, 1.08, 1.08, 1.62}, {"FC21", 1.40, 2.10, 0.84, 1.26, 1.26, 1.89},
    {"FC24", 1.54, 2.31, 0.90, 1.35, 1.35, 2.02}, {"FC27", 1.62, 2.43, 0.90, 1.35, 1.35, 2.02},
    {"FC30", 1.70, 2.55, 0.90, 1.35, 1.35, 2.02},
};
// Every long-term plain value in the table is above this (the lowest is 0.72), so all of them
// print as 0.70. In the short term the ceiling of 1.40 catches only the "other" bars, since the
// top bars reach 1.35 at most.
constexpr double plain_bond_long_ceiling = 0.70;
constexpr double plain_bond_short_ceiling = 1.40;
constexpr double short_term_bond_factor = 1.5;

// A shear stress as the calculation uses it, never shown above it: cut to two decimals.
double shown_shear(double shear) {
    // The small addition keeps a value that binary rounding left just under a hundredth from
    // losing that hundredth: 0.6999999999 gives 0.70, while a true 0.699 is still cut to 0.69.
    return truncate_decimals(shear + 1e-9, 2);
}

// Deformed bars first, plain bars in parentheses after the ceiling. The short-term top-bar cell of
// FC21 is 1.40 x 1.5 = 2.10 and min(1.26, 1.40) = 1.26, giving "2.10(1.26)", ten characters for a
// cell of five rule characters.
std::string bond_cell(double deformed, double plain, double ceiling) {
    return platform::format_text("%4.2f(%4.2f)", deformed, std::min(plain, ceiling));
}

// The grade indexes concrete_bonds unchecked, so the caller must test it with is_concrete_grade
// first.
std::string concrete_row(int grade) {
    const concrete_bond& bond = concrete_bonds[grade];
    const double fc = concrete_design_strength(grade);
    // Compression is a third of the design strength long term and two thirds short term: a
    // strength of 21 gives 7.0 and 14.0.
    const std::string long_term =
        platform::format_text("%6.1f│%6.2f│", fc / 3.0,
                              shown_shear(concrete_long_term_shear(grade))) +
        bond_cell(bond.top, bond.plain_top, plain_bond_long_ceiling) + "│" +
        bond_cell(bond.other, bond.plain_other, plain_bond_long_ceiling);
    const std::string short_term =
        platform::format_text("%6.1f│%6.2f│", fc * 2.0 / 3.0,
                              shown_shear(concrete_short_term_shear(grade))) +
        bond_cell(bond.top * short_term_bond_factor, bond.plain_short_top,
                  plain_bond_short_ceiling) +
        "│" +
        bond_cell(bond.other * short_term_bond_factor, bond.plain_short_other,
                  plain_bond_short_ceiling);
    return platform::format_text(" │%-6s│", bond.name) + long_term + "│" + short_term +
           "│        │";
}

// ---- reinforcing bars ----

struct rebar_grade {
    const char* name;
    int long_term[3];  // compression, tension, shear
    int short_term[3];
    // Printed in its own column; in each grade listed it equals the short-term stresses.
    int strength;
};

const rebar_grade rebar_grades[] = {
    {"SD295A", {195, 195, 195}, {295, 295, 295}, 295},
    {"SD295B", {195, 195, 195}, {295, 295, 295}, 295},
    {"SD345", {215, 215, 195}, {345, 345, 345}, 345},
    {"SR235", {155, 155, 155}, {235, 235, 235}, 235},
};

// ---- hardware ----

enum class hardware_line_kind { values, note, group_rule, inner_rule };

// The kind decides which fields are used: a values line prints all of them, a note line leaves out
// the capacities, an inner rule uses only the name and a group rule none. The text defaults are
// empty strings, not null, because entries that omit them still pass them to %s.
struct hardware_line {
    hardware_line_kind kind;
    const char* name = "";
    const char* symbol = "";
    double capacities[3] = {};  // kN for the pine, hemlock and cedar groups
    const char* note = "";
};

using hk = hardware_line_kind;
// Printed in this order, one text line per entry. A name stands only on the first line of its
// group, and a second name line goes into the next entry, which may be an inner rule, as with the
// nailed type.
const hardware_line hardware_lines[] = {
    {hk::values, "かすがい", "C-120", {1.27, 1.18, 1.08}},
    {hk::values, "", "C-150", {1.27, 1.18, 1.08}},
    {hk::group_rule},
    {hk::values, "かど金物", "CP･L", {4.31, 3.87, 3.38}, "10-ZN65"},
    {hk::values, "", "CP･T", {4.31, 3.87, 3.38}, "10-ZN65"},
    {hk::group_rule},
    {hk::values, "山形ﾌﾟﾚｰﾄ", "VP", {5.02, 4.55, 3.92}, "8-ZN90"},
    {hk::group_rule},
    {hk::values, "羽子板ﾎﾞﾙﾄ", "SB･F,SB･F2", {5.69, 5.20, 5.00}, "1-M12"},
    {hk::values, "", "SB･E,SB･E2", {5.69, 5.20, 5.00}, "1-M12"},
    {hk::group_rule},
    {hk::values, "引き寄せ金物", "HD-B10", {11.38, 10.40, 10.00}, "2-M12"},
    {hk::note, "(ﾎﾞﾙﾄ接合)", "S-HD10", {}, "2-LS12"},
    {hk::inner_rule},
    {hk::values, "", "HD-B15", {17.06, 15.59, 15.00}, "3-M12"},
    {hk::note, "", "S-HD15", {}, "3-LS12"},
    {hk::inner_rule},
    {hk::values, "", "HD-B20", {22.75, 20.79, 20.01}, "4-M12"},
    {hk::note, "", "S-HD20", {}, "4-LS12"},
    {hk::inner_rule},
    {hk::values, "", "HD-B25", {28.44, 25.99, 25.01}, "5-M12"},
    {hk::note, "", "S-HD25", {}, "5-LS12"},
    {hk::group_rule},
    {hk::values, "引き寄せ金物", "HD-N 5", {7.53, 6.83, 5.88}, "6-ZN90"},
    {hk::inner_rule, "(くぎ接合)"},
    {hk::values, "", "HD-N10", {12.55, 11.38, 9.81}, "10-ZN90"},
    {hk::inner_rule},
    {hk::values, "", "HD-N15", {20.08, 18.20, 15.69}, "16-ZN90"},
    {hk::inner_rule},
    {hk::values, "", "HD-N20", {22.59, 20.48, 17.65}, "20-ZN90"},
    {hk::inner_rule},
    {hk::values, "", "HD-N25", {29.37, 26.62, 22.95}, "26-ZN90"},
};

std::string hardware_text(const hardware_line& line) {
    switch (line.kind) {
        case hk::values:
            return platform::format_text(hardware_values_row, line.name, line.symbol,
                                         line.capacities[0], line.capacities[1], line.capacities[2],
                                         line.note);
        case hk::note:
            return platform::format_text(hardware_note_row, line.name, line.symbol, line.note);
        case hk::inner_rule:
            return platform::format_text(hardware_inner_rule, line.name);
        // Leaves the switch for the return below, which hands back the rule as it stands, since it
        // has no fields to fill.
        case hk::group_rule:
            break;
    }
    return hardware_group_rule;
}

// The joint classes of the N-value method: the N value a class covers, its letter, the
// required capacity and the joint; a joint text may go on over a second line.
struct joint_class_line {
    const char* n_value;
    const char* letter;
    // Text and not a number, because the last class gives a product with N instead of a fixed
    // capacity.
    const char* capacity;
    const char* joint;
    // Null means that the joint fits on one line, and the writer tests for it before formatting.
    const char* joint_continued = nullptr;
};

const joint_class_line joint_class_lines[] = {
    {"0.0以下　", "(い)", "0.0", "短ほぞ差し、かすがい打"},
    {"0.65以下　", "(ろ)", "3.4", "長ほぞ差し込み栓打、Ｌ字形かど金物くぎCN65×5本"},
    {"1.0以下　", "(は)", "5.1", "Ｔ字形かど金物くぎCN65×5本、", "山形プレート金物くぎCN90×8本"},
    {"1.4以下　", "(に)", "7.5", "羽子板ボルトΦ12mm、短冊金物"},
    {"1.6以下　", "(ほ)", "8.5", "羽子板ボルトΦ12mmに長さ50mm径4.5mmのスクリュー釘"},
    {"1.8以下　", "(へ)", "10.0", "10kN用引き寄せ金物"},
    {"2.8以下　", "(と)", "15.0", "15kN用引き寄せ金物"},
    {"3.7以下　", "(ち)", "20.0", "20kN用引き寄せ金物"},
    {"4.7以下　", "(り)", "25.0", "25kN用引き寄せ金物"},
    {"5.6以下　", "(ぬ)", "30.0", "15kN用引き寄せ金物×2枚"},
    {"5.6超  　", "(－)", "N×5.3", ""},
};

void write_joint_classes() {
    put_lines(joint_class_head);
    bool first = true;
    for (const joint_class_line& line : joint_class_lines) {
        // The head already ends in a rule, so one is written only between classes. A continued
        // joint text follows without a rule and with its other cells blank, so both lines read as
        // one class.
        if (!first) put_text_line(joint_class_rule);
        first = false;
        put_text_line(platform::format_text(joint_class_row, line.n_value, line.letter,
                                            line.capacity, line.joint));
        if (line.joint_continued != nullptr)
            put_text_line(platform::format_text(joint_class_row, "", "", "", line.joint_continued));
    }
    put_text_line(joint_class_closing);
}

}  // namespace

int print_materials_heading() {
    put_heading_line("1.4   使用材料および許容応力度", 3);
    // The count comes from project data, so it is held within the array: a negative count prints
    // no lines and one too large stops at the last element.
    const int lines =
        std::clamp(vkcom.material_line_count, 0, static_cast<int>(std::size(vkcom.zai)));
    for (int line = 0; line < lines; ++line) {
        put_text_line(field_text(vkcom.zai[line]));
        // The page check follows each line, the last one included, so it also affects what is
        // written after the list.
        keep_lines_together(material_page_lines);
    }
    return 0;
}

// print_timber_allowable_stress_table calls this itself, so calling both would print the head
// twice.
int print_timber_stress_header() {
    put_lines(timber_head);
    return 0;
}

int print_timber_allowable_stress_table() {
    const wood_stresses_area& wood = vkcom.wood_stresses;
    // Tested before the head is written, so a project without timber grades leaves no empty table
    // behind.
    if (wood.wood_kind_names[0][0] == '\0') return -1;
    print_timber_stress_header();
    // The row limit is tested before the name is read. The first empty name ends the table, so a
    // named grade after a gap is not printed.
    for (int grade = 0; grade < timber_grade_rows && wood.wood_kind_names[grade][0] != '\0';
         ++grade) {
        const float* stress = wood.wood_stress_table[grade];
        std::string line =
            platform::format_text(" │%-16s│", field_text(wood.wood_kind_names[grade]).c_str());
        for (int k = 0; k < stresses_per_term; ++k)
            line += platform::format_text("%6.2f│", stress[k] * to_n_per_mm2);
        for (int k = 0; k < stresses_per_term; ++k)
            line += platform::format_text("%6.2f│", stress[first_short_term + k] * to_n_per_mm2);
        line += platform::format_text("%6.2f│", stress[young_modulus] * to_thousand_n_per_mm2);
        put_text_line(line);
    }
    put_text_line(timber_closing);
    return 0;
}

int print_concrete_rebar_stress_tables() {
    put_lines(concrete_head);
    const int grade = vkcom.kiso.kiso_concrete_grade;
    // With a grade number outside the known ones the head and closing are still written, with no
    // row between them.
    if (is_concrete_grade(grade)) put_text_line(concrete_row(grade));
    put_text_line(concrete_closing);
    put_lines(rebar_head);
    for (const rebar_grade& bars : rebar_grades)
        put_text_line(platform::format_text(" │%-8s│%8d│%8d│%8d│%8d│%8d│%8d│%12d│        │",
                                            bars.name, bars.long_term[0], bars.long_term[1],
                                            bars.long_term[2], bars.short_term[0],
                                            bars.short_term[1], bars.short_term[2], bars.strength));
    put_text_line(rebar_closing);
    return 0;
}

// The height asked for is 7 head lines, 32 table entries and the closing, 40 in all. It follows
// the array sizes, which holds only while each entry prints exactly one line.
int print_hardware_capacity_table() {
    // The table stands whole on one printed sheet.
    keep_block_together(page_body_end,
                        static_cast<int>(std::size(hardware_head) + std::size(hardware_lines)) + 1);
    put_lines(hardware_head);
    for (const hardware_line& line : hardware_lines) put_text_line(hardware_text(line));
    put_text_line(hardware_closing);
    // The joint classes always begin a printed page; on screen the form feed stays too.
    break_to_fresh_page();
    write_joint_classes();
    return 0;
}

// The timber writer's -1 is dropped: without timber grades the other tables still follow and the
// result is 0.
int print_allowable_stress_tables() {
    print_timber_allowable_stress_table();
    print_concrete_rebar_stress_tables();
    return print_hardware_capacity_table();
}
