/*
 * Turns the sized members into numbered design sections and marks those to be reported.
 * design_beam_groups rounds the sizes, resets numbers and marks, surveys each storey and sends it
 * down a path with or without beam groups. Both paths verify the storey through verify_beams,
 * whose records land in result_lists.beam_check_scratch and are replaced by the next verification,
 * so each pass has to read them first. In a storey with groups the group numbers come first as
 * section numbers and the sections of ungrouped members are numbered after them. Members are
 * changed in place, through pointers into their table records.
 */
#include "calc/member_design/beam_groups.h"

#include "calc/load_transfer/nodal_loads.h"
#include "calc/member_design/beam_design.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

// A beam group number outside 1 to 999 is read as 0, which means no group.
constexpr int highest_group = 999;
constexpr int type_rectangular = 1;
constexpr int type_log = 8;
constexpr int type_cantilever = 272;
constexpr int storeys_counted_for_members = 3;

// The fields of a beam, bearing-wall or wall record the group step reads and writes.
struct member_fields {
    int kind = 0;
    int group = 0;
    // These pointers aim into the member's own record, so writing through a copy or a const
    // member_fields still changes the model.
    int16_t* sized_grade = nullptr;
    int16_t* section_number = nullptr;
    int16_t* report_flag = nullptr;
    float* sized_width = nullptr;
    float* sized_depth = nullptr;
    float* design_width = nullptr;
    float* design_depth = nullptr;
};

template <typename Member>
member_fields fields_of(Member& member, int kind) {
    const int group = member.beam_group();
    return {kind,
            group >= 1 && group <= highest_group ? group : 0,
            &member.design.sized_grade,
            &member.design.section_number,
            &member.design.report_flag,
            &member.sized_width,
            &member.sized_depth,
            &member.design_width,
            &member.design_depth};
}

// The members that start at a node in one direction: beam, bearing wall, wall (each may be
// missing). The wall wins over the bearing wall and the bearing wall over the beam.
struct node_members {
    member_fields found[3];
    int count = 0;

    // The last entry wins, which holds only because members_at adds beam, bearing wall and wall in
    // that order. The pointer aims into this object and must not outlive it.
    const member_fields* winner() const { return count == 0 ? nullptr : &found[count - 1]; }
    // The member's beam group: the largest among the members starting there.
    int group() const {
        // One grouped member is enough to put the whole node direction into a group: a beam with
        // group 0 under a wall with group 4 counts as group 4.
        int largest = 0;
        for (int k = 0; k < count; ++k) largest = std::max(largest, found[k].group);
        return largest;
    }
    const member_fields* of_kind(int kind) const {
        // The two wall kinds have to match exactly, while any other kind asked for finds the beam,
        // whatever its own kind is.
        const bool wall_kind_wanted = kind == beam_on_bearing_wall || kind == beam_on_wall;
        for (int k = 0; k < count; ++k)
            if (wall_kind_wanted ? found[k].kind == kind
                                 : found[k].kind != beam_on_bearing_wall &&
                                       found[k].kind != beam_on_wall)
                return &found[k];
        return nullptr;
    }
};

node_members members_at(int storey, const node_record& node, int d) {
    node_members members;
    auto add = [&](auto* table, int count, int number, auto kind_of) {
        visit_live_member(table, count, number, [&](auto& member) {
            members.found[members.count++] = fields_of(member, kind_of(member));
        });
    };
    // The order of the three calls is the precedence winner() relies on. A beam brings its kind
    // from its record; the two wall tables each stand for one fixed kind.
    add(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], node.gg[d],
        [](const beam_record& beam) { return static_cast<int>(beam.dt); });
    add(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], node.tw[d],
        [](const bearing_wall_record&) { return beam_on_bearing_wall; });
    add(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], node.ww[d],
        [](const wall_record&) { return beam_on_wall; });
    return members;
}

