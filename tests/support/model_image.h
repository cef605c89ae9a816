// A copy of the building model's storage: the record, the whole building's member tables
// and grids, the zone copies and which zone and analysis case are current. A test takes one
// to put the model back as it was, or to compare two models byte for byte.
#pragma once

#include "model/building_model.h"
#include "platform/fixed_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace vk_test {

class ModelImage {
public:
    // The model's pages that hold anything (a page of zero bytes, as most of the large
    // tables are, is left out and stands for itself).
    static ModelImage take() {
        ModelImage image;
        std::size_t offset = 0;
        for (const region& r : regions()) {
            const auto* bytes = static_cast<const unsigned char*>(r.start);
            for (std::size_t start = 0; start < r.size; start += page_bytes) {
                const std::size_t length = std::min(page_bytes, r.size - start);
                if (!all_zero(bytes + start, length))
                    image.pages_.push_back({offset + start, {bytes + start, bytes + start + length}});
            }
            offset += r.size;
        }
        return image;
    }

    // Puts the model back: zero bytes where the image holds no page (writing only pages that
    // hold something), then the image's pages.
    void put_back() const {
        std::size_t offset = 0;
        auto page = pages_.begin();
        for (const region& r : regions()) {
            platform::clear_fixed_table(r.start, r.size);
            auto* bytes = static_cast<unsigned char*>(r.start);
            for (; page != pages_.end() && page->offset < offset + r.size; ++page)
                std::memcpy(bytes + (page->offset - offset), page->bytes.data(), page->bytes.size());
            offset += r.size;
        }
    }

    // How many bytes differ from the other image's (0 for the same model).
    std::size_t bytes_differing_from(const ModelImage& other) const {
        std::size_t differing = 0;
        auto mine = pages_.begin();
        auto theirs = other.pages_.begin();
        while (mine != pages_.end() || theirs != other.pages_.end()) {
            if (theirs == other.pages_.end() || (mine != pages_.end() && mine->offset < theirs->offset)) {
                differing += nonzero_bytes(mine->bytes);
                ++mine;
            } else if (mine == pages_.end() || theirs->offset < mine->offset) {
                differing += nonzero_bytes(theirs->bytes);
                ++theirs;
            } else {
                for (std::size_t k = 0; k < mine->bytes.size(); ++k)
                    if (mine->bytes[k] != theirs->bytes[k]) ++differing;
                ++mine;
                ++theirs;
            }
        }
        return differing;
    }

private:
    static constexpr std::size_t page_bytes = 4096;

    struct region {
        void* start;
        std::size_t size;
    };

    struct page {
        std::size_t offset;  // from the start of the first region
        std::vector<unsigned char> bytes;
    };

    static bool all_zero(const unsigned char* bytes, std::size_t length) {
        static const unsigned char zeros[page_bytes] = {};
        return std::memcmp(bytes, zeros, length) == 0;
    }

    static std::size_t nonzero_bytes(const std::vector<unsigned char>& bytes) {
        return static_cast<std::size_t>(
            std::count_if(bytes.begin(), bytes.end(), [](unsigned char byte) { return byte != 0; }));
    }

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

    std::vector<page> pages_;
};

}  // namespace vk_test
