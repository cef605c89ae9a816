/*
 * Fills the joint, brace and brace-end tables of the shared model `vkcom` from constant rows
 * compiled into the program. Each row is turned into a zero-initialised record with its texts
 * copied into fixed-size slots, and that record replaces the whole table entry. A later call
 * therefore discards whatever those entries held, while brace entries past the built-in rows stay
 * as they were.
 */
#include "model/builtin_joint_tables.h"

#include "model/building_model.h"

#include <cstring>
#include <iterator>

namespace {

struct builtin_joint_class {
    const char* label;
    float capacity;
    float multiplier;
    float third_value;
};

// The classes い … を in class-number order (number = index + 1).
constexpr builtin_joint_class joint_classes[column_joint_type_count] = {
    {"い", 0.0f, 0.0f, 0.0f},   {"ろ", 3.38f, 0.65f, 0.7f}, {"は", 5.07f, 1.0f, 1.0f},
    {"に", 7.5f, 1.4f, 1.4f},   {"ほ", 8.5f, 1.6f, 1.6f},   {"へ", 10.0f, 1.8f, 1.8f},
    {"と", 15.0f, 2.8f, 2.8f},  {"ち", 20.0f, 3.7f, 3.7f},  {"り", 25.0f, 4.7f, 4.7f},
    {"ぬ", 30.0f, 5.6f, 5.6f},  {"る", 0.0f, 0.0f, 1.9f},   {"を", 0.0f, 0.0f, 3.0f},
};

struct builtin_brace {
    int16_t kind;
    int16_t use_flag;
    float multiplier;
    const char* symbol;
    const char* description;
};

constexpr builtin_brace braces[] = {
    {1, 1, 1.0f, "S1", "鉄筋φ９"},
    {2, 1, 1.0f, "S2", "筋かい１５ｘ９０"},
    {3, 1, 1.5f, "S3", "筋かい３０ｘ９０"},
    {4, 1, 2.0f, "S4", "筋かい４５ｘ９０"},
    {5, 1, 3.0f, "S5", "筋かい９０ｘ９０"},
};

// Kinds 3 and 4 appear twice, with use flag 1 and 0 and the same multiplier, so a row's index does
// not give its kind: index 4 holds kind 4, index 5 kind 4 again. The array must have a row for
// each of its entries, as an unfilled one would pass a null symbol to `copy_text`.
constexpr builtin_brace brace_ends[brace_end_count] = {
    {1, 1, 1.0f, "S1", "鉄筋φ９、ＣＮ９０ｘ８"},
    {2, 1, 1.0f, "S2", "筋かい１５ｘ９０、Ｎ６５ｘ５平打ち"},
    {3, 1, 1.5f, "S3", "筋かい３０ｘ９０、鋼板添え板ｔ＝１．６"},
    {3, 0, 1.5f, "S3B", "筋かい３０ｘ９０、ＢＰ"},
    {4, 1, 2.0f, "S4", "筋かい４５ｘ９０、鋼板添え板ｔ＝２．３"},
    {4, 0, 2.0f, "S4B", "筋かい４５ｘ９０、金物：ＢＰ－２"},
    {5, 1, 3.0f, "S5", "筋かい９０ｘ９０、ボルト径１２"},
};

// Every built-in text is shorter than its slot.
template <std::size_t size>
void copy_text(char (&slot)[size], const char* text) {
    // Fills the rest of the slot with zeros after a shorter text, but writes no terminator when
    // the text takes all size - 1 bytes.
    std::strncpy(slot, text, size - 1);
    slot[size - 1] = '\0';
}

// `number` counts from 1: index 1, labelled ろ, becomes type 2 with capacity 3.38.
column_joint_type joint_type_of(const builtin_joint_class& joint_class, int number) {
    column_joint_type type{};
    type.joint_capacity = joint_class.capacity;
    type.joint_multiplier = joint_class.multiplier;
    type.joint_third_value = joint_class.third_value;
    type.joint_type_number = static_cast<int16_t>(number);
    type.joint_type_flag = 1;
    copy_text(type.joint_label, joint_class.label);
    copy_text(type.joint_text_a, "BBBB");
    copy_text(type.joint_text_b, "AAAA");
    return type;
}

brace_capacity_record brace_record_of(const builtin_brace& brace) {
    brace_capacity_record record{};
    record.kind = brace.kind;
    record.use_flag = brace.use_flag;
    record.multiplier = brace.multiplier;
    copy_text(record.symbol, brace.symbol);
    copy_text(record.description, brace.description);
    return record;
}

}  // namespace

void copy_builtin_joint_tables() {
    spec_tables_area& tables = vkcom.spec_tables;
    for (int index = 0; index < column_joint_type_count; ++index)
        tables.column_joint_types[index] = joint_type_of(joint_classes[index], index + 1);
    for (std::size_t index = 0; index < std::size(braces); ++index)
        tables.brace_capacity_specs[index] = brace_record_of(braces[index]);
    for (int index = 0; index < brace_end_count; ++index)
        tables.brace_end_specs()[index] = brace_record_of(brace_ends[index]);
}
