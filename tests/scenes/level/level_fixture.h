#pragma once

#include "engine/audio/audio_source.h"
#include "interaction/tools/base_tool.h"
#include "interaction/tools/ui_tool_complete_check.h"
#include "scenes/level/level_page.h"
#include "shell/popups/block_layer.h"
#include "support/screen_test.h"

namespace corallune {

/// Plays a real level through the pointer.
class LevelFixture : public ScreenTest {
protected:
    /// Returns once the start story has begun.
    void Enter(std::string_view scene) {
        AudioListener::OnSoundStarted().Add(&world, [this](const AudioClip& clip) { sounds.push_back(clip.name); });
        ASSERT_TRUE(Scenes::Load(scene));
        AdvanceUntil([] { return LevelPage::current->View().startStory->IsPlaying(); });
        Step(2);
    }

    void SkipStory() {
        Tap(SceneObject::Named("SkipBtn"));
        AwaitInput();
        Advance(1);
    }

    /// Starts the play at a later step, as if the slots before it were done.
    void StartAt(int step) {
        SkipStory();
        const auto& slots = LevelPage::current->View().tools;
        for (int i = 0; i < step; ++i) slots[i]->OnComplete();
        slots[step]->SetTouchEnable(true);
    }

    static bool IsLocked() { return !BlockLayer::blocks->empty(); }

    void AwaitInput() {
        AdvanceUntil([] { return !IsLocked(); });
        Step();
    }

    void AwaitSlotDone(int step) {
        AdvanceUntil([step] { return LevelPage::current->View().tools.at(step)->Complete(); });
    }

    /// Picks the tool up, wiggles its working end at each of `spots` in turn until `done`, and lets go.
    void Rub(std::string_view toolName, const std::vector<Vec2>& spots, const std::function<bool()>& done) {
        constexpr int FRAMES_AT_A_SPOT = 15;
        const Ref<BaseTool> tool = Find<BaseTool>(toolName);
        const Vec2 grip(tool->Object().Position() - tool->TriggerPoint());
        Press(*tool);
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, 3000) << toolName << " gets nowhere";
            const Vec2 wiggle(frame % 2 == 0 ? 0.04f : -0.04f, 0);
            MoveTo(spots[frame / FRAMES_AT_A_SPOT % spots.size()] + grip + wiggle);
        }
        Release();
    }

    /// Works a tool at one object until the step takes the tool over.
    void Use(std::string_view toolName, std::string_view target) {
        Rub(toolName, {Vec2(ObjectAt(target).Position())}, IsLocked);
    }

    int TimesHeard(std::string_view key) const { return static_cast<int>(std::ranges::count(sounds, key)); }

    std::vector<std::string> sounds;
};

}  // namespace corallune
