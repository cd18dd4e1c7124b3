/*
 * Writes small scenes and templates as text, loads them and checks the result: fields, references
 * and events after a load that succeeds, and the log lines and named files after one that is
 * refused. Lamp and Wick supply the fields, handlers and references that the texts use, and
 * SceneFiles adds the template Pair ahead of its tests. Tests driven by a table register each
 * case's text again under one scene name, so the log grows from case to case and is compared with
 * a count taken just before the load. The last tests cover loading over frames and the sharing,
 * freeing and reporting of assets.
 */
#include <gmock/gmock.h>

#include "engine/input/application.h"
#include "engine/scene/needs.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;

enum class Fuel { Oil, BeesWax };
// Text may write a value in either form: the tests below use both bees-wax and BeesWax for the
// same one. A refusal lists the choices as BeesWax, Oil, which isn't the order declared here.
ENUM_NAMES(Fuel, Oil, BeesWax);

// Read in two ways: as an item of a lamp's list, and as a data file of its own, which a lamp's
// spare then shares.
struct Wick : DataAsset<Wick> {
    float length = 1;
    Ref<SceneObject> tip;

    static void Describe(Type<Wick>& type) {
        // The default of 1 above doesn't stand in for a missing length: a wick written as {tip: .}
        // is refused.
        type.Field("length", &Wick::length).Required();
        type.Field("tip", &Wick::tip);
    }
};

// Its handlers write what they were given into heard, so a test can tell which of them ran, and
// with what.
class Lamp : public Component {
public:
    Fuel fuel = Fuel::Oil;
    Color color;
    Ref<Lamp> twin;
    std::vector<Wick> wicks;
    Asset<Wick> spare;
    SceneEvent<int> onLit;
    std::vector<std::string> heard;
    // Starts as Oil, so BeesWax here can only have come from a twin, or from the lamp itself,
    // whose fields were already set when Wake ran.
    Fuel twinsFuelAtWaking = Fuel::Oil;

    static void Describe(Type<Lamp>& type) {
        type.Field("fuel", &Lamp::fuel);
        type.Field("color", &Lamp::color);
        type.Field("twin", &Lamp::twin);
        type.Field("wicks", &Lamp::wicks);
        type.Field("spare", &Lamp::spare);
        type.Field("onLit", &Lamp::onLit);
        // Three handlers share one name, and the argument sent picks among them. The two after
        // this one take a number and a lamp; this one takes whatever fits neither.
        type.Handler("Hear", &Lamp::HearNothing);
        type.Handler("Hear", &Lamp::HearNumber);
        type.Handler("Hear", &Lamp::HearLamp);
        type.Handler("Say", &Lamp::Say);
    }

private:
    void Wake() override { twinsFuelAtWaking = twin ? twin->fuel : fuel; }
    void HearNothing() { Say("nothing"); }
    void HearNumber(int number) { Say(std::to_string(number)); }
    // The path rather than the name is kept, since a template's objects have the same names
    // wherever it is placed or copied.
    void HearLamp(Lamp& lamp) { Say(lamp.Object().Path()); }
    void Say(const std::string& text) { heard.push_back(text); }
};
REGISTER_COMPONENT(Lamp);

// Adds no fields, yet scenes write Lamp's fields under its name, and references and needs that ask
// for a Lamp accept it.
class StreetLamp : public Lamp {};
REGISTER_COMPONENT(StreetLamp);

class SceneFiles : public WorldTest {
protected:
    SceneFiles() {
        // The references here are all written from within the template: twin, the wick's tip and
        // the event's target mean Second, and "with: ." means the top object. When onLit fires,
        // Second records the path of the top object that was passed, which shows whose event it
        // was.
        AddTemplate("Pair", R"(
Lamp: {twin: Second, color: "#ff000080", wicks: [{length: 2, tip: ./Second}], onLit: [{call: Second.Hear, with: .}]}
children: [{name: Second, position: [1, 2, 3], Lamp: {}}])");
    }
};

