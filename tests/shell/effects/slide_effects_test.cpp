/*
 * Checks how panels and sprites slide in, rest and slide out. Most tests load a scene with an
 * object called "Panel", let it take its first step, clear the diary, and then compare positions
 * and callback times at chosen moments. Expected places are in world units, derived from the
 * screen's half width and from the size of the sprite.
 */
#include "shell/effects/appear_in_out_screen.h"
#include "shell/effects/move_director.h"
#include "shell/effects/ui_effect.h"
#include "shell/shell_fixture.h"

namespace corallune {
namespace {

class SlideTest : public ShellTest {
protected:
    template <class T>
    T& Load(const std::string& objects) {
        LoadScene(STAGE + objects);
        Step();
        diary.Clear();
        return Find<T>("Panel");
    }

    static void ExpectAt(Vec2 wanted) {
        EXPECT_NEAR(ObjectAt("Panel").Position().x, wanted.x, 0.01f);
        EXPECT_NEAR(ObjectAt("Panel").Position().y, wanted.y, 0.01f);
    }
};

TEST_F(SlideTest, ComesFromRestsAtAndLeavesForTheRightPlaces) {
    // A unit is 100 pixels and the origin is the screen's centre, so the right edge lies at width
    // / 100 / 2.
    const float right = Screen::Width() / 200.f;
    const struct {
        std::string fields;
        // The panel's local (1, 1) under a holder of scale 2 rests at (2, 2). The appear offset is
        // not scaled: the default of 1 starts it at x = 1, and 3 from the right starts it at 5.
        // The target offset is scaled, so [1, 1] from the centre also gives (2, 2).
        Vec2 from, rest, gone;
    } cases[] = {
        {"appearDirection: left, disAppearType: OppositeAppearPoint", {1, 2}, {2, 2}, {3, 2}},
        {"appearDirection: right, appearOffset: 3, targetType: CENTER, targetOffset: [1, 1]", {5, 2}, {2, 2}, {5, 2}},
        {"appearDirection: up, targetType: TOP_RIGHT, disAppearType: none",
         {right, 6.12f},
         {right, 5.12f},
         {right, 5.12f}},
        {"appearDirection: center, targetType: BOTTOM_LEFT", {0, 0}, {-right, -5.12f}, {0, 0}},
    };
    for (const auto& [fields, from, rest, gone] : cases) {
        SCOPED_TRACE(fields);
        auto& effect = Load<UIEffect>(
            "- {name: Holder, scale: 2, children: [{name: Panel, position: [1, 1], UIEffect: {delay: 0.2, " + fields +
            "}}]}");
        ExpectAt(from);
        Advance(0.8);
        ExpectAt(rest);
        effect.disAppear();
        Advance(0.6);
        ExpectAt(gone);
        // The object is switched off after leaving, even in the case where it does not move away.
        EXPECT_FALSE(effect.Object().IsActive());
    }
}

TEST_F(SlideTest, OvershootsAndReportsOnceItHasSettled) {
    AddSound("whoosh", 0.1f);
    auto& effect = Load<UIEffect>(
        "- {name: Panel, UIEffect: {autoShow: false, appearDirection: left, showMoveBackEffect: true, showSound: "
        "whoosh}}");
    effect.callBack.onDidShow.Add(diary.Noting("shown"));
    effect.delayShow(0.01f);
    Advance(0.7);
    // Coming from the left, the panel passes its place by 0.1 and then returns. The callback waits
    // for that return, at 0.8.
    ExpectAt({0.1f, 0});
    Advance(1);
    ExpectAt({0, 0});
    diary.Expect({{"whoosh", 0}, {"shown", 0.8}});

    // A disabled effect ignores the request: neither the sound nor the callback is noted.
    effect.SetEnabled(false);
    effect.delayShow(0.02f);
    Advance(1);
    diary.Expect({});
}

TEST_F(SlideTest, TheBusSendsAwayOnlyEffectsThatListen) {
    auto& effect = Load<UIEffect>(R"(
- {name: Panel, UIEffect: {disappearDelay: 0.3}}
- {name: Stays, UIEffect: {showDisAppearEffect: false}}
- {name: Disabled, UIEffect: {}}
- {name: Active, UIEffect: {disAppearAffterEffect: false}}
)");
    Find<UIEffect>("Disabled").SetEnabled(false);
    effect.callBack.onDidDisappear.Add(diary.Noting("gone"));
    Effect::DisAppearUI();
    Advance(1);
    // The 0.3 s delay plus a slide of 0.5 s gives 0.8.
    diary.Expect({{"gone", 0.8}});
    for (const char* name : {"Stays", "Disabled", "Active"}) EXPECT_TRUE(ObjectAt(name).IsActive()) << name;
}

TEST_F(SlideTest, ASpriteRestsInsideAnEdgePulsesAndLeaves) {
    for (const float side : {-1.f, 1.f}) {
        auto& slide = Load<AppearInOutScreen>(
            fmt::format("- {{name: Panel, SpriteRenderer: {{sprite: ui/disc}}, AppearInOutScreen: {{appearType: {}, "
                        "appearOffsetX: 0.1, appearIndicate: true}}}}",
                        side < 0 ? "left" : "right"));
        slide.eventCallBack.OnShowBegin.Add(diary.Noting("coming"));
        slide.eventCallBack.OnShowEnd.Add(diary.Noting("here"));
        slide.eventCallBack.OnHideBegin.Add(diary.Noting("going"));
        slide.eventCallBack.OnHideEnd.Add(diary.Noting("gone"));
        const float edge = Screen::Width() / 200.f;

        // Hiding before the first show and showing twice must add no events, so the diary expects
        // a single "coming".
        slide.hide();
        slide.show();
        slide.show();
        Advance(1);
        // The disc is 1.28 wide, so its centre rests 0.64 inside the edge. The offset is added to
        // x on both sides and is not mirrored: on the left it moves the disc inwards, on the right
        // outwards.
        ExpectAt({side * (edge - 0.64f) + 0.1f, 0});
        EXPECT_NEAR(slide.Object().LocalScale().x, 1.1f, 0.01f);
        slide.hide(false);
        Advance(0.6);
        ExpectAt({side * (edge + 1.28f / 1.5f), 0});
        diary.Expect({{"coming", 0}, {"here", 0.5}, {"going", 1}, {"gone", 1.5}});
        EXPECT_FALSE(slide.isShowing() || slide.Object().IsActive());
    }
}

TEST_F(SlideTest, WithoutACameraASpriteRestsInsideTheScreensEdge) {
    // The scene leaves out the stage and its camera, so the edge has to come from the screen's
    // size.
    LoadScene("- {name: Panel, SpriteRenderer: {sprite: ui/disc}, AppearInOutScreen: {appearType: right}}");
    Step();
    Find<AppearInOutScreen>("Panel").show();
    Advance(1);
    ExpectAt({Screen::Width() / 200.f - 0.64f, 0});
}

TEST_F(SlideTest, AMoveDirectorCallsBackOnArriving) {
    Load<MoveDirector>("- {name: Panel, position: [0, 1], MoveDirector: {}}").Move(2, diary.Noting("there"));
    Advance(1);
    ExpectAt({2, 1});
    diary.Expect({{"there", 0.7}});
}

}  // namespace
}  // namespace corallune
