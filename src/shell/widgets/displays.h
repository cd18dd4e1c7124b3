#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace corallune {

/// Shows one sprite of a list on its object's sprite renderer and UI image.
class DisplaySpriteFrames : public Component {
public:
    std::vector<Asset<Sprite>> displaySpriteList;
    /// A change shows from the next frame. One outside the list shows nothing, and becomes -1.
    int displayIndex = 0;

    static void Describe(Type<DisplaySpriteFrames>& type);

    /// Applies `displayIndex` at once.
    void RefreshDisplay() { changeDisplayWithIndex(displayIndex); }

protected:
    void Start() override { changeDisplayWithIndex(0); }

private:
    void Update() override;
    void changeDisplayWithIndex(int index);

    int m_currentDisplayIndex = 0;
};

/// Keeps one child of its object active. When it starts, that is the first child that the scene left active.
class DisplaySceneObjects : public Component {
public:
    /// A change shows from the next frame. One that no child has hides them all.
    int displayIndex = 0;

    static void Describe(Type<DisplaySceneObjects>& type);
    /// The place of the first among its siblings that has its name; 0 without a parent.
    static int GetIndexInParent(const SceneObject& object);

    void ChangeDisplayWithIndex(int index);

protected:
    void Start() override;

private:
    void Update() override;

    int _displayIndex = 0;
};

}  // namespace corallune
