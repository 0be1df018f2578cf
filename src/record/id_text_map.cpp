#include "record/id_text_map.h"

#include <algorithm>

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

void IdTextMap::markPresent(uint32_t key) {
    if (key >= kFilterLimit) return;
    const size_t word = key >> 6;
    if (word >= present_.size()) present_.resize(std::max<size_t>(word + 1, present_.size() * 2), 0);
    present_[word] |= uint64_t{1} << (key & 63);
}

long long IdTextMap::firstIndex(uint32_t key) const {
    if (key < kFilterLimit) {
        const size_t word = key >> 6;
        if (word >= present_.size() || !(present_[word] >> (key & 63) & 1)) return -1;
    }
    auto it = std::lower_bound(ordered_.begin(), ordered_.end(), key,
                               [](const std::pair<uint32_t, size_t>& e, uint32_t k) { return e.first < k; });
    if (it != ordered_.end() && it->first == key) return static_cast<long long>(it->second);
    if (others_.empty()) return -1;
    auto other = others_.find(key);
    return other == others_.end() ? -1 : static_cast<long long>(other->second);
}

void IdTextMap::add(uint32_t key, std::string text) {
    if (watcher_) watcher_->entryChanging(*this, key);
    if (ordered_.empty() || key > ordered_.back().first) {
        ordered_.emplace_back(key, entries_.size());
        markPresent(key);
    } else if (firstIndex(key) < 0) {
        others_.emplace(key, entries_.size());
        markPresent(key);
    }
    entries_.emplace_back(key, std::move(text));
}

const std::string* IdTextMap::find(uint32_t key) const {
    const long long at = firstIndex(key);
    return at < 0 ? nullptr : &entries_[static_cast<size_t>(at)].second;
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
    if (watcher_) watcher_->entryChanging(*this, key);
    const long long at = firstIndex(key);
    if (at >= 0) {
        entries_[static_cast<size_t>(at)].second = std::move(text);
    } else if (!text.empty()) {
        add(key, std::move(text));
    }
}

void IdTextMap::append(uint32_t key, std::string_view text) {
    if (watcher_) watcher_->entryChanging(*this, key);
    const long long at = firstIndex(key);
    if (at >= 0) {
        entries_[static_cast<size_t>(at)].second.append(text);
    } else {
        add(key, std::string(text));
    }
}

void IdTextMap::clear() {
    entries_.clear();
    ordered_.clear();
    others_.clear();
    present_.clear();
}

}  // namespace vanto
