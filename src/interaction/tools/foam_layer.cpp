/*
 * Lays bubbles on the check points near a touch and pops them again. The dictionary is the record
 * of which points are taken: coverage and counts come from it, not from the objects in the
 * container. A popped bubble leaves the record at once, while its object lives on until it has
 * shrunk away. `OnFoamAdded` lets the owner judge the coverage after each bubble and stop the
 * laying.
 */
#include "interaction/tools/foam_layer.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "interaction/tools/tool_effects.h"

namespace corallune {
namespace {

// Laying and removing must build the same key for a point. The point (1.5, 2) gives "1.5-2".
std::string KeyOf(Vec2 point) {
    return fmt::format("{}-{}", point.x, point.y);
}

// Compares squares, which spares a root. A point exactly at `distance` is not near.
bool IsNear(Vec2 a, Vec2 b, float distance) {
    const float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y < distance * distance;
}

}  // namespace

std::span<const Vec2> FoamLayer::foamZonePoints() const {
    return checkData ? checkData->checkPoints : std::span<const Vec2>();
}

float FoamLayer::Coverage() const {
    const std::size_t total = foamZonePoints().size();
    return total == 0 ? 1 : static_cast<float>(foamCount()) / static_cast<float>(total);
}

void FoamLayer::AddFoam(Vec3 worldPos) {
    if (!checkData || !foamAddContainer) return;
    // An area without points is covered by the first touch.
    if (checkData->checkPoints.empty()) OnFoamAdded();
    const Vec2 touch(foamAddContainer->ToLocal().Point(worldPos));
    // A `gridSize.x` of 50 gives a reach of 0.5 in the container's space.
    const float reach = checkData->gridSize.x * 0.01f;
    for (const Vec2& point : foamZonePoints()) {
        if (!IsNear(point, touch, reach)) continue;
        std::string key = KeyOf(point);
        if (foamsDictionary.contains(key)) continue;
        foamsDictionary.emplace(std::move(key), LayBubble(point));
        ToolEffects::PlayEffect(addFoamSound, addFoamSoundPath);
        if (!OnFoamAdded()) return;
    }
}

SceneObject& FoamLayer::LayBubble(Vec2 point) {
    SceneObject& bubble = foamTemplate->Copy(foamAddContainer);
    const float x = point.x + Random::Range(-randomOffset, randomOffset);
    const float y = point.y + Random::Range(-randomOffset, randomOffset);
    // The depth follows the number of children, so bubbles laid one after another do not share a
    // plane: with 3 children it is -0.03.
    bubble.SetLocalPosition(Vec3(x, y, -0.01f * static_cast<float>(foamAddContainer->ChildCount())));
    bubble.SetLocalScale(0);
    bubble.SetActive(true);

    const float size = foamTemplate->LocalScale().x + Random::Range(-randomScale, randomScale);
    const Tween growth = Scale(bubble, size, 0.3f);
    if (BubblesBreathe()) {
        // Breathing waits for the growth to finish, as both drive the scale. A bubble of size 1
        // then swings between 1 and 1.2.
        growth.OnComplete(&bubble, [&bubble, size] {
            Scale(bubble, 0.2f * size, 1).Relative().Ease(Ease::InOutSine).Loops(FOREVER, Loop::Yoyo);
        });
    }
    return bubble;
}

void FoamLayer::RemoveFoam(Vec3 worldPos, float radius) {
    if (!foamAddContainer) return;
    const Vec2 touch(foamAddContainer->ToLocal().Point(worldPos));
    for (const Vec2& point : foamZonePoints()) {
        if (!IsNear(point, touch, radius)) continue;
        // Taken out before the animation, so the count is right within this step and the point is
        // free for a new bubble.
        const auto entry = foamsDictionary.extract(KeyOf(point));
        if (entry && entry.mapped()) RemoveFoarmAnim(*entry.mapped());
    }
}

void FoamLayer::PopAll() {
    ClearFoamData();
    if (!foamAddContainer) return;
    for (SceneObject* bubble : foamAddContainer->Children()) {
        // The template may lie in the container too, and later bubbles are copied from it.
        if (bubble != foamTemplate) RemoveFoarmAnim(*bubble);
    }
}

void FoamLayer::RemoveFoarmAnim(SceneObject& bubble) {
    ToolEffects::PlayEffect(removeFoamSound, removeFoamSoundPath);
    Scale(bubble, 0.f, 0.25f).OnComplete(&bubble, [&bubble] { bubble.Destroy(); });
}

}  // namespace corallune
