/*
 * Saves the picture under a fixed name, then schedules the share on the scene, so the delayed step
 * needs only that name and not the picture.
 */
#include "game/app/SharePicture.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/render/RenderTexture.h"
#include "game/ads/SdkboxHelper.h"
#include "platform/MessageBox.h"

using namespace stage;

namespace {
// Both the save and the later callback read this name.
constexpr const char* kSharedPicture = "wedding.png";
}

void sharePicture(RenderTexture* picture, Node* scene)
{
    // The engine has logged why; the old picture, if any, is still whole.
    if (!picture->saveToFile(kSharedPicture, true)) {
        platform::messageBox(kPictureNotSavedMessage, "Alert");
        return;
    }
    scene->runAction(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([] { SdkboxHelper::OpenShare(kSharedPicture); })));
}
