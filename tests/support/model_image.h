// A copy of the building model's storage: the record, the whole building's member tables
// and grids, the zone copies and which zone and analysis case are current. A test takes one
// to put the model back as it was, or to compare two models byte for byte.
#pragma once

#include "model/building_model.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace vk_test {

class ModelImage {
public:
    static ModelImage take() {
        ModelImage image;
        for (const region& r : regions()) {
            const auto* bytes = static_cast<const unsigned char*>(r.start);
            image.bytes_.insert(image.bytes_.end(), bytes, bytes + r.size);
        }
        return image;
    }

    void put_back() const {
        std::size_t offset = 0;
        for (const region& r : regions()) {
            std::memcpy(r.start, bytes_.data() + offset, r.size);
            offset += r.size;
        }
    }

    // How many bytes differ from the other image's (0 for the same model).
    std::size_t bytes_differing_from(const ModelImage& other) const {
        std::size_t differing = 0;
        for (std::size_t k = 0; k < bytes_.size() && k < other.bytes_.size(); ++k)
            if (bytes_[k] != other.bytes_[k]) ++differing;
        return differing;
    }

private:
    struct region {
        void* start;
        std::size_t size;
    };

    static std::vector<region> regions() {
        return {{&vkcom, sizeof vkcom},
                {&column_tables, sizeof column_tables},
                {&beam_tables, sizeof beam_tables},
                {&case_bearing_wall_tables, sizeof case_bearing_wall_tables},
                {&wall_tables, sizeof wall_tables},
                {&beam_spec_table, sizeof beam_spec_table},
                {&floor_cell_grid, sizeof floor_cell_grid},
                {&node_grid, sizeof node_grid},
                {&zone_node_grids, sizeof zone_node_grids},
                {&zone_bearing_wall_tables, sizeof zone_bearing_wall_tables},
                {&zone_wall_tables, sizeof zone_wall_tables},
                {&zone_beam_tables, sizeof zone_beam_tables},
                {&zone_model_snapshots, sizeof zone_model_snapshots},
                {&whole_building_backup, sizeof whole_building_backup},
                {&whole_building_w_h, sizeof whole_building_w_h},
                {&whole_building_k_h, sizeof whole_building_k_h},
                {&current_zone, sizeof current_zone},
                {&current_analysis_case, sizeof current_analysis_case}};
    }

    std::vector<unsigned char> bytes_;
};

}  // namespace vk_test
