// The master reader has a section table of its own. Each entry clears the table its section
// replaces (some sections add to a table another section has filled, and clear nothing),
// then reads the section; a section that breaks a capacity gets its table back as it was.
#include "model/master_files.h"

#include "model/builtin_joint_tables.h"
#include "model/building_model.h"
#include "model/diagnosis_master_sections.h"
#include "model/joint_table_sections.h"
#include "model/load_material_sections.h"
#include "model/preset_sections.h"
#include "model/project_sections.h"
#include "model/construction_list_sections.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// Entries of the marker table.
constexpr int oryokudo_keyword = 10;
constexpr int mokuzai_marker = 40;
constexpr int mokutanzai_marker = 80;
constexpr int moku3zai_marker = 126;
constexpr int moku4zai_marker = 127;
constexpr int column_joint_marker = 93;
constexpr int floor_joint_marker = 94;
constexpr int girth_joint_marker = 95;
constexpr int wall_face_marker = 96;
constexpr int wall_spec_marker = 122;
constexpr int wall_face_list_marker = 123;
constexpr int board_marker = 124;
constexpr int wall_face2_marker = 161;
constexpr int sheathing_master2_marker = 163;  // sheets 0-2: 163-165
constexpr int brace_master2_marker = 166;
constexpr int sheathing_master_marker = 167;  // sheets 0-2: 167-169
constexpr int brace_master_marker = 170;
constexpr int floor_spec_marker = 171;
constexpr int floor_face_list_marker = 172;
constexpr int outsitei_marker = 173;
constexpr int horizontal_joint_marker = 174;

// The master files of the new-project defaults, in their reading order.
constexpr const char* default_master_files[] = {
    "CJOIN.TXT",   "SJOIN.TXT",    "GJOIN.TXT",    "DJOIN.TXT",    "KAIKOU.TXT",
    "KABEMEN.TXT", "KYOYOUO.TXT",  "MENZAIM.TXT",  "KABEMENM.TXT", "YUKAMENM.TXT",
    "KABESIYM.TXT", "YUKASIYM.TXT", "OUTSITEI.TXT",
};

// Reading and writing both build their path here, so a file saved by a writer below is the one
// that read_master_file opens under the same name.
std::string start_folder_file(const char* name) {
    return platform::start_folder() + "/" + name;
}

// The bytes of the table a master section fills.
struct table_bytes {
    // Points into the global model and owns nothing, so a copy of the struct still reaches the
    // live table.
    void* place;
    std::size_t size;
};

// Takes the table by reference so that an array keeps its full type and sizeof covers all its
// elements. Handing in a pointer to the first element would give the size of the pointer, and the
// clearing and the roll-back would then cover just those few bytes.
template <typename Table>
table_bytes bytes_of(Table& table) {
    return {&table, sizeof table};
}

// Works on raw bytes, as the roll-back in master_routine does, so a table handled here has to stay
// trivially copyable: no strings or vectors among its fields.
void clear_bytes(table_bytes table) {
    std::memset(table.place, 0, table.size);
}

using table_clear = void (*)(table_bytes);

// A section that adds to its table without clearing it first.
void clear_nothing(table_bytes) {}

// The clear-and-read of one master section over `table`.
project_section_routine master_routine(table_bytes table, table_clear clear,
                                       project_section_routine section) {
    // The captures are copies, because the routine is stored in the section table and runs long
    // after master_routine has returned. The mode is passed on but not looked at: called in write
    // mode, the routine would clear the table before writing it, which is why write_master takes
    // the bare section routines.
    return [table, clear, section](int mode, project_stream& file) {
        const auto* first = static_cast<const unsigned char*>(table.place);
        // The copy has to come before the clearing, or a refused section would get an emptied
        // table back in place of its former contents.
        std::vector<unsigned char> kept(first, first + table.size);
        clear(table);
        int result = section(mode, file);
        // Just this one result rolls back. With any other result the table stays as the section
        // left it, over the cleared bytes.
        if (result == bad_project_file) std::memcpy(table.place, kept.data(), table.size);
        return result;
    };
}

