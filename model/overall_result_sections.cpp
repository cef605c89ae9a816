// Overall results and the overall check lists.
#include "model/overall_result_sections.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "model/result_record_lines.h"

namespace {

// Each number is used twice: the routine exchanges its marker line under it, and the registration
// below files the routine under it. The two must agree, or a section would be written under one
// marker and looked up under another.
constexpr int kz_entry = 74;
constexpr int kaibubun_entry = 82;
constexpr int calslb_entry = 109;
constexpr int calwal_entry = 110;
constexpr int calkoya_entry = 111;

// Int16 words 0-31 and float words 18-49, in the file's order.
exchange_outcome slab_check_lines(int mode, project_stream& file, slab_check_record& check) {
    // An index into the codes is the word number itself. Code 17 goes out on the first line, ahead
    // of 15 and 16, which open the second, so each line carries 16 values.
    int16_t* codes = check.slab_codes;
    // An index here is the word number less 18: values + 24 is word 42, and values + 14 is word
    // 32.
    float* values = check.slab_values;  // float word 18 on
    return group_outcome(
        exchange_lines(mode, file,
                       {
                           value_line().hd(codes, 15).hd(codes[17]),
                           value_line().hd(codes + 15, 2).hd(codes + 18, 14),
                           value_line().g(values, 14).g(values + 24, 2),  // 18-31, 42, 43
                           value_line().g(values + 14, 10).g(values + 26, 6),
                       }));  // 32-41, 44-49
}

// Int16 words 0-20 and float words 14-24.
exchange_outcome wall_line_check_lines(int mode, project_stream& file,
                                       wall_line_check_record& check) {
    // Both lines mix codes and values and hold 16 numbers: codes 0-10, float words 14-16 and codes
    // 11-12, then codes 13-20 and float words 17-24.
    int16_t* codes = check.wall_line_codes;
    float* values = check.wall_line_values;  // float word 14 on
    return group_outcome(
        exchange_lines(mode, file,
                       {
                           value_line().hd(codes, 11).g(values, 3).hd(codes + 11, 2),
                           value_line().hd(codes + 13, 8).g(values + 3, 8),
                       }));
}

exchange_outcome attic_check_lines(int mode, project_stream& file, attic_check_record& check) {
    return group_outcome(
        value_line().hd(check.attic_code).g(check.attic_values, 19).exchange(mode, file));
}

// The four lists of one check, [0][0], [0][1], [1][0], [1][1], each a count line and its
// records. A read replaces all four; a list that cannot be built leaves the check without
// results.
template <typename Record>
int exchange_check_lists(int mode, project_stream& file, int marker, check_list_set<Record>& lists,
                         int (&counts)[2][2],
                         exchange_outcome (*record_lines)(int mode, project_stream& file,
                                                          Record& record)) {
    exchange_marker_line(mode, file, marker);
    auto release_all = [&] {
        // Swapping with an empty vector gives the storage back, where clear() would keep the
        // capacity. The counts go to zero together with the lists they describe.
        for (auto& row : lists)
            for (std::vector<Record>& list : row) std::vector<Record>().swap(list);
        counts[0][0] = counts[0][1] = counts[1][0] = counts[1][1] = 0;
    };
    // Emptied before the first count line is read, so that a read that stops early leaves the
    // later lists empty instead of holding the records of an earlier read.
    if (mode == section_read_mode) release_all();
    const std::function<exchange_outcome(Record&)> lines = [&](Record& record) {
        return record_lines(mode, file, record);
    };
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            exchange_outcome outcome =
                exchange_heap_list(mode, file, lists[a][b], counts[a][b], true, lines);
            // Lists already built go too: a failure at [1][0] also drops [0][0] and [0][1], so no
            // partial check remains.
            if (outcome == exchange_outcome::out_of_memory) {
                release_all();
                return check_lists_out_of_memory;
            }
            // Any other outcome ends the section but keeps the lists already read. The 0 does not
            // vouch for the data: the project reader asks the stream itself whether the file was
            // cut short or a value refused.
            if (outcome != exchange_outcome::done) return 0;
        }
    }
    return 0;
}

}  // namespace

int kz_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kz_entry);
    // The 56 codes are split around the values: 0-15 before them, 16-35 and 36-55 after.
    int16_t* codes = vkcom.overall_results.overall_codes;
    exchange_lines(mode, file,
                   {
                       value_line().hd(codes, 16),
                       value_line().g(vkcom.overall_results.overall_values, 20),
                       value_line().hd(codes + 16, 20),
                       value_line().hd(codes + 36, 20),
                   });
    return 0;
}

// One line per storey slot of the current analysis case.
int kaibubun_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kaibubun_entry);
    // The project reader and writer both select analysis case 0 beforehand, so these slots are
    // that case's.
    int slots = written_storey_slots();
    return section_result(
        exchange_table_records(mode, file, slots, storey_result_slots, [&](int slot) {
            return group_outcome(
                value_line().g(vkcom.kcal[slot].storey_part_values, 16).exchange(mode, file));
        }));
}

int calslb_section(int mode, project_stream& file) {
    // The records live in result_lists but their counts in the model, so both are passed and must
    // belong to the same check.
    return exchange_check_lists(mode, file, calslb_entry, result_lists.slab_check_lists,
                                vkcom.slab_check_counts, slab_check_lines);
}

int calwal_section(int mode, project_stream& file) {
    return exchange_check_lists(mode, file, calwal_entry, result_lists.wall_line_check_lists,
                                vkcom.wall_line_check_counts, wall_line_check_lines);
}

int calkoya_section(int mode, project_stream& file) {
    return exchange_check_lists(mode, file, calkoya_entry, result_lists.attic_check_lists,
                                vkcom.attic_check_counts, attic_check_lines);
}

// Marked as results, these sections are passed over by the search for input lines with no number.
// The order of the calls does not set the file's order, which follows section_write_order.
void register_overall_result_sections(project_section_table& table) {
    table.add(kz_entry, kz_section, section_content::results);
    table.add(kaibubun_entry, kaibubun_section, section_content::results);
    table.add(calslb_entry, calslb_section, section_content::results);
    table.add(calwal_entry, calwal_section, section_content::results);
    table.add(calkoya_entry, calkoya_section, section_content::results);
}
