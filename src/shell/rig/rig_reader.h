#pragma once

#include <deque>
#include <map>

#include "engine/core/strings.h"
#include "shell/rig/rig.h"

namespace corallune::Rig2D {

/// Puts a rig together from its file and those that it includes. Throws `ContentError` at the first fault.
class RigReader {
public:
    explicit RigReader(const ResourceEntry& entry);
    Rig Take() { return std::move(m_rig); }
    bool Has(std::string_view clip) const { return IndexOf(m_rig.clips, clip).has_value(); }
    /// The file that should have held the clip `name`, which the rig lacks though `where` asks for it: one that the
    /// file of `where` includes (the rig's own file for null). Empty when none or more than one may be.
    std::string HolderOfClip(std::string_view name, const Node* where) const;

private:
    struct File {
        std::string key;
        Node root;
        /// Empty when left to the rig that includes it.
        std::string art;
        bool inPlace = false;
        /// A file of nothing but clips serves many rigs, and may name bones and slots that one of them lacks.
        bool hasSlots = false;
        std::vector<std::string> includes;
        /// The file that gives `art`.
        std::string artFile;
    };

    /// A piece of one of the files.
    struct Source {
        const Node* node;
        const File* file;
    };

    /// `includers` are the files that are waiting for this one.
    const File& Gather(const ResourceEntry& entry, std::vector<std::string> includers);
    /// As the last file that has it gives it.
    const Node* Setting(std::string_view name) const;

    void ReadBone(const Node& node);
    void ReadSlot(const Node& node, const File& file);
    void ReadBend(const Node& node, SlotData& slot) const;
    int AddBone(const Node& node, std::string_view parentField);
    int FrameFor(const Node& picture, const SlotData& slot, const File& file);

    void ReadClips();
    void ReadClip(Clip& clip, const std::vector<Source>& sources);
    void ReadTrack(Clip& clip, const Source& source);
    void ReadCues(Clip& clip, int slot, const Node& node) const;
    Vec4 ReadKeyValue(const Track& track, const Node& value, const File& file);
    /// Gives a clip without a length of its own that of what it holds. `depth` finds clips that mix in each other.
    void Measure(int clip, std::size_t depth);

    /// The index of the bone, slot or clip called `name`; `where` is blamed when there is none, and `heldBy` named
    /// as the file that should have held it.
    template <class Named>
    static int Find(const std::vector<Named>& all, std::string_view what, const std::string& name, const Node& where,
                    std::string_view heldBy = {}) {
        if (const auto index = IndexOf(all, name)) return *index;
        std::vector<std::string> names;
        names.reserve(all.size());
        for (const Named& each : all) names.push_back(each.name);
        where.Fail("no " + std::string(what) + " \"" + name + "\"" + Choices(name, names), heldBy);
    }
    int FindBone(const Node& name) const {
        if (const auto index = IndexOf(m_rig.bones, name.Text())) return *index;
        return Find(m_rig.bones, "bone", name.Text(), name, HolderOf(name));
    }
    int FindClip(const Node& name) const {
        if (const auto index = IndexOf(m_rig.clips, name.Text())) return *index;
        return Find(m_rig.clips, "clip", name.Text(), name, HolderOfClip(name.Text(), &name));
    }
    /// The files that `file` includes, and those that they include.
    std::vector<std::string> Included(const File& file) const;
    /// The file that `where` is written in; null for one that is not the rig's.
    const File* FileOf(const Node& where) const;
    /// The one file with bones or slots that the file of `where` includes, which should have held the bone or slot
    /// that `where` names and the rig lacks; empty when it includes none, or several.
    std::string HolderOf(const Node& where) const;

    Rig m_rig;
    /// Each after those that it includes.
    std::deque<File> m_files;
    std::map<std::string, std::vector<Source>> m_clipSources;
    /// By slot and sprite.
    std::map<std::pair<std::string, std::string>, int> m_frames;
};

/// The one of `files` that should have held the clip `name`, which none of `clips` is: the only one or, of several,
/// the one that gives most of the numbered clips of its family ("say-213" of "say-211", "say-212"); else `fallback`.
std::string HolderOfClip(const std::vector<Clip>& clips, std::string_view name, const std::vector<std::string>& files,
                         std::string fallback);

/// A rig file's lengths are canvas units.
inline Vec2 ReadPlace(const Node& node) {
    return ReadValue<Vec2>(node) * TextureFrame::UNITS_PER_PIXEL;
}

/// Leaves `value` alone when the map has no such field.
template <class T>
void ReadIfGiven(const Node& map, std::string_view field, T& value) {
    if (const Node* node = map.Find(field)) value = ReadValue<T>(*node);
}

/// The items of a field that is a list, a single item or left out.
std::span<const Node> ItemsOf(const Node* field);

}  // namespace corallune::Rig2D
