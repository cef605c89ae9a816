// The size a PNG file declares in its header, for tests of saved pictures.
#pragma once

#include <string>
#include <utility>

namespace vk_test {

// Width and height from the header of PNG bytes; -1 when the bytes are not a PNG.
inline std::pair<long, long> png_size(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {-1, -1};
    auto big_endian = [&](size_t at) {
        long value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {big_endian(16), big_endian(20)};
}

}  // namespace vk_test
