// Counted sections of building-wide or per-storey records that the model keeps with their
// deleted entries in place: the file holds only the live ones.
#pragma once

#include "model/project_sections.h"
#include "model/value_lines.h"

// After the marker line. Writing puts the number of live records among the first `count`
// and then each live record in table order. Reading takes the count (a bad file when it is
// negative or above `capacity`), stores it in `count` and reads that many records into
// entries 0, 1, 2, ..., so saving and reopening compacts the table; a count that is not the
// number of records that follow makes the file bad (see read_counted_records).
// `exchange_record(record)` reads or writes one record and returns false when reading
// stopped short; a record read that `fits_model(record)` refuses makes the file bad.
// Returns 0 or bad_project_file.
template <typename Record, typename IsLive, typename ExchangeRecord, typename FitsModel>
int exchange_live_records(int mode, project_stream& file, Record* records, int& count, int capacity,
                          IsLive is_live, ExchangeRecord exchange_record, FitsModel fits_model) {
    if (mode != section_read_mode) {
        int live = 0;
        for (int entry = 0; entry < count; ++entry) live += is_live(records[entry]) ? 1 : 0;
        file.print("%d\n", live);
        for (int entry = 0; entry < count; ++entry)
            if (is_live(records[entry])) exchange_record(records[entry]);
        return 0;
    }
    int read_count = 0;
    const std::size_t count_at = file.position();
    if (!exchange_count_line(mode, file, read_count)) return 0;
    if (read_count < 0 || read_count > capacity) return refuse_value(file, count_at);
    count = read_count;
    return read_counted_records(file, count_at, read_count, [&](int entry) {
        const std::size_t record_at = file.position();
        if (!exchange_record(records[entry])) return false;
        if (fits_model(records[entry])) return true;
        refuse_value(file, record_at);
        return false;
    });
}
