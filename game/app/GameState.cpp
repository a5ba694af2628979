// The globals' load values, and the defaults the launch stores.
#include "game/app/GameState.h"

// Holds the values that scenes hand to one another, with two functions that set them as a group.
// The reset repeats the initial values given here, so a changed initialiser has to be changed
// there too. The launch defaults overwrite a few entries and leave the others as they are, so they
// are not a full reset.
bool isSound = true;
bool isSplashScreen = true;
bool isMainScreen = true;
bool FirstTimeLevel = true;
int32_t ViewNo = 1;
int32_t SelectedMehndi = 1;
int32_t tempNext = 100;
float iSx = 1.0f;
float iSy = 1.0f;
float iDiffY = 0.0f;
float iDiffYBtn = 0.0f;
float bgS = 0.0f;
bool isHandMehndi = false;
bool isFullAd = false;
std::atomic<bool> isStrip = false;
std::atomic<bool> isFbBanner = false;
std::atomic<bool> isFbFullAd = false;
int32_t SetItem[100] = {};
std::string editName[10];

void resetGameStateToLoadValues()
{
    isSound = true;
    isSplashScreen = true;
    isMainScreen = true;
    FirstTimeLevel = true;
    ViewNo = 1;
    SelectedMehndi = 1;
    tempNext = 100;
    iSx = 1.0f;
    iSy = 1.0f;
    iDiffY = 0.0f;
    iDiffYBtn = 0.0f;
    bgS = 0.0f;
    isHandMehndi = false;
    isFullAd = false;
    isStrip = false;
    isFbBanner = false;
    isFbFullAd = false;
    for (int32_t& row : SetItem) row = 0;
    for (std::string& name : editName) name.clear();
}

void storeLaunchDefaults()
{
    SetItem[1] = 0;
    SetItem[2] = 0;
    // Rows 3 to 12 start at 1, unlike rows 1 and 2 above; row 0 and those from 13 on are not
    // touched.
    for (int row = 3; row <= 12; ++row) SetItem[row] = 1;
    isHandMehndi = true;
    // Entries count from 1, leaving slot 0 as it was. The date parts are text because they share
    // the array with the names.
    editName[1] = "Raj";
    editName[2] = "Simaran";
    editName[3] = "8";
    editName[4] = "3";
    editName[5] = "2018";
}