int member_type(int kind) {
    if (kind == beam_log) return type_log;
    // Kinds that are neither log nor cantilever share the rectangular type, so members of
    // different kinds can end up with the same section number.
    return is_cantilever(kind) ? type_cantilever : type_rectangular;
}

const beam_spec_record* live_setting_at(int storey, int x, int y, int d) {
    // beam_setting_at takes y before x, the reverse of this function's own order. A setting that
    // is not live counts as none.
    const beam_spec_record* setting = beam_setting_at(storey, y, x, d);
    return setting != nullptr && is_live(*setting) ? setting : nullptr;
}

// The section of the members starting at a node: that of their beam setting, else that of
// the winning member with the sizing grade, or with the member's own sized grade where
// `grade_of_member` is set.
bool section_at(int storey, int x, int y, int d, const node_members& members,
                bool grade_of_member, section_type_record& section) {
    const member_fields* winner = members.winner();
    // With no member at the node the section is left untouched and must not be used.
    if (winner == nullptr) return false;
    section = section_type_record{};
    section.x = x;
    section.y = y;
    section.storey = storey;
    section.direction = d;
    section.kind = winner->kind;
    section.type = member_type(winner->kind);
    // A live setting replaces both sizes, the grade and the notch, but kind and type still come
    // from the winning member. The setting's number goes into spec_no, which group_design_pass
    // later reads as "has a setting".
    if (const beam_spec_record* setting = live_setting_at(storey, x, y, d)) {
        section.spec_no = vkcom.htbl[storey][y][x].sg[d];
        section.sized_width = section.design_width = setting->spec_width;
        section.sized_depth = section.design_depth = setting->spec_depth;
        section.grade = setting->spec_grade;
        section.notch_kind = setting->notch_kind;
        section.notch_height = setting->notch_height;
        return true;
    }
    // The group pass needs the member's own grade because apply_group_specification may have
    // written the group's grade there.
    section.grade = grade_of_member ? *winner->sized_grade : vkcom.design_timber_grade;
    section.sized_width = *winner->sized_width;
    section.sized_depth = *winner->sized_depth;
    section.design_width = *winner->design_width;
    section.design_depth = *winner->design_depth;
    return true;
}

bool same_section(const section_type_record& a, const section_type_record& b) {
    // Sized dimensions, kind and position are not compared, so a member sized at 19.3 and one at
    // 20.6 share a number once both are designed at 21. The tolerances absorb the difference
    // between float records and double sections.
    return a.type == b.type && a.grade == b.grade && a.notch_kind == b.notch_kind &&
           std::fabs(a.design_width - b.design_width) < 0.00001 &&
           std::fabs(a.design_depth - b.design_depth) < 0.00001 &&
           std::fabs(a.notch_height - b.notch_height) < 0.00001;
}

void assign_section_type(const node_members& members, const section_type_record& type) {
    // All members starting here get the same number and section, not just the winner the section
    // was taken from. For a log the width carries the diameter and the depth is written as 0.
    for (int k = 0; k < members.count; ++k) {
        const member_fields& member = members.found[k];
        *member.section_number = static_cast<int16_t>(type.number);
        *member.design_width = static_cast<float>(type.design_width);
        *member.design_depth = type.type == type_log ? 0.0f : static_cast<float>(type.design_depth);
    }
}

// Numbers the sections of the storey's members (only those without a beam group where
// asked) after the types already in the list. True when a member was typed.
bool number_section_types(int storey, std::vector<section_type_record>& types,
                          bool ungrouped_only) {
    bool typed = false;
    for_each_member_start(storey, [&](int x, int y, int d, const node_record& node) {
        const node_members members = members_at(storey, node, d);
        // Grouped members already carry their group number as section number and must keep it.
        if (ungrouped_only && members.group() > 0) return;
        section_type_record section;
        if (!section_at(storey, x, y, d, members, false, section)) return;
        // In the grouped case the list starts with blank entries that hold the places of the group
        // numbers; they have number 0 and the search passes over them.
        int number = find_section_type(types, section, ungrouped_only);
        if (number == 0) {
            // A number is the position in the list plus one, which the lookup below depends on.
            // With four blank group entries the first ungrouped section becomes 5.
            section.number = static_cast<int>(types.size()) + 1;
            types.push_back(section);
            number = section.number;
        }
        assign_section_type(members, types[static_cast<size_t>(number) - 1]);
        typed = true;
    });
    return typed;
}

