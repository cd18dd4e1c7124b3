/*
 * Loads a rig's clips into the animator and plays them by index or by name. A name becomes an
 * index, which Playback hands to SetAnimIndex, and PlayIndexedState turns that into an animator
 * state. Playback then waits until the animator has a clip, and Update counts its length down to
 * the callback. Sorting settings are passed down to the renderers and child armatures.
 */
#include "shell/rig/armature.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "shell/rig/attachment.h"
#include "shell/rig/rig.h"

namespace corallune::Rig2D {

namespace {

/// Those of its child rigs included. False when a child rig could not be read, whose names are unknown.
bool GatherSlotNames(const Rig& rig, std::set<std::string>& names) {
    bool whole = true;
    for (const SlotData& slot : rig.slots) {
        names.insert(slot.name);
        if (slot.child) whole &= GatherSlotNames(*slot.child, names);
        whole &= !slot.childLost;
    }
    return whole;
}

}  // namespace

REGISTER_COMPONENT(Armature);

void Armature::Describe(Type<Armature>& type) {
    type.Needs<Animator>();
    type.Field("rig", &Armature::rig).Required();
    type.Field("show", &Armature::show);
    type.Field("hide", &Armature::hide);
    type.Field("onEvent", &Armature::onEvent);
    type.Field("sortingLayerName", &Armature::m_SortingLayerName);
    type.Field("sortingOrder", &Armature::m_SortingOrder).Range(-Limits::SORTING_ORDER, Limits::SORTING_ORDER);
    type.Field("animIndex", &Armature::m_animIndex);
    type.Handler("PlayAnimationByIndex", static_cast<void (Armature::*)(int)>(&Armature::PlayAnimationByIndex));
}

void Armature::OnLoaded() {
    if (!rig) return;
    textureFrames = rig->textureFrames;
    Animator& player = animator();
    player.clips.clear();
    // anims, the animator's clips and the rig's clips share one order, so an index means the same
    // clip in each; PlayIndexedState and FollowClip depend on it.
    for (const Clip& clip : rig->clips) {
        anims.push_back(clip.name);
        player.clips.push_back({.name = clip.name, .length = clip.length, .loop = clip.loop});
    }
    // A start state that is already set wins over the rig's own.
    if (rig->start && player.startState.empty()) player.startState = anims[*rig->start];
    ReportUnknownSlots("show", show);
    ReportUnknownSlots("hide", hide);
}

void Armature::ReportUnknownSlots(std::string_view field, const std::vector<std::string>& listed) const {
    if (listed.empty()) return;
    std::set<std::string> known;
    // A slot of a rig that can't be read has been reported with that rig.
    if (!GatherSlotNames(*rig, known)) return;
    for (const std::string& name : listed) {
        if (known.contains(name)) continue;
        Log::Error("{}: {}: the rig \"{}\" has no slot \"{}\"{}", Path(), field, rig->name, name,
                   Choices(name, {known.begin(), known.end()}));
    }
}

Animator& Armature::animator() {
    if (!m_animator) m_animator = Need<Animator>();
    return *m_animator;
}

void Armature::SetSortingLayerName(const std::string& name) {
    m_SortingLayerName = name;
    for (Renderer* renderer : attachments) {
        if (!renderer) continue;
        renderer->sortingLayer = name;
        // The attachment keeps a copy that UpdateSorting writes to the renderer, so without this a
        // rebuilt mesh would go back to the old layer.
        if (auto* attachment = renderer->Get<Attachment>()) attachment->SetSortingLayerName(name);
    }
    for (Armature* son : sonArmatures) {
        if (son) son->SetSortingLayerName(name);
    }
}

void Armature::SetSortingOrder(int order) {
    m_SortingOrder = order;
    for (Renderer* renderer : attachments) {
        if (!renderer) continue;
        renderer->sortingOrder = order;
        if (auto* attachment = renderer->Get<Attachment>()) attachment->SetSortingOrder(order);
    }
    for (Armature* son : sonArmatures) {
        if (son) son->SetSortingOrder(order);
    }
}

void Armature::SetAnimIndex(float index) {
    // The index is stored even while the armature isn't running; OnEnable then plays it.
    if (std::exchange(m_animIndex, index) != index && IsRunning()) PlayIndexedState();
}

void Armature::PlayIndexedState() {
    if (m_animIndex == -1) return animator().Play("None");
    // An index outside the clips leaves the animator as it is; inside them the fraction is
    // dropped, so 2.7 plays clip 2.
    if (m_animIndex < 0 || m_animIndex >= static_cast<float>(anims.size())) return;
    const std::string& state = anims[static_cast<std::size_t>(m_animIndex)];
    if (state.empty()) return;
    if (crossFade > 0.001f) {
        // Spent by one change. The value only chooses between a cut and a fade: 0.02 and 0.5 both
        // fade by 0.1.
        crossFade = 0;
        animator().CrossFade(state, 0.1f);
    } else {
        animator().Play(state);
    }
}

void Armature::PlayAnimationByIndex(int index, Callback<> callBack, float fadeDt) {
    // Set first, because Playback leads to PlayIndexedState, which reads it. When the index is the
    // same as before, it stays for the next change.
    crossFade = fadeDt;
    // An earlier playback may still be waiting for a clip, and must not take this one's for its own.
    if (m_playback) m_playback->Stop();
    m_playback = Run(Playback(index, std::move(callBack)));
}

void Armature::PlayAnimationByIndex(int index) {
    PlayAnimationByIndex(index, nullptr, crossFade);
}

void Armature::PlayAnimation(const std::string& animName) {
    PlayAnimationByIndex(ClipIndex(animName));
}

void Armature::PlayAnimation(const std::string& animName, float fadeDt) {
    PlayAnimation(animName, nullptr, fadeDt);
}

void Armature::PlayAnimation(const std::string& animName, Callback<> callBack, float fadeDt) {
    // A name that isn't found gives -1, which plays the state "None".
    PlayAnimationByIndex(ClipIndex(animName), std::move(callBack), fadeDt);
}

int Armature::ClipIndex(const std::string& animName) const {
    const auto found = std::ranges::find(anims, animName);
    return found == anims.end() ? -1 : static_cast<int>(found - anims.begin());
}

Routine Armature::Playback(int index, Callback<> callBack) {
    SetAnimIndex(static_cast<float>(index));
    do {
        // Waits for at least one end of frame, so that the animator can enter the new state before
        // the clip's length is read.
        co_await EndOfFrame();
    } while (rig && animator().CurrentClips().empty());
    // A rig that can't be read plays nothing, and keeps no one waiting for it.
    __leftAnimationTime = rig ? animator().CurrentClips().front().length : 0;
    __callback = std::move(callBack);
}

void Armature::Update() {
    if (animator().speed == 0 || !__callback) return;
    __leftAnimationTime -= Time::Delta();
    // The field is emptied before the call, so one request calls back once.
    if (__leftAnimationTime <= 0) std::exchange(__callback, nullptr)();
}

}  // namespace corallune::Rig2D
