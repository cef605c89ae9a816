// Headline sections give an entry 20 lines: two texts, 14 spare text lines, two lines of
// 20 "%hd" and two of 20 "%g". Load-deformation sections give it three lines: the capacity
// integers as 16-bit values first, then the capacity reals in two lines; the project-file
// sections KABEMEN2 and BRACE2L carry the same fields in another order.
#include "model/diagnosis_master_sections.h"

#include "model/building_model.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

namespace {

// The load-deformation sections take markers 163-166 and the headline sections 167-170, in the
// same order: three sheets, then the braces. A sheet number is added to its base, so a fourth
// sheet would land on the brace marker (163 + 3 = 166, 167 + 3 = 170).
constexpr int sheathing_master2_marker = 163;  // sheets 0-2: 163-165
constexpr int brace_master2_marker = 166;
constexpr int sheathing_master_marker = 167;  // sheets 0-2: 167-169
constexpr int brace_master_marker = 170;
// Brings an entry to its 20 lines: 2 texts + 14 spare + 4 value lines.
constexpr int spare_text_lines = 14;

// Stops at the first line that fails, so the caller's chain ends there too.
bool exchange_spare_text_lines(int mode, project_stream& file) {
    for (int line = 0; line < spare_text_lines; ++line) {
        if (!exchange_spare_text_line(mode, file)) return false;
    }
    return true;
}

// One chain serves both reading and writing, so its order is the file layout. Each && ends the
// entry at the first failing line. Zeros fill every value line to 20 places (2 + 18 shorts, 3 + 17
// reals); a field added here must take the place of one zero, or the line changes length.
bool exchange_sheathing_headline(int mode, project_stream& file, wall_face_capacity_record& face) {
    return exchange_text_line(mode, file, face.name) &&
           exchange_text_line(mode, file, face.nail_kind) &&
           exchange_spare_text_lines(mode, file) &&
           value_line()
               .hd(face.variant_flag)
               .hd(face.reference_pitch)
               .hd_zeros(18)
               .exchange(mode, file) &&
           value_line().hd_zeros(20).exchange(mode, file) &&
           value_line()
               .g(face.multiplier)
               .g(face.strength)
               .g(face.stiffness)
               .g_zeros(17)
               .exchange(mode, file) &&
           value_line().g_zeros(20).exchange(mode, file);
}

// Same 20-line frame as the sheathing headline, with four reals in use, hence 16 zeros after them.
bool exchange_brace_headline(int mode, project_stream& file, brace_capacity_record& brace) {
    return exchange_text_line(mode, file, brace.symbol) &&
           exchange_text_line(mode, file, brace.description) &&
           exchange_spare_text_lines(mode, file) &&
           value_line().hd(brace.kind).hd(brace.use_flag).hd_zeros(18).exchange(mode, file) &&
           value_line().hd_zeros(20).exchange(mode, file) &&
           value_line()
               .g(brace.multiplier)
               .g(brace.strength)
               .g(brace.stiffness)
               .g(brace.joint_reduction)
               .g_zeros(16)
               .exchange(mode, file) &&
           value_line().g_zeros(20).exchange(mode, file);
}

// Serves both record types because they name and size these arrays alike: 20 integers and 40
// reals, the reals split 0-19 and 20-39 over two lines. The fields are disjoint from the headline
// ones, so reading one section leaves the other's values in the entry.
template <typename Record>
bool exchange_load_deformation(int mode, project_stream& file, Record& record) {
    return value_line().hd(record.capacity_integers, 20).exchange(mode, file) &&
           value_line().g(record.capacity_reals, 20).exchange(mode, file) &&
           value_line().g(record.capacity_reals + 20, 20).exchange(mode, file);
}

// Gives the first of the sheet's 500 entries. The index is not checked, so it must be 0-2.
wall_face_capacity_record* sheathing_sheet(int sheet) {
    return vkcom.diagnosis_masters.sheathing_master_sheets[sheet];
}

brace_capacity_record* brace_masters() {
    return vkcom.diagnosis_masters.brace_master_table;
}

}  // namespace

// Sheet 2, for example, uses marker 169 here and 165 for its load-deformation section; both fill
// the same entries.
int sheathing_master_section(int mode, project_stream& file, int sheet) {
    return exchange_table_section(mode, file, sheathing_master_marker + sheet,
                                  sheathing_sheet(sheet), master_capacity,
                                  exchange_sheathing_headline);
}

int sheathing_master2_section(int mode, project_stream& file, int sheet) {
    return exchange_table_section(mode, file, sheathing_master2_marker + sheet,
                                  sheathing_sheet(sheet), master_capacity,
                                  exchange_load_deformation<wall_face_capacity_record>);
}

int brace_master_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, brace_master_marker, brace_masters(), master_capacity,
                                  exchange_brace_headline);
}

int brace_master2_section(int mode, project_stream& file) {
    return exchange_table_section(mode, file, brace_master2_marker, brace_masters(),
                                  master_capacity,
                                  exchange_load_deformation<brace_capacity_record>);
}

// The lambdas capture the sheet by value, since the table calls them after the loop variable is
// gone. The brace routines take no sheet and are added as they are.
void register_diagnosis_master_sections(project_section_table& table) {
    for (int sheet = 0; sheet < sheathing_master_sheet_count; ++sheet) {
        table.add(sheathing_master_marker + sheet, [sheet](int mode, project_stream& file) {
            return sheathing_master_section(mode, file, sheet);
        });
        table.add(sheathing_master2_marker + sheet, [sheet](int mode, project_stream& file) {
            return sheathing_master2_section(mode, file, sheet);
        });
    }
    table.add(brace_master_marker, brace_master_section);
    table.add(brace_master2_marker, brace_master2_section);
}
