#pragma once

#include "engine/time/ease.h"
#include "shell/rig/texture_frames.h"

namespace corallune::Rig2D {

struct Rig;

/// Lengths in these records are world units, and places are measured from the rig's origin in the rest pose.
struct BoneData {
    std::string name;
    /// Always an earlier bone; -1 for the root.
    int parent = -1;
    Vec2 at{0};
    float lag = 0;
};

struct SlotData {
    static constexpr int NOTHING = -1;

    std::string name;
    int bone = 0;
    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
    Color color;
    /// An index into the rig's frames; 0 for a child armature.
    int picture = NOTHING;
    bool hidden = false;
    /// Its pictures have their pivots at the origin of the rig, not at the slot.
    bool inPlace = false;
    /// The bones below `bone` over which the picture bends, each the child of the one before.
    std::vector<int> joints;
    float softness = 0;
    Asset<Rig> child;
    /// It names a rig that can't be read, and stays empty; what the clips ask of that rig is let pass.
    bool childLost = false;
};

struct Track {
    enum class Property { Move, Turn, Scale, Color, Alpha, Show, Order };
    /// As a picture to show: whatever lies beneath this clip.
    static constexpr int BENEATH = -2;

    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::InOutSine;
    };

    Property property = Property::Move;
    /// A bone for the first three properties, else a slot.
    int target = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;
    /// With a period it swings about the rest pose, as far as its one key says.
    float period = 0;
    float phase = 0;
};

ENUM_NAMES(Track::Property, Move, Turn, Scale, Color, Alpha, Show, Order);

struct Clip {
    /// Another clip, mixed in beneath.
    struct Layer {
        int clip = 0;
        float at = 0;
        std::optional<float> until;
        float fade = 0;
    };

    /// An event, or with a slot, a clip for that slot's child armature.
    struct Cue {
        float time = 0;
        std::string name;
        std::optional<int> slot;
    };

    std::string name;
    /// The file that gives it first.
    std::string file;
    float length = 0;
    bool loop = false;
    std::optional<int> then;
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

/// A file of content/rigs with all that it includes; see docs/rigs.md.
struct Rig {
    static constexpr std::string_view ASSET_KIND = "rig";
    static constexpr bool PAGES_NEED_IT = true;
    static Asset<Rig> LoadAsset(const ResourceEntry& entry);

    std::string name;
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    /// In the order of the animation indices.
    std::vector<Clip> clips;
    std::optional<int> start;
    std::vector<int> always;
    Asset<TextureFrames> textureFrames = std::make_shared<TextureFrames>();
};

/// The place of the first bone, slot or clip of this name.
template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& all, std::string_view name) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace corallune::Rig2D