// A and C name each other, so one of them must wake before the other. Had A woken with its twin
// unset, or before C's fuel was read, it would have noted Oil, the default, in place of BeesWax.
TEST_F(SceneFiles, FieldsAndReferencesAreAllSetBeforeAnythingWakes) {
    Resources::AddText("data", "Wicks/Long", "length: 9");
    LoadScene(R"(
- {name: A, Lamp: {twin: B/C, spare: wicks/long, onLit: [B/C.Hear, {call: Say, with: hello}, {call: B.SetActive, with: false}]}}
- {name: B, layer: UI, children: [{name: C, StreetLamp: {fuel: bees-wax, twin: ../../A}}]})");
    Lamp &a = Find<Lamp>("A"), &c = Find<Lamp>("C");
    EXPECT_EQ(a.twinsFuelAtWaking, Fuel::BeesWax);
    EXPECT_EQ(c.twin, &a);
    // The scene writes wicks/long for the file Wicks/Long: data is found whatever the case.
    EXPECT_EQ(a.spare->length, 9);
    // C writes no layer; it has taken the one of B, its parent.
    EXPECT_EQ(c.Object().layer, Layers::Index("UI"));

    // Hear is written without an argument, so it gets the event's own 7, while the "with" of the
    // other calls replaces it. The last call deactivates B, and C counts as inactive along with
    // its parent.
    a.onLit(7);
    EXPECT_THAT(c.heard, ElementsAre("7"));
    EXPECT_THAT(a.heard, ElementsAre("hello"));
    EXPECT_FALSE(c.Object().IsActive());
}

TEST_F(SceneFiles, AMessagePicksTheHandlerWhoseArgumentFits) {
    // The lamp is disabled on purpose: Send must reach its handlers all the same.
    LoadScene("[{name: A, Lamp: {enabled: false}}]");
    Lamp& lamp = Find<Lamp>("A");
    EXPECT_TRUE(lamp.Object().Send("Hear", 3));
    EXPECT_TRUE(lamp.Object().Send("Hear", lamp));
    // An object is neither a number nor a Lamp, even though it holds one, so this ends in
    // HearNothing.
    EXPECT_TRUE(lamp.Object().Send("Hear", lamp.Object()));
    EXPECT_TRUE(lamp.Object().Send("Say", "text"));
    // Say takes only text. Send returns false and nothing is recorded, which is why five sends
    // leave four entries.
    EXPECT_FALSE(lamp.Object().Send("Say", 3));
    EXPECT_THAT(lamp.heard, ElementsAre("3", "/A", "nothing", "text"));
}

TEST_F(SceneFiles, EachPlacedTemplateKeepsItsOwnReferencesAndTakesOverrides) {
    LoadScene(R"(
- {template: Pair, name: Left}
- template: Pair
  name: Right
  Lamp: {fuel: BeesWax}
  overrides: {Second: {position: [5, 6], Lamp: {twin: Left}}})");
    const Lamp& right = Find<Lamp>("Right");
    EXPECT_EQ(Find<Lamp>("Left").twin->Object().Path(), "/Left/Second");
    EXPECT_EQ(right.twin->Object().Path(), "/Right/Second");
    // Names in an override are looked up from the file that writes it: Left is an object of the
    // scene, and Pair has none of that name.
    EXPECT_EQ(right.twin->twin->Name(), "Left");
    // The override gives two numbers, so x and y become 5 and 6 while z keeps the template's 3.
    EXPECT_EQ(right.twin->Object().LocalPosition(), Vec3(5, 6, 3));
    EXPECT_EQ(right.fuel, Fuel::BeesWax);
    // Writing one field of Lamp leaves the template's others in place. The colour is still
    // #ff000080, whose last pair, 80 in hexadecimal, is an alpha of 128.
    EXPECT_EQ(right.color, Color::Bytes(255, 0, 0, 128));
}

TEST_F(SceneFiles, ReferencesInsideACopyPointIntoTheCopy) {
    LoadScene("[{name: Outside, Lamp: {}}, {template: Pair, overrides: {Second: {Lamp: {twin: Outside}}}}]");
    // Changed after loading, so the copy shows whether it was made from the living object or read
    // again from the template's text, which would give Oil.
    Find<Lamp>("Pair").fuel = Fuel::BeesWax;
    const Lamp& copy = ObjectAt("Pair").Copy(&ObjectAt("Outside")).Need<Lamp>();
    EXPECT_EQ(copy.fuel, Fuel::BeesWax);
    EXPECT_EQ(copy.wicks.at(0).tip->Path(), "/Outside/Pair/Second");
    // Outside isn't part of what was copied, so the reference to it still leads to the same
    // object.
    EXPECT_EQ(copy.twin->twin->Name(), "Outside");
    copy.onLit(0);
    // The event was carried over as well: its target is the copy's Second, and the argument is the
    // copy's top object, now under Outside.
    EXPECT_THAT(copy.twin->heard, ElementsAre("/Outside/Pair"));
}

