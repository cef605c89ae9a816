// Files of the system: paths, reading, the atomic writer and byte comparison.
//
// Paths are CP932 text with '/' separators, as the program keeps them; they are converted
// to the file system's UTF-8 only here, when a file is opened or listed. Every file the
// programs write goes through AtomicFileWriter, so that a failed write never damages the
// file that was there before.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The folder the program started in: captured once at program start, where the master
// tables, list files and recovery copies are always opened. "." until captured.
void capture_start_folder();
const std::string& start_folder();
// Points the start folder elsewhere (tests, and programs that are told where they run).
void set_start_folder(const std::string& cp932_folder);

// The file system's (UTF-8) form of a CP932 path, and back.
std::string native_path(const std::string& cp932_path);
std::string program_path(const std::string& native);

bool file_exists(const std::string& cp932_path);
bool folder_exists(const std::string& cp932_path);
bool remove_file(const std::string& cp932_path);
// Copies a file through the atomic writer; false when either side fails.
bool copy_file(const std::string& from, const std::string& to);

// Opens a file for reading only ("rb"); null when it cannot be opened, and for anything
// that is not a plain file (a folder of that name reads as a file that cannot be opened).
// Close with fclose.
FILE* open_for_reading(const std::string& cp932_path);

// Reads one line, without its line end: only a real "\r\n" or "\n" is stripped, and a last
// line without a line end is kept whole. False at the end of the file with nothing read.
bool read_line(FILE* stream, std::string& line);
// read_line for files from outside: keeps at most `max_bytes` bytes of the line and skips
// the rest of it up to its line end.
bool read_bounded_line(FILE* stream, std::string& line, std::size_t max_bytes);

// Writes a line followed by "\r\n". False on a write error.
bool write_line(FILE* stream, const std::string& line);

// The whole content of a file as bytes; false when it cannot be read.
bool read_whole_file(const std::string& cp932_path, std::string& bytes);

// Compares two files byte for byte: 0 equal, 1 different (a prefix counts as different),
// 2 the first cannot be opened, 3 the second cannot be opened.
int compare_file_bytes(const std::string& first, const std::string& second);

// Writes a file through a temporary file in the same folder. The caller writes to
// stream(); commit() checks every write, flushes, syncs, closes and renames over the
// target. Until commit() succeeds the target is untouched; a writer destroyed without a
// successful commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& cp932_target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the temporary file could not be made, or the target exists and may not
    // be written (a read-only file, or a folder of that name).
    bool is_open() const { return stream_ != nullptr; }
    FILE* stream() { return stream_; }
    // Marks the output failed (a writer that saw an error of its own).
    void mark_failed() { failed_ = true; }
    // Finishes the file. True only when every byte reached the target's place.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void abandon();

private:
    std::string target_;
    std::string temporary_;
    FILE* stream_ = nullptr;
    bool failed_ = false;
};

// Writes `bytes` to a file through the atomic writer.
bool write_file_atomically(const std::string& cp932_path, const std::string& bytes);

// The lines of a text file as read_line reads them, at most `max_lines`; none when the
// file cannot be opened.
std::vector<std::string> read_text_lines(const std::string& cp932_path,
                                         std::size_t max_lines = SIZE_MAX);
// Writes the lines, each followed by "\r\n", through the atomic writer. False when the
// file could not be written; the old file is then kept as it was.
bool write_text_lines(const std::string& cp932_path, const std::vector<std::string>& lines);

}  // namespace platform
