// Temporary hooks until the game's shell exists: a plain scene so hosts can run.
#include "game/app/HostHooks.h"

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace hooks {

bool launch()
{
    auto* director = stage::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(stage::GLView::create("Solvene"));
    director->getOpenGLView()->setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::EXACT_FIT);
    auto* scene = stage::Scene::create();
    auto* layer = stage::Layer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    return true;
}

void enterBackground() { stage::Director::getInstance()->pause(); }
void enterForeground() { stage::Director::getInstance()->resume(); }
void route(int) {}
std::string globalsJson() { return "{}"; }

}  // namespace hooks
