/*
 * Builds an armature's slots and poses them each frame. Only an armature without a holder starts
 * from LateUpdate: Animate follows the animator's clip and its cues, ShowPose mixes the pose and
 * hands it to the slots, and then the running child armatures do the same. Wake creates m_posing,
 * which these steps share; without a rig it stays null, and OnEnable, Animate and DrawPieces
 * return at once.
 */
#include <algorithm>
#include <numeric>

#include "shell/rig/armature.h"
#include "shell/rig/skeleton.h"
#include "shell/rig/slot.h"

namespace corallune::Rig2D {
namespace {

constexpr float FADE_SECONDS = 0.25f;
// Below zero, so that PassCues counts a cue at time 0 as later than this.
constexpr float BEFORE_THE_START = -1;

// A child object of that name that already has a Slot is used as it is.
Slot& SlotNamed(const std::string& name, SceneObject& armature) {
    for (const SceneObject* child : armature.Children()) {
        if (Slot* written = child->name == name ? child->Get<Slot>() : nullptr) return *written;
    }
    SceneObject& made = SceneObject::Create(name, &armature);
    made.layer = armature.layer;
    return made.Add<Slot>();
}

}  // namespace

struct Armature::Posing {
    explicit Posing(Asset<Rig> posed) : rig(std::move(posed)) {}

