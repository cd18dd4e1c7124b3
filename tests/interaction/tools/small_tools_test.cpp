/*
 * Plays short scenes with a simulated finger or tilt and checks what the tools do through the
 * notes their callbacks leave in the log. FingerFixture loads a scene from text, presses, carries
 * and releases, and steps the frames; Heard hands over the notes taken since it was last asked and
 * empties the list. LeanTest adds a jug whose turn starts anew at each Begin.
 */
#include "interaction/finger_fixture.h"
#include "interaction/tools/gravity_lean_tool.h"
#include "interaction/tools/sprite_drag_tools.h"
#include "interaction/tools/tweezer_logic.h"
#include "interaction/tools/tweezer_plate.h"

namespace corallune {
namespace {

using SmallToolsTest = FingerFixture;

// At x = 0.3 the tool is over both the Stain, which spans 0 to 2, and the Lid, which is nearer at
// z = -2, so nothing is reported. The path 1, 3, 1 then enters the bare Stain twice in one trip
// but leaves a single note. The second trip shows that the limit starts afresh with a new drag.
TEST_F(SmallToolsTest, ASpriteToolReportsATargetOnlyWhenItIsInFrontAndOncePerTrip) {
    Load(R"(
    - {name: Stain, position: [1, 1, -1], BoxCollider: {size: 2}}
    - {name: Lid, position: [0, 1, -2], BoxCollider: {}}
    - name: Cloth
      position: [-2, 1]
      SpriteRenderer: {sprite: foam/bubble}
      BoxCollider: {}
      SpriteDrag: {releaseAutoBack: true, backEffect: TweenPosition}
      SpriteCollisionTriggerTool:
        {cols: [Stain], sendHoverOnce: true, usedSprite: foam/lather, onHover: {call: Log.Note, with: hover}})");
    const auto& cloth = Find<SpriteCollisionTriggerTool>("Cloth");
    for (int trip = 0; trip < 2; ++trip) {
        Press(cloth);
        Step();
        Carry({0.3f, 1});
        EXPECT_NE(cloth.Need<SpriteRenderer>().sprite, cloth.defaultSprite());
        EXPECT_THAT(Heard(), IsEmpty());
        for (const float x : {1, 3, 1}) Carry({x, 1});
        EXPECT_THAT(Heard(), ElementsAre("hover"));
        Release();
        EXPECT_EQ(cloth.Need<SpriteRenderer>().sprite, cloth.defaultSprite());
        EXPECT_FALSE(Find<Collider>("Stain").IsEnabled());
        Advance(0.6);
    }
}

TEST_F(SmallToolsTest, ASpoonStaysInItsBowlAndCountsOnlyBriskMoves) {
    Load(R"(
    - {name: Bowl, position: [0, 0, 1], BoxCollider: {size: 2}}
    - name: Spoon
      BoxCollider: {}
      SpriteDrag: {}
      SpriteDragTool: {dragZone: Bowl, draggingSoundPath: Sounds/Tools/rub, onDragMove: {call: Log.Note, with: stir}})");
    Press({0, 0});
    // Sixty steps of 0.01 are too slow to count. The next move covers about 0.24 by -0.3 in each
    // of its ten steps, and the bowl, reaching 1 from its centre, holds the spoon at its corner
    // (1, -1).
    MoveTo({0.6f, 0}, 60);
    EXPECT_THAT(Heard(), IsEmpty());
    MoveTo({3, -3}, 10);
    EXPECT_GT(TimesHeard("stir"), 0);
    EXPECT_THAT(ObjectAt("Spoon").Position(), IsClose(1, -1));
    EXPECT_TRUE(IsLooping("Sounds/Tools/rub"));
    ObjectAt("Spoon").SetActive(false);
    EXPECT_FALSE(IsLooping("Sounds/Tools/rub"));
}

TEST_F(SmallToolsTest, ThePlateSlidesInCollectsUntilFullAndCallsBackBeforeHiding) {
    Load("\n    - {name: Gem, position: [-2, 2], SpriteRenderer: {sprite: foam/bubble}}", R"(
    - {name: Spare, Image: {}, TweezerPlate: {}}
    - {name: Tip, Image: {}, TweezerLogic: {tweezerItemImage: .}}
    - name: Plate
      active: false
      position: [190, 0]
      RectTransform: {anchor: right}
      Image: {sprite: ui/slot}
      TweezerPlate: {}
      children: [{name: Place, Image: {}}])");
    EXPECT_FALSE(ObjectAt("Spare").IsActive());
    auto& plate = Find<TweezerPlate>("Plate");
    plate.Show({&world, Note("in")});
    Advance(0.6);
    EXPECT_TRUE(plate.Object().IsActive());
    EXPECT_THAT(plate.GetRect().AnchoredPosition(), IsClose(-180, 0));

    Image& held = Find<Image>("Tip");
    const Image& place = Find<Image>("Place");
    Find<TweezerLogic>("Tip").AddItem(Resources::Load<Sprite>("foam/lather"), 0.5f);
    plate.AddSpriteRendererToPlate(Find<SpriteRenderer>("Gem"));
    // The plate has one Place and the gem has taken it, so this second picture must not replace
    // the gem's sprite.
    plate.AddImageToPlate(held);
    EXPECT_THAT(place.Object().Position(), IsClose(-2, 2));
    Advance(0.6);
    EXPECT_EQ(place.sprite, Find<SpriteRenderer>("Gem").sprite);
    EXPECT_THAT(place.GetRect().AnchoredPosition(), IsClose(0, 0, 30.01));
    EXPECT_EQ(held.Object().LocalScale().x, 0.5f);

    // The callback looks at the plate while it runs, so a plate hidden too early turns up as a
    // different note.
    plate.AddToPlateAndHide(held.GetRect(), {&world, [&] { Record(plate.Object().IsActive() ? "out" : "too late"); }});
    Advance(1.1);
    EXPECT_THAT(Heard(), ElementsAre("in", "out"));
    EXPECT_FALSE(held.Object().IsActive());
    EXPECT_THAT(sounds, ElementsAre("UI/tray_in", "UI/tray_out"));
}

class LeanTest : public FingerFixture {
protected:
    void SetUp() override {
        Load(R"(
    - name: Jug
      BoxCollider: {}
      SpriteTouch: {enabled: false}
      GravityLeanTool: {onFinished: {call: Log.Note, with: poured}})");
    }

