// The styling levels' overlay placement.
#include "game/activities/styling/StylingOverlay.h"

#include "engine/scene/Sprite.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/CommonClass.h"
#include "game/app/GameState.h"

using namespace stage;

// Adds the shared activity overlay and moves its buttons from where the overlay put them. They can
// share one spot because they show in turn: the next button starts at scale 0, and ViewComplete
// shrinks the level button as it brings the next one up. The next button's copied y is the base of
// the lift, so a level button at 900 puts both at 1020.
CommonClass* addStylingOverlay(Node* layer)
{
    CommonClass* overlay = CommonClass::create();
    layer->addChild(overlay, 1000);
    Sprite* levelButton = overlay->getLevelButton();
    Sprite* nextButton = overlay->getNextButton();
    nextButton->setPosition(levelButton->getPosition());
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        levelButton->setPositionY(nextButton->getPositionY() + 120);
        nextButton->setPosition(levelButton->getPosition());
        overlay->getBannerStrip()->setOpacity(0);
    }
    return overlay;
}
