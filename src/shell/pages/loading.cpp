#include "shell/pages/loading.h"

#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/messenger.h"
#include "shell/widgets/input_util.h"

namespace corallune {
namespace {

constexpr float BACKGROUND_FADE = 0.3f;
constexpr float TRANSITION_LEAD = 1.5f;
constexpr float TRANSIT_STAY = 3;
constexpr std::string_view TEMPLATE = "Loading";

void SetActiveIfAny(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

Routine TwoFrameEnds() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

}  // namespace

REGISTER_COMPONENT(Loading);

void Loading::Describe(Type<Loading>& type) {
    type.Field("canvas", &Loading::canvas).Required();
    type.Field("block", &Loading::block).Required();
    type.Field("content", &Loading::content).Required();
    type.Field("transitionAnim", &Loading::transitionAnim);
    type.Field("studioAnim", &Loading::studioAnim);
    type.Field("bgImage", &Loading::bgImage);
    type.Field("delay", &Loading::delay);
    type.Field("nextDelay", &Loading::nextDelay);
    type.Field("tweenTime", &Loading::tweenTime);
    type.Field("nextScene", &Loading::nextScene);
    type.Field("isLaunchLoading", &Loading::isLaunchLoading);
}

Loading* Loading::Create(std::string nextScene, float delay) {
    if (current) return current;
    SceneObject* overlay = Template::Create(TEMPLATE);
    Loading* loading = overlay ? overlay->Get<Loading>() : nullptr;
    if (!loading) {
        // Without it no scene can change.
        const std::string file = Resources::FileOf(Template::ASSET_KIND, TEMPLATE);
        if (overlay) {
            Log::Error("{} has no Loading", file);
            overlay->Destroy();
        }
        Application::Current().GiveUp(file);
        return nullptr;
    }
    loading->nextScene = std::move(nextScene);
    loading->delay = delay;
    return loading;
}

void Loading::Remove() {
    if (!std::exchange(m_removing, true)) Run(RemoveAnim());
}

void Loading::Wake() {
    m_cameFrom = Scenes::ActiveName();
    Object().KeepAcrossScenes();
    current = this;
    InputUtil::isOnUI = true;
    block->color = Color::Clear();
    SetActiveIfAny(transitionAnim, false);
    SetActiveIfAny(studioAnim, false);
}

Routine Loading::Appear() {
    FaceMainCamera();
    BlockSceneCanvas();
    co_await Seconds(delay);

    if (bgImage) Fade(bgImage, 1, BACKGROUND_FADE);
    if (isLaunchLoading || !transitionAnim) {
        SetActiveIfAny(studioAnim, true);
        PlaySound("UI/loading");
    } else {
        transitionAnim->SetActive(true);
        co_await TwoFrameEnds();
        co_await Seconds(TRANSITION_LEAD);
    }
    OnLoadStart(*this);
    if (!nextScene.empty()) co_await LoadNextScene();
}

void Loading::CheckAdShow() {
    if (nextScene.empty()) return Remove();
    Run(LoadNextScene());
}

Routine Loading::LoadScene(std::string name) {
    m_ao = Scenes::LoadOverFrames(name);
    while (m_ao) co_await NextFrame();
}

Routine Loading::LoadNextScene() {
    Messenger::Cleanup();
    co_await LoadScene("LoadingPage");
    FaceMainCamera();
    co_await TwoFrameEnds();
    Resources::ReleaseUnused();
    co_await Seconds(TRANSIT_STAY);
    if (nextDelay > 0) co_await Seconds(nextDelay);

    OnLoading(*this);
    co_await LoadScene(nextScene);
    // A scene that can't be read has said so in the log; the child goes back to the page they came from, which
    // will take the overlay away, rather than wait here for ever. With no such page, as at the launch, the game can't
    // go on.
    if (m_ao.Refused()) {
        if (isLaunchLoading || m_cameFrom.empty() || m_cameFrom == nextScene) {
            Application::Current().GiveUp(Resources::FileOf(Scenes::ASSET_KIND, nextScene));
            co_return;
        }
        nextScene = m_cameFrom;
        co_await LoadScene(nextScene);
    }
    m_ao = {};
    FaceMainCamera();
    BlockSceneCanvas();
    co_await EndOfFrame();
    OnLoadEnd(*this);
}

Routine Loading::RemoveAnim() {
    co_await Fade(block, 1, tweenTime);
    content->Destroy();
    co_await Fade(block, 0, tweenTime);

    current = nullptr;
    OnRemoved(*this);
    Object().Destroy();
    // A listener may have begun the next change already.
    InputUtil::isOnUI = current != nullptr;
    if (m_canvasBlock) m_canvasBlock->Destroy();
}

void Loading::FaceMainCamera() {
    canvas->camera = Camera::Main();
}

void Loading::BlockSceneCanvas() {
    SceneObject* sceneCanvas = SceneObject::FindWithTag("Canvas");
    if (!sceneCanvas) return;
    m_canvasBlock = SceneObject::Create("___block", sceneCanvas);
    Image& image = m_canvasBlock->Add<Image>();
    image.color = Color::Clear();
    image.GetRect().SetSize({2048, 2048});
}

}  // namespace corallune