TEST_F(SceneFiles, AFaultySceneIsRefusedWithItsLineAndTheValidChoices) {
    // Adding a template that places itself is no fault yet; it is refused when a scene places it,
    // on the template's own line.
    AddTemplate("Loop", "children: [{template: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"{name: A, Lampp: {}}", "bad:2: unknown component \"Lampp\"; choose from "},
        {"{name: A, Lamp: {fule: Oil}}", "bad:2: Lamp has no field \"fule\"; choose from color, enabled, fuel,"},
        {"{name: A, Lamp: {fuel: Gas}}", "bad:2: unknown value \"Gas\"; choose from BeesWax, Oil"},
        {"{name: A, Lamp: {onLit: Shout}}", "bad:2: \".\" has no handler \"Shout\"; choose from Destroy, Hear, Say,"},
        {"{name: A, Lamp: {onLit: {call: SetActive, with: 3}}}", "bad:2: expected true or false"},
        {"{name: A, Lamp: {twin: Nobody}}", "bad:2: there is no object \"Nobody\"; choose from A, First"},
        {"{name: A, Lamp: {twin: First}}", "bad:2: \"First\" has no Lamp"},
        {"{name: First, Lamp: {twin: First}}", "bad:2: \"First\" may be /First or /First"},
        {"{name: A, Lamp: {twin: ../..}}", "bad:2: \"../..\" leads out of the file"},
        {"{name: A, Lamp: {spare: nonesuch}}", "bad:2: unknown data \"nonesuch\""},
        {"{name: A, Lamp: {wicks: [{tip: .}]}}", "bad:2: Wick needs its field \"length\""},
        {"{name: A, Lamp: {color: red}}", "bad:2: expected a colour"},
        {"{name: A, position: [1, nan]}", "bad:2: expected a number, not \"nan\""},
        {"{name: A, postion: [1, 2]}", "bad:2: a scene object has no \"postion\"; choose from active,"},
        {"{name: A, tag: x, tag: y}", "bad:2: \"tag\" is given twice"},
        {"{template: Pair, overrides: {Third: {}}}", "bad:2: there is no object \"Third\"; choose from Second"},
        {"{template: Loop}", "Loop:1: the template \"Loop\" places itself"},
        {"{name: A]", "bad:2: "},
    };
    // One object stands in the world before the faulty loads. The count of 1 after each shows that
    // a refused scene neither leaves objects behind nor clears the ones that were there.
    LoadScene("[{name: Before}]");
    for (const auto& [object, message] : cases) {
        SCOPED_TRACE(object);
        const int earlier = log.Count(message);
        Resources::AddText("scene", "bad", std::string("- {name: First}\n- ") + object);
        EXPECT_FALSE(Scenes::Load("bad"));
        EXPECT_EQ(log.Count(message), earlier + 1);
        EXPECT_EQ(World::ObjectCount(), 1);
    }
}

