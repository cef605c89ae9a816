// Section checks and wall shapes: heap lists of records, written whole.
#include "model/section_check_sections.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "model/result_record_lines.h"

namespace {

// These numbers index section_marker_table (78 CKEN, 79 GKEN, 98 KABEKEI). Each serves both the
// exchange and the registration below, so a changed number must still point at its marker.
constexpr int cken_entry = 78;
constexpr int gken_entry = 79;
constexpr int kabekei_entry = 98;

// Section values 26, 27, 34, 35, 42 and 43 are not kept in the file.
exchange_outcome column_check_lines(int mode, project_stream& file, column_check_record& check) {
    // The line order is not the array order: v[1] closes the first line, after v[2] to v[15]. The
    // runs then go on at 16, 28, 36, 44 and 50, and the four zeros fill the third line up to
    // sixteen values like its neighbours.
    float* v = check.column_section_values;
    return group_outcome(
        exchange_lines(mode, file,
                       {
                           value_line().g(v[0]).g(v + 2, 14).g(v[1]),
                           value_line().g(v + 16, 10).g(v + 28, 6),
                           value_line().g(v + 36, 6).g(v + 44, 6).g_zeros(4),
                           value_line().g(v + 50, 12).hd(check.column_section_codes, 4),
                           value_line().g(check.column_axial_values, 20),
                           value_line().hd(check.column_check_codes, 10).g_zeros(10),
                       }));
}

// Twelve values per check position, each half followed by two zeros.
bool position_lines(int mode, project_stream& file, float (&positions)[5][12]) {
    // The array is taken by reference so that its five rows of twelve are part of the type; a row
    // pointer could not tell the loop where to end. The block makes five lines.
    for (float* row : positions) {
        // A line holds row[0] to row[5], two zeros, row[6] to row[11] and two zeros, sixteen
        // values. The first line that fails ends the block, and later rows are not tried.
        if (!value_line().g(row, 6).g_zeros(2).g(row + 6, 6).g_zeros(2).exchange(mode, file))
            return false;
    }
    return true;
}

// A block takes eight lines: three of fourteen values, filled up with zeros, then the five
// position lines. The && skips the position lines once one of the first three has failed.
bool point_load_lines(int mode, project_stream& file, point_load_block& load) {
    return exchange_lines(
               mode, file,
               {
                   value_line().g(load.load_values, 13).g_zeros(1),
                   value_line().g(load.load_units, 12).g_zeros(2),
                   value_line().g(load.load_more, 6).g_zeros(2).hd(load.load_flags, 4).hd_zeros(2),
               }) &&
           position_lines(mode, file, load.load_position_values);
}

// The section values, the codes and bytes, and the snow loads and reduction factors of a
// beam check.
bool beam_result_lines(int mode, project_stream& file, beam_check_record& check) {
    float* b = check.beam_values;
    float* s = check.beam_section_values;
    float* x = check.beam_extra_values;
    int16_t* c = check.beam_codes;
    int16_t* c2 = check.beam_codes2;
    // The codes are interleaved: c[8] stands between c[0] to c[3] and c[4] to c[7], and the codes2
    // values are spread over the last three lines. The last line also takes the beam values that
    // the record's first line leaves out.
    return exchange_lines(mode, file,
                          {
                              value_line().g(s, 12),
                              value_line().g(s + 12, 12),
                              value_line().g(s + 24, 12),
                              value_line().hd(c, 4).hd(c[8]).hd(c + 4, 4).hd(c2[3]),
                              value_line().hd(c + 9, 5).hd(check.beam_flags, 4).hd(c2[0]),
                              value_line()
                                  .g(b + 22, 5)
                                  .g(b[7])
                                  .g(b[9])
                                  .g(x, 2)
                                  .g_zeros(1)
                                  .hd(c2 + 1, 2)
                                  .g(b + 17, 5)
                                  .g(x + 2, 2)
                                  .hd_zeros(1),
                          });
}

// Ninety-two lines: every field of the record.
exchange_outcome beam_check_lines(int mode, project_stream& file, beam_check_record& check) {
    float* b = check.beam_values;
    // Takes b[0] to b[6], b[8], b[10] to b[16] and b[27], with b[2] moved near the end. The other
    // values, b[7], b[9] and b[17] to b[26], travel in the last line of beam_result_lines, so a
    // value moved here must be checked there too.
    value_line section_line =
        value_line().g(b, 2).g(b + 3, 4).g(b[8]).g(b + 10, 7).g(b[2]).g(b[27]);
    bool scanned = section_line.exchange(mode, file) &&
                   position_lines(mode, file, check.beam_position_values) &&
                   beam_result_lines(mode, file, check);
    // Twelve lines come before the blocks (one, five and six) and each block adds eight, so ten
    // blocks make the ninety-two. After a failure the loop still runs, but scanned keeps
    // point_load_lines from being called.
    for (point_load_block& load : check.point_load_blocks) {
        scanned = scanned && point_load_lines(mode, file, load);
    }
    return group_outcome(scanned);
}

exchange_outcome wall_shape_lines(int mode, project_stream& file, wall_shape_record& shape) {
    for (char* text : shape.shape_texts) {
        // The size comes from the array element because text is only a pointer here, and sizeof
        // text would give the pointer's size. A failed text returns stopped at once, while failed
        // value lines go through group_outcome.
        if (!exchange_text_line(mode, file, text, sizeof shape.shape_texts[0]))
            return exchange_outcome::stopped;
    }
    // The twelve shape_values are taken as one run from the first element, so they travel row by
    // row.
    return group_outcome(exchange_lines(mode, file,
                                        {
                                            value_line()
                                                .g(shape.shape_multiplier)
                                                .g(shape.shape_value2)
                                                .g(&shape.shape_values[0][0], 12)
                                                .g(shape.shape_factor)
                                                .g_zeros(1),
                                            value_line().g(shape.shape_more, 10).g_zeros(6),
                                            value_line()
                                                .hd(shape.shape_kind)
                                                .hd(shape.shape_code)
                                                .hd(shape.shape_index)
                                                .hd(shape.shape_code2)
                                                .hd(shape.shape_codes, 10)
                                                .hd_zeros(6),
                                        }));
}

}  // namespace

// The list, its count and the function for one record go to exchange_list_section together. One
// record function serves reading and writing, so both directions share a single field order.
int cken_section(int mode, project_stream& file) {
    return exchange_list_section(mode, file, cken_entry, result_lists.column_check_results,
                                 vkcom.column_check_count, column_check_lines);
}

int gken_section(int mode, project_stream& file) {
    return exchange_list_section(mode, file, gken_entry, result_lists.beam_check_results,
                                 vkcom.beam_check_count, beam_check_lines);
}

int kabekei_section(int mode, project_stream& file) {
    return exchange_list_section(mode, file, kabekei_entry, result_lists.wall_shape_list,
                                 vkcom.wall_shape_count, wall_shape_lines);
}

void register_section_check_sections(project_section_table& table) {
    table.add(cken_entry, cken_section, section_content::results);
    table.add(gken_entry, gken_section, section_content::results);
    table.add(kabekei_entry, kabekei_section, section_content::results);
}
