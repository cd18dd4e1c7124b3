#include "shell/rig/armature.h"
#include "shell/rig/played_clips.h"

namespace corallune {
namespace {

// The marker that walks the map.
[[maybe_unused]] const bool PLAYED = Rig2D::PlayedClips::Add("map_marker", {"walk", "idle"});

}  // namespace

/// Has the armature beside it "walk", facing the way it goes, while its parent moves, and stand "idle" otherwise.
class MapWalker : public Component {
public:
    static void Describe(Type<MapWalker>& type) { type.Needs<Rig2D::Armature>(); }

protected:
    void Start() override { m_lastPlace = Place(); }

private:
    Vec2 Place() const { return Vec2(Object().Parent()->LocalPosition()); }

    void LateUpdate() override {
        const Vec2 step = Place() - m_lastPlace;
        m_lastPlace = Place();
        const bool walking = glm::length(step) > 1e-4f;
        if (std::exchange(m_walking, walking) != walking)
            Need<Rig2D::Armature>().PlayAnimation(walking ? "walk" : "idle", 0.1f);
        if (!walking) return;
        Vec3 scale = Object().LocalScale();
        scale.x = std::copysign(scale.x, step.x);
        Object().SetLocalScale(scale);
    }

    Vec2 m_lastPlace;
    bool m_walking = false;
};

REGISTER_COMPONENT(MapWalker);

}  // namespace corallune
