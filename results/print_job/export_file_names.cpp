/*
 * Cuts and cleans the byte strings that drawing file names are built from, with no file access and
 * no shared state.
 */
#include "results/print_job/export_file_names.h"

#include "platform/text.h"

std::string dxf_base_name(const std::string& chosen_path) {
    const std::size_t folder_end = chosen_path.find_last_of("/\\");
    const std::size_t name_start = folder_end == std::string::npos ? 0 : folder_end + 1;
    const std::size_t stop = chosen_path.rfind('.');
    // For "C:\v1.2\plan" the last full stop lies before the name's start, so the path comes back
    // whole instead of being cut to "C:\v1".
    if (stop == std::string::npos || stop < name_start) return chosen_path;
    return chosen_path.substr(0, stop);
}

std::string file_name_component(const std::string& text) {
    if (text == "." || text == "..") return "_";
    std::string component;
    component.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        // A lead byte ending the text has no partner to copy and falls through to the single-byte
        // tests.
        if (platform::is_cp932_lead_byte(byte) && at + 1 < text.size()) {
            component += text.substr(at, 2);
            ++at;
        } else if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7f) {
            component += '_';
        } else {
            component += static_cast<char>(byte);
        }
    }
    return component;
}
