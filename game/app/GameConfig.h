// Configuration fixed at build time: the web addresses and the host activity's class.
#pragma once

namespace GameConfig {

// The maker's developer page in the app store ("more games") and the privacy policy.
inline constexpr const char* kMoreGamesUrl = "https://play.google.com/store/apps/developer?id=Solvene";
inline constexpr const char* kPrivacyPolicyUrl = "https://solvene.example.com/privacy-policy.html";
// The Java class whose static methods the library calls.
inline constexpr const char* kHostActivityClass = "com/solvene/wedding/AppActivity";

}  // namespace GameConfig
