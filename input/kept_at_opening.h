// A part of the model as it stood when a dialog opened. A dialog that writes the model as
// the user turns its pages (a zone tab, a set tab) puts that part back when it is closed
// without its OK, so that Esc and the close box leave the project as they found it.
#pragma once

#include <cstring>
#include <type_traits>

template <class Value>
class kept_at_opening {
    static_assert(std::is_trivially_copyable_v<Value>, "kept as its bytes");

public:
    explicit kept_at_opening(Value& value) : value_(value) { keep(); }
    void keep() { std::memcpy(&kept_, &value_, sizeof(Value)); }
    void put_back() const { std::memcpy(&value_, &kept_, sizeof(Value)); }

private:
    Value& value_;
    Value kept_;
};
