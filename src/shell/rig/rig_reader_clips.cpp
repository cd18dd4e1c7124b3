/*
 * Turns the `clips` of the gathered files into the rig's clips, where one clip may be pieced
 * together from several files. Names and order are settled first, so that a clip can refer by
 * index to one that is read later. The pieces are then read in file order, and lengths are worked
 * out last, once layers, tracks and cues are known. Events, keyed tracks and the clips of child
 * armatures all go through EachKey and so share its rules for times.
 */
#include <fmt/core.h>

#include <algorithm>

#include "shell/rig/rig_reader.h"

namespace corallune::Rig2D {
namespace {

using Property = Track::Property;

/// Reads a word that stands in a map's key, blaming the entry for a bad one.
template <class T>
T ReadWord(const Node& entry, std::string word) {
    // The word is wrapped in a node of its own so that ReadValue can parse it like any value; the
    // entry's file and line go along for the error message.
    return ReadValue<T>(
        Node{.kind = Node::Kind::Scalar, .scalar = std::move(word), .file = entry.file, .line = entry.line});
}

/// Longer than any clip is meant to last, and short enough that one which ends so late is seen to be a mistake rather
/// than a wait for ever.
constexpr float LONGEST_CLIP = 600;

float NotNegative(const Node& where, float seconds) {
    if (seconds < 0) where.Fail("a time can't be negative");
    // Written as a negation so that NaN, which passes the test above, fails here.
    if (!(seconds <= LONGEST_CLIP))
        where.Fail(fmt::format("a time can't be more than {} s, not {}", LONGEST_CLIP, seconds));
    return seconds;
}

/// Calls `use(time, ease, value)` for each key of a track; a plain value is one key at the start.
template <class Use>
void EachKey(const Node& track, Use use) {
    // This takes in a null too, which for a picture track means what lies beneath.
    if (!track.IsMap()) return use(0.f, Ease::Linear, track);
    // Without this a track could end up with no keys, and Measure reads the last one unasked.
    if (track.Entries().empty()) track.Fail("a track needs a key");
    float last = -1;
    for (const Node& entry : track.Entries()) {
        // "1.5 Linear" gives the time 1.5 and the ease Linear. In a plain "1.5" there is no space,
        // so the whole key is the time and the ease is InOutSine.
        const std::size_t gap = entry.key.find(' ');
        const float time = NotNegative(entry, ReadWord<float>(entry, entry.key.substr(0, gap)));
        // `last` takes the new time while the old one is compared. Starting at -1 lets the first
        // key stand at 0; of the times 0, 0.5, 0.5 the third fails, as equal times are refused
        // too.
        if (time <= std::exchange(last, time)) entry.Fail("keys must be in order of time");
        use(time, gap == std::string::npos ? Ease::InOutSine : ReadWord<Ease>(entry, entry.key.substr(gap + 1)), entry);
    }
}

}  // namespace

void RigReader::ReadClips() {
    std::vector<Clip> inFileOrder;
    for (const File& file : m_files) {
        const Node* clips = file.root.Find("clips");
        if (!clips) continue;
        for (const Node& clip : clips->Entries()) {
            // The first file to give a clip sets its place in the order and its `file`; later ones
            // just add a source.
            if (!m_clipSources.contains(clip.key)) inFileOrder.push_back({.name = clip.key, .file = *file.root.file});
            m_clipSources[clip.key].push_back({&clip, &file});
        }
    }
    for (const Node& name : ItemsOf(Setting("anims"))) {
        // Listed clips come first: with a, b, c, d in the files and "anims" of c, a the order is
        // c, a, b, d. A listed clip is taken out of the rest, so listing it twice fails.
        const auto listed = inFileOrder.begin() + Find(inFileOrder, "unlisted clip", name.Text(), name);
        m_rig.clips.push_back(*listed);
        inFileOrder.erase(listed);
    }
    m_rig.clips.insert(m_rig.clips.end(), inFileOrder.begin(), inFileOrder.end());

    // The list of clips has to be complete by now, since `then` and `with` are stored as indices
    // into it.
    for (Clip& clip : m_rig.clips) ReadClip(clip, m_clipSources[clip.name]);
    for (std::size_t clip = 0; clip < m_rig.clips.size(); ++clip) Measure(static_cast<int>(clip), 0);
}

void RigReader::ReadClip(Clip& clip, const std::vector<Source>& sources) {
    // A later file's length, loop and `then` replace earlier ones, while its layers and cues are
    // added to those already there.
    for (const auto& [node, file] : sources) {
        node->AllowOnly({"length", "loop", "then", "with", "events", "keys"});
        ReadIfGiven(*node, "length", clip.length);
        NotNegative(*node, clip.length);
        ReadIfGiven(*node, "loop", clip.loop);
        if (const Node* then = node->Find("then")) clip.then = FindClip(*then);

        for (const Node& item : ItemsOf(node->Find("with"))) {
            Clip::Layer& layer = clip.layers.emplace_back();
            layer.clip = FindClip(item.IsMap() ? item.At("clip") : item);
            if (!item.IsMap()) continue;
            item.AllowOnly({"clip", "at", "until", "fade"});
            ReadIfGiven(item, "at", layer.at);
            ReadIfGiven(item, "until", layer.until);
            ReadIfGiven(item, "fade", layer.fade);
        }
        if (const Node* events = node->Find("events")) {
            EachKey(*events, [&](float time, Ease, const Node& name) { clip.cues.push_back({time, name.Text(), {}}); });
        }
        if (const Node* keys = node->Find("keys")) {
            for (const Node& track : keys->Entries()) ReadTrack(clip, {&track, file});
        }
    }
    // Of two cues at one time the later file's comes last, and so wins.
    std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
}

void RigReader::ReadTrack(Clip& clip, const Source& source) {
    const Node& node = *source.node;
    // The last dot counts, so a target may have dots in its own name: "arm.left.turn" is the
    // property "turn" of "arm.left".
    const std::size_t dot = node.key.rfind('.');
    if (dot == std::string::npos) node.Fail("a track is named like \"arm.turn\", not \"" + node.key + "\"");
    const std::string target = node.key.substr(0, dot);
    const std::string property = node.key.substr(dot + 1);

    Track track{.property = property == "play" ? Property::Show : ReadWord<Property>(node, property)};
    // Relies on Move, Turn and Scale standing first in the enum.
    const bool ofBone = track.property <= Property::Scale;
    // A file that neither has nor includes a "slots" field may serve rigs without this target, so
    // the track is dropped in silence. For other files the Find below raises the error.
    if (!source.file->hasSlots && !(ofBone ? IndexOf(m_rig.bones, target) : IndexOf(m_rig.slots, target))) return;
    const auto named = ofBone ? IndexOf(m_rig.bones, target) : IndexOf(m_rig.slots, target);
    track.target = named    ? *named
                   : ofBone ? Find(m_rig.bones, "bone", target, node, HolderOf(node))
                            : Find(m_rig.slots, "slot", target, node, HolderOf(node));
    // "play" was read as Show just to have its target looked up among the slots. It yields cues
    // and no track.
    if (property == "play") return ReadCues(clip, track.target, node);

    if (ofBone && node.IsMap() && node.Find("sway")) {
        node.AllowOnly({"sway", "period", "phase"});
        track.keys.push_back({.value = ReadKeyValue(track, node.At("sway"), *source.file)});
        track.period = node.At("period").Float();
        // The negated form refuses NaN as well.
        if (!(track.period > 0 && track.period <= LONGEST_CLIP))
            node.Fail(fmt::format("a period must be more than 0 and at most {} s", LONGEST_CLIP));
        ReadIfGiven(node, "phase", track.phase);
    } else {
        EachKey(node, [&](float time, Ease ease, const Node& value) {
            track.keys.push_back({time, ReadKeyValue(track, value, *source.file), ease});
        });
    }
    // A later track takes the place of the earlier one as a whole; their keys aren't merged.
    std::erase_if(clip.tracks,
                  [&](const Track& old) { return old.target == track.target && old.property == track.property; });
    clip.tracks.push_back(std::move(track));
}

void RigReader::ReadCues(Clip& clip, int slot, const Node& node) const {
    const SlotData& data = m_rig.slots[slot];
    if (!data.child && !data.childLost) node.Fail("only a slot with a rig can play clips");
    EachKey(node, [&](float time, Ease, const Node& name) {
        // When the child rig is lost there are no clips to check against, so the name is kept as
        // given.
        if (data.child && !IndexOf(data.child->clips, name.Text())) {
            // The rig of the slot's actor should have held it, or the one of its files that gives its family.
            std::vector<std::string> files;
            for (const Clip& each : data.child->clips) {
                if (std::ranges::find(files, each.file) == files.end()) files.push_back(each.file);
            }
            const std::string heldBy = Rig2D::HolderOfClip(data.child->clips, name.Text(), files,
                                                           Resources::FileOf(Rig::ASSET_KIND, data.child->name));
            // The name is known to be missing here, so this call is made for its error.
            Find(data.child->clips, "clip", name.Text(), name, heldBy);
        }
        clip.cues.push_back({time, name.Text(), slot});
    });
}

Vec4 RigReader::ReadKeyValue(const Track& track, const Node& value, const File& file) {
    switch (track.property) {
        case Property::Move: return {ReadPlace(value), 0, 0};
        case Property::Scale: return {ReadValue<Vec2>(value), 0, 0};
        // Alpha goes into the fourth part, where Color has its own, and the colour parts stay at
        // 1.
        case Property::Alpha: return {1, 1, 1, value.Float()};
        case Property::Color: {
            const auto color = ReadValue<Color>(value);
            return {color.r, color.g, color.b, color.a};
        }
        case Property::Show: {
            const SlotData& slot = m_rig.slots[track.target];
            if (value.IsNull()) return Vec4(Track::BENEATH);
            // A lost child has to be dealt with before the lines below, which would take the rig's
            // name for a picture and try to load it.
            if (value.Text() == "none" || slot.childLost) return Vec4(SlotData::NOTHING);
            if (slot.child && value.Text() != slot.child->name) value.Fail("this slot shows only its rig, or none");
            // This may add a frame to the rig's table, so pictures that just a clip shows get
            // their index here.
            return Vec4(slot.child ? slot.picture : FrameFor(value, slot, file));
        }
        default: return Vec4(value.Float());
    }
}

void RigReader::Measure(int index, std::size_t depth) {
    Clip& clip = m_rig.clips[index];
    const std::vector<Source>& sources = m_clipSources[clip.name];
    // A chain without repeats goes no deeper than the number of clips less one. Two clips that mix
    // in each other reach depth 3, more than 2, and fail. The test stands before the return below,
    // so a stated length doesn't hide a loop.
    if (depth > m_rig.clips.size()) sources.back().node->Fail("the clip \"" + clip.name + "\" is mixed into itself");
    for (const Clip::Layer& layer : clip.layers) Measure(layer.clip, depth + 1);
    // Asks for the field and not for a length above 0, so that a stated 0 is kept.
    if (std::ranges::any_of(sources, [](const Source& source) { return source.node->Find("length"); })) return;

    for (const Clip::Layer& layer : clip.layers) {
        // A layer at 0.5 of a clip 2 s long ends at 2.5, but with `until` 1.5 it ends there. The
        // layers were measured above, so their lengths are final. A clip mixed in by several
        // others is measured again, with the same result.
        clip.length = std::max(clip.length, layer.until.value_or(layer.at + m_rig.clips[layer.clip].length));
    }
    // A swaying track has its one key at 0, so its period counts instead and the clip lasts for at
    // least one full swing.
    for (const Track& track : clip.tracks) clip.length = std::max({clip.length, track.keys.back().time, track.period});
    // ReadClip has sorted the cues by time, so the last one is the latest.
    if (!clip.cues.empty()) clip.length = std::max(clip.length, clip.cues.back().time);
}

}  // namespace corallune::Rig2D
