// Member results per storey. The writer writes the live records of the storey's table in
// order; the reader fills records 0, 1, ... because the layout section of the same storey
// has already rebuilt the table with exactly those records in that order. Only the result
// words are touched.
#include "model/member_result_sections.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_record_lines.h"

#include <vector>

namespace {

// Exchanges the calculated results of columns, beams, walls and floor strips with the project
// file, storey by storey. A section routine picks its marker and table, exchange_member_results
// chooses the records, and a *_lines function lays out the fields of one record. The same field
// list serves reading and writing, so a change to it changes both directions and the file layout
// at once. A marker line goes before the records of each section. The registration at the end
// binds each routine to a storey and enters it under that same marker.
template <typename Member>
using member_lines = bool (*)(int mode, project_stream& file, Member& member);

// Writing goes through a list of live indices, while reading uses the running index directly. With
// records 0, 2 and 3 live, the writer's second entry is table[2]; the reader puts it into
// table[1], where the rebuilt table holds that member.
template <typename Member>
int exchange_member_results(int mode, project_stream& file, int marker, Member* table,
                            member_table_kind kind, int storey, member_lines<Member> result_lines) {
    exchange_marker_line(mode, file, marker);
    std::vector<int> live_records;
    if (mode != section_read_mode) {
        // hcnt counts dead slots too, so they are filtered out here. The ascending order has to
        // stay, because the file holds no record number to match by.
        for (int index = 0; index < vkcom.hcnt[kind][storey]; ++index)
            if (is_live(table[index])) live_records.push_back(index);
    }
    // On reading the list is empty, so the count goes in as 0.
    int count = static_cast<int>(live_records.size());
    return section_result(
        exchange_table_records(mode, file, count, members_per_storey, [&](int index) {
            // live_records must not be indexed on reading, since it has no elements then.
            Member& member = table[mode == section_read_mode ? index : live_records[index]];
            return group_outcome(result_lines(mode, file, member));
        }));
}

// The member design's switches and results of a beam, a bearing wall or a wall, in word
// order.
value_line& design_codes(value_line& line, member_design_codes& design) {
    // Appends seven int16 words to a line the caller has begun and returns that same line, so the
    // caller can go on adding or exchange it. In kg_lines 13 words come first, and 13 + 7 makes a
    // line of 20.
    return line.hd(design.output_switch)
        .hd(design.calculation_switch)
        .hd(design.sized_grade)
        .hd(design.governing_case)
        .hd(design.section_number)
        .hd(design.section_check_number)
        .hd(design.report_flag);
}

// The sizes the member design leaves, float words sized_span .. short_required_depth.
template <typename Member>
value_line& design_sizes(value_line& line, Member& member) {
    // Appends six values. The record type is a template parameter because beams, bearing walls and
    // walls each have their own fields of these names.
    return line.g(member.sized_span)
        .g(member.sized_width)
        .g(member.sized_depth)
        .g(member.design_width)
        .g(member.design_depth)
        .g(member.short_required_depth);
}

// Column int16 words 20-39 and float words 50-89.
bool kc_lines(int mode, project_stream& file, column_record& column) {
    // The first value_line holds 2+1+1+4+1+1+4+1+1+4 = 20 floats, words 50-69. words_66_209 starts
    // at word 66, so the row after it begins at offset 4, word 70. The && chain fixes the order of
    // the lines and stops at the first one that fails.
    return exchange_short_rows(mode, file, column.words_20_93, 1) &&
           value_line()
               .g(column.words_50_51, 2)
               .g(column.case_long_snow_axial)
               .g(column.case_max_short_axial)
               .g(column.case_seismic_axials, 4)
               .g(column.case_long_ratio)
               .g(column.case_short_ratio)
               .g(column.case_wind_moments, 4)
               .g(column.case_wind_ratio)
               .g(column.case_wind_ratio_leeward)
               .g(column.words_66_209, 4)  // 66-69
               .exchange(mode, file) &&
           exchange_real_rows(mode, file, column.words_66_209 + 4, 1);  // 70-89
}

// An offset is the wanted word less the array's first word: 40 - 20 = 20 for the int16 row and 90
// - 66 = 24 for the float row.
bool k2c_lines(int mode, project_stream& file, column_record& column) {
    return exchange_short_rows(mode, file, column.words_20_93 + 20, 1) &&   // 40-59
           exchange_real_rows(mode, file, column.words_66_209 + 24, 1);     // 90-109
}

// The second line joins 14 array words and six named fields into 20 values. The last call moves
// five rows of 20 floats, starting at offset 110 - 66 = 44.
bool k3c_lines(int mode, project_stream& file, column_record& column) {
    return exchange_short_rows(mode, file, column.words_20_93 + 40, 1) &&  // 60-79
           value_line()
               .hd(column.words_20_93 + 60, 14)  // 80-93
               .hd(column.output_switch)
               .hd(column.governing_case)
               .hd(column.group_number)
               .hd(column.output_number)
               .hd(column.output_flag)
               .hd(column.effective_support_grade)
               .exchange(mode, file) &&
           exchange_real_rows(mode, file, column.words_66_209 + 44, 5);  // 110-209
}

// Int16 words 6-25, float words 35-74.
bool kg_lines(int mode, project_stream& file, beam_record& beam) {
    // Adding fields to a value_line only describes the line; the file is touched in exchange. The
    // order in the file is therefore that of the return expression, not that of the statements
    // building codes and sizes.
    value_line codes;
    codes.hd(beam.words_6_18, 13);
    value_line sizes;
    sizes.g(beam.words_35_68 + 20, 14);  // 55-68
    return design_codes(codes, beam.design).exchange(mode, file) &&
           exchange_real_rows(mode, file, beam.words_35_68, 1) &&  // 35-54
           design_sizes(sizes, beam).exchange(mode, file);
}

// Int16 words 8-27 and 31, float words 36-39 and 41-75; float word 40 stays out of the file.
bool kt_lines(int mode, project_stream& file, bearing_wall_record& wall) {
    // The second line is mixed: four floats, then int16 word 31 in the fifth place, then 15
    // floats, 20 values in all. words_36_40 has a fifth element that is left out on purpose of the
    // count 4, so reading leaves it as it was.
    return value_line()
               .hd(wall.words_8_17, 10)
               .hd(wall.factor_class)
               .hd(wall.direction_kind)
               .hd(wall.words_20_30, 8)
               .exchange(mode, file) &&
           value_line()
               .g(wall.words_36_40, 4)
               .hd(wall.word_31)
               .g(wall.words_41_92, 15)
               .exchange(mode, file) &&
           exchange_real_rows(mode, file, wall.words_41_92 + 15, 1);  // 56-75
}

// Int16 words 32-71, float words 76-115.
bool kt2_lines(int mode, project_stream& file, bearing_wall_record& wall) {
    // Four lines of 20 values: 5+1+14, 13+7, 17+1+2 and 1+13+6. codes and sizes are started here
    // because the shared helpers append their fields after the wall's own.
    value_line codes;
    codes.hd(wall.words_38_64 + 14, 13);  // 52-64
    value_line sizes;
    sizes.g(wall.strength_ratio).g(wall.words_97_109, 13);
    return value_line()
               .hd(wall.words_32_36, 5)
               .hd(wall.shared_flag)
               .hd(wall.words_38_64, 14)  // 38-51
               .exchange(mode, file) &&
           design_codes(codes, wall.design).exchange(mode, file) &&
           value_line()
               .g(wall.words_41_92 + 35, 17)
               .g(wall.zone_share)
               .g(wall.words_94_95, 2)
               .exchange(mode, file) &&
           design_sizes(sizes, wall).exchange(mode, file);
}

// Int16 words 4-25 and 27-29, float words 34-61, 64-69 and 73.
bool kw_lines(int mode, project_stream& file, wall_record& wall) {
    // The seven design codes are split over two lines here: five fill the first up to 20 words
    // (15+5), and the other two stand in the middle of the results line. That is why design_codes
    // is not used for this record.
    value_line codes;
    codes.hd(wall.words_4_18, 15).hd(wall.design.output_switch).hd(wall.design.calculation_switch);
    codes.hd(wall.design.sized_grade)
        .hd(wall.design.governing_case)
        .hd(wall.design.section_number);  // 4-23
    value_line results;
    results.g(wall.words_34_63 + 20, 8);  // 54-61
    results.hd(wall.design.section_check_number).hd(wall.design.report_flag);
    // design_sizes returns the results line itself, so the chain goes on with the same line:
    // 8+2+6+2+1+1 = 20 values.
    design_sizes(results, wall)
        .hd(wall.words_26_28 + 1, 2)  // 27, 28
        .hd(wall.shared_flag)
        .g(wall.zone_share);
    return codes.exchange(mode, file) &&
           exchange_real_rows(mode, file, wall.words_34_63, 1) &&  // 34-53
           results.exchange(mode, file);
}

// The three coordinates of the points of both strips, a line per coordinate: the plan
// strip's ten points first, then the member-frame strip's.
bool strip_point_lines(int mode, project_stream& file, joistless_strip_record& strip) {
    // Each pass takes one coordinate through a pointer to member, giving three lines of 20 values.
    // All ten points of a strip are exchanged whatever its point_count says, which keeps the line
    // length fixed.
    for (double strip_point::*axis : {&strip_point::x, &strip_point::y, &strip_point::z}) {
        value_line line;
        for (strip_polygon* polygon : {&strip.plan_strip, &strip.member_frame_strip})
            for (strip_point& point : polygon->points) line.lg(&(point.*axis), 1);
        if (!line.exchange(mode, file)) return false;
    }
    return true;
}

// A strip takes five lines: codes, values and three lines of coordinates. The zero fillers bring
// the first two to 20 values (7+13 and 9+11), so a new field has to take the place of one filler.
bool nlsd_lines(int mode, project_stream& file, joistless_strip_record& strip) {
    return value_line()
               .d(strip.member_kind)
               .d(strip.member_index)
               .d(strip.segment_number)
               .d(strip.load_class)
               .d(strip.side)
               .hd(strip.plan_strip.point_count)
               .hd(strip.member_frame_strip.point_count)
               .hd_zeros(13)
               .exchange(mode, file) &&
           value_line()
               .g(strip.start_shear)
               .g(strip.end_shear)
               .g(strip.start_moment)
               .g(strip.end_moment)
               .g(strip.span_moment)
               .g(strip.deflection_term)
               .g(strip.strip_depth)
               .lg(&strip.plan_strip.spare, 1)
               .lg(&strip.member_frame_strip.spare, 1)
               .g_zeros(11)
               .exchange(mode, file) &&
           strip_point_lines(mode, file, strip);
}

// Table entries of storeys 1 and 4 of each section.
constexpr int kc_entries[2] = {62, 148};
constexpr int k2c_entries[2] = {102, 154};
constexpr int k3c_entries[2] = {130, 157};
constexpr int kg_entries[2] = {65, 149};
constexpr int kt_entries[2] = {68, 150};
constexpr int kt2_entries[2] = {116, 156};
constexpr int kw_entries[2] = {71, 151};
constexpr int nlsd_entries[2] = {138, 159};

// Both the section routines and the registration get their marker here, so the number on the
// marker line and the entry in the section table cannot drift apart. The storey counts from 0.
int result_marker_of(const int (&entries)[2], int storey) {
    return per_storey_entry(entries[0], entries[1], storey);
}

}  // namespace

