// The shape every scene class shares: createScene() wraps one instance of the layer in a scene.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

template <class LayerClass>
stage::Scene* createSceneWith()
{
    stage::Scene* scene = stage::Scene::create();
    auto* layer = new LayerClass();
    if (layer->init()) {
        scene->addChild(layer);
    }
    layer->release();  // the scene holds it, or it is discarded
    return scene;
}