TEST_F(SceneFiles, AFileThatLacksWhatTheCodeNeedsOfItIsRefusedNamingThatFile) {
    Needs::Add("scene", "needy", {Need::Holding<Lamp>("Tray/Slot"), Need::Tagged("Canvas")});
    // The path "/" means the file's top object, whatever name it is placed under. Post therefore
    // passes as Lamppost, while Misplaced fails, as its Lamp is on a child.
    Needs::Add("template", "Post", {Need::Holding<Lamp>("/"), Need::Named("Top")});
    Needs::Add("template", "Stump", {Need::Named("Top")});
    Needs::Add("template", "Misplaced", {Need::Holding<Lamp>("/")});
    // Two look-alikes told apart by the handler that each calls, a list whose items must each hold a part, and an
    // empty file that must stay empty.
    Needs::Add("template", "Switch", {Need::Calling<Lamp>("/", &Lamp::onLit, "Hear")});
    // One fitting call among several is enough, so Switch passes with Say and Hear. Dimmer calls
    // only Say, and passes just where the placing scene writes Hear over it.
    Needs::Add("template", "Dimmer", {Need::Calling<Lamp>("/", &Lamp::onLit, "Hear")});
    Needs::Add("template", "Row", {Need::EachHolding<Lamp>("Lamps")});
    Needs::Add("template", "Gap", {Need::EachHolding<Lamp>("Lamps")});
    // What a component's fields must say, of one object or of each child of one.
    const auto waxed = [](const Lamp& lamp) { return lamp.fuel == Fuel::BeesWax; };
    // The words are put into the refusal as they stand, after "with Lamp", so they must read on
    // from there.
    Needs::Add("template", "Candle", {Need::Saying<Lamp>("/", "that burns wax", waxed)});
    Needs::Add("template", "Candles", {Need::EachSaying<Lamp>("Row", "that burns wax", waxed)});
    Needs::Add("template", "Empty", {Need::Without<Lamp>()});
    // The search goes below the direct children and counts derived classes: Bulb is two levels
    // down and holds a StreetLamp.
    Needs::Add("template", "Crowded", {Need::Without<Lamp>()});
    Needs::Add("template", "Curtain", {Need::Hidden("/")});
    AddTemplate("Post", "Lamp: {}\nchildren: [{name: Top}]");
    AddTemplate("Stump", "Lamp: {}");
    AddTemplate("Misplaced", "children: [{name: Top, Lamp: {}}]");
    AddTemplate("Torn", "Lamp: {fule: Oil}");
    AddTemplate("PlacesStump", "children: [{template: Stump}]");
    AddTemplate("Switch", "Lamp: {onLit: [Say, Hear]}");
    AddTemplate("Dimmer", "Lamp: {onLit: Say}");
    AddTemplate("Row", "children: [{name: Lamps, children: [{name: A, Lamp: {}}, {name: B, StreetLamp: {}}]}]");
    // B, the child without a Lamp, is on the second line, but the refusal still says Gap:1: an
    // unmet need is reported at the file's first line.
    AddTemplate("Gap", "children: [{name: Lamps, children: [{name: A, Lamp: {}},\n  {name: B}]}]");
    AddTemplate("Candle", "Lamp: {fuel: BeesWax}");
    AddTemplate("Candles",
                "children: [{name: Row, children: [{name: A, Lamp: {fuel: BeesWax}}, {name: B, Lamp: {}}]}]");
    AddTemplate("Empty", "children: [{name: Shade}]");
    AddTemplate("Crowded", "children: [{name: Shade, children: [{name: Bulb, StreetLamp: {}}]}]");
    // The child is hidden and the top object isn't. The need is for the top object, so this is
    // refused.
    AddTemplate("Curtain", "children: [{name: Cloth, active: false}]");
    // Meets both needs of the scene needy, so a case that starts with it is decided by the
    // template it adds.
    const std::string whole =
        "- {name: Canvas, tag: Canvas}\n"
        "- {name: A, children: [{name: Tray, children: [{name: Slot, StreetLamp: {}}]}]}\n";
    struct Case {
        std::string scene;
        /// The file refused, and the line that says why; none when the scene loads.
        const char* refused;
        const char* says;
    };
    const Case cases[] = {
        // A class that derives from the one needed will do, and the template's top may be placed under another name.
        {whole + "- {template: Post, name: Lamppost}", "", ""},
        {whole + "- {name: Slot, Lamp: {}}", "", ""},
        {"- {name: Tray, children: [{name: Slot, Lamp: {}}]}", "needy",
         "needy:1: it lacks an object tagged \"Canvas\", which the game needs"},
        {"- {name: Canvas, tag: Canvas}\n- {name: Slot, Lamp: {}}\n- {name: Tray, children: [{name: Slot}]}", "needy",
         "needy:1: it lacks an object \"Tray/Slot\" with Lamp, which the game needs"},
        // A template that lacks what the code needs of it is named, wherever it is placed, rather than the scene.
        {whole + "- {template: Stump, children: [{name: Top}]}", "Stump",
         "Stump:1: it lacks an object \"Top\", which the game needs"},
        {whole + "- {name: B, children: [{template: PlacesStump}]}", "Stump", "Stump:1: it lacks an object \"Top\""},
        {whole + "- {template: Misplaced}", "Misplaced",
         "Misplaced:1: it lacks a top object with Lamp, which the game needs"},
        // So is a placed template whose own fields are faulty.
        {whole + "- {template: Torn}", "Torn", "Torn:1: Lamp has no field \"fule\""},
        {whole + "- {template: Switch}\n- {template: Row}\n- {template: Empty}", "", ""},
        {whole + "- {template: Dimmer}", "Dimmer",
         "Dimmer:1: it lacks a top object with Lamp calling Hear, which the game needs"},
        // What the placing file sets over the template counts, as the game meets the two together.
        {whole + "- {template: Dimmer, Lamp: {onLit: Hear}}", "", ""},
        {whole + "- {template: Gap}", "Gap",
         "Gap:1: it lacks an object \"Lamps\" with children that each hold Lamp, which the game needs"},
        {whole + "- {template: Candle}\n- {template: Candles, overrides: {Row/B: {Lamp: {fuel: BeesWax}}}}", "", ""},
        {whole + "- {template: Candle, Lamp: {fuel: Oil}}", "Candle",
         "Candle:1: it lacks a top object with Lamp that burns wax, which the game needs"},
        {whole + "- {template: Candles}", "Candles",
         "Candles:1: it lacks an object \"Row\" with children each with Lamp that burns wax, which the game needs"},
        {whole + "- {template: Crowded}", "Crowded",
         "Crowded:1: it lacks the absence of an object with Lamp, which the game needs"},
        // A template that the code shows when its time comes must start hidden, though the file placing it may not.
        {whole + "- {template: Curtain}", "Curtain",
         "Curtain:1: it lacks a top object with \"active: false\", which the game needs"},
    };
    Application& application = Application::Current();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        Resources::AddText("scene", "needy", one.scene);
        const std::string_view says = one.says;
        // A case that loads has no line to look for, so both counts are held at 0 instead of
        // searching for empty text.
        const int earlier = says.empty() ? 0 : log.Count(one.says);
        EXPECT_EQ(Scenes::Load("needy"), std::string_view(one.refused).empty());
        EXPECT_EQ(application.TakeRefusal().file, one.refused);
        EXPECT_EQ(says.empty() ? 0 : log.Count(one.says), earlier + (says.empty() ? 0 : 1));
    }
    // Made by the code, too.
    EXPECT_EQ(Template::Create("Stump"), nullptr);
    // Scenes above were refused over Stump too, but this wording is logged only when the code
    // creates the template, so the total is 1.
    EXPECT_EQ(log.Count("The template \"Stump\" is refused: Stump:1: it lacks an object \"Top\""), 1);
    EXPECT_EQ(application.TakeRefusal().file, "Stump");
    EXPECT_NE(Template::Create("Post"), nullptr);
    EXPECT_EQ(application.TakeRefusal().file, "");
}