int kc_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(kc_entries, storey), vkcom.c_h[storey],
                                   column_kind, storey, kc_lines);
}

// The three column sections run over the same table and the same live records but cover different
// words, so a column's results are complete only when all three have been read.
int k2c_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(k2c_entries, storey), vkcom.c_h[storey],
                                   column_kind, storey, k2c_lines);
}

int k3c_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(k3c_entries, storey), vkcom.c_h[storey],
                                   column_kind, storey, k3c_lines);
}

int kg_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(kg_entries, storey), vkcom.g_h[storey],
                                   beam_kind, storey, kg_lines);
}

// The bearing walls of the working table, which the file frame has set to analysis case 0.
int kt_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(kt_entries, storey), vkcom.w_h[storey],
                                   bearing_wall_kind, storey, kt_lines);
}

// Carries on from kt_section on the same w_h table, with the words after those that section
// covers.
int kt2_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(kt2_entries, storey), vkcom.w_h[storey],
                                   bearing_wall_kind, storey, kt2_lines);
}

int kw_section(int mode, project_stream& file, int storey) {
    return exchange_member_results(mode, file, result_marker_of(kw_entries, storey), vkcom.k_h[storey],
                                   wall_kind, storey, kw_lines);
}

// Every strip record in use is written; strips have no dead records.
int nlsd_section(int mode, project_stream& file, int storey) {
    // The number of strips comes from joistless_strip_count, not from hcnt, so this section does
    // not go through exchange_member_results.
    exchange_marker_line(mode, file, result_marker_of(nlsd_entries, storey));
    return section_result(
        exchange_table_records(mode, file, vkcom.joistless_strip_count[storey],
                               joistless_strips_per_storey, [&](int index) {
                                   return group_outcome(nlsd_lines(
                                       mode, file, vkcom.joistless_floor_results[storey][index]));
                               }));
}

void register_member_result_sections(project_section_table& table) {
    using storey_routine = int (*)(int, project_stream&, int);
    const struct {
        const int (&entries)[2];
        storey_routine routine;
    } sections[] = {
        {kc_entries, kc_section}, {k2c_entries, k2c_section},   {k3c_entries, k3c_section},
        {kg_entries, kg_section}, {kt_entries, kt_section},     {kt2_entries, kt2_section},
        {kw_entries, kw_section}, {nlsd_entries, nlsd_section},
    };
    for (const auto& section : sections) {
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            // The lambda outlives this function if the table keeps it, so it captures copies of
            // the routine and the storey. A captured reference to section would point into the
            // local array.
            storey_routine routine = section.routine;
            table.add(result_marker_of(section.entries, storey),
                      [routine, storey](int mode, project_stream& file) {
                          return routine(mode, file, storey);
                      },
                      section_content::results);
        }
    }
}
