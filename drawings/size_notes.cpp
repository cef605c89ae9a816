// Default member sizes of a floor and their section texts.
#include "drawings/size_notes.h"

#include "drawings/member_bands.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr int size_group_limit = 999;  // the section grouping numbers groups 1-999

using group_counts = std::array<int, size_group_limit + 1>;

// Numbers outside 1-999 are dropped, so counts[0] stays 0; most_common_member_size relies on that
// for its starting value.
void count_group(group_counts& counts, int group) {
    if (group >= 1 && group <= size_group_limit) ++counts[group];
}

// Beam groups of the widest member of every grid edge, counted at its start node.
void count_edge_groups(int floor, group_counts& counts) {
    for (int ix = 0; ix <= figure_span_limit_x; ++ix)
        for (int iy = 0; iy <= figure_span_limit_y; ++iy)
            for (int direction = 0; direction < 2; ++direction) {
                double width = 0.0;
                const int kind = widest_member_at_node(direction, floor, iy, ix, width);
                // Each edge adds one to a single group however many members lie on it, because
                // only the widest is asked for.
                if (kind != no_member)
                    count_group(counts, member_size_key_at_node(direction, kind, floor, iy, ix));
            }
}

void count_column_groups(int floor, group_counts& counts) {
    // The limits are cut to the node grid because the table is indexed directly below.
    const int last_x = std::min(figure_span_limit_x, node_grid_size - 1);
    const int last_y = std::min(figure_span_limit_y, node_grid_size - 1);
    for (int ix = 0; ix <= last_x; ++ix)
        for (int iy = 0; iy <= last_y; ++iy) {
            const int number = vkcom.htbl[floor][iy][ix].cc;
            // A node stores its column's number from 1; anything outside the table is skipped
            // before number - 1 becomes an index.
            if (number < 1 || number > members_per_storey) continue;
            const column_record& column = vkcom.c_h[floor][number - 1];
            // A node may still name a record that is no longer live; such columns do not influence
            // the usual size.
            if (is_live(column)) count_group(counts, column.group_number);
        }
}

// The first live record of the table (records 1 to count) in group key, or null.
template <typename Record>
const Record* first_in_group(const Record* table, int count, int key) {
    // The clamp keeps a stored count from leading the search beyond the table; zero or less finds
    // nothing.
    const int records = std::clamp(count, 0, members_per_storey);
    for (int n = 0; n < records; ++n)
        if (is_live(table[n]) && table[n].design.section_number == key) return &table[n];
    return nullptr;
}

// A stored section (cm) in whole millimetres, truncated toward zero.
section_size section_of(float width, float depth) {
    // 12.34 cm becomes 123 mm. Label texts and the comparison with the default size both pass
    // through here, so they cut off alike.
    return {static_cast<int>(width * 10.0), static_cast<int>(depth * 10.0)};
}

// Calls visit with the first member of group key in the beam, the wall and the
// bearing-wall table of the floor, in that order, as long as visit returns false.
template <typename Visit>
void visit_first_in_each_table(int key, int floor, Visit visit) {
    // A key below 1 means no group, and the floor is checked before it indexes the counts; in both
    // cases visit is never called.
    if (key < 1 || floor < 0 || floor >= storey_slot_count) return;
    const int beams = vkcom.hcnt[beam_kind][floor], walls = vkcom.hcnt[wall_kind][floor];
    const int bearing_walls = vkcom.hcnt[bearing_wall_kind][floor];
    // A table without a live member of the group is passed over without a call; a true result from
    // visit skips the tables after it.
    if (const beam_record* beam = first_in_group(vkcom.g_h[floor], beams, key))
        if (visit(beam->design_width, beam->design_depth)) return;
    if (const wall_record* wall = first_in_group(vkcom.k_h[floor], walls, key))
        if (visit(wall->design_width, wall->design_depth)) return;
    // The last table, so the result of visit no longer matters.
    if (const bearing_wall_record* bearing =
            first_in_group(vkcom.case_wall_tables[0][floor], bearing_walls, key))
        visit(bearing->design_width, bearing->design_depth);
}

// The section of the floor's first member in group key: beams, then walls, then bearing
// walls; false when none carries it.
bool find_group_section(int key, int floor, section_size& section) {
    bool found = false;
    visit_first_in_each_table(key, floor, [&](float width, float depth) {
        section = section_of(width, depth);
        found = true;
        // Ends the search at the first hit, so a beam takes precedence over walls carrying the
        // same key.
        return true;
    });
    return found;
}

}  // namespace