// The storey's members verified in the group mode; the scratch records written.
int verify_storey(int storey, int storey_mode) {
    // Mode and storey travel as one number that verify_beams splits again: mode 3 and storey 2 go
    // as 32.
    const int written = verify_beams(storey_mode * 10 + storey);
    const int held = static_cast<int>(result_lists.beam_check_scratch.size());
    // A return of -1 becomes 0, and the count cannot exceed the records held, so callers can index
    // the scratch list up to it.
    return std::clamp(written, 0, held);
}

double largest_ratio(const beam_check_record& record) {
    return std::max({record.ratio_bending(0), record.ratio_bending(1), record.ratio_shear(0),
                     record.ratio_shear(1)});
}

// The member a scratch record was made for, or null.
const member_fields* member_of_record(beam_check_record& record, node_members& members) {
    const int storey = record.storey(), x = record.x(), y = record.y(), d = record.direction();
    // The storey is tested before the grid lookup, and the direction before it is used as an index
    // in members_at.
    const node_record* node =
        storey >= 0 && storey < storey_slot_count ? grid_node(storey, x, y) : nullptr;
    if (node == nullptr || d < 0 || d > 1) return nullptr;
    members = members_at(storey, *node, d);
    // The result points into `members`, which belongs to the caller and has to stay alive while
    // the result is used.
    return members.of_kind(record.kind());
}

// Report mark 1 for the most stressed member of every section number of the storey
// (members of a beam group left out where `grouped`).
void pick_representatives(int storey, int scratch_count, bool grouped) {
    struct most_stressed {
        double ratio;
        int16_t* report_flag;
    };
    // One entry per section number, holding the highest ratio so far and the place of that
    // member's mark.
    std::map<int, most_stressed> chosen;
    for (int k = 0; k < scratch_count; ++k) {
        beam_check_record& record = result_lists.beam_check_scratch[static_cast<size_t>(k)];
        if (record.storey() != storey) continue;
        node_members members;
        const member_fields* member = member_of_record(record, members);
        if (member == nullptr || (grouped && member->group > 0)) continue;
        const double ratio = largest_ratio(record);
        // On equal ratios the earlier record stays: 0.62, 0.81 and 0.81 under one number pick the
        // second member.
        auto found = chosen.find(*member->section_number);
        if (found == chosen.end())
            chosen.emplace(*member->section_number, most_stressed{ratio, member->report_flag});
        else if (ratio > found->second.ratio)
            found->second = {ratio, member->report_flag};
    }
    // Marks are set only after all records are compared, so a member that led for a while is not
    // marked. The others keep the 2 from reset_section_numbers.
    for (auto& [number, member] : chosen) *member.report_flag = 1;
}

void design_storey_without_groups(int storey, int storey_mode) {
    std::vector<section_type_record> types;
    // Numbering comes first because it writes the design sections to be verified and the section
    // numbers by which the representatives are picked.
    number_section_types(storey, types, false);
    pick_representatives(storey, verify_storey(storey, storey_mode), false);
}

// What a beam group holds: its members, those with a beam setting, and whether it has none
// (1), one (2) or more (3) settings.
struct group_entry {
    int group = 0;
    int members = 0;
    int with_setting = 0;
    int setting_state = 0;
};

template <typename Visit>
void for_each_group_member(int storey, int group, Visit&& visit) {
    for_each_member_start(storey, [&](int x, int y, int d, const node_record& node) {
        const node_members members = members_at(storey, node, d);
        // The count test guarantees a winner, so visitors can use members.winner() without testing
        // for null.
        if (members.count > 0 && members.group() == group) visit(x, y, d, members);
    });
}

