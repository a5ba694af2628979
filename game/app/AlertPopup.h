// The exit confirmation popup of the home screen: yes ends the app, no closes the popup.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace stage {
class Ref;
}

class AlertPopup : public stage::Layer {
public:
    static AlertPopup* create();
    bool init() override;

    void createAlert(const std::string& message, bool flag);
    void YesMethod(stage::Ref* pressedItem);
    void NoMethod(stage::Ref* pressedItem);

private:
    // Its opacity is the answered mark: 255 waiting, 254 answered.
    stage::Sprite* box = nullptr;
};