// The timber species a MOKUZAI section replaces: the count in use, the names of species 0-3
// and the first 192 stresses (species 0-8 whole, and 12 values of species 9).
void clear_first_wood_species(table_bytes) {
    // The table argument is ignored: the function goes to the wood area directly, because it
    // clears selected parts of it. Names from species 4 on and stresses from the 193rd value on
    // keep their contents.
    constexpr int cleared_names = 4;
    constexpr int cleared_stresses = 192;
    wood_stresses_area& wood = vkcom.wood_stresses;
    wood.wood_kind_count = 0;
    std::memset(wood.wood_kind_names, 0, cleared_names * sizeof wood.wood_kind_names[0]);
    // The stress table is treated as one run of floats from its first value, so the count is in
    // values and not in species, and the clearing ends in the middle of a row.
    float* stresses = &wood.wood_stress_table[0][0];
    std::fill(stresses, stresses + cleared_stresses, 0.0f);
}

void add_timber_sections(project_section_table& sections) {
    // All four timber sections keep and restore the whole wood area. A refused MOKU3ZAI therefore
    // puts back the state just before it, including what MOKUZAI and MOKUTANZAI read earlier from
    // the same file.
    table_bytes wood = bytes_of(vkcom.wood_stresses);
    sections.add(mokuzai_marker, master_routine(wood, clear_first_wood_species, mokuzai_section));
    sections.add(mokutanzai_marker, master_routine(wood, clear_nothing, mokutanzai_section));
    sections.add(moku3zai_marker, master_routine(wood, clear_nothing, moku3zai_section));
    sections.add(moku4zai_marker, master_routine(wood, clear_nothing, moku4zai_section));
}

// Two sections fill each sheet: for sheet 1, entry 168 clears it and reads, and entry 164 adds to
// it. The clearing one has to be read first, since it zeroes the whole sheet and would wipe what
// the other had added. The brace table is shared by its two sections in the same way.
void add_sheet_sections(project_section_table& sections) {
    diagnosis_masters_area& masters = vkcom.diagnosis_masters;
    for (int sheet = 0; sheet < sheathing_master_sheet_count; ++sheet) {
        table_bytes sheet_table = bytes_of(masters.sheathing_master_sheets[sheet]);
        sections.add(sheathing_master_marker + sheet,
                     master_routine(sheet_table, clear_bytes,
                                    [sheet](int mode, project_stream& file) {
                                        // The sheet number is captured by value, since the loop
                                        // variable is gone by the time the routine runs.
                                        return sheathing_master_section(mode, file, sheet);
                                    }));
        sections.add(sheathing_master2_marker + sheet,
                     master_routine(sheet_table, clear_nothing,
                                    [sheet](int mode, project_stream& file) {
                                        return sheathing_master2_section(mode, file, sheet);
                                    }));
    }
    table_bytes braces = bytes_of(masters.brace_master_table);
    sections.add(brace_master_marker, master_routine(braces, clear_bytes, brace_master_section));
    sections.add(brace_master2_marker,
                 master_routine(braces, clear_nothing, brace_master2_section));
}

void add_joint_sections(project_section_table& sections) {
    spec_tables_area& tables = vkcom.spec_tables;
    sections.add(column_joint_marker, master_routine(bytes_of(tables.column_joint_specs),
                                                     clear_bytes, column_joint_section));
    // This section clears nothing beforehand, unlike the other joint tables, so entries it does
    // not overwrite keep the values they had before the file was read.
    sections.add(horizontal_joint_marker,
                 master_routine(bytes_of(tables.horizontal_joint_specs), clear_nothing,
                                horizontal_joint_section));
    sections.add(floor_joint_marker, master_routine(bytes_of(tables.floor_joint_specs),
                                                    clear_bytes, floor_joint_section));
    sections.add(girth_joint_marker, master_routine(bytes_of(tables.girth_joint_specs),
                                                    clear_bytes, girth_joint_section));
    // Shared by both wall-face sections. The first clears it and the second adds to it, so a file
    // holding both needs them in that order.
    table_bytes faces = bytes_of(tables.wall_board_capacity_specs);
    sections.add(wall_face_marker,
                 master_routine(faces, clear_bytes, wall_face_capacity_section));
    sections.add(wall_face2_marker,
                 master_routine(faces, clear_nothing, wall_face_capacity2_section));
}

