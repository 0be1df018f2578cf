#include "record/id_text_map.h"

namespace vanto {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

void IdTextMap::add(uint32_t key, std::string text) {
    first_.try_emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(text));
}

const std::string* IdTextMap::find(uint32_t key) const {
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : &entries_[it->second].second;
}

std::string IdTextMap::get(uint32_t key) const {
    const std::string* stored = find(key);
    if (!stored) return {};
    std::string text = *stored;
    if (text.find("\"\\\\") != std::string::npos) {
        replaceAll(text, "\"\\\\r\\\\n\"", "\r\n");
        replaceAll(text, "\"\\\\n\\\\r\"", "\r\n");
        replaceAll(text, "\"\\\\n\"", "\r\n");
        replaceAll(text, "\"\\\\r\"", "\r\n");
    }
    return text;
}

void IdTextMap::set(uint32_t key, std::string text) {
    auto it = first_.find(key);
    if (it != first_.end()) {
        entries_[it->second].second = std::move(text);
    } else if (!text.empty()) {
        add(key, std::move(text));
    }
}

void IdTextMap::append(uint32_t key, std::string_view text) {
    auto it = first_.find(key);
    if (it != first_.end()) {
        entries_[it->second].second.append(text);
    } else {
        add(key, std::string(text));
    }
}

void IdTextMap::clear() {
    entries_.clear();
    first_.clear();
}

}  // namespace vanto
