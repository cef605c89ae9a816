// The DXF drawing file being written: CP932 lines ending "\r\n", numbers in the C locale.
//
// The file is written beside its target and renamed over it only when every line and the
// close succeeded, so a failed export leaves an older drawing as it was.
#pragma once

#include "platform/files.h"

#include <memory>
#include <string>

class dxf_stream {
public:
    // False when the file cannot be made (nothing is then open).
    bool open(const std::string& cp932_path);
    bool is_open() const { return writer_ != nullptr; }

    // Each writes one line; nothing happens while no file is open.
    void write_line(const std::string& bytes);
    void write_group_code(int code);  // right-aligned in three characters ("  8")
    void write_entity_start();        // the group code 0 that opens an entity ("0")
    // The entities begun since the file was opened.
    int entity_count() const { return entities_; }
    void write_number(double value);  // six decimals ("27100.000000")

    // Finishes the file; true only when every line reached the target. Nothing is open
    // afterwards.
    bool close();
    // Drops the file unwritten: the target stays as it was. Nothing is open afterwards.
    void abandon();

private:
    std::unique_ptr<platform::AtomicFileWriter> writer_;
    int entities_ = 0;
};
