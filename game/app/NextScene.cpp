// Route codes to scenes, always through a loading pass.
#include "game/app/NextScene.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/CarDecoration.h"
#include "game/activities/decoration/DoliDecoration.h"
#include "game/activities/decoration/NamePopup.h"
#include "game/activities/decoration/RingDecoration.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/activities/story/ChatView.h"
#include "game/activities/story/WeddingView.h"
#include "game/activities/styling/DressUp.h"
#include "game/activities/styling/FaceSpa.h"
#include "game/activities/styling/MakeUp.h"
#include "game/app/GameState.h"
#include "game/app/LevelScreen.h"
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
    switch (tempNext) {
    case 0: replaceWith(LevelScreen::createScene()); break;
    case 1: replaceWith(ChatView::createScene()); break;
    case 2: replaceWith(RingDecoration::createScene()); break;
    case 3: case 50: replaceWith(NamePopup::createScene()); break;
    case 4: replaceWith(DoliDecoration::createScene()); break;
    case 5: replaceWith(CarDecoration::createScene()); break;
    case 6: replaceWith(FaceSpa::createScene()); break;
    // Codes 7 and 8 share a scene class and differ in this flag, which is set before the scene is
    // created so that its build can read it.
    case 7: isHandMehndi = true; replaceWith(MehndiSelection::createScene()); break;
    case 8: isHandMehndi = false; replaceWith(MehndiSelection::createScene()); break;
    case 9: replaceWith(MakeUp::createScene()); break;
    case 10: replaceWith(DressUp::createScene()); break;
    case 11: replaceWith(WeddingView::createScene()); break;
    case 100: replaceWith(MainScreen::createScene()); break;
    default: break;  // codes without a scene leave the loading scene showing
    }
}
