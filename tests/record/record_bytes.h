#pragma once
// Builds the bytes of a record file field by field, so that a test shows the
// layout it checks.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vanto::test {

class RecordBytes {
public:
    explicit RecordBytes(size_t size = 0) : bytes_(size, '\0') {}
    // Writes text at offset, growing the buffer with zero bytes as needed.
    RecordBytes& put(size_t offset, std::string_view text) {
        if (bytes_.size() < offset + text.size()) bytes_.resize(offset + text.size(), '\0');
        bytes_.replace(offset, text.size(), text);
        return *this;
    }
    RecordBytes& put(size_t offset, std::initializer_list<int> values) {
        std::string text;
        for (int v : values) text += static_cast<char>(v);
        return put(offset, text);
    }
    // Appends at the end.
    RecordBytes& append(std::initializer_list<int> values) { return put(bytes_.size(), values); }
    RecordBytes& append(std::string_view text) { return put(bytes_.size(), text); }
    size_t size() const { return bytes_.size(); }
    const std::string& str() const { return bytes_; }
    operator std::string_view() const { return bytes_; }

private:
    std::string bytes_;
};

// Lines joined with CR LF, ending in one.
inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace vanto::test
