#include "app/library_seed.h"

#include <system_error>

namespace vanto {

namespace {

// Copies to a temporary name and links that to the target, which fails
// when the target exists: an interrupted copy never leaves a half library
// under the real name (which would then stop every later copy).
bool copyNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) return false;
    const auto temp = to.parent_path() / ("." + to.filename().string() + ".seed");
    std::filesystem::remove(temp, ec);
    if (!std::filesystem::copy_file(from, temp, std::filesystem::copy_options::none, ec) || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The seeds are read-only resources; the user's libraries are written.
    std::filesystem::permissions(temp,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::create_hard_link(temp, to, ec);
    const bool linked = !ec;
    std::filesystem::remove(temp, ec);
    return linked;
}

}  // namespace

bool prepareLibraryFiles(const std::filesystem::path& resourceDir,
                         const std::filesystem::path& dataDir) {
    std::error_code ec;
    if (std::filesystem::exists(dataDir / "GoDb.db", ec)) return false;
    const auto libraries = dataDir / "MyGoDb";
    std::filesystem::create_directories(libraries, ec);
    if (!copyNew(resourceDir / "GoTeach1.db", libraries / "GoTeach.db")) return false;
    copyNew(resourceDir / "GoDb1.db", libraries / "GoDb.db");
    copyNew(resourceDir / "GoData1.db", libraries / "GoData.db");
    return true;
}

}  // namespace vanto
