// The loading scene between every two scenes; the first pass after launch is the splash screen.
#pragma once

#include "engine/scene/Layer.h"

class Loading : public stage::Layer {
public:
    static stage::Scene* createScene();
    bool init() override;

private:
    void endOfPass();
};
