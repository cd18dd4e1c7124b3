/*
 * Builds a rig out of a tree of content files. The reader first gathers the files, with included
 * ones ahead of those that include them, then adds bones and slots in that order, and then clips,
 * because later stages look up by name what earlier ones have stored and keep its index. A setting
 * such as the start clip is taken from the last file that has it. Part of the code serves error
 * messages: when a name is missing, the included files are searched for the one that should have
 * held it. Loading ends with a check of the clips and events that the game counts on.
 */
#include "shell/rig/rig_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/sprite.h"
#include "shell/rig/played_clips.h"

namespace corallune::Rig2D {
namespace {

// In canvas units, like the field it stands in for; ReadBend turns either into world units.
constexpr float DEFAULT_SOFTNESS = 40;

/// None when the child can't be read: the store has said why.
Asset<Rig> LoadChild(const Node& name, const std::string& holder) {
    // The children whose loads are under way on this thread, outermost first. A nested load builds
    // a reader of its own, so a member of the reader couldn't carry this chain. `holder` is
    // compared apart from it, since a rig that was loaded from outside isn't on the list.
    static thread_local std::vector<std::string> beingLoaded;
    const std::string& key = ReadAssetKey(name, Rig::ASSET_KIND);
    if (key == holder || std::ranges::count(beingLoaded, key)) name.Fail("the rig \"" + key + "\" would hold itself");
    beingLoaded.push_back(key);
    Asset<Rig> child = Resources::Load<Rig>(key);
    beingLoaded.pop_back();
    return child;
}

// Looks for the texture among the materials made so far and adds one just for a texture not met
// before, so that pictures on one texture share a material.
Asset<Material> MaterialFor(const Asset<Texture>& texture, TextureFrames& table) {
    for (const Asset<Material>& material : table.materials) {
        if (material->MainTexture() == texture) return material;
    }
    table.materials.push_back(std::make_shared<Material>());
    table.materials.back()->SetMainTexture(texture);
    return table.materials.back();
}

/// The frame counts in canvas units, however finely the sprite was baked. `origin` is where on the sprite, measured
/// from its pivot, the slot sits.
TextureFrame FrameOf(const Sprite& sprite, Vec2 origin) {
    // Sprite pixels to one canvas unit. At 2, a rect 100 pixels wide counts as 50, so a finer bake
    // doesn't make the picture larger.
    const float fineness = sprite.pixelsPerUnit * TextureFrame::UNITS_PER_PIXEL;
    const Vec2 size = sprite.rect.Size() / fineness;
    const Vec2 corner = (sprite.Bounds().Min() - origin) / TextureFrame::UNITS_PER_PIXEL;
    // The sprite's rect counts y upwards from the bottom of the texture, the frame downwards from
    // the top. In a texture 256 high, a rect that reaches up to y = 150 has its top at 106.
    const float top = sprite.texture->Size().y - sprite.rect.Max().y;

    TextureFrame frame;
    frame.texture = sprite.texture;
    frame.rect = {sprite.rect.x / fineness, top / fineness, size.x, size.y};
    frame.frameSize = {-corner.x, corner.y, size.x, size.y};
    frame.atlasTextureSize = sprite.texture->Size() / fineness;
    return frame;
}

}  // namespace

REGISTER_ASSET(Rig);

Asset<Rig> Rig::LoadAsset(const ResourceEntry& entry) {
    RigReader reader(entry);
    // This check has to come before Take, which moves the rig out: Has and HolderOfClip look
    // through the reader's own clips.
    for (const std::string& clip : PlayedClips::On(entry.key)) {
        if (reader.Has(clip)) continue;
        const std::string heldBy = reader.HolderOfClip(clip, nullptr);
        throw ContentError(fmt::format("{}: it lacks the clip \"{}\" that the game plays{}", entry.FileName(), clip,
                                       heldBy.empty() ? "" : HeldIn(heldBy)));
    }
    auto rig = std::make_shared<Rig>(reader.Take());
    for (const std::string& wanted : PlayedClips::EventsOf(entry.key)) {
        // Splits at the first dot: "wave.done" asks for the event "done" in the clip "wave".
        const std::size_t dot = wanted.find('.');
        const std::string clip = wanted.substr(0, dot), event = wanted.substr(dot + 1);
        const Clip& played = rig->clips[*IndexOf(rig->clips, clip)];
        // The game moves on at the clip's end, and may put the armature away: an event after it may never come.
        const auto raises = [&](const Clip::Cue& cue) {
            // A cue with a slot starts a clip in a child armature, so it doesn't count as the
            // event even under the same name. A cue at exactly the clip's end does count.
            return !cue.slot && cue.name == event && cue.time <= played.length;
        };
        if (std::ranges::none_of(played.cues, raises))
            throw ContentError(
                fmt::format("{}: its clip \"{}\" lacks the event \"{}\" that the game waits for, by its end at {} s{}",
                            entry.FileName(), clip, event, played.length,
                            played.file == entry.FileName() ? "" : HeldIn(played.file)));
    }
    return rig;
}

std::string HolderOfClip(const std::vector<Clip>& clips, std::string_view name, const std::vector<std::string>& files,
                         std::string fallback) {
    // With one file there is nothing to choose, so here even a name without a number gets an
    // answer.
    if (files.size() == 1) return files.front();
    // Numbered clips come in families, such as a file's spoken lines "say-211", "say-212": the file that gives the
    // most of the family gives it all. Those numbered with as many digits are the nearer family.
    const auto stem = [](std::string_view clip) {
        // In "say-211" the last character that is no digit is at 3, which leaves 3 digits and the
        // stem "say-". For a name of digits alone the search gives npos, and adding 1 wraps it
        // round to 0, so the whole name counts as digits.
        const std::size_t digits = clip.size() - (clip.find_last_not_of("0123456789") + 1);
        return std::pair(clip.substr(0, clip.size() - digits), digits);
    };
    if (stem(name).second == 0) return fallback;
    // For a lacking "say-213" the first pass counts names with three digits. If `files` give none,
    // the second also takes "say-7", but not a bare "say-", which has no number.
    for (const bool sameDigits : {true, false}) {
        std::map<std::string, int> family;
        for (const Clip& clip : clips) {
            const bool alike = sameDigits ? stem(clip.name) == stem(name)
                                          : stem(clip.name).first == stem(name).first && stem(clip.name).second > 0;
            if (alike && std::ranges::find(files, clip.file) != files.end()) ++family[clip.file];
        }
        // The map is sorted by file name and max_element gives the first of equals, so a tie goes
        // to the name that sorts first.
        const auto most = std::ranges::max_element(family, {}, &std::pair<const std::string, int>::second);
        if (most != family.end()) return most->first;
    }
    return fallback;
}

std::span<const Node> ItemsOf(const Node* field) {
    // A field written as null counts as left out. A single item becomes a span over the node
    // itself, so the result is good for as long as the node lives.
    if (!field || field->IsNull()) return {};
    return field->IsList() ? std::span(field->Items()) : std::span(field, 1);
}

// The root goes in first, so that index 0 is there for bones that name no parent. A file's bones
// are read before its slots, so a slot may name any of them, while a bone's parent must stand
// above it or in an earlier file. `start` and `always` wait until ReadClips has settled the clip
// indices.
RigReader::RigReader(const ResourceEntry& entry) {
    m_rig.name = entry.key;
    m_rig.bones.push_back({.name = "root"});
    Gather(entry, {});
    for (const File& file : m_files) {
        for (const Node& bone : ItemsOf(file.root.Find("bones"))) ReadBone(bone);
        for (const Node& slot : ItemsOf(file.root.Find("slots"))) ReadSlot(slot, file);
    }
    ReadClips();
    if (const Node* start = Setting("start")) m_rig.start = FindClip(*start);
    for (const Node& clip : ItemsOf(Setting("always"))) m_rig.always.push_back(FindClip(clip));
}

const RigReader::File& RigReader::Gather(const ResourceEntry& entry, std::vector<std::string> includers) {
    // A file that is included by two others is read once; a second reading would fail on its own
    // bones and slots as duplicates.
    if (const auto known = std::ranges::find(m_files, entry.key, &File::key); known != m_files.end()) return *known;

    File file{.key = entry.key, .root = ParseEntry(entry)};
    file.root.AllowOnly({"art", "inPlace", "include", "bones", "slots", "clips", "anims", "start", "always"});
    file.hasSlots = file.root.Find("slots") != nullptr;
    // A file joins m_files after its includes, so the search above can't stop a loop; this chain
    // does. It is passed by value to give each branch its own, and so two files may include the
    // same third one without seeming to form a loop.
    includers.push_back(entry.key);
    for (const Node& name : ItemsOf(file.root.Find("include"))) {
        const ResourceEntry& other = *Resources::Find(Rig::ASSET_KIND, ReadAssetKey(name, Rig::ASSET_KIND));
        if (std::ranges::count(includers, other.key)) name.Fail("the rig \"" + other.key + "\" would include itself");
        file.includes.push_back(other.key);
        const File& included = Gather(other, includers);
        file.hasSlots |= included.hasSlots;
        // Of several included files with art the last wins, and the file's own art, read below,
        // wins over that. `inPlace` isn't handed up in this way and counts just for the slots of
        // the file that says it.
        if (!included.art.empty()) file.art = included.art, file.artFile = included.artFile;
    }
    if (file.root.Find("art")) file.artFile = *file.root.file;
    ReadIfGiven(file.root, "art", file.art);
    ReadIfGiven(file.root, "inPlace", file.inPlace);
    return m_files.emplace_back(std::move(file));
}

std::vector<std::string> RigReader::Included(const File& file) const {
    std::vector<std::string> names;
    // An included file is listed ahead of those below it, and one that is reached by two ways is
    // listed once.
    for (const std::string& key : file.includes) {
        const auto included = std::ranges::find(m_files, key, &File::key);
        if (included == m_files.end()) continue;
        if (std::ranges::find(names, *included->root.file) == names.end()) names.push_back(*included->root.file);
        for (std::string& below : Included(*included)) {
            if (std::ranges::find(names, below) == names.end()) names.push_back(std::move(below));
        }
    }
    return names;
}

const RigReader::File* RigReader::FileOf(const Node& where) const {
    for (const File& file : m_files) {
        if (file.root.file == where.file) return &file;
    }
    return nullptr;
}

std::string RigReader::HolderOf(const Node& where) const {
    const File* from = FileOf(where);
    if (!from) return {};
    // Of the files included, those of nothing but clips give no bones or slots.
    std::vector<std::string> files;
    for (const std::string& name : Included(*from)) {
        const auto file = std::ranges::find_if(m_files, [&](const File& each) { return *each.root.file == name; });
        if (file->root.Find("bones") || file->root.Find("slots")) files.push_back(name);
    }
    return files.size() == 1 ? files.front() : std::string();
}

std::string RigReader::HolderOfClip(std::string_view name, const Node* where) const {
    const File* from = where ? FileOf(*where) : &m_files.back();
    return from ? Rig2D::HolderOfClip(m_rig.clips, name, Included(*from), {}) : std::string();
}

const Node* RigReader::Setting(std::string_view name) const {
    // Goes from the rig's own file back to those gathered before it. The setting found stands
    // whole: an `always` list in the outer file replaces an included one and isn't joined to it.
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        if (const Node* setting = file->root.Find(name)) return setting;
    }
    return nullptr;
}

