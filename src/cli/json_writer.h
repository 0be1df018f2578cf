#pragma once
// A small streaming JSON writer for vanto-cli's results. Record texts and
// file names are bytes in whatever charset they use: valid UTF-8 passes
// through; any other byte XY is written as the lone surrogate \udcXY, which
// no real character can be, so the output is always valid JSON and a reader
// can tell such bytes from characters and restore them (Python's
// "surrogateescape" error handler does exactly that).

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::cli {

class JsonWriter {
public:
    // Collects the document in memory (str()).
    explicit JsonWriter(bool pretty = true) : pretty_(pretty) {}
    // Writes the document to sink as it goes, whenever flushBytes have
    // gathered, so that a large document is never held whole; finish()
    // writes the rest. The bytes are those str() would hold.
    JsonWriter(bool pretty, std::ostream& sink, size_t flushBytes = size_t{64} << 10)
        : pretty_(pretty), sink_(&sink), flushBytes_(flushBytes) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(unsigned number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(double number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    template <typename T>
    JsonWriter& field(std::string_view name, const T& v) { return key(name).value(v); }

    // The document so far (without a sink).
    const std::string& str() const { return out_; }
    // Writes what is gathered to the sink; false when the sink has failed.
    bool finish();

    static std::string quote(std::string_view text);

private:
    void beforeValue();
    void newline();
    // Hands the gathered bytes to the sink once there are enough.
    void flushIfFull() {
        if (sink_ && out_.size() >= flushBytes_) finish();
    }

    struct Level { bool array; bool empty; };
    std::string out_;
    std::vector<Level> stack_;
    bool pretty_;
    bool afterKey_ = false;
    std::ostream* sink_ = nullptr;
    size_t flushBytes_ = 0;
};

}  // namespace vanto::cli
