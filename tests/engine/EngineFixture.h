// A fresh engine with one running scene and a fixed 1/60 s clock.
#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        director()->reset();
        stage::GLView::setDeviceFrameSize({1080, 1920});
        director()->setOpenGLView(stage::GLView::create("test"));
        scene = stage::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override { director()->reset(); }

    static stage::Director* director() { return stage::Director::getInstance(); }
    // Advances `n` frames; returns the number of frames stepped.
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }
    stage::Node* addNode()
    {
        auto* node = stage::Node::create();
        scene->addChild(node);
        return node;
    }

    stage::Scene* scene = nullptr;
};