std::vector<group_entry> count_group_members(int storey, int group_max) {
    // One entry more than the highest group, so that group g sits at index g; entry 0 is unused.
    std::vector<group_entry> entries(static_cast<size_t>(group_max) + 1);
    for (int g = 1; g <= group_max; ++g) {
        group_entry& entry = entries[static_cast<size_t>(g)];
        for_each_group_member(storey, g, [&](int x, int y, int d, const node_members&) {
            ++entry.members;
            if (live_setting_at(storey, x, y, d) != nullptr) ++entry.with_setting;
        });
        // A number without members keeps group 0, which makes check_group_consistency pass over
        // it.
        if (entry.members == 0) continue;
        entry.group = g;
        entry.setting_state = entry.with_setting == 0 ? 1 : entry.with_setting == 1 ? 2 : 3;
    }
    return entries;
}

bool group_types_agree(int storey, int group) {
    // No type code is 0, so 0 can stand for "no member seen yet". The first member sets the type
    // the others have to match.
    int first_type = 0;
    bool agree = true;
    for_each_group_member(storey, group, [&](int, int, int, const node_members& members) {
        const int type = member_type(members.winner()->kind);
        if (first_type == 0) first_type = type;
        else if (type != first_type) agree = false;
    });
    return agree;
}

struct group_setting {
    double width = 0, depth = 0;
    int grade = 0;
    bool log = false;
};

// The section and grade the group's beam settings give; false when they differ.
bool group_settings_agree(int storey, int group, int state, group_setting& agreed) {
    bool first = true, agree = true;
    for_each_group_member(storey, group, [&](int x, int y, int d, const node_members& members) {
        const beam_spec_record* setting = live_setting_at(storey, x, y, d);
        if (setting == nullptr) return;
        const bool log = members.winner()->kind == beam_log;
        if (first) {
            // The first setting found is the reference for the rest. A log's depth is dropped, as
            // its width alone gives the section, and the comparison below ignores it too.
            agreed = {setting->spec_width, log ? 0.0 : setting->spec_depth, setting->spec_grade,
                      log};
            first = false;
            return;
        }
        // Only state 3 has a second setting to compare.
        if (state != 3) return;
        if (std::fabs(setting->spec_width - agreed.width) > 0.0001 ||
            (!log && std::fabs(setting->spec_depth - agreed.depth) > 0.0001) ||
            setting->spec_grade != agreed.grade)
            agree = false;
    });
    return agree;
}

void apply_group_specification(int storey, int group, const group_setting& setting) {
    // Reaches members without a setting of their own as well, so a single setting decides the
    // section of its whole group. The grade goes into sized_grade, where section_at picks it up
    // during the group pass.
    for_each_group_member(storey, group, [&](int, int, int, const node_members& members) {
        for (int k = 0; k < members.count; ++k) {
            const member_fields& member = members.found[k];
            *member.design_width = static_cast<float>(setting.width);
            *member.design_depth =
                static_cast<float>(member.kind == beam_log ? setting.width : setting.depth);
            *member.sized_grade = static_cast<int16_t>(setting.grade);
        }
    });
}

int check_group_consistency(int storey, const std::vector<group_entry>& entries) {
    bool types_differ = false, settings_differ = false;
    // A type conflict does not end the check, so every group with differing types is reported and
    // the settings are still compared afterwards.
    for (const group_entry& entry : entries)
        if (entry.group > 0 && !group_types_agree(storey, entry.group)) {
            write_group_input_error(storey, entry.group, -1);
            types_differ = true;
        }
    for (const group_entry& entry : entries) {
        if (entry.group == 0 || entry.setting_state < 2) continue;
        group_setting setting;
        if (group_settings_agree(storey, entry.group, entry.setting_state, setting)) {
            // Written at once, group by group: agreeing groups have received their setting even if
            // another group makes the function return an error.
            apply_group_specification(storey, entry.group, setting);
        } else {
            write_group_input_error(storey, entry.group, 1);
            settings_differ = true;
        }
    }
    // Differing settings take precedence over differing types in the result; either one makes
    // design_storey_with_groups stop before it numbers the storey.
    return settings_differ ? 1 : types_differ ? -1 : 0;
}

