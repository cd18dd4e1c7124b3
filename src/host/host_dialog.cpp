/*
 * Puts a template's view over the game and passes on the one answer its buttons give. `Show` makes
 * the view, fills its labels and stores the callback; `Update` springs the box open; a button tap
 * reaches `Answer` through the handler named in `Describe`. The other host views are also made
 * through `CreateHostView`, which is what lets them outlast a scene change.
 */
#include "host/host_dialog.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/time/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace corallune {
namespace {

constexpr float OPENING_SECONDS = 0.25f;
constexpr float OPENING_SCALE = 0.7f;

// Each dialog holds the buttons that answer it, or it would wait for ever.
[[maybe_unused]] const bool NEEDED =
    Needs::Add(
        Template::ASSET_KIND, "host/Alert",
        {Need::Holding<HostDialog>("/"), Need::Holding<Button>("Box/Agree"), Need::Holding<Text>("Box/Message")}) &&
    Needs::Add(Template::ASSET_KIND, "host/Permission", {Need::Holding<HostDialog>("/")}) &&
    Needs::Add(Template::ASSET_KIND, "host/Question",
               {Need::Holding<HostDialog>("/"), Need::Holding<Button>("Box/Decline")});

}  // namespace

REGISTER_COMPONENT(HostDialog);

SceneObject* CreateHostView(std::string_view templateKey) {
    SceneObject* view = Template::Create(templateKey);
    if (view) view->KeepAcrossScenes();
    return view;
}

void HostDialog::Describe(Type<HostDialog>& type) {
    type.Field("box", &HostDialog::box).Required();
    type.Field("labels", &HostDialog::labels);
    type.Handler("Answer", &HostDialog::Answer);
}

void HostDialog::Show(std::string_view templateKey, const std::vector<std::string>& texts, Callback<bool> answer) {
    SceneObject* view = CreateHostView(templateKey);
    if (!view) {
        if (answer) answer(false);
        return;
    }
    auto& dialog = view->Need<HostDialog>();
    // `at` throws when there are more texts than labels. With fewer, the remaining labels keep the
    // template's own text.
    for (std::size_t i = 0; i < texts.size(); ++i) dialog.labels.at(i)->SetText(texts[i]);
    dialog.m_answer = std::move(answer);
    // Set here as well as in `Update`, so that the box is not at full size before its first
    // update.
    dialog.box->SetLocalScale(OPENING_SCALE);
}

void HostDialog::Update() {
    m_age += Time::RealDelta();
    // The scale starts at 0.7 and is 1 when `m_age` reaches 0.25 seconds; `OutBack` overshoots on
    // the way, which gives the spring.
    box->SetLocalScale(Lerp(OPENING_SCALE, 1.0f, Eased(Ease::OutBack, m_age / OPENING_SECONDS)));
}

void HostDialog::Answer(bool yes) {
    Object().Destroy();
    // The callback is taken out of the field before it runs, so the dialog no longer holds it
    // while the answer is handled.
    std::exchange(m_answer, nullptr)(yes);
}

}  // namespace corallune
