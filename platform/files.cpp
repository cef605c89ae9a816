/*
 * Does the program's file work on CP932 paths, turning each into the system's UTF-8 form just
 * before a system call. Reading goes through open_for_reading, which accepts regular files alone.
 * Writing goes through AtomicFileWriter: the bytes fill a temporary file beside the target, and
 * commit renames it into place, so a failed write leaves the old file as it was. The start folder
 * is shared state, "." until it is captured or set.
 */
#include "platform/files.h"

#include "platform/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string& start_folder_storage() {
    static std::string folder = ".";
    return folder;
}

// A new file, or an existing file that may be written; never a folder, which no rename of
// a file can replace.
bool is_writable_existing(const std::string& native) {
    // The access check is needed because rename asks for write permission on the folder, not on
    // the file, and would replace a read-only file.
    struct stat info;
    if (stat(native.c_str(), &info) != 0) return true;  // a new file
    return S_ISREG(info.st_mode) && access(native.c_str(), W_OK) == 0;
}

// The folder part in a form a file name can be appended to: "a/b.txt" gives "a", "b.txt" gives "."
// and "/b.txt" gives "/".
std::string folder_of(const std::string& native) {
    size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return native.substr(0, slash);
}

}  // namespace

void capture_start_folder() {
    // With a null buffer getcwd allocates the result, which is why it is freed here; free accepts
    // the null of a failed call.
    char* current = getcwd(nullptr, 0);
    start_folder_storage() = current ? program_path(current) : std::string(".");
    free(current);
}

const std::string& start_folder() { return start_folder_storage(); }

void set_start_folder(const std::string& cp932_folder) { start_folder_storage() = cp932_folder; }

std::string native_path(const std::string& cp932_path) { return cp932_to_utf8(cp932_path); }

std::string program_path(const std::string& native) { return utf8_to_cp932(native); }

