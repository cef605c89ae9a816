/*
 * Holds the constant tables of nails, boards and timber and answers lookups by number, counted
 * from 1. The lookups share one bounds-checked helper that yields null outside a table, and each
 * caller turns that null into its own fallback: a blank name, an empty string or false. The last
 * two functions use no table; they test a nail distance and convert cm to mm.
 */
#include "construction/sheathing_tables.h"

#include "platform/text.h"

#include <algorithm>
#include <climits>

namespace {

// The kind number identifies a row, not the name: kinds 4 and 6 have the same name but different
// data, for 12 mm and for 24 and 28 mm boards.
struct nail_row {
    const char* name;
    const char* list_text;
    nail_shear_data data;
};

// Single shear of one sheathing nail (表3.3.1).
const nail_row nail_rows[nail_kind_count] = {
    {"鉄丸釘N-50", "構造用合板12mm 鉄丸釘N-50", {4.80f, 0.21f, 1.53f, 0.98f}},
    {"鉄丸釘N-65", "構造用合板12mm 鉄丸釘N-65", {6.29f, 0.21f, 1.89f, 1.31f}},
    {"太め鉄丸釘(CN釘)N-50", "構造用合板12mm 太め鉄丸釘(CN釘)50", {6.34f, 0.19f, 1.81f, 1.21f}},
    {"太め鉄丸釘(CN釘)N-65", "構造用合板12mm 太め鉄丸釘(CN釘)65", {8.26f, 0.25f, 2.17f, 2.05f}},
    {"鉄丸釘N-75", "構造用合板24,28mm 鉄丸釘N-75", {6.51f, 0.25f, 1.71f, 1.62f}},
    {"太め鉄丸釘(CN釘)N-65", "構造用合板24,28mm 太め鉄丸釘(CN釘)65", {8.78f, 0.15f, 1.32f, 1.31f}},
    {"太め鉄丸釘(CN釘)N-75", "構造用合板24,28mm 太め鉄丸釘(CN釘)75", {10.13f, 0.18f, 2.14f, 1.85f}},
};

// Receiving-member nails (表3.4.1): red pine, spruce.
const nail_shear_data receiving_rows[receiving_species_count] = {
    {6.5f, 0.33f, 3.46f, 2.10f},
    {9.1f, 0.14f, 3.07f, 1.24f},
};

// In these name tables the position is the number callers pass, so inserting or reordering a name
// changes the meaning of existing numbers.
const char* const material_names[] = {"構造用合板（ラワン）  ", "構造用合板（ベイマツ）", "スギ板"};
const char* const species_names[] = {"スギ", "スプール", "ヒノキ", "ヒバ", "ベイマツ", "アカマツ"};
// Receiving members of red pine and spruce take the species names 6 and 2.
const int receiving_species_names[receiving_species_count] = {6, 2};
const char* const arrangement_names[] = {"川型", "口型", "山型", "日型"};

// Returned instead of null, so callers can print the result of a name lookup without testing it.
const char* const no_name = " ";

// The row count is deduced from the array itself, so the accepted range follows the table's size.
// Zero and negative numbers give null too.
template <typename Row, int count>
const Row* row_of(const Row (&rows)[count], int number) {
    return number >= 1 && number <= count ? &rows[number - 1] : nullptr;
}

}  // namespace

const char* nail_name(int kind) {
    const nail_row* row = row_of(nail_rows, kind);
    return row ? row->name : no_name;
}

const char* nail_list_text(int kind) {
    const nail_row* row = row_of(nail_rows, kind);
    return row ? row->list_text : no_name;
}

std::string nail_data_text(int kind) {
    const nail_row* row = row_of(nail_rows, kind);
    if (!row) return {};
    const nail_shear_data& data = row->data;
    return platform::format_text("k：%.2fkN/cm  δv：%.2fcm  δu：%.2fcm  ΔPv：%.2fkN", data.k,
                                 data.yield_slip, data.ultimate_slip, data.yield_strength);
}

bool nail_data(int kind, nail_shear_data& data) {
    const nail_row* row = row_of(nail_rows, kind);
    if (!row) return false;
    data = row->data;
    return true;
}

bool receiving_member_nail_data(int species, nail_shear_data& data) {
    const nail_shear_data* row = row_of(receiving_rows, species);
    if (!row) return false;
    data = *row;
    return true;
}

const char* receiving_species_name(int species) {
    // Two lookups in a row: receiving species 1 leads to timber name 6, アカマツ, and 2 to name 2,
    // スプール.
    const int* name = row_of(receiving_species_names, species);
    return name ? timber_species_name(*name) : no_name;
}

const char* board_material_name(int material) {
    const char* const* name = row_of(material_names, material);
    return name ? *name : no_name;
}

bool board_material_known(int material) {
    return row_of(material_names, material) != nullptr;
}

const char* timber_species_name(int species) {
    const char* const* name = row_of(species_names, species);
    return name ? *name : no_name;
}

std::string arrangement_text(int code) {
    // Code 12 splits into arrangement 2 and orientation 1 and gives "横置き口型". Code 10 has
    // arrangement 0, and a negative code has a remainder of 0 or below, so both give an empty
    // text.
    const char* const* name = row_of(arrangement_names, code % 10);
    if (!name) return {};
    return std::string(code / 10 != 0 ? "横置き" : "縦置き") + *name;
}

bool edge_distance_passes(float distance, float minimum, float thickness) {
    // With a minimum of 10 mm, a 12 mm board needs 10, since 0.8 x 12 is 9.6, while a 24 mm board
    // needs 19.2. The separate test for 0 matters when both limits are 0.
    return distance != 0.0f && distance >= std::max(minimum, 0.8f * thickness);
}

int cm_to_mm(float cm) {
    // Zero and NaN satisfy neither comparison below and so keep this 0.
    double mm = 0.0;
    // A float can lie just under its decimal value: 0.7 is held as about 0.69999999, which would
    // be cut to 6 mm without the nudge and gives 7 with it.
    if (cm > 0.0f) mm = (double(cm) + 0.00001) * 10.0;
    if (cm < 0.0f) mm = (double(cm) - 0.00001) * 10.0;
    // A size typed far beyond any building saturates instead of overflowing.
    return int(std::clamp(mm, double(INT_MIN), double(INT_MAX)));
}