int most_common_member_size(int kind, int floor) {
    if (floor < 0 || floor >= storey_slot_count) return 0;
    // Must stand before the counting and stay alive through it, since the counting loops read the
    // figure's span limits.
    const whole_grid_scope whole_floor;
    group_counts counts{};
    // A kind that is neither of the two leaves all counts at zero, and the result is then 0.
    if (kind == beam_size_note) count_edge_groups(floor, counts);
    if (kind == column_size_note) count_column_groups(floor, counts);
    int commonest = 0;
    // The strict comparison gives a tie to the lower number: groups 3 and 7 with five members each
    // yield 3.
    for (int group = 1; group <= size_group_limit; ++group)
        if (counts[group] > 0 && counts[group] > counts[commonest]) commonest = group;
    return commonest;
}

int format_member_size_by_key(int key, int floor, std::string& text) {
    section_size section;
    // On failure text keeps its old content, so the caller has to look at the result.
    if (!find_group_section(key, floor, section)) return 0;
    text = platform::format_text("%d×%d", section.width, section.depth);
    return 1;
}

int member_size_by_key(int key, int floor, int& width, int& depth) {
    section_size section;
    // width and depth are likewise written only on success.
    if (!find_group_section(key, floor, section)) return 0;
    width = section.width;
    depth = section.depth;
    return 1;
}

int member_section_by_key(int key, int floor, member_section& section) {
    int found = 0;
    visit_first_in_each_table(key, floor, [&](float width, float depth) {
        section = {width, depth};
        found = 1;
        // Returning false lets the search run through all three tables, so the last hit stays: if
        // a beam and a bearing wall share the key, the bearing wall's section is returned, whereas
        // member_size_by_key gives the beam's. The values stay in centimetres, uncut.
        return false;
    });
    return found;
}

int section_matches_key(int key, int floor, const member_section& section) {
    int matches = 0;
    visit_first_in_each_table(key, floor, [&](float width, float depth) {
        // Compares the stored centimetre values exactly, without cutting to millimetres. A
        // mismatch moves on to the next table, so the key matches if the first live member of any
        // of the three tables agrees; later members of a table are not looked at.
        matches = width == section.width && depth == section.depth ? 1 : 0;
        return matches == 1;
    });
    return matches;
}

std::vector<std::string> section_label_texts(int key, const member_section& section,
                                             const section_size& default_size, int direction) {
    if (key < 1 || key > size_group_limit) return {};
    const section_size size = section_of(section.width, section.depth);
    // Compared in whole millimetres: 12.34 cm against a default of 123 mm counts as equal and gets
    // no label.
    if (size.width == default_size.width && size.depth == default_size.depth) return {};
    // Direction 0 gives one text on a single line; the other direction gives three, to be stacked
    // as width, "×" and depth.
    if (direction == 0) return {platform::format_text("%d×%d", size.width, size.depth)};
    return {platform::format_text("%d", size.width), "×", platform::format_text("%d", size.depth)};
}

void draw_section_label(int key, const member_section& section, const section_size& default_size,
                        int direction, const model_point& middle) {
    const std::vector<std::string> texts = section_label_texts(key, section, default_size, direction);
    if (texts.empty()) return;
    const double cw = figure_cell_width, ch = figure_cell_height;
    if (direction == 0) {
        // Half the text's bytes, as an estimate of half its width in cells: 8 bytes give n = 4,
        // and the text starts three cells left of the middle.
        const int n = static_cast<int>(texts[0].size()) / 2;
        draw_text(middle.x - (n - 1) * cw, middle.y - 0.2 * ch, texts[0]);
        return;
    }
    // Stacks the three texts around the middle: at a cell height of 10 they stand 16 above, 6
    // above and 5 below it, with the "×" moved half a cell to the right.
    draw_text(middle.x, middle.y + 1.6 * ch, texts[0]);
    draw_text(middle.x + 0.5 * cw, middle.y + 0.6 * ch, texts[1]);
    draw_text(middle.x, middle.y - 0.5 * ch, texts[2]);
}

void draw_section_label_at(int key, const member_section& section, const section_size& default_size,
                           int direction, const model_point& top_left) {
    const std::vector<std::string> texts = section_label_texts(key, section, default_size, direction);
    const double row = figure_text_row();
    // Text i stands i rows below the top-left point; a section that needs no label gives no texts
    // and draws nothing.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The sign is recognised by its text, so it must stay identical to the one
        // section_label_texts returns.
        const double indent = texts[i] == "×" ? 0.5 * figure_cell_width : 0.0;
        draw_text(top_left.x + indent, top_left.y - static_cast<double>(i) * row, texts[i]);
    }
}

// The room the label takes along its running direction, measured on the same texts the drawing
// functions use: bytes times cell width on one line, or three rows when stacked. It is 0 when no
// label would be drawn.
double section_label_length(int key, const member_section& section, const section_size& default_size,
                            int direction) {
    const std::vector<std::string> texts = section_label_texts(key, section, default_size, direction);
    if (texts.empty()) return 0.0;
    if (direction == 0) return static_cast<double>(texts[0].size()) * figure_cell_width;
    return static_cast<double>(texts.size()) * figure_text_row();
}
