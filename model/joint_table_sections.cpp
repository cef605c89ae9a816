// Most of these sections give an entry three text lines and one line of ten values; values
// the building does not use are kept as read, and a new project holds 0 there. KABEMEN2
// and BRACE2L carry the load-deformation data of the wall-face and brace tables in three
// lines per entry, and fill other fields of the same records as KABEMEN and BRACE, in
// either order.
#include "model/joint_table_sections.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

namespace {

constexpr int brace_marker = 92;
constexpr int brace_end_marker = 105;
constexpr int column_joint_marker = 93;
constexpr int horizontal_joint_marker = 174;
constexpr int floor_joint_marker = 94;
constexpr int girth_joint_marker = 95;
constexpr int wall_face_marker = 96;
constexpr int wall_face2_marker = 161;
constexpr int brace2_marker = 162;
constexpr int opening_marker = 97;

// An entry's use box as the joints page writes it: 0 not in use, 1 in use.
constexpr allowed_values use_box_values = allowed_values::range(0, 1);

spec_tables_area& tables() {
    return vkcom.spec_tables;
}

// The three text lines that head an entry: its symbol, its text and a spare line.
template <std::size_t symbol_size, std::size_t text_size>
bool exchange_entry_texts(int mode, project_stream& file, char (&symbol)[symbol_size],
                          char (&text)[text_size]) {
    return exchange_text_line(mode, file, symbol) && exchange_text_line(mode, file, text) &&
           exchange_spare_text_line(mode, file);
}

bool exchange_brace(int mode, project_stream& file, brace_capacity_record& brace) {
    return exchange_entry_texts(mode, file, brace.symbol, brace.description) &&
           value_line()
               .hd(brace.kind)
               .hd(brace.use_flag, use_box_values)
               .g(brace.multiplier, factor_range)
               .g_spare(brace.spare_reals, 7)
               .exchange(mode, file);
}

bool exchange_column_joint(int mode, project_stream& file, column_joint_spec& joint) {
    // The multiplier is the fifth value, after the third value.
    return exchange_entry_texts(mode, file, joint.symbol, joint.description) &&
           value_line()
               .hd(joint.joint_class)
               .hd(joint.use_flag, use_box_values)
               .g(joint.capacity, force_range)
               .g(joint.third_value, factor_range)
               .g(joint.multiplier, factor_range)
               .g_spare(joint.spare_reals, 5)
               .exchange(mode, file);
}

bool exchange_horizontal_joint(int mode, project_stream& file, horizontal_joint_spec& joint) {
    // The first value is used by nothing.
    return exchange_entry_texts(mode, file, joint.symbol, joint.description) &&
           value_line()
               .hd(joint.spare_word)
               .hd(joint.use_flag, use_box_values)
               .g(joint.tensile_capacity, force_range)
               .g(joint.shear_capacity, force_range)
               .g_spare(joint.spare_reals, 6)
               .exchange(mode, file);
}

bool exchange_floor_joint(int mode, project_stream& file, floor_joint_spec& joint) {
    return exchange_entry_texts(mode, file, joint.symbol, joint.description) &&
           value_line()
               .hd(joint.joint_class)
               .hd(joint.use_flag)
               .g_spare(joint.spare_reals, 8)
               .exchange(mode, file);
}

bool exchange_girth_joint(int mode, project_stream& file, girth_joint_spec& joint) {
    // The second text comes before the type text.
    return exchange_text_line(mode, file, joint.symbol) &&
           exchange_text_line(mode, file, joint.second_text) &&
           exchange_text_line(mode, file, joint.description) &&
           value_line()
               .hd(joint.use_flag)
               .hd(joint.spare_word)
               .g_spare(joint.spare_reals, 8)
               .exchange(mode, file);
}

bool exchange_wall_face(int mode, project_stream& file, wall_face_capacity_record& face) {
    return exchange_text_line(mode, file, face.name) && exchange_spare_text_line(mode, file) &&
           exchange_spare_text_line(mode, file) &&
           value_line()
               .g(face.multiplier, factor_range)
               .hd(face.variant_flag)
               .g_spare(face.spare_reals, 8)
               .exchange(mode, file);
}

bool exchange_opening(int mode, project_stream& file, opening_spec& opening) {
    return exchange_entry_texts(mode, file, opening.symbol, opening.name) &&
           value_line()
               .g(opening.opening_height, table_value_range)
               .g(opening.second_height, table_value_range)
               .g(opening.reference_height, table_value_range)
               .g_spare(opening.spare_reals, 7)
               .exchange(mode, file);
}

// The load-deformation data as KABEMEN2 and BRACE2L carry it: reals first, integers "%d".
template <typename Record>
bool exchange_capacity_data(int mode, project_stream& file, Record& record) {
    return value_line().g(record.capacity_reals, 20, table_value_range).exchange(mode, file) &&
           value_line().g(record.capacity_reals + 20, 20, table_value_range).exchange(mode, file) &&
           value_line().d(record.capacity_integers, 20).exchange(mode, file);
}

}  // namespace

