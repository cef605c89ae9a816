#include "model/project_file.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/effective_general_items.h"
#include "model/member_tables.h"
#include "model/model_reset_hooks.h"
#include "model/new_project.h"
#include "platform/files.h"
#include "platform/processes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The header number of the files this system writes; one more span slot than the grid
// tables hold would run past them.
constexpr int current_header_number = 101;

// The number of header line "***101**": three asterisks, two or three digits and two
// asterisks, the whole line; 0 for any other line, which no version of the file starts with.
int header_number(const std::string& line) {
    if (line.size() != 7 && line.size() != 8) return 0;
    if (line.compare(0, 3, "***") != 0 || line.compare(line.size() - 2, 2, "**") != 0) return 0;
    int number = 0;
    for (std::size_t at = 3; at < line.size() - 2; ++at) {
        if (line[at] < '0' || line[at] > '9') return 0;
        number = number * 10 + (line[at] - '0');
    }
    return number;
}

// Steps that make the model a new project before a file is read into it.
void start_new_project() {
    reset_model(true);
    select_analysis_case(0);
    reset_free_slot_rings();
    set_new_project_defaults();
}

// Values of the advanced calculation that every read project gets, whatever its file held.
void fix_advanced_calculation_values() {
    settle_wall_capacity_per_multiplier();
    if (vkcom.design_beam_width > -1e-6f && vkcom.design_beam_width < 1e-6f)
        vkcom.design_beam_width = 10.5f;
    if (vkcom.design_timber_grade == 0) vkcom.design_timber_grade = 1;
}

// Steps after the file is closed, whatever was read.
void finish_reading() {
    arm_full_table_slot_reuse();
    fix_advanced_calculation_values();
    recount_spnmax();
    rebuild_node_index();
}

// The marker line of the section the last read found cut short by the end of the file.
std::string section_cut_short;
// The value the last read refused.
std::optional<refused_project_value> value_refused;

// True when the file has ended inside what was read last from the section `entry`: a read
// wanted more than the file held, or everything is read and the last line has lost its line
// end (every writer ends each line) - unless that section is the last a file holds, read
// whole: then only the file's final line end is missing.
bool ended_inside(const project_stream& file, int entry) {
    if (file.read_past_end()) return true;
    return file.at_end() && !file.ends_with_line_end() && entry != section_write_order.back();
}

// Whether the line ahead is the marker line of section `entry`.
bool opens_section(const project_stream& file, int entry) {
    return section_entry_of_line(std::string(file.line_ahead())) == entry;
}

// The sections a file of this system's version holds, in the order the writer writes them:
// those of the table.
std::vector<int> sections_written(const project_section_table& table) {
    std::vector<int> entries;
    for (int entry : section_write_order)
        if (table.find(entry)) entries.push_back(entry);
    return entries;
}

// Reads the two header lines and then every section the table knows; other lines are
// skipped. The first line must be the header of a version this program reads. A file that
// ends inside a section was cut short there, whatever that section's routine made of what
// it found; a value a section could not take makes the file a bad one, named by the section
// and the line. A file of this system's version holds every section its writer writes, in
// that order: one that ends before its last section was cut short after the section it ends
// with, one whose sections come in another order is a bad file. Returns the result of
// read_project_file.
int read_header_and_sections(project_stream& file, const project_section_table& table) {
    general_items_area& items = vkcom.general_items;
    std::string line;
    if (!file.read_line(line)) return -1;
    store_text(line, items.file_header_text);
    const int number = header_number(line);
    if (number < 1 || number > current_header_number) {
        value_refused = refused_project_value{no_section, 1};
        return bad_project_file;
    }
    file_span_slots = number - 1;

    if (!file.read_line(line)) return -2;
    store_text(line, items.file_second_line);
    store_text(line, items.file_second_line_out);

    const std::vector<int> in_order =
        number == current_header_number ? sections_written(table) : std::vector<int>{};
    // A file of this version holds its first section right after the header.
    if (!in_order.empty() && !file.at_end() && !opens_section(file, in_order.front())) {
        value_refused = refused_project_value{no_section, header_line_count + 1};
        return bad_project_file;
    }
    std::size_t sections_read = 0;
    std::string last_section;
    int last_entry = -1;
    bool cut = false;
    while (!cut && file.read_line(line)) {
        const int entry = section_entry_of_line(line);
        const project_section_routine* routine = table.find(entry);
        if (!routine) continue;
        ++sections_read;
        last_section = line;
        last_entry = entry;
        const std::size_t section_start = file.position();
        const int result = (*routine)(section_read_mode, file);
        cut = ended_inside(file, entry);
        if (const std::optional<std::size_t> refused = file.refused_value(); refused && !cut) {
            // A section may find a fault in a line before its own: the header's.
            value_refused =
                *refused < section_start
                    ? refused_project_value{no_section, file.line_number(0, *refused)}
                    : refused_project_value{entry, file.line_number(section_start, *refused)};
            return bad_project_file;
        }
        if (!cut && result == bad_project_file) {
            value_refused =
                refused_project_value{entry, file.line_number(section_start, file.position())};
            return bad_project_file;
        }
        // Of this version, the section holds exactly the lines its writer writes: the line
        // after them is the next section's marker, or there is none after the last section.
        if (!cut && !in_order.empty() && !file.at_end() &&
            (sections_read >= in_order.size() || !opens_section(file, in_order[sections_read]))) {
            value_refused =
                refused_project_value{entry, file.line_number(section_start, file.position())};
            return bad_project_file;
        }
    }
    if (last_section.empty()) {
        if (in_order.empty()) return 0;
        value_refused = refused_project_value{no_section, header_line_count + 1};
        return bad_project_file;
    }
    // The lines after the last section's own belong to it as well.
    const bool lost_line_end =
        !file.ends_with_line_end() && last_entry != section_write_order.back();
    if (cut || lost_line_end || sections_read < in_order.size()) {
        section_cut_short = last_section;
        return cut_short_project_file;
    }
    return 0;
}

