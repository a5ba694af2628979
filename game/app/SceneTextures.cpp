// Generated from what each scene's build loads: tests/game/scene_textures_test.cpp prints the
// lists when a scene changes.
#include "game/app/SceneTextures.h"

#include <map>

// Supplies the names of the pictures a scene needs, so that the loading scene can have them
// decoded before the scene is built. Loading passes the stored route code and hands the resulting
// list to the texture cache; nothing is loaded here. The tables are built on the first call and
// then stay unchanged until the program ends, so the returned references remain valid after the
// call. Pictures for the card scene come from a function of their own, which takes no code.
const std::vector<std::string>& sceneTexturesOfRoute(int32_t code)
{
    // The keys are the codes NextScene1 handles. Codes 3 and 50 build the same scene and have
    // equal lists, while 7 and 8 share a class but need different pictures because of
    // isHandMehndi. The lists cover what a scene loads as it is built, not what it may show later:
    // code 100 has HomeFire1.png but not the other 24 frames, and uiSoundOn.png, with which the
    // button is created, but not uiSoundOff.png. Names are sorted by character code, so
    // Level10.jpg comes before Level2.jpg and capitals before small letters; the lookup does not
    // depend on that order.
    static const std::map<int32_t, std::vector<std::string>> kTextures = {
        {0, {"Level1.jpg", "Level10.jpg", "Level11.jpg", "Level2.jpg", "Level3.jpg", "Level4.jpg",
            "Level5.jpg", "Level6.jpg", "Level7.jpg", "Level8.jpg", "Level9.jpg", "LevelBg.jpg", "Strip.png",
            "uiHome.png"}},
        {1, {"ChatBg.jpg", "ChatBg2.jpg", "ChatBoy.png", "ChatGirl.png", "ChatPopup.png", "Strip.png",
            "uiLevel.png", "uiNext.png"}},
        {2, {"Ring15.png", "Ring210.png", "RingBg.jpg", "RingHand1.png", "RingHand2.png", "RingPanel1.png",
            "RingPanel2.png", "RingThumb11.png", "RingThumb110.png", "RingThumb12.png", "RingThumb13.png",
            "RingThumb14.png", "RingThumb15.png", "RingThumb16.png", "RingThumb17.png", "RingThumb18.png",
            "RingThumb19.png", "RingThumb21.png", "RingThumb210.png", "RingThumb22.png", "RingThumb23.png",
            "RingThumb24.png", "RingThumb25.png", "RingThumb26.png", "RingThumb27.png", "RingThumb28.png",
            "RingThumb29.png", "Strip.png", "uiLevel.png", "uiNext.png"}},
        {3, {"LevelBg.jpg", "NPenterLine.png", "NPenterLine2.png", "NPnextButton.png", "NPpopup.png",
            "NPtitleBride.png", "NPtitleDate.png", "NPtitleGroom.png", "Strip.png", "uiClose.png",
            "uiLevel.png", "uiNext.png"}},
        {4, {"Doli10.png", "Doli20.png", "Doli30.png", "DoliBg.jpg", "DoliPanel.png", "DoliThumb11.png",
            "DoliThumb110.png", "DoliThumb12.png", "DoliThumb13.png", "DoliThumb14.png", "DoliThumb15.png",
            "DoliThumb16.png", "DoliThumb17.png", "DoliThumb18.png", "DoliThumb19.png", "DoliTool1.png",
            "DoliTool2.png", "DoliTool3.png", "Strip.png", "uiClose.png", "uiLevel.png", "uiNext.png"}},
        {5, {"Car11.png", "Car21.png", "CarBg.jpg", "CarBoy.png", "CarGirl.png", "CarPanel.png",
            "CarThumb11.png", "CarThumb12.png", "CarThumb13.png", "CarThumb14.png", "CarThumb15.png",
            "CarTool1.png", "CarTool2.png", "Strip.png", "uiClose.png", "uiLevel.png", "uiNext.png"}},
        {6, {"BurnSprite.png", "FSWater1.png", "FSWater2.png", "FSWaterTub1.png", "FSWaterTub2.png",
            "ParticleBubble.png", "ParticleDrop.png", "ParticleStar.png", "SVEyeWhite.png", "SVEyeblink.png",
            "SVEyebrow.png", "SVEyebvalls.png", "SVEyelash.png", "SVFace.png", "SVHair0.png", "SVHair1.png",
            "SVHair2.png", "SVLips.png", "SVPenal.png", "SVbg.jpg", "SVcharacter.png", "SVmask1.png",
            "SVmask2.png", "SVtool1.png", "SVtool10.png", "SVtool11.png", "SVtool2.png", "SVtool3.png",
            "SVtool4.png", "SVtool41.png", "SVtool5.png", "SVuseTool10.png", "SVuseTool2.png",
            "SVuseTool3.png", "SVuseTool4.png", "SVuseTool5.png", "Strip.png", "commonHint.png",
            "uiLevel.png", "uiNext.png"}},
        {7, {"HMHand.png", "HMMehndiThumb1.png", "HMMehndiThumb10.png", "HMMehndiThumb2.png",
            "HMMehndiThumb3.png", "HMMehndiThumb4.png", "HMMehndiThumb5.png", "HMMehndiThumb6.png",
            "HMMehndiThumb7.png", "HMMehndiThumb8.png", "HMMehndiThumb9.png", "HMNail0.png", "HMPanel.png",
            "HMRedMehndi1.png", "LMBg.jpg", "Strip.png", "uiLevel.png", "uiNext.png"}},
        {8, {"LMBg.jpg", "LMLeg.png", "LMMehndiThumb1.png", "LMMehndiThumb10.png", "LMMehndiThumb2.png",
            "LMMehndiThumb3.png", "LMMehndiThumb4.png", "LMMehndiThumb5.png", "LMMehndiThumb6.png",
            "LMMehndiThumb7.png", "LMMehndiThumb8.png", "LMMehndiThumb9.png", "LMPanel.png",
            "LMRedMehndi1.png", "Strip.png", "uiLevel.png", "uiNext.png"}},
        {9, {"MVbg.jpg", "MVbody.png", "MVbody3.png", "MVeyeWhite.png", "MVface.png", "MVpanel1.png",
            "MVthumb11.png", "MVthumb110.png", "MVthumb12.png", "MVthumb13.png", "MVthumb14.png",
            "MVthumb15.png", "MVthumb16.png", "MVthumb17.png", "MVthumb18.png", "MVthumb19.png",
            "MVtool1.png", "MVtool10.png", "MVtool11.png", "MVtool2.png", "MVtool3.png", "MVtool4.png",
            "MVtool5.png", "MVtool6.png", "MVtool7.png", "MVtool8.png", "MVtool9.png", "MVuse10.png",
            "MVuse101.png", "MVuse111.png", "MVuse20.png", "MVuse31.png", "MVuse41.png", "MVuse51.png",
            "MVuse61.png", "MVuse71.png", "MVuse81.png", "MVuse91.png", "MVuseEyeBrow.png", "MakeUpPanel.png",
            "Strip.png", "uiLevel.png", "uiNext.png"}},
        {10, {"DVbg.jpg", "DVthumb11.png", "DVthumb110.png", "DVthumb12.png", "DVthumb13.png",
            "DVthumb14.png", "DVthumb15.png", "DVthumb16.png", "DVthumb17.png", "DVthumb18.png",
            "DVthumb19.png", "DVtool1.png", "DVtool2.png", "DVtool3.png", "DVtool4.png", "DVtool5.png",
            "DVtool6.png", "DVtool7.png", "DVuse11.png", "DVuse78.png", "DVuse81.png", "MVbody.png",
            "MVbody3.png", "MVeyeWhite.png", "MVface.png", "MVuse10.png", "MVuse101.png", "MVuse111.png",
            "MVuse20.png", "MVuse31.png", "MVuse41.png", "MVuse51.png", "MVuse61.png", "MVuse71.png",
            "MVuse81.png", "MVuse91.png", "MVuseEyeBrow.png", "Strip.png", "uiClose.png", "uiLevel.png",
            "uiNext.png"}},
        {11, {"BurnSprite.png", "HomeBoyEB.png", "HomeBoyHead.png", "HomeCharacter.png", "HomeFire1.png",
            "HomeGirlEB.png", "HomeGirlHead.png", "HomeKund1.png", "HomeKund2.png", "Homebg.jpg",
            "LoadingBg.jpg", "MVpanel1.png", "ParticlePetal.png", "Strip.png", "WVTool11.png", "WVTool2.png",
            "WVTool21.png", "WVTool3.png", "WVTool4.png", "WVTool5.png", "WVTool6.png", "WVTool61.png",
            "WVUse1.png", "WVUse11.png", "WVUse2.png", "WVUse41.png", "WVUse5.png", "WVUse51.png",
            "WVUse6.png", "commonHint.png", "uiLevel.png", "uiNext.png"}},
        {50, {"LevelBg.jpg", "NPenterLine.png", "NPenterLine2.png", "NPnextButton.png", "NPpopup.png",
            "NPtitleBride.png", "NPtitleDate.png", "NPtitleGroom.png", "Strip.png", "uiClose.png",
            "uiLevel.png", "uiNext.png"}},
        {100, {"HomeBoyEB.png", "HomeBoyHead.png", "HomeCharacter.png", "HomeFire1.png", "HomeGirlEB.png",
            "HomeGirlHead.png", "HomeKund1.png", "HomeKund2.png", "HomePanel.png", "HomePlay.png",
            "HomeTitle.png", "Homebg.jpg", "uiMore.png", "uiPrivacy.png", "uiRate.png", "uiShare.png",
            "uiSoundOn.png"}},
    };
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call; a temporary vector would leave the caller with a dangling reference.
    static const std::vector<std::string> kNone;
    // A lookup with find leaves the constant map alone when the code is unknown. Code 12, for
    // example, has no entry and yields the empty list, so the caller needs no check of its own
    // before passing the result on.
    auto it = kTextures.find(code);
    // For a known code this refers to the vector inside the map, not to a copy. The map is never
    // changed after it is built, so the reference stays good; a caller who wants to alter the list
    // has to copy it first.
    return it == kTextures.end() ? kNone : it->second;
}

// The Card pictures stand under no key of the route map, so a caller that is about to show them
// has to ask here. The result has the same type and lifetime as a route's list and can be
// preloaded in the same way.
const std::vector<std::string>& cardSceneTextures()
{
    // Built once, on the first call. Shared pictures such as Strip.png and uiNext.png are named
    // again here although several routes list them too, so this list is complete without any other
    // having been preloaded before it.
    static const std::vector<std::string> kTextures = {
        "Card11.png", "Card24.png", "Card31.png", "CardBg.jpg", "CardPanel.png", "CardThumb11.png",
        "CardThumb110.png", "CardThumb12.png", "CardThumb13.png", "CardThumb14.png", "CardThumb15.png",
        "CardThumb16.png", "CardThumb17.png", "CardThumb18.png", "CardThumb19.png", "CardTool1.png",
        "CardTool2.png", "CardTool3.png", "CardTool4.png", "Strip.png", "uiClose.png", "uiLevel.png",
        "uiNext.png", "uiShare.png"};
    return kTextures;
}