// A member chosen for a group: its largest ratio, its design section and where it starts.
struct group_choice {
    // The start and the kind are kept so that apply_group_results can find this member again and
    // mark it.
    double ratio = 0, width = 0, depth = 0;
    int kind = 0, group = 0;
    int x = 0, y = 0, storey = 0, direction = 0;
};

group_choice choice_of(const section_type_record& section, double ratio, int group) {
    return {ratio,       section.design_width, section.design_depth, section.kind, group,
            section.x,   section.y,            section.storey,       section.direction};
}

// The largest ratio of the member's last scratch record, 0 without one.
double member_max_ratio(int x, int y, int storey, int d, int scratch_count) {
    // Place and direction are enough to identify the record, since check_storey_beams makes at
    // most one per start. A member whose setup failed has none and gets 0.
    double ratio = 0;
    for (int k = 0; k < scratch_count; ++k) {
        beam_check_record& record = result_lists.beam_check_scratch[static_cast<size_t>(k)];
        if (record.x() == x && record.y() == y && record.storey() == storey &&
            record.direction() == d)
            ratio = largest_ratio(record);
    }
    return ratio;
}

bool replaces_largest(const group_choice& kept, const section_type_record& section,
                      bool with_setting) {
    // Size means the diameter for a log and the depth for the rest; the width of a rectangular
    // section is not compared.
    const bool log = section.type == type_log;
    const double size = log ? section.design_width : section.design_depth;
    const double kept_size = log ? kept.width : kept.depth;
    if (size > kept_size + 0.0001) return true;
    // At equal size a member with a beam setting takes the place: with 24 kept, another 24
    // replaces it only if it has a setting. Among several with settings the last one stays.
    return with_setting && std::fabs(size - kept_size) <= 0.0001;
}

void apply_group_results(int storey, const std::vector<group_choice>& worst,
                         const std::vector<group_choice>& largest) {
    const int groups = static_cast<int>(worst.size()) - 1;
    for_each_member_start(storey, [&](int, int, int d, const node_record& node) {
        const node_members members = members_at(storey, node, d);
        for (int k = 0; k < members.count; ++k) {
            const member_fields& member = members.found[k];
            // At this point the section number still holds the group number written by
            // group_design_pass; 0 from the reset marks a member outside the groups.
            const int b = *member.section_number;
            if (b <= 0 || b > groups) continue;
            // A ratio above 1.0 hands the group the section of its most stressed member: 1.12
            // selects that member, while 0.95 selects the largest section in the group.
            const group_choice& entry = worst[static_cast<size_t>(b)].ratio > 1.0
                                            ? worst[static_cast<size_t>(b)]
                                            : largest[static_cast<size_t>(b)];
            // Looks up the member the section came from and marks it for the report. This is
            // repeated for each member of the group with the same effect.
            if (const node_record* at = grid_node(storey, entry.x, entry.y)) {
                const node_members chosen = members_at(storey, *at, entry.direction);
                if (const member_fields* representative = chosen.of_kind(entry.kind))
                    *representative->report_flag = 1;
            }
            *member.section_number = static_cast<int16_t>(entry.group);
            *member.design_width = static_cast<float>(entry.width);
            *member.design_depth = worst[static_cast<size_t>(b)].kind == beam_log
                                       ? 0.0f
                                       : static_cast<float>(entry.depth);
        }
    });
}

