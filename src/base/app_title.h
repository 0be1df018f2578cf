#pragma once
// The program's name as settings, window titles and messages use it. The
// per-user settings live under organisation "Go", application
// "VanteloKifuStudio 8.74".

namespace vanto {

inline constexpr const char* kOrganisation = "Go";
inline constexpr const char* kApplication = "VanteloKifuStudio 8.74";

}  // namespace vanto
