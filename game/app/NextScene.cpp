// Route codes to scenes, always through a loading pass.
#include "game/app/NextScene.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/NamePopup.h"
#include "game/app/GameState.h"
#include "game/app/LevelScreen.h"
#include "game/app/Levels.h"
#include "game/app/Loading.h"
#include "game/app/MainScreen.h"

using namespace stage;

namespace {

// Turns route codes into scenes in two steps with a loading scene between them. NextScene stores
// the code and shows that scene; when its wait is over, it calls NextScene1, which builds the
// target from the stored code. The code travels in the global tempNext, so the last value written
// before the second step decides. Both steps swap scenes through a fade of zero length.
void replaceWith(Scene* scene) { Director::getInstance()->replaceScene(TransitionFade::create(0, scene)); }

}  // namespace

void NextScene(int32_t code)
{
    // Stored first, because the loading scene's init reads it to choose the pictures to preload.
    tempNext = code;
    replaceWith(Loading::createScene());
}

void NextScene1()
{
    if (const Level* level = levelOfRoute(tempNext)) {
        replaceWith(level->create());
        return;
    }
    switch (tempNext) {
    case kRouteLevelSelection: replaceWith(LevelScreen::createScene()); break;
    case kRouteDetails: replaceWith(NamePopup::createScene()); break;
    case kRouteHome: replaceWith(MainScreen::createScene()); break;
    default: break;  // codes without a scene leave the loading scene showing
    }
}