void group_design_pass(int storey, int storey_mode, std::vector<group_choice>& worst,
                       std::vector<group_choice>& largest) {
    // The ratios belong to the sections the members have before the group section is written, so
    // the verification has to precede apply_group_results.
    const int scratch_count = verify_storey(storey, storey_mode);
    for_each_member_start(storey, [&](int x, int y, int d, const node_record& node) {
        const node_members members = members_at(storey, node, d);
        const int g = members.group();
        section_type_record section;
        if (g == 0 || !section_at(storey, x, y, d, members, true, section)) return;
        const double ratio = member_max_ratio(x, y, storey, d, scratch_count);
        group_choice& worst_kept = worst[static_cast<size_t>(g)];
        // The kept ratio starts at 0 and the test is strict, so a member without a record never
        // becomes the worst, and on a tie the first one stays.
        if (ratio > worst_kept.ratio) worst_kept = choice_of(section, ratio, g);
        group_choice& largest_kept = largest[static_cast<size_t>(g)];
        if (replaces_largest(largest_kept, section, section.spec_no != 0))
            largest_kept = choice_of(section, ratio, g);
        // Every member at the node takes the node's group number, including one that has no group
        // itself.
        for (int k = 0; k < members.count; ++k)
            *members.found[k].section_number = static_cast<int16_t>(g);
    });
    // Runs after the walk because the choice for a group is final only once all its members have
    // been seen.
    apply_group_results(storey, worst, largest);
}

int design_storey_with_groups(int storey, int storey_mode, int group_max) {
    std::vector<group_choice> worst(static_cast<size_t>(group_max) + 1);
    std::vector<group_choice> largest(static_cast<size_t>(group_max) + 1);
    // Comes before the verification because it also writes the groups' settings into the members;
    // with an error the storey gets no section numbers.
    const int consistency = check_group_consistency(storey, count_group_members(storey, group_max));
    if (consistency != 0) return consistency;
    group_design_pass(storey, storey_mode, worst, largest);
    // Sections of the members outside the groups are numbered after the group numbers.
    std::vector<section_type_record> types(static_cast<size_t>(group_max));
    // With no ungrouped member the second verification is not needed; the groups' representatives
    // are marked already.
    if (!number_section_types(storey, types, true)) return 0;
    // Verified again because the sections were reassigned since the first pass. Grouped members
    // are left out here, as their representatives were chosen in apply_group_results.
    pick_representatives(storey, verify_storey(storey, storey_mode), true);
    return 0;
}

// The first depth of the table not below the depth, the last when none is; the depth
// itself with an empty table.
double rounded_to_table(double depth) {
    const int count = std::clamp(vkcom.beam_depth_count, 0, 64);
    if (count == 0) return depth;
    // Taking the first entry that is large enough gives the smallest such depth only if the table
    // ascends. With 18, 21 and 24 a depth of 18.5 becomes 21, and 26 becomes 24.
    for (int k = 0; k < count; ++k)
        if (vkcom.beam_depth_table[k] >= depth) return vkcom.beam_depth_table[k];
    return vkcom.beam_depth_table[count - 1];
}

struct storey_members {
    int starts = 0;
    int group_max = 0;
    int mode = 0;
};

storey_members survey_storey(int storey) {
    storey_members survey;
    // A storey left out here keeps mode 0, which design_beam_groups passes over.
    if (!beam_storey_is_timber(storey)) return survey;
    for_each_member_start(storey, [&](int, int, int d, const node_record& node) {
        ++survey.starts;
        survey.group_max = std::max(survey.group_max, members_at(storey, node, d).group());
    });
    // One grouped member is enough to send the whole storey through the group path.
    if (survey.starts > 0)
        survey.mode =
            survey.group_max > 0 ? beam_group_mode_with_groups : beam_group_mode_without_groups;
    return survey;
}

int group_storey_count() { return std::min(calc_storey_count(), storey_slot_count); }

}  // namespace

