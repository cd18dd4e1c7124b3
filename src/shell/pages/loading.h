#pragma once

#include "engine/input/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace corallune {

class Canvas;
class Image;

/// The overlay behind which every scene change happens. It stays up until the new scene's page removes it.
///
/// It also keeps the rule for damaged pages: a page whose scene can't be loaded, or that reports a damaged file that it
/// needs (`Application::RefusePage`), is refused, and the game goes back to the page before. When there is none, the
/// game gives up (`Application::GiveUp`): at the first page, for the map, where every level begins and ends, and for a
/// page that was itself gone back to.
class Loading : public Component {
public:
    /// Set from `Create` until the overlay has faded out.
    static inline Ref<Loading> current;
    /// The page that every level begins and ends at.
    static constexpr std::string_view MAP = "MapPage";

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
    /// and that one's overlay is returned. Null when its template is damaged, which refuses the page that asked.
    static Loading* Create(std::string nextScene, float delay = 0);
    void Remove();

    /// From now on, in this world, a page refused after it has come in is acted on, at the start of a frame.
    static void WatchPages();
    /// Loads the first scene at once, and watches pages from then on. When it is refused the game gives up, since
    /// there is no page before it.
    static void LoadFirst(std::string_view scene);

protected:
    void Wake() override;
    void Start() override { Run(Appear()); }

private:
    Routine Appear();
    struct Watch;

    /// Goes on to the next scene, or leaves when there is none.
    void CheckAdShow();
    Routine LoadScene(std::string name);
    Routine LoadNextScene();
    /// The page that asked for the change, as the page to go back to: none for the first page, and none for one that
    /// is itself gone back to.
    std::string CameFrom() const;
    /// Goes back from a page that has come in, or gives up.
    static void GoBack(Application::Refusal refusal);
    /// Gone at once, leaving its input block to the next overlay.
    void Drop();
    Routine RemoveAnim();
    void FaceMainCamera();
    void BlockSceneCanvas();

    SceneLoad m_ao;
    /// The scene that asked for the change, to go back to when the next one is refused. The first scene has no page
    /// to go back to.
    std::string m_cameFrom;
    /// Set when this overlay goes back from a page refused for this file.
    Application::Refusal m_refused;
    Ref<SceneObject> m_canvasBlock;
    bool m_removing = false;
    /// Its scene is in, and a refusal is no longer its to act on.
    bool m_arrived = false;
};

}  // namespace corallune
