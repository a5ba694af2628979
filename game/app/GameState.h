// Everything that outlives a scene: plain globals, read and written on the main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

extern bool isSound;
extern bool isSplashScreen;
extern bool isMainScreen;
extern bool FirstTimeLevel;
extern int32_t ViewNo;
extern int32_t SelectedMehndi;
extern int32_t tempNext;
extern float iSx;
extern float iSy;
extern float iDiffY;
extern float iDiffYBtn;
extern float bgS;
extern bool isHandMehndi;
extern bool isFullAd;
// Set by the host activity's native methods and the ad SDK's listener, which on a phone run on
// other threads than the game: atomic, so a flag set there is seen whole here.
extern std::atomic<bool> isStrip;
extern std::atomic<bool> isFbBanner;
extern std::atomic<bool> isFbFullAd;
extern int32_t SetItem[100];
extern std::string editName[10];

// Back to the values the globals have before any code runs (for tests).
void resetGameStateToLoadValues();
// The launch defaults (rows of SetItem, the henna target, the invitation names and date).
void storeLaunchDefaults();
