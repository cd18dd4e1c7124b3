#pragma once

#include "interaction/touch/sprite_layer_input_manager.h"

namespace corallune {

struct Sprite;

/// The road, its stops and the marker that walks between them.
class MapPageViewController : public Component {
public:
    /// The whole map, which zooms.
    Ref<SceneObject> container;
    /// The parent of the stops, in order. Each is named by a letter and its number, and has a sprite renderer and a
    /// collider. Its first child is where it sparkles, and its second where the marker stands.
    Ref<SceneObject> roadLvs;
    /// The marker. Its parent lies where `roadLvs` does.
    Ref<SceneObject> sign;
    /// The looks of a stop: closed, open, the current level's, and just chosen.
    Asset<Sprite> mapStatusGray, mapStatusUnlocked, mapStatusCurrent, mapStatusClick;

    static void Describe(Type<MapPageViewController>& type);

    /// Marks the current stop, and closes one that a level has just opened, for `ShowAnim` to open in plain view.
    void Init();
    Routine ShowAnim();
    void OnClick(SpriteLayerInputManager::TouchEvent evt);

protected:
    void Wake() override;

private:
    Routine Move();
    void LoadNextLv();

    SceneObject& Stop(int number) const { return roadLvs->Child(number - 1); }
    SceneObject& PathNode(int number) const { return Stop(number).Child(1); }
    void SetLook(int number, const Asset<Sprite>& look) const;
    void SetOpen(int number, bool open) const;
    void SparkleAt(int number) const;

    int m_CurrentLv = 0;
    /// The chosen stop; 0 until there is one.
    int m_NextLv = 0;
    /// The stop that a level has just opened.
    std::optional<int> m_CurrentUnlockMap;
    /// The walk, from the marker's stop to the chosen one.
    std::vector<Ref<SceneObject>> m_PathNodes;
};

}  // namespace corallune