// Reads the project file `file` holds (none: a file that cannot be opened, 2) into the
// model; the result of read_project_file.
int read_project_stream(std::optional<project_stream> file, const project_section_table& table) {
    if (!file) return 2;
    file->take_values_whole();
    int result = read_header_and_sections(*file, table);
    file.reset();
    // Nothing of a bad or cut file may remain, so that no save can make a part of it the
    // project: the project is a new one again.
    if (result == bad_project_file || result == cut_short_project_file) start_new_project();
    finish_reading();
    return result;
}

// Writes the header lines and every section of the table with analysis case 0 selected.
void write_header_and_sections(project_stream& file, const project_section_table& table) {
    select_analysis_case(0);
    general_items_area& items = vkcom.general_items;
    std::snprintf(items.file_header_text, sizeof items.file_header_text, "***%02d**",
                  current_header_number);
    file.print("%s\n", items.file_header_text);
    file.print("%s\n", items.file_second_line_out);
    for (int entry : section_write_order) {
        if (const project_section_routine* routine = table.find(entry))
            (*routine)(section_write_mode, file);
    }
}

// The longest a save waits for the reader's verdict on what it is about to write.
constexpr int longest_check_ms = 60000;

// The reader's verdict on `bytes`, as the copy of the program that read them answers it:
// the result, and the refused value's section and line or the section cut short.
std::string verdict_of_reading(const std::string& bytes, const project_section_table& table) {
    forget_model_reset_hooks();
    start_new_project();
    const int result = read_project_stream(project_stream(bytes), table);
    std::string verdict = std::to_string(result);
    if (value_refused)
        verdict +=
            " " + std::to_string(value_refused->entry) + " " + std::to_string(value_refused->line);
    else
        verdict += " - - " + section_cut_short;
    return verdict;
}

// Takes the verdict of verdict_of_reading as the last read's outcome; the read's result, or
// 0 for an answer that is no verdict.
int take_verdict(const std::string& verdict) {
    int result = 0, entry = 0, line = 0, taken = 0;
    if (std::sscanf(verdict.c_str(), "%d %d %d%n", &result, &entry, &line, &taken) == 3) {
        value_refused = refused_project_value{entry, line};
        return result;
    }
    if (std::sscanf(verdict.c_str(), "%d - - %n", &result, &taken) != 1 || taken == 0) return 0;
    section_cut_short = verdict.substr(static_cast<std::size_t>(taken));
    return result;
}

}  // namespace

int read_project_file(const char* path, const project_section_table& table) {
    section_cut_short.clear();
    value_refused.reset();
    start_new_project();
    if (!path) return 3;
    return read_project_stream(project_stream::open_for_reading(path), table);
}

const std::string& project_file_section_cut_short() {
    return section_cut_short;
}

const std::optional<refused_project_value>& project_file_value_refused() {
    return value_refused;
}

int write_project_file(const char* path, const project_section_table& table) {
    if (!path) return 1;
    platform::AtomicFileWriter writer(path);
    if (!writer.is_open()) return 2;
    project_stream file(writer.stream());
    write_header_and_sections(file, table);
    if (file.failed()) writer.mark_failed();
    return writer.commit() ? 0 : 2;
}

int save_project_file(const char* path, const project_section_table& table) {
    section_cut_short.clear();
    value_refused.reset();
    if (!path) return 1;
    std::string bytes;
    {
        project_stream file = project_stream::writing_into(bytes);
        write_header_and_sections(file, table);
        if (file.failed()) return 2;
    }
    // Where no copy of the program could read them, the bytes are written unchecked: the
    // user's work is not held back by the machine's lack of a process.
    const std::optional<std::string> verdict = platform::answer_from_program_copy(
        [&bytes, &table] { return verdict_of_reading(bytes, table); }, longest_check_ms);
    if (verdict) {
        const int result = take_verdict(*verdict);
        if (result == bad_project_file || result == cut_short_project_file) return result;
    }
    return platform::write_file_atomically(path, bytes) ? 0 : 2;
}

int compare_files(const char* first, const char* second, const project_section_table& table) {
    std::size_t length = first ? std::strlen(first) : 0;
    if (length >= 2 && first[length - 2] == 'K') {
        std::string recovery_copy = platform::start_folder() + "/DRAVEL.CRN";
        write_project_file(recovery_copy.c_str(), table);
    }
    // A missing name opens like a missing file.
    return platform::compare_file_bytes(first ? first : "", second ? second : "");
}
