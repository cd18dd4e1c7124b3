#pragma once

#include "shell/pages/game_page_manager.h"

namespace corallune {

class Graphic;
class RectTransform;
namespace Rig2D {
class Armature;
}

/// The first page: an intro, the logo, and then the buttons.
class HomePageManager : public GamePageManager {
public:
    /// Has the clips "1" and "2".
    Ref<Rig2D::Armature> anim;
    Ref<SceneObject> cryAudio;
    Ref<SceneObject> logo;
    Ref<Graphic> btnPlay;
    /// Each of these carries the `UIEffect` that brings it in.
    Ref<Graphic> btnPrivacy, btnReset, btnRateUs, btnMore;
    /// A web address or, after a "/", a page that is shipped with the game.
    std::string androidPrivacyUrl = "/privacy.html";

    static void Describe(Type<HomePageManager>& type);

    void OnClickPlay();
    void OnClickReset();
    void OnClickRateus();
    void OnClickPrivacy();
    static void SetAnchorPosOffset(RectTransform& rect, Vec2 offset);
    /// The page preloads no pictures, so it has none to show.
    void displayTextures() {}

protected:
    void Wake() override;
    void Init() override;
    void OnLoadingRemoved() override { Run(ShowAnim()); }

private:
    void Update() override;
    Routine ShowAnim();
};

}  // namespace corallune
