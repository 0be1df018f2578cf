/*
 * Resolves the per-user data folder and the read-only resource folder from environment variables,
 * falling back to home-relative and executable-relative paths.
 */
#include "app/data_folders.h"

#include <cstdlib>
#include <system_error>

namespace vanto {

namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path dataFolder() {
    if (auto dir = fromEnvironment("VANTO_DATA_DIR"); !dir.empty()) return dir;
    if (auto xdg = fromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "vanto";
    // If HOME is unset, fromEnvironment gives an empty path and the result is the relative
    // ".local/share/vanto".
    return fromEnvironment("HOME") / ".local" / "share" / "vanto";
}

std::filesystem::path resourceFolder() {
    if (auto dir = fromEnvironment("VANTO_RESOURCE_DIR"); !dir.empty()) return dir;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If /proc/self/exe cannot be read, the relative "resources" is resolved against the current
    // directory.
    if (ec) return "resources";
    return exe.parent_path() / "resources";
}

}  // namespace vanto
