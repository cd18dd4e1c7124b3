/*
 * Checks when hooks, routines, listeners and destruction happen, mostly by letting Diarist
 * components write each call into one shared diary and comparing it in order. Tests build a scene,
 * empty the diary with TakeDiary, run frames with Step, then read what was added. A Diarist can
 * also run an action inside a chosen hook, which is how self-destruction and exceptions are set
 * off at awkward moments.
 */
#include <gmock/gmock.h>

#include "engine/core/world_static.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all the Diarists, so that the order between objects shows as well.
WorldStatic<std::vector<std::string>> diary;

// Empties the diary as it returns it, so the next check sees just what came since.
std::vector<std::string> TakeDiary() {
    return std::exchange(*diary, {});
}

/// Writes its hooks into the diary, and does `act` in the one that is named `actIn`.
class Diarist : public Component {
public:
    std::string actIn;
    // May stay empty as long as actIn does, since no note has an empty name.
    std::function<void(Diarist&)> act;
    bool perFrame = false;

    // Send finds the method by this name.
    static void Describe(Type<Diarist>& type) { type.Handler("Poke", &Diarist::Poke); }

    void Poke() { Note("poke"); }
    void Note(const std::string& what) {
        // Written before `act` runs, so the entry stands ahead of whatever the action causes.
        diary->push_back(Name() + " " + what);
        if (what == actIn) act(*this);
    }

    // Takes the text by value: the routine runs on after the call returns, when a reference could
    // point to a string that is gone.
    Routine NoteAfter(TimedWait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void PhysicsUpdate() override { NoteEachFrame("step"); }
    void Update() override { NoteEachFrame("update"); }
    void LateUpdate() override { NoteEachFrame("late"); }

    // Silent unless asked, to keep the per-frame hooks out of the other tests' diaries.
    void NoteEachFrame(const std::string& what) {
        if (perFrame || what == actIn) Note(what);
    }
};
REGISTER_COMPONENT(Diarist);

using LifeCycle = WorldTest;

TEST_F(LifeCycle, ASceneWakesInFileOrderAndStartsInTheNextFrame) {
    LoadScene(R"(
- {name: A, Diarist: {}, children: [{name: B, Diarist: {enabled: false}}, {name: C, active: false, Diarist: {}}]}
- {name: D, Diarist: {}})");
    // B wakes though disabled, but is not enabled; C, being inactive, does not even wake.
    EXPECT_THAT(TakeDiary(), ElementsAre("A wake", "A enable", "B wake", "D wake", "D enable"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "D start"));

    ObjectAt("C").SetActive(true);
    ObjectAt("A").SetActive(false);
    ObjectAt("A").SetActive(true);
    // Switching the parent off and on passes on to C, but wakes nobody twice. C's start still
    // waits for a frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("C wake", "C enable", "A disable", "C disable", "A enable", "C enable"));
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("C start"));
}

TEST_F(LifeCycle, AFrameRunsInItsOrder) {
    // Makes the frame hold exactly one physics step.
    frameSeconds = Time::PHYSICS_STEP;
    Diarist& a = SceneObject::Create("A").Add<Diarist>([](Diarist& made) { made.perFrame = true; });
    // Registered out of their running order, so the diary shows the frame's order and not that of
    // the calls to Add.
    const std::pair<Phase, const char*> phases[] = {{Phase::Draw, "draw"},
                                                    {Phase::Layout, "layout"},
                                                    {Phase::Tweens, "tweens"},
                                                    {Phase::PointerEvents, "pointer"},
                                                    {Phase::PhysicsStep, "triggers"}};
    for (const auto& [phase, name] : phases) World::During(phase).Add(&a, [&a, what = name] { a.Note(what); });
    a.Run(a.NoteAfter(EndOfFrame(), "end"));
    a.Run(a.NoteAfter(Seconds(0), "timed"));
    a.Run(a.NoteAfter(NextPhysicsStep(), "stepped"));
    World::MainQueue().Post([&] { a.Note("queued"); });
    // Destroyed before it has started, B still starts, and goes only after the late updates.
    SceneObject::Create("B").Add<Diarist>().Object().Destroy();
    TakeDiary();

    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A queued", "A start", "B start", "A step", "A triggers", "A stepped",
                                         "A pointer", "A update", "A timed", "A tweens", "A late", "B disable",
                                         "B destroy", "A layout", "A draw", "A end"));
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfInsideAnyHookHandlerOrRoutine) {
    for (const char* moment : {"wake", "enable", "start", "step", "update", "late", "poke", "timed", "disable"}) {
        SCOPED_TRACE(moment);
        const Ref<SceneObject> object = SceneObject::Create("A");
        // Kept inactive until actIn and act are set, or the wake and enable would pass before
        // them.
        object->SetActive(false);
        const Ref<Diarist> first = object->Add<Diarist>();
        const Ref<Diarist> sibling = object->Add<Diarist>();
        first->actIn = moment;
        first->act = [](Diarist& self) {
            self.Object().DestroyNow();
            // The component must stay usable until its hook returns, although its object is
            // already destroyed.
            self.Note("lives on to return");
        };
        object->SetActive(true);
        // The handles are tested from here on because an earlier moment may have emptied them.
        if (first) first->Run(first->NoteAfter(Seconds(0.05f), "timed"));
        Step(6);
        if (object) object->Send("Poke");
        // Brings about the "disable" case; there DestroyNow is called inside OnDisable and must
        // not run it a second time.
        if (object) object->SetActive(false);
        Step();

        EXPECT_FALSE(object || first || sibling);
        EXPECT_THAT(TakeDiary(), testing::Contains("A lives on to return").Times(1));
        EXPECT_EQ(World::ObjectCount(), 0);
    }
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndOrItsDelay) {
    LoadScene("[{name: A, children: [{name: B}]}, {name: C, Diarist: {}}]");
    const Ref<SceneObject> b = ObjectAt("B"), c = ObjectAt("C");
    const Ref<Diarist> diarist = c->Get<Diarist>();
    ObjectAt("A").Destroy();
    diarist->Destroy();
    c->Destroy(0.5f);
    // Destroy merely marks: everything is still there until the frame ends.
    EXPECT_TRUE(b && diarist);
    Step();
    EXPECT_FALSE(b || diarist);
    // Destroying a component leaves its object in place.
    EXPECT_THAT(c->Components(), IsEmpty());
    // The Step above has already used one frame of the half second.
    EXPECT_NEAR(AdvanceUntil([&] { return !c; }), 0.5 - frameSeconds, 1e-6);
}