    Asset<Rig> rig;
    Skeleton skeleton{*rig};
    /// A scene may destroy any of these.
    std::vector<Ref<Slot>> slots;
    Pose beneath, pose, fadingOut;
    std::vector<int> backToFront;
    /// The clock of the clips that always run.
    double age = 0;
    /// How far the cues have been followed.
    int clip = -1;
    float time = BEFORE_THE_START;
};

// Defined here, where Posing is complete, because unique_ptr needs that to delete it.
Armature::Armature() = default;
Armature::~Armature() = default;

void Armature::Wake() {
    if (!rig) return;
    m_posing = std::make_unique<Posing>(rig);
    for (const SlotData& data : rig->slots) {
        Slot& slot = SlotNamed(data.name, Object());
        slot.Equip(data, *this);
        // Kept in the order of the rig's slots, because cues and poses find a slot by its index
        // there.
        m_posing->slots.emplace_back(slot);
    }
    // Comes after the slots are equipped, since the setters reach just the attachments and child
    // armatures listed by then.
    SetSortingLayerName(m_SortingLayerName);
    SetSortingOrder(m_SortingOrder);
}

void Armature::OnEnable() {
    if (!m_posing) return;
    const auto playing = animator().CurrentClips();
    if (m_animIndex >= 0 && (playing.empty() || playing.front().index != static_cast<int>(m_animIndex))) {
        PlayIndexedState();
    }
    ShowPose(0);
}

void Armature::LateUpdate() {
    if (!m_holder) Animate();
}

void Armature::Animate() {
    if (!m_posing) return;
    const float speed = animator().speed;
    m_posing->age += Time::Delta() * speed;
    // The order matters: cues start clips in child armatures, ShowPose gives those their tint and
    // thickness, and only then are they animated.
    FollowClip();
    ShowPose(speed > 0 ? Time::Delta() : 0);
    for (Armature* son : sonArmatures) {
        if (!son || !son->IsRunning()) continue;
        son->animator().speed = speed;
        son->Animate();
    }
}

void Armature::FadeInto(const std::string& clip) {
    const auto playing = animator().CurrentClips();
    m_animIndex = static_cast<float>(IndexOf(rig->clips, clip).value_or(-1));
    // The fade is given as a share of the playing clip: 0.25 seconds in a clip of length 2 is
    // 0.125. A length of 0 gives no fade and no division by zero.
    animator().CrossFade(clip,
                         playing.empty() || playing.front().length <= 0 ? 0 : FADE_SECONDS / playing.front().length);
}

void Armature::FollowClip() {
    const auto playing = animator().CurrentClips();
    if (playing.empty()) {
        m_posing->clip = -1;
        return;
    }
    const Animator::ActiveClip now = playing.front();
    const Clip& clip = m_posing->rig->clips[now.index];
    const bool same = std::exchange(m_posing->clip, now.index) == now.index;
    const float before = std::exchange(m_posing->time, now.time);
    const bool goesOn = same && now.time >= before;

    if (clip.then && !clip.loop && now.time >= clip.length) FadeInto(anims[*clip.then]);
    // A loop has come round: with length 2, a step from 1.9 to 0.1 passes the cues after 1.9 up to
    // 2 here, and those up to 0.1 below.
    if (same && !goesOn && clip.loop) PassCues(clip, before, clip.length);
    PassCues(clip, goesOn ? before : BEFORE_THE_START, now.time);
}

void Armature::PassCues(const Clip& clip, float after, float upTo) {
    for (const Clip::Cue& cue : clip.cues) {
        // The start is left out and the end included, so a cue on the border between two frames
        // passes once.
        if (cue.time <= after || cue.time > upTo) continue;
        if (!cue.slot) {
            onEvent(cue.name);
        } else if (const Slot* slot = m_posing->slots[*cue.slot]; slot && slot->m_child) {
            slot->m_child->FadeInto(cue.name);
        }
    }
}

void Armature::MixPose() {
    Posing& state = *m_posing;
    const Rig& data = *state.rig;
    state.beneath.Rest(data);
    for (const int clip : data.always) state.beneath.Mix(data, data.clips[clip], state.age);

    const auto playing = animator().CurrentClips();
    state.pose = state.beneath;
    if (playing.empty()) return;
    state.pose.Mix(data, data.clips[playing[0].index], playing[0].time);
    if (playing.size() == 1) return;
    // Both clips are mixed over the same beneath, so the clips that always run don't fade with
    // them.
    state.fadingOut = state.beneath;
    state.fadingOut.Mix(data, data.clips[playing[1].index], playing[1].time);
    state.pose.Approach(state.fadingOut, playing[1].weight);
}

void Armature::ShowPose(float elapsed) {
    MixPose();
    Posing& state = *m_posing;
    state.skeleton.Take(state.pose, elapsed);

    state.backToFront.resize(state.slots.size());
    std::iota(state.backToFront.begin(), state.backToFront.end(), 0);
    // An order counts places: of slots 0, 1 and 2, slot 0 with order 2 gets the key 2, ties with
    // slot 2 and follows it by its greater order, which gives 1, 2, 0.
    std::ranges::sort(state.backToFront, {}, [&](int slot) {
        const float order = state.pose.slots[slot].order;
        return std::tuple(static_cast<float>(slot) + order, order, slot);
    });

    const bool byRenderers = !IsInGraphic();
    // The units change once, at the armature that has the graphic; its child armatures keep 1.
    const float zoom = m_isGraphic ? 1 / TextureFrame::UNITS_PER_PIXEL : 1;
    // Thickness 0.05 over 5 slots makes a step of 0.01. A child armature gets that step as its own
    // thickness, so its pieces stay within it.
    const float step = m_thickness / static_cast<float>(state.slots.size());

    for (std::size_t rank = 0; rank < state.slots.size(); ++rank) {
        const int index = state.backToFront[rank];
        Slot* slot = state.slots[index];
        if (!slot) continue;
        const SlotData& data = state.rig->slots[index];
        SlotPose look = state.pose.slots[index];
        if (look.picture == SlotData::NOTHING && Lists(&Armature::show, data.name)) look.picture = data.picture;
        // Comes after the show list, so a slot on both lists is hidden.
        if (Lists(&Armature::hide, data.name)) look.picture = SlotData::NOTHING;
        const bool shown = look.picture != SlotData::NOTHING;
        const Color tint = look.color * slot->color * m_tint;

        slot->Place(data, state.skeleton, -step * static_cast<float>(rank), zoom);
        if (slot->m_child) {
            slot->m_child->m_tint = shown ? tint : Color::Clear();
            slot->m_child->m_thickness = step;
        } else {
            slot->Show(shown ? &state.rig->textureFrames->frames[look.picture] : nullptr, tint, byRenderers);
            slot->Bend(data, state.skeleton);
        }
    }
}

void Armature::DrawPieces(Batcher& batcher, const Affine& placement, Fill fill) const {
    if (!m_posing) return;
    for (const int index : m_posing->backToFront) {
        if (const Slot* slot = m_posing->slots[index]) slot->Draw(batcher, placement, fill);
    }
}

bool Armature::Lists(std::vector<std::string> Armature::*list, const std::string& slot) const {
    // Asks upward, so a name listed by a holder counts at every depth below it.
    return std::ranges::count(this->*list, slot) > 0 || (m_holder && m_holder->Lists(list, slot));
}

}  // namespace corallune::Rig2D