TEST_F(SceneFiles, AFaultAboutAPlacedObjectNamesAlsoTheFileThatShouldHaveHeldIt) {
    AddTemplate("Bare", "children: [{name: Wire}]");
    // Its root is Bare's, placed under another name.
    AddTemplate("Shade", "template: Bare\nname: Shade");
    AddTemplate("Twins", "children: [{template: Bare}, {template: Bare, name: Other}]");
    // A root that goes by another name than its file's, as one file swapped for another does.
    AddTemplate("Lantern", "template: Bare\nname: Glow");
    AddTemplate("Holder", "children: [{template: Lantern}]");
    // Has a Wire of its own, unrelated to Bare's. When a name fits both, no one file made the two,
    // and no holder is named.
    AddTemplate("Coil", "children: [{name: Wire}]");
    const std::string layers = Resources::FileOf("data", "project");
    struct Case {
        const char* scene;
        const char* says;
        /// The file that should have held what was missing; empty when the scene's own object lacks it.
        std::string heldBy;
    };
    const Case cases[] = {
        {"- {template: Bare}\n- {name: A, Lamp: {twin: Bare}}", "placer:2: \"Bare\" has no Lamp", "Bare"},
        {"- {template: Bare}\n- {name: A, Lamp: {twin: Bare/Tip}}", "placer:2: there is no object \"Tip\"", "Bare"},
        {"- {template: Bare}\n- {name: A, Lamp: {onLit: Bare.Hear}}", "placer:2: \"Bare\" has no handler \"Hear\"",
         "Bare"},
        {"- {template: Bare, overrides: {Tip: {}}}", "placer:1: there is no object \"Tip\"", "Bare"},
        // Shade's root and its children are Bare's, which Shade places: the deepest file that made them holds them.
        {"- {template: Shade}\n- {name: A, Lamp: {twin: Shade}}", "placer:2: \"Shade\" has no Lamp", "Bare"},
        {"- {template: Shade, overrides: {Tip: {}}}", "placer:1: there is no object \"Tip\"", "Bare"},
        // A child that the object has none of is the file's that made its other children.
        {"- {template: Shade, children: [{name: Mine}]}\n- {name: A, Lamp: {twin: Shade/Tip}}",
         "placer:2: there is no object \"Tip\"", "Bare"},
        {"- {name: B, children: [{template: Bare}]}\n- {name: A, Lamp: {twin: B/Tip}}",
         "placer:2: there is no object \"Tip\"", ""},
        // A missing name that a placed file's root should have gone by is that file's, however deep it places.
        {"- {template: Lantern}\n- {name: A, Lamp: {twin: Lantern}}", "placer:2: there is no object \"Lantern\"",
         "Lantern"},
        {"- {template: Holder}\n- {name: A, Lamp: {twin: Holder/Lantern}}", "placer:2: there is no object \"Lantern\"",
         "Lantern"},
        // Two of one name are the deepest file's that made both, which holds the name.
        {"- {template: Twins}\n- {name: A, Lamp: {twin: Wire}}", "placer:2: \"Wire\" may be", "Bare"},
        {"- {template: Bare}\n- {template: Shade}\n- {name: A, Lamp: {twin: Wire}}", "placer:3: \"Wire\" may be",
         "Bare"},
        {"- {template: Bare}\n- {template: Coil}\n- {name: A, Lamp: {twin: Wire}}", "placer:3: \"Wire\" may be", ""},
        // What the scene's own objects lack is the scene's alone.
        {"- {name: B}\n- {name: A, Lamp: {twin: B}}", "placer:2: \"B\" has no Lamp", ""},
        {"- {name: B}\n- {name: A, Lamp: {twin: B/Tip}}", "placer:2: there is no object \"Tip\"", ""},
        {"- {name: A, layer: Nowhere}", "placer:1: unknown layer \"Nowhere\"", layers},
    };
    Application& application = Application::Current();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        Resources::AddText("scene", "placer", one.scene);
        const std::string held = "; " + one.heldBy + " should hold it";
        // With no holder expected there is no file name to search for, so the count of all such
        // lines is taken as well, and must not move.
        const int earlier = log.Count(one.says), earlierHeld = log.Count(held),
                  earlierAny = log.Count("should hold it");
        EXPECT_FALSE(Scenes::Load("placer"));
        // The refused file is the scene here, even where a template should have held the missing
        // thing, since the faulty reference is the scene's.
        EXPECT_EQ(application.TakeRefusal(), (Application::Refusal{"placer", one.heldBy}));
        EXPECT_EQ(log.Count(one.says), earlier + 1);
        if (one.heldBy.empty())
            EXPECT_EQ(log.Count("should hold it"), earlierAny);
        else
            EXPECT_EQ(log.Count(held), earlierHeld + 1);
    }
}