int RigReader::AddBone(const Node& node, std::string_view parentField) {
    BoneData bone{.name = node.At("name").Text(), .parent = 0};
    // FindBone sees just the bones read so far, which keeps a parent's index below its child's.
    // Places are measured from the rig's origin, so a bone without `at` takes over its parent's
    // place as it stands.
    if (const Node* parent = node.Find(parentField)) bone.parent = FindBone(*parent);
    const Node* at = node.Find("at");
    bone.at = at ? ReadPlace(*at) : m_rig.bones[bone.parent].at;
    ReadIfGiven(node, "lag", bone.lag);
    m_rig.bones.push_back(bone);
    return static_cast<int>(m_rig.bones.size()) - 1;
}

void RigReader::ReadBone(const Node& node) {
    node.AllowOnly({"name", "parent", "at", "lag"});
    const std::string& name = node.At("name").Text();
    // This also refuses a bone called "root", which the constructor has already added.
    if (IndexOf(m_rig.bones, name)) node.Fail("there is already a bone \"" + name + "\"");
    AddBone(node, "parent");
}

void RigReader::ReadSlot(const Node& node, const File& file) {
    node.AllowOnly({"name", "bone", "at", "angle", "scale", "picture", "hidden", "color", "bend", "softness", "rig"});
    SlotData slot{.name = node.At("name").Text(), .inPlace = file.inPlace};
    if (IndexOf(m_rig.slots, slot.name)) node.Fail("there is already a slot \"" + slot.name + "\"");

    // The field `bone` has two meanings. If a bone with the slot's name exists, it says which bone
    // carries the slot, by default that namesake. If not, the slot gets a new bone of its own
    // name, and the field gives that bone's parent.
    const std::optional<int> namesake = IndexOf(m_rig.bones, slot.name);
    if (node.Find("bend")) {
        ReadBend(node, slot);
    } else if (namesake) {
        slot.bone = node.Find("bone") ? FindBone(node.At("bone")) : *namesake;
    } else {
        slot.bone = AddBone(node, "bone");
    }
    // Place and scale must be known before the picture is read, because FrameFor works out an
    // in-place frame from them.
    slot.at = node.Find("at") ? ReadPlace(node.At("at")) : m_rig.bones[slot.bone].at;
    ReadIfGiven(node, "angle", slot.angle);
    ReadIfGiven(node, "scale", slot.scale);
    ReadIfGiven(node, "color", slot.color);
    ReadIfGiven(node, "hidden", slot.hidden);

    if (const Node* child = node.Find("rig")) {
        if (node.Find("picture")) node.Fail("a slot has either a picture or a rig");
        // A damaged character leaves the stage, which plays on without it.
        slot.child = LoadChild(*child, m_rig.name);
        // This tells the slot from one that has no rig: ReadCues then takes clip names unchecked,
        // and ReadKeyValue shows nothing where it would otherwise look for a picture.
        slot.childLost = !slot.child;
        slot.picture = slot.child ? 0 : SlotData::NOTHING;
    }
    if (const Node* picture = node.Find("picture")) slot.picture = FrameFor(*picture, slot, file);
    m_rig.slots.push_back(std::move(slot));
}

