#pragma once

#include <unordered_map>

#include "engine/audio/audio_source.h"
#include "interaction/paint/scribble_check_data.h"

namespace corallune {

/// The bubbles of a foam tool: at most one on each check point of an area.
class FoamLayer {
public:
    /// Its points are in the container's space.
    Asset<ScribbleCheckData> checkData;
    /// Copied for each bubble, and best left inactive.
    Ref<SceneObject> foamTemplate;
    Ref<SceneObject> foamAddContainer;
    /// The share of the points that must hold a bubble.
    float addFoamCompleteRate = 0.95f;
    /// How far a bubble may stray from its point, and from the template's scale.
    float randomOffset = 0.25f;
    float randomScale = 0.5f;
    /// A clip goes before a path.
    Asset<AudioClip> addFoamSound, removeFoamSound;
    std::string addFoamSoundPath, removeFoamSoundPath;
    /// The live bubbles, each under "x-y" of its point.
    std::unordered_map<std::string, Ref<SceneObject>> foamsDictionary;

    virtual ~FoamLayer() = default;

    std::span<const Vec2> foamZonePoints() const;
    int foamCount() const { return static_cast<int>(foamsDictionary.size()); }
    /// The share of the points that hold a bubble; 1 when there are no points.
    float Coverage() const;

    /// Lays a bubble on each free point nearer than the grid's spacing.
    void AddFoam(Vec3 worldPos);
    /// `radius` is in the container's units.
    virtual void RemoveFoam(Vec3 worldPos, float radius);
    /// Forgets the bubbles and leaves them where they are.
    void ClearFoamData() { foamsDictionary.clear(); }

protected:
    template <class T>
    static void DescribeFoam(Type<T>& type) {
        type.Field("checkData", &FoamLayer::checkData).Required();
        type.Field("foamTemplate", &FoamLayer::foamTemplate).Required();
        type.Field("foamAddContainer", &FoamLayer::foamAddContainer).Required();
        type.Field("addFoamCompleteRate", &FoamLayer::addFoamCompleteRate).Range(0, 1);
        type.Field("randomOffset", &FoamLayer::randomOffset);
        type.Field("randomScale", &FoamLayer::randomScale);
        type.Field("addFoamSoundPath", &FoamLayer::addFoamSoundPath);
        type.Field("removeFoamSoundPath", &FoamLayer::removeFoamSoundPath);
    }

    /// After each new bubble. Answering false ends this call of `AddFoam`.
    virtual bool OnFoamAdded() = 0;
    virtual bool BubblesBreathe() const { return false; }
    /// Pops everything in the container, remembered or not.
    void PopAll();

private:
    SceneObject& LayBubble(Vec2 point);
    void RemoveFoarmAnim(SceneObject& bubble);
};

}  // namespace corallune
