// Column groups per storey: user groups first, then automatic groups of equal columns.
#include "calc/member_design/column_groups.h"

#include "calc/load_transfer/located_message.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr int largest_user_group = 999;
// Serves both for comparing two section sizes and for deciding that a column has no second size of
// its own.
constexpr double section_tolerance = 0.0001;
constexpr double undesignated_tenon = 3.0;  // cm, the tenon of a column not designated

// One column of the storey being grouped.
struct column_group_entry {
    int x;
    int y;
    int storey;
    // 0 until a group is set; group_storey reads 0 as a column that still needs an automatic
    // group.
    int group;
    // Index from 0 into the storey's column table, one less than the number the node holds.
    int column;
    int grade;
    double d;
    double depth;
    double tenon_width;
    double tenon_depth;
};

// One group of the storey; slot = group number.
struct column_group {
    int grade;
    int rep_storey;
    int rep_column;
    // Set for user groups only. Automatic groups leave it 0 and are recognised by their number
    // instead.
    int initialised;
    double d;
    double depth;
    double tenon_width;
    double tenon_depth;
    // Largest wind ratio met so far, the one of the column in rep_storey and rep_column; the three
    // change together.
    double ratio;
};

column_record& column_of(const column_group_entry& entry) {
    return vkcom.c_h[entry.storey][entry.column];
}

// The user group of a column; 0 for none, and for a number no user group can have.
int user_group_of(column_record& column) {
    const int group = column.user_group();
    // The upper bound also limits the slot table of group_storey, whose size grows with the
    // largest user group. A number outside the range sends the column to automatic grouping.
    return group >= 1 && group <= largest_user_group ? group : 0;
}

double wind_ratio(const column_group_entry& entry) {
    const column_record& column = column_of(entry);
    return std::max(column.case_wind_ratio, column.case_wind_ratio_leeward);
}

void fill_column_group_entry(column_group_entry& entry, int storey, int y, int x, int column) {
    const column_record& record = vkcom.c_h[storey][column];
    // Columns without this mark all take the same 3 x 3 tenon, so among themselves only grade and
    // section can tell them apart.
    const bool designated = record.check_mark == -1;
    entry = column_group_entry{};
    entry.x = x;
    entry.y = y;
    entry.storey = storey;
    entry.column = column;
    entry.grade = record.k;
    entry.d = record.d;
    // A second size of practically zero means a square section: d = 12 with size_y 0 is grouped as
    // 12 x 12.
    entry.depth = record.size_y() < section_tolerance ? record.d : record.size_y();
    entry.tenon_width = designated ? record.tenon_size[0] : undesignated_tenon;
    entry.tenon_depth = designated ? record.tenon_size[1] : undesignated_tenon;
}

bool within_tolerance(double a, double b) { return std::fabs(a - b) <= section_tolerance; }

bool same_section(const column_group_entry& entry, const column_group& group) {
    return (within_tolerance(entry.d, group.d) && within_tolerance(entry.depth, group.depth)) ||
           (within_tolerance(entry.d, group.depth) && within_tolerance(entry.depth, group.d));
}

// Exact comparison works because both sides are unchanged copies of a record's value or of the
// same constant.
bool same_tenon(const column_group_entry& entry, const column_group& group) {
    return entry.tenon_width == group.tenon_width && entry.tenon_depth == group.tenon_depth;
}

int column_matches_group(const column_group_entry& entry, const column_group& group) {
    return entry.grade == group.grade && same_section(entry, group) && same_tenon(entry, group);
}

void take_column_shape(const column_group_entry& entry, column_group& group) {
    group.grade = entry.grade;
    group.d = entry.d;
    group.depth = entry.depth;
    group.tenon_width = entry.tenon_width;
    group.tenon_depth = entry.tenon_depth;
    group.rep_storey = entry.storey;
    group.rep_column = entry.column;
    group.ratio = wind_ratio(entry);
}

// The number goes both to the working entry, which steers group_storey, and to the column record,
// where the result stays.
void set_column_group(column_group_entry& entry, int number) {
    entry.group = number;
    column_of(entry).group_number = static_cast<int16_t>(number);
}

void open_column_group(column_group_entry& entry, column_group& group, int number) {
    take_column_shape(entry, group);
    set_column_group(entry, number);
}

void init_user_group(const column_group_entry& entry, column_group& group) {
    take_column_shape(entry, group);
    group.initialised = 1;
}

void update_group_representative(const column_group_entry& entry, column_group& group) {
    const double ratio = wind_ratio(entry);
    // A tie keeps the column met first: ratios 0.6, 0.8, 0.8 in scan order make the second column
    // the representative.
    if (ratio <= group.ratio) return;
    group.ratio = ratio;
    group.rep_storey = entry.storey;
    group.rep_column = entry.column;
}

// The comparison is with the shape of the group's first column, which later representatives do not
// replace. One column can log up to three messages.
void check_user_group_column(const column_group_entry& entry, const column_group& group) {
    auto report = [&](const char* text) {
        write_located_message(located_at_point, entry.storey, entry.y, entry.x, 0, 0, "配置エラー",
                              text);
    };
    if (!same_section(entry, group)) report("の柱グループの柱寸法が違います。");
    if (entry.grade != group.grade) report("の柱グループの材種が違います。");
    if (!same_tenon(entry, group)) report("の柱グループのほぞ寸法が違います。");
}

