/*
 * Formats DXF lines and passes them to an atomic file writer. A failed line only marks the writer,
 * so callers need not test each write; the outcome shows in close.
 */
#include "output/dxf_stream.h"

#include "platform/text.h"

bool dxf_stream::open(const std::string& cp932_path) {
    // Kept local until it is known to be open, so a failure leaves the member and the count
    // unchanged.
    auto writer = std::make_unique<platform::AtomicFileWriter>(cp932_path);
    if (!writer->is_open()) return false;
    writer_ = std::move(writer);
    entities_ = 0;
    return true;
}

void dxf_stream::write_line(const std::string& bytes) {
    if (writer_ && !platform::write_line(writer_->stream(), bytes)) writer_->mark_failed();
}

void dxf_stream::write_group_code(int code) {
    write_line(platform::format_text("%3d", code));
}

void dxf_stream::write_entity_start() {
    if (writer_) ++entities_;
    write_line(platform::format_text("%d", 0));
}

void dxf_stream::write_number(double value) {
    write_line(platform::format_text("%f", value));
}

bool dxf_stream::close() {
    if (!writer_) return false;
    bool written = writer_->commit();
    writer_.reset();
    return written;
}

void dxf_stream::abandon() {
    if (writer_) writer_->abandon();
    writer_.reset();
}