bool file_exists(const std::string& cp932_path) {
    struct stat info;
    return stat(native_path(cp932_path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool folder_exists(const std::string& cp932_path) {
    struct stat info;
    return stat(native_path(cp932_path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool remove_file(const std::string& cp932_path) {
    return unlink(native_path(cp932_path).c_str()) == 0;
}

// The source is opened first, so a missing one leaves the target untouched. The copy gets the
// permissions of a new file, not those of the source.
bool copy_file(const std::string& from, const std::string& to) {
    FILE* in = open_for_reading(from);
    if (!in) return false;
    AtomicFileWriter writer(to);
    if (!writer.is_open()) {
        fclose(in);
        return false;
    }
    char buffer[65536];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (fwrite(buffer, 1, count, writer.stream()) != count) writer.mark_failed();
    }
    // fread returns 0 at the end and on an error alike; without this test a copy cut short by a
    // read error would be committed.
    if (ferror(in)) writer.mark_failed();
    fclose(in);
    return writer.commit();
}

FILE* open_for_reading(const std::string& cp932_path) {
    FILE* file = fopen(native_path(cp932_path).c_str(), "rb");
    if (!file) return nullptr;
    // A folder (or a device) opens on this system, but it is no file of ours: its size and
    // its reads mean nothing to a reader.
    struct stat info;
    // Checks the opened stream rather than the path, so the answer is about the very file that
    // will be read. errno is set after fclose, which could change it.
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool read_line(FILE* stream, std::string& line) {
    return read_bounded_line(stream, line, std::string::npos);
}

// Reads up to the line's end even when the bound is passed, dropping the excess, so the next call
// starts at the next line: with a bound of 3, "abcdef\r\n" gives "abc".
bool read_bounded_line(FILE* stream, std::string& line, std::size_t max_bytes) {
    line.clear();
    int c;
    bool any = false;
    // A "\r" kept beyond the bound still has to be known, so that "\r\n" is stripped whole.
    bool cut_after_return = false;
    while ((c = fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') {
            if (!cut_after_return && !line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        const bool kept = line.size() < max_bytes;
        if (kept) line.push_back(static_cast<char>(c));
        // With a bound of 3, "ab\r\r\n" gives "ab\r": the second "\r" was cut and belonged to the
        // line end, so the kept one must stay.
        cut_after_return = !kept && c == '\r';
    }
    // A last line without "\n" still counts as a line; false means that not one byte was left.
    return any;
}

bool write_line(FILE* stream, const std::string& line) {
    return fwrite(line.data(), 1, line.size(), stream) == line.size() &&
           fwrite("\r\n", 1, 2, stream) == 2;
}

// False after a failed read can leave the part already read in bytes; after a failed open it is
// empty.
bool read_whole_file(const std::string& cp932_path, std::string& bytes) {
    bytes.clear();
    FILE* stream = open_for_reading(cp932_path);
    if (!stream) return false;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, count);
    const bool read = !std::ferror(stream);
    std::fclose(stream);
    return read;
}

// Returns 0 for equal files, 1 for different ones, 2 when the first cannot be opened and 3 when
// the second cannot. EOF is compared like a byte, so "ab" against "abc" differs at the third read.
int compare_file_bytes(const std::string& first, const std::string& second) {
    FILE* a = open_for_reading(first);
    if (!a) return 2;
    FILE* b = open_for_reading(second);
    if (!b) {
        fclose(a);
        return 3;
    }
    int result = 0;
    for (;;) {
        int ca = fgetc(a);
        int cb = fgetc(b);
        if (ca != cb) {
            result = 1;
            break;
        }
        if (ca == EOF) break;
    }
    fclose(a);
    fclose(b);
    return result;
}

// On each failure stream_ stays null, which callers test through is_open before writing.
AtomicFileWriter::AtomicFileWriter(const std::string& cp932_target)
    : target_(native_path(cp932_target)) {
    if (!is_writable_existing(target_)) return;
    // The temporary file shares the target's folder because rename cannot cross file systems.
    std::string pattern = folder_of(target_) + "/.vk_write_XXXXXX";
    int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) return;
    // The finished file gets the ordinary permissions a new file of the user would have.
    mode_t mask = umask(0);
    // The mask can be read only by setting it, so the old one is put back at once. A mask of 022
    // then gives the file 0644 in place of mkstemp's 0600.
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    stream_ = fdopen(descriptor, "wb");
    if (!stream_) {
        close(descriptor);
        unlink(pattern.c_str());
        return;
    }
    temporary_ = pattern;
}

AtomicFileWriter::~AtomicFileWriter() { abandon(); }

// The data is flushed and synced before the rename, so the target's name does not move to bytes
// still waiting to be written. The stream is closed whatever the outcome, and a second call
// returns false.
bool AtomicFileWriter::commit() {
    if (!stream_) return false;
    bool ok = !failed_ && !ferror(stream_) && fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
    // fclose stands first so that it runs even when ok is already false.
    ok = (fclose(stream_) == 0) && ok;
    stream_ = nullptr;
    if (ok && rename(temporary_.c_str(), target_.c_str()) == 0) {
        temporary_.clear();
        return true;
    }
    unlink(temporary_.c_str());
    temporary_.clear();
    return false;
}

// Also run by the destructor, so a writer dropped without commit removes its temporary file; after
// commit both members are cleared and nothing happens.
void AtomicFileWriter::abandon() {
    if (stream_) {
        fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool write_file_atomically(const std::string& cp932_path, const std::string& bytes) {
    AtomicFileWriter writer(cp932_path);
    if (!writer.is_open()) return false;
    if (fwrite(bytes.data(), 1, bytes.size(), writer.stream()) != bytes.size())
        writer.mark_failed();
    return writer.commit();
}

// An empty result stands for a file that cannot be opened as well as for an empty one.
std::vector<std::string> read_text_lines(const std::string& cp932_path, std::size_t max_lines) {
    std::vector<std::string> lines;
    FILE* file = open_for_reading(cp932_path);
    if (!file) return lines;
    std::string line;
    while (lines.size() < max_lines && read_line(file, line)) lines.push_back(line);
    std::fclose(file);
    return lines;
}

// A failed line does not stop the loop, but the mark makes commit discard the whole file. No lines
// at all give an empty file.
bool write_text_lines(const std::string& cp932_path, const std::vector<std::string>& lines) {
    AtomicFileWriter writer(cp932_path);
    if (!writer.is_open()) return false;
    for (const std::string& line : lines)
        if (!write_line(writer.stream(), line)) writer.mark_failed();
    return writer.commit();
}

}  // namespace platform
