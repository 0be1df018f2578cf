/*
 * Scans the watched folder once per call for the regular file written last after the kept time,
 * then moves the kept time up to it, so a file is given again only after a newer write.
 */
#include "network/net_assistant.h"

#include <system_error>

namespace vanto::net {

std::optional<std::filesystem::path> FolderWatch::check() {
    if (folder_.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_, ec);
    if (ec) return std::nullopt;
    std::optional<std::filesystem::path> newest;
    // Starting from kept_ means only strictly newer times win; a file with an equal time is
    // skipped.
    std::filesystem::file_time_type newestTime = kept_;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A stepping error ends the scan, but the best file found so far is still returned.
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::file_time_type time = it->last_write_time(ec);
        if (ec) continue;
        if (time > newestTime) {
            newestTime = time;
            newest = it->path();
        }
    }
    if (newest) kept_ = newestTime;
    return newest;
}

}  // namespace vanto::net
