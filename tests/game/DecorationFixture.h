// What the decoration scenes' tests share: finding their widgets and reading the sounds played.
#pragma once

#include "GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/CommonClass.h"

#include <string>
#include <vector>

class DecorationTest : public GameTest {
protected:
    // Like enter(), and counts the calls hiding the "home" banner made on the frame that builds the scene.
    int enterCountingBannerHides(int routeCode, const std::string& sceneClass)
    {
        wait(2.1);
        hooks::route(routeCode);
        int before = callCount("ads", "hide", "home");
        for (int i = 0; i < 600 && scene() != sceneClass; ++i) {
            before = callCount("ads", "hide", "home");
            frames(1);
        }
        EXPECT_EQ(scene(), sceneClass);
        return callCount("ads", "hide", "home") - before;
    }

    // Buttons whose image starts with `prefix`, in child order.
    static std::vector<stage::ui::Button*> buttonsNamed(stage::Node* root, const std::string& prefix)
    {
        std::vector<stage::ui::Button*> out;
        for (auto* b : findAll<stage::ui::Button>(root))
            if (b->getNormalImage().rfind(prefix, 0) == 0) out.push_back(b);
        return out;
    }
    // The only sprite under `root` showing `image` (fails the test otherwise).
    static stage::Sprite* only(stage::Node* root, const std::string& image)
    {
        auto found = spritesShowing(root, image);
        EXPECT_EQ(found.size(), 1u) << image;
        return found.empty() ? nullptr : found.front();
    }
    static CommonClass* overlayOf(stage::Node* root) { return findAll<CommonClass>(root).front(); }

    // Effect files played from now on, in order.
    static size_t soundMark()
    {
        const auto* recorder = stage::AudioEngine::getRecorder();
        return recorder ? recorder->log().size() : 0;
    }
    static std::vector<std::string> effectsSince(size_t mark)
    {
        std::vector<std::string> files;
        const auto* recorder = stage::AudioEngine::getRecorder();
        if (!recorder) return files;
        const auto& log = recorder->log();
        for (size_t i = mark; i < log.size(); ++i)
            if (log[i].op == stage::AudioOp::PlayEffect) files.push_back(log[i].file);
        return files;
    }
    static bool isPraise(const std::string& file)
    {
        for (const char* praise :
             {"awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3", "perfect.mp3", "weldone.mp3", "wow.mp3"})
            if (file == praise) return true;
        return false;
    }
    static bool isSparkleSound(const std::string& file)
    {
        return file == "particleSound1.mp3" || file == "particleSound2.mp3" || file == "particleSound3.mp3" ||
               file == "particleSound4.mp3";
    }
    // The choice bursts now on `root` (the celebration's flowers are not counted).
    static std::vector<stage::ParticleSystemQuad*> sparkles(stage::Node* root)
    {
        std::vector<stage::ParticleSystemQuad*> out;
        for (auto* p : findAll<stage::ParticleSystemQuad>(root))
            if (p->getFileName() == "ToolComplate1.plist" && p->getLocalZOrder() == 100000) out.push_back(p);
        return out;
    }
};
