// The root of a screen's tree; the director runs one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getTypeName() const override { return "Scene"; }
};

}  // namespace stage
