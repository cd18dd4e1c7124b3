#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace corallune {

class Canvas;
class Image;

/// The overlay behind which every scene change happens. It stays up until the new scene's page removes it.
class Loading : public Component {
public:
    /// Set from `Create` until the overlay has faded out.
    static inline Ref<Loading> current;

    Ref<Canvas> canvas;
    /// The black curtain of the removal.
    Ref<Image> block;
    /// All but the curtain.
    Ref<SceneObject> content;
    Ref<SceneObject> transitionAnim;
    Ref<SceneObject> studioAnim;
    Ref<Image> bgImage;
    float delay = 0;
    /// Added to the wait in the transit scene.
    float nextDelay = 0;
    /// Of each half of the removal.
    float tweenTime = 0.1f;
    std::string nextScene;
    bool isLaunchLoading = false;

    /// The overlay has appeared, and the old scene is still there.
    Event<Loading&> OnLoadStart;
    /// The next scene is about to load.
    Event<Loading&> OnLoading;
    Event<Loading&> OnLoadEnd;
    Event<Loading&> OnRemoved;

    static void Describe(Type<Loading>& type);

    /// Blocks input now, and begins the change after `delay` seconds. During another change the request is dropped
    /// and that one's overlay is returned. Without its template no scene can change, and the game gives up: null.
    static Loading* Create(std::string nextScene, float delay = 0);
    void Remove();

protected:
    void Wake() override;
    void Start() override { Run(Appear()); }

private:
    Routine Appear();
    /// Goes on to the next scene, or leaves when there is none.
    void CheckAdShow();
    Routine LoadScene(std::string name);
    Routine LoadNextScene();
    Routine RemoveAnim();
    void FaceMainCamera();
    void BlockSceneCanvas();

    SceneLoad m_ao;
    /// The scene that asked for the change, to go back to when the next one is refused. The first scene has no page
    /// to go back to.
    std::string m_cameFrom;
    Ref<SceneObject> m_canvasBlock;
    bool m_removing = false;
};

}  // namespace corallune