int find_section_type(const std::vector<section_type_record>& types,
                      const section_type_record& section, bool numbered_only) {
    for (size_t k = 0; k < types.size(); ++k) {
        // Blank entries only hold the places of group numbers and must not match a real section.
        if (numbered_only && types[k].number == 0) continue;
        // The position plus one doubles as the section number, which leaves 0 free for "not
        // found".
        if (same_section(types[k], section)) return static_cast<int>(k) + 1;
    }
    return 0;
}

void write_group_input_error(int storey, int group, int code) {
    char header[32];
    // The beams above a storey are named after the floor they carry: in a three-storey building
    // index 0 prints 2, index 1 prints 3 and index 2, the top one, gets the roof-beam heading.
    if (storey + 1 == calc_storey_count())
        std::snprintf(header, sizeof header, "入力エラー  小屋梁　");
    else
        std::snprintf(header, sizeof header, "入力エラー  %2d階梁　", storey + 2);
    char text[160];
    std::snprintf(text, sizeof text,
                  code == -1 ? "梁グループ番号[ %3d ]内に配置された横架材の種類が違う。"
                             : "梁グループ番号[ %3d ]内に配置された梁検定データの材種又はサイズが違う。",
                  group);
    append_warning_message(std::string(header) + text);
}

void round_beam_sections() {
    for (int storey = 0; storey < group_storey_count(); ++storey)
        for_each_member_start(storey, [&](int, int, int d, const node_record& node) {
            const node_members members = members_at(storey, node, d);
            for (int k = 0; k < members.count; ++k) {
                const member_fields& member = members.found[k];
                // Rounding starts from the sized depth and not from the last design section, so a
                // repeated run gives the same result and drops sections an earlier group step
                // wrote.
                const float rounded = static_cast<float>(rounded_to_table(*member.sized_depth));
                // A log's sized depth is its diameter, so the rounded value goes into the width
                // and the depth becomes 0; other members keep their sized width.
                const bool log = member.kind == beam_log;
                *member.design_width = log ? rounded : *member.sized_width;
                *member.design_depth = log ? 0.0f : rounded;
            }
        });
}

void reset_section_numbers() {
    auto reset = [](auto* table, int count) {
        if (table == nullptr) return;
        // Goes through the table itself and not the member starts, so records that are not live
        // are reset too.
        for (int k = 0; k < std::min(count, members_per_storey); ++k) {
            // The later steps depend on this 0: apply_group_results takes it to mean that a member
            // belongs to no group.
            table[k].design.section_number = 0;
            table[k].design.report_flag = 2;
        }
    };
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        reset(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey]);
        reset(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey]);
        reset(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey]);
    }
}

int design_beam_groups() {
    // A negative storey count would turn into a huge size when cast, so it is raised to 0 first.
    std::vector<storey_members> storeys(static_cast<size_t>(std::max(group_storey_count(), 0)));
    round_beam_sections();
    reset_section_numbers();
    int first_storeys_starts = 0;
    for (size_t storey = 0; storey < storeys.size(); ++storey) {
        storeys[storey] = survey_storey(static_cast<int>(storey));
        // Only starts on the first three storeys count towards the test below; members higher up
        // do not prevent the -99.
        if (storey < storeys_counted_for_members) first_storeys_starts += storeys[storey].starts;
    }
    // Rounding and reset have already taken effect when this returns.
    if (first_storeys_starts == 0) return -99;
    // The survey of all storeys is complete before any storey is designed. A storey with
    // conflicting groups has written its error to the warning log, and the loop goes on to the
    // next one.
    for (size_t storey = 0; storey < storeys.size(); ++storey) {
        const storey_members& survey = storeys[storey];
        const int index = static_cast<int>(storey);
        if (survey.mode == beam_group_mode_without_groups)
            design_storey_without_groups(index, survey.mode);
        else if (survey.mode == beam_group_mode_with_groups)
            design_storey_with_groups(index, survey.mode, survey.group_max);
        // Each storey starts with an empty scratch list, and none of its records remain after the
        // last storey.
        result_lists.beam_check_scratch = {};
    }
    return 0;
}
