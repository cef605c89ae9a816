// What the result sections share: runs of twenty-value lines, the count line and records of
// a fixed table, and heap lists that grow only as far as the file fills them.
#pragma once

#include "model/project_sections.h"
#include "model/value_lines.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <vector>

// What became of a record group, a count line or a whole list.
enum class exchange_outcome {
    done,
    stopped,        // a value did not scan; the rest of the section is given up
    out_of_range,   // the file breaks a capacity of the model: a bad file
    out_of_memory,  // a heap list could not grow
};

// The routine result of an outcome: a bad file for a broken capacity, else 0.
int section_result(exchange_outcome outcome);

// The lines in order; false at the first that does not scan.
bool exchange_lines(int mode, project_stream& file, std::initializer_list<value_line> lines);

// The outcome of a record group whose lines all scanned, or not.
inline exchange_outcome group_outcome(bool scanned) {
    return scanned ? exchange_outcome::done : exchange_outcome::stopped;
}

// `rows` lines of twenty "%hd" values, or of twenty "%g" values, from `values` on.
bool exchange_short_rows(int mode, project_stream& file, int16_t* values, int rows);
bool exchange_real_rows(int mode, project_stream& file, float* values, int rows);

// The count line and records 0 .. count - 1 of a fixed table of `capacity` records. Reading
// stores the count read in `count`; a count below 0 or above `capacity` is out_of_range and
// no record is read, and so is a count beyond the records that follow it.
exchange_outcome exchange_table_records(
    int mode, project_stream& file, int& count, int capacity,
    const std::function<exchange_outcome(int index)>& exchange_record);

// The count line and the records of a heap list. Writing writes the records the list holds,
// `count` of them at most. Reading replaces the list: it grows it record by record up to
// the count line's number, and then adds four zero spare records, to an empty list too when
// `empty_list_exists`; `count` becomes the number of records read. A group that does not
// scan before the count is reached makes the file a bad one (out_of_range). A list that
// cannot grow is released with count 0.
template <typename Record>
exchange_outcome exchange_heap_list(
    int mode, project_stream& file, std::vector<Record>& list, int& count, bool empty_list_exists,
    const std::function<exchange_outcome(Record&)>& exchange_group) {
    if (mode != section_read_mode) {
        int written = std::clamp(count, 0, static_cast<int>(list.size()));
        exchange_count_line(mode, file, written);
        for (int index = 0; index < written; ++index) exchange_group(list[index]);
        return exchange_outcome::done;
    }
    std::vector<Record>().swap(list);
    count = 0;
    int claimed = 0;
    if (!exchange_count_line(mode, file, claimed)) return exchange_outcome::stopped;
    exchange_outcome outcome = exchange_outcome::done;
    try {
        while (count < claimed && outcome == exchange_outcome::done) {
            Record record{};
            outcome = exchange_group(record);
            if (outcome == exchange_outcome::stopped) {
                // The count names records the file does not hold: a damaged file.
                std::vector<Record>().swap(list);
                count = 0;
                return exchange_outcome::out_of_range;
            }
            list.push_back(record);
            ++count;
        }
        constexpr int spare_records = 4;
        if (count > 0 || empty_list_exists) list.resize(list.size() + spare_records);
    } catch (const std::bad_alloc&) {
        std::vector<Record>().swap(list);
        count = 0;
        return exchange_outcome::out_of_memory;
    }
    return outcome;
}

// A section that holds one heap list of records which have no dead-record rule: its marker,
// its count line and its records. An empty list is left without spare records.
template <typename Record>
int exchange_list_section(int mode, project_stream& file, int marker, std::vector<Record>& list,
                          int& count, exchange_outcome (*lines)(int, project_stream&, Record&)) {
    exchange_marker_line(mode, file, marker);
    return section_result(exchange_heap_list<Record>(
        mode, file, list, count, false, [&](Record& record) { return lines(mode, file, record); }));
}

// The storey slots of the storey results that the file carries: one more than the storeys,
// the penthouse included.
int written_storey_slots();
