/*
 * Pins the event bus: how listeners are matched, when they are called and what makes them go.
 * Receivers write their calls into a list of their own, so a test compares what was heard and in
 * which order. A name takes its signature from the listeners it has, and a mismatch throws without
 * changing them. The last tests cover a component's private bus and the director, which turns
 * pause and resume events into calls.
 */
#include "shell/events/messenger.h"

#include <gmock/gmock.h>

#include "shell/events/director.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Being Tracked lets the bus drop an Ear's listeners when it is destroyed, so a dispatch does not
// reach a dead receiver.
struct Ear : Tracked {
    void Knock() { heard.push_back("knock"); }
    void Ring() { heard.push_back("ring"); }
    void Word(const std::string& word) { heard.push_back(word); }
    void Caption(std::string_view text, float seconds) { heard.push_back(fmt::format("{} {}", text, seconds)); }
    // Called during a dispatch, this changes the list of listeners that the dispatch is walking.
    void Leave() { Messenger::RemoveListener("door", this, &Ear::Knock); }
    void Fail() { throw std::logic_error("deaf"); }

    std::vector<std::string> heard;
};

class MessengerTest : public WorldTest {
protected:
    Ear ear;
};

TEST_F(MessengerTest, RemovingTakesOutOnlyTheLatestEqualListener) {
    Ear other;
    for (const auto method : {&Ear::Knock, &Ear::Ring, &Ear::Knock}) Messenger::AddListener("door", &ear, method);
    Messenger::RemoveListener("door", &other, &Ear::Knock);
    // Of knock, ring, knock the last one goes, which leaves knock, ring; taking the first would
    // leave ring, knock. The earlier call with another receiver matches nothing.
    Messenger::RemoveListener("door", &ear, &Ear::Knock);
    Messenger::DispatchEvent("door");
    // Names are case-sensitive, so this reaches nobody and adds nothing to the list.
    Messenger::DispatchEvent("Door");
    EXPECT_THAT(ear.heard, ElementsAre("knock", "ring"));

    Messenger::RemoveListener("door", &ear, &Ear::Knock);
    Messenger::RemoveListener("door", &ear, &Ear::Ring);
    EXPECT_FALSE(Messenger::HasEventListener("door"));
}

TEST_F(MessengerTest, ANameHasOneSignatureAndMisuseLeavesItAlone) {
    Messenger::AddListener("say", &ear, &Ear::Word);
    // The number after "Action" in the message counts the parameters: one for Word, two for
    // Caption, and none written for Knock.
    EXPECT_THAT([&] { Messenger::AddListener("say", &ear, &Ear::Caption); },
                ThrowsMessage<Messenger::ListenerException>(
                    StrEq("Attempting to add listener with inconsistent signature for event type say. Current "
                          "listeners have type Action`1 and listener being added has type Action`2")));
    EXPECT_THAT([&] { Messenger::RemoveListener("say", &ear, &Ear::Knock); },
                ThrowsMessage<Messenger::ListenerException>(
                    StrEq("Attempting to remove listener with inconsistent signature for event type say. Current "
                          "listeners have type Action`1 and listener being removed has type Action")));
    EXPECT_THAT([] { Messenger::DispatchEvent("say", 1.f); },
                ThrowsMessage<Messenger::BroadcastException>(StrEq(
                    "Broadcasting message \"say\" but listeners have a different signature than the broadcaster.")));

    Messenger::AddListener("show", &ear, &Ear::Caption);
    // A string literal reaches a listener that takes std::string, and below a std::string reaches
    // one that takes a view, so the argument types need not be identical.
    Messenger::DispatchEvent("say", "hello");
    Messenger::DispatchEvent("show", std::string("tide"), 1.5f);
    EXPECT_THAT(ear.heard, ElementsAre("hello", "tide 1.5"));
}

TEST_F(MessengerTest, ADispatchWalksASnapshotUntilAListenerThrows) {
    for (const auto method : {&Ear::Leave, &Ear::Knock, &Ear::Fail, &Ear::Ring}) {
        Messenger::AddListener("door", &ear, method);
    }
    EXPECT_THROW(Messenger::DispatchEvent("door"), std::logic_error);
    EXPECT_THROW(Messenger::DispatchEvent("door"), std::logic_error);
    // In the first dispatch Leave removes Knock, yet Knock is still called from the snapshot; Fail
    // then throws and Ring is not reached. In the second, Knock is gone and Fail throws again, so
    // one knock remains.
    EXPECT_THAT(ear.heard, ElementsAre("knock"));
}

TEST_F(MessengerTest, ListenersGoWithTheirReceiverAndWithCleanupUnlessPermanent) {
    {
        Ear gone;
        Messenger::AddListener("say", &gone, &Ear::Word);
    }
    EXPECT_FALSE(Messenger::HasEventListener("say"));

    Messenger::MarkAsPermanent("bell");
    Messenger::AddListener("bell", &ear, &Ear::Ring);
    Messenger::AddListener("door", &ear, &Ear::Knock);
    // Switching this object off triggers the cleanup: "door" loses its listener, while "bell",
    // marked permanent, keeps its own. Removing from the emptied "door" afterwards does no harm.
    ObjectAt("MessengerHelper").SetActive(false);
    Messenger::RemoveListener("door", &ear, &Ear::Word);
    Messenger::DispatchEvent("door");
    Messenger::DispatchEvent("bell");
    EXPECT_THAT(ear.heard, ElementsAre("ring"));
}

TEST_F(MessengerTest, AComponentsOwnBusIsApartFromTheShared) {
    auto& own = SceneObject::Create("Own").Add<MessengerBehaviour>();
    own.AddListener("door", &ear, &Ear::Knock);
    Messenger::DispatchEvent("door");
    own.DispatchEvent("door");
    // A mismatch on a component's bus is an exception too, and the listener does not hear the
    // call.
    EXPECT_THROW(own.DispatchEvent("door", 1.f), std::runtime_error);
    own.RemoveAllListeners();
    own.DispatchEvent("door");
    EXPECT_THAT(ear.heard, ElementsAre("knock"));
}

TEST_F(MessengerTest, ADirectorHearsTheFirstPauseAndTheLastResume) {
    struct Counter : Director {
        void OnDirectorPause() override { calls += 'P'; }
        void OnDirectorResume() override { calls += 'R'; }
        std::string calls;
    };
    auto& director = SceneObject::Create("Director").Add<Counter>();
    for (const auto notice : {Director::EVENT_PAUSE, Director::EVENT_PAUSE, Director::EVENT_RESUME}) {
        Messenger::DispatchEvent(notice);
    }
    // Pauses are counted: two pauses and one resume leave one outstanding, so the director has
    // heard the first pause and no resume yet.
    EXPECT_EQ(director.calls, "P");
    Messenger::DispatchEvent(Director::EVENT_RESUME);
    director.SetEnabled(false);
    Messenger::DispatchEvent(Director::EVENT_PAUSE);
    EXPECT_EQ(director.calls, "PR");
}

}  // namespace
}  // namespace corallune