// No list is cleared by the wrapper here; what it adds is the roll-back, each section restoring
// its own list and no other.
void add_list_sections(project_section_table& sections) {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    sections.add(board_marker,
                 master_routine(bytes_of(lists.board_list), clear_nothing, board_section));
    sections.add(wall_spec_marker, master_routine(bytes_of(lists.wall_spec_list),
                                                  clear_nothing, wall_spec_section));
    sections.add(wall_face_list_marker, master_routine(bytes_of(lists.wall_face_list),
                                                       clear_nothing, wall_face_section));
    sections.add(floor_spec_marker, master_routine(bytes_of(lists.floor_spec_list),
                                                   clear_nothing, floor_spec_section));
    sections.add(floor_face_list_marker, master_routine(bytes_of(lists.floor_face_list),
                                                        clear_nothing, floor_face_section));
    sections.add(outsitei_marker,
                 master_routine(bytes_of(vkcom.print_presets), clear_nothing, outsitei_section));
}

// Built once, on the first call, and constant afterwards. The routines in it hold addresses inside
// vkcom, which must therefore stay where it is while the program runs.
const project_section_table& master_sections() {
    static const project_section_table table = [] {
        project_section_table filled;
        add_joint_sections(filled);
        add_sheet_sections(filled);
        add_timber_sections(filled);
        add_list_sections(filled);
        return filled;
    }();
    return table;
}

// The entry of the master section that `line` opens, or -1. The older keyword ":ORYOKUDO"
// stands for MOKUZAI.
int master_entry_of_line(const std::string& line) {
    // The whole line has to equal the keyword; a trailing blank is enough to make it an ordinary
    // line. The older keyword is tested first because it maps to a different entry from its own:
    // 10 gives 40.
    if (line == section_marker_table[oryokudo_keyword]) return mokuzai_marker;
    for (int entry = first_section_marker; entry <= last_section_marker; ++entry) {
        if (line == section_marker_table[entry]) return entry;
    }
    return -1;
}

// Writes a master file: its two banner lines, then each section in write mode.
int write_master(const char* name, const std::string& first_banner, const std::string& second_banner,
                 std::initializer_list<project_section_routine> sections) {
    // Tested before the path is built, as appending a null pointer to a string is undefined.
    if (!name) return 3;
    platform::AtomicFileWriter writer(start_folder_file(name));
    if (!writer.is_open()) return 2;
    project_stream file(writer.stream());
    file.print("%s\n", first_banner.c_str());
    file.print("%s\n", second_banner.c_str());
    // The sections are written in the order given, which is also the order in which a later read
    // meets them. Their results are not looked at; failures are picked up from the stream below.
    for (const project_section_routine& section : sections) section(section_write_mode, file);
    // The stream's failure has to reach the writer before the commit, so that a half-written file
    // does not replace the old one.
    if (file.failed()) writer.mark_failed();
    return writer.commit() ? 0 : 2;
}

// "===", `blanks` blanks, "====": the second banner line of the diagnosis masters.
std::string blank_banner(int blanks) {
    // The count must not be negative: converted to an unsigned size it would become enormous. A
    // count of 21 gives 3 + 21 + 4 = 28 characters.
    return "===" + std::string(static_cast<std::size_t>(blanks), ' ') + "====";
}

// Banner texts are for people: read_master_file steps over both lines without comparing them, so a
// shared or changed banner does not affect reading.
const char* const default_data_banner = "=== DEFAULT DATA           ====";
const char* const save_data_banner = "=== SAVE DATA           ====";
const char* const wall_face_banner = "=== KABEMEN MASUTA ====";

std::string sheet_banner(const char* format, int sheet) {
    // The format must hold exactly one %d. The longest one used below gives 29 characters for a
    // one-digit sheet, well within the buffer, and snprintf would cut a longer text short.
    char banner[64];
    std::snprintf(banner, sizeof banner, format, sheet);
    return banner;
}

bool is_sheet(int sheet) {
    return sheet >= 0 && sheet < sheathing_master_sheet_count;
}

}  // namespace

namespace {

// Emptied by load_master_tables alone. The empty file name is what marks that nothing has been
// noted yet.
master_value_taken value_taken;

// Notes the first value of the master file `name` that `file` took as its field's value
// before it, unless one is noted already.
void note_value_taken(const char* name, const project_stream& file) {
    const std::optional<std::size_t> taken = file.value_taken_as_default();
    if (!taken || !value_taken.file_name.empty()) return;
    value_taken = {name, file.line_number(0, *taken)};
}

}  // namespace

