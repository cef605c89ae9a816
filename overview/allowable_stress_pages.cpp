/*
 * Describes six editable tables as data and hands them to the base class row_list_page. A
 * description lists the record columns of one table in display order, names the field that counts
 * its rows and gives a printf format for one line. Columns, conversions and heading cells
 * correspond by position, so adding or moving a column means changing the three together. The two
 * constructors at the end pair the descriptions with titles and headings.
 */
#include "overview/allowable_stress_pages.h"

namespace {

using F = doc_field;

// The multiplier and joint hardware tables keep their row counts in elements 4 and 5 of one field,
// F::row_counts, whereas the other four tables have a count field each. The slots must differ, or
// the two tables would share one count.
constexpr int multiplier_count_slot = 4;
constexpr int joint_hardware_count_slot = 5;

// The four values of a value group, in their stored order.
std::vector<row_column> group(F field, int values = 4) {
    // Yields {field, 0} up to {field, values - 1}; passing 3 leaves the last value of a group out
    // of the table without renumbering the others.
    std::vector<row_column> columns;
    for (int i = 0; i < values; ++i) columns.push_back({field, i});
    return columns;
}

// Concatenates the parts in argument order, which becomes the column order. Single columns are
// written as one-element lists so that they can stand between groups.
std::vector<row_column> joined(std::initializer_list<std::vector<row_column>> parts) {
    std::vector<row_column> columns;
    for (const auto& part : parts) columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

// The short-term spare of concrete and the spares of the reinforcing bars are never shown.
const row_list_description concrete{
    CAllowableStress1Page::concrete_list,
    1004,
    1006,
    1008,
    joined({{{F::concrete_stress_kind}}, group(F::concrete_stress_long), group(F::concrete_stress_short, 3),
            {{F::concrete_stress_remark}}}),
    {F::concrete_stress_count},
    16,
    "%-12s|   %5.1f  |   %5.2f  |   %5.2f  |   %5.2f   |   %5.1f  |   %5.2f  |   %5.2f  |%-16s",
    concrete_row_editor,
    true};

// Seven numbers stand between the kind and the remark: three long-term, three short-term and the
// reference strength. They are formatted with %5d, so they have to be supplied as integers, unlike
// the %f values of concrete.
const row_list_description rebar{
    CAllowableStress1Page::rebar_list,
    1005,
    1007,
    1009,
    joined({{{F::rebar_stress_kind}}, group(F::rebar_stress_long, 3), group(F::rebar_stress_short, 3),
            {{F::rebar_stress_reference}, {F::rebar_stress_remark}}}),
    {F::rebar_stress_count},
    16,
    "%-12s|   %5d  |   %5d  |   %5d  |   %5d   |   %5d  |   %5d  |   %5d  | %-16s",
    rebar_row_editor};

// Two text columns, three groups of four values and a remark make 2 + 12 + 1 = 15 columns,
// matching the 15 conversions and the 15 cells of the lower heading row.
const row_list_description timber{
    CAllowableStress2Page::timber_list,
    1005,
    1006,
    1007,
    joined({{{F::timber_stress_material}, {F::timber_stress_species}}, group(F::timber_stress_reference),
            group(F::timber_stress_long), group(F::timber_stress_short), {{F::timber_stress_remark}}}),
    {F::timber_stress_count},
    512,
    "%-6s|%-12s|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%5.2f|%-10s",
    timber_row_editor};

// Both groups are shown in full, giving 1 + 4 + 4 + 1 + 1 = 11 columns. The reference strength
// follows the stresses here, while timber puts its reference group before them.
const row_list_description steel{
    CAllowableStress2Page::steel_list,
    1002,
    1003,
    1004,
    joined({{{F::steel_stress_kind}}, group(F::steel_stress_long), group(F::steel_stress_short),
            {{F::steel_stress_reference}, {F::steel_stress_remark}}}),
    {F::steel_stress_count},
    16,
    "%-12s|  %5d |  %5d |  %5d |  %5d |  %5d |  %5d |  %5d |  %5d |  %5d |%-16s",
    steel_row_editor};

// The six columns are formatted as text, the two multipliers included, so no numeric formatting
// applies to them.
const row_list_description multipliers{
    CAllowableStress2Page::multiplier_list,
    1009,
    1010,
    1011,
    {{F::multiplier_frame_type},
     {F::multiplier_approval_no},
     {F::multiplier_resisting_member},
     {F::multiplier_joint},
     {F::multiplier_wall_multiplier},
     {F::multiplier_equivalent_multiplier}},
    {F::row_counts, multiplier_count_slot},
    128,
    "%-12s|%-16s|%-14s|%-22s|%-12s|%-24s",
    multiplier_row_editor};

const row_list_description joint_hardware{
    CAllowableStress2Page::joint_hardware_list,
    1014,
    1015,
    1016,
    {{F::joint_hardware_part}, {F::joint_hardware_name}, {F::joint_hardware_capacity}, {F::joint_hardware_remark}},
    {F::row_counts, joint_hardware_count_slot},
    128,
    "%-16s|%-43s|%-12s|%-29s|",
    joint_hardware_row_editor};

const char* const long_term_kn = "長期に生ずる力に対する許容応力度(kN/mm2)";
// Used over three columns; the steel table spans four and spells the same words without the line
// break.
const char* const short_term_kn = "短期に生ずる力に対する\n許容応力度(kN/mm2)";

}  // namespace

// In the upper heading row the number before each text is the count of columns it spans: 1 + 4 + 3
// + 1 = 9 for concrete, 1 + 3 + 3 + 1 + 1 = 9 for the bars. The sum has to equal the length of the
// lower row, or headings would stand over the wrong values.
CAllowableStress1Page::CAllowableStress1Page(platform::Control* parent, CDizezDoc& document)
    : row_list_page(
          parent, "CAllowableStress1Page", document, "§1-11 使用する材料の許容応力度等",
          {{"(1)コンクリートの許容応力度",
            nullptr,
            {{{1, ""}, {4, long_term_kn}, {3, short_term_kn}, {1, ""}},
             {{1, "種　類"}, {1, "圧縮"}, {1, "せん断"}, {1, "付着\n上端筋"}, {1, "付着\nその他\nの鉄筋"},
              {1, "圧縮"}, {1, "せん断"}, {1, "付着"}, {1, "備　考"}}},
            concrete,
            150},
           {"(2)鉄筋の許容応力度",
            nullptr,
            {{{1, ""}, {3, long_term_kn}, {3, short_term_kn}, {1, ""}, {1, ""}},
             {{1, "種　類"}, {1, "圧縮"}, {1, "引張り"}, {1, "せん断"}, {1, "圧縮"}, {1, "引張り"},
              {1, "せん断"}, {1, "基準強度"}, {1, "備　考"}}},
            rebar,
            150}}) {}

// Passes no section title; its first two tables continue the numbering of the other page with (3)
// and (4). The last two tables have a single heading row with one cell per column.
CAllowableStress2Page::CAllowableStress2Page(platform::Control* parent, CDizezDoc& document)
    : row_list_page(
          parent, "CAllowableStress2Page", document, nullptr,
          {{"(3)木材・木質材料の許容応力度（集成材、単板積層材等の木実材料を含む）",
            nullptr,
            {{{1, ""},
              {1, ""},
              {4, "基準強度(N/mm2)"},
              {4, "長期に生ずる力に対する\n許容応力度(N/mm2)"},
              {4, "短期に生ずる力に対する\n許容応力度(N/mm2)"},
              {1, ""}},
             {{1, "材料"}, {1, "規格・\n樹種等"}, {1, "圧縮"}, {1, "曲げ"}, {1, "せん\n断"}, {1, "めり\n込み"},
              {1, "圧縮"}, {1, "曲げ"}, {1, "せん\n断"}, {1, "めり\n込み"}, {1, "圧縮"}, {1, "曲げ"},
              {1, "せん\n断"}, {1, "めり\n込み"}, {1, "備　考"}}},
            timber,
            64},
           {"(4)鋼材の許容応力度",
            nullptr,
            {{{1, ""}, {4, long_term_kn}, {4, "短期に生ずる力に対する許容応力度(kN/mm2)"}, {1, ""}, {1, ""}},
             {{1, "種  類"}, {1, "圧縮"}, {1, "引張り"}, {1, "曲げ"}, {1, "せん断"}, {1, "圧縮"}, {1, "引張り"},
              {1, "曲げ"}, {1, "せん断"}, {1, "基準強度"}, {1, "備　考"}}},
            steel,
            64},
           {"○水平力に対する検定に使用する水平力抵抗要素の倍率",
            nullptr,
            {{{1, "軸組の種類"}, {1, "令第46条及び昭和56年建設省告示第1100号････"}, {1, "せん断抵抗\n部材の仕様"},
              {1, "接合部の仕様"}, {1, "令第46条の\n壁倍率"}, {1, "許容応力度計算で用いる換算壁倍率"}}},
            multipliers,
            64},
           {"○接合部検定に使用する接合部等の短期許容耐力",
            nullptr,
            {{{1, "使用部位"}, {1, "名称"}, {1, "短期許容\n耐力(kN)"}, {1, "備考"}}},
            joint_hardware,
            64}}) {}
