// The shape every scene class shares: createScene() wraps one instance of the layer in a scene.
#pragma once

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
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

// The skeleton's touch listener: one-by-one, not swallowing, bound to the layer's onTouchBegan,
// onTouchMoved and onTouchEnded, registered with the layer's scene-graph priority and enabled.
template <class LayerClass>
stage::EventListenerTouchOneByOne* addTouchListener(LayerClass* layer)
{
    auto* listener = stage::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [layer](stage::Touch* t, stage::Event* e) { return layer->onTouchBegan(t, e); };
    listener->onTouchMoved = [layer](stage::Touch* t, stage::Event* e) { layer->onTouchMoved(t, e); };
    listener->onTouchEnded = [layer](stage::Touch* t, stage::Event* e) { layer->onTouchEnded(t, e); };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    listener->setEnabled(true);
    return listener;
}

// The back-key listener: key releases go to the layer's onKeyReleased.
template <class LayerClass>
stage::EventListenerKeyboard* addKeyListener(LayerClass* layer)
{
    auto* listener = stage::EventListenerKeyboard::create();
    listener->onKeyReleased = [layer](stage::KeyCode key, stage::Event* e) { layer->onKeyReleased(key, e); };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    listener->setEnabled(true);
    return listener;
}
