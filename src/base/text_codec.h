#pragma once
// The character set of a record's texts. Record bytes are kept as they are;
// text the program adds to a record (a typed comment, a mark's symbol) is
// turned into the record's own bytes by its codec.

#include <string>
#include <string_view>

namespace vanto {

class TextCodec {
public:
    virtual ~TextCodec() = default;
    // The record's bytes for UTF-8 text; characters the set cannot hold
    // are transliterated or become '?'.
    virtual std::string encode(std::string_view utf8) const = 0;
    // UTF-8 for the record's bytes.
    virtual std::string decode(std::string_view bytes) const = 0;
};

}  // namespace vanto
