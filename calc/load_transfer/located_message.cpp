/*
 * Composes one line that names a storey and, depending on the form, one or two grid points, then
 * hands it to the warning log. Grid points become fixed-width Y-line and X-line names, and the
 * finished line is also kept in a shared string that the next message overwrites.
 */
#include "calc/load_transfer/located_message.h"

#include "model/building_model.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"

#include <algorithm>
#include <cstring>

std::string located_message_text;

namespace {

constexpr int name_width = 8;

// The grid line's name cut to 8 bytes at a character boundary, padded with blanks.
void padded_name(int direction, int line, char* out) {
    std::memset(out, ' ', name_width);
    out[name_width] = '\0';
    // An index outside the grid table leaves the name as the eight blanks and terminator set just
    // above.
    if (line < 0 || line >= grid_table_slots) return;
    const std::string name = grid_name(direction, line);
    std::memcpy(out, name.data(), std::min<size_t>(name.size(), name_width));
}

std::string point_text(int y, int x) {
    char y_name[name_width + 1];
    char x_name[name_width + 1];
    grid_point_names(y, x, y_name, x_name);
    return std::string("[ ") + y_name + " ，" + x_name + " ]";
}

}  // namespace

void grid_point_names(int y, int x, char* y_name, char* x_name) {
    padded_name(1, y, y_name);
    padded_name(0, x, x_name);
}

int write_located_message(int form, int storey, int y1, int x1, int y2, int x2,
                          const std::string& prefix, const std::string& text) {
    // Storey index 0 with an offset of 1 is shown as 2.
    const int storey_number = storey + vkcom.zone_info.storey_number_offset + 1;
    std::string line = prefix + "   階[ " + std::to_string(storey_number) + " ]   ";
    if (form == located_at_point)
        line += point_text(y1, x1) + " ";
    else if (form == located_from_to)
        line += point_text(y1, x1) + " → " + point_text(y2, x2) + " ";
    line += text;
    located_message_text = line;
    append_warning_message(line);
    return 0;
}
