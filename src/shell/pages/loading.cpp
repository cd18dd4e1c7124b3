#include "shell/pages/loading.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/world_static.h"
#include "engine/input/application.h"
#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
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
[[maybe_unused]] const bool NEEDED = Needs::Add(Template::ASSET_KIND, TEMPLATE, {Need::Holding<Loading>("/")});

/// Where the child is, and where they came from.
struct Trail {
    std::string page;
    /// Empty at the first page, and on a page that was gone back to: neither has a page to go back to.
    std::string before;
};

WorldStatic<Trail> trail;

bool SamePage(std::string_view one, std::string_view other) {
    return Lowercase(one) == Lowercase(other);
}

/// The page to go back to when `page`, which was come to from `before`, is refused; empty when there is none. There is
/// none at the first page, for the map, and for a page that was itself gone back to, whose `before` is empty.
std::string PageBefore(std::string_view page, std::string_view before) {
    if (before.empty() || SamePage(page, Loading::MAP) || SamePage(before, page)) return {};
    return std::string(before);
}

void SetActiveIfAny(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

Routine TwoFrameEnds() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

}  // namespace

REGISTER_COMPONENT(Loading);

struct Loading::Watch : Tracked {
    Watch() { World::During(Phase::FrameStart).Add(this, &Watch::Act); }

    void Act() {
        Application& application = Application::Current();
        if (application.RefusedFile().empty() || !application.DamagedFile().empty()) return;
        // An overlay on its way leaves the page anyway, and acts on its next page's refusal when that is in.
        if (current && !current->m_arrived) return;
        GoBack(application.TakeRefusal());
    }
};

void Loading::Describe(Type<Loading>& type) {
    type.Field("canvas", &Loading::canvas).Required().MayNameItsOwn();
    type.Field("block", &Loading::block).Required();
    type.Field("content", &Loading::content).Required();
    type.Field("transitionAnim", &Loading::transitionAnim);
    type.Field("studioAnim", &Loading::studioAnim);
    type.Field("bgImage", &Loading::bgImage);
    type.Field("delay", &Loading::delay);
    type.Field("nextDelay", &Loading::nextDelay);
    type.Field("tweenTime", &Loading::tweenTime);
    type.Field("nextScene", &Loading::nextScene).Names(Scenes::ASSET_KIND);
    type.Field("isLaunchLoading", &Loading::isLaunchLoading);
}

Loading* Loading::Create(std::string nextScene, float delay) {
    WatchPages();
    if (current) return current;
    // Template::Create has refused the page when the template can't be had, or lacks its Loading.
    SceneObject* overlay = Template::Create(TEMPLATE);
    if (!overlay) return nullptr;
    Loading& loading = overlay->Need<Loading>();
    loading.nextScene = std::move(nextScene);
    loading.delay = delay;
    return &loading;
}

void Loading::Remove() {
    if (!std::exchange(m_removing, true)) Run(RemoveAnim());
}

void Loading::WatchPages() {
    World::Get<Watch>();
}

void Loading::LoadFirst(std::string_view scene) {
    WatchPages();
    Application& application = Application::Current();
    // A scene that can't be loaded has said which file to mend.
    if (!Scenes::Load(scene)) application.GiveUp(application.TakeRefusal());
}

void Loading::GoBack(Application::Refusal refusal) {
    Application& application = Application::Current();
    const Trail& here = trail;
    const std::string before = PageBefore(here.page, here.before);
    if (before.empty()) return application.GiveUp(std::move(refusal));
    // An overlay whose page is in waits for that page to take it away, which it may never do now.
    if (current) current->Drop();
    Loading* back = Create(before);
    if (!back) {
        // No scene can change.
        Application::Refusal overlay = application.TakeRefusal();
        return application.GiveUp(overlay.file.empty() ? std::move(refusal) : std::move(overlay));
    }
    back->m_refused = std::move(refusal);
}

void Loading::Drop() {
    if (current == this) current = nullptr;
    if (m_canvasBlock) m_canvasBlock->Destroy();
    Object().Destroy();
}

std::string Loading::CameFrom() const {
    return isLaunchLoading || !m_refused.file.empty() ? std::string() : m_cameFrom;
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
    Application& application = Application::Current();
    // What the page that was left reported is no longer anyone's concern.
    application.TakeRefusal();
    // The first file reported damaged as the scene comes in is the one to name: a template, say, rather than the
    // scene that places it. A scene that can't be loaded reports itself.
    const auto refusal = [&] { return application.TakeRefusal(); };
    co_await LoadScene(nextScene);
    // The child goes back to the page they came from, which will take the overlay away, rather than wait here for
    // ever. With no such page the game can't go on.
    if (Application::Refusal refused = refusal(); !refused.file.empty()) {
        const std::string before = PageBefore(nextScene, CameFrom());
        if (before.empty()) {
            application.GiveUp(std::move(refused));
            co_return;
        }
        m_refused = std::move(refused);
        nextScene = before;
        co_await LoadScene(nextScene);
        if (Application::Refusal again = refusal(); !again.file.empty()) {
            application.GiveUp(std::move(again));
            co_return;
        }
    }
    m_ao = {};
    *trail = {Scenes::ActiveName(), CameFrom()};
    m_arrived = true;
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
    if (!m_refused.file.empty()) Application::Current().WentBack({m_refused, Scenes::ActiveName()});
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
