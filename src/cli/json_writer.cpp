/*
 * Builds JSON text in out_ with a stack of open arrays and objects: key() and beforeValue() place
 * the commas and, in pretty mode, the newlines and indentation, while quote() escapes strings.
 * Inside an object each value must follow a key(), which the asserts check in debug builds. Every
 * value and closing bracket may hand the gathered text to the sink once flushBytes_ is reached, so
 * with a sink str() holds only the part not yet written.
 */
#include "cli/json_writer.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vanto::cli {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
size_t utf8Length(std::string_view text, size_t i) {
    // The lead byte fixes the length: C2..DF gives 2, E0..EF gives 3, F0..F4 gives 4; C0, C1 and
    // F5 and above can never start a sequence, and continuation bytes cannot either.
    const auto b = static_cast<unsigned char>(text[i]);
    size_t n = 0;
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) n = 3;
    else if (b >= 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    // A sequence cut short by the end of the text is not valid, so its bytes are escaped one by
    // one.
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    // Reading text[i + 1] is within bounds because n is at least 2 and the length check above
    // passed. For example E0 80 80 fails the overlong test and gives 0.
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    if (b == 0xE0 && b1 < 0xA0) return 0;   // overlong
    if (b == 0xED && b1 > 0x9F) return 0;   // surrogates
    if (b == 0xF0 && b1 < 0x90) return 0;   // overlong
    if (b == 0xF4 && b1 > 0x8F) return 0;   // beyond U+10FFFF
    return n;
}

}  // namespace

std::string JsonWriter::quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // Big enough for the longest escape written here, six characters plus the terminating NUL.
    char buf[8];
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out += buf;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        if (size_t n = utf8Length(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            std::snprintf(buf, sizeof buf, "\\udc%02x", c);
            out += buf;
            ++i;
        }
    }
    out += '"';
    return out;
}

void JsonWriter::newline() {
    // Compact output never gets line breaks; pretty output indents two spaces for each open level.
    if (!pretty_) return;
    out_ += '\n';
    out_.append(stack_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    // A value straight after a key gets no comma, because key() has already written one where
    // needed.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A top-level value needs no separator.
    if (stack_.empty()) return;
    assert(stack_.back().array && "object members need a key");
    if (!stack_.back().empty) out_ += ',';
    stack_.back().empty = false;
    newline();
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    stack_.push_back({false, true});
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    assert(!stack_.empty() && !stack_.back().array);
    const bool empty = stack_.back().empty;
    stack_.pop_back();
    // An empty container closes on the same line, giving {} rather than a brace on a new line.
    if (!empty) newline();
    out_ += '}';
    // In pretty mode the finished document ends with a newline.
    if (stack_.empty() && pretty_) out_ += '\n';
    flushIfFull();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    stack_.push_back({true, true});
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    assert(!stack_.empty() && stack_.back().array);
    const bool empty = stack_.back().empty;
    stack_.pop_back();
    if (!empty) newline();
    out_ += ']';
    if (stack_.empty() && pretty_) out_ += '\n';
    flushIfFull();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    assert(!stack_.empty() && !stack_.back().array);
    // Every member after the first is preceded by a comma; the level is then marked non-empty.
    if (!stack_.back().empty) out_ += ',';
    stack_.back().empty = false;
    newline();
    out_ += quote(name);
    out_ += pretty_ ? ": " : ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    out_ += quote(text);
    flushIfFull();
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    beforeValue();
    out_ += std::to_string(number);
    flushIfFull();
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    beforeValue();
    // JSON has no NaN or infinity, so these are written as null.
    if (!std::isfinite(number)) {
        out_ += "null";
        flushIfFull();
        return *this;
    }
    char buf[64];
    // std::to_chars writes the shortest text that reads back to the same double.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
    out_.append(buf, ec == std::errc() ? end : buf);
    flushIfFull();
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
    flushIfFull();
    return *this;
}

bool JsonWriter::finish() {
    // Without a sink the text stays in out_ for str() and nothing can fail; with a sink the buffer
    // is emptied after writing and the stream's state is returned.
    if (!sink_) return true;
    sink_->write(out_.data(), static_cast<std::streamsize>(out_.size()));
    out_.clear();
    return static_cast<bool>(*sink_);
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    flushIfFull();
    return *this;
}

}  // namespace vanto::cli