TEST_F(SceneFiles, ANeedThatAPlacedObjectLacksNamesTheFileThatMadeIt) {
    // In the first case all three needs are unmet. Wire's Lamp and Shade/Tip fall to Bare and
    // share one line; Far falls to the scene alone and is the "1 more" of that line.
    Needs::Add("scene", "lit", {Need::Holding<Lamp>("Wire"), Need::Named("Shade/Tip"), Need::Named("Far")});
    AddTemplate("Bare", "children: [{name: Wire}]");
    AddTemplate("Shade", "template: Bare\nname: Shade");
    struct Case {
        const char* scene;
        /// The refusal's first line; empty when the scene loads.
        const char* says;
        std::string heldBy;
    };
    const Case cases[] = {
        // What another file should hold is said first, apart from what the scene itself should.
        {"- {template: Shade}",
         "lit:1: it lacks an object \"Wire\" with Lamp, an object \"Shade/Tip\", which the game needs; Bare should "
         "hold it (and 1 more)",
         "Bare"},
        {"- {template: Shade, overrides: {Wire: {Lamp: {}}}, children: [{name: Tip}]}\n- {name: Far}", "", ""},
        {"- {name: Shade, children: [{name: Wire}]}\n- {name: Far}",
         "lit:1: it lacks an object \"Wire\" with Lamp, an object \"Shade/Tip\", which the game needs", ""},
        // Nothing along the path, but a template of its first name whose root goes by another.
        {"- {template: Shade, name: Cover, overrides: {Wire: {Lamp: {}}}}\n- {name: Far}",
         "lit:1: it lacks an object \"Shade/Tip\", which the game needs; Shade should hold it", "Shade"},
    };
    Application& application = Application::Current();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        Resources::AddText("scene", "lit", one.scene);
        const bool loads = !*one.says;
        const int earlier = loads ? 0 : log.Count(one.says);
        EXPECT_EQ(Scenes::Load("lit"), loads);
        EXPECT_EQ(application.TakeRefusal(), (Application::Refusal{loads ? "" : "lit", one.heldBy}));
        if (!loads) {
            EXPECT_EQ(log.Count(one.says), earlier + 1);
        }
    }
}