int brace_spec_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, brace_marker, tables().brace_capacity_specs,
                                  brace_spec_count, exchange_brace);
}

int brace_end_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, brace_end_marker, tables().brace_end_specs(),
                                  brace_end_count, exchange_brace);
}

int column_joint_section(int mode, project_stream& file) {
    // The table has room for 60 joints; the section carries the first 50.
    return exchange_table_section(mode, file, column_joint_marker, tables().column_joint_specs,
                                  column_joint_written_entries, exchange_column_joint);
}

int horizontal_joint_section(int mode, project_stream& file) {
    // Two counts, entries per group and groups; group g always starts at entry 20 g.
    exchange_marker_line(mode, file, horizontal_joint_marker);
    int per_group = horizontal_joints_per_group;
    int groups = horizontal_joint_groups;
    const std::size_t per_group_at = file.position();
    if (!exchange_count_line(mode, file, per_group)) return 0;
    const std::size_t groups_at = file.position();
    if (!exchange_count_line(mode, file, groups)) return 0;
    if (per_group < 0 || per_group > horizontal_joints_per_group)
        return refuse_value(file, per_group_at);
    if (groups < 0 || groups > horizontal_joint_groups) return refuse_value(file, groups_at);
    const auto entry = [&](int index) {
        return exchange_horizontal_joint(
            mode, file, tables().horizontal_joint_specs[index / per_group][index % per_group]);
    };
    if (mode == section_read_mode)
        // Records other than the counts name: the count the writer never writes otherwise
        // is at fault, or else the number of groups.
        return read_counted_records(
            file, per_group == horizontal_joints_per_group ? groups_at : per_group_at,
            groups * per_group, entry);
    for (int index = 0; index < groups * per_group; ++index) entry(index);
    return 0;
}

int floor_joint_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, floor_joint_marker, tables().floor_joint_specs,
                                  floor_joint_count, exchange_floor_joint);
}

int girth_joint_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, girth_joint_marker, tables().girth_joint_specs,
                                  girth_joint_count, exchange_girth_joint);
}

int wall_face_capacity_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, wall_face_marker, tables().wall_board_capacity_specs,
                                  wall_face_capacity_count, exchange_wall_face);
}

int wall_face_capacity2_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, wall_face2_marker, tables().wall_board_capacity_specs,
                                  wall_face_capacity_count,
                                  exchange_capacity_data<wall_face_capacity_record>);
}

int brace_spec2_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, brace2_marker, tables().brace_capacity_specs,
                                  brace_spec_count, exchange_capacity_data<brace_capacity_record>);
}

int opening_spec_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, opening_marker, tables().opening_specs,
                                  opening_spec_count, exchange_opening);
}

void register_joint_spec_sections(project_section_table& table) {
    table.add(brace_marker, brace_spec_section);
    table.add(brace_end_marker, brace_end_section);
    table.add(column_joint_marker, column_joint_section);
    table.add(horizontal_joint_marker, horizontal_joint_section);
    table.add(floor_joint_marker, floor_joint_section);
    table.add(girth_joint_marker, girth_joint_section);
    table.add(wall_face_marker, wall_face_capacity_section);
    table.add(wall_face2_marker, wall_face_capacity2_section);
    table.add(brace2_marker, brace_spec2_section);
    table.add(opening_marker, opening_spec_section);
}
