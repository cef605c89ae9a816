// The foundation-beam types of a storey.
#include "calc/foundation/foundation_beam_types.h"

#include "calc/foundation/foundation_beams.h"
#include "output/plan_grid.h"

namespace {

// Groups the beams of one storey into types. A key is read for each node and direction and looked
// up in the shared list, where it either raises a count or is appended. Keys match on exact
// equality of condition set, rising width and total height, and without a mat also on the slab and
// footing values; embedment is carried but not compared. Type numbers are 1-based, while reading a
// type back takes a zero-based index.
bool same_key(const foundation_beam_type_entry& a, const foundation_beam_type_entry& b) {
    const bool same_beam = a.set_number == b.set_number && a.rising_width == b.rising_width &&
                           a.total_height == b.total_height;
    if (vkcom.design_policy.mat_foundation_flag != 0) return same_beam;
    return same_beam && a.slab_thickness == b.slab_thickness &&
           a.footing_width == b.footing_width && a.strip_shape == b.strip_shape;
}

}  // namespace

int foundation_beam_type_key(int direction, int storey, int y, int x,
                             foundation_beam_type_entry& entry) {
    double width = 0.0;
    const int number = foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
    // No beam or a dummy returns -1 before anything is written to the entry.
    if (number <= 0 || dummy_foundation_beam_at_node(direction, storey, y, x) != 0) return -1;
    foundation_beam_record& beam = *foundation_beam(number);
    const double embedment = foundation_embedment_depth(number);
    entry.set_number = static_cast<int16_t>(beam.condition_set() + 1);
    entry.embedment = static_cast<float>(embedment);
    entry.rising_width = beam.rising_width();
    // Embedment is in m and the height in cm: 0.5 m and 80 cm give 130.
    entry.total_height = static_cast<float>(embedment * 100.0 + beam.rising_height());
    // With a mat these fields keep what the entry held before, which does no harm to matching
    // because the comparison skips them too.
    if (vkcom.design_policy.mat_foundation_flag == 0) {
        entry.strip_shape = static_cast<int16_t>(beam_strip_shape(beam));
        entry.slab_thickness = static_cast<float>(beam_slab_thickness(beam));
        entry.footing_width = beam.footing_width();
    }
    return 0;
}

int find_foundation_beam_type(const foundation_beam_type_entry& key) {
    const auto& types = foundation_work.foundation_beam_types;
    for (std::size_t k = 0; k < types.size(); ++k)
        if (same_key(types[k], key)) return static_cast<int>(k) + 1;
    // Not 0 but -1 means absent, so callers test for a result above 0.
    return -1;
}

int collect_foundation_beam_types(int storey, int& default_type) {
    auto& types = foundation_work.foundation_beam_types;
    // The list holds one storey at a time; type numbers from an earlier collection lose their
    // meaning here.
    types.clear();
    for (int x = 0; x <= figure_span_limit_x; ++x)
        for (int y = 0; y <= figure_span_limit_y; ++y)
            for (int direction = 0; direction < 2; ++direction) {
                foundation_beam_type_entry key;
                if (foundation_beam_type_key(direction, storey, y, x, key) != 0) continue;
                const int found = find_foundation_beam_type(key);
                if (found > 0) {
                    ++types[found - 1].beam_count;
                } else {
                    key.beam_count = 1;
                    types.push_back(key);
                }
            }
    default_type = 0;
    int most = 0;
    // The strict comparison lets the earliest type win a tie: counts 4, 7, 7 give type 2. An empty
    // list leaves the default at 0.
    for (std::size_t k = 0; k < types.size(); ++k)
        if (types[k].beam_count > most) {
            most = types[k].beam_count;
            default_type = static_cast<int>(k) + 1;
        }
    return static_cast<int>(types.size());
}

void get_foundation_beam_type_summary(int& default_type, int& type_count) {
    default_type = foundation_work.default_foundation_beam_type;
    type_count = foundation_work.foundation_beam_type_count;
}

void get_foundation_beam_type(int type_index, foundation_beam_type_entry& out) {
    const auto& types = foundation_work.foundation_beam_types;
    // An index out of range leaves the caller's entry as it was.
    if (type_index < 0 || type_index >= static_cast<int>(types.size())) return;
    // The caller's own count survives the copy: an entry with count 5 keeps 5 even if the type
    // counts 12 beams.
    const int kept_count = out.beam_count;
    out = types[type_index];
    out.beam_count = kept_count;
}
