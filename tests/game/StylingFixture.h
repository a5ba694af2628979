// Helpers for the makeup and dress-up scene tests: finding their buttons, and dragging a panel
// and holding still before lifting (so it does not glide on).
#pragma once

#include "GameFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <string>

class StylingTest : public GameTest {
protected:
    // Buttons of the running scene with this tag whose image starts with `imagePrefix`.
    static std::vector<stage::ui::Button*> buttons(const std::string& imagePrefix, int tag = -1)
    {
        std::vector<stage::ui::Button*> out;
        for (auto* b : findAll<stage::ui::Button>(hosts::mainLayer()))
            if (b->getNormalImage().rfind(imagePrefix, 0) == 0 && (tag < 0 || b->getTag() == tag)) out.push_back(b);
        return out;
    }
    static stage::ui::Button* button(const std::string& imagePrefix, int tag)
    {
        auto found = buttons(imagePrefix, tag);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // The centre of a node's content, in the main layer's design space.
    static stage::Vec2 centreOf(const stage::Node* node)
    {
        const stage::Size s = node->getContentSize();
        return hosts::mainLayer()->convertToNodeSpace(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // A drag that stops and holds for a moment before the finger lifts.
    void dragAndHold(stage::Vec2 from, stage::Vec2 to, double seconds)
    {
        finger.down(hosts::designToWindow(from));
        frames(1);
        const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= n; ++i) {
            finger.move(hosts::designToWindow(from + (to - from) * (static_cast<float>(i) / n)));
            frames(1);
        }
        frames(20);
        finger.up(hosts::designToWindow(to));
        frames(1);
    }
    // Drags the scroll view `panel` until `target`'s centre lies near `spot` (each drag within
    // the view), then taps it there.
    void scrollToAndTap(stage::ui::ScrollView* panel, stage::Node* target, stage::Vec2 spot)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(panel, nullptr);
        const stage::Size view = panel->getContentSize();
        const stage::Vec2 middle = centreOf(panel);
        for (int attempt = 0; attempt < 8; ++attempt) {
            stage::Vec2 delta = spot - centreOf(target);
            if (delta.length() < 20) break;
            const float reach = 0.8f * std::max(view.width, view.height);
            if (delta.length() > reach) delta = delta * (reach / delta.length());
            dragAndHold(middle - delta * 0.5f, middle + delta * 0.5f, 0.6);
            wait(0.8);  // any spring-back settles
        }
        const stage::Vec2 at = centreOf(target);
        tap(at.x, at.y);
    }
};
