#pragma once
// A small streaming JSON writer for vanto-cli's results. Record texts and
// file names are bytes in whatever charset they use: valid UTF-8 passes
// through; any other byte XY is written as the lone surrogate \udcXY, which
// no real character can be, so the output is always valid JSON and a reader
// can tell such bytes from characters and restore them (Python's
// "surrogateescape" error handler does exactly that).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::cli {

class JsonWriter {
public:
    explicit JsonWriter(bool pretty = true) : pretty_(pretty) {}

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

    const std::string& str() const { return out_; }

    static std::string quote(std::string_view text);

private:
    void beforeValue();
    void newline();

    struct Level { bool array; bool empty; };
    std::string out_;
    std::vector<Level> stack_;
    bool pretty_;
    bool afterKey_ = false;
};

}  // namespace vanto::cli
