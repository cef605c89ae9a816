/*
 * Loads two text lists from the start folder into the shared model `vkcom`. The material list is
 * gathered whole before the model is touched, while the make-up table is filled entry by entry, so
 * entries stored before a bad one remain.
 */
#include "model/list_files.h"

#include "model/building_model.h"
#include "model/project_stream.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<project_stream> open_list_file(const char* name) {
    return project_stream::open_for_reading(platform::start_folder() + "/" + name);
}

// Reads the number line of the entry named `name`; false when it does not scan whole. Its
// format ends in a line end, so blanks and empty lines after it are skipped as well.
bool read_floor_roof_spec_entry(project_stream& file, const char (&name)[128]) {
    int number = 0;
    int kind = 0;
    float values[5] = {};
    int code = 0;
    // Scanned only to count towards the eleven conversions and to move past them; never stored.
    int dropped[3];
    int scanned = file.scan("%d %d %f %f %f %f %f %d %d %d %d\n", &number, &kind, &values[0],
                            &values[1], &values[2], &values[3], &values[4], &code, &dropped[0],
                            &dropped[1], &dropped[2]);
    if (scanned != 11) return false;
    // The number is itself the table index, so entry 0 stays unused; true here skips this entry
    // and lets the reading go on.
    if (number < 1 || number >= floor_roof_spec_capacity) return true;
    floor_roof_spec_entry& entry = vkcom.floor_roof_spec_table[number];
    for (int k = 0; k < 5; ++k) entry.spec_values[k] = values[k];
    entry.spec_number = static_cast<int16_t>(number);
    entry.spec_kind = static_cast<int16_t>(kind);
    entry.spec_code = static_cast<int16_t>(code);
    std::copy(std::begin(name), std::end(name), entry.spec_name);
    return true;
}

}  // namespace

int read_material_list_file() {
    std::optional<project_stream> file = open_list_file("Siyouzai.txt");
    if (!file) return 1;
    std::vector<std::string> lines;
    std::string line;
    while (file->read_line(line)) {
        // Checked before adding: exactly as many lines as `zai` has rows still pass.
        if (lines.size() == std::size(vkcom.zai)) return 2;
        lines.push_back(line);
    }
    // Rows past the new count keep their old text; `material_line_count` marks where the list
    // ends.
    for (std::size_t k = 0; k < lines.size(); ++k) store_text(lines[k], vkcom.zai[k]);
    vkcom.material_line_count = static_cast<int>(lines.size());
    return 0;
}

int read_floor_roof_spec_file() {
    std::optional<project_stream> file = open_list_file("ybsiyou.txt");
    if (!file) return 1;
    char name[128];
    // Nothing is cleared first: numbers absent from the file keep their entries, and a repeated
    // number overwrites the earlier one.
    while (file->read_text(name)) {
        if (!read_floor_roof_spec_entry(*file, name)) break;
    }
    return 0;
}
