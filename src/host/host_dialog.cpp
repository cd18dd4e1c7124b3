#include "host/host_dialog.h"

#include "engine/scene/template.h"
#include "engine/time/ease.h"
#include "engine/ui/text.h"

namespace corallune {
namespace {

constexpr float OPENING_SECONDS = 0.25f;
constexpr float OPENING_SCALE = 0.7f;

}  // namespace

REGISTER_COMPONENT(HostDialog);

SceneObject& CreateHostView(std::string_view templateKey) {
    const Ref<SceneObject> view = Template::Create(templateKey);
    view->KeepAcrossScenes();
    return *view;
}

void HostDialog::Describe(Type<HostDialog>& type) {
    type.Field("box", &HostDialog::box).Required();
    type.Field("labels", &HostDialog::labels);
    type.Handler("Answer", &HostDialog::Answer);
}

void HostDialog::Show(std::string_view templateKey, const std::vector<std::string>& texts, Callback<bool> answer) {
    auto& dialog = CreateHostView(templateKey).Need<HostDialog>();
    for (std::size_t i = 0; i < texts.size(); ++i) dialog.labels.at(i)->SetText(texts[i]);
    dialog.m_answer = std::move(answer);
    dialog.box->SetLocalScale(OPENING_SCALE);
}

void HostDialog::Update() {
    m_age += Time::RealDelta();
    box->SetLocalScale(Lerp(OPENING_SCALE, 1.0f, Eased(Ease::OutBack, m_age / OPENING_SECONDS)));
}

void HostDialog::Answer(bool yes) {
    Object().Destroy();
    std::exchange(m_answer, nullptr)(yes);
}

}  // namespace corallune
