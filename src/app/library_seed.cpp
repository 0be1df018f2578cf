#include "app/library_seed.h"

#include <system_error>

namespace vanto {

namespace {

bool copyNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) return false;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec) && !ec;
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
