#pragma once
// The records of the path from the root to the shown item, root side first,
// with the numbers they show. A move keeps the number it counts; when move
// numbers restart inside a variation, the moves before the variation's
// start show none (0). The list holds the counted numbers and how many
// records stand before the restart, so that a restart further on or
// further back costs nothing however long the path is.

#include <cstddef>
#include <vector>

#include "record/variation_tree.h"

namespace vanto {

class PathRecords {
public:
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    // The record as shown.
    ElementRecord operator[](size_t i) const {
        ElementRecord r = records_[i];
        if (i < unnumbered_ && r.isMove()) r.number = 0;
        return r;
    }
    ElementRecord front() const { return (*this)[0]; }
    ElementRecord back() const { return (*this)[records_.size() - 1]; }
    // The number the move at i counts, shown or not.
    int countedNumber(size_t i) const { return records_[i].number; }

    void clear() {
        records_.clear();
        unnumbered_ = 0;
    }
    void reserve(size_t n) { records_.reserve(n); }
    size_t capacity() const { return records_.capacity(); }
    // A record with its counted number.
    void add(const ElementRecord& r) { records_.push_back(r); }
    void removeLast() {
        records_.pop_back();
        if (unnumbered_ > records_.size()) unnumbered_ = records_.size();
    }
    // Keeps the first `count` records.
    void truncate(size_t count) {
        if (count < records_.size()) records_.resize(count);
        if (unnumbered_ > records_.size()) unnumbered_ = records_.size();
    }
    // The moves among the first `count` records show no number.
    void setUnnumbered(size_t count) { unnumbered_ = count < records_.size() ? count : records_.size(); }
    size_t unnumbered() const { return unnumbered_; }

    friend bool operator==(const PathRecords& a, const PathRecords& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) return false;
        }
        return true;
    }

private:
    std::vector<ElementRecord> records_;
    size_t unnumbered_ = 0;
};

}  // namespace vanto