    void Begin(float endAngle) {
        ObjectAt("Jug").SetLocalAngle(0);
        Find<GravityLeanTool>("Jug").endEulerAngles = endAngle;
        Find<GravityLeanTool>("Jug").begin();
    }

    // Taking the difference from 0 gives a signed angle, so a jug at 313 degrees reads as -47.
    static float Angle() { return DeltaDegrees(0, ObjectAt("Jug").LocalAngle()); }
};

TEST_F(LeanTest, OnlyAFirmTiltTheRightWayTurnsItAndALongFrameCannotOvershoot) {
    Begin(-47);
    for (const float tilt : {-0.9f, 0.09f}) {
        Post(InputEvent::Tilt(tilt));
        Step(10);
        EXPECT_EQ(Angle(), 0);
    }
    Post(InputEvent::Tilt(0.2f));
    Step(14);
    EXPECT_NEAR(Angle(), -20, 0.01);
    // Longer frames make bigger turns, and with 27 degrees left the last one has to be cut at the
    // end value.
    frameSeconds = 0.1;
    Step(10);
    EXPECT_NEAR(Angle(), -47, 0.01);
    EXPECT_THAT(Heard(), ElementsAre("poured"));
}

TEST_F(LeanTest, ATapFinishesTheTurnForEveryAngle) {
    // Steps of 1.5 from -179.5 pass from -1 to 0.5, so the loop covers both ways of turning
    // without asking for a turn of zero.
    for (float angle = -179.5f; angle < 180; angle += 1.5f) {
        Begin(angle);
        Tap({0, 0});
        Step(37);
        ASSERT_THAT(Heard(), ElementsAre("poured")) << angle;
        ASSERT_NEAR(Angle(), angle, 2);
    }
}

}  // namespace
}  // namespace corallune
