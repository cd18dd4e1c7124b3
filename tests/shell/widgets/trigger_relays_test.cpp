/*
 * Moves two colliders in and out of a trigger called Net and checks which events its relay
 * component raises. Load builds the scene around the relay under test, Hear makes an event append
 * a word, and Put moves an object and returns the words of that one step. Fish is on the relays'
 * lists from the start, Weed is not.
 */
#include "shell/widgets/trigger_relays.h"

#include "support/world_test.h"

namespace corallune {
namespace {

class TriggerRelayTest : public WorldTest {
protected:
    template <class T>
    T& Load(const std::string& relay) {
        // One frame is one physics step, so Put hears exactly one round of contacts.
        frameSeconds = Time::PHYSICS_STEP;
        LoadScene(
            "- {name: Fish, position: [9, 0], BoxCollider: {}}\n- {name: Weed, position: [-9, 0], BoxCollider: {}}\n"
            "- {name: Net, BoxCollider: {isTrigger: true}, " +
            relay + "}");
        Step(2);
        return Find<T>("Net");
    }

    /// What is heard in the physics step after the move.
    std::string Put(const char* name, float x) {
        ObjectAt(name).SetPosition(Vec2(x, 0));
        heard.clear();
        Step();
        return heard;
    }

    void Hear(SceneEvent<>& event, const char* word) {
        event.Add(&world, [this, word] { heard += word; });
    }

    std::string heard;
};

TEST_F(TriggerRelayTest, ATriggerObjectKnowsTheListedColliderThatTouchesIt) {
    auto& net = Load<TriggerObject>("TriggerObject: {cols: [Fish]}");
    Hear(net.onTriggerEnter, "enter");
    Hear(net.onTiggerStay, "stay");
    EXPECT_EQ(Put("Weed", 0), "");
    EXPECT_EQ(Put("Weed", -9), "");
    EXPECT_EQ(Put("Fish", 0), "enter");
    EXPECT_EQ(net.currentCollider->Name(), "Fish");
    // Called by hand with a collider that never counted, this still clears the current one. Fish
    // is touching all the while, so the next stay sets it again.
    net.OnTriggerExit(Find<Collider>("Weed"));
    EXPECT_FALSE(net.currentCollider);
    EXPECT_EQ(Put("Fish", 0), "stay");
    EXPECT_EQ(net.currentCollider->Name(), "Fish");
}

TEST_F(TriggerRelayTest, AListenerLimitsOnlyEnteringToOnce) {
    auto& net = Load<TriggerListener>("TriggerListener: {targetListenColliders: [Fish], triggerOnce: true}");
    Hear(net.callBack.onTriggerEnter2D, "enter");
    Hear(net.callBack.onTriggerStay2D, "stay");
    Hear(net.callBack.onTriggerExit2D, "exit");
    net.callBack2O.onTriggerEnter2D.Add(&world,
                                        [&](SceneObject& other, SceneObject& own) { heard += other.name + own.name; });
    // The second pass expects no entering, but staying and leaving are still reported.
    for (const char* entering : {"enterFishNet", ""}) {
        EXPECT_EQ(Put("Fish", 0), entering);
        EXPECT_EQ(Put("Fish", 0), "stay");
        EXPECT_EQ(Put("Fish", 9), "exit");
    }

    net.addCollider(Find<Collider>("Weed"));
    // Weed is taken off the list while its own entering is being reported. The two-object event
    // still hears that entering, and only the next step is silent.
    net.callBack.onTriggerEnter2D.Add(&world, [&] { net.removeListenCollider(Find<Collider>("Weed")); });
    EXPECT_EQ(Put("Weed", 0), "enterWeedNet");
    EXPECT_EQ(Put("Weed", 0), "");
}

}  // namespace
}  // namespace corallune