TEST_F(LifeCycle, AnEscapingExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    LoadScene("[{name: Top, children: [{name: A, Diarist: {}}]}, {name: B, Diarist: {}}]");
    Find<Diarist>("A").actIn = "start";
    // Following an empty Ref throws. The log must name the component at fault, and B must still
    // get its start.
    Find<Diarist>("A").act = [](Diarist&) { Ref<SceneObject>()->SetActive(true); };
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "B start"));
    EXPECT_EQ(log.Count("/Top/A:Diarist: followed an empty handle"), 1);
}

TEST_F(LifeCycle, LookUpsSeeOnlyActiveObjectsButChildPathsSeeAll) {
    LoadScene("[{name: A, children: [{name: B, active: false, tag: T, children: [{name: C}]}]}, {name: C, tag: T}]");
    // The C below A comes first in the scene but is passed over while its parent is inactive.
    EXPECT_EQ(SceneObject::Find("C")->Path(), "/C");
    EXPECT_EQ(SceneObject::FindWithTag("T")->Path(), "/C");
    EXPECT_EQ(ObjectAt("A").FindChild("B/C")->Path(), "/A/B/C");
    ObjectAt("B").SetActive(true);
    EXPECT_EQ(SceneObject::Find("C")->Path(), "/A/B/C");
    // A leading slash ties the path to the roots, so the C below B is not meant, and B, which is
    // no root, is not found.
    EXPECT_EQ(SceneObject::Find("/C")->Path(), "/C");
    EXPECT_EQ(SceneObject::Find("/B"), nullptr);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    LoadScene(R"(
- {name: Mirror, position: [1, 2, 3], rotation: 90, scale: [-2, 2]}
- {name: Nothing, scale: 0}
- {name: A, position: [4, 5, 6], rotation: 30, children: [{name: Tip, position: [1, 0]}]})");
    SceneObject& a = ObjectAt("A");
    const Vec3 tip = ObjectAt("Tip").Position();
    a.SetParent(&ObjectAt("Mirror"));
    // The world placement is kept by default, even below a turned and mirrored parent.
    EXPECT_LT(glm::distance(ObjectAt("Tip").Position(), tip), 1e-5f);
    EXPECT_NEAR(a.Angle(), 30, 1e-4f);

    a.SetParent(nullptr, Keep::Local);
    // A lies (3, 3, 3) from Mirror. Turned back by 90 degrees that is (3, -3), and divided by the
    // scale (-2, 2) it is (-1.5, -1.5), which now becomes the world position.
    EXPECT_LT(glm::distance(a.Position(), Vec3(-1.5f, -1.5f, 3)), 1e-5f);
    // Below a scale of zero no local position can keep the world one, so zero is used.
    a.SetParent(&ObjectAt("Nothing"));
    EXPECT_EQ(a.LocalPosition(), Vec3());
    // Tip is a child of A, so this would close a loop.
    EXPECT_THROW(a.SetParent(&ObjectAt("Tip")), std::invalid_argument);
}

TEST_F(LifeCycle, ListenersAreWalkedOnASnapshotAndDropWithTheirOwner) {
    Diarist &a = SceneObject::Create("A").Add<Diarist>(), &b = SceneObject::Create("B").Add<Diarist>();
    Diarist& c = SceneObject::Create("C").Add<Diarist>();
    Event<> event;
    // Changes the list while it is being walked. A, removed in the midst, is still called as part
    // of the snapshot; C, just added, waits for the next call; B is skipped because its owner is
    // destroyed.
    event.Add(&world, [&] {
        event.Remove(&world);
        event.Remove(&a, &Diarist::Poke);
        event.Add(&c, &Diarist::Poke);
        b.Object().DestroyNow();
    });
    event.Add(&a, &Diarist::Poke);
    event.Add(&b, &Diarist::Poke);
    TakeDiary();
    event();
    EXPECT_THAT(TakeDiary(), ElementsAre("B disable", "B destroy", "A poke"));
    event();
    EXPECT_THAT(TakeDiary(), ElementsAre("C poke"));
}

TEST_F(LifeCycle, StaticsAndDiceStartFreshWithEachWorld) {
    diary->push_back("left over");
    const float first = Random::Value();
    const std::string guid = Random::Guid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, Random::Guid());
    Restart();
    EXPECT_THAT(*diary, IsEmpty());
    // The new world begins its random numbers at the same point, so its first value repeats.
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace corallune