void RigReader::ReadBend(const Node& node, SlotData& slot) const {
    const Node& bend = node.At("bend");
    if (bend.Items().size() < 2) bend.Fail("a bend needs two bones or more");
    // The first bone carries the slot and the rest become joints: "hip", "knee", "foot" give the
    // bone "hip" and the joints "knee" and "foot".
    int above = slot.bone = FindBone(bend.Items().front());
    for (const Node& name : std::span(bend.Items()).subspan(1)) {
        const BoneData& joint = m_rig.bones[slot.joints.emplace_back(FindBone(name))];
        if (joint.parent != above || joint.at == m_rig.bones[above].at) {
            name.Fail("each bone of a bend is a child of the one before, and lies apart from it");
        }
        above = slot.joints.back();
    }
    float softness = DEFAULT_SOFTNESS;
    ReadIfGiven(node, "softness", softness);
    if (softness <= 0) node.Fail("softness must be more than 0");
    slot.softness = softness * TextureFrame::UNITS_PER_PIXEL;
}

int RigReader::FrameFor(const Node& picture, const SlotData& slot, const File& file) {
    // A file without art borrows that of the rig's own file, the last one gathered. With the art
    // "cast/fox", "ear" becomes "cast/fox/ear", while a name with a slash, such as "props/cup", is
    // left as it is.
    const File& artFrom = file.art.empty() ? m_files.back() : file;
    const std::string& art = artFrom.art;
    Node key = picture;
    if (!art.empty() && key.Text().find('/') == std::string::npos) key.scalar = art + "/" + key.Text();

    TextureFrames& table = *m_rig.textureFrames;
    // The slot is part of the key because an in-place frame depends on where the slot sits. The
    // index is handed out before the frame exists, so nothing may add to the table until the
    // push_back at the end.
    const auto [known, isNew] = m_frames.try_emplace({slot.name, key.Text()}, static_cast<int>(table.frames.size()));
    if (!isNew) return known->second;

    Asset<Sprite> sprite;
    try {
        sprite = ReadValue<Asset<Sprite>>(key);
    } catch (const ContentError& error) {
        // A picture that another file's art should have had names that file too: of those that include the file of
        // the picture, the nearest that says its art, which chose to bring it in beside that art.
        std::string holder = artFrom.artFile;
        // Climbs from the picture's file to one that includes it, and so on up to the rig's own.
        // It runs just when the art was borrowed.
        for (const File* below = &file; &artFrom != &file && below != &m_files.back();) {
            const auto above = std::ranges::find_if(
                m_files, [&](const File& each) { return std::ranges::count(each.includes, below->key) > 0; });
            if (above == m_files.end()) break;
            below = &*above;
            if (below->root.Find("art")) {
                holder = *below->root.file;
                break;
            }
        }
        // Another file is worth naming only if its art went into the key and the picture isn't
        // written in that same file.
        if (key.scalar == picture.scalar || holder.empty() || holder == *picture.file) throw;
        throw ContentError(error.what() + HeldIn(holder));
    }
    if (!sprite) picture.Fail("the picture \"" + key.Text() + "\" can't be loaded");
    // An in-place picture has its pivot at the rig's origin, so the slot sits at `at` from the
    // pivot. Mirroring flips that axis: `at` (3, 2) with scale (-1, 1) gives (-3, 2).
    TextureFrame frame = FrameOf(*sprite, slot.inPlace ? slot.at * glm::sign(slot.scale) : Vec2(0));
    frame.name = key.Text();
    frame.material = frame.uiMaterial = MaterialFor(sprite->texture, table);
    table.frames.push_back(std::move(frame));
    return known->second;
}

}  // namespace corallune::Rig2D
