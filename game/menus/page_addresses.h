#pragma once

#include <string_view>

namespace ruzar {

// Deployment settings: the pages the menus open in the system browser or store.
inline constexpr std::string_view kPrivacyPolicyUrl = "https://ruzar-avo-rored.example/privacy";
inline constexpr std::string_view kStorePageUrl = "https://ruzar-avo-rored.example/store";

}  // namespace ruzar
