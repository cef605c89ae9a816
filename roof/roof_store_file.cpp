// The roof data file as the roof program reads it at start and writes it at close.
#include "roof/roof_store_file.h"

#include "calc/roof_load/roof_file.h"
#include "roof/roof_store.h"

#include <chrono>
#include <thread>
#include <vector>

namespace roof {

std::string project_name;

namespace {

constexpr int write_attempts = 10;
constexpr auto pause_between_attempts = std::chrono::milliseconds(100);

}  // namespace

int read_roof_store_file(int storey, roof_storey* target) {
    std::vector<unsigned char> records;
    const int read = read_roof_file(project_name, records);
    if (read < 0) return read;
    return unpack_roof_store(storey, records.data(), read, target, roof_store_slot_count);
}

bool write_roof_store_file(const roof_storey* store) {
    const std::vector<unsigned char> records = pack_roof_image(store, roof_store_slot_count);
    const int record_count = static_cast<int>(records.size() / roof_file_record_size);
    for (int attempt = 1; attempt <= write_attempts; ++attempt) {
        const int written = write_roof_file(project_name, records.data(), record_count);
        if (written == 1) return true;
        report_roof_file_error(roof_write_error_text(project_name));
        // A file that cannot be created at all stays so however often it is tried.
        if (written == 0) return false;
        if (attempt < write_attempts) std::this_thread::sleep_for(pause_between_attempts);
    }
    return false;
}

}  // namespace roof