void mark_group_representative(const column_group& group) {
    vkcom.c_h[group.rep_storey][group.rep_column].output_flag = 1;
}

// The index of the column standing at a node of the storey, -1 when none does.
int column_at_node(int storey, int y, int x) {
    // The node holds the column's number counted from 1, and zero or less means no column; the
    // returned index counts from 0.
    const int number = vkcom.htbl[storey][y][x].cc;
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (number <= 0 || number > count || !is_live(vkcom.c_h[storey][number - 1])) return -1;
    return number - 1;
}

// Columns of the storey in scan order (Y lines, within them X lines), each with its user
// group already set. Returns the entry count; `largest_group` the largest user group.
int collect_entries(int storey, column_group_entry* entries, int capacity, int& largest_group) {
    const int rows = std::clamp(vkcom.spnmax[1], 0, node_grid_size);
    const int columns = std::clamp(vkcom.spnmax[0], 0, node_grid_size);
    int count = 0;
    largest_group = 0;
    for (int y = 0; y < rows; ++y) {
        // The capacity is the number of live columns, so the scan stops before overrunning the
        // entries even if several nodes name the same column.
        for (int x = 0; x < columns && count < capacity; ++x) {
            const int column = column_at_node(storey, y, x);
            if (column < 0) continue;
            column_group_entry& entry = entries[count];
            fill_column_group_entry(entry, storey, y, x, column);
            ++count;
            const int group = user_group_of(vkcom.c_h[storey][column]);
            if (group == 0) continue;
            // User numbers are written during the scan because the largest one must be known
            // before automatic numbers can start above it.
            set_column_group(entry, group);
            largest_group = std::max(largest_group, group);
        }
    }
    return count;
}

int live_column_count(int storey) {
    const int count = std::clamp(vkcom.hcnt[column_kind][storey], 0, members_per_storey);
    return static_cast<int>(std::count_if(vkcom.c_h[storey], vkcom.c_h[storey] + count,
                                          [](const column_record& c) { return is_live(c); }));
}

// Groups one storey; false when its tables cannot be had.
bool group_storey(int storey) {
    const int capacity = live_column_count(storey);
    // The extra element keeps the array from being empty on a storey without live columns.
    std::unique_ptr<column_group_entry[]> entries(new (std::nothrow)
                                                      column_group_entry[capacity + 1]());
    if (!entries) return false;
    int user_groups = 0;
    const int count = collect_entries(storey, entries.get(), capacity, user_groups);
    // Slot 0 stays unused: slot = group number, up to the largest user group plus one
    // automatic group per column.
    const int slot_count = user_groups + count + 1;
    // With largest user group 4 and 6 columns there are 11 slots: even if each column opens its
    // own automatic group, numbers 5 to 10 fit. The trailing () zeroes the slots, so initialised
    // starts at 0.
    std::unique_ptr<column_group[]> groups(new (std::nothrow) column_group[slot_count]());
    if (!groups) return false;

    // The highest number in use. While it equals user_groups, no automatic group exists yet.
    int last_automatic = user_groups;
    for (int i = 0; i < count; ++i) {
        column_group_entry& entry = entries[i];
        if (entry.group != 0) {
            column_group& group = groups[entry.group];
            // The first column met shapes the group and is then compared with itself, so it logs
            // nothing.
            if (!group.initialised) init_user_group(entry, group);
            check_user_group_column(entry, group);
            update_group_representative(entry, group);
            continue;
        }
        // Opens the first automatic group from this column; the search below then finds that group
        // at once and sets the same number again.
        if (last_automatic == user_groups) {
            ++last_automatic;
            open_column_group(entry, groups[last_automatic], last_automatic);
        }
        // The search starts above the user groups, so a column without a user number never joins
        // one, even when its shape is equal.
        int number = user_groups + 1;
        while (number <= last_automatic && !column_matches_group(entry, groups[number])) ++number;
        if (number <= last_automatic) {
            update_group_representative(entry, groups[number]);
            set_column_group(entry, number);
        } else {
            // After a search without a match, number is already last_automatic + 1, the next free
            // slot.
            last_automatic = number;
            open_column_group(entry, groups[number], number);
        }
    }
    for (int number = 1; number <= last_automatic; ++number) {
        // User numbers that no column carries have a zeroed slot, which would wrongly point at
        // storey 0, column 0. With user groups 2 and 5 entered, slots 1, 3 and 4 are passed over.
        if (number > user_groups || groups[number].initialised)
            mark_group_representative(groups[number]);
    }
    return true;
}

}  // namespace

int group_columns() {
    // Numbering starts afresh on each storey, so equal columns on two storeys never share a group,
    // though their numbers may coincide.
    for (int storey = calc_storey_count() - 1; storey >= 0; --storey) {
        if (vkcom.c_h[storey] == nullptr || vkcom.htbl[storey] == nullptr) continue;
        if (!group_storey(storey)) return -1;
    }
    return 0;
}