int read_master_file(const char* name) {
    if (!name) return 3;
    std::optional<project_stream> file = project_stream::open_for_reading(start_folder_file(name));
    if (!file) return 2;
    // Has to be set before the sections are read: a value outside its field's set is then replaced
    // by the field's earlier value, and note_value_taken can report it afterwards.
    file->take_defaults_outside_sets();
    std::string line;
    // A file that ends within its banners returns here, before any table has been cleared.
    if (!file->read_line(line)) return -1;
    if (!file->read_line(line)) return -2;
    int result = 0;
    while (result == 0 && file->read_line(line)) {
        // Each section routine consumes its own lines, and the loop goes on from where it stopped.
        // A line that opens no master section is passed over, and so are the lines of an unknown
        // section, one at a time.
        const project_section_routine* section = master_sections().find(master_entry_of_line(line));
        if (section && (*section)(section_read_mode, *file) == bad_project_file) result = 2;
    }
    // Also reached after a refused section, so a value replaced earlier in that file is still
    // reported.
    note_value_taken(name, *file);
    return result;
}

int load_master_tables() {
    value_taken = {};
    // The built-in tables go in first so that the files can replace them. A missing file is no
    // error here: its result is ignored, and since tables are cleared only when their section is
    // met, they keep what they held.
    copy_builtin_joint_tables();
    for (const char* name : default_master_files) read_master_file(name);
    return 0;
}

// The reference is to the module's own note, which the next load_master_tables overwrites; copy it
// to keep it longer.
const master_value_taken& master_value_taken_as_default() {
    return value_taken;
}

int write_column_joint_master(const char* name) {
    return write_master(name, "柱の接合部\"CJOIN.TXT\"", "初期化用マスタ", {column_joint_section});
}

int write_allowable_stress_master(const char* name) {
    // MOKUZAI comes first because it is the one section of the four that clears part of the wood
    // area when read back; placed later, it could zero values already read.
    return write_master(name, "=== KYOYOUOURYOKUDO MASUTA ====", default_data_banner,
                        {mokuzai_section, mokutanzai_section, moku3zai_section, moku4zai_section});
}

int write_sheathing_master(const char* name) {
    return write_master(name, "=== MENZAI MASUTA ====", default_data_banner, {board_section});
}

int write_wall_face_master(const char* name) {
    return write_master(name, wall_face_banner, default_data_banner, {wall_face_section});
}

int write_floor_face_master(const char* name) {
    return write_master(name, "=== YUKAMEN MASUTA ====", default_data_banner,
                        {floor_face_section});
}

// The construction lists carry the wall-face banner.
int write_wall_spec_master(const char* name) {
    return write_master(name, wall_face_banner, default_data_banner, {wall_spec_section});
}

int write_floor_spec_master(const char* name) {
    return write_master(name, wall_face_banner, default_data_banner, {floor_spec_section});
}

int write_output_selection_file(const char* name) {
    return write_master(name, "=== SYUTURYOKU SITEI ====", save_data_banner, {outsitei_section});
}

int write_diagnosis_sheathing_master(const char* name, int sheet) {
    // The sheet number is checked before it can index the sheets or a file is opened, so a wrong
    // one leaves the existing file alone.
    if (!is_sheet(sheet)) return 3;
    return write_master(name, sheet_banner("=== KABE MENZAI MAST[%d] ====", sheet),
                        blank_banner(21), {[sheet](int mode, project_stream& file) {
                            return sheathing_master_section(mode, file, sheet);
                        }});
}

// The file holds the second section alone, which clears nothing when read. It therefore has to be
// read after the file of write_diagnosis_sheathing_master for the same sheet, whose section zeroes
// the sheet.
int write_reinforcement_sheathing_master(const char* name, int sheet) {
    if (!is_sheet(sheet)) return 3;
    return write_master(name, sheet_banner("=== KABE MENZAI MAST2[%d] ====", sheet),
                        blank_banner(23), {[sheet](int mode, project_stream& file) {
                            return sheathing_master2_section(mode, file, sheet);
                        }});
}

int write_brace_master(const char* name) {
    return write_master(name, "=== SUJIKAI MASUTA ====", blank_banner(16), {brace_master_section});
}

// Pairs with write_brace_master as the two sheathing writers pair: read this file second, or the
// clearing in the other one removes its data.
int write_brace_master2(const char* name) {
    return write_master(name, "=== SUJIKAI MASUTA2 ====", blank_banner(17),
                        {brace_master2_section});
}
