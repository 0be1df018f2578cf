#pragma once
// The net play assistant's folder watch: another program saves the record
// of the game it plays into a folder, and the newest file that changed
// since the watch began (or since the last file it gave) is opened.

#include <filesystem>
#include <optional>
#include <string>

namespace vanto::net {

class FolderWatch {
public:
    using Clock = std::filesystem::file_time_type::clock;

    // Files changed before `since` are never given.
    explicit FolderWatch(std::filesystem::file_time_type since = Clock::now()) : kept_(since) {}

    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }

    // The newest regular file of the folder changed after the time kept,
    // which then becomes its time; none when nothing newer is there (or
    // the folder cannot be listed).
    std::optional<std::filesystem::path> check();

private:
    std::filesystem::path folder_;
    std::filesystem::file_time_type kept_;
};

}  // namespace vanto::net
