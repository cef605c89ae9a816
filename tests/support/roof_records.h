// Roof data files built byte by byte in the tests: records, header blocks and whole files.
#pragma once

#include "calc/roof_load/roof_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vk_test {

inline std::string int32_bytes(int32_t value) {
    unsigned char bytes[4];
    set_image_int32(bytes, 0, value);
    return std::string(reinterpret_cast<char*>(bytes), 4);
}

// One record: storey tag, kind and a payload padded with zeros.
inline std::string roof_record(int storey_tag, int kind,
                               const std::string& payload = std::string()) {
    std::string bytes = int32_bytes(storey_tag) + int32_bytes(kind) + payload;
    bytes.resize(roof_file_record_size, '\0');
    return bytes;
}

// A header record whose block for `storey` (0-based) starts with the six counts.
inline std::string roof_header(int storey, const std::vector<int32_t>& counts) {
    std::string payload(roof_record_payload_size, '\0');
    for (size_t i = 0; i < counts.size(); ++i)
        payload.replace(roof_header_block_size * storey + 4 * i, 4, int32_bytes(counts[i]));
    return roof_record(0, 0, payload);
}

inline std::string roof_file_of(int32_t count, const std::vector<std::string>& records) {
    std::string bytes = int32_bytes(count);
    for (const std::string& r : records) bytes += r;
    return bytes;
}

// A byte pattern that stands for the roof program's own data in an item.
inline std::string byte_pattern(int size, int seed) {
    std::string bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return bytes;
}

// The record of a roof data file's bytes at `index`, record 0 the header.
inline std::string roof_record_at(const std::string& file, int index) {
    return file.substr(4 + static_cast<size_t>(index) * roof_file_record_size,
                       roof_file_record_size);
}

}  // namespace vk_test
