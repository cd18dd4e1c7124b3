/*
 * Switches what an object displays by an index, either a sprite from a list or one of its
 * children. Both components keep a public index, which anyone may set, beside a private one that
 * holds what was last applied. `Update` compares the two and acts on a difference, so code that
 * applies an index has to bring both into line.
 */
#include "shell/widgets/displays.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace corallune {

REGISTER_COMPONENT(DisplaySpriteFrames);
REGISTER_COMPONENT(DisplaySceneObjects);

void DisplaySpriteFrames::Describe(Type<DisplaySpriteFrames>& type) {
    type.Field("displaySpriteList", &DisplaySpriteFrames::displaySpriteList);
    type.Field("displayIndex", &DisplaySpriteFrames::displayIndex);
    type.Handler("RefreshDisplay", &DisplaySpriteFrames::RefreshDisplay);
}

void DisplaySpriteFrames::Update() {
    if (m_currentDisplayIndex == displayIndex) return;
    // Recorded before the refresh, because an empty list makes the refresh return early and the
    // change would otherwise be tried again each frame.
    m_currentDisplayIndex = displayIndex;
    RefreshDisplay();
}

void DisplaySpriteFrames::changeDisplayWithIndex(int index) {
    if (displaySpriteList.empty()) return;
    const bool listed = index >= 0 && index < std::ssize(displaySpriteList);
    const Asset<Sprite> sprite = listed ? displaySpriteList[index] : nullptr;
    if (auto* displayRender = Get<SpriteRenderer>()) displayRender->sprite = sprite;
    if (auto* displayImage = Get<Image>()) displayImage->sprite = sprite;
    m_currentDisplayIndex = listed ? index : -1;
    // Both indices become -1, so `Update` sees no difference. With three sprites, an index of 7
    // clears the sprite once and then rests.
    if (!listed) displayIndex = -1;
}

void DisplaySceneObjects::Describe(Type<DisplaySceneObjects>& type) {
    type.Field("displayIndex", &DisplaySceneObjects::displayIndex);
    type.Handler("ChangeDisplayWithIndex", &DisplaySceneObjects::ChangeDisplayWithIndex);
}

int DisplaySceneObjects::GetIndexInParent(const SceneObject& object) {
    if (!object.Parent()) return 0;
    // Needs no bound: the search ends at the object itself at the latest.
    int index = 0;
    while (object.Parent()->Child(index).name != object.name) ++index;
    return index;
}

void DisplaySceneObjects::ChangeDisplayWithIndex(int index) {
    displayIndex = _displayIndex = index;
    // An index such as -1 matches no child and so turns them all off.
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(i == index);
}

void DisplaySceneObjects::Start() {
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        // Both are set, so the next `Update` doesn't take the child found here for a change. With
        // no active child, `displayIndex` keeps its value and `Update` applies it unless it is 0.
        displayIndex = _displayIndex = child->SiblingIndex();
        return;
    }
}

void DisplaySceneObjects::Update() {
    if (displayIndex != _displayIndex) ChangeDisplayWithIndex(displayIndex);
}

}  // namespace corallune
