// A full-screen container: design-sized, scales about its centre, positioned by its corner.
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }
};

}  // namespace stage
