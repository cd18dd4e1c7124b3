#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "engine/storage/sealed_file.h"
#include "support/world_test.h"

namespace corallune {
namespace {

struct Shelf : DataAsset<Shelf> {
    int jars = 1;
    std::vector<float> heights;

    static void Describe(Type<Shelf>& type) {
        type.Field("jars", &Shelf::jars).Range(1, 12);
        type.Field("heights", &Shelf::heights).AtLeast(0);
    }
};

class Kiln : public Component {
public:
    int loads = 0;
    float heat = 1;
    Vec2 cell{1, 1};
    float scale = 1;
    Ref<SceneObject> next;
    Ref<Kiln> partner;
    std::vector<Ref<SceneObject>> hints;
    Ref<SceneObject> beside;
    Ref<Kiln> itself;
    std::vector<Ref<SceneObject>> row;
    std::vector<Shelf> shelves;
    std::string chime;
    std::vector<std::string> pictures;
    std::string after;

    static void Describe(Type<Kiln>& type) {
        type.Field("loads", &Kiln::loads).Range(0, 10);
        type.Field("heat", &Kiln::heat).AtLeast(1);
        type.Field("cell", &Kiln::cell).Positive();
        type.Field("scale", &Kiln::Scale, &Kiln::SetScale).Positive().Range(0, 4);
        type.Field("next", &Kiln::next);
        type.Field("partner", &Kiln::partner);
        type.Field("hints", &Kiln::hints);
        type.Field("beside", &Kiln::beside);
        type.Field("itself", &Kiln::itself).MayNameItsOwn();
        type.Field("row", &Kiln::row).Items(1, 3);
        type.Field("shelves", &Kiln::shelves);
        type.Field("chime", &Kiln::chime).Names("sound");
        type.Field("pictures", &Kiln::pictures).Names(FieldInfo::STREAMED);
        type.Field("after", &Kiln::after).Names("scene");
    }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
};
REGISTER_COMPONENT(Kiln);

using FieldLimits = WorldTest;

TEST_F(FieldLimits, AreKeptWhereFieldsAreReadAndNameTheFileAndLineOfTheNumber) {
    Resources::AddText("sound", "kiln/ding", "");
    const std::string glaze = Files::StreamingFolder() + "/kiln/glaze.png";
    Resources::Add({"file", "streaming/kiln/glaze.png", glaze, {}, {}, std::make_shared<SealedFile>(glaze, 1, 0)});
    struct Case {
        const char* fields;
        /// Empty when the scene loads.
        const char* refusal;
    };
    const Case cases[] = {
        {"loads: 4, heat: 2.5, cell: [0.5, 3], scale: 2", ""},
        // At the edges.
        {"loads: 0", ""},
        {"loads: 10, heat: 1, scale: 4", ""},
        {"cell: 0.001", ""},
        {"shelves: [{jars: 1}, {jars: 12, heights: [0, 2]}]", ""},
        {"next: Other, partner: Other", ""},
        {"next: ./Below", ""},
        {"hints: [Other, ./Below]", ""},
        {"chime: kiln/ding, pictures: [kiln/glaze.png], after: bad", ""},
        {"beside: Other, itself: Holder, row: [Other]", ""},
        // A list of references, as one, names other objects unless it says otherwise.
        {"row: [Other, Holder, ./Below]",
         "bad:4: \"row\" names the object that holds it, Holder, and must name another"},
        // Out of range, each number where it is written.
        {"loads: 11", "bad:4: \"loads\" must be from 0 to 10, not 11"},
        {"loads: -1", "bad:4: \"loads\" must be from 0 to 10, not -1"},
        {"heat: 0.999", "bad:4: \"heat\" must be at least 1, not 0.999"},
        {"heat: -1e30", "bad:4: \"heat\" must be at least 1, not -1e30"},
        {"cell: [1,\n    0]", "bad:5: \"cell\" must be above 0, not 0"},
        {"cell: -2", "bad:4: \"cell\" must be above 0, not -2"},
        {"scale: 0", "bad:4: \"scale\" must be above 0 and from 0 to 4, not 0"},
        {"scale: 4.01", "bad:4: \"scale\" must be above 0 and from 0 to 4, not 4.01"},
        {"shelves: [{jars: 1},\n    {jars: 13}]", "bad:5: \"jars\" must be from 1 to 12, not 13"},
        {"shelves: [{heights: [1, -0.5]}]", "bad:4: \"heights\" must be at least 0, not -0.5"},
        // Not a number.
        {"loads: many", "bad:4: expected a whole number for loads, not \"many\""},
        {"heat: hot", "bad:4: expected a number for heat, not \"hot\""},
        {"cell: [1, x]", "bad:4: expected a number, not \"x\""},
        // A reference to its own object, or to a component of it.
        {"next: .", "bad:4: \"next\" names the object that holds it, Holder, and must name another"},
        {"next: /Holder", "bad:4: \"next\" names the object that holds it, Holder, and must name another"},
        {"partner: Holder", "bad:4: \"partner\" names the object that holds it, Holder, and must name another"},
        {"hints: [Other, .]", "bad:4: \"hints\" names the object that holds it, Holder, and must name another"},
        // A name of a file: empty, or of one that the index doesn't list.
        {"chime: ''", "bad:4: \"chime\" is empty, and must name a sound"},
        {"chime: kiln/dong", "bad:4: \"chime\" names the sound \"kiln/dong\", which the index doesn't list"},
        {"pictures: [kiln/glaze.png,\n    '']", "bad:5: \"pictures\" is empty, and must name a streamed file"},
        {"pictures: [kiln/glaze]", "bad:4: \"pictures\" names the streamed file \"kiln/glaze\", which the index"},
        {"after: kiln/ding", "bad:4: \"after\" names the scene \"kiln/ding\", which the index doesn't list"},
        // Every reference is held to that unless it says otherwise.
        {"beside: Holder", "bad:4: \"beside\" names the object that holds it, Holder, and must name another"},
        // Lists too short or too long.
        {"row: []", "bad:4: \"row\" must list from 1 to 3 items, not 0"},
        {"row: [Other, Other, Other, Other]", "bad:4: \"row\" must list from 1 to 3 items, not 4"},
    };
    for (const auto& [fields, refusal] : cases) {
        SCOPED_TRACE(fields);
        const int earlier = log.Count(refusal);
        Resources::AddText("scene", "bad",
                           fmt::format("- {{name: Other, Kiln: {{}}}}\n- name: Holder\n  children: [{{name: Below}}]\n"
                                       "  Kiln: {{{}}}\n",
                                       fields));
        const bool loaded = Scenes::Load("bad");
        EXPECT_EQ(loaded, !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

TEST_F(FieldLimits, OfAUIElementsSizeDependOnItsAnchorsWhereverEitherIsWritten) {
    AddTemplate("Panel", "RectTransform: {size: 100}");
    struct Case {
        const char* element;
        const char* refusal;
    };
    const Case cases[] = {
        {"{name: A, RectTransform: {size: [170, 0]}}", ""},
        // Where the anchors stretch, the size is added to the parent's.
        {"{name: A, RectTransform: {anchor: stretch, size: [-12, -40]}}", ""},
        {"{name: A, RectTransform: {size: [-12, -40], anchor: stretch}}", ""},
        {"{name: A, RectTransform: {anchor: stretch-x, size: [-12, 30]}}", ""},
        {"{name: A, RectTransform: {size: -7}}",
         "bad:2: \"size\" must be at least 0 where the anchors don't stretch, not -7"},
        {"{name: A, RectTransform: {anchor: stretch-x,\n  size: [-12, -3]}}",
         "bad:3: \"size\" must be at least 0 where the anchors don't stretch, not -3"},
        {"{name: A, RectTransform: {size: 1000000000}}", "bad:2: \"size\" must be from -10000 to 10000"},
        // Set over a template's, the last that is written is the one refused.
        {"{template: Panel, RectTransform: {size: -5}}",
         "bad:2: \"size\" must be at least 0 where the anchors don't stretch, not -5"},
        {"{template: Panel, RectTransform: {anchor: stretch, size: -5}}", ""},
    };
    for (const auto& [element, refusal] : cases) {
        SCOPED_TRACE(element);
        const int earlier = log.Count(refusal);
        Resources::AddText("scene", "bad",
                           fmt::format("- {{name: Canvas, Canvas: {{}}, children: [{{name: Top}}]}}\n- "
                                       "{}\n",
                                       element));
        EXPECT_EQ(Scenes::Load("bad"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

/// Rings when its collider is touched; a hand bell is one too.
class Bell : public Component {
public:
    static void Describe(Type<Bell>& type) { type.Beside<Collider>(); }
};
REGISTER_COMPONENT(Bell);
class HandBell : public Bell {};
REGISTER_COMPONENT(HandBell);

TEST_F(FieldLimits, KeepWhatIsTouchedInTheWorldTouchableAndOnTheScreen) {
    AddTemplate("Chime", "Bell: {}\nBoxCollider: {}");
    AddTemplate("Mute", "Bell: {}");
    struct Case {
        const char* object;
        const char* refusal;
    };
    const Case cases[] = {
        // A class that works through a collider needs one of any kind on its own object.
        {"{name: A, Bell: {}, BoxCollider: {}}", ""},
        {"{name: A, HandBell: {}, CircleCollider: {}}", ""},
        {"{template: Chime}", ""},
        {"{name: A, Bell: {}}", "bad:2: Bell needs a Collider beside it on its object"},
        {"{name: A, HandBell: {}, children: [{name: B, BoxCollider: {}}]}",
         "bad:2: HandBell needs a Collider beside it on its object"},
        {"{template: Mute}", "Mute:1: Bell needs a Collider beside it on its object"},
        // Where the file placing it writes the class's fields too, the template is still the one to mend.
        {"{template: Mute, Bell: {}}", "Mute:1: Bell needs a Collider beside it on its object"},
        // Nor may that collider be scaled to nothing, by its object or one above; one that nothing works through may.
        {"{name: A, scale: 0, BoxCollider: {}}", ""},
        {"{name: A, scale: [1, 0], Bell: {}, BoxCollider: {}}",
         "bad:2: BoxCollider is scaled to nothing in the world, and it is to be touched"},
        {"{name: A, scale: 0, children: [{name: B, HandBell: {}, CircleCollider: {}}]}",
         "bad:2: CircleCollider is scaled to nothing in the world"},
        // An object's scale: mirrored, hidden until it grows, or a world object in a canvas's pixels.
        {"{name: A, scale: [-1, 1]}", ""},
        {"{name: A, scale: 0}", ""},
        {"{name: A, scale: [10000, -10000]}", ""},
        {"{name: A, scale: -10000.5}", "bad:2: \"scale\" must be from -10000 to 10000, not -10000.5"},
        {"{name: A, scale: [1, 1000000000]}", "bad:2: \"scale\" must be from -10000 to 10000, not 1000000000"},
        // A tween that scales its object to nothing, or inside out, or far beyond the screen.
        {"{name: A, PresetTween: {preset: scale-to, to: [1.5, 10]}}", ""},
        {"{name: A, PresetTween: {preset: fade-to, to: 0}}", ""},
        {"{name: A, PresetTween: {preset: scale-to, to: 0}}",
         "bad:2: \"to\" of a scale-to tween must be above 0 and at most 10, not 0"},
        {"{name: A, PresetTween: {preset: scale-to, to: [1, -1]}}",
         "bad:2: \"to\" of a scale-to tween must be above 0"},
        {"{name: A, PresetTween: {preset: scale-to, to: 10.5}}", "bad:2: \"to\" of a scale-to tween must be above 0"},
        {"{name: A, PresetTween: {preset: scale-to}}", "bad:2: \"to\" of a scale-to tween must be above 0"},
    };
    for (const auto& [object, refusal] : cases) {
        SCOPED_TRACE(object);
        const int earlier = log.Count(refusal);
        Resources::AddText("scene", "bad", fmt::format("- {{name: Other}}\n- {}\n", object));
        EXPECT_EQ(Scenes::Load("bad"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

/// Burns either of two fuels, and needs one of them; a kiln of its kind may go without a door.
class Oven : public Kiln {
public:
    float coal = 0, wood = 0;
    Ref<SceneObject> door;

    static void Describe(Type<Oven>& type) {
        type.Extends<Kiln>();
        type.Requires("coal", "wood");
        type.Field("coal", &Oven::coal);
        type.Field("wood", &Oven::wood);
        type.Field("door", &Oven::door);
    }
};
REGISTER_COMPONENT(Oven);

/// Needs the door that an oven may go without.
class ClosedOven : public Oven {
public:
    static void Describe(Type<ClosedOven>& type) {
        type.Extends<Oven>();
        type.Requires("door");
    }
};
REGISTER_COMPONENT(ClosedOven);

TEST_F(FieldLimits, ClassesRequireOneOfSeveralFieldsOrAFieldOfTheirBase) {
    struct Case {
        const char* component;
        /// Empty when the scene loads.
        const char* refusal;
    };
    const Case cases[] = {
        {"Oven: {coal: 1}", ""},
        {"Oven: {wood: 1}", ""},
        {"Oven: {coal: 1, wood: 2}", ""},
        {"Oven: {loads: 1}", "bad:2: Oven needs its field \"coal\" or \"wood\""},
        {"ClosedOven: {coal: 1, door: Other}", ""},
        {"ClosedOven: {coal: 1}", "bad:2: ClosedOven needs its field \"door\""},
        {"ClosedOven: {door: Other}", "bad:2: ClosedOven needs its field \"coal\" or \"wood\""},
        // The base alone may go without the fields that its classes need.
        {"Kiln: {loads: 1}", ""},
    };
    for (const auto& [component, refusal] : cases) {
        SCOPED_TRACE(component);
        const int earlier = log.Count(refusal);
        Resources::AddText("scene", "bad", fmt::format("- {{name: Other}}\n- {{name: Holder, {}}}\n", component));
        EXPECT_EQ(Scenes::Load("bad"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

TEST_F(FieldLimits, ARequiredFieldThatATemplateLeavesOpenIsThePlacingFilesToWrite) {
    AddTemplate("Stove", "Oven: {loads: 1}");
    AddTemplate("Range", "children: [{template: Stove}]");
    struct Case {
        const char* scene;
        const char* refusal;
    };
    const Case cases[] = {
        {"- {template: Stove, Oven: {coal: 1}}", ""},
        {"- {template: Stove}", "Stove:1: Oven needs its field \"coal\" or \"wood\"; bad should hold it"},
        // The file that placed it, rather than the scene around that one.
        {"- {template: Range}", "Stove:1: Oven needs its field \"coal\" or \"wood\"; Range should hold it"},
        // Written over by the scene without it, the scene's line is named, and the template as the holder.
        {"- {template: Stove, Oven: {loads: 2}}",
         "bad:1: Oven needs its field \"coal\" or \"wood\"; Stove should hold it"},
    };
    for (const auto& [scene, refusal] : cases) {
        SCOPED_TRACE(scene);
        const int earlier = log.Count(refusal);
        Resources::AddText("scene", "bad", scene);
        EXPECT_EQ(Scenes::Load("bad"), !*refusal);
        if (*refusal) {
            EXPECT_EQ(log.Count(refusal), earlier + 1);
        }
    }
}

TEST_F(FieldLimits, HoldForADataAssetReadOnItsOwn) {
    EXPECT_EQ(ReadValue<Shelf>(Node::Parse("jars: 12", "shelf")).jars, 12);
    EXPECT_THAT(
        [] { ReadValue<Shelf>(Node::Parse("heights: [1]\njars: 0", "shelf")); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("shelf:2: \"jars\" must be from 1 to 12, not 0")));
}

}  // namespace
}  // namespace corallune
