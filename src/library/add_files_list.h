#pragma once
// The Init Files Index dialog's two lists before a teaching import: the
// files found ("File Index") on the left, the chosen ones ("New File
// Index") on the right. Rows are deleted, moved up and down, and moved
// across; Load imports the right list when it has rows, else the left.

#include <cstddef>
#include <string>
#include <vector>

namespace vanto::library {

class AddFilesList {
public:
    explicit AddFilesList(std::vector<std::string> files) : left_(std::move(files)) {}

    const std::vector<std::string>& left() const { return left_; }
    const std::vector<std::string>& right() const { return right_; }

    // Rows are positions in the list named; out-of-range rows are ignored.
    void remove(bool right, std::vector<size_t> rows);
    // Swaps a single row with its neighbour; the row's new position, or
    // the same row when it cannot move.
    size_t move(bool right, size_t row, bool up);
    // Appends the rows (in list order) to the other list and takes them out.
    void moveAcross(bool fromRight, std::vector<size_t> rows);

    // What Load imports.
    const std::vector<std::string>& chosen() const { return right_.empty() ? left_ : right_; }

private:
    std::vector<std::string>& list(bool right) { return right ? right_ : left_; }

    std::vector<std::string> left_;
    std::vector<std::string> right_;
};

}  // namespace vanto::library