TEST_F(SceneFiles, OverFramesTheOldSceneStaysUntilTheNewIsInAndKeptObjectsRemain) {
    Resources::AddText("scene", "First", "[]");
    Resources::AddText("scene", "Next", "[{name: New}]");
    // The build index is the place in this list, counted from 0, so Next is expected at 1.
    Resources::AddText("data", "project", "scenes: [First, Next]");
    LoadScene("[{name: Old, children: [{name: Kept}]}]");
    const Ref<SceneObject> old = ObjectAt("Old"), kept = ObjectAt("Kept");
    // Kept is a child of Old, so it must outlive the parent that is destroyed with the old scene.
    kept->KeepAcrossScenes();
    std::string notice;
    // Looks up New and uses it at once, so this works only if the new scene's objects exist by the
    // time the event is raised.
    Scenes::Loaded().Add(&world, [&](const std::string& name) { notice = name + SceneObject::Find("New")->Path(); });

    const SceneLoad load = Scenes::LoadOverFrames("Next");
    Step();
    // After one frame the load is still under way and the old scene is whole. The load turns false
    // when it ends, as a reference does when its object is gone.
    EXPECT_TRUE(load && old);
    AdvanceUntil([&] { return !load; });
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(notice, "Next/New");
    EXPECT_EQ(Scenes::ActiveBuildIndex(), 1);
}

TEST_F(SceneFiles, AnAssetIsSharedWhateverTheCaseAndFreedWithItsLastUser) {
    Resources::AddText("text", "UI/Shiny", "words");
    Asset<TextAsset> first = Resources::Load<TextAsset>("UI/Shiny"), second = Resources::Load<TextAsset>("ui/shiny");
    // A weak pointer doesn't count as a user, so it can tell whether the asset was freed without
    // keeping it alive.
    const std::weak_ptr<TextAsset> watch = first;
    EXPECT_EQ(first, second);
    first.reset();
    // Second still holds the asset, so this must leave it loaded; the same call frees it below,
    // once second has let go.
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<TextAsset>("UI/Shiny"), second);
    second.reset();
    Resources::ReleaseUnused();
    EXPECT_TRUE(watch.expired());
    // Freeing drops the loaded asset but not its entry, so it can be loaded afresh.
    EXPECT_EQ(Resources::Load<TextAsset>("UI/Shiny")->text, "words");
}

TEST_F(SceneFiles, AnAssetThatCantBeLoadedIsReportedOnceUntilItsEntryIsReplaced) {
    Resources::Add({"text", "UI/Gone", "no-such-folder/gone.txt"});
    EXPECT_FALSE(Resources::Load<TextAsset>("UI/Gone"));
    EXPECT_FALSE(Resources::Load<TextAsset>("ui/gone"));
    // Two tries, in different case, give one report: the failure is remembered for the entry,
    // however its name is written.
    EXPECT_EQ(log.Count("gone.txt"), 1);
    // Adding under a name already taken replaces the entry and forgets its failure, so the next
    // load tries again.
    Resources::AddText("text", "UI/Gone", "back");
    EXPECT_EQ(Resources::Load<TextAsset>("UI/Gone")->text, "back");
}

}  // namespace
}  // namespace corallune
