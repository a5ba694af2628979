// Levels 7 and 8 entered as the player enters them: through the router into the selection, a
// thumbnail tapped, the next sprite tapped into the application.
#pragma once

#include "GameFixture.h"

#include "engine/particles/ParticleSystemQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/activities/henna/MehndiView.h"
#include "game/app/CommonClass.h"

#include <string>

class HennaTest : public GameTest {
protected:
    // The selection of the hand (level 7) or the leg (level 8), its strip glided back to the start.
    void enterSelection(bool hand, int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        ASSERT_NO_FATAL_FAILURE(enter(hand ? 7 : 8, "MehndiSelection"));
        wait(1.4);
        selection = layer<MehndiSelection>();
        ASSERT_NE(selection, nullptr);
        isHand = hand;
    }
    // Where thumbnail n sits on screen once the strip is at its start.
    stage::Vec2 thumb(int n) const
    {
        return {72 + 125.0f * static_cast<float>(n - 1), isHand ? 65 - iDiffY : iDiffY + 860};
    }
    // The selection's own next sprite (the overlay's is a child of the overlay).
    stage::Sprite* nextSprite() const
    {
        for (stage::Sprite* s : spritesShowing(selection, "uiNext.png"))
            if (s->getParent() == selection) return s;
        return nullptr;
    }
    CommonClass* overlayOf(stage::Node* scene) const { return findAll<CommonClass>(scene).front(); }

    // Taps thumbnail n, first dragging the strip to its end when n is beyond the screen's edge.
    void chooseDesign(int n)
    {
        float shift = 0;
        if (thumb(n).x > 720) {
            drag(thumb(5), thumb(5) - stage::Vec2{600, 0}, 0.5);
            wait(1.5);
            shift = findAll<stage::ui::ScrollView>(selection).front()->getInnerContainerPosition().x;
        }
        tap(thumb(n).x + shift, thumb(n).y);
    }
    // The application of design `design`, entered from the selection.
    void enterView(bool hand, int design, int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(enterSelection(hand, width, height));
        if (HasFatalFailure()) return;
        chooseDesign(design);
        wait(0.5);
        const stage::Vec2 next = nextSprite()->getPosition();
        tap(next.x, next.y);
        for (int i = 0; i < 5 && scene() != "MehndiView"; ++i) frames(1);
        ASSERT_EQ(scene(), "MehndiView");
        view = layer<MehndiView>();
        ASSERT_NE(view, nullptr);
    }

    // Panel icon n's place on screen.
    static stage::Vec2 iconAt(int n)
    {
        const stage::Vec2 icons[4] = {{114, 945}, {311, 953}, {475, 949}, {676, 946}};
        return {icons[n - 1].x, iDiffY + icons[n - 1].y};
    }
    stage::Sprite* icon(int n) const
    {
        return spritesShowing(view, "HMPanelTool" + std::to_string(n) + ".png").front();
    }
    stage::Sprite* inHand(int n) const { return spritesShowing(view, "HMTool" + std::to_string(n) + ".png").front(); }
    stage::Sprite* backArrow() const
    {
        for (stage::Sprite* s : spritesShowing(view, "uiNext.png"))
            if (s->getParent() == view) return s;
        return nullptr;
    }
    stage::Sprite* designSprite() const
    {
        return spritesShowing(view, (isHand ? "HMMehndi" : "LMMehndi") + std::to_string(SelectedMehndi) + ".png")
            .front();
    }
    stage::Sprite* redSprite() const
    {
        // The leg's off-screen tool-3 counter also shows red design 1: take the one on the body.
        for (stage::Sprite* s :
             spritesShowing(view, (isHand ? "HMRedMehndi" : "LMRedMehndi") + std::to_string(SelectedMehndi) + ".png"))
            if (s->getPosition().x < 10000) return s;
        return nullptr;
    }

    // The finger: down on a point, moved one frame at a time, lifted.
    void press(stage::Vec2 p)
    {
        finger.down(hosts::designToWindow(p));
        frames(1);
    }
    void moveTo(stage::Vec2 p)
    {
        finger.move(hosts::designToWindow(p));
        frames(1);
    }
    void lift(stage::Vec2 p)
    {
        finger.up(hosts::designToWindow(p));
        frames(1);
    }
    // `count` moves inside one spot, alternating a unit apart.
    void rub(stage::Vec2 p, int count)
    {
        for (int i = 0; i < count; ++i) moveTo({p.x + static_cast<float>(i % 2), p.y});
    }
    static int stepBursts(stage::Node* root)
    {
        int n = 0;
        for (auto* p : findAll<stage::ParticleSystemQuad>(root))
            if (p->getFileName() == "ToolComplate1.plist") ++n;
        return n;
    }

    MehndiSelection* selection = nullptr;
    MehndiView* view = nullptr;
    bool isHand = true;
};
